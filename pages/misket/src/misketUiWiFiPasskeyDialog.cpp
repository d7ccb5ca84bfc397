/*
 * Wraps the passkey dialog core in a QDialog; callers read and clear the passkey through two
 * methods that forward to the core behind d.
 */
#include "vorn-gui-misket/misketUiWiFiPasskeyDialog.h"

#include "ui_misketUiWiFiPasskeyDialog.h"

#include "vorn-page-binding/wiFiPasskeyDialogCore.h"

namespace vorn_common_qt_gui {

struct misketUiWiFiPasskeyDialog_t::private_t : wiFiPasskeyDialogCore_t<Ui_misketUiWiFiPasskeyDialog> {
    using wiFiPasskeyDialogCore_t::wiFiPasskeyDialogCore_t;
};

misketUiWiFiPasskeyDialog_t::misketUiWiFiPasskeyDialog_t(QWidget* parent) : QDialog(parent), d(new private_t(this)) {}

// Runs before ~QDialog, so the form's child widgets still exist while the core is destroyed.
misketUiWiFiPasskeyDialog_t::~misketUiWiFiPasskeyDialog_t() { delete d; }

QString misketUiWiFiPasskeyDialog_t::passkey() const { return d->passkey(); }

void misketUiWiFiPasskeyDialog_t::clearPasskey() { d->clearPasskey(); }

} // namespace vorn_common_qt_gui
