#ifndef DEVMSG_MSG_BASE_H
#define DEVMSG_MSG_BASE_H

// Base of every device message of a maker family's set. A family is a traits
// class F with
//   type_t  the identifiers of its set (a one-byte enumeration),
//   port_t  its receiver ports (a one-byte enumeration),
// and the few family values the message templates ask for. The message
// templates take F, so families that share a message share its code and
// differ only in identifiers, ports and those values.

#include "setting_keys.h"
#include "wire_visit.h"

#include <vorn/msg_codec.h>

#include <string>

class ZQConfig;

namespace devmsg {

// Category of every device message set.
constexpr unsigned device_category = 4;
// Third header word of every message the system builds.
constexpr unsigned reserved_word = 255;

template <class Derived, class F, typename F::type_t Id>
class message_t : public vorn::msg_t {
public:
    using family_t = F;
    static constexpr typename F::type_t id = Id;

    message_t() : vorn::msg_t(device_category, static_cast<unsigned>(Id), reserved_word) {}

    // Settings binding of the messages that carry a settings description
    // (a static member template settings(S&, M&)): writes the message's keys
    // under `prefix`, and reads them back, true when the message was read
    // completely. The family's library implements both.
    void set_cfg(ZQConfig& cfg, const std::string& prefix) const
    {
        F::save_settings(cfg, prefix, static_cast<const Derived&>(*this));
    }
    bool load_cfg(ZQConfig& cfg, const std::string& prefix)
    {
        return F::load_settings(cfg, prefix, static_cast<Derived&>(*this));
    }

    // The wire walks of the field description; the family's library
    // compiles them once for every message of its set.
    void encodeContents(vorn::msg_encoder_t& e) const override
    {
        F::write_fields(e, static_cast<const Derived&>(*this));
    }
    void decodeContents(vorn::msg_decoder_t& d) override
    {
        F::read_fields(d, static_cast<Derived&>(*this));
    }

protected:
    // Reads the whole message through the core; called by the decoding
    // constructor of Derived, once its members exist.
    void read_from(vorn::msg_decoder_t& d) { d >> static_cast<vorn::msg_t&>(*this); }
};

// A message without fields: on the wire it is the header alone.
template <class F, typename F::type_t Id>
class empty_message_t : public vorn::msg_t {
public:
    static constexpr typename F::type_t id = Id;
    empty_message_t() : vorn::msg_t(device_category, static_cast<unsigned>(Id), reserved_word) {}
    explicit empty_message_t(vorn::msg_decoder_t& d) : empty_message_t() { d >> static_cast<vorn::msg_t&>(*this); }
    template <class V, class M>
    static void fields(V&, M&)
    {
    }
};

} // namespace devmsg

// Declares the two constructors every message class has: the default one,
// which runs the class's init() (its initial values), and the decoding one,
// which only builds the members and reads the message.
#define DEVMSG_CONSTRUCTORS(cls)                                                                   \
    cls() { init(); }                                                                              \
    explicit cls(vorn::msg_decoder_t& d) { this->read_from(d); }

// A message whose one field `member` is walked by the visitor operation `op`
// (field or e8); the remaining arguments are its member declarations. The
// template is devmsg::name##_msg, its identifier F::type_t::name.
#define DEVMSG_SINGLE_FIELD(name, op, member, ...)                                                 \
    template <class F>                                                                             \
    struct name##_msg : message_t<name##_msg<F>, F, F::type_t::name> {                             \
        __VA_ARGS__                                                                                \
        DEVMSG_CONSTRUCTORS(name##_msg)                                                            \
        template <class V, class M>                                                                \
        static void fields(V& v, M& m)                                                             \
        {                                                                                          \
            v.op(#member, m.member);                                                               \
        }                                                                                          \
    };

// The reset and settings members of a one-field setting: reset() gives
// `def`; the field is stored by the settings operation `store` (key, secret
// ...) under the key constant `key`.
#define DEVMSG_SINGLE_SETTING(member, def, store, key)                                             \
    void init() { reset(); }                                                                       \
    void reset() { member = def; }                                                                 \
    template <class S, class M>                                                                    \
    static void settings(S& s, M& m)                                                               \
    {                                                                                              \
        s.store(keys::key, m.member);                                                              \
    }

// A setting of one plain value `member` of `type`.
#define DEVMSG_ONE_VALUE(name, type, member, def, store, key)                                      \
    DEVMSG_SINGLE_FIELD(name, field, member, type member{}; DEVMSG_SINGLE_SETTING(member, def, store, key))

// A reported value, without reset() and settings.
#define DEVMSG_REPORT_VALUE(name, type, member) DEVMSG_SINGLE_FIELD(name, field, member, type member{}; void init() {})

// A setting of one enumeration `member` of the nested type `etype`, whose
// values follow as the last arguments.
#define DEVMSG_ONE_ENUM(name, etype, member, def, store, key, ...)                                 \
    DEVMSG_SINGLE_FIELD(name, e8, member, enum etype : unsigned char{__VA_ARGS__}; etype member{};  \
                        DEVMSG_SINGLE_SETTING(member, def, store, key))

// A setting of one enumeration `member` of a value set the maker's families
// share (devmsg/shared_setting_values.h): the set `values<F>` is a base, so
// its values are the message's members; `etype` names its enumeration,
// `def` the value reset() gives.
#define DEVMSG_SHARED_ENUM(name, values, etype, member, def, store, key)                          \
    template <class F>                                                                             \
    struct name##_msg : message_t<name##_msg<F>, F, F::type_t::name>, values<F> {                  \
        using etype = typename values<F>::etype;                                                   \
        etype member{};                                                                            \
        DEVMSG_SINGLE_SETTING(member, etype::def, store, key)                                      \
        DEVMSG_CONSTRUCTORS(name##_msg)                                                            \
        template <class V, class M>                                                                \
        static void fields(V& v, M& m)                                                             \
        {                                                                                          \
            v.e8(#member, m.member);                                                               \
        }                                                                                          \
    };

// Declares, in a family's traits, the settings binding (set_cfg / load_cfg)
// of the set's settings-bearing messages; the family's library defines it
// (DEVMSG_DEFINE_SETTINGS_BINDING in settings_walk.h).
#define DEVMSG_DECLARE_SETTINGS_BINDING                                                            \
    template <class M>                                                                             \
    static void save_settings(ZQConfig& cfg, const std::string& prefix, const M& m);               \
    template <class M>                                                                             \
    static bool load_settings(ZQConfig& cfg, const std::string& prefix, M& m);

// Declares, in a family's traits, the wire walks (encodeContents /
// decodeContents) of the set's messages; the family's library defines them
// (DEVMSG_DEFINE_WIRE_BINDING in wire_visit.h) and instantiates them for
// each message, so code that builds or sends a message does not compile its
// field walk again.
#define DEVMSG_DECLARE_WIRE_BINDING                                                                \
    template <class M>                                                                             \
    static void write_fields(vorn::msg_encoder_t& e, const M& m);                                  \
    template <class M>                                                                             \
    static void read_fields(vorn::msg_decoder_t& d, M& m);

// The one-byte codec of a family enumeration E on the core's coders: its
// declaration and its definition.
#define DEVMSG_DECLARE_ONE_BYTE_CODEC(E)                                                           \
    msg_encoder_t& operator<<(msg_encoder_t& e, E v);                                              \
    msg_decoder_t& operator>>(msg_decoder_t& d, E& v);
#define DEVMSG_ONE_BYTE_CODEC(E)                                                                   \
    msg_encoder_t& operator<<(msg_encoder_t& e, E v)                                               \
    {                                                                                              \
        e.encodeAs<unsigned char, E>(v);                                                           \
        return e;                                                                                  \
    }                                                                                              \
    msg_decoder_t& operator>>(msg_decoder_t& d, E& v)                                              \
    {                                                                                              \
        d.decodeAs<unsigned char, E>(v);                                                           \
        return d;                                                                                  \
    }

#endif
