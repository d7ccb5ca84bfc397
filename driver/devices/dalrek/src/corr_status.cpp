// The correction service's status frames and the solution statistics:
// SFSTATUS1B (the tracked correction satellite and the correction
// receiver's quality), SFSATLIST1B (kept for the look angles of the
// position frame), STARFIREALM1B, NEWSFALMREADY, MBRTK1B and
// PSEUDORANGESTATSB.

#include "dalrek_device.h"

#include "devengine/config_replies.h"
#include "devengine/corr_records.h"

#include "vorn/data_sat.h"

#include <memory>

namespace {

// The correction receiver's tracking state of a locked signal.
constexpr unsigned tracking_locked = 9;

} // namespace

bool dalrek_device_t::handle_corr_status(const dalrek::msg_t& m, list_t& out)
{
    using namespace dalrek;
    switch (m.msg_id()) {
    case msg_id_sf_sat_list_1b: {
        const msg_sf_sat_list_1b_t v(m);
        auto msg = std::make_unique<vorn::dalrek_corr_sat_list_t>();
        if (!devengine::read_corr_sat_list(v, *msg))
            return true;
        cache.store(*msg, false);
        sf_sat_list_time = utc_tstamp(v.gps_week(), v.gps_week_sec());
        out.push_back(msg.release());
        remove_query(row_sf_sat_list_1b);
        return true;
    }
    case msg_id_starfire_alm_1b: {
        const msg_starfire_alm_1b_t v(m);
        // set numbers above 15 are not almanacs
        if (!v.is_valid() || v.set_number() >= 16)
            return true;
        auto* msg = new vorn::dalrek_wql_almanac_info_t;
        msg->tstamp = utc_tstamp(v.gps_week(), v.gps_week_sec());
        out.push_back(msg);
        cache.store(*msg);
        remove_query(row_starfire_alm_1b);
        return true;
    }
    case msg_id_new_sf_alm_ready: {
        auto* msg = new vorn::dalrek_sf_alm_status_t;
        if (!msg_new_sf_alm_ready_t(m).get_new_alm_ready(msg->new_alm_ready)) {
            delete msg;
            return true;
        }
        out.push_back(msg);
        remove_query(row_new_sf_alm_ready);
        cache.store(*msg, false);
        set_cache_valid(vorn::dalrek_type_t::sf_alm_status, true);
        return true;
    }
    case msg_id_mbrtk1b: {
        const msg_mbrtk1b_t v(m);
        devengine::mbrtk_records(v, utc_tstamp(v.gps_week(), v.gps_week_sec()), csv_builder(), out);
        return true;
    }
    case msg_id_pseudorangestatsb: {
        const msg_pseudorangestatsb_t v(m);
        const double t = v.is_valid() ? utc_tstamp(v.gps_week(), v.gps_week_sec()) : 0.0;
        if (t != 0)
            if (auto* r = devengine::pr_stats_record(v, t, constellation_used[0], constellation_used[1]))
                out.push_back(r);
        return true;
    }
    default:
        return false;
    }
}

// SFSTATUS1B: the tracked correction satellite for the application (also
// while the time is unknown), then the correction receiver's quality and
// the logger's correction columns.
void dalrek_device_t::handle_dev_sfstatus1b(const dalrek::msg_t& m, list_t& out)
{
    const dalrek::msg_sfstatus1b_t v(m);
    if (!v.is_valid())
        return;
    auto* stats = new vorn::dalrek_corr_sat_stats_t;
    stats->sat_id = static_cast<int>(v.sat_id());
    stats->beam = v.beam();
    stats->tracking_status = v.tracking_status();
    stats->signal_strength = v.signal_strength();
    stats->good_percent = v.good_percent();
    stats->idle_percent = v.idle_percent();
    stats->resync_count = v.resync_count();
    cache.store(*stats, false);
    set_cache_valid(vorn::dalrek_type_t::corr_sat_stats, true);
    out.push_back(stats);

    const double t = utc_tstamp(v.gps_week(), v.gps_week_sec());
    if (t == 0)
        return;
    auto* q = new vorn::data_rxq_t;
    q->locked = v.tracking_status() == tracking_locked;
    q->signal_valid = true;
    q->signal = v.signal_strength();
    // a share outside 0 to 100 % does not fit its one-byte field: left out
    const auto percent = [](double p, std::uint8_t& out) {
        if (!(p >= 0.0 && p <= 100.0))
            return false;
        out = static_cast<std::uint8_t>(p);
        return true;
    };
    q->idle_valid = percent(v.idle_percent(), q->idle);
    q->error_valid = percent(100.0 - v.good_percent(), q->error);
    q->set_time(t);
    out.push_back(q);
    csv_builder().set_corr_snr(v.signal_strength(), t);
    if (!(t - sf_sat_list_time < devengine::corr_sat_list_max_age))
        return;
    for (const auto& s : cached<vorn::dalrek_corr_sat_list_t>().sats)
        if (s.look_angle != 0 && static_cast<unsigned>(s.sat_id) == v.sat_id()) {
            if (s.net1 || s.net2)
                csv_builder().set_corr_net(s.net1 ? 1u : 2u, t);
            break;
        }
}

// The look angles of the correction satellites from a valid position.
void dalrek_device_t::add_corr_look_angles(double t, double lat, double lon, list_t& out)
{
    // a stale list has no look angles: the cached list is not looked up
    if (!devengine::corr_sat_list_fresh(sf_sat_list_time, t))
        return;
    if (auto* rec = devengine::corr_look_angles(cached<vorn::dalrek_corr_sat_list_t>().sats, sf_sat_list_time, t, lat, lon))
        out.push_back(rec);
}
