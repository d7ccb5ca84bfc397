/*
 * Converts distances, speeds and angles from metres, metres per second and radians into display
 * units and text, and computes range and bearing between two positions on a sphere. The unit names
 * come from word tables indexed by the enum values, which serve both for writing a name and for
 * reading it back. Latitude and longitude share one formatter and differ only in their hemisphere
 * letters. Non-finite values give NoDataString in the text functions.
 */
#include "vorn-common-qt/units.h"
#include "vorn-common-qt/strings.h"

#include <cmath>

namespace vorn_common_qt {

namespace {
constexpr double usSurveyFoot = 1200.0 / 3937.0;  // metres
constexpr double earthRadius = 6371008.8;         // WGS 84 mean radius (m)
constexpr double pi = 3.14159265358979323846;

// The position in each table is the enum value, so entries must stay in the same order as the
// enums.
const char* const latLonWords[] = {"DD.dd", "DD MM.mm", "DD MM SS.ss"};
const char* const distanceWords[] = {"Meters", "US Survey Feet"};
const char* const speedWords[] = {"Knots", "Meters/Second", "Kilometers/Hour", "Miles/Hour"};

template <std::size_t N>
int indexOf(const char* const (&words)[N], const QString& s)
{
    for (std::size_t i = 0; i < N; ++i)
        if (s == QLatin1String(words[i]))
            return int(i);
    // Unrecognized text falls back to the first entry, for example "Meters" for a distance unit.
    return 0;
}

template <std::size_t N>
QString wordOf(const char* const (&words)[N], int v)
{
    // An out-of-range value can come from a cast, so it is checked before it is used as an index.
    return v >= 0 && std::size_t(v) < N ? QString(words[v]) : UnknownString;
}

QString angleText(double radians, const latLonStringOptions_t& o, char pos, char neg)
{
    if (!std::isfinite(radians))
        return NoDataString;
    // Works on the magnitude and adds the sign at the end, because truncating -0.5° to whole
    // degrees would lose it.
    double deg = std::fabs(radians) * 180.0 / pi;
    const bool negative = radians < 0;
    QString text;
    switch (o.format) {
    case latLonDegreesMinutes: {
        const int p = o.precision < 0 ? 4 : o.precision;
        int d = int(deg);
        double m = (deg - d) * 60.0;
        // Tests the minutes as they will be printed. With four decimals, 10.9999999° has 59.999994
        // minutes, which would show as 60.0000; the carry gives 11° 00.0000' instead.
        if (QString::number(m, 'f', p).toDouble() >= 60.0) {
            ++d;
            m = 0;
        }
        // The width p + 3 covers two digits, the point and p decimals, so 5.5 minutes with p = 4
        // prints as 05.5000.
        text = QString("%1° %2'").arg(d).arg(m, p + 3, 'f', p, QChar('0'));
        break;
    }
    case latLonDegreesMinutesSeconds: {
        const int p = o.precision < 0 ? 2 : o.precision;
        int d = int(deg);
        int m = int((deg - d) * 60.0);
        double s = ((deg - d) * 60.0 - m) * 60.0;
        // The same carry, but it can run through two places: 10.9999999° has 59 minutes and
        // 59.99964 seconds, which becomes 11° 00' 00.00".
        if (QString::number(s, 'f', p).toDouble() >= 60.0) {
            s = 0;
            if (++m == 60) {
                m = 0;
                ++d;
            }
        }
        text = QString("%1° %2' %3\"").arg(d).arg(m, 2, 10, QChar('0')).arg(s, p + 3, 'f', p, QChar('0'));
        break;
    }
    default:
        text = QString("%1°").arg(deg, 0, 'f', o.precision < 0 ? 7 : o.precision);
    }
    if (o.hemisphere)
        return text + " " + (negative ? neg : pos);
    return negative ? "-" + text : text;
}
} // namespace

QString latLonFormatString(latLonFormat_t f) { return wordOf(latLonWords, f); }
QString distanceUnitString(distanceUnit_t u) { return wordOf(distanceWords, u); }
QString speedUnitString(speedUnit_t u) { return wordOf(speedWords, u); }
latLonFormat_t latLonFormatFromString(const QString& s) { return latLonFormat_t(indexOf(latLonWords, s)); }
distanceUnit_t distanceUnitFromString(const QString& s) { return distanceUnit_t(indexOf(distanceWords, s)); }
speedUnit_t speedUnitFromString(const QString& s) { return speedUnit_t(indexOf(speedWords, s)); }

// toUnit selects the direction: 1200 m becomes 3937 survey feet, and false turns 3937 feet back
// into 1200 m. Metres pass through unchanged.
double convertDistance(double value, distanceUnit_t unit, bool toUnit)
{
    if (unit != distanceUsSurveyFeet)
        return value;
    return toUnit ? value / usSurveyFoot : value * usSurveyFoot;
}

double convertSpeed(double mps, speedUnit_t unit)
{
    switch (unit) {
    // A knot is 1852 m per hour and a mile 1609.344 m, so 10 m/s is about 19.44 knots or 22.37
    // mph.
    case speedKnots: return mps * 3600.0 / 1852.0;
    case speedKilometersPerHour: return mps * 3.6;
    case speedMilesPerHour: return mps * 3600.0 / 1609.344;
    default: return mps;
    }
}

QString distanceString(double meters, distanceUnit_t unit, int precision)
{
    if (!std::isfinite(meters))
        return NoDataString;
    // A negative precision is raised to zero, so 12.6 m then prints as "13 m".
    return QString("%1 %2").arg(convertDistance(meters, unit), 0, 'f', std::max(precision, 0))
        .arg(unit == distanceUsSurveyFeet ? "sft" : "m");
}

QString angleString(double radians, int precision)
{
    if (!std::isfinite(radians))
        return NoDataString;
    return QString("%1°").arg(radians * 180.0 / pi, 0, 'f', std::max(precision, 0));
}

QString latitudeString(double radians, const latLonStringOptions_t& options)
{
    return angleText(radians, options, 'N', 'S');
}

QString longitudeString(double radians, const latLonStringOptions_t& options)
{
    return angleText(radians, options, 'E', 'W');
}

double calcRange(const position_t& a, const position_t& b)
{
    // An invalid position yields 0, the same as two equal positions; callers that need to tell
    // them apart must check isValid themselves.
    if (!a.isValid() || !b.isValid())
        return 0;
    const double dLat = b.lat - a.lat, dLon = b.lon - a.lon;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2)
                   + std::cos(a.lat) * std::cos(b.lat) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can push the root just above 1 for points on opposite sides of the earth, and asin
    // would then return NaN.
    return 2 * earthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

double calcBearing(const position_t& a, const position_t& b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    const double dLon = b.lon - a.lon;
    const double y = std::sin(dLon) * std::cos(b.lat);
    // Gives the bearing at a where the great circle to b starts, clockwise from north; it changes
    // along the way, so swapping the points is not a plain half turn.
    const double x = std::cos(a.lat) * std::sin(b.lat) - std::sin(a.lat) * std::cos(b.lat) * std::cos(dLon);
    double br = std::atan2(y, x);
    // atan2 returns -π to π. Due west along the equator gives -π/2, which is shifted to 3π/2.
    if (br < 0)
        br += 2 * pi;
    return br;
}

// Up to half the earth's circumference: receivers on different continents
// still fit one plot.
const double GRAPH_AUTO_RANGE_VALUES[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50,
                                          100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 1e5, 2e5, 5e5,
                                          1e6, 2e6, 5e6, 1e7, 2e7, 0};

QString toString(int constellation, bool ownReceiver)
{
    switch (constellation) {
    case 0: return "GPS";
    case 1: return "GLONASS";
    case 2: return "Galileo";
    case 3: return "BeiDou";
    case 4: return "SBAS";
    // The only number whose name depends on whose receiver it is.
    case 5: return ownReceiver ? "StarFire" : "L-Band";
    case 6: return "QZSS";
    }
    return UnknownString;
}

} // namespace vorn_common_qt
