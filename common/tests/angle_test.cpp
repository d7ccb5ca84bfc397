/*
 * Checks the conversion of angles between radians and degree text, in both directions.
 * Table-driven cases set up a new printer or parser for each row, so no setting leaks into the
 * next one. The remaining tests cover very long output and the upper end of the full-turn range.
 */
#include "zqcommon/angle.h"
#include "zqcommon/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using zqcommon::angleParser_t;
using zqcommon::anglePrinter_t;

namespace {
using zqcommon::math::pi;
}

TEST(AnglePrinter, Examples)
{
    // The width counts digits before the point and pads with zeros; sign, point and decimals come
    // on top, so width 3 and precision 2 give "+045.00". An empty expected text means the angle is
    // refused: 3*pi/2 is 270 degrees, beyond the 180 that minusPiToPi allows, and NaN and infinity
    // fit no range. The degree sign is the single byte 0xB0.
    struct {
        anglePrinter_t::range_t range;
        anglePrinter_t::signFormat_t sign;
        unsigned width, precision;
        bool degree;
        double radians;
        std::string expected;
    } cases[] = {
        {anglePrinter_t::zeroTo2Pi, anglePrinter_t::signNegativeOnly, 3, 2, false, pi / 4, "045.00"},
        {anglePrinter_t::zeroTo2Pi, anglePrinter_t::signAlways, 3, 2, false, pi / 4, "+045.00"},
        {anglePrinter_t::zeroTo2Pi, anglePrinter_t::signNegativeOnly, 3, 2, true, pi / 4, "045.00\xB0"},
        {anglePrinter_t::minusPiToPi, anglePrinter_t::signNegativeOnly, 2, 1, false, -pi / 2, "-90.0"},
        {anglePrinter_t::minusPiToPi, anglePrinter_t::signNegativeOnly, 2, 1, false, 3 * pi / 2, ""},
        {anglePrinter_t::zeroTo2Pi, anglePrinter_t::signNegativeOnly, 0, 0, false, pi / 4, "45"},
        {anglePrinter_t::zeroTo2Pi, anglePrinter_t::signAlways, 0, 0, false, 0.0, "+0"},
        {anglePrinter_t::zeroTo2Pi, anglePrinter_t::signNegativeOnly, 0, 0, false, -0.1, ""},
        {anglePrinter_t::zeroTo2Pi, anglePrinter_t::signNegativeOnly, 0, 0, false, std::nan(""), ""},
        {anglePrinter_t::minusPiToPi, anglePrinter_t::signNegativeOnly, 0, 0, false,
         std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto& c : cases) {
        anglePrinter_t p;
        p.validRange(c.range);
        p.signFormat(c.sign);
        p.fieldWidth(c.width);
        p.precision(c.precision);
        p.showDegreeSymbol(c.degree);
        EXPECT_EQ(p.printAngle(c.radians), c.expected) << c.radians;
    }
}

TEST(AnglePrinter, WideFieldsAreNotCutOrOverrun)
{
    anglePrinter_t p;
    p.fieldWidth(40);
    p.precision(30);
    const std::string text = p.printAngle(pi / 4);
    // 40 digits, the point and 30 decimals make 71 characters. The value 45 fills two of the 40
    // digits, which leaves 38 zeros in front.
    EXPECT_EQ(text.size(), 71u);
    EXPECT_EQ(text.substr(0, 38), std::string(38, '0'));
    EXPECT_EQ(text.substr(38, 5), "45.00");

    p.fieldWidth(0);
    p.precision(2000);
    const std::string precise = p.printAngle(pi);
    // With width 0 nothing is padded: 3 digits, the point and 2000 decimals.
    EXPECT_EQ(precise.size(), 2004u);
    EXPECT_EQ(precise.substr(0, 4), "180.");
}

TEST(AngleParser, Examples)
{
    // The consumed count includes leading blanks and ends with the number, so "  90abc" gives 4. A
    // result of -1 means refusal, be it for the range, a missing number, a non-finite word or an
    // overflow such as "1e999".
    struct {
        angleParser_t::range_t range;
        std::string text;
        int consumed;
        double radians;
    } cases[] = {
        {angleParser_t::zeroTo2Pi, "360", 3, 2 * pi},
        {angleParser_t::zeroTo2Pi, "-10", -1, 0},
        {angleParser_t::minusPiToPi, "-10", 3, -10 * pi / 180},
        {angleParser_t::zeroTo2Pi, "  90abc", 4, pi / 2},
        {angleParser_t::zeroTo2Pi, "abc", -1, 0},
        {angleParser_t::zeroTo2Pi, "", -1, 0},
        {angleParser_t::zeroTo2Pi, "+4.5e1", 6, pi / 4},
        {angleParser_t::zeroTo2Pi, "nan", -1, 0},
        {angleParser_t::zeroTo2Pi, "inf", -1, 0},
        {angleParser_t::minusPiToPi, "-infinity", -1, 0},
        {angleParser_t::zeroTo2Pi, "1e999", -1, 0},
        {angleParser_t::zeroTo2Pi, "--5", -1, 0},
    };
    for (const auto& c : cases) {
        angleParser_t p;
        p.validRange(c.range);
        // 99.0 is a marker outside the expected results; finding it afterwards proves that a
        // refused parse left the output alone.
        double out = 99.0;
        EXPECT_EQ(p.parseAngle(c.text, out), c.consumed) << c.text;
        if (c.consumed < 0)
            EXPECT_EQ(out, 99.0) << c.text;
        else
            EXPECT_DOUBLE_EQ(out, c.radians) << c.text;
    }
}

TEST(AngleParser, ExactlyFullTurnIsInRange)
{
    angleParser_t p;
    double out = 0;
    ASSERT_EQ(p.parseAngle("360", out), 3);
    // The comparison is exact on purpose: converting 360 must not round past 2*pi, or the
    // inclusive upper limit would be missed.
    EXPECT_EQ(out, 2 * pi);
}
