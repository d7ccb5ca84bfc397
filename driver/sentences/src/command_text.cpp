#include "vorn-decode/command_text.h"

namespace vorn {

commandTextCheck_t checkCommandText(std::string_view text, std::string_view frameBytes, std::size_t maxLength)
{
    if (text.size() > maxLength)
        return {commandTextFault_t::badLength, maxLength};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const commandTextFault_t fault = commandTextCharFault(static_cast<unsigned char>(text[i]), frameBytes);
        if (fault != commandTextFault_t::none)
            return {fault, i};
    }
    return {};
}

std::string commandTextFaultText(const commandTextCheck_t& check, std::string_view text, std::size_t maxLength)
{
    const std::string at = " at " + std::to_string(check.position);
    switch (check.fault) {
    case commandTextFault_t::none:
        return std::string();
    case commandTextFault_t::badLength:  // a driver's field has a maximum only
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
