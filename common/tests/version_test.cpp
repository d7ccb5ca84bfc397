/*
 * Checks version numbers and the decoding of a time of day into a full timestamp. Versions are
 * read from text, packed into one integer, compared and tested for compatibility, with attention
 * to parts too large for their packed field. The time decoder first needs a timestamp hint; it
 * then picks the day that puts the given second of the day closest to that hint, and answers -1
 * when there is no usable match.
 */
#include "zqcommon/timeOfDay.h"
#include "zqcommon/version.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>

using zqcommon::timeOfDayDecoder_t;
using zqcommon::version_t;

TEST(Version, ReadsText)
{
    // Reading stops at the first part that is not a number: earlier parts are kept and later ones
    // stay 0, so "2.-1.5" gives 2.0.0.
    const struct {
        std::string text;
        unsigned major, minor, micro;
    } cases[] = {
        {"3.16.4", 3, 16, 4},
        {"3", 3, 0, 0},
        {"3.16", 3, 16, 0},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
        {"-1", 0, 0, 0},           // no sign: not 4294967295
        {"2.-1.5", 2, 0, 0},
        {"4294967295.1.2", 4294967295u, 1, 2},
        {"4294967296.1.2", 0, 0, 0}, // too large for 32 bits: not 0
        {"1.2.3.4", 1, 2, 3},
        {"7.8rc1", 7, 8, 0},
    };
    for (const auto& c : cases) {
        const version_t v(c.text);
        EXPECT_EQ(v.majorVersion(), c.major) << c.text;
        EXPECT_EQ(v.minorVersion(), c.minor) << c.text;
        EXPECT_EQ(v.microVersion(), c.micro) << c.text;
    }
    EXPECT_EQ(version_t("3.16.4").str(), "3.16.4");
}

TEST(Version, PackedForm)
{
    const unsigned packed = 3 * 65536 + 16 * 256 + 4;
    EXPECT_EQ(version_t(packed), version_t(3, 16, 4));
    EXPECT_EQ(version_t(3, 16, 4).u32(), packed);
    // 65536 + 256 * 256 is 131072, the same as 2 * 65536, so different versions can share a packed
    // value.
    EXPECT_EQ(version_t(1, 256, 0).u32(), version_t(2, 0, 0).u32()); // spills
}

TEST(Version, ComparesPartByPart)
{
    EXPECT_TRUE(version_t(1, 2, 3) < version_t(1, 3, 0));
    EXPECT_FALSE(version_t(1, 3, 0) < version_t(1, 2, 3));
    EXPECT_TRUE(version_t(1, 2, 3) == version_t(1, 2, 3));
    EXPECT_TRUE(version_t(1, 2, 3) != version_t(1, 2, 4));
    // Parts above 255 pack alike, yet differ and order consistently.
    const version_t a(1, 256, 0), b(2, 0, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // Packed, 1.2.300 is 66348 and 1.3.0 is 66304, so comparing the packed values would give the
    // opposite order.
    EXPECT_TRUE(version_t(1, 2, 300) < version_t(1, 3, 0));
}

TEST(Version, Supports)
{
    // A higher minor number is enough, even though the micro number 0 is below 9.
    EXPECT_TRUE(version_t(3, 16, 0).supports(version_t(3, 12, 9)));
    EXPECT_FALSE(version_t(3, 12, 0).supports(version_t(3, 16, 0)));
    EXPECT_FALSE(version_t(4, 0, 0).supports(version_t(3, 0, 0)));
}

namespace {
// 2024-03-10 00:00:00 UTC.
const double midnight = 1710028800.0;
}

TEST(TimeOfDay, NoHintNoTime)
{
    timeOfDayDecoder_t d;
    EXPECT_EQ(d.decodeTimeOfDay(100), -1);
}

TEST(TimeOfDay, ChoosesNearestDay)
{
    // A match may lie up to 120 seconds from the hint, both ends included. The hint loses its
    // fraction first: 3720.5 is 119.6 seconds from 3600.9 but 120.5 from 3600, so that row is
    // rejected.
    const struct {
        double hint;
        double secondsOfDay;
        double expected;
    } cases[] = {
        {midnight - 30, 10, midnight + 10},                   // 23:59:30 -> next day's 00:00:10
        {midnight + 30, 86390, midnight - 10},                // 00:00:30 -> previous day's 23:59:50
        {midnight + 3600, 3600 + 120, midnight + 3720},       // exactly 120 s after
        {midnight + 3600, 3600 - 120, midnight + 3480},       // exactly 120 s before
        {midnight + 3600, 3600 + 121, -1},
        {midnight + 3600.9, 3600 + 120.5, -1},               // 120.5 s from the truncated hint
        {midnight + 3600, std::nan(""), -1},
    };
    for (const auto& c : cases) {
        timeOfDayDecoder_t d;
        d.timestampHint(c.hint);
        EXPECT_EQ(d.decodeTimeOfDay(c.secondsOfDay), c.expected) << c.hint << ' ' << c.secondsOfDay;
    }
}

TEST(TimeOfDay, HintAtNextMidnightKeepsDayButStillDecodes)
{
    timeOfDayDecoder_t d;
    d.timestampHint(midnight - 3600);
    // The second hint falls exactly on the day boundary; times just before and just after it must
    // both still resolve.
    d.timestampHint(midnight);
    EXPECT_EQ(d.decodeTimeOfDay(10), midnight + 10);
    EXPECT_EQ(d.decodeTimeOfDay(86390), midnight - 10);
    // A jump of several days must move the reference day: second 0 is 5 seconds before this hint.
    d.timestampHint(midnight + 86400 * 3 + 5);
    EXPECT_EQ(d.decodeTimeOfDay(0), midnight + 86400 * 3);
}

TEST(TimeOfDay, HintsOutsideTheCalendarLeaveNoReference)
{
    for (const double bad : {-1.0, -86400.5, std::nan(""), 1e300, static_cast<double>(INFINITY)}) {
        timeOfDayDecoder_t d;
        // A good hint is set and confirmed first, so the -1 that follows shows that the bad hint
        // cleared the reference.
        d.timestampHint(midnight);
        ASSERT_EQ(d.decodeTimeOfDay(0), midnight);
        d.timestampHint(bad);
        EXPECT_EQ(d.decodeTimeOfDay(0), -1) << bad;
        EXPECT_EQ(d.decodeTimeOfDay(86400 - 1), -1) << bad;
    }
    timeOfDayDecoder_t epoch;
    // Zero is a valid hint, unlike the negative ones above.
    epoch.timestampHint(0.0);
    EXPECT_EQ(epoch.decodeTimeOfDay(60), 60.0);
}

TEST(TimeOfDay, WallClock)
{
    const double now = zqcommon::gettimestamp();
    const double system = static_cast<double>(std::time(nullptr));
    // time() drops the fraction and the clock moves between the two calls, hence the two seconds
    // of room.
    EXPECT_NEAR(now, system, 2.0);
    // Near 1.7e12 neighbouring doubles are about 0.00024 apart, so a tolerance of 0.001 absorbs
    // the rounding of the product.
    EXPECT_NEAR(now * 1000, std::round(now * 1000), 1e-3); // whole milliseconds
}
