#ifndef VORN_COMMON_QT_ENDIAN_H
#define VORN_COMMON_QT_ENDIAN_H

// Fixed-width number names used in the signal signatures of the family
// proxies; pages connect to those signals by these spellings.

#include <cstdint>

namespace endian {
using f32_t = float;
using f64_t = double;
using u8_t = std::uint8_t;
using u16_t = std::uint16_t;
using u32_t = std::uint32_t;
using s32_t = std::int32_t;
} // namespace endian

#endif
