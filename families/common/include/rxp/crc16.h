#ifndef RXP_CRC16_H
#define RXP_CRC16_H

// CRC-16 of receiver frames: polynomial 0x1021, initial value 0, no
// reflection, no final XOR (the XMODEM variant). crc16_bytewise runs the
// 256-entry table one byte at a time; crc16 gives the same values eight bytes
// a step (slicing-by-8): table k holds a byte's CRC followed by k zero bytes.

#include <array>
#include <cstddef>
#include <cstdint>

namespace rxp {

namespace detail {
constexpr std::array<std::array<std::uint16_t, 256>, 8> make_crc16_tables()
{
    std::array<std::array<std::uint16_t, 256>, 8> t{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t v = static_cast<std::uint16_t>(i << 8);
        for (int b = 0; b < 8; ++b)
            v = static_cast<std::uint16_t>((v & 0x8000) ? ((v << 1) ^ 0x1021) : (v << 1));
        t[0][i] = v;
    }
    for (unsigned k = 1; k < 8; ++k)
        for (unsigned i = 0; i < 256; ++i)
            t[k][i] = static_cast<std::uint16_t>((t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 8]);
    return t;
}
inline constexpr std::array<std::array<std::uint16_t, 256>, 8> crc16_tables = make_crc16_tables();
inline constexpr const std::array<std::uint16_t, 256>& crc16_table = crc16_tables[0];

inline std::uint16_t crc16_step(std::uint16_t crc, unsigned char byte)
{
    return static_cast<std::uint16_t>((crc << 8) ^ crc16_table[((crc >> 8) ^ byte) & 0xFF]);
}
} // namespace detail

inline std::uint16_t crc16_bytewise(const void* bytes, std::size_t len)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < len; ++i)
        crc = detail::crc16_step(crc, p[i]);
    return crc;
}

inline std::uint16_t crc16(const void* bytes, std::size_t len)
{
    const auto& t = detail::crc16_tables;
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::uint16_t crc = 0;
    for (; len >= 8; len -= 8, p += 8) {
        crc = static_cast<std::uint16_t>(t[7][(crc >> 8) ^ p[0]] ^ t[6][(crc & 0xFF) ^ p[1]] ^ t[5][p[2]]
                                         ^ t[4][p[3]] ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]]);
    }
    for (; len > 0; --len, ++p)
        crc = detail::crc16_step(crc, *p);
    return crc;
}

} // namespace rxp

#endif
