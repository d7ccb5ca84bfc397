// Device chooser and message lights, on devices of the client library's
// test seam.
#include <vorn_common_qt_gui/deviceSelectWidget.h>
#include <vorn_common_qt_gui/messageLights.h>

#include <vorn-common-qt/deviceInfo.h>
#include <vorn-common-qt/remoteController.h>
#include <vorn-common-qt/remoteDevice.h>
#include <vorn-common-qt/testSeam.h>

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace vorn_common_qt_gui;
using namespace vorn_common_qt;

namespace {

// A proxy that reports the kinds of the messages it receives.
class kindProxy_t : public remoteDevice_t
{
    Q_OBJECT

public:
    kindProxy_t() : remoteDevice_t(deviceInfoSim_t::instance(), nullptr, nullptr) {}

signals:
    void messageKindReceived(int kind);
};

} // namespace

class devicesTest : public QObject
{
    Q_OBJECT

private slots:
    void chooserFollowsServerAndFilters();
    void lightsShowArrivingKinds();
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
    QCOMPARE(chooser.selectedDevice(), 255u);
    chooser.init(&controller);
    QCOMPARE(chooser.offeredDevices(), (QList<unsigned>{1, 2}));

    chooser.setInputOnly(true);
    QCOMPARE(chooser.offeredDevices(), QList<unsigned>{1});
    chooser.setInputOnly(false);
    chooser.setRequiredCapabilities(0x2000, true); // input devices
    QCOMPARE(chooser.offeredDevices(), QList<unsigned>{1});
    chooser.setRequiredCapabilities(0x1000 | 0x80, true);
    QCOMPARE(chooser.offeredDevices(), QList<unsigned>{});
    chooser.setRequiredCapabilities(0x1000 | 0x80, false);
    QCOMPARE(chooser.offeredDevices(), (QList<unsigned>{1, 2}));

    chooser.selectDevice(2);
    QCOMPARE(chooser.selectedDevice(), 2u);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toUInt(), 2u);
    chooser.selectDevice(7); // not offered: none
    QCOMPARE(chooser.selectedDevice(), 255u);
    chooser.selectDevice(1);
    chooser.selectNone();
    QCOMPARE(chooser.selectedDevice(), 255u);

    // A device loaded later joins; the chosen one that goes away leaves none.
    seam.loadDevice(3, "sim", "base");
    QCOMPARE(chooser.offeredDevices(), (QList<unsigned>{1, 2, 3}));
    QCOMPARE(chooser.findChild<QComboBox *>()->itemText(3), QString("base"));
    chooser.selectDevice(3);
    changed.clear();
    seam.deletePort(3);
    QCOMPARE(chooser.offeredDevices(), (QList<unsigned>{1, 2}));
    QCOMPARE(chooser.selectedDevice(), 255u);
    QCOMPARE(changed.count(), 1);
}

void devicesTest::lightsShowArrivingKinds()
{
    kindProxy_t proxy;
    QWidget page;
    auto *gga = new QLabel("--", &page);
    auto *other = new QLabel("--", &page);
    auto *lights = new messageLights_t(&proxy, &page);
    lights->setHoldTime(100);
    lights->addLight(0, gga);
    lights->addLight(11, other);
    QVERIFY(!lights->isLit(0));
    QVERIFY(!gga->pixmap().isNull()); // the "--" becomes an unlit light
    emit proxy.messageKindReceived(0);
    emit proxy.messageKindReceived(5); // no light of that kind: ignored
    QVERIFY(lights->isLit(0));
    QVERIFY(!lights->isLit(11));
    QVERIFY(gga->property("lit").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!lights->isLit(0), 2000); // goes out after the hold time
    QVERIFY(!gga->property("lit").toBool());
}

QTEST_MAIN(devicesTest)
#include "devices_test.moc"
