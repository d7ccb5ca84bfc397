#ifndef DEVMSG_SETTINGS_WALK_H
#define DEVMSG_SETTINGS_WALK_H

// The two walks over a message's settings description
//
//     template <class S, class M> static void settings(S& s, M& m);
//
// one writing the message's keys into a ZQConfig store, one reading them
// back, so save and load follow one list of keys. Texts<E> gives the text
// forms of the family's enumerations (see enum_text.h); enumerations without
// a table (the core's serial types) use the store's own typed forms.
//
// Operations of the descriptions:
//   key(name, x)             written always; required on load
//   optional(name, x, def)   written always; on load `def` when missing
//   ipv4(name, a)            an IPv4 address text; required and must parse
//   port16(name, p)          an unsigned 16-bit number; required
//   key_flag(name, e)        an enumeration stored as bool: true for value 1
//   key_number(name, e)      an enumeration stored as its unsigned value
//   key_number(name, e, valid)  the same; a stored value not in the array
//                            `valid` is refused (the load fails)
//   key_or_flag(name, e, old)  key(name, e); a store without it may hold the
//                            older on/off key `old` (true reads as value 1)
//   secret(name, s)          kept in the secrets side file, never in the store
//   antennas(a)              the two antenna records under "antenna_" + n + "_"
//   blocks(prefix, l, need)  list elements under prefix + i + "_"
//   prns(name, l, max)       list elements under name + n, n = 1 ..
//   texts(name, l, max)      strings under name + i, i = 0 ..; every one
//                            is written, at most max are read
//   loading()                true in the load walk
// A condition is plain C++ on the fields walked so far. Load stops at the
// first missing required key and reports false; fields read before keep their
// new values. A stored value that is not of its field's form (a bool that is
// no bool word, a number that does not parse or does not fit its field, a
// word that names no value of its enumeration) is never taken, not even an
// optional one's default: the load fails as for a missing key, and the store
// notes the entry (ZQConfig::dropped) for the driver's log.

#include "secret_store.h"

#include <ZQConfig.h>
#include <vorn/net_types.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>

namespace devmsg {

// "antenna_" + n + "_" after the prefix.
inline std::string antenna_prefix(unsigned n, const std::string& prefix)
{
    return prefix + "antenna_" + std::to_string(n) + "_";
}

template <class T, class = void>
struct has_texts : std::false_type {};

// The number type an enumeration is stored as.
template <class E, bool = std::is_enum_v<E>>
struct number_of {
    using type = std::underlying_type_t<E>;
};
template <class E>
struct number_of<E, false> {
    using type = E;
};
template <class E>
using number_of_t = typename number_of<E>::type;
template <class T>
struct has_texts<T, std::void_t<decltype(T::names)>> : std::true_type {};

template <template <class> class Texts>
class save_walk_t {
public:
    save_walk_t(ZQConfig& cfg, const std::string& prefix) : cfg_(cfg), prefix_(prefix), secrets_(cfg) {}

    static constexpr bool loading() { return false; }

    template <class T>
    void key(const std::string& name, const T& v)
    {
        if constexpr (has_texts<Texts<T>>::value)
            cfg_.set(prefix_ + name, Texts<T>::write(v));
        else
            cfg_.set(prefix_ + name, v);
    }
    template <class T, class D>
    void optional(const std::string& name, const T& v, const D&)
    {
        key(name, v);
    }
    void ipv4(const std::string& name, std::uint32_t a) { cfg_.set(prefix_ + name, vorn::ipaddr_str_t(a, 0).str()); }
    void port16(const std::string& name, unsigned short p) { cfg_.set(prefix_ + name, static_cast<unsigned>(p)); }
    template <class E>
    void key_flag(const std::string& name, E e)
    {
        cfg_.set(prefix_ + name, static_cast<unsigned>(e) == 1);
    }
    template <class E>
    void key_number(const std::string& name, E e)
    {
        cfg_.set(prefix_ + name, static_cast<unsigned>(e));
    }
    template <class E, std::size_t N>
    void key_number(const std::string& name, E e, const E (&)[N])
    {
        key_number(name, e);
    }
    template <class E>
    void key_or_flag(const std::string& name, const E& e, const std::string&)
    {
        key(name, e);
    }
    // An entry of the plain store under this key (from an older save) is
    // removed, so the secret is never left in the plain file.
    void secret(const std::string& name, const std::string& s)
    {
        secrets_.set(prefix_ + name, s);
        cfg_.remove(prefix_ + name);
    }
    template <class A>
    void antennas(const A& a)
    {
        for (unsigned n = 0; n < a.size(); ++n)
            nested(antenna_prefix(n, prefix_), a[n]);
    }
    template <class L>
    void blocks(const std::string& block_prefix, const L& l, bool)
    {
        for (std::size_t i = 0; i < l.size(); ++i)
            nested(prefix_ + block_prefix + std::to_string(i) + "_", l[i]);
    }
    template <class L>
    void prns(const std::string& name, const L& l, std::size_t max)
    {
        const std::size_t n = std::min(l.size(), max);
        for (std::size_t i = 0; i < n; ++i)
            cfg_.set(prefix_ + name + std::to_string(i + 1), static_cast<unsigned>(l[i]));
    }
    template <class L>
    void texts(const std::string& name, const L& l, std::size_t)
    {
        for (std::size_t i = 0; i < l.size(); ++i)
            cfg_.set(prefix_ + name + std::to_string(i), l[i]);
    }

private:
    template <class R>
    void nested(const std::string& prefix, const R& r)
    {
        const std::string outer = prefix_;
        prefix_ = prefix;
        R::settings(*this, r);
        prefix_ = outer;
    }

    ZQConfig& cfg_;
    std::string prefix_;
    secret_store_t secrets_;
};

template <template <class> class Texts>
class load_walk_t {
public:
    load_walk_t(ZQConfig& cfg, const std::string& prefix) : cfg_(cfg), prefix_(prefix), secrets_(cfg) {}

    static constexpr bool loading() { return true; }
    bool ok() const { return ok_; }

    template <class T>
    void key(const std::string& name, T& v)
    {
        if (ok_ && !read(name, v))
            ok_ = false;
    }
    template <class T, class D>
    void optional(const std::string& name, T& v, const D& def)
    {
        if (!ok_)
            return;
        if (!cfg_.has(prefix_ + name))
            v = static_cast<T>(def);
        else if (!read(name, v))
            ok_ = false;
    }
    void ipv4(const std::string& name, std::uint32_t& a)
    {
        std::string text;
        if (ok_ && !(cfg_.get(prefix_ + name, text) && vorn::ip_addr_from_str(text, a)))
            ok_ = false;
    }
    void port16(const std::string& name, unsigned short& p)
    {
        if (ok_ && !cfg_.read(prefix_ + name, p))
            ok_ = false;
    }
    template <class E>
    void key_flag(const std::string& name, E& e)
    {
        bool on = static_cast<unsigned>(e) == 1;
        if (ok_ && !cfg_.read(prefix_ + name, on))
            ok_ = false;
        else if (ok_)
            e = static_cast<E>(on ? 1 : 0);
    }
    template <class E>
    void key_number(const std::string& name, E& e)
    {
        // a number beyond the enumeration's own width would wrap into it
        auto n = static_cast<number_of_t<E>>(e);
        if (ok_ && !cfg_.read(prefix_ + name, n))
            ok_ = false;
        else if (ok_)
            e = static_cast<E>(n);
    }
    template <class E, std::size_t N>
    void key_number(const std::string& name, E& e, const E (&valid)[N])
    {
        E read = e;
        key_number(name, read);
        if (!ok_)
            return;
        if (std::find(std::begin(valid), std::end(valid), read) != std::end(valid)) {
            e = read;
            return;
        }
        // a number the setting cannot take is no default to send either
        cfg_.noteDropped(prefix_ + name, *cfg_.findText(prefix_ + name));
        ok_ = false;
    }
    template <class E>
    void key_or_flag(const std::string& name, E& e, const std::string& old)
    {
        if (!ok_ || read(name, e))
            return;
        // the older key stands in for a missing key, not for one that does
        // not read
        bool on = false;
        if (!cfg_.has(prefix_ + name) && cfg_.read(prefix_ + old, on))
            e = static_cast<E>(on ? 1 : 0);
        else
            ok_ = false;
    }
    // A missing secret fails the load like a missing key, so the message is
    // never sent with the secret empty.
    void secret(const std::string& name, std::string& s)
    {
        if (ok_ && !secrets_.get(prefix_ + name, s))
            ok_ = false;
    }
    template <class A>
    void antennas(A& a)
    {
        for (unsigned n = 0; n < a.size() && ok_; ++n)
            nested(antenna_prefix(n, prefix_), a[n]);
    }
    // The list is replaced by the blocks 0, 1, 2 ... up to the first one with
    // a missing key; with `need_one` an empty result fails the load. A block
    // with a value that does not read fails it too: the list is not cut
    // short there and sent.
    template <class L>
    void blocks(const std::string& block_prefix, L& l, bool need_one)
    {
        if (!ok_)
            return;
        l.clear();
        const std::size_t refusals = cfg_.refusals();
        for (std::size_t i = 0;; ++i) {
            typename L::value_type el{};
            nested(prefix_ + block_prefix + std::to_string(i) + "_", el);
            if (!ok_)
                break;
            l.push_back(el);
        }
        ok_ = !(need_one && l.empty()) && cfg_.refusals() == refusals;
    }
    // The list is cleared, then each of name1 .. name<max> that is present is
    // appended; missing ones are skipped, a number that does not fit an
    // element fails the load.
    template <class L>
    void prns(const std::string& name, L& l, std::size_t max)
    {
        if (!ok_)
            return;
        l.clear();
        for (std::size_t i = 1; i <= max && ok_; ++i) {
            const std::string key = prefix_ + name + std::to_string(i);
            typename L::value_type n{};
            if (cfg_.read(key, n))
                l.push_back(n);
            else if (cfg_.has(key))
                ok_ = false;
        }
    }
    // The list is replaced by name0, name1 ... up to the first missing one,
    // at most max of them.
    template <class L>
    void texts(const std::string& name, L& l, std::size_t max)
    {
        if (!ok_)
            return;
        l.clear();
        std::string text;
        while (l.size() < max && cfg_.get(prefix_ + name + std::to_string(l.size()), text))
            l.push_back(text);
    }

private:
    template <class T>
    bool read(const std::string& name, T& v)
    {
        if constexpr (has_texts<Texts<T>>::value) {
            // a word the table turns into its fallback names no value: the
            // value read would not write back as that word
            return cfg_.readWith(prefix_ + name, v, [](const std::string& text, T& x) {
                T read = x;
                Texts<T>::read(text, read);
                if (Texts<T>::write(read) != text)
                    return false;
                x = read;
                return true;
            });
        } else {
            return cfg_.read(prefix_ + name, v);
        }
    }
    template <class R>
    void nested(const std::string& prefix, R& r)
    {
        const std::string outer = prefix_;
        prefix_ = prefix;
        R::settings(*this, r);
        prefix_ = outer;
    }

    ZQConfig& cfg_;
    std::string prefix_;
    secret_store_t secrets_;
    bool ok_ = true;
};

// The bodies of a family's save_settings and load_settings: the two walks
// over a message's settings description with the family's text tables.
template <template <class> class Texts, class M>
void save_settings_of(ZQConfig& cfg, const std::string& prefix, const M& m)
{
    save_walk_t<Texts> walk(cfg, prefix);
    M::settings(walk, m);
}

template <template <class> class Texts, class M>
bool load_settings_of(ZQConfig& cfg, const std::string& prefix, M& m)
{
    load_walk_t<Texts> walk(cfg, prefix);
    M::settings(walk, m);
    return walk.ok();
}

} // namespace devmsg

// Defines the family F's save_settings and load_settings with its text
// tables Texts.
#define DEVMSG_DEFINE_SETTINGS_BINDING(F, Texts)                                                   \
    template <class M>                                                                             \
    void F::save_settings(ZQConfig& cfg, const std::string& prefix, const M& m)                    \
    {                                                                                              \
        devmsg::save_settings_of<Texts>(cfg, prefix, m);                                           \
    }                                                                                              \
    template <class M>                                                                             \
    bool F::load_settings(ZQConfig& cfg, const std::string& prefix, M& m)                          \
    {                                                                                              \
        return devmsg::load_settings_of<Texts>(cfg, prefix, m);                                    \
    }

// Instantiates the family F's settings binding for the message class M.
#define DEVMSG_BIND_SETTINGS(F, M)                                                                 \
    template void F::save_settings(ZQConfig&, const std::string&, const M&);                       \
    template bool F::load_settings(ZQConfig&, const std::string&, M&);

#endif
