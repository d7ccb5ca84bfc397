#ifndef DEVENGINE_SETTINGS_ENTRIES_H
#define DEVENGINE_SETTINGS_ENTRIES_H

// The settings-table entries the families of one receiver maker share: the
// reply frame has the same fields and keywords (the shared receiver views)
// and the device message the same shape (the shared message templates), so
// one entry reads and writes the setting for every family. A family names
// its own types, query row and reply frame:
//
//   using dynamics_s = devengine::dynamics_entry_t<fam_dynamics_t, msg_dynamics_t, build_dynamics_t,
//                                                  D::row_dynamics, msg_id_dynamics, true>;
//
// Every entry takes (Msg, View, Builder, Row, Reply, Save): device message,
// reply view, command builder, query row, reply frame id, profile-save flag.

#include "devengine/config_replies.h"
#include "devengine/settings_shapes.h"

#include "rxp/constants.h"
#include "vorn/feedback.h"
#include "vorn/net_types.h"

#include <limits>
#include <string>

namespace devengine {

#define DEVENGINE_ENTRY_PARAMS class Msg, class View, class Builder, unsigned Row, auto Reply, bool Save
#define DEVENGINE_ENTRY_BASE entry_t<Msg, View, Builder, Row, Reply, Save>

// ---- dynamics: one overall mode, or user-specified RTK and RTG modes ----
template <DEVENGINE_ENTRY_PARAMS>
struct dynamics_entry_t : DEVENGINE_ENTRY_BASE {
    using mode_t = typename Msg::mode_t;
    static inline const keyword_row_t<mode_t> modes[] = {{&View::mode_static, Msg::static_mode},
                                                         {&View::mode_low, Msg::low},
                                                         {&View::mode_medium, Msg::medium},
                                                         {&View::mode_high, Msg::high}};
    static bool read(const View& v, Msg& d)
    {
        std::string overall, rtk, rtg;
        if (!v.get_overall_mode(overall))
            return false;
        if (overall != View::mode_user) {
            d.user_specified = false;
            return value_of(modes, overall, d.overall);
        }
        d.user_specified = true;
        return v.get_rtk_mode(rtk) && v.get_rtg_mode(rtg) && value_of(modes, rtk, d.rtk) && value_of(modes, rtg, d.rtg)
               && v.get_vel_smooth(d.vel_smooth);
    }
    static bool write(const Msg& m, Builder& b)
    {
        if (!m.user_specified) {
            const std::string* w = word_of(modes, m.overall);
            if (!w)
                return false;
            b.set_overall(*w);
            return true;
        }
        const std::string* rtk = word_of(modes, m.rtk);
        const std::string* rtg = word_of(modes, m.rtg);
        if (!rtk || !rtg)
            return false;
        b.set_user(*rtk, *rtg, m.vel_smooth);
        return true;
    }
};

// The device server keeps the elevation mask for its own satellite views.
template <DEVENGINE_ENTRY_PARAMS>
struct elevation_mask_entry_t : DEVENGINE_ENTRY_BASE {
    static bool read(const View& v, Msg& d) { return v.get_mask(d.mask); }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_mask(m.mask);
        return true;
    }
    template <class Dev, class List>
    static void settled(Dev& d, List& out)
    {
        out.push_back(new vorn::fb_elevation_mask_t(static_cast<float>(d.template cached<Msg>().mask)));
    }
};

// ---- 2D navigation: the mode and, where given, the fixed height ----
template <DEVENGINE_ENTRY_PARAMS>
struct vertical_mode_entry_t : DEVENGINE_ENTRY_BASE {
    using mode_t = typename Msg::mode_t;
    static inline const keyword_row_t<mode_t> modes[] = {
        {&View::mode_auto, Msg::auto_mode}, {&View::mode_never, Msg::mode_3d}, {&View::mode_always, Msg::mode_2d}};
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        if (!v.get_mode(s) || !value_of(modes, s, d.mode))
            return false;
        d.use_2d_height = v.get_height(d.height_2d);
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* w = word_of(modes, m.mode);
        if (!w)
            return false;
        b.set_mode(*w);
        if (m.use_2d_height)
            b.set_height(m.height_2d);
        return true;
    }
};

// Rapid recovery: on with its figure of merit, or off.
template <DEVENGINE_ENTRY_PARAMS>
struct rapid_recovery_entry_t : DEVENGINE_ENTRY_BASE {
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
template <DEVENGINE_ENTRY_PARAMS>
struct rtcm_version_entry_t : DEVENGINE_ENTRY_BASE {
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
        if (v > 1)
            return false;
        b.set_enabled(v == 1);
        return true;
    }
};

// ---- moving-base RTK ----
template <DEVENGINE_ENTRY_PARAMS>
struct fix_baseline_entry_t : DEVENGINE_ENTRY_BASE {
    static bool read(const View& v, Msg& d)
    {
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
template <DEVENGINE_ENTRY_PARAMS>
struct incline_entry_t : DEVENGINE_ENTRY_BASE {
    static bool read(const View& v, Msg& d) { return v.get_state(d.limit) && (!d.limit || v.get_angle(d.max_incline)); }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_state(m.limit);
        if (m.limit)
            b.set_angle(m.max_incline);
        return true;
    }
};

// ---- GLONASS RTK of other makers' bases: state and, unless off, base type ----
template <DEVENGINE_ENTRY_PARAMS>
struct rtk_glonass_entry_t : DEVENGINE_ENTRY_BASE {
    using state_t = typename Msg::state_t;
    using type_t = typename Msg::type_t;
    static inline const keyword_row_t<state_t> states[] = {{&rxp::common_constants_t::off_str, Msg::off},
                                                           {&rxp::common_constants_t::on_str, Msg::on},
                                                           {&View::state_auto, Msg::auto_state}};
    static inline const keyword_row_t<type_t> types[] = {{&View::type_nov, Msg::novatel}, {&View::type_tri, Msg::trimble},
                                                         {&View::type_jvd, Msg::javad},   {&View::type_top, Msg::topcon},
                                                         {&View::type_lei, Msg::leica},   {&View::type_unknown, Msg::unknown}};
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        if (!v.get_state(s) || !value_of(states, s, d.state))
            return false;
        if (d.state != Msg::off) {
            // a type the table does not hold reads as unknown
            d.type = Msg::unknown;
            std::string type;
            if (v.get_type(type))
                value_of(types, type, d.type);
        }
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* state = word_of(states, m.state);
        const std::string* type = word_of(types, m.type);
        if (!state || (m.state != Msg::off && !type))
            return false;
        b.set_state(*state);
        if (m.state != Msg::off)
            b.set_type(*type);
        return true;
    }
};

// ---- the base station: position ----
template <DEVENGINE_ENTRY_PARAMS>
struct base_position_entry_t : DEVENGINE_ENTRY_BASE {
    static bool read(const View& v, Msg& d) { return v.get_lat(d.latitude) && v.get_lon(d.longitude) && v.get_height(d.height); }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_lat(m.latitude), b.set_lon(m.longitude), b.set_height(m.height);
        return true;
    }
};

// ---- measurement use: named blocks, each on or off ----
template <DEVENGINE_ENTRY_PARAMS>
struct meas_use_entry_t : DEVENGINE_ENTRY_BASE {
    static bool read(const View& v, Msg& d)
    {
        typename Msg::block_t b;
        for (unsigned i = 0; v.get_meas(i, b.name, b.on); ++i)
            d.blocks.push_back(b);
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        for (const auto& block : m.blocks)
            b.add_block(block.name, block.on);
        return true;
    }
};

// ---- SBAS satellites: the receiver's default list or up to four PRNs ----
template <DEVENGINE_ENTRY_PARAMS>
struct sbas_prns_entry_t : DEVENGINE_ENTRY_BASE {
    static inline const keyword_row_t<bool> modes[] = {{&View::mode_default, true}, {&View::mode_user, false}};
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        if (!v.get_mode(s) || !value_of(modes, s, d.auto_prns))
            return false;
        d.prns.clear();
        // a number beyond one byte is no PRN of the list: the reply is
        // refused (and logged as unreadable), never wrapped
        for (unsigned i = 0; !d.auto_prns && i < Msg::max_prns; ++i) {
            unsigned prn = 0;
            if (!v.get_id(prn, i))
                continue;
            if (prn > 255)
                return false;
            d.prns.push_back(static_cast<unsigned char>(prn));
        }
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_default_mode(m.auto_prns);
        if (!m.auto_prns)  // the receiver takes four PRNs at most
            for (unsigned i = 0; i < m.prns.size() && i < 4; ++i)
                b.set_id(m.prns[i], i);
        return true;
    }
};

// ---- antennas: alignment axis, remote antenna ----
template <DEVENGINE_ENTRY_PARAMS>
struct ant_align_entry_t : DEVENGINE_ENTRY_BASE {
    using mode_t = typename Msg::mode_t;
    static inline const keyword_row_t<mode_t> axes[] = {
        {&View::axis_lat, Msg::lat}, {&View::axis_lon, Msg::lon}, {&View::axis_user, Msg::user}};
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        return v.get_axis(s) && value_of(axes, s, d.mode) && (d.mode != Msg::user || v.get_user_angle(d.user_angle));
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* w = word_of(axes, m.mode);
        if (!w)
            return false;
        b.set_axis(*w);
        if (m.mode == Msg::user)
            b.set_user_angle(m.user_angle);
        return true;
    }
};

// The remote antenna: chosen by the receiver, or by name.
template <DEVENGINE_ENTRY_PARAMS>
struct ant_remote_entry_t : DEVENGINE_ENTRY_BASE {
    static inline const keyword_row_t<bool> modes[] = {{&View::mode_auto, true}, {&View::mode_manual, false}};
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        return v.get_mode(s) && value_of(modes, s, d.use_auto) && v.get_name(d.name);
    }
    static bool write(const Msg& m, Builder& b)
    {
        if (m.use_auto)
            b.set_auto();
        else
            b.set_manual(m.name);
        return true;
    }
};

// ---- the USB port: a serial port or a drive (always in device mode) ----
template <class Msg, class View>
struct usb_words_t {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {{&View::submode_com_port, Msg::serial_port},
                                                                      {&View::submode_mass_storage, Msg::drive}};
};
template <DEVENGINE_ENTRY_PARAMS>
struct usb_mode_entry_t : DEVENGINE_ENTRY_BASE {
    using words = usb_words_t<Msg, View>;
    static bool read(const View& v, Msg& d)
    {
        std::string mode, sub;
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
template <DEVENGINE_ENTRY_PARAMS>
struct pps_entry_t : DEVENGINE_ENTRY_BASE {
    static bool read(const View& v, Msg& d)
    {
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

// ---- NMEA: GGA mode and quality (and, in a message set that has it, the
// corrections-age scaling), the standard's version ----
template <class Msg, class View>
struct gga_scaling_words_t {
    using scaling_t = typename Msg::corrections_scaling_t;
    static inline const keyword_row_t<scaling_t> rows[] = {
        {&View::no_scale, Msg::unscaled}, {&View::scale, Msg::scaled}, {&View::super_scale, Msg::super_scaled}};
};
template <DEVENGINE_ENTRY_PARAMS>
struct gga_mode_entry_t : DEVENGINE_ENTRY_BASE {
    using mode_t = typename Msg::mode_t;
    using quality_t = typename Msg::quality_t;
    static inline const keyword_row_t<mode_t> modes[] = {{&View::mode_hp, Msg::high}, {&View::mode_lp, Msg::low}};
    static inline const keyword_row_t<quality_t> qualities[] = {{&View::qual_sf, Msg::diff_sps}, {&View::qual_rtk, Msg::rtk}};
    static bool read(const View& v, Msg& d)
    {
        std::string s, q;
        if (!v.get_mode(s) || !value_of(modes, s, d.mode))
            return false;
        // a missing or unknown quality reads as unknown, a missing or
        // unknown scaling as unscaled
        d.quality = Msg::unknown;
        if (v.get_quality(q))
            value_of(qualities, q, d.quality);
        if constexpr (Msg::has_scaling) {
            d.scaling = Msg::unscaled;
            if (v.get_scaling(q))
                value_of(gga_scaling_words_t<Msg, View>::rows, q, d.scaling);
        }
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* mode = word_of(modes, m.mode);
        if (!mode)
            return false;
        b.set_mode(*mode);
        if (const std::string* q = word_of(qualities, m.quality))
            b.set_quality(*q);
        if constexpr (Msg::has_scaling)
            if (const std::string* sc = word_of(gga_scaling_words_t<Msg, View>::rows, m.scaling))
                b.set_scaling(*sc);
        return true;
    }
};

// IEC 61162 version 3 or 4.
template <DEVENGINE_ENTRY_PARAMS>
struct nmea_standard_entry_t : DEVENGINE_ENTRY_BASE {
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        unsigned version = 0;
        if (!v.get_standard(s) || s != View::standard_iec61162 || !v.get_version(version))
            return false;
        if (version != 3 && version != 4)
            return false;
        d.standard = version == 3 ? Msg::v3_0 : Msg::v4_10;
        return true;
    }
    static bool write(const Msg& m, Builder& b)
    {
        const unsigned v = m.standard;
        if (v > 1)
            return false;
        b.set_standard(View::standard_iec61162, v == 0 ? 3 : 4);
        return true;
    }
};

// ---- the output datum by its word, and a user datum's parameters ----
template <class Msg, class View>
struct datum_words_t {
    static inline const keyword_row_t<typename Msg::output_datum_t> rows[] = {{&View::datum_default, Msg::default_datum},
                                                                            {&View::datum_wgs84, Msg::wgs84},
                                                                            {&View::datum_gda94, Msg::gda94},
                                                                            {&View::datum_user, Msg::user}};
};
template <DEVENGINE_ENTRY_PARAMS>
struct datum_entry_t : DEVENGINE_ENTRY_BASE {
    using words = datum_words_t<Msg, View>;
    static bool read(const View& v, Msg& d)
    {
        return read_datum(v, d, [](const std::string& w, typename Msg::output_datum_t& out) {
            return value_of(words::rows, w, out);
        });
    }
    // The command names the user datum with all its parameters (the store
    // keeps the word alone: such a datum sends nothing).
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* w = word_of(words::rows, m.output_datum);
        return w && write_datum(m, *w, b);
    }
};

// ---- the correction service ----
// A correction satellite chosen by hand, or the receiver's choice.
template <DEVENGINE_ENTRY_PARAMS>
struct corr_sat_select_entry_t : DEVENGINE_ENTRY_BASE {
    static bool read(const View& v, Msg& d) { return v.get_state(d.manual) && (!d.manual || v.get_sat_id(d.sat_id)); }
    static bool write(const Msg& m, Builder& b)
    {
        if (m.manual)
            b.set_on(m.sat_id);
        else
            b.set_off();
        return true;
    }
};

// The correction almanac switch: by hand, or automatic at a time of day.
template <DEVENGINE_ENTRY_PARAMS>
struct sf_alm_switch_entry_t : DEVENGINE_ENTRY_BASE {
    using mode_t = typename Msg::mode_t;
    static inline const keyword_row_t<mode_t> modes[] = {{&View::mode_auto, Msg::auto_mode}, {&View::mode_manual, Msg::manual}};
    static bool read(const View& v, Msg& d)
    {
        std::string s;
        if (!v.get_mode(s) || !value_of(modes, s, d.mode))
            return false;
        return d.mode != Msg::auto_mode || (v.get_hours(d.auto_hours) && v.get_minutes(d.auto_minutes));
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* w = word_of(modes, m.mode);
        if (!w)
            return false;
        b.set_mode(*w);
        if (m.mode == Msg::auto_mode)
            b.set_hours(m.auto_hours), b.set_minutes(m.auto_minutes);
        return true;
    }
};

// The keyword tables with the same words in every family, for
// keyword_t entries (one template each: a table is made only for the
// message it fits).
template <class Msg, class View>
struct fix_mode_words_t {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {{&View::mode_fixed, Msg::fixed},
                                                                      {&View::mode_float, Msg::float_mode}};
};
template <class Msg, class View>
struct multipath_words_t {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {
        {&View::mode_open_sky, Msg::open_sky}, {&View::mode_survey, Msg::survey}, {&View::mode_high, Msg::high}, {&View::mode_urban, Msg::urban}};
};
template <class Msg, class View>
struct talker_words_t {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {
        {&rxp::common_constants_t::off_str, Msg::off}, {&View::mode_gp, Msg::gp}, {&View::mode_gl, Msg::gl}};
};
template <class Msg, class View>
struct rtg_words_t {
    static inline const keyword_row_t<typename Msg::mode_t> rows[] = {
        {&View::mode_gps, Msg::gps}, {&View::mode_gnss, Msg::gnss}, {&View::mode_both, Msg::both}};
};
template <class Msg, class View>
struct net_priority_words_t {
    static inline const keyword_row_t<typename Msg::priority_t> rows[] = {
        {&View::priority_default, Msg::default_priority}, {&View::priority_net1, Msg::net1}, {&View::priority_net2, Msg::net2}};
};

// ---- the NTRIP client's connection; `Devices` is the family's table of
// connection devices (keyword_row_t<Msg::device_t>) ----
template <DEVENGINE_ENTRY_PARAMS, const auto& Devices>
struct ntrip_config_entry_t : DEVENGINE_ENTRY_BASE {
    static inline const keyword_row_t<typename Msg::auto_conn_t> conns[] = {
        {&rxp::common_constants_t::off_str, Msg::off}, {&View::conn_client, Msg::client}, {&View::conn_server, Msg::server}};
    // the receiver's automatic choice has no value of its own
    static inline const keyword_row_t<typename Msg::authentication_t> auths[] = {{&View::auth_basic, Msg::basic},
                                                                                {&View::auth_digest, Msg::digest}};
    static bool read(const View& v, Msg& d)
    {
        unsigned port = 0;
        std::string conn, device, auth;
        if (!v.get_host(d.host) || !v.get_port(port) || port > std::numeric_limits<unsigned short>::max())
            return false;
        d.port = static_cast<unsigned short>(port);
        return v.get_mount_point(d.mount_point) && v.get_username(d.username) && v.get_password(d.password)
               && v.get_gga_required(d.require_gga) && v.get_auto_connect(conn) && value_of(conns, conn, d.auto_conn)
               && v.get_device(device) && value_of(Devices, device, d.device) && v.get_authentication(auth)
               && value_of(auths, auth, d.authentication);
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* conn = word_of(conns, m.auto_conn);
        const std::string* device = word_of(Devices, m.device);
        const std::string* auth = word_of(auths, m.authentication);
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

// ---- IP settings of a network interface: DHCP, or the five addresses ----
template <class View, class Msg>
bool read_ip_config(const View& v, Msg& m)
{
    std::string mode;
    if (!v.get_mode(mode))
        return false;
    if (mode == View::mode_auto)
        m.use_dhcp = true;
    else if (mode == View::mode_manual)
        m.use_dhcp = false;
    else
        return false;
    // the receiver reports all five addresses in both modes
    unsigned a, n, g, d1, d2;
    if (!v.get_ip_address(a) || !v.get_netmask(n) || !v.get_gateway(g) || !v.get_dns1(d1) || !v.get_dns2(d2))
        return false;
    m.config.address = a, m.config.netmask = n, m.config.gateway = g, m.config.dns1 = d1, m.config.dns2 = d2;
    return true;
}
template <class Msg, class Builder>
void write_ip_config(const Msg& m, Builder& b)
{
    if (m.use_dhcp) {
        b.set_auto();
        return;
    }
    const auto& c = m.config;
    b.set_manual(vorn::ipaddr_str_t(c.address, 0), vorn::ipaddr_str_t(c.netmask, 0), vorn::ipaddr_str_t(c.gateway, 0),
                 vorn::ipaddr_str_t(c.dns1, 0), vorn::ipaddr_str_t(c.dns2, 0));
}
template <DEVENGINE_ENTRY_PARAMS>
struct ip_config_entry_t : DEVENGINE_ENTRY_BASE {
    static bool read(const View& v, Msg& d) { return read_ip_config(v, d); }
    static bool write(const Msg& m, Builder& b)
    {
        write_ip_config(m, b);
        return true;
    }
};

// The standard-deviation mode of the GST output, which the driver keeps at
// "SMOOTH": any other mode is set back (the row stays pending, so the next
// reply confirms the change) and no message is made. True when the driver
// changed the receiver's setting (a profile save is then due).
template <class Builder, class View, class Dev, class List>
bool keep_std_dev_smooth(Dev& d, const View& v, unsigned row, List& out)
{
    std::string mode;
    if (!v.get_mode(mode))
        return false;
    if (mode == View::mode_smooth) {
        d.remove_query(row);
        return false;
    }
    Builder b(&d);
    b.set_mode(View::mode_smooth);
    d.push_cmd_dev(b, out);
    return true;
}

#undef DEVENGINE_ENTRY_BASE
#undef DEVENGINE_ENTRY_PARAMS

} // namespace devengine

#endif
