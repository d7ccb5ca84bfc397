// The main window's boxes and the Alarms window under a real X server with
// a window manager: the order they lie in and where they are, read from
// the X server. The Alarms window is the main window's tool window, above
// it and below the boxes that wait for the user; a box is never hidden
// under it, whether it was open before the alarm or opened after it.

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/mainDialogs.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn-wire/codec.h"
#include "vorn-wire/server_protocol.h"
#include "vorn_common_qt_gui/alarmsWidget.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "zqconfig/config.h"

#include "x11Desktop.h"
#include "x11MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tarsel;
using namespace vorn_common_qt;
using suite_x11::desktop_t;
using suite_x11::waitFor;
using suite_x11::window_t;

namespace {

using x11_test::idOf;
using x11_test::waitMs;

// A started main window with a simulator on port 1 whose alarms the test
// raises.
struct mainWindow_t : x11_test::startedWindow_t
{
    mainWindow_t()
    {
        seam.addPort(1, "COM1");
        seam.loadDevice(1, deviceNameSim, "Rover");
    }
    ~mainWindow_t()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "snapshotResultBox")
                w->close();
    }
    void alarm(bool on, std::vector<bool> device = {})
    {
        vorn_wire::alarms_ev_t ev;
        ev.general = {on, false};
        ev.device = std::move(device);
        seam.injectEvent(1, vorn_wire::ev_alarms, vorn_wire::payload_bytes(ev));
    }
    QMessageBox *snapshotIncomplete()
    {
        seam.injectEvent(vorn_wire::route_server, vorn_wire::ev_snapshot_finished,
                         vorn_wire::payload_bytes(
                             vorn_wire::snapshot_finished_ev_t{true, "/tmp/snap.html", "nothing from Rover (COM1)"}));
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "snapshotResultBox" && w->isVisible())
                return qobject_cast<QMessageBox *>(w);
        return nullptr;
    }
};

// Whether the window manager shows `w` (it is in its stacking list).
bool managed(const desktop_t &x, QWidget *w) { return x.stacking().contains(idOf(w)); }

// Dark pixels in the window as the X server holds it: text drawn on the
// light face of a box.
int darkPixels(const desktop_t &x, QWidget *w)
{
    const QImage image = x.grab(idOf(w));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int i = 0; i < image.width(); ++i)
            dark += qGray(image.pixel(i, y)) < 100;
    return dark;
}

void shoot(const desktop_t &x, const QString &name)
{
    QString error;
    QVERIFY2(x.screenshot(suite_x11::screenshotPath(name), &error), qPrintable(error));
}

} // namespace

class windowsX11Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        x11_test::useDataFolders(dir.path());
        QVERIFY(x.connected());
    }

    // A box left open, then an alarm: the Alarms window comes up over the
    // main window and under the box; an alarm first, then a box: the box
    // comes over it. In both the box can be read and clicked, and the
    // Alarms window is never above every window of the desktop.
    void alarmsStayBelowAModalBox_data()
    {
        QTest::addColumn<bool>("boxFirst");
        QTest::newRow("box open, then an alarm") << true;
        QTest::newRow("alarm, then a box") << false;
    }
    void alarmsStayBelowAModalBox()
    {
        QFETCH(bool, boxFirst);
        mainWindow_t main;
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        QVERIFY(waitFor([&] { return managed(x, main.window); }, waitMs));
        dlgAlarms_t *alarms = main.window->dlgAlarms();
        QMessageBox *box = nullptr;
        if (boxFirst) {
            box = main.snapshotIncomplete();
            QVERIFY(box);
            QVERIFY2(waitFor([&] { return managed(x, box) && x.isAbove(idOf(box), idOf(main.window)); }, waitMs),
                     qPrintable(x.describe()));
        }
        main.alarm(true);
        QVERIFY(waitFor([&] { return alarms->isVisible(); }, waitMs));
        QVERIFY2(waitFor([&] { return managed(x, alarms); }, waitMs), qPrintable(x.describe()));
        if (!boxFirst) {
            box = main.snapshotIncomplete();
            QVERIFY(box);
            QVERIFY(waitFor([&] { return managed(x, box); }, waitMs));
        }
        const QString shot = boxFirst ? "x11_alarms_after_box" : "x11_box_after_alarms";
        auto ordered = [&] {
            return x.isAbove(idOf(box), idOf(alarms)) && x.isAbove(idOf(alarms), idOf(main.window));
        };
        QVERIFY2(waitFor(ordered, waitMs), qPrintable(x.describe()));
        // the order holds once the window manager has handled all the
        // program asked of it
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        QVERIFY2(ordered(), qPrintable(x.describe()));
        QVERIFY2(!x.states(idOf(alarms)).contains("ABOVE"), qPrintable(x.describe()));
        QCOMPARE(x.transientFor(idOf(alarms)), idOf(main.window));
        // the box lies on a window the user sees
        QCOMPARE(x.transientFor(idOf(box)), idOf(main.window));
        shoot(x, shot);

        box->accept();
        QVERIFY(waitFor([&] { return !managed(x, box); }, waitMs));
        QVERIFY2(x.isAbove(idOf(alarms), idOf(main.window)), qPrintable(x.describe()));
        main.alarm(false);
    }

    // A window of the main window's opened while the Alarms window is up
    // comes over it, as does a menu: the Alarms window hides neither the
    // Add New Device window's buttons nor the main menu.
    void windowsOpenedAfterAnAlarmComeOverIt()
    {
        mainWindow_t main;
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        dlgAlarms_t *alarms = main.window->dlgAlarms();
        main.alarm(true);
        QVERIFY(waitFor([&] { return alarms->isVisible() && managed(x, alarms); }, waitMs));
        QWidget *adding = main.window->dlgAddNewDevice();
        adding->show();
        adding->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(adding, waitMs));
        QVERIFY2(waitFor([&] { return x.isAbove(idOf(adding), idOf(alarms)); }, waitMs), qPrintable(x.describe()));
        QVERIFY(x.windowManagerCaughtUp(waitMs));
        QVERIFY2(x.isAbove(idOf(adding), idOf(alarms)), qPrintable(x.describe()));
        QVERIFY2(!x.states(idOf(alarms)).contains("ABOVE"), qPrintable(x.describe()));
        shoot(x, "x11_add_device_over_alarms");
        adding->hide();
        main.alarm(false);
    }

    // Another window brought to the front comes over the Alarms window:
    // it is kept above the main window only.
    void alarmsAreAboveTheMainWindowOnly()
    {
        mainWindow_t main;
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        dlgAlarms_t *alarms = main.window->dlgAlarms();
        main.alarm(true);
        QVERIFY(waitFor([&] { return alarms->isVisible() && managed(x, alarms); }, waitMs));
        QWidget other;
        other.setWindowTitle("Another window");
        other.setGeometry(alarms->frameGeometry().adjusted(-40, -40, 40, 40));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other, waitMs));
        other.activateWindow();
        other.raise();
        QVERIFY2(waitFor([&] { return x.isAbove(idOf(&other), idOf(alarms)); }, waitMs), qPrintable(x.describe()));
        shoot(x, "x11_alarms_under_another_window");
        // the main window brought back to the front brings its tool window
        main.window->activateWindow();
        main.window->raise();
        QVERIFY2(waitFor([&] {
            return x.isAbove(idOf(main.window), idOf(&other)) && x.isAbove(idOf(alarms), idOf(main.window));
        }, waitMs), qPrintable(x.describe()));
        main.alarm(false);
    }

    // The Alarms window keeps its width (read from the X server) however
    // often its list is filled again as alarms come and go, and comes back
    // at that width after the settings are saved and read again at the
    // next start.
    void alarmsKeepTheirWidth()
    {
        const QRect screen = x.screen();
        // the X server holds the window at the size the program gave it
        auto settled = [&](QWidget *w) {
            return [&, w] {
                const QRect r = x.clientRect(idOf(w));
                return !r.isEmpty() && r.size() == w->size();
            };
        };
        zqconfig::config_t config;
        int width = 0;
        {
            mainWindow_t main;
            main.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
            dlgAlarms_t *alarms = main.window->dlgAlarms();
            main.alarm(true);
            QVERIFY(waitFor([&] { return alarms->isVisible() && managed(x, alarms); }, waitMs));
            QVERIFY2(waitFor(settled(alarms), waitMs), qPrintable(x.describe()));
            width = x.clientRect(idOf(alarms)).width();
            QVERIFY2(width > 0 && width < screen.width() / 2, qPrintable(x.describe()));
            // a device alarm that comes and goes while "No communication" stays
            for (int i = 0; i < 12; ++i) {
                main.alarm(true, {i % 2 == 0});
                QVERIFY(waitFor([&] { return alarms->alarmsWidget()->alarmCount() == (i % 2 == 0 ? 2 : 1); }, waitMs));
                // the window lays itself out again before the next change
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            QVERIFY2(waitFor(settled(alarms), waitMs), qPrintable(x.describe()));
            QVERIFY2(x.clientRect(idOf(alarms)).width() == width,
                     qPrintable(QString("%1 px wide, was %2\n").arg(x.clientRect(idOf(alarms)).width()).arg(width) + x.describe()));
            shoot(x, "x11_alarms_width");
            main.window->saveSettings(config);
            main.alarm(false);
        }
        mainWindow_t again;
        again.window->loadSettings(config);
        again.window->busyDialog()->hide();   // the loader around this call closes it
        again.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.window, waitMs));
        dlgAlarms_t *alarms = again.window->dlgAlarms();
        again.alarm(true);
        QVERIFY(waitFor([&] { return alarms->isVisible() && managed(x, alarms); }, waitMs));
        QVERIFY2(waitFor(settled(alarms), waitMs), qPrintable(x.describe()));
        QVERIFY2(x.clientRect(idOf(alarms)).width() == width,
                 qPrintable(QString("back %1 px wide, was %2\n").arg(x.clientRect(idOf(alarms)).width()).arg(width) + x.describe()));
        shoot(x, "x11_alarms_width_after_restart");
        again.alarm(false);
    }

    // The main window low on the right of the screen: what opens from it
    // opens wholly on the screen, frame and all (read from the X server),
    // new windows not over one another, the Add New Device window over the
    // main window, and the Busy box with its text drawn.
    void everyWindowOpensOnTheScreen()
    {
        mainWindow_t main;
        const QRect screen = x.screen();
        main.window->resize(700, 300);
        main.window->move(screen.right() - 760, screen.bottom() - 360);
        main.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.window, waitMs));
        QVERIFY(waitFor([&] { return managed(x, main.window); }, waitMs));
        auto onScreen = [&](QWidget *w) {
            const QRect f = x.frameRect(idOf(w));
            return managed(x, w) && !f.isEmpty() && screen.contains(f);
        };
        auto where = [&](QWidget *w) {
            const QRect f = x.frameRect(idOf(w));
            return QString("%1: frame %2x%3 at (%4, %5) on %6x%7\n")
                       .arg(w->windowTitle())
                       .arg(f.width())
                       .arg(f.height())
                       .arg(f.x())
                       .arg(f.y())
                       .arg(screen.width())
                       .arg(screen.height())
                   + x.describe();
        };

        // Add New Device opens over the main window
        QWidget *adding = main.window->dlgAddNewDevice();
        adding->show();
        QVERIFY(waitFor([&] { return adding->isVisible() && onScreen(adding); }, waitMs));
        QVERIFY2(onScreen(adding), qPrintable(where(adding)));
        const QRect mainFrame = x.frameRect(idOf(main.window));
        QVERIFY2(mainFrame.intersects(x.frameRect(idOf(adding))), qPrintable(where(adding)));
        shoot(x, "x11_add_new_device");
        adding->hide();

        // three new device windows, and the sky plot of the last
        QList<device_t *> devices;
        QSet<QPoint> corners;
        for (const char *name : {"Rover A", "Rover B", "Rover C"}) {
            device_t *dev = main.window->doAddNewDevice("Simulator", name, Qt::red);
            dev->resize(560, 420);
            dev->showDevice();
            QVERIFY(QTest::qWaitForWindowExposed(dev, waitMs));
            QVERIFY2(waitFor([&] { return onScreen(dev); }, waitMs), qPrintable(where(dev)));
            corners << x.frameRect(idOf(dev)).topLeft();
            devices << dev;
        }
        QCOMPARE(corners.size(), devices.size());
        for (auto *page : devices.last()->pageGroup()->pages())
            if (page->title() == "Satellite Sky Plot...") {
                page->show();
                QWidget *sky = page->widget();
                QVERIFY(QTest::qWaitForWindowExposed(sky, waitMs));
                QVERIFY2(waitFor([&] { return onScreen(sky); }, waitMs), qPrintable(where(sky)));
            }
        shoot(x, "x11_new_device_windows");

        // the Alarms window
        main.alarm(true);
        dlgAlarms_t *alarms = main.window->dlgAlarms();
        QVERIFY(waitFor([&] { return alarms->isVisible(); }, waitMs));
        QVERIFY2(waitFor([&] { return onScreen(alarms); }, waitMs), qPrintable(where(alarms)));
        main.alarm(false);

        // the Busy box, with its text on the screen; a save while it is up
        // (a change reported, the save timer) leaves it there: only the
        // operation that showed it closes it
        dlgBusy_t *busy = main.window->busyDialog();
        busy->showWithText("Resetting Settings...");
        QVERIFY2(waitFor([&] { return onScreen(busy); }, waitMs),
                 qPrintable(QString("visible %1 ").arg(busy->isVisible()) + where(busy)));
        main.window->saveSettings();
        QVERIFY2(busy->isVisible() && managed(x, busy), qPrintable(where(busy)));
        QVERIFY2(waitFor([&] { return darkPixels(x, busy) > 50; }, waitMs),
                 qPrintable(QString::number(darkPixels(x, busy))));
        shoot(x, "x11_busy_box");
        busy->hide();
    }

private:
    QTemporaryDir dir;
    desktop_t x;
};

QTEST_MAIN(windowsX11Test)
#include "windowsX11Test.moc"
