// Units and position texts against textbook values.

#include "qtest_group.h"

#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"

#include "zqconfig/config.h"

#include <QtTest>

#include <cmath>

namespace units_cases {

using namespace vorn_common_qt;

namespace {
double rad(double deg) { return deg * M_PI / 180.0; }
// Takes degrees and stores radians, which is what calcRange and calcBearing are given; both valid
// flags are set, so a test for missing data has to clear one itself.
position_t pos(double latDeg, double lonDeg)
{
    position_t p;
    p.latValid = p.lonValid = true;
    p.lat = rad(latDeg);
    p.lon = rad(lonDeg);
    return p;
}
} // namespace

class unitsTest : public QObject {
    Q_OBJECT
private slots:
    void unitWordsRoundTrip()
    {
        // The loop bounds are the numbers of enumerators tested, written out by hand; a unit added
        // to an enum is not covered until its bound is raised.
        for (int u = 0; u < 2; ++u)
            QCOMPARE(distanceUnitFromString(distanceUnitString(distanceUnit_t(u))), distanceUnit_t(u));
        for (int u = 0; u < 4; ++u)
            QCOMPARE(speedUnitFromString(speedUnitString(speedUnit_t(u))), speedUnit_t(u));
        for (int f = 0; f < 3; ++f)
            QCOMPARE(latLonFormatFromString(latLonFormatString(latLonFormat_t(f))), latLonFormat_t(f));
        // An unknown word is not an error: it falls back to metres.
        QCOMPARE(distanceUnitFromString("furlongs"), distanceMeters);
    }

    void conversions()
    {
        // 1 US survey foot is 1200/3937 m; 1 knot is 1852 m per hour.
        QVERIFY(std::fabs(convertDistance(3937.0, distanceUsSurveyFeet, false) - 1200.0) < 1e-9);
        // Without the third argument the conversion goes from metres to the unit; false, as above,
        // turns it round.
        QVERIFY(std::fabs(convertDistance(1200.0, distanceUsSurveyFeet) - 3937.0) < 1e-9);
        QCOMPARE(convertDistance(5.0, distanceMeters), 5.0);
        // Speeds go in as metres per second, so 1852 m in 3600 s must come out as one knot.
        QVERIFY(std::fabs(convertSpeed(1852.0 / 3600.0, speedKnots) - 1.0) < 1e-12);
        QVERIFY(std::fabs(convertSpeed(10.0, speedKilometersPerHour) - 36.0) < 1e-12);
        QCOMPARE(distanceString(1200.0, distanceUsSurveyFeet, 2), QString("3937.00 sft"));
        QCOMPARE(distanceString(12.345, distanceMeters, 1), QString("12.3 m"));
        QCOMPARE(angleString(M_PI / 2, 1), QString("90.0°"));
    }

    void latitudeAndLongitudeTexts_data()
    {
        QTest::addColumn<double>("deg");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("hemisphere");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::newRow("degrees") << 51.5 << 0 << 1 << "51.5000000° N" << "51.5000000° E";
        // The quarter degree becomes 0.25 * 60 = 15 minutes, and the sign moves into the letter,
        // so the degrees are printed without a minus.
        QTest::newRow("south west") << -33.25 << 1 << 1 << "33° 15.0000' S" << "33° 15.0000' W";
        // 0.5125 degrees is 30.75 minutes, and the 0.75 minute left over is 45 seconds.
        QTest::newRow("dms") << 45.5125 << 2 << 1 << "45° 30' 45.00\" N" << "45° 30' 45.00\" E";
        // With hemisphere 0 the sign stays in the number and no letter follows.
        QTest::newRow("signed") << -0.5 << 0 << 0 << "-0.5000000°" << "-0.5000000°";
        // 59.999999 seconds rounds into the next minute, not to 60.
        QTest::newRow("carry") << 10.0 + 59.0 / 60.0 + 59.9999 / 3600.0 << 2 << 1
                               << "11° 00' 00.00\" N" << "11° 00' 00.00\" E";
    }
    void latitudeAndLongitudeTexts()
    {
        QFETCH(double, deg);
        QFETCH(int, format);
        QFETCH(int, hemisphere);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        // The same angle goes through both functions, so each row checks the N/S and the E/W
        // letters at once. With -1 in the last field the expected texts have 7 decimals for
        // degrees, 4 for minutes and 2 for seconds.
        const latLonStringOptions_t o{latLonFormat_t(format), hemisphere, -1};
        QCOMPARE(latitudeString(rad(deg), o), lat);
        QCOMPARE(longitudeString(rad(deg), o), lon);
        // A NaN angle must give the no-data text in each format, not a formatted number.
        QCOMPARE(latitudeString(NAN, o), NoDataString);
    }

    void rangeAndBearing()
    {
        // A quarter of a meridian, and one degree of longitude on the equator.
        QVERIFY(std::fabs(calcRange(pos(0, 0), pos(90, 0)) - M_PI / 2 * 6371008.8) < 1e-3);
        // One degree is 6371008.8 * pi / 180, about 111195.08 m, on the same sphere radius as the
        // check above.
        QVERIFY(std::fabs(calcRange(pos(0, 0), pos(0, 1)) - 111195.08) < 0.01);
        QVERIFY(std::fabs(calcBearing(pos(0, 0), pos(0, 1)) - M_PI / 2) < 1e-12);
        QVERIFY(std::fabs(calcBearing(pos(0, 0), pos(-1, 0)) - M_PI) < 1e-12);
        // Bearings run clockwise from north and stay positive: due west is 3/2 pi, not -pi/2.
        QVERIFY(std::fabs(calcBearing(pos(0, 0), pos(0, -1)) - 3 * M_PI / 2) < 1e-12);
        // The coordinates themselves would give a range well above 0, so the 0 below can only come
        // from the cleared flag.
        position_t incomplete = pos(1, 1);
        incomplete.lonValid = false;
        QCOMPARE(calcRange(pos(0, 0), incomplete), 0.0);
        // The auto-range table grows and ends with 0.
        int n = 0;
        // Looks one entry ahead, so the closing 0 ends the loop and is not compared as a smaller
        // value. Without that 0 the loop would run off the table.
        while (GRAPH_AUTO_RANGE_VALUES[n + 1] != 0) {
            QVERIFY(GRAPH_AUTO_RANGE_VALUES[n + 1] > GRAPH_AUTO_RANGE_VALUES[n]);
            ++n;
        }
    }

    // Stored port settings read back as written; one that is stored but
    // does not read or fit refuses the whole configuration (the port is not
    // opened on a default), while one that is absent keeps its default.
    void storedPortSettings_data()
    {
        // Each row changes one key of an otherwise good configuration; the start of the key, net
        // or serial, says which of the two ports it belongs to.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");   // empty: the key removed
        QTest::addColumn<bool>("loads");
        QTest::newRow("as written") << "" << "" << true;
        QTest::newRow("net remote port too big") << "net_remote_port" << "99999" << false;
        QTest::newRow("net local port not a number") << "net_local_port" << "eighty" << false;
        QTest::newRow("net protocol out of range") << "net_protocol" << "3" << false;
        QTest::newRow("net flag not a flag") << "net_use_remote_host" << "maybe" << false;
        QTest::newRow("net remote port absent") << "net_remote_port" << "" << true;
        // The protocol has no default to fall back on, so its absence refuses the port, unlike an
        // absent remote port. The serial speed in the last row is treated the same way.
        QTest::newRow("net protocol absent") << "net_protocol" << "" << false;
        QTest::newRow("serial parity out of range") << "serial_parity" << "7" << false;
        QTest::newRow("serial char size not a number") << "serial_char_size" << "eight" << false;
        QTest::newRow("serial flow absent") << "serial_flow_control" << "" << true;
        QTest::newRow("serial speed absent") << "serial_speed" << "" << false;
    }
    void storedPortSettings()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, loads);
        netPortCfg_t net;
        net.protocol = netProtocolTcpConnect;
        net.enabled = net.useRemoteHost = net.useRemotePort = true;
        net.remoteHost = "receiver.example";
        net.remotePort = 5017;
        serialPortCfg_t serial;
        serial.speed = 38400;
        serial.parity = parityOdd;
        serial.flowControl = flowVorn;
        // Both ports share one configuration and are kept apart only by their key prefixes.
        zqconfig::config_t config;
        net.setConfig(config, "port_3_");
        serial.setConfig(config, "port_4_");
        // Builds the full stored key, for example "port_3_net_remote_port". The empty key of the
        // first row also lands on port_3_, but is not used because of the check below.
        const std::string k = (key.startsWith("net") ? "port_3_" : "port_4_") + key.toStdString();
        if (!key.isEmpty()) {
            if (value.isEmpty())
                config.remove(k);
            else
                config.setValue(k, value.toStdString());
        }
        // Fresh objects hold the defaults, which lets the checks below tell a value that was
        // loaded from one that was left alone.
        netPortCfg_t netBack;
        serialPortCfg_t serialBack;
        const bool netLoads = netBack.loadConfig(config, "port_3_");
        const bool serialLoads = serialBack.loadConfig(config, "port_4_");
        // The port whose key was changed must load or fail as the row says; the first row, with no
        // key, counts as a net row.
        QCOMPARE(key.startsWith("serial") ? serialLoads : netLoads, loads);
        // The other port must load in any case: a bad key under one prefix does not affect the
        // other.
        QVERIFY(key.startsWith("serial") ? netLoads : serialLoads);
        if (netLoads) {
            QCOMPARE(netBack.remoteHost, net.remoteHost);
            QCOMPARE(netBack.remotePort, key == "net_remote_port" ? netPortCfg_t().remotePort : net.remotePort);
            QCOMPARE(netBack.protocol, net.protocol);
        } else {
            // A refused load must leave nothing half applied. With protocol "3", for example, the
            // stored remote port 5017 is good, yet it must not show up here.
            QCOMPARE(netBack.remotePort, netPortCfg_t().remotePort);   // untouched
        }
        if (serialLoads) {
            QCOMPARE(serialBack.speed, serial.speed);
            QCOMPARE(serialBack.parity, serial.parity);
            QCOMPARE(serialBack.flowControl, key == "serial_flow_control" ? serialPortCfg_t().flowControl : flowVorn);
        }
    }
};

} // namespace units_cases

using units_cases::unitsTest;

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it.
SUITE_QTEST_CLASS(unitsTest)
#include "unitsTest.moc"
