// The dalrek 1PPS page over the dalrek proxy: a pulse is at least 25 ns
// wide, every failing field gives its line in one report, and the record
// goes out whole or not at all, never before the receiver has reported it.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiPpsConfiguration.h"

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

// proxyFixture_t is the base, so the seam, the port and dev exist before page is built on dev, and
// page is destroyed before them. Each case, and each table row, makes its own ppsPage_t, so no
// report or typed text carries over.
struct ppsPage_t : proxyFixture_t {
    dalrekUiPpsConfiguration_t page{dev};

    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    // The namespace must be spelled out: inside this struct the plain name report finds this
    // member and hides the helper that builds the message.
    void report(const dalrekPpsConfig_t& c) { inject(page_test::report(&dalrek1ppsConfigMsg_t::config, c)); }
};

} // namespace

class dalrekPpsConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void unreportedConfigurationIsNeverSent()
    {
        ppsPage_t f;
        QCOMPARE(f.page.findChild<QLabel*>("widthLabel")->text(), NoDataString);
        QVERIFY(!f.page.findChild<QGroupBox*>("ppsGroup")->isEnabled());
        // Drops whatever was sent while the page was being built, so the checks below see only
        // what Apply does.
        f.seam.clearSent();
        // An empty list means that Apply found no failing field. That nothing went out either is a
        // separate check, since an unreported record is skipped without an error line.
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        pressQuery(f.page);
        QCOMPARE(unsigned(lastSent<dalrekQueryMsg_t>(f).requestedType), unsigned(dalrek1ppsConfigMsg_t::messageId));
    }

    void reportFillsEditsOnceAndLabelsAlways()
    {
        ppsPage_t f;
        // true shows as Positive, 500 as the width padded to seven digits, and 3 as the signal
        // delay padded to five.
        f.report({true, 500, 1000, 3, 40});
        QCOMPARE(f.page.findChild<QLabel*>("polarityLabel")->text(), QString("Positive"));
        QCOMPARE(f.edit("widthLineEdit")->text(), QString("0000500"));
        QCOMPARE(f.edit("signalDelayLineEdit")->text(), QString("00003"));
        // 900 differs from both reported widths, 500 and 700, so the last check tells a kept edit
        // from one that either report refilled.
        f.edit("widthLineEdit")->setText("0000900");
        f.report({false, 700, 1000, 3, 40});
        QCOMPARE(f.page.findChild<QLabel*>("widthLabel")->text(), QString("700"));
        QCOMPARE(f.edit("widthLineEdit")->text(), QString("0000900"));
        f.page.resize(560, 320);
        screenshot(f.page, "dalrek-pps-configuration");
    }

    // The pulse-width floor is the dalrek receiver's 25 ns.
    void boundsOfEveryField()
    {
        // The first two rows hold each field at its lowest and highest value. The next ones step
        // just outside, and width 0 gets the same line as 24. The last row breaks all four fields,
        // the chip delay by being empty, and fixes the order of the lines.
        const struct {
            const char *width, *interval, *signalDelay, *chipDelay;
            QStringList errors;
        } rows[] = {
            {"0000025", "00001", "00000", "000000", {}},
            {"1600000", "32768", "32768", "999999", {}},
            {"0000024", "00001", "00000", "000000", {"Pulse width must be 25 - 1600000"}},
            {"0000000", "00001", "00000", "000000", {"Pulse width must be 25 - 1600000"}},
            {"0000025", "00000", "00000", "000000", {"Interval must be 1 - 32768"}},
            {"0000025", "32769", "00000", "000000", {"Interval must be 1 - 32768"}},
            {"1600001", "00000", "32769", "", {"Pulse width must be 25 - 1600000", "Interval must be 1 - 32768",
                                               "Signal delay must be 0 - 32768", "Chip delay must be 0 - 999999"}},
        };
        for (const auto& r : rows) {
            ppsPage_t f;
            // The report has to come before the typing. Without it Apply would send nothing for
            // any row, and as the first report it would overwrite text already in the edits.
            f.report({false, 100, 1, 1, 1});
            f.edit("widthLineEdit")->setText(r.width);
            f.edit("intervalLineEdit")->setText(r.interval);
            f.edit("signalDelayLineEdit")->setText(r.signalDelay);
            f.edit("chipDelayLineEdit")->setText(r.chipDelay);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), r.errors);
            int n = 0;
            const auto sent = lastSent<dalrek1ppsConfigMsg_t>(f, &n);
            // One failing field holds back the whole record: width 24 with three good fields gives
            // one line and n stays 0.
            QCOMPARE(n, r.errors.isEmpty() ? 1 : 0);
            if (n) {
                // toUInt drops the padding, so "0000025" is compared as 25. The chip delay edit is
                // the one that ends up in delayNs.
                QCOMPARE(sent.config.width, QString(r.width).toUInt());
                QCOMPARE(sent.config.interval, QString(r.interval).toUInt());
                QCOMPARE(sent.config.delayNs, QString(r.chipDelay).toUInt());
            }
        }
    }
};

} // namespace pps_configuration_cases

using pps_configuration_cases::dalrekPpsConfigurationTest;

// The class has Q_OBJECT inside a .cpp file, so its moc output has to be included here, after the
// full class definition.
SUITE_QTEST_CLASS(dalrekPpsConfigurationTest)
#include "ppsConfigurationTest.moc"
