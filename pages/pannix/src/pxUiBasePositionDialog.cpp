/*
 * Dialog shell around the shared base position core, with a form and a title of the family's own.
 * Submit and reset both act through the core, which lives from the dialog's constructor to its
 * destructor.
 */
#include "vorn-gui-pannix/pxUiBasePositionDialog.h"

#include "pxPageFamily.h"
#include "ui_pxUiBasePositionDialog.h"

#include "vorn-page-binding/basePositionDialogCore.h"

namespace vorn_common_qt_gui {

using basePositionDialog_t = PXQ_N(UiBasePositionDialog_t);

struct basePositionDialog_t::private_t : basePositionDialogCore_t<pxPageFamily_t, Ui_pxUiBasePositionDialog> {
    using basePositionDialogCore_t::basePositionDialogCore_t;
};

basePositionDialog_t::PXQ_N(UiBasePositionDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiBasePositionDialog)));
    d = new private_t(this, proxy);
    // Comes after the core, because a form's setupUi() can set a window title too and would
    // replace this one.
    setWindowTitle(tr(pxPageTables_t::basePositionTitle));
}

basePositionDialog_t::~PXQ_N(UiBasePositionDialog_t)() { delete d; }

void basePositionDialog_t::reset() { d->reset(); }

void basePositionDialog_t::submit() { d->submit(); }

} // namespace vorn_common_qt_gui
