/*
 * Checks a command's text by length first, then character by character up to the first fault, and
 * turns that result into a message for the user, empty when the text passes.
 */
#include "vorn-proxy-common/commandText.h"

namespace vorn_common_qt {

commandTextCheck_t checkCommandText(const QString& text, int minLength, int maxLength, const char* frameBytes)
{
    if (text.size() < minLength)
        return {commandTextFault_t::badLength, -1};
    // The position is the first character too many: nine characters with a maximum of 8 give 8,
    // while a text too short gives -1.
    if (text.size() > maxLength)
        return {commandTextFault_t::badLength, maxLength};
    for (int i = 0; i < text.size(); ++i) {
        const commandTextFault_t fault = vorn::commandTextCharFault(text.at(i).unicode(), frameBytes);
        if (fault != commandTextFault_t::none)
            return {fault, i};
    }
    return {};
}

QString commandTextError(const QString& what, const QString& text, int minLength, int maxLength,
                         const char* frameBytes)
{
    const commandTextCheck_t check = checkCommandText(text, minLength, maxLength, frameBytes);
    switch (check.fault) {
    case commandTextFault_t::none:
        return QString();
    case commandTextFault_t::badLength:
        return QStringLiteral("%1 must be %2 - %3 characters").arg(what).arg(minLength).arg(maxLength);
    case commandTextFault_t::control:
        return QStringLiteral("%1 must not hold control characters or line breaks").arg(what);
    case commandTextFault_t::reserved:
        // Only the character loop reports this fault, so position is a valid index here. Both
        // arguments go in one call, so a %2 inside what is not replaced.
        return QStringLiteral("%1 must not hold the character %2").arg(what, text.at(check.position));
    case commandTextFault_t::nonAscii:
        return QStringLiteral("%1 must hold only ASCII characters").arg(what);
    }
    return QString();
}

} // namespace vorn_common_qt
