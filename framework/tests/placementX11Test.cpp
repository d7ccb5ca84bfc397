// Where the program's windows open on a desktop of two screens side by side
// (one X screen split into two monitors, under a window manager), read from
// the X server: a window the user put on the second screen comes back
// there, one lying across the two is moved wholly onto the screen holding
// most of it, and a new dialog opens centred on its window, also after a
// restart that saved it unshown.

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/frameworkHelpers.h"
#include "tarsel/mainDialogs.h"
#include "tarsel/qc/dlgExtLogData.h"
#include "tarsel/qc/dlgGeneralSettings.h"

#include "vorn-common-qt/testSeam.h"
#include "vorn_common_qt_gui/tarselDialog.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "zqconfig/config.h"

#include "x11Desktop.h"
#include "x11MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QStyleOptionComboBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

using namespace tarsel;
using namespace vorn_common_qt;
using suite_x11::desktop_t;
using suite_x11::waitFor;
using suite_x11::window_t;

namespace {

using x11_test::idOf;
using x11_test::waitMs;
// the monitors the test's display is split into (CMakeLists.txt)
const QRect leftScreen(0, 0, 1000, 1000);
const QRect rightScreen(1000, 0, 900, 1000);

struct mainWindow_t : x11_test::startedWindow_t
{
    vorn_common_qt_gui::tarselDialog_t *page(const QString &title) const
    {
        for (auto *p : window->pageGroup()->pages())
            if (p->title() == title)
                return p->dialog();
        return nullptr;
    }
};

// The page of `dev` titled `title`, or null.
vorn_common_qt_gui::tarselPage_t *devicePage(device_t *dev, const QString &title)
{
    for (auto *p : dev->pageGroup()->pages())
        if (p->title() == title)
            return p;
    return nullptr;
}

// Where a window is, frame and all, as the X server has it.
QString frameText(const QRect &f)
{
    return QString("frame %1x%2 at (%3, %4)").arg(f.width()).arg(f.height()).arg(f.x()).arg(f.y());
}

// A dialog's frame centred on its window's frame (the window manager's
// frames both, as the X server has them; a pixel of rounding either way).
bool centredOn(const QRect &dialog, const QRect &window)
{
    const QPoint off = dialog.center() - window.center();
    return !dialog.isEmpty() && std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

// The main window shown at its place of these tests and a device window of
// `type` named `name` shown with its client area at `client`; null when
// either is not exposed in time.
device_t *showDeviceWindow(mainWindow_t &main, const QString &type, const QString &name, const QRect &client)
{
    main.window->setGeometry(100, 100, 600, 400);
    main.window->show();
    if (!QTest::qWaitForWindowExposed(main.window, waitMs))
        return nullptr;
    device_t *dev = main.window->doAddNewDevice(type, name, Qt::red);
    dev->setGeometry(client);
    dev->showDevice();
    return QTest::qWaitForWindowExposed(dev, waitMs) ? dev : nullptr;
}

// The window manager's process on the test's display (the session's
// script starts it with that display), or 0.
pid_t windowManagerPid()
{
    const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const int pid = entry.toInt(&number);
        QFile comm("/proc/" + entry + "/comm"), environment("/proc/" + entry + "/environ");
        if (!number || !comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "openbox"
            || !environment.open(QIODevice::ReadOnly))
            continue;
        if (environment.readAll().split('\0').contains(display))
            return pid_t(pid);
    }
    return 0;
}

} // namespace

class placementX11Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        x11_test::useDataFolders(dir.path());
        QVERIFY(x.connected());
        QList<QRect> screens;
        for (const QScreen *s : QGuiApplication::screens())
            screens << s->geometry();
        QCOMPARE(screens.size(), 2);
        QVERIFY(screens.contains(leftScreen) && screens.contains(rightScreen));
    }

    // A device window put on the second screen (wholly there, or mostly
    // there across the edge, or past its far edge) opens wholly on the
    // second screen, at its place when that is on it; hidden and shown
    // again it is where it was.
    void aWindowOpensOnTheScreenItWasPutOn_data()
    {
        QTest::addColumn<QPoint>("putAt");
        QTest::addColumn<bool>("keepsItsPlace");
        QTest::newRow("on the second screen") << QPoint(1300, 200) << true;
        QTest::newRow("mostly on the second screen") << QPoint(920, 300) << false;
        QTest::newRow("past the second screen's far edge") << QPoint(1700, 700) << false;
    }
    void aWindowOpensOnTheScreenItWasPutOn()
    {
        QFETCH(QPoint, putAt);
        QFETCH(bool, keepsItsPlace);
        mainWindow_t main;
        main.window->move(100, 100);
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        device_t *dev = main.window->doAddNewDevice("Simulator", "Rover", Qt::red);
        dev->resize(400, 400);
        dev->move(putAt);
        dev->showDevice();
        QVERIFY(QTest::qWaitForWindowExposed(dev, waitMs));
        auto where = [&] { return x.frameRect(idOf(dev)); };
        auto describe = [&] {
            const QRect f = where();
            return QString("frame %1x%2 at (%3, %4)\n").arg(f.width()).arg(f.height()).arg(f.x()).arg(f.y()) + x.describe();
        };
        QVERIFY2(waitFor([&] { return rightScreen.contains(where()); }, waitMs), qPrintable(describe()));
        if (keepsItsPlace)
            QCOMPARE(where().topLeft(), putAt);
        const QRect shown = where();
        dev->hideDevice();
        QVERIFY(waitFor([&] { return !x.isViewable(idOf(dev)); }, waitMs));
        dev->showDevice();
        QVERIFY(QTest::qWaitForWindowExposed(dev, waitMs));
        QVERIFY2(waitFor([&] { return x.isViewable(idOf(dev)) && where() == shown; }, waitMs), qPrintable(describe()));
        QString error;
        QVERIFY2(x.screenshot(suite_x11::screenshotPath(QString("x11_second_screen_%1").arg(QTest::currentDataTag()).replace(' ', '_')), &error),
                 qPrintable(error));
    }

    // A dialog of the main window's that was never shown opens centred on
    // the main window, on the main window's screen, also after a restart
    // whose settings were saved while it was unshown.
    void aNewDialogOpensCentredOnItsWindow()
    {
        zqconfig::config_t config;
        {
            mainWindow_t first;
            first.window->setGeometry(1150, 250, 600, 500);
            first.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(first.window, waitMs));
            first.window->saveSettings(config);
        }
        mainWindow_t main;
        main.window->loadSettings(config);
        main.window->busyDialog()->hide();   // the loader around this call closes it
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        QVERIFY(waitFor([&] { return rightScreen.contains(x.frameRect(idOf(main.window))); }, waitMs));
        QWidget *adding = main.page("Add New Device");
        QVERIFY(adding);
        adding->show();
        QVERIFY(QTest::qWaitForWindowExposed(adding, waitMs));
        auto centred = [&] {
            const QRect d = x.frameRect(idOf(adding)), m = x.frameRect(idOf(main.window));
            const QPoint off = d.center() - m.center();
            return !d.isEmpty() && rightScreen.contains(d) && std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2;
        };
        QVERIFY2(waitFor(centred, waitMs), qPrintable(x.describe()));
        QString error;
        QVERIFY2(x.screenshot(suite_x11::screenshotPath("x11_dialog_centred_on_second_screen"), &error),
                 qPrintable(error));
        adding->hide();
    }

    // A new dialog opened while the window manager is too busy to say what
    // frame it will get (the program asks, and does not wait for long) is
    // centred by the frame it got once it is framed.
    void aNewDialogIsCentredByItsOwnFrameWhenTheWindowManagerIsLate()
    {
        mainWindow_t main;
        main.window->setGeometry(250, 250, 600, 500);
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        QWidget *adding = main.page("Add New Device");
        QVERIFY(adding);
        const pid_t wm = windowManagerPid();
        QVERIFY(wm > 0);
        QVERIFY(::kill(wm, SIGSTOP) == 0);
        auto resume = qScopeGuard([wm] { ::kill(wm, SIGCONT); });
        adding->show();
        resume.dismiss();
        QVERIFY(::kill(wm, SIGCONT) == 0);
        QVERIFY(QTest::qWaitForWindowExposed(adding, waitMs));
        auto centred = [&] { return centredOn(x.frameRect(idOf(adding)), x.frameRect(idOf(main.window))); };
        const bool ok = waitFor(centred, waitMs) && x.windowManagerCaughtUp(waitMs) && centred();
        QVERIFY2(ok, qPrintable(frameText(x.frameRect(idOf(adding))) + " over " + frameText(x.frameRect(idOf(main.window)))
                                + "\n" + x.describe()));
        adding->hide();
    }

    // The dialogs of a device window and of the main window, opened from
    // their menus, open centred on the window they belong to, wholly on its
    // screen (the second one here), never at the screen's corner; closed and
    // opened again they are where they were; one the user dragged to the
    // other screen opens there again.
    void dialogsOpenCentredOnTheirWindow_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("Device Properties") << "Device Properties...";
        QTest::newRow("Open Port") << "Open Port...";
        QTest::newRow("Log Data") << "Log Data...";
        QTest::newRow("General Settings") << "General Settings...";
    }
    void dialogsOpenCentredOnTheirWindow()
    {
        QFETCH(QString, title);
        mainWindow_t main;
        main.window->setGeometry(1100, 150, 700, 600);
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        QWidget *owner = main.window;
        QWidget *dialog = nullptr;
        std::function<void()> open;
        if (title == "General Settings...") {
            auto *settings = new tarsel::qc::dlgGeneralSettings_t(main.context, main.window);
            auto *page = new vorn_common_qt_gui::tarselPage_t(title, settings);
            main.window->pageGroup()->addPage(page);
            dialog = settings;
            open = [page] { page->show(); };
        } else {
            device_t *dev = main.window->doAddNewDevice("Simulator", "Rover", Qt::red);
            dev->setGeometry(1150, 250, 620, 560);
            dev->showDevice();
            QVERIFY(QTest::qWaitForWindowExposed(dev, waitMs));
            vorn_common_qt_gui::tarselPage_t *page = devicePage(dev, title);
            QVERIFY2(page, qPrintable(title));
            owner = dev;
            dialog = page->widget();
            open = [page] { page->show(); };
        }
        QVERIFY(waitFor([&] { return rightScreen.contains(x.frameRect(idOf(owner))); }, waitMs));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        const QRect ownerFrame = x.frameRect(idOf(owner));
        auto describe = [&] {
            return frameText(x.frameRect(idOf(dialog))) + " over " + frameText(ownerFrame) + "\n" + x.describe();
        };
        auto shownCentred = [&] {
            const QRect d = x.frameRect(idOf(dialog));
            return x.isViewable(idOf(dialog)) && rightScreen.contains(d) && centredOn(d, ownerFrame);
        };
        const QString shot = QString(QTest::currentDataTag()).replace(' ', '_');

        // opened, it settles centred and stays there once the window
        // manager has handled all the program asked of it
        open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, waitMs));
        QVERIFY2(waitFor(shownCentred, waitMs), qPrintable(describe()));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        QVERIFY2(shownCentred(), qPrintable(describe()));
        QVERIFY2(x.frameRect(idOf(dialog)).topLeft() != QPoint(1, 20), qPrintable(describe()));
        QString error;
        QVERIFY2(x.screenshot(suite_x11::screenshotPath("x11_centred_" + shot), &error), qPrintable(error));

        // closed as the user closes it, and opened again
        dialog->close();
        QVERIFY(waitFor([&] { return !x.isViewable(idOf(dialog)); }, waitMs));
        open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, waitMs));
        QVERIFY2(waitFor(shownCentred, waitMs), qPrintable("again: " + describe()));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        QVERIFY2(shownCentred(), qPrintable("again: " + describe()));

        // dragged by the user onto the first screen, closed and opened again
        const QPoint dragged(120, 180);
        x.moveFrame(idOf(dialog), dragged);
        QVERIFY2(waitFor([&] { return x.frameRect(idOf(dialog)).topLeft() == dragged; }, waitMs), qPrintable(describe()));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        // the user's close reaches the program after the window system's
        // report of the drag
        const QRect draggedClient = x.clientRect(idOf(dialog));
        QVERIFY2(waitFor([&] { return dialog->geometry() == draggedClient; }, waitMs), qPrintable(describe()));
        dialog->close();
        QVERIFY(waitFor([&] { return !x.isViewable(idOf(dialog)); }, waitMs));
        open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, waitMs));
        auto whereDragged = [&] {
            return x.isViewable(idOf(dialog)) && x.frameRect(idOf(dialog)).topLeft() == dragged;
        };
        QVERIFY2(waitFor(whereDragged, waitMs), qPrintable("dragged: " + describe()));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        QVERIFY2(whereDragged() && leftScreen.contains(x.frameRect(idOf(dialog))), qPrintable("dragged: " + describe()));
        QVERIFY2(x.screenshot(suite_x11::screenshotPath("x11_dragged_" + shot), &error), qPrintable(error));
        dialog->close();
    }

    // A new dialog whose content grew while it was unshown (the Log Data's
    // "CSV Logging" button, added when a connected device reports its CSV
    // log) takes its new size as it opens, after the program placed it: it
    // is still centred on its window by that size, not widened to the right
    // of a corner worked out for the old one.
    void aDialogThatGrowsAsItOpensIsCentredByItsNewSize()
    {
        mainWindow_t main;
        device_t *dev = showDeviceWindow(main, "Simulator", "Simulator", QRect(150, 300, 560, 420));
        QVERIFY(dev);
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        auto *dialog = new QDialog(dev);
        dialog->setWindowTitle("Grows");
        auto *layout = new QVBoxLayout(dialog);
        layout->addWidget(new QLabel("Logging Stopped", dialog));
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        buttons->addButton("Start Logging", QDialogButtonBox::ResetRole);
        buttons->addButton("Stop Logging", QDialogButtonBox::ResetRole);
        layout->addWidget(buttons);
        dialog->resize(dialog->minimumSizeHint());
        const int natural = dialog->width();
        // the device's report comes while the dialog is unshown
        buttons->addButton("CSV Logging With A Long Name", QDialogButtonBox::ResetRole);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, waitMs));
        const QRect ownerFrame = x.frameRect(idOf(dev));
        auto centred = [&] {
            const QRect d = x.frameRect(idOf(dialog));
            return x.clientRect(idOf(dialog)).width() > natural && centredOn(d, ownerFrame);
        };
        const bool ok = waitFor(centred, waitMs) && x.windowManagerCaughtUp(waitMs) && centred();
        QVERIFY2(ok, qPrintable(frameText(x.frameRect(idOf(dialog))) + " over " + frameText(ownerFrame) + ", natural width "
                                + QString::number(natural) + "\n" + x.describe()));
        QString error;
        QVERIFY2(x.screenshot(suite_x11::screenshotPath("x11_grown_dialog_centred"), &error), qPrintable(error));
        delete dialog;
    }

    // A window kept on the screen as it opens (the Log Data of a connected
    // device, fitted to its mode when the device reports its CSV log, just
    // as it is shown again at start) stays where it was put: its frame's
    // corner is taken by the window manager's frame, not from the client
    // area's before the window is framed, which moved it down and right by
    // the frame at each start.
    void aWindowKeptOnTheScreenAsItOpensStaysWhereItWasPut()
    {
        mainWindow_t main;
        main.window->setGeometry(100, 100, 600, 400);
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        auto *dialog = new QDialog(main.window);
        dialog->setWindowTitle("Kept");
        auto *layout = new QVBoxLayout(dialog);
        layout->addWidget(new QLabel("Logging Stopped", dialog));
        const QRect put(leftScreen.topLeft() + QPoint(240, 310), QSize(380, 200));
        dialog->setGeometry(put);
        dialog->show();
        tarsel::keepOnScreen(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog, waitMs));
        auto there = [&] { return x.isViewable(idOf(dialog)) && x.clientRect(idOf(dialog)) == put; };
        const bool ok = waitFor(there, waitMs) && x.windowManagerCaughtUp(waitMs) && there();
        QVERIFY2(ok, qPrintable(QString("client at (%1, %2), put at (%3, %4)\n")
                                    .arg(x.clientRect(idOf(dialog)).x()).arg(x.clientRect(idOf(dialog)).y())
                                    .arg(put.x()).arg(put.y()) + x.describe()));
        delete dialog;
    }

    // A Log Data dialog on the screen when its device reports a CSV log (at
    // start, a dialog left open is shown again before its device reports)
    // takes in the "CSV Logging" button: it grows to the width the button
    // needs, or keeps a wider one the user gave it, and no wider. The button
    // box shows for a moment the "Raw Logging" button it holds hidden; a
    // window that took that width in kept it.
    void aLogDataOnTheScreenTakesTheCsvButtonsWidthOnly_data()
    {
        QTest::addColumn<int>("widened");
        QTest::addColumn<bool>("framed");
        QTest::newRow("at its own width, as it opens") << 0 << false;
        QTest::newRow("widened by the user, as it opens") << 200 << false;
        QTest::newRow("at its own width, framed") << 0 << true;
        QTest::newRow("widened by the user, framed") << 200 << true;
    }
    void aLogDataOnTheScreenTakesTheCsvButtonsWidthOnly()
    {
        QFETCH(int, widened);
        QFETCH(bool, framed);
        mainWindow_t main;
        main.window->setGeometry(100, 100, 600, 400);
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        auto *dialog = new tarsel::qc::dlgExtLogData_t(main.context, main.window);
        const auto cleanup = qScopeGuard([dialog] { delete dialog; });
        dialog->setGeometry(QRect(leftScreen.topLeft() + QPoint(120, 300), dialog->minimumSizeHint() + QSize(widened, 0)));
        const int before = dialog->width();
        dialog->show();
        if (framed) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog, waitMs));
            QVERIFY(waitFor([&] { return x.clientRect(idOf(dialog)) == dialog->geometry(); }, waitMs));
            QVERIFY(x.windowManagerCaughtUp(waitMs));
            QCOMPARE(x.clientRect(idOf(dialog)).width(), before);
        }
        dialog->showCsvLogging();
        auto *csv = dialog->findChild<QPushButton *>("csvLoggingButton");
        auto *raw = dialog->findChild<QPushButton *>("rawLoggingButton");
        QVERIFY(csv && raw);
        QVERIFY(csv->isVisible() && raw->isHidden());
        // the width the dialog needs once its layouts have taken the button
        // in, or the wider one it had
        auto wanted = [&] { return std::max(before, dialog->minimumSizeHint().width()); };
        auto right = [&] { return x.clientRect(idOf(dialog)).width() == wanted() && dialog->width() == wanted(); };
        const bool ok = waitFor(right, waitMs) && x.windowManagerCaughtUp(waitMs) && right();
        QVERIFY2(ok, qPrintable(QString("client %1 wide (was %2), %3 wanted\n")
                                    .arg(x.clientRect(idOf(dialog)).width()).arg(before).arg(wanted()) + x.describe()));
        // at its own width, the dialog needed more room for the button
        QVERIFY(widened > 0 || wanted() > before);
        // the user switches to the CSV log and back: the dialog keeps the
        // width the CSV fields took, and takes no more
        QTest::mouseClick(csv, Qt::LeftButton);
        QVERIFY(raw->isVisible() && csv->isHidden());
        QVERIFY(waitFor([&] { return x.clientRect(idOf(dialog)).size() == dialog->size(); }, waitMs));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        const int csvWidth = x.clientRect(idOf(dialog)).width();
        QTest::mouseClick(raw, Qt::LeftButton);
        QVERIFY(csv->isVisible() && raw->isHidden());
        auto back = [&] {
            const int w = std::max(csvWidth, dialog->minimumSizeHint().width());
            return x.clientRect(idOf(dialog)).width() == w && dialog->width() == w;
        };
        const bool backOk = waitFor(back, waitMs) && x.windowManagerCaughtUp(waitMs) && back();
        QVERIFY2(backOk, qPrintable(QString("back to the raw log: client %1 wide, %2 in the CSV mode\n")
                                        .arg(x.clientRect(idOf(dialog)).width()).arg(csvWidth) + x.describe()));
        QString error;
        QVERIFY2(x.screenshot(suite_x11::screenshotPath(QString("x11_log_data_csv_%1_%2").arg(widened).arg(framed)), &error),
                 qPrintable(error));
    }

    // Open Port of a device with an Ethernet port switches between its
    // serial and Ethernet pages by a button of each: the dialog on the
    // screen takes the width the page shown needs, or keeps a wider one,
    // never the width of both buttons side by side.
    void openPortKeepsItsWidthAcrossItsPages()
    {
        mainWindow_t main;
        device_t *dev = showDeviceWindow(main, "Simulator", "Simulator", QRect(150, 150, 560, 500));
        QVERIFY(dev);
        vorn_common_qt_gui::tarselPage_t *page = devicePage(dev, "Open Port...");
        QVERIFY(page);
        page->show();
        QWidget *dialog = page->widget();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, waitMs));
        QVERIFY(waitFor([&] { return x.clientRect(idOf(dialog)) == dialog->geometry(); }, waitMs));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        auto *serial = dialog->findChild<QPushButton *>("serialButton");
        auto *ethernet = dialog->findChild<QPushButton *>("ethernetButton");
        QVERIFY(serial && ethernet);
        int before = x.clientRect(idOf(dialog)).width();
        for (QPushButton *button : {ethernet, serial, ethernet}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->isHidden());
            auto right = [&] {
                const int wanted = std::max(before, dialog->minimumSizeHint().width());
                return x.clientRect(idOf(dialog)).width() == wanted && dialog->width() == wanted;
            };
            const bool ok = waitFor(right, waitMs) && x.windowManagerCaughtUp(waitMs) && right();
            QVERIFY2(ok, qPrintable(QString("after %1: client %2 wide, %3 before\n")
                                        .arg(button->text())
                                        .arg(x.clientRect(idOf(dialog)).width())
                                        .arg(before) + x.describe()));
            before = x.clientRect(idOf(dialog)).width();
        }
        dialog->close();
    }

    // A device dialog opened for the first time is wide enough for its
    // title, the long type and name and all, beside the title bar's icon
    // and buttons (each as wide as the bar, read from the X server), so the
    // window manager shows it whole, not "Hemisphere VS1...0".
    void aNewDialogIsWideEnoughForItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("Open Port") << "Open Port...";
        QTest::newRow("Device Properties") << "Device Properties...";
        QTest::newRow("Log Data") << "Log Data...";
    }
    void aNewDialogIsWideEnoughForItsTitle()
    {
        QFETCH(QString, title);
        mainWindow_t main;
        device_t *dev = showDeviceWindow(main, "Hemisphere VS1000", "Hemisphere S1000 Rover", QRect(150, 150, 560, 500));
        QVERIFY(dev);
        vorn_common_qt_gui::tarselPage_t *page = devicePage(dev, title);
        QVERIFY2(page, qPrintable(title));
        page->show();
        QWidget *dialog = page->widget();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, waitMs));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        QFont bold = dialog->font();
        bold.setBold(true);
        const QString text = x.title(idOf(dialog));
        QVERIFY2(text.contains("Hemisphere VS1000 - Hemisphere S1000 Rover"), qPrintable(text));
        auto wideEnough = [&] {
            const QRect f = x.frameRect(idOf(dialog)), c = x.clientRect(idOf(dialog));
            const int bar = c.top() - f.top();
            return bar > 0 && f.width() >= QFontMetrics(bold).horizontalAdvance(text) + 4 * bar;
        };
        QVERIFY2(waitFor(wideEnough, waitMs), qPrintable(frameText(x.frameRect(idOf(dialog))) + "\n" + x.describe()));
        QVERIFY2(leftScreen.contains(x.frameRect(idOf(dialog))), qPrintable(x.describe()));
        // the dialog's Device Type field, where it has one, shows the type whole
        if (auto *type = dialog->findChild<QComboBox *>("typeCombo")) {
            QStyleOptionComboBox opt;
            opt.initFrom(type);
            const int field = type->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, type).width();
            QCOMPARE(type->currentText(), QString("Hemisphere VS1000"));
            QVERIFY2(type->fontMetrics().horizontalAdvance(type->currentText()) <= field, qPrintable(QString::number(field)));
        }
        QString error;
        QVERIFY2(x.screenshot(suite_x11::screenshotPath("x11_title_" + QString(QTest::currentDataTag()).replace(' ', '_')), &error),
                 qPrintable(error));
        dialog->close();
    }

private:
    QTemporaryDir dir;
    desktop_t x;
};

QTEST_MAIN(placementX11Test)
#include "placementX11Test.moc"
