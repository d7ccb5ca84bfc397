// Replies of the RTK, differential, base-station and measurement settings,
// and the solution statistics.

#include "patterns.h"
#include "rtk_keywords.h"

#include "devengine/config_replies.h"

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
        return devengine::read_diff_mode(v, d, &misket_rtk::words_t::mode_of, devengine::port_of_t<misket_device_t>());
    });
}

void misket_device_t::handle_dev_wrapped_rtk(const misket::msg_t& m, list_t& out)
{
    using V = misket::msg_wrapped_rtk_t;
    settle<vorn::misket_wrapped_corr_output_t, V>(m, row_wrapped_rtk, out, [&](const V& v, vorn::misket_wrapped_corr_output_t& d) {
        if (!devengine::read_wrapped(v, d, misket::msg_t::off_str, devengine::port_of_t<misket_device_t>()))
            return false;
        // The first report of the output on the port the driver talks
        // through is sent back to the receiver once.
        if (d.port == active_port && d.enabled && !received_valid(vorn::misket_type_t::wrapped_corr_output))
            handle_ui_wrapped_corr_output(d, out);
        return true;
    });
}

void misket_device_t::handle_dev_pseudorangestatsb(const misket::msg_t& m, list_t& out)
{
    const misket::msg_pseudorangestatsb_t v(m);
    if (!v.is_valid())
        return;
    const double t = utc_tstamp(v.gps_week(), v.gps_week_sec());
    if (t == 0)
        return;
    if (auto* r = devengine::pr_stats_record(v, t, constellation_used[0], constellation_used[1]))
        out.push_back(r);
}
