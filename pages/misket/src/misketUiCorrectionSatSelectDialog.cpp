/*
 * Puts a QDialog around correctionSatSelectDialogCore_t for the Misket family; besides
 * construction and destruction the only call handed on is setStateFromDevice.
 */
#include "vorn-gui-misket/misketUiCorrectionSatSelectDialog.h"

#include "misketPageFamily.h"
#include "ui_misketUiCorrectionSatSelectDialog.h"

#include "vorn-page-binding/correctionSatSelectDialogCore.h"

namespace vorn_common_qt_gui {

struct misketUiCorrectionSatSelectDialog_t::private_t
    : correctionSatSelectDialogCore_t<misketPageFamily_t, Ui_misketUiCorrectionSatSelectDialog> {
    using correctionSatSelectDialogCore_t::correctionSatSelectDialogCore_t;
};

// The QDialog base is built before the private object, so the core receives a dialog that already
// exists with its parent set.
misketUiCorrectionSatSelectDialog_t::misketUiCorrectionSatSelectDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy,
                                                                         QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

misketUiCorrectionSatSelectDialog_t::~misketUiCorrectionSatSelectDialog_t() { delete d; }

void misketUiCorrectionSatSelectDialog_t::setStateFromDevice() { d->setStateFromDevice(); }

} // namespace vorn_common_qt_gui
