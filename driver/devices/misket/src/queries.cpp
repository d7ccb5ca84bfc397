// The query table of the misket receiver: row number to query function.

#include "misket_device.h"

using namespace misket;
using D = misket_device_t;
using list_t = D::list_t;

namespace {

// Rows whose command needs a setting of its builder.
template <class B, class Set>
void send(D& d, list_t& out, Set set)
{
    B b(&d);
    set(b);
    d.push_cmd_dev(b, out);
}

void btset_addr(D& d, list_t& out) { send<build_btset_t>(d, out, [](build_btset_t& b) { b.set_query_addr(); }); }
void btset_pin(D& d, list_t& out) { send<build_btset_t>(d, out, [](build_btset_t& b) { b.set_query_pin(); }); }
template <unsigned N>
void ethvcom(D& d, list_t& out)
{
    send<build_ethvcom_t>(d, out, [](build_ethvcom_t& b) { b.set_virtual_port("ETH" + std::to_string(N)); });
}
template <unsigned N>
void port(D& d, list_t& out)
{
    send<build_port_t>(d, out, [](build_port_t& b) { b.set_port(N); });
}
template <unsigned N>
void serial_mode(D& d, list_t& out)
{
    send<build_serial_mode_t>(d, out, [](build_serial_mode_t& b) { b.set_port(N); });
}
const std::string* const corr_names[] = {&msg_constants_t::corr_name_rtcm1, &msg_constants_t::corr_name_waas_egnos,
                                         &msg_constants_t::corr_name_sf};
template <unsigned N>
void pr_dgps_mode(D& d, list_t& out)
{
    send<build_pr_dgps_mode_t>(d, out, [](build_pr_dgps_mode_t& b) { b.set_query(*corr_names[N]); });
}
template <unsigned N>
void pr_dgps_timeout(D& d, list_t& out)
{
    send<build_pr_dgps_timeout_t>(d, out, [](build_pr_dgps_timeout_t& b) { b.set_query(*corr_names[N]); });
}
void profile_list(D& d, list_t& out) { send<build_profile_t>(d, out, [](build_profile_t& b) { b.set_list_all(); }); }
// OUTPUT of one message: once, then the given method (interval for ONTIME).
void output_once_then(D& d, list_t& out, const char* msg, const std::string& method, double interval)
{
    for (const std::string* m : {&msg_output_t::method_once, &method})
        send<build_output_t>(d, out, [&](build_output_t& b) {
            b.set_msg(msg);
            b.set_method(*m);
            if (m == &msg_output_t::method_ontime)
                b.set_interval(interval);
        });
}
void new_sf_alm_ready(D& d, list_t& out) { output_once_then(d, out, "NEWSFALMREADYB", msg_output_t::method_onchange, 0); }
void sf_sat_list(D& d, list_t& out) { output_once_then(d, out, "SFSATLIST1B", msg_output_t::method_ontime, 5.0); }
void starfire_alm(D& d, list_t& out) { output_once_then(d, out, "STARFIREALM1B", msg_output_t::method_onchange, 0); }
void point_radius(D& d, list_t& out)
{
    send<build_output_t>(d, out, [](build_output_t& b) {
        b.set_msg("POINTRADIUSDATAB");
        b.set_method(msg_output_t::method_once);
    });
}

} // namespace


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
        row_fn_t{11, &D::query_with<btset_addr>}, row_fn_t{12, &D::query_with<btset_pin>},
        row_fn_t{21, &D::query_with<ethvcom<1>>}, row_fn_t{22, &D::query_with<ethvcom<2>>},
        row_fn_t{23, &D::query_with<ethvcom<3>>}, row_fn_t{24, &D::query_with<ethvcom<4>>},
        row_fn_t{25, &D::query_with<ethvcom<5>>}, row_fn_t{26, &D::query_with<ethvcom<6>>},
        row_fn_t{27, &D::query_with<ethvcom<7>>}, row_fn_t{28, &D::query_with<ethvcom<8>>},
        row_fn_t{40, &D::query_with<new_sf_alm_ready>}, row_fn_t{64, &D::query_with<point_radius>},
        row_fn_t{65, &D::query_with<port<1>>}, row_fn_t{66, &D::query_with<port<2>>},
        row_fn_t{67, &D::query_with<port<3>>}, row_fn_t{68, &D::query_with<port<4>>},
        row_fn_t{69, &D::query_with<pr_dgps_mode<0>>}, row_fn_t{70, &D::query_with<pr_dgps_mode<1>>},
        row_fn_t{71, &D::query_with<pr_dgps_mode<2>>}, row_fn_t{72, &D::query_with<pr_dgps_timeout<0>>},
        row_fn_t{73, &D::query_with<pr_dgps_timeout<1>>}, row_fn_t{74, &D::query_with<pr_dgps_timeout<2>>},
        row_fn_t{76, &D::query_with<profile_list>}, row_fn_t{86, &D::query_with<serial_mode<2>>},
        row_fn_t{87, &D::query_with<serial_mode<4>>}, row_fn_t{92, &D::query_with<sf_sat_list>},
        row_fn_t{94, &D::query_with<starfire_alm>},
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
