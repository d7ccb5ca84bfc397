#ifndef VORN_DECODE_PLAIN_DIGITS_H
#define VORN_DECODE_PLAIN_DIGITS_H

// The common form of a sentence's numbers, read in place: one to nine plain
// digits. Any other text is left to the full number rule (vorn::decode),
// which gives the same value for such digits.

#include <cstddef>

namespace vorn {

inline bool plainDigits(const char* text, std::size_t length, unsigned& out)
{
    if (length == 0 || length > 9)
        return false;
    unsigned value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
        if (digit > 9)
            return false;
        value = value * 10 + digit;
    }
    out = value;
    return true;
}

} // namespace vorn

#endif
