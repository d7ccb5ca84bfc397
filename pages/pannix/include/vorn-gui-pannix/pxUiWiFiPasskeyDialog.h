#ifndef VORN_GUI_PX_PXUIWIFIPASSKEYDIALOG_H
#define VORN_GUI_PX_PXUIWIFIPASSKEYDIALOG_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QDialog>

namespace vorn_common_qt_gui {

// The passkey of a secured access point, typed by the operator; read by
// the page that shows the dialog once it is accepted. Sends nothing.
class Q_DECL_EXPORT PXQ_N(UiWiFiPasskeyDialog_t) : public QDialog {
    Q_OBJECT
public:
    explicit PXQ_N(UiWiFiPasskeyDialog_t)(QWidget* parent);
    ~PXQ_N(UiWiFiPasskeyDialog_t)() override;

    // The passkey as typed, not trimmed.
    QString passkey() const;
    // Empties the edit, which disables OK.
    void clearPasskey();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
