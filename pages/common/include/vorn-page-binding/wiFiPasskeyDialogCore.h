#ifndef VORN_PAGE_BINDING_WIFIPASSKEYDIALOGCORE_H
#define VORN_PAGE_BINDING_WIFIPASSKEYDIALOGCORE_H

// The small dialog in which the operator types the passkey of a secured
// access point. It knows no proxy and sends nothing: its page empties it,
// shows it, and on acceptance reads the passkey. OK is enabled exactly
// while the edit holds a character; the edit echoes as a password.
// Form is the dialog's form (passkeyEdit, buttonBox with OK and Cancel).

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace vorn_common_qt_gui {

template <typename Form>
class wiFiPasskeyDialogCore_t {
public:
    explicit wiFiPasskeyDialogCore_t(QDialog* dialog)
    {
        auto& f = form;
        f.setupUi(dialog);
        f.passkeyEdit->setEchoMode(QLineEdit::Password);
        QObject::connect(f.passkeyEdit, &QLineEdit::textChanged, &context, [this] { checkPasskey(); });
        QObject::connect(f.buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(f.buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        checkPasskey();
    }

    QString passkey() const { return form.passkeyEdit->text(); }
    void clearPasskey() { form.passkeyEdit->setText(QString()); }

private:
    void checkPasskey()
    {
        if (QPushButton* ok = form.buttonBox->button(QDialogButtonBox::Ok))
            ok->setEnabled(!form.passkeyEdit->text().isEmpty());
    }

    Form form;
    // Connections made for the core end with it.
    QObject context;
};

} // namespace vorn_common_qt_gui

#endif
