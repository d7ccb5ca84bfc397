#include "vorn/geometry.h"

#include <cmath>

namespace vorn {

namespace {
constexpr double TWO_PI = 6.283185307179586;
constexpr double EARTH_RADIUS = 6378137.0;         // m
constexpr double GEO_ORBIT_RADIUS = 42164172.0;    // m, from the earth's centre
} // namespace

double satelliteAzimuth(double sat_lon, double rx_lat, double rx_lon)
{
    // initial bearing of the great circle towards the sub-satellite point
    double dlon = sat_lon - rx_lon;
    double az = std::atan2(std::sin(dlon), -std::sin(rx_lat) * std::cos(dlon));
    if (az < 0.0)
        az += TWO_PI;
    if (az >= TWO_PI)
        az -= TWO_PI;
    return az;
}

double satelliteElevation(double sat_lon, double rx_lat, double rx_lon)
{
    double cos_gamma = std::cos(rx_lat) * std::cos(sat_lon - rx_lon);
    double sin_gamma = std::sqrt(std::max(0.0, 1.0 - cos_gamma * cos_gamma));
    return std::atan2(cos_gamma - EARTH_RADIUS / GEO_ORBIT_RADIUS, sin_gamma);
}

} // namespace vorn
