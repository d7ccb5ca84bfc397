#ifndef VORN_GEOMETRY_H
#define VORN_GEOMETRY_H

namespace vorn {

// Azimuth (radians clockwise from true north, in [0, 2*pi)) from a receiver
// at (rx_lat, rx_lon) to a geostationary satellite above longitude sat_lon;
// all arguments in radians.
double satelliteAzimuth(double sat_lon, double rx_lat, double rx_lon);

// Elevation (radians) of that satellite above the receiver's horizon
// (negative when below).
double satelliteElevation(double sat_lon, double rx_lat, double rx_lon);

} // namespace vorn

#endif
