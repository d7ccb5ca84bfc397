#ifndef DEVMSG_TESTS_FAKE_SET_H
#define DEVMSG_TESTS_FAKE_SET_H

// A message set of its own, written the way a family writes one: the
// identifiers, the traits with the settings and wire bindings, the text
// tables of its enumerations and two messages: `level` (one enumeration,
// from the single-setting macros) and `station` (a field description with a
// condition, a bounded text, lists, records and flags; a settings
// description with an optional key, a port number, PRNs, blocks and a
// secret).

#include "devmsg/enum_text.h"
#include "devmsg/msg_base.h"
#include "devmsg/settings_walk.h"

#include <ZQConfig.h>

#include <string>
#include <vector>

namespace fake_set {

enum class type_t : unsigned char { none = 0, level = 1, station = 2 };
enum port_t : unsigned char { port_a, port_b, no_port = 255 };

template <class E>
struct texts {};

struct family_t {
    using type_t = fake_set::type_t;
    using port_t = fake_set::port_t;
    static constexpr port_t no_port = fake_set::no_port;
    template <class M>
    static void save_settings(ZQConfig& cfg, const std::string& prefix, const M& m)
    {
        devmsg::save_walk_t<texts> w(cfg, prefix);
        M::settings(w, m);
    }
    template <class M>
    static bool load_settings(ZQConfig& cfg, const std::string& prefix, M& m)
    {
        devmsg::load_walk_t<texts> w(cfg, prefix);
        M::settings(w, m);
        return w.ok();
    }
    template <class M>
    static void write_fields(vorn::msg_encoder_t& e, const M& m)
    {
        devmsg::write_fields_of(e, m);
    }
    template <class M>
    static void read_fields(vorn::msg_decoder_t& d, M& m)
    {
        devmsg::read_fields_of(d, m);
    }
};

namespace keys {
inline const std::string level = "level";
}

using devmsg::message_t;
DEVMSG_ONE_ENUM(level, mode_t, mode, medium, key, level, low, medium, high)

template <class F>
struct station_msg : devmsg::message_t<station_msg<F>, F, F::type_t::station> {
    enum kind_t : unsigned char { local, remote };
    struct block_t {
        std::string name;
        bool on = false;
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            v.field("name", m.name);
            v.field("on", m.on);
        }
        template <class S, class M>
        static void settings(S& s, M& m)
        {
            s.key("name", m.name);
            s.key("on", m.on);
        }
        bool operator==(const block_t& o) const { return name == o.name && on == o.on; }
    };
    std::string name;
    kind_t kind = local;
    unsigned short port = 0;
    double height = 0;
    std::vector<unsigned char> ids;
    std::vector<block_t> blocks;
    bool first = false, second = false;
    std::string pin;

    DEVMSG_CONSTRUCTORS(station_msg)
    void init() {}

    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.str80("name", m.name);
        v.e8("kind", m.kind);
        if (m.kind == remote)
            v.field("port", m.port);
        v.field("height", m.height);
        v.template list<unsigned char>("ids", m.ids, 3);
        v.template list<unsigned char>("blocks", m.blocks);
        v.flags2("flags", m.first, m.second);
        v.field("pin", m.pin);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key("station_name", m.name);
        s.key("station_kind", m.kind);
        if (m.kind == remote)
            s.port16("station_port", m.port);
        s.optional("station_height", m.height, 2.5);
        s.prns("station_id", m.ids, 3);
        s.blocks("block_", m.blocks, false);
        s.secret("station_pin", m.pin);
    }
};

using level_t = level_msg<family_t>;
using station_t = station_msg<family_t>;

} // namespace fake_set

namespace fake_set {
DEVMSG_TEXTS(texts, level_t::mode_t, "medium", 1, "low", "medium", "high")
DEVMSG_TEXTS(texts, station_t::kind_t, "local", 0, "local", "remote")
} // namespace fake_set

#endif
