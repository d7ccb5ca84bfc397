/*
 * Ties the shared core for selecting a correction satellite to the dalrek family and its form; the
 * dialog owns the core and forwards only the call that sets its state from the device.
 */
#include "vorn-gui-dalrek/dalrekUiCorrectionSatSelectDialog.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiCorrectionSatSelectDialog.h"

#include "vorn-page-binding/correctionSatSelectDialogCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiCorrectionSatSelectDialog_t::private_t : correctionSatSelectDialogCore_t<dalrekPageFamily_t, Ui_dalrekUiCorrectionSatSelectDialog> {
    using correctionSatSelectDialogCore_t::correctionSatSelectDialogCore_t;
};

dalrekUiCorrectionSatSelectDialog_t::dalrekUiCorrectionSatSelectDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

// The core goes before the QDialog base destroys the child widgets.
dalrekUiCorrectionSatSelectDialog_t::~dalrekUiCorrectionSatSelectDialog_t() { delete d; }

void dalrekUiCorrectionSatSelectDialog_t::setStateFromDevice() { d->setStateFromDevice(); }

} // namespace vorn_common_qt_gui
