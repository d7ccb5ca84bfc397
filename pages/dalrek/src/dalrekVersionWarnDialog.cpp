/*
 * Connects a version warning dialog to the shared versionWarnDialogCore_t, which the dialog owns
 * through d; the minimum and current versions are passed on as lists of numbers, with no
 * comparison or formatting on the way.
 */
#include "vorn-gui-dalrek/dalrekVersionWarnDialog.h"

#include "ui_dalrekVersionWarnDialog.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

struct dalrekVersionWarnDialog_t::private_t : versionWarnDialogCore_t<Ui_dalrekVersionWarnDialog> {
    using versionWarnDialogCore_t::versionWarnDialogCore_t;
};

dalrekVersionWarnDialog_t::dalrekVersionWarnDialog_t(QWidget* parent) : QDialog(parent), d(new private_t(this)) {}

dalrekVersionWarnDialog_t::~dalrekVersionWarnDialog_t() { delete d; }

void dalrekVersionWarnDialog_t::setMinimumVersion(const std::vector<unsigned>& version)
{
    d->setMinimumVersion(version);
}

void dalrekVersionWarnDialog_t::setCurrentVersion(const std::vector<unsigned>& version)
{
    d->setCurrentVersion(version);
}

} // namespace vorn_common_qt_gui
