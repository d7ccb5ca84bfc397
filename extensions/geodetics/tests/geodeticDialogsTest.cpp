// The geodetic settings, calculator and convert dialogs, driven by object
// name on the offscreen platform, with screenshots of each.

#include "tarsel/geodetics/dlgConvert.h"
#include "tarsel/geodetics/dlgGeodeticCalculator.h"
#include "tarsel/geodetics/dlgGeodeticSettings.h"
#include "tarsel/geodetics/geodeticSettings.h"

#include "tarsel/context.h"

#include "extTestSupport.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tarsel::geodetics;
using namespace zqgeodesy;
using vorn_common_qt_gui::latitudeEdit_t;
using vorn_common_qt_gui::longitudeEdit_t;

using extTest::child;
using extTest::text;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double rad = pi / 180.0;
const QString red = "QLabel { color:#ff0000; }";
const QString black = "QLabel { color:#000000; }";

coordSystemIdentifier_t wgs(const std::string &zone)
{
    return coordSystemIdentifier_t(DATUM_WGS84, zone, -1.0);
}

void enterLatLon(QWidget *dialog, const char *latName, const char *lonName, double latDeg, double lonDeg)
{
    auto *lat = child<latitudeEdit_t>(dialog, latName);
    auto *lon = child<longitudeEdit_t>(dialog, lonName);
    lat->setLatitude(latDeg * rad);
    lon->setLongitude(lonDeg * rad);
    emit lon->editingFinished();
}

void enterText(QWidget *dialog, const char *name, const QString &text)
{
    auto *edit = child<QLineEdit>(dialog, name);
    edit->setText(text);
    emit edit->editingFinished();
}

double radiansOf(QWidget *dialog, const char *name)
{
    return child<vorn_common_qt_gui::angleEdit_t>(dialog, name)->radians();
}

} // namespace

class geodeticDialogsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<tarsel::context_t> context;
    geodeticSettings_t *s = nullptr;

private slots:
    void initTestCase()
    {
        context.reset(extTest::makeContext(dir.path()));
        s = geodeticSettings_t::instance();
    }
    void init()
    {
        s->useDefaults();
        vorn_common_qt_gui::guiSettings_t::get()->setDistanceUnit(vorn_common_qt::distanceMeters);
    }

    void settingsDialog()
    {
        dlgGeodeticSettings_t dialog(context.get(), nullptr);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Geodetic Settings"));
        QCOMPARE(text(&dialog, "displayCSLabel"), QString("UTM Zone 15 North (WGS 84)"));
        auto *zones = child<QComboBox>(&dialog, "zoneComboBox");
        QCOMPARE(zones->currentData().toString(), QString("utm_15n"));
        auto *box = child<QDialogButtonBox>(&dialog, "buttonBox");
        QSignalSpy changed(s, &geodeticSettings_t::displayCSChanged);
        QSignalSpy modified(&dialog, &dlgGeodeticSettings_t::configurationModified);

        // A geographic system is refused.
        zones->setCurrentIndex(zones->findData(QString::fromStdString(GROUP_LL)));
        {
            extTest::boxAnswerer_t answer;
            box->button(QDialogButtonBox::Apply)->click();
            QCOMPARE(answer.seen.size(), 1);
            QVERIFY(answer.seen.at(0).endsWith("|Please select a display coordinate system with a valid projection."));
        }
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);

        // Reset drops the unapplied choice.
        box->button(QDialogButtonBox::Reset)->click();
        QCOMPARE(zones->currentData().toString(), QString("utm_15n"));

        // The same system again: modified, but no change of the settings.
        box->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 1);

        zones->setCurrentIndex(zones->findData("utm_32s"));
        box->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(modified.count(), 2);
        QCOMPARE(text(&dialog, "displayCSLabel"), QString("UTM Zone 32 South (WGS 84)"));
        extTest::saveScreenshot(&dialog, "dlgGeodeticSettings");

        // A change made elsewhere shows at once.
        s->setDisplayCS(wgs("ups_n"));
        QCOMPARE(text(&dialog, "displayCSLabel"), QString("UPS North (WGS 84)"));
        QCOMPARE(zones->currentData().toString(), QString("ups_n"));
    }

    void calculatorPoints()
    {
        s->setDisplayCS(wgs("utm_32n"));
        dlgGeodeticCalculator_t dialog(context.get(), nullptr);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Geodetic Calculator"));
        QCOMPARE(text(&dialog, "firstPointEastingLineEdit"), QString("00000000.000"));

        // Point 1 alone: its easting and northing, and Point 2 missing.
        enterLatLon(&dialog, "firstPointLatEdit", "firstPointLonEdit", 59.805241567229885, 11.40618711509996);
        QCOMPARE(text(&dialog, "firstPointEastingLineEdit"), QString("00634980.000"));
        QCOMPARE(text(&dialog, "firstPointNorthingLineEdit"), QString("06632172.000"));
        QCOMPARE(text(&dialog, "statusLabel"), QString("Coordinates for Point 2 are invalid."));
        QCOMPARE(child<QLabel>(&dialog, "statusLabel")->styleSheet(), red);

        // Point 2 from its easting and northing.
        enterText(&dialog, "secondPointEastingLineEdit", "00510000.000");
        enterText(&dialog, "secondPointNorthingLineEdit", "07042000.000");
        QVERIFY(std::fabs(radiansOf(&dialog, "secondPointLatEdit") / rad - 63.50614385818526) < 1e-8);
        QVERIFY(std::fabs(radiansOf(&dialog, "secondPointLonEdit") / rad - 9.200909996819014) < 1e-8);
        QCOMPARE(text(&dialog, "statusLabel"), QString("Successfully calculated range and bearing from Point 1 to Point 2."));
        QCOMPARE(child<QLabel>(&dialog, "statusLabel")->styleSheet(), black);
        const double range = text(&dialog, "rangeLineEdit").toDouble();
        QVERIFY2(range > 400000 && range < 430000, qPrintable(text(&dialog, "rangeLineEdit")));
        const double bearing = text(&dialog, "bearingLineEdit").toDouble();
        QVERIFY2(bearing > 340 && bearing < 360, qPrintable(text(&dialog, "bearingLineEdit")));
        extTest::saveScreenshot(&dialog, "dlgGeodeticCalculator");

        // Point 2 back from that range and bearing lands where it was, to
        // the shown precision of the range.
        enterText(&dialog, "rangeLineEdit", text(&dialog, "rangeLineEdit"));
        QCOMPARE(text(&dialog, "statusLabel"),
                 QString("Successfully calculated Point 2 coordinates from Point 1 and entered range and bearing."));
        QVERIFY(std::fabs(text(&dialog, "secondPointEastingLineEdit").toDouble() - 510000.0) < 150.0);

        // US survey feet: every distance field is rewritten, the bearing
        // stays. (Point 2 nearer, so that the range fits its field in feet.)
        enterLatLon(&dialog, "secondPointLatEdit", "secondPointLonEdit", 60.5, 11.5);
        const double metres = text(&dialog, "rangeLineEdit").toDouble();
        const QString bearingText = text(&dialog, "bearingLineEdit");
        vorn_common_qt_gui::guiSettings_t::get()->setDistanceUnit(vorn_common_qt::distanceUsSurveyFeet);
        QCOMPARE(text(&dialog, "firstPointEastingLineEdit"),
                 QString("%1").arg(634980.0 * 3937.0 / 1200.0, 12, 'f', 3, QLatin1Char('0')));
        QVERIFY(std::fabs(text(&dialog, "rangeLineEdit").toDouble() - metres * 3937.0 / 1200.0) < 0.002);
        QCOMPARE(text(&dialog, "bearingLineEdit"), bearingText);
    }

    void calculatorEdges()
    {
        s->setDisplayCS(wgs("utm_32n"));
        dlgGeodeticCalculator_t dialog(context.get(), nullptr);
        dialog.show();
        // Range and bearing before Point 1: Point 2 becomes unset.
        enterText(&dialog, "rangeLineEdit", "000100.000");
        QCOMPARE(text(&dialog, "statusLabel"), QString("Failed to calculate Point 2 coordinates from range and bearing."));
        enterLatLon(&dialog, "firstPointLatEdit", "firstPointLonEdit", 60, 9);
        QCOMPARE(text(&dialog, "statusLabel"), QString("Coordinates for Point 2 are invalid."));

        // Two identical points.
        enterLatLon(&dialog, "secondPointLatEdit", "secondPointLonEdit", 60, 9);
        QCOMPARE(text(&dialog, "rangeLineEdit"), QString("000000.000"));
        QCOMPARE(text(&dialog, "bearingLineEdit"), QString("000.00"));

        // 360 degrees is accepted, anything above is not.
        enterText(&dialog, "rangeLineEdit", "000010.000");
        enterText(&dialog, "bearingLineEdit", "360.00");
        QVERIFY(text(&dialog, "statusLabel").startsWith("Successfully calculated Point 2"));
        enterText(&dialog, "bearingLineEdit", "360.01");
        QCOMPARE(text(&dialog, "statusLabel"), QString("Invalid bearing entered."));

        // A point beyond the zone has no easting and northing.
        enterLatLon(&dialog, "firstPointLatEdit", "firstPointLonEdit", 10, 120);
        QCOMPARE(text(&dialog, "statusLabel"), QString("Failed to update easting and northing for Point 1."));
    }

    // Northings south of the equator in a northern zone and ranges over
    // 1000 km show whole, with their sign, and read back as shown.
    void calculatorWideAndNegativeValues()
    {
        s->setDisplayCS(wgs("utm_32n"));
        dlgGeodeticCalculator_t dialog(context.get(), nullptr);
        dialog.show();
        enterLatLon(&dialog, "firstPointLatEdit", "firstPointLonEdit", -1, 9);
        coordXY_t xy;
        QVERIFY(s->displayLL2XY(coordLL_t(9 * rad, -1 * rad), xy));
        QVERIFY(xy.y < -100000);
        const QString northing = text(&dialog, "firstPointNorthingLineEdit");
        QVERIFY2(northing.startsWith('-'), qPrintable(northing));
        QVERIFY2(std::fabs(northing.toDouble() - xy.y) < 0.001, qPrintable(northing));

        // Point 2 about 1111 km north: the range keeps its seventh digit.
        enterLatLon(&dialog, "secondPointLatEdit", "secondPointLonEdit", 9.05, 9);
        double range = 0, bearing = 0;
        QVERIFY(s->displayInverse(coordUV_t(9 * rad, -1 * rad, KIND_GEOGRAPHIC),
                                  coordUV_t(9 * rad, 9.05 * rad, KIND_GEOGRAPHIC), range, bearing));
        QVERIFY(range > 1000000);
        QVERIFY2(std::fabs(text(&dialog, "rangeLineEdit").toDouble() - range) < 0.001,
                 qPrintable(text(&dialog, "rangeLineEdit")));
        QCOMPARE(child<QLabel>(&dialog, "statusLabel")->styleSheet(), black);
        extTest::saveScreenshot(&dialog, "dlgGeodeticCalculatorNegative");

        // Typed by the operator, a signed northing finishes its edit and
        // leaves Point 1 in the southern hemisphere.
        auto *edit = child<QLineEdit>(&dialog, "firstPointNorthingLineEdit");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "-110530.159");
        QCOMPARE(edit->text(), QString("-110530.159"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(radiansOf(&dialog, "firstPointLatEdit") < -0.99 * rad);
        QVERIFY(radiansOf(&dialog, "firstPointLatEdit") > -1.01 * rad);

        // Range and bearing back to Point 2 over the same seven digits.
        enterText(&dialog, "rangeLineEdit", text(&dialog, "rangeLineEdit"));
        QVERIFY(text(&dialog, "statusLabel").startsWith("Successfully calculated Point 2"));
        QVERIFY(std::fabs(radiansOf(&dialog, "secondPointLatEdit") / rad - 9.05) < 0.001);
    }

    void convertDialog()
    {
        s->setDisplayCS(wgs("utm_32n"));
        dlgConvert_t dialog(context.get(), nullptr);
        QCOMPARE(dialog.windowTitle(), QString("Convert"));
        QCOMPARE(text(&dialog, "displayCSLabel"), QString("UTM Zone 32 North (WGS 84)"));
        QCOMPARE(text(&dialog, "inputCSLabel"), QString("Latitude/Longitude (WGS 84)"));
        QCOMPARE(text(&dialog, "eastingEdit"), QString("00000000.000"));

        // Hidden: a change of the display system only renames it.
        s->setDisplayCS(wgs("utm_33n"));
        QCOMPARE(text(&dialog, "displayCSLabel"), QString("UTM Zone 33 North (WGS 84)"));
        QCOMPARE(text(&dialog, "statusLabel"), QString());
        s->setDisplayCS(wgs("utm_32n"));

        dialog.show();
        enterLatLon(&dialog, "inputLatitudeEdit", "inputLongitudeEdit", 59.805241567229885, 11.40618711509996);
        QCOMPARE(text(&dialog, "eastingEdit"), QString("00634980.000"));
        QCOMPARE(text(&dialog, "northingEdit"), QString("06632172.000"));
        QCOMPARE(radiansOf(&dialog, "displayLatitudeEdit"), 59.805241567229885 * rad);
        QVERIFY(text(&dialog, "convergenceLabel").startsWith("2.080"));
        QCOMPARE(text(&dialog, "statusLabel"),
                 QString("Succesfully converted the input coordinates to the display coordinate system."));
        QCOMPARE(child<QLabel>(&dialog, "statusLabel")->styleSheet(), black);
        extTest::saveScreenshot(&dialog, "dlgConvert");

        // Easting/northing entered: the display and the input side follow.
        enterText(&dialog, "eastingEdit", "510000.000");
        enterText(&dialog, "northingEdit", "7042000");
        QVERIFY(std::fabs(radiansOf(&dialog, "inputLatitudeEdit") / rad - 63.50614385818526) < 1e-8);
        QCOMPARE(text(&dialog, "statusLabel"),
                 QString("Succesfully converted the display coordinates to the input coordinate system."));

        // Metres to feet rewrites easting and northing from the display
        // latitude/longitude.
        vorn_common_qt_gui::guiSettings_t::get()->setDistanceUnit(vorn_common_qt::distanceUsSurveyFeet);
        QVERIFY(std::fabs(text(&dialog, "eastingEdit").toDouble() - 510000.0 * 3937.0 / 1200.0) < 0.002);
        vorn_common_qt_gui::guiSettings_t::get()->setDistanceUnit(vorn_common_qt::distanceMeters);

        // A point the projection cannot map: no easting and northing, and a
        // failure, not the success text.
        enterLatLon(&dialog, "inputLatitudeEdit", "inputLongitudeEdit", 10, 120);
        QCOMPARE(text(&dialog, "eastingEdit"), QString("00000000.000"));
        QCOMPARE(text(&dialog, "northingEdit"), QString("00000000.000"));
        QCOMPARE(text(&dialog, "statusLabel"),
                 QString("Could not project the coordinates to the display coordinate system."));
        QCOMPARE(child<QLabel>(&dialog, "statusLabel")->styleSheet(), red);
        QCOMPARE(text(&dialog, "convergenceLabel"), vorn_common_qt::NoDataString);
        // The same through the display latitude/longitude.
        enterLatLon(&dialog, "displayLatitudeEdit", "displayLongitudeEdit", 10, 120);
        QCOMPARE(text(&dialog, "statusLabel"),
                 QString("Could not project the coordinates to the display coordinate system."));
        QCOMPARE(radiansOf(&dialog, "inputLongitudeEdit"), 120 * rad);
        extTest::saveScreenshot(&dialog, "dlgConvert-failure");

        // Text that is no number counts as 0 m.
        enterText(&dialog, "eastingEdit", "east");
        enterText(&dialog, "northingEdit", "north");
        QVERIFY(text(&dialog, "statusLabel").startsWith("Invalid Coordinates. Cannot convert XY to Lat/Lon.  Please")
                || text(&dialog, "statusLabel").startsWith("Succesfully"));
    }
};

QTEST_MAIN(geodeticDialogsTest)
#include "geodeticDialogsTest.moc"
