// The torvel RTK page, the antenna alignment alone: nothing before the
// receiver reports it, the user angle from 0 up to (not including) 360 and
// only for the user-specified mode, and Query asks for the alignment only.

#include "qtest_group.h"

#include "listLabelRows.h"
#include "pageTestSupport.h"

#include "vorn-gui-torvel/torvelUiRtkConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace rtk_configuration_cases {

namespace {

struct rtkPage_t : proxyFixture_t {
    torvelUiRtkConfiguration_t page{dev};

    QComboBox* combo() { return page.findChild<QComboBox*>("alignmentCombo"); }
    QLineEdit* angle() { return page.findChild<QLineEdit*>("userAngleLineEdit"); }
    QString label(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    void reportAlignment(unsigned mode, float angleDeg)
    {
        M(AntennaAlignmentMsg_t) m;
        m.mode = M(AntennaAlignmentMode_t)(mode);
        m.userAngle = angleDeg;
        inject(m);
    }
};

} // namespace

class rtkConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void nothingBeforeTheReport()
    {
        rtkPage_t f;
        QCOMPARE(f.page.findChild<QGroupBox*>("groupBox_14")->title(), QString("Antenna Alignment Configuration"));
        QCOMPARE(f.label("alignmentLabel"), NoDataString);
        QVERIFY(!f.combo()->isEnabled());
        QVERIFY(!f.angle()->isEnabled());
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        pressQuery(f.page);
        QCOMPARE(unsigned(lastSent<M(QueryMsg_t)>(f).requestedType), unsigned(M(AntennaAlignmentMsg_t)::messageId));
        QCOMPARE(sentTypes(f).size(), 1);
    }

    // A listed mode shows its item's text beside the list, a mode the list
    // lacks an empty label.
    void labelBesideTheListShowsOnlyItsItems()
    {
        using F = proxyFixture_t;
        const QStringList faults = listLabelFaults<F>({
            {"RTK", "alignmentLabel", "alignmentCombo", pageOf<torvelUiRtkConfiguration_t, F>(),
             [](F& f, unsigned v) {
                 M(AntennaAlignmentMsg_t) m;
                 m.mode = M(AntennaAlignmentMode_t)(v);
                 f.inject(m);
             },
             1, "Longitudinal", 9},
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void firstReportFillsOnce()
    {
        rtkPage_t f;
        f.reportAlignment(2, 7.5f);
        QCOMPARE(f.label("alignmentLabel"), QString("User-Specified"));
        QCOMPARE(f.label("userAngleLabel"), QString("7.50"));
        QCOMPARE(f.angle()->text(), QString("007.50"));
        QVERIFY(f.angle()->isEnabled());
        // The operator's choice stays through a later report.
        f.combo()->setCurrentIndex(1);
        f.reportAlignment(0, 0);
        QCOMPARE(f.label("userAngleLabel"), NoDataString);
        QCOMPARE(f.combo()->currentIndex(), 1);
        // After Reset the list is as filled and follows the next report.
        pressReset(f.page);
        QCOMPARE(f.combo()->currentIndex(), 0);
        f.reportAlignment(2, 7.5f);
        QCOMPARE(f.combo()->currentIndex(), 2);
        f.page.resize(560, 260);
        screenshot(f.page, "torvel-rtk-configuration");
    }

    void userAngleBounds()
    {
        const struct {
            int mode;
            const char* angle;
            bool sent;
            float sentAngle;
        } rows[] = {
            {2, "359.99", true, 359.99f}, {2, "000.00", true, 0.0f}, {2, "360.00", false, 0},
            {2, "999.99", false, 0},      {0, "999.99", true, 0.0f}, {1, "123.00", true, 0.0f},
        };
        for (const auto& r : rows) {
            rtkPage_t f;
            f.reportAlignment(0, 0);
            f.combo()->setCurrentIndex(r.mode);
            QCOMPARE(f.angle()->isEnabled(), r.mode == 2);
            f.angle()->setText(r.angle);
            f.seam.clearSent();
            QStringList shown = apply(f.page);
            shown.removeAll(QString());
            QCOMPARE(shown, r.sent ? QStringList() : QStringList{"User angle must be 0 - 360"});
            int n = 0;
            const auto m = lastSent<M(AntennaAlignmentMsg_t)>(f, &n);
            QCOMPARE(n, r.sent ? 1 : 0);
            if (n) {
                QCOMPARE(int(m.mode), r.mode);
                QCOMPARE(m.userAngle, r.sentAngle);
            }
        }
    }
};

} // namespace rtk_configuration_cases

using rtk_configuration_cases::rtkConfigurationTest;

SUITE_QTEST_CLASS(rtkConfigurationTest)
#include "rtkConfigurationTest.moc"
