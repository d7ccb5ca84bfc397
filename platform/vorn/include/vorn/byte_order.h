#ifndef VORN_BYTE_ORDER_H
#define VORN_BYTE_ORDER_H

// Words stored least significant byte first (the receivers' binary blocks,
// and the sentence layer's eight bytes at a time), read and written
// whatever the host's byte order and alignment. On a host known to store
// words that way a load is one copy; on any other, or where the compiler
// does not say, the word is put together byte by byte.

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define VORN_HOST_LITTLE_ENDIAN 1
#else
#define VORN_HOST_LITTLE_ENDIAN 0
#endif

namespace vorn {

constexpr bool host_little_endian = VORN_HOST_LITTLE_ENDIAN != 0;

// The unsigned word of sizeof(U) bytes at p, the first byte the lowest.
template <typename U>
inline U load_le(const void* p)
{
    static_assert(std::is_unsigned<U>::value, "an unsigned word");
    U v = 0;
#if VORN_HOST_LITTLE_ENDIAN
    std::memcpy(&v, p, sizeof v);
#else
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (unsigned i = 0; i < sizeof v; ++i)
        v = static_cast<U>(v | static_cast<U>(static_cast<U>(b[i]) << (8 * i)));
#endif
    return v;
}

// The inverse of load_le.
template <typename U>
inline void store_le(void* p, U v)
{
    static_assert(std::is_unsigned<U>::value, "an unsigned word");
#if VORN_HOST_LITTLE_ENDIAN
    std::memcpy(p, &v, sizeof v);
#else
    unsigned char* b = static_cast<unsigned char*>(p);
    for (unsigned i = 0; i < sizeof v; ++i)
        b[i] = static_cast<unsigned char>(v >> (8 * i));
#endif
}

} // namespace vorn

#endif
