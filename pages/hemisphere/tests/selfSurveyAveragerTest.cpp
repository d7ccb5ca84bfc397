// The self-survey averages: directions for latitude and longitude (across
// the antimeridian without a jump), a plain running mean for heights,
// counted apart, and reset.

#include "vorn-gui-hemisphere/selfSurveyAverager.h"

#include <QtTest>

#include <cmath>
#include <vector>

using vorn_common_qt_gui::selfSurveyAverager_t;

// Feeds selfSurveyAverager_t known positions and heights and compares its counts and means with
// figures worked out apart from it. Short rows carry their answer with them, while the long series
// is held against directionMean, the same arithmetic written out here. Angles are compared through
// sameDirection, since a mean at the antimeridian may come out with either sign. Each case builds
// its own averager, so no state passes between cases. The metatype lets the rows carry
// std::vector<double> columns.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

constexpr double pi = 3.14159265358979323846;

// The running mean of directions, step by step as the survey takes them:
// old mean weighted n / (n + 1), the new sample 1 / (n + 1).
double directionMean(const std::vector<double>& samples)
{
    // The start value does not matter: at n = 0 the old mean has weight 0 and the first sample
    // weight 1.
    double mean = 0.0;
    double n = 0.0;
    for (double s : samples) {
        const double w = n / (n + 1.0), v = 1.0 / (n + 1.0);
        // atan2 drops the length of the averaged vector, so the old mean goes into the next step
        // as a unit vector. For 0.1, 0.5, 0.9 the mean is 0.3 after two samples, then 2/3 of
        // direction 0.3 and 1/3 of 0.9 give 0.49725.
        mean = std::atan2(w * std::sin(mean) + v * std::sin(s), w * std::cos(mean) + v * std::cos(s));
        n += 1.0;
    }
    return mean;
}

// Angles equal up to rounding, -pi and pi being the same direction.
bool sameDirection(double a, double b, double tolerance = 1e-12)
{
    // remainder brings -pi against pi, a difference of -2 pi, to 0, where a plain difference would
    // fail.
    return std::fabs(std::remainder(a - b, 2 * pi)) <= tolerance;
}

} // namespace

class selfSurveyAveragerTest : public QObject {
    Q_OBJECT
private slots:
    void startsAndResetsToZero()
    {
        selfSurveyAverager_t a;
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(a.positionCount(), 0u);
            QCOMPARE(a.heightCount(), 0u);
            QCOMPARE(a.latitude(), 0.0);
            QCOMPARE(a.longitude(), 0.0);
            QCOMPARE(a.height(), 0.0);
            a.addPosition(0.7, -1.2);
            a.addHeight(55.0);
            a.reset();
        }
    }

    void positions_data()
    {
        QTest::addColumn<std::vector<double>>("latitudes");
        QTest::addColumn<std::vector<double>>("longitudes");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("one position, brought into range") << std::vector<double>{0.25} << std::vector<double>{3 * pi / 2}
                                                          << 0.25 << -pi / 2 << 1e-12;
        // The sines of the two longitudes cancel and both cosines are near -1, so the mean points
        // to pi; an arithmetic mean would give 0.
        QTest::newRow("antimeridian") << std::vector<double>{0.0, 0.0} << std::vector<double>{pi - 0.001, -(pi - 0.001)}
                                      << 0.0 << pi << 1e-12;
        QTest::newRow("two latitudes") << std::vector<double>{0.1, 0.3} << std::vector<double>{0.0, 0.0} << 0.2 << 0.0
                                       << 1e-12;
        // Directions, not resultants: 0.49725, not the arithmetic 0.5.
        QTest::newRow("three latitudes") << std::vector<double>{0.1, 0.5, 0.9} << std::vector<double>{1.0, 1.0, 1.0}
                                         << 0.49725 << 1.0 << 5e-5;
    }

    void positions()
    {
        QFETCH(std::vector<double>, latitudes);
        QFETCH(std::vector<double>, longitudes);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, tolerance);
        selfSurveyAverager_t a;
        for (size_t i = 0; i < latitudes.size(); ++i)
            a.addPosition(latitudes[i], longitudes[i]);
        QCOMPARE(a.positionCount(), unsigned(latitudes.size()));
        QVERIFY2(sameDirection(a.latitude(), latitude, tolerance), qPrintable(QString::number(a.latitude(), 'g', 17)));
        QVERIFY2(sameDirection(a.longitude(), longitude, tolerance),
                 qPrintable(QString::number(a.longitude(), 'g', 17)));
        QCOMPARE(a.heightCount(), 0u);
        QCOMPARE(a.height(), 0.0);
    }

    // A long known series (a base wandering around the antimeridian) against
    // the step-by-step arithmetic of the survey.
    void knownSeries()
    {
        std::vector<double> lats, lons;
        for (int i = 0; i < 600; ++i) {
            lats.push_back(0.9 + 1e-6 * std::sin(i * 0.37));
            // The offsets run from -2e-6 to 2e-6 around pi, so the remainder call below hands over
            // part of the series as values near -pi.
            lons.push_back(pi - 2e-6 + 1e-6 * ((i * 7) % 5));
        }
        selfSurveyAverager_t a;
        for (size_t i = 0; i < lats.size(); ++i)
            a.addPosition(lats[i], std::remainder(lons[i], 2 * pi));
        QVERIFY(sameDirection(a.latitude(), directionMean(lats), 1e-12));
        QVERIFY(sameDirection(a.longitude(), directionMean(lons), 1e-12));
        QVERIFY(std::fabs(a.longitude()) > 3.0);  // never pulled towards 0
    }

    void heights()
    {
        selfSurveyAverager_t a;
        a.addHeight(10.0);
        a.addHeight(20.0);
        QCOMPARE(a.height(), 15.0);
        QCOMPARE(a.heightCount(), 2u);
        QCOMPARE(a.positionCount(), 0u);
        a.addPosition(0.1, 0.2);
        // The position added in between must not count here: the third height has weight 1/3, and
        // 15 * 2/3 - 30 / 3 = 0. A shared count would give it 1/4 and a mean of 3.75.
        a.addHeight(-30.0);
        QCOMPARE(a.height(), 0.0);
        QCOMPARE(a.positionCount(), 1u);
    }

    void resetMidSurvey()
    {
        selfSurveyAverager_t a;
        a.addPosition(0.5, 0.5);
        a.addPosition(0.6, 0.6);
        a.reset();
        // After reset() this sample must have full weight again; a count left at 2 would give it
        // only 1/3.
        a.addPosition(-0.2, 2.0);
        QCOMPARE(a.positionCount(), 1u);
        QVERIFY(sameDirection(a.latitude(), -0.2));
        QVERIFY(sameDirection(a.longitude(), 2.0));
    }
};

QTEST_APPLESS_MAIN(selfSurveyAveragerTest)
#include "selfSurveyAveragerTest.moc"
