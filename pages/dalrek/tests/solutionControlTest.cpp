// The dalrek solution page over the dalrek proxy: two SBAS PRN slots, the
// elevation mask from 0 to 60, rapid recovery left off until a FOM is given,
// the monitoring rates the proxy offers, nothing sent for an unreported
// item, and the NTRIP disconnect question when WQL leaves the Internet.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiSolutionControl.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace solution_control_cases {

namespace {

// The page sits on the base's proxy. The cases inject reports, type into edits or pick from lists,
// then call apply and read the seam's log of what went out.
struct solutionPage_t : proxyFixture_t {
    dalrekUiSolutionControl_t page{dev};

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    // Reports manual mode with the given PRNs. The page has two slots, and a shorter list leaves
    // the rest without data.
    void manualPrns(QList<unsigned char> prns)
    {
        dalrekSbasPrnsMsg_t m;
        m.automatic = false;
        m.prns = prns;
        inject(m);
    }
    // Reports an NTRIP setup that connects as a client by itself, then Starfire corrections
    // switched on from the given source. The disconnect case needs both parts: there must be a
    // connection to ask about, and a source to move away from.
    void wql(dalrekStarfireSource_t source)
    {
        dalrekNtripConfig_t c;
        c.host = "caster.example.net";
        c.mountPoint = "MP1";
        c.autoConnect = dalrekNtripAutoConnect_t::client;
        inject(report(&dalrekNtripConfigMsg_t::config, c));
        dalrekCorrectionEnableMsg_t m;
        m.type = dalrekCorrectionType_t::starfire;
        m.enabled = true;
        m.starfireSource = source;
        inject(m);
    }
};

} // namespace

class dalrekSolutionControlTest : public QObject {
    Q_OBJECT
private slots:
    void unreportedItemsAreNotSent()
    {
        solutionPage_t f;
        // The page must have no third PRN edit, since this receiver family gets two slots.
        QVERIFY(!f.page.findChild<QLineEdit*>("prn3LineEdit"));
        for (const char* l : {"elevationMaskLabel", "prn1Label", "prn2Label", "dataRateLabel", "rtcmEnabledLabel"})
            QCOMPARE(f.text(l), NoDataString);
        QVERIFY(!f.page.findChild<QGroupBox*>("wqlControlGroup")->isEnabled());
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    // A geoidal model or datum the list lacks leaves the label empty beside
    // the empty list; nothing is sent for it.
    void unlistedValueLeavesTheLabelEmpty()
    {
        solutionPage_t f;
        f.page.resize(879, 600);
        f.page.show();
        // The cast makes a value that the page's list has no item for, as a receiver might report
        // it. The datum below is made the same way.
        f.inject(report(&dalrekGeoidalModelMsg_t::model, dalrekGeoidalModel_t(3)));
        dalrekDatumMsg_t datum;
        datum.config.outputDatum = dalrekOutputDatum_t(3);
        f.inject(datum);
        for (const char* l : {"geoidalModelLabel", "datumLabel"})
            QVERIFY2(f.text(l).isEmpty(), qPrintable(QString(l) + ": " + f.text(l)));
        // -1 is Qt's index for no selected item. Staying on some listed item instead would let
        // Apply send a model the receiver never reported.
        QCOMPARE(f.combo("geoidalModelCombo")->currentIndex(), -1);
        QCOMPARE(f.combo("datumCombo")->currentIndex(), -1);
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        screenshot(f.page, "dalrek-solution-control-unlisted");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
    }

    void elevationMaskAndPrnBounds()
    {
        // "000" is an empty slot and is left out of the list sent: "000" and "129" send {129}, and
        // two empty slots send an empty list. 376 is 256 + 120, which would become a valid 120 in
        // an unsigned char, so the range has to be checked before the value is narrowed.
        const struct {
            const char *mask, *prn1, *prn2;
            QStringList errors;
            QList<unsigned char> prns;
        } rows[] = {
            {"00.0", "000", "000", {}, {}},
            {"60.0", "120", "138", {}, {120, 138}},
            {"60.1", "000", "129", {"Elevation mask must be 0 - 60"}, {129}},
            {"10.0", "120", "139", {"SBAS PRNs must be 120 - 138"}, {}},
            {"10.0", "376", "000", {"SBAS PRNs must be 120 - 138"}, {}},
        };
        for (const auto& r : rows) {
            solutionPage_t f;
            // Both items have to be reported first, or Apply would leave them out and the counts
            // below would be 0 for every row.
            f.inject(report(&dalrekElevationMaskMsg_t::mask, 10.0));
            f.manualPrns({131});
            QCOMPARE(f.text("prn1Label"), QString("131"));
            QCOMPARE(f.text("prn2Label"), NoDataString);
            f.edit("elevationMaskLineEdit")->setText(r.mask);
            f.edit("prn1LineEdit")->setText(r.prn1);
            f.edit("prn2LineEdit")->setText(r.prn2);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), r.errors);
            int masks = 0, lists = 0;
            // Called only for its count; the message itself is not needed.
            lastSent<dalrekElevationMaskMsg_t>(f, &masks);
            const auto sent = lastSent<dalrekSbasPrnsMsg_t>(f, &lists);
            // Mask and PRNs are judged apart, unlike fields of one record: mask 60.1 is held back
            // while PRN 129 still goes out, and PRN 139 is refused while mask 10.0 is sent.
            QCOMPARE(masks, r.errors.contains("Elevation mask must be 0 - 60") ? 0 : 1);
            QCOMPARE(lists, r.errors.contains("SBAS PRNs must be 120 - 138") ? 0 : 1);
            if (lists)
                QCOMPARE(sent.prns, r.prns);
        }
    }

    void autoModeSendsOnlyTheMode()
    {
        solutionPage_t f;
        f.manualPrns({120, 121});
        // Item 1 is the automatic mode. The edits still hold 120 and 121 from the report, and the
        // checks make sure that these do not travel with the mode.
        f.combo("sbasModeCombo")->setCurrentIndex(1);
        QVERIFY(!f.edit("prn1LineEdit")->isEnabled());
        f.seam.clearSent();
        apply(f.page);
        const auto sent = lastSent<dalrekSbasPrnsMsg_t>(f);
        QVERIFY(sent.automatic);
        QVERIFY(sent.prns.isEmpty());
    }

    // Reported off, rapid recovery stays off until the operator gives a
    // FOM: the page does not change the receiver on its own.
    void rapidRecoveryOffIsLeftToTheOperator()
    {
        solutionPage_t f;
        // Cleared before the report and not after it, so that a message sent by the page in
        // reaction to the report would be seen.
        f.seam.clearSent();
        // The report carries a FOM of 3 but is switched off, so the label says "Off" and not 3.
        f.inject(report(&dalrekRapidRecoveryMsg_t::config, dalrekRapidRecoveryConfig_t{false, 3}));
        QVERIFY(sentTypes(f).isEmpty());
        QCOMPARE(f.text("rapidRecoveryFomLabel"), QString("Off"));
        apply(f.page);
        int n = 0;
        lastSent<dalrekRapidRecoveryMsg_t>(f, &n);
        QCOMPARE(n, 0);
        // Typing a FOM is what turns the feature on: "010" goes out as 10 together with enabled
        // set to true.
        f.edit("rapidRecoveryFomLineEdit")->setText("010");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        const auto sent = lastSent<dalrekRapidRecoveryMsg_t>(f).config;
        QVERIFY(sent.enabled);
        QCOMPARE(sent.fom, 10u);
    }

    void monitoringRatesFromTheProxy()
    {
        solutionPage_t f;
        // The active port is reported before the rate, so the page knows both when the list is
        // compared.
        f.inject(report(&dalrekActivePortMsg_t::port, dalrek_com1));
        f.inject(report(&dalrekMonitorRateMsg_t::rate, std::uint8_t(2)));
        QStringList offered;
        for (int i = 0; i < f.combo("dataRateCombo")->count(); ++i)
            offered << f.combo("dataRateCombo")->itemText(i);
        QStringList expected;
        // The expected rates come from the proxy itself, so the case holds when its list changes.
        // Comparing the lists also checks their order.
        for (unsigned r : f.dev->validNavRates())
            expected << QString::number(r);
        QCOMPARE(offered, expected);
        QCOMPARE(f.combo("dataRateCombo")->currentText(), QString("2"));
        QCOMPARE(f.text("dataRateLabel"), QString("2"));
        // 1 differs from the reported 2, so the value sent can only come from this choice.
        f.combo("dataRateCombo")->setCurrentText("1");
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(unsigned(lastSent<dalrekMonitorRateMsg_t>(f).rate), 1u);
    }

    // A mask typed as the operator writes it: the whole digits right-aligned
    // in the edit's form as the point is typed, and again when the edit is
    // left, never with a gap inside the number ("7 .5"); the value sent is
    // the one typed. The receiver's 10.0 is shown as it is.
    void typedElevationMaskKeepsItsForm()
    {
        // Row by row, "7.5" becomes 07.5 as soon as the point is typed, and ".5" gets its zeros
        // the same way. "7" alone has no point to trigger this, so it shows "7 . " until the edit
        // is left and becomes 07.0.
        const struct {
            const char* typed;
            const char* typing;  // what the edit shows while it has the focus
            const char* left;    // and once it is left
            double sent;
        } rows[] = {
            {"7.5", "07.5", "07.5", 7.5},
            {"12.5", "12.5", "12.5", 12.5},
            {".5", "00.5", "00.5", 0.5},
            {"7", "7 . ", "07.0", 7.0},
        };
        for (const auto& r : rows) {
            solutionPage_t f;
            f.inject(report(&dalrekElevationMaskMsg_t::mask, 10.0));
            f.page.resize(760, 620);
            f.page.show();
            f.page.activateWindow();
            // Focus works only in an active window, and the form depends on the edit gaining and
            // losing it, so the case waits here.
            QVERIFY(QTest::qWaitForWindowActive(&f.page));
            QLineEdit* e = f.edit("elevationMaskLineEdit");
            QCOMPARE(e->displayText(), QString("10.0"));
            e->setFocus();
            // The typed text has to replace the reported 10.0 and not be put into it.
            e->selectAll();
            QTest::keyClicks(e, r.typed);
            QCOMPARE(e->displayText(), QString(r.typing));
            if (QString(r.typed) == "7.5")
                screenshot(f.page, "dalrek-solution-control-typed-mask");
            // Leaving the edit is what fills the gaps, so it has to happen before the last form is
            // compared and before Apply.
            e->clearFocus();
            QCOMPARE(e->displayText(), QString(r.left));
            f.seam.clearSent();
            QCOMPARE(apply(f.page), QStringList());
            // The four values have exact binary forms, so the comparison is not blurred by
            // rounding.
            QCOMPARE(lastSent<dalrekElevationMaskMsg_t>(f).mask, r.sent);
        }
    }

    void wqlLeavingTheInternetAsksToDisconnect()
    {
        solutionPage_t f;
        f.wql(dalrekStarfireSource_t::external);
        QVERIFY(f.page.findChild<QGroupBox*>("wqlNtripStatusGroup")->isVisibleTo(&f.page));
        dalrekNtripState_t general;
        general.mode = dalrekNtripMode_t::message;
        general.message = "caster";
        f.inject(report(&dalrekNtripStateMsg_t::state, general));
        // A state in message mode is not a client status: its text "caster" must not appear in
        // this label.
        QCOMPARE(f.text("clientStatusLabel"), QString("--"));
        f.page.resize(760, 620);
        screenshot(f.page, "dalrek-solution-control");

        // Item 0 is the internal source, as the message checked below shows.
        f.combo("wqlModeCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(lastSent<dalrekCorrectionEnableMsg_t>(f).starfireSource, dalrekStarfireSource_t::internal);
        // The question comes after the new source has already gone out, so the answer decides only
        // about the NTRIP connection.
        QMessageBox* box = messageBox("ntripOffBox");
        QVERIFY(box && box->isVisible());
        // Drops what Apply sent, so the counts below belong to the answer Yes alone.
        f.seam.clearSent();
        box->done(QMessageBox::Yes);
        const QList<unsigned> sent = sentTypes(f);
        // Yes sends two NTRIP commands and then the configuration, which must be the last message.
        QCOMPARE(sent.count(dalrekNtripCommandMsg_t::messageId), 2);
        QCOMPARE(sent.last(), unsigned(dalrekNtripConfigMsg_t::messageId));
    }
};

} // namespace solution_control_cases

using solution_control_cases::dalrekSolutionControlTest;

SUITE_QTEST_CLASS(dalrekSolutionControlTest)
#include "solutionControlTest.moc"
