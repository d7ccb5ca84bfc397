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
    // A valid GPS almanac: its leap-second values into `rec`, the record
    // stamped with the frame's time and passed on, the almanacs published.
    // False for an invalid one.
    template <class List>
    static bool gps(vorn::dev_controller_t* parent, const Alm1b& v, vorn::data_gps2utc_t& rec, List& out)
    {
        return take_gps_almanacs(v, rec, parent ? parent->alm_mgr_gps() : nullptr, out);
    }

    template <class List>
    static void glonass(vorn::dev_controller_t* parent, const Alm1b& v, List& out)
    {
        take_glonass_almanacs(v, parent ? parent->alm_mgr_glonass() : nullptr, out);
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
        take_sbas_almanacs(v, parent ? parent->alm_mgr_sbas() : nullptr, out);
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

};

} // namespace devengine

#endif
