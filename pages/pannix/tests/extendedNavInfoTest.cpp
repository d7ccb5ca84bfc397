// The extended navigation page of the compact receivers over the real
// proxy: the navigation summary without the rapid-recovery and ambiguity
// rows, the correction sources by index without " OTA"/" OTI" (8 is the
// LEO service), and the geoids none and EGM84.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiExtendedNavInfo.h"

#include "vorn-common-qt/strings.h"

#include <QGroupBox>
#include <QLabel>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace extended_nav_info_cases {

namespace {

const QString family = QStringLiteral(PXG_STR(PXQ_WORD));

struct navPage_t : proxyFixture_t {
    PXQ_N(UiExtendedNavInfo_t) page{dev};

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    // The sample record with the LEO service (SBAS type, index 8) and
    // geoid 1.
    static M(ExtendedNavInfo_t) record()
    {
        auto n = sampleNavInfo<M(ExtendedNavInfo_t)>();
        n.geoid = M(Geoid_t)(1);
        n.navMode = M(NavMode_t)(1);
        n.navSource = M(NavSource_t)(8);
        return n;
    }
    void send(const M(ExtendedNavInfo_t) & n)
    {
        M(ExtendedNavInfoMsg_t) m;
        m.info = n;
        inject(m);
    }
    // The correction service is enabled and arrives over the Internet.
    void serviceOverInternet()
    {
        M(CorrectionEnableMsg_t) m;
        m.type = M(CorrectionType_t)(2);
        m.enabled = true;
        m.starfireSource = M(StarfireSource_t)(1);
        inject(m);
    }
};

} // namespace

class extendedNavInfoTest : public QObject {
    Q_OBJECT
private slots:
    // Seven summary rows; every value from the record, no suffix on the
    // service's name even when its source is known.
    void summaryRowsAndValues()
    {
        navPage_t f;
        QCOMPARE(f.page.objectName(), family + "UiExtendedNavInfo");
        QVERIFY(!f.page.findChild<QLabel*>("rapidRecoveryLabel"));
        QVERIFY(!f.page.findChild<QLabel*>("starfireAmbiguitiesLabel"));
        QStringList captions;
        for (QLabel* l : f.page.findChild<QGroupBox*>("groupBox_9")->findChildren<QLabel*>())
            if (l->text().endsWith(':'))
                captions << l->text();
        QCOMPARE(captions, QStringList({"GPS Time:", "GPS Week:", "Nav Valid:", "Source Type:", "Datum:",
                                        "Station ID:", "Failure Code:"}));
        QCOMPARE(f.text("gpsWeekLabel"), NoDataString);
        f.serviceOverInternet();
        f.send(f.record());
        const QList<QPair<const char*, QString>> expected = {
            {"gpsTimeLabel", "345679"},         {"gpsWeekLabel", "2345"},
            {"navValidLabel", YesString},       {"sourceTypeLabel", "8:LEO"},
            {"datumLabel", "ITRF 2020/EGM84"},  {"stationIdLabel", "402"},
            {"failureCodeLabel", "6:Navigation PDOP too high"},
            {"setDeltaNorthLabel", "12"},       {"setDeltaEastLabel", "-4"},
            {"setDeltaUpLabel", "100"},         {"latErrorLabel", "0.5000"},
            {"lonErrorLabel", "0.2500"},        {"heightErrorLabel", "1.1250"},
            {"velocityNorthLabel", "0.0100"},   {"velocityEastLabel", "-2.0000"},
            {"velocityUpLabel", "0.0000"}};
        for (const auto& e : expected)
            QVERIFY2(f.text(e.first) == e.second, qPrintable(QString(e.first) + ": " + f.text(e.first)));
        f.page.resize(420, 560);
        screenshot(f.page, family + "-extended-nav-info");
    }

    void nameTables_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("datum");
        QTest::addColumn<int>("geoid");
        QTest::addColumn<QString>("datumText");
        QTest::newRow("LEO, no suffix") << 1 << 8 << "8:LEO" << 0 << 0 << "WGS84/" + NoneString;
        QTest::newRow("WQL (W1) over L-band, no suffix") << 2 << 2 << "2:WQL (W1)" << 2 << 1 << "Non default/EGM84";
        QTest::newRow("last source") << 8 << 9 << "9:WQL (W3)" << 1 << 2 << "ITRF 2020/" + UnknownString;
        QTest::newRow("source past the table") << 1 << 10 << "10:" + UnknownString << 3 << 0
                                               << UnknownString + "/" + NoneString;
        QTest::newRow("RTK format") << 3 << 2 << "2:RTCM 18/19" << 0 << 3 << "WGS84/" + UnknownString;
        QTest::newRow("no source") << 0 << 5 << NoneString << 0 << 1 << "WGS84/EGM84";
    }
    void nameTables()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(QString, source);
        QFETCH(int, datum);
        QFETCH(int, geoid);
        QFETCH(QString, datumText);
        navPage_t f;
        f.serviceOverInternet();
        auto n = f.record();
        n.navMode = M(NavMode_t)(type);
        n.navSource = M(NavSource_t)(index);
        n.datum = M(Datum_t)(datum);
        n.geoid = M(Geoid_t)(geoid);
        f.send(n);
        QCOMPARE(f.text("sourceTypeLabel"), source);
        QCOMPARE(f.text("datumLabel"), datumText);
    }
};

} // namespace extended_nav_info_cases

using extended_nav_info_cases::extendedNavInfoTest;

SUITE_QTEST_CLASS(extendedNavInfoTest)
#include "extendedNavInfoTest.moc"
