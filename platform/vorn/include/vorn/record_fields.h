#ifndef VORN_RECORD_FIELDS_H
#define VORN_RECORD_FIELDS_H

// Field visitors for records that list their fields once:
//   template <class S, class V> static void fields(S& s, V& v) { v(s.a, s.b); }
// The same list drives encoding and decoding, so the two cannot disagree.
// Numbers at their width, bool and enumerations one byte, strings with a
// u32 length, vectors as a u32 count and the elements' own fields.

#include "vorn/msg_codec.h"

#include <string>
#include <type_traits>
#include <vector>

namespace vorn {

class field_encoder_t {
public:
    explicit field_encoder_t(msg_encoder_t& e) : e_(e) {}
    template <typename... A>
    void operator()(const A&... a)
    {
        (put(a), ...);
    }

private:
    template <typename T>
    void put(const T& v)
    {
        if constexpr (std::is_enum_v<T>)
            e_.encodeAs<unsigned char>(v);
        else if constexpr (std::is_arithmetic_v<T>)
            e_.encodeNumber<T>(v);
        else
            T::fields(v, *this);
    }
    void put(const std::string& s) { e_.encodeString(s); }
    template <typename T, typename A>
    void put(const std::vector<T, A>& list)
    {
        if (list.size() > 0xffffffffu)
            throw encode_error("list too long");
        e_.encodeNumber<std::uint32_t>(static_cast<std::uint32_t>(list.size()));
        for (const T& x : list)
            put(x);
    }
    msg_encoder_t& e_;
};

class field_decoder_t {
public:
    explicit field_decoder_t(msg_decoder_t& d) : d_(d) {}
    template <typename... A>
    void operator()(A&... a)
    {
        (get(a), ...);
    }

private:
    template <typename T>
    void get(T& v)
    {
        if constexpr (std::is_enum_v<T>)
            d_.decodeAs<unsigned char>(v);
        else if constexpr (std::is_arithmetic_v<T>)
            d_.decodeNumber<T>(v);
        else
            T::fields(v, *this);
    }
    void get(std::string& s) { d_.decodeString(s); }
    template <typename T, typename A>
    void get(std::vector<T, A>& list)
    {
        // every element takes at least one byte
        std::uint32_t n = d_.decodeCount<std::uint32_t>(1);
        list.clear();
        list.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            list.emplace_back();
            get(list.back());
        }
    }
    msg_decoder_t& d_;
};

} // namespace vorn

#endif
