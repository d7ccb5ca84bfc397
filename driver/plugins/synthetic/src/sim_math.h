#ifndef SYNTHETIC_SIM_MATH_H
#define SYNTHETIC_SIM_MATH_H

// Angle and time helpers of the simulated receiver and its data.

#include <cstdint>

namespace synthetic {

constexpr double pi = 3.14159265358979323846;
inline double deg2rad(double d) { return d * pi / 180.0; }
inline std::int32_t trunc32(double t) { return static_cast<std::int32_t>(t); }

} // namespace synthetic

#endif
