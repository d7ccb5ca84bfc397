#ifndef PAGES_COMMON_TESTS_DIALOGLIFETIMESUPPORT_H
#define PAGES_COMMON_TESTS_DIALOGLIFETIMESUPPORT_H

// Test support for any family: a device goes while the dialogs of its pages
// are open, those the pages made and those a press of a page's button
// opens. The device window's way is followed: the port reports no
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
#include <QFileDialog>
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

// A dialog open when the device goes, and whether it has finished since.
struct openDialog_t {
    QPointer<QDialog> dialog;
    QString name;
    std::unique_ptr<QSignalSpy> finished;
};

inline openDialog_t watchDialog(QDialog* dialog)
{
    return {dialog, QString(dialog->metaObject()->className()) + " " + dialog->objectName(),
            std::make_unique<QSignalSpy>(dialog, &QDialog::finished)};
}

// The device goes the device window's way while the dialogs open are shown:
// each is hidden and disabled without having finished, every page is
// disabled, and no press of any of their buttons, nor of the pages', sends.
inline void endProxyAndPressEverything(vorn_common_qt::testSeam_t& seam, unsigned portId, QObject* proxy,
                                       const QList<QWidget*>& pages, const std::vector<openDialog_t>& open,
                                       const QString& shot)
{
    QPointer<QObject> gone = proxy;
    seam.loadDevice(portId, "none");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!gone, "the old proxy was not deleted");
    seam.clearSent();

    for (const openDialog_t& o : open) {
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
        for (const openDialog_t& o : open)
            for (QAbstractButton* b : o.dialog ? o.dialog->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
                b->click();
        for (QWidget* page : pages)
            for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
                b->click();
        QCoreApplication::processEvents();
    }
    QVERIFY2(seam.sent().isEmpty(), qPrintable(QString("%1 messages sent after the proxy went").arg(seam.sent().size())));
}

// pages: the pages made on the port's proxy; before: widgetsNow() taken
// before they were made. shot names the screenshot of the first page after.
inline void checkDialogsEndWithProxy(vorn_common_qt::testSeam_t& seam, unsigned portId, QObject* proxy,
                                     const QList<QWidget*>& pages, const QSet<QWidget*>& before, const QString& shot)
{
    QVERIFY(proxy && !pages.isEmpty());
    std::vector<openDialog_t> open;
    for (QWidget* page : pages)
        page->show();
    for (QWidget* w : QApplication::allWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isWindow() || before.contains(w))
            continue;
        dialog->show();
        open.push_back(watchDialog(dialog));
    }
    QVERIFY2(!open.empty(), "the pages made no dialog");
    QCoreApplication::processEvents();
    endProxyAndPressEverything(seam, portId, proxy, pages, open, shot);
}

// Presses a page's buttons one by one (not those of the dialogs inside it)
// and names every box that ran a modal loop of its own during a press,
// closing it: page dialogs block nothing. The input-error box is the one
// allowed (it opens on an Apply that sent nothing but errors).
class pagePresser_t {
public:
    QStringList blocking;

    void pressAll(QWidget* page)
    {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pressing || !modal)
                return;
            if (modal->objectName() != QLatin1String("errorTextBox"))
                blocking << QString(modal->metaObject()->className()) + " " + modal->objectName();
            modal->reject();
        });
        timer.start();
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
            if (b->window() != page->window() || !b->isEnabled())
                continue;
            pressing = true;
            b->click();
            pressing = false;
            QCoreApplication::processEvents();
        }
    }

private:
    bool pressing = false;
};

// The dialogs the pages open only when a button is pressed (file choosers,
// drive lists, questions, notices): every button of every page is pressed
// while the device is there, each dialog that shows is kept open (a file
// chooser with file chosen in it), then the device goes as above.
inline void checkPressedDialogsEndWithProxy(vorn_common_qt::testSeam_t& seam, unsigned portId, QObject* proxy,
                                            const QList<QWidget*>& pages, const QString& file, const QString& shot)
{
    QVERIFY(proxy && !pages.isEmpty());
    for (QWidget* page : pages)
        page->show();
    QCoreApplication::processEvents();
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    pagePresser_t presser;
    for (QWidget* page : pages)
        presser.pressAll(page);
    QVERIFY2(presser.blocking.isEmpty(), qPrintable("modal loops: " + presser.blocking.join(", ")));

    std::vector<openDialog_t> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isVisible() || shown.contains(w))
            continue;
        if (auto* chooser = qobject_cast<QFileDialog*>(dialog))
            chooser->selectFile(file);
        open.push_back(watchDialog(dialog));
    }
    QVERIFY2(!open.empty(), "no press opened a dialog");
    QStringList names;
    for (const openDialog_t& o : open)
        names << o.name;
    qInfo("opened by a press: %s", qPrintable(names.join(", ")));
    endProxyAndPressEverything(seam, portId, proxy, pages, open, shot);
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
