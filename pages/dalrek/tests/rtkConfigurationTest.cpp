// The dalrek RTK page over the dalrek proxy: every item disabled and
// unsent until reported, the first report fills the edits, and the
// moving-base limits: open inclination bounds, both baseline lines in one
// report, the user angle below 360, and a limit or baseline that is off
// sent with zeros whatever its edits hold.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiRtkConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace rtk_configuration_cases {

namespace {

struct rtkPage_t : proxyFixture_t {
    dalrekUiRtkConfiguration_t page{dev};

    rtkPage_t() { QCoreApplication::processEvents(); }  // the RTK sub-page is chosen on a zero timer
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    // Every moving-base item reported, limit and baseline on.
    void reportMovingBase()
    {
        inject(report(&dalrekMbrtkInclineMsg_t::config, dalrekMbrtkIncline_t{true, 20.0}));
        inject(report(&dalrekMbrtkFixBaselineMsg_t::config, dalrekMbrtkFixBaseline_t{true, 10.0, 0.05}));
        dalrekAntennaAlignmentMsg_t a;
        a.mode = dalrekAntennaAlignmentMode_t::user;
        a.userAngle = 45.0f;
        inject(a);
    }
};

} // namespace

class dalrekRtkConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void nothingReportedNothingSent()
    {
        rtkPage_t f;
        // the GLONASS type keeps the form's first item while nothing is known
        QCOMPARE(f.combo("glonassTypeCombo")->currentText(), QString("Novatel"));
        for (const char* l : {"maxAgeLabel", "multipathLabel", "glonassLabel", "maxAngleLabel", "userAngleLabel"})
            QCOMPARE(f.text(l), NoDataString);
        for (const char* c : {"multipathCombo", "glonassCombo", "limitInclinationCombo", "alignmentCombo"})
            QVERIFY2(!f.combo(c)->isEnabled(), c);
        QVERIFY(!f.edit("maxAgeLineEdit")->isEnabled());
        auto* stack = f.page.findChild<QStackedWidget*>("stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QString("rtkPage"));
        QVERIFY(!f.page.findChild<QPushButton*>("rtkSettingsButton")->isVisibleTo(&f.page));
        QVERIFY(f.page.findChild<QPushButton*>("mbrtkSettingsButton")->isVisibleTo(&f.page));
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    void firstReportFillsAndUnknownValuesSaySo()
    {
        rtkPage_t f;
        f.inject(report(&dalrekRtkMaxAgeMsg_t::maxAge, 15.0));
        QCOMPARE(f.text("maxAgeLabel"), QString("15"));
        QCOMPARE(f.edit("maxAgeLineEdit")->text(), QString("000015"));
        f.inject(report(&dalrekRtkGlonassMsg_t::config,
                        dalrekRtkGlonassConfig_t{dalrekRtkGlonassState_t(7), dalrekRtkGlonassType_t::leica}));
        QCOMPARE(f.text("glonassLabel"), UnknownString);
        QCOMPARE(f.text("glonassTypeLabel"), QString("Leica"));
        // Only the reported items go out.
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QCOMPARE(unsigned(lastSent<dalrekRtkMaxAgeMsg_t>(f).maxAge), 15u);
        QVERIFY(!sentTypes(f).contains(dalrekRtkMultipathMsg_t::messageId));
        f.page.resize(560, 460);
        screenshot(f.page, "dalrek-rtk-configuration");
        // Modes the lists lack: no item, beside an empty label.
        f.inject(report(&dalrekRtkMultipathMsg_t::mode, dalrekMultipathMode_t(9)));
        f.inject(report(&dalrekRtkFixModeMsg_t::mode, dalrekRtkFixMode_t(9)));
        for (const char* mode : {"multipath", "fixMode"}) {
            QCOMPARE(f.text(qPrintable(QString("%1Label").arg(mode))), QString());
            QCOMPARE(f.combo(qPrintable(QString("%1Combo").arg(mode)))->currentIndex(), -1);
        }
    }

    // GLONASS reported off, turned on by the operator: the type list
    // starts on its first type and Apply sends it, with no notice.
    void glonassTurnedOnFromOffSendsAType()
    {
        rtkPage_t f;
        f.page.resize(560, 460);
        f.page.show();
        f.inject(report(&dalrekRtkGlonassMsg_t::config,
                        dalrekRtkGlonassConfig_t{dalrekRtkGlonassState_t(0), dalrekRtkGlonassType_t::leica}));
        // GLONASS off leaves the form's "Novatel" in the type list
        QCOMPARE(f.combo("glonassTypeCombo")->currentIndex(), 0);
        QCOMPARE(f.combo("glonassTypeCombo")->currentText(), QString("Novatel"));
        f.combo("glonassCombo")->setCurrentIndex(1);
        QCOMPARE(f.combo("glonassTypeCombo")->currentText(), QString("Novatel"));
        screenshot(f.page, "dalrek-rtk-configuration-glonass-on");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        int n = 0;
        const auto sent = lastSent<dalrekRtkGlonassMsg_t>(f, &n).config;
        QCOMPARE(n, 1);
        QCOMPARE(unsigned(sent.state), 1u);
        QCOMPARE(unsigned(sent.type), 0u);
        QCOMPARE(takeNothingSentText(f.page), QString());
    }

    void movingBaseLimits()
    {
        const struct {
            const char *angle, *length, *tolerance, *userAngle;
            QStringList errors;
            QList<unsigned> sent;
        } rows[] = {
            {"05.001", "250.000", "0.200", "359.99", {},
             {dalrekMbrtkInclineMsg_t::messageId, dalrekMbrtkFixBaselineMsg_t::messageId,
              dalrekAntennaAlignmentMsg_t::messageId}},
            {"89.999", "001.000", "0.001", "000.00", {},
             {dalrekMbrtkInclineMsg_t::messageId, dalrekMbrtkFixBaselineMsg_t::messageId,
              dalrekAntennaAlignmentMsg_t::messageId}},
            {"05.000", "010.000", "0.050", "045.00", {"Max Inclination must be 5 - 90"},
             {dalrekMbrtkFixBaselineMsg_t::messageId, dalrekAntennaAlignmentMsg_t::messageId}},
            {"90.000", "010.000", "0.050", "045.00", {"Max Inclination must be 5 - 90"},
             {dalrekMbrtkFixBaselineMsg_t::messageId, dalrekAntennaAlignmentMsg_t::messageId}},
            {"20.000", "000.500", "0.300", "360.00",
             {"Baseline length must be 1 - 250", "Baseline tolerance must be 0.001 - 0.2", "User angle must be 0 - 360"},
             {dalrekMbrtkInclineMsg_t::messageId}},
        };
        for (const auto& r : rows) {
            rtkPage_t f;
            f.reportMovingBase();
            f.edit("maxAngleLineEdit")->setText(r.angle);
            f.edit("lengthLineEdit")->setText(r.length);
            f.edit("toleranceLineEdit")->setText(r.tolerance);
            f.edit("userAngleLineEdit")->setText(r.userAngle);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), r.errors);
            QCOMPARE(sentTypes(f), r.sent);
        }
    }

    void limitOffSendsZeros()
    {
        rtkPage_t f;
        f.reportMovingBase();
        f.combo("limitInclinationCombo")->setCurrentIndex(0);
        f.combo("fixedBaselineCombo")->setCurrentIndex(0);
        QVERIFY(!f.edit("maxAngleLineEdit")->isEnabled());
        QVERIFY(!f.edit("lengthLineEdit")->isEnabled());
        f.edit("maxAngleLineEdit")->setText("99.999");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        const auto incline = lastSent<dalrekMbrtkInclineMsg_t>(f).config;
        QVERIFY(!incline.limitIncline);
        QCOMPARE(incline.maxIncline, 0.0);
        const auto baseline = lastSent<dalrekMbrtkFixBaselineMsg_t>(f).config;
        QVERIFY(!baseline.fixBaseline);
        QCOMPARE(baseline.baselineLength, 0.0);
        f.page.findChild<QPushButton*>("mbrtkSettingsButton")->click();
        f.page.resize(560, 460);
        screenshot(f.page, "dalrek-rtk-moving-base");
    }
};

} // namespace rtk_configuration_cases

using rtk_configuration_cases::dalrekRtkConfigurationTest;

SUITE_QTEST_CLASS(dalrekRtkConfigurationTest)
#include "rtkConfigurationTest.moc"
