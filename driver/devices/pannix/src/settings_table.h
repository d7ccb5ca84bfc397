// The settings declared once each: query row, reply frame and view, device
// message, command builder and profile-save flag. Replies and requests of
// these settings are generated from `table_t`; the store's order of every
// single setting is `stored_t`.

#ifndef PANNIX_DRIVER_SETTINGS_TABLE_H
#define PANNIX_DRIVER_SETTINGS_TABLE_H

#include "device.h"

#include "reply_settings.h"

#include "devengine/settings_entries.h"

namespace family_settings {

using namespace fam;
using D = FAM_DEVICE;

#define SHARED_MSG(stem) FAM_MSG(stem)
#define SHARED_ROW(name) row_##name
#include "devengine/shared_setting_rows.inc"
#if FAM_IS_TORVEL
#include "devengine/shared_mbrtk_rows.inc"
#endif
#undef SHARED_MSG
#undef SHARED_ROW

// ---- configuration replies taken by the table (datum, geoid model, GGA
// mode, NTRIP PPP): their requests and store follow from the entries ----
using datum_s = devengine::datum_entry_t<FAM_MSG(datum), msg_datum_t, build_datum_t, row_datum, msg_id_datum, true>;
using geoidal_model_s =
    devengine::keyword_t<FAM_MSG(geoidal_model), msg_geoidal_model_t, build_geoidal_model_t, row_geoidal_model,
                         msg_id_geoidal_model, geoid_t, geoidal_models, &FAM_MSG(geoidal_model)::model,
                         &msg_geoidal_model_t::get_model, &build_geoidal_model_t::set_model>;
using gga_mode_s =
    devengine::gga_mode_entry_t<FAM_MSG(gga_mode), msg_gga_mode_t, build_gga_mode_t, row_gga_mode, msg_id_gga_mode, true>;
// Not kept in the settings store.
struct ntrip_ppp_s : ntrip_ppp_entry_t<FAM_MSG(ntrip_ppp), msg_ntrip_ppp_t, build_ntrip_ppp_t, row_ntrip_ppp,
                                       msg_id_ntrip_ppp> {
    static constexpr bool stored = false;
};
// ---- end of the configuration replies ----

// clang-format off
using table_t = devengine::settings_table_t<
    datum_s, devengine::stored_only_t<FAM_MSG(diff_mode)>, pps_config_s, vertical_mode_s FAM_TORVEL_ONLY(, ant_align_s), dynamics_s, sbas_geofence_s, rtcm_version_s,
    FAM_TORVEL_ONLY(mbrtk_extrapolate_s, mbrtk_fix_baseline_s,) talker_id_s FAM_TORVEL_ONLY(, mbrtk_incline_s),
    elevation_mask_s, geoidal_model_s, gga_mode_s, ntrip_ppp_s, meas_use_s, pdop_limit_s, rapid_recovery_s, base_name_s, base_position_s, rtk_fix_mode_s,
    rtk_float_timeout_s, rtk_multipath_s, rtk_max_age_s, sbas_prns_s, solid_earth_tide_s, usb_mode_s>;
// clang-format on

// ---- stored settings: the save and load order ----
// The single settings in the store's order (alphabetical by message), each
// saved once the receiver reported it and read back for the replay. The
// load reads the correction service's use mode before the RTCM version;
// the save writes it after.
//
// The replay sends every stored single setting back through its request,
// as a request of the application: one the driver has no request for (the
// dual-antenna mode, antenna heights and names, RTK GLONASS and L1 use,
// Bluetooth, the remote antenna, ...; the antenna alignment and multi-base
// settings of a pannix) is dropped there, as the application's own would
// be. Those marked USER_SET (the RTK, base, PPS, 2D mode, measurement and
// USB settings; the multi-base settings and the antenna alignment) go back
// only when the user set them and the receiver accepted them: otherwise the
// receiver keeps them as it has them.
template <class M, bool after_next = false>
using stored_s = devengine::stored_only_t<M, after_next>;
#define STORED(stem) stored_s<FAM_MSG(stem)>
#define USER_SET(stem) devengine::replay_column_t<STORED(stem), devengine::replay_t::when_user_set>
// clang-format off
using stored_t = devengine::settings_table_t<
    USER_SET(ant_align), STORED(ant_dual_mode), STORED(ant_height), STORED(ant_info), STORED(ant_remote),
    STORED(auto_schedule_dtm), USER_SET(base_name), USER_SET(base_position), STORED(bluetooth_pin),
    STORED(bluetooth_state), STORED(correction_net_priority), STORED(correction_sat_select),
    STORED(correction_selection), STORED(datum), STORED(diff_mode), STORED(dynamics), STORED(elevation_mask),
    STORED(geoidal_model), STORED(gga_mode), STORED(greeting), USER_SET(mbrtk_extrapolate),
    USER_SET(mbrtk_fix_baseline), STORED(mbrtk_incline), USER_SET(meas_use), STORED(monitor_rate),
    STORED(nmea_standard), STORED(pdop_limit), USER_SET(pps_config), STORED(rapid_recovery),
    stored_s<FAM_MSG(rtg_use_mode), true>, STORED(rtcm_version), USER_SET(rtk_fix_mode), USER_SET(rtk_float_timeout),
    STORED(rtk_glonass), STORED(rtk_l1), USER_SET(rtk_max_age), USER_SET(rtk_multipath), STORED(sbas_geofence),
    STORED(sbas_prns), STORED(sf_alm_switch_mode), STORED(solid_earth_tide), STORED(talker_id), USER_SET(usb_mode),
    USER_SET(vertical_mode), STORED(web_control), STORED(wrapped_corr_output)>;
// clang-format on
#undef USER_SET
#undef STORED
// ---- end of stored settings ----

} // namespace family_settings

#endif
