#ifndef DALREK_BUILDERS_H
#define DALREK_BUILDERS_H

// Dalrek command builders: the builders the families share
// (rxp/builders_shared.inc, bound to the dalrek identifiers and keyword
// lists) and the dalrek ones, declared as lists of body fields plus one-line
// setters where the body has no rules of its own.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dalrek/messages.h"
#include "rxp/builder.h"
#include "rxp/fields.h"

namespace dalrek {

#include "rxp/builder_macros.h"
#include "rxp/builders_shared.inc"

using build_web_load_b_t = web_load_builder_t<2>;

// ---- antenna -----------------------------------------------------------------
RXP_BUILDER(ant_height, 5)
    void set_state(bool v) { put_bool(0, v); }
    // Kept as a setting; the receiver's second field is always 0.
    void set_height(double v) { put_real(4, v); }
    void set_slant_range(double v) { put_real(2, v); }
    void set_radius(double v) { put_real(3, v); }
};
RXP_BUILDER(ant_info, 3)
    void set_name(const std::string& v) { put_text(0, v); }
    void set_serial(const std::string& v) { put_text(1, v); }
    void set_setup_id(std::uint32_t v) { put_uint(2, v); }
};
RXP_BUILDER(ant_list, 1)
    void set_last200() { put_bool(0, true); }
};

// ---- RTK, corrections, tracking ----------------------------------------------------
class build_3rd_party_rtk_glonass_t : public field_builder_t<3> {
public:
    static const specs_t specs;
    explicit build_3rd_party_rtk_glonass_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 3>(msg_id_3rd_party_rtk_glonass, client, specs) {}
    void set_state(const std::string& v) { put_text(0, v); }
    void set_type(const std::string& v) { put_text(1, v); }
    void set_bias(float v) { put_real(2, v); }

protected:
    void build_contents() override;
};
class build_starfire_alt_sat_t : public field_builder_t<2> {
public:
    static const specs_t specs;
    explicit build_starfire_alt_sat_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 2>(msg_id_starfire_alt_sat, client, specs, 0) {}
    void set_on(int satellite) { put_bool(0, true), put_int(1, satellite); }
    void set_off() { put_bool(0, false), unset(1); }
};
RXP_BOOL_BUILDER(glonass_correction, set_state)
RXP_BOOL_BUILDER(l1_fallback, set_state)
class build_tracking_mode_t : public on_off_list_builder_t {
public:
    explicit build_tracking_mode_t(msg_builder_client_t* client = nullptr);
    void add_signal(const std::string& name, bool on) { add(name, on); }
};
class build_mp_auto_connect_t : public msg_builder_t {
public:
    explicit build_mp_auto_connect_t(msg_builder_client_t* client = nullptr)
        : msg_builder_t(msg_id_mp_auto_connect, false, client) {}
    void set_query() { m_set = false, m_points.clear(); }
    void set_enabled(bool v) { m_set = true, m_enabled = v; }
    void add_mount_point(const std::string& v) { m_points.push_back(v); }

protected:
    void build_contents() override;

private:
    bool m_set = false;
    bool m_enabled = false;
    std::vector<std::string> m_points;
};

// ---- ports, profiles, web pages ------------------------------------------------------
RXP_WORD_BUILDER(serial_mode, set_mode)
class build_profile_t : public field_builder_t<2> {
public:
    static const specs_t specs;
    explicit build_profile_t(msg_builder_client_t* client = nullptr)
        : rxp::field_builder_t<family_t, 2>(msg_id_profile, client, specs, 0) {}
    void set_list() { put_text(0, msg_profile_t::op_listall), unset(1); }
    void set_save(const std::string& name) { put_text(0, msg_profile_t::op_saveas), put_word(1, name); }
    void set_delete(const std::string& name) { put_text(0, msg_profile_t::op_delete), put_word(1, name); }
    void set_output(const std::string& name) { put_text(0, msg_profile_t::op_output), put_word(1, name); }
};
RXP_WORD_BUILDER(webpages, set_function)

// ---- file system and logging ---------------------------------------------------------
RXP_BUILDER(chkdsk, 2)
    static inline const std::string cmd_create = "CREATE";
    void set_device(const std::string& v) { put_word(0, v); }
    void set_cmd(const std::string& v) { put_word(1, v); }
};
RXP_BUILDER(logfile, 2)
    static inline const std::string cmd_start = "START", cmd_stop = "STOP", cmd_pause = "PAUSE",
                                    cmd_resume = "RESUME", cmd_force_start = "FORCESTART";
    void set_device(const std::string& v) { put_word(0, v); }
    void set_cmd(const std::string& v) { put_word(1, v); }
};
RXP_WORD_BUILDER(fs_drive, set_drive)
RXP_BUILDER(fs_format, 2)
    static inline const std::string fs_default = "DEFAULT", fs_fat = "FAT", fs_fat32 = "FAT32";
    void set_drive(const std::string& v) { put_text(0, v); }
    void set_format(const std::string& v) { put_text(1, v); }
};
RXP_BOOL_BUILDER(logfile_auto_start, set_enabled)

// ---- position and time -----------------------------------------------------------------
class build_set_position_t : public position_builder_t {
public:
    // An angle as whole degrees (with the sign), minutes and seconds.
    struct dms_t {
        int degrees = 0;
        unsigned minutes = 0;
        double seconds = 0;
        void from_rad(double r);
    };
    explicit build_set_position_t(msg_builder_client_t* client = nullptr)
        : position_builder_t(msg_id_set_position, client) {}
};
class build_set_time_t : public msg_builder_t {
public:
    explicit build_set_time_t(msg_builder_client_t* client = nullptr) : msg_builder_t(msg_id_set_time, false, client) {}
    void set_query() { m_set = false; }
    void set_year(std::uint32_t v) { m_v[0] = v, m_set = true; }
    void set_month(std::uint32_t v) { m_v[1] = v; }
    void set_day(std::uint32_t v) { m_v[2] = v; }
    void set_hour(std::uint32_t v) { m_v[3] = v; }
    void set_minute(std::uint32_t v) { m_v[4] = v; }
    void set_second(std::uint32_t v) { m_v[5] = v; }
    void set_offset_hr(std::uint32_t v) { m_v[6] = v; }
    void set_offset_min(std::uint32_t v) { m_v[7] = v; }

protected:
    void build_contents() override;

private:
    bool m_set = false;
    std::uint32_t m_v[8] = {};
};

} // namespace dalrek

#endif
