#ifndef VORN_COMMON_QT_GEOTEXT_H
#define VORN_COMMON_QT_GEOTEXT_H

// Distances and bearings between positions, and the display texts of
// angles, positions, distances and constellations.

#include "vorn-common-qt/dataItem.h"

#include <QString>

namespace vorn_common_qt {

// Ranges (metres) the graphs scale through automatically; ended by 0.
extern const double GRAPH_AUTO_RANGE_VALUES[];

// Great-circle distance in metres on the WGS84 mean sphere, and the initial
// bearing in radians (0 north, clockwise, 0 to 2 pi). Positions in radians.
double calcRange(const position_t& from, const position_t& to);
double calcBearing(const position_t& from, const position_t& to);

// An angle in radians as degrees with a degree sign.
QString angleString(double radians, int precision);
// "51.123456° N" / "0.123456° W" style texts of a position's parts.
QString latitudeString(double radians);
QString longitudeString(double radians);
// Metres with the unit, switching to kilometres from 10 km.
QString distanceString(double metres, int precision);

// 0 GPS, 1 GLONASS, 2 Galileo, 3 BeiDou, 4 SBAS, 5 the correction service
// ("WQL" for the maker's receivers, "L-Band" otherwise).
QString constellationString(int constellation, bool vornReceiver);
// Satellite names in natural order: "G2" before "G10", numbers first.
bool satNameCompare(const QString& a, const QString& b);

} // namespace vorn_common_qt

#endif
