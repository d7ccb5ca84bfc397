#ifndef VORN_DECODE_ANGLES_H
#define VORN_DECODE_ANGLES_H

// Angle constants of the sentence decoders (sentences carry degrees, the
// decoded messages radians).

namespace vorn {

constexpr double pi = 3.141592653589793;
constexpr double degToRad = pi / 180.0;

}  // namespace vorn

#endif
