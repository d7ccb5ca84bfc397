#include "vorn-decode/ats_ascii.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace vorn;

namespace {
const std::string line = "12 MAR 24 10:20:30:500 B:3 X:-12.5 Y:4 H:90 SQ:2";

atsAsciiMsg_t parse(const std::string& text)
{
    return atsAsciiMsg_t(text.data(), static_cast<unsigned>(text.size()));
}

std::string withSum(const std::string& text)
{
    unsigned char sum = 0;
    for (char c : text)
        sum ^= static_cast<unsigned char>(c);
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", sum);
    return text + "*" + hex;
}
} // namespace

TEST(AtsAscii, ReadsTheWorkedLine)
{
    const atsAsciiMsg_t m = parse(line + "\r\n");
    EXPECT_FALSE(m.checksumError());
    date_t d;
    ASSERT_TRUE(m.decodeDate(d));
    EXPECT_EQ(d.year, currentCentury() + 24);
    EXPECT_EQ(d.month, 3u);
    EXPECT_EQ(d.day, 12u);
    timeOfDay_t t;
    ASSERT_TRUE(m.decodeTimeOfDay(t));
    EXPECT_EQ(t.hour, 10u);
    EXPECT_EQ(t.minute, 20u);
    EXPECT_DOUBLE_EQ(t.second, 30.5);
    std::string s;
    ASSERT_TRUE(m.decodeBeaconId(s));
    EXPECT_EQ(s, "3");
    unsigned u = 0;
    ASSERT_TRUE(m.decodeBeaconNumber(u));
    EXPECT_EQ(u, 3u);
    double v = 0;
    ASSERT_TRUE(m.decodeBeaconX(v));
    EXPECT_EQ(v, -12.5);
    ASSERT_TRUE(m.decodeBeaconY(v));
    EXPECT_EQ(v, 4);
    ASSERT_TRUE(m.decodeVesselHeading(v));
    EXPECT_DOUBLE_EQ(v, M_PI / 2);
    ASSERT_TRUE(m.decodeVesselPositionQuality(u));
    EXPECT_EQ(u, 2u);
    EXPECT_FALSE(m.decodeBeaconDepth(v));
    s = "keep";
    EXPECT_FALSE(m.decodeErrorCode(s));
    EXPECT_EQ(s, "keep");
    EXPECT_FALSE(m.decodeField(20, s));

    const atsAsciiMsg_t copy = m;
    ASSERT_TRUE(copy.decodeBeaconY(v));
    EXPECT_EQ(v, 4);
}

TEST(AtsAscii, Checksum)
{
    EXPECT_FALSE(parse(withSum(line)).checksumError());
    std::string wrong = withSum(line);
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    EXPECT_TRUE(parse(wrong).checksumError());
    EXPECT_TRUE(parse(line + "*1").checksumError());
    EXPECT_TRUE(parse(line + "*123").checksumError());
    // The '*' ends the fields.
    const atsAsciiMsg_t m = parse(line + "*00 D:5");
    double v = 0;
    EXPECT_FALSE(m.decodeBeaconDepth(v));
}

TEST(AtsAscii, DateAndTimeRanges)
{
    struct row_t {
        const char* text;
        bool date;
        bool time;
        double seconds;
    };
    const row_t rows[] = {
        {"12 MAR 24 10:20:30:5", true, true, 30.005},
        {"12 mar 24 10:20", true, false, 0},
        {"12 March 24 24:00:00", false, false, 0},
        {"12 MAR 1969 ::10::20::30", false, true, 30},
        {"12 MAR 1970 23:59:59:999:7", true, true, 59.999},
        {"0 MAR 2020 23:60:00", true, false, 0},
        {"32 MAR 2020 23:00:60", false, false, 0},
        {"12 MAR 150 10:20:30", false, true, 30},
        {"12 MAR 24", true, false, 0},
    };
    for (const row_t& row : rows) {
        const atsAsciiMsg_t m = parse(row.text);
        date_t d;
        timeOfDay_t t;
        EXPECT_EQ(m.decodeDate(d), row.date) << row.text;
        EXPECT_EQ(m.decodeTimeOfDay(t), row.time) << row.text;
        if (row.time) {
            EXPECT_DOUBLE_EQ(t.second, row.seconds) << row.text;
        }
    }
}

TEST(AtsAscii, Tokens)
{
    const atsAsciiMsg_t m = parse("12  MAR 24 10:20:30  Q:7 B x:1 X:2 X:3 E:a:b\tD:4");
    double v = 0;
    ASSERT_TRUE(m.decodeBeaconX(v));
    EXPECT_EQ(v, 3);
    std::string s;
    EXPECT_FALSE(m.decodeBeaconId(s));
    ASSERT_TRUE(m.decodeErrorCode(s));
    EXPECT_EQ(s, "a:b\tD:4");
    EXPECT_FALSE(m.decodeBeaconDepth(v));
}
