#ifndef VORN_PROXY_COMMON_COMMANDTEXT_H
#define VORN_PROXY_COMMON_COMMANDTEXT_H

// The check of a text that an operator types and that ends up inside a
// receiver command (a base name, a mount point, a password). Receiver
// commands are lines of comma-separated fields, some quoted, that a '$' or
// the family's own frame byte starts and a checksum after "*" closes; so a
// text may hold only printable ASCII other than the characters that start,
// end or split a command or a field: control characters (CR and LF among
// them), '$', '"', ',', '*', '#', '\' and the family's frame bytes ("[]"
// for the bracketed frames). Pages run the check before they call a setter
// and show its message as an error line; the drivers' builders and writers
// refuse the same text again.

#include <QString>

namespace vorn_common_qt {

enum class commandTextFault_t {
    none,
    tooShort,
    tooLong,
    control,   // a control character, CR and LF among them
    reserved,  // '$', '"', ',', '*', '#', '\' or a frame byte of the family
    nonAscii,
};

struct commandTextCheck_t {
    commandTextFault_t fault = commandTextFault_t::none;
    int position = -1;  // index of the first offending character
    bool ok() const { return fault == commandTextFault_t::none; }
};

// The characters a command text may not hold besides control characters
// and non-ASCII ones.
inline const char* commandTextReserved() { return "$\",*#\\"; }

// Checks text against the character rule, the family's frameBytes and a
// length of minLength to maxLength characters; the first fault found wins,
// length first.
commandTextCheck_t checkCommandText(const QString& text, int minLength, int maxLength, const char* frameBytes = "");

// The error line for a page ("Base name must be 1 - 8 characters"), empty
// when the text passes. what names the field.
QString commandTextError(const QString& what, const QString& text, int minLength, int maxLength,
                         const char* frameBytes = "");

} // namespace vorn_common_qt

#endif
