// Replies of the correction service: the satellite list (kept for the
// look angles of the position frame), almanac state, the user-defined
// satellite, the point-radius geofence and the per-source enables and
// maximum ages.

#include "patterns.h"

#include "devengine/config_replies.h"
#include "devengine/corr_records.h"

#include "vorn/data_sat.h"
#include "vorn/geometry.h"

#include <cmath>
#include <sstream>

namespace {

using corr_t = vorn::misket_corr_t;


// The source of a receiver correction name.
bool corr_of_name(const std::string& name, corr_t& c)
{
    // The order is the rule here: a name's position is cast straight to corr_t, so the array must
    // follow that enumeration. The WAAS/EGNOS name, at position 1, becomes the source with value
    // 1.
    const std::string* const names[] = {&misket::msg_constants_t::corr_name_rtcm1, &misket::msg_constants_t::corr_name_waas_egnos,
                                        &misket::msg_constants_t::corr_name_sf};
    for (unsigned i = 0; i < 3; ++i)
        if (*names[i] == name) {
            c = static_cast<corr_t>(i);
            return true;
        }
    // An unknown name leaves c unchanged, so callers must look at the result before using it.
    return false;
}

} // namespace

// Each case wraps the frame in its typed view and returns true even if the handler then drops it
// as unreadable, so no later area is offered the same frame.
bool misket_device_t::handle_corr_reply(const misket::msg_t& m, list_t& out)
{
    switch (m.msg_id()) {
    case misket::msg_id_sf_sat_list_1b:
        handle_dev_sf_sat_list_1b(misket::msg_sf_sat_list_1b_t(m), out);
        return true;
    case misket::msg_id_starfire_alm1b:
        handle_dev_starfire_alm1b(misket::msg_starfire_alm1b_t(m), out);
        return true;
    case misket::msg_id_new_sf_alm_ready_b:
        handle_dev_new_sf_alm_ready(misket::msg_new_sf_alm_ready_b_t(m), out);
        return true;
    case misket::msg_id_define_sf_sat:
        handle_dev_define_sf_sat(misket::msg_define_sf_sat_t(m), out);
        return true;
    case misket::msg_id_point_radius_data_b:
        handle_dev_point_radius_data_b(misket::msg_point_radius_data_b_t(m), out);
        return true;
    case misket::msg_id_pr_dgps_mode:
        handle_dev_pr_dgps_mode(misket::msg_pr_dgps_mode_t(m), out);
        return true;
    case misket::msg_id_pr_dgps_timeout:
        handle_dev_pr_dgps_timeout(misket::msg_pr_dgps_timeout_t(m), out);
        return true;
    default:
        return false;
    }
}

// The message stays in a unique_ptr until the last line, so the early return frees it. That return
// also comes before the query is removed, which leaves the row pending after an unreadable list.
void misket_device_t::handle_dev_sf_sat_list_1b(const misket::msg_sf_sat_list_1b_t& v, list_t& out)
{
    auto msg = std::make_unique<vorn::misket_correction_sat_list_t>();
    if (!devengine::read_corr_sat_list(v, *msg))
        return;
    cache.store(*msg, false);
    // The list's own time is kept beside the cached list, because add_corr_look_angles needs it to
    // judge whether the list is still fresh. The two must be updated together.
    sf_sat_list_time = utc_tstamp(v.gps_week(), v.gps_week_sec());
    remove_query(row_sf_sat_list);
    out.push_back(msg.release());
}

// Works from the list cached by handle_dev_sf_sat_list_1b and the given time and position; it
// sends no query of its own.
void misket_device_t::add_corr_look_angles(double t, double lat, double lon, list_t& out)
{
    // a stale list has no look angles: the cached list is not looked up
    if (!devengine::corr_sat_list_fresh(sf_sat_list_time, t))
        return;
    // The helper may return null, and then nothing is queued.
    if (auto* rec = devengine::corr_look_angles(cached<vorn::misket_correction_sat_list_t>().sats, sf_sat_list_time, t, lat, lon))
        out.push_back(rec);
}

void misket_device_t::handle_dev_starfire_alm1b(const misket::msg_starfire_alm1b_t& v, list_t& out)
{
    // An empty body has no set number; set numbers above 15 are not almanacs.
    if (!v.is_valid() || v.set_number() > 15)
        return;
    // Only the time is taken from the almanac: GPS week and seconds become a UTC stamp, and the
    // message reports that time, not the almanac's contents.
    auto* msg = new vorn::misket_wql_almanac_info_t;
    msg->tstamp = utc_tstamp(v.gps_week(), v.gps_week_sec());
    cache.store(*msg);
    remove_query(row_starfire_alm);
    out.push_back(msg);
}

void misket_device_t::handle_dev_new_sf_alm_ready(const misket::msg_new_sf_alm_ready_b_t& v, list_t& out)
{
    bool ready = false;
    // This tests whether the flag could be read, not its value: a readable "not ready" is stored
    // and published too.
    if (!v.get_new_alm_ready(ready))
        return;
    auto* msg = new vorn::misket_sf_alm_status_t;
    msg->new_alm_ready = ready;
    cache.store(*msg, false);
    set_cache_valid(vorn::misket_type_t::sf_alm_status, true);
    remove_query(row_new_sf_alm_ready);
    out.push_back(msg);
}

// An unreadable definition is freed and its query left in place. A readable one is only passed on;
// this handler does not cache it.
void misket_device_t::handle_dev_define_sf_sat(const misket::msg_define_sf_sat_t& v, list_t& out)
{
    auto msg = std::make_unique<vorn::misket_user_defined_sat_t>();
    if (!devengine::read_user_defined_sat(v, *msg))
        return;
    remove_query(row_define_sf_sat);
    out.push_back(msg.release());
}

// The read gives no result to test, so every such frame ends the query and is published.
void misket_device_t::handle_dev_point_radius_data_b(const misket::msg_point_radius_data_b_t& v, list_t& out)
{
    auto* msg = new vorn::misket_geofence_t;
    devengine::read_geofence(v, *msg);
    remove_query(row_point_radius);
    out.push_back(msg);
}

void misket_device_t::handle_dev_pr_dgps_mode(const misket::msg_pr_dgps_mode_t& v, list_t& out)
{
    vorn::misket_correction_enable_t msg;
    if (!devengine::read_corr_enable(v, msg, &corr_of_name, corr_t::starfire))
        return;
    // The query rows of the sources lie next to each other in corr_t order, so the source is the
    // offset: value 1 ends row_pr_dgps_mode + 1 and leaves the other sources' queries pending.
    remove_query(row_pr_dgps_mode + static_cast<unsigned>(msg.corr));
    // The latest reply replaces the one kept for its source. The list gets a separate heap copy,
    // so deleting that message later does not disturb the kept one.
    correction_enables[msg.corr] = msg;
    out.push_back(new vorn::misket_correction_enable_t(msg));
}

// Follows the same steps as the enables, with its own block of query rows and its own store. The
// two are kept apart, so a source's maximum age can arrive before or after its enable.
void misket_device_t::handle_dev_pr_dgps_timeout(const misket::msg_pr_dgps_timeout_t& v, list_t& out)
{
    vorn::misket_correction_max_age_t msg;
    if (!devengine::read_corr_age(v, msg, &corr_of_name))
        return;
    remove_query(row_pr_dgps_timeout + static_cast<unsigned>(msg.corr));
    correction_max_ages[msg.corr] = msg;
    out.push_back(new vorn::misket_correction_max_age_t(msg));
}
