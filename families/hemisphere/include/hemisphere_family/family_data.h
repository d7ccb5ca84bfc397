#ifndef HEMISPHERE_FAMILY_FAMILY_DATA_H
#define HEMISPHERE_FAMILY_FAMILY_DATA_H

// The Hemisphere receivers as both halves describe them: the device
// server's device information and message set and the application's proxy
// read these tables and nothing else, so a value the driver sends names the
// same text on both ends. Header-only, no dependencies.
//
// A text table is indexed by the enumeration's value. nullptr stands for
// the "none" text of the half that reads the table (the core's None_str on
// the driver side).

#include "hemisphere_family/enums.h"
#include "hemisphere_family/models.h"

#include <cstddef>
#include <string_view>

namespace hemisphere_family {

template <typename T, std::size_t N>
constexpr std::size_t count_of(const T (&)[N])
{
    return N;
}

// ---- Device information --------------------------------------------------

// One receiver model: its type word (what the device server loads, and the
// plug-in word of the application's proxy), display name, the feature bits
// it adds to the common mask, and the speed its receivers ship with on
// their ports (the application's default for its port; the stateful test
// receiver of the model starts at it).
struct model_t {
    const char* type_word;
    const char* display_name;
    unsigned extra_capabilities;
    unsigned shipped_baud;
};

// The R623 model's word and name differ on purpose (623 / 632): both are
// what the receivers and the stored files already use.
constexpr model_t model_eclipse = {"hemisphereEclipse", "Hemisphere R330", 0x0, 57600};
constexpr model_t model_r623 = {"hemisphereR623", "Hemisphere R632", 0x4000, 115200};
constexpr model_t model_v500 = {"hemisphereV500", "Hemisphere V500", 0x0300, 19200};
constexpr model_t model_vector = {"hemisphereVector", "Hemisphere VS1000", 0x4300, 115200};

// Every model, in the order of models.h, the list both halves name their
// model classes from.
#define HEMISPHERE_FAMILY_MODEL_ROW(name, row) &row,
constexpr const model_t* models[] = {HEMISPHERE_MODELS(HEMISPHERE_FAMILY_MODEL_ROW)};
#undef HEMISPHERE_FAMILY_MODEL_ROW

// A model's type word is "hemisphere" and its name in models.h.
#define HEMISPHERE_FAMILY_WORD_CHECK(name, row)                                                    \
    static_assert(std::string_view(row.type_word) == "hemisphere" #name, "type word of " #name);
HEMISPHERE_MODELS(HEMISPHERE_FAMILY_WORD_CHECK)
#undef HEMISPHERE_FAMILY_WORD_CHECK

// The feature bits of the heading (two-antenna) receivers: a model that
// adds them is a heading receiver, with the heading prefix and the heading
// and rate-of-turn presets of its dynamic mode.
constexpr unsigned heading_capabilities = 0x300;

constexpr bool is_heading(const model_t& model)
{
    return (model.extra_capabilities & heading_capabilities) != 0;
}

// Whether the device type word names a heading receiver; false for a word
// that names no model.
constexpr bool is_heading_type(std::string_view type_word)
{
    for (const model_t* model : models)
        if (type_word == model->type_word)
            return is_heading(*model);
    return false;
}

// Navigation-mode names by mode code.
constexpr const char* nav_mode_names[] = {"--",      "None",    "Other", "DGPS", "SBAS",
                                          "Atlas-F", "Atlas-I", "RTK-F", "RTK-I"};

// Alarms by the number the driver raises them with; the flag marks an alarm
// that only informs.
struct alarm_t {
    unsigned number;
    bool flag;
    const char* text;
};
constexpr unsigned alarm_accuracy = 0;
constexpr alarm_t alarms[] = {{alarm_accuracy, false, "Accuracy not suitable for navigation"}};

// The antenna name of a receiver that holds one its replies cannot carry
// (a '$' in it starts a new sentence): the driver reports it as this text,
// which no name that can be read or set can be, and the pages show it as
// unreadable.
constexpr const char* unreadable_antenna_name = "$";

// Feature mask common to every model.
constexpr unsigned capabilities = 0x5B0EE;

// Serial choices: character size 1 (eight bits), parity 0 (none), stop bits
// 0 (one), the codes both halves' enumerations share.
constexpr unsigned bauds[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800};
constexpr unsigned default_baud = 19200;
constexpr unsigned char char_size_codes[] = {1};
constexpr unsigned char parity_codes[] = {0};
constexpr unsigned char stop_bits_codes[] = {0};
constexpr unsigned char default_char_size_code = 1;
constexpr unsigned char default_parity_code = 0;
constexpr unsigned char default_stop_bits_code = 0;

// ---- Enumeration texts ---------------------------------------------------

// Receiver ports: display text and settings word.
constexpr const char* port_texts[] = {"PortA", "PortB", "PortC", "PortD", "PortU", "Flash Drive"};
constexpr const char* port_words[] = {"port_a", "port_b", "port_c", "port_d", "port_u", "flash_drive"};

constexpr const char* altitude_aiding_texts[] = {"Never", "PDOP Threshold", "Sat Count Threshold",
                                                 "Always (Ellipsoidal)", "Always (Geoidal)"};
constexpr const char* altitude_aiding_words[] = {"never", "pdop", "sat_count", "ellipsoidal", "geoidal"};

constexpr const char* dynamic_mode_texts[] = {"DP (~ 0-2 knots)", "Survey (~ 2-7 knots)", "Transit (> 7 knots)",
                                              "High (Vehicle or Aircraft)"};
constexpr const char* dynamic_mode_words[] = {"DP", "Survey", "Transit", "High"};

constexpr const char* diff_source_texts[] = {nullptr,  "This port", "Other port", "Beacon", "e-Dif",
                                             "L-band", "Port A",    "Port B",     "Port C", "Port D",
                                             "Port U", "RTK",       "SBAS"};

constexpr const char* diff_type_texts[] = {nullptr, "Atlas", "Auto",    "Beidou", "CMR",  "DFX",   "e-Dif",
                                           "ROX",   "RTCM2", "RTCM2.3", "RTCM3",  "SBAS", "Unused"};

constexpr const char* diff_constellation_texts[] = {"GPS", "GLONASS", "Beidou"};

constexpr const char* rtk_fix_mode_texts[] = {nullptr, "Autonomous", "Differential", "Float", "Fixed"};

constexpr const char* rtcm3_msg_texts[] = {"1004", "1005", "1006", "1007", "1008",
                                           "1012", "1033", "MSM2", "MSM3", "MSM4"};

constexpr const char* error_type_texts[] = {"Set RTK reference position", "Set RTK base station ID"};

constexpr const char* gps_engine_texts[] = {"Eclipse",         "Eclipse II",     "Mini Eclipse",
                                            "Crescent",        "Crescent Vector", "Eclipse Vector"};

constexpr const char* receiver_mode_texts[] = {"SBAS, RTK Base", "L-Band", "RTK Rover", "e-Dif",
                                               "SBAS RTK",       "Base",   "SBAS",      "Rover"};

// The receiver's own signal names, as its signal commands and replies use
// them.
constexpr const char* signal_texts[] = {"L1CA", "L1P", "L2C", "L2P", "L5",   "QZSL1CA", "QZSL2C", "G1",
                                        "G2",   "B1",  "B2",  "B3",  "E1BC", "E5A",     "E5B"};

constexpr const char* signal_constellation_texts[] = {"BEIDOU", "GALILEO", "GLONASS", "GPS"};

constexpr const char* signal_filter_texts[] = {"INCLUDE", "EXCLUDE"};

constexpr const char* signal_quality_texts[] = {"A(>20db)", "B(>18db,<=20db)", "C(>15db,<=18db)", "D(<=15db)"};

constexpr const char* signal_type_texts[] = {"L1", "L2", "L5", "G1",  "G2",    "B1",
                                             "B2", "B3", "E5a", "E5b", "E5a+b", "E6"};

static_assert(count_of(port_texts) == count_of(port_words), "one word per port");

// A text table has a row for every value of its enumeration (enums.h), in
// the enumeration's order.
static_assert(count_of(port_texts) == PORT_FLASH_DRIVE + 1, "a text per port");
static_assert(count_of(altitude_aiding_texts) == ALT_AID_GEOIDAL + 1, "a text per altitude aiding mode");
static_assert(count_of(dynamic_mode_texts) == DYN_MODE_HIGH + 1, "a text per dynamic mode");
static_assert(count_of(diff_source_texts) == DIFF_SRC_COUNT, "a text per differential source");
static_assert(count_of(diff_type_texts) == DIFF_TYPE_COUNT, "a text per differential type");
static_assert(count_of(diff_constellation_texts) == DIFF_CONST_COUNT, "a text per constellation");
static_assert(count_of(rtk_fix_mode_texts) == RTK_FIX_FIXED + 1, "a text per fix mode");
static_assert(count_of(rtcm3_msg_texts) == RTCM3_MSM4 + 1, "a text per RTCM 3 message");
static_assert(count_of(gps_engine_texts) == ENGINE_NONE, "a text per engine");
static_assert(count_of(receiver_mode_texts) == RX_MODE_NONE, "a text per receiver mode");
static_assert(count_of(signal_quality_texts) == SIG_QUALITY_D + 1, "a text per signal quality");
static_assert(count_of(signal_type_texts) == SIG_TYPE_E6 + 1, "a text per signal band");
static_assert(count_of(altitude_aiding_texts) == count_of(altitude_aiding_words), "one word per mode");
static_assert(count_of(dynamic_mode_texts) == count_of(dynamic_mode_words), "one word per mode");

} // namespace hemisphere_family

#endif
