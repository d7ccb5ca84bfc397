// The dalrek settings whose reply and request the settings table generates:
// the entries the maker's families share (devengine/settings_entries.h)
// with the dalrek names, and the dalrek-only ones, each struct one setting
// with its reply read and its command written side by side.

#ifndef DALREK_SETTINGS_ROWS_H
#define DALREK_SETTINGS_ROWS_H

#include "dalrek_device.h"

#include "devengine/config_replies.h"
#include "devengine/settings_entries.h"
#include "devengine/settings_names.h"
#include "devengine/settings_shapes.h"

#include <cstddef>

namespace dalrek_settings {

using namespace dalrek;
using namespace vorn;
using namespace devengine::settings_names;
using D = dalrek_device_t;

// ---- one antenna: height, slant range and radius; name, serial and set-up ----
struct ant_height_s : entry_t<dalrek_ant_height_t, msg_ant_height_t, build_ant_height_t, D::row_ant_height, msg_id_ant_height, true> {
    // Only the on/off state is required: a reply without it is refused, while one without some of
    // the lengths is still accepted. A true result therefore means the state was reported, not
    // that every length was.
    static bool read(const view_t& v, msg_t& d)
    {
        // Tested before the lengths are zeroed, so a reply refused here leaves the height, slant
        // range and radius that d already held.
        if (!v.get_state(d.use_height))
            return false;
        // the lengths the receiver leaves out are 0
        d.height = d.slant_range = d.radius = 0;
        // The getters' results are dropped on purpose, because a missing length is no error. This
        // works only after the zeroing above: a reply with the state and a height of 1.5 gives
        // height 1.5, slant range 0 and radius 0, not lengths left from an earlier reply.
        v.get_height(d.height), v.get_slant_range(d.slant_range), v.get_radius(d.radius);
        return true;
    }
    // Refuses nothing: the message's values go to the builder unchecked and the result is true
    // whatever they are.
    static bool write(const msg_t& m, builder_t& b)
    {
        // The three lengths are written even when use_height is false. A length that read filled
        // in as 0 therefore goes back as an explicit 0 when the setting is replayed, not as a
        // field left out.
        b.set_state(m.use_height), b.set_height(m.height), b.set_slant_range(m.slant_range), b.set_radius(m.radius);
        return true;
    }
};
// The closing true makes the request also ask for a save of the receiver's profile. Entries for
// settings the profile does not keep, such as ant_remote_s, pass false there. Change it only
// together with what the receiver really stores.
struct ant_info_s : entry_t<dalrek_ant_info_t, msg_ant_info_t, build_ant_info_t, D::row_ant_info, msg_id_ant_info, true> {
    // All three fields are required, unlike the lengths of ant_height_s. The && chain stops at the
    // first one missing, so with a name but no serial the result is false, the set-up id is not
    // asked for, and d may already hold the new name. The caller must not use d after false.
    static bool read(const view_t& v, msg_t& d) { return v.get_name(d.name) && v.get_serial(d.serial) && v.get_setup_id(d.ant_id); }
    // Sends name, serial and set-up id together, since one command carries the whole description.
    // To change one of them the message must hold the current values of the other two, or they are
    // overwritten.
    static bool write(const msg_t& m, builder_t& b)
    {
        b.set_name(m.name), b.set_serial(m.serial), b.set_setup_id(m.ant_id);
        return true;
    }
};

// ---- COM2's electrical mode ----
struct serial_mode_s : entry_t<dalrek_serial_mode_t, msg_serial_mode_t, build_serial_mode_t, D::row_serial_mode, msg_id_serial_mode, true> {
    // One table serves both directions, so the word read and the word written cannot drift apart.
    // The mode_rs422 word is read as rs232 = false, and false is written as mode_rs422 again. Both
    // values of the bool need a row here, because write relies on finding one.
    static inline const keyword_row_t<bool> modes[] = {{&msg_serial_mode_t::mode_rs232, true}, {&msg_serial_mode_t::mode_rs422, false}};
    static bool read(const view_t& v, msg_t& d)
    {
        std::string s;
        // The mode is taken as text first and then looked up. A reply without a mode ends before
        // the lookup, and otherwise the lookup's own result is returned, so a word that is not in
        // the table does not pass as one of the two modes.
        return v.get_mode(s) && value_of(modes, s, d.rs232);
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        // The looked-up word is dereferenced without a test. That holds because a bool has two
        // values and modes has a row for each; removing a row, or turning the field into a wider
        // enum, would need a check here.
        b.set_mode(*word_of(modes, m.rs232));
        return true;
    }
};

// ---- the mount points the NTRIP client connects to by itself ----
struct mp_auto_connect_s
    : entry_t<dalrek_mp_auto_connect_t, msg_mp_auto_connect_t, build_mp_auto_connect_t, D::row_mp_auto_connect, msg_id_mp_auto_connect, true> {
    // Shared by read and write, so both directions cut the list at the same length and a list that
    // was read can be written back whole.
    static constexpr std::size_t max_mount_points = 10;
    static bool read(const view_t& v, msg_t& d)
    {
        // The switch must be present. It is tested before the list is cleared, so a refused reply
        // leaves the earlier mount points in d.
        if (!v.get_enabled(d.enabled))
            return false;
        // The names below are appended, so without this a message used before would grow: three
        // old names and two reported ones would make five.
        d.mount_points.clear();
        std::string name;
        // The size is tested before the getter runs, so after ten names an eleventh is not asked
        // for. The first index without a name ends the list: with two names, indexes 0 and 1 are
        // stored and the failing index 2 stops the loop. No names at all gives an empty list, and
        // the read still succeeds.
        for (unsigned i = 0; d.mount_points.size() < max_mount_points && v.get_mount_point(i, name); ++i)
            d.mount_points.push_back(name);
        return true;
    }
    // The names are written whether the switch is on or off, so turning automatic connection off
    // does not drop the list from the command. An empty list sends the switch alone.
    static bool write(const msg_t& m, builder_t& b)
    {
        b.set_enabled(m.enabled);
        // Names past the limit are left out without failing the request: of twelve, those at
        // indexes 0 to 9 are sent, in the message's order. The message itself keeps all twelve.
        for (std::size_t i = 0; i < m.mount_points.size() && i < max_mount_points; ++i)
            b.add_mount_point(m.mount_points[i]);
        return true;
    }
};

// ---- the wrapped correction output: on ("SET") or off, and its port ----
struct wrapped_s : entry_t<dalrek_wrapped_corr_output_t, msg_wrapped_rtk_t, build_wrapped_rtk_t, D::row_wrapped_rtk, msg_id_wrapped_rtk, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        // The shared reader is given the receiver's word for off, the same one write sends, and a
        // port lookup built on this device type. Both must stay in step with write, or a setting
        // that was saved would not replay as it was reported.
        return devengine::read_wrapped(v, d, msg_constants_t::off_str, devengine::port_of_t<D>());
    }
    // Can refuse, unlike the writes of the other structs above: a port the receiver has no name
    // for gives false.
    static bool write(const msg_t& m, builder_t& b)
    {
        // Looked up before the builder is touched, so a refusal leaves no half-filled command. The
        // port is needed for switching off as well: enabled = false with an unnamed port is
        // refused too.
        const std::string* port = D::port_to_string(m.port);
        if (!port)
            return false;
        // The state is a keyword, not a flag: "SET" for on, the common off word otherwise. The
        // port follows in both cases.
        b.set_state(m.enabled ? msg_wrapped_rtk_t::state_set : msg_constants_t::off_str);
        b.set_port(*port);
        return true;
    }
};

// ---- keyword tables of the dalrek words ----
// (The remote antenna, the moving base's extrapolation and incline and the
// automatic DTM schedule are not kept in the receiver's profile: their
// requests ask for no profile save.)
using geoid_t = dalrek_geoidal_model_t::model_t;
// Used by geoidal_model_s for the reply and the request alike, so each model needs its row here to
// be both read and set. The default has a word of its own and stays default_model in the message;
// it is not turned into the model it selects.
inline const keyword_row_t<geoid_t> geoidal_models[] = {{&msg_geoidal_model_t::model_none, dalrek_family_t::none},
                                                        {&msg_geoidal_model_t::model_ggm02, dalrek_family_t::ggm02},
                                                        {&msg_geoidal_model_t::model_geoidal99, dalrek_family_t::geoidal99},
                                                        {&msg_geoidal_model_t::model_default, dalrek_family_t::default_model}};
// The NTRIP client connects through the Ethernet port or the modem.
inline const keyword_row_t<dalrek_ntrip_config_t::device_t> ntrip_devices[] = {
    {&msg_ntrip_config_t::device_eth, dalrek_ntrip_config_t::ethernet}, {&msg_ntrip_config_t::device_mobile, dalrek_ntrip_config_t::modem}};

// clang-format off
using dynamics_s = devengine::dynamics_entry_t<dalrek_dynamics_t, msg_dynamics_t, build_dynamics_t, D::row_dynamics, msg_id_dynamics, true>;
using elev_mask_s = devengine::elevation_mask_entry_t<dalrek_elev_mask_t, msg_nav_elev_mask_t, build_nav_elev_mask_t, D::row_nav_elev_mask, msg_id_nav_elev_mask, true>;
using pdop_limit_s = field_t<dalrek_pdop_limit_t, msg_pdop_limit_t, build_pdop_limit_t, D::row_pdop_limit, msg_id_pdop_limit, decltype(dalrek_pdop_limit_t::limit), &dalrek_pdop_limit_t::limit, &msg_pdop_limit_t::get_limit, &build_pdop_limit_t::set_limit>;
using vert_mode_s = devengine::vertical_mode_entry_t<dalrek_vert_mode_t, msg_2dnavmode_t, build_2dnavmode_t, D::row_2dnavmode, msg_id_2dnavmode, true>;
using set_s = on_off_t<dalrek_set_t, msg_solid_earth_tide_t, build_solid_earth_tide_t, D::row_solid_earth_tide, msg_id_solid_earth_tide, true, &dalrek_set_t::use_set>;
using ant_align_s = devengine::ant_align_entry_t<dalrek_ant_align_t, msg_ant_align_t, build_ant_align_t, D::row_ant_align, msg_id_ant_align, true>;
using ant_remote_s = devengine::ant_remote_entry_t<dalrek_ant_remote_t, msg_ant_remote_t, build_ant_remote_t, D::row_ant_remote, msg_id_ant_remote, false>;
using rtk_max_age_s = field_t<dalrek_rtk_max_age_t, msg_rtk_timeout_t, build_rtk_timeout_t, D::row_rtk_timeout, msg_id_rtk_timeout, decltype(dalrek_rtk_max_age_t::max_age), &dalrek_rtk_max_age_t::max_age, &msg_rtk_timeout_t::get_timeout, &build_rtk_timeout_t::set_timeout>;
using rtk_multipath_s = keyword_t<dalrek_rtk_multipath_t, msg_rtk_multipath_t, build_rtk_multipath_t, D::row_rtk_multipath, msg_id_rtk_multipath, dalrek_rtk_multipath_t::mode_t, devengine::multipath_words_t<dalrek_rtk_multipath_t, msg_rtk_multipath_t>::rows, &dalrek_rtk_multipath_t::mode, &msg_rtk_multipath_t::get_mode, &build_rtk_multipath_t::set_mode>;
using rtk_fix_mode_s = keyword_t<dalrek_rtk_fix_mode_t, msg_rtk_fix_mode_t, build_rtk_fix_mode_t, D::row_rtk_fix_mode, msg_id_rtk_fix_mode, dalrek_rtk_fix_mode_t::mode_t, devengine::fix_mode_words_t<dalrek_rtk_fix_mode_t, msg_rtk_fix_mode_t>::rows, &dalrek_rtk_fix_mode_t::mode, &msg_rtk_fix_mode_t::get_mode, &build_rtk_fix_mode_t::set_mode>;
using rtk_float_timeout_s = field_t<dalrek_rtk_float_timeout_t, msg_rtk_float_timeout_t, build_rtk_float_timeout_t, D::row_rtk_float_timeout, msg_id_rtk_float_timeout, decltype(dalrek_rtk_float_timeout_t::timeout), &dalrek_rtk_float_timeout_t::timeout, &msg_rtk_float_timeout_t::get_timeout, &build_rtk_float_timeout_t::set_timeout>;
using rtk_l1_s = on_off_t<dalrek_rtk_l1_t, msg_set_l1_rtk_t, build_set_l1_rtk_t, D::row_set_l1_rtk, msg_id_set_l1_rtk, true, &dalrek_rtk_l1_t::enabled>;
using rtk_glonass_s = devengine::rtk_glonass_entry_t<dalrek_rtk_glonass_t, msg_3rd_party_rtk_glonass_t, build_3rd_party_rtk_glonass_t, D::row_3rd_party_rtk_glonass, msg_id_3rd_party_rtk_glonass, true>;
using rtk_x_s = on_off_t<dalrek_rtk_x_t, msg_3rd_party_rtk_x_t, build_3rd_party_rtk_x_t, D::row_3rd_party_rtk_x, msg_id_3rd_party_rtk_x, true, &dalrek_rtk_x_t::enabled>;
using mbrtk_extrapolate_s = on_off_t<dalrek_mbrtk_extrapolate_t, msg_extrap_base_t, build_extrap_base_t, D::row_extrap_base, msg_id_extrap_base, false, &dalrek_mbrtk_extrapolate_t::enabled>;
using mbrtk_fix_baseline_s = devengine::fix_baseline_entry_t<dalrek_mbrtk_fix_baseline_t, msg_fix_baseline_t, build_fix_baseline_t, D::row_fix_baseline, msg_id_fix_baseline, true>;
using mbrtk_incline_s = devengine::incline_entry_t<dalrek_mbrtk_incline_t, msg_incline_constr_t, build_incline_constr_t, D::row_incline_constr, msg_id_incline_constr, false>;
using pps_s = devengine::pps_entry_t<dalrek_pps_t, msg_1pps_t, build_1pps_t, D::row_1pps, msg_id_1pps, true>;
using base_name_s = field_t<dalrek_base_name_t, msg_ref_name_t, build_ref_name_t, D::row_ref_name, msg_id_ref_name, decltype(dalrek_base_name_t::name), &dalrek_base_name_t::name, &msg_ref_name_t::get_name, &build_ref_name_t::set_name>;
using base_pos_s = devengine::base_position_entry_t<dalrek_base_pos_t, msg_ref_stn_pos_t, build_ref_stn_pos_t, D::row_ref_stn_pos, msg_id_ref_stn_pos, true>;
using corr_sat_select_s = devengine::corr_sat_select_entry_t<dalrek_corr_sat_select_t, msg_starfire_alt_sat_t, build_starfire_alt_sat_t, D::row_starfire_alt_sat, msg_id_starfire_alt_sat, true>;
using corr_net_priority_s = keyword_t<dalrek_corr_net_priority_t, msg_sf_net_priority_t, build_sf_net_priority_t, D::row_sf_net_priority, msg_id_sf_net_priority, dalrek_corr_net_priority_t::priority_t, devengine::net_priority_words_t<dalrek_corr_net_priority_t, msg_sf_net_priority_t>::rows, &dalrek_corr_net_priority_t::priority, &msg_sf_net_priority_t::get_priority, &build_sf_net_priority_t::set_priority>;
using geoidal_model_s = keyword_t<dalrek_geoidal_model_t, msg_geoidal_model_t, build_geoidal_model_t, D::row_geoidal_model, msg_id_geoidal_model, geoid_t, geoidal_models, &dalrek_geoidal_model_t::model, &msg_geoidal_model_t::get_model, &build_geoidal_model_t::set_model>;
using gga_mode_s = devengine::gga_mode_entry_t<dalrek_gga_mode_t, msg_gga_mode_t, build_gga_mode_t, D::row_gga_mode, msg_id_gga_mode, true>;
using meas_use_s = devengine::meas_use_entry_t<dalrek_meas_use_t, msg_nav_meas_use_t, build_nav_meas_use_t, D::row_nav_meas_use, msg_id_nav_meas_use, true>;
using sbas_geofence_s = on_off_t<dalrek_sbas_geofence_t, msg_enable_geofence_t, build_enable_geofence_t, D::row_enable_geofence, msg_id_enable_geofence, true, &dalrek_sbas_geofence_t::enabled>;
using sbas_prns_s = devengine::sbas_prns_entry_t<dalrek_sbas_prns_t, msg_sbas_list_t, build_sbas_list_t, D::row_sbas_list, msg_id_sbas_list, true>;
using eth_config_s = devengine::ip_config_entry_t<dalrek_eth_config_t, msg_ethconfig_t, build_ethconfig_t, D::row_ethconfig, msg_id_ethconfig, true>;
using greeting_s = on_off_t<dalrek_greeting_t, msg_greeting_t, build_greeting_t, D::row_greeting, msg_id_greeting, true, &dalrek_greeting_t::enabled>;
using ntrip_config_s = devengine::ntrip_config_entry_t<dalrek_ntrip_config_t, msg_ntrip_config_t, build_ntrip_config_t, D::row_ntrip_config, msg_id_ntrip_config, true, ntrip_devices>;
using talker_id_s = keyword_t<dalrek_talker_id_t, msg_force_talker_id_t, build_force_talker_id_t, D::row_force_talker_id, msg_id_force_talker_id, dalrek_talker_id_t::mode_t, devengine::talker_words_t<dalrek_talker_id_t, msg_force_talker_id_t>::rows, &dalrek_talker_id_t::mode, &msg_force_talker_id_t::get_mode, &build_force_talker_id_t::set_mode>;
using rtg_use_s = keyword_t<dalrek_rtg_use_t, msg_starfire_mode_t, build_starfire_mode_t, D::row_starfire_mode, msg_id_starfire_mode, dalrek_rtg_use_t::mode_t, devengine::rtg_words_t<dalrek_rtg_use_t, msg_starfire_mode_t>::rows, &dalrek_rtg_use_t::mode, &msg_starfire_mode_t::get_mode, &build_starfire_mode_t::set_mode>;
using rtcm_version_s = devengine::rtcm_version_entry_t<dalrek_rtcm_version_t, msg_enable_rtcm23_t, build_enable_rtcm23_t, D::row_enable_rtcm23, msg_id_enable_rtcm23, true>;
using nmea_standard_s = devengine::nmea_standard_entry_t<dalrek_nmea_standard_t, msg_msg_standard_t, build_msg_standard_t, D::row_msg_standard, msg_id_msg_standard, true>;
using sf_alm_switch_mode_s = devengine::sf_alm_switch_entry_t<dalrek_sf_alm_switch_mode_t, msg_set_sf_alm_switch_mode_t, build_set_sf_alm_switch_mode_t, D::row_set_sf_alm_switch_mode, msg_id_set_sf_alm_switch_mode, true>;
using rapid_recovery_s = devengine::rapid_recovery_entry_t<dalrek_rapid_recovery_t, msg_rapid_recovery_t, build_rapid_recovery_t, D::row_rapid_recovery, msg_id_rapid_recovery, true>;
using l1_fallback_s = on_off_t<dalrek_l1_fallback_t, msg_l1_fallback_t, build_l1_fallback_t, D::row_l1_fallback, msg_id_l1_fallback, true, &dalrek_l1_fallback_t::enabled>;
using auto_schedule_dtm_s = on_off_t<dalrek_auto_schedule_dtm_t, msg_auto_schedule_dtm_t, build_auto_schedule_dtm_t, D::row_auto_schedule_dtm, msg_id_auto_schedule_dtm, false, &dalrek_auto_schedule_dtm_t::enabled>;

// The settings whose reply and request the table generates, in the store's
// order (settings_table.h keeps the save and load orders).
using table_t = devengine::settings_table_t<
    elev_mask_s, pdop_limit_s, set_s, geoidal_model_s, gga_mode_s, vert_mode_s, dynamics_s, ant_align_s, ant_height_s,
    ant_info_s, ant_remote_s, rtk_max_age_s, rtk_float_timeout_s, rtk_multipath_s, rtk_fix_mode_s, rtk_l1_s,
    rtk_glonass_s, serial_mode_s, pps_s, base_name_s, base_pos_s, corr_sat_select_s, corr_net_priority_s, meas_use_s,
    eth_config_s, greeting_s, sbas_geofence_s, sbas_prns_s, ntrip_config_s, mbrtk_extrapolate_s, mbrtk_fix_baseline_s,
    mbrtk_incline_s, talker_id_s, rtg_use_s, rtcm_version_s, mp_auto_connect_s, nmea_standard_s, sf_alm_switch_mode_s,
    rapid_recovery_s, auto_schedule_dtm_s, rtk_x_s, l1_fallback_s, wrapped_s>;
// clang-format on

} // namespace dalrek_settings

#endif
