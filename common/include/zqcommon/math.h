#ifndef ZQCOMMON_MATH_H
#define ZQCOMMON_MATH_H

// Angle helpers shared by the sentence decoders and drivers. Header-only:
// including this needs no library. Angles are in radians.

#include <cmath>

namespace zqcommon {
namespace math {

constexpr double pi = 3.141592653589793;
constexpr double twoPi = 6.283185307179586;

// The angle brought into [0, 2pi).
inline double angleWrap(double angle)
{
    double r = std::fmod(angle, twoPi);
    if (r < 0.0)
        r += twoPi;
    if (r >= twoPi)
        r -= twoPi;
    return r;
}

// The angle brought into (-pi, pi]; a half turn gives +pi from either side.
inline double angleWrapSymmetric(double angle)
{
    double r = std::fmod(angle, twoPi);
    if (r < 0.0)
        r += twoPi;
    if (r > pi)
        r -= twoPi;
    return r;
}

// The signed shortest turn from b to a.
inline double angleDiff(double a, double b)
{
    return angleWrapSymmetric(angleWrap(a) - angleWrap(b));
}

} // namespace math
} // namespace zqcommon

#endif
