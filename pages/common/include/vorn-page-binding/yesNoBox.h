#ifndef VORN_PAGE_BINDING_YESNOBOX_H
#define VORN_PAGE_BINDING_YESNOBOX_H

// The pages' question boxes: Yes and No, no parent (the page owns the box
// and shows it through a dialogPage_t), and an action taken only on Yes;
// No or closing the box does nothing.

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vorn_common_qt_gui {

// onYes runs with context alive only (the connection ends with it).
inline std::unique_ptr<QMessageBox> yesNoBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                             QObject* context, std::function<void()> onYes)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Yes | QMessageBox::No, nullptr,
                                             Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QObject::connect(box.get(), &QDialog::finished, context, [onYes = std::move(onYes)](int result) {
        if (result == QMessageBox::Yes)
            onYes();
    });
    return box;
}

} // namespace vorn_common_qt_gui

#endif
