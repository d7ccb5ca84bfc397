// Almanac stores and the GPS forecaster, checked against geometry that has
// a closed-form answer.

#include "qtest_group.h"

#include "vorn-common-qt/almanac.h"
#include "vorn-common-qt/satForecaster.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace forecast_cases {

using namespace vorn_common_qt;

namespace {
constexpr double gpsEpochUnix = 315964800.0;
constexpr double gpsRadius = 26559710.0;  // semi-major axis of a GPS orbit (m)

// A circular equatorial orbit whose satellite stands over longitude lon at
// the reference time (week 2000, toa 0).
almanacGps_t equatorial(unsigned prn, double lon)
{
    almanacGps_t a;
    a.prn = prn;
    a.week = 2000;
    a.sqrtA = std::sqrt(gpsRadius);
    a.omega0 = lon;
    return a;
}

double refUnixTime()
{
    return gpsEpochUnix + 2000 * 604800.0 - 18.0;  // the GPS reference time in UTC
}
} // namespace

class forecastTest : public QObject {
    Q_OBJECT
private slots:
    void storesCountAndDate()
    {
        almMgrGps_t gps;
        QSignalSpy updated(&gps, &almMgrGps_t::almanacUpdated);
        QSignalSpy cleared(&gps, &almMgrGps_t::cleared);
        QCOMPARE(gps.num(), 0u);
        QCOMPARE(gps.oldest(), 0u);
        auto a = equatorial(3, 0);
        gps.update(a);
        a.prn = 4;
        a.week = 2001;
        gps.update(a);
        QCOMPARE(updated.count(), 2);
        QCOMPARE(gps.num(), 2u);
        QCOMPARE(gps.oldest(), unsigned(gpsEpochUnix + 2000 * 604800.0));
        QCOMPARE(gps.newest(), unsigned(gpsEpochUnix + 2001 * 604800.0));
        gps.clear();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(gps.num(), 0u);
    }

    void satelliteOverheadIsAtTheZenith()
    {
        double xyz[3];
        satForecaster_t::satellitePosition(equatorial(1, 0.7), 2000 * 604800.0, xyz);
        QVERIFY(std::fabs(std::hypot(xyz[0], xyz[1], xyz[2]) - gpsRadius) < 1.0);
        QVERIFY(std::fabs(std::atan2(xyz[1], xyz[0]) - 0.7) < 1e-9);

        almMgrGps_t gps;
        gps.update(equatorial(1, 0.7));
        satForecaster_t f;
        f.setAlmMgrGps(&gps);
        f.setPosition(0, 0.7, 0);
        f.setForecastTime(refUnixTime());
        satForecastOutput_t out;
        QVERIFY(f.forecast(out));
        QCOMPARE(out.numSats, 1);
        QVERIFY(std::fabs(out.sats[0].elevation - M_PI / 2) < 1e-6);
        QVERIFY(!out.dopValid);

        // Seen from the far side of the earth it is below the horizon.
        f.setPosition(0, 0.7 + M_PI, 0);
        QVERIFY(f.forecast(out));
        QCOMPARE(out.numSats, 0);
    }

    void dopFromFourSatellites()
    {
        // Four satellites on the equator around a receiver at 0/0: the
        // geometry gives an east-west spread only near the horizon.
        almMgrGps_t gps;
        const double lons[] = {0.0, 0.5, -0.5, 0.9};
        unsigned prn = 1;
        for (double l : lons)
            gps.update(equatorial(prn++, l));
        auto tilted = equatorial(prn++, 0.2);
        tilted.i0 = 0.9;
        tilted.omega = 0.6;
        gps.update(tilted);
        satForecaster_t f;
        f.setAlmMgrGps(&gps);
        f.setPosition(0, 0, 0);
        f.setElevationMask(0);
        f.setForecastTime(refUnixTime());
        satForecastOutput_t out;
        QVERIFY(f.forecast(out));
        QCOMPARE(out.numSats, 5);
        QVERIFY(out.dopValid);
        QVERIFY(std::fabs(out.pdop * out.pdop - out.hdop * out.hdop - out.vdop * out.vdop) < 1e-9);
        QVERIFY(out.gdop >= out.pdop);

        // A mask above every satellite but the one overhead leaves one.
        f.setElevationMask(1.4);
        QVERIFY(f.forecast(out));
        QCOMPARE(out.numSats, 1);
        QVERIFY(!out.dopValid);
    }

    void missingInputsGiveNoForecast()
    {
        almMgrGps_t gps;
        satForecaster_t f;
        satForecastOutput_t out;
        f.setAlmMgrGps(&gps);
        f.setPosition(0, 0, 0);
        f.setForecastTime(refUnixTime());
        QVERIFY(!f.forecast(out));  // no almanac
        gps.update(equatorial(1, 0));
        f.setForecastTime(0);
        QVERIFY(!f.forecastTimeValid());
        QVERIFY(!f.forecast(out));
        f.setForecastTime(refUnixTime());
        f.setPosition(NAN, 0, 0);
        QVERIFY(!f.forecast(out));
    }
};

} // namespace forecast_cases

using forecast_cases::forecastTest;

SUITE_QTEST_CLASS(forecastTest)
#include "forecastTest.moc"
