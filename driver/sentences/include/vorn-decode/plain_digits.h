#ifndef VORN_DECODE_PLAIN_DIGITS_H
#define VORN_DECODE_PLAIN_DIGITS_H

// The common forms of a sentence's numbers, read in place: one to nine plain
// digits, and decimals of up to fifteen digits with one point. Any other
// text is left to the full number rule (vorn::decode), which gives the same
// value for such texts.

#include <cstddef>

namespace vorn {

namespace plain_detail {

inline unsigned digitOf(char c)
{
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - static_cast<unsigned>('0');
}

inline constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
    1e13, 1e14, 1e15};

} // namespace plain_detail

inline bool plainDigits(const char* text, std::size_t length, unsigned& out)
{
    using plain_detail::digitOf;
    // Two and three digits (satellite numbers, angles, signals, counts) are
    // most of them: read without a loop.
    if (length == 2) {
        const unsigned d0 = digitOf(text[0]);
        const unsigned d1 = digitOf(text[1]);
        if (d0 > 9 || d1 > 9)
            return false;
        out = d0 * 10 + d1;
        return true;
    }
    if (length == 3) {
        const unsigned d0 = digitOf(text[0]);
        const unsigned d1 = digitOf(text[1]);
        const unsigned d2 = digitOf(text[2]);
        if (d0 > 9 || d1 > 9 || d2 > 9)
            return false;
        out = d0 * 100 + d1 * 10 + d2;
        return true;
    }
    // One digit: counts, modes and ids.
    if (length == 1) {
        const unsigned d0 = digitOf(text[0]);
        if (d0 > 9)
            return false;
        out = d0;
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

// Up to fifteen digits with at most one point: the digits are an exact
// integer and the power of ten is exact, so the one division rounds as the
// full conversion does.
inline bool plainDecimal(const char* text, std::size_t length, double& out)
{
    using plain_detail::digitOf;
    if (length == 0 || length > 15)
        return false;
    // The digits before the point, then, after one point (not alone), the
    // digits after it.
    const char* p = text;
    const char* const end = text + length;
    unsigned long long mantissa = 0;
    unsigned digit = 0;
    for (; p != end && (digit = digitOf(*p)) <= 9; ++p)
        mantissa = mantissa * 10 + digit;
    std::size_t fraction = 0;
    if (p != end) {
        if (*p != '.' || length == 1)
            return false;
        const char* const point = p;
        for (++p; p != end && (digit = digitOf(*p)) <= 9; ++p)
            mantissa = mantissa * 10 + digit;
        if (p != end)
            return false;
        fraction = static_cast<std::size_t>(end - point - 1);
    }
    out = static_cast<double>(mantissa) / plain_detail::powersOfTen[fraction];
    return true;
}

} // namespace vorn

#endif
