#ifndef DEVENGINE_RTK_MODE_H
#define DEVENGINE_RTK_MODE_H

// The receiver's differential mode (RTKMODE) as the families of the misket
// protocol design read and write it: a table of the mode words by the
// message set's mode value (the rover correction types up to the set's
// last rover mode, then the base modes), the base's output port, dynamic
// flag and automatic schedule.

#include <iterator>
#include <string>

namespace devengine {

template <class Msg, class View, const auto& Names>
struct rtk_mode_words_t {
    static constexpr unsigned count = static_cast<unsigned>(std::size(Names));
    static bool is_base(unsigned mode) { return mode > Msg::family_t::last_rover_mode; }
    // The mode whose word is `text`, among the rover types or the base modes.
    static bool mode_of(const std::string& text, bool base, unsigned& mode)
    {
        for (unsigned i = 0; i < count; ++i)
            if (is_base(i) == base && *Names[i] == text) {
                mode = i;
                return true;
            }
        return false;
    }

    // A reply into `d`. A rover's correction type is read only from a
    // family with several (`rover_types`); a base needs a known port; the
    // schedule is automatic unless the reply says "MANUAL".
    template <class PortOf>
    static bool read(const View& v, Msg& d, bool rover_types, unsigned port_unknown, PortOf port_of)
    {
        if (!v.get_id(d.site_id))
            d.site_id = 0;
        std::string mode, text;
        if (!v.get_mode(mode))
            return false;
        const bool base = mode != View::mode_rover;
        unsigned value = 0;
        if (!base && !rover_types)
            value = 0;
        else if (!base && !v.get_rover_type(text))
            return false;
        else if (!mode_of(base ? mode : text, base, value))
            return false;
        d.mode = static_cast<typename Msg::mode_t>(value);
        if (base) {
            const unsigned port = v.get_port(text) ? port_of(text) : port_unknown;
            if (port == port_unknown)
                return false;
            d.base_output = static_cast<typename Msg::port_t>(port);
            d.auto_schedule = true;
            if (v.get_auto_schedule(text)) {
                if (text != View::base_auto && text != View::base_manual)
                    return false;
                d.auto_schedule = text == View::base_auto;
            }
        }
        d.base_dynamic = v.get_dynamic(text) && text == View::base_dynamic;
        return true;
    }

    // A request: false (nothing sent) for a mode beyond the first
    // `requestable` ones, or a base mode whose port has no name.
    template <class Builder>
    static bool write(const Msg& m, Builder& b, unsigned requestable, const std::string* port)
    {
        const unsigned mode = m.mode;
        const bool base = is_base(mode);
        if (mode >= requestable || mode >= count || (base && !port))
            return false;
        b.set_id(m.site_id);
        if (base)
            b.set_base(*Names[mode]);
        else
            b.set_rover(*Names[mode]);
        b.set_dynamic(m.base_dynamic ? View::base_dynamic : View::base_static);
        if (base) {
            b.set_port(*port);
            b.set_auto_schedule(m.auto_schedule ? View::base_auto : View::base_manual);
        }
        return true;
    }
};

} // namespace devengine

#endif
