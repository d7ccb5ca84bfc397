// Quitting the program as the user does, with the Simulator live on the real
// device server: File, Quit asks, the main window closes, the event loop
// ends and the window goes with its context, as main() does after the loop.
// While that happens the server still reports the devices it unloads; none
// of that may reach a window that is being destroyed.

#include "firstRun.h"
#include "tarselMainWindow.h"

#include "extTestSupport.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/deviceStore.h"
#include "tarsel/mainDialogs.h"
#include "tarsel/qc/qcDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn_common_qt_gui/alarmsWidget.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

class quitTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void quitWithTheSimulatorLive_data()
    {
        QTest::addColumn<bool>("alarmWindowOpen");
        QTest::addColumn<bool>("alarmSounding");  // ends as the server unloads the device
        QTest::newRow("no alarm") << false << false;
        QTest::newRow("alarms window open") << true << false;
        QTest::newRow("alarm sounding") << false << true;
    }

    void quitWithTheSimulatorLive()
    {
        QFETCH(bool, alarmWindowOpen);
        QFETCH(bool, alarmSounding);
        extTest::boxAnswerer_t boxes(QMessageBox::Yes);  // "Are you sure ...?"
        const QString run = dir.path() + "/" + QTest::currentDataTag();
        qputenv("VORN_APPDATA_PATH", (run + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (run + "/user").toUtf8());
        qunsetenv("VORN_DATA_PATH");
        qputenv("HOBRAK_SOCKET", (run + ".sock").toUtf8());
        auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        context->controllerContext()->setPortSettleInterval(200);
        // the server waits for a slow client (as under valgrind) rather than leave
        context->controllerContext()->controller()->setServerArguments({"--no-serial", "--idle-ms", "30000"});
        QPointer<tarselMainWindow_t> window = new tarselMainWindow_t(context, nullptr);
        new firstRun_t(context, window, false);
        window->initialize();
        window->createWebMonitorSystem();

        tarsel::qc::qcDevice_t *sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sim = qobject_cast<tarsel::qc::qcDevice_t *>(
                                      tarsel::deviceStore_t::instance()->deviceForName("Simulator"))),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(sim->remoteDevice() && sim->remoteDevice()->inputPosition().valid, 30000);
        // the simulator's informational alarm is listed
        tarsel::dlgAlarms_t *alarms = window->dlgAlarms();
        QTRY_VERIFY_WITH_TIMEOUT(alarms->alarmsWidget()->alarmCount() > 0, 15000);
        if (alarmWindowOpen)
            window->findAction("Alarms...")->trigger();
        if (alarmSounding) {
            context->stopClock();  // no refresh ends it before the quit
            alarms->updateAlarmStateChanged(true);
            QAction *button = window->findAction("Alarms...");
            QVERIFY(window->fileToolBar()->actions().contains(button));
            QTest::qWait(50);
            // on the bar itself, not behind its extension arrow
            QTRY_VERIFY(window->fileToolBar()->widgetForAction(button)
                        && window->fileToolBar()->widgetForAction(button)->isVisible());
        }
        extTest::saveScreenshot(window, "quit_main_window_" + QString(QTest::currentDataTag()).replace(' ', '_'));

        // File, Quit: the loop ends once the last window has closed.
        bool quitInTime = true;
        QTimer::singleShot(0, window, [window] { window->findAction("&Quit")->trigger(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [&quitInTime] {
            quitInTime = false;
            QApplication::quit();
        });
        watchdog.start(20000);
        QApplication::setQuitOnLastWindowClosed(true);
        QApplication::exec();
        watchdog.stop();
        QVERIFY(quitInTime);
        QVERIFY(boxes.seen.join(" / ").contains("Are you sure you want to close"));
        QVERIFY(window && !window->isVisible());
        QCOMPARE(tarsel::deviceStore_t::instance()->numDevices(), 0u);
        QVERIFY(QFile::exists(run + "/user/ConnSetting.ini"));

        // The server's last reports arrive while the window goes.
        QTest::qWait(300);
        delete window.data();  // and the context with it
        QVERIFY(!window);
        QTest::qWait(300);
    }
};

QTEST_MAIN(quitTest)
#include "quitTest.moc"
