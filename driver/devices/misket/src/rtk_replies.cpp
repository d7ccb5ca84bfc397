// Replies of the RTK, differential, base-station and measurement settings,
// and the solution statistics.

#include "patterns.h"
#include "rtk_keywords.h"

#include "vorn/data_sat.h"

#include <utility>

using namespace misket_patterns;

bool misket_device_t::handle_rtk_reply(const misket::msg_t& m, list_t& out)
{
    using namespace misket;
    using namespace vorn;
    switch (m.msg_id()) {
    case msg_id_rtk_mode:
        handle_dev_rtk_mode(m, out);
        return true;
    case msg_id_wrapped_rtk:
        handle_dev_wrapped_rtk(m, out);
        return true;
    case msg_id_pseudorangestatsb:
        handle_dev_pseudorangestatsb(m, out);
        return true;
    default:
        return false;
    }
}

void misket_device_t::handle_dev_rtk_mode(const misket::msg_t& m, list_t& out)
{
    using V = misket::msg_rtk_mode_t;
    settle<vorn::misket_diff_mode_t, V>(m, row_rtk_mode, out, [](const V& v, vorn::misket_diff_mode_t& d) {
        return misket_rtk::words_t::read(v, d, true, port_unknown, &port_from_string);
    });
}

void misket_device_t::handle_dev_wrapped_rtk(const misket::msg_t& m, list_t& out)
{
    using V = misket::msg_wrapped_rtk_t;
    settle<vorn::misket_wrapped_corr_output_t, V>(m, row_wrapped_rtk, out, [&](const V& v, vorn::misket_wrapped_corr_output_t& d) {
        static const std::pair<const std::string*, bool> states[] = {{&V::state_set, true},
                                                                      {&misket::msg_t::off_str, false}};
        std::string state, name;
        if (!v.get_state(state) || !keyword(state, states, d.enabled) || !v.get_port(name))
            return false;
        const unsigned port = port_from_string(name);
        if (port == port_unknown)
            return false;
        d.port = static_cast<vorn::misket_port_t>(port);
        // The first report of the output on the port the driver talks
        // through is sent back to the receiver once.
        if (port == active_port && d.enabled && !received_valid(vorn::misket_type_t::wrapped_corr_output))
            handle_ui_wrapped_corr_output(d, out);
        return true;
    });
}

void misket_device_t::handle_dev_pseudorangestatsb(const misket::msg_t& m, list_t& out)
{
    const misket::msg_pseudorangestatsb_t v(m);
    if (!v.is_valid())
        return;
    const unsigned week = v.gps_week();
    const double tow = v.gps_week_sec();
    const double t = utc_tstamp(week, tow);
    if (t == 0)
        return;
    const bool gps = constellation_used[0], glonass = constellation_used[1];
    if (!gps && !glonass)
        return;
    auto* r = new vorn::data_pr_stats_t;
    r->set_time(t, week, tow);
    r->multi_system = gps && glonass;
    r->system = gps ? 0 : 1;
    r->range_rms = static_cast<float>(v.nav_range_rms());
    r->semi_major = static_cast<float>(v.stddev_semi_major_error());
    r->semi_minor = static_cast<float>(v.stddev_semi_minor_error());
    r->orientation = static_cast<float>(v.semi_major_orient());
    r->lat_error = static_cast<float>(v.stddev_lat_error());
    r->lon_error = static_cast<float>(v.stddev_lon_error());
    r->alt_error = static_cast<float>(v.stddev_alt_error());
    r->range_rms_valid = r->semi_major_valid = r->semi_minor_valid = r->orientation_valid = true;
    r->lat_error_valid = r->lon_error_valid = true;
    r->alt_error_valid = v.stddev_alt_error() != 0;
    out.push_back(r);
}
