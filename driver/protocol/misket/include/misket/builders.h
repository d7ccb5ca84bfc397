#ifndef MISKET_BUILDERS_H
#define MISKET_BUILDERS_H

// Misket command builders. Most are declared as a list of body fields (kind,
// when written, allowed keywords) plus one-line setters; the few with their
// own body rules write it themselves with the same field helpers.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "misket/messages.h"
#include "rxp/builder.h"
#include "rxp/fields.h"

namespace misket {

using msg_builder_client_t = rxp::basic_builder_client_t<family_t>;
using msg_builder_t = rxp::basic_builder_t<family_t>;
template <std::size_t N>
using field_builder_t = rxp::field_builder_t<family_t, N>;
using rxp::fk;
using rxp::always;
using rxp::trailing;
using rxp::chained;
using words_t = const std::string* const;

#define MISKET_BUILDER(stem, n)                                                              \
    class build_##stem##_t : public field_builder_t<n> {                                    \
    public:                                                                                  \
        static const specs_t specs;                                                          \
        explicit build_##stem##_t(msg_builder_client_t* client = nullptr)                   \
            : rxp::field_builder_t<family_t, n>(msg_id_##stem, client, specs) {}

// A command whose only setting is one keyword; empty means the query.
#define MISKET_WORD_BUILDER(stem, setter) \
    MISKET_BUILDER(stem, 1) void setter(const std::string& v) { put_word(0, v); } };
// A command whose only setting is ON / OFF.
#define MISKET_BOOL_BUILDER(stem, setter) \
    MISKET_BUILDER(stem, 1) void setter(bool v) { put_bool(0, v); } };
// A command without settings.
#define MISKET_EMPTY_BUILDER(stem)                                                            \
    class build_##stem##_t : public msg_builder_t {                                          \
    public:                                                                                  \
        explicit build_##stem##_t(msg_builder_client_t* client = nullptr)                   \
            : msg_builder_t(msg_id_##stem, false, client) {}                                 \
                                                                                             \
    protected:                                                                               \
        void build_contents() override {}                                                    \
    };

// ---- navigation and antenna ------------------------------------------------
class build_datum_t : public msg_builder_t {
public:
    explicit build_datum_t(msg_builder_client_t* client = nullptr);
    void set_query();
    void set_datum(const std::string& name);
    void set_ellipsoid(double a, int b, double c);
    void set_translation(double x, double y, double z);
    void set_rotation(double x, double y, double z);
    void set_translation_scale(double v);
    void set_translation_rate(double x, double y, double z);
    void set_rotation_rate(double x, double y, double z);
    void set_rotation_rate_scale(double v);

protected:
    void build_contents() override;

private:
    std::string m_name;
    bool m_user = false;
    double m_ell1 = 0, m_ell3 = 0;
    int m_ell2 = 0;
    double m_values[14] = {};
};

MISKET_BUILDER(2dnavmode, 2)
    void set_mode(const std::string& v) { put_word(0, v); }
    void set_height(double v) { put_real(1, v); }
};
MISKET_BUILDER(ant_align, 2)
    void set_axis(const std::string& v) { put_text(0, v); }
    void set_user_angle(float v) { put_real(1, v); }
};
MISKET_WORD_BUILDER(ant_dual_mode, set_mode)
MISKET_BUILDER(ant_height, 10)
    void set_state(bool second, bool v) { put_bool(second ? 4 : 0, v); }
    void set_height(bool second, double v) { put_real(second ? 9 : 8, v); }
    void set_slant_range(bool second, double v) { put_real(second ? 6 : 2, v); }
    void set_radius(bool second, double v) { put_real(second ? 7 : 3, v); }
};
MISKET_BUILDER(ant_info, 6)
    void set_name(bool second, const std::string& v) { put_text(second ? 3 : 0, v); }
    void set_serial(bool second, const std::string& v) { put_text(second ? 4 : 1, v); }
    void set_setup_id(bool second, std::uint32_t v) { put_uint(second ? 5 : 2, v); }
};
MISKET_EMPTY_BUILDER(ant_list)
MISKET_BUILDER(ant_remote, 2)
    void set_auto()
    {
        put_text(0, msg_ant_remote_t::mode_auto);
        unset(1);
    }
    void set_manual(const std::string& name)
    {
        put_text(0, msg_ant_remote_t::mode_manual);
        put_text(1, name);
    }
};
MISKET_BUILDER(dynamics, 4)
    void set_overall(const std::string& mode)
    {
        put_text(0, mode);
        unset(1), unset(2), unset(3);
    }
    void set_user(const std::string& rtk, const std::string& rtg, bool vel_smooth)
    {
        put_text(0, msg_dynamics_t::mode_user);
        put_text(1, rtk), put_text(2, rtg), put_bool(3, vel_smooth);
    }
};
MISKET_BOOL_BUILDER(enable_geofence, set_state)
MISKET_BUILDER(fix_baseline, 3)
    void set_state(bool v) { put_bool(0, v); }
    void set_length(double v) { put_real(1, v); }
    void set_tolerance(double v) { put_real(2, v); }
};
MISKET_BUILDER(geoidal_model, 2)
    void set_model(const std::string& v) { put_text(0, v); }
    void set_operation(const std::string& v) { put_text(1, v); }
};
MISKET_BUILDER(incline_constr, 2)
    void set_state(bool v) { put_bool(0, v); }
    void set_angle(double v) { put_real(1, v); }
};
MISKET_BUILDER(nav_elev_mask, 1)
    void set_mask(double v) { put_real(0, v); }
};
class build_nav_meas_use_t : public msg_builder_t {
public:
    explicit build_nav_meas_use_t(msg_builder_client_t* client = nullptr);
    ~build_nav_meas_use_t() override;
    void set_query();
    void add_block(const std::string& name, bool on);

protected:
    void build_contents() override;

private:
    std::vector<std::pair<std::string, bool>>* m_blocks;
};
MISKET_BUILDER(pdop_limit, 1)
    void set_limit(double v) { put_real(0, v); }
};
MISKET_BOOL_BUILDER(solid_earth_tide, set_state)
MISKET_BUILDER(std_dev_mode, 1)
    void set_mode(const std::string& v) { put_text(0, v); }
};

// ---- RTK and corrections ---------------------------------------------------
class build_ref_stn_pos_t : public msg_builder_t {
public:
    explicit build_ref_stn_pos_t(msg_builder_client_t* client = nullptr);
    void set_query() { m_mask = 0; }
    void set_lat(double v) { m_lat = v, m_mask |= 1; }
    void set_lon(double v) { m_lon = v, m_mask |= 2; }
    void set_height(double v) { m_height = v, m_mask |= 4; }

protected:
    void build_contents() override;

private:
    std::uint32_t m_mask = 0;
    double m_lat = 0, m_lon = 0, m_height = 0;
};
MISKET_BUILDER(rtk_mode, 6)
    void set_base(const std::string& mode)
    {
        put_text(0, mode);
        unset(1);
    }
    void set_rover(const std::string& format)
    {
        put_text(0, msg_rtk_mode_t::mode_rover);
        put_text(1, format);
    }
    void set_id(std::uint32_t v) { put_uint(2, v); }
    void set_port(const std::string& v) { put_text(3, v); }
    void set_dynamic(const std::string& v) { put_text(4, v); }
    void set_auto_schedule(const std::string& v) { put_text(5, v); }
};
MISKET_BUILDER(3rd_party_rtk_glonass, 3)
    void set_state(const std::string& v) { put_text(0, v); }
    void set_type(const std::string& v) { put_text(1, v); }
    void set_bias(float v) { put_real(2, v); }
};
MISKET_BOOL_BUILDER(3rd_party_rtk_x, set_state)
MISKET_BOOL_BUILDER(auto_schedule_dtm, set_state)
MISKET_BUILDER(define_sf_sat, 3)
    void set_operation(const std::string& v) { put_text(0, v); }
    void set_sat_id(std::uint32_t v) { put_uint(1, v); }
    void set_frequency(float v) { put_real(2, v); }
};
MISKET_BOOL_BUILDER(enable_rtcm23, set_enabled)
MISKET_BOOL_BUILDER(extrap_base, set_state)
class build_pr_dgps_mode_t : public field_builder_t<3> {
public:
    static const specs_t specs;
    explicit build_pr_dgps_mode_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 3>(msg_id_pr_dgps_mode, client, specs, rxp::gate_always) {}
    void set_query(const std::string& name)
    {
        clear_slots();
        put_word(0, name);
    }
    void set_enabled(const std::string& name, bool on) { put_word(0, name), put_bool(1, on); }
    void set_sf_source(const std::string& v) { put_text(2, v); }
};
class build_pr_dgps_timeout_t : public field_builder_t<2> {
public:
    static const specs_t specs;
    explicit build_pr_dgps_timeout_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 2>(msg_id_pr_dgps_timeout, client, specs, rxp::gate_always) {}
    void set_query(const std::string& name)
    {
        clear_slots();
        put_word(0, name);
    }
    void set_timeout(const std::string& name, std::uint32_t timeout) { put_word(0, name), put_uint(1, timeout); }
};
MISKET_BUILDER(rapid_recovery, 2)
    void set_enabled(bool v) { put_bool(0, v); }
    void set_fom(std::uint32_t v) { put_uint(1, v); }
};
MISKET_BUILDER(ref_name, 1)
    void set_name(const std::string& v) { put_text(0, v); }
};
MISKET_WORD_BUILDER(rtk_fix_mode, set_mode)
MISKET_BUILDER(rtk_float_timeout, 1)
    void set_timeout(std::uint32_t v) { put_uint(0, v); }
};
MISKET_WORD_BUILDER(rtk_multipath, set_mode)
MISKET_BUILDER(rtk_timeout, 1)
    void set_timeout(double v) { put_real(0, v); }
};
MISKET_BUILDER(sbas_list, 5)
    void set_default_mode(bool v) { put_bool(0, v); }
    void set_id(std::uint32_t satellite, unsigned slot)
    {
        if (slot <= 3)
            put_uint(1 + slot, satellite);
    }
};
class build_self_survey_t : public field_builder_t<3> {
public:
    static const specs_t specs;
    explicit build_self_survey_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 3>(msg_id_self_survey, client, specs, 0) {}
    void set_start(std::uint32_t slot, std::uint32_t seconds)
    {
        put_text(0, msg_self_survey_t::op_start), put_uint(1, slot), put_uint(2, seconds);
    }
    void set_stop() { op(msg_self_survey_t::op_stop); }
    void set_quick_start() { op(msg_self_survey_t::op_quick_start); }
    void set_cancel() { op(msg_self_survey_t::op_cancel); }

private:
    void op(const std::string& v)
    {
        put_text(0, v);
        unset(1), unset(2);
    }
};
MISKET_BOOL_BUILDER(set_l1_rtk, set_state)
MISKET_BUILDER(set_sf_alm_switch_mode, 3)
    void set_mode(const std::string& v) { put_text(0, v); }
    void set_hours(std::uint32_t v) { put_uint(1, v); }
    void set_minutes(std::uint32_t v) { put_uint(2, v); }
};
MISKET_EMPTY_BUILDER(sf_alm_enable_new)
MISKET_WORD_BUILDER(sf_corr_select, set_selection)
MISKET_WORD_BUILDER(sf_net_priority, set_priority)
class build_starfire_alt_sat_t : public field_builder_t<3> {
public:
    static const specs_t specs;
    explicit build_starfire_alt_sat_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 3>(msg_id_starfire_alt_sat, client, specs, 0) {}
    void set_on(int satellite) { put_bool(0, true), put_int(1, satellite); }
    void set_off() { put_bool(0, false), unset(1); }
    void set_mode(const std::string& v) { put_text(2, v); }
};
MISKET_WORD_BUILDER(starfire_mode, set_mode)
class build_wrapped_rtk_t : public field_builder_t<2> {
public:
    static const specs_t specs;
    explicit build_wrapped_rtk_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 2>(msg_id_wrapped_rtk, client, specs, 0) {}
    void set_state(const std::string& v) { put_word(0, v); }
    void set_port(const std::string& v) { put_word(1, v); }
};

// ---- communication and output ----------------------------------------------
MISKET_BUILDER(ntrip_config, 9)
    void set_host(const std::string& v) { put_text(0, v); }
    void set_port(std::uint32_t v) { put_uint(1, v); }
    void set_mount_point(const std::string& v) { put_text(2, v.empty() ? std::string(" ") : v); }
    void set_username(const std::string& v) { put_text(3, v); }
    void set_password(const std::string& v) { put_text(4, v); }
    void set_gga_required(bool v) { put_bool(5, v); }
    void set_auto_connect(const std::string& v) { put_text(6, v); }
    void set_device(const std::string& v) { put_text(7, v); }
    void set_authentication(const std::string& v) { put_text(8, v); }
};
class build_output_t : public field_builder_t<4> {
public:
    static const specs_t specs;
    explicit build_output_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 4>(msg_id_output, client, specs, rxp::gate_always) {}
    void set_msg(const std::string& v) { put_word(0, v); }
    void set_method(const std::string& v) { put_word(1, v); }
    void set_interval(double v) { put_real(2, v); }
    void clear_interval() { unset(2); }
    void set_port(const std::string& v) { put_word(3, v); }
    void set_none() { put_word(0, msg_output_t::msg_none), unset(1), unset(2); }
};
MISKET_BUILDER(1pps, 5)
    void set_positive(bool v) { put_bool(0, v); }
    void set_width(std::uint32_t v) { put_uint(1, v); }
    void set_interval(std::uint32_t v) { put_uint(2, v); }
    void set_delay_ms(std::uint32_t v) { put_uint(3, v); }
    void set_delay_ns(std::uint32_t v) { put_uint(4, v); }
};
class build_btset_t : public field_builder_t<4> {
public:
    static const specs_t specs;
    explicit build_btset_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 4>(msg_id_btset, client, specs) {}
    void set_query_state() { clear_slots(); }
    void set_command(const std::string& v) { clear_slots(), put_text(0, v); }
    void set_query_pin() { set_command(msg_btset_t::cmd_pin); }
    void set_query_addr() { set_command(msg_btset_t::cmd_addr); }
    void set_state(bool v) { clear_slots(), put_bool(1, v); }
    void set_pin(const std::string& v) { clear_slots(), put_bool(2, true), put_text(3, v); }

protected:
    void build_contents() override;
};
#define MISKET_IP_CONFIG_BUILDER(stem, keywords)                                                 \
    MISKET_BUILDER(stem, 6)                                                                      \
        void set_auto()                                                                          \
        {                                                                                        \
            clear_slots();                                                                       \
            put_text(0, keywords::mode_auto);                                                    \
        }                                                                                        \
        void set_manual(const std::string& ip, const std::string& netmask, const std::string& gateway, \
                        const std::string& dns1, const std::string& dns2)                        \
        {                                                                                        \
            put_text(0, keywords::mode_manual);                                                  \
            put_text(1, ip), put_text(2, netmask), put_text(3, gateway), put_text(4, dns1), put_text(5, dns2); \
        }                                                                                        \
    };
MISKET_IP_CONFIG_BUILDER(ethconfig, msg_ethconfig_t)
MISKET_IP_CONFIG_BUILDER(wifi_config, msg_wifi_config_t)
class build_ethvcom_t : public field_builder_t<6> {
public:
    static const specs_t specs;
    explicit build_ethvcom_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 6>(msg_id_ethvcom, client, specs, rxp::gate_always) {}
    void set_enabled(bool v) { put_bool(0, v); }
    void set_remote_ip_address(const std::string& v) { put_word(1, v); }
    void set_remote_port(std::uint32_t v) { put_uint(2, v); }
    void set_mode(const std::string& v) { put_word(3, v); }
    void set_local_port(std::uint32_t v) { put_uint(4, v); }
    void set_virtual_port(const std::string& v) { put_word(5, v); }
};
MISKET_WORD_BUILDER(force_talker_id, set_mode)
MISKET_BUILDER(gga_mode, 2)
    void set_mode(const std::string& v) { put_text(0, v); }
    void set_quality(const std::string& v) { put_text(1, v); }
};
MISKET_BUILDER(msg_standard, 2)
    void set_default() { clear_slots(), put_text(0, msg_msg_standard_t::default_str); }
    void set_standard(const std::string& name, std::uint32_t version) { put_text(0, name), put_uint(1, version); }
};
MISKET_WORD_BUILDER(ntrip_client, set_cmd)
MISKET_WORD_BUILDER(ntrip_server, set_cmd)
MISKET_BUILDER(port, 5)
    void set_port(std::uint32_t v) { put_uint(0, v); }
    void set_baud(std::uint32_t v) { put_uint(1, v); }
    void set_data_bits(std::uint32_t v) { put_uint(2, v); }
    void set_stop_bits(std::uint32_t v) { put_uint(3, v); }
    void set_parity(const std::string& v) { put_text(4, v); }
};
MISKET_BUILDER(serial_mode, 2)
    void set_mode(const std::string& v) { put_text(0, v); }
    void set_port(std::uint32_t v) { put_uint(1, v); }
};
MISKET_BUILDER(usb_mode, 2)
    void set_mode(const std::string& v) { put_word(0, v); }
    void set_submode(const std::string& v) { put_word(1, v); }
};
MISKET_BUILDER(wifi_client, 3)
    void set_action(const std::string& v) { put_text(0, v); }
    void set_ssid(const std::string& v) { put_text(1, v); }
    void set_passkey(const std::string& v) { put_text(2, v); }
};
class build_wifi_control_t : public field_builder_t<3> {
public:
    static const specs_t specs;
    explicit build_wifi_control_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 3>(msg_id_wifi_control, client, specs) {}
    void set_state(const std::string& v) { put_text(0, v); }
    void set_role(const std::string& v) { put_text(1, v); }
    void set_band(const std::string& v) { put_text(2, v); }

protected:
    void build_contents() override;
};
MISKET_BUILDER(wifi_passkey, 2)
    void set_type(const std::string& v) { put_text(0, v); }
    void set_passkey(const std::string& v) { put_text(1, v); }
};
MISKET_EMPTY_BUILDER(wifi_version)

// ---- receiver control and maintenance --------------------------------------
class build_profile_t : public field_builder_t<2> {
public:
    static const specs_t specs;
    explicit build_profile_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 2>(msg_id_profile, client, specs, 0) {}
    void set_save() { op(msg_profile_t::op_save, std::string()); }
    void set_save_as(const std::string& name) { op(msg_profile_t::op_saveas, name); }
    void set_delete(const std::string& name) { op(msg_profile_t::op_delete, name); }
    void set_output(const std::string& name) { op(msg_profile_t::op_output, name); }
    void set_list_all() { op(msg_profile_t::op_listall, std::string()); }
    void set_list_name() { op(msg_profile_t::op_listname, std::string()); }
    void set_num_cmds() { op(msg_profile_t::op_numcmds, std::string()); }

private:
    void op(const std::string& operation, const std::string& name) { put_text(0, operation), put_word(1, name); }
};
class build_cold_start_t : public field_builder_t<1> {
public:
    static const specs_t specs;
    explicit build_cold_start_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 1>(msg_id_cold_start, client, specs) {}
    void set_default_alm(bool v) { put_word(0, v ? msg_cold_start_t::default_alm : std::string()); }
};
MISKET_BOOL_BUILDER(greeting, set_state)
MISKET_EMPTY_BUILDER(ping)
MISKET_EMPTY_BUILDER(pio_ping)
MISKET_EMPTY_BUILDER(product_info)
MISKET_BUILDER(shutdown, 2)
    void set_command(const std::string& v) { put_word(0, v); }
    void set_delay(std::uint32_t v) { put_uint(1, v); }
};
class build_uptime_t : public field_builder_t<1> {
public:
    static const specs_t specs;
    explicit build_uptime_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 1>(msg_id_uptime, client, specs) {}
    void set_reset() { put_bool(0, true); }
};
MISKET_BUILDER(use_profile, 1)
    void set_name(const std::string& v) { put_word(0, v); }
};
MISKET_WORD_BUILDER(version, set_component)
MISKET_EMPTY_BUILDER(warm_start)
MISKET_BUILDER(web_control, 2)
    void set_enabled(bool v) { put_bool(0, v); }
    void set_source(const std::string& v) { put_text(1, v); }
};
class build_web_users_t : public field_builder_t<4> {
public:
    static const specs_t specs;
    explicit build_web_users_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 4>(msg_id_web_users, client, specs, 0) {}
    void set_function(const std::string& v) { put_text(0, v); }
    void set_username(const std::string& v) { put_text(1, v); }
    void set_password(const std::string& v) { put_text(2, v); }
    void set_level(const std::string& v) { put_text(3, v); }
};

// ---- firmware and web-package loading ----------------------------------------
MISKET_BUILDER(bootload_a, 3)
    void clear() { clear_slots(); }
    void set_command(const std::string& v) { put_text(0, v); }
    void set_target(const std::string& v) { put_text(1, v); }
    void set_action(const std::string& v) { put_text(2, v); }
};

// Boot-loader dialogue frames: u16 length, u8 code, u8 frame, u16 data length,
// u32 value, then the data. The data of a load step is placed by the caller at
// load_data_offset() and covered in place.
class boot_load_builder_t : public msg_builder_t {
public:
    boot_load_builder_t(msg_id_t id, msg_builder_client_t* client) : msg_builder_t(id, true, client) {}
    void set_baud(std::uint32_t rate) { step(3, 0, 0, rate); }
    void set_setup(std::uint32_t first, std::uint32_t second)
    {
        step(5, 0, 4, first);
        m_second = second;
    }
    void set_load_data(std::uint8_t frame, std::uint16_t size, std::uint32_t address) { step(7, frame, size, address); }
    void set_check_crc() { step(9, 0, 0, 0); }
    void set_prog() { step(11, 0, 0, 0); }
    void set_reset() { step(17, 0, 0, 0); }
    unsigned load_data_offset() const { return name_length() + 12; }

protected:
    void step(std::uint8_t code, std::uint8_t frame, std::uint16_t len, std::uint32_t value)
    {
        m_code = code, m_frame = frame, m_len = len, m_value = value, m_second = 0;
    }
    void build_contents() override;

private:
    std::uint8_t m_code = 0;
    std::uint8_t m_frame = 0;
    std::uint16_t m_len = 0;
    std::uint32_t m_value = 0;
    std::uint32_t m_second = 0;
};
class build_bootload_b_t : public boot_load_builder_t {
public:
    explicit build_bootload_b_t(msg_builder_client_t* client = nullptr) : boot_load_builder_t(msg_id_bootload_b, client) {}
    void set_ping_cmd(std::uint32_t value) { step(1, 0, 0, value); }
};
class build_bootload_pio_b_t : public boot_load_builder_t {
public:
    explicit build_bootload_pio_b_t(msg_builder_client_t* client = nullptr)
        : boot_load_builder_t(msg_id_bootload_pio_b, client) {}
    void set_ping_cmd() { step(1, 0, 0, 0); }
};

// Web-package frames: u16 length, u8 code, u8 0, u32 value, u32 0, then the data.
class build_web_load_b_t : public msg_builder_t {
public:
    explicit build_web_load_b_t(msg_builder_client_t* client = nullptr) : msg_builder_t(msg_id_web_load_b, true, client) {}
    void set_ping_cmd() { step(1, 0, nullptr, 0); }
    void set_setup(std::uint32_t size, const std::string& name)
    {
        step(3, size, reinterpret_cast<const unsigned char*>(name.c_str()), static_cast<std::uint32_t>(name.size() + 1));
    }
    void set_load(std::uint32_t count, const unsigned char* bytes) { step(5, count, bytes, count); }
    void set_check_crc(std::uint16_t crc)
    {
        m_crc[0] = static_cast<unsigned char>(crc & 0xFF);
        m_crc[1] = static_cast<unsigned char>(crc >> 8);
        step(7, 0, m_crc, 2);
    }
    void set_write() { step(9, 0, nullptr, 0); }
    unsigned load_data_offset() const { return name_length() + 14; }

protected:
    void build_contents() override;

private:
    void step(std::uint8_t code, std::uint32_t value, const unsigned char* data, std::uint32_t len)
    {
        m_code = code, m_value = value, m_data = data, m_len = len;
    }
    std::uint8_t m_code = 0;
    std::uint32_t m_value = 0;
    const unsigned char* m_data = nullptr;
    std::uint32_t m_len = 0;
    unsigned char m_crc[2] = {};
};

#undef MISKET_IP_CONFIG_BUILDER

} // namespace misket

#endif
