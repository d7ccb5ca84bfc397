/*
 * Warning dialog with no receiver behind it: its core is given the form and the dialog, but no
 * family and no proxy. The user's choice is read back through suppressWarning().
 */
#include "vorn-gui-pannix/pxUiDtmWarnDialog.h"

#include "pxPageTables.h"
#include "ui_pxUiDtmWarnDialog.h"

#include "vorn-page-binding/dtmWarnDialogCore.h"

namespace vorn_common_qt_gui {

using dtmWarnDialog_t = PXQ_N(UiDtmWarnDialog_t);

struct dtmWarnDialog_t::private_t : dtmWarnDialogCore_t<Ui_pxUiDtmWarnDialog> {
    using dtmWarnDialogCore_t::dtmWarnDialogCore_t;
};

dtmWarnDialog_t::PXQ_N(UiDtmWarnDialog_t)(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiDtmWarnDialog)));
    d = new private_t(this);
    setWindowTitle(tr(pxPageTables_t::dtmWarningTitle));
}

dtmWarnDialog_t::~PXQ_N(UiDtmWarnDialog_t)() { delete d; }

// Ask before the dialog is deleted, since the answer comes from the core.
bool dtmWarnDialog_t::suppressWarning() const { return d->suppressWarning(); }

} // namespace vorn_common_qt_gui
