// The general output settings of the output messages page through the
// real Hemisphere proxy: first fill, later values, bounds and their error
// lines, the RAIM record, the heading prefix on each model, submit and
// query order, and nothing sent for a group never reported.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiOutputMessages.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace output_settings_cases {

namespace {

// Injects one RAIM record as if the receiver had sent it. The radius is in metres and the two
// probabilities are in percent. The mask is passed through as given, so a test can report a record
// with no bit set.
void reportRaim(proxyFixture_t& f, std::uint8_t mask, double hpr, double outside, double falseAlarm)
{
    hemisphereRaimSettingsMsg_t m;
    m.settings.mask = mask;
    m.settings.hpr = hpr;
    m.settings.outsideHpr = outside;
    m.settings.falseAlarm = falseAlarm;
    f.inject(m);
}

// Every general setting reported.
void reportAll(proxyFixture_t& f)
{
    // Each value here lies inside the page's bounds (precision 5 in 1 - 8, smoothing 12.5 and 0.0
    // in 0.0 - 200.0), so an Apply straight after this gives no error line. Tests that expect an
    // error change just the one field they are about.
    f.inject(report(&hemispherePositionPrecisionMsg_t::precision, endian::u32_t(5)));
    reportFlag<hemisphereGgaAllGnssMsg_t>(f, true);
    f.inject(report(&hemisphereCourseSmoothingMsg_t::seconds, 12.5));
    f.inject(report(&hemisphereSpeedSmoothingMsg_t::seconds, 0.0));
    reportFlag<hemisphereNmeaNullFieldsModeMsg_t>(f, false);
    reportFlag<hemisphereNmeaUpdateTimeModeMsg_t>(f, true);
    reportFlag<hemisphereHeadingPrefixMsg_t>(f, true);
    // Mask 7 sets all three bits: bit 0 goes with the radius, the other two with the
    // probabilities. It comes after the heading prefix here, yet the page sends 57 before 49, so
    // the submit order is the page's own and not the order of the reports.
    reportRaim(f, 7, 10.0, 5.0, 1.0);
}

// findChild gives null when the page has no line edit of that object name, and callers use the
// result at once, so a renamed widget must be renamed here too.
QLineEdit* edit(QWidget& page, const char* name)
{
    return page.findChild<QLineEdit*>(name);
}

QComboBox* combo(QWidget& page, const char* name)
{
    return page.findChild<QComboBox*>(name);
}

// Presses Apply in the general settings' own button box and returns the error lines; an empty list
// means no value was refused.
QStringList applySettings(QWidget& page)
{
    return apply(page, "settingsButtonBox");
}

// The types sent since the last clear (cleared), RAIM records as
// "57/mask".
QStringList sentSettings(proxyFixture_t& f)
{
    // Reading also empties the seam's log, so a second call without a new Apply returns an empty
    // list. Keep the result when it is needed twice.
    QStringList out;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId)) {
        // RAIM is the one record that can go out with part of its content switched off, so its
        // mask is listed too: 57/7 is complete, 57/6 lacks the radius. The type alone would not
        // show the difference.
        if (s.key.type == hemisphereRaimSettingsMsg_t::messageId)
            out << QString("57/%1").arg(unsigned(s.decode<hemisphereRaimSettingsMsg_t>().settings.mask));
        else
            out << QString::number(s.key.type);
    }
    f.seam.clearSent();
    return out;
}

} // namespace

// Each test slot builds its own fixture and page, so no report or typed value carries over to the
// next. A slot ending in _data supplies the rows for the slot of the same name, which then runs
// once for each row.
class outputSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void firstFillAndLaterValues()
    {
        proxyFixture_t f;
        hemisphereUiOutputMessages_t page(f.dev);
        page.show();
        page.findChild<QPushButton*>("generalSettingsButton")->click();
        // Before any report the labels must show the no-data text rather than a zero, which could
        // be taken for a real setting.
        for (const char* l : {"precisionLabel", "cogLabel", "hprLabel", "probHprLabel", "prefixLabel"})
            QCOMPARE(labelText(page, l), NoDataString);
        QVERIFY(!edit(page, "precisionLineEdit")->isEnabled());
        reportAll(f);
        QCOMPARE(labelText(page, "precisionLabel"), QString("5"));
        QCOMPARE(edit(page, "precisionLineEdit")->text(), QString("5"));
        QCOMPARE(labelText(page, "ggaAllGnssLabel"), YesString);
        QCOMPARE(combo(page, "ggaAllGnssCombo")->currentIndex(), 1);
        QCOMPARE(labelText(page, "cogLabel"), QString("12.50"));
        // The label shows the plain number while the edit pads it to its fixed form: 12.5 reads
        // 12.50 in the label and 012.50 in the edit. Text set by these tests uses the padded form
        // as well.
        QCOMPARE(edit(page, "cogLineEdit")->text(), QString("012.50"));
        QCOMPARE(labelText(page, "timeKeepLabel"), YesString);
        QCOMPARE(labelText(page, "prefixLabel"), QString("HE"));
        QCOMPARE(labelText(page, "hprLabel"), QString("10.00"));
        QCOMPARE(labelText(page, "probHprLabel"), QString("5.000"));
        QCOMPARE(edit(page, "probHprLineEdit")->text(), QString("05.000"));
        QCOMPARE(edit(page, "probFalseLineEdit")->text(), QString("01.000"));
        freshScreenshot(page, "hemisphere-outputSettings");
        // a typed value stays when the receiver reports again; Reset takes it back
        edit(page, "cogLineEdit")->setText("100.00");
        // The second report moves the label to 20.00 but must leave the typed 100.00 alone, or an
        // operator would lose input whenever the receiver reports.
        f.inject(report(&hemisphereCourseSmoothingMsg_t::seconds, 20.0));
        QCOMPARE(labelText(page, "cogLabel"), QString("20.00"));
        QCOMPARE(edit(page, "cogLineEdit")->text(), QString("100.00"));
        page.findChild<QDialogButtonBox*>("settingsButtonBox")->button(QDialogButtonBox::Reset)->click();
        QCOMPARE(edit(page, "cogLineEdit")->text(), QString("020.00"));
        // the radius label follows the edit's unit
        page.findChild<distanceEdit_t*>("hprDistanceEdit")->setUnit(distanceUsSurveyFeet);
        // The reported 10 m becomes 32.81 in US survey feet. No new report arrives in between, so
        // the label has to be redrawn on the unit change itself.
        QCOMPARE(labelText(page, "hprLabel"), QString::number(convertDistance(10.0, distanceUsSurveyFeet), 'f', 2));
    }

    // Every number of the general settings typed as the operator writes it
    // keeps the edit's form (the probabilities as the smoothing times).
    void typedNumbersKeepTheirForm()
    {
        proxyFixture_t f;
        hemisphereUiOutputMessages_t page(f.dev);
        page.show();
        page.findChild<QPushButton*>("generalSettingsButton")->click();
        reportAll(f);
        page.activateWindow();
        // Typed keys need an active window with focus, so the test waits for it before typing.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // The minimum of 4 keeps the test from passing when too few masked fields were found to
        // type into.
        QVERIFY(typeIntoMaskedNumbers(page) >= 4);
    }

    void submitOrderAndQueryOrder()
    {
        proxyFixture_t f;
        hemisphereUiOutputMessages_t page(f.dev);
        reportAll(f);
        // Drops whatever building the page and the reports put in the log, so only the Apply below
        // is compared.
        f.seam.clearSent();
        QCOMPARE(applySettings(page), QStringList());
        // Nothing was edited, yet all eight settings go out: Apply sends every reported group, not
        // just changed ones.
        QCOMPARE(sentSettings(f), (QStringList{"79", "78", "22", "23", "70", "71", "57/7", "49"}));
        page.findChild<QPushButton*>("settingsQueryButton")->click();
        // The query asks for the same eight types in the same order. sentSettings has already
        // emptied the log, so no submit is mixed in.
        QCOMPARE(queriedIds(f), (QList<unsigned>{79, 78, 22, 23, 70, 71, 57, 49}));
    }

    // Groups never reported send nothing; before any RAIM settings no
    // empty record goes out.
    void nothingForUnreportedGroups()
    {
        proxyFixture_t f;
        hemisphereUiOutputMessages_t page(f.dev);
        f.inject(report(&hemispherePositionPrecisionMsg_t::precision, endian::u32_t(3)));
        f.seam.clearSent();
        QCOMPARE(applySettings(page), QStringList());
        QCOMPARE(sentSettings(f), QStringList{"79"});
        // An all-zero report makes the RAIM group known, but radius 0 and both probabilities are
        // below their minimum. All three bits stay clear, and a record with mask 0 is not sent.
        reportRaim(f, 0, 0, 0, 0);
        f.seam.clearSent();
        edit(page, "probHprLineEdit")->setText("00.000");
        edit(page, "probFalseLineEdit")->setText("00.000");
        // The error lines are left unchecked here; what counts is that precision still goes out
        // alone.
        applySettings(page);
        QCOMPARE(sentSettings(f), QStringList{"79"});
    }

    void bounds_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");  // empty: accepted
        QTest::newRow("precision 0") << "precisionLineEdit" << "0" << "Decimal precision must be 1 - 8";
        QTest::newRow("precision 9") << "precisionLineEdit" << "9" << "Decimal precision must be 1 - 8";
        QTest::newRow("precision 1") << "precisionLineEdit" << "1" << "";
        QTest::newRow("precision 8") << "precisionLineEdit" << "8" << "";
        QTest::newRow("CoG 0") << "cogLineEdit" << "000.00" << "";
        QTest::newRow("CoG 200") << "cogLineEdit" << "200.00" << "";
        QTest::newRow("CoG 200.01") << "cogLineEdit" << "200.01" << "CoG smoothing interval must be 0.0 - 200.0";
        QTest::newRow("speed 200.01") << "speedLineEdit" << "200.01" << "Speed smoothing interval must be 0.0 - 200.0";
        QTest::newRow("outside 0.001") << "probHprLineEdit" << "00.001" << "";
        QTest::newRow("outside 50") << "probHprLineEdit" << "50.000" << "";
        QTest::newRow("outside 0") << "probHprLineEdit" << "00.000"
                                   << "Maximum allowed probability of outside HPR must be 0.001% - 50.0%";
        QTest::newRow("false alarm 50.001") << "probFalseLineEdit" << "50.001"
                                            << "Maximum allowed probability of false alarm must be 0.001% - 50.0%";
    }

    void bounds()
    {
        QFETCH(QString, editName);
        QFETCH(QString, text);
        QFETCH(QString, error);
        proxyFixture_t f;
        hemisphereUiOutputMessages_t page(f.dev);
        reportAll(f);
        edit(page, qPrintable(editName))->setText(text);
        f.seam.clearSent();
        QCOMPARE(applySettings(page), error.isEmpty() ? QStringList() : QStringList{error});
        const QStringList sent = sentSettings(f);
        // A refused value normally drops its whole message: precision 9 leaves 7 of 8. A refused
        // probability only clears its bit in the RAIM record, which still goes with the rest, so
        // outside 0 leaves all 8.
        QCOMPARE(sent.size(), 8 - (error.isEmpty() || editName.startsWith("prob") ? 0 : 1));
    }

    void radius_data()
    {
        QTest::addColumn<double>("meters");
        // The unit travels as a plain int and is cast back to distanceUnit_t in the test.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("error");
        QTest::newRow("1 m") << 1.0 << 0 << "57/7" << "";
        QTest::newRow("10000 m") << 10000.0 << 0 << "57/7" << "";
        QTest::newRow("0.99 m") << 0.99 << 0 << "57/6" << "Horizontal protection radius must be 1.00 m - 10000.00 m";
        // The distance column is metres in every row. The unit changes only how the limits are
        // worded: 1 m and 10000 m become 3.28 ft and 32808.33 ft, the US survey foot figures.
        QTest::newRow("0.5 m in feet") << 0.5 << 1 << "57/6"
                                       << "Horizontal protection radius must be 3.28 ft - 32808.33 ft";
    }

    // A bad radius keeps its bit clear while the probabilities still go.
    void radius()
    {
        QFETCH(double, meters);
        QFETCH(int, unit);
        QFETCH(QString, sent);
        QFETCH(QString, error);
        proxyFixture_t f;
        hemisphereUiOutputMessages_t page(f.dev);
        reportAll(f);
        auto* hpr = page.findChild<distanceEdit_t*>("hprDistanceEdit");
        hpr->setUnit(distanceUnit_t(unit));
        hpr->setDistance(meters, distanceMeters);
        f.seam.clearSent();
        QCOMPARE(applySettings(page), error.isEmpty() ? QStringList() : QStringList{error});
        // Only the RAIM entry matters here, so the other messages and their order are ignored.
        QVERIFY(sentSettings(f).contains(sent));
    }

    void headingPrefixByModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("heading");
        QTest::newRow("Vector") << "hemisphereVector" << true;
        QTest::newRow("V500") << "hemisphereV500" << true;
        QTest::newRow("Eclipse") << "hemisphereEclipse" << false;
    }

    // The prefix goes through the heading class both heading models are;
    // other models hide the row and never ask for it.
    void headingPrefixByModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, heading);
        proxyFixture_t f(qPrintable(model));
        // Stops the row if no proxy was built for this model word, before the page is given a null
        // device.
        QVERIFY(f.dev);
        hemisphereUiOutputMessages_t page(f.dev);
        page.show();
        page.findChild<QPushButton*>("generalSettingsButton")->click();
        // isVisible is true only when all parents are shown too, so the page is shown and the
        // general settings opened first.
        QCOMPARE(page.findChild<QWidget*>("prefixCombo")->isVisible(), heading);
        reportAll(f);
        // The prefix report is injected for every model; on Eclipse it must leave the label
        // without data.
        QCOMPARE(labelText(page, "prefixLabel"), heading ? QString("HE") : QString("--"));
        // Index 0 switches off the prefix that was reported on, so a heading model must send
        // false, not repeat the report.
        combo(page, "prefixCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        applySettings(page);
        int prefixCount = 0;
        const bool prefixSent = lastSent<hemisphereHeadingPrefixMsg_t>(f, &prefixCount).value;
        // The count is what separates the models, since the value is expected to be false on both.
        QCOMPARE(prefixCount, heading ? 1 : 0);
        QVERIFY(!prefixSent);
        f.seam.clearSent();
        page.findChild<QPushButton*>("settingsQueryButton")->click();
        QCOMPARE(queriedIds(f).contains(49), heading);
    }
};

} // namespace output_settings_cases

using output_settings_cases::outputSettingsTest;

// The macro takes the bare class name, which the using declaration above provides. The moc output
// is included after it because the Q_OBJECT class is defined in this source and not in a header.
SUITE_QTEST_CLASS(outputSettingsTest)
#include "outputSettingsTest.moc"
