/*
 * Runs the coordinate parser over tables of text, expected consumed length and expected degrees.
 * One helper picks the latitude or longitude call, turns the radians it gets back into degrees,
 * and for a rejected text expects -1 and an untouched output. The rows are tried with a default
 * parser first, then with a format selected on a new parser, and finally on a copy whose original
 * is changed later.
 */
#include "zqcommon/latLonParser.h"
#include "zqcommon/math.h"

#include <gtest/gtest.h>

#include <string>

using zqcommon::latLonParser_t;

namespace {
using zqcommon::math::pi;

struct parseCase_t
{
    std::string text;
    // Characters taken from the start of the text, or -1 for a rejected one. It can be less than
    // the text's length: "45.5Nxyz" gives 5.
    int consumed;
    double degrees;
};

void expectParses(const latLonParser_t& p, bool latitude, const parseCase_t& c)
{
    // Lies far outside any coordinate in radians, so finding it unchanged shows that a failed
    // parse wrote nothing.
    double radians = 1234.0;
    const int n = latitude ? p.parseLatitude(c.text, radians) : p.parseLongitude(c.text, radians);
    EXPECT_EQ(n, c.consumed) << '"' << c.text << '"';
    if (c.consumed < 0)
        EXPECT_EQ(radians, 1234.0) << '"' << c.text << '"';
    else
        EXPECT_NEAR(radians * 180.0 / pi, c.degrees, 1e-9) << '"' << c.text << '"';
}
}

TEST(LatLonParser, LatitudeAutoExamples)
{
    // A literal is split after \xB0 when a digit follows, because a hex escape would swallow the
    // digits. In "4530.5N" the last two digits before the point are minutes, giving 45 + 30.5/60.
    // A minus and an S do not cancel, and "-0 30" must keep its sign although the degrees are
    // zero.
    const parseCase_t cases[] = {
        {"45.5", 4, 45.5},
        {"4530.5N", 7, 45 + 30.5 / 60},
        {"4530.5 N", -1, 0},
        {"45 30 S", 7, -45.5},
        {"45\xB0" "30'15.5\"N", 12, 45 + 30.0 / 60 + 15.5 / 3600},
        {"45\xB0" "30", -1, 0},
        {"91", -1, 0},
        {"90", 2, 90},
        {"90 30", -1, 0},
        {"45 60", 5, 46},
        {"-0 30", 5, -0.5},
        {"45 S", 4, -45},
        {"-45 S", 5, -45},
        {"-45 N", 5, -45},
        {"45.5xyz", -1, 0},
        {"45.5Nxyz", 5, 45.5},
        {"  +10.25", 8, 10.25},
        {"", -1, 0},
        {"   ", -1, 0},
        {"-", -1, 0},
        {"N", -1, 0},
        {"453015.5S", 9, -(45 + 30.0 / 60 + 15.5 / 3600)},
        {"45 30 15.5", 10, 45 + 30.0 / 60 + 15.5 / 3600},
        {"45\xB0 30' N", 9, 45.5},
        {"45n", -1, 0},
        {"45 4294967341 0", -1, 0}, // must not wrap to 45 minutes
        {"4294967341 30", -1, 0},   // nor to 45 degrees
        {"nan", -1, 0},
        {"45 nan", -1, 0},
    };
    latLonParser_t p;
    for (const auto& c : cases)
        expectParses(p, true, c);
}

TEST(LatLonParser, LongitudeAndSelectedFormats)
{
    latLonParser_t p;
    expectParses(p, false, {"12345.5E", 8, 123 + 45.5 / 60});
    expectParses(p, false, {"179 59 59.9W", 12, -(179 + 59.0 / 60 + 59.9 / 3600)});
    expectParses(p, false, {"181", -1, 0});
    expectParses(p, false, {"45N", -1, 0});

    const struct {
        latLonParser_t::parseFormat_t format;
        parseCase_t c;
    } selected[] = {
        {latLonParser_t::parseDecimalDegrees, {"45 30", -1, 0}},
        {latLonParser_t::parseDecimalDegrees, {"45.25\xB0S", 7, -45.25}},
        {latLonParser_t::parseFixedDegMin, {"4530.5", 6, 45 + 30.5 / 60}},
        {latLonParser_t::parseFixedDegMin, {"45 30", -1, 0}},
        {latLonParser_t::parseFixedDegMinSec, {"453015", 6, 45 + 30.0 / 60 + 15.0 / 3600}},
        {latLonParser_t::parseDegMin, {"45 30.5", 7, 45 + 30.5 / 60}},
        {latLonParser_t::parseDegMin, {"45.5", -1, 0}},
        {latLonParser_t::parseDegMinSec, {"45 30", -1, 0}},
        {static_cast<latLonParser_t::parseFormat_t>(7), {"45.5", -1, 0}},
    };
    for (const auto& s : selected) {
        // A new parser for each row keeps one row's format from leaking into the next.
        latLonParser_t q;
        q.parseFormat(s.format);
        expectParses(q, true, s.c);
    }
}

TEST(LatLonParser, CopyKeepsFormat)
{
    latLonParser_t p;
    p.parseFormat(latLonParser_t::parseDecimalDegrees);
    latLonParser_t copy(p);
    double r = 0;
    EXPECT_EQ(copy.parseLatitude("4530.5N", r), -1);
    // Changing the original afterwards must not reach the copy, which still rejects the text that
    // the original now takes whole.
    p.parseFormat(latLonParser_t::parseAuto);
    EXPECT_EQ(copy.parseLatitude("4530.5N", r), -1);
    EXPECT_EQ(p.parseLatitude("4530.5N", r), 7);
}
