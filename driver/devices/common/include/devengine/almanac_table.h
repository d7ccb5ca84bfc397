#ifndef DEVENGINE_ALMANAC_TABLE_H
#define DEVENGINE_ALMANAC_TABLE_H

// Almanac frames by constellation: a table from constellation to the
// family's handler, and the publishing of the almanacs that the server
// keeps only by satellite and health.

#include "vorn/almanac.h"
#include "vorn/data_misc.h"
#include "vorn/time.h"

#include <cstddef>
#include <cstdint>

namespace devengine {

template <class Key, class Fn>
struct handler_row_t {
    Key key;
    Fn fn;
};

// The handler of a key, or null when the table has none.
template <class Key, class Fn, std::size_t N>
Fn find_handler(const handler_row_t<Key, Fn> (&rows)[N], const Key& key)
{
    for (const auto& r : rows)
        if (r.key == key)
            return r.fn;
    return nullptr;
}

// Each almanac of a valid constellation view (`Sub::alm_t`: begin, is_valid,
// next, sat_id) goes to the constellation's manager as an `Entry` (id,
// healthy); the manager is then published once. Nothing without a manager.
template <class Entry, class Sub, class Mgr, class List, class Healthy>
void publish_simple_almanacs(const Sub& sub, Mgr* mgr, List& out, Healthy healthy)
{
    if (!sub.is_valid() || !mgr)
        return;
    typename Sub::alm_t a(sub);
    for (a.begin(); a.is_valid(); a.next()) {
        Entry e;
        e.id = static_cast<decltype(e.id)>(a.sat_id());
        e.healthy = healthy(a);
        mgr->add(e);
    }
    mgr->update(out, false);
}

// The GPS almanac of an ALM1B frame (`Alm1b`, the family's view): its
// ionosphere/UTC part gives the leap seconds every UTC time stamp of the
// driver needs (`gps2utc`, stamped with the frame's time and passed on);
// each almanac of a GPS satellite (1 to 32) goes to the manager, published
// once. Nothing but the leap seconds without a manager. False, and nothing
// taken, for a frame without a valid GPS almanac.
template <class Alm1b, class List>
bool take_gps_almanacs(const Alm1b& v, vorn::data_gps2utc_t& gps2utc, vorn::alm_mgr_gps_t* mgr, List& out)
{
    const typename Alm1b::gps_alm_t gps(v);
    if (!gps.is_valid())
        return false;
    const typename Alm1b::gps_alm_t::iono_utc_t utc(gps);
    gps2utc.gps2utc.leap_seconds = utc.leap_seconds();
    gps2utc.gps2utc.future_leap_seconds = utc.future_leap_seconds();
    gps2utc.gps2utc.future_ls_week = utc.future_ls_gps_week();
    gps2utc.gps2utc.future_ls_day = utc.future_ls_weekday();
    gps2utc.timestamp = vorn::gpsTimeToUnix(v.gps_week(), v.gps_week_sec(), gps2utc.gps2utc);
    out.push_back(new vorn::data_gps2utc_t(gps2utc));
    if (!mgr)
        return true;
    typename Alm1b::gps_alm_t::alm_t a(gps);
    for (a.begin(); a.is_valid(); a.next()) {
        const unsigned id = a.get_sat_id();
        if (id < 1 || id > 32)
            continue;  // not a GPS satellite: dropped
        auto* e = new vorn::alm_data_gps_t;
        e->id = static_cast<std::uint8_t>(id);
        e->health = a.health();
        e->ref_week = gps.alm_ref_week();
        e->toa = static_cast<std::uint32_t>(a.gps_week_sec());
        e->m0 = a.mean_anomaly();
        e->eccentricity = a.eccentricity();
        e->i0 = a.i0();
        e->omega = a.arg_perigee();
        e->sqrt_a = a.sqrt_a();
        e->omega_dot = a.omega_dot();
        e->omega0 = a.omega0();
        e->af0 = a.af0();
        e->af1 = a.af1();
        mgr->add(e);  // the manager owns it
    }
    mgr->update(out, false);
    return true;
}

// The GLONASS almanacs of an ALM1B frame into their manager, published once.
template <class Alm1b, class List>
void take_glonass_almanacs(const Alm1b& v, vorn::alm_mgr_glonass_t* mgr, List& out)
{
    const typename Alm1b::glonass_alm_t glo(v);
    if (!glo.is_valid() || !mgr)
        return;
    vorn::alm_data_glonass_t e;
    typename Alm1b::glonass_alm_t::alm_t a(glo);
    for (a.begin(); a.is_valid(); a.next()) {
        e.slot = static_cast<std::uint8_t>(a.sat_id());
        e.healthy = a.healthy();
        e.n4 = static_cast<std::uint16_t>(glo.N4());
        e.na = static_cast<std::uint16_t>(glo.Na());
        e.tau = a.tau();
        e.lambda = a.lambda();
        e.i = a.i();
        e.epsilon = a.epsilon();
        e.omega = a.omega();
        e.t_lambda = a.t_lambda();
        e.T = a.T();
        e.dot_delta_T = a.dot_delta_T();
        mgr->add(e);
    }
    mgr->update(out, false);
}

// The SBAS almanacs (kept by satellite and health). The health bits are
// those of the SBAS almanac's health-and-status field, where a set bit
// means the service is off: healthy only when both are clear.
template <class Alm1b, class List>
void take_sbas_almanacs(const Alm1b& v, vorn::alm_mgr_sbas_t* mgr, List& out)
{
    publish_simple_almanacs<vorn::alm_data_simple_t>(typename Alm1b::sbas_alm_t(v), mgr, out,
                                                     [](const auto& a) { return a.health() == 0; });
}

} // namespace devengine

#endif
