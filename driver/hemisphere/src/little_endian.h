#ifndef HEMISPHERE_LITTLE_ENDIAN_H
#define HEMISPHERE_LITTLE_ENDIAN_H

// Little-endian loads from a byte pointer, independent of the host's byte
// order and alignment.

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
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // the host's own order: one load
    std::memcpy(&value, p, sizeof value);
    return value;
#else
    bits_t bits = 0;
    for (unsigned i = 0; i < sizeof(T); ++i)
        bits = static_cast<bits_t>(bits | static_cast<bits_t>(static_cast<bits_t>(p[i]) << (8 * i)));
    std::memcpy(&value, &bits, sizeof value);
    return value;
#endif
}

} // namespace hemisphere

#endif
