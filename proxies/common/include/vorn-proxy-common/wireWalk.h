#ifndef VORN_PROXY_COMMON_WIREWALK_H
#define VORN_PROXY_COMMON_WIREWALK_H

// The field walkers of a family's device messages on the application end.
// Every message describes its fields once, in wire order, as
//
//     template <class V, class M> static void fields(V& v, M& m);
//
// and the encode and decode walkers run that one description, so the two
// directions cannot drift. A walker offers:
//   f(x)                 one field through the codec's operators
//   str(s, limit)        a string of at most limit bytes
//   str80(s)             the same with the limit 80
//   secret(s)            a string that must never be shown (passwords, PINs)
//   list(l, width, fn)   a count of width bytes (1 or 2), then fn(v, element)
//   array(a, fn)         a fixed number of records, no count
//
// Values longer than their limit follow the rule of both ends of the wire:
// a string is cut at its limit on a character boundary, and a list longer
// than its count can say is cut to the count's largest value, so the count
// always matches the elements that follow. The rest of the message travels.

#include "vorn-common-qt/msg.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn_common_qt {

// Largest count a list of width bytes can carry.
constexpr std::size_t listCountLimit(int width) { return width == 1 ? 0xffu : 0xffffu; }

class encodeWalk_t {
public:
    explicit encodeWalk_t(msgEncoder_t& e) : e_(e) {}

    template <typename T>
    void f(const T& v) { e_ << v; }
    void str(const std::string& v, std::uint32_t limit) { e_.encodeString(v, limit); }
    void str80(const std::string& v) { str(v, 80); }
    void secret(const std::string& v) { e_ << v; }

    template <typename L, typename Fn>
    void list(const L& l, int width, Fn fn)
    {
        std::size_t n = static_cast<std::size_t>(l.size());
        if (n > listCountLimit(width))
            n = listCountLimit(width);
        if (width == 1)
            e_ << static_cast<unsigned char>(n);
        else
            e_ << static_cast<unsigned short>(n);
        auto it = l.begin();
        for (std::size_t i = 0; i < n; ++i, ++it)
            fn(*this, *it);
    }
    template <typename A, typename Fn>
    void array(const A& a, Fn fn)
    {
        for (const auto& el : a)
            fn(*this, el);
    }

private:
    msgEncoder_t& e_;
};

class decodeWalk_t {
public:
    explicit decodeWalk_t(msgDecoder_t& d) : d_(d) {}

    template <typename T>
    void f(T& v) { d_ >> v; }
    void str(std::string& v, std::uint32_t limit) { d_.decodeString(v, limit); }
    void str80(std::string& v) { str(v, 80); }
    void secret(std::string& v) { d_ >> v; }

    // The count read decides how many elements follow.
    template <typename L, typename Fn>
    void list(L& l, int width, Fn fn)
    {
        l.clear();
        const std::uint32_t n = width == 1 ? d_.decodeCount8() : d_.decodeCount16();
        for (std::uint32_t i = 0; i < n; ++i) {
            typename L::value_type el{};
            fn(*this, el);
            l.push_back(el);
        }
    }
    template <typename A, typename Fn>
    void array(A& a, Fn fn)
    {
        for (auto& el : a)
            fn(*this, el);
    }

private:
    msgDecoder_t& d_;
};

// Base of a family's device messages: the key (category 4, Id, reserved
// 255) and the contents through Derived::fields. The two walks are defined
// outside the class, not inline, so that a family library can compile them
// once for all its messages (explicit instantiation, see
// VORN_PROXY_EXTERN_CODEC) and its users only link them.
template <std::uint32_t Id, typename Derived>
class deviceMsg_t : public msg_t {
public:
    static constexpr std::uint32_t messageId = Id;
    deviceMsg_t() : msg_t(Id) {}

protected:
    void encodeContents(msgEncoder_t& e) const override;
    void decodeContents(msgDecoder_t& d) override;
};

template <std::uint32_t Id, typename Derived>
void deviceMsg_t<Id, Derived>::encodeContents(msgEncoder_t& e) const
{
    encodeWalk_t w(e);
    Derived::fields(w, static_cast<const Derived&>(*this));
}

template <std::uint32_t Id, typename Derived>
void deviceMsg_t<Id, Derived>::decodeContents(msgDecoder_t& d)
{
    decodeWalk_t w(d);
    Derived::fields(w, static_cast<Derived&>(*this));
}

// The codec of message class M compiled elsewhere (extern) or here: a
// family lists its messages once and expands the list with these.
#define VORN_PROXY_EXTERN_CODEC(M) extern template class vorn_common_qt::deviceMsg_t<M::messageId, M>;
#define VORN_PROXY_CODEC(M) template class vorn_common_qt::deviceMsg_t<M::messageId, M>;

} // namespace vorn_common_qt

#endif
