// The dalrek output page over the dalrek proxy: the eleven receiver ports,
// the control port's list locked, the port load shown for COM1 to ETH4
// only, the interval and rate shown and edited both ways, NAK edited as
// such and sent as "??", names and intervals checked before they go into
// a receiver command, the DTM warning until the operator turns it off, and
// the settings of all ports sent only once reported.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiOutputMessages.h"

#include "vorn-common-qt/strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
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

// Injects port, output and load reports, edits rows of the message tree, and checks the commands
// that result. The page has two separate submits: one button box sends the message being edited
// for the chosen port, the other sends the GGA and NMEA settings that belong to no single port.
// Since the control port's list is locked, the editing cases first report one port as active and
// then choose a different one. The choice to silence the DTM warning is held by the proxy, so a
// fresh fixture starts with the warning on.
struct outputPage_t : proxyFixture_t {
    dalrekUiOutputMessages_t page{dev};

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QTreeWidget* tree() { return page.findChild<QTreeWidget*>("messagesTreeWidget"); }
    // Matches the whole text of column 0 and returns null when no row has that name.
    QTreeWidgetItem* row(const QString& name)
    {
        const auto found = tree()->findItems(name, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Clears first so that exactly one row is selected. The name must be in the tree, because the
    // row is used without a null check.
    void select(const QString& name)
    {
        tree()->clearSelection();
        row(name)->setSelected(true);
    }
    void outputs(dalrekPort_t port, const QList<dalrekOutputEntry_t>& entries)
    {
        dalrekOutputMsg_t m;
        m.port = port;
        m.outputs = entries;
        inject(m);
    }
    QStringList applyMessage() { return apply(page, "messagesButtonBox"); }
};

// Methods as numbers: 0 is off, 1 is on change and 2 is at an interval in seconds. The interval
// matters for method 2 only, hence the default of 0.
dalrekOutputEntry_t entry(const char* name, unsigned method, double interval = 0)
{
    return {name, {dalrekOutputMethod_t(method), interval}};
}

} // namespace

class dalrekOutputMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void portsAndTheControlPort()
    {
        outputPage_t f;
        QStringList ports;
        for (int i = 0; i < f.combo("portsCombo")->count(); ++i)
            ports << f.combo("portsCombo")->itemText(i);
        QCOMPARE(ports, (QStringList{"COM1", "COM2", "USB", "BLUETOOTH", "ETH1", "ETH2", "ETH3", "ETH4",
                                     "USB_DRIVE", "FLASH", "NTRIP"}));
        QCOMPARE(f.tree()->topLevelItemCount(), 28);
        // COM1 is the first item and still selected, so reporting it as active locks the list
        // without touching the combo.
        f.inject(report(&dalrekActivePortMsg_t::port, dalrek_com1));
        QVERIFY(f.page.findChild<QLabel*>("warningLabel")->isVisibleTo(&f.page));
        QVERIFY(!f.tree()->isEnabled());
        QVERIFY(!f.page.findChild<QPushButton*>("disableAllButton")->isEnabled());
        // Port values double as positions in the combo: ETH2 is the sixth name above, at index 5.
        // The cases rely on this wherever they choose a port.
        f.combo("portsCombo")->setCurrentIndex(int(dalrek_eth2));
        QVERIFY(!f.page.findChild<QLabel*>("warningLabel")->isVisibleTo(&f.page));
        QVERIFY(f.tree()->isEnabled());
    }

    void portLoadForTheFirstEightPorts()
    {
        outputPage_t f;
        f.inject(report(&dalrekActivePortMsg_t::port, dalrek_usb));
        dalrekTxRxInfoMsg_t load;
        // The first flag covers the transmit load and the second the receive load. With the second
        // one false, the 0 must show as no data and not as 0.00%.
        load.infos[dalrek_eth4] = {true, false, 12.5f, 0};
        f.inject(load);
        f.combo("portsCombo")->setCurrentIndex(int(dalrek_eth4));
        QVERIFY(f.page.findChild<QGroupBox*>("portUsageGroup")->isVisibleTo(&f.page));
        QCOMPARE(f.text("txPercentLabel"), QString("12.50%"));
        QCOMPARE(f.text("rxPercentLabel"), NoDataString);
        // These three ports come after ETH4 and have no load figures, so the whole group is hidden
        // rather than left empty.
        for (dalrekPort_t p : {dalrek_usb_drive, dalrek_flash, dalrek_ntrip}) {
            f.combo("portsCombo")->setCurrentIndex(int(p));
            QVERIFY(!f.page.findChild<QGroupBox*>("portUsageGroup")->isVisibleTo(&f.page));
        }
    }

    void outputsShownAndEdited()
    {
        outputPage_t f;
        f.inject(report(&dalrekActivePortMsg_t::port, dalrek_com1));
        f.combo("portsCombo")->setCurrentIndex(int(dalrek_com2));
        f.outputs(dalrek_com2, {entry("NMEAGGA", 2, 0.2), entry("NMEAGSV", 2, 0.3), entry("NMEARMC", 2, 2),
                                   entry("??", 1), entry("PVT2X", 1)});
        // The rate in brackets appears only when it is one the page lists: 1 / 0.20 is 5, while
        // 0.30 gives 3.33 and 2.00 gives 0.5, so those two show the interval alone.
        QCOMPARE(f.row("NMEAGGA")->text(1), QString("Interval 0.20(5)"));
        QCOMPARE(f.row("NMEAGSV")->text(1), QString("Interval 0.30"));
        QCOMPARE(f.row("NMEARMC")->text(1), QString("Interval 2.00"));
        QCOMPARE(f.row("NAK")->text(1), QString("On Change"));
        // A name the list lacks is appended.
        QCOMPARE(f.tree()->topLevelItem(f.tree()->topLevelItemCount() - 1)->text(0), QString("PVT2X"));

        auto* interval = f.page.findChild<QLineEdit*>("intervalLineEdit");
        f.select("NMEAGGA");
        QCOMPARE(f.combo("rateCombo")->currentText(), QString("5"));
        f.select("NMEAGSV");
        // Index 0 stands for no listed rate, and the interval itself then holds the value, padded
        // to four digits before the point.
        QCOMPARE(f.combo("rateCombo")->currentIndex(), 0);
        QCOMPARE(interval->text(), QString("0000.30"));
        f.select("NAK");
        QCOMPARE(f.page.findChild<QLineEdit*>("messageNameLineEdit")->text(), QString("NAK"));
        f.combo("methodCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        QCOMPARE(f.applyMessage(), QStringList());
        const auto sent = lastSent<dalrekOutputMsg_t>(f);
        QCOMPARE(sent.port, dalrek_com2);
        // Five outputs were reported for COM2, but only the edited one is sent; the others are not
        // repeated.
        QCOMPARE(sent.outputs.size(), 1);
        QCOMPARE(sent.outputs[0].message, std::string("??"));
        QCOMPARE(sent.outputs[0].output.method, dalrekOutputMethod_t::off);
        f.page.resize(700, 600);
        screenshot(f.page, "dalrek-output-messages");
    }

    // The name and the interval end up in a receiver command.
    void badNameOrIntervalIsRefused()
    {
        // Each row has a single fault: a comma, lower case letters, a zero interval or an empty
        // one. The error column is compared as a prefix, so the first row does not fix the full
        // wording.
        const struct {
            const char* name;
            const char* interval;
            const char* error;
        } rows[] = {
            {"NMEA,GGA", "0001.00", "Message name"},
            {"nmeagga", "0001.00", "Message name must hold only A - Z, 0 - 9 and ?"},
            {"NMEAGGA", "0000.00", "Output interval must be 0.01 - 9999.99"},
            {"NMEAGGA", "", "Output interval must be 0.01 - 9999.99"},
        };
        for (const auto& r : rows) {
            outputPage_t f;
            f.inject(report(&dalrekActivePortMsg_t::port, dalrek_com1));
            f.combo("portsCombo")->setCurrentIndex(int(dalrek_eth1));
            // Selecting a row fills the edit fields, so the bad name and interval have to be
            // entered after it or they would be overwritten.
            f.select("NMEAGGA");
            f.page.findChild<QLineEdit*>("messageNameLineEdit")->setText(r.name);
            f.combo("methodCombo")->setCurrentIndex(2);
            // Index 0 selects no rate, which leaves the interval field to decide.
            f.combo("rateCombo")->setCurrentIndex(0);
            f.page.findChild<QLineEdit*>("intervalLineEdit")->setText(r.interval);
            f.seam.clearSent();
            const QStringList errors = f.applyMessage();
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors[0].startsWith(r.error), qPrintable(errors[0]));
            // A refused entry must send nothing at all, not a corrected or partial command.
            QVERIFY(sentTypes(f).isEmpty());
        }
    }

    void dtmWarningUntilTurnedOff()
    {
        outputPage_t f;
        QVERIFY(f.dev->showDtmWarning());
        f.inject(report(&dalrekActivePortMsg_t::port, dalrek_com1));
        f.combo("portsCombo")->setCurrentIndex(int(dalrek_com2));
        f.select("NMEAGGA");
        f.combo("methodCombo")->setCurrentIndex(1);
        // The warning does not hold the command back: the submit reports no error, and the dialog
        // comes in addition.
        QCOMPARE(f.applyMessage(), QStringList());
        auto* dialog = f.page.findChild<QDialog*>("dalrekUiDtmWarnDialog");
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("Dalrek NMEA Output Warning"));
        screenshot(*dialog, "dalrek-output-dtm-warning");
        dialog->findChild<QCheckBox*>("suppressWarningCheckBox")->setChecked(true);
        dialog->accept();
        // The tick takes effect on the proxy once the dialog is accepted, which is why the second
        // submit below leaves the same dialog hidden.
        QVERIFY(!f.dev->showDtmWarning());
        f.select("NMEAGGA");
        f.applyMessage();
        QVERIFY(!dialog->isVisible());
    }

    void settingsOfAllPortsOnlyOnceReported()
    {
        outputPage_t f;
        f.seam.clearSent();
        QCOMPARE(apply(f.page, "settingsButtonBox"), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        dalrekGgaModeMsg_t gga;
        gga.mode = dalrekGgaMode_t::low;
        // The quality value is not the text shown for it: value 2 is displayed as 5.
        gga.quality = ggaQuality_t(2);
        f.inject(gga);
        f.inject(report(&dalrekNmeaStandardMsg_t::standard, dalrekNmeaStandard_t::v4_10));
        QCOMPARE(f.text("ggaPrecisionLabel"), QString("Standard"));
        QCOMPARE(f.text("ggaQualityLabel"), QString("5"));
        QCOMPARE(f.text("nmeaStandardLabel"), QString("4.10"));
        QCOMPARE(f.text("talkerIdLabel"), NoDataString);
        // The list starts at value 1, so index 0 is expected as quality 1 in the last check.
        f.combo("ggaQualityCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        QCOMPARE(apply(f.page, "settingsButtonBox"), QStringList());
        // Only the two reported settings go out. The talker ID was never reported, so no message
        // for it may appear.
        QCOMPARE(sentTypes(f), (QList<unsigned>{dalrekGgaModeMsg_t::messageId, dalrekNmeaStandardMsg_t::messageId}));
        // The same report, still with quality 2, arrives again after the operator's choice. The
        // list must keep that choice, so the next submit sends 1 and not 2.
        f.inject(gga);
        f.seam.clearSent();
        apply(f.page, "settingsButtonBox");
        QCOMPARE(unsigned(lastSent<dalrekGgaModeMsg_t>(f).quality), 1u);
    }
};

} // namespace output_messages_cases

using output_messages_cases::dalrekOutputMessagesTest;

SUITE_QTEST_CLASS(dalrekOutputMessagesTest)
#include "outputMessagesTest.moc"
