// Requests of the application: the dispatch, the query, the monitor rate,
// outputs, the profile dump, and the sorting of requests while a job owns
// the port.

#include "dalrek_device.h"

#include "devengine/request_slot.h"

#include <initializer_list>

namespace {

using D = dalrek_device_t;

// The rows a query of one message type re-arms (type numbers of the
// message set; the rows by name).
const devengine::query_rows_t rows_of_type[] = {
    {3, {D::row_version}}, {6, {D::row_nav_elev_mask}}, {7, {D::row_pdop_limit}}, {8, {D::row_solid_earth_tide}},
    {9, {D::row_l1_fallback}}, {10, {D::row_ant_align}}, {11, {D::row_ant_height}}, {12, {D::row_ant_info}},
    {13, {D::row_ant_list}}, {15, {D::row_ant_remote}},
    {16, {D::row_pr_dgps_mode_rtcm1, D::row_pr_dgps_mode_waas_egnos, D::row_pr_dgps_mode_sfrtg}},
    {17, {D::row_pr_dgps_timeout_rtcm1, D::row_pr_dgps_timeout_waas_egnos, D::row_pr_dgps_timeout_sfrtg}},
    {18, {D::row_2dnavmode}}, {19, {D::row_dynamics}}, {20, {D::row_rtk_timeout}}, {21, {D::row_rtk_multipath}},
    {22, {D::row_rtk_fix_mode}}, {23, {D::row_rtk_float_timeout}}, {24, {D::row_set_l1_rtk}},
    {25, {D::row_3rd_party_rtk_glonass}}, {26, {D::row_3rd_party_rtk_x}}, {27, {D::row_extrap_base}},
    {28, {D::row_fix_baseline}}, {29, {D::row_incline_constr}}, {30, {D::row_port_com1, D::row_port_com2}},
    {31, {D::row_1pps}},
    // every port's outputs but the NTRIP port's
    {32, {D::row_output_com1, D::row_output_com2, D::row_output_usb1, D::row_output_bt, D::row_output_eth1,
          D::row_output_eth2, D::row_output_eth3, D::row_output_eth4, D::row_output_fh1, D::row_output_fh2}},
    {34, {D::row_rtk_mode}}, {35, {D::row_ref_name}}, {36, {D::row_ref_stn_pos}}, {39, {D::row_sf_sat_list_1b}},
    {41, {D::row_starfire_alt_sat}}, {42, {D::row_define_sf_sat}}, {43, {D::row_sf_net_priority}},
    {44, {D::row_use_profile}}, {45, {D::row_profile}}, {47, {D::row_geoidal_model}}, {48, {D::row_gga_mode}},
    {49, {D::row_product_info}}, {57, {D::row_usb_mode}}, {60, {D::row_fs_drive_a, D::row_fs_drive_b}},
    {63, {D::row_logfile_auto_start}}, {64, {D::row_serial_mode}}, {65, {D::row_monitor_rate}},
    {68, {D::row_set_position}}, {69, {D::row_set_time}}, {70, {D::row_nav_meas_use}},
    {71, {D::row_point_radius_data_b}}, {72, {D::row_enable_geofence}}, {73, {D::row_sbas_list}},
    {74, {D::row_ethconfig}},
    {75, {D::row_ethvcom_eth1, D::row_ethvcom_eth2, D::row_ethvcom_eth3, D::row_ethvcom_eth4}},
    {76, {D::row_greeting}}, {77, {D::row_ntrip_config}}, {79, {D::row_ntrip_client, D::row_ntrip_server}},
    {83, {D::row_btset_addr}}, {85, {D::row_btset_pin}}, {86, {D::row_btset_state}}, {87, {D::row_force_talker_id}},
    {88, {D::row_starfire_mode}}, {89, {D::row_enable_rtcm23}}, {91, {D::row_tracking_mode}},
    {92, {D::row_wrapped_rtk}}, {94, {D::row_msg_standard}}, {95, {D::row_new_sf_alm_ready}},
    {96, {D::row_set_sf_alm_switch_mode}}, {98, {D::row_rapid_recovery}}, {99, {D::row_web_control}},
    {103, {D::row_auto_schedule_dtm}}, {106, {D::row_starfire_alm_1b}}, {108, {D::row_datum}},
};

// Message types by number (the message set's ids).
constexpr unsigned type_query = 1, type_ping = 2, type_restart = 4, type_shutdown = 5, type_port_comms = 30,
                   type_output = 32, type_output_off = 33, type_self_survey = 37, type_profile = 44,
                   type_profile_dump = 46, type_log_state = 59, type_log_cmd = 58, type_log_drive_format = 61,
                   type_monitor_rate = 65, type_fw_update = 66, type_set_time = 69, type_ntrip_cmd = 78,
                   type_bluetooth_cmd = 84, type_use_new_sf_alm = 97, type_webui_upload = 100;

} // namespace

// The query request is taken as it stands; every other type of the set is
// decoded by the message set.
bool dalrek_device_t::handle_ui_direct(vorn::msg_decoder_t& dec, list_t& out)
{
    if (dec.type() != type_query)
        return false;
    vorn::dalrek_query_t q(dec);
    handle_ui_query(q, out);
    return true;
}

void dalrek_device_t::handle_ui_query(const vorn::dalrek_query_t& m, list_t& out)
{
    const unsigned type = static_cast<unsigned>(m.requested);
    if (type == type_log_state)
        query_simple<dalrek::build_logfile_t>(out);
    else
        query_of_type<dalrek::build_ping_t>(type, type_ping, rows_of_type, out);
}

void dalrek_device_t::apply_request(vorn::msg_t& m, list_t& out)
{
    if (m.category() != vorn::msg_t::CATEGORY_DEVICE || m.type() < type_restart
        || m.type() > dalrek_traits_t::last_request_type)
        return;
    switch (m.type()) {
    case type_monitor_rate:
        apply_monitor_rate(static_cast<unsigned>(static_cast<vorn::dalrek_monitor_rate_t&>(m).rate), row_monitor_rate,
                           out);
        break;
    case type_output:
        handle_ui_output(static_cast<vorn::dalrek_output_t&>(m), out);
        break;
    case type_output_off:
        handle_ui_output_off(static_cast<vorn::dalrek_output_off_t&>(m), out);
        break;
    case type_profile_dump:
        handle_ui_profile_dump(static_cast<vorn::dalrek_profile_dump_t&>(m), out);
        break;
    case type_fw_update:
        handle_ui_fw_update(static_cast<vorn::dalrek_fw_update_t&>(m), out);
        break;
    case type_webui_upload:
        webui_upload_cmd(static_cast<vorn::dalrek_webui_upload_cmd_t&>(m), out);
        break;
    default:
        if (!handle_setting_request(m, out))
            apply_own_request(m, out);
        break;
    }
}

namespace {

template <class M>
const M& as(const vorn::msg_t& m)
{
    return static_cast<const M&>(m);
}

// A route to one of the driver's own handlers.
template <class M, void (D::*Fn)(const M&, D::list_t&)>
void own(D& d, vorn::msg_t& m, D::list_t& out)
{
    (d.*Fn)(as<M>(m), out);
}

} // namespace

// The requests the settings table does not generate, one route a type: the
// driver's own handlers, or the maker's shared requests with the dalrek
// rows and words.
bool dalrek_device_t::apply_own_request(vorn::msg_t& m, list_t& out)
{
    using T = vorn::dalrek_type_t;
    using namespace vorn;
    using vorn::msg_t;  // not dalrek::msg_t where that namespace is in use too
    struct route_t {
        T type;
        void (*fn)(D&, msg_t&, list_t&);
    };
    static const route_t routes[] = {
        {T::restart, [](D& d, msg_t& m, list_t& o) { requests::restart(d, as<dalrek_restart_t>(m), o); }},
        {T::shutdown, [](D& d, msg_t& m, list_t& o) { requests::shutdown(d, as<dalrek_shutdown_t>(m), o); }},
        {T::self_survey_cmd, [](D& d, msg_t& m, list_t& o) { requests::self_survey(d, as<dalrek_self_survey_cmd_t>(m), o); }},
        {T::use_new_sf_alm, [](D& d, msg_t&, list_t& o) { requests::use_new_sf_alm(d, o); }},
        {T::corr_enable, &own<dalrek_corr_enable_t, &D::handle_ui_corr_enable>},
        {T::corr_age, &own<dalrek_corr_age_t, &D::handle_ui_corr_age>},
        {T::user_def_sat, [](D& d, msg_t& m, list_t& o) {
             requests::user_defined_sat(d, as<dalrek_user_def_sat_t>(m), row_define_sf_sat, row_starfire_alt_sat, o);
         }},
        {T::diff_mode, &own<dalrek_diff_mode_t, &D::handle_ui_diff_mode>},
        {T::datum, [](D& d, msg_t& m, list_t& o) { requests::datum(d, as<dalrek_datum_t>(m), row_datum, o); }},
        {T::port_comms, &own<dalrek_port_comms_t, &D::handle_ui_port_comms>},
        {T::usb_mode, &own<dalrek_usb_mode_t, &D::handle_ui_usb_mode>},
        {T::eth_vcom, &own<dalrek_eth_vcom_t, &D::handle_ui_eth_vcom>},
        {T::web_control, [](D& d, msg_t& m, list_t& o) {
             requests::web_control(d, as<dalrek_web_control_t>(m).web_ui_enabled, row_web_control, o);
         }},
        {T::ntrip_cmd, &own<dalrek_ntrip_cmd_t, &D::handle_ui_ntrip_cmd>},
        {T::bluetooth_cmd, &own<dalrek_bluetooth_cmd_t, &D::handle_ui_bluetooth_cmd>},
        {T::bluetooth_pin, [](D& d, msg_t& m, list_t& o) {
             requests::bluetooth_pin(d, as<dalrek_bluetooth_pin_t>(m).pin, row_btset_pin, o);
         }},
        {T::bluetooth_state, [](D& d, msg_t& m, list_t& o) {
             requests::bluetooth_state(d, as<dalrek_bluetooth_state_t>(m).on, row_btset_state, o);
         }},
        {T::profile, &own<dalrek_profile_t, &D::handle_ui_profile>},
        {T::log_cmd, &own<dalrek_log_cmd_t, &D::handle_ui_log_cmd>},
        {T::log_drive_format, &own<dalrek_log_drive_format_t, &D::handle_ui_log_drive_format>},
        {T::log_auto_start, &own<dalrek_log_auto_start_t, &D::handle_ui_log_auto_start>},
        {T::set_position, &own<dalrek_set_position_t, &D::handle_ui_set_position>},
        {T::set_time, &own<dalrek_set_time_t, &D::handle_ui_set_time>},
        {T::tracking_mode, &own<dalrek_tracking_mode_t, &D::handle_ui_tracking_mode>},
    };
    for (const auto& r : routes)
        if (static_cast<unsigned>(r.type) == m.type()) {
            r.fn(*this, m, out);
            return true;
        }
    return false;
}

// While a job owns the port: the query and the requests that start or
// follow a job are taken at once, one-off receiver commands are refused
// (a time set later would be stale, a command nobody waits for any more
// must not run), and settings wait for the job's end.
devengine::busy_rule_t dalrek_device_t::while_busy(unsigned type)
{
    static constexpr unsigned taken[] = {type_query, type_fw_update, type_webui_upload};
    static constexpr unsigned refused[] = {type_restart,      type_shutdown,         type_self_survey,
                                           type_profile,      type_profile_dump,     type_log_cmd,
                                           type_log_drive_format, type_set_time,     type_ntrip_cmd,
                                           type_bluetooth_cmd, type_use_new_sf_alm};
    return devengine::busy_rule_of(type, taken, refused);
}

// The key a request waits under: the last request of each type, and of
// each port for the per-port requests (port settings, then outputs off,
// then output lists, as the receiver takes them), of each correction
// source and virtual port.
unsigned dalrek_device_t::held_key(const vorn::msg_t& m)
{
    using devengine::port_of;
    static constexpr devengine::per_port_type_t<vorn::msg_t> per_port[] = {
        {type_port_comms, port_of<vorn::dalrek_port_comms_t>},
        {type_output_off, port_of<vorn::dalrek_output_off_t>},
        {type_output, port_of<vorn::dalrek_output_t>},
    };
    // a correction source or virtual port by what it names
    return devengine::held_key_by_port(
        m, per_port,
        devengine::named_slot<vorn::dalrek_corr_enable_t, vorn::dalrek_corr_age_t, vorn::dalrek_eth_vcom_t>(m, 10000));
}


void dalrek_device_t::handle_ui_profile_dump(const vorn::dalrek_profile_dump_t& m, list_t& out)
{
    request_profile_dump(m.path, out);
}

void dalrek_device_t::handle_ui_output(const vorn::dalrek_output_t& m, list_t& out)
{
    request_port_outputs<vorn::dalrek_output_off_t>(m, held_key(m), out);
}

void dalrek_device_t::handle_ui_output_off(const vorn::dalrek_output_off_t& m, list_t& out)
{
    request_port_off<vorn::dalrek_output_t>(m, held_key(m), out);
}
