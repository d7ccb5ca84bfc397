#ifndef VORN_DECODE_COMMAND_TEXT_H
#define VORN_DECODE_COMMAND_TEXT_H

// The rule for a text that ends up inside a receiver command (a name, a
// password, a file name, whether an operator typed it, a client sent it or
// a settings store held it). Every receiver language the drivers speak is
// lines of comma-separated fields that a '$' or a family's own frame byte
// starts, a '*' closes with its checksum and CR LF ends; some fields stand
// between quotation marks. So a text may hold only printable ASCII other
// than these and the characters the application's pages reserve as well
// ('#', '\'). A family adds its own frame bytes ("[]" for bracketed frames)
// and each field its length limit. The pages run the same rule before they
// send; the builders and writers run it again, whatever the client.

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

enum class commandTextFault_t {
    none,
    tooLong,
    control,   // a control byte (0x00 - 0x1F, 0x7F): CR, LF, NUL and tab among them
    reserved,  // '$', ',', '*', '"', '#', '\' or a frame byte of the family
    nonAscii,  // a byte above 0x7F
};

struct commandTextCheck_t {
    commandTextFault_t fault = commandTextFault_t::none;
    std::size_t position = 0;  // index of the first offending byte (the limit when too long)
    bool ok() const { return fault == commandTextFault_t::none; }
};

// The characters every family refuses besides control and non-ASCII bytes.
inline constexpr std::string_view commandTextReserved = "$,*\"#\\";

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
