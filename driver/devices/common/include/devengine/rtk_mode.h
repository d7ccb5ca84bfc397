#ifndef DEVENGINE_RTK_MODE_H
#define DEVENGINE_RTK_MODE_H

// The receiver's differential modes (RTKMODE) by a family's table of mode
// words, indexed by the message set's mode value (the rover correction
// types up to the set's last rover mode, then the base modes): the word's
// mode for the reply (read_diff_mode of config_replies.h reads the rest)
// and the request.

#include <iterator>
#include <string>

namespace devengine {

template <class Msg, class View, const auto& Names>
struct rtk_mode_words_t {
    using family_t = typename Msg::family_t;
    static constexpr unsigned count = static_cast<unsigned>(std::size(Names));
    static_assert(count == family_t::diff_mode_count, "one receiver word per differential mode of the family");
    static bool is_base(unsigned mode) { return is_base_mode(static_cast<typename family_t::diff_mode_t>(mode)); }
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
