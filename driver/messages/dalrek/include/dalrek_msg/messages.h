#ifndef DALREK_MSG_MESSAGES_H
#define DALREK_MSG_MESSAGES_H

// The dalrek device message set: one class per identifier,
// vorn::dalrek_<name>_t. The messages the misket family has too are the
// shared templates instantiated with the dalrek family's identifiers, ports
// and values; the rest are the family's own (own_messages.h).

#include "own_messages.h"
#include "types.h"

#include <devmsg/correction.h>
#include <devmsg/maintenance.h>
#include <devmsg/network.h>
#include <devmsg/port.h>
#include <devmsg/positioning.h>

#include <memory>

namespace devmsg::dalrek_only {

// The one-antenna set-up: a message is the record of the antenna.
template <class F>
using ant_height_msg = record_msg<F, F::type_t::ant_height, antenna_height_t>;
template <class F>
using ant_info_msg = record_msg<F, F::type_t::ant_info, antenna_info_t>;
// A position given to the receiver (not a setting kept by the driver).
template <class F>
using set_position_msg = record_msg<F, F::type_t::set_position, position_t>;
template <class F>
using log_drive_info_msg = log_text_msg<F, F::type_t::log_drive_info>;
template <class F>
using log_drive_format_state_msg = log_text_msg<F, F::type_t::log_drive_format_state>;

} // namespace devmsg::dalrek_only

// Every message of the set, in identifier order, with the template it is:
// DALREK_MSG_FOR_EACH(X) expands X(name, template) once per message.
// clang-format off
#define DALREK_MSG_FOR_EACH(X)                                                                     \
    X(query, devmsg::query_msg) X(active_port, devmsg::active_port_msg)                           \
    X(fw_version, devmsg::firmware_version_msg) X(restart, devmsg::restart_msg)                   \
    X(shutdown, devmsg::shutdown_msg) X(elev_mask, devmsg::elevation_mask_msg)                    \
    X(pdop_limit, devmsg::pdop_limit_msg) X(set, devmsg::solid_earth_tide_msg)                    \
    X(l1_fallback, devmsg::dalrek_only::l1_fallback_msg) X(ant_align, devmsg::ant_align_msg)      \
    X(ant_height, devmsg::dalrek_only::ant_height_msg) X(ant_info, devmsg::dalrek_only::ant_info_msg) \
    X(ant_list, devmsg::ant_list_msg) X(ant_list_start, devmsg::ant_list_start_msg)               \
    X(ant_remote, devmsg::ant_remote_msg) X(corr_enable, devmsg::correction_enable_msg)           \
    X(corr_age, devmsg::correction_max_age_msg) X(vert_mode, devmsg::vertical_mode_msg)           \
    X(dynamics, devmsg::dynamics_msg) X(rtk_max_age, devmsg::rtk_max_age_msg)                     \
    X(rtk_multipath, devmsg::rtk_multipath_msg) X(rtk_fix_mode, devmsg::rtk_fix_mode_msg)         \
    X(rtk_float_timeout, devmsg::rtk_float_timeout_msg) X(rtk_l1, devmsg::rtk_l1_msg)             \
    X(rtk_glonass, devmsg::rtk_glonass_msg) X(rtk_x, devmsg::rtk_x_msg)                           \
    X(mbrtk_extrapolate, devmsg::mbrtk_extrapolate_msg) X(mbrtk_fix_baseline, devmsg::mbrtk_fix_baseline_msg) \
    X(mbrtk_incline, devmsg::mbrtk_incline_msg) X(port_comms, devmsg::serial_port_config_msg)     \
    X(pps, devmsg::pps_config_msg) X(output, devmsg::output_msg)                                  \
    X(output_off, devmsg::output_off_msg) X(diff_mode, devmsg::diff_mode_msg)                     \
    X(base_name, devmsg::base_name_msg) X(base_pos, devmsg::base_position_msg)                    \
    X(self_survey_cmd, devmsg::self_survey_command_msg) X(self_survey_status, devmsg::self_survey_status_msg) \
    X(corr_sat_list, devmsg::correction_sat_list_msg) X(corr_sat_stats, devmsg::dalrek_only::corr_sat_stats_msg) \
    X(corr_sat_select, devmsg::correction_sat_select_msg) X(user_def_sat, devmsg::user_defined_sat_msg) \
    X(corr_net_priority, devmsg::correction_net_priority_msg) X(profile, devmsg::profile_msg)     \
    X(profile_list, devmsg::profile_list_msg) X(profile_dump, devmsg::profile_dump_msg)           \
    X(geoidal_model, devmsg::geoidal_model_msg) X(gga_mode, devmsg::gga_mode_msg)                 \
    X(product_info, devmsg::product_info_msg) X(usb_mode, devmsg::dalrek_only::usb_mode_msg)      \
    X(log_cmd, devmsg::dalrek_only::log_cmd_msg) X(log_state, devmsg::dalrek_only::log_state_msg) \
    X(log_drive_info, devmsg::dalrek_only::log_drive_info_msg)                                    \
    X(log_drive_format, devmsg::dalrek_only::log_drive_format_msg)                                \
    X(log_drive_format_state, devmsg::dalrek_only::log_drive_format_state_msg)                    \
    X(log_auto_start, devmsg::dalrek_only::log_auto_start_msg)                                    \
    X(serial_mode, devmsg::dalrek_only::serial_mode_msg) X(monitor_rate, devmsg::monitor_rate_msg) \
    X(fw_update, devmsg::firmware_update_msg) X(fw_progress, devmsg::firmware_progress_msg)       \
    X(set_position, devmsg::dalrek_only::set_position_msg) X(set_time, devmsg::dalrek_only::set_time_msg) \
    X(meas_use, devmsg::meas_use_msg) X(geofence, devmsg::geofence_msg)                           \
    X(sbas_geofence, devmsg::sbas_geofence_msg) X(sbas_prns, devmsg::sbas_prns_msg)               \
    X(eth_config, devmsg::ethernet_config_msg) X(eth_vcom, devmsg::ethernet_vcom_msg)             \
    X(greeting, devmsg::greeting_msg) X(ntrip_config, devmsg::ntrip_config_msg)                   \
    X(ntrip_cmd, devmsg::ntrip_cmd_msg) X(ntrip_state, devmsg::ntrip_state_msg)                   \
    X(ntrip_table, devmsg::ntrip_table_msg) X(ntrip_stream, devmsg::ntrip_stream_msg)             \
    X(ntrip_activity, devmsg::ntrip_activity_msg) X(bluetooth_addr, devmsg::bluetooth_address_msg) \
    X(bluetooth_cmd, devmsg::bluetooth_command_msg) X(bluetooth_pin, devmsg::bluetooth_pin_msg)   \
    X(bluetooth_state, devmsg::bluetooth_state_msg) X(talker_id, devmsg::talker_id_msg)           \
    X(rtg_use, devmsg::rtg_use_mode_msg) X(rtcm_version, devmsg::rtcm_version_msg)                \
    X(flash_status, devmsg::dalrek_only::flash_status_msg) X(tracking_mode, devmsg::dalrek_only::tracking_mode_msg) \
    X(wrapped_corr_output, devmsg::wrapped_corr_output_msg)                                       \
    X(mp_auto_connect, devmsg::dalrek_only::mp_auto_connect_msg)                                  \
    X(nmea_standard, devmsg::nmea_standard_msg) X(sf_alm_status, devmsg::sf_alm_status_msg)       \
    X(sf_alm_switch_mode, devmsg::sf_alm_switch_mode_msg) X(use_new_sf_alm, devmsg::use_new_sf_alm_msg) \
    X(rapid_recovery, devmsg::rapid_recovery_msg) X(web_control, devmsg::web_control_msg)         \
    X(webui_upload_cmd, devmsg::webui_upload_cmd_msg) X(webui_upload_state, devmsg::webui_upload_state_msg) \
    X(webui_upload_percent, devmsg::webui_upload_percent_msg)                                     \
    X(auto_schedule_dtm, devmsg::auto_schedule_dtm_msg) X(ext_nav_info, devmsg::extended_nav_info_msg) \
    X(txrx_info, devmsg::txrx_info_msg) X(wql_almanac_info, devmsg::wql_almanac_info_msg)         \
    X(bad_baud, devmsg::bad_baud_msg) X(datum, devmsg::datum_msg)
// clang-format on

namespace vorn {

#define DALREK_DECLARE_MSG(name, tmpl) using dalrek_##name##_t = tmpl<dalrek_family_t>;
DALREK_MSG_FOR_EACH(DALREK_DECLARE_MSG)
#undef DALREK_DECLARE_MSG

// The one-byte codec of the set's shared enumerations on the core's coders.
DEVMSG_DECLARE_ONE_BYTE_CODEC(dalrek_port_t)
DEVMSG_DECLARE_ONE_BYTE_CODEC(dalrek_corr_t)
DEVMSG_DECLARE_ONE_BYTE_CODEC(dalrek_log_device_t)
DEVMSG_DECLARE_ONE_BYTE_CODEC(dalrek_fw_component_t)

// Builds the message of identifier `type` from a decoder positioned after
// the header; null for an identifier the set does not have (0, 50 to 56 and
// above 108). Errors of the decoder (a short or malformed message) pass on
// as the core's decode_error.
std::unique_ptr<msg_t> dalrek_make_msg(unsigned type, msg_decoder_t& d);

// Appends the digit runs of the second word of `text` to `numbers`
// ("NAV 2.1.15b3" gives 2, 1, 15, 3); true when `numbers` is then not empty.
// False, with `numbers` untouched, when the text has fewer than two words.
bool dalrek_parse_version_string(const std::string& text, std::vector<unsigned>& numbers);

} // namespace vorn

#endif
