// Apply on a receiver page in an end-to-end test (Qt Widgets).
#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace hobrak_test {

// Presses Apply of a page's button box. Whatever else the receiver has
// reported by then is sent as it stands; an error box (a value out of
// range) is closed so that the test cannot hang on it.
inline void press_apply(QWidget& page, const char* box = "buttonBox")
{
    QTimer::singleShot(0, [] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            shown->done(QMessageBox::Ok);
    });
    page.findChild<QDialogButtonBox*>(box)->button(QDialogButtonBox::Apply)->click();
}

} // namespace hobrak_test
