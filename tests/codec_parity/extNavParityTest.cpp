// The extended navigation record as each family's driver writes it reaches
// its proxy whole: the bytes come from the driver's own message class and go
// through the proxy's dispatch, as a record from the server does.

// The driver's headers come before Qt's: they use the word "signals".
#include "dalrek_msg/messages.h"
#include "misket_msg/messages.h"
#include "vorn/msg_codec.h"

#include "vorn-message-dalrek/remoteDalrekDevice.h"
#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/testSeam.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vorn_common_qt;

namespace {

template <class Driver>
Driver sampleRecord()
{
    Driver x;
    x.tstamp = 1700000000.5, x.gps_week = 2290, x.gps_seconds = 345600.25, x.nav_valid = true;
    x.datum_code = decltype(x.datum_code)(1), x.geoid_code = decltype(x.geoid_code)(2);
    x.nav_mode = decltype(x.nav_mode)(3), x.nav_source = decltype(x.nav_source)(4);
    x.station_id = 1023, x.failure_code = 4, x.rapid_recovery = true;
    x.set_delta_north = 0.01, x.set_delta_east = -0.02, x.set_delta_up = 0.125;
    x.lat_stddev = 0.5, x.lon_stddev = 0.75, x.height_stddev = 1.5;
    x.velocity_north = 1.0, x.velocity_east = -1.0, x.velocity_up = 0.25;
    return x;
}

// Delivers the driver's record to a proxy of type on a seam and checks
// every field the page shows.
template <class Proxy, class Driver>
void deliverAndCompare(const char* type)
{
    remoteController_t c;
    testSeam_t seam(&c);
    seam.addPort(3, "ttyS3");
    auto* dev = qobject_cast<Proxy*>(seam.loadDevice(3, type));
    QVERIFY2(dev, type);
    QSignalSpy spy(dev, &Proxy::extendedNavInfoUpdated);

    const Driver x = sampleRecord<Driver>();
    vorn::msg_encoder_t e;
    x.encodeContents(e);
    QCOMPARE(x.key().category, 4u);
    seam.injectDeviceMessage(3, x.key().type, e.buffer());

    QCOMPARE(spy.count(), 1);
    QVERIFY(dev->extendedNavInfoValid());
    const auto& n = dev->extendedNavInfo();
    QCOMPARE(n.gpsWeek, 2290u);
    QCOMPARE(n.gpsTimeOfWeek, 345600.25);
    QVERIFY(n.navValid);
    QCOMPARE(unsigned(n.datum), 1u);
    QCOMPARE(unsigned(n.geoid), 2u);
    QCOMPARE(unsigned(n.navMode), 3u);
    QCOMPARE(unsigned(n.navSource), 4u);
    QCOMPARE(unsigned(n.dgpsStationId), 1023u);
    QCOMPARE(unsigned(n.failureCode), 4u);
    QVERIFY(n.rapidRecovery);
    QCOMPARE(n.tideUp, 0.125);
    QCOMPARE(n.heightStdDev, 1.5);
    QCOMPARE(n.velocityUp, 0.25);
}

} // namespace

class extNavParityTest : public QObject {
    Q_OBJECT
private slots:
    void misketRecordReachesTheProxy()
    {
        deliverAndCompare<remoteMisketDevice_t, vorn::misket_extended_nav_info_t>("misket");
    }
    void dalrekRecordReachesTheProxy()
    {
        deliverAndCompare<remoteDalrekDevice_t, vorn::dalrek_ext_nav_info_t>("dalrek");
    }
};

QTEST_MAIN(extNavParityTest)
#include "extNavParityTest.moc"
