#ifndef VORN_DECODE_COMMAND_TEXT_H
#define VORN_DECODE_COMMAND_TEXT_H

// The check of a text that ends up inside a receiver command, by the rule
// both halves share (vorn/command_text_rule.h), with a length limit.

#include <cstddef>
#include <string>
#include <string_view>

#include "vorn/command_text_rule.h"

namespace vorn {

struct commandTextCheck_t {
    commandTextFault_t fault = commandTextFault_t::none;
    std::size_t position = 0;  // index of the first offending byte (the limit when too long)
    bool ok() const { return fault == commandTextFault_t::none; }
};

// Checks text against the rule with the family's frame bytes and a length
// limit; the length is checked first, then the bytes in order.
commandTextCheck_t checkCommandText(std::string_view text, std::string_view frameBytes, std::size_t maxLength);

inline bool isCommandText(std::string_view text, std::string_view frameBytes, std::size_t maxLength)
{
    return checkCommandText(text, frameBytes, maxLength).ok();
}

// Why a text was refused, for the driver's log ("holds the character '$' at
// 3"); empty when it passes. The text itself is not repeated: it may be a
// password.
std::string commandTextFaultText(const commandTextCheck_t& check, std::string_view text, std::size_t maxLength);

} // namespace vorn

#endif
