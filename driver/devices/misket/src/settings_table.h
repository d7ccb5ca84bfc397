// The misket settings declared once each: query row, reply frame and view,
// device message, command builder, profile-save flag and, where the setting
// is a keyword, its keyword table read both ways. Replies, requests, the
// query binding and the save and load of these settings are generated from
// this list; its order is the order of the load.

#ifndef MISKET_SETTINGS_TABLE_H
#define MISKET_SETTINGS_TABLE_H

#include "settings_rows_equipment.h"
#include "settings_rows_nav.h"
#include "settings_shapes.h"

namespace misket_settings {

// ---- keyword tables ----
using geoid_t = vorn::misket_family_t::geoidal_model_t;
inline const keyword_row_t<geoid_t> geoidal_models[] = {
    {&misket::msg_geoidal_model_t::model_none, vorn::misket_family_t::none},
    {&misket::msg_geoidal_model_t::model_ggm02, vorn::misket_family_t::ggm02},
    {&misket::msg_geoidal_model_t::model_geoidal99, vorn::misket_family_t::geoidal99},
    {&misket::msg_geoidal_model_t::model_egm2008, vorn::misket_family_t::egm2008},
    {&misket::msg_geoidal_model_t::model_default, vorn::misket_family_t::default_model}};


// clang-format off
using rtk_x_s = on_off_t<misket_rtk_x_t, msg_3rd_party_rtk_x_t, build_3rd_party_rtk_x_t, D::row_3rd_party_rtk_x, msg_id_3rd_party_rtk_x, true, &misket_rtk_x_t::enabled, false>;
using rtk_l1_s = on_off_t<misket_rtk_l1_t, msg_set_l1_rtk_t, build_set_l1_rtk_t, D::row_set_l1_rtk, msg_id_set_l1_rtk, true, &misket_rtk_l1_t::enabled>;
using auto_schedule_dtm_s = on_off_t<misket_auto_schedule_dtm_t, msg_auto_schedule_dtm_t, build_auto_schedule_dtm_t, D::row_auto_schedule_dtm, msg_id_auto_schedule_dtm, false, &misket_auto_schedule_dtm_t::enabled>;
using mbrtk_extrapolate_s = on_off_t<misket_mbrtk_extrapolate_t, msg_extrap_base_t, build_extrap_base_t, D::row_extrap_base, msg_id_extrap_base, false, &misket_mbrtk_extrapolate_t::enabled>;
using solid_earth_tide_s = on_off_t<misket_solid_earth_tide_t, msg_solid_earth_tide_t, build_solid_earth_tide_t, D::row_solid_earth_tide, msg_id_solid_earth_tide, true, &misket_solid_earth_tide_t::use_set>;
using greeting_s = on_off_t<misket_greeting_t, msg_greeting_t, build_greeting_t, D::row_greeting, msg_id_greeting, true, &misket_greeting_t::enabled>;
using sbas_geofence_s = on_off_t<misket_sbas_geofence_t, msg_enable_geofence_t, build_enable_geofence_t, D::row_enable_geofence, msg_id_enable_geofence, true, &misket_sbas_geofence_t::enabled>;
using rtk_fix_mode_s = keyword_t<misket_rtk_fix_mode_t, msg_rtk_fix_mode_t, build_rtk_fix_mode_t, D::row_rtk_fix_mode, msg_id_rtk_fix_mode, misket_rtk_fix_mode_t::mode_t, devengine::fix_mode_words_t<misket_rtk_fix_mode_t, msg_rtk_fix_mode_t>::rows, &misket_rtk_fix_mode_t::mode, &msg_rtk_fix_mode_t::get_mode, &build_rtk_fix_mode_t::set_mode>;
using rtk_multipath_s = keyword_t<misket_rtk_multipath_t, msg_rtk_multipath_t, build_rtk_multipath_t, D::row_rtk_multipath, msg_id_rtk_multipath, misket_rtk_multipath_t::mode_t, devengine::multipath_words_t<misket_rtk_multipath_t, msg_rtk_multipath_t>::rows, &misket_rtk_multipath_t::mode, &msg_rtk_multipath_t::get_mode, &build_rtk_multipath_t::set_mode>;
using talker_id_s = keyword_t<misket_talker_id_t, msg_force_talker_id_t, build_force_talker_id_t, D::row_force_talker_id, msg_id_force_talker_id, misket_talker_id_t::mode_t, devengine::talker_words_t<misket_talker_id_t, msg_force_talker_id_t>::rows, &misket_talker_id_t::mode, &msg_force_talker_id_t::get_mode, &build_force_talker_id_t::set_mode>;
using geoidal_model_s = keyword_t<misket_geoidal_model_t, msg_geoidal_model_t, build_geoidal_model_t, D::row_geoidal_model, msg_id_geoidal_model, geoid_t, geoidal_models, &misket_geoidal_model_t::model, &msg_geoidal_model_t::get_model, &build_geoidal_model_t::set_model>;

// The settings whose replies or requests are the driver's own handlers keep
// their place in the store's order: Bluetooth (one reply frame for several
// rows), datum (user datum groups), differential mode (re-arms the base's
// output row), monitor rate (an OUTPUT listing, not a reply), web interface
// and wrapped correction output (their replies depend on the link state).
template <class M>
using stored_s = devengine::stored_only_t<M>;

// The load order; the save takes the RTCM version before the RTG mode
// (rtg_use_mode_s). RTK-X is never asked for (its row is only re-armed)
// and, like the Wi-Fi radio and passkey, never stored.
using table_t = devengine::settings_table_t<
    ant_align_s, ant_dual_mode_s, ant_height_s, ant_info_s, ant_remote_s, auto_schedule_dtm_s, base_name_s,
    base_position_s, stored_s<misket_bluetooth_pin_t>, stored_s<misket_bluetooth_state_t>, correction_net_priority_s,
    correction_sat_select_s, correction_selection_s, stored_s<misket_datum_t>, stored_s<misket_diff_mode_t>, dynamics_s,
    elevation_mask_s, geoidal_model_s, gga_mode_s, greeting_s, mbrtk_extrapolate_s, mbrtk_fix_baseline_s,
    mbrtk_incline_s, meas_use_s, stored_s<misket_monitor_rate_t>, nmea_standard_s, ntrip_config_s, pdop_limit_s,
    pps_config_s, rapid_recovery_s, rtg_use_mode_s, rtcm_version_s, rtk_fix_mode_s, rtk_float_timeout_s,
    rtk_glonass_s, rtk_l1_s, rtk_max_age_s, rtk_multipath_s, sbas_geofence_s, sbas_prns_s, sf_alm_switch_mode_s,
    solid_earth_tide_s, talker_id_s, usb_mode_s, vertical_mode_s, stored_s<misket_web_control_t>,
    stored_s<misket_wrapped_corr_output_t>,
    rtk_x_s, wifi_control_s, wifi_passkey_s>;
// clang-format on

} // namespace misket_settings

#endif
