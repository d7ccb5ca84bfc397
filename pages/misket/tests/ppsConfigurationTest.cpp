// The 1PPS page over the misket proxy: the whole record goes out only when
// every field is within its bounds, each failing field gives its line, and
// nothing is sent before the receiver has reported its configuration.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiPpsConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace pps_configuration_cases {

namespace {

// The base fixture brings the proxy up first, so dev is ready when page is built from it, and page
// is destroyed before the base is. A test drives the page through its widgets and plays the
// receiver by injecting reports.
struct pageFixture_t : proxyFixture_t {
    misketUiPpsConfiguration_t page{dev};

    // The lookup result is used without a check, so a wrong object name crashes the test program
    // instead of failing one comparison.
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    // Plays the receiver's report of the whole record. The arguments follow the field order of
    // misketPpsConfig_t, and four of them share one type, so swapped values would still compile.
    void config(bool positive, std::uint32_t width, std::uint32_t interval, std::uint32_t ms, std::uint32_t ns)
    {
        inject(report(&misketPpsConfigMsg_t::config, misketPpsConfig_t{positive, width, interval, ms, ns}));
    }
};

} // namespace

class ppsConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void nothingBeforeTheFirstReport()
    {
        pageFixture_t f;
        // With no report yet, each label has to show the no-data text rather than a zero that
        // could pass for a setting.
        for (const char* l : {"polarityLabel", "widthLabel", "intervalLabel", "signalDelayLabel", "chipDelayLabel"})
            QCOMPARE(f.text(l), NoDataString);
        QVERIFY(!f.page.findChild<QGroupBox*>("ppsGroup")->isEnabled());
        // Drops whatever went out while the page was being set up, so the check below sees just
        // what Apply sends.
        f.seam.clearSent();
        // Apply on an empty page is silent: no error line although the fields hold nothing valid,
        // and no message either.
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        pressQuery(f.page);
        // Query has to work while the group is still disabled, since it is how the operator asks
        // for the missing first report. It names the wanted record by its message id.
        QCOMPARE(lastSent<misketQueryMsg_t>(f).requestedType, std::uint8_t(misketPpsConfigMsg_t::messageId));
    }

    void firstReportFillsLaterOnesOnlyShow()
    {
        pageFixture_t f;
        // Checked before and after the first report, because the combo must not show a choice its
        // label does not.
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        f.config(true, 1000, 1000, 0, 50);
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        QCOMPARE(f.text("polarityLabel"), QString("Positive"));
        QCOMPARE(f.text("widthLabel"), QString("1000"));
        QCOMPARE(f.page.findChild<QComboBox*>("polarityCombo")->currentIndex(), 1);
        // The edits are filled with leading zeros to a fixed width: 1000 becomes seven digits for
        // the width and five for the interval, and 50 becomes six for the chip delay. The labels
        // show the plain number.
        QCOMPARE(f.edit("widthLineEdit")->text(), QString("0001000"));
        QCOMPARE(f.edit("intervalLineEdit")->text(), QString("01000"));
        QCOMPARE(f.edit("chipDelayLineEdit")->text(), QString("000050"));
        // An operator's entry of 2000 is in progress when the receiver reports 3000: the label
        // moves to 3000, the edit keeps 2000.
        f.edit("widthLineEdit")->setText("0002000");
        f.config(false, 3000, 1000, 0, 50);
        QCOMPARE(f.text("widthLabel"), QString("3000"));
        QCOMPARE(f.edit("widthLineEdit")->text(), QString("0002000"));
        // Reset copies the latest report, not the one that first filled the page, so the width
        // becomes 3000 and the polarity goes to item 0, the one for false.
        pressReset(f.page);
        QCOMPARE(f.edit("widthLineEdit")->text(), QString("0003000"));
        QCOMPARE(f.page.findChild<QComboBox*>("polarityCombo")->currentIndex(), 0);
        f.page.resize(879, 538);
        screenshot(f.page, "misket-pps-configuration");
    }

    void allOrNothingAtTheBounds()
    {
        // The first two rows sit exactly on the upper and lower limits, and the interval's lower
        // limit is 1, not 0. Then single fields go one step outside, an empty field counts as out
        // of bounds, and the last row fails all four to fix the order of the lines.
        const struct {
            const char* width;
            const char* interval;
            const char* signalDelay;
            const char* chipDelay;
            QStringList errors;
        } rows[] = {
            {"1600000", "32768", "32768", "999999", {}},
            {"0000000", "00001", "00000", "000000", {}},
            {"1600001", "00001", "00000", "000000", {"Pulse width must be 0 - 1600000"}},
            {"0000000", "00000", "00000", "000000", {"Interval must be 1 - 32768"}},
            {"0000000", "32769", "00000", "000000", {"Interval must be 1 - 32768"}},
            {"0000000", "00001", "32769", "000000", {"Signal delay must be 0 - 32768"}},
            {"", "00001", "00000", "000000", {"Pulse width must be 0 - 1600000"}},
            {"9999999", "00000", "99999", "", {"Pulse width must be 0 - 1600000", "Interval must be 1 - 32768",
                                              "Signal delay must be 0 - 32768", "Chip delay must be 0 - 999999"}},
        };
        for (const auto& r : rows) {
            pageFixture_t f;
            // A report has to come first, because without one Apply sends nothing and a valid row
            // would fail.
            f.config(false, 1, 1, 1, 1);
            f.edit("widthLineEdit")->setText(r.width);
            f.edit("intervalLineEdit")->setText(r.interval);
            f.edit("signalDelayLineEdit")->setText(r.signalDelay);
            f.edit("chipDelayLineEdit")->setText(r.chipDelay);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), r.errors);
            int n = 0;
            // The count in n tells one record from none. A single bad field must bring it to 0,
            // since the record goes out whole or not at all.
            const auto sent = lastSent<misketPpsConfigMsg_t>(f, &n);
            QCOMPARE(n, r.errors.isEmpty() ? 1 : 0);
            if (n) {
                // The sent numbers are compared with the typed text read as decimal, so leading
                // zeros do not matter: "00001" is 1.
                QCOMPARE(sent.config.width, r.width ? f.edit("widthLineEdit")->text().toUInt() : 0u);
                QCOMPARE(sent.config.interval, QString(r.interval).toUInt());
                QCOMPARE(sent.config.delayMs, QString(r.signalDelay).toUInt());
                QCOMPARE(sent.config.delayNs, QString(r.chipDelay).toUInt());
            }
        }
    }
};

} // namespace pps_configuration_cases

using pps_configuration_cases::ppsConfigurationTest;

// The using line above makes the class reachable here by its plain name. The moc include that
// follows is needed because a Q_OBJECT class defined in a .cpp file gets its meta-object code that
// way.
SUITE_QTEST_CLASS(ppsConfigurationTest)
#include "ppsConfigurationTest.moc"
