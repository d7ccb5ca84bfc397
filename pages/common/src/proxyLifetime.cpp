/*
 * Once a proxy is destroyed, disables the widget tied to it and hides and disables the dialog
 * windows below it, and the widget itself if it is one.
 */
#include "vorn-page-binding/proxyLifetime.h"

#include <QDialog>
#include <QObject>
#include <QWidget>

namespace vorn_common_qt_gui {

namespace {

// Hidden without done(): a hidden dialog emits none of its outcomes.
void closeDialog(QDialog* dialog)
{
    dialog->setEnabled(false);
    dialog->hide();
}

void endWork(QWidget* widget)
{
    for (QDialog* dialog : widget->findChildren<QDialog*>())
        if (dialog->isWindow())
            closeDialog(dialog);
    auto* self = qobject_cast<QDialog*>(widget);
    if (self && self->isWindow())
        closeDialog(self);
    else
        widget->setEnabled(false);
}

} // namespace

void closeWithProxy(QWidget* widget, QObject* proxy)
{
    if (!widget || !proxy)
        return;
    // With the widget as context, the connection goes if the widget is destroyed first, so endWork
    // gets no dangling pointer.
    QObject::connect(proxy, &QObject::destroyed, widget, [widget] { endWork(widget); });
}

} // namespace vorn_common_qt_gui
