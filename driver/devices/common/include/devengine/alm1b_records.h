#ifndef DEVENGINE_ALM1B_RECORDS_H
#define DEVENGINE_ALM1B_RECORDS_H

// The receiver's ALM1B almanac frame (the families built on the misket
// protocol design share its layout): the GPS almanac brings the GPS-to-UTC
// parameters and every constellation's almanacs go to the server's almanac
// manager of that constellation.

#include "devengine/almanac_table.h"

#include "rxp/views_alm.h"
#include "vorn/almanac.h"
#include "vorn/data_misc.h"
#include "vorn/dev_controller.h"
#include "vorn/time.h"

namespace devengine {

template <class Alm1b>
struct alm1b_records_t {
    using gps_t = typename Alm1b::gps_alm_t;

    // A valid GPS almanac: its leap-second values into `rec`, the record
    // stamped with the frame's time and passed on, the almanacs published.
    // False for an invalid one.
    template <class List>
    static bool gps(vorn::dev_controller_t* parent, const Alm1b& v, vorn::data_gps2utc_t& rec, List& out)
    {
        const gps_t gps(v);
        if (!gps.is_valid())
            return false;
        const typename gps_t::iono_utc_t utc(gps);
        rec.gps2utc.leap_seconds = utc.leap_seconds();
        rec.gps2utc.future_leap_seconds = utc.future_leap_seconds();
        rec.gps2utc.future_ls_week = utc.future_ls_gps_week();
        rec.gps2utc.future_ls_day = utc.future_ls_weekday();
        rec.timestamp = vorn::gpsTimeToUnix(v.gps_week(), v.gps_week_sec(), rec.gps2utc);
        out.push_back(new vorn::data_gps2utc_t(rec));
        if (vorn::alm_mgr_gps_t* mgr = parent ? parent->alm_mgr_gps() : nullptr)
            publish_gps(gps, *mgr, out);
        return true;
    }

    template <class List>
    static void glonass(vorn::dev_controller_t* parent, const Alm1b& v, List& out)
    {
        const typename Alm1b::glonass_alm_t glo(v);
        vorn::alm_mgr_glonass_t* mgr = parent ? parent->alm_mgr_glonass() : nullptr;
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

    template <class List>
    static void galileo(vorn::dev_controller_t* parent, const Alm1b& v, List& out)
    {
        publish_simple_almanacs<vorn::alm_data_simple_t>(
            typename Alm1b::galileo_alm_t(v), parent ? parent->alm_mgr_galileo() : nullptr, out,
            [](const typename Alm1b::galileo_alm_t::alm_t& a) { return a.healthy(); });
    }

    template <class List>
    static void beidou(vorn::dev_controller_t* parent, const Alm1b& v, List& out)
    {
        publish_simple_almanacs<vorn::alm_data_simple_t>(
            typename Alm1b::beidou_alm_t(v), parent ? parent->alm_mgr_beidou() : nullptr, out,
            [](const typename Alm1b::beidou_alm_t::alm_t& a) { return a.healthy(); });
    }

    template <class List>
    static void sbas(vorn::dev_controller_t* parent, const Alm1b& v, List& out)
    {
        publish_simple_almanacs<vorn::alm_data_simple_t>(
            typename Alm1b::sbas_alm_t(v), parent ? parent->alm_mgr_sbas() : nullptr, out,
            [](const typename Alm1b::sbas_alm_t::alm_t& a) { return a.health() != 0; });
    }

    // The other constellations of an almanac frame (GPS is the family's
    // own step, for the time parameters it keeps). False for GPS and for a
    // frame without a known constellation.
    template <class List>
    static bool others(vorn::dev_controller_t* parent, const Alm1b& v, List& out)
    {
        rxp::constel_t c;
        if (!v.get_constellation(c))
            return false;
        using fn_t = void (*)(vorn::dev_controller_t*, const Alm1b&, List&);
        static const handler_row_t<rxp::constel_t, fn_t> handlers[] = {
            {rxp::constel_galileo, &galileo<List>},
            {rxp::constel_sbas, &sbas<List>},
            {rxp::constel_glonass, &glonass<List>},
            {rxp::constel_beidou, &beidou<List>},
        };
        fn_t fn = find_handler(handlers, c);
        if (!fn)
            return false;
        fn(parent, v, out);
        return true;
    }

private:
    template <class List>
    static void publish_gps(const gps_t& gps, vorn::alm_mgr_gps_t& mgr, List& out)
    {
        typename gps_t::alm_t a(gps);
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
            mgr.add(e);  // the manager owns it
        }
        mgr.update(out, false);
    }
};

} // namespace devengine

#endif
