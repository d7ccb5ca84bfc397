#ifndef VORN_PAGE_BINDING_SECRETTEXT_H
#define VORN_PAGE_BINDING_SECRETTEXT_H

// Secrets (passwords, passkeys, PINs) are never shown: a current-value label
// tells only whether the receiver holds one, and their edits echo as
// password dots.

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <string>

namespace vorn_common_qt_gui {

inline QString secretStateText(const std::string& secret)
{
    return secret.empty() ? QWidget::tr("Not set") : QWidget::tr("Set");
}

// Password echo for an edit that holds a secret, whatever its form says.
inline void hideSecretEdit(QLineEdit* edit) { edit->setEchoMode(QLineEdit::Password); }

} // namespace vorn_common_qt_gui

#endif
