// Device chooser and message lights, on devices of the client library's
// test seam.
#include "qtest_group.h"

#include <vorn_common_qt_gui/alarmsWidget.h>
#include <vorn_common_qt_gui/deviceSelectWidget.h>
#include <vorn_common_qt_gui/messageLights.h>
#include <vorn_common_qt_gui/rawMsgView.h>
#include <zqconfig/config.h>
#include <vorn_common_qt_gui/usbDriveSelectDialog.h>

#include <vorn-common-qt/deviceInfo.h>
#include <vorn-common-qt/remoteController.h>
#include <vorn-common-qt/remoteDevice.h>
#include <vorn-common-qt/testSeam.h>
#include <vorn-wire/server_protocol.h>

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace devices_cases {

using namespace vorn_common_qt_gui;
using namespace vorn_common_qt;

namespace {

// A proxy without port, whose signals the tests emit as the server would
// make it.
class kindProxy_t : public remoteDevice_t
{
public:
    // Gets the simulator's device description and null for the rest, so a signal is seen only when
    // a test emits it.
    kindProxy_t() : remoteDevice_t(deviceInfoSim_t::instance(), nullptr, nullptr) {}

    // Turns a list of kinds into one bit for each kind: {0, 5} sets bits 0 and 5 of 12. Kinds must
    // stay within 0 to 11, because setBit() does not grow the array.
    void inputKinds(std::initializer_list<int> kinds)
    {
        QBitArray bits(12);
        for (int k : kinds)
            bits.setBit(k);
        emit deviceDataReceivedUpdated(bits);
    }
    // The conversion keeps the length of the array, so control bytes and bytes above 127 get
    // through unchanged.
    void raw(const QByteArray &text) { emit rawAsciiReceived(0, text.toStdString()); }
};

} // namespace

// Drives the device widgets without a server or hardware. Where ports matter, a real controller is
// fed through the test seam, which plays the server's part: ports come, get devices, send events
// and go. Where only one device's signals matter, a kindProxy_t emits them directly. The widgets
// are then asked for their contents, and signal spies check how often they report.
class devicesTest : public QObject
{
    Q_OBJECT

private slots:
    void chooserFollowsServerAndFilters();
    void lightsShowArrivingKinds();
    void driveChooser();
    void alarmsOfAllDevices();
    void rawMessageView();
};

void devicesTest::chooserFollowsServerAndFilters()
{
    remoteController_t controller;
    testSeam_t seam(&controller);
    seam.connectAndInitialize();
    seam.addPort(1, "ttyS1", portKindSerial, "sim");
    seam.addPort(2, "ttyS2", portKindSerial, "tracker");
    seam.addPort(3, "ttyS3"); // no device loaded

    deviceSelectWidget_t chooser;
    QSignalSpy changed(&chooser, &deviceSelectWidget_t::selectedDeviceChanged);
    // 255 is what the chooser returns for "no device", before init() as well as after a selection
    // is lost.
    QCOMPARE(chooser.selectedDevice(), 255u);
    chooser.init(&controller);
    QCOMPARE(chooser.offeredDevices(), (QList<unsigned>{1, 2}));

    // Port 1 carries the simulator and port 2 a tracker; only the simulator counts as an input
    // device, both for this filter and for the capability bit used below.
    chooser.setInputOnly(true);
    QCOMPARE(chooser.offeredDevices(), QList<unsigned>{1});
    chooser.setInputOnly(false);
    chooser.setRequiredCapabilities(0x2000, true); // input devices
    QCOMPARE(chooser.offeredDevices(), QList<unsigned>{1});
    // The same two bits give an empty list when passed with true and both devices when passed with
    // false, so the second argument changes how the bits are matched.
    chooser.setRequiredCapabilities(0x1000 | 0x80, true);
    QCOMPARE(chooser.offeredDevices(), QList<unsigned>{});
    chooser.setRequiredCapabilities(0x1000 | 0x80, false);
    QCOMPARE(chooser.offeredDevices(), (QList<unsigned>{1, 2}));

    chooser.selectDevice(2);
    QCOMPARE(chooser.selectedDevice(), 2u);
    // The spy has been listening since before init(), so a count of one also shows that filling
    // and filtering the list reported no change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toUInt(), 2u);
    chooser.selectDevice(7); // not offered: none
    // An unknown port does not leave the old choice standing: port 2 was selected and is dropped.
    QCOMPARE(chooser.selectedDevice(), 255u);
    chooser.selectDevice(1);
    chooser.selectNone();
    QCOMPARE(chooser.selectedDevice(), 255u);

    // A device loaded later joins; the chosen one that goes away leaves none.
    seam.loadDevice(3, "sim", "base");
    QCOMPARE(chooser.offeredDevices(), (QList<unsigned>{1, 2, 3}));
    // Items count from 0, yet the third device sits at item 3, so one entry comes before the
    // devices. The text is the name given when the device was loaded.
    QCOMPARE(chooser.findChild<QComboBox *>()->itemText(3), QString("base"));
    chooser.selectDevice(3);
    // Drops the signals of the selection just made, so the count below belongs to the deletion
    // alone. Losing the port changes both the list and the choice but is reported once.
    changed.clear();
    seam.deletePort(3);
    QCOMPARE(chooser.offeredDevices(), (QList<unsigned>{1, 2}));
    QCOMPARE(chooser.selectedDevice(), 255u);
    QCOMPARE(changed.count(), 1);
}

void devicesTest::lightsShowArrivingKinds()
{
    // Declared before the page, so the proxy outlives the lights that listen to it.
    kindProxy_t proxy;
    QWidget page;
    auto *gga = new QLabel("--", &page);
    auto *other = new QLabel("--", &page);
    auto *lights = new messageLights_t(&proxy, &page);
    // 100 ms keeps the test short. The wait further down allows 2000 ms, so a slow machine does
    // not fail it.
    lights->setHoldTime(100);
    lights->addLight(0, gga);
    lights->addLight(11, other);
    QVERIFY(!lights->isLit(0));
    QVERIFY(!gga->pixmap().isNull()); // the "--" becomes an unlit light
    proxy.inputKinds({0, 5}); // kind 5 has no light: ignored
    QVERIFY(lights->isLit(0));
    QVERIFY(!lights->isLit(11));
    // The state is mirrored in the label's "lit" property, which must follow isLit() in both
    // directions.
    QVERIFY(gga->property("lit").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!lights->isLit(0), 2000); // goes out after the hold time
    QVERIFY(!gga->property("lit").toBool());
}

void devicesTest::driveChooser()
{
    QTemporaryDir media;
    usbDriveManager_t *manager = usbDriveManager_t::create(this);
    // An empty temporary directory stands in for the place where drives are mounted; each
    // directory made inside it then appears as a drive.
    manager->setMediaRoots({media.path()}, false);
    usbDriveSelectDialog_t dialog(manager);
    QVERIFY(dialog.drives().isEmpty());
    QSignalSpy selected(&dialog, &usbDriveSelectDialog_t::driveSelected);
    dialog.accept(); // nothing to choose: stays open, nothing selected
    QCOMPARE(selected.count(), 0);

    QVERIFY(QDir(media.path()).mkdir("KEY"));
    QVERIFY(QDir(media.path()).mkdir("LOGS"));
    manager->refresh(); // the dialog follows the manager
    QCOMPARE(dialog.drives().size(), 2);
    dialog.show();
    // Choosing a row completes the dialog: the drive is reported once and the dialog closes, with
    // no separate accept(). Row 1 is the second of KEY and LOGS.
    dialog.selectRow(1);
    QCOMPARE(selected.count(), 1);
    const auto drive = selected.first().first().value<usbDrive_t>();
    QCOMPARE(drive.label(), QString("LOGS"));
    QCOMPARE(drive.mountPoint(), media.filePath("LOGS"));
    QVERIFY(!dialog.isVisible());
    // Deleted while the dialog still exists, so the dialog has to survive losing its manager.
    delete manager;
}

void devicesTest::alarmsOfAllDevices()
{
    remoteController_t controller;
    testSeam_t seam(&controller);
    seam.connectAndInitialize();
    seam.addPort(1, "ttyS1", portKindSerial, "sim");
    alarmsWidget_t alarms(&controller);
    QSignalSpy state(&alarms, &alarmsWidget_t::alarmStateChanged);
    QVERIFY(!alarms.alarmState());
    // Encodes the alarm flags as a wire message and injects it, so the decoding is exercised too.
    // The position in each list is the alarm's number, and a report replaces what the same port
    // sent before.
    auto raise = [&seam](unsigned port, std::vector<bool> general, std::vector<bool> device) {
        vorn_wire::alarms_ev_t ev;
        ev.general = general;
        ev.device = device;
        seam.injectEvent(port, vorn_wire::ev_alarms, vorn_wire::payload_bytes(ev));
    };
    raise(1, {true, false}, {true});
    // One general and one device alarm are set and the second general flag is clear, which makes
    // two. Both came in one report, hence the single state signal.
    QCOMPARE(alarms.alarmCount(), 2);
    QVERIFY(alarms.alarmState());
    QCOMPARE(state.count(), 1);
    QVERIFY(state.last().first().toBool());
    // Each text starts with the device's name, and a port's general alarms come before its device
    // alarms.
    QCOMPARE(alarms.alarmTexts(),
             (QStringList{"Simulator: " + alarmsWidget_t::generalAlarmText(0),
                          "Simulator: " + deviceInfoSim_t::instance().alarmText(0)}));
    // A port added later is followed too.
    seam.addPort(2, "ttyS2", portKindSerial, "sim");
    raise(2, {false, true}, {});
    // Two alarms from port 1 and one from port 2; a report from one port leaves the other's alarms
    // alone.
    QCOMPARE(alarms.alarmCount(), 3);
    // Every report comes with the state, which goes off with the last alarm.
    raise(1, {false, false}, {false});
    // Port 1 is quiet now but port 2 still has its alarm, so the shared state stays on until that
    // one ends as well.
    QVERIFY(alarms.alarmState());
    raise(2, {false, false}, {});
    QVERIFY(!alarms.alarmState());
    QVERIFY(!state.last().first().toBool());
    // A port that goes away takes its alarms with it.
    raise(2, {true}, {});
    QVERIFY(alarms.alarmState());
    seam.deletePort(2);
    QVERIFY(!alarms.alarmState());
    // the simulator's informational alarm is listed without an alarm state
    raise(1, {false}, {true});
    // The count and the state are separate: an alarm can be listed and counted without turning the
    // state on.
    QCOMPARE(alarms.alarmCount(), 1);
    QVERIFY(!alarms.alarmState());
}

void devicesTest::rawMessageView()
{
    kindProxy_t proxy;
    rawMsgViewWidget_t view;
    view.setDevice(&proxy);
    rawMsgViewConfig_t config;
    // With timestamps the lines would differ on each run and could not be compared as fixed text.
    config.showTimestamps = false;
    view.setConfig(config);
    // The line ending closes the line and is not shown. The next chunk has none and still forms a
    // line of its own.
    proxy.raw("$GPGGA,1*00\r\n");
    // The literal is split because "A" is a hex digit and would otherwise be read as part of the
    // escape before it. The explicit length makes it three bytes.
    proxy.raw(QByteArray("\x01\xff" "A", 3)); // control bytes made visible
    QCOMPARE(view.lines(), (QStringList{"$GPGGA,1*00", "<01><ff>A"}));
    config.format = rawMsgViewConfig_t::formatHex;
    view.setConfig(config);
    proxy.raw("AB");
    QCOMPARE(view.lines().last(), QString("41 42"));
    config.paused = true;
    view.setConfig(config);
    proxy.raw("ignored");
    // Two text lines and one hex line. What arrives during a pause is dropped, while lines already
    // shown survive each change of settings.
    QCOMPARE(view.lines().size(), 3);
    // The view keeps at most the configured lines (the record is bounded).
    config = rawMsgViewConfig_t();
    config.maxLines = 3; // below the least: 10
    view.setConfig(config);
    // setConfig() raises too small a limit to 10 and keeps the raised value, so config() may
    // differ from what was passed in.
    QCOMPARE(view.config().maxLines, 10);
    for (int i = 0; i < 25; ++i)
        proxy.raw("x");
    // 25 new lines on top of the 3 old ones leave 10: the oldest go first as new ones arrive.
    QCOMPARE(view.lines().size(), 10);

    // Settings under the host's prefix, read back over other values.
    zqconfig::config_t store;
    rawMsgViewConfig_t saved;
    saved.maxLines = 2000;
    saved.format = rawMsgViewConfig_t::formatHex;
    saved.setConfig(&store, "port_3_monitor_");
    for (const std::string &key : store.keys())
        QVERIFY(QString::fromStdString(key).startsWith("port_3_monitor_"));
    rawMsgViewConfig_t loaded;
    loaded.showTimestamps = false;
    loaded.loadConfig(&store, "port_3_monitor_");
    QCOMPARE(loaded, saved);
    // Loading treats a low limit differently from setConfig(): 5 is not raised to 10 but ignored,
    // and the 2000 already there stays.
    store.set("port_3_monitor_raw_max_lines", 5); // unusable: the value stays
    loaded.loadConfig(&store, "port_3_monitor_");
    QCOMPARE(loaded.maxLines, 2000);

    rawMsgViewConfigDialog_t dialog;
    dialog.configWidget()->setConfig(saved);
    // Filling the dialog's fields and reading them back must lose nothing, or opening the dialog
    // and confirming would alter the settings.
    QCOMPARE(dialog.configWidget()->getConfig(), saved);
}

} // namespace devices_cases

using devices_cases::devicesTest;

SUITE_QTEST_CLASS(devicesTest)
#include "devices_test.moc"
