// The main window's time-device and configuration-file dialogs: first with a
// controller in capture mode (what is sent, what is shown, what happens to
// the kept files), then against the real device server.

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dlgTimeDevice.h"
#include "tarsel/dlgUpdateConfigFile.h"
#include "tarsel/dragNDropLineEdit.h"
#include "tarsel/dialogBases.h"

#include "vorn-common-qt/corrSatSet.h"
#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn-wire/server_protocol.h"
#include "vorn_common_qt_gui/deviceSelectWidget.h"
#include "zqconfig/config.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tarsel;
using namespace vorn_common_qt;
using vorn_common_qt_gui::deviceSelectWidget_t;

namespace {

// A receiver type that can supply time, and the simulator made into one for
// the run against the server.
struct timeSourceInfo_t : deviceInfo_t
{
    timeSourceInfo_t()
    {
        setType("timesrc");
        setPluginWord("timesrc");
        setDesc("Time Source");
        setCapabilities(0x1000 | 0x2);
    }
};
struct timeSimInfo_t : deviceInfo_t
{
    explicit timeSimInfo_t(const deviceInfo_t &sim) : deviceInfo_t(sim) { setCapabilities(sim.capabilities() | 0x1000); }
};

const char validSatdefs[] = "# two correction satellites and one SBAS\n"
                            "config_id=CS-2024-07\n"
                            "wql=25,25.0,1,0,AORE\n"
                            "wql=98,-98.0,1,1,AMSAT\n"
                            "sbas=131,-117.0,WAAS 131\n";
const char otherSatdefs[] = "config_id=CS-2025-01\nwql=25,25.0,1,0,AORE\n";
const char noIdSatdefs[] = "sbas=120,15.5,EGNOS 120\n";
const char badSatdefs[] = "config_id=BROKEN\nwql=25,east,1,0,AORE\n";
const char oldWqlOti[] = "config_id=OTI-1\nserver=old.example:2101\n";
const char newWqlOti[] = "# two servers\nconfig_id=OTI-2\nserver=h0.example:2101\nserver=10.1.2.3:2102\n";

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The server requests of one type the controller sent, oldest first.
QList<testSeam_t::sentMessage_t> requests(const testSeam_t &seam, std::uint32_t type)
{
    QList<testSeam_t::sentMessage_t> out;
    for (const auto &m : seam.sent())
        if (m.route == vorn_wire::route_server && m.key.type == type)
            out << m;
    return out;
}

QList<int> sentTimeDevices(const testSeam_t &seam)
{
    QList<int> out;
    for (const auto &m : requests(seam, vorn_wire::req_time_device))
        out << vorn_wire::payload_from<vorn_wire::time_device_t>(m.contents).port_id;
    return out;
}

QStringList sentPaths(const testSeam_t &seam, std::uint32_t type)
{
    QStringList out;
    for (const auto &m : requests(seam, type))
        out << QString::fromStdString(vorn_wire::payload_from<vorn_wire::settings_file_req_t>(m.contents).path);
    return out;
}

// A context whose controller is in capture mode, its server initialized.
struct captured_t
{
    std::unique_ptr<context_t> context;
    std::unique_ptr<testSeam_t> seam;
    captured_t()
    {
        context.reset(new context_t(appTypeTarsel, "resource/Tarsel", "10.4.0", false, ""));
        context->stopClock();
        seam.reset(new testSeam_t(controller()));
        seam->connectAndInitialize();
    }
    remoteController_t *controller() const { return context->controllerContext()->controller(); }
    void reportTimeDevice(int id)
    {
        seam->injectEvent(vorn_wire::route_server, vorn_wire::ev_time_device,
                          vorn_wire::payload_bytes(vorn_wire::time_device_t{id}));
    }
};

// The server's report of the configuration in use: id and that many servers.
void reportWql(const captured_t &app, const QString &path, const std::string &id, int servers)
{
    vorn_wire::wql_ip_config_ev_t ev;
    ev.path = path.toStdString();
    ev.config.config_id = id;
    for (int i = 0; i < servers; ++i)
        ev.config.servers.push_back({"h" + std::to_string(i) + ".example", std::uint16_t(2101 + i)});
    app.seam->injectEvent(vorn_wire::route_server, vorn_wire::ev_wql_ip_config, vorn_wire::payload_bytes(ev));
}

void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

class configDialogsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    timeSourceInfo_t timeSource;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        qunsetenv("VORN_DATA_PATH");
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
        allDeviceInfo_t::instance().add(&timeSource);
    }

    // Only time-capable devices are offered; Apply sends the choice (none
    // as -1) and the label follows the controller.
    void timeDeviceApply()
    {
        captured_t app;
        app.seam->addPort(1, "COM1");
        app.seam->addPort(2, "COM2");
        app.seam->addPort(3, "PTY1");
        app.seam->loadDevice(1, "timesrc", "Clock A");
        app.seam->loadDevice(2, "timesrc", "Clock B");
        app.seam->loadDevice(3, deviceNameSim, "Sim");
        dlgTimeDevice_t dialog(app.context.get(), nullptr);
        QCOMPARE(dialog.windowTitle(), QString("Time Device Settings"));
        QCOMPARE(dialog.timeDeviceLabel()->text(), QString("--"));
        QCOMPARE(dialog.timeDeviceSelectWidget()->offeredDevices(), QList<unsigned>({1, 2}));
        QSignalSpy modified(&dialog, &dlgTimeDevice_t::configurationModified);

        dialog.timeDeviceSelectWidget()->selectDevice(2);
        dialog.buttonBox()->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(sentTimeDevices(*app.seam), QList<int>({2}));
        QCOMPARE(app.controller()->timeDevicePortId(), 2);
        QCOMPARE(dialog.timeDeviceLabel()->text(), QString("Clock B"));
        QCOMPARE(dialog.currentTimeDevice(), app.controller()->device(2));
        QVERIFY(modified.count() >= 1);

        dialog.timeDeviceSelectWidget()->selectNone();
        dialog.buttonBox()->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(sentTimeDevices(*app.seam), QList<int>({2, -1}));
        QCOMPARE(app.controller()->timeDevicePortId(), -1);
        QCOMPARE(dialog.timeDeviceLabel()->text(), NoDataString);
        QCOMPARE(dialog.timeDeviceSelectWidget()->selectedDevice(), deviceSelectWidget_t::NoDevice);
    }

    // The server's report selects the device; Reset drops an unapplied
    // choice; the label follows a rename and a destroyed device at once, and
    // destroying a former time device changes nothing.
    void timeDeviceFollowsController()
    {
        captured_t app;
        app.seam->addPort(1, "COM1");
        app.seam->addPort(2, "COM2");
        app.seam->loadDevice(1, "timesrc", "Clock A");
        app.seam->loadDevice(2, "timesrc", "Clock B");
        dlgTimeDevice_t dialog(app.context.get(), nullptr);

        app.reportTimeDevice(1);
        QCOMPARE(dialog.timeDeviceLabel()->text(), QString("Clock A"));
        QCOMPARE(dialog.timeDeviceSelectWidget()->selectedDevice(), 1u);
        dialog.timeDeviceSelectWidget()->selectDevice(2);
        dialog.buttonBox()->button(QDialogButtonBox::Reset)->click();
        QCOMPARE(dialog.timeDeviceSelectWidget()->selectedDevice(), 1u);
        QVERIFY(sentTimeDevices(*app.seam).isEmpty());

        app.seam->loadDevice(1, "timesrc", "Clock A2");
        QCOMPARE(dialog.timeDeviceLabel()->text(), QString("Clock A2"));

        app.reportTimeDevice(2);
        QCOMPARE(dialog.timeDeviceLabel()->text(), QString("Clock B"));
        app.seam->loadDevice(1, deviceNameNone);  // A's proxy goes
        deleteLaterNow();
        QCOMPARE(dialog.timeDeviceLabel()->text(), QString("Clock B"));
        QCOMPARE(dialog.currentTimeDevice(), app.controller()->device(2));

        app.seam->loadDevice(2, deviceNameNone);  // B's proxy goes
        deleteLaterNow();
        QCOMPARE(dialog.timeDeviceLabel()->text(), NoDataString);
        QVERIFY(!dialog.currentTimeDevice());
    }

    // "time_device_port" is written from the controller and taken back only
    // for a port with a device window; the defaults clear the time device.
    void timeDeviceSettings()
    {
        captured_t app;
        app.seam->addPort(1, "COM1");
        app.seam->addPort(2, "COM2");
        app.seam->loadDevice(1, "timesrc", "Clock A");
        app.seam->loadDevice(2, "timesrc", "Clock B");
        auto *window = new device_t(app.context.get(), "Time Source", nullptr);
        window->setPortId(1);
        deviceStore_t::instance()->addDevice(window);
        dlgTimeDevice_t dialog(app.context.get(), nullptr);

        app.reportTimeDevice(2);
        zqconfig::config_t saved;
        dialog.saveSettings(saved, -1);
        int port = 0;
        QVERIFY(saved.get("time_device_port", port));
        QCOMPARE(port, 2);

        zqconfig::config_t noWindow;
        noWindow.set("time_device_port", 2);
        app.reportTimeDevice(-1);
        dialog.loadSettings(noWindow, -1);
        QVERIFY(sentTimeDevices(*app.seam).isEmpty());
        QCOMPARE(app.controller()->timeDevicePortId(), -1);

        zqconfig::config_t withWindow;
        withWindow.set("time_device_port", 1);
        dialog.loadSettings(withWindow, -1);
        QCOMPARE(sentTimeDevices(*app.seam), QList<int>({1}));
        QCOMPARE(dialog.timeDeviceLabel()->text(), QString("Clock A"));

        dialog.useDefaults();
        QCOMPARE(sentTimeDevices(*app.seam), QList<int>({1, -1}));
        QCOMPARE(dialog.timeDeviceLabel()->text(), NoDataString);

        deviceStore_t::instance()->removeDevice(window);
    }

    // Only a file that exists enables Update; a directory does, and then
    // fails at the copy.
    void updateButtonFollowsPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("missing") << "missing.txt" << false;
        QTest::newRow("file") << "defs.txt" << true;
        QTest::newRow("directory") << "somedir" << true;
    }
    void updateButtonFollowsPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, enabled);
        captured_t app;
        QDir().mkpath(dir.path() + "/somedir");
        writeFile(dir.path() + "/defs.txt", validSatdefs);
        dlgUpdateSatdefsFile_t dialog(app.context.get(), nullptr);
        QVERIFY(!dialog.updateButton()->isEnabled());
        dialog.filePathLineEdit()->setText(path.isEmpty() ? path : dir.path() + "/" + path);
        QCOMPARE(dialog.updateButton()->isEnabled(), enabled);
    }

    // Each update of the satellite definitions, from a kept file holding the
    // valid definitions: what the status says, what the kept file then holds,
    // and whether the server was handed it.
    void satdefsUpdate_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("count");
        const QByteArray valid(validSatdefs);
        QTest::newRow("new file") << "other.txt" << QByteArray(otherSatdefs) << "Configuration loaded"
                                  << QByteArray(otherSatdefs) << "CS-2025-01" << "1";
        QTest::newRow("no identifier") << "noid.txt" << QByteArray(noIdSatdefs) << "Configuration loaded"
                                       << QByteArray(noIdSatdefs) << NoneString << "1";
        QTest::newRow("rejected file") << "bad.txt" << QByteArray(badSatdefs) << "Failed to load configuration" << valid
                                       << "CS-2024-07" << "3";
        QTest::newRow("empty file") << "empty.txt" << QByteArray() << "Configuration loaded" << QByteArray() << NoneString
                                    << "0";
        QTest::newRow("too large") << "huge.txt" << QByteArray(2 * 1024 * 1024, '#') << "Failed to load configuration"
                                   << valid << "CS-2024-07" << "3";
        QTest::newRow("missing") << "missing.txt" << QByteArray() << "Failed to find specified file" << valid
                                 << "CS-2024-07" << "3";
        QTest::newRow("directory") << "adir" << QByteArray() << "Failed to rename temporary file" << valid
                                   << "CS-2024-07" << "3";
        QTest::newRow("the kept file") << "" << QByteArray() << "Configuration loaded" << valid << "CS-2024-07" << "3";
    }
    void satdefsUpdate()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, contents);
        QFETCH(QString, status);
        QFETCH(QByteArray, kept);
        QFETCH(QString, id);
        QFETCH(QString, count);
        captured_t app;
        dlgUpdateSatdefsFile_t dialog(app.context.get(), nullptr);
        const QString target = dialog.destinationPath();
        QCOMPARE(target, app.context->appDataDir() + SatdefsNamePrefix);
        QDir().mkpath(app.context->appDataDir());
        writeFile(target, validSatdefs);
        dialog.loadConfig();
        QCOMPARE(dialog.currentIdLabel()->text(), QString("CS-2024-07"));
        QCOMPARE(dialog.currentSatsLabel()->text(), QString("3"));
        app.seam->clearSent();

        QTemporaryDir sources;
        QString path = target;
        if (!source.isEmpty()) {
            path = sources.path() + "/" + source;
            if (source == "adir")
                QDir().mkpath(path);
            else if (source != "missing.txt")
                writeFile(path, contents);
        }
        dialog.filePathLineEdit()->setText(path);
        // Called directly: a file that went away after it was typed keeps the
        // button enabled.
        dialog.updateConfig();

        QCOMPARE(dialog.statusText(), status);
        QCOMPARE(readFile(target), kept);
        QCOMPARE(dialog.currentIdLabel()->text(), id);
        QCOMPARE(dialog.currentSatsLabel()->text(), count);
        QCOMPARE(sentPaths(*app.seam, vorn_wire::req_satellite_definitions),
                 status == "Configuration loaded" ? QStringList{target} : QStringList());
        // Nothing is left beside the kept file.
        QCOMPARE(QDir(app.context->appDataDir()).entryList({SatdefsNamePrefix + "*"}, QDir::Files | QDir::Hidden),
                 QStringList{SatdefsNamePrefix});
    }

    // The kept file is read whenever the server reports that it is
    // initialized; a kept file the set refuses is not handed on.
    void satdefsReadOnInitialized()
    {
        captured_t app;
        dlgUpdateSatdefsFile_t dialog(app.context.get(), nullptr);
        QDir().mkpath(app.context->appDataDir());
        writeFile(dialog.destinationPath(), otherSatdefs);
        app.seam->connectAndInitialize();
        QCOMPARE(dialog.statusText(), QString("Configuration loaded"));
        QCOMPARE(dialog.currentIdLabel()->text(), QString("CS-2025-01"));
        QCOMPARE(sentPaths(*app.seam, vorn_wire::req_satellite_definitions), QStringList{dialog.destinationPath()});
        writeFile(dialog.destinationPath(), badSatdefs);
        app.seam->clearSent();
        app.seam->connectAndInitialize();
        QCOMPARE(dialog.statusText(), QString("Failed to load configuration"));
        QCOMPARE(dialog.currentIdLabel()->text(), QString("CS-2025-01"));
        QVERIFY(sentPaths(*app.seam, vorn_wire::req_satellite_definitions).isEmpty());
    }

    // The correction-service configuration is checked, copied over "WQL_OTI"
    // through a temporary file and handed to the server; the dialog shows
    // what the server reports, "Configuration loaded" once per read, and a
    // refusal as a failure.
    void wqlOtiUpdate()
    {
        captured_t app;
        dlgUpdateWqlOtiFile_t dialog(app.context.get(), nullptr);
        QCOMPARE(dialog.windowTitle(), QString("Update WQL OTI Config File"));
        const QString target = dialog.destinationPath();
        QCOMPARE(target, app.context->appDataDir() + "WQL_OTI");
        QCOMPARE(dialog.statusText(), QString());
        QCOMPARE(dialog.currentIdLabel()->text(), NoneString);
        QCOMPARE(dialog.currentServersLabel()->text(), QString("0"));
        // Nothing kept yet: nothing is asked for and nothing has failed.
        QFile::remove(target);
        app.seam->clearSent();
        app.seam->connectAndInitialize();
        QVERIFY(sentPaths(*app.seam, vorn_wire::req_correction_file).isEmpty());
        QCOMPARE(dialog.statusText(), QString());
        QDir().mkpath(app.context->appDataDir());
        writeFile(target, oldWqlOti);

        // A file the server would refuse never replaces the kept one.
        const QString corrupt = dir.path() + "/corrupt.cfg";
        writeFile(corrupt, "config_id=OTI-9\nserver=ip.example:0\n");
        app.seam->clearSent();
        dialog.filePathLineEdit()->setText(corrupt);
        dialog.updateButton()->click();
        QCOMPARE(dialog.statusText(), QString("Failed to load configuration"));
        QCOMPARE(readFile(target), QByteArray(oldWqlOti));
        QVERIFY(sentPaths(*app.seam, vorn_wire::req_correction_file).isEmpty());

        const QString source = dir.path() + "/servers.cfg";
        writeFile(source, newWqlOti);
        dialog.filePathLineEdit()->setText(source);
        dialog.updateButton()->click();
        QCOMPARE(readFile(target), QByteArray(newWqlOti));
        QCOMPARE(sentPaths(*app.seam, vorn_wire::req_correction_file), QStringList{target});
        QCOMPARE(QDir(app.context->appDataDir()).entryList({"WQL_OTI*"}, QDir::Files | QDir::Hidden), QStringList{"WQL_OTI"});
        // Nothing is shown as loaded before the server answers.
        QCOMPARE(dialog.statusText(), QString());
        QCOMPARE(dialog.currentIdLabel()->text(), NoneString);
        reportWql(app, target, "OTI-2", 2);
        QCOMPARE(dialog.statusText(), QString("Configuration loaded"));
        QCOMPARE(dialog.currentIdLabel()->text(), QString("OTI-2"));
        QCOMPARE(dialog.currentServersLabel()->text(), QString("2"));
        QCOMPARE(app.controller()->wqlIpPath(), target);
        QCOMPARE(app.controller()->wqlIpServers().front().host, std::string("h0.example"));

        dialog.updateUi();
        QCOMPARE(dialog.statusText(), QString());
        reportWql(app, target, "OTI-2", 2);
        QCOMPARE(dialog.statusText(), QString());
        dialog.loadConfig();
        reportWql(app, target, "OTI-2", 2);
        QCOMPARE(dialog.statusText(), QString("Configuration loaded"));

        // The server's refusal is a failure and keeps what was shown.
        dialog.loadConfig();
        app.seam->injectEvent(vorn_wire::route_server, vorn_wire::ev_error,
                              vorn_wire::payload_bytes(vorn_wire::error_ev_t{vorn_wire::req_correction_file, "bad"}));
        QCOMPARE(dialog.statusText(), QString("Failed to load configuration"));
        QCOMPARE(dialog.currentIdLabel()->text(), QString("OTI-2"));

        // A failed copy keeps the kept file; the kept file itself is a reload.
        dialog.filePathLineEdit()->setText(dir.path());
        dialog.updateButton()->click();
        QCOMPARE(dialog.statusText(), QString("Failed to rename temporary file"));
        QCOMPARE(readFile(target), QByteArray(newWqlOti));
        app.seam->clearSent();
        dialog.filePathLineEdit()->setText(target);
        dialog.updateButton()->click();
        QCOMPARE(readFile(target), QByteArray(newWqlOti));
        QCOMPARE(sentPaths(*app.seam, vorn_wire::req_correction_file), QStringList{target});

        // Read again when the server is initialized.
        app.seam->clearSent();
        app.seam->connectAndInitialize();
        QCOMPARE(sentPaths(*app.seam, vorn_wire::req_correction_file), QStringList{target});
    }

    // A dropped file puts its path into the field (the last of several);
    // only drags that carry URLs are taken.
    void dropPutsPath()
    {
        dragNDropLineEdit_t edit;
        QVERIFY(edit.acceptDrops());
        QMimeData text;
        text.setText("not a file");
        QDragEnterEvent enterText(QPoint(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        enterText.setAccepted(false);
        QCoreApplication::sendEvent(&edit, &enterText);
        QVERIFY(!enterText.isAccepted());

        QMimeData files;
        files.setUrls({QUrl::fromLocalFile("/tmp/a.cfg"), QUrl::fromLocalFile("/tmp/dir/b.cfg")});
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QCoreApplication::sendEvent(&edit, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &drop);
        QCOMPARE(edit.text(), QString("/tmp/dir/b.cfg"));
    }

    // The main window offers both dialogs from its Settings menu; they open
    // from there, and the window with them open closes and goes cleanly.
    void mainWindowEntries()
    {
        auto *context = new context_t(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        testSeam_t seam(context->controllerContext()->controller());
        auto *window = new baseMainWindow_t(context, nullptr);
        window->initialize();
        QMenu *settings = nullptr;
        for (QMenu *m : window->findChildren<QMenu *>())
            if (m->title() == "Settings")
                settings = m;
        QVERIFY(settings);
        QStringList entries;
        for (QAction *a : settings->actions())
            entries << (a->isSeparator() ? QString("|") : a->text());
        QCOMPARE(entries, QStringList({"Reset Settings", "|", "Update WQL OTI...", "|", "Time Device Settings"}));
        QAction *wql = settings->actions().at(2);
        QAction *time = settings->actions().at(4);
        QCOMPARE(wql->statusTip(), QString("Update the WQL OTI Configuration"));
        auto *wqlDialog = window->findChild<dlgUpdateWqlOtiFile_t *>();
        auto *timeDialog = window->findChild<dlgTimeDevice_t *>();
        QVERIFY(wqlDialog && timeDialog);
        QVERIFY(!wqlDialog->isVisible() && !timeDialog->isVisible());
        wql->trigger();
        time->trigger();
        QVERIFY(wqlDialog->isVisible());
        QVERIFY(timeDialog->isVisible());
        // as pages they are titled by their menu entries
        QCOMPARE(wqlDialog->windowTitle(), QString("Update WQL OTI"));
        QCOMPARE(timeDialog->windowTitle(), QString("Time Device Settings"));
        // The server reports itself initialized while they are open (the
        // kept file is read again); then the window closes and is deleted
        // with its context.
        QDir().mkpath(context->appDataDir());
        writeFile(wqlDialog->destinationPath(), newWqlOti);
        seam.connectAndInitialize();
        QCOMPARE(sentPaths(seam, vorn_wire::req_correction_file), QStringList{wqlDialog->destinationPath()});
        QPointer<dlgUpdateWqlOtiFile_t> wqlGone(wqlDialog);
        QPointer<dlgTimeDevice_t> timeGone(timeDialog);
        window->closeAll();
        QVERIFY(!wqlDialog->isVisible() && !timeDialog->isVisible());
        delete window;
        QVERIFY(!wqlGone && !timeGone);
        deleteLaterNow();
    }

    // Against the server: the choice made in the dialog reaches the server
    // (a second client is told it), a choice made by another client shows in
    // the dialog, and the satellite definitions are handed over whole.
    void withServer()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/config.sock").toUtf8());
        // The simulator counts as a time source for this run only.
        timeSimInfo_t timeSim(deviceInfoSim_t::instance());
        allDeviceInfo_t::instance().add(&timeSim);
        struct restore_t
        {
            ~restore_t() { allDeviceInfo_t::instance().add(&deviceInfoSim_t::instance()); }
        } restore;
        context_t context(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        context.stopClock();
        auto *cc = context.controllerContext();
        cc->setPortSettleInterval(100);
        remoteController_t *controller = cc->controller();
        controller->setServerArguments({"--no-serial"});
        dlgTimeDevice_t timeDialog(&context, nullptr);
        dlgUpdateSatdefsFile_t satdefsDialog(&context, nullptr);
        dlgUpdateWqlOtiFile_t wqlDialog(&context, nullptr);
        QSignalSpy ready(cc, &controllerContext_t::controllerReady);
        controller->connect();
        QVERIFY(ready.wait(20000));

        remotePort_t *pty = nullptr;
        for (remotePort_t *p : controller->allPorts())
            if (p->info().pseudoTerminal)
                pty = p;
        QVERIFY(pty);
        pty->loadDevice(deviceNameSim, "Sim T");
        QTRY_VERIFY_WITH_TIMEOUT(pty->device() && pty->device()->type() == deviceNameSim, 20000);
        QTRY_VERIFY(timeDialog.timeDeviceSelectWidget()->offeredDevices().contains(pty->id()));

        timeDialog.timeDeviceSelectWidget()->selectDevice(int(pty->id()));
        timeDialog.submit();
        QCOMPARE(timeDialog.timeDeviceLabel()->text(), QString("Sim T"));

        // Another client learns the choice from the server as it joins, and
        // its own choice comes back to the dialog.
        remoteController_t other;
        QObject::connect(&other, &remoteController_t::connected, &other, &remoteController_t::reportInitUi);
        QSignalSpy otherReady(&other, &remoteController_t::initialized);
        other.connect();
        QVERIFY(otherReady.wait(20000));
        QCOMPARE(other.timeDevicePortId(), int(pty->id()));
        other.setTimeDevicePortId(-1);
        QTRY_COMPARE_WITH_TIMEOUT(controller->timeDevicePortId(), -1, 20000);
        QCOMPARE(timeDialog.timeDeviceLabel()->text(), NoDataString);
        QCOMPARE(timeDialog.timeDeviceSelectWidget()->selectedDevice(), deviceSelectWidget_t::NoDevice);

        // Satellite definitions: a refused file is not handed over and the
        // kept one stays; a good one replaces it and the server takes it.
        QSignalSpy serverErrors(controller, &remoteController_t::serverError);
        const QString good = dir.path() + "/server-good.txt";
        const QString bad = dir.path() + "/server-bad.txt";
        writeFile(good, validSatdefs);
        writeFile(bad, badSatdefs);
        satdefsDialog.filePathLineEdit()->setText(good);
        satdefsDialog.updateConfig();
        QCOMPARE(satdefsDialog.statusText(), QString("Configuration loaded"));
        QCOMPARE(corrSatSet_t::instance().configId(), std::string("CS-2024-07"));
        satdefsDialog.filePathLineEdit()->setText(bad);
        satdefsDialog.updateConfig();
        QCOMPARE(satdefsDialog.statusText(), QString("Failed to load configuration"));
        QCOMPARE(readFile(satdefsDialog.destinationPath()), QByteArray(validSatdefs));
        // A round trip after both: the server answered neither with an error.
        QSignalSpy sizeAnswer(controller, &remoteController_t::rotSampleSizeUpdated);
        controller->queryRotSampleSize();
        QVERIFY(sizeAnswer.wait(20000));
        QCOMPARE(serverErrors.count(), 0);

        // The correction-server configuration: the server reads it, the
        // dialog and the other client show the same identifier and servers,
        // and a corrupt file the server is asked for leaves both as they were.
        const QString wql = dir.path() + "/server-oti.cfg";
        writeFile(wql, newWqlOti);
        QSignalSpy otherWql(&other, &remoteController_t::wqlIpConfigUpdated);
        wqlDialog.filePathLineEdit()->setText(wql);
        wqlDialog.updateConfig();
        QTRY_COMPARE_WITH_TIMEOUT(wqlDialog.statusText(), QString("Configuration loaded"), 20000);
        QCOMPARE(wqlDialog.currentIdLabel()->text(), QString("OTI-2"));
        QCOMPARE(wqlDialog.currentServersLabel()->text(), QString("2"));
        QVERIFY(otherWql.count() > 0 || otherWql.wait(20000));
        QCOMPARE(other.wqlIpId(), std::string("OTI-2"));
        QCOMPARE(other.wqlIpServers().size(), std::size_t(2));
        QCOMPARE(other.wqlIpServers()[1].host, std::string("10.1.2.3"));
        QCOMPARE(other.wqlIpServers()[1].port, 2102u);
        QCOMPARE(other.wqlIpPath(), wqlDialog.destinationPath());
        const QString serverCopy = context.appDataDir() + "hobrak/wql_ip.cfg";
        QCOMPARE(readFile(serverCopy), QByteArray(newWqlOti));

        const QString corrupt = dir.path() + "/server-oti-bad.cfg";
        writeFile(corrupt, "config_id=OTI-3\nserver=h.example:70000\n");
        QSignalSpy refused(controller, &remoteController_t::wqlIpConfigError);
        QSignalSpy updated(controller, &remoteController_t::wqlIpConfigUpdated);
        controller->readWqlIpConfig(corrupt);
        QVERIFY(refused.wait(20000));
        QVERIFY(refused.first().first().toString().contains("bad server port"));
        QCOMPARE(wqlDialog.statusText(), QString("Failed to load configuration"));
        QCOMPARE(updated.count(), 0);
        QCOMPARE(controller->wqlIpId(), std::string("OTI-2"));
        QCOMPARE(readFile(serverCopy), QByteArray(newWqlOti));
        QCOMPARE(readFile(wqlDialog.destinationPath()), QByteArray(newWqlOti));
    }
};

QTEST_MAIN(configDialogsTest)
#include "configDialogsTest.moc"
