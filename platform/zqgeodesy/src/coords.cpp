#include "zqgeodesy/coords.h"

#include "angles.h"

#include <cmath>

namespace zqgeodesy {

bool inRange(double longitude, double latitude)
{
    return latitude >= -pi / 2 && latitude <= pi / 2 && longitude >= -pi && longitude <= pi;
}

bool coordUV_t::isValid() const
{
    switch (kind) {
    case KIND_GEOGRAPHIC:
        return inRange(u, v);
    case KIND_PROJECTED:
        return u != UNSET && v != UNSET && std::isfinite(u) && std::isfinite(v);
    default:
        return false;
    }
}

coordUVW_t::coordUVW_t(const coordUV_t& uv)
    : u(uv.u), v(uv.v), w(uv.u == UNSET || uv.v == UNSET ? UNSET : 0.0), kind(uv.kind)
{
}

} // namespace zqgeodesy
