// The torvel VHD summary page: the corrected heading (raw heading plus
// attitude) wrapped into [0, 360), the other values as they come, and the
// values cleared 2.5 s after the last update.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-torvel/torvelUiVHDInfo.h"

#include "vorn-common-qt/strings.h"

#include "vorn-wire/codec.h"

#include <QElapsedTimer>
#include <QLabel>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace vhd_info_cases {

namespace {

struct vhdPage_t : proxyFixture_t {
    torvelUiVHDInfo_t page{dev};

    QString label(const char* name) { return page.findChild<QLabel*>(name)->text(); }
};

// The server's data type of the VHD heading summary.
const std::uint32_t vhdInfoRecord = 24;

const char* const valueLabels[] = {"correctedHeadingLabel", "rawHeadingLabel", "attitudeLabel", "baselineLabel",
                                   "headingRMSLabel"};

} // namespace

class vhdInfoTest : public QObject {
    Q_OBJECT
private slots:
    // No record yet (a receiver without attitude sends none): every value
    // shows no data.
    void startsCleared()
    {
        vhdPage_t f;
        for (const char* l : valueLabels)
            QCOMPARE(f.label(l), NoDataString);
        QCOMPARE(f.page.objectName(), QString("torvelUiVHDInfo"));
        screenshot(f.page, "torvel-vhd-no-attitude");
    }

    // The device's heading records reach the page: a VHD record from the
    // server fills every value.
    void recordsFromTheServerFillThePage()
    {
        vhdPage_t f;
        std::vector<std::uint8_t> fields;
        vorn_wire::writer_t w(fields);
        for (double v : {350.0, 12.5, 1.5, 0.25})
            w.put_double(v);
        f.seam.injectRecord(f.portId, vhdInfoRecord, 1000.0, fields);
        QCOMPARE(f.label("correctedHeadingLabel"), QString("2.500"));
        QCOMPARE(f.label("rawHeadingLabel"), QString("350.00"));
        QCOMPARE(f.label("attitudeLabel"), QString("12.500"));
        QCOMPARE(f.label("baselineLabel"), QString("1.500"));
        QCOMPARE(f.label("headingRMSLabel"), QString("0.250"));
    }

    void correctedHeadingWraps()
    {
        const struct {
            double raw, attitude;
            QString corrected, rawText;
        } rows[] = {
            {359.9, 0.5, "0.400", "359.90"},
            {10.0, -12.5, "357.500", "10.00"},
            {180.0, 0.25, "180.250", "180.00"},
            {0.0, 0.0, "0.000", "0.00"},
            {359.0, 361.0, "0.000", "359.00"},
            {-0.0000001, 0.0, "0.000", "-0.00"},
            // Just below 360 rounds to 360.000 at three decimals: shown as 0.
            {359.9996, 0.0, "0.000", "360.00"},
            {-0.0004, 0.0, "0.000", "-0.00"},
        };
        for (const auto& r : rows) {
            vhdPage_t f;
            f.page.updateVHDInfo(r.raw, r.attitude, 1.2345, 0.05);
            QCOMPARE(f.label("correctedHeadingLabel"), r.corrected);
            QCOMPARE(f.label("rawHeadingLabel"), r.rawText);
            QCOMPARE(f.label("baselineLabel"), QString("1.234"));
            QCOMPARE(f.label("headingRMSLabel"), QString("0.050"));
        }
    }

    // Updates closer than 2.5 s keep the values; a longer gap clears them.
    void staleValuesClear()
    {
        vhdPage_t f;
        QElapsedTimer since;
        f.page.updateVHDInfo(90.0, 1.0, 2.0, 0.1);
        QTest::qWait(1500);
        f.page.updateVHDInfo(91.0, 1.0, 2.0, 0.1);
        since.start();
        QTest::qWait(1200);
        // 2.7 s after the first update, still shown: the second restarted
        // the 2.5 s (unless the machine stalled past them).
        if (since.elapsed() < 2400)
            QCOMPARE(f.label("correctedHeadingLabel"), QString("92.000"));
        f.page.resize(467, 200);
        screenshot(f.page, "torvel-vhd-summary");
        QTRY_COMPARE_WITH_TIMEOUT(f.label("correctedHeadingLabel"), NoDataString, 10000);
        for (const char* l : valueLabels)
            QCOMPARE(f.label(l), NoDataString);
    }
};

} // namespace vhd_info_cases

using vhd_info_cases::vhdInfoTest;

SUITE_QTEST_CLASS(vhdInfoTest)
#include "vhdInfoTest.moc"
