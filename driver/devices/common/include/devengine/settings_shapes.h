#ifndef DEVENGINE_SETTINGS_SHAPES_H
#define DEVENGINE_SETTINGS_SHAPES_H

// The common shapes of a settings-table entry (devengine/settings_table.h):
// the entry itself, a setting of one ON/OFF flag, of one keyword, of one
// field. `Reply` is the family's reply frame identifier.

#include "devengine/settings_table.h"

#include <functional>
#include <string>

namespace devengine {

template <class Msg, class View, class Builder, unsigned Row, auto Reply, bool Save, bool Queried = true>
struct entry_t {
    using msg_t = Msg;
    using view_t = View;
    using builder_t = Builder;
    static constexpr unsigned row = Row;
    static constexpr auto reply_id = Reply;
    static constexpr bool profile_save = Save;
    static constexpr bool queried = Queried;
    static constexpr const char* store_prefix = "";
};

// An ON/OFF setting held in one flag.
template <class Msg, class View, class Builder, unsigned Row, auto Reply, bool Save, bool Msg::*Flag,
          bool Queried = true>
struct on_off_t : entry_t<Msg, View, Builder, Row, Reply, Save, Queried> {
    static bool read(const View& v, Msg& m) { return v.get_state(m.*Flag); }
    static bool write(const Msg& m, Builder& b)
    {
        b.set_state(m.*Flag);
        return true;
    }
};

// A setting of one keyword (the view's getter and the builder's setter
// given as members), read and written through one keyword table.
template <class Msg, class View, class Builder, unsigned Row, auto Reply, class E, const auto& Words, E Msg::*Field,
          auto Get, auto Set>
struct keyword_t : entry_t<Msg, View, Builder, Row, Reply, true> {
    static bool read(const View& v, Msg& m)
    {
        std::string s;
        return std::invoke(Get, v, s) && value_of(Words, s, m.*Field);
    }
    static bool write(const Msg& m, Builder& b)
    {
        const std::string* w = word_of(Words, m.*Field);
        if (!w)
            return false;  // a value outside the table changes nothing
        (b.*Set)(*w);
        return true;
    }
};

// Settings of one field: the view's getter and the builder's setter.
template <class Msg, class View, class Builder, unsigned Row, auto Reply, class T, T Msg::*Field, auto Get, auto Set>
struct field_t : entry_t<Msg, View, Builder, Row, Reply, true> {
    static bool read(const View& v, Msg& d) { return std::invoke(Get, v, d.*Field); }
    static bool write(const Msg& m, Builder& b)
    {
        (b.*Set)(m.*Field);
        return true;
    }
};

} // namespace devengine

#endif
