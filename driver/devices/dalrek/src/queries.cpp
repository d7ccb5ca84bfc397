// The query table of the dalrek receiver: one function per row, bound in
// table order (the rows are named in dalrek_device.h).

#include "dalrek_device.h"

using namespace dalrek;
using D = dalrek_device_t;
using list_t = D::list_t;
using fn_t = void (D::*)(list_t&);

namespace {

// The rows of one builder whose query needs one setter called.
template <class B, auto Setter, const std::string& Arg>
void with_arg(D& d, list_t& out)
{
    d.send_cmd<B>(out, [](B& b) { (b.*Setter)(Arg); });
}
template <class B, auto Setter, unsigned N>
void with_number(D& d, list_t& out)
{
    d.send_cmd<B>(out, [](B& b) { (b.*Setter)(N); });
}
template <class B, auto Setter>
void with_call(D& d, list_t& out)
{
    d.send_cmd<B>(out, [](B& b) { (b.*Setter)(); });
}

// FSDRIVE of one drive: the drive chosen, then its state asked for.
template <const std::string& Drive>
void fs_drive(D& d, list_t& out)
{
    build_fs_drive_t b(&d);
    b.set_drive(Drive);
    d.push_cmd_dev(b, out);
    b.set_query();
    d.push_cmd_dev(b, out);
}

void new_sf_alm_ready(D& d, list_t& out) { D::output_setup::once_then_on_change(d, "NEWSFALMREADY", out); }
void point_radius(D& d, list_t& out) { D::output_setup::once(d, "POINTRADIUSDATAB", out); }
void sf_sat_list(D& d, list_t& out) { D::output_setup::once_then(d, "SFSATLIST1B", msg_output_t::method_ontime, 5.0, out); }
void starfire_alm(D& d, list_t& out) { D::output_setup::once_then_on_change(d, "STARFIREALM1B", out); }

using C = msg_constants_t;
template <class B>
constexpr fn_t simple = &D::query_simple<B>;
template <void (*Fn)(D&, list_t&)>
constexpr fn_t with = &D::query_with<Fn>;

// Every row's function, in table order.
const fn_t row_fns[D::query_rows] = {
    simple<build_1pps_t>, simple<build_2dnavmode_t>, simple<build_3rd_party_rtk_glonass_t>,
    simple<build_3rd_party_rtk_x_t>, simple<build_ant_align_t>, simple<build_ant_height_t>, simple<build_ant_info_t>,
    &D::query_ant_list, simple<build_ant_remote_t>, simple<build_auto_schedule_dtm_t>,
    with<with_call<build_btset_t, &build_btset_t::set_query_addr>>,
    with<with_call<build_btset_t, &build_btset_t::set_query_pin>>, simple<build_btset_t>,
    simple<build_define_sf_sat_t>, simple<build_datum_t>, simple<build_dynamics_t>, simple<build_enable_geofence_t>,
    simple<build_enable_rtcm23_t>, simple<build_ethconfig_t>,
    with<with_arg<build_ethvcom_t, &build_ethvcom_t::set_virtual_port, C::port_name_eth1>>,
    with<with_arg<build_ethvcom_t, &build_ethvcom_t::set_virtual_port, C::port_name_eth2>>,
    with<with_arg<build_ethvcom_t, &build_ethvcom_t::set_virtual_port, C::port_name_eth3>>,
    with<with_arg<build_ethvcom_t, &build_ethvcom_t::set_virtual_port, C::port_name_eth4>>,
    simple<build_extrap_base_t>, simple<build_fix_baseline_t>, simple<build_force_talker_id_t>,
    with<fs_drive<C::log_drive_a>>, with<fs_drive<C::log_drive_b>>, simple<build_geoidal_model_t>,
    simple<build_gga_mode_t>, simple<build_greeting_t>, simple<build_incline_constr_t>, simple<build_l1_fallback_t>,
    simple<build_logfile_auto_start_t>, &D::query_monitor_rate, simple<build_mp_auto_connect_t>,
    simple<build_msg_standard_t>, simple<build_nav_elev_mask_t>, simple<build_nav_meas_use_t>, with<new_sf_alm_ready>,
    simple<build_ntrip_client_t>, simple<build_ntrip_config_t>, simple<build_ntrip_server_t>,
    &D::query_output_port<0>, &D::query_output_port<1>, &D::query_output_port<2>, &D::query_output_port<3>,
    &D::query_output_port<4>, &D::query_output_port<5>, &D::query_output_port<6>, &D::query_output_port<7>,
    &D::query_output_port<9>, &D::query_output_port<8>, &D::query_output_port<10>,
    simple<build_pdop_limit_t>, with<point_radius>,
    with<with_number<build_port_t, &build_port_t::set_port, 1>>,
    with<with_number<build_port_t, &build_port_t::set_port, 2>>,
    with<with_arg<build_pr_dgps_mode_t, &build_pr_dgps_mode_t::set_query, C::corr_name_rtcm1>>,
    with<with_arg<build_pr_dgps_mode_t, &build_pr_dgps_mode_t::set_query, C::corr_name_waas_egnos>>,
    with<with_arg<build_pr_dgps_mode_t, &build_pr_dgps_mode_t::set_query, C::corr_name_sfrtg>>,
    with<with_arg<build_pr_dgps_timeout_t, &build_pr_dgps_timeout_t::set_query, C::corr_name_rtcm1>>,
    with<with_arg<build_pr_dgps_timeout_t, &build_pr_dgps_timeout_t::set_query, C::corr_name_waas_egnos>>,
    with<with_arg<build_pr_dgps_timeout_t, &build_pr_dgps_timeout_t::set_query, C::corr_name_sfrtg>>,
    simple<build_product_info_t>, with<with_call<build_profile_t, &build_profile_t::set_list>>,
    simple<build_rapid_recovery_t>, simple<build_ref_name_t>, simple<build_ref_stn_pos_t>,
    simple<build_rtk_fix_mode_t>, simple<build_rtk_float_timeout_t>, simple<build_rtk_mode_t>,
    simple<build_rtk_multipath_t>, simple<build_rtk_timeout_t>, simple<build_sbas_list_t>,
    simple<build_serial_mode_t>, simple<build_set_l1_rtk_t>, simple<build_set_position_t>,
    simple<build_set_sf_alm_switch_mode_t>, simple<build_set_time_t>, simple<build_sf_net_priority_t>,
    with<sf_sat_list>, simple<build_solid_earth_tide_t>, with<starfire_alm>, simple<build_starfire_alt_sat_t>,
    simple<build_starfire_mode_t>, simple<build_std_dev_mode_t>, simple<build_tracking_mode_t>,
    simple<build_usb_mode_t>, simple<build_use_profile_t>, simple<build_version_t>, simple<build_web_control_t>,
    simple<build_wrapped_rtk_t>,
};

// The output row of each port, by port number (FH2 is port 8, FH1 port 9).
const unsigned output_rows[] = {D::row_output_com1, D::row_output_com2, D::row_output_usb1, D::row_output_bt,
                                D::row_output_eth1, D::row_output_eth2, D::row_output_eth3, D::row_output_eth4,
                                D::row_output_fh2,  D::row_output_fh1,  D::row_output_ntrip};

} // namespace

unsigned dalrek_device_t::port_to_output_query_idx(unsigned port)
{
    return port < std::size(output_rows) ? output_rows[port] : query_rows;
}

void dalrek_device_t::bind_query_rows()
{
    for (unsigned r = 0; r < query_rows; ++r)
        queries.bind(r, row_fns[r]);
}

// ANTLIST goes out once until its reply; the list start tells the
// application a new list follows.
void dalrek_device_t::query_ant_list(list_t& out)
{
    if (ant_list_expected)
        return;
    ant_list_expected = true;
    query_simple<build_ant_list_t>(out);
    out.push_back(new vorn::dalrek_ant_list_start_t);
}
