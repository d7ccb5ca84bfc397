#include "vorn-common-qt/almanac.h"
#include "gpsTime.h"

#include <algorithm>

namespace vorn_common_qt {

namespace {
unsigned unixTimeOf(const almanacGps_t& a) { return a.unixTime(); }
unsigned unixTimeOf(const almanacGlonass_t& a) { return a.unixTime(); }
unsigned unixTimeOf(const almanacSimple_t& a) { return a.unixTime(); }

// Replaces the map; signals every entry, or the clearing of an empty list.
template <typename M, typename A>
void replaceAll(M* mgr, QMap<unsigned, A>& map, const QList<A>& list, unsigned A::*key)
{
    map.clear();
    for (const A& a : list)
        map.insert(a.*key, a);
    if (list.isEmpty())
        emit mgr->cleared();
    for (const A& a : list)
        emit mgr->almanacUpdated(a);
}
} // namespace

unsigned almanacGps_t::unixTime() const
{
    // GPS time runs ahead of UTC by the leap seconds; a whole-second
    // difference does not matter for an almanac's age.
    return unsigned(gpsEpochUnix + week * secondsPerWeek + toa);
}

unsigned almanacGlonass_t::unixTime() const
{
    // Days count from 1996-01-01 in Moscow time (UTC + 3 h).
    constexpr double unix1996 = 820454400.0;
    if (n4 == 0 || na == 0)
        return 0;
    const double days = double(n4 - 1) * 1461.0 + double(na - 1);
    return unsigned(unix1996 + days * 86400.0 - 3 * 3600.0 + tLambda);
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
template class almMgrBase_t<almanacSimple_t>;

void almMgrGps_t::update(const almanacGps_t& a)
{
    byId_.insert(a.prn, a);
    emit almanacUpdated(a);
}

void almMgrGps_t::setAll(const QList<almanacGps_t>& list)
{
    replaceAll(this, byId_, list, &almanacGps_t::prn);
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

void almMgrGlonass_t::setAll(const QList<almanacGlonass_t>& list)
{
    replaceAll(this, byId_, list, &almanacGlonass_t::slot);
}

void almMgrGlonass_t::clear()
{
    byId_.clear();
    emit cleared();
}

void almMgrSimple_t::setAll(const QList<almanacSimple_t>& list)
{
    replaceAll(this, byId_, list, &almanacSimple_t::id);
}

void almMgrSimple_t::clear()
{
    byId_.clear();
    emit cleared();
}

} // namespace vorn_common_qt
