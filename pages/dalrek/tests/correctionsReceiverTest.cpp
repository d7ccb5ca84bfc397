// The corrections receiver page and its satellite dialogs over the dalrek
// proxy: the downlink status and its ageing, the almanac switch policy's
// checks, the satellite dialog's list and choice, the custom satellite.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiCorrectionSatSelectDialog.h"
#include "vorn-gui-dalrek/dalrekUiCorrectionsReceiver.h"
#include "vorn-gui-dalrek/dalrekUiCustomSatDialog.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace corrections_receiver_cases {

namespace {

struct pageFixture_t : proxyFixture_t {
    dalrekUiCorrectionsReceiver_t page{dev};
    // Initialised after page, because members are built in declaration order; the page's
    // constructor has by then created the dialog as its child. Moving this above page would search
    // an object that does not exist yet.
    dalrekUiCorrectionSatSelectDialog_t* dialog = page.findChild<dalrekUiCorrectionSatSelectDialog_t*>();

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QTreeWidget* list() { return dialog->findChild<QTreeWidget*>("satList"); }

    // Injects one statistics report. The signal-to-noise value, idle share and resync count are
    // fixed, and the downlink case compares the labels with them, so changing them here means
    // changing those texts too.
    void stats(int satId, unsigned state, float good)
    {
        dalrekCorrSatStats_t s;
        s.satId = satId;
        s.trackingState = std::uint8_t(state);
        s.snr = 41.256f;
        s.goodPercent = good;
        s.idlePercent = 1.5f;
        s.resyncCount = 3;
        inject(report(&dalrekCorrSatStatsMsg_t::stats, s));
    }
    // Injects a complete satellite list in one message. The satellites differ only in their
    // identifier; the shared longitude of -98.4 is what the dialog shows as 98.4W.
    void sats(QList<std::uint16_t> ids)
    {
        dalrekCorrSatListMsg_t m;
        for (auto id : ids) {
            dalrekCorrSat_t s;
            s.satId = id;
            s.longitude = -98.4;
            s.lookAngle = 30;
            s.net1 = true;
            m.sats << s;
        }
        inject(m);
    }
    // Mode 0 is the automatic policy with a switch time, mode 1 the manual one; the numbers match
    // the indexes of the policy combo.
    void policy(unsigned mode, unsigned hours = 0, unsigned minutes = 0)
    {
        inject(report(&dalrekStarfireAlmSwitchModeMsg_t::policy,
                      dalrekStarfireAlmSwitchPolicy_t{dalrekStarfireAlmSwitchMode_t(mode), hours, minutes}));
    }
};

} // namespace

class CorrectionsReceiverTest : public QObject {
    Q_OBJECT
private slots:
    // Follows one status from no data, through a report, to blank again once reports stop.
    void downlinkStatusAndAgeing()
    {
        pageFixture_t f;
        f.page.show();
        QCOMPARE(f.text("signalStatusLabel"), NoDataString);
        f.stats(612, 9, 97.5f);
        QCOMPARE(f.text("signalStatusLabel"), QString("Locked"));
        // The label rounds to two decimals: 41.256 is shown as 41.26.
        QCOMPARE(f.text("snrLabel"), QString("41.26"));
        QCOMPARE(f.text("packetsIdleLabel"), QString("1.50%"));
        // The bad share is not reported but derived from the good one: 100 - 97.5 = 2.50%.
        QCOMPARE(f.text("packetsBadLabel"), QString("2.50%"));
        QCOMPARE(f.text("resyncLabel"), QString("3"));
        QCOMPARE(f.text("currentSatIdLabel"), QString("612"));
        QCoreApplication::processEvents();
        screenshot(f.page, "dalrek-corrections-receiver");
        // State 9 reads as Locked, while 10 has no text of its own and must show as unknown
        // instead of keeping the old one.
        f.stats(612, 10, 100.0f);
        QCOMPARE(f.text("signalStatusLabel"), UnknownString);
        // Statistics that stop coming are blanked.
        QTRY_COMPARE_WITH_TIMEOUT(f.text("currentSatIdLabel"), NoDataString, 10000);
        // The wait above runs the event loop until the satellite identifier is blanked, for at
        // most ten seconds; the other statistics must have gone with it.
        QCOMPARE(f.text("snrLabel"), NoDataString);
    }

    // Qt Test pairs these rows with switchPolicy() by the _data suffix. 24:00 is the last time
    // accepted, 24:01 breaks the total limit and 12:60 the minute range. With both parts blank,
    // only the hours are complained about.
    void switchPolicy_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("error");
        QTest::newRow("24:00") << "24:00" << QString();
        QTest::newRow("24:01") << "24:01" << "WQL Almanac Auto-switch Time must be <= 24 hours";
        QTest::newRow("12:60") << "12:60" << "WQL Almanac Auto-switch Minutes must be 0 - 59";
        QTest::newRow("empty") << ":" << "Invalid WQL Almanac Auto-switch Hours";
    }
    void switchPolicy()
    {
        QFETCH(QString, time);
        QFETCH(QString, error);
        pageFixture_t f;
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());  // nothing known, nothing sent
        // The report is what makes the policy sendable: the same Apply sent nothing before it. It
        // also seeds the edit, with 2 and 30 padded to 02:30.
        f.policy(0, 2, 30);
        QCOMPARE(f.edit("wqlAlmAutoSwitchTimeLineEdit")->text(), QString("02:30"));
        f.edit("wqlAlmAutoSwitchTimeLineEdit")->setText(time);
        QStringList shown = apply(f.page);
        // Empty lines are dropped from the error box text, leaving only the messages to compare.
        shown.removeAll(QString());
        QCOMPARE(shown, error.isEmpty() ? QStringList() : QStringList{error});
        // A valid time sends exactly one message; a refused one sends none.
        QCOMPARE(sentTypes(f).size(), error.isEmpty() ? 1 : 0);
    }

    // Manual mode: no time, the edit disabled, the label 00:00.
    void manualPolicy()
    {
        pageFixture_t f;
        // The report carries 5:05 although the mode is manual, to show that the time is ignored:
        // the label reads 00:00 and the policy sent back has 0 hours.
        f.policy(1, 5, 5);
        QCOMPARE(f.text("wqlAlmAutoSwitchTimeLabel"), QString("00:00"));
        QVERIFY(!f.edit("wqlAlmAutoSwitchTimeLineEdit")->isEnabled());
        f.combo("wqlAlmSwitchPolicyCombo")->setCurrentIndex(0);
        QVERIFY(f.edit("wqlAlmAutoSwitchTimeLineEdit")->isEnabled());
        // Goes back to manual after the automatic mode enabled the edit, so the hours sent depend
        // on the mode chosen at Apply.
        f.combo("wqlAlmSwitchPolicyCombo")->setCurrentIndex(1);
        f.seam.clearSent();
        apply(f.page);
        const auto p = lastSent<dalrekStarfireAlmSwitchModeMsg_t>(f).policy;
        QCOMPARE(int(p.mode), 1);
        QCOMPARE(p.autoHours, 0u);
    }

    // The list follows the receiver's; the tracked satellite is preselected;
    // OK sends the choice.
    void satelliteDialog()
    {
        pageFixture_t f;
        f.sats({612, 643, 525});
        QCOMPARE(f.list()->topLevelItemCount(), 3);
        // Selects satellite 525, which the next report lacks. The shorter list must replace the
        // old one, leaving two rows, even though the selected row goes away.
        f.list()->topLevelItem(2)->setSelected(true);
        f.sats({612, 643});
        QCOMPARE(f.list()->topLevelItemCount(), 2);
        QCOMPARE(f.list()->topLevelItem(0)->text(1).trimmed(), QString("98.4W"));
        // Satellite 643 is tracked while the choice is automatic. The dialog therefore opens with
        // the combo at index 1, and after the change to manual, index 0, the row of 643 is the one
        // selected.
        f.stats(643, 9, 99.0f);
        f.inject(dalrekCorrSatSelectMsg_t());  // automatic
        f.page.findChild<QPushButton*>("selectSatButton")->click();
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.dialog->findChild<QComboBox*>("autoSelectCombo")->currentIndex(), 1);
        screenshot(*f.dialog, "dalrek-correction-sat-dialog");
        f.dialog->findChild<QComboBox*>("autoSelectCombo")->setCurrentIndex(0);
        const auto selected = f.list()->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->text(0), QString("643"));
        f.seam.clearSent();
        f.dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        // OK sends the manual flag together with the identifier of the selected row, and closes
        // the dialog.
        const auto m = lastSent<dalrekCorrSatSelectMsg_t>(f);
        QVERIFY(m.manual);
        QCOMPARE(m.satId, 643);
        QVERIFY(!f.dialog->isVisible());
    }

    void customSatellite()
    {
        pageFixture_t f;
        // Declared after the fixture, so it is destroyed first and never outlives the device it
        // was given.
        dalrekUiCustomSatDialog_t dialog(f.dev, nullptr);
        dialog.findChild<QLineEdit*>("idLineEdit")->setText("123");
        dialog.findChild<QLineEdit*>("freqLineEdit")->setText("1545.5000");
        f.seam.clearSent();
        dialog.findChild<QPushButton*>("defineButton")->click();
        QCOMPARE(sentTypes(f).size(), 1);
        dialog.findChild<QPushButton*>("clearButton")->click();
        // The count is one again, not two, because sentTypes() empties the record of sent messages
        // when it is read.
        QCOMPARE(sentTypes(f).size(), 1);
        dialog.show();
        screenshot(dialog, "dalrek-custom-sat-dialog");
    }

    void queryAsksInOrder()
    {
        pageFixture_t f;
        f.seam.clearSent();
        // Clicks whatever buttons the status box holds instead of naming one. The check compares
        // the number of messages, seven, so an item added to the page's query changes it.
        for (QAbstractButton* b : f.page.findChild<QDialogButtonBox*>("statusButtonBox")->buttons())
            b->click();
        QCOMPARE(sentTypes(f).size(), 7);
    }
};

} // namespace corrections_receiver_cases

using corrections_receiver_cases::CorrectionsReceiverTest;

SUITE_QTEST_CLASS(CorrectionsReceiverTest)
#include "correctionsReceiverTest.moc"
