/*
 * Translates receiver settings between device messages and the fields of the receiver's replies
 * and commands, one stateless template per setting. In each, read fills a message from a reply
 * view and write fills a command builder from a message; the row descriptors made in
 * settings_table.h carry both to the engine. A false from read marks the reply as unreadable, and
 * a false from write means the message holds a value with no counterpart on the wire. Where a
 * setting is told by keywords, one table of words and values usually serves both directions, so a
 * new mode needs one new row there.
 */
#ifndef DEVENGINE_SHARED_SETTINGS_H
#define DEVENGINE_SHARED_SETTINGS_H

// The settings entries of the families built on the misket protocol design
// (misket, pannix, torvel): their replies and commands have the same words
// and fields, and their device messages are the message sets' shared
// classes. Each template is one setting, its reply read and its command
// written side by side, for the family's message, view, builder, query row
// and reply identifier. `shared_setting_rows.inc` names them for a family.

#include "devengine/settings_shapes.h"

#include "vorn/feedback.h"

#include <string>

namespace devengine {

// The last argument is the entry's Save flag, so a setting declared through this macro has
// profile_save true. The other arguments are bare names, which must match the template parameters
// at the place of use.
#define DEVENGINE_ENTRY(Base) Base<Msg, View, Builder, Row, Reply, true>
// Expands to the template header and base clause only; the struct body has to follow each use.
#define DEVENGINE_SETTING(name)                                                                                         \
    template <class Msg, class View, class Builder, unsigned Row, auto Reply>                                          \
    struct name : DEVENGINE_ENTRY(entry_t)

// ---- antenna alignment: latitude, longitude or a user angle ----
template <class Msg, class View>
struct align_words {
    using mode_t = typename Msg::mode_t;
    // Rows hold the addresses of the view's strings, not copies, so the text is read at lookup
    // time and the strings must outlive the table.
    static inline const keyword_row_t<mode_t> rows[] = {
        {&View::axis_lat, Msg::lat}, {&View::axis_lon, Msg::lon}, {&View::axis_user, Msg::user}};
};
DEVENGINE_SETTING(ant_align_setting_t)
{
    using words = align_words<Msg, View>;
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        // The angle is required only in user mode: a reply with the latitude axis succeeds and
        // leaves user_angle as it was.
        return v.get_axis(s) && value_of(words::rows, s, d.mode) && (d.mode != Msg::user || v.get_user_angle(d.user_angle));
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* w = word_of(words::rows, m.mode);
        // The lookup comes before the first setter, so a mode outside the table leaves the builder
        // untouched.
        if (!w)
            return false;
        b.set_axis(*w);
        if (m.mode == Msg::user)
            b.set_user_angle(m.user_angle);
        return true;
    }
};

// ---- the USB port: a serial port or a drive (always in device mode) ----
template <class Msg, class View>
struct usb_words {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {{&View::submode_com_port, Msg::serial_port},
                                                                      {&View::submode_mass_storage, Msg::drive}};
};
DEVENGINE_SETTING(usb_mode_setting_t)
{
    using words = usb_words<Msg, View>;
    static bool read(const View& v, Msg& d)
    {
        std::string mode, sub;
        // Both levels must fit: a reply whose mode is not device is refused before its submode is
        // even fetched.
        return v.get_mode(mode) && mode == View::mode_device && v.get_submode(sub) && value_of(words::rows, sub, d.mode);
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* w = word_of(words::rows, m.mode);
        if (!w)
            return false;
        b.set_mode(View::mode_device);
        b.set_submode(*w);
        return true;
    }
};

// ---- the pulse output ----
DEVENGINE_SETTING(pps_config_setting_t)
{
    static bool read(const View& v, Msg& d)
    {
        // The chain stops at the first getter that fails, with the earlier fields already stored,
        // so the message is complete only when this returns true.
        return v.get_positive(d.positive) && v.get_width(d.width) && v.get_interval(d.interval)
               && v.get_delay_ms(d.delay_ms) && v.get_delay_ns(d.delay_ns);
    }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_positive(m.positive), b.set_width(m.width), b.set_interval(m.interval);
        b.set_delay_ms(m.delay_ms), b.set_delay_ns(m.delay_ns);
        return true;
    }
};

// ---- dynamics: one overall mode, or user-specified RTK and RTG modes ----
template <class Msg, class View>
struct dynamics_words {
    // The user mode has no row here, because it is carried by the user_specified flag and handled
    // apart in both directions.
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {{&View::mode_static, Msg::static_mode},
                                                                      {&View::mode_low, Msg::low},
                                                                      {&View::mode_medium, Msg::medium},
                                                                      {&View::mode_high, Msg::high}};
};
DEVENGINE_SETTING(dynamics_setting_t)
{
    using words = dynamics_words<Msg, View>;
    static bool read(const View& v, Msg& d)
    {
        std::string overall, rtk, rtg;
        if (!v.get_overall_mode(overall))
            return false;
        // For example, an overall mode of View::mode_low gives user_specified false and overall
        // Msg::low, while rtk, rtg and vel_smooth are not touched.
        if (overall != View::mode_user) {
            d.user_specified = false;
            return value_of(words::rows, overall, d.overall);
        }
        d.user_specified = true;
        return v.get_rtk_mode(rtk) && v.get_rtg_mode(rtg) && value_of(words::rows, rtk, d.rtk)
               && value_of(words::rows, rtg, d.rtg) && v.get_vel_smooth(d.vel_smooth);
    }
    static bool write(const Msg& m, Builder& b)
    {
        if (!m.user_specified) {
            const std::string* w = word_of(words::rows, m.overall);
            if (!w)
                return false;
            b.set_overall(*w);
            return true;
        }
        const std::string* rtk = word_of(words::rows, m.rtk);
        const std::string* rtg = word_of(words::rows, m.rtg);
        // Both words are checked before the single set_user call, so one unknown mode of the pair
        // stops the whole command.
        if (!rtk || !rtg)
            return false;
        b.set_user(*rtk, *rtg, m.vel_smooth);
        return true;
    }
};

// The device server keeps the elevation mask for its own satellite views.
DEVENGINE_SETTING(elevation_mask_setting_t)
{
    static bool read(const View& v, Msg& d) { return v.get_mask(d.mask); }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_mask(m.mask);
        return true;
    }
    // Found by has_settled through its call signature: if that stops matching, the hook is dropped
    // without a compile error. It reads the mask from the device's cache, so the reply must be
    // cached before this runs.
    template <class D, class List>
    static void settled(D& d, List& out)
    {
        out.push_back(new vorn::fb_elevation_mask_t(static_cast<float>(d.template cached<Msg>().mask)));
    }
};

// ---- 2D navigation: the mode and, where given, the fixed height ----
template <class Msg, class View>
struct vertical_words {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {
        {&View::mode_auto, Msg::auto_mode}, {&View::mode_never, Msg::mode_3d}, {&View::mode_always, Msg::mode_2d}};
};
DEVENGINE_SETTING(vertical_mode_setting_t)
{
    using words = vertical_words<Msg, View>;
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        if (!v.get_mode(s) || !value_of(words::rows, s, d.mode))
            return false;
        // A missing height is not a failure: the getter's result becomes the flag, and the reply
        // is accepted with use_2d_height false.
        d.use_2d_height = v.get_height(d.height_2d);
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* w = word_of(words::rows, m.mode);
        if (!w)
            return false;
        b.set_mode(*w);
        // The flag alone decides whether the height is sent, whatever the mode is.
        if (m.use_2d_height)
            b.set_height(m.height_2d);
        return true;
    }
};

DEVENGINE_SETTING(rapid_recovery_setting_t)
{
    // A disabled reply succeeds without its fom being read; an enabled one must carry it.
    static bool read(const View& v, Msg& d) { return v.get_enabled(d.enabled) && (!d.enabled || v.get_fom(d.fom)); }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_enabled(m.enabled);
        if (m.enabled)
            b.set_fom(m.fom);
        return true;
    }
};

// RTCM 2.3 input: on, or off (disabled).
DEVENGINE_SETTING(rtcm_version_setting_t)
{
    static bool read(const View& v, Msg& d)
    {
        bool on = false;
        if (!v.get_enabled(on))
            return false;
        d.mode = on ? Msg::rtcm23 : Msg::disabled;
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        const unsigned v = m.mode;
        // Works on the enumerator's number: 0 switches off, 1 switches on, and 2 or more is
        // refused before the builder is touched. Msg::disabled and Msg::rtcm23 must therefore stay
        // 0 and 1 to agree with read.
        if (v > 1)
            return false;
        b.set_enabled(v == 1);
        return true;
    }
};

// ---- moving-base RTK ----
DEVENGINE_SETTING(mbrtk_fix_baseline_setting_t)
{
    static bool read(const View& v, Msg& d)
    {
        // Length and tolerance are demanded only while the baseline is fixed; otherwise both keep
        // their former values.
        return v.get_state(d.fix) && (!d.fix || (v.get_length(d.length) && v.get_tolerance(d.tolerance)));
    }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_state(m.fix);
        if (m.fix)
            b.set_length(m.length), b.set_tolerance(m.tolerance);
        return true;
    }
};
// Spelled out instead of using the macro because Save is false here: a change of this setting does
// not ask for a profile save.
template <class Msg, class View, class Builder, unsigned Row, auto Reply>
struct mbrtk_incline_setting_t : entry_t<Msg, View, Builder, Row, Reply, false> {
    static bool read(const View& v, Msg& d) { return v.get_state(d.limit) && (!d.limit || v.get_angle(d.max_incline)); }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_state(m.limit);
        if (m.limit)
            b.set_angle(m.max_incline);
        return true;
    }
};

// ---- the base station: position ----
DEVENGINE_SETTING(base_position_setting_t)
{
    static bool read(const View& v, Msg& d)
    {
        return v.get_lat(d.latitude) && v.get_lon(d.longitude) && v.get_height(d.height);
    }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_lat(m.latitude), b.set_lon(m.longitude), b.set_height(m.height);
        return true;
    }
};

// ---- measurement use: named blocks, each on or off ----
DEVENGINE_SETTING(meas_use_setting_t)
{
    static bool read(const View& v, Msg& d)
    {
        typename Msg::block_t b;
        // The index climbs until get_meas refuses, so three blocks take four calls, and a reply
        // without blocks still succeeds. Entries are appended, so read expects a message whose
        // block list starts empty.
        for (unsigned i = 0; v.get_meas(i, b.name, b.on); ++i)
            d.blocks.push_back(b);
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        // An empty list adds nothing to the command and still counts as success.
        for (const auto& block : m.blocks)
            b.add_block(block.name, block.on);
        return true;
    }
};

// ---- SBAS satellites: the receiver's default list or up to four PRNs ----
template <class View>
struct sbas_words {
    static inline const keyword_row_t<bool> rows[] = {{&View::mode_default, true}, {&View::mode_user, false}};
};
DEVENGINE_SETTING(sbas_prns_setting_t)
{
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        if (!v.get_mode(s) || !value_of(sbas_words<View>::rows, s, d.auto_prns))
            return false;
        // Cleared first, so a reply in default mode, for which the loop below never runs, ends
        // with an empty list.
        d.prns.clear();
        for (unsigned i = 0; !d.auto_prns && i < Msg::max_prns; ++i) {
            unsigned prn = 0;
            // An empty slot is skipped and does not end the scan. With PRNs in slots 0 and 2 only,
            // the list gets two entries, and write would send them back as slots 0 and 1.
            if (v.get_id(prn, i))
                d.prns.push_back(static_cast<unsigned char>(prn));
        }
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        // In default mode no PRN goes out, even if the message still lists some.
        b.set_default_mode(m.auto_prns);
        if (!m.auto_prns)  // the receiver takes four PRNs at most
            for (unsigned i = 0; i < m.prns.size() && i < 4; ++i)
                b.set_id(m.prns[i], i);
        return true;
    }
};

// ---- keyword tables of the one-keyword settings ----
template <class Msg, class View>
struct fix_mode_words {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {{&View::mode_fixed, Msg::fixed},
                                                                      {&View::mode_float, Msg::float_mode}};
};
// Like the other tables in this group, this is meant for keyword_t's Words parameter, which takes
// the array by reference and uses it for both lookups.
template <class Msg, class View>
struct multipath_words {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {{&View::mode_open_sky, Msg::open_sky},
                                                                      {&View::mode_survey, Msg::survey},
                                                                      {&View::mode_high, Msg::high},
                                                                      {&View::mode_urban, Msg::urban}};
};
// The word for off is a template argument, not a member of the view, so each family can supply its
// own. It must be a string object with static storage, as the row keeps its address.
template <class Msg, class View, const std::string& Off>
struct talker_words {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {
        {&Off, Msg::off}, {&View::mode_gp, Msg::gp}, {&View::mode_gl, Msg::gl}};
};

#undef DEVENGINE_SETTING
#undef DEVENGINE_ENTRY

} // namespace devengine

#endif
