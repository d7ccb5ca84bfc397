#ifndef VORN_DECODE_PLAIN_DIGITS_H
#define VORN_DECODE_PLAIN_DIGITS_H

// The common form of a sentence's numbers, read in place: one to nine plain
// digits. Any other text is left to the full number rule (vorn::decode),
// which gives the same value for such digits.

#include <cstddef>

namespace vorn {

namespace plain_detail {

inline unsigned digitOf(char c)
{
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - static_cast<unsigned>('0');
}

} // namespace plain_detail

inline bool plainDigits(const char* text, std::size_t length, unsigned& out)
{
    using plain_detail::digitOf;
    // Two and three digits (satellite numbers, angles, signals, counts) are
    // most of them: read without a loop.
    if (length == 2 || length == 3) {
        const unsigned d0 = digitOf(text[0]);
        const unsigned d1 = digitOf(text[1]);
        const unsigned d2 = length == 3 ? digitOf(text[2]) : 0;
        if (d0 > 9 || d1 > 9 || d2 > 9)
            return false;
        out = length == 3 ? d0 * 100 + d1 * 10 + d2 : d0 * 10 + d1;
        return true;
    }
    if (length == 0 || length > 9)
        return false;
    unsigned value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned digit = digitOf(text[i]);
        if (digit > 9)
            return false;
        value = value * 10 + digit;
    }
    out = value;
    return true;
}

} // namespace vorn

#endif
