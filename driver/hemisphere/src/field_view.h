#ifndef HEMISPHERE_FIELD_VIEW_H
#define HEMISPHERE_FIELD_VIEW_H

// A reply's field read where it stands in the sentence: the same whole-text
// rules as vorn::decode, without a string made of the field.

#include "vorn-decode/nmea_format.h"
#include "vorn-decode/text.h"

#include <limits>
#include <string_view>

namespace hemisphere {

inline std::string_view fieldView(const vorn::nmeaField_t& field) { return {field.data(), field.size()}; }

// A decimal unsigned number that fits an unsigned int.
inline bool decodeUnsigned(std::string_view text, unsigned& out)
{
    unsigned long long value = 0;
    if (!vorn::decodeChars(text.data(), text.size(), value, 10) || value > std::numeric_limits<unsigned>::max())
        return false;
    out = static_cast<unsigned>(value);
    return true;
}

inline bool decodeReal(std::string_view text, double& out) { return vorn::decodeChars(text.data(), text.size(), out); }

// Whether text is word with its letters in any case (word is upper case).
inline bool equalsUpper(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
        if (c != word[i])
            return false;
    }
    return true;
}

// A "KEY<sep>value" item split at its first separator; false without one.
inline bool splitItem(std::string_view item, char sep, std::string_view& key, std::string_view& value)
{
    const std::size_t at = item.find(sep);
    if (at == std::string_view::npos)
        return false;
    key = item.substr(0, at);
    value = item.substr(at + 1);
    return true;
}

} // namespace hemisphere

#endif
