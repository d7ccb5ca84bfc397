#ifndef VORN_PROXY_COMMON_COMMANDTEXT_H
#define VORN_PROXY_COMMON_COMMANDTEXT_H

// The check of a text that an operator types and that ends up inside a
// receiver command (a base name, a mount point, a password), by the rule
// the drivers' builders and writers apply again (vorn/command_text_rule.h),
// with the field's length limits. Pages run the check before they call a
// setter and show its message as an error line.

#include <QString>

#include "vorn/command_text_rule.h"

namespace vorn_common_qt {

using vorn::commandTextFault_t;

struct commandTextCheck_t {
    commandTextFault_t fault = commandTextFault_t::none;
    int position = -1;  // index of the first offending character
    bool ok() const { return fault == commandTextFault_t::none; }
};

// Checks text against the rule with the family's frameBytes and a
// length of minLength to maxLength characters; the first fault found wins,
// length first.
commandTextCheck_t checkCommandText(const QString& text, int minLength, int maxLength, const char* frameBytes = "");

// The error line for a page ("Base name must be 1 - 8 characters"), empty
// when the text passes. what names the field.
QString commandTextError(const QString& what, const QString& text, int minLength, int maxLength,
                         const char* frameBytes = "");

} // namespace vorn_common_qt

#endif
