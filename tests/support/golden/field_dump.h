/*
 * Flattens a message into a list by acting as the visitor that a type's static fields() function
 * calls. Each call appends to `fields`, so the list keeps the order of the description. Structs
 * inside lists and arrays are entered through their own T::fields with this same object, while
 * prefix_ carries the path so far. Nothing clears `fields`, so a second message walked with the
 * same object is added after the first.
 */
#ifndef DEVMSG_GOLDEN_SUPPORT_FIELD_DUMP_H
#define DEVMSG_GOLDEN_SUPPORT_FIELD_DUMP_H

// Test support: walks a message's field description and lists every field on
// the wire as (path, value), in the path notation of the golden files.

#include <vorn/net_types.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

struct dumped_field_t {
    std::string path;
    bool is_text = false;
    // Set for float sources, since the widening to long double hides the type a number came from.
    bool is_f32 = false;
    std::string text;
    long double number = 0;
};

class field_dump_t {
public:
    std::vector<dumped_field_t> fields;

    template <class T>
    void field(const char* name, const T& x)
    {
        add(prefix_ + name, x);
    }
    // Overload resolution prefers this to the template, whose add() could not convert the struct
    // to a number.
    void field(const char* name, const vorn::ethernet_cfg_t& c)
    {
        const std::string p = prefix_ + name + ".";
        add(p + "address", c.address);
        add(p + "netmask", c.netmask);
        add(p + "gateway", c.gateway);
        add(p + "dns1", c.dns1);
        add(p + "dns2", c.dns2);
    }
    void str80(const char* name, const std::string& s) { add(prefix_ + name, s); }
    template <class E>
    void e8(const char* name, const E& x)
    {
        add(prefix_ + name, static_cast<unsigned>(x));
    }
    template <class Count, class L>
    void list(const char* name, const L& l, std::size_t max = std::numeric_limits<Count>::max())
    {
        // The count listed is the number of elements walked: 300 elements with an 8-bit unsigned
        // Count give 255 and the paths [0] to [254].
        const std::size_t n = std::min({l.size(), max, std::size_t(std::numeric_limits<Count>::max())});
        add(prefix_ + name + ".count", n);
        for (std::size_t i = 0; i < n; ++i)
            element(name, i, l[i]);
    }
    template <class A>
    void array(const char* name, const A& a)
    {
        for (std::size_t i = 0; i < a.size(); ++i)
            element(name, i, a[i]);
    }
    void flags2(const char* name, const bool& b0, const bool& b1)
    {
        // The first flag is bit 0 and the second bit 1, so false and true give 2.
        add(prefix_ + name, (b0 ? 1u : 0u) | (b1 ? 2u : 0u));
    }

private:
    template <class T>
    void element(const char* name, std::size_t i, const T& el)
    {
        const std::string path = prefix_ + name + "[" + std::to_string(i) + "]";
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
            // Element 2 of `sats` sets the prefix to "sats[2].", so its field `id` becomes
            // "sats[2].id". Restoring the outer prefix keeps later siblings from inheriting that
            // path.
            const std::string outer = prefix_;
            prefix_ = path + ".";
            T::fields(*this, el);
            prefix_ = outer;
        } else {
            add(path, el);
        }
    }
    template <class T>
    void add(const std::string& path, const T& x)
    {
        dumped_field_t f;
        f.path = path;
        if constexpr (std::is_same_v<T, std::string>) {
            f.is_text = true;
            f.text = x;
        } else {
            f.is_f32 = std::is_same_v<T, float>;
            f.number = static_cast<long double>(x);
        }
        fields.push_back(f);
    }
    std::string prefix_;
};

#endif
