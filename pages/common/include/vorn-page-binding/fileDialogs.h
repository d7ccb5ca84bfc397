#ifndef VORN_PAGE_BINDING_FILEDIALOGS_H
#define VORN_PAGE_BINDING_FILEDIALOGS_H

// The open and save dialogs of the maintenance pages: shown without a
// modal loop over the active window, starting in the current directory;
// a chosen file makes its directory the current one and is handed on.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QObject>

#include <functional>

namespace vorn_common_qt_gui {

inline QFileDialog* openPathDialog(QObject* context, const QString& caption, const QString& filter, bool save,
                                   std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(QApplication::activeWindow(), caption, QDir::currentPath(), filter);
    dialog->setObjectName(QStringLiteral("pathDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::fileSelected, context, [chosen](const QString& path) {
        QDir::setCurrent(QFileInfo(path).absolutePath());
        chosen(path);
    });
    dialog->open();
    return dialog;
}

} // namespace vorn_common_qt_gui

#endif
