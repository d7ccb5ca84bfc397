/*
 * Converts numbers to and from bytes by shifting an unsigned integer of the same size, so the
 * result does not depend on the host's byte order. store and load use the same shift rule and must
 * change together, or written values no longer read back.
 */
#ifndef ZQCOMMON_BYTEORDER_H
#define ZQCOMMON_BYTEORDER_H

// Byte order of the fixed-width values of encoder_t and decoder_t.

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zqcommon {
namespace byteorder {

// Left undefined, so a number of any other size fails to compile.
template <std::size_t N> struct uintOf;
template <> struct uintOf<1> { using type = std::uint8_t; };
template <> struct uintOf<2> { using type = std::uint16_t; };
template <> struct uintOf<4> { using type = std::uint32_t; };
template <> struct uintOf<8> { using type = std::uint64_t; };

template <typename T>
void store(const T& value, unsigned char* out, bool bigEndian)
{
    static_assert(std::is_arithmetic<T>::value, "numbers only");
    using U = typename uintOf<sizeof(T)>::type;
    U bits;
    // Copies the bit pattern, which also lets a float or double be shifted.
    std::memcpy(&bits, &value, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // For 0x1234 in two bytes, big-endian shifts are 8 then 0, giving 12 34; little-endian
        // shifts are 0 then 8, giving 34 12.
        const std::size_t shift = 8 * (bigEndian ? sizeof(T) - 1 - i : i);
        out[i] = static_cast<unsigned char>(bits >> shift);
    }
}

template <typename T>
T load(const unsigned char* in, bool bigEndian)
{
    static_assert(std::is_arithmetic<T>::value, "numbers only");
    using U = typename uintOf<sizeof(T)>::type;
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        const std::size_t shift = 8 * (bigEndian ? sizeof(T) - 1 - i : i);
        bits = static_cast<U>(bits | (static_cast<U>(in[i]) << shift));
    }
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

} // namespace byteorder
} // namespace zqcommon

// The value types of the byte-order coders, for explicit instantiation.
#define ZQCOMMON_FOR_EACH_NUMBER(X) \
    X(signed char) X(unsigned char) X(short) X(unsigned short) X(int) X(unsigned int) \
    X(long) X(unsigned long) X(long long) X(unsigned long long) X(float) X(double)

#endif
