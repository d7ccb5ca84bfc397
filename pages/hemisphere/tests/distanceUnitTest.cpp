// Every distance edit of the Hemisphere pages under a feet preference: the
// edit's unit list reads the preference before the receiver has reported
// and after, the label beside it speaks the same unit, and what the
// operator types in that unit goes out in metres. The navigation modes'
// fixed height and the output settings' protection radius sit in a group
// that empties its lists while the value is unknown; the unit is no such
// list.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiNavigationMode.h"
#include "vorn-gui-hemisphere/hemisphereUiOutputMessages.h"

#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace distance_unit_cases {

namespace {

// The unit word an edit's list shows for a unit ("m", "sft").
QString unitWord(distanceUnit_t unit)
{
    return distanceString(0.0, unit, 0).section(QLatin1Char(' '), 1);
}

// What the edit shows: its number and the item of its unit list.
QString shown(distanceEdit_t* edit)
{
    return edit->findChild<QLineEdit*>()->text() + " " + edit->findChild<QComboBox*>()->currentText();
}

void typeInto(distanceEdit_t* edit, const QString& text)
{
    auto* line = edit->findChild<QLineEdit*>();
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
}

} // namespace

class distanceUnitTest : public QObject {
    Q_OBJECT
private slots:
    void fixedHeight_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("metres") << int(distanceMeters);
        QTest::newRow("feet") << int(distanceUsSurveyFeet);
    }

    // Altitude aiding "Always": the fixed height reads in the preferred
    // unit from the start, beside a label in that unit; the label's number
    // typed back goes out as the receiver's metres.
    void fixedHeight()
    {
        QFETCH(int, unit);
        const distanceUnitPreference_t preference{distanceUnit_t(unit)};
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        page.show();
        auto* height = page.findChild<distanceEdit_t*>("fixedHeightEdit");
        QCOMPARE(height->findChild<QComboBox*>()->currentText(), unitWord(distanceUnit_t(unit)));
        QCOMPARE(int(height->unit()), unit);
        hemisphereAltitudeAidingConfigMsg_t m;
        m.config.mode = hemisphereAltitudeAidingMode_t(3);
        m.config.fixedHeight = 12.5;
        f.inject(m);
        const QString inUnit = distanceString(12.5, distanceUnit_t(unit), 1);
        QCOMPARE(labelText(page, "altitudeAidingModeLabel"), "Always (Ellipsoidal), " + inUnit);
        QCOMPARE(shown(height), inUnit);
        freshScreenshot(page, QString("hemisphere-navigationMode-fixedHeight-%1").arg(unitWord(distanceUnit_t(unit))));
        typeInto(height, inUnit.section(' ', 0, 0));
        f.seam.clearSent();
        QVERIFY(apply(page).isEmpty());
        int count = 0;
        const auto sent = lastSent<hemisphereAltitudeAidingConfigMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QCOMPARE(unsigned(sent.config.mode), 3u);
        // one decimal in the shown unit: within half a tenth of it
        QVERIFY2(std::fabs(sent.config.fixedHeight - 12.5) < 0.05, qPrintable(QString::number(sent.config.fixedHeight)));
    }

    // A page built in metres, then the preference set to feet: the edit
    // turns to feet, as the label beside it does, and the feet typed go out
    // as the receiver's metres; set back, it reads metres again.
    void fixedHeightFollowsThePreference()
    {
        const distanceUnitPreference_t metres{distanceMeters};
        proxyFixture_t f;
        hemisphereUiNavigationMode_t page(f.dev);
        page.show();
        auto* height = page.findChild<distanceEdit_t*>("fixedHeightEdit");
        hemisphereAltitudeAidingConfigMsg_t m;
        m.config.mode = hemisphereAltitudeAidingMode_t(3);
        m.config.fixedHeight = 12.5;
        f.inject(m);
        QCOMPARE(shown(height), distanceString(12.5, distanceMeters, 1));
        for (const distanceUnit_t unit : {distanceUsSurveyFeet, distanceMeters}) {
            guiSettings_t::get()->setDistanceUnit(unit);
            const QString inUnit = distanceString(12.5, unit, 1);
            QCOMPARE(labelText(page, "altitudeAidingModeLabel"), "Always (Ellipsoidal), " + inUnit);
            QCOMPARE(shown(height), inUnit);
            QCOMPARE(int(height->unit()), int(unit));
            // and so with the receiver's next report
            f.inject(m);
            QCOMPARE(labelText(page, "altitudeAidingModeLabel"), "Always (Ellipsoidal), " + inUnit);
            QCOMPARE(shown(height), inUnit);
        }
        guiSettings_t::get()->setDistanceUnit(distanceUsSurveyFeet);
        // untouched by the operator, the edit still follows the receiver
        m.config.fixedHeight = 15.0;
        f.inject(m);
        QCOMPARE(shown(height), distanceString(15.0, distanceUsSurveyFeet, 1));
        freshScreenshot(page, "hemisphere-navigationMode-fixedHeight-metres-then-sft");
        typeInto(height, QString::number(convertDistance(20.0, distanceUsSurveyFeet), 'f', 1));
        f.seam.clearSent();
        QVERIFY(apply(page).isEmpty());
        int count = 0;
        const auto sent = lastSent<hemisphereAltitudeAidingConfigMsg_t>(f, &count);
        QCOMPARE(count, 1);
        // one decimal in feet: within half a tenth of a foot
        QVERIFY2(std::fabs(sent.config.fixedHeight - 20.0) < 0.016, qPrintable(QString::number(sent.config.fixedHeight)));
    }

    // The protection radius of the output settings: its list reads feet
    // before the RAIM record comes and after, the label beside it is in
    // feet, and the feet typed go out as metres.
    void protectionRadius()
    {
        const distanceUnitPreference_t preference{distanceUsSurveyFeet};
        proxyFixture_t f;
        hemisphereUiOutputMessages_t page(f.dev);
        page.show();
        page.findChild<QPushButton*>("generalSettingsButton")->click();
        auto* radius = page.findChild<distanceEdit_t*>("hprDistanceEdit");
        QCOMPARE(radius->findChild<QComboBox*>()->currentText(), unitWord(distanceUsSurveyFeet));
        hemisphereRaimSettingsMsg_t m;
        m.settings.mask = 7;
        m.settings.hpr = 10.0;
        m.settings.outsideHpr = 5.0;
        m.settings.falseAlarm = 1.0;
        f.inject(m);
        const QString feet = QString::number(convertDistance(10.0, distanceUsSurveyFeet), 'f', 2);
        QCOMPARE(labelText(page, "hprLabel"), feet);
        QCOMPARE(shown(radius), feet + " " + unitWord(distanceUsSurveyFeet));
        freshScreenshot(page, "hemisphere-outputSettings-radius-sft");
        typeInto(radius, "65.62");
        f.seam.clearSent();
        QVERIFY(apply(page, "settingsButtonBox").isEmpty());
        int count = 0;
        const auto sent = lastSent<hemisphereRaimSettingsMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QVERIFY2(std::fabs(sent.settings.hpr - 20.0) < 0.005, qPrintable(QString::number(sent.settings.hpr)));
    }
};

} // namespace distance_unit_cases

using distance_unit_cases::distanceUnitTest;

SUITE_QTEST_CLASS(distanceUnitTest)
#include "distanceUnitTest.moc"
