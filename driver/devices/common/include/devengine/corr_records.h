#ifndef DEVENGINE_CORR_RECORDS_H
#define DEVENGINE_CORR_RECORDS_H

// The records of the correction service and the moving base the maker's
// families share: the correction-satellite list of SFSATLIST1B, the look
// angles of its satellites for the data logger, and the heading and
// baseline of MBRTK1B.

#include "vorn/data_nav.h"
#include "vorn/data_sat.h"
#include "vorn/geometry.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

namespace devengine {

// A satellite list no older than this (seconds) gives look angles.
constexpr double corr_sat_list_max_age = 10.0;

// A correction-satellite list received at `list_time` still gives look
// angles at `t`.
inline bool corr_sat_list_fresh(double list_time, double t) { return t - list_time < corr_sat_list_max_age; }

// SFSATLIST1B's satellites, in frame order, into the list message; false
// for a frame that is not valid.
template <class View, class Msg>
bool read_corr_sat_list(const View& v, Msg& msg)
{
    if (!v.is_valid())
        return false;
    typename View::sat_iter_t it(v);
    for (it.start(); it.is_valid(); it.next()) {
        typename Msg::sat_t s;
        s.sat_id = it.sat_id();
        s.longitude = it.longitude();
        s.look_angle = it.look_angle();
        s.net1 = it.net1(), s.net2 = it.net2(), s.unhealthy = it.unhealthy();
        s.alternate = it.alternate(), s.user_defined = it.user_defined();
        msg.sats.push_back(s);
    }
    return true;
}

// "1-98W": the network, then the longitude's size and side.
template <class Sat>
std::string corr_sat_name(const Sat& s)
{
    std::ostringstream os;
    os << (s.net1 ? "1" : s.net2 ? "2" : "?") << '-' << std::fabs(s.longitude) << (s.longitude >= 0 ? 'E' : 'W');
    return os.str();
}

// The elevation and azimuth of every satellite in view of a list taken at
// `list_time`, seen from lat, lon (radians) at t; null when the list is too
// old or no satellite is in view.
template <class Sats>
vorn::data_csv_ea_t* corr_look_angles(const Sats& sats, double list_time, double t, double lat, double lon)
{
    if (!corr_sat_list_fresh(list_time, t))
        return nullptr;
    constexpr double d2r = M_PI / 180.0;
    auto rec = std::make_unique<vorn::data_csv_ea_t>();
    for (const auto& s : sats) {
        if (s.look_angle == 0)
            continue;
        vorn::data_csv_ea_t::sat_info_t e;
        e.name = corr_sat_name(s);
        e.id = s.sat_id;
        e.azimuth = static_cast<float>(vorn::satelliteAzimuth(s.longitude * d2r, lat, lon));
        e.elevation = static_cast<float>(s.look_angle * d2r);
        rec->sats.push_back(e);
    }
    if (rec->sats.empty())
        return nullptr;
    rec->set_time(t);
    return rec.release();
}

// MBRTK1B: heading (degrees, then radians) and baseline, and the heading in
// the logger's CSV row; nothing for a frame without a moving-base solution.
template <class View, class Csv, class List>
void mbrtk_records(const View& v, double t, Csv& csv, List& out)
{
    if (!v.is_valid() || !v.is_mbrtk_valid())
        return;
    float deg = v.heading();
    if (deg < 0)
        deg = static_cast<float>(std::fmod(std::fmod(static_cast<double>(deg), 360.0) + 360.0, 360.0));
    auto* mh = new vorn::data_mbrtk_heading_t;
    mh->heading = deg;
    mh->set_time(t);
    out.push_back(mh);
    auto* h = new vorn::data_heading_t;
    h->heading = static_cast<float>(deg * M_PI / 180.0);
    h->set_time(t);
    out.push_back(h);
    auto* b = new vorn::data_mbrtk_baseline_t;
    b->north = v.baseline_north(), b->east = v.baseline_east(), b->up = v.baseline_up();
    b->set_time(t);
    out.push_back(b);
    if (csv.wanted()) {
        csv.set_heading(h->heading, t);
        csv.set_mbrtk_heading(deg, t);
    }
}

} // namespace devengine

#endif
