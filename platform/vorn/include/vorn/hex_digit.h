#ifndef VORN_HEX_DIGIT_H
#define VORN_HEX_DIGIT_H

namespace vorn {
namespace detail {

// Value of a hexadecimal digit (either case), -1 for any other character.
inline int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace detail
} // namespace vorn

#endif
