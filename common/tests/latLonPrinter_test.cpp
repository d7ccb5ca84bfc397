/*
 * Checks the text the coordinate printer writes for radians under chosen layouts. A table row
 * holds the layout, the axis, the angle and the expected text; a helper sets up a new printer from
 * the row and returns what it prints. An empty string is the expected answer for an angle out of
 * range, a non-finite angle or an unknown coordinate format.
 */
#include "zqcommon/latLonPrinter.h"
#include "zqcommon/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using zqcommon::latLonPrinter_t;

namespace {
using zqcommon::math::pi;

double rad(double degrees)
{
    return degrees * pi / 180.0;
}

struct printCase_t
{
    latLonPrinter_t::coordFormat_t coord;
    latLonPrinter_t::hemiFormat_t hemi;
    latLonPrinter_t::sepFormat_t sep;
    unsigned precision;
    bool latitude;
    double radians;
    std::string expected;
};

std::string print(const printCase_t& c)
{
    latLonPrinter_t p;
    p.coordFormat(c.coord);
    p.hemisphereFormat(c.hemi);
    p.separatorFormat(c.sep);
    p.precision(c.precision);
    return c.latitude ? p.printLatitude(c.radians) : p.printLongitude(c.radians);
}
}

TEST(LatLonPrinter, DefaultPrinter)
{
    latLonPrinter_t p;
    // 0.5 radians is 28.648 degrees, so an unconfigured printer is expected to round to whole
    // degrees.
    EXPECT_EQ(p.printLatitude(0.5), "29");
}

TEST(LatLonPrinter, Examples)
{
    using P = latLonPrinter_t;
    // Several rows force a carry: 10.99999 degrees is 10 degrees 59 minutes 59.964 seconds, which
    // at precision 0 must become "11 00 00" and not show 60 seconds. A tiny negative angle keeps
    // its minus even when the digits round to zero.
    const printCase_t cases[] = {
        {P::coordDegrees, P::hemiSignNegative, P::sepSpace, 4, false, rad(123.45678), "123.4568"},
        {P::coordDegrees, P::hemiSignNegative, P::sepSpace, 4, true, rad(5.5), "05.5000"},
        {P::coordDegMin, P::hemiLetter, P::sepSymbol, 2, true, rad(45.999999), "46\xB0" "00.00'N"},
        {P::coordDegMinSec, P::hemiLetter, P::sepSymbolSpace, 1, false, rad(-12.5),
         "012\xB0 30' 00.0\"W"},
        {P::coordDegMinSec, P::hemiSignNegative, P::sepSpace, 0, true, rad(10.99999), "11 00 00"},
        {P::coordDegrees, P::hemiSignAlways, P::sepSpace, 0, true, 0.0, "+00"},
        {P::coordDegrees, P::hemiSignNegative, P::sepSpace, 2, true, rad(-0.00001), "-00.00"},
        {P::coordDegrees, P::hemiSignNegative, P::sepSpace, 0, true, rad(100), ""},
        {P::coordDegrees, P::hemiSignNegative, P::sepSpace, 0, true, pi / 2, "90"},
        {P::coordDegMin, P::hemiSignNegative, P::sepSymbolSpace, 3, true, rad(-45.5), "-45\xB0 30.000'"},
        {P::coordDegMin, P::hemiLetter, P::sepSpace, 0, true, 0.0, "00 00N"},
        {P::coordDegMinSec, P::hemiSignAlways, P::sepSymbol, 2, false, rad(179.9999999),
         "+180\xB0" "00'00.00\""},
        {P::coordDegMin, P::hemiSignNegative, static_cast<P::sepFormat_t>(3), 0, true, rad(45.5), "4530"},
        {P::coordDegrees, P::hemiSignNegative, P::sepSpace, 0, true, std::nan(""), ""},
        {P::coordDegrees, P::hemiSignNegative, P::sepSpace, 0, false, INFINITY, ""},
        {static_cast<P::coordFormat_t>(3), P::hemiSignNegative, P::sepSpace, 0, true, 0.1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(print(c), c.expected) << c.radians * 180 / pi;
}

TEST(LatLonPrinter, LargePrecisionIsNotCut)
{
    using P = latLonPrinter_t;
    // The expected text stays empty because print() does not read it.
    const std::string text = print({P::coordDegMinSec, P::hemiLetter, P::sepSymbol, 40, false, rad(-12.5), ""});
    // Three degree digits, the degree sign, two minute digits, the minute mark, 43 characters of
    // seconds (two digits, a point, 40 decimals), the second mark and the letter: 52 in all.
    EXPECT_EQ(text.size(), 3 + 1 + 2 + 1 + 43 + 1 + 1u);
    EXPECT_EQ(text.substr(0, 11), "012\xB0" "30'00.0");
    EXPECT_EQ(text.back(), 'W');
}
