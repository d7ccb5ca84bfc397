/*
 * Holds two separate dialogs, each a QDialog that owns a shared core and gives it the dialog and
 * the proxy. Neither refers to the other here. The window titles come from the family's tables,
 * and the selection dialog also forwards a call to set its state from the device.
 */
#include "vorn-gui-pannix/pxUiCorrectionSatDialogs.h"

#include "pxPageFamily.h"
#include "ui_misketUiCorrectionSatSelectDialog.h"
#include "ui_misketUiCustomSatDialog.h"

#include "vorn-page-binding/correctionSatSelectDialogCore.h"
#include "vorn-page-binding/customSatDialogCore.h"

namespace vorn_common_qt_gui {

// The misket forms under the family's object names and titles.
using selectDialog_t = PXQ_N(UiCorrectionSatSelectDialog_t);
using customDialog_t = PXQ_N(UiCustomSatDialog_t);

struct selectDialog_t::private_t
    : correctionSatSelectDialogCore_t<pxPageFamily_t, Ui_misketUiCorrectionSatSelectDialog> {
    using correctionSatSelectDialogCore_t::correctionSatSelectDialogCore_t;
};

selectDialog_t::PXQ_N(UiCorrectionSatSelectDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiCorrectionSatSelectDialog)));
    d = new private_t(this, proxy);
    // The text comes from a table, so lupdate cannot pick it up from this tr() call; it has to be
    // marked for translation where it is defined.
    setWindowTitle(tr(pxPageTables_t::correctionSatSelectTitle));
}

selectDialog_t::~PXQ_N(UiCorrectionSatSelectDialog_t)() { delete d; }

void selectDialog_t::setStateFromDevice() { d->setStateFromDevice(); }

// Inheriting the core's constructors lets private_t(this, proxy) below run them with nothing
// added.
struct customDialog_t::private_t : customSatDialogCore_t<pxPageFamily_t, Ui_misketUiCustomSatDialog> {
    using customSatDialogCore_t::customSatDialogCore_t;
};

customDialog_t::PXQ_N(UiCustomSatDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiCustomSatDialog)));
    d = new private_t(this, proxy);
    setWindowTitle(tr(pxPageTables_t::customSatTitle));
}

customDialog_t::~PXQ_N(UiCustomSatDialog_t)() { delete d; }

} // namespace vorn_common_qt_gui
