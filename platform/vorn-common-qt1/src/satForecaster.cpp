/*
 * Predicts which GPS satellites are visible from a position at a given time, and how good their
 * geometry is. The setters store the position and time with validity flags and may be called in
 * either order; forecast needs both to be valid and a non-empty almanac. For each healthy
 * satellite it computes an earth-fixed position, turns it into azimuth and elevation at the
 * receiver, and adds its direction to a 4x4 matrix. The inverse of that matrix yields the DOP
 * values.
 */
#include "vorn-common-qt/satForecaster.h"
#include "vorn-common-qt/almanac.h"
#include "gpsTime.h"

#include <cmath>

namespace vorn_common_qt {

namespace {

constexpr double mu = 3.986005e14;              // WGS 84 gravitational constant (m^3/s^2)
constexpr double earthRate = 7.2921151467e-5;   // WGS 84 earth rotation rate (rad/s)
constexpr double wgsA = 6378137.0;
constexpr double wgsF = 1.0 / 298.257223563;
constexpr double gpsLeapSeconds = 18.0;         // GPS minus UTC

void geodeticToEcef(double lat, double lon, double h, double xyz[3])
{
    // e2 is the squared eccentricity and n the distance from the surface to the polar axis along
    // the ellipsoid normal. Latitude, longitude and height of zero give (6378137, 0, 0).
    const double e2 = wgsF * (2 - wgsF);
    const double n = wgsA / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
    xyz[0] = (n + h) * std::cos(lat) * std::cos(lon);
    xyz[1] = (n + h) * std::cos(lat) * std::sin(lon);
    xyz[2] = (n * (1 - e2) + h) * std::sin(lat);
}

// Inverts a symmetric 4x4 matrix by Gauss-Jordan; false when singular.
bool invert4(double m[4][4], double inv[4][4])
{
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
            a[i][j] = j < 4 ? m[i][j] : (j - 4 == i ? 1.0 : 0.0);
    for (int c = 0; c < 4; ++c) {
        // Taking the largest remaining entry of the column as pivot limits rounding error and
        // avoids dividing by a zero on the diagonal. inv is written only on success.
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c]))
                p = r;
        if (std::fabs(a[p][c]) < 1e-12)
            return false;
        for (int j = 0; j < 8; ++j)
            std::swap(a[c][j], a[p][j]);
        const double d = a[c][c];
        for (int j = 0; j < 8; ++j)
            a[c][j] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == c)
                continue;
            const double f = a[r][c];
            for (int j = 0; j < 8; ++j)
                a[r][j] -= f * a[c][j];
        }
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            inv[i][j] = a[i][j + 4];
    return true;
}

} // namespace

satForecaster_t::satForecaster_t(QObject* parent) : QObject(parent) {}

void satForecaster_t::setPosition(double lat, double lon, double height)
{
    lat_ = lat;
    lon_ = lon;
    height_ = height;
    // Angles are in radians. Rejected values are stored as well, but the cleared flag makes
    // forecast fail until a valid position is set.
    positionValid_ = std::isfinite(lat) && std::isfinite(lon) && std::isfinite(height)
                  && std::fabs(lat) <= M_PI / 2 && std::fabs(lon) <= 2 * M_PI;
}

void satForecaster_t::setForecastTime(double seconds)
{
    time_ = seconds;
    timeValid_ = std::isfinite(seconds) && seconds > gpsEpochUnix;
}

void satForecaster_t::satellitePosition(const almanacGps_t& a, double gpsSeconds, double xyz[3])
{
    const double A = a.sqrtA * a.sqrtA;
    const double n = std::sqrt(mu / (A * A * A));
    // gpsSeconds counts from the GPS epoch without rollover, so the week must be the full week
    // number.
    const double toe = a.week * secondsPerWeek + a.toa;
    const double tk = gpsSeconds - toe;
    const double M = a.m0 + n * tk;
    // Solves Kepler's equation E = M + e sin E by repeated substitution. Each pass shrinks the
    // error by about the factor e, so an eccentricity of 0.01 needs only a few of the 20 passes.
    double E = M;
    for (int i = 0; i < 20; ++i) {
        const double next = M + a.e * std::sin(E);
        if (std::fabs(next - E) < 1e-13) {
            E = next;
            break;
        }
        E = next;
    }
    const double v = std::atan2(std::sqrt(1 - a.e * a.e) * std::sin(E), std::cos(E) - a.e);
    const double phi = v + a.omega;
    const double r = A * (1 - a.e * std::cos(E));
    // omega0 refers to the start of the week, so the earth's rotation up to toa is subtracted in
    // addition to the rotation during tk. This puts the result in the earth-fixed frame that
    // geodeticToEcef uses.
    const double node = a.omega0 + (a.omegaDot - earthRate) * tk - earthRate * a.toa;
    const double xp = r * std::cos(phi), yp = r * std::sin(phi);
    xyz[0] = xp * std::cos(node) - yp * std::cos(a.i0) * std::sin(node);
    xyz[1] = xp * std::sin(node) + yp * std::cos(a.i0) * std::cos(node);
    xyz[2] = yp * std::sin(a.i0);
}

// On false, out holds only the time. True does not promise any satellites or DOP values; check
// numSats and dopValid.
bool satForecaster_t::forecast(satForecastOutput_t& out) const
{
    out = satForecastOutput_t();
    out.time = time_;
    if (!timeValid_ || !positionValid_ || !gps_ || gps_->num() == 0)
        return false;
    // Unix time does not count leap seconds while GPS time does, hence the addition.
    const double gpsSeconds = time_ - gpsEpochUnix + gpsLeapSeconds;
    double rx[3];
    geodeticToEcef(lat_, lon_, height_, rx);
    const double sl = std::sin(lat_), cl = std::cos(lat_), so = std::sin(lon_), co = std::cos(lon_);

    double g[4][4] = {};  // accumulated G^T G, rows (-e, -n, -u, 1)
    for (const almanacGps_t& a : gps_->all()) {
        if (a.health != 0)
            continue;
        double s[3];
        satellitePosition(a, gpsSeconds, s);
        const double d[3] = {s[0] - rx[0], s[1] - rx[1], s[2] - rx[2]};
        // Rotates the line of sight into the receiver's local east, north and up axes.
        const double east = -so * d[0] + co * d[1];
        const double north = -sl * co * d[0] - sl * so * d[1] + cl * d[2];
        const double up = cl * co * d[0] + cl * so * d[1] + sl * d[2];
        const double range = std::sqrt(east * east + north * north + up * up);
        const double el = std::asin(up / range);
        if (el < mask_)
            continue;
        // Measured clockwise from north. A satellite due west gives -π/2 here, which becomes 3π/2.
        double az = std::atan2(east, north);
        if (az < 0)
            az += 2 * M_PI;
        out.sats.append({a.prn, az, el});
        const double row[4] = {-east / range, -north / range, -up / range, 1.0};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                g[i][j] += row[i] * row[j];
    }
    out.numSats = int(out.sats.size());
    double q[4][4];
    // Four unknowns need at least four satellites, but that alone is not enough: if all have the
    // same elevation, the up column is a multiple of the clock column and the matrix is singular.
    if (out.numSats >= 4 && invert4(g, q)) {
        out.dopValid = true;
        out.hdop = std::sqrt(q[0][0] + q[1][1]);
        out.vdop = std::sqrt(q[2][2]);
        out.pdop = std::sqrt(q[0][0] + q[1][1] + q[2][2]);
        out.gdop = std::sqrt(q[0][0] + q[1][1] + q[2][2] + q[3][3]);
    }
    return true;
}

} // namespace vorn_common_qt
