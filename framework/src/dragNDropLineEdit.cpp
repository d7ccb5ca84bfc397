/*
 * Lets a line edit take dropped files: a drag is accepted only if it carries URLs, and the drop
 * puts the local path in the field.
 */
#include "tarsel/dragNDropLineEdit.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tarsel {

dragNDropLineEdit_t::dragNDropLineEdit_t(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(true);
}

void dragNDropLineEdit_t::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags of URLs (files) are taken.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void dragNDropLineEdit_t::dropEvent(QDropEvent *event)
{
    // Each setText replaces the one before, so of several files the last stays.
    if (event->mimeData()->hasUrls())
        for (const QUrl &url : event->mimeData()->urls())
            setText(QFileInfo(url.toLocalFile()).filePath());
    event->acceptProposedAction();
}

} // namespace tarsel
