// The extended navigation page through the real misket proxy: every value
// from a record, the name tables, and the fall-back to no data 2000 ms
// after the last record.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"

#include "vorn-gui-misket/misketUiExtendedNavInfo.h"
#include "vorn-message-misket/misketMessages.h"

#include <QElapsedTimer>
#include <QLabel>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace extended_nav_info_cases {

namespace {

// The object names of the 18 labels a record can fill. Both no-data cases walk this list, so a
// label missing here goes unchecked there.
const char* const allLabels[] = {"gpsTimeLabel",      "gpsWeekLabel",       "navValidLabel",     "sourceTypeLabel",
                                 "datumLabel",        "stationIdLabel",     "failureCodeLabel",  "rapidRecoveryLabel",
                                 "starfireAmbiguitiesLabel", "setDeltaUpLabel", "setDeltaEastLabel", "setDeltaNorthLabel",
                                 "latErrorLabel",     "lonErrorLabel",      "heightErrorLabel",  "velocityNorthLabel",
                                 "velocityEastLabel", "velocityUpLabel"};

// The base is built before the page, so dev exists when the page takes it, and the page is
// destroyed first.
struct navFixture_t : proxyFixture_t {
    misketUiExtendedNavInfo_t page{dev};
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    misketExtendedNavInfo_t record() { return sampleNavInfo<misketExtendedNavInfo_t>(); }
    void send(const misketExtendedNavInfo_t& n)
    {
        misketExtendedNavInfoMsg_t m;
        m.info = n;
        inject(m);
    }
    // Reports which service the corrections come from, which decides the ending of the source
    // name: source 1 turns "2:WQL (W1)" into "2:WQL (W1) OTI", source 0 gives " OTA", and without
    // this call there is no ending.
    void service(unsigned source)
    {
        misketCorrectionEnableMsg_t m;
        m.type = misketCorrectionType_t(2);
        m.enabled = true;
        m.starfireSource = misketStarfireSource_t(source);
        inject(m);
    }
};

} // namespace

// Qt Test runs the private slots as cases; a slot ending in _data supplies the rows for the slot
// of the same name without that ending.
class extendedNavInfoTest : public QObject {
    Q_OBJECT
private slots:
    void noRecordNoData()
    {
        navFixture_t f;
        for (const char* l : allLabels)
            QVERIFY2(f.text(l) == NoDataString, l);
    }

    void everyValueFromTheRecord()
    {
        navFixture_t f;
        // Sent before the record, so the page already knows the service when it names the source.
        f.service(1);
        f.send(f.record());
        // Errors and velocities carry four decimals, set deltas none. The ambiguities label stays
        // at no data even with a record present.
        const QList<QPair<const char*, QString>> expected = {
            {"gpsTimeLabel", "345679"},          {"gpsWeekLabel", "2345"},
            {"navValidLabel", YesString},        {"sourceTypeLabel", "2:WQL (W1) OTI"},
            {"datumLabel", "ITRF 2020/" + NoneString}, {"stationIdLabel", "402"},
            {"failureCodeLabel", "6:Navigation PDOP too high"}, {"rapidRecoveryLabel", NoString},
            {"setDeltaNorthLabel", "12"},        {"setDeltaEastLabel", "-4"},
            {"setDeltaUpLabel", "100"},          {"latErrorLabel", "0.5000"},
            {"lonErrorLabel", "0.2500"},         {"heightErrorLabel", "1.1250"},
            {"velocityNorthLabel", "0.0100"},    {"velocityEastLabel", "-2.0000"},
            {"velocityUpLabel", "0.0000"},       {"starfireAmbiguitiesLabel", NoDataString}};
        for (const auto& e : expected)
            QVERIFY2(f.text(e.first) == e.second, qPrintable(QString(e.first) + ": " + f.text(e.first)));
        // Codes without a name keep their number, so 10 shows as "10:" and the unknown text. A
        // fresh record each time leaves the failure code as the one difference.
        for (unsigned code : {10u, 11u}) {
            auto n = f.record();
            n.failureCode = std::uint8_t(code);
            f.send(n);
            QCOMPARE(f.text("failureCodeLabel"), QString::number(code) + ":" + UnknownString);
        }
        // Puts the named failure code back, so the screenshot does not show code 11.
        f.send(f.record());
        f.page.resize(420, 640);
        screenshot(f.page, "misket_extended_nav_info");
    }

    void nameTables_data()
    {
        // The type picks the name table and the index the entry in it: index 2 is "WQL (W1)" for
        // type 1 but "RTCM 18/19" for type 3.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("service");  // -1: no service source reported
        QTest::addColumn<QString>("source");
        QTest::newRow("service over the air") << 2 << 8 << 0 << "8:WQL (W2) OTA";
        QTest::newRow("service source unknown") << 1 << 2 << -1 << "2:WQL (W1)";
        QTest::newRow("SBAS") << 1 << 5 << 1 << "5:EGNOS";
        QTest::newRow("RTK format") << 3 << 2 << 1 << "2:RTCM 18/19";
        // Type 0 has no source at all, so index 7 is not shown, unlike the unknown rows below,
        // which keep their number.
        QTest::newRow("no source") << 0 << 7 << 1 << NoneString;
        QTest::newRow("unknown type") << 9 << 1 << 1 << "1:" + UnknownString;
        QTest::newRow("index past the table") << 5 << 12 << 1 << "12:" + UnknownString;
    }
    void nameTables()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(int, service);
        QFETCH(QString, source);
        navFixture_t f;
        if (service >= 0)
            f.service(unsigned(service));
        auto n = f.record();
        n.navMode = misketNavMode_t(type);
        n.navSource = misketNavSource_t(index);
        // Taken from the row modulo 4, so the rows together reach all four datums and geoids. Type
        // 2 with index 8 gives datum 0 and geoid 2, "WGS84/Geoid99"; value 3 is the unknown one
        // for both.
        n.datum = misketDatum_t(index % 4);
        n.geoid = misketGeoid_t(type % 4);
        f.send(n);
        QCOMPARE(f.text("sourceTypeLabel"), source);
        const QString datums[] = {"WGS84", "ITRF 2020", "Non default", UnknownString};
        const QString geoids[] = {NoneString, "GGM02", "Geoid99", UnknownString};
        QCOMPARE(f.text("datumLabel"), datums[index % 4] + "/" + geoids[type % 4]);
    }

    // Records a second apart keep the values; 2000 ms after the last one
    // every value shows no data.
    void blanksTwoSecondsAfterTheLastRecord()
    {
        navFixture_t f;
        f.send(f.record());
        QTest::qWait(1200);
        QCOMPARE(f.text("gpsWeekLabel"), QString("2345"));
        f.send(f.record());
        QElapsedTimer since;
        since.start();
        // About 2400 ms after the first record but 1200 ms after the second: the values stand only
        // if the second record restarted the wait.
        QTest::qWait(1200);
        QCOMPARE(f.text("gpsWeekLabel"), QString("2345"));
        QTRY_COMPARE_WITH_TIMEOUT(f.text("gpsWeekLabel"), NoDataString, 10000);
        // The clock starts after the send returns and so may read a little less than the record's
        // age; 100 ms of slack allows for that while still catching an early blanking.
        QVERIFY(since.elapsed() >= 1900);
        // The wait above watched a single label; this checks that the others blanked along with
        // it.
        for (const char* l : allLabels)
            QVERIFY2(f.text(l) == NoDataString, l);
    }
};

} // namespace extended_nav_info_cases

using extended_nav_info_cases::extendedNavInfoTest;

SUITE_QTEST_CLASS(extendedNavInfoTest)
#include "extendedNavInfoTest.moc"
