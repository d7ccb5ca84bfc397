// The "nothing was sent" notice on the Hemisphere settings pages: with only
// one group reported, Apply sends that group and says nothing; with nothing
// reported it sends nothing and says so. (The heading-configuration page
// sends every group, the form's values for those never reported, so it
// never has nothing to send: headingConfigurationTest.)

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiNavigationMode.h"
#include "vorn-gui-hemisphere/hemisphereUiOutputMessages.h"
#include "vorn-gui-hemisphere/hemisphereUiSolutionControl.h"

#include <functional>
#include <memory>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

using makePage_t = std::function<std::unique_ptr<QWidget>(remoteBramlet_t*)>;
using reportOne_t = std::function<void(proxyFixture_t&)>;
// QVariant has to know these std::function types before they can serve as test data columns.
Q_DECLARE_METATYPE(makePage_t)
Q_DECLARE_METATYPE(reportOne_t)

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace apply_notice_cases {

namespace {

// Returns a factory instead of a page, so each row builds a fresh page on its own fixture's
// device.
template <typename Page>
makePage_t make()
{
    return [](remoteBramlet_t* p) { return std::unique_ptr<QWidget>(new Page(p)); };
}

// Makes a report that sets a single message field. V is deduced from both the field and the value,
// so the two types must match exactly; this is why the elevation mask row passes std::uint8_t(5)
// and not a plain 5.
template <typename M, typename V>
reportOne_t reportOf(V M::*field, V value)
{
    // Captured by value, because the returned function runs long after reportOf has ended.
    return [field, value](proxyFixture_t& f) {
        M m;
        m.*field = value;
        f.inject(m);
    };
}

} // namespace

class applyNoticeTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a page and its button box with one report and the message type that Apply
    // must then send. Rows for the same page share its factory, but not a page.
    void oneReportedGroupSendsWithoutNotice_data()
    {
        QTest::addColumn<makePage_t>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<reportOne_t>("report");
        // The message ids are cast to unsigned in every row, because the type streamed in has to
        // match the column's type.
        QTest::addColumn<unsigned>("sentType");
        const auto output = make<hemisphereUiOutputMessages_t>();
        QTest::newRow("course smoothing") << output << "settingsButtonBox"
                                          << reportOf(&hemisphereCourseSmoothingMsg_t::seconds, 12.5)
                                          << unsigned(hemisphereCourseSmoothingMsg_t::messageId);
        QTest::newRow("speed smoothing") << output << "settingsButtonBox"
                                         << reportOf(&hemisphereSpeedSmoothingMsg_t::seconds, 3.0)
                                         << unsigned(hemisphereSpeedSmoothingMsg_t::messageId);
        // Several nested fields are set here, which reportOf cannot do. The explicit reportOne_t
        // is needed because a bare lambda has its own type and would not fit the column.
        QTest::newRow("RAIM") << output << "settingsButtonBox" << reportOne_t([](proxyFixture_t& f) {
            hemisphereRaimSettingsMsg_t m;
            m.settings.mask = 7;
            m.settings.hpr = 10.0;
            m.settings.outsideHpr = 5.0;
            m.settings.falseAlarm = 1.0;
            f.inject(m);
        }) << unsigned(hemisphereRaimSettingsMsg_t::messageId);
        const auto solution = make<hemisphereUiSolutionControl_t>();
        QTest::newRow("elevation mask") << solution << "buttonBox"
                                        << reportOf(&hemisphereElevationMaskMsg_t::mask, std::uint8_t(5))
                                        << unsigned(hemisphereElevationMaskMsg_t::messageId);
        // The group is a list, so one enabled entry is enough to make it a reported group.
        QTest::newRow("correction types") << solution << "buttonBox" << reportOne_t([](proxyFixture_t& f) {
            hemisphereDiffTypesEnabledMsg_t m;
            hemisphereDiffTypesEnabledMsg_t::entry_t e;
            e.type = hemisphereDiffType_t(1);
            e.enabled = true;
            m.entries.push_back(e);
            f.inject(m);
        }) << unsigned(hemisphereDiffTypesEnabledMsg_t::messageId);
        const auto navigation = make<hemisphereUiNavigationMode_t>();
        QTest::newRow("altitude aiding") << navigation << "buttonBox" << reportOne_t([](proxyFixture_t& f) {
            hemisphereAltitudeAidingConfigMsg_t m;
            m.config.mode = hemisphereAltitudeAidingMode_t(1);
            m.config.pdop = 2.5;
            f.inject(m);
        }) << unsigned(hemisphereAltitudeAidingConfigMsg_t::messageId);
        QTest::newRow("dynamic mode") << navigation << "buttonBox" << reportOne_t([](proxyFixture_t& f) {
            hemisphereDynamicModeConfigMsg_t m;
            m.config.mode = hemisphereDynamicMode_t(1);
            f.inject(m);
        }) << unsigned(hemisphereDynamicModeConfigMsg_t::messageId);
    }

    // Runs Apply twice on the same page, before and after the report. The first pass shows that
    // the notice does appear on this page, which gives its absence in the second pass a meaning.
    void oneReportedGroupSendsWithoutNotice()
    {
        QFETCH(makePage_t, page);
        QFETCH(QString, box);
        QFETCH(reportOne_t, report);
        QFETCH(unsigned, sentType);
        // The fixture is declared before the page, so the page is destroyed first, while the
        // device it was given still exists.
        proxyFixture_t f;
        const auto p = page(f.dev);
        p->show();
        // nothing reported: nothing sent, and the page says so
        f.seam.clearSent();
        QVERIFY(apply(*p, qPrintable(box)).isEmpty());
        QCOMPARE(sentTypes(f), QList<unsigned>());
        QVERIFY(takeNothingSentNotice(*p));
        report(f);
        // Drops whatever was sent up to this point, so the check below sees only what this Apply
        // sends.
        f.seam.clearSent();
        QVERIFY(apply(*p, qPrintable(box)).isEmpty());
        // Tests for presence, not for an exact list, so other messages sent along with the
        // reported group do not fail the row. The type number is printed on failure.
        QVERIFY2(sentTypes(f).contains(sentType), qPrintable(QString::number(sentType)));
        QVERIFY(!takeNothingSentNotice(*p));
    }
};

} // namespace apply_notice_cases

using apply_notice_cases::applyNoticeTest;

SUITE_QTEST_CLASS(applyNoticeTest)
#include "applyNoticeTest.moc"
