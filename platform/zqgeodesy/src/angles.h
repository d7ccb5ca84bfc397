#ifndef ZQGEODESY_ANGLES_H
#define ZQGEODESY_ANGLES_H

// Angle constants of the coordinate code (coordinates are held in radians).

namespace zqgeodesy {

constexpr double pi = 3.14159265358979323846;

}  // namespace zqgeodesy

#endif
