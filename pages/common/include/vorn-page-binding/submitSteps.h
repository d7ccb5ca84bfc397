#ifndef VORN_PAGE_BINDING_SUBMITSTEPS_H
#define VORN_PAGE_BINDING_SUBMITSTEPS_H

// A group's submit step reads its edit and tells whether to call the
// proxy's setter, and with what. Each returns false, and the page sends
// nothing for the group, when:
//   - the group is not sendable (its item has never been valid, or an
//     enabling rule disabled its edit);
//   - a combo has no current item (index < 0);
//   - the text fails to parse or is out of range: one line goes to errors,
//     the message then the bounds ("PDOP limit must be 2 - 100");
//   - a text bound for a receiver command fails the shared check
//     (commandText.h): its message goes to errors.
// Groups are independent: one failing group does not stop the others, and
// the page reports errors once after every step ran.
// A step that returns true counts a send of the submit on the group's
// binding: the page calls the setter on true.

#include "vorn-page-binding/pageBinding.h"

#include "vorn_common_qt_gui/errorText.h"

#include <string>

namespace vorn_common_qt_gui {

// A family's bounds for one field and the words of its error line.
template <typename T>
struct range_t {
    T lo;
    T hi;
    const char* message;  // followed by lo " - " hi
};

bool comboToSend(const bindingGroup_t& group, const QComboBox* combo, int& index);
// A Yes/No combo whose items are No, Yes: true for any index but 0.
bool yesNoToSend(const bindingGroup_t& group, const QComboBox* combo, bool& on);
// A combo whose items past the first (a switch that is on) go out with a
// second combo's choice (what kind): false, and no send counted, while the
// switch is on and the second shows no item, so that an Apply sending
// nothing else opens the notice naming that row. detailIndex is the second
// combo's item while the switch is on, else -1.
bool switchToSend(const bindingGroup_t& group, const QComboBox* combo, const QComboBox* detail, int& index,
                  int& detailIndex);
// message is written as given, followed by the bounds: "... must be " lo " - " hi
// (a page whose text joins them otherwise, "0-4095", gives between).
bool uintToSend(const bindingGroup_t& group, const QLineEdit* edit, unsigned lo, unsigned hi, const QString& message,
                errorText_t& errors, unsigned& value, const char* between = " - ");
bool intToSend(const bindingGroup_t& group, const QLineEdit* edit, int lo, int hi, const QString& message,
               errorText_t& errors, int& value);
bool doubleToSend(const bindingGroup_t& group, const QLineEdit* edit, double lo, double hi, const QString& message,
                  errorText_t& errors, double& value);
// what names the field in the error line; the length is in characters;
// frameBytes are the family's own frame bytes, refused as well.
bool textToSend(const bindingGroup_t& group, const QLineEdit* edit, const QString& what, int minLength,
                int maxLength, errorText_t& errors, std::string& value, const char* frameBytes = "");

} // namespace vorn_common_qt_gui

#endif
