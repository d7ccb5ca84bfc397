#ifndef RXP_BIN_H
#define RXP_BIN_H

// View of a binary frame: the 9-byte header (length, GPS week, milliseconds of
// week, version and time quality) and the payload after it. Every read is
// bounded by the frame: bytes past the payload read as 0, so a view built on a
// short payload never reads outside the caller's buffer.

#include "vorn/byte_order.h"

#include <cstdint>
#include <cstring>

#include "rxp/frame.h"

namespace rxp {

// Little-endian readers over a bounded byte range.
struct le_reader_t {
    const unsigned char* p = nullptr;
    unsigned n = 0;

    bool has(unsigned off, unsigned width) const { return p && off <= n && width <= n - off; }
    std::uint8_t u8(unsigned off) const { return has(off, 1) ? p[off] : 0; }
    std::uint16_t u16(unsigned off) const { return has(off, 2) ? load<std::uint16_t>(p + off) : 0; }
    std::uint32_t u32(unsigned off) const { return has(off, 4) ? load<std::uint32_t>(p + off) : 0; }
    std::uint64_t u64(unsigned off) const { return has(off, 8) ? load<std::uint64_t>(p + off) : 0; }
    std::int8_t i8(unsigned off) const { return static_cast<std::int8_t>(u8(off)); }
    std::int16_t i16(unsigned off) const { return static_cast<std::int16_t>(u16(off)); }
    std::int32_t i32(unsigned off) const { return static_cast<std::int32_t>(u32(off)); }
    // Signed 24-bit two's complement, least significant byte first.
    // Two loads, the sign taken from the third byte's top bit.
    std::int32_t s24(unsigned off) const
    {
        if (!has(off, 3))
            return 0;
        const std::uint32_t v = load<std::uint16_t>(p + off) | std::uint32_t(p[off + 2]) << 16;
        return static_cast<std::int32_t>((v ^ 0x800000u) - 0x800000u);
    }
    float f32(unsigned off) const
    {
        const std::uint32_t v = u32(off);
        float f;
        std::memcpy(&f, &v, sizeof f);
        return f;
    }
    double f64(unsigned off) const
    {
        const std::uint64_t v = u64(off);
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
    // Big-endian 24-bit word of a broadcast navigation page.
    std::uint32_t be24(unsigned off) const
    {
        return has(off, 3) ? (std::uint32_t(p[off]) << 16) | (std::uint32_t(p[off + 1]) << 8) | p[off + 2] : 0;
    }
    // An unsigned word stored least significant byte first.
    template <typename U>
    static U load(const unsigned char* q)
    {
        return vorn::load_le<U>(q);
    }
    le_reader_t sub(unsigned off) const
    {
        if (!p || off > n)
            return le_reader_t{};
        return le_reader_t{p + off, n - off};
    }
};

inline std::int32_t sign_extend(std::uint32_t v, unsigned bits)
{
    const std::uint32_t m = 1u << (bits - 1);
    v &= (bits == 32) ? 0xFFFFFFFFu : ((1u << bits) - 1);
    return static_cast<std::int32_t>((v ^ m) - m);
}

template <class F>
class basic_bin_msg_t : public basic_msg_t<F> {
public:
    basic_bin_msg_t() = default;
    explicit basic_bin_msg_t(const basic_msg_t<F>& m) : basic_msg_t<F>(m)
    {
        if (this->body_len() >= 9) {
            m_bin = this->body() + 9;
            m_bin_len = this->body_len() - 9;
        }
    }

    std::uint16_t header_len() const { return body_reader().u16(0); }
    std::uint16_t gps_week() const { return body_reader().u16(2); }
    double gps_week_sec() const { return body_reader().u32(4) / 1000.0; }
    std::uint8_t msg_version() const { return body_reader().u8(8) >> 4; }
    std::uint8_t time_qual() const { return body_reader().u8(8) & 0x0F; }
    const unsigned char* bin_body() const { return m_bin; }
    unsigned bin_len() const { return m_bin_len; }

protected:
    le_reader_t pr() const { return le_reader_t{m_bin, m_bin_len}; }
    le_reader_t body_reader() const { return le_reader_t{this->m_data ? this->body() : nullptr, this->body_len()}; }

    const unsigned char* m_bin = nullptr;
    unsigned m_bin_len = 0;
};

} // namespace rxp

#endif
