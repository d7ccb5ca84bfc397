#ifndef PAGES_COMMON_TESTS_DIALOGLIFETIMESUPPORT_H
#define PAGES_COMMON_TESTS_DIALOGLIFETIMESUPPORT_H

// Test support for any family: a device goes while the dialogs of its pages
// are open. The device window's way is followed: the port reports no
// device, its proxy is replaced and the old one deleted later. Every button
// of every dialog the pages made, and of the pages, is pressed after that:
// nothing may go out (a freed proxy's send would), every dialog is hidden
// and disabled without having emitted finished, every page is disabled.
// Run the program under valgrind to see a read of the freed proxy itself.

#include "pageTestBasics.h"

#include "vorn-common-qt/testSeam.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace page_test {

// The application's widgets now: the dialogs made after are the pages'.
inline QSet<QWidget*> widgetsNow()
{
    const QWidgetList all = QApplication::allWidgets();
    return QSet<QWidget*>(all.begin(), all.end());
}

// A modal box a press opens (an input error) is closed at once, so that a
// press on a dialog that still reaches its proxy cannot block the test.
class modalCloser_t {
public:
    modalCloser_t()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        timer.start();
    }

private:
    QTimer timer;
};

// pages: the pages made on the port's proxy; before: widgetsNow() taken
// before they were made. shot names the screenshot of the first page after.
inline void checkDialogsEndWithProxy(vorn_common_qt::testSeam_t& seam, unsigned portId, QObject* proxy,
                                     const QList<QWidget*>& pages, const QSet<QWidget*>& before, const QString& shot)
{
    QVERIFY(proxy && !pages.isEmpty());
    struct open_t {
        QPointer<QDialog> dialog;
        QString name;
        std::unique_ptr<QSignalSpy> finished;
    };
    std::vector<open_t> open;
    for (QWidget* page : pages)
        page->show();
    for (QWidget* w : QApplication::allWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isWindow() || before.contains(w))
            continue;
        dialog->show();
        open.push_back({dialog, QString(dialog->metaObject()->className()) + " " + dialog->objectName(),
                        std::make_unique<QSignalSpy>(dialog, &QDialog::finished)});
    }
    QVERIFY2(!open.empty(), "the pages made no dialog");
    QCoreApplication::processEvents();

    QPointer<QObject> gone = proxy;
    seam.loadDevice(portId, "none");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!gone, "the old proxy was not deleted");
    seam.clearSent();

    for (const open_t& o : open) {
        if (!o.dialog)
            continue;
        QVERIFY2(!o.dialog->isVisible(), qPrintable(o.name + " still shown"));
        QVERIFY2(!o.dialog->isEnabled(), qPrintable(o.name + " still enabled"));
        QVERIFY2(o.finished->isEmpty(), qPrintable(o.name + " emitted finished"));
    }
    for (QWidget* page : pages)
        QVERIFY2(!page->isEnabled(), qPrintable(page->windowTitle() + " still enabled"));
    screenshot(*pages.first(), shot);

    // OK, Yes, Apply and every other button, on the dialogs and the pages.
    {
        modalCloser_t closer;
        for (const open_t& o : open)
            for (QAbstractButton* b : o.dialog ? o.dialog->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
                b->click();
        for (QWidget* page : pages)
            for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
                b->click();
        QCoreApplication::processEvents();
    }
    QVERIFY2(seam.sent().isEmpty(), qPrintable(QString("%1 messages sent after the proxy went").arg(seam.sent().size())));
}

// The pages of a device GUI's menu.
inline QList<QWidget*> pagesOf(vorn_common_qt_gui::tarselDeviceGui_t* gui)
{
    QList<QWidget*> pages;
    for (vorn_common_qt_gui::tarselPage_t* page : gui->pageGroup()->pages())
        pages << page->widget();
    return pages;
}

} // namespace page_test

#endif
