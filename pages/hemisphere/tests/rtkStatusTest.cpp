// The RTK status page through the real Hemisphere proxy: fix progress and
// statistics with their presence bits, the signal rows kept in place and
// sorted as numbers, and each block blanked 5 s after its last message.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiRtkStatus.h"

#include "vorn-common-qt/strings.h"

#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace rtk_status_cases {

namespace {

// Feeds RTK fix progress and statistics messages through a real proxy and reads the results back
// from the page's labels and signal tree. The two messages fill separate blocks of the page, each
// with its own presence mask and its own ageing time, so the cases vary one while watching the
// other. Small helpers build the messages from plain numbers and flatten the tree to text for
// comparison. Each case starts from a new fixture and page.
const char* const progressLabels[] = {"readyLabel", "runningLabel", "numSatsLabel", "gpsLabel", "glonassLabel"};
const char* const statsLabels[] = {"roverSlipLabel", "baseSlipLabel", "fixModeLabel", "diffTypeLabel",
                                   "diffAgeLabel",   "distanceLabel", "horAccuracyLabel", "ionoLabel"};
// The order matters to values(), which compares by index: warnings 0x0105 has bits 0, 2 and 8 set,
// and the labels at 0, 2 and 8 must read yes.
const char* const flagLabels[] = {"tooOldLabel",   "diffMsgIssuesLabel", "horPositionLabel",
                                  "hdopLabel",     "tooFewL1Label",      "poorL1Label",
                                  "noRtkModeLabel", "rtkRecentLabel",    "rtkCompromisedLabel"};

// The mask tells which of the other arguments count. Bit 0x40 covers the from-base systems, and
// the bits of 0x07 cover the ready and running states and the satellite count.
void reportProgress(proxyFixture_t& f, std::uint8_t mask, std::uint8_t status, std::uint8_t fromBase,
                    std::uint8_t sats)
{
    hemisphereRtkFixProgressMsg_t m;
    m.progress.mask = mask;
    m.progress.status = status;
    m.progress.fromBase = fromBase;
    m.progress.satCount = sats;
    f.inject(m);
}

using signalList_t = std::vector<hemisphereSignalStats_t>;

// Only the mask, the warnings and the signals vary; the other values are fixed so that the cases
// can expect known texts. The signal list doesn't depend on the mask: signalRows() passes mask 0
// and still gets its rows. Leaving the list out sends an empty one, which removes the rows.
void reportStats(proxyFixture_t& f, std::uint16_t mask, std::uint16_t warnings, const signalList_t& signalList = {})
{
    hemisphereRtkStatsMsg_t m;
    m.stats.mask = mask;
    m.stats.slips = hemisphereRtkStats_t::bits::FLAG_BASE_SLIP;
    m.stats.fixMode = hemisphereRtkFixMode_t(1);
    m.stats.diffType = hemisphereDiffType_t(10);
    m.stats.warnings = warnings;
    // Above 2147483647, the signed 32-bit maximum, so a signed conversion would show a negative
    // age.
    m.stats.diffAge = 4000000000u;
    // Shown with three decimals, rounded: 12.3456 becomes "12.346". The accuracy below is shown
    // with six significant digits instead, so 1234567 becomes "1.23457e+06".
    m.stats.distanceToBase = 12.3456;
    m.stats.horizontalAccuracy = 1234567;
    m.stats.scintillation = 3;
    m.stats.signalStats = signalList;
    f.inject(m);
}

hemisphereSignalStats_t sig(unsigned type, unsigned quality, unsigned sats)
{
    hemisphereSignalStats_t s;
    s.type = hemisphereSignalType_t(type);
    s.quality = hemisphereSignalQuality_t(quality);
    s.satCount = std::uint8_t(sats);
    return s;
}

// The rows as "signal/quality/count", top to bottom.
QStringList rows(QWidget& page)
{
    auto* tree = page.findChild<QTreeWidget*>("signalStatsTree");
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* it = tree->topLevelItem(i);
        out << it->text(0) + "/" + it->text(1) + "/" + it->text(2);
    }
    return out;
}

} // namespace

class rtkStatusTest : public QObject {
    Q_OBJECT
private slots:
    void emptyBeforeAnyMessage()
    {
        proxyFixture_t f;
        hemisphereUiRtkStatus_t page(f.dev);
        // The three arrays differ in length and so in type; copying them into lists of one type
        // lets a single loop walk them all.
        for (const auto& list : {QList<const char*>(std::begin(progressLabels), std::end(progressLabels)),
                                 QList<const char*>(std::begin(statsLabels), std::end(statsLabels)),
                                 QList<const char*>(std::begin(flagLabels), std::end(flagLabels))})
            for (const char* l : list)
                QCOMPARE(labelText(page, l), NoDataString);
        QVERIFY(rows(page).isEmpty());
    }

    void values()
    {
        proxyFixture_t f;
        hemisphereUiRtkStatus_t page(f.dev);
        page.show();
        // Mask 0x47 marks everything present. Status 0x01 gives ready but not running, base bits
        // 0x02 give GLONASS but not GPS, and the count of 0 must show as "0" and not as missing.
        reportProgress(f, 0x47, 0x01, 0x02, 0);
        QCOMPARE(labelText(page, "readyLabel"), YesString);
        QCOMPARE(labelText(page, "runningLabel"), NoString);
        QCOMPARE(labelText(page, "numSatsLabel"), QString("0"));
        QCOMPARE(labelText(page, "gpsLabel"), NoString);
        QCOMPARE(labelText(page, "glonassLabel"), YesString);
        // The L2 signal (1) is passed before L1 (0), so the check below that L1 is in the top row
        // proves the sorting and not just the order of arrival.
        reportStats(f, 0x1ff, 0x0105, {sig(1, 1, 9), sig(0, 0, 10)});
        QCOMPARE(labelText(page, "roverSlipLabel"), NoString);
        QCOMPARE(labelText(page, "baseSlipLabel"), YesString);
        QCOMPARE(labelText(page, "fixModeLabel"), toString(hemisphereRtkFixMode_t(1)));
        QCOMPARE(labelText(page, "diffTypeLabel"), QString("RTCM3"));
        QCOMPARE(labelText(page, "diffAgeLabel"), QString("4000000000"));
        QCOMPARE(labelText(page, "distanceLabel"), QString("12.346"));
        QCOMPARE(labelText(page, "horAccuracyLabel"), QString("1.23457e+06"));
        QCOMPARE(labelText(page, "ionoLabel"), QString("3"));
        const QStringList flags = {YesString, NoString, YesString, NoString, NoString,
                                   NoString,  NoString, NoString,  YesString};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(labelText(page, flagLabels[i]), flags[i]);
        QCOMPARE(rows(page).size(), 2);
        QVERIFY(rows(page)[0].startsWith(toString(hemisphere_family::SIG_TYPE_L1) + "/"));
        freshScreenshot(page, "hemisphere-rtkStatus");
    }

    void presenceBits_data()
    {
        QTest::addColumn<int>("progressMask");
        QTest::addColumn<int>("statsMask");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QString>("gps");
        QTest::addColumn<QString>("numSats");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("distance");
        // 0x07 lacks 0x40, so GPS stays blank although the base bits name it. 0x1ef lacks 0x010,
        // so the nine flags stay blank although all nine warning bits are set.
        QTest::newRow("nothing from base, no flags") << 0x07 << 0x1ef << 0x1ff << NoDataString << "5" << NoDataString
                                                     << "12.346";
        // The reverse of the row above: with 0x010 present and no warning set, the flags read
        // "No", which must differ from the "--" of a missing value.
        QTest::newRow("flags all clear") << 0x40 << 0x010 << 0 << YesString << NoDataString << NoString
                                         << NoDataString;
    }

    void presenceBits()
    {
        QFETCH(int, progressMask);
        QFETCH(int, statsMask);
        QFETCH(int, warnings);
        QFETCH(QString, gps);
        QFETCH(QString, numSats);
        QFETCH(QString, flag);
        QFETCH(QString, distance);
        proxyFixture_t f;
        hemisphereUiRtkStatus_t page(f.dev);
        reportProgress(f, std::uint8_t(progressMask), 0x03, 0x01, 5);
        reportStats(f, std::uint16_t(statsMask), std::uint16_t(warnings));
        QCOMPARE(labelText(page, "gpsLabel"), gps);
        QCOMPARE(labelText(page, "numSatsLabel"), numSats);
        for (const char* l : flagLabels)
            QCOMPARE(labelText(page, l), flag);
        QCOMPARE(labelText(page, "distanceLabel"), distance);
    }

    // Rows are kept and updated in place, added and sorted by the enum
    // order, and removed when their signal leaves the list.
    void signalRows()
    {
        proxyFixture_t f;
        hemisphereUiRtkStatus_t page(f.dev);
        auto* tree = page.findChild<QTreeWidget*>("signalStatsTree");
        reportStats(f, 0, 0, {sig(3, 1, 4), sig(0, 0, 10)});
        // The item's address is kept to check later that the L1 row is still the same object and
        // not a new one with equal text.
        QTreeWidgetItem* l1Row = tree->topLevelItem(0);
        QCOMPARE(l1Row->text(0), toString(hemisphere_family::SIG_TYPE_L1));
        // L1 appears twice and must still give one row, with the later entry winning: quality D
        // and count 1. L2 is new, and signal 3 has left the list, so its row goes.
        reportStats(f, 0, 0, {sig(0, 2, 2), sig(1, 0, 7), sig(0, 3, 1)});
        QCOMPARE(rows(page), (QStringList{toString(hemisphere_family::SIG_TYPE_L1) + "/" + toString(hemisphere_family::SIG_QUALITY_D) + "/1",
                                          toString(hemisphere_family::SIG_TYPE_L2) + "/" + toString(hemisphere_family::SIG_QUALITY_A) + "/7"}));
        QCOMPARE(tree->topLevelItem(0), l1Row);
        reportStats(f, 0, 0, {});
        QVERIFY(rows(page).isEmpty());
    }

    void sortByColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("firstColumnTexts");
        // Satellite counts 10 and 2 sort as numbers; the signals by enum
        // order, E5a (8) after G1 (3) though its text sorts before.
        QTest::newRow("quality") << 1 << QStringList{toString(hemisphereSignalType_t(8)), toString(hemisphere_family::SIG_TYPE_G1)};
        QTest::newRow("sat count") << 2 << QStringList{toString(hemisphere_family::SIG_TYPE_G1), toString(hemisphereSignalType_t(8))};
        QTest::newRow("signal") << 0 << QStringList{toString(hemisphere_family::SIG_TYPE_G1), toString(hemisphereSignalType_t(8))};
    }

    void sortByColumn()
    {
        QFETCH(int, column);
        QFETCH(QStringList, firstColumnTexts);
        proxyFixture_t f;
        hemisphereUiRtkStatus_t page(f.dev);
        auto* tree = page.findChild<QTreeWidget*>("signalStatsTree");
        // Signal 3 has quality 1 and count 2, signal 8 has quality 0 and count 10. Sorting by
        // quality puts 8 first; by count or signal, 3 comes first. Compared as text, "10" would
        // come before "2" and reverse the count order.
        reportStats(f, 0, 0, {sig(3, 1, 2), sig(8, 0, 10)});
        tree->sortByColumn(column, Qt::AscendingOrder);
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        QCOMPARE(texts, firstColumnTexts);
    }

    // Each block goes blank 5 s after its own last message; messages of the
    // other block do not keep it.
    void blocksAgeOutapart()
    {
        proxyFixture_t f;
        hemisphereUiRtkStatus_t page(f.dev);
        reportStats(f, 0x1ff, 0, {sig(0, 0, 3)});
        QElapsedTimer clock;
        clock.start();
        // Statistics were sent once, before the loop, while progress is repeated about every half
        // second for 3 s. The statistics are then due to blank near 5 s, and progress not until 5
        // s after its last repeat, near 7.5 s.
        while (clock.elapsed() < 3000) {
            reportProgress(f, 0x07, 0x01, 0, 6);
            QTest::qWait(500);
        }
        QCOMPARE(labelText(page, "numSatsLabel"), QString("6"));
        // The macro keeps the event loop running while it waits, which the page's ageing needs;
        // the 10 s is only an upper limit.
        QTRY_COMPARE_WITH_TIMEOUT(labelText(page, "fixModeLabel"), NoDataString, 10000);
        // Guards against blanking too early. The half second below 5 s allows for the clock
        // starting after the report and for timer tolerance.
        QVERIFY(clock.elapsed() >= 4500);
        QVERIFY(rows(page).isEmpty());
        QCOMPARE(labelText(page, "tooOldLabel"), NoDataString);
        QCOMPARE(labelText(page, "numSatsLabel"), QString("6"));
        QTRY_COMPARE_WITH_TIMEOUT(labelText(page, "numSatsLabel"), NoDataString, 10000);
        // The proxy keeps its values: a page opened now shows them.
        hemisphereUiRtkStatus_t later(f.dev);
        // No message arrives after this page is built, so its texts come from what the proxy
        // holds. Blanking the first page therefore left the proxy's values alone.
        QCOMPARE(labelText(later, "numSatsLabel"), QString("6"));
        QCOMPARE(rows(later).size(), 1);
    }
};

} // namespace rtk_status_cases

using rtk_status_cases::rtkStatusTest;

SUITE_QTEST_CLASS(rtkStatusTest)
#include "rtkStatusTest.moc"
