#ifndef RXP_NUMBER_H
#define RXP_NUMBER_H

// The whole-text number rule over a character range: leading blanks skipped,
// an optional sign, decimal digits, and nothing after the number.

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace rxp {

namespace detail {
inline const char* skip_blanks(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    return p;
}
} // namespace detail

template <class T>
bool parse_number(const char* text, unsigned len, T& out)
{
    const char* end = text + len;
    const char* p = detail::skip_blanks(text, end);
    bool neg = false;
    if (p < end && (*p == '+' || *p == '-')) {
        neg = *p == '-';
        ++p;
    }
    if (p == end)
        return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!((*p >= '0' && *p <= '9') || *p == '.'))
            return false;
        double v = 0;
        auto r = std::from_chars(p, end, v, std::chars_format::general);
        if (r.ec != std::errc() || r.ptr != end)
            return false;
        v = neg ? -v : v;
        if (std::is_same_v<T, float> && (v > std::numeric_limits<float>::max() || v < -std::numeric_limits<float>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    } else {
        if (*p < '0' || *p > '9')
            return false;
        unsigned long long mag = 0;
        auto r = std::from_chars(p, end, mag, 10);
        if (r.ec != std::errc() || r.ptr != end)
            return false;
        if constexpr (std::is_signed_v<T>) {
            const unsigned long long lim = neg ? static_cast<unsigned long long>(std::numeric_limits<T>::max()) + 1
                                               : static_cast<unsigned long long>(std::numeric_limits<T>::max());
            if (mag > lim)
                return false;
            out = neg ? static_cast<T>(0 - mag) : static_cast<T>(mag);
        } else {
            if (neg || mag > std::numeric_limits<T>::max())
                return false;
            out = static_cast<T>(mag);
        }
        return true;
    }
}

} // namespace rxp

#endif
