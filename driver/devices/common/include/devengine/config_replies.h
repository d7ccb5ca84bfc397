#ifndef DEVENGINE_CONFIG_REPLIES_H
#define DEVENGINE_CONFIG_REPLIES_H

// The readers of the configuration replies whose handling is the family's
// own (a reply kept per key, a reply that touches the link) but whose
// fields are the same in every family of the maker: each fills a device
// message from the reply's view and returns false on a missing field or an
// unknown word, leaving the message to be dropped.

#include "devengine/settings_table.h"

#include "vorn/data_sat.h"
#include "vorn/serial_types.h"

#include <cstddef>

#include <string>

namespace devengine {

// DATUM: the output datum by its word (`datum_of`), and for the user datum
// its parameters: the ellipsoid is required, each other group is taken only
// when all its fields are there (a group read half-way keeps the message's
// defaults).
template <class View, class Msg, class DatumOf>
bool read_datum(const View& v, Msg& m, DatumOf datum_of)
{
    std::string name;
    typename Msg::output_datum_t d;
    if (!v.get_datum(name) || !datum_of(name, d))
        return false;
    m.output_datum = d;
    m.user_defined = d == Msg::user;
    if (!m.user_defined)
        return true;
    double a = 0, c = 0;
    int b = 0;
    if (!v.get_ellipsoid(a, b, c))
        return false;
    m.ellipsoid_1 = a, m.ellipsoid_2 = b, m.ellipsoid_3 = c;
    const auto triple = [&v](bool (View::*get)(double&, double&, double&) const, double& x, double& y, double& z) {
        double tx = 0, ty = 0, tz = 0;
        if ((v.*get)(tx, ty, tz))
            x = tx, y = ty, z = tz;
    };
    triple(&View::get_translation, m.translation_x, m.translation_y, m.translation_z);
    triple(&View::get_rotation, m.rotation_x, m.rotation_y, m.rotation_z);
    triple(&View::get_translation_rate, m.translation_rate_x, m.translation_rate_y, m.translation_rate_z);
    triple(&View::get_rotation_rate, m.rotation_rate_x, m.rotation_rate_y, m.rotation_rate_z);
    double scale = 0;
    if (v.get_translation_scale(scale))
        m.translation_scale = scale;
    if (v.get_rotation_rate_scale(scale))
        m.rotation_rate_scale = scale;
    return true;
}

// The DATUM command of an output datum (`word`: its receiver word). The
// receiver's user datum is set with its parameters, as the message carries
// them; a user datum without them (or without an ellipsoid) would
// overwrite the receiver's with zeros, and is not sent (false).
template <class Msg, class Builder>
bool write_datum(const Msg& m, const std::string& word, Builder& b)
{
    if (m.output_datum == Msg::user && (!m.user_defined || !(m.ellipsoid_1 > 0)))
        return false;
    b.set_datum(word);
    if (m.output_datum != Msg::user)
        return true;
    b.set_ellipsoid(m.ellipsoid_1, m.ellipsoid_2, m.ellipsoid_3);
    b.set_translation(m.translation_x, m.translation_y, m.translation_z);
    b.set_rotation(m.rotation_x, m.rotation_y, m.rotation_z);
    b.set_translation_scale(m.translation_scale);
    b.set_translation_rate(m.translation_rate_x, m.translation_rate_y, m.translation_rate_z);
    b.set_rotation_rate(m.rotation_rate_x, m.rotation_rate_y, m.rotation_rate_z);
    b.set_rotation_rate_scale(m.rotation_rate_scale);
    return true;
}

// DEFINESFSAT: no user-defined satellite is reported as the delete
// operation, which carries no satellite.
template <class View, class Msg>
bool read_user_defined_sat(const View& v, Msg& m)
{
    bool defined = false;
    if (!v.get_defined(defined))
        return false;
    m.op = Msg::remove;
    if (!defined)
        return true;
    unsigned id = 0;
    if (!v.get_sat_id(id) || !v.get_frequency(m.frequency))
        return false;
    m.op = Msg::define;
    m.sat_id = static_cast<int>(id);
    return true;
}

// POINTRADIUSDATAB: every valid block of the frame (the frame itself is
// not checked).
template <class View, class Msg>
void read_geofence(const View& v, Msg& m)
{
    for (unsigned i = 0; i < v.num_blocks(); ++i) {
        const typename View::block_t b(v, static_cast<std::uint8_t>(i));
        if (!b.is_valid())
            continue;
        typename Msg::block_t g;
        g.latitude = b.lat_rad();
        g.longitude = b.lon_rad();
        g.radius = static_cast<unsigned short>(b.radius());
        m.blocks.push_back(g);
    }
}

// PRDGPSMODE: the source by its name (`corr_of`), enabled, and for the
// corrected-orbit source (`sf_corr`) the optional correction receiver
// (internal when not given).
template <class View, class Msg, class CorrOf>
bool read_corr_enable(const View& v, Msg& m, CorrOf corr_of, decltype(Msg::corr) sf_corr)
{
    std::string name, source;
    if (!v.get_name(name) || !v.get_enabled(m.enabled) || !corr_of(name, m.corr))
        return false;
    m.sf_source = Msg::internal;
    if (m.corr != sf_corr || !v.get_sf_source(source))
        return true;
    if (source == View::sf_src_external)
        m.sf_source = Msg::external;
    else if (source != View::sf_src_internal)
        return false;
    return true;
}

// PRDGPSTIMEOUT: the source by its name and its maximum age.
template <class View, class Msg, class CorrOf>
bool read_corr_age(const View& v, Msg& m, CorrOf corr_of)
{
    std::string name;
    return v.get_name(name) && v.get_timeout(m.max_age) && corr_of(name, m.corr);
}

// WRAPPEDRTK: on ("SET") or off, and the port by its name (`port_of`,
// false for a port the family does not know).
template <class View, class Msg, class PortOf>
bool read_wrapped(const View& v, Msg& d, const std::string& off_word, PortOf port_of)
{
    static const keyword_row_t<bool> states[] = {{&View::state_set, true}, {&off_word, false}};
    std::string state, name;
    return v.get_state(state) && value_of(states, state, d.enabled) && v.get_port(name) && port_of(name, d.port);
}

// RTKMODE: the site, the rover's correction type or the base mode
// (`mode_of(word, base, mode)`), and for a base its output port
// (`port_of`), automatic schedule (on when not given, "AUTO" or "MANUAL")
// and dynamic flag. A family whose message set has one rover mode (the
// set's `last_rover_mode` is 0) reads no correction type: "ROVER" is that
// mode.
template <class View, class Msg, class ModeOf, class PortOf>
bool read_diff_mode(const View& v, Msg& d, ModeOf mode_of, PortOf port_of)
{
    constexpr bool rover_types = Msg::family_t::last_rover_mode > 0;
    if (!v.get_id(d.site_id))
        d.site_id = 0;
    std::string mode, text;
    if (!v.get_mode(mode))
        return false;
    const bool base = mode != View::mode_rover;
    unsigned value = 0;
    if (!base && !rover_types)
        value = 0;
    else if ((!base && !v.get_rover_type(text)) || !mode_of(base ? mode : text, base, value))
        return false;
    d.mode = static_cast<typename Msg::mode_t>(value);
    if (base) {
        static const keyword_row_t<bool> schedules[] = {{&View::base_auto, true}, {&View::base_manual, false}};
        if (!v.get_port(text) || !port_of(text, d.base_output))
            return false;
        d.auto_schedule = true;
        if (v.get_auto_schedule(text) && !value_of(schedules, text, d.auto_schedule))
            return false;
    }
    d.base_dynamic = v.get_dynamic(text) && text == View::base_dynamic;
    return true;
}

// A port name read into the family's port type; false for a name the
// family does not know.
template <class Dev>
struct port_of_t {
    template <class Port>
    bool operator()(const std::string& name, Port& p) const
    {
        const unsigned n = Dev::port_from_string(name);
        if (n == Dev::port_unknown)
            return false;
        p = static_cast<Port>(n);
        return true;
    }
};

// ETHVCOM: a virtual serial port on the network: the port (`port_of`),
// mode by the family's table of mode words (`modes`), enabled, the remote
// address and the remote and local ports (16 bits).
template <class View, class Msg, class PortOf, std::size_t N>
bool read_eth_vcom(const View& v, Msg& e, PortOf port_of, const keyword_row_t<typename Msg::mode_t> (&modes)[N])
{
    const auto port16 = [](unsigned v, unsigned short& out) {
        if (v > 0xFFFF)
            return false;
        out = static_cast<unsigned short>(v);
        return true;
    };
    std::string name, mode;
    unsigned remote = 0, local = 0;
    return v.get_virtual_port(name) && port_of(name, e.port) && v.get_mode(mode) && value_of(modes, mode, e.mode)
           && v.get_enabled(e.enabled) && v.get_remote_ip_address(e.remote_ip_addr) && v.get_remote_port(remote)
           && port16(remote, e.remote_port) && v.get_local_port(local) && port16(local, e.local_port);
}

// The same with the four modes "UDP1", "UDP2", "TCP1", "TCP2" in the order
// of the family's mode values.
template <class View, class Msg, class PortOf>
bool read_eth_vcom(const View& v, Msg& e, PortOf port_of)
{
    using mode_t = typename Msg::mode_t;
    static const keyword_row_t<mode_t> modes[] = {{&View::mode_udp1, mode_t(0)},
                                                  {&View::mode_udp2, mode_t(1)},
                                                  {&View::mode_tcp1, mode_t(2)},
                                                  {&View::mode_tcp2, mode_t(3)}};
    return read_eth_vcom(v, e, port_of, modes);
}

// PORT: the framing of serial port 1 to 4 (port values 0 to 3): baud, 8
// data bits (the only size the driver reports), parity by its word, 1 or 2
// stop bits. Any other value drops the reply.
template <class View, class Msg>
bool read_serial_port(const View& v, Msg& m)
{
    static const keyword_row_t<vorn::parity_t> parities[] = {
        {&View::parity_none, vorn::PARITY_NONE}, {&View::parity_odd, vorn::PARITY_ODD}, {&View::parity_even, vorn::PARITY_EVEN}};
    unsigned number = 0, data_bits = 0, stop_bits = 0;
    std::string parity;
    if (!v.get_port(number) || number < 1 || number > 4 || !v.get_baud(m.baud) || !v.get_data_bits(data_bits)
        || data_bits != 8 || !v.get_parity(parity) || !value_of(parities, parity, m.parity)
        || !v.get_stop_bits(stop_bits) || (stop_bits != 1 && stop_bits != 2))
        return false;
    m.port = static_cast<decltype(m.port)>(number - 1);
    m.char_size = vorn::CHAR_SIZE_8;
    m.stop_bits = stop_bits == 2 ? vorn::STOP_BITS_2 : vorn::STOP_BITS_1;
    return true;
}

// SERIALMODE: RS-232 or RS-422 of serial port 2 or 4 (port values 1 and
// 3), the only ports that switch.
template <class View, class Msg>
bool read_serial_mode(const View& v, Msg& m)
{
    static const keyword_row_t<bool> modes[] = {{&View::mode_rs232, true}, {&View::mode_rs422, false}};
    unsigned number = 0;
    std::string mode;
    if (!v.get_port(number) || (number != 2 && number != 4) || !v.get_mode(mode) || !value_of(modes, mode, m.rs232))
        return false;
    m.port = static_cast<decltype(m.port)>(number - 1);
    return true;
}

// PSEUDORANGESTATSB: the solution statistics of the constellations the
// last valid position used (GPS, GLONASS); null when it used neither.
template <class View>
vorn::data_pr_stats_t* pr_stats_record(const View& v, double t, bool gps, bool glonass)
{
    if (!gps && !glonass)
        return nullptr;
    auto* r = new vorn::data_pr_stats_t;
    r->set_time(t, v.gps_week(), v.gps_week_sec());
    r->multi_system = gps && glonass;
    r->system = gps ? 0 : 1;
    r->range_rms = static_cast<float>(v.nav_range_rms());
    r->semi_major = static_cast<float>(v.stddev_semi_major_error());
    r->semi_minor = static_cast<float>(v.stddev_semi_minor_error());
    r->orientation = static_cast<float>(v.semi_major_orient());
    r->lat_error = static_cast<float>(v.stddev_lat_error());
    r->lon_error = static_cast<float>(v.stddev_lon_error());
    r->alt_error = static_cast<float>(v.stddev_alt_error());
    r->range_rms_valid = r->semi_major_valid = r->semi_minor_valid = r->orientation_valid = true;
    r->lat_error_valid = r->lon_error_valid = true;
    r->alt_error_valid = v.stddev_alt_error() != 0;
    return r;
}

} // namespace devengine

#endif
