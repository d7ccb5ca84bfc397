#pragma once

// Help pages opened from pages and dialogs that know nothing of the
// application's help window: the application installs the opener, a label
// links its words "help page" (or its whole text) to a page under the help
// folder and keeps the page in its "helpPage" property.

#include <QString>

#include <functional>

class QLabel;

namespace vorn_common_qt_gui {

// Installs the function that shows a help page (relative to the help
// folder); an empty function removes it.
void setHelpPageOpener(std::function<void(const QString &)> opener);
// Shows page through the opener; false when none is installed.
bool openHelpPage(const QString &page);
// Turns label's "help page" (else its whole text) into a link to page.
void linkLabelToHelp(QLabel *label, const QString &page);

} // namespace vorn_common_qt_gui
