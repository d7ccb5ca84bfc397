#ifndef MISKET_TESTS_DUMP_H
#define MISKET_TESTS_DUMP_H

// Test support: the fields of a misket message in wire order, walked
// through the message's own description, for field-by-field comparison.

#include "vorn-message-misket/misketMessages.h"

#include <string>
#include <type_traits>
#include <vector>

struct dumpedField_t {
    bool isText = false;
    bool isF32 = false;
    std::string text;
    double number = 0;

    bool operator==(const dumpedField_t& o) const
    {
        return isText == o.isText && text == o.text && (number == o.number || (number != number && o.number != o.number));
    }
};

class misketDumpWalk_t {
public:
    std::vector<dumpedField_t> fields;

    template <typename T>
    void f(const T& v)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            text(v);
        } else if constexpr (std::is_same_v<T, vorn_common_qt::ethernetConfig_t>) {
            num(v.ipAddress); num(v.netmask); num(v.gateway); num(v.dns1); num(v.dns2);
        } else if constexpr (std::is_enum_v<T>) {
            num(static_cast<unsigned>(v));
        } else {
            static_assert(std::is_arithmetic_v<T>, "field type without a dump");
            num(static_cast<double>(v), std::is_same_v<T, float>);
        }
    }
    void str80(const std::string& v) { text(v); }
    void secret(const std::string& v) { text(v); }
    template <typename L, typename Fn>
    void list(const L& l, int, Fn fn)
    {
        num(static_cast<double>(l.size()));
        for (const auto& el : l)
            fn(*this, el);
    }
    template <typename A, typename Fn>
    void array(const A& a, Fn fn)
    {
        for (const auto& el : a)
            fn(*this, el);
    }

private:
    void text(const std::string& s) { fields.push_back({true, false, s, 0}); }
    void num(double v, bool f32 = false) { fields.push_back({false, f32, std::string(), v}); }
};

template <typename M>
std::vector<dumpedField_t> dumpFields(const M& m)
{
    misketDumpWalk_t w;
    M::fields(w, m);
    return w.fields;
}

inline std::string describe(const std::vector<dumpedField_t>& fields)
{
    std::string s;
    for (const auto& f : fields)
        s += (f.isText ? "\"" + f.text + "\"" : std::to_string(f.number)) + " ";
    return s;
}

#endif
