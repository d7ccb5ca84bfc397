// The corrections receiver page, its satellite selection dialog and the
// custom satellite dialog over the misket proxy: the downlink rows follow
// the latest statistics, the satellite in use shows only once reported,
// the almanac switch time is checked, and nothing unreadable is sent.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiCorrectionSatSelectDialog.h"
#include "vorn-gui-misket/misketUiCorrectionsReceiver.h"
#include "vorn-gui-misket/misketUiCustomSatDialog.h"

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

// Holds the page on the proxy's device and builds the receiver's messages for the cases. The
// selection dialog is not a member; the cases find it among the page's children, where it exists
// before it is opened.
struct pageFixture_t : proxyFixture_t {
    misketUiCorrectionsReceiver_t page{dev};

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QTreeWidget* tree() { return page.findChild<QTreeWidget*>("statusTree"); }
    // Reads one column from top to bottom in the displayed order, so comparing the result checks
    // sorting as well as content. Trimming removes padding, so padded cells such as the longitudes
    // are checked directly instead.
    QStringList column(QTreeWidget* t, int c)
    {
        QStringList out;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            out << t->topLevelItem(i)->text(c).trimmed();
        return out;
    }
    // Sends one statistics message with a record for each id, in the order given; an empty list is
    // valid and means no satellites. hub names the satellite in use, and the default -1 becomes
    // 0xff, which the page takes as none reported.
    void stats(QList<unsigned> ids, int hub = -1)
    {
        misketCorrectionSatStatsMsg_t m;
        for (unsigned id : ids) {
            misketCorrectionSatStats_t s;
            s.satId = id;
            s.beam = std::uint8_t(id);
            // Status 9 is shown as Locked, while 11 comes out as no data, so satellite 7 covers a
            // status without a text of its own.
            s.trackingStatus = std::uint8_t(id == 7 ? 11 : 9);
            // Shown as its complement: 97.5 good becomes 2.50% in column 6.
            s.goodPercent = 97.5f;
            s.signalStrength = 40.125f;
            m.stats.append(s);
        }
        m.hubId = hub < 0 ? 0xff : std::uint8_t(hub);
        inject(m);
    }
    void policy(unsigned mode, unsigned hours, unsigned minutes)
    {
        misketStarfireAlmSwitchModeMsg_t m;
        m.policy = {misketStarfireAlmSwitchMode_t(mode), hours, minutes};
        inject(m);
    }
};

// Builds a list entry with a fixed look angle. Negative longitudes are west, and the flags end up
// in the net and attributes columns of the selection dialog.
misketCorrectionSat_t sat(unsigned id, double lon, bool n1, bool n2, bool unhealthy = false, bool user = false)
{
    misketCorrectionSat_t s;
    s.satId = std::uint16_t(id);
    s.longitude = lon;
    s.lookAngle = 30;
    s.net1 = n1;
    s.net2 = n2;
    s.unhealthy = unhealthy;
    s.userDefined = user;
    return s;
}

} // namespace

class correctionsReceiverTest : public QObject {
    Q_OBJECT
private slots:
    void emptyPage()
    {
        pageFixture_t f;
        for (const char* l : {"correctionSelectionLabel", "currentSatIdLabel", "autoSelectLabel", "wqlAlmUpdatedLabel",
                              "wqlAlmAvailableLabel", "wqlAlmSwitchPolicyLabel"})
            QVERIFY2(f.text(l) == NoDataString, l);
        QVERIFY(!f.page.findChild<QPushButton*>("useNewWqlAlmButton")->isEnabled());
        QCOMPARE(f.tree()->columnCount(), 8);
        QCOMPARE(f.tree()->headerItem()->text(7), QString("Resync Count"));
        auto* satList = f.page.findChild<misketUiCorrectionSatSelectDialog_t*>()->findChild<QTreeWidget*>("satList");
        QCOMPARE(satList->columnCount(), 5);
        QCOMPARE(satList->headerItem()->text(4), QString("Attributes"));
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        f.page.resize(879, 700);
        screenshot(f.page, "misket-corrections-receiver-empty");
    }

    // Feeds three statistics messages in a row and checks that the tree matches the latest one: 9
    // disappears after the second, and the empty third removes all rows.
    void downlinkRowsFollowTheLatestStatistics()
    {
        pageFixture_t f;
        f.stats({5, 9});
        // No satellite reported in use yet: the label says so, no row is active.
        QCOMPARE(f.text("currentSatIdLabel"), NoDataString);
        // 0xff as the hub matches neither 5 nor 9, so both rows are marked not active.
        QCOMPARE(f.column(f.tree(), 1), (QStringList{NoString, NoString}));
        f.stats({2, 5, 7}, 5);
        // The message order was 2, 5, 7. Satellite 5, in use and already listed before, holds the
        // first row, and the new ones follow it.
        QCOMPARE(f.column(f.tree(), 0), (QStringList{"5", "2", "7"}));
        QCOMPARE(f.column(f.tree(), 1), (QStringList{YesString, NoString, NoString}));
        QCOMPARE(f.column(f.tree(), 2), (QStringList{"Locked", "Locked", NoDataString}));
        QCOMPARE(f.tree()->topLevelItem(0)->text(6), QString("2.50%"));
        QCOMPARE(f.text("currentSatIdLabel"), QString("5"));
        f.stats({});
        QCOMPARE(f.tree()->topLevelItemCount(), 0);
    }

    // Puts a time into the field and applies it. A full day is the upper limit: 24:00 passes as 24
    // * 60 + 0 = 1440 minutes, while 24:01 is refused for the total and 10:60 for its minutes. A
    // lone colon leaves the hours unreadable, and text without a colon is no time at all.
    void switchPolicy()
    {
        const struct {
            const char* text;
            QStringList errors;
        } rows[] = {
            {"24:00", {}},
            {"24:01", {"WQL Almanac Auto-switch Time must be <= 24 hours"}},
            {"10:60", {"WQL Almanac Auto-switch Minutes must be 0 - 59"}},
            {":", {"Invalid WQL Almanac Auto-switch Hours"}},
            {"0130", {"Invalid WQL Almanac Auto-switch Time"}},
        };
        for (const auto& r : rows) {
            pageFixture_t f;
            // Mode 0 is loaded with its time in the edit; hours 1 and minutes 30 appear as 01:30.
            f.policy(0, 1, 30);
            auto* edit = f.page.findChild<QLineEdit*>("wqlAlmAutoSwitchTimeLineEdit");
            QCOMPARE(edit->text(), QString("01:30"));
            edit->setInputMask(QString());  // the mask would tidy what a paste can bring
            edit->setText(r.text);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), r.errors);
            int n = 0;
            const auto sent = lastSent<misketStarfireAlmSwitchModeMsg_t>(f, &n);
            QCOMPARE(n, r.errors.isEmpty() ? 1 : 0);
            if (n)
                QCOMPARE(sent.policy.autoHours * 60 + sent.policy.autoMinutes, 1440u);
        }
        pageFixture_t f;
        // In mode 1 the time does not apply: the reported 5:05 is not shown, the label reads 00:00
        // and the field is disabled, yet the mode itself is still sent.
        f.policy(1, 5, 5);
        QCOMPARE(f.text("wqlAlmAutoSwitchTimeLabel"), QString("00:00"));
        QVERIFY(!f.page.findChild<QLineEdit*>("wqlAlmAutoSwitchTimeLineEdit")->isEnabled());
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(int(lastSent<misketStarfireAlmSwitchModeMsg_t>(f).policy.mode), 1);
    }

    void almanacAndQuery()
    {
        pageFixture_t f;
        misketWqlAlmanacInfoMsg_t info;
        // The fraction is cut off, not rounded: .75 seconds past 22:13:20 still shows :20.
        info.info.updated = 1700000000.75;
        f.inject(info);
        QCOMPARE(f.text("wqlAlmUpdatedLabel"),
                 QString("Tue Nov 14 22:13:20 2023 UTC"));
        f.inject(report(&misketStarfireAlmStatusMsg_t::newAlmanacReady, true));
        auto* use = f.page.findChild<QPushButton*>("useNewWqlAlmButton");
        QVERIFY(use->isEnabled());
        f.seam.clearSent();
        use->click();
        QCOMPARE(sentTypes(f), QList<unsigned>{misketUseNewStarfireAlmMsg_t::messageId});
        f.page.findChild<QPushButton*>("queryButton")->click();
        QList<unsigned> asked;
        for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            asked << m.decode<misketQueryMsg_t>().requestedType;
        QCOMPARE(asked, (QList<unsigned>{28, 24, 70, 25, 26, 21, 84, 85}));
        f.page.resize(879, 700);
        f.stats({2, 5}, 2);
        screenshot(f.page, "misket-corrections-receiver-filled");
    }

    void satelliteSelectionDialog()
    {
        pageFixture_t f;
        misketCorrectionSatListMsg_t list;
        // Given out of order, so that the ids 1, 2, 3 in the first column prove the sorting.
        // Satellite 2 is unhealthy and user defined, which gives U,C.
        list.sats = {sat(3, -98.0, false, true), sat(1, 0.0, true, true), sat(2, 143.5, false, false, true, true)};
        f.inject(list);
        auto* dialog = f.page.findChild<misketUiCorrectionSatSelectDialog_t*>();
        auto* satList = dialog->findChild<QTreeWidget*>("satList");
        QCOMPARE(f.column(satList, 0), (QStringList{"1", "2", "3"}));
        // The number is padded to five characters with one decimal and the sign becomes W or E;
        // zero counts as east.
        QCOMPARE(satList->topLevelItem(2)->text(1), QString(" 98.0W"));
        QCOMPARE(satList->topLevelItem(0)->text(1), QString("  0.0E"));
        QCOMPARE(satList->topLevelItem(1)->text(1), QString("143.5E"));
        QCOMPARE(satList->topLevelItem(0)->text(3), QString("1,2"));
        QCOMPARE(satList->topLevelItem(1)->text(4), QString("U,C"));
        // By "Net": neither network first, then network 1 (also with 2),
        // then network 2 only.
        satList->sortItems(3, Qt::AscendingOrder);
        auto* one = satList->findItems("1", Qt::MatchExactly).first();
        auto* two = satList->findItems("2", Qt::MatchExactly).first();
        auto* three = satList->findItems("3", Qt::MatchExactly).first();
        // Calls the items' operator< directly, which compares by the column the tree is sorted on,
        // here Net. An item must not be less than itself, as sorting needs a strict order.
        QVERIFY(*two < *one && *one < *three && !(*one < *two) && !(*one < *one));
        QCOMPARE(f.column(satList, 0), (QStringList{"2", "1", "3"}));
        // Back to id order, because the steps below pick satellite 2 as row 1.
        satList->sortByColumn(0, Qt::AscendingOrder);

        // The satellite in use is selected on opening.
        misketCorrectionSatSelectMsg_t sel;
        sel.manual = true;
        sel.satId = 3;
        f.inject(sel);
        f.stats({3}, 3);
        f.page.findChild<QPushButton*>("selectSatButton")->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(satList->selectedItems().size(), 1);
        QCOMPARE(satList->selectedItems().first()->text(0), QString("3"));
        screenshot(*dialog, "misket-correction-sat-select-dialog");
        auto* ok = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        // In manual mode OK follows the selection: none selected, no OK.
        satList->clearSelection();
        QVERIFY(!ok->isEnabled());
        satList->topLevelItem(1)->setSelected(true);
        f.seam.clearSent();
        ok->click();
        const auto sent = lastSent<misketCorrectionSatSelectMsg_t>(f);
        QVERIFY(sent.manual);
        QCOMPARE(sent.satId, 2);
        QVERIFY(!dialog->isVisible());
        f.page.findChild<QPushButton*>("selectSatButton")->click();
        // Entry 1 is automatic, which needs no satellite, so the list is disabled and OK is
        // enabled.
        dialog->findChild<QComboBox*>("autoSelectCombo")->setCurrentIndex(1);
        QVERIFY(ok->isEnabled() && !satList->isEnabled());
        f.seam.clearSent();
        ok->click();
        QVERIFY(!lastSent<misketCorrectionSatSelectMsg_t>(f).manual);
    }

    // The dialog opened before the receiver's list: the satellite in use
    // is selected once the list arrives, as when the list came first; a
    // choice the operator made stays through a later list.
    void satelliteInUseSelectedWhenTheListComesLater()
    {
        pageFixture_t f;
        misketCorrectionSatSelectMsg_t sel;
        sel.manual = true;
        sel.satId = 3;
        f.inject(sel);
        f.stats({3}, 3);
        // Opened while the list is still empty, so the choice of satellite 3 has to wait and be
        // made when the list arrives.
        f.page.findChild<QPushButton*>("selectSatButton")->click();
        auto* dialog = f.page.findChild<misketUiCorrectionSatSelectDialog_t*>();
        auto* satList = dialog->findChild<QTreeWidget*>("satList");
        auto* ok = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        QCOMPARE(satList->topLevelItemCount(), 0);
        misketCorrectionSatListMsg_t list;
        list.sats = {sat(3, -98.0, false, true), sat(1, 0.0, true, true), sat(2, 143.5, false, false, true, true)};
        f.inject(list);
        QCOMPARE(satList->selectedItems().size(), 1);
        QCOMPARE(satList->selectedItems().first()->text(0), QString("3"));
        QVERIFY(ok->isEnabled());
        screenshot(*dialog, "misket-correction-sat-select-dialog-list-later");

        satList->clearSelection();
        // Satellite 1 replaces the preselected 3, though the receiver still reports 3 in use; the
        // repeated list must not undo that.
        satList->findItems("1", Qt::MatchExactly).first()->setSelected(true);
        f.inject(list);
        QCOMPARE(satList->selectedItems().size(), 1);
        QCOMPARE(satList->selectedItems().first()->text(0), QString("1"));
    }

    // OK starts enabled, as the button box makes it, until the operator
    // changes the mode or the selection; OK on a manual choice without a
    // satellite sends nothing and leaves the dialog open.
    void okStartsEnabledAndSendsNothingWithoutASatellite()
    {
        pageFixture_t f;
        misketCorrectionSatListMsg_t list;
        list.sats = {sat(1, 0.0, true, false), sat(2, 143.5, false, true)};
        f.inject(list);
        misketCorrectionSatSelectMsg_t sel;
        sel.manual = true;
        sel.satId = 9;  // not in the list: no row is selected
        f.inject(sel);
        f.page.findChild<QPushButton*>("selectSatButton")->click();
        auto* dialog = f.page.findChild<misketUiCorrectionSatSelectDialog_t*>();
        auto* satList = dialog->findChild<QTreeWidget*>("satList");
        auto* ok = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QComboBox*>("autoSelectCombo")->currentIndex(), 0);
        QVERIFY(satList->selectedItems().isEmpty());
        QVERIFY(ok->isEnabled());
        f.seam.clearSent();
        // The button accepts the click, so the dialog itself has to refuse the missing satellite:
        // no message, and it stays visible.
        ok->click();
        QVERIFY(sentTypes(f).isEmpty());
        QVERIFY(dialog->isVisible());
        // from the operator's first change on, OK follows the choice
        satList->topLevelItem(0)->setSelected(true);
        QVERIFY(ok->isEnabled());
        satList->clearSelection();
        QVERIFY(!ok->isEnabled());
        dialog->close();
    }

    void customSatellite()
    {
        // The dialog is tested on its own, so the plain proxy fixture is enough. It is declared
        // first and so outlives the dialog that uses its device.
        proxyFixture_t f;
        misketUiCustomSatDialog_t dialog(f.dev, nullptr);
        auto* idLabel = dialog.findChild<QLabel*>("idLabel");
        auto* freqLabel = dialog.findChild<QLabel*>("freqLabel");
        auto* id = dialog.findChild<QLineEdit*>("idLineEdit");
        auto* freq = dialog.findChild<QLineEdit*>("freqLineEdit");
        QCOMPARE(idLabel->text(), NoDataString);
        misketUserDefinedSatMsg_t m;
        m.satId = 7;
        // The message value is a thousand times the shown one: 1545000 reads 1545.0000, and 15.5
        // further down reads 0.0155. The label is not padded, whereas the edit fills up to four
        // digits before the point, 0000.0155.
        m.frequency = 1545000.0f;
        f.inject(m);
        QCOMPARE(idLabel->text(), QString("7"));
        QCOMPARE(id->text(), QString("007"));
        QCOMPARE(freqLabel->text(), QString("1545.0000"));
        QCOMPARE(freq->text(), QString("1545.0000"));
        m.frequency = 15.5f;
        f.inject(m);
        QCOMPARE(freqLabel->text(), QString("0.0155"));
        QCOMPARE(freq->text(), QString("0000.0155"));
        dialog.show();
        screenshot(dialog, "misket-custom-sat-dialog");

        auto* define = dialog.findChild<QPushButton*>("defineButton");
        id->setText("");
        f.seam.clearSent();
        // Stays in scope to the end of the case; the first define must produce one line from the
        // empty id and send nothing.
        errorBoxCatcher_t catcher;
        define->click();
        QCoreApplication::processEvents();
        QCOMPARE(catcher.lines, QStringList{"Custom satellite ID must be a number"});
        QVERIFY(sentTypes(f).isEmpty());
        // Leading zeros are padding: 012 is sent as 12, not read as octal.
        id->setText("012");
        freq->setText("1539.9825");
        define->click();
        const auto sent = lastSent<misketUserDefinedSatMsg_t>(f);
        QCOMPARE(sent.satId, 12);
        // The text goes through a conversion to float, whose step near 1.54 million is 0.125, so
        // an exact comparison could fail by rounding.
        QVERIFY(std::abs(sent.frequency - 1539982.5f) < 0.5f);
        f.seam.clearSent();
        dialog.findChild<QPushButton*>("clearButton")->click();
        // Clearing uses the same message type as defining, told apart by action 1.
        QCOMPARE(lastSent<misketUserDefinedSatMsg_t>(f).action, std::uint8_t(1));
    }
};

} // namespace corrections_receiver_cases

using corrections_receiver_cases::correctionsReceiverTest;

SUITE_QTEST_CLASS(correctionsReceiverTest)
#include "correctionsReceiverTest.moc"
