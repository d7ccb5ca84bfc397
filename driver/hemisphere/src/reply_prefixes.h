#ifndef HEMISPHERE_REPLY_PREFIXES_H
#define HEMISPHERE_REPLY_PREFIXES_H

// Field prefixes shared by several of the receiver's replies.

#include <string>

namespace hemisphere {

inline const std::string prefixSENT("SENT");
inline const std::string prefixUSED("USED");

} // namespace hemisphere

#endif
