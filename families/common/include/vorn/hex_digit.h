#ifndef VORN_HEX_DIGIT_H
#define VORN_HEX_DIGIT_H

#include <cstdint>

namespace vorn {
namespace detail {

// The value of each byte as a hexadecimal digit (either case); 0x10000 for
// a byte that is none, so that digits shifted into place and or-ed exceed
// their width when one of them is none. The receive paths read the checksum
// digits of every sentence and frame through it.
struct hex_values_t {
    std::uint32_t value[256];
    constexpr hex_values_t() : value()
    {
        for (unsigned c = 0; c < 256; ++c)
            value[c] = c >= '0' && c <= '9'   ? c - '0'
                       : c >= 'a' && c <= 'f' ? c - 'a' + 10
                       : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                              : 0x10000u;
    }
};
inline constexpr hex_values_t hex_values{};

// Value of a hexadecimal digit (either case), -1 for any other character.
inline int hex_digit(char c)
{
    const std::uint32_t v = hex_values.value[static_cast<unsigned char>(c)];
    return v > 15 ? -1 : static_cast<int>(v);
}

} // namespace detail
} // namespace vorn

#endif
