// Requests of the application: the query, the monitor rate, outputs and
// serial ports, profiles and the profile dump, one-off commands, and the
// sorting of requests while a job owns the port.

#include "device.h"
#include "settings_table.h"

#include "devengine/port_framing.h"
#include "devengine/request_slot.h"

#include <initializer_list>

namespace {

using D = FAM_DEVICE;
using T = famv::type_t;

// Message types by number (the message set's ids).
constexpr unsigned type_query = 1, type_ping = 2, type_diff_mode = 30, type_firmware_update = 37, type_monitor_rate = 53,
                   type_output = 56, type_output_off = 57, type_profile = 61, type_profile_dump = 63,
                   type_restart = 65, type_self_survey = 77, type_serial_rs232_mode = 79,
                   type_serial_port_config = 80, type_shutdown = 83, type_use_new_sf_alm = 89,
                   type_webui_upload = 93, type_correction_sat_select = 26;
// A query for a type above this one is not answered.
constexpr unsigned last_query_type = 91;

// The rows a query of one message type re-arms. A torvel query of the base
// name or position re-arms nothing: its rows are asked at connection and
// after a change only.
const devengine::query_rows_t rows_of_type[] = {
    FAM_TORVEL_ONLY({3, {row_ant_align}},)
    FAM_PANNIX_ONLY({12, {row_ref_name}}, {13, {row_ref_stn_pos}},)
    {22, {row_pr_dgps_mode_rtcm1, row_pr_dgps_mode_waas_egnos, row_pr_dgps_mode_sf}},
    {23, {row_pr_dgps_timeout_rtcm1, row_pr_dgps_timeout_waas_egnos, row_pr_dgps_timeout_sf}},
    {29, {row_datum}},
    {30, {row_rtk_mode}},
    {31, {row_dynamics}},
    {32, {row_nav_elev_mask}},
    {33, {row_ethconfig_cable}},
    {34, {row_ethvcom_eth1, row_ethvcom_eth2, row_ethvcom_eth3, row_ethvcom_eth4, row_ethvcom_eth5, row_ethvcom_eth6,
          row_ethvcom_eth7, row_ethvcom_eth8}},
    {38, {row_version}},
    {39, {row_geoidal_model}},
    {41, {row_gga_mode}},
    {45, {row_irdmstat}},
    {48, {row_lte_modem}},
    FAM_TORVEL_ONLY({49, {row_extrap_base}}, {50, {row_fix_baseline}}, {51, {row_incline_constr}},)
    {52, {row_nav_meas_use}},
    {55, {row_ntrip_ppp}},
    // every port's outputs but the USB ports'
    {56, {row_output_com1, row_output_com2, row_output_com3, row_output_com4, row_output_eth1, row_output_eth2,
          row_output_eth3, row_output_eth4, row_output_eth5, row_output_eth6, row_output_eth7, row_output_eth8}},
    {58, {row_pdop_limit}},
    {60, {row_product_info}},
    {61, {row_use_profile}},
    {62, {row_profile}},
    {64, {row_rapid_recovery}},
    {66, {row_enable_rtcm23}},
    {75, {row_enable_geofence}},
    {76, {row_sbas_list}},
    {80, {row_port_com1, row_port_com2, row_port_com3, row_port_com4}},
    {85, {row_solid_earth_tide}},
    {86, {row_force_talker_id}},
    {91, {row_2dnavmode}},
};

} // namespace

// The query request is taken as it stands; every other type of the set is
// decoded by the message set. The correction satellite is a stored
// setting the driver replays; the application does not set it.
bool FAM_DEVICE::handle_ui_direct(vorn::msg_decoder_t& dec, list_t& out)
{
    if (dec.type() == type_correction_sat_select)
        return true;
    if (dec.type() != type_query)
        return false;
    FAM_MSG(query) q(dec);
    handle_ui_query(q, out);
    return true;
}

void FAM_DEVICE::handle_ui_query(const FAM_MSG(query)& m, list_t& out)
{
    const unsigned type = static_cast<unsigned>(m.requested);
    if (type <= last_query_type)
        query_of_type<fam::build_ping_t>(type, type_ping, rows_of_type, out);
}

void FAM_DEVICE::apply_request(vorn::msg_t& m, list_t& out)
{
    if (m.category() != vorn::msg_t::CATEGORY_DEVICE || m.type() < 2 || m.type() > family_traits_t::last_request_type)
        return;
    switch (m.type()) {
    case type_monitor_rate:
        apply_monitor_rate(static_cast<unsigned>(static_cast<FAM_MSG(monitor_rate)&>(m).rate), row_monitor_rate, out);
        break;
    case type_diff_mode:
        handle_ui_diff_mode(static_cast<FAM_MSG(diff_mode)&>(m), out);
        break;
    case type_output:
        handle_ui_output(static_cast<FAM_MSG(output)&>(m), out);
        break;
    case type_output_off:
        handle_ui_output_off(static_cast<FAM_MSG(output_off)&>(m), out);
        break;
    case type_profile_dump:
        handle_ui_profile_dump(static_cast<FAM_MSG(profile_dump)&>(m), out);
        break;
    case type_profile:
        handle_ui_profile(static_cast<FAM_MSG(profile)&>(m), out);
        break;
    default:
        if (!apply_own_request(m, out))
            family_settings::table_t::request(*this, m, out);
        break;
    }
}

// While a job owns the port: the query and the requests that start or
// follow a job are taken at once, one-off receiver commands are refused,
// and settings wait for the job's end.
devengine::busy_rule_t FAM_DEVICE::while_busy(unsigned type)
{
    static constexpr unsigned taken[] = {type_query, type_firmware_update, type_webui_upload};
    static constexpr unsigned refused[] = {type_restart, type_shutdown,     type_self_survey,
                                           type_profile, type_profile_dump, type_use_new_sf_alm};
    return devengine::busy_rule_of(type, taken, refused);
}

// The key a request waits under: the last request of each type, and of
// each port for the per-port requests (port settings, line modes, outputs
// off, then output lists, as the receiver takes them), of each correction
// source, interface and virtual port.
unsigned FAM_DEVICE::held_key(const vorn::msg_t& m)
{
    using devengine::port_of;
    static constexpr devengine::per_port_type_t<vorn::msg_t> per_port[] = {
        {type_serial_port_config, port_of<FAM_MSG(serial_port_config)>},
        {type_serial_rs232_mode, port_of<FAM_MSG(serial_rs232_mode)>},
        {type_output_off, port_of<FAM_MSG(output_off)>},
        {type_output, port_of<FAM_MSG(output)>},
    };
    // a correction source, interface or virtual port by what it names
    return devengine::held_key_by_port(m, per_port,
                                       devengine::named_slot<FAM_MSG(correction_enable), FAM_MSG(correction_max_age),
                                                             FAM_MSG(ethernet_config), FAM_MSG(ethernet_vcom)>(m, 10000));
}

void FAM_DEVICE::handle_ui_profile_dump(const FAM_MSG(profile_dump)& m, list_t& out)
{
    request_profile_dump(m.path, out);
}

void FAM_DEVICE::handle_ui_profile(const FAM_MSG(profile)& m, list_t& out)
{
    if (!request_profile<fam::build_use_profile_t>(m, profile_switch_pending, row_use_profile, out))
        return;
    add_query(row_profile);
    add_query(row_use_profile);
}

// Outputs of another port of the receiver; a request for the port of the
// link itself is dropped, one that comes before the port is known waits.
void FAM_DEVICE::handle_ui_output(const FAM_MSG(output)& m, list_t& out)
{
    request_port_outputs<FAM_MSG(output_off)>(m, held_key(m), out);
}

void FAM_DEVICE::handle_ui_output_off(const FAM_MSG(output_off)& m, list_t& out)
{
    request_port_off<FAM_MSG(output)>(m, held_key(m), out);
}
