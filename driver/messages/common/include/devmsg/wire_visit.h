#ifndef DEVMSG_WIRE_VISIT_H
#define DEVMSG_WIRE_VISIT_H

// The two wire walks over a message's field description. Each message class
// describes its fields once, in wire order, in a static member template
//
//     template <class V, class M> static void fields(V& v, M& m);
//
// and the writer and reader below walk that one description, so what is
// written and what is read cannot drift apart. A condition is plain C++ on
// fields already walked: when writing it sees the values being sent, when
// reading the values just read.
//
// Visitor operations used by the descriptions:
//   field(name, x)      a value coded by the core (numbers, bool, string,
//                        the core's serial, Ethernet and NTRIP types)
//   str80(name, s)       a string bounded to 80 bytes: a longer one is sent
//                        cut at 80 on a character boundary, and a received
//                        one over 80 is a malformed message
//   e8(name, e)          an enumeration of the set, one byte
//   list<Count>(name, l [, max])  count of width Count, then the elements
//   array(name, a)       a fixed number of records, no count
//   flags2(name, b0, b1) one byte whose bits 0 and 1 are the two flags

#include <vorn/msg_codec.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>

namespace devmsg {

// Walks one element of a list or array: a record through its description,
// a plain value as one field.
template <class V, class T>
void visit_element(V& v, const char* name, T& el)
{
    using plain = std::remove_const_t<T>;
    if constexpr (std::is_enum_v<plain>)
        v.e8(name, el);
    else if constexpr (std::is_class_v<plain> && !std::is_same_v<plain, std::string>)
        plain::fields(v, el);
    else
        v.field(name, el);
}

// Number of elements a list of `size` writes with a count of type Count and
// at most `max` elements: never more than the count can say, so the count
// always matches the elements that follow it.
template <class Count>
std::size_t list_count(std::size_t size, std::size_t max)
{
    return std::min({size, max, static_cast<std::size_t>(std::numeric_limits<Count>::max())});
}

class wire_writer_t {
public:
    explicit wire_writer_t(vorn::msg_encoder_t& e) : e_(e) {}

    template <class T>
    void field(const char*, const T& x)
    {
        e_ << x;
    }
    void str80(const char*, const std::string& s) { e_.encodeText(s, 80); }
    template <class E>
    void e8(const char*, const E& x)
    {
        e_.template encodeAs<unsigned char, E>(x);
    }
    template <class Count, class L>
    void list(const char* name, const L& l, std::size_t max = std::numeric_limits<Count>::max())
    {
        const std::size_t n = list_count<Count>(l.size(), max);
        e_ << static_cast<Count>(n);
        for (std::size_t i = 0; i < n; ++i)
            visit_element(*this, name, l[i]);
    }
    template <class A>
    void array(const char* name, const A& a)
    {
        for (const auto& el : a)
            visit_element(*this, name, el);
    }
    void flags2(const char*, const bool& b0, const bool& b1)
    {
        const unsigned char f = static_cast<unsigned char>((b0 ? 1 : 0) | (b1 ? 2 : 0));
        e_ << f;
    }

private:
    vorn::msg_encoder_t& e_;
};

class wire_reader_t {
public:
    explicit wire_reader_t(vorn::msg_decoder_t& d) : d_(d) {}

    template <class T>
    void field(const char*, T& x)
    {
        d_ >> x;
    }
    void str80(const char*, std::string& s) { d_.decodeString(s, 80); }
    template <class E>
    void e8(const char*, E& x)
    {
        d_.template decodeAs<unsigned char, E>(x);
    }
    // The list is replaced: cleared, then each element read into a
    // value-initialised temporary and appended. The count read decides how
    // many elements follow; the writer's limit only bounds what it sends.
    template <class Count, class L>
    void list(const char* name, L& l, std::size_t = 0)
    {
        Count n{};
        d_ >> n;
        l.clear();
        for (std::size_t i = 0; i < n; ++i) {
            typename L::value_type el{};
            visit_element(*this, name, el);
            l.push_back(el);
        }
    }
    template <class A>
    void array(const char* name, A& a)
    {
        for (auto& el : a)
            visit_element(*this, name, el);
    }
    void flags2(const char*, bool& b0, bool& b1)
    {
        unsigned char f = 0;
        d_ >> f;
        b0 = (f & 1) != 0;
        b1 = (f & 2) != 0;
    }

private:
    vorn::msg_decoder_t& d_;
};

// Writes and reads the message m through its field description.
template <class M>
void write_fields_of(vorn::msg_encoder_t& e, const M& m)
{
    wire_writer_t w(e);
    M::fields(w, m);
}
template <class M>
void read_fields_of(vorn::msg_decoder_t& d, M& m)
{
    wire_reader_t r(d);
    M::fields(r, m);
}

} // namespace devmsg

// Defines the family F's wire walks (declared by DEVMSG_DECLARE_WIRE_BINDING
// in msg_base.h); the family's library expands it once.
#define DEVMSG_DEFINE_WIRE_BINDING(F)                                                              \
    template <class M>                                                                             \
    void F::write_fields(vorn::msg_encoder_t& e, const M& m)                                       \
    {                                                                                              \
        devmsg::write_fields_of(e, m);                                                             \
    }                                                                                              \
    template <class M>                                                                             \
    void F::read_fields(vorn::msg_decoder_t& d, M& m)                                              \
    {                                                                                              \
        devmsg::read_fields_of(d, m);                                                              \
    }

// Instantiates the family F's wire walks for the message class M.
#define DEVMSG_BIND_WIRE(F, M)                                                                     \
    template void F::write_fields(vorn::msg_encoder_t&, const M&);                                 \
    template void F::read_fields(vorn::msg_decoder_t&, M&);

#endif
