#ifndef RXP_NUMBER_H
#define RXP_NUMBER_H

// Field numbers of receiver replies follow the whole-text number rule of the
// sentence library (blanks before, nothing after, value within range).

#include <limits>
#include <type_traits>

#include "vorn-decode/text.h"

namespace rxp {

template <class T>
bool parse_number(const char* text, unsigned len, T& out)
{
    if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        if (!vorn::decodeChars(text, len, v))
            return false;
        if (std::is_same_v<T, float> && (v > std::numeric_limits<float>::max() || v < -std::numeric_limits<float>::max()))
            return false;
        out = static_cast<T>(v);
    } else if constexpr (std::is_signed_v<T>) {
        long long v = 0;
        if (!vorn::decodeChars(text, len, v, 10) || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(v);
    } else {
        unsigned long long v = 0;
        if (!vorn::decodeChars(text, len, v, 10) || v > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(v);
    }
    return true;
}

} // namespace rxp

#endif
