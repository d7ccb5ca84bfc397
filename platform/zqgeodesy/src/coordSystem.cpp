#include "zqgeodesy/coordSystem.h"

#include "angles.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <cmath>
#include <exception>

namespace zqgeodesy {

namespace {

constexpr double deg = 180.0 / pi;

int zoneNumber(const zoneDef_t& z)
{
    return z.type == zoneUps ? GeographicLib::UTMUPS::UPS : z.number;
}

// Angle into [0, 2 pi).
double wrapAzimuth(double radians)
{
    double a = std::fmod(radians, 2 * pi);
    if (a < 0)
        a += 2 * pi;
    return a >= 2 * pi ? 0.0 : a;
}

} // namespace

coordSystem_t::coordSystem_t() : error_("no coordinate system") {}

std::string coordSystem_t::name() const
{
    return valid_ ? zone_.name + " (" + datum_.name + ")" : std::string();
}

bool coordSystem_t::fromLL(const coordLL_t& ll, coordXY_t& xy) const
{
    if (!valid_ || isLL() || !ll.inRange())
        return false;
    try {
        int zone = 0;
        bool northp = false;
        double x = 0, y = 0;
        // The zone is forced; a point too far from it throws.
        GeographicLib::UTMUPS::Forward(ll.lat * deg, ll.lon * deg, zone, northp, x, y, zoneNumber(zone_));
        if (northp != zone_.north) {
            // The hemisphere of the zone decides the false northing.
            y += (zone_.north ? -1 : 1) * GeographicLib::UTMUPS::UTMShift();
            if (zone_.type == zoneUps)
                return false;
        }
        xy = coordXY_t(x, y);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool coordSystem_t::toLL(const coordXY_t& xy, coordLL_t& ll) const
{
    if (!valid_ || isLL() || !std::isfinite(xy.x) || !std::isfinite(xy.y) || xy.x == UNSET || xy.y == UNSET)
        return false;
    try {
        double lat = 0, lon = 0;
        GeographicLib::UTMUPS::Reverse(zoneNumber(zone_), zone_.north, xy.x, xy.y, lat, lon);
        ll = coordLL_t(lon / deg, lat / deg);
        return ll.inRange();
    } catch (const std::exception&) {
        return false;
    }
}

bool coordSystem_t::toWGS84(const coordLLE_t& in, coordLLE_t& out) const
{
    // WGS84 is the only datum so far: the shift is the identity.
    if (!valid_ || !inRange(in.lon, in.lat))
        return false;
    out = in;
    return true;
}

bool coordSystem_t::fromWGS84(const coordLLE_t& in, coordLLE_t& out) const
{
    return toWGS84(in, out);
}

bool coordSystem_t::geographic(const coordUVW_t& in, coordLL_t& ll) const
{
    if (!valid_)
        return false;
    if (in.kind == KIND_GEOGRAPHIC) {
        if (!inRange(in.u, in.v))
            return false;
        ll = coordLL_t(in.u, in.v);
        return true;
    }
    if (in.kind == KIND_PROJECTED)
        return toLL(coordXY_t(in.u, in.v), ll);
    return false;
}

bool coordSystem_t::traverse(const coordUVW_t& start, double distance, double azimuth, bool geographic,
                             coordUVW_t& out) const
{
    coordLL_t from;
    if (!this->geographic(start, from) || !std::isfinite(distance) || !std::isfinite(azimuth))
        return false;
    const GeographicLib::Geodesic geod(datum_.a, datum_.f);
    double lat2 = 0, lon2 = 0;
    geod.Direct(from.lat * deg, from.lon * deg, azimuth * deg, distance, lat2, lon2);
    const coordLL_t to(lon2 / deg, lat2 / deg);
    if (!to.inRange())
        return false;
    const double w = start.w == UNSET ? 0.0 : start.w;
    if (start.kind == KIND_PROJECTED || !geographic) {
        coordXY_t xy;
        if (!fromLL(to, xy))
            return false;
        out = coordUVW_t(xy.x, xy.y, w, KIND_PROJECTED);
    } else {
        out = coordUVW_t(to.lon, to.lat, w, KIND_GEOGRAPHIC);
    }
    return true;
}

bool coordSystem_t::inverse(const coordUVW_t& from, const coordUVW_t& to, bool, double& distance,
                            double& azimuth) const
{
    coordLL_t a, b;
    if (!geographic(from, a) || !geographic(to, b))
        return false;
    const GeographicLib::Geodesic geod(datum_.a, datum_.f);
    double s12 = 0, azi1 = 0, azi2 = 0;
    geod.Inverse(a.lat * deg, a.lon * deg, b.lat * deg, b.lon * deg, s12, azi1, azi2);
    if (!std::isfinite(s12) || !std::isfinite(azi1))
        return false;
    distance = s12;
    azimuth = wrapAzimuth(azi1 / deg);
    return true;
}

bool coordSystem_t::factors(const coordLL_t& ll, zone_t::factors_t& out) const
{
    if (!valid_ || isLL() || !ll.inRange())
        return false;
    try {
        int zone = 0;
        bool northp = false;
        double x = 0, y = 0, gamma = 0, k = 0;
        GeographicLib::UTMUPS::Forward(ll.lat * deg, ll.lon * deg, zone, northp, x, y, gamma, k,
                                       zoneNumber(zone_));
        if (zone_.type == zoneUps && northp != zone_.north)
            return false;
        out.scale = k;
        out.convergence = gamma / deg;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

coordSystem_t getCoordSystem(const coordSystemIdentifier_t& id)
{
    coordSystem_t cs;
    cs.id_ = id;
    if (!findDatum(id.datumId(), cs.datum_)) {
        cs.error_ = "unknown datum \"" + id.datumId() + "\"";
        return cs;
    }
    if (!findZone(id.zoneId(), cs.zone_)) {
        cs.error_ = "unknown zone \"" + id.zoneId() + "\"";
        return cs;
    }
    cs.valid_ = true;
    cs.error_.clear();
    return cs;
}

bool convert(const coordSystem_t& from, const coordUVW_t& in, const coordSystem_t& to, coordUVW_t& out,
             std::string* error)
{
    auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!from.isValid())
        return fail("source system: " + from.errorString());
    if (!to.isValid())
        return fail("target system: " + to.errorString());
    coordLL_t ll;
    if (!from.geographic(in, ll))
        return fail("the point is not a position of the source system");
    const double h = in.w == UNSET ? 0.0 : in.w;
    coordLLE_t wgs, target;
    if (!from.toWGS84(coordLLE_t(ll.lon, ll.lat, h), wgs) || !to.fromWGS84(wgs, target))
        return fail("datum shift failed");
    if (out.kind == KIND_PROJECTED && !to.isLL()) {
        coordXY_t xy;
        if (!to.fromLL(coordLL_t(target.lon, target.lat), xy))
            return fail("the point lies outside the target zone");
        out = coordUVW_t(xy.x, xy.y, target.hgt, KIND_PROJECTED);
        return true;
    }
    out = coordUVW_t(target.lon, target.lat, target.hgt, KIND_GEOGRAPHIC);
    return true;
}

} // namespace zqgeodesy
