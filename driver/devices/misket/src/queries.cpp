// The query table of the misket receiver: row number to query function, for
// the rows that are not settings of the settings table (which binds its own).

#include "corr_names.h"
#include "misket_device.h"
#include "settings_table.h"

using namespace misket;
using D = misket_device_t;
using list_t = D::list_t;

namespace {

// Rows whose command needs a setting of its builder.
template <class B, class Set>
void send(D& d, list_t& out, Set set)
{
    d.template send_cmd<B>(out, set);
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
using misket_corr::corr_names;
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
void new_sf_alm_ready(D& d, list_t& out) { D::output_setup::once_then_on_change(d, "NEWSFALMREADYB", out); }
void sf_sat_list(D& d, list_t& out)
{
    D::output_setup::once_then(d, "SFSATLIST1B", msg_output_t::method_ontime, 5.0, out);
}
void starfire_alm(D& d, list_t& out) { D::output_setup::once_then_on_change(d, "STARFIREALM1B", out); }
void point_radius(D& d, list_t& out) { D::output_setup::once(d, "POINTRADIUSDATAB", out); }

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
        Q(row_btset_state, btset), Q(row_datum, datum), Q(row_define_sf_sat, define_sf_sat),
        Q(row_ethconfig_cable, ethconfig), Q(row_ethconfig_wifi, wifi_config), Q(row_ntrip_client, ntrip_client),
        Q(row_ntrip_server, ntrip_server), Q(row_product_info, product_info), Q(row_rtk_mode, rtk_mode),
        Q(row_std_dev_mode, std_dev_mode), Q(row_use_profile, use_profile), Q(row_version, version),
        Q(row_web_control, web_control), Q(row_wifi_client, wifi_client), Q(row_wifi_version, wifi_version),
        Q(row_wrapped_rtk, wrapped_rtk),
        row_fn_t{row_monitor_rate, &D::query_monitor_rate}, row_fn_t{row_ant_list, &D::query_ant_list},
        row_fn_t{row_btset_addr, &D::query_with<btset_addr>}, row_fn_t{row_btset_pin, &D::query_with<btset_pin>},
        row_fn_t{row_ethvcom_eth1, &D::query_with<ethvcom<1>>}, row_fn_t{row_ethvcom_eth2, &D::query_with<ethvcom<2>>},
        row_fn_t{row_ethvcom_eth3, &D::query_with<ethvcom<3>>}, row_fn_t{row_ethvcom_eth4, &D::query_with<ethvcom<4>>},
        row_fn_t{row_ethvcom_eth5, &D::query_with<ethvcom<5>>}, row_fn_t{row_ethvcom_eth6, &D::query_with<ethvcom<6>>},
        row_fn_t{row_ethvcom_eth7, &D::query_with<ethvcom<7>>}, row_fn_t{row_ethvcom_eth8, &D::query_with<ethvcom<8>>},
        row_fn_t{row_new_sf_alm_ready, &D::query_with<new_sf_alm_ready>}, row_fn_t{row_point_radius, &D::query_with<point_radius>},
        row_fn_t{row_port_com1, &D::query_with<port<1>>}, row_fn_t{row_port_com2, &D::query_with<port<2>>},
        row_fn_t{row_port_com3, &D::query_with<port<3>>}, row_fn_t{row_port_com4, &D::query_with<port<4>>},
        row_fn_t{row_pr_dgps_mode, &D::query_with<pr_dgps_mode<0>>}, row_fn_t{row_pr_dgps_mode_sbas, &D::query_with<pr_dgps_mode<1>>},
        row_fn_t{row_pr_dgps_mode_sf, &D::query_with<pr_dgps_mode<2>>}, row_fn_t{row_pr_dgps_timeout, &D::query_with<pr_dgps_timeout<0>>},
        row_fn_t{row_pr_dgps_timeout_sbas, &D::query_with<pr_dgps_timeout<1>>}, row_fn_t{row_pr_dgps_timeout_sf, &D::query_with<pr_dgps_timeout<2>>},
        row_fn_t{row_profile, &D::query_with<profile_list>}, row_fn_t{row_serial_mode_com2, &D::query_with<serial_mode<2>>},
        row_fn_t{row_serial_mode_com4, &D::query_with<serial_mode<4>>}, row_fn_t{row_sf_sat_list, &D::query_with<sf_sat_list>},
        row_fn_t{row_starfire_alm, &D::query_with<starfire_alm>},
    };
#undef Q
    for (const auto& r : rows)
        queries.bind(r.row, r.fn);
#define P(p) queries.bind(row_output_com1 + p, &D::query_output_port<p>);
    P(0) P(1) P(2) P(3) P(4) P(5) P(6) P(7) P(8) P(9) P(10) P(11) P(12) P(13) P(14) P(15) P(16) P(17) P(18)
#undef P
    misket_settings::table_t::bind(*this);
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
