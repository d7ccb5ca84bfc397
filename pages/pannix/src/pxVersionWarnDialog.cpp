/*
 * Implements the version warning dialog as a shell that passes the minimum and the current version
 * to its core.
 */
#include "vorn-gui-pannix/pxVersionWarnDialog.h"

#include "pxPageTables.h"
#include "ui_misketVersionWarnDialog.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

using versionWarnDialog_t = PXQ_N(VersionWarnDialog_t);

// The misket dialog's form with the family's title and minimum version.
struct versionWarnDialog_t::private_t : versionWarnDialogCore_t<Ui_misketVersionWarnDialog> {
    using versionWarnDialogCore_t::versionWarnDialogCore_t;
};

// The family's minimum is put in at construction, so a caller need only supply the current
// version; a later setMinimumVersion() call passes a different minimum to the core. Both versions
// are lists of unsigned parts, not text.
versionWarnDialog_t::PXQ_N(VersionWarnDialog_t)(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(VersionWarnDialog)));
    d = new private_t(this);
    setWindowTitle(tr(pxPageTables_t::versionWarnTitle));
    d->setMinimumVersion(pxPageTables_t::minimumNavVersion);
}

versionWarnDialog_t::~PXQ_N(VersionWarnDialog_t)() { delete d; }

void versionWarnDialog_t::setMinimumVersion(const std::vector<unsigned>& version) { d->setMinimumVersion(version); }

void versionWarnDialog_t::setCurrentVersion(const std::vector<unsigned>& version) { d->setCurrentVersion(version); }

} // namespace vorn_common_qt_gui
