/*
 * Binds the shared logic of antennaConfigDialogCore_t to the Misket family and this dialog's form,
 * so that the QDialog here only owns the private object and hands the antenna, its info, its
 * height and the submit call on to it.
 */
#include "vorn-gui-misket/misketUiAntennaConfigDialog.h"

#include "misketPageFamily.h"
#include "ui_misketUiAntennaConfigDialog.h"

#include "vorn-page-binding/antennaConfigDialogCore.h"

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;

struct misketUiAntennaConfigDialog_t::private_t
    : antennaConfigDialogCore_t<misketPageFamily_t, Ui_misketUiAntennaConfigDialog> {
    using antennaConfigDialogCore_t::antennaConfigDialogCore_t;
};

misketUiAntennaConfigDialog_t::misketUiAntennaConfigDialog_t(remoteMisketDevice_t* proxy, QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

// The body runs before the QDialog base is torn down, so the core goes while the dialog it was
// given still stands.
misketUiAntennaConfigDialog_t::~misketUiAntennaConfigDialog_t() { delete d; }

void misketUiAntennaConfigDialog_t::setAntenna(misketAntenna_t antenna) { d->setAntenna(antenna); }

void misketUiAntennaConfigDialog_t::setInfo(const misketAntennaInfo_t& info) { d->setInfo(info); }

void misketUiAntennaConfigDialog_t::setHeight(const misketAntennaHeight_t& height) { d->setHeight(height); }

void misketUiAntennaConfigDialog_t::submit() { d->submit(); }

} // namespace vorn_common_qt_gui
