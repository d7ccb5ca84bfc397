/*
 * Computes a 16-bit CRC, high bit first with polynomial 0x1021, using one table lookup for each
 * input byte; the table is filled once, when the static object is constructed.
 */
#include "vorn/checksum.h"

namespace vorn {

namespace {
struct crc_table_t {
    std::uint16_t v[256];
    crc_table_t()
    {
        for (unsigned i = 0; i < 256; ++i) {
            std::uint16_t c = static_cast<std::uint16_t>(i << 8);
            for (int k = 0; k < 8; ++k)
                c = static_cast<std::uint16_t>((c & 0x8000) ? (c << 1) ^ 0x1021 : (c << 1));
            v[i] = c;
        }
    }
};
const crc_table_t table;
} // namespace

// Passing a result back as seed continues the sum over a following block; with len 0 the seed
// comes back unchanged.
std::uint16_t crc_checksum(std::uint16_t seed, const void* data, std::size_t len)
{
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint16_t crc = seed;
    for (std::size_t i = 0; i < len; ++i)
        crc = static_cast<std::uint16_t>((crc << 8) ^ table.v[((crc >> 8) ^ p[i]) & 0xff]);
    return crc;
}

} // namespace vorn
