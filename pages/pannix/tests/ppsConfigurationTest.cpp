// The 1PPS page of the compact receivers over the real proxy: only the
// polarity is shown; the hidden timing values go back as the receiver
// reported them, checked like shown ones.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiPpsConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace pps_configuration_cases {

namespace {

struct ppsPage_t : proxyFixture_t {
    PXQ_N(UiPpsConfiguration_t) page{dev};

    void reportPps(bool positive, unsigned width, unsigned interval, unsigned delayMs, unsigned delayNs)
    {
        M(PpsConfig_t) c;
        c.positive = positive;
        c.width = width;
        c.interval = interval;
        c.delayMs = delayMs;
        c.delayNs = delayNs;
        inject(report(&M(PpsConfigMsg_t)::config, c));
    }
};

} // namespace

class ppsConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void timingHiddenAndNothingBeforeReport()
    {
        ppsPage_t f;
        f.page.show();
        auto* timing = f.page.findChild<QGroupBox*>("groupBox");
        QVERIFY(!timing->isVisible());
        QVERIFY(!timing->isEnabled());
        QCOMPARE(f.page.findChild<QLabel*>("polarityLabel")->text(), NoDataString);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    void polarityGoesWithTheReceiversTiming()
    {
        ppsPage_t f;
        f.page.show();
        f.reportPps(false, 1000, 1000, 2, 30);
        auto* timing = f.page.findChild<QGroupBox*>("groupBox");
        QVERIFY(!timing->isVisible());
        QVERIFY(!timing->isEnabled());
        QCOMPARE(f.page.findChild<QLabel*>("polarityLabel")->text(), QString("Negative"));
        f.page.findChild<QComboBox*>("polarityCombo")->setCurrentIndex(1);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        const auto c = lastSent<M(PpsConfigMsg_t)>(f).config;
        QVERIFY(c.positive);
        QCOMPARE(c.width, 1000u);
        QCOMPARE(c.interval, 1000u);
        QCOMPARE(c.delayMs, 2u);
        QCOMPARE(c.delayNs, 30u);
        f.page.resize(560, 200);
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-pps-configuration");
    }

    // A timing value the receiver reported out of range is refused with
    // its line, though it cannot be seen: nothing is sent.
    void hiddenValueOutOfRange()
    {
        ppsPage_t f;
        f.reportPps(true, 1000, 0, 2, 30);
        f.seam.clearSent();
        QStringList shown = apply(f.page);
        shown.removeAll(QString());
        QCOMPARE(shown, QStringList{"Interval must be 1 - 32768"});
        QVERIFY(sentTypes(f).isEmpty());
    }
};

} // namespace pps_configuration_cases

using pps_configuration_cases::ppsConfigurationTest;

SUITE_QTEST_CLASS(ppsConfigurationTest)
#include "ppsConfigurationTest.moc"
