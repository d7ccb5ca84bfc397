// The framework against the real device server and the simulated receiver:
// start-up order, device windows and their status, the tree, dialogs, the
// plots, the settings file, and the loss of the server. Timer periods are
// shortened so nothing waits seconds for a timer.

#include "app_like_client.h"
#include "env_guard.h"

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceInformationGroupBox.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dlgLogData.h"
#include "tarsel/dlgOpenPort.h"
#include "tarsel/dlgSatelliteSkyPlot.h"
#include "tarsel/dlgTimeDevice.h"
#include "tarsel/dlgUpdateConfigFile.h"
#include "tarsel/dlgScatterPlot.h"
#include "tarsel/dlgUploadFile.h"
#include "tarsel/mainDialogs.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/alarmsWidget.h"
#include "vorn_common_qt_gui/deviceSelectWidget.h"
#include "vorn_common_qt_gui/satellitePlotWidget.h"
#include "vorn_common_qt_gui/scatterPlotWidget.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "vorn-wire/server_protocol.h"
#include "zqconfig/config.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

using namespace tarsel;
using namespace vorn_common_qt;

namespace {
const int settleMs = 200;
const int waitMs = 20000;

template <typename T>
T *pageDialog(device_t *device)
{
    for (auto *page : device->pageGroup()->pages())
        if (auto *d = qobject_cast<T *>(page->widget()))
            return d;
    return nullptr;
}

// A window with a context of its own and short timers.
struct app_t
{
    context_t *context;
    baseMainWindow_t *window;
    explicit app_t(const QStringList &serverArgs = {"--no-serial"})
    {
        context = new context_t(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        context->controllerContext()->setPortSettleInterval(settleMs);
        context->controllerContext()->controller()->setServerArguments(serverArgs);
        window = new baseMainWindow_t(context, nullptr);
        window->initialize();
        window->dlgAlarms()->setRepeatInterval(100);
    }
    ~app_t()
    {
        // A test that failed half-way may leave a port locked; closing asks
        // nothing then.
        for (device_t *d : deviceStore_t::instance()->devices())
            if (d->port() && d->port()->lockState() != portUnlocked) {
                QSignalSpy unlocked(d->port(), &remotePort_t::lockStateUpdated);
                d->port()->setLockState(portUnlocked);
                unlocked.wait(5000);
            }
        window->closeAll();
        delete window;  // deletes the context
    }
    controllerContext_t *cc() const { return context->controllerContext(); }
    remoteSerialPort_t *pty() const
    {
        for (unsigned id : cc()->portIds())
            if (auto *p = cc()->controller()->serialPort(int(id)); p && p->info().pseudoTerminal)
                return p;
        return nullptr;
    }
    remoteSerialPort_t *portNamed(const QString &name) const
    {
        auto *p = cc()->controller()->findPortByName(name.toStdString());
        return qobject_cast<remoteSerialPort_t *>(p);
    }
};

// The main list's row of a device window, found by its name.
QTreeWidgetItem *listRow(baseMainWindow_t *window, device_t *device)
{
    QTreeWidget *list = window->devicesTreeWidget();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(deviceTreeWidget_t::nameColumn) == device->deviceName())
            return list->topLevelItem(i);
    return nullptr;
}

bool waitReady(controllerContext_t *cc)
{
    QSignalSpy ready(cc, &controllerContext_t::controllerReady);
    return ready.wait(waitMs);
}

// Returns once the server has answered a question asked now. It answers in
// order: every event it sent before (its ports, its answers to the
// application's earlier requests, what its drivers reported) has been
// handled by then.
bool serverCaughtUp(controllerContext_t *cc)
{
    QSignalSpy answered(cc->controller(), &remoteController_t::rotSampleSizeUpdated);
    cc->controller()->queryRotSampleSize();
    return answered.wait(waitMs);
}

// Reads the server's log into `log` until it holds `text`; false when it
// did not within the wait. The server logs in the order it handles what
// comes: once a client's leaving is there (" left: "), so is every line
// its requests gave.
bool readLogUntil(QProcess &server, QString &log, const QString &text)
{
    QDeadlineTimer deadline(waitMs);
    while (!log.contains(text) && !deadline.hasExpired()) {
        server.waitForReadyRead(100);
        log += QString::fromLocal8Bit(server.readAllStandardError());
    }
    return log.contains(text);
}

// The keys the application writes for one device window on port id, with
// its port's kind ("serial" or "net") and, when given, its port's name.
void storeDeviceEntry(zqconfig::config_t &config, unsigned id, const char *name, const char *kind,
                      const char *portName, const char *colour = "#2ca02c")
{
    const std::string p = "port_" + std::to_string(id) + "_";
    config.setValue(p + "device_type", "Simulator");
    config.setValue(p + "device_name", name);
    config.setValue(p + "device_color", colour);
    config.setValue(p + "type", kind);
    config.set(p + "open", true);
    if (portName)
        config.setValue(p + "port_name", portName);
}

void writeServerSimSettings(const QString &dataDir, unsigned port)
{
    QDir().mkpath(dataDir + "/hobrak/settings");
    QFile f(dataDir + QString("/hobrak/settings/port%1_sim.cfg").arg(port));
    if (f.open(QIODevice::WriteOnly))
        f.write("mode=vessel\n");
}
} // namespace

class serverTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
        qunsetenv("VORN_DATA_PATH");
    }

    // connected, report-init-UI, initialized, the port-settle wait, then
    // controllerReady once; a port after that does not repeat it.
    void startUpOrder()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/order.sock").toUtf8());
        context_t context(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        auto *cc = context.controllerContext();
        cc->setPortSettleInterval(settleMs);
        cc->controller()->setServerArguments({"--no-serial"});
        QStringList order;
        QElapsedTimer clock;
        qint64 initializedAt = -1;
        // Destroyed before the locals its connections write to.
        QObject scope;
        connect(cc->controller(), &remoteController_t::connected, &scope, [&] { order << "connected"; });
        connect(cc->controller(), &remoteController_t::initialized, &scope, [&] { order << "initialized"; });
        connect(cc->controller(), &remoteController_t::newPort, &scope, [&] { order << "port"; });
        connect(cc->controller(), &remoteController_t::initialized, &scope, [&] { initializedAt = clock.elapsed(); });
        connect(cc, &controllerContext_t::controllerReady, &scope, [&] { order << "ready"; });
        QSignalSpy ready(cc, &controllerContext_t::controllerReady);
        clock.start();
        cc->controller()->connect();
        QVERIFY(ready.wait(waitMs));
        QVERIFY(cc->isInitialized());
        QCOMPARE(order.first(), QString("connected"));
        QCOMPARE(order.last(), QString("ready"));
        QVERIFY(order.indexOf("initialized") < order.indexOf("ready"));
        QVERIFY(clock.elapsed() >= initializedAt);
        QVERIFY(!cc->portIds().isEmpty());
        QVERIFY(cc->portNames().contains("PTY1"));
        QTest::qWait(3 * settleMs);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(cc->newPortId(), unsigned(cc->numSerialPorts() + (cc->portIds().contains(cc->numSerialPorts()) ? 1 : 0)));
    }

    // A simulator added on the pseudo-terminal moves Connecting -> Connected,
    // falls back to Connecting when data stops, but not while the port is
    // locked; the tree, the plots, the logging and the upload follow it.
    void simulatorDevice()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/device.sock").toUtf8());
        QFile::remove(dir.path() + "/user/ConnSetting.ini");
        app_t app;
        QVERIFY(waitReady(app.cc()));
        auto *pty = app.pty();
        QVERIFY(pty);
        writeServerSimSettings(qEnvironmentVariable("VORN_DATA_PATH"), pty->id());

        // The add-device dialog creates the window.
        auto *add = app.window->findChild<dlgAddNewDevice_t *>();
        QVERIFY(add);
        add->show();
        // It offers only types the server has a driver for: the output
        // devices' proxy is there, a driver for them is not.
        const deviceInfo_t *output = allDeviceInfo_t::instance().findByType("output");
        QVERIFY(output);
        QCOMPARE(add->typeCombo()->findText(output->desc()), -1);
        QVERIFY(add->typeCombo()->findText("Simulator") >= 0);
        add->typeCombo()->setCurrentText("Simulator");
        add->nameEdit()->setText("Sim A");
        add->addButton()->click();
        QCOMPARE(deviceStore_t::instance()->numDevices(), 1u);
        device_t *device = deviceStore_t::instance()->deviceForName("Sim A");
        QVERIFY(device);
        device->setDataTimeoutInterval(1600);
        QCOMPARE(app.window->devicesTreeWidget()->topLevelItemCount(), 1);

        // The open-port dialog lists the pseudo-terminal and opens it.
        auto *open = pageDialog<dlgOpenPort_t>(device);
        QVERIFY(open);
        open->show();
        const int index = open->portCombo()->findText("PTY1");
        QVERIFY(index >= 0);
        open->portCombo()->setCurrentIndex(index);
        QList<int> statuses;
        // A failed check returns early: the connection must end before the
        // list it writes to, while the device window still lives on.
        QObject statusScope;
        connect(device, &device_t::newDeviceStatus, &statusScope,
                [&](const deviceStatusType_t &s) { statuses << int(s); });
        open->openButton()->click();
        QVERIFY(!open->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(int(device->deviceStatus()), int(deviceConnected), waitMs);
        QVERIFY(statuses.contains(int(deviceConnecting)));
        QVERIFY(statuses.indexOf(int(deviceConnecting)) < statuses.indexOf(int(deviceConnected)));
        QCOMPARE(device->port(), static_cast<remotePort_t *>(pty));
        QCOMPARE(app.window->devicesTreeWidget()->topLevelItem(0)->text(deviceTreeWidget_t::statusColumn),
                 QString("Connected"));
        QCOMPARE(app.window->devicesTreeWidget()->topLevelItem(0)->text(deviceTreeWidget_t::portColumn), QString("PTY1"));

        // Sky plot and scatter plot fed by the simulator.
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(device);
        auto *scatter = pageDialog<dlgScatterPlot_t>(device);
        QVERIFY(sky && scatter);
        sky->show();
        scatter->show();
        // The simulator starts its satellites at random strengths and shows
        // only those whose two signals are both tracked: how many that is
        // varies from run to run, so the list, the plot and the count must
        // agree rather than reach a fixed number.
        QTRY_VERIFY_WITH_TIMEOUT(!sky->plot()->satelliteNames().isEmpty(), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(sky->satTree()->topLevelItemCount(), int(sky->plot()->satelliteNames().size()), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(sky->visibleText().toInt(), sky->satTree()->topLevelItemCount(), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(scatter->positions().size() >= 3, waitMs);
        QCOMPARE(scatter->plot()->pointCount(), scatter->positions().size());
        QVERIFY(scatter->rangeText().startsWith("(Auto) "));
        // The automatic range steps up past the positions without asking for
        // the settings to be written: only the operator's change does.
        {
            QSignalSpy modified(scatter, &dlgScatterPlot_t::configurationModified);
            scatterPlotConfigSettings_t s = scatter->configSettings();
            s.range = 0.01;
            s.autoScale = true;
            scatter->setConfigSettings(s);
            QTRY_VERIFY_WITH_TIMEOUT(scatter->configSettings().range > 0.01, waitMs);
            QCOMPARE(modified.count(), 1);
            QVERIFY(scatter->rangeText().startsWith("(Auto) "));
        }

        // The no-data timer drops to Connecting; a locked port keeps
        // Connected, over twelve of the timer's periods with no data.
        QSignalSpy locked(pty, &remotePort_t::lockStateUpdated);
        pty->setLockState(portLockUpload);
        QVERIFY(locked.wait(waitMs));
        device->remoteDevice()->blockSignals(true);
        device->setDataTimeoutInterval(200);
        QCOMPARE(int(device->deviceStatus()), int(deviceConnected));
        QTest::qWait(12 * 200);
        QCOMPARE(int(device->deviceStatus()), int(deviceConnected));
        pty->setLockState(portUnlocked);
        QVERIFY(locked.wait(waitMs));
        QTRY_COMPARE_WITH_TIMEOUT(int(device->deviceStatus()), int(deviceConnecting), 4000);
        device->setDataTimeoutInterval(1600);
        device->remoteDevice()->blockSignals(false);
        QTRY_COMPARE_WITH_TIMEOUT(int(device->deviceStatus()), int(deviceConnected), waitMs);

        // Logging round trip through the server.
        auto *log = pageDialog<dlgLogData_t>(device);
        QVERIFY(log);
        const QString logDir = dir.path() + "/logs";
        QDir().mkpath(logDir);
        log->directoryEdit()->setText(logDir);
        log->newFileCombo()->setCurrentIndex(dlgLogData_t::newFileHourly);
        log->ageEdit()->setText("002");
        // The settings file (what Export Settings copies) holds the log's
        // state as the server reports it, with no other change to save it.
        const auto storedLogActive = [&] {
            zqconfig::config_t stored;
            stored.read((dir.path() + "/user/ConnSetting.ini").toStdString());
            std::string active;
            stored.getValue(device->outputKey("log_active"), active);
            return QString::fromStdString(active);
        };
        log->startButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(device->loggingActive(), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(storedLogActive(), QString("true"), waitMs);
        QVERIFY(!log->startButton()->isEnabled());
        // the mode and the age went to the server and came back
        const logCfg_t *echoed = device->remoteDevice()->logCfg(logChannelRaw);
        QVERIFY(echoed);
        QCOMPARE(echoed->fileMode, int(dlgLogData_t::newFileHourly));
        QCOMPARE(echoed->ageSeconds, 2 * SECONDS_PER_DAY);
        QCOMPARE(echoed->path, logDir.toStdString());
        QCOMPARE(app.window->devicesTreeWidget()->topLevelItem(0)->text(deviceTreeWidget_t::loggingColumn),
                 QString("Active"));
        log->stopButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!device->loggingActive(), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(storedLogActive(), QString("false"), waitMs);
        QVERIFY(log->startButton()->isEnabled());

        // A two-block upload: 1500 bytes go as 1024 + 476.
        auto *upload = pageDialog<dlgUploadFile_t>(device);
        QVERIFY(upload);
        const QString file = dir.path() + "/two-blocks.txt";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1500, 'x'));
        }
        // The receiver end of the pseudo-terminal takes the bytes.
        const int slave = ::open(pty->info().path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(slave >= 0);
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        QTest::qWait(300);
        QSignalSpy results(pty, &remotePort_t::uploadResult);
        upload->show();
        upload->setFilePath(file);
        QCOMPARE(int(upload->state()), int(dlgUploadFile_t::stateReady));
        upload->uploadFile();
        QTRY_COMPARE_WITH_TIMEOUT(upload->statusText(), QString("Upload complete"), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(int(upload->state()), int(dlgUploadFile_t::stateReady), waitMs);
        QCOMPARE(results.count(), 2);
        QByteArray received;
        auto drain = [&] {
            char buf[4096];
            for (ssize_t n; (n = ::read(slave, buf, sizeof buf)) > 0;)
                received.append(buf, int(n));
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                char buf[4096];
                for (ssize_t n; (n = ::read(slave, buf, sizeof buf)) > 0;)
                    received.append(buf, int(n));
                return received.size() >= 1500;
            }(),
            waitMs);
        QCOMPARE(received, QByteArray(1500, 'x'));

        // Cancel after the first answer: the block then in flight is the
        // last one, whatever answer it gets.
        const QString big = dir.path() + "/big.txt";
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(64 * 1024, 'y'));
        }
        received.clear();
        results.clear();
        upload->setFilePath(big);
        QObject cancelScope;  // ends the connection if a check returns early
        connect(pty, &remotePort_t::uploadResult, &cancelScope, [&] {
            upload->cancelUpload();
            QObject::disconnect(pty, nullptr, &cancelScope, nullptr);
        });
        upload->uploadFile();
        QTRY_COMPARE_WITH_TIMEOUT(int(upload->state()), int(dlgUploadFile_t::stateReady), waitMs);
        // the server answers in order: a block asked before the question is
        // on the terminal and its result here by the answer
        QVERIFY(serverCaughtUp(app.cc()));
        drain();
        QCOMPARE(results.count(), 2);
        QCOMPARE(received.size(), 2 * dlgUploadFile_t::blockSize);
        QCOMPARE(pty->lockState(), portUnlocked);
        ::close(slave);

        // An empty file locks nothing and says so.
        const QString empty = dir.path() + "/empty.txt";
        QFile(empty).open(QIODevice::WriteOnly);
        upload->setFilePath(empty);
        upload->uploadFile();
        QCOMPARE(int(upload->state()), int(dlgUploadFile_t::stateReady));
        QVERIFY(upload->statusText().contains("empty"));
        QCOMPARE(pty->lockState(), portUnlocked);

        // The simulator raises its informational alarm: it is listed but
        // does not sound.
        dlgAlarms_t *alarms = app.window->dlgAlarms();
        QSignalSpy sounds(alarms, &dlgAlarms_t::alarmSoundPlayed);
        QTRY_VERIFY_WITH_TIMEOUT(alarms->alarmsWidget()->alarmCount() > 0, waitMs);
        QCOMPARE(alarms->alarmsWidget()->alarmTexts().size(), 1);
        QVERIFY(alarms->alarmsWidget()->alarmTexts().first().endsWith(": Simulator mode"));
        QVERIFY(!alarms->alarmState());
        QTest::qWait(300);
        QCOMPARE(sounds.count(), 0);
        QVERIFY(!app.window->fileToolBar()->actions().contains(app.window->findAction("Alarms...")));
        // A sounding alarm shows the button, plays at once and then repeats
        // until it clears (the clock is held so no refresh clears it early).
        app.context->stopClock();
        alarms->updateAlarmStateChanged(true);
        QVERIFY(app.window->fileToolBar()->actions().contains(app.window->findAction("Alarms...")));
        QTRY_VERIFY_WITH_TIMEOUT(sounds.count() >= 3, 3000);
        alarms->updateAlarmStateChanged(false);
        QVERIFY(!alarms->repeating());
        app.context->startClock();

        // Closing the device window only hides it; the store keeps it.
        QPointer<device_t> guard(device);
        device->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QVERIFY(!device->isVisible());
        QVERIFY(deviceStore_t::instance()->deviceExists(device));

        // The saved file brings the window back on the same port.
        device->showDevice();
        sky->show();
        scatter->show();
        app.window->saveSettings();
        zqconfig::config_t config;
        QVERIFY(config.read((dir.path() + "/user/ConnSetting.ini").toStdString()));
        std::string value;
        QVERIFY(config.getValue("cfg_id", value));
        QCOMPARE(value, std::string("2015-04-21"));
        QVERIFY(config.getValue("num_port_opened", value));
        QCOMPARE(value, std::string("1"));
        const std::string prefix = "port_" + std::to_string(pty->id()) + "_";
        QVERIFY(config.getValue(prefix + "device_name", value));
        QCOMPARE(value, std::string("Sim A"));
        QVERIFY(config.getValue(prefix + "type", value));
        QCOMPARE(value, std::string("serial"));
    }

    void settingsRestored()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/restore.sock").toUtf8());
        QVERIFY(QFile::exists(dir.path() + "/user/ConnSetting.ini"));
        QCOMPARE(deviceStore_t::instance()->numDevices(), 0u);
        app_t app;
        QVERIFY(waitReady(app.cc()));
        QCOMPARE(deviceStore_t::instance()->numDevices(), 1u);
        device_t *device = deviceStore_t::instance()->deviceForName("Sim A");
        QVERIFY(device);
        QCOMPARE(device->portId(), app.pty()->id());
        QTRY_COMPARE_WITH_TIMEOUT(int(device->deviceStatus()), int(deviceConnected), waitMs);
        QVERIFY(device->isVisible());
        // The plot windows that were open are open again.
        QTRY_VERIFY_WITH_TIMEOUT(pageDialog<dlgSatelliteSkyPlot_t>(device)->isVisible(), waitMs);
        QVERIFY(pageDialog<dlgScatterPlot_t>(device)->isVisible());
        // The sky plot came back beside the scatter plot, which fills as the
        // positions come.
        QTRY_VERIFY_WITH_TIMEOUT(pageDialog<dlgScatterPlot_t>(device)->positions().size() >= 2, waitMs);
        saveScreenshot(app, device);

        // The Settings menu's two dialogs open against the live server and
        // are torn down with the window.
        for (const QString text : {"Update WQL OTI...", "Time Device Settings"}) {
            QAction *action = app.window->findAction(text);
            QVERIFY(action);
            action->trigger();
        }
        QTRY_VERIFY(app.window->findChild<dlgUpdateWqlOtiFile_t *>()->isVisible());
        QVERIFY(app.window->findChild<dlgTimeDevice_t *>()->isVisible());
        QVERIFY(app.window->findChild<dlgTimeDevice_t *>()->timeDeviceSelectWidget()->offeredDevices().isEmpty());
    }

    // Saved devices stay in the file through saves and restarts: one whose
    // serial port is gone comes back without a port, shown missing (in its
    // window and the main list alike); a network device whose id is a
    // serial port here comes back on a network port of its own.
    void savedDevicesOutliveTheirPorts()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/missing.sock").toUtf8());
        const QString file = dir.path() + "/user/ConnSetting.ini";
        QFile::remove(file);
        QVERIFY(QDir().mkpath(dir.path() + "/user"));
        {
            zqconfig::config_t stored;
            stored.set("num_port_opened", 2u);
            const struct
            {
                unsigned id;
                const char *name, *kind, *portName;
            } saved[] = {{40, "Sim Gone", "serial", "PTY9"}, {1, "Sim Net", "net", nullptr}};
            for (const auto &e : saved) {
                storeDeviceEntry(stored, e.id, e.name, e.kind, e.portName);
                const std::string p = "port_" + std::to_string(e.id) + "_";
                stored.set(p + "serial_speed", 9600u);
                stored.set(p + "net_protocol", 0);
                stored.setValue(p + "net_remote_host", "127.0.0.1");
                stored.set(p + "net_remote_port", 9u);
            }
            QVERIFY(stored.write(file.toStdString()));
        }
        const QHash<QString, QString> labels{{"Sim Gone", "Port: PTY9 missing"}};
        for (int run = 0; run < 2; ++run) {
            app_t app;
            QSignalSpy errors(app.cc()->controller(), &remoteController_t::portError);
            QVERIFY(waitReady(app.cc()));
            QTRY_COMPARE_WITH_TIMEOUT(deviceStore_t::instance()->numDevices(), 2u, waitMs);
            QVERIFY(serverCaughtUp(app.cc()));
            QCOMPARE(errors.count(), 0);
            for (auto it = labels.begin(); it != labels.end(); ++it) {
                device_t *device = deviceStore_t::instance()->deviceForName(it.key());
                QVERIFY2(device, qPrintable(it.key()));
                QVERIFY(device->portMissing());
                QCOMPARE(int(device->deviceStatus()), int(deviceDisconnected));
                QVERIFY(!device->port());
                auto *label = device->findChild<QLabel *>("portLabel");
                QVERIFY(label);
                QCOMPARE(label->text(), it.value());
                // the main list says what the window says
                QTreeWidgetItem *row = listRow(app.window, device);
                QVERIFY(row);
                QCOMPARE("Port: " + row->text(deviceTreeWidget_t::portColumn), it.value());
            }
            // the network device's id is a serial port here: it comes back
            // on a network port of its own
            device_t *net = deviceStore_t::instance()->deviceForName("Sim Net");
            QVERIFY(net);
            QTRY_VERIFY_WITH_TIMEOUT(net->port() != nullptr, waitMs);
            QVERIFY(!net->portMissing());
            const QString netName = QString::fromStdString(net->port()->info().name);
            QVERIFY2(netName.startsWith("NET") && !app.cc()->controller()->serialPort(int(net->portId())),
                     qPrintable(netName));
            QCOMPARE(net->findChild<QLabel *>("portLabel")->text(), "Port: " + netName);
            QCOMPARE(listRow(app.window, net)->text(deviceTreeWidget_t::portColumn), netName);
            if (run == 0)
                screenshot(deviceStore_t::instance()->deviceForName("Sim Gone"), "device-port-missing");
            app.window->saveSettings();
            zqconfig::config_t written;
            QVERIFY(written.read(file.toStdString()));
            QStringList names;
            for (const std::string &key : written.keys())
                if (QString::fromStdString(key).endsWith("_device_name")) {
                    std::string v;
                    written.getValue(key, v);
                    names << QString::fromStdString(v);
                }
            names.sort();
            QCOMPARE(names, QStringList({"Sim Gone", "Sim Net"}));
        }
    }

    // A server with fewer pseudo-terminals than the saved file names: the
    // saved PTY2's id is now another serial port, a saved serial port is not
    // there, and a network device's id is a pseudo-terminal. Each serial
    // window comes back without a port, its port shown missing, and keeps
    // its keys through saves and restarts; once a server has PTY2 again, the
    // device is back on it. The network device comes back on a port of its
    // own, under a free id.
    void savedDevicesOfPortsTheServerLacks()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/fewer.sock").toUtf8());
        const QString file = dir.path() + "/user/ConnSetting.ini";
        QFile::remove(file);
        QVERIFY(QDir().mkpath(dir.path() + "/user"));
        // a serial device of the test's own, which that server gets as id 1
        const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(master >= 0);
        const auto closeMaster = qScopeGuard([&] { ::close(master); });
        char slave[128];
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0 && ptsname_r(master, slave, sizeof slave) == 0);
        {
            zqconfig::config_t stored;
            stored.set("num_port_opened", 5u);
            // the last two of a type this program does not know (one it
            // had, or a type changed by hand): no window, but kept
            const struct
            {
                unsigned id;
                const char *name, *kind, *portName, *type;
            } saved[] = {{1, "Pty Two", "serial", "PTY2", "Simulator"},
                         {4, "Gone Serial", "serial", "ttyUSB7", "Simulator"},
                         {0, "Net Rover", "net", nullptr, "Simulator"},
                         {2, "Unknown Serial", "serial", "PTY1", "Misket Rover"},
                         {6, "Unknown Net", "net", nullptr, "Misket Rover"}};
            for (const auto &e : saved) {
                const std::string p = "port_" + std::to_string(e.id) + "_";
                stored.setValue(p + "device_type", e.type);
                stored.setValue(p + "device_name", e.name);
                stored.setValue(p + "device_color", "#1f77b4");
                stored.setValue(p + "type", e.kind);
                stored.set(p + "open", true);
                if (e.portName)
                    stored.setValue(p + "port_name", e.portName);
                stored.set(p + "serial_speed", 115200u);
                stored.set(p + "net_protocol", 2);
                stored.setValue(p + "net_remote_host", "127.0.0.1");
                stored.set(p + "net_remote_port", 9u);
            }
            QVERIFY(stored.write(file.toStdString()));
        }
        const QHash<QString, QString> labels{{"Pty Two", "Port: PTY2 missing"}, {"Gone Serial", "Port: ttyUSB7 missing"}};
        // the network device's id is the pseudo-terminal's: it comes back on
        // the first id neither a port nor a stored entry has
        const QHash<QString, std::string> prefixes{{"Pty Two", "port_1_"}, {"Gone Serial", "port_4_"}, {"Net Rover", "port_3_"}};
        for (int run = 0; run < 2; ++run) {
            // a server started alone, with a data folder of its own: its
            // port ids are its own too
            hobrak_test::env_guard_t env({"VORN_DATA_PATH"});
            qputenv("VORN_DATA_PATH", (dir.path() + "/alone").toUtf8());
            app_t app({"--no-serial", "--pty", "1", "--serial", slave});
            QVERIFY(waitReady(app.cc()));
            QTRY_COMPARE_WITH_TIMEOUT(deviceStore_t::instance()->numDevices(), 3u, waitMs);
            auto *other = app.cc()->controller()->serialPort(1);
            QStringList ports;
            for (unsigned id : app.cc()->portIds())
                if (auto *p = app.cc()->controller()->serialPort(int(id)))
                    ports << QString("%1 %2").arg(id).arg(QString::fromStdString(p->info().name));
            QVERIFY2(other && !other->info().pseudoTerminal, qPrintable("id 1 is not the test's serial device: " + ports.join(", ")));
            QVERIFY(serverCaughtUp(app.cc()));
            for (auto it = labels.begin(); it != labels.end(); ++it) {
                device_t *device = deviceStore_t::instance()->deviceForName(it.key());
                QVERIFY2(device, qPrintable(it.key()));
                QVERIFY2(device->portMissing(), qPrintable(it.key()));
                QVERIFY2(!device->port(), qPrintable(it.key()));
                QCOMPARE(int(device->deviceStatus()), int(deviceDisconnected));
                QCOMPARE(device->findChild<QLabel *>("portLabel")->text(), it.value());
            }
            device_t *rover = deviceStore_t::instance()->deviceForName("Net Rover");
            QVERIFY(rover);
            QTRY_VERIFY_WITH_TIMEOUT(rover->port() != nullptr, waitMs);
            QCOMPARE(rover->findChild<QLabel *>("portLabel")->text(), QString("Port: NET3"));
            if (run == 0)
                screenshot(deviceStore_t::instance()->deviceForName("Pty Two"), "device-pty-missing");
            app.window->saveSettings();
            zqconfig::config_t written;
            QVERIFY(written.read(file.toStdString()));
            for (auto it = prefixes.begin(); it != prefixes.end(); ++it) {
                std::string name;
                QVERIFY2(written.getValue(it.value() + "device_name", name), it.value().c_str());
                QCOMPARE(QString::fromStdString(name), it.key());
            }
            std::string kept;
            QVERIFY(written.getValue("port_1_port_name", kept));
            QCOMPARE(kept, std::string("PTY2"));
            // the entries of the unknown type: every key as it was
            for (const char *p : {"port_2_", "port_6_"}) {
                const std::string prefix = p;
                const QString name = prefix == "port_2_" ? "Unknown Serial" : "Unknown Net";
                QVERIFY(!deviceStore_t::instance()->deviceForName(name));
                std::string type, n, speed, host;
                QVERIFY2(written.getValue(prefix + "device_type", type), p);
                QCOMPARE(type, std::string("Misket Rover"));
                QVERIFY2(written.getValue(prefix + "device_name", n), p);
                QCOMPARE(QString::fromStdString(n), name);
                QVERIFY2(written.getValue(prefix + "serial_speed", speed), p);
                QCOMPARE(speed, std::string("115200"));
                QVERIFY2(written.getValue(prefix + "net_remote_host", host), p);
                QCOMPARE(host, std::string("127.0.0.1"));
            }
            std::string pty1;
            QVERIFY(written.getValue("port_2_port_name", pty1));
            QCOMPARE(pty1, std::string("PTY1"));
        }
        // the application's own server again, with PTY1 and PTY2 (a new
        // one: the last may still be leaving): the device is back on it
        qputenv("HOBRAK_SOCKET", (dir.path() + "/again.sock").toUtf8());
        app_t app;
        QVERIFY(waitReady(app.cc()));
        QTRY_COMPARE_WITH_TIMEOUT(deviceStore_t::instance()->numDevices(), 3u, waitMs);
        QVERIFY(app.portNamed("PTY2") && app.portNamed("PTY2")->id() == 1);
        device_t *back = deviceStore_t::instance()->deviceForName("Pty Two");
        QVERIFY(back);
        QCOMPARE(back->portId(), 1u);
        QTRY_VERIFY_WITH_TIMEOUT(back->port() != nullptr, waitMs);
        QCOMPARE(QString::fromStdString(back->port()->info().name), QString("PTY2"));
        QVERIFY(!back->portMissing());
    }

    // A file saved with another server, whose port ids differ from this
    // one's (a server started alone, with a data folder of its own): PTY2
    // and PTY1 swapped their ids. Each device comes back on the port of its
    // stored name, and the file is written with this server's ids. A
    // network device whose id is a pseudo-terminal here comes back on a
    // network port of its own, to its stored address.
    void savedDevicesFindTheirPortsByName()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/byname.sock").toUtf8());
        const QString file = dir.path() + "/user/ConnSetting.ini";
        QFile::remove(file);
        QVERIFY(QDir().mkpath(dir.path() + "/user"));
        QTcpServer receiver;   // where the network device's address leads
        QVERIFY(receiver.listen(QHostAddress::LocalHost));
        netPortCfg_t stored;
        stored.enabled = true;
        stored.protocol = 2;   // TCP Connect
        stored.useRemoteHost = stored.useRemotePort = true;
        stored.remoteHost = "127.0.0.1";
        stored.remotePort = receiver.serverPort();
        {
            zqconfig::config_t saved;
            saved.set("num_port_opened", 3u);
            const struct
            {
                unsigned id;
                const char *name, *kind, *portName;
            } entries[] = {{0, "Sim Two", "serial", "PTY2"}, {1, "Sim One", "serial", "PTY1"}, {2, "Sim Net", "net", "NET2"}};
            for (const auto &e : entries) {
                storeDeviceEntry(saved, e.id, e.name, e.kind, e.portName);
                const std::string p = "port_" + std::to_string(e.id) + "_";
                if (std::string(e.kind) == "serial")
                    saved.set(p + "serial_speed", 9600u);
                else
                    stored.setConfig(saved, p);
            }
            QVERIFY(saved.write(file.toStdString()));
        }
        // a fresh data folder: the pseudo-terminals PTY1 to PTY3 get ids 0 to 2
        QTemporaryDir data;
        hobrak_test::env_guard_t env({"VORN_DATA_PATH"});
        qputenv("VORN_DATA_PATH", data.path().toUtf8());
        app_t app({"--no-serial", "--pty", "3"});
        QVERIFY(waitReady(app.cc()));
        for (unsigned id : {0u, 1u, 2u})
            QVERIFY(app.portNamed(QString("PTY%1").arg(id + 1)) && app.portNamed(QString("PTY%1").arg(id + 1))->id() == id);
        QTRY_COMPARE_WITH_TIMEOUT(deviceStore_t::instance()->numDevices(), 3u, waitMs);
        for (const char *name : {"PTY1", "PTY2"}) {
            device_t *device = deviceStore_t::instance()->deviceForName(QString("Sim ") + (name[3] == '1' ? "One" : "Two"));
            QVERIFY2(device, name);
            QTRY_VERIFY2_WITH_TIMEOUT(device->port(), name, waitMs);
            QCOMPARE(QString::fromStdString(device->port()->info().name), QString(name));
            QVERIFY(!device->portMissing());
            QCOMPARE(device->findChild<QLabel *>("portLabel")->text(), QString("Port: ") + name);
            QTRY_COMPARE_WITH_TIMEOUT(int(device->deviceStatus()), int(deviceConnected), waitMs);
            auto *serial = qobject_cast<remoteSerialPort_t *>(device->port());
            QVERIFY(serial && serial->serialPortConfig());
            QCOMPARE(serial->serialPortConfig()->speed, 9600u);
        }
        app.window->saveSettings();
        {
            zqconfig::config_t written;
            QVERIFY(written.read(file.toStdString()));
            for (const auto &[prefix, name] : {std::pair<std::string, std::string>{"port_0_", "Sim One"}, {"port_1_", "Sim Two"}}) {
                std::string n;
                QVERIFY2(written.getValue(prefix + "device_name", n), prefix.c_str());
                QCOMPARE(n, name);
            }
        }

        // its id is a pseudo-terminal here: it comes back on a network port
        // of its own, to its stored address
        device_t *net = deviceStore_t::instance()->deviceForName("Sim Net");
        QVERIFY(net);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.hasPendingConnections(), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(net->port(), waitMs);
        QVERIFY(!net->portMissing());
        QVERIFY(!app.cc()->controller()->serialPort(int(net->portId())));
        auto *netPort = qobject_cast<remoteNetPort_t *>(net->port());
        QVERIFY(netPort);
        QCOMPARE(netPort->config().remoteHost, std::string("127.0.0.1"));
        QCOMPARE(netPort->config().remotePort, receiver.serverPort());
        net->disconnectPort();
    }

    // A saved device whose type the server serves no more (its plug-in
    // gone) stays: its window, disconnected, and its keys in the file.
    void savedDeviceOfATypeTheServerDoesNotServe()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/unserved.sock").toUtf8());
        const QString file = dir.path() + "/user/ConnSetting.ini";
        QFile::remove(file);
        QVERIFY(QDir().mkpath(dir.path() + "/user"));
        // a plug-in folder with the tracker alone: no simulator
        const QString plugins = dir.path() + "/trackerOnly";
        QVERIFY(QDir().mkpath(plugins));
        QFile::remove(plugins + "/device_tracking.so");
        QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + "/../lib/device_tracking.so",
                            plugins + "/device_tracking.so"));
        {
            zqconfig::config_t stored;
            stored.set("num_port_opened", 1u);
            stored.setValue("port_0_device_type", "Simulator");
            stored.setValue("port_0_device_name", "Unserved Sim");
            stored.setValue("port_0_device_color", "#1f77b4");
            stored.setValue("port_0_type", "serial");
            stored.set("port_0_open", true);
            stored.setValue("port_0_port_name", "PTY1");
            stored.set("port_0_serial_speed", 115200u);
            QVERIFY(stored.write(file.toStdString()));
        }
        hobrak_test::env_guard_t env({"VORN_DATA_PATH"});
        qputenv("VORN_DATA_PATH", (dir.path() + "/unserved").toUtf8());
        app_t app({"--no-serial", "--pty", "1", "--plugin-dir", plugins});
        QVERIFY(waitReady(app.cc()));
        QVERIFY(!app.cc()->controller()->servesDeviceType("sim"));
        QTRY_COMPARE_WITH_TIMEOUT(deviceStore_t::instance()->numDevices(), 1u, waitMs);
        QVERIFY(serverCaughtUp(app.cc()));
        device_t *device = deviceStore_t::instance()->deviceForName("Unserved Sim");
        QVERIFY(device);
        QCOMPARE(int(device->deviceStatus()), int(deviceDisconnected));
        QVERIFY(!device->port());
        QVERIFY(device->typeNotServed());
        QCOMPARE(device->findChild<QLabel *>("portLabel")->text(), QString("Port: PTY1 (type not served)"));
        screenshot(device, "device-type-not-served");
        app.window->saveSettings();
        zqconfig::config_t written;
        QVERIFY(written.read(file.toStdString()));
        std::string name, type, speed;
        QVERIFY(written.getValue("port_0_device_name", name));
        QCOMPARE(name, std::string("Unserved Sim"));
        QVERIFY(written.getValue("port_0_device_type", type));
        QCOMPARE(type, std::string("Simulator"));
        QVERIFY(written.getValue("port_0_serial_speed", speed));
        QCOMPARE(speed, std::string("115200"));
    }

    // With several pseudo-terminals, Open loads the device on the one chosen
    // (not the first of the list, which the new device name rebuilds), also
    // when the device moves while its old port reports.
    void openPortLoadsTheChosenPseudoTerminal()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/ptys.sock").toUtf8());
        QFile::remove(dir.path() + "/user/ConnSetting.ini");
        app_t app({"--no-serial", "--pty", "3"});
        QVERIFY(waitReady(app.cc()));
        for (const char *name : {"PTY1", "PTY2", "PTY3"})
            QVERIFY2(app.portNamed(name) && app.portNamed(name)->info().pseudoTerminal, name);

        auto *add = app.window->findChild<dlgAddNewDevice_t *>();
        QVERIFY(add);
        add->show();
        add->typeCombo()->setCurrentText("Simulator");
        add->nameEdit()->setText("Sim P");
        add->addButton()->click();
        device_t *device = deviceStore_t::instance()->deviceForName("Sim P");
        QVERIFY(device);
        auto *open = pageDialog<dlgOpenPort_t>(device);
        QVERIFY(open);

        struct step_t
        {
            const char *chosen;
            const char *oldPort;   // reports while the dialog is open; null: none
        };
        const step_t steps[] = {{"PTY2", nullptr}, {"PTY3", "PTY2"}};
        for (const step_t &step : steps) {
            const QString chosen = QString::fromLatin1(step.chosen);
            if (device->port()) {
                device->disconnectPort();
                QTRY_COMPARE_WITH_TIMEOUT(int(device->deviceStatus()), int(deviceDisconnected), waitMs);
            }
            open->show();
            const int index = open->portCombo()->findText(chosen);
            QVERIFY2(index > 0, step.chosen);   // not the first of the list
            open->portCombo()->setCurrentIndex(index);
            open->deviceGroup()->setName(QStringLiteral("Sim P ") + chosen);
            if (step.oldPort) {
                remoteSerialPort_t *old = app.portNamed(step.oldPort);
                QSignalSpy reported(old, &remoteSerialPort_t::configUpdated);
                serialPortCfg_t cfg;
                cfg.speed = 9600;
                old->configure(cfg, false);
                QVERIFY(reported.wait(waitMs));
                QCOMPARE(open->portCombo()->currentText(), chosen);
            }
            if (step.chosen == QLatin1String("PTY3"))
                screenshot(open, "dlgOpenPort-pty-chosen");
            open->openButton()->click();
            QVERIFY(!open->isVisible());
            QTRY_COMPARE_WITH_TIMEOUT(int(device->deviceStatus()), int(deviceConnected), waitMs);
            // the server's port: its name and its pseudo-terminal
            remoteSerialPort_t *want = app.portNamed(chosen);
            QVERIFY(device->port());
            QCOMPARE(device->port()->id(), want->id());
            QCOMPARE(QString::fromStdString(device->port()->info().name), chosen);
            QCOMPARE(device->port()->info().path, want->info().path);
            QVERIFY(QString::fromStdString(device->port()->info().path).startsWith("/dev/pts/"));
            QCOMPARE(device->port()->deviceType(), deviceNameSim);
            QCOMPARE(device->deviceName(), QStringLiteral("Sim P ") + chosen);
        }
        device->disconnectPort();
    }

    // A server the user started alone, with neither a data folder nor a
    // socket chosen, is the one the application meets: it starts none of its
    // own. A folder of the application's own gets a server of its own.
    void serverStartedAloneIsMet()
    {
        hobrak_test::env_guard_t restore({"VORN_APPDATA_PATH", "VORN_USERDATA_PATH", "VORN_DATA_PATH", "HOBRAK_SOCKET",
                                          "XDG_RUNTIME_DIR", "XDG_DATA_HOME"});
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir().mkpath(home.path() + "/run"));
        QFile::setPermissions(home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char *n : {"VORN_APPDATA_PATH", "VORN_USERDATA_PATH", "VORN_DATA_PATH", "HOBRAK_SOCKET"})
            qunsetenv(n);
        qputenv("XDG_RUNTIME_DIR", (home.path() + "/run").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());

        QProcess alone;
        auto stop = qScopeGuard([&] { stopServer(alone); });
        startServer(alone, {"--pty", "3"});
        QVERIFY(alone.state() == QProcess::Running);

        context_t context(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        auto *cc = context.controllerContext();
        cc->setPortSettleInterval(settleMs);
        cc->controller()->setServerArguments({"--no-serial"});
        cc->controller()->connect();
        QVERIFY(waitReady(cc));
        // the server started alone has three pseudo-terminals, one the
        // application starts has two
        QVERIFY(cc->controller()->findPortByName("PTY3"));
        QCOMPARE(cc->controller()->processId(), unsigned(alone.processId()));
    }

    // Quitting with a device on a TCP port removes the port without an
    // error from the server or a warning in its log.
    void quitWithATcpDeviceIsQuiet()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/tcp-quit.sock").toUtf8());
        QFile::remove(dir.path() + "/user/ConnSetting.ini");
        QProcess server;
        auto stop = qScopeGuard([&] { stopServer(server); });
        startServer(server, {});
        QVERIFY(server.state() == QProcess::Running);
        QStringList warnings;
        static QStringList *seen = nullptr;
        seen = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg && seen)
                *seen << text;
        });
        auto restoreHandler = qScopeGuard([&] {
            qInstallMessageHandler(previous);
            seen = nullptr;
        });
        {
            app_t app;
            QVERIFY(waitReady(app.cc()));
            device_t *device = app.window->doAddNewDevice("Simulator", "Sim TCP", Qt::red);
            QTcpServer probe;   // a free local port
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            netPortCfg_t cfg;
            cfg.enabled = true;
            cfg.useLocalPort = true;
            cfg.protocol = netProtocolTcpListen;
            cfg.localPort = probe.serverPort();
            probe.close();
            QVERIFY(device->openNet(cfg, device_t::noPort));
            QTRY_VERIFY_WITH_TIMEOUT(device->port() && device->remoteDevice(), waitMs);
            server.readAllStandardError();   // what came before the quit
            app.window->closeAll();
            // the server answers in order: an error it sent for the closing
            // has come by now
            QVERIFY(serverCaughtUp(app.cc()));
        }
        QString log;
        QVERIFY2(readLogUntil(server, log, " left: "), qPrintable(log));
        QVERIFY2(!log.contains("warning"), qPrintable(log));
        QVERIFY2(warnings.filter("device server error").isEmpty(), qPrintable(warnings.join("\n")));
    }

    // A device restored from the settings asks for its network port by the
    // stored id; a device the user adds before the server has answered
    // gets another id, and both ports come up.
    void aNewNetPortAvoidsAnIdAskedForButNotYetListed()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/net-ids.sock").toUtf8());
        QFile::remove(dir.path() + "/user/ConnSetting.ini");
        QProcess server;
        auto stop = qScopeGuard([&] { stopServer(server); });
        startServer(server, {});
        QVERIFY(server.state() == QProcess::Running);
        app_t app;
        QVERIFY(waitReady(app.cc()));
        auto listenCfg = [] {
            QTcpServer probe;   // a free local port
            netPortCfg_t cfg;
            cfg.enabled = true;
            cfg.useLocalPort = true;
            cfg.protocol = netProtocolTcpListen;
            cfg.localPort = probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
            return cfg;
        };
        const netPortCfg_t first = listenCfg(), second = listenCfg();
        QVERIFY(first.localPort && second.localPort && first.localPort != second.localPort);
        device_t *restored = app.window->doAddNewDevice("Simulator", "Restored", Qt::red);
        device_t *added = app.window->doAddNewDevice("Simulator", "Added", Qt::blue);
        const unsigned stored = app.cc()->newPortId();
        // no event is processed between the two: the server has not answered
        QVERIFY(restored->openNet(first, stored));
        QVERIFY(added->openNet(second, device_t::noPort));
        QCOMPARE(restored->portId(), stored);
        QVERIFY2(added->portId() != stored, qPrintable(QString::number(added->portId())));
        QTRY_VERIFY_WITH_TIMEOUT(restored->port() && restored->remoteDevice(), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(added->port() && added->remoteDevice(), waitMs);
        QCOMPARE(added->port()->id(), added->portId());
        app.window->closeAll();
    }

    // A Tracker on a pseudo-terminal with nothing to write: the server logs
    // why once; the application writes no line of its own about it (on
    // the terminal the two would say the same), shows no box, and the
    // Tracker's window says it in its status bar.
    void trackerNoticeIsLoggedOnce()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/tracker.sock").toUtf8());
        QFile::remove(dir.path() + "/user/ConnSetting.ini");
        QProcess server;
        auto stop = qScopeGuard([&] { stopServer(server); });
        startServer(server, {"--pty", "2"});
        QVERIFY(server.state() == QProcess::Running);
        static QStringList *seen = nullptr;
        QStringList lines;
        seen = &lines;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type != QtDebugMsg && seen)
                *seen << text;
        });
        auto restoreHandler = qScopeGuard([&] {
            qInstallMessageHandler(previous);
            seen = nullptr;
        });
        const QString notice = "Tracker writes nothing";
        QString log;
        {
            app_t app;
            QVERIFY(waitReady(app.cc()));
            remoteSerialPort_t *pty = app.portNamed("PTY2");
            QVERIFY(pty);
            device_t *tracker = app.window->doAddNewDevice("Tracker", "Out", Qt::blue);
            QVERIFY(tracker);
            QVERIFY(tracker->openSerial(serialPortCfg_t(), pty->id(), false));
            QTRY_VERIFY_WITH_TIMEOUT(tracker->statusBar()->currentMessage().startsWith(notice), waitMs);
            // the server's log line has come by now
            QVERIFY2(readLogUntil(server, log, notice), qPrintable(log));
            QVERIFY(serverCaughtUp(app.cc()));
            for (QWidget *w : QApplication::topLevelWidgets())
                QVERIFY2(!(qobject_cast<QMessageBox *>(w) && w->isVisible()), qPrintable(w->windowTitle()));
            tracker->disconnectPort();
        }
        QVERIFY2(readLogUntil(server, log, " left: "), qPrintable(log));
        QCOMPARE(log.count(notice), 1);
        QVERIFY2(lines.filter(notice).isEmpty(), qPrintable(lines.join("\n")));
    }

    // Forty idle clients that give the application's name (they say hello
    // and ask for the events, and nothing more) fill a server started
    // alone: the application is still served at once, and more such
    // clients coming after it do not push it out.
    void applicationMeetsAServerFullOfIdleClients()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/full.sock").toUtf8());
        QFile::remove(dir.path() + "/user/ConnSetting.ini");
        QProcess server;
        auto stop = qScopeGuard([&] { stopServer(server); });
        startServer(server, {});
        QVERIFY(server.state() == QProcess::Running);
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        // one more idle client, answered (or sent away) by the server
        auto addIdle = [&] {
            auto s = std::make_unique<QLocalSocket>();
            if (!hobrak_test::startLikeTheApplication(*s, qEnvironmentVariable("HOBRAK_SOCKET"), false, waitMs))
                return false;
            const bool answered = s->waitForReadyRead(waitMs);
            idle.push_back(std::move(s));
            return answered;
        };
        for (int i = 0; i < 40; ++i)
            QVERIFY2(addIdle(), qPrintable(QString("idle client %1").arg(i)));

        app_t app;
        QVERIFY2(waitReady(app.cc()), server.readAllStandardError().constData());
        for (int i = 0; i < 8; ++i)
            QVERIFY(addIdle());
        // still served: a question has its answer
        QSignalSpy answered(app.cc()->controller(), &remoteController_t::rotSampleSizeUpdated);
        app.cc()->controller()->queryRotSampleSize();
        QVERIFY2(answered.wait(waitMs), server.readAllStandardError().constData());
        QVERIFY(app.cc()->controller()->isConnected());
    }

    // Network devices come back by themselves: three saved devices on TCP
    // ports whose far sides listen reconnect at the start, as serial ones
    // do, even where the server now has two serial ports more, under the ids
    // the network ports had; the main list names each one's port as its
    // window does.
    void savedNetworkDevicesReconnectAtStart()
    {
        // two serial devices of the test's own for the second start
        QStringList moreSerial;
        std::vector<int> masters;
        const auto closeMasters = qScopeGuard([&] {
            for (int m : masters)
                ::close(m);
        });
        for (int i = 0; i < 2; ++i) {
            const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            QVERIFY(master >= 0);
            masters.push_back(master);
            char slave[128];
            QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0 && ptsname_r(master, slave, sizeof slave) == 0);
            moreSerial << "--serial" << slave;
        }
        qputenv("HOBRAK_SOCKET", (dir.path() + "/net-back.sock").toUtf8());
        const QString file = dir.path() + "/user/ConnSetting.ini";
        QFile::remove(file);
        // the receivers' side: plain listeners on loopback
        QTcpServer receivers[3];
        for (QTcpServer &r : receivers)
            QVERIFY(r.listen(QHostAddress::LocalHost));
        const QStringList names{"Net A", "Net B", "Net C"};
        const QStringList types{"Misket", "Dalrek", "Simulator"};
        // a receiver reached by this run's server (the link stays up: the
        // socket is the listener's child)
        const auto reached = [&receivers](int i) {
            QDeadlineTimer deadline(waitMs);
            while (!receivers[i].hasPendingConnections() && !deadline.hasExpired())
                QTest::qWait(20);
            return receivers[i].nextPendingConnection() != nullptr;
        };
        for (int run = 0; run < 2; ++run) {
            // what the last run's server left is no proof for this one
            for (QTcpServer &r : receivers) {
                while (r.waitForNewConnection(0) || r.hasPendingConnections())
                    delete r.nextPendingConnection();
                qDeleteAll(r.findChildren<QTcpSocket *>());
            }
            app_t app(run == 0 ? QStringList{"--no-serial"} : QStringList{"--no-serial"} + moreSerial);
            QVERIFY(waitReady(app.cc()));
            if (run == 0) {
                for (int i = 0; i < 3; ++i) {
                    device_t *device = app.window->doAddNewDevice(types[i], names[i], Qt::red);
                    netPortCfg_t cfg;
                    cfg.enabled = true;
                    cfg.protocol = netProtocolTcpConnect;
                    cfg.useRemoteHost = cfg.useRemotePort = true;
                    cfg.remoteHost = "127.0.0.1";
                    cfg.remotePort = receivers[i].serverPort();
                    QVERIFY(device->openNet(cfg, device_t::noPort));
                    QTRY_VERIFY_WITH_TIMEOUT(device->port() && device->remoteDevice(), waitMs);
                }
            }
            QTRY_COMPARE_WITH_TIMEOUT(deviceStore_t::instance()->numDevices(), 3u, waitMs);
            for (int i = 0; i < 3; ++i) {
                device_t *device = deviceStore_t::instance()->deviceForName(names[i]);
                QVERIFY2(device, qPrintable(names[i]));
                QTRY_VERIFY2_WITH_TIMEOUT(device->port() && device->remoteDevice(),
                                          qPrintable(names[i] + ": " + device->findChild<QLabel *>("portLabel")->text()), waitMs);
                QVERIFY2(reached(i), qPrintable(names[i]));
                const QString port = QString::fromStdString(device->port()->info().name);
                QVERIFY2(port.startsWith("NET"), qPrintable(port));
                QCOMPARE(device->findChild<QLabel *>("portLabel")->text(), "Port: " + port);
                QTreeWidgetItem *row = listRow(app.window, device);
                QVERIFY(row);
                QCOMPARE(row->text(deviceTreeWidget_t::portColumn), port);
            }
            app.window->saveSettings();
        }
    }

    // A start slower than the server's wait for a client (the program busy
    // building its windows before its event loop runs, on a loaded
    // machine): the server this program started waits for it and is met.
    void aSlowStartMeetsTheServerItStarted()
    {
        const QString socket = dir.path() + "/slow.sock";
        qputenv("HOBRAK_SOCKET", socket.toUtf8());
        context_t context(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        auto *cc = context.controllerContext();
        cc->setPortSettleInterval(settleMs);
        const int idleMs = 300;
        cc->controller()->setServerArguments({"--no-serial", "--idle-ms", QString::number(idleMs)});
        QSignalSpy lost(cc->controller(), &remoteController_t::connectionError);
        cc->controller()->connect();
        // no event loop from before the server listens until long after
        // its wait for a client would have ended
        QDeadlineTimer listening(waitMs);
        while (!QFileInfo::exists(socket) && !listening.hasExpired())
            QThread::msleep(10);
        QVERIFY(QFileInfo::exists(socket));
        QThread::msleep(8 * idleMs);
        QVERIFY2(waitReady(cc), qPrintable(lost.isEmpty() ? QString("not ready") : lost.at(0).at(0).toString()));
        QVERIFY(cc->controller()->isConnected());
    }

    // Losing the server shows the box and ends the event loop with code 1.
    void serverLost()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/lost.sock").toUtf8());
        context_t context(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        auto *cc = context.controllerContext();
        cc->setPortSettleInterval(settleMs);
        cc->setExitDelay(300);
        cc->controller()->setServerArguments({"--no-serial"});
        cc->controller()->connect();
        QVERIFY(waitReady(cc));
        QVERIFY(cc->controller()->processId() != 0);
        QEventLoop loop;
        QTimer::singleShot(0, this, [&] { ::kill(pid_t(cc->controller()->processId()), SIGKILL); });
        QTimer::singleShot(waitMs, &loop, [&] { loop.exit(99); });
        const int code = loop.exec();
        QCOMPARE(code, 1);
        QMessageBox *box = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "lostServerBox")
                box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QVERIFY(box->text().startsWith("The Hobrak has unexpectedly quit.  Shutting down.\n\n"));
        QCOMPARE(box->windowTitle(), QString("Hobrak Error"));
        box->hide();
    }

private:
    // A device server started here, as a user would start it alone, on
    // the socket the environment names; running once it printed it.
    void startServer(QProcess &server, const QStringList &args)
    {
        server.setProgram(QCoreApplication::applicationDirPath() + "/Hobrak");
        server.setArguments(QStringList{"--foreground", "--no-serial"} + args);
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start();
        QVERIFY(server.waitForStarted(5000));
        QByteArray printed;
        QDeadlineTimer deadline(waitMs);
        while (!printed.contains("socket ") && !deadline.hasExpired() && server.state() == QProcess::Running)
            if (server.waitForReadyRead(200))
                printed += server.readAllStandardOutput();
        QVERIFY2(printed.contains("socket "), printed.constData());
    }
    static void stopServer(QProcess &server)
    {
        if (server.state() == QProcess::NotRunning)
            return;
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
        server.waitForFinished(5000);
    }

    void screenshot(QWidget *w, const QString &name)
    {
        const QString out = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(out);
        QVERIFY(w->grab().save(out + "/" + name + ".png"));
    }

    // The main window, the device window and its two plots, side by side,
    // in one picture in the build folder.
    void saveScreenshot(app_t &app, device_t *device)
    {
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(device);
        auto *scatter = pageDialog<dlgScatterPlot_t>(device);
        app.window->resize(900, 220);
        device->resize(420, 220);
        sky->resize(1000, 520);
        scatter->resize(640, 520);
        QTest::qWait(1500);
        const QPixmap parts[] = {app.window->grab(), device->grab(), sky->grab(), scatter->grab()};
        const int w = std::max(parts[0].width() + parts[1].width(), parts[2].width() + parts[3].width()) + 30;
        const int h = std::max(parts[0].height(), parts[1].height()) + std::max(parts[2].height(), parts[3].height()) + 30;
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(0x3c, 0x3f, 0x41));
        QPainter p(&image);
        p.drawPixmap(10, 10, parts[0]);
        p.drawPixmap(20 + parts[0].width(), 10, parts[1]);
        const int y = 20 + std::max(parts[0].height(), parts[1].height());
        p.drawPixmap(10, y, parts[2]);
        p.drawPixmap(20 + parts[2].width(), y, parts[3]);
        p.end();
        const QString out = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(out);
        QVERIFY(image.save(out + "/tarsel-simulator.png"));
    }
};

QTEST_MAIN(serverTest)
#include "serverTest.moc"
