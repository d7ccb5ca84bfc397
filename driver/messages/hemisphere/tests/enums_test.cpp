// Display texts, settings words and one-byte codec of the Hemisphere
// enumerations.

#include "hemisphere_uimsg/enums.h"

#include <vorn/errors.h>
#include <vorn/msg_codec.h>
#include <vorn/str_consts.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hemi = vorn::hemisphere;

namespace {

TEST(HemisphereEnums, DisplayTexts)
{
    // The texts are computed while the table is built, so one loop can check enumerations of
    // different types.
    struct row_t {
        const char* what;
        std::string text;
        std::string expected;
    };
    const std::string unknown(vorn::Unknown_str);
    const std::string none(vorn::None_str);
    // Two fallbacks are told apart. A value 0 that means nothing chosen reads as the none text,
    // while a value past the end of its table reads as the unknown text. ENGINE_NONE (6) and
    // RX_MODE_NONE (8) belong to the second case despite their names. The casts produce values
    // that have no enumerator.
    const row_t rows[] = {
        {"port 0", hemi::toString(hemi::PORT_A), "PortA"},
        {"port 5", hemi::toString(hemi::PORT_FLASH_DRIVE), "Flash Drive"},
        {"port 6", hemi::toString(static_cast<hemi::port_t>(6)), unknown},
        {"altitude aiding 2", hemi::toString(hemi::ALT_AID_SAT_COUNT), "Sat Count Threshold"},
        {"dynamic mode 3 closed", hemi::toString(hemi::DYN_MODE_HIGH), "High (Vehicle or Aircraft)"},
        {"dynamic mode 0", hemi::toString(hemi::DYN_MODE_DP), "DP (~ 0-2 knots)"},
        {"dynamic mode 4", hemi::toString(static_cast<hemi::dynamicMode_t>(4)), unknown},
        {"diff source 0 is none", hemi::toString(hemi::DIFF_SRC_NONE), none},
        {"diff source 12", hemi::toString(hemi::DIFF_SRC_SBAS), "SBAS"},
        {"diff source 13", hemi::toString(hemi::DIFF_SRC_COUNT), unknown},
        {"diff type 0 is none", hemi::toString(hemi::DIFF_TYPE_NONE), none},
        {"diff type 9", hemi::toString(hemi::DIFF_TYPE_RTCM2_3), "RTCM2.3"},
        {"diff type 12", hemi::toString(hemi::DIFF_TYPE_UNUSED), "Unused"},
        {"diff constellation 2", hemi::toString(hemi::DIFF_CONST_BEIDOU), "Beidou"},
        {"rtk fix 0 is none", hemi::toString(hemi::RTK_FIX_NONE), none},
        {"rtk fix 4", hemi::toString(hemi::RTK_FIX_FIXED), "Fixed"},
        {"rtcm3 6", hemi::toString(hemi::RTCM3_1033), "1033"},
        {"rtcm3 9", hemi::toString(hemi::RTCM3_MSM4), "MSM4"},
        {"error 1", hemi::toString(hemi::ERROR_RTK_BASE_STATION_ID), "Set RTK base station ID"},
        {"engine 5", hemi::toString(hemi::ENGINE_ECLIPSE_VECTOR), "Eclipse Vector"},
        {"engine 6 (none of them)", hemi::toString(hemi::ENGINE_NONE), unknown},
        {"receiver mode 0", hemi::toString(hemi::RX_MODE_SBAS_RTK_BASE), "SBAS, RTK Base"},
        {"receiver mode 8 (none of them)", hemi::toString(hemi::RX_MODE_NONE), unknown},
        {"signal 6", hemi::toString(hemi::SIGNAL_QZS_L2C), "QZSL2C"},
        {"signal 14", hemi::toString(hemi::SIGNAL_E5B), "E5B"},
        {"signal 20", hemi::toString(static_cast<hemi::signal_t>(20)), unknown},
        {"signal constellation 3", hemi::toString(hemi::SIG_CONST_GPS), "GPS"},
        {"signal filter 1", hemi::toString(hemi::SIG_FILTER_EXCLUDE), "EXCLUDE"},
        {"signal quality 1", hemi::toString(hemi::SIG_QUALITY_B), "B(>18db,<=20db)"},
        {"signal quality 3", hemi::toString(hemi::SIG_QUALITY_D), "D(<=15db)"},
        {"signal type 10", hemi::toString(hemi::SIG_TYPE_E5AB), "E5a+b"},
        {"signal type 11", hemi::toString(hemi::SIG_TYPE_E6), "E6"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.text, r.expected) << r.what;
}

TEST(HemisphereEnums, SettingsWords)
{
    struct row_t {
        std::string word;
        std::string expected;
    };
    // These are the words written to settings, separate from the display texts: port_a here
    // against PortA there. A value without a word, such as port 6, gives the unknown text and not
    // an empty string.
    const row_t rows[] = {
        {hemi::toConfigString(hemi::PORT_A), "port_a"},
        {hemi::toConfigString(hemi::PORT_FLASH_DRIVE), "flash_drive"},
        {hemi::toConfigString(static_cast<hemi::port_t>(6)), vorn::Unknown_str},
        {hemi::toConfigString(hemi::ALT_AID_ELLIPSOIDAL), "ellipsoidal"},
        {hemi::toConfigString(static_cast<hemi::altitudeAidingMode_t>(5)), vorn::Unknown_str},
        {hemi::toConfigString(hemi::DYN_MODE_TRANSIT), "Transit"},
        {hemi::toConfigString(static_cast<hemi::dynamicMode_t>(9)), vorn::Unknown_str},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.word, r.expected);
}

// Every settings word reads back as its value; other texts (the display
// texts among them) leave the value alone.
TEST(HemisphereEnums, SettingsWordsRoundTrip)
{
    // The bound is the last enumerator itself, hence <=. A mode added after it is not covered
    // until the bound is moved.
    for (unsigned v = 0; v <= hemi::ALT_AID_GEOIDAL; ++v) {
        // 99 is not a valid mode, so a call that returned true without writing m would fail the
        // next check.
        hemi::altitudeAidingMode_t m = static_cast<hemi::altitudeAidingMode_t>(99);
        EXPECT_TRUE(hemi::fromConfigString(hemi::toConfigString(static_cast<hemi::altitudeAidingMode_t>(v)), m));
        EXPECT_EQ(m, v);
    }
    for (unsigned v = 0; v <= hemi::DYN_MODE_HIGH; ++v) {
        hemi::dynamicMode_t m = static_cast<hemi::dynamicMode_t>(99);
        EXPECT_TRUE(hemi::fromConfigString(hemi::toConfigString(static_cast<hemi::dynamicMode_t>(v)), m));
        EXPECT_EQ(m, v);
    }
    struct miss_t {
        const char* text;
    };
    // Matching is exact: display texts, other case, an empty text and a trailing blank are all
    // refused, so nothing is trimmed or folded.
    const miss_t misses[] = {{"Sat Count Threshold"}, {"Never"}, {"SAT_COUNT"}, {""}, {"sat_count "}};
    for (const auto& r : misses) {
        // Starts from a real mode, so the check after the call can show that a refused text left
        // it unchanged.
        hemi::altitudeAidingMode_t m = hemi::ALT_AID_GEOIDAL;
        EXPECT_FALSE(hemi::fromConfigString(r.text, m)) << r.text;
        EXPECT_EQ(m, hemi::ALT_AID_GEOIDAL) << r.text;
    }
    hemi::dynamicMode_t d = hemi::DYN_MODE_SURVEY;
    EXPECT_FALSE(hemi::fromConfigString("dp", d));
    EXPECT_FALSE(hemi::fromConfigString("High (Vehicle or Aircraft)", d));
    // One check covers both refused texts above, since neither may change d.
    EXPECT_EQ(d, hemi::DYN_MODE_SURVEY);
}

// Display texts read back to their values, first row winning; an unknown
// text (case matters) reads as one past the last value.
TEST(HemisphereEnums, DisplayTextsReadBack)
{
    // The COUNT values are one past the last, hence < here. The walk includes 0, whose text is the
    // none text. It can pass only while the texts within an enumeration differ: if two values
    // shared one, the later would read back as the earlier.
    for (unsigned v = 0; v < hemi::DIFF_SRC_COUNT; ++v)
        EXPECT_EQ(hemi::diffSourceFromString(hemi::toString(static_cast<hemi::diffSource_t>(v))), v);
    for (unsigned v = 0; v < hemi::DIFF_TYPE_COUNT; ++v)
        EXPECT_EQ(hemi::diffTypeFromString(hemi::toString(static_cast<hemi::diffType_t>(v))), v);
    for (unsigned v = 0; v < hemi::DIFF_CONST_COUNT; ++v)
        EXPECT_EQ(hemi::diffConstellationFromString(hemi::toString(static_cast<hemi::diffConstellation_t>(v))), v);

    // Held as unsigned so that results of three enumeration types fit in one table.
    struct row_t {
        unsigned got;
        unsigned expected;
    };
    // A miss gives the enumeration's COUNT: 13 for types and for sources, 3 for constellations. So
    // "rtcm3" gives 13 where "RTCM3" gives 10, and an empty text is a miss as well, not the none
    // value 0.
    const row_t rows[] = {
        {hemi::diffTypeFromString("rtcm3"), 13},
        {hemi::diffTypeFromString("RTCM3"), 10},
        {hemi::diffTypeFromString(vorn::None_str), 0},
        {hemi::diffTypeFromString(""), 13},
        {hemi::diffSourceFromString("l-band"), 13},
        {hemi::diffSourceFromString("e-Dif"), 4},
        {hemi::diffConstellationFromString("Glonass"), 3},
        {hemi::diffConstellationFromString("GLONASS"), 1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.got, r.expected);
}

// Writes the signal, the port and the reset type in that order; the test has to read them back in
// the same order.
std::vector<std::uint8_t> enum_bytes(hemi::signal_t s, hemi::port_t p, hemi::resetType_t r)
{
    vorn::msg_encoder_t enc;
    enc << s << p << r;
    return enc.buffer();
}

// One byte each, any byte kept as it is; reading past the end throws.
TEST(HemisphereEnums, OneByteCodec)
{
    // 20 has no signal name, yet it must pass through the codec unchanged. ASSERT stops the test
    // here if the bytes are wrong, as the decoding below depends on them.
    const auto bytes = enum_bytes(static_cast<hemi::signal_t>(20), hemi::PORT_U, hemi::RESET_BOOT);
    ASSERT_EQ(bytes, (std::vector<std::uint8_t>{20, 4, 2}));
    vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, 1, 255}, bytes.data(), bytes.size());
    // Zero-initialised, and none of the expected values is 0, so matches below must come from the
    // decoder.
    hemi::signal_t s{};
    hemi::port_t p{};
    hemi::resetType_t r{};
    dec >> s >> p >> r;
    EXPECT_EQ(s, 20);
    EXPECT_EQ(hemi::toString(s), vorn::Unknown_str);
    EXPECT_EQ(p, hemi::PORT_U);
    EXPECT_EQ(r, hemi::RESET_BOOT);
    // The three reads above used up the three bytes, so a fourth has nothing left and must throw
    // decode_error.
    hemi::diffType_t t = hemi::DIFF_TYPE_CMR;
    EXPECT_THROW(dec >> t, vorn::decode_error);
}

} // namespace
