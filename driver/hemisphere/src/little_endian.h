#ifndef HEMISPHERE_LITTLE_ENDIAN_H
#define HEMISPHERE_LITTLE_ENDIAN_H

// Little-endian loads from a byte pointer, independent of the host's byte
// order and alignment.

#include "vorn/byte_order.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace hemisphere {

template <typename T>
T loadLe(const std::uint8_t* p)
{
    using bits_t = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                   std::conditional_t<sizeof(T) == 2, std::uint16_t,
                   std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    static_assert(sizeof(bits_t) == sizeof(T), "unsupported field size");
    T value;
    const bits_t bits = vorn::load_le<bits_t>(p);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace hemisphere

#endif
