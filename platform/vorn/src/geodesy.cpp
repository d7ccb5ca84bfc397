#include "vorn/geodesy.h"

#include <GeographicLib/Geodesic.hpp>

#include <cmath>

namespace vorn {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double rad2deg = 180.0 / pi;
constexpr double deg2rad = pi / 180.0;
} // namespace

double calcRange(double lat1, double lon1, double lat2, double lon2)
{
    double s12 = 0.0;
    GeographicLib::Geodesic::WGS84().Inverse(lat1 * rad2deg, lon1 * rad2deg, lat2 * rad2deg, lon2 * rad2deg, s12);
    return s12;
}

double calcBearing(double lat1, double lon1, double lat2, double lon2)
{
    double azi1 = 0.0, azi2 = 0.0;
    GeographicLib::Geodesic::WGS84().Inverse(lat1 * rad2deg, lon1 * rad2deg, lat2 * rad2deg, lon2 * rad2deg, azi1,
                                             azi2);
    double b = azi1 * deg2rad;
    if (b < 0.0)
        b += 2.0 * pi;
    return b >= 2.0 * pi ? 0.0 : b;
}

void calcDestination(double lat, double lon, double distance, double bearing, double& lat_out, double& lon_out)
{
    double lat2 = 0.0, lon2 = 0.0;
    GeographicLib::Geodesic::WGS84().Direct(lat * rad2deg, lon * rad2deg, bearing * rad2deg, distance, lat2, lon2);
    lat_out = lat2 * deg2rad;
    lon_out = lon2 * deg2rad;
}

} // namespace vorn
