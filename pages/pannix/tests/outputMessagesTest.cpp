// The output page of the compact receivers over the real proxy: rates by
// message, an unchanged Apply sending back what the receiver reported (a
// 0.5 Hz output stays 0.5 Hz), "Custom Interval" without seconds refused,
// the RTCM1 / RTCM31 pair, the fixed RTCM3, the row texts (no division by
// an interval of 0) and the GGA settings with their correction-age
// scaling. The torvel build has the heading messages besides.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiOutputMessages.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace output_messages_cases {

namespace {

// Drives the output page from both ends: reports are injected as if the receiver had sent them,
// and what Apply sends is read back from the seam. A test usually reports an output, selects its
// row, changes the combos, clears the sent messages, applies and compares. The row must exist
// before it is selected, so a message outside the built-in list has to be reported first. Row
// texts follow reports, while the combos hold the operator's pending choice.
struct outputPage_t : proxyFixture_t {
    PXQ_N(UiOutputMessages_t) page{dev};

    outputPage_t() { inject(report(&M(ActivePortMsg_t)::port, M(Port_t)(1))); }  // the server on COM2

    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QTreeWidget* tree() { return page.findChild<QTreeWidget*>("messagesTreeWidget"); }
    // Matches the whole name in column 0, so "RTCM3" does not find "RTCM31". Gives nullptr when
    // there is no such row, which the tests use to check for absence.
    QTreeWidgetItem* row(const QString& name)
    {
        const auto rows = tree()->findItems(name, Qt::MatchExactly, 0);
        return rows.isEmpty() ? nullptr : rows.first();
    }
    // Builds a message with a single output entry. Method 0 means disabled, and the interval is in
    // seconds, so 0.2 stands for 5 Hz.
    void reportOutput(const std::string& name, unsigned method, double interval, unsigned port = 0)
    {
        M(OutputMsg_t) m;
        m.port = M(Port_t)(port);
        M(OutputEntry_t) e;
        e.message = name;
        e.output.method = M(OutputMethod_t)(method);
        e.output.interval = interval;
        m.outputs.append(e);
        inject(m);
    }
    void select(const QString& name) { tree()->setCurrentItem(row(name)); }
    QStringList rates()
    {
        QStringList out;
        for (int i = 0; i < combo("rateCombo")->count(); ++i)
            out << combo("rateCombo")->itemText(i);
        return out;
    }
    // The outputs sent since the last clear: message name and interval
    // (-1 for a disabled output).
    QList<QPair<QString, double>> sentOutputs()
    {
        QList<QPair<QString, double>> out;
        // Messages of other types are skipped, and one message may add several pairs. A disabled
        // output is listed as -1 whatever its interval, so it cannot be mistaken for an enabled
        // output of interval 0.
        for (const auto& s : seam.sentDeviceMessages(portId))
            if (s.key.type == M(OutputMsg_t)::messageId)
                for (const auto& e : s.template decode<M(OutputMsg_t)>().outputs)
                    out << qMakePair(QString::fromStdString(e.message),
                                     unsigned(e.output.method) == 0 ? -1.0 : e.output.interval);
        // Reading also empties the record, including messages of other types. A second call
        // therefore sees only what was sent in between, and a test can apply again without
        // clearing first.
        seam.clearSent();
        return out;
    }
};

} // namespace

class outputMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void listsAndPorts()
    {
        outputPage_t f;
#ifdef VORN_MESSAGE_TORVEL
        QCOMPARE(f.tree()->topLevelItemCount(), 21);
        QVERIFY(f.row("NMEAHDT") && f.row("NMEAPTPSRVHD"));
#else
        QCOMPARE(f.tree()->topLevelItemCount(), 18);
        QVERIFY(!f.row("NMEAHDT"));
#endif
        QCOMPARE(f.combo("portsCombo")->count(), 13);
        // findText gives -1 for a text the combo does not hold, so this checks that USB2 is not
        // offered.
        QCOMPARE(f.combo("portsCombo")->findText("USB2"), -1);
        // A report for an unlisted message appends its row.
        f.reportOutput("RTCM1", 1, 30);
        QVERIFY(f.row("RTCM1"));
        QCOMPARE(f.row("RTCM1")->text(1), QString("Interval 30.00"));
        f.page.resize(879, 560);
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-output-messages");
    }

    // The rates a message offers and what its output selects.
    void ratesByMessage()
    {
        // The expected rate is 1 / interval: 0.2 s gives "5", and 2.0 s gives "0.5", which is
        // added at the end of the list. RTCM31 at 30 s matches no offered rate, so "Custom
        // Interval" is selected with 30 in the seconds box. At 1 s it matches "1", and the box
        // stays visible but blank.
        const struct {
            const char* name;
            double interval;
            QStringList rates;
            QString rate;
            bool intervalShown;
            QString seconds;
        } rows[] = {
            {"NMEAGGA", 0.2, {"1", "5", "10"}, "5", false, {}},
            {"NMEAGSV", 1.0, {"1"}, "1", false, {}},
            // 0.5 Hz is no choice of the list: it joins it and is selected.
            {"NMEAGGA", 2.0, {"1", "5", "10", "0.5"}, "0.5", false, {}},
            {"RTCM31", 30.0, {"Custom Interval", "1"}, "Custom Interval", true, "30"},
            {"RTCM31", 1.0, {"Custom Interval", "1"}, "1", true, {}},
            {"RTCM31", 20.0, {"Custom Interval", "1"}, "Custom Interval", true, "20"},
#ifdef VORN_MESSAGE_TORVEL
            {"NMEAHDT", 0.1, {"1", "5", "10"}, "10", false, {}},
            {"NMEAROT", 1.0, {"1"}, "1", false, {}},
#endif
        };
        for (const auto& r : rows) {
            // A new page for each row keeps a rate added by one case, such as "0.5" for NMEAGGA,
            // out of the next.
            outputPage_t f;
            // isVisible is false for any child of a window that is not shown, so without this the
            // check of the seconds box would fail for RTCM31.
            f.page.show();
            f.reportOutput(r.name, 1, r.interval);
            f.select(r.name);
            QCOMPARE(f.rates(), r.rates);
            QCOMPARE(f.combo("rateCombo")->currentText(), r.rate);
            QCOMPARE(f.combo("intervalLineCombo")->isVisible(), r.intervalShown);
            QCOMPARE(f.combo("intervalLineCombo")->currentText(), r.seconds);
            // Apply unchanged sends what the receiver reported.
            f.seam.clearSent();
            QCOMPARE(apply(f.page, "messagesButtonBox"), QStringList());
            const auto sent = f.sentOutputs();
            QVERIFY(!sent.isEmpty());
            // Only the first pair is compared, since a paired message may follow it. The selected
            // message has to come first.
            QCOMPARE(sent.first().first, QString(r.name));
            // The tolerance lets the interval differ by floating-point rounding without failing
            // the case.
            QVERIFY2(qAbs(sent.first().second - r.interval) < 1e-9, qPrintable(QString::number(sent.first().second)));
        }
    }

    void customIntervalNeedsSecondsAndPairsRtcm()
    {
        outputPage_t f;
        // RTCM1 is not in the built-in list, so this report creates the row that the next line
        // selects. It also sets the row's text to "Disabled".
        f.reportOutput("RTCM1", 0, 0);
        f.select("RTCM1");
        f.combo("methodCombo")->setCurrentIndex(1);
        f.combo("rateCombo")->setCurrentIndex(0);
        QCOMPARE(f.combo("rateCombo")->currentText(), QString("Custom Interval"));
        QVERIFY(f.combo("intervalLineCombo")->isEnabled());
        // Takes the seconds away while "Custom Interval" stays selected, which is the state Apply
        // has to refuse.
        f.combo("intervalLineCombo")->setCurrentIndex(-1);
        f.seam.clearSent();
        QStringList shown = apply(f.page, "messagesButtonBox");
        // Empty strings are dropped from what apply returns, so the comparison covers only the
        // message text.
        shown.removeAll(QString());
        QCOMPARE(shown, QStringList{"Output interval must be 0.01 - 9999.99"});
        QVERIFY(f.sentOutputs().isEmpty());
        f.combo("intervalLineCombo")->setCurrentText("15");
        QCOMPARE(apply(f.page, "messagesButtonBox"), QStringList());
        // One Apply on RTCM1 sends both messages with the same 15 seconds, the selected one first.
        const QList<QPair<QString, double>> both = {{"RTCM1", 15.0}, {"RTCM31", 15.0}};
        QCOMPARE(f.sentOutputs(), both);
        // Nothing was reported after the Apply, so the row still shows the receiver's last state
        // and not the 15 seconds just sent.
        QCOMPARE(f.row("RTCM1")->text(1), QString("Disabled"));
        // "Disabled" goes out as method 0 for both of the pair.
        f.combo("methodCombo")->setCurrentIndex(0);
        apply(f.page, "messagesButtonBox");
        const QList<QPair<QString, double>> off = {{"RTCM1", -1.0}, {"RTCM31", -1.0}};
        QCOMPARE(f.sentOutputs(), off);
    }

    void fixedMessagesAndRowTexts()
    {
        outputPage_t f;
        f.reportOutput("RTCM3", 1, 1);
        f.select("RTCM3");
        QVERIFY(!f.page.findChild<QGroupBox*>("messageSettingsGroup")->isEnabled());
        // RTCM3 is both reported and selected here, so an empty result means the page holds it
        // back, not that there was nothing to send.
        f.seam.clearSent();
        apply(f.page, "messagesButtonBox");
        QVERIFY(f.sentOutputs().isEmpty());

        // The number in brackets is the rate, 1 / 0.20 = 5. At 30 s and at 0 it is left out, the
        // latter because there is nothing to divide by. Method 7 is none the page knows, so the
        // text is the unknown one even with a valid interval.
        const struct {
            unsigned method;
            double interval;
            QString text;
        } rows[] = {
            {0, 0, "Disabled"},
            {1, 0.2, "Interval 0.20(5)"},
            {1, 1, "Interval 1.00(1)"},
            {1, 30, "Interval 30.00"},
            {1, 0, "Interval 0.00"},
            {7, 1, UnknownString},
        };
        for (const auto& r : rows) {
            f.reportOutput("NMEAGSA", r.method, r.interval);
            QCOMPARE(f.row("NMEAGSA")->text(1), r.text);
        }
        // An output of interval 0 selects the first rate and never divides.
        f.select("NMEAGSA");
        // The row is already selected when this report arrives, so the combos have to be refreshed
        // by the report itself and not by a selection.
        f.reportOutput("NMEAGSA", 1, 0);
        QCOMPARE(f.combo("rateCombo")->currentText(), QString("1"));
    }

    void generalSettings()
    {
        // Qualities 1 and 2 can be chosen and go back as reported. With 0 or 9 the combo is
        // disabled and 0 is sent, so a reported 9 is not echoed.
        const struct {
            unsigned quality;
            bool qualityChoice;
            unsigned sentQuality;
        } rows[] = {{1, true, 1}, {2, true, 2}, {0, false, 0}, {9, false, 0}};
        for (const auto& r : rows) {
            outputPage_t f;
            f.page.findChild<QPushButton*>("generalSettingsButton")->click();
            f.seam.clearSent();
            apply(f.page, "settingsButtonBox");
            // Before any report the page has no settings to start from, so Apply must send
            // nothing.
            QVERIFY(sentTypes(f).isEmpty());
            M(GgaModeMsg_t) g;
            g.mode = M(GgaMode_t)(1);
            g.quality = ggaQuality_t(r.quality);
            g.scaling = M(GgaCorrectionsScaling_t)(1);
            f.inject(g);
            QCOMPARE(f.page.findChild<QLabel*>("scaleCorrectionLabel")->text(), QString("Scaled (/10)"));
            QCOMPARE(f.combo("ggaQualityCombo")->isEnabled(), r.qualityChoice);
            // The reported mode was 1, so the 0 found in the sent message can only come from this
            // choice, while the scaling of 1 must come through untouched.
            f.combo("ggaPrecisionCombo")->setCurrentIndex(0);
            f.seam.clearSent();
            apply(f.page, "settingsButtonBox");
            const auto sent = lastSent<M(GgaModeMsg_t)>(f);
            QCOMPARE(unsigned(sent.mode), 0u);
            QCOMPARE(unsigned(sent.quality), r.sentQuality);
            QCOMPARE(unsigned(sent.scaling), 1u);
        }
    }
};

} // namespace output_messages_cases

using output_messages_cases::outputMessagesTest;

SUITE_QTEST_CLASS(outputMessagesTest)
#include "outputMessagesTest.moc"
