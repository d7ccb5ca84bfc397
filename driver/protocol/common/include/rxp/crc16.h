#ifndef RXP_CRC16_H
#define RXP_CRC16_H

// CRC-16 of receiver frames: polynomial 0x1021, initial value 0, no
// reflection, no final XOR (the XMODEM variant), computed with a 256-entry
// table built at compile time.

#include <array>
#include <cstddef>
#include <cstdint>

namespace rxp {

namespace detail {
constexpr std::array<std::uint16_t, 256> make_crc16_table()
{
    std::array<std::uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t v = static_cast<std::uint16_t>(i << 8);
        for (int b = 0; b < 8; ++b)
            v = static_cast<std::uint16_t>((v & 0x8000) ? ((v << 1) ^ 0x1021) : (v << 1));
        t[i] = v;
    }
    return t;
}
inline constexpr std::array<std::uint16_t, 256> crc16_table = make_crc16_table();
} // namespace detail

inline std::uint16_t crc16(const void* bytes, std::size_t len)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < len; ++i)
        crc = static_cast<std::uint16_t>((crc << 8) ^ detail::crc16_table[((crc >> 8) ^ p[i]) & 0xFF]);
    return crc;
}

} // namespace rxp

#endif
