// The words of the dalrek snapshot: every table read at its ends and past
// them, the output schedule, the switch time and the port names.

#include "snapshot_texts.h"

#include <gtest/gtest.h>

#include <string>

using namespace dalrek_snapshot;

namespace {

// One row of the word tables. The function pointer lets a single loop call every word function,
// and the expected text is a std::string, so the check compares characters and not addresses.
struct word_case_t {
    const char* what;
    const char* (*fn)(unsigned);
    unsigned value;
    std::string text;
};

// The values are positions in the word tables, not numbers the receiver sends: GGA quality at
// position 2 reads "5", and position 0 has no word and reads as unknown. The "past" rows use the
// first position after a table's end, such as 10 for the correction mode, whose rover words fill 0
// to 2 and base words 3 to 9.
TEST(DalrekSnapshotTexts, EnumerationsByValueAndPastTheirTables)
{
    const std::string unknown = vorn::Unknown_str;
    // Every function is instantiated on unsigned, so a row can pass a number beyond the last word
    // directly, without forcing it into an enumeration first.
    const word_case_t cases[] = {
        {"corrections", corr_type_string<unsigned>, 2, "WQL"},
        {"corrections past", corr_type_string<unsigned>, 3, unknown},
        {"geoid none", geoidal_model_string<unsigned>, 0, vorn::None_str},
        {"geoid default", geoidal_model_string<unsigned>, 3, "Default"},
        {"geoid past", geoidal_model_string<unsigned>, 4, unknown},
        {"datum default", output_datum_string<unsigned>, 0, "Default"},
        {"datum user", output_datum_string<unsigned>, 3, "User-Defined"},
        {"talker none", force_talker_string<unsigned>, 0, vorn::No_str},
        {"gga quality 0 has no word", gga_quality_string<unsigned>, 0, unknown},
        {"gga quality", gga_quality_string<unsigned>, 2, "5"},
        {"first rover mode", diff_mode_string<unsigned>, 0, "Rover - ZOD"},
        {"last rover mode", diff_mode_string<unsigned>, 2, "Rover - RTCMv3"},
        {"first base mode", diff_mode_string<unsigned>, 3, "Base - ZOD 62"},
        {"last base mode", diff_mode_string<unsigned>, 9, "Base - RTCM 1004"},
        {"diff past", diff_mode_string<unsigned>, 10, unknown},
        {"vcom any", eth_vcom_mode_string<unsigned>, 0, "UDP (any)"},
        {"vcom keep-alive", eth_vcom_mode_string<unsigned>, 3, "TCP (keep-alive)"},
        {"vcom past", eth_vcom_mode_string<unsigned>, 4, unknown},
        {"usb host", usb_mode_string<unsigned>, 0, "Host"},
        {"usb storage", usb_mode_string<unsigned>, 2, "Mass Storage"},
        {"usb past", usb_mode_string<unsigned>, 3, unknown},
        {"glonass type past", rtk_glonass_type_string<unsigned>, 5, unknown},
        {"net priority", net_priority_string<unsigned>, 2, "Net2"},
        {"rtg both", rtg_use_string<unsigned>, 2, "Both"},
        {"switch manual", sf_alm_switch_mode_string<unsigned>, 1, "Manual"},
        {"auto-connect server", ntrip_auto_conn_string<unsigned>, 2, "Server"},
        {"auth digest", ntrip_auth_string<unsigned>, 1, "Digest"},
        {"vertical 2D", vert_mode_string<unsigned>, 2, "2D"},
        {"dynamics high", dyn_mode_string<unsigned>, 3, "High"},
        {"multipath urban", rtk_multipath_string<unsigned>, 3, "Urban Canyon"},
        {"fix float", rtk_fix_mode_string<unsigned>, 1, "Float"},
        {"align user", ant_align_string<unsigned>, 2, "User-specified"},
        {"gga standard", gga_mode_string<unsigned>, 1, "Standard"},
        {"nmea 4.10", nmea_std_string<unsigned>, 1, "4.10"},
        {"rtcm 2.3", rtcm_version_string<unsigned>, 1, "2.3"},
        {"glonass auto", rtk_glonass_state_string<unsigned>, 2, "Auto"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row; the
    // label tells which one it was.
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(c.value), c.text) << c.what;
}

// Holds just the members the schedule text is made from. The cases fill it by position, so the
// order method, message, interval must stay as it is.
struct block_t {
    unsigned method;
    std::string msg;
    double interval;
};

// The method picks the form of the text: 0 is disabled, 1 is on change, 2 is a fixed interval, and
// 3 stands for a method without a word.
TEST(DalrekSnapshotTexts, OutputSchedules)
{
    // The rate in brackets appears when the interval divides one second evenly: 0.2 gives 1 / 0.2
    // = 5 Hz, while 0.3 gives 3.33 and 2 gives 0.5, so these show the interval alone. Zero and
    // negative intervals are printed without a rate. Two decimals are kept, which is why 0.005
    // reads as 0.01.
    const std::pair<block_t, std::string> cases[] = {
        {{0, "GGA", 0}, "Disabled"},
        {{1, "GGA", 0}, "On Change"},
        {{2, "GGA", 0.2}, "Interval 0.20(5Hz)"},
        {{2, "GGA", 0.01}, "Interval 0.01(100Hz)"},
        {{2, "GGA", 0.3}, "Interval 0.30"},
        {{2, "GGA", 2}, "Interval 2.00"},
        {{2, "GGA", 0}, "Interval 0.00"},
        {{2, "GGA", 0.005}, "Interval 0.01"},  // 200 Hz is past the rates a receiver gives
        {{2, "GGA", -1}, "Interval -1.00"},
        {{3, "GGA", 1}, vorn::Unknown_str},
    };
    // The free function and its texts_t counterpart must give the same words, so each case goes
    // through both.
    for (const auto& [b, text] : cases) {
        EXPECT_EQ(output_block_string(b), text) << b.method << " " << b.interval;
        EXPECT_EQ(texts_t::output_block(b), text);
    }
}

TEST(DalrekSnapshotTexts, OutputNamesSwitchTimesAndPorts)
{
    EXPECT_EQ(output_msg_string("??"), "NAK");
    EXPECT_EQ(output_msg_string("GGA"), "GGA");
    EXPECT_EQ(texts_t::output_msg("??"), "NAK");

    // Hours and minutes are padded to at least two digits but not cut or limited: 7 and 5 give
    // "07:05", and 123 hours stay "123:00".
    EXPECT_EQ(sf_alm_switch_time_string(7, 5), "07:05");
    EXPECT_EQ(sf_alm_switch_time_string(0, 0), "00:00");
    EXPECT_EQ(sf_alm_switch_time_string(123, 0), "123:00");

    // The position in this array is the port's number, so a new port must be entered at its own
    // value and the loop bound raised with it.
    const char* const names[] = {"COM1", "COM2", "USB", "BLUETOOTH", "ETH1", "ETH2",
                                 "ETH3", "ETH4", "USB_DRIVE", "FLASH", "NTRIP"};
    for (unsigned p = 0; p < 11; ++p)
        EXPECT_EQ(texts_t::port(p), names[p]);
    // 11 is the first number after NTRIP at 10, and 255 lies far past the names; both get the
    // lower-case word.
    EXPECT_EQ(port_string(11), "unknown");
    EXPECT_EQ(port_string(255), "unknown");
}

} // namespace
