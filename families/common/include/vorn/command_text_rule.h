#ifndef VORN_COMMAND_TEXT_RULE_H
#define VORN_COMMAND_TEXT_RULE_H

// The rule for a text that ends up inside a receiver command (a name, a
// password, a file name, whether an operator typed it, a client sent it or
// a settings store held it). Every receiver language the drivers speak is
// lines of comma-separated fields that a '$' or a family's own frame byte
// starts, a '*' closes with its checksum and CR LF ends; some fields stand
// between quotation marks. So a text may hold only printable ASCII other
// than these and the characters the application's pages reserve as well
// ('#', '\'). A family adds its own frame bytes (bracketFrameBytes for the
// bracketed frames) and each field its length limit. The pages run the rule
// before they send; the drivers' builders and writers run it again,
// whatever the client.

#include <string_view>

namespace vorn {

enum class commandTextFault_t {
    none,
    badLength, // longer than the field's maximum, or shorter than a page's minimum
    control,   // a control byte (0x00 - 0x1F, 0x7F): CR, LF, NUL and tab among them
    reserved,  // '$', ',', '*', '"', '#', '\' or a frame byte of the family
    nonAscii,  // a character above 0x7F
};

// The characters every family refuses besides control and non-ASCII ones.
inline constexpr std::string_view commandTextReserved = "$,*\"#\\";

// The bytes that open and close the name of a bracketed frame ("[" name "]").
inline constexpr char bracketFrameBytes[] = "[]";

// The names of the bracketed frames a receiver answers with, its
// acknowledgement and its refusal: no command bears them as its own name.
// (They are messages of the receiver's output list all the same, which an
// OUTPUT command may name.)
inline constexpr std::string_view bracketReplyNames[] = {"OK", "??"};

constexpr bool isBracketReplyName(std::string_view name)
{
    for (std::string_view reply : bracketReplyNames)
        if (name == reply)
            return true;
    return false;
}

// What the rule says of one character (a byte, or a UTF-16 unit of a page's
// text) given the family's frame bytes: none when it may stand in a command.
constexpr commandTextFault_t commandTextCharFault(char32_t c, std::string_view frameBytes)
{
    if (c < 0x20 || c == 0x7F)
        return commandTextFault_t::control;
    if (c > 0x7F)
        return commandTextFault_t::nonAscii;
    const char ch = static_cast<char>(c);
    if (commandTextReserved.find(ch) != std::string_view::npos || frameBytes.find(ch) != std::string_view::npos)
        return commandTextFault_t::reserved;
    return commandTextFault_t::none;
}

} // namespace vorn

#endif
