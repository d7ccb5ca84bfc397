/*
 * Wraps the version warning core in a QDialog and passes it the minimum and the current version,
 * each as a vector of unsigned parts.
 */
#include "vorn-gui-misket/misketVersionWarnDialog.h"

#include "ui_misketVersionWarnDialog.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

// A struct rather than an alias, because the nested name is declared as a type of its own in the
// class and needs a definition here.
struct misketVersionWarnDialog_t::private_t : versionWarnDialogCore_t<Ui_misketVersionWarnDialog> {
    using versionWarnDialogCore_t::versionWarnDialogCore_t;
};

misketVersionWarnDialog_t::misketVersionWarnDialog_t(QWidget* parent) : QDialog(parent), d(new private_t(this)) {}

misketVersionWarnDialog_t::~misketVersionWarnDialog_t() { delete d; }

void misketVersionWarnDialog_t::setMinimumVersion(const std::vector<unsigned>& version)
{
    d->setMinimumVersion(version);
}

void misketVersionWarnDialog_t::setCurrentVersion(const std::vector<unsigned>& version)
{
    d->setCurrentVersion(version);
}

} // namespace vorn_common_qt_gui
