// The device and main-window dialogs with a controller in capture mode:
// the open-port dialog's rules, port list and requests, the add-device and
// properties dialogs' names, the logging dialog's modes, paths and what it
// sends, and screenshots of them.

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceInformationGroupBox.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dlgDeviceProperties.h"
#include "tarsel/dlgLogData.h"
#include "tarsel/dlgOpenPort.h"
#include "tarsel/dlgSatelliteSkyPlot.h"
#include "tarsel/dlgSatelliteSkyPlotConfig.h"
#include "tarsel/dlgScatterPlot.h"
#include "tarsel/mainDialogs.h"

#include "dalrek_family/family_data.h"
#include "hemisphere_family/family_data.h"
#include "misket_family/family_data.h"
#include "pannix_family/family_data.h"
#include "vorn-common-qt/almanac.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/msg.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn-wire/codec.h"
#include "vorn-wire/server_protocol.h"
#include "vorn_common_qt_gui/alarmsWidget.h"
#include "vorn_common_qt_gui/baseGraphWidget.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/helpLink.h"
#include "vorn_common_qt_gui/satellitePlotWidget.h"
#include "vorn_common_qt_gui/signalCell.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "zqconfig/config.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QFontMetrics>
#include <QTreeWidget>
#include <QStyle>
#include <QTextBrowser>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace tarsel;
using namespace vorn_common_qt;

namespace {

struct captured_t
{
    std::unique_ptr<context_t> context;
    std::unique_ptr<testSeam_t> seam;
    captured_t()
    {
        context.reset(new context_t(appTypeTarsel, "resource/Tarsel", "10.4.0", false, ""));
        context->stopClock();
        seam.reset(new testSeam_t(context->controllerContext()->controller()));
        seam->connectAndInitialize();
    }
    ~captured_t()
    {
        deviceStore_t::instance()->closeAllDevices();   // closes and deletes them
    }
    device_t *window(const QString &name, const QString &type = QStringLiteral("Simulator"))
    {
        auto *dev = new device_t(context.get(), type, nullptr);
        dev->initialize();
        dev->setDeviceName(name);
        dev->setDeviceColor(Qt::red);
        deviceStore_t::instance()->addDevice(dev);
        return dev;
    }
    // A window whose simulator device sits on port 0 ("PTY1").
    device_t *connectedWindow(const QString &name)
    {
        seam->addPort(0, "PTY1");
        device_t *dev = window(name);
        dev->setPortId(0);
        seam->loadDevice(0, deviceNameSim, name.toStdString());
        dev->setPort(seam->controller()->port(0));
        return dev;
    }
};

template <typename T>
T *pageDialog(device_t *device)
{
    for (auto *page : device->pageGroup()->pages())
        if (auto *d = qobject_cast<T *>(page->widget()))
            return d;
    return nullptr;
}

// A main window on a context of its own (the window owns it), connected
// through a test seam, that saves and loads its settings as it does once the
// server is ready.
struct readyWindow_t : baseMainWindow_t
{
    using baseMainWindow_t::baseMainWindow_t;
    using baseMainWindow_t::setConfigOpInProgress;
};

struct readyMainWindow_t
{
    context_t *context = new context_t(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
    testSeam_t seam{context->controllerContext()->controller()};
    readyWindow_t *window = nullptr;

    readyMainWindow_t()
    {
        context->stopClock();
        seam.connectAndInitialize();
    }
    // The main window, initialised; `configDone` ends the start's
    // configuration step at once, as the loaders do once they are through.
    readyWindow_t *open(bool configDone = true)
    {
        window = new readyWindow_t(context, nullptr);
        window->initialize();
        if (configDone)
            window->setConfigOpInProgress(false);
        return window;
    }
};

// Runs `action`; the warning boxes it opens are read and closed. Returns
// "title|text" of each, in order.
QStringList warnings(const std::function<void()> &action)
{
    QStringList seen;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen << box->windowTitle() + "|" + box->text();
            // a question is answered No / Cancel
            if (auto *b = box->button(QMessageBox::Cancel))
                b->click();
            else
                box->done(QMessageBox::Ok);
        }
    });
    closer.start();
    action();
    closer.stop();
    return seen;
}

void screenshot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    w->show();
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + "/" + name + ".png"));
}

// A display datum a fixed latitude away from the input datum, changed at
// will, as the geodetic settings change theirs.
// The server's almanacs of one constellation: (satellite, healthy) pairs.
void injectAlmanacs(testSeam_t &seam, std::uint8_t constellation, const QList<QPair<int, bool>> &sats)
{
    std::vector<std::uint8_t> bytes;
    vorn_wire::writer_t w(bytes);
    w.put_u8(constellation);
    w.put_u32(std::uint32_t(sats.size()));
    for (const auto &s : sats) {
        if (constellation == 0) {
            w.put_u8(std::uint8_t(s.first));
            w.put_u8(s.second ? 0 : 1);  // health 0: healthy
            w.put_u16(2290);
            w.put_u32(0);
            for (int k = 0; k < 9; ++k)
                w.put_double(0.0);
        } else if (constellation == 1) {
            w.put_u8(std::uint8_t(s.first));  // slot
            w.put_bool(s.second);
            w.put_u16(8);    // N4
            w.put_u16(100);  // NA
            for (int k = 0; k < 8; ++k)
                w.put_double(0.0);
        } else {
            w.put_u16(std::uint16_t(s.first));
            w.put_bool(s.second);
        }
    }
    seam.injectEvent(vorn_wire::route_server, vorn_wire::ev_almanacs, bytes);
}

// A satellite in a tracking record: the server's id, where it stands
// (radians) and the levels of its two signals (dB-Hz).
struct trackedSat_t
{
    int id;
    double azimuth;
    double elevation;
    double level1 = 40.0;
    double level2 = 35.0;
};

void injectTrackedSats(testSeam_t &seam, std::uint32_t system, const QList<trackedSat_t> &sats)
{
    std::vector<std::uint8_t> bytes;
    vorn_wire::writer_t w(bytes);
    w.put_u32(system);
    w.put_u32(std::uint32_t(sats.size()));
    for (const trackedSat_t &s : sats) {
        w.put_u8(std::uint8_t(s.id));
        w.put_float(float(s.azimuth));
        w.put_float(float(s.elevation));
        w.put_bool(true);
        w.put_float(float(s.level1));
        w.put_bool(true);
        w.put_float(float(s.level2));
    }
    seam.injectRecord(0, 13, dataTimestamp(), bytes);
}

// A satellite-tracking record of one system with the server's ids.
void injectTracking(testSeam_t &seam, std::uint32_t system, const QList<int> &ids)
{
    QList<trackedSat_t> sats;
    for (int id : ids)
        sats.append({id, std::fmod(system * 1.5 + id * 0.2, 6.0), 0.8});  // spread round the plot
    injectTrackedSats(seam, system, sats);
}

// The receiver's elevation mask in degrees, as port 0's driver reports it.
void injectElevationMask(testSeam_t &seam, float degrees)
{
    msgEncoder_t e;
    e << 0u << degrees;
    seam.injectEvent(0, vorn_wire::ev_elevation_mask, e.bytes());
}
// The health column of the sky list by satellite name.
QMap<QString, QString> skyListHealth(dlgSatelliteSkyPlot_t *sky)
{
    QMap<QString, QString> health;
    for (int i = 0; i < sky->satTree()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = sky->satTree()->topLevelItem(i);
        health[item->text(idColumn)] = item->text(healthColumn);
    }
    return health;
}

class shiftedConverter_t : public coordConverter_t
{
public:
    double shift = 0.0;
    bool displayPosition(const position_t &in, position_t &out) const override
    {
        out = in;
        out.lat += shift;
        return in.latValid;
    }
    bool inputPosition(const position_t &in, position_t &out) const override
    {
        out = in;
        out.lat -= shift;
        return in.latValid;
    }
};

// A display datum that takes no position.
class refusingConverter_t : public coordConverter_t
{
public:
    bool displayPosition(const position_t &, position_t &) const override { return false; }
};

QList<vorn_wire::log_config_t> sentLogConfigs(const testSeam_t &seam)
{
    QList<vorn_wire::log_config_t> out;
    for (const auto &m : seam.sent())
        if (m.key.category == vorn_wire::cat_command && m.key.type == vorn_wire::req_log_config)
            out << vorn_wire::payload_from<vorn_wire::log_config_t>(m.contents);
    return out;
}

} // namespace

class dialogsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        qunsetenv("VORN_DATA_PATH");
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
    }

    // A fresh dialog offers TCP Connect with host and port required; the
    // protocol and local-port choices force and free the others.
    void openPortNetworkRules_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("useLocal");
        QTest::addColumn<bool>("localEnabled");
        QTest::addColumn<bool>("remoteChoicesEnabled");
        QTest::addColumn<int>("useHost");
        QTest::addColumn<int>("usePort");
        QTest::newRow("TCP Connect") << 2 << 0 << true << false << 1 << 1;
        QTest::newRow("TCP Listen") << 1 << 1 << false << true << 1 << 1;
        QTest::newRow("UDP without local port") << 0 << 0 << true << false << 1 << 1;
        QTest::newRow("UDP with local port") << 0 << 1 << true << true << 1 << 1;
    }
    void openPortNetworkRules()
    {
        QFETCH(int, protocol);
        QFETCH(int, useLocal);
        QFETCH(bool, localEnabled);
        QFETCH(bool, remoteChoicesEnabled);
        QFETCH(int, useHost);
        QFETCH(int, usePort);
        captured_t app;
        device_t *dev = app.window("Net A");
        auto *dlg = pageDialog<dlgOpenPort_t>(dev);
        QVERIFY(dlg);
        QCOMPARE(dlg->combo("protoCombo")->currentText(), QString("TCP Connect"));
        QCOMPARE(dlg->combo("useRemoteHostCombo")->currentIndex(), 1);
        QVERIFY(dlg->serialButton() && dlg->ethernetButton());
        dlg->combo("protoCombo")->setCurrentIndex(protocol);
        dlg->combo("useLocalPortCombo")->setCurrentIndex(useLocal);
        QCOMPARE(dlg->combo("useLocalPortCombo")->currentIndex(), useLocal);
        QCOMPARE(dlg->combo("useLocalPortCombo")->isEnabled(), localEnabled);
        QCOMPARE(dlg->combo("useRemoteHostCombo")->isEnabled(), remoteChoicesEnabled);
        QCOMPARE(dlg->combo("useRemotePortCombo")->isEnabled(), remoteChoicesEnabled);
        QCOMPARE(dlg->combo("useRemoteHostCombo")->currentIndex(), useHost);
        QCOMPARE(dlg->combo("useRemotePortCombo")->currentIndex(), usePort);
        QCOMPARE(dlg->lineEdit("localPortEdit")->isEnabled(), useLocal == 1);
        QCOMPARE(dlg->lineEdit("remoteHostEdit")->isEnabled(), useHost == 1);
    }

    // Ports a connected device holds are not offered; a disconnected
    // device's port is. Auto-detect locks the line settings.
    void openPortOffersFreePorts()
    {
        captured_t app;
        app.seam->addPort(1, "COM1");
        app.seam->addPort(2, "COM2");
        app.seam->addPort(3, "PTY1");
        app.seam->loadDevice(1, deviceNameSim, "Other");   // held by a device
        device_t *dev = app.window("Mine");
        auto *dlg = pageDialog<dlgOpenPort_t>(dev);
        dlg->show();
        QCOMPARE(dlg->availablePortNames(), QStringList({"COM2", "PTY1"}));
        QCOMPARE(dlg->portCombo()->count(), 2);
        app.seam->loadDevice(1, deviceNameNone, "");
        dlg->hide();
        dlg->show();   // every showing offers the ports free now
        QCOMPARE(dlg->portCombo()->count(), 3);

        dlg->advancedButton()->setChecked(true);
        screenshot(dlg, "dlgOpenPort-serial");
        // the device fields, the colour last, lie wholly inside their group,
        // and the group inside the dialog
        const QWidget *group = dlg->findChild<QWidget *>("deviceGroup");
        QVERIFY(QRect(QPoint(0, 0), dlg->size()).contains(group->geometry()));
        for (const char *name : {"typeCombo", "nameLineEdit", "colorButton"}) {
            const QWidget *w = group->findChild<QWidget *>(name);
            QVERIFY2(group->contentsRect().contains(w->geometry()),
                     qPrintable(QStringLiteral("%1 at %2..%3 in a group of %4 (dialog %5)")
                                    .arg(name).arg(w->x()).arg(w->geometry().right())
                                    .arg(group->width()).arg(dlg->width())));
        }
        dlg->combo("autoDetectCombo")->setCurrentIndex(1);
        for (const char *name : {"baudCombo", "dataBitsCombo", "parityCombo", "stopBitsCombo"})
            QVERIFY2(!dlg->combo(name)->isEnabled(), name);
        dlg->combo("autoDetectCombo")->setCurrentIndex(0);
        QVERIFY(dlg->combo("baudCombo")->isEnabled());
        dlg->hide();
    }

    // With no free serial port, Open says so and the dialog stays: nothing
    // is asked of the server (here a Tracker whose server's only port the
    // Simulator holds).
    void openPortWithoutAFreePortSaysSo()
    {
        captured_t app;
        app.seam->addPort(1, "PTY1");
        app.seam->loadDevice(1, deviceNameSim, "Other");
        device_t *dev = app.window("Out", "Tracker");
        auto *dlg = pageDialog<dlgOpenPort_t>(dev);
        QVERIFY(dlg);
        dlg->show();
        QCOMPARE(dlg->portCombo()->count(), 0);
        app.seam->clearSent();
        QStringList shown = warnings([&] { dlg->openButton()->click(); });
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith("No Port|There is no free serial port to open"), qPrintable(shown.first()));
        QVERIFY(dlg->isVisible());
        for (const auto &m : app.seam->sent())
            QVERIFY(m.key.type != vorn_wire::req_load_device);
        QCOMPARE(int(dev->deviceStatus()), int(deviceDisconnected));
        screenshot(dlg, "dlgOpenPort-no-free-port");
        dlg->hide();
    }

    // A Tracker has no pages: the application asks its driver for nothing,
    // so what the driver says at its start (it has no source device to
    // write from) is no refusal to answer with a box: it stays in the
    // window's status bar.
    void aNoticeOfADriverWithoutPagesGoesToTheStatusBar()
    {
        captured_t app;
        app.seam->addPort(1, "PTY2");
        device_t *dev = app.window("Out", "Tracker");
        dev->setPortId(1);
        app.seam->loadDevice(1, deviceNameTracker, "Out");
        dev->setPort(app.seam->controller()->port(1));
        dev->show();
        const std::string text = "Tracker writes nothing: no source device is set; the output interval is 0.";
        QStringList boxes = warnings([&] {
            app.seam->injectEvent(1, vorn_wire::ev_error, vorn_wire::payload_bytes(vorn_wire::error_ev_t{7, text}));
            // the notice in the status bar: the window has handled the error
            QTRY_COMPARE_WITH_TIMEOUT(dev->statusBar()->currentMessage(), QString::fromStdString(text), 5000);
        });
        QCOMPARE(boxes, QStringList());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!(qobject_cast<QMessageBox *>(w) && w->isVisible()), qPrintable(w->windowTitle()));
        QCOMPARE(dev->statusBar()->currentMessage(), QString::fromStdString(text));
        screenshot(dev, "tracker-notice");
        dev->hide();
    }

    // Open: the name is checked, the dialog is hidden before the port opens
    // (so it is not saved as open), and the requests carry the choice.
    void openPortOpensAndHides()
    {
        captured_t app;
        app.seam->addPort(0, "PTY1");
        app.window("Taken");
        device_t *dev = app.window("Mine");
        auto *dlg = pageDialog<dlgOpenPort_t>(dev);
        dlg->show();
        dlg->deviceGroup()->setName("Taken");
        QStringList shown = warnings([&] { dlg->openButton()->click(); });
        QCOMPARE(shown, QStringList({"Invalid Device Name|A device with the name \"Taken\" already exists.  Please select a "
                                     "new name."}));
        QVERIFY(dlg->isVisible());

        // invalid port numbers only count on the Ethernet page
        dlg->deviceGroup()->setName("Mine");
        dlg->showEthernetPage();
        dlg->lineEdit("remotePortEdit")->setText("70000");
        shown = warnings([&] { dlg->openButton()->click(); });
        QCOMPARE(shown, QStringList({"Invalid value|Remote Port must be between 0 and 65535"}));
        dlg->showSerialPage();

        int modifiedWhileVisible = 0;
        QObject scope;
        connect(dev, &device_t::configurationModified, &scope, [&] { modifiedWhileVisible += dlg->isVisible() ? 1 : 0; });
        app.seam->clearSent();
        dlg->portCombo()->setCurrentIndex(dlg->portCombo()->findText("PTY1"));
        dlg->openButton()->click();
        QVERIFY(!dlg->isVisible());
        QCOMPARE(modifiedWhileVisible, 0);
        bool loaded = false;
        for (const auto &m : app.seam->sent())
            if (m.route == 0 && m.key.type == vorn_wire::req_load_device)
                loaded = vorn_wire::payload_from<vorn_wire::load_device_req_t>(m.contents).device_name == "Mine";
        QVERIFY(loaded);
        zqconfig::config_t cfg;
        dlg->saveSettings(cfg, 0);
        std::string visible;
        QVERIFY(cfg.getValue("port_0_dlgopenport_visible", visible));
        QCOMPARE(visible, std::string("0"));
    }

    // A device that was on one port and is disconnected keeps the port the
    // user then chooses in its open dialog, though its old port keeps
    // reporting while the dialog is open.
    void openPortKeepsTheChoiceWhileTheOldPortReports()
    {
        captured_t app;
        app.seam->addPort(1, "COM1");
        app.seam->addPort(2, "COM2");
        device_t *dev = app.window("Mine");
        auto *dlg = pageDialog<dlgOpenPort_t>(dev);
        dlg->show();
        dlg->portCombo()->setCurrentIndex(dlg->portCombo()->findText("COM1"));
        dlg->openButton()->click();
        app.seam->loadDevice(1, deviceNameSim, "Mine");
        QVERIFY(dev->port() && dev->port()->id() == 1);
        dev->disconnectPort();
        app.seam->loadDevice(1, deviceNameNone, "");
        dlg->show();
        dlg->portCombo()->setCurrentIndex(dlg->portCombo()->findText("COM2"));
        QCOMPARE(dlg->portCombo()->currentText(), QString("COM2"));
        vorn_wire::serial_cfg_t cfg;
        cfg.speed = 9600;
        for (int i = 0; i < 3; ++i) {
            app.seam->injectEvent(1, vorn_wire::ev_serial_config, vorn_wire::payload_bytes(cfg));
            QCoreApplication::processEvents();
        }
        QCOMPARE(dlg->portCombo()->currentText(), QString("COM2"));
        // Open loads the device there, under the name now given (a new name
        // rebuilds the port list on the way)
        dlg->deviceGroup()->setName("Mine on COM2");
        app.seam->clearSent();
        dlg->openButton()->click();
        QVERIFY(!dlg->isVisible());
        QList<unsigned> loadRoutes;
        for (const auto &m : app.seam->sent())
            if (m.key.type == vorn_wire::req_load_device)
                loadRoutes << m.route;
        QCOMPARE(loadRoutes, QList<unsigned>({2u}));
    }

    // A network device's dialog opens on the Network page again.
    void openPortRemembersTheNetworkPage()
    {
        captured_t app;
        device_t *dev = app.window("Net");
        auto *dlg = pageDialog<dlgOpenPort_t>(dev);
        netPortCfg_t cfg;
        cfg.enabled = true;
        cfg.protocol = 2;
        cfg.useRemoteHost = cfg.useRemotePort = true;
        cfg.remoteHost = "10.0.0.5";
        cfg.remotePort = 5017;
        dlg->setNetPortCfg(cfg);
        QVERIFY(!dlg->ethernetPageCurrent());   // the slot itself keeps the page
        dlg->show();
        QVERIFY(dlg->ethernetPageCurrent());
        QCOMPARE(dlg->lineEdit("remoteHostEdit")->text(), QString("10.0.0.5"));
        QCOMPARE(dlg->lineEdit("remotePortEdit")->text(), QString("5017"));
        screenshot(dlg, "dlgOpenPort-network");
        dlg->hide();
    }

    // "Device N" by the number of windows; a name in use is refused.
    void addDeviceNames()
    {
        captured_t app;
        dlgAddNewDevice_t dlg(app.context.get(), nullptr);
        QCOMPARE(dlg.windowTitle(), QString("Add New Device"));
        QVERIFY(dlg.typeCombo()->findText("Simulator") >= 0);
        QCOMPARE(dlg.typeCombo()->findText("None"), -1);
        app.window("Device 1");
        dlg.show();
        QCOMPARE(dlg.nameEdit()->text(), QString("Device 1"));
        QCOMPARE(dlg.deviceGroup()->color(), QColor(Qt::blue));
        QSignalSpy added(&dlg, &dlgAddNewDevice_t::addNewDevice);
        QStringList shown = warnings([&] { dlg.addButton()->click(); });
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].startsWith("Invalid Device Name|A device with the name \"Device 1\""));
        QCOMPARE(added.count(), 0);
        dlg.nameEdit()->setText("device 1");   // case counts
        dlg.typeCombo()->setCurrentText("Simulator");
        screenshot(&dlg, "dlgAddNewDevice");
        QVERIFY(warnings([&] { dlg.addButton()->click(); }).isEmpty());
        QCOMPARE(added.count(), 1);
        QCOMPARE(added[0][0].toString(), QString("Simulator"));
        QCOMPARE(added[0][1].toString(), QString("device 1"));
        QVERIFY(!dlg.isVisible());
    }

    // Each new device is offered a colour apart from those of the devices
    // there are (the first-run Simulator's blue among them), blue while no
    // device has one of its hue: the plots of all devices tell them apart.
    void addDeviceOffersColoursApart()
    {
        captured_t app;
        dlgAddNewDevice_t dlg(app.context.get(), nullptr);
        dlg.show();
        QCOMPARE(dlg.deviceGroup()->color(), QColor(Qt::blue));
        dlg.hide();
        app.window("Simulator")->setDeviceColor(QColor(0x1f, 0x77, 0xb4));
        QStringList offered;
        for (int i = 0; i < 6; ++i) {
            dlg.show();
            const QColor c = dlg.deviceGroup()->color();
            offered << c.name();
            dlg.hide();
            app.window(QStringLiteral("Rx %1").arg(i))->setDeviceColor(c);
        }
        QCOMPARE(offered, (QStringList{"#d62728", "#2ca02c", "#e6a100", "#b000b0", "#7f7f7f", "#0000ff"}));
        dlg.show();
        screenshot(&dlg, "dlgAddNewDevice-seventh");
    }

    // The add-device dialog offers the types the device server has a
    // plug-in for, once the server has named them; the properties dialog
    // still shows a window's type the server lacks.
    void addDeviceOffersServedTypes_data()
    {
        QTest::addColumn<QStringList>("served");
        QTest::addColumn<QStringList>("offered");   // empty: every type
        QTest::newRow("not told yet") << QStringList() << QStringList();
        QTest::newRow("simulator only") << QStringList{"sim"} << QStringList{"Simulator"};
        QTest::newRow("simulator and tracker") << QStringList{"tracker", "sim", "elsewhere"}
                                               << QStringList{"Simulator", "Tracker"};
    }

    void addDeviceOffersServedTypes()
    {
        QFETCH(QStringList, served);
        QFETCH(QStringList, offered);
        captured_t app;
        const int every = dlgAddNewDevice_t(app.context.get(), nullptr).typeCombo()->count();
        vorn_wire::hello_ev_t hello;
        for (const QString &t : served)
            hello.device_types.push_back(t.toStdString());
        app.seam->injectEvent(vorn_wire::route_server, vorn_wire::ev_hello, vorn_wire::payload_bytes(hello));
        dlgAddNewDevice_t dlg(app.context.get(), nullptr);
        dlg.show();
        QStringList listed;
        for (int i = 0; i < dlg.typeCombo()->count(); ++i)
            listed << dlg.typeCombo()->itemText(i);
        if (offered.isEmpty())
            QCOMPARE(listed.size(), every);
        else
            QCOMPARE(listed, offered);
        QCOMPARE(dlg.typeCombo()->currentIndex(), 0);
        screenshot(&dlg, "dlgAddNewDevice_served_" + QString::number(served.size()));

        device_t *dev = app.window("Kept", "Tracker");
        auto *props = dev->findChild<dlgDeviceProperties_t *>();
        QVERIFY(props);
        QCOMPARE(props->deviceGroup()->type(), QString("Tracker"));
    }

    // The name field of every dialog with the device group shows a name of
    // the usual length whole, not its tail.
    void deviceNameFieldShowsTheWholeName()
    {
        captured_t app;
        device_t *dev = app.window("Misket Nowhere");
        auto *props = dev->findChild<dlgDeviceProperties_t *>();
        QVERIFY(props);
        props->adjustSize();
        props->show();
        QApplication::processEvents();
        for (const QString &name : {QStringLiteral("Misket Nowhere"), QStringLiteral("Workboat Rover Starboard")}) {
            QLineEdit *edit = props->deviceGroup()->nameLineEdit();
            edit->setText(name);
            edit->setCursorPosition(name.size());
            const int need = edit->fontMetrics().horizontalAdvance(name) + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
            QVERIFY2(edit->width() >= need, qPrintable(QString("%1: %2 < %3").arg(name).arg(edit->width()).arg(need)));
        }
        screenshot(props, "dlgDeviceProperties-name");
        props->hide();
    }

    void propertiesRename()
    {
        captured_t app;
        app.window("Other");
        device_t *dev = app.window("Mine");
        auto *dlg = dev->findChild<dlgDeviceProperties_t *>();
        QVERIFY(dlg);
        QCOMPARE(dlg->deviceGroup()->name(), QString("Mine"));
        QVERIFY(!dlg->deviceGroup()->typeCombo()->isEnabled());
        dlg->show();
        dlg->deviceGroup()->setName("Other");
        QCOMPARE(warnings([&] { dlg->okButton()->click(); }).size(), 1);
        QCOMPARE(dev->deviceName(), QString("Mine"));
        dlg->deviceGroup()->setName("Mine");   // its own name is fine
        QVERIFY(warnings([&] { dlg->okButton()->click(); }).isEmpty());
        dlg->show();
        dlg->deviceGroup()->setName("Renamed");
        dlg->okButton()->click();
        QCOMPARE(dev->deviceName(), QString("Renamed"));
    }

    // The four modes and what each needs; the checks and their texts.
    void logDataChecks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("path");   // "@" is the test's folder
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("warning");
        QTest::newRow("relative folder") << 0 << "logs" << "000"
                                         << "Not Absolute Path|logs is not an absolute path.  Please enter full path";
        QTest::newRow("empty") << 1 << "" << "000" << "No Logging Directory|Please enter the full path of the directory to log to.";
        QTest::newRow("blank") << 0 << "  " << "000" << "No Logging Directory|Please enter the full path of the directory to log to.";
        QTest::newRow("empty fixed file") << 3 << "" << "000" << "No Logging File|Please enter the full path of the file to log to.";
        QTest::newRow("relative fixed file")
            << 3 << "logs/run.log" << "000" << "Not Absolute Path|logs/run.log is not an absolute path.  Please enter full path";
        QTest::newRow("file for a folder mode")
            << 2 << "@/afile" << "000" << "Not a Directory|@/afile is not a directory.  Please select a directory.";
        QTest::newRow("folder for the fixed file") << 3 << "@" << "000" << "Not a file|@ is a directory.  Please select a file.";
        QTest::newRow("age empty") << 0 << "@" << "" << "Invalid value|Age must be between 0 - 999";
        QTest::newRow("missing folder asked") << 1 << "@/new/deeper" << "001"
                                              << "New File|@/new/deeper does not exist, would you like Tarsel to create it for you?";
        QTest::newRow("daily, good") << 0 << "@" << "007" << "";
        QTest::newRow("fixed file, good") << 3 << "@/run.log" << "000" << "";
    }
    void logDataChecks()
    {
        QFETCH(int, mode);
        QFETCH(QString, path);
        QFETCH(QString, age);
        QFETCH(QString, warning);
        QTemporaryDir logs;
        {
            QFile f(logs.path() + "/afile");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        path.replace("@", logs.path());
        warning.replace("@", logs.path());
        captured_t app;
        device_t *dev = app.connectedWindow("Logger");
        auto *dlg = pageDialog<dlgLogData_t>(dev);
        QVERIFY(dlg);
        QCOMPARE(dlg->newFileCombo()->count(), 4);
        QCOMPARE(dlg->newFileCombo()->itemText(2), QString("Each Time Start Logging"));
        QCOMPARE(dlg->newFileCombo()->itemText(3), QString("Never (Fixed File Name)"));
        dlg->newFileCombo()->setCurrentIndex(mode);
        QCOMPARE(dlg->needsDirectory(), mode != 3);
        dlg->directoryEdit()->setText(path);
        dlg->ageEdit()->setText(age);
        app.seam->clearSent();
        const QStringList shown = warnings([&] { dlg->startButton()->click(); });
        if (warning.isEmpty()) {
            QVERIFY2(shown.isEmpty(), qPrintable(shown.join("; ")));
            const auto sent = sentLogConfigs(*app.seam);
            QCOMPARE(sent.size(), 1);
            QCOMPARE(int(sent[0].new_file_mode), mode);
            QCOMPARE(sent[0].delete_age, age.toUInt() * SECONDS_PER_DAY);
            QVERIFY(sent[0].enabled);
            if (mode == 3) {
                QCOMPARE(QString::fromStdString(sent[0].directory), logs.path());
                QCOMPARE(sent[0].base_name, std::string("run.log"));
            } else {
                QCOMPARE(QString::fromStdString(sent[0].directory), path);
                QCOMPARE(sent[0].base_name, std::string("Logger"));
            }
            QVERIFY(!dlg->startButton()->isEnabled());
            QVERIFY(dlg->stopButton()->isEnabled());
            QCOMPARE(dlg->findChild<QWidget *>("ageGroup")->isEnabled(), false);
        } else {
            QCOMPARE(shown.value(0), warning);
            QVERIFY(sentLogConfigs(*app.seam).isEmpty());
            QCOMPARE(dlg->directoryEdit()->text(), path);
        }
    }

    // The server's echo fills the dialog; the path check while shown.
    void logDataFollowsTheServer()
    {
        captured_t app;
        device_t *dev = app.connectedWindow("Logger");
        auto *dlg = pageDialog<dlgLogData_t>(dev);
        vorn_wire::log_config_t ev{true, false, dir.path().toStdString(), "Logger"};
        ev.new_file_mode = 1;
        ev.delete_age = 3 * SECONDS_PER_DAY;
        app.seam->injectEvent(0, vorn_wire::ev_log_config, vorn_wire::payload_bytes(ev));
        QCOMPARE(dlg->newFileCombo()->currentIndex(), 1);
        QCOMPARE(dlg->ageEdit()->text(), QString("003"));
        QCOMPARE(dlg->directoryEdit()->text(), dir.path());
        QVERIFY(dlg->stopButton()->isEnabled());
        QVERIFY(!dlg->startButton()->isEnabled());
        dlg->show();
        screenshot(dlg, "dlgLogData-logging");
        ev.enabled = false;
        app.seam->injectEvent(0, vorn_wire::ev_log_config, vorn_wire::payload_bytes(ev));
        QVERIFY(dlg->startButton()->isEnabled());

        // a typed folder that is a file is refused when editing ends; the
        // text stays to be corrected
        QFile f(dir.path() + "/plain");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QStringList shown = warnings([&] { dlg->directoryEdit()->setText(dir.path() + "/plain"); });
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].startsWith("Invalid Input|The logging method Hourly requires a directory to log to."));
        QCOMPARE(dlg->directoryEdit()->text(), dir.path() + "/plain");
        QVERIFY(!dlg->startButton()->isEnabled());
        dlg->hide();
    }

    // The dialog and the window show the state the server reports, not what
    // was asked: a set-up that failed shows its reason and logging stopped.
    // Close Port: the main list says what the window says, no port and no
    // port settings, whatever the status was.
    void closePortEmptiesTheMainListsPort_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("connected") << int(deviceConnected);
        QTest::newRow("disconnected") << int(deviceDisconnected);
    }
    void closePortEmptiesTheMainListsPort()
    {
        QFETCH(int, status);
        captured_t app;
        deviceTreeWidget_t tree;
        device_t *dev = app.connectedWindow("Closing");
        dev->setDeviceStatus(deviceStatusType_t(status));
        QCOMPARE(tree.topLevelItemCount(), 1);
        QTreeWidgetItem *row = tree.topLevelItem(0);
        QCOMPARE(row->text(deviceTreeWidget_t::portColumn), QString("PTY1"));
        dev->disconnectPort();
        const QString window = dev->findChild<QLabel *>("portLabel")->text();
        QCOMPARE(window, QString("Port: %1").arg(NoDataString));
        QCOMPARE(row->text(deviceTreeWidget_t::portColumn), NoDataString);
        QCOMPARE(row->text(deviceTreeWidget_t::settingsColumn), NoDataString);
        QCOMPARE(row->text(deviceTreeWidget_t::statusColumn), QString("Disconnected"));
    }

    void logDataShowsTheServersState_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shown");
        QTest::newRow("running") << true << "" << "Logging Active";
        QTest::newRow("stopped") << false << "" << "Logging Stopped";
        QTest::newRow("open failed") << false << "/logs/Logger.csv: is a folder, not a file"
                                     << "Logging Failed: /logs/Logger.csv: is a folder, not a file";
        QTest::newRow("no log channel") << false << "device \"Logger\" writes no log"
                                        << "Logging Failed: device \"Logger\" writes no log";
    }
    void logDataShowsTheServersState()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, error);
        QFETCH(QString, shown);
        captured_t app;
        device_t *dev = app.connectedWindow("Logger");
        auto *dlg = pageDialog<dlgLogData_t>(dev);
        QVERIFY(dlg);
        dlg->newFileCombo()->setCurrentIndex(3);
        const QString file = dir.path() + "/Logger.csv";
        dlg->directoryEdit()->setText(file);
        app.seam->clearSent();
        dlg->startButton()->click();
        QCOMPARE(sentLogConfigs(*app.seam).size(), 1);
        // running first, then what the server reports next (another
        // client's set-up that failed, say)
        vorn_wire::log_config_t ev{true, false, dir.path().toStdString(), "Logger.csv"};
        app.seam->injectEvent(0, vorn_wire::ev_log_config, vorn_wire::payload_bytes(ev));
        QVERIFY(dev->loggingActive());
        ev.enabled = enabled;
        ev.error = error.toStdString();
        app.seam->injectEvent(0, vorn_wire::ev_log_config, vorn_wire::payload_bytes(ev));
        QCOMPARE(dlg->stateLabel()->text(), shown);
        QCOMPARE(dlg->startButton()->isEnabled(), !enabled);
        QCOMPARE(dlg->stopButton()->isEnabled(), enabled);
        QCOMPARE(dev->loggingActive(), enabled);
        QCOMPARE(dlg->directoryEdit()->text(), file);
        // a failure is not answered with a stop that would clear its reason
        QVERIFY(sentLogConfigs(*app.seam).size() == 1);
        if (QByteArray(QTest::currentDataTag()) == "open failed") {
            dlg->show();
            screenshot(dlg, "dlgLogData-failed");
            dlg->hide();
        }
    }

    // The path typed into the shown dialog, checked when editing ends: what
    // is refused says what the path is, nothing is erased, and a path that
    // does not exist yet is left for Start to offer to create.
    void logDataTypedPath_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("path");   // "@" is the test's folder
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("startEnabled");
        QTest::newRow("missing folder") << 1 << "@/not/yet" << "" << true;
        QTest::newRow("missing fixed file") << 3 << "@/run.log" << "" << true;
        QTest::newRow("folder") << 0 << "@" << "" << true;
        QTest::newRow("file for a folder")
            << 0 << "@/plain" << "Invalid Input|The logging method Daily requires a directory to log to.\n@/plain is a file."
            << false;
        QTest::newRow("folder for the fixed file")
            << 3 << "@" << "Invalid Input|The logging method Never (Fixed File Name) requires a file to log to.\n@ is a directory."
            << false;
    }
    void logDataTypedPath()
    {
        QFETCH(int, mode);
        QFETCH(QString, path);
        QFETCH(QString, warning);
        QFETCH(bool, startEnabled);
        QTemporaryDir logs;
        {
            QFile f(logs.path() + "/plain");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        path.replace("@", logs.path());
        warning.replace("@", logs.path());
        captured_t app;
        device_t *dev = app.connectedWindow("Logger");
        auto *dlg = pageDialog<dlgLogData_t>(dev);
        QVERIFY(dlg);
        dlg->newFileCombo()->setCurrentIndex(mode);
        dlg->show();
        const QStringList shown = warnings([&] { dlg->directoryEdit()->setText(path); });
        if (warning.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown.join("; ")));
        else
            QVERIFY2(shown.value(0).startsWith(warning), qPrintable(shown.join("; ")));
        QCOMPARE(dlg->directoryEdit()->text(), path);
        QCOMPARE(dlg->startButton()->isEnabled(), startEnabled);
        if (QByteArray(QTest::currentDataTag()) == "missing folder")
            screenshot(dlg, "dlgLogData-missing-folder");
        dlg->hide();
    }

    // The alarms window, at the size it asks for, shows every column whole.
    void alarmsColumnsFit()
    {
        captured_t app;
        app.seam->addPort(1, "COM1");
        app.seam->loadDevice(1, deviceNameSim, "Workboat Rover Starboard");
        dlgAlarms_t dlg(app.context.get(), nullptr);
        vorn_wire::alarms_ev_t ev;
        ev.general = {true, true};
        ev.device = {true};
        app.seam->injectEvent(1, vorn_wire::ev_alarms, vorn_wire::payload_bytes(ev));
        QVERIFY(dlg.alarmsWidget()->alarmCount() >= 2);
        dlg.adjustSize();
        dlg.show();
        QApplication::processEvents();
        auto *tree = dlg.alarmsWidget()->findChild<QTreeWidget *>();
        QVERIFY(tree);
        for (int c = 0; c < tree->columnCount(); ++c) {
            int need = tree->header()->sectionSizeHint(c);
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                need = std::max(need, tree->fontMetrics().horizontalAdvance(tree->topLevelItem(i)->text(c)));
            const QRect cell = tree->header()->sectionViewportPosition(c) >= 0
                                   ? QRect(tree->header()->sectionViewportPosition(c), 0, tree->columnWidth(c), 1)
                                   : QRect();
            QVERIFY2(tree->columnWidth(c) >= need, qPrintable(QString("column %1: %2 < %3").arg(c).arg(tree->columnWidth(c)).arg(need)));
            QVERIFY2(cell.right() < tree->viewport()->width(), qPrintable(QString("column %1 ends at %2 of %3").arg(c).arg(cell.right()).arg(tree->viewport()->width())));
        }
        screenshot(&dlg, "dlgAlarms-columns");
        dlg.hide();
    }

    // The alarms window is the main window's tool window, not a window above
    // every other: a modal box open before it comes up, or opened while it
    // is up, stays the one that waits for the user. (Their order on a real
    // screen is tested under X, windowsX11Test.)
    void alarmsStayBelowAModalBox()
    {
        captured_t app;
        QWidget mainWindow;
        mainWindow.show();
        dlgAlarms_t dlg(app.context.get(), &mainWindow);
        QVERIFY(!dlg.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        for (const bool boxFirst : {true, false}) {
            QMessageBox box(QMessageBox::Warning, "Save Snapshot Incomplete", "The snapshot could not be saved.",
                            QMessageBox::Ok, &mainWindow);
            box.setWindowModality(Qt::ApplicationModal);
            if (boxFirst)
                box.show();
            dlg.show();
            if (!boxFirst)
                box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QCOMPARE(dlg.windowHandle()->transientParent(), mainWindow.windowHandle());
            QVERIFY(!dlg.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(dlg.isVisible());
            QVERIFY(box.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &box);
            box.close();
            QVERIFY(dlg.isVisible());
            dlg.hide();
        }
    }

    // Sounding alarms play the general alert sound (the shipped tone when the
    // preferences name none) and repeat; informational ones do not; a new
    // preference is used from then on.
    void alarmsSoundWithThePreferences()
    {
        captured_t app;
        app.seam->addPort(1, "COM1");
        app.seam->loadDevice(1, deviceNameSim, "Sim");
        dlgAlarms_t dlg(app.context.get(), nullptr);
        dlg.setRepeatInterval(50);
        QVERIFY(QFileInfo::exists(dlg.soundSettings().soundFile()));
        QVERIFY(dlg.soundSettings().soundFile().endsWith("sounds/general_alarm.wav"));
        QSignalSpy played(&dlg, &dlgAlarms_t::alarmSoundPlayed);
        auto raise = [&](std::vector<bool> general, std::vector<bool> device) {
            vorn_wire::alarms_ev_t ev;
            ev.general = general;
            ev.device = device;
            app.seam->injectEvent(1, vorn_wire::ev_alarms, vorn_wire::payload_bytes(ev));
        };
        raise({false}, {true});   // "Simulator mode" informs only
        QCOMPARE(dlg.alarmsWidget()->alarmCount(), 1);
        QVERIFY(!dlg.alarmState());
        QCOMPARE(played.count(), 0);
        raise({true}, {true});
        QVERIFY(dlg.alarmState());
        QCOMPARE(played.count(), 1);   // at once
        QVERIFY(dlg.repeating());
        QTRY_VERIFY(played.count() >= 3);
        dlg.show();
        screenshot(&dlg, "dlgAlarms");

        auto *prefs = vorn_common_qt_gui::guiSettings_t::get();
        const auto kept = prefs->generalAlertSoundSettings();
        prefs->setGeneralAlertSoundSettings(vorn_common_qt_gui::alertSoundSettings_t(false, dir.path() + "/x.wav", 2));
        QVERIFY(!dlg.soundSettings().enabled());
        played.clear();
        QTRY_VERIFY(played.count() >= 1);
        QVERIFY(!played.last().first().toBool());   // switched off: nothing plays
        prefs->setGeneralAlertSoundSettings(kept);
        raise({false}, {false});
        QVERIFY(!dlg.repeating());
    }

    // A receiver whose alarm flaps: the button follows every change, the
    // Alarms window comes up once, takes no focus, and a menu opened after
    // that stays open. The same alarm is new again once it has stayed off for the
    // hold time; another alarm is new at once.
    void flappingAlarmShowsTheWindowOnce()
    {
        readyMainWindow_t main;
        testSeam_t &seam = main.seam;
        baseMainWindow_t *window = main.open(false);
        QVERIFY(QTest::qWaitForWindowActive(window, 5000));
        seam.addPort(1, "COM1");
        seam.loadDevice(1, deviceNameSim, "Rover");
        dlgAlarms_t *alarms = window->dlgAlarms();
        alarms->setRepeatInterval(60000);   // one sound per state change
        const int hold = 1500;
        alarms->alarmsWidget()->setNewAlarmHold(hold);
        struct showCounter_t : QObject
        {
            int shows = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                shows += e->type() == QEvent::Show;
                return false;
            }
        } counter;
        alarms->installEventFilter(&counter);
        // the two general alarms: no communication, no navigation solution
        auto raise = [&](bool noComm, bool noNav) {
            vorn_wire::alarms_ev_t ev;
            ev.general = {noComm, noNav};
            seam.injectEvent(1, vorn_wire::ev_alarms, vorn_wire::payload_bytes(ev));
            QCoreApplication::processEvents();
        };
        QAction *button = window->findAction("Alarms...");
        QVERIFY(button);
        auto buttonShown = [&] { return window->fileToolBar()->actions().contains(button); };

        QMenu *file = nullptr;
        for (QMenu *m : window->findChildren<QMenu *>())
            if (m->title() == "File")
                file = m;
        QVERIFY(file);
        QElapsedTimer flapping;
        flapping.start();
        for (int i = 0; i < 18; ++i) {
            raise(true, false);
            QVERIFY(buttonShown());
            raise(false, false);
            QVERIFY(!buttonShown());
            QVERIFY(!alarms->isVisible());
            if (i == 0) {
                // the user opens a menu after the first alarm
                file->popup(window->mapToGlobal(QPoint(10, 10)));
                QVERIFY(QTest::qWaitForWindowExposed(file, 5000));
            }
        }
        QVERIFY2(flapping.elapsed() < hold, "the flapping took longer than the hold");
        QCOMPARE(counter.shows, 1);
        QVERIFY(QApplication::activeWindow() != alarms);
        QVERIFY(file->isVisible());
        file->hide();

        // Another alarm is new at once; the first, off for the hold, again.
        raise(true, true);
        QCOMPARE(counter.shows, 2);
        QVERIFY(alarms->QWidget::isWindow());   // its own window, not a widget in the main window
        QVERIFY(alarms->isVisible());
        QTest::qWait(50);
        screenshot(alarms, "dlgAlarms_new_alarm");
        raise(false, false);
        QTest::qWait(hold + 100);
        raise(true, false);
        QCOMPARE(counter.shows, 3);
        QVERIFY(alarms->isVisible());
        QCOMPARE(alarms->alarmsWidget()->alarmCount(), 1);

        // Opened from its menu entry the window is the active one.
        raise(false, false);
        window->findAction("Alarms...")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(alarms, 5000));
        alarms->hide();
        deviceStore_t::instance()->closeAllDevices();
        delete window;
    }

    // Back, Forward and Contents; a missing page is reported and changes
    // nothing.
    void helpNavigation()
    {
        captured_t app;
        dlgHelp_t dlg(app.context.get(), nullptr);
        QCOMPARE(dlg.windowTitle(), QString("Tarsel Help"));
        QStringList shown = warnings([&] { dlg.showHelp("No Such Page.htm"); });
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].startsWith("Invalid Page|There was an error loading the help page\n"));
        QVERIFY(!dlg.isVisible());
        dlg.showContents();
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.browser()->source().toLocalFile().endsWith("help/Overview.htm"));
        QVERIFY(!dlg.backButton()->isEnabled());
        dlg.showHelp("LogData.htm");
        QVERIFY(dlg.backButton()->isEnabled());
        QVERIFY(dlg.browser()->toPlainText().contains("Hourly"));
        dlg.backButton()->click();
        QVERIFY(dlg.browser()->source().toLocalFile().endsWith("help/Overview.htm"));
        QVERIFY(dlg.forwardButton()->isEnabled());
        screenshot(&dlg, "dlgHelp");
        // every page the contents name is there
        for (const char *page : {"MainWindow.htm", "AddDevice.htm", "OpenPort.htm", "Alarms.htm", "SkyPlot.htm",
                                    "ScatterPlot.htm", "New.htm", "Simulator/Simulator.htm", "Misket/Misket.htm"})
            QVERIFY2(QFileInfo::exists(dlg.helpDir() + page), page);
        dlg.hide();
    }

    // Below the page, one untitled group holds Back and Forward, arrow tool
    // buttons with their text beside the arrow, both off until there is
    // somewhere to go, then Contents.
    void helpNavigationGroup()
    {
        captured_t app;
        dlgHelp_t dlg(app.context.get(), nullptr);
        auto *layout = qobject_cast<QVBoxLayout *>(dlg.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QString("verticalLayout"));
        auto *nav = dlg.findChild<QGroupBox *>("navGroup");
        QVERIFY(nav);
        QVERIFY(nav->title().isEmpty());
        QCOMPARE(layout->indexOf(dlg.findChild<QTextBrowser *>("textBrowser")), 0);
        QCOMPARE(layout->indexOf(nav), 1);
        QCOMPARE(nav->layout()->objectName(), QString("horizontalLayout"));
        const struct {
            const char *name, *text;
            Qt::ArrowType arrow;
        } arrows[] = {{"backButton", "Back", Qt::LeftArrow}, {"forwardButton", "Forward", Qt::RightArrow}};
        int at = 0;
        for (const auto &a : arrows) {
            auto *button = nav->findChild<QToolButton *>(a.name);
            QVERIFY2(button, a.name);
            QCOMPARE(button->text(), QString(a.text));
            QCOMPARE(button->arrowType(), a.arrow);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            QVERIFY(!button->isEnabled());
            QCOMPARE(nav->layout()->indexOf(button), at++);
        }
        auto *contents = nav->findChild<QPushButton *>("contentsButton");
        QVERIFY(contents);
        QCOMPARE(contents->text(), QString("Contents"));
        QCOMPARE(nav->layout()->indexOf(contents), 2);
        const auto flags = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse
                           | Qt::LinksAccessibleByKeyboard;
        QCOMPARE(dlg.browser()->textInteractionFlags(), flags);
        QVERIFY(dlg.browser()->openExternalLinks());
        // the arrows page as the old buttons did
        dlg.showContents();
        dlg.showHelp("LogData.htm");
        nav->findChild<QToolButton *>("backButton")->click();
        QVERIFY(dlg.browser()->source().toLocalFile().endsWith("help/Overview.htm"));
        QVERIFY(nav->findChild<QToolButton *>("forwardButton")->isEnabled());
        screenshot(&dlg, "dlgHelp-navigation");
        dlg.hide();
    }

    // The server's answer to a snapshot: a full success goes away by itself;
    // a snapshot missing a device names it, and it and a failure stay until
    // read.
    void snapshotResultsTellTheOperator()
    {
        readyMainWindow_t main;
        testSeam_t &seam = main.seam;
        baseMainWindow_t *window = main.open(false);
        const struct {
            bool ok;
            const char *error;
            const char *title;
            const char *text;
            bool stays;
        } rows[] = {
            {true, "", "Save Snapshot Successful", "successfully saved", false},
            {true, "nothing from Sim (PTY1)", "Save Snapshot Incomplete", "nothing from Sim (PTY1)", true},
            {false, "no device wrote a snapshot", "Save Snapshot Unsuccessful", "no device wrote a snapshot", true},
        };
        for (const auto &r : rows)
            seam.injectEvent(vorn_wire::route_server, vorn_wire::ev_snapshot_finished,
                             vorn_wire::payload_bytes(vorn_wire::snapshot_finished_ev_t{r.ok, "/tmp/snap.html", r.error}));
        QElapsedTimer shown;
        shown.start();
        auto boxNamed = [](const QString &title) -> QMessageBox * {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == "snapshotResultBox" && w->windowTitle() == title && w->isVisible())
                    return qobject_cast<QMessageBox *>(w);
            return nullptr;
        };
        for (const auto &r : rows) {
            QMessageBox *box = boxNamed(r.title);
            QVERIFY2(box, r.title);
            QVERIFY2(box->text().contains(r.text), qPrintable(box->text()));
        }
        screenshot(boxNamed("Save Snapshot Incomplete"), "snapshot-incomplete");
        // the successful box goes by itself after 3 s; the others stay,
        // checked until twice that time has passed since they came
        QTRY_VERIFY_WITH_TIMEOUT(!boxNamed("Save Snapshot Successful"), 10000);
        const int autoCloseMs = 3000;
        do {
            for (const auto &r : rows)
                QVERIFY2((boxNamed(r.title) != nullptr) == r.stays, r.title);
            QTest::qWait(50);
        } while (shown.elapsed() < 2 * autoCloseMs);
        for (const auto &r : rows)
            if (QMessageBox *box = boxNamed(r.title))
                box->accept();
        delete window;
    }

    // Save Snapshot asks for an HTML file: a name typed without an
    // extension gets .html, one typed with its own keeps it.
    void snapshotNameTypedWithoutExtensionGetsHtml()
    {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        readyMainWindow_t main;
        testSeam_t &seam = main.seam;
        baseMainWindow_t *window = main.open(false);
        QDir::setCurrent(dir.path());
        const struct {
            const char *typed, *saved;
        } rows[] = {{"snap1", "snap1.html"}, {"snap2.html", "snap2.html"}, {"notes.txt", "notes.txt"}};
        for (const auto &r : rows) {
            seam.clearSent();
            QStringList titles;
            QTimer typer;
            typer.setInterval(10);
            QObject::connect(&typer, &QTimer::timeout, [&] {
                auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!files)
                    return;
                titles << files->windowTitle();
                if (titles.size() == 1)
                    screenshot(files, "save-snapshot-dialog");
                // typed into the name field, as a user would
                files->findChild<QLineEdit *>("fileNameEdit")->setText(r.typed);
                static_cast<QDialog *>(files)->accept();
            });
            typer.start();
            window->saveSnapshot();
            typer.stop();
            QCOMPARE(titles, QStringList{"Save Snapshot"});
            QStringList paths;
            for (const auto &m : seam.sent())
                if (m.key.type == vorn_wire::req_snapshot)
                    paths << QString::fromStdString(vorn_wire::payload_from<vorn_wire::snapshot_req_t>(m.contents).path);
            QCOMPARE(paths, QStringList{QDir(dir.path()).absoluteFilePath(r.saved)});
            // the answer ends the snapshot in progress, so the next one may start
            seam.injectEvent(vorn_wire::route_server, vorn_wire::ev_snapshot_finished,
                             vorn_wire::payload_bytes(vorn_wire::snapshot_finished_ev_t{true, paths.value(0).toStdString(), ""}));
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "snapshotResultBox")
                w->close();
        delete window;
        QDir::setCurrent(before);
    }

    // Every page the application opens, and every link of every help page,
    // is a page of the help folder: the fixed pages, each receiver type's
    // page, and the pages the receivers' pages and dialogs link to.
    void everyHelpLinkResolves()
    {
        captured_t app;
        auto *help = helpManager_t::instance();
        help->setContext(app.context.get());
        const QString dir = help->helpDir();
        QStringList pages = {"Overview.htm", "New.htm", "Upgrade.htm", "NavigationModes.htm", "OutputMessages.htm"};
        // every type a device window can be opened for: the families' own
        // display names, and of the Hemisphere models the ones the server drives
        for (const char *type : {"Simulator", "Tracker", misket_family::display_name, dalrek_family::display_name,
                                 pannix_family::display_name, torvel_family::display_name,
                                 hemisphere_family::model_vector.display_name,
                                 hemisphere_family::model_v500.display_name})
            pages << QStringLiteral("%1/%1.htm").arg(QString::fromUtf8(type));
        for (const QString &page : pages) {
            const QStringList shown = warnings([&] { QVERIFY(vorn_common_qt_gui::openHelpPage(page)); });
            QVERIFY2(shown.isEmpty(), qPrintable(page + ": " + shown.join(' ')));
            QCOMPARE(help->dialog()->browser()->source().toLocalFile(), dir + page);
        }
        const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
        int links = 0;
        for (QDirIterator it(dir, {"*.htm"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = href.globalMatch(text); m.hasNext(); ++links) {
                const QString link = QUrl::fromPercentEncoding(m.next().captured(1).toUtf8());
                const QString target = QFileInfo(file).dir().filePath(link);
                QVERIFY2(QFileInfo::exists(target), qPrintable(file + " -> " + target));
            }
        }
        QVERIFY(links > 0);
        vorn_common_qt_gui::openHelpPage("NavigationModes.htm");
        screenshot(help->dialog(), "dlgHelp-navigationModes");
        help->dialog()->hide();
        helpManager_t::deleteInstance();
    }

    // The window comes back as it was left: its page, its geometry and
    // whether it was open; Contents opens it on the remembered page.
    void helpWindowKeepsPageGeometryAndVisibility()
    {
        captured_t app;
        auto *help = helpManager_t::instance();
        help->setContext(app.context.get());
        help->showContents();
        QCOMPARE(help->currentPage(), QString("Overview.htm"));
        // a link followed in the browser is remembered
        help->dialog()->browser()->setSource(QUrl::fromLocalFile(help->helpDir() + "LogData.htm"));
        QCOMPARE(help->currentPage(), QString("LogData.htm"));
        help->dialog()->setGeometry(120, 140, 500, 420);
        zqconfig::config_t config;
        help->saveSettings(config);
        const QRect saved = help->dialog()->geometry();
        screenshot(help->dialog(), "dlgHelp-remembered");
        helpManager_t::deleteInstance();

        help = helpManager_t::instance();
        help->setContext(app.context.get());
        QVERIFY(!help->dialog()->isVisible());
        help->loadSettings(config);
        QVERIFY(help->dialog()->isVisible());
        QCOMPARE(help->dialog()->size(), saved.size());
        QVERIFY(help->dialog()->browser()->source().toLocalFile().endsWith("help/LogData.htm"));
        // closed, it stays closed on the next start; Contents shows the page
        help->dialog()->hide();
        zqconfig::config_t closed;
        help->saveSettings(closed);
        helpManager_t::deleteInstance();
        help = helpManager_t::instance();
        help->setContext(app.context.get());
        help->loadSettings(closed);
        QVERIFY(!help->dialog()->isVisible());
        help->showContents();
        QVERIFY(help->dialog()->isVisible());
        QVERIFY(help->dialog()->browser()->source().toLocalFile().endsWith("help/LogData.htm"));
        help->dialog()->hide();
        helpManager_t::deleteInstance();
    }

    // The mouse's back and forward buttons page through the history as the
    // Back and Forward buttons do; other buttons leave the page alone.
    void helpMouseButtons()
    {
        captured_t app;
        dlgHelp_t dlg(app.context.get(), nullptr);
        dlg.showContents();
        dlg.showHelp("LogData.htm");
        const struct {
            Qt::MouseButton button;
            const char *page;
            bool back, forward;
        } steps[] = {
            {Qt::BackButton, "help/Overview.htm", false, true},
            {Qt::LeftButton, "help/Overview.htm", false, true},
            {Qt::BackButton, "help/Overview.htm", false, true},   // nothing further back
            {Qt::ForwardButton, "help/LogData.htm", true, false},
            {Qt::RightButton, "help/LogData.htm", true, false},
            {Qt::BackButton, "help/Overview.htm", false, true},
        };
        for (const auto &step : steps) {
            const QPointF at(20, 20);
            QMouseEvent press(QEvent::MouseButtonPress, at, dlg.mapToGlobal(at), step.button, step.button, Qt::NoModifier);
            QApplication::sendEvent(&dlg, &press);
            QVERIFY2(dlg.browser()->source().toLocalFile().endsWith(step.page),
                     qPrintable(dlg.browser()->source().toLocalFile()));
            QCOMPARE(dlg.findChild<QWidget *>("backButton")->isEnabled(), step.back);
            QCOMPARE(dlg.findChild<QWidget *>("forwardButton")->isEnabled(), step.forward);
        }
        dlg.hide();
    }

    // The About box: the two pictures within their sizes, the name, version
    // and build date; the geodetics row only for the application that has
    // geodetics data.
    void aboutBox()
    {
        captured_t app;
        dlgAbout_t about(app.context.get(), nullptr);
        QCOMPARE(about.windowTitle(), QString("About"));
        QCOMPARE(about.size(), QSize(418, 532));
        const struct {
            const char *name;
            QSize max;
        } pictures[] = {{"officeLabel", QSize(205, 78)}, {"label_17", QSize(242, 100)}};
        for (const auto &p : pictures) {
            auto *label = about.findChild<QLabel *>(p.name);
            QVERIFY2(label, p.name);
            QVERIFY2(!label->pixmap().isNull(), p.name);
            QCOMPARE(label->maximumSize(), p.max);
        }
        QVERIFY(about.findChild<QLabel *>("appLabel")->text().contains("Tarsel"));
        QVERIFY(about.findChild<QLabel *>("versionLabel")->text().contains("10.4.0"));
        const QString date = about.findChild<QLabel *>("dateLabel")->text();
        QVERIFY2(QRegularExpression("[A-Z][a-z]{2} [0-9]{2} [0-9]{4}").match(date).hasMatch(), qPrintable(date));
        screenshot(&about, "dlgAbout");
        QVERIFY(!about.findChild<QLabel *>("geodeticsVersionInfoLabel")->isVisible());
        QVERIFY(!about.findChild<QLabel *>("geodeticsVersionLabel")->isVisible());
        QVERIFY(about.findChild<QLabel *>("officeLabel")->isVisible());
        about.hide();
    }

    // The busy box centres on its reference window each time it is shown,
    // wherever that window has moved; without one it sits in the middle of
    // the screen. No key closes it.
    void busyBoxPlacement()
    {
        QWidget reference;
        reference.setGeometry(100, 80, 800, 600);
        reference.show();
        dlgBusy_t busy(&reference);
        QVERIFY(!busy.parent());
        QCOMPARE(busy.windowTitle(), QString("Busy"));
        QVERIFY(busy.isModal());
        const QRect places[] = {QRect(100, 80, 800, 600), QRect(300, 200, 500, 301), QRect(0, 0, 421, 76)};
        for (const QRect &place : places) {
            reference.setGeometry(place);
            busy.showWithText("Loading Settings...");
            QCOMPARE(busy.findChild<QLabel *>("informativeLabel")->text(), QString("Loading Settings..."));
            QCOMPARE(busy.pos(), QPoint(place.left() + (place.width() - busy.width()) / 2,
                                        place.top() + (place.height() - busy.height()) / 2));
        }
        screenshot(&busy, "dlgBusy");
        QTest::keyClick(&busy, Qt::Key_Escape);
        QVERIFY(busy.isVisible());
        busy.hide();

        dlgBusy_t alone;
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(alone.pos(), QPoint((avail.width() - alone.width()) / 2, (avail.height() - alone.height()) / 2));
        QVERIFY(alone.findChild<QLabel *>("informativeLabel")->text().startsWith("Please wait"));
    }

    // A change of the display datum or plane system, announced by the
    // converter the controller holds (installed after the plot was built),
    // redraws the centre in the new datum.
    void scatterPlotFollowsTheDatum()
    {
        captured_t app;
        device_t *dev = app.window("Datum");
        auto *scatter = pageDialog<dlgScatterPlot_t>(dev);
        QVERIFY(scatter);
        scatterPlotConfigSettings_t s;
        s.centerType = centerFixedManual;
        s.center.lat = 0.5;
        s.center.lon = 0.25;
        s.center.latValid = s.center.lonValid = true;
        scatter->setConfigSettings(s);
        auto *lat = scatter->findChild<QLabel *>("latitudeLabel");
        QVERIFY(lat);
        const QString plain = lat->text();

        shiftedConverter_t first, second;
        auto *controller = app.context->controllerContext()->controller();
        controller->setCoordConverter(&first);
        const struct {
            shiftedConverter_t *converter;
            double shift;
            bool plane;   // announced as a plane-system change
            bool moved;
        } changes[] = {
            {&first, 0.1, false, true},
            {&first, 0.0, true, false},
            {&first, -0.2, true, true},
            {&first, 0.0, false, false},
        };
        for (const auto &c : changes) {
            c.converter->shift = c.shift;
            if (c.plane)
                emit c.converter->xyCoordSystemChanged();
            else
                emit c.converter->displayDatumChanged();
            QCOMPARE(lat->text() != plain, c.moved);
        }
        first.shift = 0.1;
        emit first.displayDatumChanged();
        const QString shifted = lat->text();
        QVERIFY(shifted != plain);
        // a converter installed in its place is followed, the old one not
        controller->setCoordConverter(&second);
        scatter->updateCenterPosition();
        QCOMPARE(lat->text(), plain);
        first.shift = 0.3;
        emit first.displayDatumChanged();
        QCOMPARE(lat->text(), plain);
        second.shift = 0.1;
        emit second.displayDatumChanged();
        QCOMPARE(lat->text(), shifted);
        controller->setCoordConverter(nullptr);
        scatter->updateCenterPosition();
        QCOMPARE(lat->text(), plain);
    }

    // The satellite list stays sorted from tick to tick, by name in natural
    // order or by whatever column the user sorted, as satellites come and
    // move; the sort indicator stays on.
    void skyListStaysSorted()
    {
        captured_t app;
        device_t *dev = app.connectedWindow("Sky");
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(dev);
        QVERIFY(sky);
        sky->show();
        // GPS satellites: id, azimuth in degrees; all well above the horizon.
        auto feed = [&](const QList<QPair<int, double>> &sats) {
            std::vector<std::uint8_t> bytes;
            vorn_wire::writer_t w(bytes);
            w.put_u32(0);
            w.put_u32(std::uint32_t(sats.size()));
            for (const auto &s : sats) {
                w.put_u8(std::uint8_t(s.first));
                w.put_float(float(s.second * M_PI / 180.0));
                w.put_float(float(0.8));
                w.put_bool(true);
                w.put_float(40.0f);
                w.put_bool(true);
                w.put_float(35.0f);
            }
            app.seam->injectRecord(0, 13, dataTimestamp(), bytes);
            sky->updateUi();
        };
        auto column = [&](int c) {
            QStringList out;
            for (int i = 0; i < sky->satTree()->topLevelItemCount(); ++i)
                out << sky->satTree()->topLevelItem(i)->text(c);
            return out;
        };
        feed({{12, 200}, {3, 90}, {25, 10}, {7, 300}});
        QCOMPARE(column(idColumn), QStringList({"3", "7", "12", "25"}));
        feed({{12, 200}, {3, 90}, {7, 300}, {1, 45}, {10, 150}});  // 1 and 10 rose
        QCOMPARE(column(idColumn), QStringList({"1", "3", "7", "10", "12", "25"}));
        QVERIFY(sky->satTree()->isSortingEnabled());
        QVERIFY(sky->satTree()->header()->isSortIndicatorShown());
        sky->satTree()->sortByColumn(azimuthColumn, Qt::AscendingOrder);
        QCOMPARE(column(idColumn), QStringList({"25", "1", "3", "10", "12", "7"}));
        feed({{12, 20}, {3, 90}, {7, 300}, {1, 45}, {10, 350}});  // 12 and 10 moved round
        QCOMPARE(column(idColumn), QStringList({"25", "12", "1", "3", "7", "10"}));
        QCOMPARE(sky->satTree()->sortColumn(), int(azimuthColumn));
    }

    // A row follows each value that changes from one tick to the next: GPS
    // 5 at 100 / 45 degrees, 40 dB-Hz on both signals and no almanac, then
    // the second tick's values and almanac.
    void skyListFollowsEachChange_data()
    {
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<double>("elevation");
        QTest::addColumn<double>("snr");
        QTest::addColumn<int>("almanac");  // -1: none, else healthy or not
        QTest::addColumn<QString>("health");
        QTest::newRow("nothing changed") << 100.0 << 45.0 << 40.0 << -1 << "--";
        QTest::newRow("moved round") << 101.6 << 45.0 << 40.0 << -1 << "--";
        QTest::newRow("rose") << 100.0 << 47.4 << 40.0 << -1 << "--";
        // whole degrees: a hair inside the figure keeps it, past its half
        // the next one shows
        QTest::newRow("moved within its degree") << 100.45 << 44.55 << 40.0 << -1 << "--";
        QTest::newRow("moved past a half degree") << 100.55 << 44.45 << 40.0 << -1 << "--";
        QTest::newRow("sank to a hair over the horizon") << 100.0 << 0.3 << 40.0 << -1 << "--";
        QTest::newRow("stronger") << 100.0 << 45.0 << 47.0 << -1 << "--";
        QTest::newRow("almanac healthy") << 100.0 << 45.0 << 40.0 << 1 << "Healthy";
        QTest::newRow("almanac unhealthy") << 100.0 << 45.0 << 40.0 << 0 << "Unhealthy";
    }

    void skyListFollowsEachChange()
    {
        QFETCH(double, azimuth);
        QFETCH(double, elevation);
        QFETCH(double, snr);
        QFETCH(int, almanac);
        QFETCH(QString, health);
        captured_t app;
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(app.connectedWindow("Follows"));
        QVERIFY(sky);
        sky->show();
        const auto feed = [&](double az, double el, double level) {
            injectTrackedSats(*app.seam, 0, {{5, az * M_PI / 180.0, el * M_PI / 180.0, level, level}});
            sky->updateUi();
        };
        feed(100.0, 45.0, 40.0);
        QCOMPARE(sky->satTree()->topLevelItemCount(), 1);
        if (almanac >= 0)
            injectAlmanacs(*app.seam, 0, {{5, almanac == 1}});
        feed(azimuth, elevation, snr);
        QCOMPARE(sky->satTree()->topLevelItemCount(), 1);
        QTreeWidgetItem *row = sky->satTree()->topLevelItem(0);
        QCOMPARE(row->text(azimuthColumn), QString::number(azimuth, 'f', 0) + QStringLiteral("°"));
        QCOMPARE(row->text(elevationColumn), QString::number(elevation, 'f', 0) + QStringLiteral("°"));
        QCOMPARE(row->text(healthColumn), health);
        auto *cell = qobject_cast<vorn_common_qt_gui::signalCell_t *>(sky->satTree()->itemWidget(row, signalColumn));
        QVERIFY(cell);
        QCOMPARE(cell->signal1(), double(float(snr)));
        QCOMPARE(cell->signal2(), double(float(snr)));
        QCOMPARE(sky->plot()->satelliteNames(), QStringList{QStringLiteral("5")});
        sky->hide();
    }

    // Health comes from the almanac store of the satellite's constellation:
    // Galileo and BeiDou from theirs, SBAS from its own, never from GPS.
    void skyListHealthPerConstellation()
    {
        captured_t app;
        device_t *dev = app.connectedWindow("Health");
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(dev);
        QVERIFY(sky);
        sky->show();
        const auto almanacs = [&](std::uint8_t constellation, const QList<QPair<int, bool>> &sats) {
            injectAlmanacs(*app.seam, constellation, sats);
        };
        almanacs(0, {{5, true}, {131, true}, {12, false}, {7, true}});
        almanacs(2, {{12, true}});
        almanacs(3, {{7, false}});
        almanacs(4, {{131, false}});
        auto *controller = app.context->controllerContext()->controller();
        QCOMPARE(controller->almMgrGalileo()->num(), 1u);
        QCOMPARE(controller->almMgrBeidou()->num(), 1u);
        QCOMPARE(controller->almMgrSbas()->num(), 1u);
        const auto track = [&](std::uint32_t system, const QList<int> &ids) {
            injectTracking(*app.seam, system, ids);
        };
        track(0, {5, 9, 131});
        track(2, {12, 30});
        track(3, {7});
        sky->updateUi();
        const QMap<QString, QString> expected{{"5", "Healthy"},   {"9", "--"},  {"131", "Unhealthy"},
                                              {"E12", "Healthy"}, {"E30", "--"}, {"B7", "Unhealthy"}};
        QCOMPARE(skyListHealth(sky), expected);
        sky->resize(760, 520);
        screenshot(sky, "dlgSatelliteSkyPlot-health");
        sky->hide();
    }

    // The ids the drivers give each constellation's satellites against the
    // numbers its almanac store uses: the row shows the health of the entry
    // with the satellite's own number, not of an entry that has the
    // server's id (a decoy of opposite health in the same store and in the
    // GPS store).
    void skyListHealthByDriverIds_data()
    {
        QTest::addColumn<uint>("system");
        QTest::addColumn<int>("serverId");
        QTest::addColumn<int>("store");  // almanac constellation
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("healthy");
        QTest::addColumn<QString>("name");
        QTest::newRow("GPS") << 0u << 5 << 0 << 5 << false << "5";
        QTest::newRow("GLONASS slot 1 (id 65)") << 1u << 65 << 1 << 1 << true << "G65";
        QTest::newRow("GLONASS slot 24 (id 88)") << 1u << 88 << 1 << 24 << false << "G88";
        QTest::newRow("Galileo E1 (id 174)") << 2u << 174 << 2 << 1 << true << "E1";
        QTest::newRow("Galileo E36 (id 209)") << 2u << 209 << 2 << 36 << false << "E36";
        QTest::newRow("BeiDou B1, channel status (id 216)") << 3u << 216 << 3 << 1 << false << "B1";
        QTest::newRow("BeiDou B35, channel status (id 250)") << 3u << 250 << 3 << 35 << true << "B35";
        QTest::newRow("BeiDou B1, sentences (id 139)") << 3u << 139 << 3 << 1 << true << "B1";
        QTest::newRow("SBAS PRN 131 as id 44") << 0u << 44 << 4 << 131 << false << "44";
        QTest::newRow("SBAS PRN 120 as id 33") << 0u << 33 << 4 << 120 << true << "33";
        QTest::newRow("SBAS by PRN 138") << 0u << 138 << 4 << 138 << true << "138";
    }

    void skyListHealthByDriverIds()
    {
        QFETCH(uint, system);
        QFETCH(int, serverId);
        QFETCH(int, store);
        QFETCH(int, number);
        QFETCH(bool, healthy);
        QFETCH(QString, name);
        captured_t app;
        device_t *dev = app.connectedWindow("Health by id");
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(dev);
        QVERIFY(sky);
        sky->show();
        if (store == 0) {
            injectAlmanacs(*app.seam, 0, {{number, healthy}});
        } else {
            injectAlmanacs(*app.seam, 0, {{serverId, !healthy}});
            QList<QPair<int, bool>> entries{{number, healthy}};
            if (serverId != number)
                entries.append({serverId, !healthy});
            injectAlmanacs(*app.seam, std::uint8_t(store), entries);
        }
        injectTracking(*app.seam, system, {serverId});
        sky->updateUi();
        const QMap<QString, QString> expected{{name, healthy ? "Healthy" : "Unhealthy"}};
        QCOMPARE(skyListHealth(sky), expected);
        sky->hide();
    }

    // One count of the satellites in use everywhere: the sky plot's "Used"
    // and the quality panel's figure (the device's count) are of the same
    // satellites. A satellite in use heard on one signal only is listed and
    // counted; one below the receiver's elevation mask is not in use.
    void skyPlotAndQualityCountTheSameSatellitesInUse_data()
    {
        QTest::addColumn<float>("mask");          // degrees
        QTest::addColumn<QList<int>>("elevations");  // degrees, of GPS 1, 2, ...
        QTest::addColumn<QList<bool>>("second");  // second signal heard
        QTest::addColumn<QList<int>>("used");     // the receiver's use list
        QTest::addColumn<int>("inUse");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("both signals, no mask")
            << 0.0f << QList<int>{20, 40, 60} << QList<bool>{true, true, true} << QList<int>{1, 2, 3} << 3
            << QStringList{"1", "2", "3"};
        QTest::newRow("in use on one signal")
            << 0.0f << QList<int>{20, 40, 60, 70} << QList<bool>{false, true, false, false} << QList<int>{1, 2, 3}
            << 3 << QStringList{"1", "2", "3"};
        QTest::newRow("below a 30 degree mask")
            << 30.0f << QList<int>{10, 25, 30, 45, 80} << QList<bool>{true, true, true, true, true}
            << QList<int>{1, 2, 3, 4, 5} << 3 << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("one signal and the mask")
            << 30.0f << QList<int>{10, 50, 60} << QList<bool>{false, false, true} << QList<int>{1, 2, 3} << 2
            << QStringList{"2", "3"};
    }
    void skyPlotAndQualityCountTheSameSatellitesInUse()
    {
        QFETCH(float, mask);
        QFETCH(QList<int>, elevations);
        QFETCH(QList<bool>, second);
        QFETCH(QList<int>, used);
        QFETCH(int, inUse);
        QFETCH(QStringList, listed);
        captured_t app;
        device_t *dev = app.connectedWindow("Counts");
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(dev);
        QVERIFY(sky);
        injectElevationMask(*app.seam, mask);
        const double now = dataTimestamp();
        std::vector<std::uint8_t> track;
        vorn_wire::writer_t t(track);
        t.put_u32(0);
        t.put_u32(std::uint32_t(elevations.size()));
        for (int i = 0; i < elevations.size(); ++i) {
            t.put_u8(std::uint8_t(i + 1));
            t.put_float(float(0.5 + i));
            t.put_float(float(elevations[i] * M_PI / 180.0));
            t.put_bool(true);
            t.put_float(42.0f);
            t.put_bool(second[i]);
            t.put_float(second[i] ? 36.0f : 0.0f);
        }
        app.seam->injectRecord(0, 13, now, track);
        std::vector<std::uint8_t> use;
        vorn_wire::writer_t u(use);
        u.put_bool(true);
        u.put_u32(0);
        u.put_u32(std::uint32_t(used.size()));
        for (int id : used)
            u.put_u8(std::uint8_t(id));
        app.seam->injectRecord(0, 15, now, use);
        sky->updateUi();
        QCOMPARE(int(dev->remoteDevice()->satsUsed().value), inUse);
        QCOMPARE(sky->usedText(), QString::number(inUse));
        QStringList names;
        for (int i = 0; i < sky->satTree()->topLevelItemCount(); ++i)
            names << sky->satTree()->topLevelItem(i)->text(idColumn);
        QCOMPARE(names, listed);
        if (QTest::currentDataTag() == QLatin1String("one signal and the mask")) {
            sky->resize(760, 520);
            screenshot(sky, "dlgSatelliteSkyPlot-in-use");
            sky->hide();
        }
    }

    // The receiver reports its elevation mask in degrees; the plot holds it
    // in radians and shades only the band below it.
    void skyPlotElevationMaskInDegrees_data()
    {
        QTest::addColumn<float>("degrees");
        QTest::newRow("none") << 0.0f;
        QTest::newRow("below the old 1.57 limit") << 1.5f;
        QTest::newRow("just above it") << 2.0f;
        QTest::newRow("common mask") << 10.0f;
        QTest::newRow("high mask") << 45.0f;
        QTest::newRow("zenith") << 90.0f;
    }
    void skyPlotElevationMaskInDegrees()
    {
        QFETCH(float, degrees);
        captured_t app;
        device_t *dev = app.connectedWindow("Mask");
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(dev);
        QVERIFY(sky);
        injectElevationMask(*app.seam, degrees);
        QCOMPARE(dev->remoteDevice()->elevationMask(), degrees);
        sky->updateUi();
        QVERIFY2(std::abs(double(sky->plot()->elevMask()) - degrees * M_PI / 180.0) < 1e-5,
                 qPrintable(QString::number(double(sky->plot()->elevMask()))));
        if (degrees == 10.0f) {
            sky->resize(760, 520);
            screenshot(sky, "dlgSatelliteSkyPlot-mask-10");
            sky->hide();
        }
    }

    // Shown before any centre exists (the first start), the plot reports
    // nothing and shows no centre; a centre the display datum cannot take is
    // reported while the plot is visible, and the labels keep their texts.
    void scatterPlotCentreFailuresAreReportedOnlyForARealCentre()
    {
        captured_t app;
        device_t *dev = app.window("Centre");
        auto *scatter = pageDialog<dlgScatterPlot_t>(dev);
        QVERIFY(scatter);
        scatter->show();
        auto *lat = scatter->findChild<QLabel *>("latitudeLabel");
        auto *lon = scatter->findChild<QLabel *>("longitudeLabel");
        QVERIFY(lat && lon);
        shiftedConverter_t converter;
        app.context->controllerContext()->controller()->setCoordConverter(&converter);
        QCOMPARE(warnings([&] { scatter->setConfigSettings(scatterPlotConfigSettings_t()); }), QStringList());
        QCOMPARE(lat->text(), NoDataString);
        QCOMPARE(lon->text(), NoDataString);

        scatterPlotConfigSettings_t s;
        s.centerType = centerFixedManual;
        s.center.lat = 0.5;
        s.center.lon = 0.25;
        s.center.latValid = s.center.lonValid = true;
        QCOMPARE(warnings([&] { scatter->setConfigSettings(s); }), QStringList());
        const QString shown = lat->text();
        QVERIFY(shown != NoDataString);
        refusingConverter_t refusing;
        // (installing the converter already redraws the centre)
        const QStringList seen = warnings([&] {
            app.context->controllerContext()->controller()->setCoordConverter(&refusing);
            scatter->updateCenterPosition();
        });
        QVERIFY(!seen.isEmpty());
        for (const QString &w : seen)
            QVERIFY2(w.endsWith("Failed to update center position"), qPrintable(w));
        QCOMPARE(lat->text(), shown);
        scatter->hide();
    }

    // "Fixed (Here)" takes the receiver's position as the centre when the
    // plot first draws a point, also when the positions came while the plot
    // was hidden and are drawn from the history once it is shown: the points
    // then lie round that centre and the automatic range follows their
    // spread (three positions 3 m apart: the farthest 6 m from the last).
    void scatterPlotShownAfterThePositionsCentresOnTheReceiver()
    {
        captured_t app;
        device_t *dev = app.connectedWindow("Late");
        auto *scatter = pageDialog<dlgScatterPlot_t>(dev);
        QVERIFY(scatter);
        shiftedConverter_t converter;
        app.context->controllerContext()->controller()->setCoordConverter(&converter);
        scatter->useDefaults();
        QCOMPARE(int(scatter->configSettings().centerType), int(centerFixedHere));
        QCOMPARE(scatter->configSettings().range, 1.0);
        const double lat0 = 0.8, lon = 0.2, step = 3.0 / 6371000.0;
        for (int i = 0; i < 3; ++i) {
            std::vector<std::uint8_t> fields;
            vorn_wire::writer_t w(fields);
            w.put_bool(true);
            w.put_bool(true);
            w.put_double(lat0 + i * step);
            w.put_double(lon);
            app.seam->injectRecord(0, 10, dataTimestamp(), fields);
            scatter->clockTick();
        }
        QCOMPARE(dev->remoteDevice()->displayPositionHistory().size(), 3);
        scatter->show();
        QVERIFY(QTest::qWaitForWindowExposed(scatter));
        QTRY_VERIFY(scatter->configSettings().center.latValid);
        QCOMPARE(scatter->configSettings().center.lat, lat0 + 2 * step);
        QCOMPARE(scatter->configSettings().center.lon, lon);
        QVERIFY(scatter->findChild<QLabel *>("latitudeLabel")->text() != NoDataString);
        QCOMPARE(scatter->configSettings().range, 10.0);
        scatter->hide();
    }

    // The sky plot's columns: all used at first, moves keep the order, no
    // column at all is refused.
    // The type column, sized while the list is empty, is wide enough for
    // every constellation name it can show.
    void skyListTypeColumnFitsItsNames()
    {
        captured_t app;
        device_t *dev = app.window("SkyType");
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(dev);
        QVERIFY(sky);
        sky->useDefaults();
        auto *tree = sky->satTree();
        const QFontMetrics fm(tree->font());
        for (const char *name : {"GPS", "GLONASS", "Galileo", "BeiDou", "SBAS", "StarFire", "L-Band", "QZSS"})
            QVERIFY2(tree->columnWidth(typeColumn) >= fm.horizontalAdvance(QString::fromLatin1(name)) + 8,
                     qPrintable(QStringLiteral("%1: %2").arg(name).arg(tree->columnWidth(typeColumn))));
    }

    void skyPlotColumns()
    {
        captured_t app;
        device_t *dev = app.window("Sky");
        auto *sky = pageDialog<dlgSatelliteSkyPlot_t>(dev);
        QVERIFY(sky);
        auto *cfg = sky->configDialog();
        QCOMPARE(cfg->windowTitle(), QString("Satellite Sky Plot Config"));
        QCOMPARE(cfg->usedColumns().size(), 6);
        QCOMPARE(cfg->availableList()->count(), 0);
        QVERIFY(!cfg->useButton()->isEnabled() && !cfg->unuseButton()->isEnabled());
        cfg->usedList()->item(2)->setSelected(true);
        cfg->checkSelection();
        QVERIFY(cfg->unuseButton()->isEnabled());
        cfg->unuseButton()->click();
        QCOMPARE(cfg->availableList()->count(), 1);
        cfg->availableList()->item(0)->setSelected(true);
        cfg->checkSelection();
        cfg->useButton()->click();
        QCOMPARE(cfg->usedColumns(), QList<satelliteColumnType_t>({idColumn, azimuthColumn, elevationColumn, signalColumn,
                                                                   typeColumn, healthColumn}));
        cfg->setUsedColumns({idColumn, healthColumn});
        QCOMPARE(cfg->availableList()->count(), 4);
        cfg->show();
        screenshot(cfg, "dlgSatelliteSkyPlotConfig");
        cfg->setUsedColumns({});
        QCOMPARE(warnings([&] { cfg->okButton()->click(); }),
                 QStringList({"No Columns Used|You must select atleast one column to use"}));
        QVERIFY(cfg->isVisible());
        cfg->hide();
    }

    // The scatter plot's settings: the manual centre only for "Fixed
    // (Manual)", the range locked under auto range, out-of-range angles
    // reported; an unknown stored centre type reads as the manual one.
    void scatterPlotSettings()
    {
        captured_t app;
        device_t *dev = app.window("Scatter");
        auto *scatter = pageDialog<dlgScatterPlot_t>(dev);
        QVERIFY(scatter);
        auto *cfg = scatter->configDialog();
        QVERIFY(cfg);
        QCOMPARE(cfg->windowTitle(), QString("Scatter Plot Config"));
        auto *center = cfg->findChild<QComboBox *>("centerCombo");
        auto *autoRange = cfg->findChild<QComboBox *>("autoCombo");
        auto *range = cfg->findChild<QWidget *>("rangeEdit");
        auto *lat = cfg->findChild<vorn_common_qt_gui::latitudeEdit_t *>("latitudeEdit");
        QVERIFY(center && autoRange && range && lat);
        const struct {
            int center, autoRange;
            bool latEnabled, rangeEnabled;
        } rules[] = {{0, 0, true, true}, {1, 1, false, false}, {2, 0, false, true}};
        for (const auto &r : rules) {
            center->setCurrentIndex(r.center);
            autoRange->setCurrentIndex(r.autoRange);
            QCOMPARE(lat->isEnabled(), r.latEnabled);
            QCOMPARE(range->isEnabled(), r.rangeEnabled);
        }
        scatterPlotConfigSettings_t s;
        s.centerType = centerFixedManual;
        s.center.lat = 0.5;
        s.center.lon = 0.25;
        s.center.latValid = s.center.lonValid = true;
        s.range = 12.5;
        s.autoScale = false;
        s.labels = 2;
        cfg->setConfigSettings(s);
        cfg->show();
        screenshot(cfg, "dlgScatterPlotConfig");
        QSignalSpy accepted(cfg, &QDialog::accepted);
        QVERIFY(warnings([&] { cfg->okButton()->click(); }).isEmpty());
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(cfg->newConfigSettings().labels, 2);
        QVERIFY(std::abs(cfg->newConfigSettings().center.lat - 0.5) < 1e-6);
        QVERIFY(std::abs(cfg->newConfigSettings().range - 12.5) < 1e-6);

        cfg->show();
        auto *latText = lat->findChild<QLineEdit *>();
        QVERIFY(latText);
        latText->setText("95");   // typed: beyond the pole
        emit latText->editingFinished();
        const QStringList shown = warnings([&] { cfg->okButton()->click(); });
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains("Invalid latitude"), qPrintable(shown[0]));
        QCOMPARE(accepted.count(), 1);
        cfg->hide();

        zqconfig::config_t config;
        scatter->saveSettings(config, int(dev->portId()));
        config.setValue("port_255_center_type", "Some Future Centre");
        config.set("port_255_range", 123.0, 2);
        scatter->loadSettings(config, int(dev->portId()));
        QCOMPARE(int(scatter->configSettings().centerType), int(centerFixedManual));
        QCOMPARE(scatter->configSettings().range, 123.0);

        // the range follows the distance unit of the display preferences
        auto *prefs = vorn_common_qt_gui::guiSettings_t::get();
        const auto unit = prefs->distanceUnit();
        const QString metres = scatter->rangeText();
        prefs->setDistanceUnit(unit == distanceMeters ? distanceUsSurveyFeet : distanceMeters);
        QVERIFY(scatter->rangeText() != metres);
        prefs->setDistanceUnit(unit);
        QCOMPARE(scatter->rangeText(), metres);
    }

    // Before the plot has a centre its settings open without a warning and
    // show the rest of the settings; a fixed range of 0 is refused.
    void scatterPlotSettingsWithoutCentre()
    {
        captured_t app;
        device_t *dev = app.window("Scatter");
        auto *scatter = pageDialog<dlgScatterPlot_t>(dev);
        QVERIFY(scatter);
        auto *cfg = scatter->configDialog();
        scatterPlotConfigSettings_t s;
        QVERIFY(!s.center.latValid && !s.center.lonValid);
        s.range = 42.5;
        s.autoScale = false;
        s.labels = 1;
        s.centerType = centerTrackCurrent;
        QCOMPARE(warnings([&] { cfg->setConfigSettings(s); }), QStringList());
        QCOMPARE(cfg->findChild<QComboBox *>("centerCombo")->currentIndex(), int(centerTrackCurrent));
        QCOMPARE(cfg->findChild<QComboBox *>("autoCombo")->currentIndex(), 0);
        QCOMPARE(cfg->findChild<QComboBox *>("labelsCombo")->currentIndex(), 1);
        auto *range = cfg->findChild<vorn_common_qt_gui::distanceEdit_t *>("rangeEdit");
        QVERIFY(std::abs(range->meters() - 42.5) < 1e-9);
        // The plot opens its settings the same way.
        QCOMPARE(warnings([&] { QMetaObject::invokeMethod(scatter, "showConfigSettings"); }), QStringList());
        QVERIFY(cfg->isVisible());
        screenshot(cfg, "dlgScatterPlotConfig-no-centre");

        QSignalSpy accepted(cfg, &QDialog::accepted);
        cfg->findChild<QComboBox *>("autoCombo")->setCurrentIndex(0);  // a fixed range
        QVERIFY(range->isEnabled());
        for (const char *typed : {"0", "0.000"}) {
            auto *text = range->findChild<QLineEdit *>();
            text->setText(typed);
            emit text->editingFinished();
            const QStringList shown = warnings([&] { cfg->okButton()->click(); });
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown[0].contains("The range must be greater than 0"), qPrintable(shown[0]));
            QCOMPARE(accepted.count(), 0);
            QVERIFY(cfg->isVisible());
        }
        cfg->hide();
    }

    // The server's refusal of a port reaches the device window: shown, and
    // the window stays disconnected; a driver's refusal of what the window's
    // pages asked is shown too.
    void refusalsAreShown()
    {
        captured_t app;
        app.seam->addPort(1, "COM1");
        // a window with pages of its own (the device types' plug-ins give
        // them; here one plain page)
        struct pagedDevice_t : device_t
        {
            using device_t::device_t;
            vorn_common_qt_gui::tarselDeviceGui_t *createDefaultDeviceGui() override
            {
                auto *gui = new vorn_common_qt_gui::tarselDeviceGui_t(this);
                gui->pageGroup()->addPage(new vorn_common_qt_gui::tarselPage_t(QStringLiteral("Settings..."), new QWidget, gui));
                return gui;
            }
        };
        device_t *dev = new pagedDevice_t(app.context.get(), QStringLiteral("Simulator"), nullptr);
        dev->initialize();
        dev->setDeviceName("Second");
        deviceStore_t::instance()->addDevice(dev);
        QVERIFY(dev->deviceGui());
        QVERIFY(dev->openSerial(serialPortCfg_t(), 1, false));
        auto error = [&](std::uint32_t request, const std::string &text) {
            app.seam->injectEvent(1, vorn_wire::ev_error, vorn_wire::payload_bytes(vorn_wire::error_ev_t{request, text}));
        };
        error(vorn_wire::req_load_device, "port COM1 is in use by device \"First\"");
        error(vorn_wire::req_configure_serial, "port COM1 is in use; its settings stay");
        auto *box = dev->findChild<QMessageBox *>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString("port COM1 is in use by device \"First\""));
        QCOMPARE(box->windowTitle(), QString("Second: Connection Error"));
        QCOMPARE(dev->portId(), device_t::noPort);
        QCOMPARE(int(dev->deviceStatus()), int(deviceDisconnected));
        // open again elsewhere later: allowed, the first try no longer counts
        QVERIFY(dev->openSerial(serialPortCfg_t(), 1, false));
        error(7, "Simulator configuration refused: latitude out of range");
        QCOMPARE(box->text(), QString("Simulator configuration refused: latitude out of range"));
        QCOMPARE(box->windowTitle(), QString("Second: Error"));
        box->hide();
    }

    // Device windows without a port are each kept across a restart; a file
    // of the old kind (one such window under the "no port" id) still loads.
    void devicesWithoutAPortAreKept()
    {
        readyMainWindow_t main;
        context_t *context = main.context;
        QFile::remove(context->currentSettingsFile());
        auto *window = main.open();
        auto dropAll = [] { deviceStore_t::instance()->closeAllDevices(); };
        window->doAddNewDevice("Simulator", "First", Qt::red);
        window->doAddNewDevice("Simulator", "Second", Qt::green);
        window->saveSettings();
        dropAll();
        window->loadSettings();
        QStringList names;
        for (device_t *d : deviceStore_t::instance()->devices())
            names << d->deviceName();
        names.sort();
        QCOMPARE(names, QStringList({"First", "Second"}));
        QCOMPARE(deviceStore_t::instance()->deviceForName("Second")->deviceColor(), QColor(Qt::green));
        dropAll();

        zqconfig::config_t old;
        old.setValue("num_port_opened", "1");
        old.setValue("port_255_device_type", "Simulator");
        old.setValue("port_255_device_name", "Old One");
        old.setValue("port_255_device_color", "#ff0000");
        QVERIFY(old.write(context->currentSettingsFile().toStdString()));
        window->loadSettings();
        QCOMPARE(deviceStore_t::instance()->numDevices(), 1u);
        QVERIFY(deviceStore_t::instance()->deviceForName("Old One"));
        dropAll();
        delete window;
    }

    // A serial device whose port is missing at start (a USB receiver
    // unplugged) stays as a window without a port; such windows keep their
    // stored keys and their dialogs' settings across a save, under keys the
    // loaders of windows without a port read.
    void devicesOfMissingPortsKeepTheirSettings()
    {
        readyMainWindow_t main;
        context_t *context = main.context;
        main.seam.addPort(1, "COM1");
        auto *window = main.open();
        auto dropAll = [] { deviceStore_t::instance()->closeAllDevices(); };

        zqconfig::config_t stored;
        stored.setValue("num_port_opened", "2");
        stored.setValue("num_unconnected_devices", "1");
        stored.setValue("port_7_device_type", "Simulator");
        stored.setValue("port_7_device_name", "Unplugged");
        stored.setValue("port_7_device_color", "#00ff00");
        stored.setValue("port_7_type", "serial");
        stored.setValue("port_7_open", "true");
        stored.setValue("port_7_log_path", "/data/logs");
        stored.setValue("port_7_log_mode", "1");
        // a dialog's settings (the scatter plot's), complete
        auto scatterKeys = [&stored](const std::string &prefix, const char *range) {
            stored.setValue(prefix + "range", range);
            stored.setValue(prefix + "auto_scale", "false");
            stored.setValue(prefix + "labels",
                            vorn_common_qt_gui::graphLabelTypeString(vorn_common_qt_gui::graphLabelType_t(0)).toStdString());
            stored.setValue(prefix + "center_type", "Some Future Centre");
            stored.setValue(prefix + "center_lat", "0.5");
            stored.setValue(prefix + "center_lon", "0.25");
        };
        scatterKeys("port_7_", "77");
        stored.setValue("device_0_device_type", "Simulator");
        stored.setValue("device_0_device_name", "Portless");
        stored.setValue("device_0_device_color", "#0000ff");
        stored.setValue("device_0_open", "true");
        stored.setValue("device_0_log_csv_fields", "1010");
        scatterKeys("device_0_", "55");
        QVERIFY(stored.write(context->currentSettingsFile().toStdString()));
        window->loadSettings();
        device_t *unplugged = deviceStore_t::instance()->deviceForName("Unplugged");
        QVERIFY(unplugged);
        QCOMPARE(unplugged->portId(), device_t::noPort);
        QCOMPARE(unplugged->deviceColor(), QColor(Qt::green));
        QVERIFY(deviceStore_t::instance()->deviceForName("Portless"));

        window->saveSettings();
        zqconfig::config_t saved;
        QVERIFY(saved.read(context->currentSettingsFile().toStdString()));
        auto prefixOf = [&saved](const std::string &name) {
            for (const std::string &key : saved.keys()) {
                std::string value;
                if (key.size() > 11 && key.compare(key.size() - 11, 11, "device_name") == 0 && saved.getValue(key, value)
                    && value == name)
                    return key.substr(0, key.size() - 11);
            }
            return std::string();
        };
        auto value = [&saved](const std::string &key) {
            std::string v;
            saved.getValue(key, v);
            return v;
        };
        // the window whose port is missing keeps its port's keys, to be back
        // on it when the server has it again; the other gets spare keys
        const std::string u = prefixOf("Unplugged");
        const std::string p = prefixOf("Portless");
        QCOMPARE(u, std::string("port_7_"));
        QVERIFY(p.rfind("device_", 0) == 0);
        QCOMPARE(value("num_unconnected_devices"), std::string("1"));
        QCOMPARE(value(u + "device_type"), std::string("Simulator"));
        QCOMPARE(value(u + "log_path"), std::string("/data/logs"));
        QCOMPARE(value(u + "log_mode"), std::string("1"));
        QCOMPARE(value(u + "type"), std::string("serial"));
        QCOMPARE(QString::fromStdString(value(u + "range")).toDouble(), 77.0);   // a dialog's, loaded and saved
        QCOMPARE(value(p + "log_csv_fields"), std::string("1010"));
        QCOMPARE(QString::fromStdString(value(p + "range")).toDouble(), 55.0);

        // the saved file loads both again, as windows without a port
        dropAll();
        window->loadSettings();
        QVERIFY(deviceStore_t::instance()->deviceForName("Unplugged"));
        QVERIFY(deviceStore_t::instance()->deviceForName("Portless"));
        dropAll();
        delete window;
    }

    // Changes a window makes by itself (the scatter plot's automatic range)
    // reach the settings file at most once a second: a burst within the
    // second is written once, with its last value, when the second is up.
    // Closing writes a change that still waits.
    void settingsChangesAreWrittenAtMostOncePerSecond()
    {
        readyMainWindow_t main;
        context_t *context = main.context;
        QFile::remove(context->currentSettingsFile());
        auto *window = main.open();
        device_t *dev = window->doAddNewDevice("Simulator", "Scaled", Qt::red);
        auto *scatter = pageDialog<dlgScatterPlot_t>(dev);
        QVERIFY(scatter);
        const std::string file = context->currentSettingsFile().toStdString();
        // the window has no port: its keys are the first spare ones
        auto storedRange = [&file] {
            zqconfig::config_t saved;
            double range = 0;
            if (!saved.read(file) || !saved.get("device_0_range", range))
                return -1.0;
            return range;
        };
        auto setRange = [scatter](double range) {
            scatterPlotConfigSettings_t s = scatter->configSettings();
            s.range = range;
            scatter->setConfigSettings(s);
        };
        const int second = baseMainWindow_t::minimumSaveInterval;

        // The file is written in this thread, so a write happens only while
        // events are processed: a clock started before a write is at least
        // as old as the write, one started after a read that saw the old
        // value at most as old.
        setRange(10);
        QElapsedTimer sinceWrite;
        sinceWrite.start();
        window->saveSettings();
        QCOMPARE(storedRange(), 10.0);
        for (double range : {20.0, 50.0, 100.0})
            setRange(range);
        // a slow machine may have let the second pass before the burst
        const bool inTheSecond = sinceWrite.elapsed() < second;
        if (inTheSecond)
            QCOMPARE(storedRange(), 10.0);
        QList<double> stored;
        QElapsedTimer waited;
        waited.start();
        QElapsedTimer beforeWrite;
        for (double now = storedRange(); now != 100.0 && waited.elapsed() < 5000; now = storedRange()) {
            beforeWrite.start();
            if (!stored.contains(now))
                stored << now;
            QTest::qWait(5);
        }
        QCOMPARE(storedRange(), 100.0);
        if (inTheSecond) {
            QCOMPARE(stored, QList<double>{10.0});
            QVERIFY2(sinceWrite.elapsed() >= second, qPrintable(QString::number(sinceWrite.elapsed())));
        }

        setRange(200);
        if (beforeWrite.isValid() && beforeWrite.elapsed() < second)
            QCOMPARE(storedRange(), 100.0);  // waits for its second
        window->closeAll();
        QCOMPARE(storedRange(), 200.0);
        delete window;
    }
};

QTEST_MAIN(dialogsTest)
#include "dialogsTest.moc"
