#ifndef HEMISPHERE_UIMSG_TESTS_WIRE_BYTES_H
#define HEMISPHERE_UIMSG_TESTS_WIRE_BYTES_H

// Expected wire bytes, written out independently of the codec under test:
// little-endian integers, doubles as their IEEE bits, bool one byte, a
// string as its u32 length and its bytes.

#include <vorn/msg.h>
#include <vorn/msg_codec.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace hemi_test {

using bytes_t = std::vector<std::uint8_t>;

class wire_t {
public:
    wire_t& u8(unsigned v)
    {
        b_.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    wire_t& flag(bool v) { return u8(v ? 1 : 0); }
    wire_t& u16(unsigned v) { return le(v, 2); }
    wire_t& u32(std::uint32_t v) { return le(v, 4); }
    wire_t& u64(std::uint64_t v) { return le(v, 8); }
    wire_t& f64(double v)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return le(bits, 8);
    }
    wire_t& str(const std::string& s)
    {
        u32(static_cast<std::uint32_t>(s.size()));
        b_.insert(b_.end(), s.begin(), s.end());
        return *this;
    }
    operator bytes_t() const { return b_; }
    const bytes_t& bytes() const { return b_; }

private:
    wire_t& le(std::uint64_t v, unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
            b_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    bytes_t b_;
};

// The contents a message writes after its key.
inline bytes_t contentsOf(const vorn::msg_t& m)
{
    vorn::msg_encoder_t enc;
    m.encodeContents(enc);
    return enc.buffer();
}

// A whole message: key (category 4, identifier, 255), then the contents.
inline bytes_t wholeMsg(std::uint32_t id, const bytes_t& contents)
{
    wire_t w;
    w.u32(4).u32(id).u32(255);
    bytes_t b = w;
    b.insert(b.end(), contents.begin(), contents.end());
    return b;
}

} // namespace hemi_test

#endif
