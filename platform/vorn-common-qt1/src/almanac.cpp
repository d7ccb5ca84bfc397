#include "vorn-common-qt/almanac.h"

#include <algorithm>

namespace vorn_common_qt {

namespace {
constexpr double gpsEpochUnix = 315964800.0;  // 1980-01-06 00:00 UTC
constexpr double secondsPerWeek = 604800.0;

unsigned unixTimeOf(const almanacGps_t& a) { return a.unixTime(); }
unsigned unixTimeOf(const almanacGlonass_t& a) { return a.unixTime; }
} // namespace

unsigned almanacGps_t::unixTime() const
{
    // GPS time runs ahead of UTC by the leap seconds; a whole-second
    // difference does not matter for an almanac's age.
    return unsigned(gpsEpochUnix + week * secondsPerWeek + toa);
}

template <typename A>
unsigned almMgrBase_t<A>::oldest() const
{
    unsigned t = 0;
    bool first = true;
    for (const A& a : byId_) {
        const unsigned u = unixTimeOf(a);
        t = first ? u : std::min(t, u);
        first = false;
    }
    return t;
}

template <typename A>
unsigned almMgrBase_t<A>::newest() const
{
    unsigned t = 0;
    for (const A& a : byId_)
        t = std::max(t, unixTimeOf(a));
    return t;
}

template class almMgrBase_t<almanacGps_t>;
template class almMgrBase_t<almanacGlonass_t>;

void almMgrGps_t::update(const almanacGps_t& a)
{
    byId_.insert(a.prn, a);
    emit almanacUpdated(a);
}

void almMgrGps_t::clear()
{
    byId_.clear();
    emit cleared();
}

void almMgrGlonass_t::update(const almanacGlonass_t& a)
{
    byId_.insert(a.slot, a);
    emit almanacUpdated(a);
}

void almMgrGlonass_t::clear()
{
    byId_.clear();
    emit cleared();
}

} // namespace vorn_common_qt
