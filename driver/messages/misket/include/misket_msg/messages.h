#ifndef MISKET_MSG_MESSAGES_H
#define MISKET_MSG_MESSAGES_H

// The misket device message set: one class per identifier,
// vorn::misket_<name>_t, each the family-independent message template
// instantiated with the misket family's identifiers and ports.

#include "types.h"

#include <devmsg/correction.h>
#include <devmsg/maintenance.h>
#include <devmsg/network.h>
#include <devmsg/port.h>
#include <devmsg/positioning.h>

#include <memory>

namespace vorn {

using misket_query_t = devmsg::query_msg<misket_family_t>;
using misket_active_port_t = devmsg::active_port_msg<misket_family_t>;
using misket_ant_align_t = devmsg::ant_align_msg<misket_family_t>;
using misket_ant_dual_mode_t = devmsg::ant_dual_mode_msg<misket_family_t>;
using misket_ant_height_t = devmsg::ant_height_msg<misket_family_t>;
using misket_ant_info_t = devmsg::ant_info_msg<misket_family_t>;
using misket_ant_list_t = devmsg::ant_list_msg<misket_family_t>;
using misket_ant_list_start_t = devmsg::ant_list_start_msg<misket_family_t>;
using misket_ant_remote_t = devmsg::ant_remote_msg<misket_family_t>;
using misket_auto_schedule_dtm_t = devmsg::auto_schedule_dtm_msg<misket_family_t>;
using misket_bad_baud_t = devmsg::bad_baud_msg<misket_family_t>;
using misket_base_name_t = devmsg::base_name_msg<misket_family_t>;
using misket_base_position_t = devmsg::base_position_msg<misket_family_t>;
using misket_bluetooth_address_t = devmsg::bluetooth_address_msg<misket_family_t>;
using misket_bluetooth_command_t = devmsg::bluetooth_command_msg<misket_family_t>;
using misket_bluetooth_pin_t = devmsg::bluetooth_pin_msg<misket_family_t>;
using misket_bluetooth_state_t = devmsg::bluetooth_state_msg<misket_family_t>;
using misket_wql_almanac_info_t = devmsg::wql_almanac_info_msg<misket_family_t>;
using misket_correction_enable_t = devmsg::correction_enable_msg<misket_family_t>;
using misket_correction_max_age_t = devmsg::correction_max_age_msg<misket_family_t>;
using misket_correction_net_priority_t = devmsg::correction_net_priority_msg<misket_family_t>;
using misket_correction_sat_list_t = devmsg::correction_sat_list_msg<misket_family_t>;
using misket_correction_sat_select_t = devmsg::correction_sat_select_msg<misket_family_t>;
using misket_correction_sat_stats_t = devmsg::correction_sat_stats_msg<misket_family_t>;
using misket_correction_selection_t = devmsg::correction_selection_msg<misket_family_t>;
using misket_datum_t = devmsg::datum_msg<misket_family_t>;
using misket_diff_mode_t = devmsg::diff_mode_msg<misket_family_t>;
using misket_dynamics_t = devmsg::dynamics_msg<misket_family_t>;
using misket_elevation_mask_t = devmsg::elevation_mask_msg<misket_family_t>;
using misket_ethernet_config_t = devmsg::ethernet_config_msg<misket_family_t>;
using misket_ethernet_vcom_t = devmsg::ethernet_vcom_msg<misket_family_t>;
using misket_extended_nav_info_t = devmsg::extended_nav_info_msg<misket_family_t>;
using misket_firmware_progress_t = devmsg::firmware_progress_msg<misket_family_t>;
using misket_firmware_update_t = devmsg::firmware_update_msg<misket_family_t>;
using misket_firmware_version_t = devmsg::firmware_version_msg<misket_family_t>;
using misket_geoidal_model_t = devmsg::geoidal_model_msg<misket_family_t>;
using misket_geofence_t = devmsg::geofence_msg<misket_family_t>;
using misket_gga_mode_t = devmsg::gga_mode_msg<misket_family_t>;
using misket_greeting_t = devmsg::greeting_msg<misket_family_t>;
using misket_mbrtk_extrapolate_t = devmsg::mbrtk_extrapolate_msg<misket_family_t>;
using misket_mbrtk_fix_baseline_t = devmsg::mbrtk_fix_baseline_msg<misket_family_t>;
using misket_mbrtk_incline_t = devmsg::mbrtk_incline_msg<misket_family_t>;
using misket_meas_use_t = devmsg::meas_use_msg<misket_family_t>;
using misket_monitor_rate_t = devmsg::monitor_rate_msg<misket_family_t>;
using misket_nmea_standard_t = devmsg::nmea_standard_msg<misket_family_t>;
using misket_ntrip_activity_t = devmsg::ntrip_activity_msg<misket_family_t>;
using misket_ntrip_cmd_t = devmsg::ntrip_cmd_msg<misket_family_t>;
using misket_ntrip_config_t = devmsg::ntrip_config_msg<misket_family_t>;
using misket_ntrip_state_t = devmsg::ntrip_state_msg<misket_family_t>;
using misket_ntrip_stream_t = devmsg::ntrip_stream_msg<misket_family_t>;
using misket_ntrip_table_t = devmsg::ntrip_table_msg<misket_family_t>;
using misket_output_t = devmsg::output_msg<misket_family_t>;
using misket_output_off_t = devmsg::output_off_msg<misket_family_t>;
using misket_pdop_limit_t = devmsg::pdop_limit_msg<misket_family_t>;
using misket_pps_config_t = devmsg::pps_config_msg<misket_family_t>;
using misket_product_info_t = devmsg::product_info_msg<misket_family_t>;
using misket_profile_t = devmsg::profile_msg<misket_family_t>;
using misket_profile_list_t = devmsg::profile_list_msg<misket_family_t>;
using misket_profile_dump_t = devmsg::profile_dump_msg<misket_family_t>;
using misket_rapid_recovery_t = devmsg::rapid_recovery_msg<misket_family_t>;
using misket_restart_t = devmsg::restart_msg<misket_family_t>;
using misket_rtcm_version_t = devmsg::rtcm_version_msg<misket_family_t>;
using misket_rtg_use_mode_t = devmsg::rtg_use_mode_msg<misket_family_t>;
using misket_rtk_glonass_t = devmsg::rtk_glonass_msg<misket_family_t>;
using misket_rtk_fix_mode_t = devmsg::rtk_fix_mode_msg<misket_family_t>;
using misket_rtk_float_timeout_t = devmsg::rtk_float_timeout_msg<misket_family_t>;
using misket_rtk_l1_t = devmsg::rtk_l1_msg<misket_family_t>;
using misket_rtk_max_age_t = devmsg::rtk_max_age_msg<misket_family_t>;
using misket_rtk_multipath_t = devmsg::rtk_multipath_msg<misket_family_t>;
using misket_rtk_x_t = devmsg::rtk_x_msg<misket_family_t>;
using misket_sbas_geofence_t = devmsg::sbas_geofence_msg<misket_family_t>;
using misket_sbas_prns_t = devmsg::sbas_prns_msg<misket_family_t>;
using misket_self_survey_command_t = devmsg::self_survey_command_msg<misket_family_t>;
using misket_self_survey_status_t = devmsg::self_survey_status_msg<misket_family_t>;
using misket_serial_rs232_mode_t = devmsg::serial_rs232_mode_msg<misket_family_t>;
using misket_serial_port_config_t = devmsg::serial_port_config_msg<misket_family_t>;
using misket_sf_alm_status_t = devmsg::sf_alm_status_msg<misket_family_t>;
using misket_sf_alm_switch_mode_t = devmsg::sf_alm_switch_mode_msg<misket_family_t>;
using misket_shutdown_t = devmsg::shutdown_msg<misket_family_t>;
using misket_solid_earth_tide_t = devmsg::solid_earth_tide_msg<misket_family_t>;
using misket_talker_id_t = devmsg::talker_id_msg<misket_family_t>;
using misket_txrx_info_t = devmsg::txrx_info_msg<misket_family_t>;
using misket_usb_mode_t = devmsg::usb_mode_msg<misket_family_t>;
using misket_use_new_sf_alm_t = devmsg::use_new_sf_alm_msg<misket_family_t>;
using misket_user_defined_sat_t = devmsg::user_defined_sat_msg<misket_family_t>;
using misket_vertical_mode_t = devmsg::vertical_mode_msg<misket_family_t>;
using misket_web_control_t = devmsg::web_control_msg<misket_family_t>;
using misket_webui_upload_cmd_t = devmsg::webui_upload_cmd_msg<misket_family_t>;
using misket_webui_upload_state_t = devmsg::webui_upload_state_msg<misket_family_t>;
using misket_webui_upload_percent_t = devmsg::webui_upload_percent_msg<misket_family_t>;
using misket_wifi_client_t = devmsg::wifi_client_msg<misket_family_t>;
using misket_wifi_client_ap_t = devmsg::wifi_client_ap_msg<misket_family_t>;
using misket_wifi_client_ap_start_t = devmsg::wifi_client_ap_start_msg<misket_family_t>;
using misket_wifi_client_status_t = devmsg::wifi_client_status_msg<misket_family_t>;
using misket_wifi_control_t = devmsg::wifi_control_msg<misket_family_t>;
using misket_wifi_passkey_t = devmsg::wifi_passkey_msg<misket_family_t>;
using misket_wifi_version_t = devmsg::wifi_version_msg<misket_family_t>;
using misket_wrapped_corr_output_t = devmsg::wrapped_corr_output_msg<misket_family_t>;

// Every message name of the set, for code that walks all of them:
// MISKET_MSG_FOR_EACH(X) expands X(name) once per message.
#define MISKET_MSG_FOR_EACH(X) \
    X(query) \
    X(active_port) \
    X(ant_align) \
    X(ant_dual_mode) \
    X(ant_height) \
    X(ant_info) \
    X(ant_list) \
    X(ant_list_start) \
    X(ant_remote) \
    X(auto_schedule_dtm) \
    X(bad_baud) \
    X(base_name) \
    X(base_position) \
    X(bluetooth_address) \
    X(bluetooth_command) \
    X(bluetooth_pin) \
    X(bluetooth_state) \
    X(wql_almanac_info) \
    X(correction_enable) \
    X(correction_max_age) \
    X(correction_net_priority) \
    X(correction_sat_list) \
    X(correction_sat_select) \
    X(correction_sat_stats) \
    X(correction_selection) \
    X(datum) \
    X(diff_mode) \
    X(dynamics) \
    X(elevation_mask) \
    X(ethernet_config) \
    X(ethernet_vcom) \
    X(extended_nav_info) \
    X(firmware_progress) \
    X(firmware_update) \
    X(firmware_version) \
    X(geoidal_model) \
    X(geofence) \
    X(gga_mode) \
    X(greeting) \
    X(mbrtk_extrapolate) \
    X(mbrtk_fix_baseline) \
    X(mbrtk_incline) \
    X(meas_use) \
    X(monitor_rate) \
    X(nmea_standard) \
    X(ntrip_activity) \
    X(ntrip_cmd) \
    X(ntrip_config) \
    X(ntrip_state) \
    X(ntrip_stream) \
    X(ntrip_table) \
    X(output) \
    X(output_off) \
    X(pdop_limit) \
    X(pps_config) \
    X(product_info) \
    X(profile) \
    X(profile_list) \
    X(profile_dump) \
    X(rapid_recovery) \
    X(restart) \
    X(rtcm_version) \
    X(rtg_use_mode) \
    X(rtk_glonass) \
    X(rtk_fix_mode) \
    X(rtk_float_timeout) \
    X(rtk_l1) \
    X(rtk_max_age) \
    X(rtk_multipath) \
    X(rtk_x) \
    X(sbas_geofence) \
    X(sbas_prns) \
    X(self_survey_command) \
    X(self_survey_status) \
    X(serial_rs232_mode) \
    X(serial_port_config) \
    X(sf_alm_status) \
    X(sf_alm_switch_mode) \
    X(shutdown) \
    X(solid_earth_tide) \
    X(talker_id) \
    X(txrx_info) \
    X(usb_mode) \
    X(use_new_sf_alm) \
    X(user_defined_sat) \
    X(vertical_mode) \
    X(web_control) \
    X(webui_upload_cmd) \
    X(webui_upload_state) \
    X(webui_upload_percent) \
    X(wifi_client) \
    X(wifi_client_ap) \
    X(wifi_client_ap_start) \
    X(wifi_client_status) \
    X(wifi_control) \
    X(wifi_passkey) \
    X(wifi_version) \
    X(wrapped_corr_output)

// The one-byte codec of the set's shared enumerations on the core's coders.
DEVMSG_DECLARE_ONE_BYTE_CODEC(misket_port_t)
DEVMSG_DECLARE_ONE_BYTE_CODEC(misket_corr_t)
DEVMSG_DECLARE_ONE_BYTE_CODEC(misket_fw_component_t)

// Builds the message of identifier `type` from a decoder positioned after
// the header; null for an identifier the set does not have (0, 18-20, 43-45,
// 52, 87 and above 106). Errors of the decoder pass on.
std::unique_ptr<msg_t> misket_make_msg(unsigned type, msg_decoder_t& d);

} // namespace vorn

#endif
