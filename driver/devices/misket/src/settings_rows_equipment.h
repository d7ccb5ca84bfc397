// The misket settings of the equipment and the services: antennas, the
// USB port, the pulse output, NMEA options, the correction service, the
// NTRIP client and the Wi-Fi module. Each struct is one setting, its reply
// read and its command written side by side; keyword tables serve both
// directions.

#ifndef MISKET_SETTINGS_ROWS_EQUIPMENT_H
#define MISKET_SETTINGS_ROWS_EQUIPMENT_H

#include "settings_shapes.h"

#include "devengine/settings_entries.h"

#include "vorn/net_types.h"

#include <cstdlib>
#include <limits>

namespace misket_settings {

using namespace misket;
using namespace vorn;

// ---- antennas ----
// The dual-antenna mode is one of two words, kept as the word itself.
struct ant_dual_mode_s
    : entry_t<misket_ant_dual_mode_t, msg_ant_dual_mode_t, build_ant_dual_mode_t, D::row_ant_dual_mode, msg_id_ant_dual_mode, true> {
    static bool known(const std::string& mode)
    {
        return mode == msg_ant_dual_mode_t::mode_default || mode == msg_ant_dual_mode_t::mode_sfonly;
    }
    static bool read(const view_t& v, msg_t& d) { return v.get_mode(d.mode) && known(d.mode); }
    static bool write(const msg_t& m, builder_t& b)
    {
        if (!known(m.mode))
            return false;
        b.set_mode(m.mode);
        return true;
    }
};

// Height, slant range and radius of the first and the second antenna.
struct ant_height_s : entry_t<misket_ant_height_t, msg_ant_height_t, build_ant_height_t, D::row_ant_height, msg_id_ant_height, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        for (bool second : {false, true}) {
            auto& h = d.heights[second];
            if (!v.get_state(second, h.use_height) || !v.get_height(second, h.height)
                || !v.get_slant_range(second, h.slant_range) || !v.get_radius(second, h.radius))
                return false;
        }
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        for (bool second : {false, true}) {
            const auto& h = m.heights[second];
            b.set_state(second, h.use_height);
            b.set_height(second, h.height);
            b.set_slant_range(second, h.slant_range);
            b.set_radius(second, h.radius);
        }
        return true;
    }
};

// Name, serial number and set-up id of the first and the second antenna.
struct ant_info_s : entry_t<misket_ant_info_t, msg_ant_info_t, build_ant_info_t, D::row_ant_info, msg_id_ant_info, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        for (bool second : {false, true}) {
            auto& a = d.infos[second];
            if (!v.get_name(second, a.name) || !v.get_serial(second, a.serial) || !v.get_setup_id(second, a.ant_id))
                return false;
        }
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        for (bool second : {false, true}) {
            const auto& a = m.infos[second];
            b.set_name(second, a.name);
            b.set_serial(second, a.serial);
            b.set_setup_id(second, a.ant_id);
        }
        return true;
    }
};

// ---- the USB port: a serial port or a drive (always in device mode) ----
using usb_mode_s = devengine::usb_mode_entry_t<misket_usb_mode_t, msg_usb_mode_t, build_usb_mode_t, D::row_usb_mode, msg_id_usb_mode, true>;

// ---- the correction service ----
using selection_t = misket_correction_selection_t::selection_t;
inline const keyword_row_t<selection_t> corr_selections[] = {
    {&msg_sf_corr_select_t::selection_default, selection_t::default_selection},
    {&msg_sf_corr_select_t::selection_secondary, selection_t::secondary}};
using correction_selection_s =
    keyword_t<misket_correction_selection_t, msg_sf_corr_select_t, build_sf_corr_select_t, D::row_sf_corr_select,
              msg_id_sf_corr_select, selection_t, corr_selections, &misket_correction_selection_t::selection,
              &msg_sf_corr_select_t::get_selection, &build_sf_corr_select_t::set_selection>;
// ---- the NTRIP client's connection ----
using ntrip_conn_t = misket_ntrip_config_t::auto_conn_t;
using ntrip_device_t = misket_ntrip_config_t::device_t;
using ntrip_auth_t = misket_ntrip_config_t::authentication_t;
inline const keyword_row_t<ntrip_device_t> ntrip_devices[] = {
    {&msg_ntrip_config_t::device_eth, misket_ntrip_config_t::ethernet},
    {&msg_ntrip_config_t::device_wifi, misket_ntrip_config_t::wifi},
    {&msg_ntrip_config_t::device_mobile, misket_ntrip_config_t::modem}};

// The entries the families share, with the misket names.
// clang-format off
using ant_align_s = devengine::ant_align_entry_t<misket_ant_align_t, msg_ant_align_t, build_ant_align_t, D::row_ant_align, msg_id_ant_align, true>;
using ant_remote_s = devengine::ant_remote_entry_t<misket_ant_remote_t, msg_ant_remote_t, build_ant_remote_t, D::row_ant_remote, msg_id_ant_remote, false>;
using pps_config_s = devengine::pps_entry_t<misket_pps_config_t, msg_1pps_t, build_1pps_t, D::row_1pps, msg_id_1pps, true>;
using gga_mode_s = devengine::gga_mode_entry_t<misket_gga_mode_t, msg_gga_mode_t, build_gga_mode_t, D::row_gga_mode, msg_id_gga_mode, true>;
using nmea_standard_s = devengine::nmea_standard_entry_t<misket_nmea_standard_t, msg_msg_standard_t, build_msg_standard_t, D::row_msg_standard, msg_id_msg_standard, true>;
using correction_sat_select_s = devengine::corr_sat_select_entry_t<misket_correction_sat_select_t, msg_starfire_alt_sat_t, build_starfire_alt_sat_t, D::row_starfire_alt_sat, msg_id_starfire_alt_sat, true>;
using sf_alm_switch_mode_s = devengine::sf_alm_switch_entry_t<misket_sf_alm_switch_mode_t, msg_set_sf_alm_switch_mode_t, build_set_sf_alm_switch_mode_t, D::row_set_sf_alm_switch_mode, msg_id_set_sf_alm_switch_mode, true>;
using correction_net_priority_s = keyword_t<misket_correction_net_priority_t, msg_sf_net_priority_t, build_sf_net_priority_t, D::row_sf_net_priority, msg_id_sf_net_priority, misket_correction_net_priority_t::priority_t, devengine::net_priority_words_t<misket_correction_net_priority_t, msg_sf_net_priority_t>::rows, &misket_correction_net_priority_t::priority, &msg_sf_net_priority_t::get_priority, &build_sf_net_priority_t::set_priority>;
using ntrip_config_s = devengine::ntrip_config_entry_t<misket_ntrip_config_t, msg_ntrip_config_t, build_ntrip_config_t, D::row_ntrip_config, msg_id_ntrip_config, true, ntrip_devices>;
// clang-format on

// ---- the Wi-Fi module: radio and passkey (never kept in the store) ----
using wifi_state_t = misket_wifi_control_t::state_t;
using wifi_role_t = misket_wifi_control_t::role_t;
inline const keyword_row_t<wifi_state_t> wifi_states[] = {{&msg_wifi_control_t::state_enable, misket_wifi_control_t::enable},
                                                          {&msg_wifi_control_t::state_disable, misket_wifi_control_t::disable},
                                                          {&msg_wifi_control_t::state_reset, misket_wifi_control_t::reset_state}};
inline const keyword_row_t<wifi_role_t> wifi_roles[] = {{&msg_wifi_control_t::role_client, misket_wifi_control_t::client},
                                                        {&msg_wifi_control_t::role_ap, misket_wifi_control_t::access_point}};
struct wifi_control_s
    : entry_t<misket_wifi_control_t, msg_wifi_control_t, build_wifi_control_t, D::row_wifi_control, msg_id_wifi_control, true> {
    static constexpr bool stored = false;
    static bool read(const view_t& v, msg_t& d)
    {
        std::string state, role, band;
        if (!v.get_state(state) || !value_of(wifi_states, state, d.state) || !v.get_role(role)
            || !value_of(wifi_roles, role, d.role) || !v.get_band(band))
            return false;
        d.band = std::atof(band.c_str());  // "2.4" or "5.0"
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const std::string* state = word_of(wifi_states, m.state);
        const std::string* role = word_of(wifi_roles, m.role);
        // the two bands the module knows, compared exactly
        const std::string* band = m.band == 2.4 ? &msg_wifi_control_t::band_2_4 : m.band == 5.0 ? &msg_wifi_control_t::band_5 : nullptr;
        if (!state || !role || !band)
            return false;
        b.set_state(*state), b.set_role(*role), b.set_band(*band);
        return true;
    }
};

using wifi_security_t = vorn::misket_security_type_t;
inline const keyword_row_t<wifi_security_t> wifi_securities[] = {{&msg_constants_t::wifi_security_open, wifi_security_t::open},
                                                            {&msg_constants_t::wifi_security_wpa1, wifi_security_t::wpa1},
                                                            {&msg_constants_t::wifi_security_wpa2, wifi_security_t::wpa2}};
struct wifi_passkey_s
    : entry_t<misket_wifi_passkey_t, msg_wifi_passkey_t, build_wifi_passkey_t, D::row_wifi_passkey, msg_id_wifi_passkey, true> {
    static constexpr bool stored = false;
    static bool read(const view_t& v, msg_t& d)
    {
        std::string type;
        if (!v.get_type(type) || !value_of(wifi_securities, type, d.security))
            return false;
        d.passkey.clear();
        return d.security == wifi_security_t::open || v.get_passkey(d.passkey);
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const std::string* type = word_of(wifi_securities, m.security);
        if (!type)
            return false;
        b.set_type(*type);
        if (m.security != wifi_security_t::open)
            b.set_passkey(m.passkey);
        return true;
    }
};

} // namespace misket_settings

#endif
