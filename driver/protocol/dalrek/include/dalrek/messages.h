/*
 * Turns a received dalrek frame into typed values, read on demand through thin view classes. Text
 * views pick a field by its zero-based index, binary views read at fixed byte offsets, and a
 * getter returning bool reports false when its field cannot be read. The engine's views come in
 * through a using-directive, so a view of the same name declared here hides the shared one. The
 * view templates have to stand before the message list is expanded into classes at the end. Two
 * text parsers are only declared here; their definitions are instantiated for family_t alone, in
 * messages.cpp.
 */
#ifndef DALREK_MESSAGES_H
#define DALREK_MESSAGES_H

// One class per dalrek message: its registration (msg_name, msg_info), its
// keyword constants and its view getters. The classes are made from the
// message list; their views are the engine's shared ones (rxp/views_config.h)
// unless this file gives the dalrek form.

#include <cstdint>
#include <string>

#include "dalrek/msg.h"
#include "rxp/view_classes.h"
#include "rxp/views_alm.h"
#include "rxp/views_config.h"
#include "rxp/views_misc.h"
#include "rxp/views_nav.h"

namespace dalrek {

using constel_t = rxp::constel_t;

namespace views {
using namespace rxp::views;

// ---- binary views of the dalrek layout ---------------------------------------
template <class F> using view_meas_1b = rxp::meas_view_t<F>;
template <class F> using view_starfire_alm_1b = rxp::starfire_alm1b_view_t<F>;
// Counted from the body start: u16 length, type, pass, u16 count, u32 address, payload.
template <class F> using view_web_load_b = rxp::web_load_b_view_t<F, 2>;

// Keeps the engine's layout and constructors and adds one flag test for a byte the caller has
// already read.
template <class F>
struct view_pvt1b : rxp::pvt1b_view_t<F> {
    using rxp::pvt1b_view_t<F>::pvt1b_view_t;
    // Looks at bit 3 only, whatever the other bits hold: 0x18 gives true, 0x10 gives false.
    static bool add_nav_autotrac_disengage(std::uint8_t v) { return v & 0x08; }
};

// One StarFire satellite's status block.
template <class F>
struct view_sfstatus1b : rxp::basic_bin_msg_t<F> {
    view_sfstatus1b() = default;
    explicit view_sfstatus1b(const rxp::basic_msg_t<F>& m) : rxp::basic_bin_msg_t<F>(m) {}
    // 31 bytes or more cover the getters up to resync_count, whose last byte is 25. The hub id at
    // byte 35 lies beyond this guarantee and has its own check.
    bool is_valid() const { return this->bin_len() > 30; }
    std::uint32_t sat_id_word() const { return this->pr().u32(0); }
    // From version 2 on the id sits in the top ten bits of the word, below that a valid flag in
    // bit 21. The word 0xA0E00000 gives 643 with the flag set; under an older version the whole
    // word is the id.
    std::uint32_t sat_id() const { return this->msg_version() < 2 ? sat_id_word() : sat_id_word() >> 22; }
    // Older versions have no flag, so their id counts as valid without a look at the word.
    bool sat_id_valid() const { return this->msg_version() < 2 || (sat_id_word() & (1u << 21)) != 0; }
    std::uint8_t beam() const { return this->pr().u8(4); }
    std::uint8_t tracking_status() const { return this->pr().u8(5); }
    // The wire value is in quarter units: 160.0 is returned as 40.0.
    float signal_strength() const { return this->pr().f32(6) * 0.25f; }
    float good_percent() const { return this->pr().f32(14); }
    float idle_percent() const { return this->pr().f32(18); }
    std::uint32_t resync_count() const { return this->pr().u32(22); }
    // Ask extern_hub_id_valid() first: a block of 31 to 35 bytes passes is_valid() yet ends before
    // this byte.
    std::uint8_t extern_hub_id() const { return this->pr().u8(35); }
    bool extern_hub_id_valid() const { return this->bin_len() > 35; }
};

// ---- dalrek words on shared getters ------------------------------------------
RXP_VIEW_MORE(version)
    RXP_KW(component_pioboot, "PIOBOOT") RXP_KW(component_bluetooth, "BLUETOOTH")
RXP_VIEW_END
RXP_VIEW_MORE(btset) RXP_KW(cmd_clrkey, "CLRKEY") RXP_VIEW_END
RXP_VIEW_MORE(output) RXP_KW(method_onevent, "ONEVENT") RXP_VIEW_END
RXP_VIEW_MORE(rtk_mode) RXP_KW(mode_base_zod_62, "BASENCT62") RXP_VIEW_END
RXP_VIEW_MORE(self_survey)
    RXP_KW(op_start, "start") RXP_KW(op_stop, "stop") RXP_KW(op_quick_start, "quick-start") RXP_KW(op_cancel, "cancel")
RXP_VIEW_END

// ---- dalrek layouts of shared messages ----------------------------------------
RXP_ASCII_VIEW(ant_height)
    RXP_ON_OFF(get_state, 0)
    RXP_FIELD(get_height, 1, double)
    RXP_FIELD(get_slant_range, 2, double)
    RXP_FIELD(get_radius, 3, double)
RXP_VIEW_END
RXP_ASCII_VIEW(ant_info)
    RXP_FIELD(get_name, 0, std::string)
    RXP_FIELD(get_serial, 1, std::string)
    RXP_FIELD(get_setup_id, 2, unsigned)
RXP_VIEW_END
RXP_ASCII_VIEW(ant_list)
    RXP_KW(cmd_last200, "LAST200") RXP_KW(msg_lastResponse, "...Use keyword LAST200 for remaining antennas")
    RXP_KW(msg_lastSecondResponse, "USER DEFINED TYPE  2")
    RXP_FIELD(get_name, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(serial_mode)
    RXP_KW(mode_rs232, "RS232") RXP_KW(mode_rs422, "RS422")
    RXP_FIELD(get_mode, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(starfire_alt_sat)
    RXP_ON_OFF(get_state, 0)
    RXP_FIELD(get_sat_id, 1, int)
RXP_VIEW_END
RXP_ASCII_VIEW(ntrip)
    RXP_FIELD(get_gps_week, 0, unsigned)
    RXP_FIELD(get_gps_week_sec, 1, double)
    RXP_FIELD(get_message, 2, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(ntrip_stat)
    RXP_FIELD(get_gps_week, 0, unsigned)
    // Field 1: seconds of the week, ":", then the status text.
    bool get_rest(double& seconds, std::string& text) const;
RXP_VIEW_END
RXP_ASCII_VIEW(self_survey_status_1a)
    RXP_FIELD(get_gps_week_sec, 0, double)
    bool get_latitude(double& v) const { return degrees(1, v); }
    bool get_longitude(double& v) const { return degrees(2, v); }
    RXP_FIELD(get_height, 3, double)
    RXP_FIELD(get_num_samples, 4, unsigned)
    RXP_FIELD(get_duration, 5, unsigned)
    RXP_FIELD(get_elapsed, 6, unsigned)
private:
    // Reads field i in degrees and hands it out in radians, so 45 becomes about 0.7854.
    bool degrees(unsigned i, double& v) const
    {
        // Read into a local so that v stays as the caller left it when the field is missing or is
        // no number.
        double d;
        if (!this->get_field(i, d))
            return false;
        v = d * F::constants::D2R;
        return true;
    }
RXP_VIEW_END

// ---- the family's own messages -------------------------------------------------
// The whole body: an optional drive, then a text.
#define DALREK_DRIVE_TEXT(method)                                                \
    void method(std::string& drive, std::string& text) const                    \
    {                                                                            \
        field_t f{reinterpret_cast<const char*>(this->body()), this->body_len()}; \
        if (!f.text)                                                             \
            f.len = 0;                                                           \
        this->log_drive_split(f, drive);                                         \
        text = f.str();                                                          \
    }
RXP_ASCII_VIEW(chkdsk)
    bool get_state(std::string& drive, std::string& state) const
    {
        // The split itself reports nothing, so success is judged from its results: only a body
        // that yields neither a drive nor a text returns false.
        split(drive, state);
        return !drive.empty() || !state.empty();
    }
private:
    // A null body is given length zero before the split, and the text is whatever remains once the
    // drive has been taken off the front.
    DALREK_DRIVE_TEXT(split)
RXP_VIEW_END
RXP_ASCII_VIEW(fs_drive) DALREK_DRIVE_TEXT(parse) RXP_VIEW_END
#undef DALREK_DRIVE_TEXT
RXP_ASCII_VIEW(fs_format)
    RXP_FIELD(get_drive, 0, std::string)
    RXP_FIELD(get_desc, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(sdcard) RXP_FIELD(get_desc, 0, std::string) RXP_VIEW_END
RXP_ASCII_VIEW(logfile)
    RXP_KW(state_stopped, "STOPPED") RXP_KW(state_paused, "PAUSED") RXP_KW(state_ready, "READY")
    RXP_KW(state_running, "RUNNING")
    // Walks the fields: each an optional drive and a state text.
    class iter_t {
    public:
        // Holds a reference, not a copy: the view must outlive the iterator.
        explicit iter_t(const view_logfile& v) : m_v(v) {}
        bool get_state(std::string& drive, std::string& state)
        {
            const field_t* f = m_v.fieldAt(m_pos);
            // The first missing field ends the walk. The position is not advanced, so further
            // calls keep returning false and leave both strings untouched.
            if (!f)
                return false;
            // The split shortens the field it is given, so it works on a copy and the view's own
            // field stays whole for another walk.
            field_t rest = *f;
            // A new string for each field keeps the drive of the previous one from being reported
            // again.
            std::string d;
            m_v.log_drive_split(rest, d);
            drive = d;
            state = rest.str();
            ++m_pos;
            return true;
        }

    private:
        const view_logfile& m_v;
        unsigned m_pos = 0;
    };
RXP_VIEW_END
RXP_ASCII_VIEW(logfile_auto_start) RXP_ON_OFF(get_enabled, 0) RXP_VIEW_END
RXP_ASCII_VIEW(set_position)
    bool get_latitude(double& v) const { return dms(0, v); }
    // Each angle takes three fields: latitude 0 to 2, longitude 3 to 5, which leaves 6 for the
    // height.
    bool get_longitude(double& v) const { return dms(3, v); }
    RXP_FIELD(get_height, 6, double)
private:
    // The sign stands on the degrees; minutes and seconds follow it.
    bool dms(unsigned first, double& v) const
    {
        int d, m;
        double s;
        // All three parts are required; if one is missing, v is not written. Degrees and minutes
        // are read as integers, only the seconds may have a fraction.
        if (!this->get_field(first, d) || !this->get_field(first + 1, m) || !this->get_field(first + 2, s))
            return false;
        if (d < 0)
            m = -m, s = -s;
        v = (m / 60.0 + d + s / 3600.0) * F::constants::D2R;
        return true;
    }
RXP_VIEW_END
RXP_ASCII_VIEW(set_time)
    RXP_FIELD(get_year, 0, unsigned)
    RXP_FIELD(get_month, 1, unsigned)
    RXP_FIELD(get_day, 2, unsigned)
    RXP_FIELD(get_hour, 3, unsigned)
    RXP_FIELD(get_minute, 4, unsigned)
    RXP_FIELD(get_second, 5, unsigned)
    RXP_FIELD(get_offset_hr, 6, unsigned)
    RXP_FIELD(get_offset_min, 7, unsigned)
RXP_VIEW_END
RXP_ASCII_VIEW(tracking_mode)
    RXP_KW(signal_all, "ALL") RXP_KW(signal_l2, "L2") RXP_KW(signal_l2c, "L2C") RXP_KW(signal_l5, "L5")
    RXP_KW(signal_waas_egnos, "WAASEGNOS") RXP_KW(signal_starfire, "STARFIRE") RXP_KW(signal_g1, "G1")
    RXP_KW(signal_g2, "G2")
    bool get_signal(unsigned i, std::string& name, bool& on) const
    {
        // Signals come as name and state pairs: in "L2,ON,G1,OFF" index 1 reads fields 2 and 3 and
        // gives G1, off. The name is read first, so it may already be filled when a bad state
        // makes the call return false.
        return this->get_field(2 * i, name) && this->get_on_off(2 * i + 1, on);
    }
RXP_VIEW_END
RXP_ASCII_VIEW(mp_auto_connect)
    RXP_ON_OFF(get_enabled, 0)
    bool get_mount_point(unsigned i, std::string& v) const { return this->get_field(i + 1, v); }
RXP_VIEW_END
RXP_ASCII_VIEW(l1_fallback) RXP_ON_OFF(get_state, 0) RXP_VIEW_END
RXP_ASCII_VIEW(glonass_correction) RXP_ON_OFF(get_state, 0) RXP_VIEW_END
RXP_ASCII_VIEW(new_sf_alm_ready)
    // Whether a new StarFire almanac set waits to be taken into use.
    bool get_new_alm_ready(bool& ready) const;
RXP_VIEW_END
RXP_ASCII_VIEW(webpages) RXP_KW(function_install, "INSTALL") RXP_KW(function_format, "FORMAT") RXP_VIEW_END
RXP_ASCII_PLAIN(dsb_id)
RXP_ASCII_PLAIN(event_latch)
RXP_ASCII_PLAIN(modem_config)
RXP_ASCII_PLAIN(multi_sat_track)
RXP_ASCII_PLAIN(multipath)
RXP_ASCII_PLAIN(rtk_sync_mode)
RXP_ASCII_PLAIN(set_utc_offset)
RXP_ASCII_PLAIN(track_elev_mask)

} // namespace views

// A view changed above reaches its message class through this expansion, so a new message needs
// its entry in the list as well as a view.
#define RXP_MSG RXP_VIEW_CLASS
#include "dalrek/messages.def"
#undef RXP_MSG

// Names the receiver uses that are never registered: frames of these names are
// skipped like any unknown frame and never reach a view.
struct msg_erase_alm_t : ascii_msg_t {
    static inline const std::string msg_name = "ERASEALM";
    msg_erase_alm_t() = default;
    explicit msg_erase_alm_t(const msg_t& m) : ascii_msg_t(m) {}
    RXP_FIELD(get_type, 0, std::string)
};
struct msg_erase_eph_t : ascii_msg_t {
    static inline const std::string msg_name = "ERASEEPH";
    msg_erase_eph_t() = default;
    explicit msg_erase_eph_t(const msg_t& m) : ascii_msg_t(m) {}
};

} // namespace dalrek

#endif
