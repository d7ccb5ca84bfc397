// The query table of the misket receiver: row number to query function.

#include "misket_device.h"

using namespace misket;
using D = misket_device_t;


void misket_device_t::bind_query_rows()
{
    using fn_t = void (D::*)(list_t&);
    struct row_fn_t {
        unsigned row;
        fn_t fn;
    };
#define Q(row, stem) row_fn_t{row, &D::query_simple<build_##stem##_t>}
    static const row_fn_t rows[] = {
        Q(0, 1pps), Q(1, 2dnavmode), Q(2, 3rd_party_rtk_glonass), Q(4, ant_align), Q(5, ant_dual_mode),
        Q(6, ant_height), Q(7, ant_info), Q(9, ant_remote), Q(10, auto_schedule_dtm), Q(13, btset),
        Q(14, datum), Q(15, define_sf_sat), Q(16, dynamics), Q(17, enable_geofence), Q(18, enable_rtcm23),
        Q(19, ethconfig), Q(20, wifi_config), Q(29, extrap_base), Q(30, fix_baseline), Q(31, force_talker_id),
        Q(32, geoidal_model), Q(33, gga_mode), Q(34, greeting), Q(35, incline_constr), Q(37, msg_standard),
        Q(38, nav_elev_mask), Q(39, nav_meas_use), Q(41, ntrip_client), Q(42, ntrip_config), Q(43, ntrip_server),
        Q(63, pdop_limit), Q(75, product_info), Q(77, rapid_recovery), Q(78, ref_name), Q(79, ref_stn_pos),
        Q(80, rtk_fix_mode), Q(81, rtk_float_timeout), Q(82, rtk_mode), Q(83, rtk_multipath), Q(84, rtk_timeout),
        Q(85, sbas_list), Q(88, set_l1_rtk), Q(89, set_sf_alm_switch_mode), Q(90, sf_corr_select),
        Q(91, sf_net_priority), Q(93, solid_earth_tide), Q(95, starfire_alt_sat), Q(97, std_dev_mode),
        Q(98, usb_mode), Q(99, use_profile), Q(100, version), Q(101, web_control), Q(102, wifi_client),
        Q(103, wifi_control), Q(104, wifi_passkey), Q(105, wifi_version), Q(106, wrapped_rtk),
        row_fn_t{36, &D::query_monitor_rate}, row_fn_t{8, &D::query_ant_list},
    };
#undef Q
    for (const auto& r : rows)
        queries.bind(r.row, r.fn);
#define P(p) queries.bind(44 + p, &D::query_output_port<p>);
    P(0) P(1) P(2) P(3) P(4) P(5) P(6) P(7) P(8) P(9) P(10) P(11) P(12) P(13) P(14) P(15) P(16) P(17) P(18)
#undef P
}

void misket_device_t::query_monitor_rate(list_t& out)
{
    if (active_port == port_unknown)
        return;
    build_output_t b(this);
    push_cmd_dev(b, out);
}

void misket_device_t::query_output(unsigned port, list_t& out)
{
    const std::string* name = port_to_string(port);
    if (!name)
        return;
    build_output_t b(this);
    b.set_port(*name);
    push_cmd_dev(b, out);
}

void misket_device_t::query_uptime(list_t& out)
{
    build_uptime_t b(this);
    push_cmd_dev(b, out);
}

void misket_device_t::query_ant_list(list_t& out)
{
    if (ant_list_received)
        return;
    build_ant_list_t b(this);
    push_cmd_dev(b, out);
}
