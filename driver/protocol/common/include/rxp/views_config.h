/*
 * Turns text replies into typed values by field position, each view being a thin struct over
 * rxp::basic_ascii_msg_t<F>. A getter finds its field by zero-based index, converts it and reports
 * success through its bool result, so callers must test that before using the output. Many mode
 * words come back as strings, which the caller compares with the RXP_KW constants of the same
 * view. The macros stay defined after this header, so a family can build its own views from them.
 * The closing aliases give the binary views the same view_<stem> names, which lets one class macro
 * serve both kinds of message.
 */
#ifndef RXP_VIEWS_CONFIG_H
#define RXP_VIEWS_CONFIG_H

// ASCII views that the receiver families share: one template per reply,
// `rxp::views::view_<stem><F>`, with its keyword constants and its getters as
// table rows (getter, field, conversion). A family's message classes derive
// from `views::view_<stem>` of its own namespace, which takes these unless
// the family declares its own (see view_classes.h). Where the families agree
// on the getters but not on every keyword, the template here holds the
// getters and the common words and each family adds its own.

#include <cstring>
#include <string>

#include "rxp/ascii.h"
#include "rxp/number.h"
#include "rxp/views_alm.h"
#include "rxp/views_misc.h"
#include "rxp/views_nav.h"

namespace rxp::views {

// An angle given as degrees, minutes and seconds in three fields, in radians.
// The sign stands on the degrees text, so minus zero degrees stays negative.
template <class View>
bool dms_angle(const View& view, unsigned first, double& v)
{
    // Parsing goes into locals, so v keeps its old value when one of the three fields is missing
    // or malformed.
    int d, m;
    double sec;
    // Besides parsing the numbers, this proves that the first field exists, which the dereference
    // of fieldAt(first) below depends on.
    if (!view.get_field(first, d) || !view.get_field(first + 1, m) || !view.get_field(first + 2, sec))
        return false;
    // This is a copy of the field descriptor, so trimming it does not alter the view. The trim is
    // needed because a leading space would hide the minus sign from the test on text[0].
    field_t deg = *view.fieldAt(first);
    deg.trimLeadingWhitespace();
    // The sign has to come from the text because an int cannot hold minus zero: "-0" parses to the
    // same 0 as "0". A field without a leading minus counts as positive.
    const bool negative = deg.len > 0 && deg.text[0] == '-';
    // d already carries its own sign, so minutes and seconds are given the same one to move the
    // angle away from zero. "-12", "30", "36" gives -12 - 0.5 - 0.01 = -12.51 degrees, and "-0",
    // "30", "0" gives -0.5 degrees, before the factor turns the sum into radians.
    v = (d + (negative ? -m : m) / 60.0 + (negative ? -sec : sec) / 3600.0) * View::D2R;
    return true;
}

// Opens a view struct and leaves it open: the rows that follow become its members, and
// RXP_VIEW_END must close it. A stem may start with a digit, as 1pps does, because it is pasted
// behind view_ to form the name. The constructor from basic_msg_t<F> is explicit, so a general
// message never turns into a particular view by accident. Members start out public; a view that
// needs helpers adds its own private section after its getters.
#define RXP_ASCII_VIEW(stem)                                                    \
    template <class F>                                                          \
    struct view_##stem : rxp::basic_ascii_msg_t<F> {                            \
        using field_t = rxp::field_t;                                           \
        view_##stem() = default;                                                \
        explicit view_##stem(const rxp::basic_msg_t<F>& m) : rxp::basic_ascii_msg_t<F>(m) {}
// Supplies the closing brace and the semicolon, so the lines that use it end without one.
#define RXP_VIEW_END };
// For replies that need no getters or keywords of their own. They still get a distinct type, and
// their fields can be read by index through the base class.
#define RXP_ASCII_PLAIN(stem) RXP_ASCII_VIEW(stem) RXP_VIEW_END
// The constant is inline so that the header can be included in many source files without duplicate
// definitions. As a static member of a class template it is initialised in no fixed order relative
// to other globals, so code that runs before main() must not count on its value.
#define RXP_KW(name, text) static inline const std::string name = text;

// ---- ASCII status and information ------------------------------------------
RXP_ASCII_VIEW(ok)
    RXP_FIELD(get_id, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(nak)
    RXP_FIELD(get_id, 0, std::string)
    RXP_FIELD(get_text, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(txrx_info_a)
    bool get_percent(unsigned index, float& v) const
    {
        // Percentages and overflow counts share one index space, the plain field positions of the
        // reply. The view does not know which position holds which kind, so the caller must choose
        // the matching getter.
        const field_t* f = this->fieldAt(index);
        if (!f)
            return false;
        // The search is limited to the length of this field, so a percent sign in a later field
        // cannot be taken for this one's.
        const void* pct = std::memchr(f->text, '%', f->len);
        // Only the characters before the percent sign are parsed: "87.5%" gives n = 4 and the text
        // "87.5". Without a sign the whole field is used, so a bare number is accepted too.
        const unsigned n = pct ? static_cast<unsigned>(static_cast<const char*>(pct) - f->text) : f->len;
        return rxp::parse_number(f->text, n, v);
    }
    // Unlike get_percent(), this reads the whole field as a number and makes no allowance for a
    // percent sign.
    bool get_overflow(unsigned index, unsigned& v) const { return this->get_field(index, v); }
RXP_VIEW_END
RXP_ASCII_VIEW(product_info)
    RXP_FIELD(get_model, 0, std::string)
    RXP_FIELD(get_serial, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(ping) RXP_FIELD(get_port, 0, std::string) RXP_VIEW_END
RXP_ASCII_VIEW(pio_ping) RXP_FIELD(get_port, 0, std::string) RXP_VIEW_END
#define RXP_PROFILE_STAMP                    \
    RXP_FIELD(get_name, 0, std::string)         \
    RXP_FIELD(get_reserved1, 1, int)            \
    RXP_FIELD(get_year, 2, int)                 \
    RXP_FIELD(get_month, 3, int)                \
    RXP_FIELD(get_day, 4, int)                  \
    RXP_FIELD(get_hour, 5, int)                 \
    RXP_FIELD(get_minute, 6, int)               \
    RXP_FIELD(get_second, 7, int)
RXP_ASCII_VIEW(profile_begin) RXP_PROFILE_STAMP RXP_VIEW_END
RXP_ASCII_PLAIN(uptime)
RXP_ASCII_PLAIN(profile_end)
RXP_ASCII_PLAIN(dba)
RXP_ASCII_PLAIN(panica)
RXP_ASCII_PLAIN(stack_info_a)
RXP_ASCII_PLAIN(stat1000_a)
RXP_ASCII_PLAIN(nav_status_a)

// ---- configuration replies ---------------------------------------------------
RXP_ASCII_VIEW(1pps)
    RXP_KW(pol_positive, "POSITIVE") RXP_KW(pol_negative, "NEGATIVE")
    bool get_positive(bool& v) const
    {
        // Written by hand instead of as a table row because the word has to be checked and turned
        // into a bool.
        const field_t* f = this->fieldAt(0);
        if (!f)
            return false;
        const std::string s = f->str();
        // Only the two exact words are accepted. Any other text is reported as a failure with v
        // unchanged, so an unknown polarity is never mistaken for a negative one.
        if (s != pol_positive && s != pol_negative)
            return false;
        v = s == pol_positive;
        return true;
    }
    // Field 0 is taken by the polarity word above, so the numeric rows start at 1.
    RXP_FIELD(get_width, 1, unsigned)
    RXP_FIELD(get_interval, 2, unsigned)
    RXP_FIELD(get_delay_ms, 3, unsigned)
    RXP_FIELD(get_delay_ns, 4, unsigned)
RXP_VIEW_END
RXP_ASCII_VIEW(2dnavmode)
    RXP_KW(mode_never, "NEVER") RXP_KW(mode_always, "ALWAYS") RXP_KW(mode_auto, "AUTO")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_height, 1, double)
RXP_VIEW_END
RXP_ASCII_VIEW(3rd_party_rtk_glonass)
    RXP_KW(state_auto, "AUTO") RXP_KW(type_nov, "NOV") RXP_KW(type_tri, "TRI") RXP_KW(type_jvd, "JVD") RXP_KW(type_top, "TOP")
    RXP_KW(type_lei, "LEI") RXP_KW(type_unknown, "UNKNOWN") RXP_KW(type_manual, "MANUAL")
    RXP_FIELD(get_state, 0, std::string)
    RXP_FIELD(get_type, 1, std::string)
    RXP_FIELD(get_bias, 2, float)
RXP_VIEW_END
RXP_ASCII_VIEW(3rd_party_rtk_x) RXP_ON_OFF(get_state, 0) RXP_VIEW_END
RXP_ASCII_VIEW(ant_align)
    RXP_KW(axis_lat, "LAT") RXP_KW(axis_lon, "LON") RXP_KW(axis_user, "USER")
    RXP_FIELD(get_axis, 0, std::string)
    RXP_FIELD(get_user_angle, 1, float)
RXP_VIEW_END
RXP_ASCII_VIEW(ant_remote)
    RXP_KW(mode_auto, "AUTO") RXP_KW(mode_manual, "MANUAL")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_name, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(auto_schedule_dtm) RXP_ON_OFF(get_state, 0) RXP_VIEW_END
RXP_ASCII_VIEW(datum)
    RXP_KW(datum_default, "DEFAULT") RXP_KW(datum_wgs84, "WGS84") RXP_KW(datum_gda94, "GDA94") RXP_KW(datum_user, "USERDATUM")
    RXP_FIELD(get_datum, 0, std::string)
    bool get_ellipsoid(double& a, int& b, double& c) const
    {
        // The fields are read in order and the chain stops at the first failure, so a and b may
        // already have been overwritten when the result is false. The same holds for the getters
        // built on triple(). The middle value is an int, which is why this one cannot use triple()
        // itself.
        return this->get_field(1, a) && this->get_field(2, b) && this->get_field(3, c);
    }
    // Takes fields 4 to 6, directly after the three ellipsoid fields.
    bool get_translation(double& x, double& y, double& z) const { return triple(4, x, y, z); }
    // Takes fields 7 to 9; the single translation scale follows at 10, so the rate groups start at
    // 11 and not at 10.
    bool get_rotation(double& x, double& y, double& z) const { return triple(7, x, y, z); }
    RXP_FIELD(get_translation_scale, 10, double)
    bool get_translation_rate(double& x, double& y, double& z) const { return triple(11, x, y, z); }
    // Takes fields 14 to 16, which leaves 17 for the last scale. A change to one start index has
    // to be carried through all later groups, because nothing checks them for overlap.
    bool get_rotation_rate(double& x, double& y, double& z) const { return triple(14, x, y, z); }
    RXP_FIELD(get_rotation_rate_scale, 17, double)
private:
    // Reads three consecutive numbers starting at field i; the four vector getters differ only in
    // that start index.
    bool triple(unsigned i, double& x, double& y, double& z) const
    {
        return this->get_field(i, x) && this->get_field(i + 1, y) && this->get_field(i + 2, z);
    }
RXP_VIEW_END
RXP_ASCII_VIEW(define_sf_sat)
    RXP_KW(op_define, "DEFINE") RXP_KW(op_delete, "DELETE")
    bool get_defined(bool& v) const
    {
        // Goes through a local string so that a missing field leaves v unchanged.
        std::string s;
        if (!this->get_field(0, s))
            return false;
        // Any word other than op_define reads as false, not just op_delete. A true result
        // therefore means that the field was present, not that its word was recognised, which
        // differs from the strict check in the 1pps view.
        v = s == op_define;
        return true;
    }
    RXP_FIELD(get_sat_id, 1, unsigned)
    RXP_FIELD(get_frequency, 2, float)
RXP_VIEW_END
RXP_ASCII_VIEW(dynamics)
    RXP_KW(mode_static, "STATIC") RXP_KW(mode_low, "LOW") RXP_KW(mode_medium, "MEDIUM") RXP_KW(mode_high, "HIGH") RXP_KW(mode_user, "USER")
    RXP_FIELD(get_overall_mode, 0, std::string)
    RXP_FIELD(get_rtk_mode, 1, std::string)
    RXP_FIELD(get_rtg_mode, 2, std::string)
    RXP_ON_OFF(get_vel_smooth, 3)
RXP_VIEW_END
RXP_ASCII_VIEW(enable_geofence) RXP_ON_OFF(get_state, 0) RXP_VIEW_END
RXP_ASCII_VIEW(enable_rtcm23) RXP_ON_OFF(get_enabled, 0) RXP_VIEW_END
#define RXP_IP_CONFIG                              \
    RXP_KW(mode_auto, "AUTO") RXP_KW(mode_manual, "MANUAL")   \
    RXP_FIELD(get_mode, 0, std::string)               \
    RXP_IP_ADDR(get_ip_address, 1)                    \
    RXP_IP_ADDR(get_netmask, 2)                       \
    RXP_IP_ADDR(get_gateway, 3)                       \
    RXP_IP_ADDR(get_dns1, 4)                          \
    RXP_IP_ADDR(get_dns2, 5)
RXP_ASCII_VIEW(ethconfig) RXP_IP_CONFIG RXP_VIEW_END
RXP_ASCII_VIEW(ethvcom)
    RXP_KW(mode_udp1, "UDP1") RXP_KW(mode_udp2, "UDP2") RXP_KW(mode_tcp1, "TCP1") RXP_KW(mode_tcp2, "TCP2")
    RXP_ON_OFF(get_enabled, 0)
    RXP_IP_ADDR(get_remote_ip_address, 1)
    RXP_FIELD(get_remote_port, 2, unsigned)
    RXP_FIELD(get_mode, 3, std::string)
    RXP_FIELD(get_local_port, 4, unsigned)
    RXP_FIELD(get_virtual_port, 5, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(extrap_base) RXP_ON_OFF(get_state, 0) RXP_VIEW_END
RXP_ASCII_VIEW(fix_baseline)
    RXP_ON_OFF(get_state, 0)
    RXP_FIELD(get_length, 1, double)
    RXP_FIELD(get_tolerance, 2, double)
RXP_VIEW_END
RXP_ASCII_VIEW(force_talker_id)
    RXP_KW(mode_gp, "GP") RXP_KW(mode_gl, "GL")
    RXP_FIELD(get_mode, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(gga_mode)
    RXP_KW(mode_hp, "HP") RXP_KW(mode_lp, "LP") RXP_KW(qual_sf, "SF") RXP_KW(qual_rtk, "RTK")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_quality, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(greeting) RXP_ON_OFF(get_state, 0) RXP_VIEW_END
RXP_ASCII_VIEW(incline_constr)
    RXP_ON_OFF(get_state, 0)
    RXP_FIELD(get_angle, 1, double)
RXP_VIEW_END
RXP_ASCII_VIEW(msg_standard)
    RXP_KW(standard_iec61162, "IEC61162") RXP_KW(default_str, "DEFAULT")
    RXP_FIELD(get_standard, 0, std::string)
    RXP_FIELD(get_version, 1, unsigned)
RXP_VIEW_END
RXP_ASCII_VIEW(nav_elev_mask) RXP_FIELD(get_mask, 0, double) RXP_VIEW_END
RXP_ASCII_VIEW(ntrip_client)
    RXP_KW(cmd_connect, "CONNECT") RXP_KW(cmd_disconnect, "DISCONNECT") RXP_KW(cmd_srctbl, "SRCTBL")
    RXP_KW(cmd_newsrctbl, "NEWSRCTBL")
    RXP_FIELD(get_state, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(pdop_limit) RXP_FIELD(get_limit, 0, double) RXP_VIEW_END
RXP_ASCII_VIEW(port)
    RXP_KW(parity_even, "EVEN") RXP_KW(parity_odd, "ODD") RXP_KW(parity_none, "NONE")
    RXP_FIELD(get_port, 0, unsigned)
    RXP_FIELD(get_baud, 1, unsigned)
    RXP_FIELD(get_data_bits, 2, unsigned)
    RXP_FIELD(get_stop_bits, 3, unsigned)
    RXP_FIELD(get_parity, 4, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(pr_dgps_mode)
    RXP_KW(sf_src_internal, "INTERNAL") RXP_KW(sf_src_external, "EXTERNAL")
    RXP_FIELD(get_name, 0, std::string)
    RXP_ON_OFF(get_enabled, 1)
    RXP_FIELD(get_sf_source, 2, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(pr_dgps_timeout)
    RXP_FIELD(get_name, 0, std::string)
    RXP_FIELD(get_timeout, 1, unsigned)
RXP_VIEW_END
RXP_ASCII_VIEW(rapid_recovery)
    RXP_ENABLE_DISABLE(get_enabled, 0)
    RXP_FIELD(get_fom, 1, unsigned)
RXP_VIEW_END
RXP_ASCII_VIEW(ref_name) RXP_FIELD(get_name, 0, std::string) RXP_VIEW_END
RXP_ASCII_VIEW(ref_stn_pos)
    bool get_lat(double& v) const { return angle(0, v); }
    // Latitude fills fields 0 to 2 as degrees, minutes and seconds, so longitude starts at 3. Both
    // results are in radians.
    bool get_lon(double& v) const { return angle(3, v); }
    // The two angles use six fields, which puts the height at 6.
    RXP_FIELD(get_height, 6, double)
private:
    // Names the helper's view type once for both angles. If parsing fails, v is not written.
    bool angle(unsigned first, double& v) const { return dms_angle(*this, first, v); }
RXP_VIEW_END
RXP_ASCII_VIEW(rtk_fix_mode)
    RXP_KW(mode_fixed, "FIXED") RXP_KW(mode_float, "FLOAT")
    RXP_FIELD(get_mode, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(rtk_float_timeout) RXP_FIELD(get_timeout, 0, unsigned) RXP_VIEW_END
RXP_ASCII_VIEW(rtk_multipath)
    RXP_KW(mode_open_sky, "OPENSKY") RXP_KW(mode_survey, "SURVEYENVIRON") RXP_KW(mode_high, "HIGHMULTIPATH")
    RXP_KW(mode_urban, "URBANCANYON")
    RXP_FIELD(get_mode, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(rtk_timeout) RXP_FIELD(get_timeout, 0, double) RXP_VIEW_END
RXP_ASCII_VIEW(sbas_list)
    RXP_KW(mode_default, "DEFAULT") RXP_KW(mode_user, "USER")
    RXP_FIELD(get_mode, 0, std::string)
    bool get_id(unsigned& v, unsigned index) const { return this->get_field(index + 1, v); }
RXP_VIEW_END
RXP_ASCII_VIEW(set_l1_rtk) RXP_ON_OFF(get_state, 0) RXP_VIEW_END
RXP_ASCII_VIEW(set_sf_alm_switch_mode)
    RXP_KW(mode_auto, "AUTO") RXP_KW(mode_manual, "MANUAL")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_hours, 1, unsigned)
    RXP_FIELD(get_minutes, 2, unsigned)
RXP_VIEW_END
RXP_ASCII_VIEW(sf_net_priority)
    RXP_KW(priority_default, "DEFAULT") RXP_KW(priority_net1, "NET1") RXP_KW(priority_net2, "NET2")
    RXP_FIELD(get_priority, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(solid_earth_tide) RXP_ON_OFF(get_state, 0) RXP_VIEW_END
RXP_ASCII_VIEW(starfire_mode)
    RXP_KW(mode_gps, "GPS") RXP_KW(mode_gnss, "GNSS") RXP_KW(mode_both, "BOTH")
    RXP_FIELD(get_mode, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(std_dev_mode)
    RXP_KW(mode_fix, "FIX") RXP_KW(mode_smooth, "SMOOTH")
    RXP_FIELD(get_mode, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(usb_mode)
    RXP_KW(mode_host, "HOST") RXP_KW(mode_device, "DEVICE") RXP_KW(submode_com_port, "COMPORT")
    RXP_KW(submode_mass_storage, "MASSSTORAGE")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_submode, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(web_control)
    RXP_KW(source_zod, "ZOD") RXP_KW(source_oem, "OEM")
    RXP_ENABLE_DISABLE(get_enabled, 0)
    RXP_FIELD(get_source, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(web_users)
    RXP_KW(function_add, "ADD") RXP_KW(function_remove, "REMOVE") RXP_KW(function_update, "UPDATE") RXP_KW(admin_username, "admin")
    RXP_KW(level_user, "USER") RXP_KW(level_tech, "TECH") RXP_KW(level_admin, "ADMIN")
    RXP_FIELD(get_username, 0, std::string)
    RXP_FIELD(get_password, 1, std::string)
    RXP_FIELD(get_level, 2, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(wrapped_rtk)
    RXP_KW(state_set, "SET")
    RXP_FIELD(get_state, 0, std::string)
    RXP_FIELD(get_port, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(cold_start) RXP_KW(default_alm, "DEFAULTALM") RXP_VIEW_END
RXP_ASCII_VIEW(shutdown) RXP_KW(cmd_halt, "HALT") RXP_KW(cmd_reboot, "REBOOT") RXP_VIEW_END
RXP_ASCII_PLAIN(warm_start)
RXP_ASCII_PLAIN(sf_alm_enable_new)


// ---- shared getters, family keywords ---------------------------------------
RXP_ASCII_VIEW(version)
    RXP_KW(component_nav, "NAV") RXP_KW(component_boot1, "BOOT1") RXP_KW(component_boot2, "BOOT2")
    RXP_KW(component_pioapp, "PIOAPP")
    RXP_FIELD(get_component, 0, std::string)
    RXP_FIELD(get_version, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(profile)
    RXP_KW(op_delete, "DELETE") RXP_KW(op_listall, "LISTALL") RXP_KW(op_output, "OUTPUT") RXP_KW(op_saveas, "SAVEAS")
    RXP_PROFILE_STAMP
RXP_VIEW_END
RXP_ASCII_VIEW(btset)
    RXP_KW(cmd_addr, "ADDR") RXP_KW(cmd_delpin, "DELPIN") RXP_KW(cmd_disconnect, "DISCONNECT")
    RXP_KW(cmd_pin, "PIN") RXP_KW(cmd_reset, "RESET") RXP_KW(cmd_setpin, "SETPIN")
    RXP_ON_OFF(get_state, 0)
    bool get_pin(std::string& pin) const
    {
        // Field 0 carries different texts depending on which command was answered, and
        // get_state(), get_pin() and get_address() all read it. A false result can therefore just
        // mean that the reply is of another kind, so a caller may try the getters in turn.
        const field_t* f = this->fieldAt(0);
        if (!f)
            return false;
        // These are the fixed texts the replies begin with. The trailing space in the last one
        // matters, because its length decides where the pin starts.
        static const std::string no_pin = "No Pin", deleted = "PIN Deleted", auth = "BT AUTH # ";
        // Having no pin is a successful answer: the result is true with an empty string, so
        // callers must tell an empty pin apart from a false result.
        if (f->startsWith(no_pin) || f->startsWith(deleted)) {
            pin.clear();
            return true;
        }
        // Text of any other kind leaves pin as it was.
        if (!f->startsWith(auth))
            return false;
        // Takes what follows the ten-character prefix, so "BT AUTH # 1234" yields "1234". The
        // subtraction is unsigned and relies on the startsWith() test above: a field shorter than
        // the prefix would make it wrap.
        pin.assign(f->text + auth.size(), f->len - auth.size());
        return true;
    }
    bool get_address(std::string& address) const
    {
        // Works like get_pin(), but with a single accepted prefix and no empty form.
        const field_t* f = this->fieldAt(0);
        static const std::string prefix = "BT BDADDR ";
        if (!f || !f->startsWith(prefix))
            return false;
        // The prefix is ten characters long, including its trailing space, and the rest of the
        // field is passed on as it stands, with no check of its format.
        address.assign(f->text + prefix.size(), f->len - prefix.size());
        return true;
    }
RXP_VIEW_END
RXP_ASCII_VIEW(bootload_a)
    RXP_KW(command_ping, "PING") RXP_KW(target_boot1, "BOOT1") RXP_KW(target_boot2, "BOOT2")
    RXP_KW(target_nav_prog, "NAV_PROG") RXP_KW(action_boot1, "BOOT1") RXP_KW(action_boot2, "BOOT2")
    RXP_KW(action_nav, "NAV") RXP_KW(action_loadserialboot1, "LOADSERIALBOOT1")
    RXP_KW(action_loadserialboot2, "LOADSERIALBOOT2")
    RXP_FIELD(get_command, 0, std::string)
    RXP_FIELD(get_target, 1, std::string)
    RXP_FIELD(get_action, 2, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(geoidal_model)
    RXP_KW(model_none, "NONE") RXP_KW(model_geoidal99, "GEOIDAL99") RXP_KW(model_ggm02, "GGM02")
    RXP_KW(model_default, "DEFAULT") RXP_KW(op_delete, "DELETE")
    RXP_FIELD(get_model, 0, std::string)
    RXP_FIELD(get_operation, 1, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(nav_meas_use)
    RXP_KW(meas_all, "ALL") RXP_KW(meas_l1, "L1") RXP_KW(meas_l2, "L2") RXP_KW(meas_l2c, "L2C") RXP_KW(meas_l5, "L5")
    RXP_KW(meas_waas_egnos, "WAASEGNOS") RXP_KW(meas_glonass, "GLONASS")
    bool get_meas(unsigned index, std::string& name, bool& on) const
    {
        // Measurements come as pairs of a name and an on/off word, so index 2 reads fields 4 and
        // 5. A caller can count up from 0 until the result is false. The name is read first and
        // may already have changed when the second half of the pair fails.
        return this->get_field(2 * index, name) && this->get_on_off(2 * index + 1, on);
    }
RXP_VIEW_END
RXP_ASCII_VIEW(ntrip_config)
    RXP_KW(conn_client, "CLIENT") RXP_KW(conn_server, "SERVER") RXP_KW(device_eth, "ETH")
    RXP_KW(device_mobile, "MOBILE") RXP_KW(auth_auto, "AUTO") RXP_KW(auth_basic, "BASIC") RXP_KW(auth_digest, "DIGEST")
    RXP_FIELD(get_host, 0, std::string)
    RXP_FIELD(get_port, 1, unsigned)
    RXP_FIELD(get_mount_point, 2, std::string)
    RXP_FIELD(get_username, 3, std::string)
    RXP_FIELD(get_password, 4, std::string)
    RXP_ON_OFF(get_gga_required, 5)
    RXP_FIELD(get_auto_connect, 6, std::string)
    RXP_FIELD(get_device, 7, std::string)
    RXP_FIELD(get_authentication, 8, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(ntrip_server)
    RXP_KW(cmd_connect, "CONNECT") RXP_KW(cmd_disconnect, "DISCONNECT")
    RXP_FIELD(get_state, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(output)
    RXP_KW(msg_none, "NONE") RXP_KW(method_ontime, "ONTIME") RXP_KW(method_onchange, "ONCHANGE")
    RXP_KW(method_once, "ONCE") RXP_KW(method_off, "OFF") RXP_KW(nmea_alm, "NMEAALM") RXP_KW(nmea_dtm, "NMEADTM")
    RXP_KW(nmea_gbs, "NMEAGBS") RXP_KW(nmea_gfa, "NMEAGFA") RXP_KW(nmea_gga, "NMEAGGA") RXP_KW(nmea_gll, "NMEAGLL")
    RXP_KW(nmea_gns, "NMEAGNS") RXP_KW(nmea_grs, "NMEAGRS") RXP_KW(nmea_gsa, "NMEAGSA") RXP_KW(nmea_gst, "NMEAGST")
    RXP_KW(nmea_gsv, "NMEAGSV") RXP_KW(nmea_hdt, "NMEAHDT") RXP_KW(nmea_mla, "NMEAMLA") RXP_KW(nmea_rmc, "NMEARMC")
    RXP_KW(nmea_rot, "NMEAROT") RXP_KW(nmea_rre, "NMEARRE") RXP_KW(nmea_ttm, "NMEATTM") RXP_KW(nmea_vtg, "NMEAVTG")
    RXP_KW(nmea_zda, "NMEAZDA") RXP_KW(nmea_pnctdtm, "NMEAPNCTDTM") RXP_KW(nmea_pnctgga, "NMEAPNCTGGA")
    RXP_KW(nmea_pnctgst, "NMEAPNCTGST") RXP_KW(nmea_pnctmde, "NMEAPNCTMDE") RXP_KW(nmea_pnctset, "NMEAPNCTSET")
    RXP_KW(zod_bd, "NCTBD")
    RXP_FIELD(get_msg_name, 0, std::string)
    RXP_FIELD(get_method, 1, std::string)
    RXP_FIELD(get_interval, 2, double)
    RXP_FIELD(get_port, 3, std::string)
RXP_VIEW_END
// The getters of the RTKMODE reply; families whose words differ declare their
// own view with these.
#define RXP_RTK_MODE_GETTERS                       \
    RXP_FIELD(get_mode, 0, std::string)            \
    RXP_FIELD(get_rover_type, 1, std::string)      \
    RXP_FIELD(get_id, 2, unsigned)                 \
    RXP_FIELD(get_port, 3, std::string)            \
    RXP_FIELD(get_dynamic, 4, std::string)         \
    RXP_FIELD(get_auto_schedule, 5, std::string)
RXP_ASCII_VIEW(rtk_mode)
    RXP_KW(mode_rover, "ROVER") RXP_KW(mode_base_rtcm1, "BASERTCM1") RXP_KW(mode_base_rtcm9, "BASERTCM9")
    RXP_KW(mode_base_rtcm1001, "BASERTCM1001") RXP_KW(mode_base_rtcm1002, "BASERTCM1002")
    RXP_KW(mode_base_rtcm1003, "BASERTCM1003") RXP_KW(mode_base_rtcm1004, "BASERTCM1004")
    RXP_KW(rover_zod, "ZOD") RXP_KW(rover_rtcm, "RTCM") RXP_KW(rover_rtcmv3, "RTCMV3")
    RXP_KW(base_dynamic, "DYNAMIC") RXP_KW(base_static, "STATIC") RXP_KW(base_auto, "AUTO") RXP_KW(base_manual, "MANUAL")
    RXP_RTK_MODE_GETTERS
RXP_VIEW_END
RXP_ASCII_VIEW(self_survey)
    RXP_FIELD(get_operation, 0, std::string)
    RXP_FIELD(get_slot, 1, unsigned)
    RXP_FIELD(get_seconds, 2, unsigned)
RXP_VIEW_END
RXP_ASCII_VIEW(use_profile)
    RXP_KW(name_none, "NONE")
    RXP_FIELD(get_name, 0, std::string)
RXP_VIEW_END
RXP_ASCII_VIEW(a2da)
    RXP_KW(extAntenna, "EXT")
    RXP_FIELD(getGpsWeekSeconds, 0, double)
    RXP_FIELD(getPllL1Voltage, 1, double)
    RXP_FIELD(getPllL2Voltage, 2, double)
    RXP_FIELD(getPllL5Voltage, 3, double)
    RXP_FIELD(getPllLbVoltage, 4, double)
    RXP_FIELD(getPll280Voltage, 5, double)
    RXP_FIELD(getPll450Voltage, 6, double)
    RXP_FIELD(getPll40Voltage, 7, double)
    RXP_FIELD(getL1AgcVoltage, 8, double)
    RXP_FIELD(getL2AgcVoltage, 9, double)
    RXP_FIELD(getL5AgcVoltage, 10, double)
    RXP_FIELD(getLbandAgcVoltage, 11, double)
    // The family converts the raw reading of field 12 (F::osc_temperature).
    bool getOscillatorTemperature(double& v) const
    {
        // The raw reading stays in a local, so v is never left holding an unconverted value when
        // the field cannot be read.
        double raw;
        if (!this->get_field(12, raw))
            return false;
        // F::osc_temperature is looked up only when this getter is used, because member functions
        // of a template are instantiated on demand. A family without that function can still use
        // the other getters of the view.
        v = F::osc_temperature(raw);
        return true;
    }
    // Numbering resumes at 13 because field 12 is the oscillator reading handled above.
    RXP_FIELD(getPowerSupply1_5v, 13, double)
    RXP_FIELD(getPowerSupply3_3v, 14, double)
    RXP_FIELD(getPowerSupply1_2v, 15, double)
    RXP_FIELD(getGlonassG1Agc, 16, double)
    RXP_FIELD(getGlonassG2Agc, 17, double)
    RXP_FIELD(getGlonassG1FirstLoPll, 18, double)
    RXP_FIELD(getGlonassG2FirstLoPll, 19, double)
    RXP_FIELD(getExternalAntenna, 20, std::string)
RXP_VIEW_END

// ---- binary views ------------------------------------------------------------
template <class F> using view_pvt1b = pvt1b_view_t<F>;
// The aliases add no type of their own: view_mbrtk1b<F> is exactly mbrtk1b_view_t<F>. Distinct
// types per message come from the class that RXP_VIEW_CLASS derives from each alias, so overloads
// should be written on those classes and not on the views.
template <class F> using view_mbrtk1b = mbrtk1b_view_t<F>;
template <class F> using view_pseudorangestatsb = pseudorangestats_view_t<F>;
template <class F> using view_chnlstatus1b = chnlstatus1b_view_t<F>;
// This view and the next expose little directly; most of their fields are reached through nested
// per-constellation views, which the caller builds from the message object.
template <class F> using view_alm1b = alm1b_view_t<F>;
template <class F> using view_ephem1b = ephem1b_view_t<F>;
template <class F> using view_sf_sat_list_1b = sf_sat_list_1b_view_t<F>;
template <class F> using view_packb = packb_view_t<F>;
template <class F> using view_echo_dgps_b = echo_dgps_b_view_t<F>;
template <class F> using view_point_radius_data_b = point_radius_data_b_view_t<F>;
// This alias and the one below name the very same type, so a change to load_reply_view_t<F, 2>
// reaches both bootload replies.
template <class F> using view_bootload_b = load_reply_view_t<F, 2>;
template <class F> using view_bootload_pio_b = load_reply_view_t<F, 2>;
// From here on the messages have no field getters of their own, and the alias is the plain binary
// base. To decode one of them, point its alias at a new view template; the message classes pick it
// up without a change, provided that it has a default constructor and one taking a basic_msg_t<F>.
template <class F> using view_code_nav_status_1b = basic_bin_msg_t<F>;
template <class F> using view_phase_nav_status_1b = basic_bin_msg_t<F>;
template <class F> using view_nav_config_1b = basic_bin_msg_t<F>;
template <class F> using view_rtk_status_1b = basic_bin_msg_t<F>;
template <class F> using view_rtk_status_2b = basic_bin_msg_t<F>;
template <class F> using view_osc_freq_b = basic_bin_msg_t<F>;
template <class F> using view_osc_model_b = basic_bin_msg_t<F>;
template <class F> using view_sf_data_1b = basic_bin_msg_t<F>;
template <class F> using view_waas_data_b = basic_bin_msg_t<F>;

} // namespace rxp::views

#endif
