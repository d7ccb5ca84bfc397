/*
 * Hosts physicalPortConfigDialogCore_t in a QDialog; the port, the RS-232 mode and the serial
 * settings go in through the setters, and since submit takes no arguments, what it works on must
 * already be in the core.
 */
#include "vorn-gui-misket/misketUiPhysicalPortConfigDialog.h"

#include "misketPageFamily.h"
#include "ui_misketUiPhysicalPortConfigDialog.h"

#include "vorn-page-binding/physicalPortConfigDialogCore.h"

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;

struct misketUiPhysicalPortConfigDialog_t::private_t
    : physicalPortConfigDialogCore_t<misketPageFamily_t, Ui_misketUiPhysicalPortConfigDialog> {
    using physicalPortConfigDialogCore_t::physicalPortConfigDialogCore_t;
};

misketUiPhysicalPortConfigDialog_t::misketUiPhysicalPortConfigDialog_t(remoteMisketDevice_t* proxy, QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

misketUiPhysicalPortConfigDialog_t::~misketUiPhysicalPortConfigDialog_t() { delete d; }

void misketUiPhysicalPortConfigDialog_t::setPort(misketPort_t port) { d->setPort(port); }

// Both flags pass on as they are: rs232 still carries a value when known is false, and this shell
// does not settle what then counts.
void misketUiPhysicalPortConfigDialog_t::setRs232Mode(bool rs232, bool known) { d->setRs232Mode(rs232, known); }

void misketUiPhysicalPortConfigDialog_t::setConfig(const misketSerialPortConfig_t& config) { d->setConfig(config); }

void misketUiPhysicalPortConfigDialog_t::submit() { d->submit(); }

} // namespace vorn_common_qt_gui
