// The shared patterns of setting replies and requests. A reply fills its
// device message from the view, and on success the message is appended,
// cached and its query row cleared; a missing field or an unknown keyword
// drops the reply and leaves the row pending. A request builds one command,
// re-arms the setting's query row and, where the receiver keeps the setting
// in its profile, makes a profile save due.

#ifndef MISKET_PATTERNS_H
#define MISKET_PATTERNS_H

#include "misket_device.h"

#include <memory>
#include <string>
#include <utility>

namespace misket_patterns {

// The value of a keyword in a table of {keyword, value}.
template <class E, std::size_t N>
bool keyword(const std::string& text, const std::pair<const std::string*, E> (&table)[N], E& out)
{
    for (const auto& kv : table)
        if (*kv.first == text) {
            out = kv.second;
            return true;
        }
    return false;
}

} // namespace misket_patterns



#endif
