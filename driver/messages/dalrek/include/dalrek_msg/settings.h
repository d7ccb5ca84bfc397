#ifndef DALREK_MSG_SETTINGS_H
#define DALREK_MSG_SETTINGS_H

// Settings binding of the dalrek set: the text forms of the family's
// enumerations and the list of settings-bearing messages. Each of those
// messages has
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

// Every settings-bearing message, for code that walks all of them.
#define DALREK_SETTINGS_FOR_EACH(X)                                                                \
    X(elev_mask) X(pdop_limit) X(set) X(l1_fallback) X(ant_align) X(ant_height) X(ant_info)         \
    X(ant_remote) X(vert_mode) X(dynamics) X(rtk_max_age) X(rtk_multipath) X(rtk_fix_mode)         \
    X(rtk_float_timeout) X(rtk_l1) X(rtk_glonass) X(rtk_x) X(mbrtk_extrapolate)                   \
    X(mbrtk_fix_baseline) X(mbrtk_incline) X(port_comms) X(pps) X(output) X(diff_mode)             \
    X(base_name) X(base_pos) X(corr_sat_select) X(corr_net_priority) X(geoidal_model) X(gga_mode)  \
    X(usb_mode) X(log_auto_start) X(serial_mode) X(monitor_rate) X(meas_use) X(sbas_geofence)      \
    X(sbas_prns) X(eth_config) X(eth_vcom) X(greeting) X(ntrip_config) X(bluetooth_pin)            \
    X(bluetooth_state) X(talker_id) X(rtg_use) X(rtcm_version) X(wrapped_corr_output)              \
    X(mp_auto_connect) X(nmea_standard) X(sf_alm_switch_mode) X(rapid_recovery) X(web_control)     \
    X(auto_schedule_dtm) X(datum)

// Text forms of the family's enumerations in the settings store.
#define DALREK_TEXT_ENUMS(X)                                                                       \
    X(dalrek_port_t) X(dalrek_ant_align_t::mode_t) X(dalrek_vert_mode_t::mode_t)                   \
    X(dalrek_dynamics_t::mode_t) X(dalrek_rtk_multipath_t::mode_t) X(dalrek_rtk_fix_mode_t::mode_t) \
    X(dalrek_rtk_glonass_t::state_t) X(dalrek_rtk_glonass_t::type_t) X(dalrek_output_t::type_t)    \
    X(dalrek_diff_mode_t::mode_t) X(dalrek_corr_net_priority_t::priority_t)                        \
    X(dalrek_geoidal_model_t::model_t) X(dalrek_gga_mode_t::mode_t) X(dalrek_gga_mode_t::quality_t) \
    X(dalrek_usb_mode_t::mode_t) X(dalrek_eth_vcom_t::mode_t) X(dalrek_ntrip_config_t::auto_conn_t) \
    X(dalrek_ntrip_config_t::device_t) X(dalrek_ntrip_config_t::authentication_t)                  \
    X(dalrek_talker_id_t::mode_t) X(dalrek_rtg_use_t::mode_t) X(dalrek_nmea_standard_t::std_t)     \
    X(dalrek_sf_alm_switch_mode_t::mode_t) X(dalrek_datum_t::output_datum_t)

DALREK_TEXT_ENUMS(DEVMSG_DECLARE_TEXT_OPS)

} // namespace vorn

#endif
