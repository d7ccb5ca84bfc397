// The misket settings of the equipment and the services: antennas, the
// USB port, the pulse output, NMEA options, the correction service, the
// NTRIP client and the Wi-Fi module. Each struct is one setting, its reply
// read and its command written side by side; keyword tables serve both
// directions.

#ifndef MISKET_SETTINGS_ROWS_EQUIPMENT_H
#define MISKET_SETTINGS_ROWS_EQUIPMENT_H

#include "settings_shapes.h"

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

// The remote antenna: chosen by the receiver, or by name.
inline const keyword_row_t<bool> remote_modes[] = {{&msg_ant_remote_t::mode_auto, true},
                                                   {&msg_ant_remote_t::mode_manual, false}};
struct ant_remote_s : entry_t<misket_ant_remote_t, msg_ant_remote_t, build_ant_remote_t, D::row_ant_remote, msg_id_ant_remote, false> {
    static bool read(const view_t& v, msg_t& d)
    {
        std::string s;
        return v.get_mode(s) && value_of(remote_modes, s, d.use_auto) && v.get_name(d.name);
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        if (m.use_auto)
            b.set_auto();
        else
            b.set_manual(m.name);
        return true;
    }
};


// ---- NMEA: GGA mode and quality, the standard's version ----
using gga_t = misket_gga_mode_t::mode_t;
using gga_quality_t = misket_gga_mode_t::quality_t;
inline const keyword_row_t<gga_t> gga_modes[] = {{&msg_gga_mode_t::mode_hp, gga_t::high}, {&msg_gga_mode_t::mode_lp, gga_t::low}};
inline const keyword_row_t<gga_quality_t> gga_qualities[] = {{&msg_gga_mode_t::qual_sf, gga_quality_t::diff_sps},
                                                             {&msg_gga_mode_t::qual_rtk, gga_quality_t::rtk}};
struct gga_mode_s : entry_t<misket_gga_mode_t, msg_gga_mode_t, build_gga_mode_t, D::row_gga_mode, msg_id_gga_mode, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        std::string s, q;
        if (!v.get_mode(s) || !value_of(gga_modes, s, d.mode))
            return false;
        // a missing or unknown quality reads as unknown
        d.quality = gga_quality_t::unknown;
        if (v.get_quality(q))
            value_of(gga_qualities, q, d.quality);
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const std::string* mode = word_of(gga_modes, m.mode);
        if (!mode)
            return false;
        b.set_mode(*mode);
        if (const std::string* q = word_of(gga_qualities, m.quality))
            b.set_quality(*q);
        return true;
    }
};

// IEC 61162 version 3 or 4.
struct nmea_standard_s
    : entry_t<misket_nmea_standard_t, msg_msg_standard_t, build_msg_standard_t, D::row_msg_standard, msg_id_msg_standard, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        std::string s;
        unsigned version = 0;
        if (!v.get_standard(s) || s != msg_msg_standard_t::standard_iec61162 || !v.get_version(version))
            return false;
        if (version != 3 && version != 4)
            return false;
        d.standard = version == 3 ? misket_nmea_standard_t::v3_0 : misket_nmea_standard_t::v4_10;
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const unsigned v = m.standard;
        if (v > 1)
            return false;
        b.set_standard(msg_msg_standard_t::standard_iec61162, v == 0 ? 3 : 4);
        return true;
    }
};

// ---- the correction service ----
using selection_t = misket_correction_selection_t::selection_t;
inline const keyword_row_t<selection_t> corr_selections[] = {
    {&msg_sf_corr_select_t::selection_default, selection_t::default_selection},
    {&msg_sf_corr_select_t::selection_secondary, selection_t::secondary}};
using priority_t = misket_correction_net_priority_t::priority_t;
inline const keyword_row_t<priority_t> net_priorities[] = {
    {&msg_sf_net_priority_t::priority_default, priority_t::default_priority},
    {&msg_sf_net_priority_t::priority_net1, priority_t::net1},
    {&msg_sf_net_priority_t::priority_net2, priority_t::net2}};
using correction_selection_s =
    keyword_t<misket_correction_selection_t, msg_sf_corr_select_t, build_sf_corr_select_t, D::row_sf_corr_select,
              msg_id_sf_corr_select, selection_t, corr_selections, &misket_correction_selection_t::selection,
              &msg_sf_corr_select_t::get_selection, &build_sf_corr_select_t::set_selection>;
using correction_net_priority_s =
    keyword_t<misket_correction_net_priority_t, msg_sf_net_priority_t, build_sf_net_priority_t, D::row_sf_net_priority,
              msg_id_sf_net_priority, priority_t, net_priorities, &misket_correction_net_priority_t::priority,
              &msg_sf_net_priority_t::get_priority, &build_sf_net_priority_t::set_priority>;

// A correction satellite chosen by hand, or the receiver's choice.
struct correction_sat_select_s : entry_t<misket_correction_sat_select_t, msg_starfire_alt_sat_t, build_starfire_alt_sat_t,
                                         D::row_starfire_alt_sat, msg_id_starfire_alt_sat, true> {
    static bool read(const view_t& v, msg_t& d) { return v.get_state(d.manual) && (!d.manual || v.get_sat_id(d.sat_id)); }
    static bool write(const msg_t& m, builder_t& b)
    {
        if (m.manual)
            b.set_on(m.sat_id);
        else
            b.set_off();
        return true;
    }
};

// The correction almanac switch: by hand, or automatic at a time of day.
using alm_switch_t = misket_sf_alm_switch_mode_t::mode_t;
inline const keyword_row_t<alm_switch_t> alm_switch_modes[] = {
    {&msg_set_sf_alm_switch_mode_t::mode_auto, alm_switch_t::auto_mode},
    {&msg_set_sf_alm_switch_mode_t::mode_manual, alm_switch_t::manual}};
struct sf_alm_switch_mode_s : entry_t<misket_sf_alm_switch_mode_t, msg_set_sf_alm_switch_mode_t, build_set_sf_alm_switch_mode_t,
                                      D::row_set_sf_alm_switch_mode, msg_id_set_sf_alm_switch_mode, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        std::string s;
        if (!v.get_mode(s) || !value_of(alm_switch_modes, s, d.mode))
            return false;
        return d.mode != alm_switch_t::auto_mode || (v.get_hours(d.auto_hours) && v.get_minutes(d.auto_minutes));
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const std::string* w = word_of(alm_switch_modes, m.mode);
        if (!w)
            return false;
        b.set_mode(*w);
        if (m.mode == alm_switch_t::auto_mode)
            b.set_hours(m.auto_hours), b.set_minutes(m.auto_minutes);
        return true;
    }
};

// ---- the NTRIP client's connection ----
using ntrip_conn_t = misket_ntrip_config_t::auto_conn_t;
using ntrip_device_t = misket_ntrip_config_t::device_t;
using ntrip_auth_t = misket_ntrip_config_t::authentication_t;
inline const keyword_row_t<ntrip_conn_t> ntrip_conns[] = {{&msg_constants_t::off_str, misket_ntrip_config_t::off},
                                                          {&msg_ntrip_config_t::conn_client, misket_ntrip_config_t::client},
                                                          {&msg_ntrip_config_t::conn_server, misket_ntrip_config_t::server}};
inline const keyword_row_t<ntrip_device_t> ntrip_devices[] = {
    {&msg_ntrip_config_t::device_eth, misket_ntrip_config_t::ethernet},
    {&msg_ntrip_config_t::device_wifi, misket_ntrip_config_t::wifi},
    {&msg_ntrip_config_t::device_mobile, misket_ntrip_config_t::modem}};
// the receiver's automatic choice has no value of its own
inline const keyword_row_t<ntrip_auth_t> ntrip_auths[] = {{&msg_ntrip_config_t::auth_basic, misket_ntrip_config_t::basic},
                                                          {&msg_ntrip_config_t::auth_digest, misket_ntrip_config_t::digest}};

struct ntrip_config_s
    : entry_t<misket_ntrip_config_t, msg_ntrip_config_t, build_ntrip_config_t, D::row_ntrip_config, msg_id_ntrip_config, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        unsigned port = 0;
        std::string conn, device, auth;
        if (!v.get_host(d.host) || !v.get_port(port) || port > std::numeric_limits<unsigned short>::max())
            return false;
        d.port = static_cast<unsigned short>(port);
        return v.get_mount_point(d.mount_point) && v.get_username(d.username) && v.get_password(d.password)
               && v.get_gga_required(d.require_gga) && v.get_auto_connect(conn) && value_of(ntrip_conns, conn, d.auto_conn)
               && v.get_device(device) && value_of(ntrip_devices, device, d.device) && v.get_authentication(auth)
               && value_of(ntrip_auths, auth, d.authentication);
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const std::string* conn = word_of(ntrip_conns, m.auto_conn);
        const std::string* device = word_of(ntrip_devices, m.device);
        const std::string* auth = word_of(ntrip_auths, m.authentication);
        if (!conn || !device || !auth)
            return false;
        b.set_host(m.host);
        b.set_port(m.port);
        b.set_mount_point(m.mount_point);
        b.set_username(m.username);
        b.set_password(m.password);
        b.set_gga_required(m.require_gga);
        b.set_auto_connect(*conn);
        b.set_device(*device);
        b.set_authentication(*auth);
        return true;
    }
};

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
