#ifndef PANNIX_MSG_SETTINGS_H
#define PANNIX_MSG_SETTINGS_H

// Settings binding of the pannix (or torvel) set: the key names, the text
// forms of the family's enumerations and the list of settings-bearing
// messages. Each of those messages has
//     void set_cfg(ZQConfig&, const std::string& prefix) const;
//     bool load_cfg(ZQConfig&, const std::string& prefix);
// The Bluetooth PIN is kept in the side file "<settings file>.secrets"
// (mode 0600), never in the settings file.

#include "pannix_msg/messages.h"

#include <devmsg/enum_text.h>
#include <devmsg/setting_keys.h>
#include <devmsg/settings_walk.h>

#include <iosfwd>
#include <string>

namespace vorn {

using namespace devmsg::keys;
using devmsg::antenna_prefix;

// Every settings-bearing message, for code that walks all of them.
#define PNX_SETTINGS_FOR_EACH(X)                                                                   \
    X(ant_align) X(ant_dual_mode) X(ant_height) X(ant_info) X(ant_remote) X(auto_schedule_dtm) X(base_name) \
    X(base_position) X(bluetooth_pin) X(bluetooth_state) X(correction_net_priority) X(correction_sat_select) \
    X(correction_selection) X(datum) X(diff_mode) X(dynamics) X(elevation_mask) X(ethernet_config)          \
    X(ethernet_vcom) X(geoidal_model) X(gga_mode) X(greeting) X(mbrtk_extrapolate) X(mbrtk_fix_baseline)   \
    X(mbrtk_incline) X(meas_use) X(monitor_rate) X(nmea_standard) X(output) X(pdop_limit) X(pps_config)     \
    X(rapid_recovery) X(rtcm_version) X(rtg_use_mode) X(rtk_fix_mode) X(rtk_float_timeout) X(rtk_glonass)  \
    X(rtk_l1) X(rtk_max_age) X(rtk_multipath) X(rtk_x) X(sbas_geofence) X(sbas_prns) X(serial_port_config) \
    X(serial_rs232_mode) X(sf_alm_switch_mode) X(solid_earth_tide) X(talker_id) X(usb_mode) X(vertical_mode) \
    X(web_control) X(wrapped_corr_output)

// Text forms of the family's enumerations in the settings store: the stream
// output writes the text, the text reader sets the value from a text. Each
// row is the message and its nested enumeration; the port is the set's own.
#define PNX_TEXT_ENUMS(X)                                                                          \
    X(diff_mode, mode_t) X(ant_align, mode_t) X(correction_net_priority, priority_t)                      \
    X(correction_selection, selection_t) X(datum, output_datum_t) X(dynamics, mode_t)                   \
    X(ethernet_vcom, mode_t) X(talker_id, mode_t) X(geoidal_model, model_t) X(gga_mode, mode_t)          \
    X(gga_mode, quality_t) X(gga_mode, corrections_scaling_t) X(nmea_standard, std_t) X(output, method_t) \
    X(rtg_use_mode, mode_t) X(rtk_multipath, mode_t) X(rtk_fix_mode, mode_t) X(rtk_glonass, state_t)      \
    X(rtk_glonass, type_t) X(sf_alm_switch_mode, mode_t) X(usb_mode, mode_t) X(vertical_mode, mode_t)     \
    X(ethernet_config, ethernet_config_source_t)

#define PNX_DECLARE_NESTED_TEXT_OPS(msg, e) DEVMSG_DECLARE_TEXT_OPS(PNX_N(msg##_t)::e)
DEVMSG_DECLARE_TEXT_OPS(PNX_N(port_t))
PNX_TEXT_ENUMS(PNX_DECLARE_NESTED_TEXT_OPS)
#undef PNX_DECLARE_NESTED_TEXT_OPS

} // namespace vorn

#endif
