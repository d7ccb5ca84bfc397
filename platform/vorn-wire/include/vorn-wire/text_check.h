#ifndef VORN_WIRE_TEXT_CHECK_H
#define VORN_WIRE_TEXT_CHECK_H

// Texts of configuration files that reach receivers and logs (identifiers,
// names): printable ASCII only, so no control byte, no DEL and no byte that
// a receiver or a terminal would read as something else.

#include <string>

namespace vorn_wire {

inline bool printable_ascii(const std::string& s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

} // namespace vorn_wire

#endif
