#include "vorn-gui-pannix/pxUiBasePositionDialog.h"

#include "pxPageFamily.h"
#include "ui_pxUiBasePositionDialog.h"

#include "vorn-page-binding/basePositionDialogCore.h"

namespace vorn_common_qt_gui {

using dialog_t = PXQ_N(UiBasePositionDialog_t);

struct dialog_t::private_t : basePositionDialogCore_t<pxPageFamily_t, Ui_pxUiBasePositionDialog> {
    using basePositionDialogCore_t::basePositionDialogCore_t;
};

dialog_t::PXQ_N(UiBasePositionDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiBasePositionDialog)));
    d = new private_t(this, proxy);
    setWindowTitle(tr(pxPageTables_t::basePositionTitle));
}

dialog_t::~PXQ_N(UiBasePositionDialog_t)() { delete d; }

void dialog_t::reset() { d->reset(); }

void dialog_t::submit() { d->submit(); }

} // namespace vorn_common_qt_gui
