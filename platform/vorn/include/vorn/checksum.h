#ifndef VORN_CHECKSUM_H
#define VORN_CHECKSUM_H

#include <cstddef>
#include <cstdint>

namespace vorn {

// CRC-16 with polynomial 0x1021, no reflection, no final XOR, continued from
// `seed` (0 to start): the check value of "123456789" from seed 0 is 0x31C3.
std::uint16_t crc_checksum(std::uint16_t seed, const void* data, std::size_t len);

} // namespace vorn

#endif
