/*
 * Checks the helpers that bring angles in radians into a full turn, into a symmetric half-turn
 * range, or to a signed difference, including the range ends and non-finite input.
 */
#include "zqcommon/math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zqcommon::math;

namespace {
double rad(double degrees)
{
    return degrees * pi / 180.0;
}
}

TEST(AngleHelpers, WrapIntoFullTurn)
{
    const struct { double in, out; } cases[] = {
        {0.0, 0.0},
        {rad(-10), rad(350)},
        {rad(370), rad(10)},
        {twoPi, 0.0},
        {-twoPi, 0.0},
        {-1e-20, 0.0}, // -tiny + 2pi rounds to 2pi, which must wrap to 0
        {rad(-720 - 90), rad(270)},
    };
    for (const auto& c : cases) {
        const double r = angleWrap(c.in);
        EXPECT_NEAR(r, c.out, 1e-12) << c.in;
        EXPECT_GE(r, 0.0);
        // The upper end is excluded, so a full turn has to come out as 0.
        EXPECT_LT(r, twoPi);
    }
}

TEST(AngleHelpers, WrapSymmetricHalfTurnIsPositive)
{
    EXPECT_EQ(angleWrapSymmetric(pi), pi);
    // Both ends name the same direction, and the positive one is chosen: the range is above -pi
    // and up to pi.
    EXPECT_EQ(angleWrapSymmetric(-pi), pi);
    EXPECT_NEAR(angleWrapSymmetric(rad(190)), rad(-170), 1e-12);
    EXPECT_NEAR(angleWrapSymmetric(rad(-190)), rad(170), 1e-12);
    EXPECT_EQ(angleWrapSymmetric(0.0), 0.0);
}

TEST(AngleHelpers, DiffIsShortestSignedTurn)
{
    // The plain difference is -340 degrees; adding a full turn gives the short way, +20.
    EXPECT_NEAR(angleDiff(rad(10), rad(350)), rad(20), 1e-12);
    EXPECT_NEAR(angleDiff(rad(350), rad(10)), rad(-20), 1e-12);
    EXPECT_NEAR(angleDiff(rad(180), rad(0)), pi, 1e-12);
    // A half turn is equally short both ways, so swapping the arguments still gives +pi.
    EXPECT_NEAR(angleDiff(rad(0), rad(180)), pi, 1e-12);
    EXPECT_NEAR(angleDiff(rad(20), rad(10)), rad(10), 1e-12);
}

TEST(AngleHelpers, NonFiniteStaysNonFinite)
{
    EXPECT_TRUE(std::isnan(angleWrap(NAN)));
    EXPECT_TRUE(std::isnan(angleWrapSymmetric(INFINITY)));
}
