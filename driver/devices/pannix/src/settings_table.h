// The settings declared once each: query row, reply frame and view, device
// message, command builder and profile-save flag. Replies, requests and the
// save and load of these settings are generated from the table.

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

} // namespace family_settings

#endif
