// The corrections receiver page of the compact receivers with its two
// satellite dialogs (the misket page over the family's proxy): the family's
// names, titles and size, the downlink rows with the demodulator states,
// the selection and switch policy sent back, the satellite chosen in the
// dialog, the custom satellite, and the page's query.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiCorrectionSatDialogs.h"
#include "vorn-gui-pannix/pxUiCorrectionsReceiver.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace corrections_receiver_cases {

namespace {

const QString family = QStringLiteral(PXG_STR(PXQ_WORD));
#ifdef VORN_MESSAGE_TORVEL
// Window titles use the word in capitals, so it is chosen here by the build's macro and must
// belong to the same family as the word above.
const QString familyUpper = QStringLiteral("TORVEL");
#else
const QString familyUpper = QStringLiteral("PANNIX");
#endif

// The satellite selection dialog is found as a child of the page, so page has to be declared
// first. The custom satellite dialog is not part of the fixture; cases that need it build their
// own.
struct pageFixture_t : proxyFixture_t {
    PXQ_N(UiCorrectionsReceiver_t) page{dev};
    PXQ_N(UiCorrectionSatSelectDialog_t)* satDialog = page.findChild<PXQ_N(UiCorrectionSatSelectDialog_t)*>();

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QTreeWidget* tree() { return page.findChild<QTreeWidget*>("statusTree"); }
    // Reads one column from top to bottom. Texts are trimmed, so padding does not matter to the
    // comparisons, while the order of the rows does.
    static QStringList column(QTreeWidget* t, int c)
    {
        QStringList out;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            out << t->topLevelItem(i)->text(c).trimmed();
        return out;
    }
    // Statistics of the satellites ids with their demodulator states; hub
    // names the satellite in use.
    void stats(const QList<QPair<unsigned, unsigned>>& idStates, unsigned hub)
    {
        M(CorrectionSatStatsMsg_t) m;
        for (const auto& s : idStates) {
            M(CorrectionSatStats_t) r;
            r.satId = s.first;
            // The beam takes the satellite's number and is narrowed to 8 bits, as is the hub
            // below, so test numbers should stay under 256.
            r.beam = std::uint8_t(s.first);
            r.trackingStatus = std::uint8_t(s.second);
            r.goodPercent = 97.5f;
            r.signalStrength = 40.125f;
            m.stats.append(r);
        }
        m.hubId = std::uint8_t(hub);
        inject(m);
    }
};

// Makes one entry of the satellite list. A negative longitude is west: -98.0 is shown as 98.0W.
// The look angle is the same for all, as no case checks it.
M(CorrectionSat_t) sat(unsigned id, double lon, bool n1, bool n2)
{
    M(CorrectionSat_t) s;
    s.satId = std::uint16_t(id);
    s.longitude = lon;
    s.lookAngle = 30;
    s.net1 = n1;
    s.net2 = n2;
    return s;
}

} // namespace

class correctionsReceiverTest : public QObject {
    Q_OBJECT
private slots:
    void familyNamesTitlesAndSize()
    {
        pageFixture_t f;
        QCOMPARE(f.page.objectName(), family + "UiCorrectionsReceiver");
        QCOMPARE(f.page.size(), QSize(872, 700));
        QCOMPARE(f.satDialog->objectName(), family + "UiCorrectionSatSelectDialog");
        QCOMPARE(f.satDialog->windowTitle(), familyUpper + " Corrections Satellite");
        // Built on the fixture's proxy without a parent. As a local declared after the fixture, it
        // is destroyed before it.
        PXQ_N(UiCustomSatDialog_t) custom(f.dev, nullptr);
        QCOMPARE(custom.objectName(), family + "UiCustomSatDialog");
        QCOMPARE(custom.windowTitle(), familyUpper + " Custom Satellite");
        // The label's name is the failure message, which tells which of the six was not empty of
        // data.
        for (const char* l : {"correctionSelectionLabel", "currentSatIdLabel", "autoSelectLabel", "wqlAlmUpdatedLabel",
                              "wqlAlmAvailableLabel", "wqlAlmSwitchPolicyLabel"})
            QVERIFY2(f.text(l) == NoDataString, l);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        f.page.show();
        screenshot(f.page, family + "-corrections-receiver-empty");
    }

    void downlinkRowsSelectionAndPolicy()
    {
        pageFixture_t f;
        // States 9 and 10 are the last two names; 11 is beyond the list.
        f.stats({{5, 9}, {2, 10}, {7, 11}}, 5);
        // The reports came in the order 5, 2, 7; the rows must be sorted by satellite number.
        QCOMPARE(f.column(f.tree(), 0), (QStringList{"2", "5", "7"}));
        // The hub number passed was 5, so just the middle row is marked as in use.
        QCOMPARE(f.column(f.tree(), 1), (QStringList{NoString, YesString, NoString}));
        QCOMPARE(f.column(f.tree(), 2), (QStringList{"VFFT", "Locked", NoDataString}));
        // The column shows the share that is not good: 100 - 97.5 gives 2.50%.
        QCOMPARE(f.tree()->topLevelItem(0)->text(6), QString("2.50%"));
        QCOMPARE(f.text("currentSatIdLabel"), QString("5"));

        f.inject(report(&M(CorrectionSelectionMsg_t)::selection, M(CorrectionSelection_t)(1)));
        M(StarfireAlmSwitchModeMsg_t) policy;
        // Mode 0 with 1 hour and 30 minutes, which the label must show as 01:30.
        policy.policy = {M(StarfireAlmSwitchMode_t)(0), 1, 30};
        f.inject(policy);
        f.inject(report(&M(StarfireAlmStatusMsg_t)::newAlmanacReady, true));
        QCOMPARE(f.text("correctionSelectionLabel"), QString("Secondary"));
        QCOMPARE(f.text("wqlAlmAutoSwitchTimeLabel"), QString("01:30"));
        f.page.show();
        screenshot(f.page, family + "-corrections-receiver-filled");

        const struct {
            const char* time;
            // The limit itself is allowed: 24:00 is 1440 minutes and passes, 24:01 is one minute
            // more and must give the error.
            QStringList errors;
        } rows[] = {{"24:00", {}}, {"24:01", {"WQL Almanac Auto-switch Time must be <= 24 hours"}}};
        for (const auto& r : rows) {
            f.page.findChild<QComboBox*>("correctionSelectionCombo")->setCurrentIndex(0);
            f.page.findChild<QLineEdit*>("wqlAlmAutoSwitchTimeLineEdit")->setText(r.time);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), r.errors);
            QCOMPARE(int(lastSent<M(CorrectionSelectionMsg_t)>(f).selection), 0);
            int n = 0;
            // n receives the number of policy messages sent. With the time refused it must be 0,
            // so no policy goes out with a bad time.
            const auto sent = lastSent<M(StarfireAlmSwitchModeMsg_t)>(f, &n).policy;
            QCOMPARE(n, r.errors.isEmpty() ? 1 : 0);
            // The contents are checked only if a message was sent. Hours and minutes are compared
            // as one total, so the test does not fix how 1440 is split.
            if (n)
                QCOMPARE(sent.autoHours * 60 + sent.autoMinutes, 1440u);
        }
        f.seam.clearSent();
        // click() does nothing on a disabled button, so this also requires the button to be
        // enabled once the new almanac has been reported ready. The message goes out at once,
        // without Apply.
        f.page.findChild<QPushButton*>("useNewWqlAlmButton")->click();
        QCOMPARE(sentTypes(f), QList<unsigned>{M(UseNewStarfireAlmMsg_t)::messageId});
    }

    void satelliteChosenInTheDialog()
    {
        pageFixture_t f;
        M(CorrectionSatListMsg_t) list;
        // Given out of order so that the sorting in the dialog is put to the test.
        list.sats = {sat(3, -98.0, false, true), sat(1, 0.0, true, true), sat(2, 143.5, false, false)};
        f.inject(list);
        M(CorrectionSatSelectMsg_t) sel;
        // Manual selection of satellite 3: the page must then show No for automatic, and the
        // dialog must open with that row selected.
        sel.manual = true;
        sel.satId = 3;
        f.inject(sel);
        f.stats({{3, 9}}, 3);
        QCOMPARE(f.text("autoSelectLabel"), NoString);
        f.page.findChild<QPushButton*>("selectSatButton")->click();
        auto* satList = f.satDialog->findChild<QTreeWidget*>("satList");
        QVERIFY(f.satDialog->isVisible());
        QCOMPARE(f.column(satList, 0), (QStringList{"1", "2", "3"}));
        // Read without trimming, so the leading blank that pads the number is part of the expected
        // text.
        QCOMPARE(satList->topLevelItem(2)->text(1), QString(" 98.0W"));
        QCOMPARE(satList->selectedItems().size(), 1);
        QCOMPARE(satList->selectedItems().first()->text(0), QString("3"));
        screenshot(*f.satDialog, family + "-correction-sat-select-dialog");
        satList->clearSelection();
        // Row 1 of the sorted list is satellite 2, the number expected in the message.
        satList->topLevelItem(1)->setSelected(true);
        auto* ok = f.satDialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        f.seam.clearSent();
        ok->click();
        auto sent = lastSent<M(CorrectionSatSelectMsg_t)>(f);
        QVERIFY(sent.manual);
        QCOMPARE(sent.satId, 2);
        QVERIFY(!f.satDialog->isVisible());
        f.page.findChild<QPushButton*>("selectSatButton")->click();
        // Index 1 turns automatic selection on, so the message sent must have manual false. The
        // same OK button serves both openings of the dialog.
        f.satDialog->findChild<QComboBox*>("autoSelectCombo")->setCurrentIndex(1);
        f.seam.clearSent();
        ok->click();
        QVERIFY(!lastSent<M(CorrectionSatSelectMsg_t)>(f).manual);
    }

    void customSatellite()
    {
        // The dialog needs only the proxy, so the page is not built.
        proxyFixture_t f;
        PXQ_N(UiCustomSatDialog_t) dialog(f.dev, nullptr);
        M(UserDefinedSatMsg_t) m;
        m.satId = 7;
        m.frequency = 1545000.0f;
        f.inject(m);
        QCOMPARE(dialog.findChild<QLabel*>("idLabel")->text(), QString("7"));
        // The message's frequency is a thousand times the value shown: 1545000 becomes 1545.0000,
        // and the 1539.9825 typed below must be sent as 1539982.5.
        QCOMPARE(dialog.findChild<QLineEdit*>("freqLineEdit")->text(), QString("1545.0000"));
        dialog.show();
        screenshot(dialog, family + "-custom-sat-dialog");
        // Leading zeros are accepted: "012" must be sent as 12.
        dialog.findChild<QLineEdit*>("idLineEdit")->setText("012");
        dialog.findChild<QLineEdit*>("freqLineEdit")->setText("1539.9825");
        f.seam.clearSent();
        dialog.findChild<QPushButton*>("defineButton")->click();
        const auto sent = lastSent<M(UserDefinedSatMsg_t)>(f);
        // Action 0 defines the satellite; the clear button below sends action 1.
        QCOMPARE(sent.action, std::uint8_t(0));
        QCOMPARE(sent.satId, 12);
        // Single precision steps by 0.125 at this size, so a tolerance of 0.5 leaves room for
        // rounding in the conversion.
        QVERIFY(std::abs(sent.frequency - 1539982.5f) < 0.5f);
        f.seam.clearSent();
        dialog.findChild<QPushButton*>("clearButton")->click();
        QCOMPARE(lastSent<M(UserDefinedSatMsg_t)>(f).action, std::uint8_t(1));
    }

    void queryAsksForThePagesItems()
    {
        pageFixture_t f;
        // Recording starts afresh here, so queries made while the page was being built do not
        // count.
        f.seam.clearSent();
        f.page.findChild<QPushButton*>("queryButton")->click();
        const QList<unsigned> items = {
            M(CorrectionSelectionMsg_t)::messageId, M(CorrectionNetPriorityMsg_t)::messageId,
            M(RtgUseModeMsg_t)::messageId,          M(CorrectionSatListMsg_t)::messageId,
            M(CorrectionSatSelectMsg_t)::messageId, M(WqlAlmanacInfoMsg_t)::messageId,
            M(StarfireAlmStatusMsg_t)::messageId,   M(StarfireAlmSwitchModeMsg_t)::messageId};
        // The eight types must be asked for in this order, not merely all be present.
        QCOMPARE(askedTypes<M(QueryMsg_t)>(f), items);
    }
};

} // namespace corrections_receiver_cases

using corrections_receiver_cases::correctionsReceiverTest;

SUITE_QTEST_CLASS(correctionsReceiverTest)
#include "correctionsReceiverTest.moc"
