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

// The builders the families share (rxp/builders_shared.inc) and the misket ones.
#include "rxp/builder_macros.h"
#include "rxp/builders_shared.inc"

RXP_WORD_BUILDER(ant_dual_mode, set_mode)
RXP_BUILDER(ant_height, 10)
    void set_state(bool second, bool v) { put_bool(second ? 4 : 0, v); }
    void set_height(bool second, double v) { put_real(second ? 9 : 8, v); }
    void set_slant_range(bool second, double v) { put_real(second ? 6 : 2, v); }
    void set_radius(bool second, double v) { put_real(second ? 7 : 3, v); }
};
RXP_BUILDER(ant_info, 6)
    void set_name(bool second, const std::string& v) { put_text(second ? 3 : 0, v); }
    void set_serial(bool second, const std::string& v) { put_text(second ? 4 : 1, v); }
    void set_setup_id(bool second, std::uint32_t v) { put_uint(second ? 5 : 2, v); }
};
RXP_EMPTY_BUILDER(ant_list)
RXP_BUILDER(3rd_party_rtk_glonass, 3)
    void set_state(const std::string& v) { put_text(0, v); }
    void set_type(const std::string& v) { put_text(1, v); }
    void set_bias(float v) { put_real(2, v); }
};
RXP_WORD_BUILDER(sf_corr_select, set_selection)
class build_starfire_alt_sat_t : public field_builder_t<3> {
public:
    static const specs_t specs;
    explicit build_starfire_alt_sat_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 3>(msg_id_starfire_alt_sat, client, specs, 0) {}
    void set_on(int satellite) { put_bool(0, true), put_int(1, satellite); }
    void set_off() { put_bool(0, false), unset(1); }
    void set_mode(const std::string& v) { put_text(2, v); }
};
RXP_IP_CONFIG_BUILDER(wifi_config, msg_wifi_config_t)
RXP_BUILDER(serial_mode, 2)
    void set_mode(const std::string& v) { put_text(0, v); }
    void set_port(std::uint32_t v) { put_uint(1, v); }
};
RXP_BUILDER(wifi_client, 3)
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
RXP_BUILDER(wifi_passkey, 2)
    void set_type(const std::string& v) { put_text(0, v); }
    void set_passkey(const std::string& v) { put_text(1, v); }
};
RXP_EMPTY_BUILDER(wifi_version)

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
RXP_EMPTY_BUILDER(pio_ping)
using build_web_load_b_t = web_load_builder_t<4>;


} // namespace misket

#endif
