// A receiver on a network port, opened from the application: the device
// window's open-port dialog on its Ethernet page, the real device server
// and misket driver, the receiver emulator on a loopback TCP connection.
// TCP Connect (the server dials the receiver) and TCP Listen (the receiver
// dials the server) both come up, show their settings in the device tree,
// and come back by themselves after the application starts again. Settings
// the dialog refuses open nothing; a receiver that is not there is
// reported; a stored port that does not fit is not opened.

#include "vorn-message-misket/remoteMisketDevice.h"

#include "tarsel/deviceStore.h"

#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "zqconfig/config.h"

#include "misket_stateful_receiver.h"
#include "qt/app_session.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace tarsel;
using namespace vorn_common_qt;

namespace {

const int waitMs = 20000;
using emulator_t = hobrak_test::misket_stateful_receiver_t;
using session_t = hobrak_test::app_session_t<emulator_t>;

// A loopback port nobody listens on right now.
unsigned freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

dlgOpenPort_t *openPortDialog(device_t *device)
{
    for (auto *page : device->pageGroup()->pages())
        if (auto *d = qobject_cast<dlgOpenPort_t *>(page->widget()))
            return d;
    return nullptr;
}

// Adds a misket device through the add-device dialog, without a port.
device_t *addDevice(session_t &s, const QString &name)
{
    auto *add = s.window->findChild<dlgAddNewDevice_t *>();
    if (!add)
        return nullptr;
    add->show();
    add->typeCombo()->setCurrentIndex(add->typeCombo()->findText(s.device_type("misket")));
    add->nameEdit()->setText(name);
    add->addButton()->click();
    return deviceStore_t::instance()->deviceForName(name);
}

struct netChoice_t
{
    int protocol;          // the "protoCombo" entry
    QString localPort;     // empty: not specified
    QString remoteHost;
    QString remotePort;
};

// Fills the Ethernet page as a user would and presses Open; the warning
// boxes that open are answered and returned as "title|text".
QStringList openOnEthernet(dlgOpenPort_t *dlg, const netChoice_t &c)
{
    dlg->show();
    dlg->ethernetButton()->click();
    dlg->combo("protoCombo")->setCurrentIndex(c.protocol);
    if (!c.localPort.isEmpty()) {
        dlg->combo("useLocalPortCombo")->setCurrentIndex(1);
        dlg->lineEdit("localPortEdit")->setText(c.localPort);
    }
    if (dlg->combo("useRemoteHostCombo")->isEnabled() || c.protocol == netProtocolTcpConnect) {
        dlg->combo("useRemoteHostCombo")->setCurrentIndex(c.remoteHost.isEmpty() ? 0 : 1);
        dlg->lineEdit("remoteHostEdit")->setText(c.remoteHost);
    }
    if (dlg->combo("useRemotePortCombo")->isEnabled() || c.protocol == netProtocolTcpConnect) {
        dlg->combo("useRemotePortCombo")->setCurrentIndex(c.remotePort.isEmpty() ? 0 : 1);
        dlg->lineEdit("remotePortEdit")->setText(c.remotePort);
    }
    QStringList seen;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen << box->windowTitle() + "|" + box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start();
    dlg->openButton()->click();
    answer.stop();
    return seen;
}

QString treeRow(session_t &s, const QString &name)
{
    QTreeWidget *tree = s.window->devicesTreeWidget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == name) {
            QStringList cells;
            for (int c = 0; c < 6; ++c)
                cells << tree->topLevelItem(i)->text(c);
            return cells.join(" | ");
        }
    return QStringLiteral("<no row %1>").arg(name);
}

bool receiverTalks(session_t &s, device_t *device)
{
    return s.run_until(
        [&] {
            auto *proxy = qobject_cast<remoteMisketDevice_t *>(device->remoteDevice());
            return proxy && proxy->activePortValid() && device->deviceStatus() == deviceConnected;
        },
        waitMs);
}

} // namespace

class netPortE2eTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    emulator_t emu;

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    // The server dials the receiver; after a restart of the application it
    // dials again from the settings file.
    void tcpConnectAndBackAfterARestart()
    {
        QVERIFY(emu.listen_tcp(0).empty());
        const unsigned port = emu.bound_port();
        const QString settings = QStringLiteral("TCP Connect 127.0.0.1:%1").arg(port);
        {
            session_t s(emu);
            QString err = s.start(waitMs);
            QVERIFY2(err.isEmpty(), qPrintable(err));
            device_t *device = addDevice(s, "Dialled");
            QVERIFY(device);
            dlgOpenPort_t *dlg = openPortDialog(device);
            QVERIFY(dlg && dlg->ethernetButton());
            const QStringList boxes =
                openOnEthernet(dlg, {netProtocolTcpConnect, QString(), "127.0.0.1", QString::number(port)});
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
            QVERIFY(!dlg->isVisible());
            QVERIFY(s.run_until([&] { return emu.accept_tcp(10).empty(); }, waitMs));
            QVERIFY(receiverTalks(s, device));
            auto *net = qobject_cast<remoteNetPort_t *>(device->port());
            QVERIFY(net);
            QCOMPARE(net->config().protocol, netProtocolTcpConnect);
            QCOMPARE(netPortConfigString(net->config()), settings);
            QVERIFY2(s.run_until([&] { return treeRow(s, "Dialled").endsWith(settings); }, waitMs),
                     qPrintable(treeRow(s, "Dialled")));
            // the dialog opens again on what the port is set to
            dlg->show();
            QVERIFY(dlg->ethernetPageCurrent());
            QCOMPARE(dlg->combo("protoCombo")->currentText(), QString("TCP Connect"));
            QCOMPARE(dlg->lineEdit("remoteHostEdit")->text(), QString("127.0.0.1"));
            QCOMPARE(dlg->lineEdit("remotePortEdit")->text(), QString::number(port));
            dlg->grab().save(hobrak_test::screenshot_dir() + "/open-port-tcp-connect.png");
            dlg->hide();
        }
        QVERIFY(emu.listen_tcp(port).empty());
        session_t again(emu);
        QString err = again.start(waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        device_t *device = nullptr;
        QVERIFY(again.run_until([&] { return (device = deviceStore_t::instance()->deviceForName("Dialled")); }, waitMs));
        QVERIFY(again.run_until([&] { return emu.accept_tcp(10).empty(); }, waitMs));
        QVERIFY(receiverTalks(again, device));
        QVERIFY(qobject_cast<remoteNetPort_t *>(device->port()));
        QVERIFY2(again.run_until([&] { return treeRow(again, "Dialled").endsWith(settings); }, waitMs),
                 qPrintable(treeRow(again, "Dialled")));
        again.window->grab().save(hobrak_test::screenshot_dir() + "/main-window-tcp-device.png");
    }

    // The server listens; the receiver dials it, also after a restart.
    void tcpListenAndBackAfterARestart()
    {
        const unsigned port = freePort();
        QVERIFY(port);
        const QString settings = QStringLiteral("TCP Listen local %1").arg(port);
        for (bool restarted : {false, true}) {
            session_t s(emu);
            QString err = s.start(waitMs);
            QVERIFY2(err.isEmpty(), qPrintable(err));
            device_t *device = nullptr;
            if (!restarted) {
                device = addDevice(s, "Listener");
                QVERIFY(device);
                const QStringList boxes =
                    openOnEthernet(openPortDialog(device), {netProtocolTcpListen, QString::number(port), {}, {}});
                QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
            } else {
                QVERIFY(s.run_until([&] { return (device = deviceStore_t::instance()->deviceForName("Listener")); },
                                    waitMs));
            }
            // the server listens once the port is up: dial until it answers
            QVERIFY(s.run_until([&] { return emu.connect_tcp("127.0.0.1", port, 200).empty(); }, waitMs));
            QVERIFY2(receiverTalks(s, device), restarted ? "after the restart" : "first start");
            auto *net = qobject_cast<remoteNetPort_t *>(device->port());
            QVERIFY(net);
            QCOMPARE(net->config().protocol, netProtocolTcpListen);
            QVERIFY2(s.run_until([&] { return treeRow(s, "Listener").contains(settings); }, waitMs),
                     qPrintable(treeRow(s, "Listener")));
        }
    }

    // Another client of the device server changes the port's settings:
    // the window follows them (its status, its report of them, the tree and
    // the open-port dialog); switched off, the device is disconnected.
    void portChangedByAnotherClient()
    {
        session_t s(emu);
        QString err = s.start(waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        device_t *device = addDevice(s, "Shared");
        QVERIFY(device);
        dlgOpenPort_t *dlg = openPortDialog(device);
        const unsigned first = freePort();
        QVERIFY(openOnEthernet(dlg, {netProtocolTcpListen, QString::number(first), {}, {}}).isEmpty());
        QVERIFY(s.run_until([&] { return device->remoteDevice() != nullptr; }, waitMs));
        const unsigned id = device->port()->id();

        remoteController_t other;
        QSignalSpy connected(&other, &remoteController_t::connected);
        QSignalSpy initialized(&other, &remoteController_t::initialized);
        other.connect();
        QVERIFY(s.run_until([&] { return connected.count() > 0; }, waitMs));
        other.reportInitUi();
        QVERIFY(s.run_until([&] { return initialized.count() > 0 && other.netPort(int(id)); }, waitMs));
        remoteNetPort_t *theirs = other.netPort(int(id));

        QSignalSpy reported(device, &device_t::newNetPortConfig);
        const unsigned second = freePort();
        netPortCfg_t changed = theirs->config();
        changed.localPort = quint16(second);
        theirs->configure("misket", "Shared", std::string(), changed);
        const QString settings = QStringLiteral("TCP Listen local %1").arg(second);
        QVERIFY(s.run_until([&] { return reported.count() > 0; }, waitMs));
        QCOMPARE(netPortConfigString(reported.last().at(0).value<netPortCfg_t>()), settings);
        QCOMPARE(device->deviceStatus(), deviceConnecting);
        QVERIFY2(s.run_until([&] { return treeRow(s, "Shared").endsWith(settings); }, waitMs),
                 qPrintable(treeRow(s, "Shared")));
        dlg->show();
        QCOMPARE(dlg->lineEdit("localPortEdit")->text(), QString::number(second));
        dlg->hide();
        // the receiver dials the new port
        QVERIFY(s.run_until([&] { return emu.connect_tcp("127.0.0.1", second, 200).empty(); }, waitMs));
        QVERIFY(receiverTalks(s, device));

        changed.enabled = false;
        theirs->configure("misket", "Shared", std::string(), changed);
        QVERIFY(s.run_until([&] { return reported.count() > 1; }, waitMs));
        QVERIFY(!reported.last().at(0).value<netPortCfg_t>().enabled);
        QVERIFY(s.run_until([&] { return device->deviceStatus() == deviceDisconnected; }, waitMs));
    }

    // A remote port that does not fit is refused by the dialog and opens
    // nothing; a receiver that is not there is reported in the device
    // window's status bar.
    void refusedAndUnreachable()
    {
        session_t s(emu);
        QString err = s.start(waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        device_t *device = addDevice(s, "Nowhere");
        QVERIFY(device);
        dlgOpenPort_t *dlg = openPortDialog(device);
        const unsigned closed = freePort();
        QStringList boxes = openOnEthernet(dlg, {netProtocolTcpConnect, QString(), "127.0.0.1", "70000"});
        QCOMPARE(boxes, QStringList{"Invalid value|Remote Port must be between 0 and 65535"});
        QVERIFY(dlg->isVisible());
        QCOMPARE(device->portId(), device_t::noPort);   // nothing was asked of the server
        QVERIFY(!device->port());

        boxes = openOnEthernet(dlg, {netProtocolTcpConnect, QString(), "127.0.0.1", QString::number(closed)});
        QVERIFY(boxes.isEmpty());
        QVERIFY2(s.run_until(
                     [&] { return device->statusBar()->currentMessage() == "Connection to remote host failed"; }, waitMs),
                 qPrintable(device->statusBar()->currentMessage()));
        QVERIFY(device->deviceStatus() != deviceConnected);
        device->grab().save(hobrak_test::screenshot_dir() + "/device-tcp-connect-failed.png");
    }

    // A stored network port whose remote port does not fit is not opened
    // at the next start (nor opened on another port); the window is there.
    void storedPortThatDoesNotFit()
    {
        QTemporaryDir own;
        QString err = hobrak_test::prepare_e2e_environment(own);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        const unsigned port = freePort();
        {
            session_t s(emu);
            err = s.start(waitMs);
            QVERIFY2(err.isEmpty(), qPrintable(err));
            device_t *device = addDevice(s, "Stored");
            QVERIFY(openOnEthernet(openPortDialog(device), {netProtocolTcpConnect, {}, "127.0.0.1", QString::number(port)})
                        .isEmpty());
            QVERIFY(s.run_until([&] { return device->port() != nullptr; }, waitMs));
        }
        const QString file = own.path() + "/userdata/ConnSetting.ini";
        zqconfig::config_t config;
        QVERIFY(config.read(file.toStdString()));
        std::string key;
        for (const std::string &k : config.keys())
            if (k.size() > 15 && k.compare(k.size() - 15, 15, "net_remote_port") == 0)
                key = k;
        QVERIFY(!key.empty());
        config.setValue(key, "99999");
        QVERIFY(config.write(file.toStdString()));

        QTest::ignoreMessage(QtWarningMsg,
                             "The stored network port settings of Stored do not read: the port stays closed");
        QTcpServer listener;   // would take the connection of a port opened anyway
        QVERIFY(listener.listen(QHostAddress::LocalHost, quint16(port)));
        session_t again(emu);
        err = again.start(waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        device_t *device = nullptr;
        QVERIFY(again.run_until([&] { return (device = deviceStore_t::instance()->deviceForName("Stored")); }, waitMs));
        // The server answers in order: once it reported its ports again, a
        // port asked for at the start would be among them.
        remoteController_t *controller = again.context->controllerContext()->controller();
        QSignalSpy initialized(controller, &remoteController_t::initialized);
        controller->reportInitUi();
        QVERIFY(again.run_until([&] { return initialized.count() > 0; }, waitMs));
        QVERIFY(!listener.hasPendingConnections());
        QVERIFY(!device->port());
        QVERIFY(!again.context->controllerContext()->controller()->netPort(int(device->portId())));
        // restore the environment of the other cases
        err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }
};

QTEST_MAIN(netPortE2eTest)
#include "netPortE2eTest.moc"
