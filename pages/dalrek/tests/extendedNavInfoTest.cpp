// The extended navigation page over the dalrek proxy: the source, datum
// and failure texts, and the page blanked when records stop.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiExtendedNavInfo.h"

#include "vorn-common-qt/strings.h"

#include <QLabel>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace extended_nav_info_cases {

namespace {

// Feeds the page one navigation record at a time through nav(), which varies only the codes that
// select texts and keeps the numbers fixed. The tests compare labels against those fixed numbers,
// so a value changed here must be changed in the expected texts too.
struct pageFixture_t : proxyFixture_t {
    dalrekUiExtendedNavInfo_t page{dev};
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    void nav(unsigned type, unsigned index, unsigned datum, unsigned failure)
    {
        dalrekExtendedNavInfo_t n;
        n.gpsWeek = 2300;
        n.gpsTimeOfWeek = 345600.4;
        n.navValid = true;
        n.datum = dalrekDatum_t(datum);
        n.geoid = dalrekGeoid_t(1);
        n.navMode = dalrekNavMode_t(type);
        n.navSource = dalrekNavSource_t(index);
        n.failureCode = std::uint8_t(failure);
        // Shown as "12": 0.0123 is scaled by 1000 and the fraction dropped.
        n.tideNorth = 0.0123;
        n.velocityUp = -0.25;
        dalrekExtendedNavInfoMsg_t m;
        m.info = n;
        inject(m);
    }
};

} // namespace

class ExtendedNavInfoTest : public QObject {
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<unsigned>("type");
        QTest::addColumn<unsigned>("index");
        QTest::addColumn<unsigned>("datum");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("datumText");
        // Streamed values must have exactly the column's type, hence the u suffixes; Qt Test turns
        // the plain literals into QString itself.
        QTest::newRow("WQL W2 over SBAS") << 1u << 8u << 1u << "8:WQL (W2) OTI" << "ITRF 2005/GGM02";
        // Datum 1 again, but with another text than in the row above: the number alone doesn't
        // decide the name, so the mode and source must vary along with it.
        QTest::newRow("RTK format") << 5u << 10u << 1u << "10:RTCM3.1" << "ITRF 2020/GGM02";
        // With type 0 the source index 3 is left out altogether, with no "3:" prefix.
        QTest::newRow("no source") << 0u << 3u << 0u << NoneString << "WGS84/GGM02";
        // Unknown codes still give usable text: the index stays in front as "2:", and the geoid is
        // named although datum 7 isn't.
        QTest::newRow("unknown type") << 9u << 2u << 7u << ("2:" + UnknownString) << (UnknownString + "/GGM02");
    }
    void texts()
    {
        QFETCH(unsigned, type);
        QFETCH(unsigned, index);
        QFETCH(unsigned, datum);
        QFETCH(QString, source);
        QFETCH(QString, datumText);
        pageFixture_t f;
        dalrekCorrectionEnableMsg_t c;
        c.type = dalrekCorrectionType_t(2);
        c.enabled = true;
        c.starfireSource = dalrekStarfireSource_t(1);
        // The correction settings go in before the navigation record, so the page already has them
        // when the record arrives.
        f.inject(c);
        f.nav(type, index, datum, 11);
        QCOMPARE(f.text("sourceTypeLabel"), source);
        QCOMPARE(f.text("datumLabel"), datumText);
        // A code without a description keeps its number, so 11 can still be read off the page.
        QCOMPARE(f.text("failureCodeLabel"), "11:" + UnknownString);
        QCOMPARE(f.text("setDeltaNorthLabel"), QString("12"));
        QCOMPARE(f.text("velocityUpLabel"), QString("-0.2500"));
        QCOMPARE(f.text("gpsTimeLabel"), QString("345600"));
    }

    void blanksWhenRecordsStop()
    {
        pageFixture_t f;
        // Before the first record the label shows the no-data text, not a zero.
        QCOMPARE(f.text("gpsWeekLabel"), NoDataString);
        f.nav(0, 0, 0, 1);
        f.page.show();
        QCOMPARE(f.text("gpsWeekLabel"), QString("2300"));
        QCOMPARE(f.text("failureCodeLabel"), QString("1:Navigation solution available"));
        screenshot(f.page, "dalrek-extended-nav-info");
        // No further record is injected, so the page has to blank itself. The macro keeps the
        // event loop running and goes on as soon as the text matches; 10 seconds is only the upper
        // limit.
        QTRY_COMPARE_WITH_TIMEOUT(f.text("gpsWeekLabel"), NoDataString, 10000);
        // Compared without waiting, so the velocity must be blanked together with the week.
        QCOMPARE(f.text("velocityUpLabel"), NoDataString);
    }
};

} // namespace extended_nav_info_cases

using extended_nav_info_cases::ExtendedNavInfoTest;

SUITE_QTEST_CLASS(ExtendedNavInfoTest)
#include "extendedNavInfoTest.moc"
