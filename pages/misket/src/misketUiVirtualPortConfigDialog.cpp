/*
 * Wraps the virtual port dialog core in a QDialog that takes the port, the configuration and the
 * submit request and hands each to the core it owns.
 */
#include "vorn-gui-misket/misketUiVirtualPortConfigDialog.h"

#include "misketPageFamily.h"
#include "ui_misketUiVirtualPortConfigDialog.h"

#include "vorn-page-binding/virtualPortConfigDialogCore.h"

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;

struct misketUiVirtualPortConfigDialog_t::private_t
    : virtualPortConfigDialogCore_t<misketPageFamily_t, Ui_misketUiVirtualPortConfigDialog> {
    using virtualPortConfigDialogCore_t::virtualPortConfigDialogCore_t;
};

misketUiVirtualPortConfigDialog_t::misketUiVirtualPortConfigDialog_t(remoteMisketDevice_t* proxy, QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

// The delete must stay in this source file, where private_t is a complete type; it also runs
// before the QDialog base destroys the dialog's child widgets.
misketUiVirtualPortConfigDialog_t::~misketUiVirtualPortConfigDialog_t() { delete d; }

void misketUiVirtualPortConfigDialog_t::setPort(misketPort_t port) { d->setPort(port); }

void misketUiVirtualPortConfigDialog_t::setConfig(const misketVcomConfig_t& config) { d->setConfig(config); }

void misketUiVirtualPortConfigDialog_t::submit() { d->submit(); }

} // namespace vorn_common_qt_gui
