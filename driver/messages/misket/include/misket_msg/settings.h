#ifndef MISKET_MSG_SETTINGS_H
#define MISKET_MSG_SETTINGS_H

// Settings binding of the misket set: the key names, the text forms of the
// family's enumerations and the list of settings-bearing messages. Each of
// those messages has
//     void set_cfg(ZQConfig&, const std::string& prefix) const;
//     bool load_cfg(ZQConfig&, const std::string& prefix);
// Secrets (the Bluetooth PIN, the NTRIP password) are kept in the side file
// "<settings file>.secrets" (mode 0600), never in the settings file.

#include "messages.h"

#include <devmsg/enum_text.h>
#include <devmsg/setting_keys.h>
#include <devmsg/settings_walk.h>

#include <iosfwd>
#include <string>

namespace vorn {

using namespace devmsg::keys;
using devmsg::antenna_prefix;

// Every settings-bearing message, for code that walks all of them.
#define MISKET_SETTINGS_FOR_EACH(X)                                                                \
    X(ant_align) X(ant_dual_mode) X(ant_height) X(ant_info) X(ant_remote) X(auto_schedule_dtm)     \
    X(base_name) X(base_position) X(correction_net_priority) X(correction_sat_select)             \
    X(correction_selection) X(datum) X(diff_mode) X(dynamics) X(elevation_mask) X(geoidal_model)  \
    X(meas_use) X(mbrtk_fix_baseline) X(mbrtk_extrapolate) X(mbrtk_incline) X(pdop_limit)         \
    X(rapid_recovery) X(rtcm_version) X(rtg_use_mode) X(rtk_max_age) X(rtk_multipath)             \
    X(rtk_fix_mode) X(rtk_float_timeout) X(rtk_l1) X(rtk_glonass) X(rtk_x) X(sbas_geofence)        \
    X(sbas_prns) X(solid_earth_tide) X(sf_alm_switch_mode) X(vertical_mode) X(bluetooth_pin)       \
    X(bluetooth_state) X(ethernet_config) X(ethernet_vcom) X(talker_id) X(gga_mode) X(greeting)   \
    X(monitor_rate) X(nmea_standard) X(ntrip_config) X(output) X(pps_config)                      \
    X(serial_port_config) X(serial_rs232_mode) X(usb_mode) X(web_control) X(wrapped_corr_output)

// Text forms of the family's enumerations in the settings store: the stream
// output writes the text, the text reader sets the value from a text.
#define MISKET_TEXT_ENUMS(X)                                                                       \
    X(misket_port_t)                                                                               \
    X(misket_diff_mode_t::mode_t)                                                                  \
    X(misket_ant_align_t::mode_t)                                                                  \
    X(misket_correction_net_priority_t::priority_t)                                                \
    X(misket_correction_selection_t::selection_t)                                                  \
    X(misket_datum_t::output_datum_t)                                                              \
    X(misket_dynamics_t::mode_t)                                                                   \
    X(misket_ethernet_vcom_t::mode_t)                                                              \
    X(misket_talker_id_t::mode_t)                                                                  \
    X(misket_geoidal_model_t::model_t)                                                             \
    X(misket_gga_mode_t::mode_t)                                                                   \
    X(misket_gga_mode_t::quality_t)                                                                \
    X(misket_nmea_standard_t::std_t)                                                               \
    X(misket_ntrip_config_t::auto_conn_t)                                                          \
    X(misket_ntrip_config_t::device_t)                                                             \
    X(misket_ntrip_config_t::authentication_t)                                                     \
    X(misket_output_t::method_t)                                                                   \
    X(misket_rtg_use_mode_t::mode_t)                                                               \
    X(misket_rtk_multipath_t::mode_t)                                                              \
    X(misket_rtk_fix_mode_t::mode_t)                                                               \
    X(misket_rtk_glonass_t::state_t)                                                               \
    X(misket_rtk_glonass_t::type_t)                                                                \
    X(misket_sf_alm_switch_mode_t::mode_t)                                                         \
    X(misket_usb_mode_t::mode_t)                                                                   \
    X(misket_vertical_mode_t::mode_t)                                                              \
    X(misket_ethernet_config_t::ethernet_config_source_t)

#define MISKET_DECLARE_TEXT_OPS(E) DEVMSG_DECLARE_TEXT_OPS(E)
MISKET_TEXT_ENUMS(MISKET_DECLARE_TEXT_OPS)
#undef MISKET_DECLARE_TEXT_OPS

} // namespace vorn

#endif
