#ifndef VORN_MESSAGE_MISKET_WIRE_H
#define VORN_MESSAGE_MISKET_WIRE_H

// Field walkers of the misket messages. Every message describes its fields
// once, in wire order, as
//
//     template <class V, class M> static void fields(V& v, M& m);
//
// and the encode and decode walkers run that one description, so the two
// directions cannot drift. A walker offers:
//   f(x)                 one field through the codec's operators
//   str80(s)             a string of at most 80 bytes
//   secret(s)            a string that must never be shown (passwords, PINs)
//   list(l, width, fn)   a count of width bytes (1 or 2), then fn(v, element)
//   array(a, fn)         a fixed number of records, no count

#include "vorn-common-qt/msg.h"

#include <cstdint>
#include <string>

namespace vorn_common_qt {

class misketEncodeWalk_t {
public:
    explicit misketEncodeWalk_t(msgEncoder_t& e) : e_(e) {}

    template <typename T>
    void f(const T& v) { e_ << v; }
    void str80(const std::string& v) { e_.encodeString(v, 80); }
    void secret(const std::string& v) { e_ << v; }

    // A list longer than its count can say is refused whole (the send is
    // dropped with a logged error) rather than cut.
    template <typename L, typename Fn>
    void list(const L& l, int width, Fn fn)
    {
        const std::size_t limit = width == 1 ? 0xffu : 0xffffu;
        const std::size_t n = static_cast<std::size_t>(l.size());
        if (n > limit)
            throw msgError_t("list of " + std::to_string(n) + " elements exceeds the limit of " +
                             std::to_string(limit));
        if (width == 1)
            e_ << static_cast<unsigned char>(n);
        else
            e_ << static_cast<unsigned short>(n);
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
    msgEncoder_t& e_;
};

class misketDecodeWalk_t {
public:
    explicit misketDecodeWalk_t(msgDecoder_t& d) : d_(d) {}

    template <typename T>
    void f(T& v) { d_ >> v; }
    void str80(std::string& v) { d_.decodeString(v, 80); }
    void secret(std::string& v) { d_ >> v; }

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

// Base of the family's messages: key (category 4, Id, reserved 255) and the
// contents through Derived::fields.
template <std::uint32_t Id, typename Derived>
class misketMsg_t : public msg_t {
public:
    static constexpr std::uint32_t messageId = Id;
    misketMsg_t() : msg_t(Id) {}

protected:
    void encodeContents(msgEncoder_t& e) const override
    {
        misketEncodeWalk_t w(e);
        Derived::fields(w, static_cast<const Derived&>(*this));
    }
    void decodeContents(msgDecoder_t& d) override
    {
        misketDecodeWalk_t w(d);
        Derived::fields(w, static_cast<Derived&>(*this));
    }
};

} // namespace vorn_common_qt

#endif
