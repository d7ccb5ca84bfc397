#ifndef VORN_GEODESY_H
#define VORN_GEODESY_H

// Distances and bearings on the WGS84 ellipsoid (geodesics). Positions and
// angles in radians, distances in metres.

namespace vorn {

// Distance from (lat1, lon1) to (lat2, lon2).
double calcRange(double lat1, double lon1, double lat2, double lon2);
// Initial bearing from the first position to the second, in [0, 2 pi).
double calcBearing(double lat1, double lon1, double lat2, double lon2);
// The position reached from (lat, lon) after `distance` on `bearing`.
void calcDestination(double lat, double lon, double distance, double bearing, double& lat_out, double& lon_out);

} // namespace vorn

#endif
