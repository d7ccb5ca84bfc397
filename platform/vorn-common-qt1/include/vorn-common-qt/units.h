#ifndef VORN_COMMON_QT_UNITS_H
#define VORN_COMMON_QT_UNITS_H

// Units, number formats and plane geometry of positions for display.

#include "vorn-common-qt/dataItem.h"

#include <QMetaType>
#include <QString>

namespace vorn_common_qt {

enum latLonFormat_t { latLonDegrees = 0, latLonDegreesMinutes = 1, latLonDegreesMinutesSeconds = 2 };
enum distanceUnit_t { distanceMeters = 0, distanceUsSurveyFeet = 1 };
enum speedUnit_t { speedKnots = 0, speedMetersPerSecond = 1, speedKilometersPerHour = 2, speedMilesPerHour = 3 };

// Settings words ("DD.dd", "Meters", "Knots", ...); an unknown word gives 0.
QString latLonFormatString(latLonFormat_t f);
QString distanceUnitString(distanceUnit_t u);
QString speedUnitString(speedUnit_t u);
latLonFormat_t latLonFormatFromString(const QString& s);
distanceUnit_t distanceUnitFromString(const QString& s);
speedUnit_t speedUnitFromString(const QString& s);

// Metres into the unit (toUnit true) or the unit into metres.
double convertDistance(double value, distanceUnit_t unit, bool toUnit = true);
double convertSpeed(double metersPerSecond, speedUnit_t unit);

// "12.35 m", "40.52 sft".
QString distanceString(double meters, distanceUnit_t unit, int precision);
// Degrees with a degree sign: angleString(0.5, 3) = "28.648°".
QString angleString(double radians, int precision);

struct latLonStringOptions_t {
    latLonFormat_t format = latLonDegrees;
    int hemisphere = 1;   // 1: "N"/"S" ("E"/"W") after the value; 0: a sign
    int precision = -1;   // decimals of the last field; -1 the format's own
};
QString latitudeString(double radians, const latLonStringOptions_t& options);
QString longitudeString(double radians, const latLonStringOptions_t& options);

// Distance (m) and initial bearing (radians from north, 0 .. 2 pi) from a
// to b on the WGS 84 mean sphere; 0 when either position is incomplete.
double calcRange(const position_t& a, const position_t& b);
double calcBearing(const position_t& a, const position_t& b);

// Ranges (m) the graphs choose from when scaling automatically; ends with 0.
extern const double GRAPH_AUTO_RANGE_VALUES[];

// Constellation names (4 SBAS, 5 correction satellites).
QString toString(int constellation, bool ownReceiver);

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::latLonFormat_t)
Q_DECLARE_METATYPE(vorn_common_qt::distanceUnit_t)
Q_DECLARE_METATYPE(vorn_common_qt::speedUnit_t)

#endif
