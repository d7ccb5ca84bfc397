#pragma once

// Masked number edits typed as the operator writes a number.

class QCoreApplication;
class QLineEdit;

namespace vorn_common_qt_gui {

// A masked number edit ("99.9; ") keeps its number right-aligned and
// zero-filled as the operator types it: the point typed after fewer whole
// digits than the mask holds moves them right ("7" then "." reads "07."),
// and leaving the edit writes what it holds in the edit's form, so that a
// typed 7.5 reads "07.5", never "7 .5". Entering the edit selects its
// number, so that what is typed replaces it (selectMaskedEditsOnEntry,
// which this sets up when the program has not). An edit without a mask is
// left alone.
void alignNumberEdit(QLineEdit* edit, int fieldWidth, int precision);

// Every masked edit of the program selects its text when entered, so that
// what is typed replaces it: typing in place over "00" from its first place
// would read 5 as "50". Entered means by a key, by a click (a second click
// in the edit too; a drag keeps its own selection), or as the focus of a
// window that opens; keys that come in one batch with the click replace the
// number as well. Coming back to a window leaves the edit as it was.
void selectMaskedEditsOnEntry(QCoreApplication* app);

} // namespace vorn_common_qt_gui
