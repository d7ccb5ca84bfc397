/*
 * Implements the Wi-Fi passkey dialog as a shell that owns its core and passes on reading and
 * clearing the passkey.
 */
#include "vorn-gui-pannix/pxUiWiFiPasskeyDialog.h"

#include "pxPageTables.h"
#include "ui_misketUiWiFiPasskeyDialog.h"

#include "vorn-page-binding/wiFiPasskeyDialogCore.h"

namespace vorn_common_qt_gui {

// The misket form under the family's object name and title.
using wiFiPasskeyDialog_t = PXQ_N(UiWiFiPasskeyDialog_t);

struct wiFiPasskeyDialog_t::private_t : wiFiPasskeyDialogCore_t<Ui_misketUiWiFiPasskeyDialog> {
    using wiFiPasskeyDialogCore_t::wiFiPasskeyDialogCore_t;
};

// No proxy is taken, so the dialog is only an input form: its user reads passkey() and does the
// sending.
wiFiPasskeyDialog_t::PXQ_N(UiWiFiPasskeyDialog_t)(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiWiFiPasskeyDialog)));
    d = new private_t(this);
    // Follows the core's construction so that a title set by the form does not replace this one.
    setWindowTitle(tr(pxPageTables_t::wiFiPasskeyTitle));
}

wiFiPasskeyDialog_t::~PXQ_N(UiWiFiPasskeyDialog_t)() { delete d; }

QString wiFiPasskeyDialog_t::passkey() const { return d->passkey(); }

void wiFiPasskeyDialog_t::clearPasskey() { d->clearPasskey(); }

} // namespace vorn_common_qt_gui
