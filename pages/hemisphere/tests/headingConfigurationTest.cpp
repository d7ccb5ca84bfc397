// The Vector and V500 heading-configuration pages through the real
// Hemisphere proxy (each case runs on both classes): first fill, the
// orientation caption, the biases in signed degrees, bounds and error
// texts, query order, and Apply sending every group, the form's values for
// those never reported.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiV500Configuration.h"
#include "vorn-gui-hemisphere/hemisphereUiVectorConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <memory>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace heading_configuration_cases {

namespace {

// Any class name other than "V500" gives the Vector page. The page is built on f.dev, so callers
// declare the fixture before the page, and locals are then destroyed in the right order, page
// first.
std::unique_ptr<QWidget> makeHeadingPage(const QString& cls, proxyFixture_t& f)
{
    if (cls == "V500")
        return std::make_unique<hemisphereUiV500Configuration_t>(f.dev);
    return std::make_unique<hemisphereUiVectorConfiguration_t>(f.dev);
}

// A page of the class on a proxy of its own.
struct headingPage_t {
    // The same class name picks the proxy and the page, so the two cannot be mismatched.
    explicit headingPage_t(const QString& cls)
        : f(cls == "V500" ? "hemisphereV500" : "hemisphereVector"), page(makeHeadingPage(cls, f))
    {
    }
    // f has to stay declared before page: members are initialised in declaration order, and
    // makeHeadingPage reads f.dev. In the other order the page would be built from a fixture that
    // does not exist yet.
    proxyFixture_t f;
    std::unique_ptr<QWidget> page;
};

// Plays the receiver reporting one setting, for message types whose payload is a single number
// named value. Biases are passed in radians, as the messages carry them, not in the degrees that
// the page shows.
template <typename M>
void reportValue(proxyFixture_t& f, double value)
{
    M m;
    m.value = value;
    f.inject(m);
}

// A flag sent since the last clear: its last value, or -1 when none went.
template <typename M>
int sentFlag(proxyFixture_t& f)
{
    // The count, not the message, tells whether anything went, which keeps a flag sent as false
    // (0) apart from one not sent (-1).
    int count = 0;
    const M m = lastSent<M>(f, &count);
    return count == 0 ? -1 : int(m.value);
}

// The seven flags sent since the last clear, in group order (each 0, 1, or
// -1 when it did not go).
QList<int> sentModes(proxyFixture_t& f)
{
    // The tests compare this list by position: gyro aiding, tilt aiding, high multipath, negative
    // tilt, roll, moving base, exact separation. Roll is therefore the fifth entry, and moving a
    // line here means moving the expected numbers too.
    return {sentFlag<hemisphereGyroAidingModeMsg_t>(f),   sentFlag<hemisphereTiltAidingModeMsg_t>(f),
            sentFlag<hemisphereHighMultipathModeMsg_t>(f), sentFlag<hemisphereNegativeTiltModeMsg_t>(f),
            sentFlag<hemisphereRollModeMsg_t>(f),          sentFlag<hemisphereMovingBaseModeMsg_t>(f),
            sentFlag<hemisphereAntennaSepExactModeMsg_t>(f)};
}

// Every setting: modes alternate, roll on, separation 2 m, heading bias
// -0.5 rad, pitch/roll bias 0.1 rad, smoothing 10, 20 and 30 s.
void reportAll(proxyFixture_t& f)
{
    reportFlag<hemisphereGyroAidingModeMsg_t>(f, true);
    reportFlag<hemisphereTiltAidingModeMsg_t>(f, false);
    reportFlag<hemisphereHighMultipathModeMsg_t>(f, true);
    reportFlag<hemisphereNegativeTiltModeMsg_t>(f, false);
    reportFlag<hemisphereRollModeMsg_t>(f, true);
    reportFlag<hemisphereMovingBaseModeMsg_t>(f, true);
    reportFlag<hemisphereAntennaSepExactModeMsg_t>(f, false);
    reportValue<hemisphereManualAntennaSepMsg_t>(f, 2.0);
    // The calculated separation is a reading with a label of its own. It makes fourteen reports
    // here, against the thirteen messages that a full Apply sends.
    reportValue<hemisphereCalcAntennaSepMsg_t>(f, 1.9876);
    reportValue<hemisphereHeadingBiasMsg_t>(f, -0.5);
    reportValue<hemispherePitchRollBiasMsg_t>(f, 0.1);
    reportValue<hemisphereHeadingSmoothingMsg_t>(f, 10);
    reportValue<hemisphereRateOfTurnSmoothingMsg_t>(f, 20);
    reportValue<hemispherePitchSmoothingMsg_t>(f, 30);
}

// One label for each of the fourteen values that reportAll injects, so a blank page can be checked
// in a single loop. The caption of the pitch/roll bias is left out because it has text before the
// first report.
const char* const currentLabels[] = {"gyroAidingLabel",     "tiltAidingLabel",    "highMultipathLabel",
                                     "negativeTiltLabel",   "orientationLabel",   "movingBaseLabel",
                                     "useSeparationLabel",  "separationLabel",    "calcSeparationLabel",
                                     "headingBiasLabel",    "pitchRollBiasLabel", "headingSmoothingLabel",
                                     "rotSmoothingLabel",   "pitchSmoothingLabel"};

// Replaces the whole text without key events. firstFill relies on text set this way counting as an
// edit being worked on, which a later report leaves alone.
void setEdit(QWidget& page, const char* name, const QString& text)
{
    page.findChild<QLineEdit*>(name)->setText(text);
}
QString editText(QWidget& page, const char* name) { return page.findChild<QLineEdit*>(name)->text(); }

// Unlike sentFlag, this does not say whether a message went at all, so the tests check the number
// of sent messages as well.
template <typename M>
double sentValue(proxyFixture_t& f)
{
    return lastSent<M>(f).value;
}

// Adds the column without any rows, because Qt Test needs every column in place before the first
// row and bounds_data adds five more.
void bothClasses()
{
    QTest::addColumn<QString>("cls");
}

} // namespace

// Each case builds its own proxy and page, so no reported value or sent message carries over from
// one case or row to the next.
class headingConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    // The two rows also serve applyWithNothingReported and typedNumbersKeepTheirForm, whose data
    // slots call this one. A row added here runs in those cases too.
    void firstFill_data()
    {
        bothClasses();
        QTest::newRow("Vector") << "Vector";
        QTest::newRow("V500") << "V500";
    }

    // Walks one page through its states in order: nothing reported, everything reported, an edit
    // changed while new reports arrive, Reset, and then Apply. The later checks depend on the
    // values left by the earlier steps.
    void firstFill()
    {
        QFETCH(QString, cls);
        proxyFixture_t f(cls == "V500" ? "hemisphereV500" : "hemisphereVector");
        QVERIFY(f.dev);
        auto page = makeHeadingPage(cls, f);
        page->show();
        for (const char* l : currentLabels)
            QCOMPARE(labelText(*page, l), NoDataString);
        // With the roll flag unknown the caption falls back to pitch, matching the first item of
        // the orientation list.
        QCOMPARE(labelText(*page, "pitchRollBiasDescLabel"), QString("Pitch Bias (deg):"));
        // The flag lists start on the form's first item, disabled.
        for (const char* combo : {"gyroAidingCombo", "tiltAidingCombo", "highMultipathCombo", "negativeTiltCombo",
                                  "orientationCombo", "movingBaseCombo", "useSeparationCombo"}) {
            // The orientation list is recognised by comparing pointers, since its first item is
            // "Pitch" where the six others start with "No".
            auto* c = page->findChild<QComboBox*>(combo);
            QCOMPARE(c->currentIndex(), 0);
            QCOMPARE(c->currentText(), QString(c == page->findChild<QComboBox*>("orientationCombo") ? "Pitch" : "No"));
            QVERIFY(!c->isEnabled());
        }
        freshScreenshot(*page, "hemisphere-headingConfiguration-unknown-" + cls);
        QVERIFY(!page->findChild<QLineEdit*>("headingBiasLineEdit")->isEnabled());

        reportAll(f);
        QCOMPARE(labelText(*page, "gyroAidingLabel"), YesString);
        QCOMPARE(labelText(*page, "tiltAidingLabel"), NoString);
        QCOMPARE(labelText(*page, "orientationLabel"), QString("Roll"));
        QCOMPARE(labelText(*page, "pitchRollBiasDescLabel"), QString("Roll Bias (deg):"));
        QCOMPARE(page->findChild<QComboBox*>("orientationCombo")->currentIndex(), 1);
        QCOMPARE(page->findChild<QComboBox*>("tiltAidingCombo")->currentIndex(), 0);
        QCOMPARE(labelText(*page, "separationLabel"), QString("2.000"));
        // The edit holds the number padded to a fixed width while the label does not: 2.0 reads
        // "2.000" in the label and "002.000" here. The widths differ by field, as "05.730" and
        // "0010.000" below show.
        QCOMPARE(editText(*page, "separationLineEdit"), QString("002.000"));
        QCOMPARE(labelText(*page, "calcSeparationLabel"), QString("1.988"));
        // -0.5 rad times 180/pi is -28.6479, shown as -28.648. The label carries the sign itself,
        // while the form splits it into a sign list and an edit with the magnitude.
        QCOMPARE(labelText(*page, "headingBiasLabel"), QString("-28.648"));
        QCOMPARE(page->findChild<QComboBox*>("headingBiasSignCombo")->currentText(), QString("-"));
        QCOMPARE(editText(*page, "headingBiasLineEdit"), QString("028.648"));
        QCOMPARE(labelText(*page, "pitchRollBiasLabel"), QString("5.730"));
        QCOMPARE(editText(*page, "pitchRollBiasLineEdit"), QString("05.730"));
        QCOMPARE(editText(*page, "headingSmoothingLineEdit"), QString("0010.000"));
        QCOMPARE(editText(*page, "rotSmoothingLineEdit"), QString("0020.000"));
        freshScreenshot(*page, "hemisphere-headingConfiguration-" + cls);

        // Later values go to the label; an edit being worked on stays.
        setEdit(*page, "rotSmoothingLineEdit", "0025.000");
        // The edit holds 25 and the receiver now says 40, while the first report was 20. Three
        // different numbers make it clear which source the label, the edit and Reset each use.
        reportValue<hemisphereRateOfTurnSmoothingMsg_t>(f, 40);
        QCOMPARE(labelText(*page, "rotSmoothingLabel"), QString("40.000"));
        QCOMPARE(editText(*page, "rotSmoothingLineEdit"), QString("0025.000"));
        reportFlag<hemisphereRollModeMsg_t>(f, false);
        QCOMPARE(labelText(*page, "orientationLabel"), QString("Pitch"));
        QCOMPARE(labelText(*page, "pitchRollBiasDescLabel"), QString("Pitch Bias (deg):"));
        // Reset drops the operator's 25 and loads the latest report, 40, rather than the 20 of the
        // first fill. The orientation list likewise goes to the roll flag's newest value.
        page->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Reset)->click();
        QCOMPARE(editText(*page, "rotSmoothingLineEdit"), QString("0040.000"));
        QCOMPARE(page->findChild<QComboBox*>("orientationCombo")->currentIndex(), 0);

        // Untouched: the flags as reported, numbers as the edits show them.
        f.seam.clearSent();
        QVERIFY(apply(*page).isEmpty());
        // Thirteen messages in a fixed order. Id 38, which the Query button asks for, is not among
        // them. The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(sentTypes(f), (QList<unsigned>{42, 47, 43, 46, 48, 45, 40, 39, 50, 51, 52, 53, 54}));
    }

    // Apply before the receiver has reported anything sends what the form
    // holds for every group: the seven flags false ("No", "Pitch") and the
    // biases and smoothing intervals 0; the separation's 0 is refused. A
    // flag reported later turns its list, and Apply sends it as reported.
    void applyWithNothingReported_data() { firstFill_data(); }

    // The first half applies an untouched form, the second reports three flags and applies again.
    // Lists that are still disabled take part in both, so being disabled does not keep a setting
    // from being sent.
    void applyWithNothingReported()
    {
        QFETCH(QString, cls);
        headingPage_t h(cls);
        proxyFixture_t& f = h.f;
        QVERIFY(f.dev);
        QWidget* page = h.page.get();
        page->show();
        for (const char* sign : {"headingBiasSignCombo", "pitchRollBiasSignCombo"})
            QCOMPARE(page->findChild<QComboBox*>(sign)->currentText(), QString("+"));
        f.seam.clearSent();
        // The untouched separation counts as 0, below the minimum of 0.1, so this one group is
        // refused with its message.
        QCOMPARE(apply(*page), QStringList{"Manual antenna separation must be 0.1 - 200.5"});
        // The other groups did go out, so the page must not claim that nothing was sent.
        QVERIFY(!takeNothingSentNotice(*page));
        QCOMPARE(sentModes(f), QList<int>(7, 0));
        int separations = 0;
        // Asks for the count because a value alone could not show that the separation was held
        // back.
        lastSent<hemisphereManualAntennaSepMsg_t>(f, &separations);
        QCOMPARE(separations, 0);
        const QList<double> numbers = {
            sentValue<hemisphereHeadingBiasMsg_t>(f), sentValue<hemispherePitchRollBiasMsg_t>(f),
            sentValue<hemisphereHeadingSmoothingMsg_t>(f), sentValue<hemisphereRateOfTurnSmoothingMsg_t>(f),
            sentValue<hemispherePitchSmoothingMsg_t>(f)};
        QCOMPARE(numbers, QList<double>(5, 0.0));
        // Seven flags and five numbers; the refused separation would have been the thirteenth
        // message.
        QCOMPARE(sentTypes(f).size(), 7 + 5);

        // Reported later, the lists follow the receiver; Apply sends them so.
        reportFlag<hemisphereGyroAidingModeMsg_t>(f, true);
        reportFlag<hemisphereRollModeMsg_t>(f, true);
        // Reporting false leaves the text at "No", the same as before any report; the gyro list
        // checked below shows that a report also enables the list.
        reportFlag<hemisphereMovingBaseModeMsg_t>(f, false);
        QCOMPARE(page->findChild<QComboBox*>("gyroAidingCombo")->currentText(), QString("Yes"));
        QCOMPARE(page->findChild<QComboBox*>("orientationCombo")->currentText(), QString("Roll"));
        QCOMPARE(page->findChild<QComboBox*>("movingBaseCombo")->currentText(), QString("No"));
        QVERIFY(page->findChild<QComboBox*>("gyroAidingCombo")->isEnabled());
        QVERIFY(!page->findChild<QComboBox*>("tiltAidingCombo")->isEnabled());
        f.seam.clearSent();
        // The returned texts are ignored here, as the separation is still unreported and the flags
        // are what this step checks.
        apply(*page);
        // Gyro aiding and roll, first and fifth, now go as 1. The moving base goes as its reported
        // 0, and the four flags without a report go as the form's 0.
        QCOMPARE(sentModes(f), (QList<int>{1, 0, 0, 0, 1, 0, 0}));
    }

    // Every number edit of the page, typed as the operator writes a number
    // (the point typed, not the mask's blanks): the whole digits stand
    // right-aligned, never "2  .5" with a gap inside the number.
    void typedNumbersKeepTheirForm_data() { firstFill_data(); }

    // Everything is reported first because an edit such as the heading bias is disabled until its
    // value is known. The window has to be active so that typed keys reach the edits.
    void typedNumbersKeepTheirForm()
    {
        QFETCH(QString, cls);
        headingPage_t h(cls);
        proxyFixture_t& f = h.f;
        QVERIFY(f.dev);
        auto& page = h.page;
        reportAll(f);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        const int edits = typeIntoMaskedNumbers(*page);
        // Guards against a run that finds no edits and so checks nothing. The page has six number
        // edits: the separation, two biases and three smoothing intervals.
        QVERIFY(edits >= 6);
    }

    void bounds_data()
    {
        bothClasses();
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<double>("sent");  // NaN: refused
        QTest::addColumn<QString>("error");
        // NaN marks a refused row. The test has to ask std::isnan, since NaN compares unequal even
        // to itself.
        const double no = std::nan("");
        for (const char* cls : {"Vector", "V500"}) {
            // Puts the class into the row name, so that the same case for Vector and V500 stays
            // distinct in the test output.
            auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QString("%1 %2").arg(cls, name))); };
            // Exactly 180 degrees with the minus sign is still accepted and goes out as -pi. The
            // next row is one thousandth beyond the limit, the smallest step that three decimals
            // allow.
            row("bias -180") << cls << "headingBiasLineEdit" << "180.000" << true << -3.141592653589793 << QString();
            row("bias 180.001") << cls << "headingBiasLineEdit" << "180.001" << false << no
                                << "Heading bias must be -180.0 - 180.0";
            row("pitch/roll 15.001") << cls << "pitchRollBiasLineEdit" << "15.001" << true << no
                                     << "Pitch/roll bias must be -15.0 - 15.0";
            row("separation 0") << cls << "separationLineEdit" << "000.000" << false << no
                                << "Manual antenna separation must be 0.1 - 200.5";
            row("separation 0.1") << cls << "separationLineEdit" << "000.100" << false << 0.1 << QString();
            row("separation 200.5") << cls << "separationLineEdit" << "200.500" << false << 200.5 << QString();
            row("smoothing 3600") << cls << "pitchSmoothingLineEdit" << "3600.000" << false << 3600.0 << QString();
            row("smoothing 3600.001") << cls << "headingSmoothingLineEdit" << "3600.001" << false << no
                                      << "Heading smoothing interval must be 0.0 - 3600.0";
            // An empty edit is refused instead of being read as 0, although 0 itself lies within
            // the allowed range.
            row("rotation empty") << cls << "rotSmoothingLineEdit" << "" << false << no
                                  << "Rotation smoothing interval must be 0.0 - 3600.0";
        }
    }

    // One edit changed; a refused group sends nothing while the others do.
    void bounds()
    {
        QFETCH(QString, cls);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(bool, negative);
        QFETCH(double, sent);
        QFETCH(QString, error);
        proxyFixture_t f(cls == "V500" ? "hemisphereV500" : "hemisphereVector");
        auto page = makeHeadingPage(cls, f);
        reportAll(f);
        // Kept in a named variable because constData points into it; a temporary would be gone
        // before setEdit used the pointer.
        const QByteArray name = edit.toLatin1();
        setEdit(*page, name.constData(), text);
        if (negative) {
            // The rows that set negative are bias rows, so the start of the edit's name is enough
            // to choose the list. Index 1 is the minus sign.
            const QString sign = edit.startsWith("heading") ? "headingBiasSignCombo" : "pitchRollBiasSignCombo";
            page->findChild<QComboBox*>(sign)->setCurrentIndex(1);
        }
        f.seam.clearSent();
        const QStringList shown = apply(*page);
        QCOMPARE(shown, error.isEmpty() ? QStringList() : QStringList{error});
        const QList<unsigned> types = sentTypes(f);
        // A refused group costs exactly its own message: 13 become 12, and the rest still go out.
        QCOMPARE(types.size(), error.isEmpty() ? 13 : 12);
        if (std::isnan(sent))
            return;
        // Applies a second time from a cleared record, so the value checked below also shows that
        // an unchanged form is sent again in full.
        f.seam.clearSent();
        apply(*page);
        // The accepted rows touch three edits: heading bias, separation and pitch smoothing. An
        // accepted row for another edit needs its own branch, or it would be compared with the
        // pitch smoothing.
        double got = 0;
        if (edit == "headingBiasLineEdit")
            got = sentValue<hemisphereHeadingBiasMsg_t>(f);
        else if (edit == "separationLineEdit")
            got = sentValue<hemisphereManualAntennaSepMsg_t>(f);
        else
            got = sentValue<hemispherePitchSmoothingMsg_t>(f);
        // The tolerance is tight enough to notice a degree conversion done in single precision,
        // where pi alone is off by about 9e-8. Seventeen digits print the double in full on
        // failure.
        QVERIFY2(std::fabs(got - sent) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    }

    void queryAndCommands_data()
    {
        bothClasses();
        QTest::newRow("Vector") << "Vector";
        QTest::newRow("V500") << "V500";
    }

    void queryAndCommands()
    {
        QFETCH(QString, cls);
        proxyFixture_t f(cls == "V500" ? "hemisphereV500" : "hemisphereVector");
        auto page = makeHeadingPage(cls, f);
        // Clears whatever was sent while the page was being built, so the list below holds just
        // the queries of the click.
        f.seam.clearSent();
        page->findChild<QPushButton*>("queryButton")->click();
        // The same order as Apply's messages in firstFill, with id 38 added between 39 and 50.
        QCOMPARE(queriedIds(f), (QList<unsigned>{42, 47, 43, 46, 48, 45, 40, 39, 38, 50, 51, 52, 53, 54}));
        f.seam.clearSent();
        page->findChild<QPushButton*>("resetHeadingButton")->click();
        QCOMPARE(sentTypes(f).size(), 1);
        page->findChild<QPushButton*>("forceTiltCalibrationButton")->click();
        QCOMPARE(sentTypes(f).size(), 1);
    }
};

} // namespace heading_configuration_cases

using heading_configuration_cases::headingConfigurationTest;

SUITE_QTEST_CLASS(headingConfigurationTest)
#include "headingConfigurationTest.moc"
