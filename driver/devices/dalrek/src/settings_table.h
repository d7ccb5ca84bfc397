// The dalrek settings declared once each. `table_t` (settings_rows.h)
// holds the settings whose reply and request the engine generates; the
// save and the load of the stored settings walk the pieces below in their
// own orders.

#ifndef DALREK_SETTINGS_TABLE_H
#define DALREK_SETTINGS_TABLE_H

#include "settings_rows.h"

namespace dalrek_settings {

template <class M>
using S = devengine::stored_only_t<M>;

// clang-format off
using first_t = devengine::settings_table_t<
    S<dalrek_elev_mask_t>, S<dalrek_pdop_limit_t>, S<dalrek_set_t>>;
using geoid_rows_t = devengine::settings_table_t<
    S<dalrek_geoidal_model_t>, S<dalrek_gga_mode_t>>;
using position_t = devengine::settings_table_t<
    S<dalrek_vert_mode_t>, S<dalrek_datum_t>, S<dalrek_dynamics_t>, S<dalrek_ant_align_t>,
    S<dalrek_ant_height_t>, S<dalrek_ant_info_t>, S<dalrek_ant_remote_t>, S<dalrek_rtk_max_age_t>,
    S<dalrek_rtk_float_timeout_t>, S<dalrek_rtk_multipath_t>, S<dalrek_rtk_fix_mode_t>, S<dalrek_rtk_l1_t>,
    S<dalrek_rtk_glonass_t>>;
using serial_to_base_t = devengine::settings_table_t<
    S<dalrek_serial_mode_t>, S<dalrek_pps_t>, S<dalrek_diff_mode_t>, S<dalrek_base_name_t>,
    S<dalrek_base_pos_t>, S<dalrek_corr_sat_select_t>, S<dalrek_corr_net_priority_t>>;
using drives_save_t = devengine::settings_table_t<
    S<dalrek_usb_mode_t>, S<dalrek_log_auto_start_t>, S<dalrek_meas_use_t>>;
using drives_load_t = devengine::settings_table_t<
    S<dalrek_meas_use_t>, S<dalrek_usb_mode_t>, S<dalrek_log_auto_start_t>>;
using network_to_dtm_t = devengine::settings_table_t<
    S<dalrek_eth_config_t>, S<dalrek_greeting_t>, S<dalrek_sbas_geofence_t>, S<dalrek_sbas_prns_t>,
    S<dalrek_ntrip_config_t>, S<dalrek_mbrtk_extrapolate_t>, S<dalrek_mbrtk_fix_baseline_t>,
    S<dalrek_mbrtk_incline_t>, S<dalrek_talker_id_t>, S<dalrek_rtg_use_t>, S<dalrek_bluetooth_state_t>,
    S<dalrek_bluetooth_pin_t>, S<dalrek_rtcm_version_t>, S<dalrek_monitor_rate_t>,
    S<dalrek_wrapped_corr_output_t>, S<dalrek_mp_auto_connect_t>, S<dalrek_nmea_standard_t>,
    S<dalrek_sf_alm_switch_mode_t>, S<dalrek_rapid_recovery_t>, S<dalrek_web_control_t>,
    S<dalrek_auto_schedule_dtm_t>>;
// clang-format on

// The save order: L1 fallback after the first three, the drives before the
// measurement use.
using save_order_t = devengine::concat_tables_t<first_t, devengine::settings_table_t<S<dalrek_l1_fallback_t>>, geoid_rows_t,
                                                position_t, serial_to_base_t, drives_save_t, network_to_dtm_t>;
// The load order, in pieces: the keyed settings go between them; L1
// fallback is not read (it is always replayed off).
using load_first_t = first_t;
using load_geoid_t = geoid_rows_t;
using load_position_t = position_t;
using load_rest_t = devengine::concat_tables_t<serial_to_base_t, drives_load_t, network_to_dtm_t>;

} // namespace dalrek_settings

#endif
