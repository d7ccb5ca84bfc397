#include "vorn-decode/command_text.h"

namespace vorn {

commandTextCheck_t checkCommandText(std::string_view text, std::string_view frameBytes, std::size_t maxLength)
{
    if (text.size() > maxLength)
        return {commandTextFault_t::tooLong, maxLength};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return {commandTextFault_t::control, i};
        if (c > 0x7F)
            return {commandTextFault_t::nonAscii, i};
        if (commandTextReserved.find(static_cast<char>(c)) != std::string_view::npos
            || frameBytes.find(static_cast<char>(c)) != std::string_view::npos)
            return {commandTextFault_t::reserved, i};
    }
    return {};
}

std::string commandTextFaultText(const commandTextCheck_t& check, std::string_view text, std::size_t maxLength)
{
    const std::string at = " at " + std::to_string(check.position);
    switch (check.fault) {
    case commandTextFault_t::none:
        return std::string();
    case commandTextFault_t::tooLong:
        return "longer than " + std::to_string(maxLength) + " characters (" + std::to_string(text.size()) + ")";
    case commandTextFault_t::control:
        return "holds a control character or line break" + at;
    case commandTextFault_t::reserved:
        return std::string("holds the character '") + text[check.position] + "'" + at;
    case commandTextFault_t::nonAscii:
        return "holds a character that is not ASCII" + at;
    }
    return std::string();
}

} // namespace vorn
