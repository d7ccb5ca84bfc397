#ifndef DEVENGINE_PVT_RECORDS_H
#define DEVENGINE_PVT_RECORDS_H

// The records of one valid navigation solution of a PVT frame (PVT1B of the
// maker's families): height, fix mode and type, differential detail, used
// satellites, dilutions of precision, speed and course, dual frequency,
// figure of merit, and the data logger's CSV row of the epoch (set only
// while a CSV log or output takes it).
//
// View: latitude, longitude, ellipsoidal_height, geoid_separation,
// is_nav_3d, is_nav_valid, is_dual_freq, pdop_north/east/up,
// velocity_north/east/up, figure_of_merit, max_corr_age, sat_use_iter_t.

#include "devengine/sat_use.h"

#include "vorn/data_nav.h"
#include "vorn/data_sat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace devengine {

// What a solution's navigation mode and source say: the index of the
// correction-type name, the correction class and the fix quality.
struct diff_detail_t {
    unsigned name, diff_class, fix_mode;
};

// One row of a family's table of solution details: the detail of a
// navigation mode with a source (-1: any other source of that mode).
struct diff_detail_row_t {
    unsigned mode;
    int source;
    diff_detail_t detail;
};

// The detail of a mode and source by the family's table (rows of a mode
// in order, its "any other source" row last); none for a mode not listed.
template <std::size_t N>
diff_detail_t diff_detail_of(const diff_detail_row_t (&rows)[N], unsigned mode, unsigned source)
{
    for (const auto& r : rows)
        if (r.mode == mode && (r.source < 0 || static_cast<unsigned>(r.source) == source))
            return r.detail;
    return {0, 0, 0};
}

// The family's solution facts beside the frame.
struct pvt_context_t {
    double t = 0;
    unsigned week = 0;
    double tow = 0;
    diff_detail_t detail{};
    const std::string* detail_name = nullptr;  // the device's text of detail.name
    const bool* fix_automatic = nullptr;  // null: the vertical mode is not known
};

// The frame's time: GPS week and seconds, and the UTC time stamp `utc`
// gives them (0 while the GPS-to-UTC offset is not known), which the NMEA
// parser takes too. False while the time is not known.
template <class View, class Parser, class Utc>
bool pvt_time(const View& v, pvt_context_t& c, Parser& parser, Utc utc)
{
    c.week = v.gps_week(), c.tow = v.gps_week_sec();
    c.t = utc(c.week, c.tow);
    if (c.t == 0)
        return false;
    parser.setTimestamp(c.t);
    return true;
}

// The solution's detail by the family's table, and its name by the
// family's device information.
template <class View, class Info, std::size_t N>
void pvt_detail(const View& v, const diff_detail_row_t (&rows)[N], const Info& info, pvt_context_t& c)
{
    c.detail = diff_detail_of(rows, v.nav_mode(), v.nav_source());
    c.detail_name = &info.navModeName(c.detail.name);
}

// The start of every PVT frame at a known time: the position record (valid
// with the navigation), the family's records of a valid position
// (`valid_position`, e.g. the correction satellites' look angles), and the
// navigation alarms: the nine alarms of failure codes 2 to 10 (device
// alarms 0 to 8) are cleared, and without a valid navigation a fix-mode
// record of no fix, general alarm 1 and the alarm of the failure code are
// raised. True when the navigation is valid.
template <class View, class Dev, class List, class ValidPosition>
bool pvt_position(Dev& d, const View& v, const pvt_context_t& c, List& out, ValidPosition valid_position)
{
    auto stamp = [&](vorn::data_msg_t* r) {
        r->set_time(c.t, c.week, c.tow);
        out.push_back(r);
    };
    auto* pos = new vorn::data_pos_t;
    pos->lat = v.latitude(), pos->lon = v.longitude();
    pos->lat_valid = pos->lon_valid = v.is_nav_valid();
    stamp(pos);
    if (v.is_nav_valid())
        valid_position();
    d.device_alarms_off(0, 8);
    if (!v.is_nav_valid()) {
        stamp(new vorn::data_fix_mode_t);
        d.general_alarm_flag(1, true);
        if (v.failure_code() >= 2 && v.failure_code() <= 10)
            d.device_alarm_flag(v.failure_code() - 2, true);
        return false;
    }
    // mostly down already: only a raised alarm is cleared
    const std::vector<bool>& general = d.general_alarms();
    if (general.size() > 1 && general[1])
        d.general_alarm_flag(1, false);
    return true;
}

// `used`: one used-in-solution flag per row of the family's sat-use table.
template <class Traits, class View, class Csv, class List, std::size_t N>
void pvt_solution(const View& v, const pvt_context_t& c, bool (&used)[N], Csv& csv, List& out)
{
    const double t = c.t;
    auto stamp = [&](vorn::data_msg_t* r) {
        r->set_time(t, c.week, c.tow);
        out.push_back(r);
    };
    auto* h = new vorn::data_height_t;
    h->ellipsoidal_height = v.ellipsoidal_height();
    h->height = v.ellipsoidal_height() - v.geoid_separation();
    h->ellipsoidal_valid = h->height_valid = true;
    stamp(h);

    auto* fix = new vorn::data_fix_mode_t;
    fix->mode = c.detail.fix_mode;
    stamp(fix);
    if (c.fix_automatic) {
        auto* ft = new vorn::data_fix_type_t;
        ft->automatic = *c.fix_automatic;
        ft->fix_3d = v.is_nav_3d();
        ft->fix_valid = v.is_nav_valid();
        stamp(ft);
    }
    auto* detail = new vorn::data_diff_detail_t;
    detail->diff_type = static_cast<std::uint16_t>(c.detail.name);
    detail->diff_class = c.detail.diff_class;
    if (c.detail_name)
        detail->diff_type_name = *c.detail_name;
    stamp(detail);

    // One list of every constellation's used satellites: multi-system, so
    // the application matches each id among the satellites of all systems.
    auto* use = new vorn::data_sat_use_t;
    use->multi_system = true;
    use->sats.reserve(64);  // two constellations' 32-bit sets: one allocation, not one per doubling
    typename View::sat_use_iter_t it(v);
    sat_use_t<Traits>::collect(it, *use, used);
    auto* count = new vorn::data_sat_count_t;
    count->count = static_cast<std::uint8_t>(use->sats.size());
    stamp(use);
    count->set_time(t);
    out.push_back(count);

    auto* hd = new vorn::data_h_dop_t;
    const float hdop = static_cast<float>(std::hypot(v.pdop_north(), v.pdop_east()));
    hd->valid = true;
    hd->hdop = hdop;
    stamp(hd);
    auto* pv = new vorn::data_pv_dop_t;
    pv->vdop = static_cast<float>(std::fabs(v.pdop_up()));
    pv->pdop = static_cast<float>(std::hypot(hdop, pv->vdop));
    pv->pdop_valid = pv->vdop_valid = true;
    stamp(pv);

    auto* sog = new vorn::data_sog_t;
    sog->valid = true;
    sog->speed = static_cast<float>(std::hypot(v.velocity_north(), v.velocity_east()));
    sog->set_time(t);
    out.push_back(sog);
    auto* cog = new vorn::data_cog_t;
    float course = static_cast<float>(M_PI / 2 - std::atan2(v.velocity_north(), v.velocity_east()));
    while (course < 0)
        course += 6.2831855f;
    cog->valid = true;
    cog->course = course;
    cog->set_time(t);
    out.push_back(cog);

    auto* dual = new vorn::data_dual_freq_t;
    dual->dual_freq = v.is_dual_freq();
    stamp(dual);
    auto* fom = new vorn::data_fom_t;
    fom->valid = v.is_nav_valid();
    fom->fom = static_cast<float>(v.figure_of_merit());
    fom->set_time(t);
    out.push_back(fom);

    // the logger's CSV row of this epoch, when a CSV log or output takes it
    if (!csv.wanted()) {
        csv.clear();
        return;
    }
    csv.set_msg_tstamp(t);
    csv.set_latitude(v.latitude(), t), csv.set_longitude(v.longitude(), t);
    csv.set_height(v.ellipsoidal_height(), t);
    csv.set_speed(sog->speed, t), csv.set_course(cog->course, t);
    csv.set_sats_used(count->count, t);
    csv.set_hdop(hdop, t), csv.set_vdop(pv->vdop, t), csv.set_pdop(pv->pdop, t);
    csv.set_nav_3d(v.is_nav_3d(), t), csv.set_dual_freq(v.is_dual_freq(), t);
    csv.set_fom(v.figure_of_merit(), t);
    csv.set_corr_mode(c.detail.name, t), csv.set_corr_age(v.max_corr_age(), t);
}

// The family's extended navigation message of a solution, with the
// datum and geoid codes the family reads from the frame.
template <class X, class View>
X* ext_nav_info(const View& v, const pvt_context_t& c, bool rapid_recovery, unsigned datum_code, unsigned geoid_code)
{
    auto* ext = new X;
    ext->tstamp = c.t, ext->gps_week = c.week, ext->gps_seconds = c.tow, ext->nav_valid = v.is_nav_valid();
    ext->datum_code = static_cast<decltype(ext->datum_code)>(datum_code);
    ext->geoid_code = static_cast<decltype(ext->geoid_code)>(geoid_code);
    ext->nav_mode = static_cast<decltype(ext->nav_mode)>(v.nav_mode());
    ext->nav_source = static_cast<decltype(ext->nav_source)>(v.nav_source());
    ext->station_id = v.dgps_station_id();
    ext->failure_code = v.failure_code();
    ext->rapid_recovery = rapid_recovery;
    ext->set_delta_north = v.set_delta_north(), ext->set_delta_east = v.set_delta_east();
    ext->set_delta_up = v.set_delta_up();
    ext->lat_stddev = v.lat_stddev(), ext->lon_stddev = v.lon_stddev(), ext->height_stddev = v.height_stddev();
    ext->velocity_north = v.velocity_north(), ext->velocity_east = v.velocity_east();
    ext->velocity_up = v.velocity_up();
    return ext;
}

// The same with the misket line's codes: datum 2 non-default, 1 ITRF,
// 0 WGS84; geoid 2 GEOID99, 1 GGM02, 0 none.
template <class X, class View>
X* ext_nav_info(const View& v, const pvt_context_t& c, bool rapid_recovery)
{
    return ext_nav_info<X>(v, c, rapid_recovery, v.is_datum_non_default() ? 2 : v.is_datum_itrf() ? 1 : 0,
                           v.is_geoid_geoid99() ? 2 : v.is_geoid_ggm02() ? 1 : 0);
}

} // namespace devengine

#endif
