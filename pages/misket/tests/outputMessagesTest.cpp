// The output messages page over the misket proxy: rows filled from the
// selected port's reports ("Interval 0.20(5)" and the other texts), the
// control port refused, the message settings checked before they go
// (intervals above 0, message names), "Disable All" confirmed, sent and
// re-queried, the NMEA settings sent only once reported, and the DTM
// warning with its stored "Do not show again".

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiDtmWarnDialog.h"
#include "vorn-gui-misket/misketUiOutputMessages.h"

#include "vorn-common-qt/strings.h"

#include <zqconfig/config.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace output_messages_cases {

namespace {

// Builds the report a receiver gives for one port. The entries stay in the order given, which
// matters where a case checks the place at which new rows join the list.
misketOutputMsg_t outputs(misketPort_t port, QList<misketOutputEntry_t> entries)
{
    misketOutputMsg_t m;
    m.port = port;
    m.outputs = entries;
    return m;
}

// The interval is in seconds, so 0.2 stands for five messages a second. The braces fill the
// entry's name, then its method and interval.
misketOutputEntry_t every(const char* name, double interval)
{
    return {name, {misketOutputMethod_t::interval, interval}};
}

// Each case makes its own fixture. The base is built first, so dev exists when the page takes it,
// and the page exists before its children are looked up. Data goes in through inject(), shows up
// in widgets found by object name, and what the page sends is read back from the seam. The object
// names here must match the page's, because the helpers use what findChild returns without a null
// check.
struct pageFixture_t : proxyFixture_t {
    misketUiOutputMessages_t page{dev};
    // Must stay declared after page, whose children this initializer searches. The dialog exists
    // from the page's construction, so the pointer holds for the whole case and visibility tells
    // whether a warning came up.
    misketUiDtmWarnDialog_t* dtm = page.findChild<misketUiDtmWarnDialog_t*>();

    QTreeWidget* tree() { return page.findChild<QTreeWidget*>("messagesTreeWidget"); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    // Compares column 0 exactly, case included, and gives the first match. Null means no such row,
    // so a caller that uses the result directly, as select() does, must name a message the list
    // already holds.
    QTreeWidgetItem* row(const QString& name)
    {
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            if (tree()->topLevelItem(i)->text(0) == name)
                return tree()->topLevelItem(i);
        return nullptr;
    }
    // The placeholder turns a missing row into a failed comparison with a readable text instead of
    // a null access.
    QString output(const QString& name) { return row(name) ? row(name)->text(1) : QString("(no row)"); }
    // The server talks through USB1; the page shows COM2.
    void onCom2()
    {
        // With USB1 as the control port, COM2 stays open to selection and changes. Choosing USB1
        // after this call is what controlPortIsRefused() relies on.
        inject(report(&misketActivePortMsg_t::port, misket_usb1));
        combo("portsCombo")->setCurrentText("COM2");
    }
    // Clearing first leaves just this row selected. It also makes selecting the same row twice a
    // real change: Qt reports nothing when an already selected item is selected again. The row
    // must exist.
    void select(const QString& name)
    {
        tree()->clearSelection();
        row(name)->setSelected(true);
    }
    // Presses Apply on the messages page and returns the error lines, an empty list meaning that
    // nothing was refused. The catcher is made before the click and lives through the event pass,
    // so a box raised by either is caught.
    QStringList applyMessage()
    {
        errorBoxCatcher_t catcher;
        page.findChild<QDialogButtonBox*>("messagesButtonBox")->button(QDialogButtonBox::Apply)->click();
        QCoreApplication::processEvents();
        return catcher.lines;
    }
    // The settings page has its own button box, apart from the one applyMessage() presses. No
    // event pass follows, so the callers' checks count on the messages going out within the click
    // itself.
    void applySettings()
    {
        page.findChild<QDialogButtonBox*>("settingsButtonBox")->button(QDialogButtonBox::Apply)->click();
    }
    // The top-level confirmation box of that title.
    static QMessageBox* box(const QString& title)
    {
        // Hidden windows are in this list too, so a box can be fetched before it is first opened.
        // Widgets of other types fail the cast and are skipped. The title is the sole key, so two
        // pages alive at once would make the match ambiguous.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->windowTitle() == title)
                return b;
        return nullptr;
    }
};

// Differs from the title of the single-message box by its last letter alone, so box() has to
// compare whole titles.
const char* const disableAllTitle = "Confirm Disable Misket Output Messages";

} // namespace

// Qt Test runs each private slot as a case of its own, and a slot ending in _data fills the table
// for the slot it is named after. No state is kept in the class, so the cases can run in any
// order.
class outputMessagesTest : public QObject {
    Q_OBJECT
private slots:
    // Pins the state before any report: the built-in message list is there from the start, while
    // values that come from the receiver show as missing.
    void freshPage()
    {
        pageFixture_t f;
        QCOMPARE(f.tree()->topLevelItemCount(), 29);
        QCOMPARE(f.tree()->topLevelItem(0)->text(0), QString("NMEAALM"));
        QCOMPARE(f.tree()->topLevelItem(28)->text(0), QString("ZOD62"));
        QStringList ports;
        // Collects the entries in combo order, so the comparison below pins the order of the ports
        // as well as their names.
        for (int i = 0; i < f.combo("portsCombo")->count(); ++i)
            ports << f.combo("portsCombo")->itemText(i);
        QCOMPARE(ports, (QStringList{"COM1", "COM2", "COM3", "COM4", "USB1", "BLUETOOTH", "ETH1", "ETH2", "ETH3",
                                     "ETH4", "ETH5", "ETH6", "ETH7", "ETH8"}));
        QCOMPARE(f.page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
                 QString("messagesPage"));
        QVERIFY(f.dev->showDtmWarning());
        QVERIFY(!f.combo("rateCombo")->isEnabled());
        // Index -1 is a combo with nothing chosen, so no rate is suggested before a message is
        // selected.
        QCOMPARE(f.combo("rateCombo")->currentIndex(), -1);
        QCOMPARE(f.text("ggaPrecisionLabel"), NoDataString);
        // The page itself is not shown here, so isVisible() would be false whatever the label's
        // state. isVisibleTo() asks whether the label would appear if the page did.
        QVERIFY(!f.page.findChild<QLabel*>("warningLabel")->isVisibleTo(&f.page));
    }

    // Each report of the selected port rewrites its row; other ports' do not.
    void outputTexts()
    {
        pageFixture_t f;
        f.onCom2();
        QVERIFY(!f.page.findChild<QLabel*>("warningLabel")->isVisibleTo(&f.page));
        // All rows report the same message, so each must replace the text of the one before. The
        // number in brackets is 1 / interval: 0.2 gives 5 and 0.01 gives 100. An interval of 3 s
        // has no such number. Method 7 is outside the known ones and must still give a text.
        const struct {
            misketOutputEntry_t entry;
            const char* shown;
        } rows[] = {
            {every("NMEAGGA", 0.2), "Interval 0.20(5)"},
            {every("NMEAGGA", 1), "Interval 1.00(1)"},
            {every("NMEAGGA", 0.01), "Interval 0.01(100)"},
            {every("NMEAGGA", 3), "Interval 3.00"},
            {{"NMEAGGA", {misketOutputMethod_t(1), 0}}, "On Change"},
            {{"NMEAGGA", {misketOutputMethod_t(0), 0}}, "Disabled"},
            {{"NMEAGGA", {misketOutputMethod_t(7), 0}}, "Unknown"},
        };
        for (const auto& r : rows) {
            f.inject(outputs(misket_com2, {r.entry}));
            // The "Unknown" in the table is a marker, swapped here for the library's own string so
            // that the case does not depend on its wording.
            QCOMPARE(f.output("NMEAGGA"), r.shown == QString("Unknown") ? UnknownString : QString(r.shown));
        }
        // The loop ended on the unknown method, so the row still has to read that way after COM3's
        // report. The report is not lost, though: it is shown further down once COM3 is chosen.
        f.inject(outputs(misket_com3, {every("NMEAGGA", 0.5)}));
        QCOMPARE(f.output("NMEAGGA"), UnknownString);
        // A message the list lacks joins it at the end; "??" reads "NAK".
        f.inject(outputs(misket_com2, {every("NEWMSG1B", 2), every("??", 0.5)}));
        QCOMPARE(f.tree()->topLevelItemCount(), 31);
        QCOMPARE(f.tree()->topLevelItem(29)->text(0), QString("NEWMSG1B"));
        QCOMPARE(f.output("NAK"), QString("Interval 0.50(2)"));
        // Another port shows that port's outputs, the rest "Disabled".
        f.combo("portsCombo")->setCurrentText("COM3");
        // Comes from the COM3 report injected while COM2 was on show, so reports are kept per
        // port. An interval of 0.5 s gives the 2 in brackets.
        QCOMPARE(f.output("NMEAGGA"), QString("Interval 0.50(2)"));
        // The NAK row joined through COM2's report. Rows are shared by all ports, and a port that
        // reported nothing for a row shows it as disabled.
        QCOMPARE(f.output("NAK"), QString("Disabled"));
        f.combo("portsCombo")->setCurrentText("COM2");
        f.page.resize(879, 573);
        screenshot(f.page, "misket-output-messages");
    }

    // The selected message loads into the settings group.
    void selectedMessage_data()
    {
        // QFETCH finds these columns by name and type at run time, so a change here needs the same
        // change in selectedMessage(). The method number serves both as the enum value and as the
        // index in methodCombo.
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("interval");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("intervalEnabled");
        QTest::addColumn<QString>("intervalText");
        // 0.25 s is 1 / 4, a rate the combo offers, so the interval field shows the value but is
        // locked. 1.5 s and 3 s match no offered rate, and fall to the custom entry with the field
        // open.
        QTest::newRow("4 Hz") << 2 << 0.25 << "4" << false << "0000.25";
        QTest::newRow("custom") << 2 << 1.5 << "Custom Interval" << true << "0001.50";
        QTest::newRow("3 s") << 2 << 3.0 << "Custom Interval" << true << "0003.00";
        // An empty interval text here means that the field's content is not checked, not that it
        // must be empty.
        QTest::newRow("on change") << 1 << 0.0 << "" << false << "";
    }
    void selectedMessage()
    {
        QFETCH(int, method);
        QFETCH(double, interval);
        QFETCH(QString, rate);
        QFETCH(bool, intervalEnabled);
        QFETCH(QString, intervalText);
        pageFixture_t f;
        f.onCom2();
        // The report is stored before the row is selected, so the fields checked below are filled
        // by the selection and not by the report's arrival.
        f.inject(outputs(misket_com2, {{"NMEARMC", {misketOutputMethod_t(method), interval}}}));
        f.select("NMEARMC");
        QVERIFY(f.page.findChild<QGroupBox*>("messageSettingsGroup")->isEnabled());
        QCOMPARE(f.edit("messageNameLineEdit")->text(), QString("NMEARMC"));
        QCOMPARE(f.combo("methodCombo")->currentIndex(), method);
        QCOMPARE(f.combo("rateCombo")->currentText(), rate);
        // The rate has a meaning for the interval method alone, so any other method locks the
        // combo.
        QCOMPARE(f.combo("rateCombo")->isEnabled(), method == 2);
        QCOMPARE(f.edit("intervalLineEdit")->isEnabled(), intervalEnabled);
        if (!intervalText.isEmpty())
            QCOMPARE(f.edit("intervalLineEdit")->text(), intervalText);
        // With the selection gone the group must lock and the name must empty, so that no old name
        // is left for Apply to use.
        f.tree()->clearSelection();
        QVERIFY(!f.page.findChild<QGroupBox*>("messageSettingsGroup")->isEnabled());
        QCOMPARE(f.edit("messageNameLineEdit")->text(), QString());
    }

    // What Apply sends, and what it refuses with a line and sends nothing.
    void applyMessageSettings()
    {
        const struct {
            const char* name;
            int method;
            const char* rate;  // "" for the custom interval
            const char* intervalText;
            const char* sentName;
            double sentInterval;  // -1: nothing sent
            QStringList errors;
        } rows[] = {
            {"NMEAVTG", 2, "4", "", "NMEAVTG", 0.25, {}},
            {"NMEAVTG", 2, "", "0002.50", "NMEAVTG", 2.5, {}},
            {"NMEAVTG", 1, "", "", "NMEAVTG", 0, {}},
            {"NAK", 0, "", "", "??", 0, {}},
            {"NMEAVTG", 2, "", "0000.00", "", -1, {"Output interval must be 0.01 - 9999.99"}},
            {"NMEAVTG", 2, "", "", "", -1, {"Output interval must be 0.01 - 9999.99"}},
            {"", 1, "", "", "", -1, {"Message name must be 1 - 32 characters"}},
            {"NMEAGGA,ONCE", 1, "", "", "", -1, {"Message name must not hold the character ,"}},
            {"nmeagga", 1, "", "", "", -1, {"Message name must hold only A - Z, 0 - 9 and ?"}},
            {"NMEA GGA", 2, "", "0000.00", "", -1,
             {"Message name must hold only A - Z, 0 - 9 and ?", "Output interval must be 0.01 - 9999.99"}},
        };
        for (const auto& r : rows) {
            // A fresh page for each row, so that no rate, text or stored report of an earlier row
            // reaches the next.
            pageFixture_t f;
            // Keeps the DTM dialog out of this case, which is about sent messages and error lines.
            f.dev->setShowDtmWarning(false);
            f.onCom2();
            f.select("NMEAVTG");
            f.edit("messageNameLineEdit")->setText(r.name);
            f.combo("methodCombo")->setCurrentIndex(r.method);
            // Rate and interval are touched for the interval method alone. Index 0 of the rate
            // combo is the custom entry, which opens the interval field.
            if (r.method == 2) {
                if (*r.rate)
                    f.combo("rateCombo")->setCurrentText(r.rate);
                else
                    f.combo("rateCombo")->setCurrentIndex(0);
                // In the first row this empties the field after the rate "4" was chosen, and 0.25
                // must still go out: with an offered rate the interval comes from the rate, not
                // from the text.
                f.edit("intervalLineEdit")->setText(r.intervalText);
            }
            // Cleared after the set-up and right before Apply, so the count below covers that one
            // click.
            f.seam.clearSent();
            const QStringList errors = f.applyMessage();
            QVERIFY2(errors == r.errors, qPrintable(QString(r.name) + ": " + errors.join("|")));
            int n = 0;
            const auto sent = lastSent<misketOutputMsg_t>(f, &n);
            // A refused row sends no output message, an accepted one exactly one, however many
            // fields were changed.
            QCOMPARE(n, r.sentInterval < 0 ? 0 : 1);
            // With nothing sent there is no message whose fields could be compared, so the
            // remaining checks are skipped.
            if (r.sentInterval < 0)
                continue;
            QCOMPARE(sent.port, misket_com2);
            QCOMPARE(sent.outputs.size(), 1);
            QCOMPARE(sent.outputs[0].message, std::string(r.sentName));
            QCOMPARE(int(sent.outputs[0].output.method), r.method);
            // For methods 0 and 1 the table's 0 merely says that something is sent; the interval
            // carried along is left open.
            if (r.method == 2)
                QCOMPARE(sent.outputs[0].output.interval, r.sentInterval);
            // The row waits for the receiver's report.
            if (f.row(r.name))
                QCOMPARE(f.output(r.name), QString("Disabled"));
        }
    }

    // The control port's list is the driver's: nothing to select or disable.
    void controlPortIsRefused()
    {
        pageFixture_t f;
        f.onCom2();
        // The row is selected while COM2 is on show, so the empty selection checked below proves
        // that the switch to USB1 dropped it.
        f.select("NMEAGGA");
        f.combo("portsCombo")->setCurrentText("USB1");
        QVERIFY(f.page.findChild<QLabel*>("warningLabel")->isVisibleTo(&f.page));
        QVERIFY(!f.tree()->isEnabled());
        QVERIFY(!f.button("disableButton")->isEnabled());
        QVERIFY(!f.button("disableAllButton")->isEnabled());
        QVERIFY(f.tree()->selectedItems().isEmpty());
        QVERIFY(!f.page.findChild<QGroupBox*>("messageSettingsGroup")->isEnabled());
        f.seam.clearSent();
        // Apply is pressed all the same: without a selected message it must neither complain nor
        // send.
        QCOMPARE(f.applyMessage(), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        f.page.resize(879, 573);
        screenshot(f.page, "misket-output-messages-control-port");
    }

    // Goes through the question twice on one page, first answered No and then Yes, so that the
    // second round also shows a refusal leaves the page ready to ask again.
    void disableAllAsksSendsAndRequeries()
    {
        pageFixture_t f;
        f.onCom2();
        f.inject(outputs(misket_com2, {every("NMEAGGA", 1)}));
        // The box exists before the button is pressed and is kept afterwards, so this pointer
        // serves both rounds.
        QMessageBox* box = pageFixture_t::box(disableAllTitle);
        QVERIFY(box);
        f.seam.clearSent();
        f.button("disableAllButton")->click();
        // Reached while the question is still open, which works because the box is shown without
        // blocking. A modal exec() would hold the test inside click().
        QVERIFY(box->isVisible());
        screenshot(*box, "misket-output-disable-all-confirmation");
        box->button(QMessageBox::No)->click();
        // After No the receiver hears nothing, and the row must keep the text of the last report.
        QVERIFY(sentTypes(f).isEmpty());
        QCOMPARE(f.output("NMEAGGA"), QString("Interval 1.00(1)"));
        f.button("disableAllButton")->click();
        box->button(QMessageBox::Yes)->click();
        // The whole list is read because the order counts: the off message has to go before the
        // query, or the answer could still describe the old outputs.
        const auto sent = f.seam.sentDeviceMessages(proxyFixture_t::portId);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].decode<misketOutputOffMsg_t>().port, misket_com2);
        QCOMPARE(unsigned(sent[1].decode<misketQueryMsg_t>().requestedType), 59u);
        // The row changes at once, without waiting for a report. Apply differs: there the row
        // keeps its text until the receiver answers.
        QCOMPARE(f.output("NMEAGGA"), QString("Disabled"));
        // The answer refills the rows.
        f.inject(outputs(misket_com2, {every("NMEAGLL", 0.1)}));
        QCOMPARE(f.output("NMEAGLL"), QString("Interval 0.10(10)"));
    }

    // A single message is disabled by an ordinary output message with method 0, the same type
    // Apply sends, and not by the off message used for a whole port.
    void disableOneMessage()
    {
        pageFixture_t f;
        f.onCom2();
        f.inject(outputs(misket_com2, {every("NMEAGGA", 1)}));
        QMessageBox* box = pageFixture_t::box("Confirm Disable Misket Output Message");
        QVERIFY(box);
        f.seam.clearSent();
        f.button("disableButton")->click();  // nothing selected: nothing asked
        QVERIFY(!box->isVisible());
        f.select("NMEAGGA");
        f.button("disableButton")->click();
        QVERIFY(box->isVisible());
        box->button(QMessageBox::Yes)->click();
        const auto sent = lastSent<misketOutputMsg_t>(f);
        QCOMPARE(sent.outputs[0].message, std::string("NMEAGGA"));
        QCOMPARE(int(sent.outputs[0].output.method), 0);
        QCOMPARE(f.output("NMEAGGA"), QString("Disabled"));
        // The row is deselected once disabled, so a second press would again ask nothing.
        QVERIFY(f.tree()->selectedItems().isEmpty());
    }

    // The warning follows any change to the four messages, not others, and
    // not once turned off; its box is kept and reaches the settings file.
    void dtmWarning()
    {
        pageFixture_t f;
        // The spy counts from its creation, so it has to be in place before the first dialog
        // opens.
        QSignalSpy saveNeeded(&f.page, &misketUiOutputMessages_t::saveUiSettingsNeeded);
        f.onCom2();
        const struct {
            // Methods 0, 1 and 2 are spread over the four warned names, and the unwarned ones use
            // method 1 too, so the warning can hang on the name alone.
            const char* name;
            int method;
            bool warned;
        } rows[] = {{"NMEAGGA", 2, true}, {"NMEAGLL", 0, true},   {"NMEARMC", 1, true},
                    {"NMEAPNCTGGA", 1, true}, {"NMEAVTG", 1, false}, {"NMEAPNCTDTM", 1, false}};
        for (const auto& r : rows) {
            f.select(r.name);
            f.combo("methodCombo")->setCurrentIndex(r.method);
            QCOMPARE(f.applyMessage(), QStringList());
            QVERIFY2(f.dtm->isVisible() == r.warned, r.name);
            if (r.warned && r.name == QString("NMEAGGA"))
                screenshot(*f.dtm, "misket-dtm-warning");
            // Puts the dialog away so that the next row's visibility check starts from a hidden
            // dialog. An unwarned row would otherwise see the previous warning.
            f.dtm->hide();
        }
        QCOMPARE(saveNeeded.count(), 0);  // hiding is not closing
        // Disable does not warn.
        f.select("NMEAGGA");
        f.button("disableButton")->click();
        pageFixture_t::box("Confirm Disable Misket Output Message")->button(QMessageBox::Yes)->click();
        QVERIFY(!f.dtm->isVisible());

        // Ticked and closed (by OK or by the window): the warning stops, the
        // host is told to save.
        f.select("NMEAGGA");
        f.applyMessage();
        QVERIFY(f.dtm->isVisible());
        f.dtm->findChild<QCheckBox*>("suppressWarningCheckBox")->setChecked(true);
        f.dtm->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        // The choice lives in the device object, not in the page, and closing the dialog is what
        // writes it there.
        QVERIFY(!f.dev->showDtmWarning());
        QCOMPARE(saveNeeded.count(), 1);
        f.select("NMEAGGA");
        f.applyMessage();
        QVERIFY(!f.dtm->isVisible());

        zqconfig::config_t config;
        // The stored key is the given prefix followed by show_dtm_warning, so loading needs the
        // same prefix as saving.
        f.page.saveUiSettings(&config, "misket_3_");
        // Starts as the opposite of the expected value, so the comparison below proves that get()
        // wrote to it.
        bool stored = true;
        QVERIFY(config.get("misket_3_show_dtm_warning", stored));
        QCOMPARE(stored, false);
        // Switches the warning back on, so that the load after it has something to change.
        f.page.useDefaultUiSettings();
        QVERIFY(f.dev->showDtmWarning());
        f.page.loadUiSettings(&config, "misket_3_");
        QVERIFY(!f.dev->showDtmWarning());
        // The warning is off here while the default is on, so a load that fell back to the default
        // for a missing key would be noticed.
        zqconfig::config_t empty;
        f.page.loadUiSettings(&empty, "misket_3_");  // a missing key changes nothing
        QVERIFY(!f.dev->showDtmWarning());

        // Turned on again, the box is still ticked: closing it as it stands
        // turns the warning off again.
        f.page.useDefaultUiSettings();
        f.select("NMEAGGA");
        f.applyMessage();
        QVERIFY(f.dtm->isVisible());
        QVERIFY(f.dtm->suppressWarning());
        f.dtm->close();
        QVERIFY(!f.dev->showDtmWarning());
        // One request for Ok and one for closing the window. Loading, saving and restoring
        // defaults in between must ask for none.
        QCOMPARE(saveNeeded.count(), 2);
    }

    // Nothing reported, nothing sent: the defaults of the combos would
    // overwrite the receiver's settings.
    void generalSettingsSentOnlyOnceReported()
    {
        pageFixture_t f;
        // The page opens on the messages sub-page, so the settings have to be brought up first.
        f.page.showSettingsPage();
        f.seam.clearSent();
        f.applySettings();
        QVERIFY(sentTypes(f).isEmpty());
        QVERIFY(!f.combo("ggaPrecisionCombo")->isEnabled());

        // Enum values are not the shown texts: quality 2 reads "4" on its label and mode 1 reads
        // "Standard".
        misketGgaModeMsg_t gga;
        gga.mode = misketGgaMode_t(1);
        gga.quality = ggaQuality_t(2);
        f.inject(gga);
        f.inject(report(&misketTalkerIdMsg_t::mode, misketTalkerIdMode_t(1)));
        QCOMPARE(f.text("ggaPrecisionLabel"), QString("Standard"));
        QCOMPARE(f.text("ggaQualityLabel"), QString("4"));
        QCOMPARE(f.text("talkerIdLabel"), QString("GP"));
        QCOMPARE(f.text("nmeaStandardLabel"), NoDataString);
        f.seam.clearSent();
        f.applySettings();
        // Just the two settings reported so far go out. The NMEA standard and the automatic DTM
        // are still unknown and must be left out.
        QCOMPARE(sentTypes(f), (QList<unsigned>{41, 89}));

        f.inject(report(&misketNmeaStandardMsg_t::standard, misketNmeaStandard_t(1)));
        f.inject(report(&misketAutoScheduleDtmMsg_t::enabled, true));
        QCOMPARE(f.text("autoDtmLabel"), QString("Yes"));
        // The quality combo starts at value 1, so index 0 is sent as 1 in the check below. The DTM
        // combo's index 0 is sent as false.
        f.combo("ggaQualityCombo")->setCurrentIndex(0);
        f.combo("autoDtmCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        f.applySettings();
        const auto sent = f.seam.sentDeviceMessages(proxyFixture_t::portId);
        // All four settings are reported by now, so all four go, including the two that were not
        // changed, in a fixed order.
        QCOMPARE(sent.size(), 4);
        const auto g = sent[0].decode<misketGgaModeMsg_t>();
        QCOMPARE(unsigned(g.mode), 1u);
        QCOMPARE(unsigned(g.quality), 1u);
        QCOMPARE(unsigned(sent[1].decode<misketTalkerIdMsg_t>().mode), 1u);
        QCOMPARE(unsigned(sent[2].decode<misketNmeaStandardMsg_t>().standard), 1u);
        QCOMPARE(sent[3].decode<misketAutoScheduleDtmMsg_t>().enabled, false);
        // A quality the combo cannot show is unknown and sent as none.
        gga.quality = ggaQuality_t(5);
        f.inject(gga);
        QCOMPARE(f.text("ggaQualityLabel"), UnknownString);
        // Reset reloads the combos from the last reports. Quality 5 has no entry, which leaves the
        // combo at -1.
        f.page.findChild<QDialogButtonBox*>("settingsButtonBox")->button(QDialogButtonBox::Reset)->click();
        QCOMPARE(f.combo("ggaQualityCombo")->currentIndex(), -1);
        f.seam.clearSent();
        f.applySettings();
        // The same shift by one as above: index 0 stands for 1, so index -1 goes out as 0.
        QCOMPARE(unsigned(lastSent<misketGgaModeMsg_t>(f).quality), 0u);
        f.page.resize(879, 573);
        screenshot(f.page, "misket-output-general-settings");
    }

    void portUsage()
    {
        pageFixture_t f;
        f.onCom2();
        QCOMPARE(f.text("txPercentLabel"), NoDataString);
        misketTxRxInfoMsg_t m;
        // The entries are indexed by port, and 1 is COM2. The two flags tell which of the two
        // shares is valid: the received one is given as 3.0 but flagged false, so its label must
        // still say that there is no data.
        m.infos[1] = {true, false, 12.5f, 3.0f};
        f.inject(m);
        QCOMPARE(f.text("txPercentLabel"), QString("12.50%"));
        QCOMPARE(f.text("rxPercentLabel"), NoDataString);
    }
};

} // namespace output_messages_cases

using output_messages_cases::outputMessagesTest;

// The moc include has to follow the class, because the code generated for Q_OBJECT in a .cpp file
// needs the full definition.
SUITE_QTEST_CLASS(outputMessagesTest)
#include "outputMessagesTest.moc"
