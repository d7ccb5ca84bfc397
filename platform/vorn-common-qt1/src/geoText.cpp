#include "vorn-common-qt/geoText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vorn_common_qt {

const double GRAPH_AUTO_RANGE_VALUES[] = {0.1, 0.25, 0.5, 1, 2.5, 5, 10, 25, 50, 100, 250, 500, 1000,
                                          2500, 5000, 10000, 25000, 50000, 100000, 0};

namespace {
constexpr double earthRadius = 6371008.8;
constexpr double pi = 3.14159265358979323846;
} // namespace

double calcRange(const position_t& from, const position_t& to)
{
    const double dlat = to.lat - from.lat;
    const double dlon = to.lon - from.lon;
    const double a = std::sin(dlat / 2) * std::sin(dlat / 2)
                     + std::cos(from.lat) * std::cos(to.lat) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2 * earthRadius * std::atan2(std::sqrt(a), std::sqrt(std::max(0.0, 1 - a)));
}

double calcBearing(const position_t& from, const position_t& to)
{
    const double dlon = to.lon - from.lon;
    const double y = std::sin(dlon) * std::cos(to.lat);
    const double x = std::cos(from.lat) * std::sin(to.lat) - std::sin(from.lat) * std::cos(to.lat) * std::cos(dlon);
    double b = std::atan2(y, x);
    if (b < 0)
        b += 2 * pi;
    return b;
}

QString angleString(double radians, int precision)
{
    return QString::number(radians * 180.0 / pi, 'f', precision) + QChar(0x00B0);
}

namespace {
QString hemisphere(double radians, QChar pos, QChar neg)
{
    return QString::number(std::fabs(radians) * 180.0 / pi, 'f', 7) + QChar(0x00B0) + QLatin1Char(' ')
           + (radians < 0 ? neg : pos);
}
} // namespace

QString latitudeString(double radians) { return hemisphere(radians, QLatin1Char('N'), QLatin1Char('S')); }
QString longitudeString(double radians) { return hemisphere(radians, QLatin1Char('E'), QLatin1Char('W')); }

QString distanceString(double metres, int precision)
{
    if (std::fabs(metres) >= 10000)
        return QString::number(metres / 1000.0, 'f', precision) + QStringLiteral(" km");
    return QString::number(metres, 'f', precision) + QStringLiteral(" m");
}

QString constellationString(int constellation, bool vornReceiver)
{
    switch (constellation) {
    case 0: return QStringLiteral("GPS");
    case 1: return QStringLiteral("GLONASS");
    case 2: return QStringLiteral("Galileo");
    case 3: return QStringLiteral("BeiDou");
    case 4: return QStringLiteral("SBAS");
    case 5: return vornReceiver ? QStringLiteral("WQL") : QStringLiteral("L-Band");
    default: return QStringLiteral("Unknown");
    }
}

bool satNameCompare(const QString& a, const QString& b)
{
    static const QRegularExpression form(QStringLiteral("^(\\D*)(\\d+)$"));
    const auto ma = form.match(a);
    const auto mb = form.match(b);
    if (ma.hasMatch() && mb.hasMatch()) {
        if (ma.captured(1) != mb.captured(1))
            return ma.captured(1) < mb.captured(1);
        return ma.captured(2).toULongLong() < mb.captured(2).toULongLong();
    }
    if (ma.hasMatch() != mb.hasMatch())
        return ma.hasMatch();
    return a < b;
}

} // namespace vorn_common_qt
