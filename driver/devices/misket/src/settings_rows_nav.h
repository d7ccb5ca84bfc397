// The misket settings of the solution: dynamics, masks and limits, RTK and
// differential options, the base station and the measurement use. Each
// struct is one setting, its reply read and its command written side by
// side; keyword tables serve both directions.

#ifndef MISKET_SETTINGS_ROWS_NAV_H
#define MISKET_SETTINGS_ROWS_NAV_H

#include "settings_shapes.h"

#include "devengine/settings_entries.h"


namespace misket_settings {

using namespace misket;
using namespace vorn;

// The entries the families share, with the misket names.
// clang-format off
using dynamics_s = devengine::dynamics_entry_t<misket_dynamics_t, msg_dynamics_t, build_dynamics_t, D::row_dynamics, msg_id_dynamics, true>;
using elevation_mask_s = devengine::elevation_mask_entry_t<misket_elevation_mask_t, msg_nav_elev_mask_t, build_nav_elev_mask_t, D::row_nav_elev_mask, msg_id_nav_elev_mask, true>;
using vertical_mode_s = devengine::vertical_mode_entry_t<misket_vertical_mode_t, msg_2dnavmode_t, build_2dnavmode_t, D::row_2dnavmode, msg_id_2dnavmode, true>;
using rapid_recovery_s = devengine::rapid_recovery_entry_t<misket_rapid_recovery_t, msg_rapid_recovery_t, build_rapid_recovery_t, D::row_rapid_recovery, msg_id_rapid_recovery, true>;
using rtcm_version_s = devengine::rtcm_version_entry_t<misket_rtcm_version_t, msg_enable_rtcm23_t, build_enable_rtcm23_t, D::row_enable_rtcm23, msg_id_enable_rtcm23, true>;
using mbrtk_fix_baseline_s = devengine::fix_baseline_entry_t<misket_mbrtk_fix_baseline_t, msg_fix_baseline_t, build_fix_baseline_t, D::row_fix_baseline, msg_id_fix_baseline, true>;
using mbrtk_incline_s = devengine::incline_entry_t<misket_mbrtk_incline_t, msg_incline_constr_t, build_incline_constr_t, D::row_incline_constr, msg_id_incline_constr, false>;
using rtk_glonass_s = devengine::rtk_glonass_entry_t<misket_rtk_glonass_t, msg_3rd_party_rtk_glonass_t, build_3rd_party_rtk_glonass_t, D::row_3rd_party_rtk_glonass, msg_id_3rd_party_rtk_glonass, true>;
using base_position_s = devengine::base_position_entry_t<misket_base_position_t, msg_ref_stn_pos_t, build_ref_stn_pos_t, D::row_ref_stn_pos, msg_id_ref_stn_pos, true>;
using meas_use_s = devengine::meas_use_entry_t<misket_meas_use_t, msg_nav_meas_use_t, build_nav_meas_use_t, D::row_nav_meas_use, msg_id_nav_meas_use, true>;
using sbas_prns_s = devengine::sbas_prns_entry_t<misket_sbas_prns_t, msg_sbas_list_t, build_sbas_list_t, D::row_sbas_list, msg_id_sbas_list, true>;

using pdop_limit_s = field_t<misket_pdop_limit_t, msg_pdop_limit_t, build_pdop_limit_t, D::row_pdop_limit, msg_id_pdop_limit, decltype(misket_pdop_limit_t::limit), &misket_pdop_limit_t::limit, &msg_pdop_limit_t::get_limit, &build_pdop_limit_t::set_limit>;
using rtk_max_age_s = field_t<misket_rtk_max_age_t, msg_rtk_timeout_t, build_rtk_timeout_t, D::row_rtk_timeout, msg_id_rtk_timeout, decltype(misket_rtk_max_age_t::max_age), &misket_rtk_max_age_t::max_age, &msg_rtk_timeout_t::get_timeout, &build_rtk_timeout_t::set_timeout>;
using rtk_float_timeout_s = field_t<misket_rtk_float_timeout_t, msg_rtk_float_timeout_t, build_rtk_float_timeout_t, D::row_rtk_float_timeout, msg_id_rtk_float_timeout, decltype(misket_rtk_float_timeout_t::timeout), &misket_rtk_float_timeout_t::timeout, &msg_rtk_float_timeout_t::get_timeout, &build_rtk_float_timeout_t::set_timeout>;
using base_name_s = field_t<misket_base_name_t, msg_ref_name_t, build_ref_name_t, D::row_ref_name, msg_id_ref_name, decltype(misket_base_name_t::name), &misket_base_name_t::name, &msg_ref_name_t::get_name, &build_ref_name_t::set_name>;

// The corrected-orbit (RTG) constellations.
struct rtg_use_mode_s : keyword_t<misket_rtg_use_mode_t, msg_starfire_mode_t, build_starfire_mode_t, D::row_starfire_mode, msg_id_starfire_mode, misket_rtg_use_mode_t::mode_t, devengine::rtg_words_t<misket_rtg_use_mode_t, msg_starfire_mode_t>::rows, &misket_rtg_use_mode_t::mode, &msg_starfire_mode_t::get_mode, &build_starfire_mode_t::set_mode> {
    // The store writes the RTCM version first and loads it second.
    static constexpr bool save_after_next = true;
    // The receiver is never asked for STARFIREMODE: its row is only re-armed.
    static constexpr bool queried = false;
};
// clang-format on

} // namespace misket_settings

#endif
