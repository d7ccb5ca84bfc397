// The port configuration page and its two port dialogs over the misket
// proxy: tables filled from the per-port reports with the server's port
// marked, the greeting and USB mode sent only once reported, the physical
// dialog (settings then mode on a switchable port, the server's own port
// reconfigured instead of the receiver's, a settingless server port said
// so) and the virtual dialog's all-or-nothing checks.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiPhysicalPortConfigDialog.h"
#include "vorn-gui-misket/misketUiPortConfiguration.h"
#include "vorn-gui-misket/misketUiVirtualPortConfigDialog.h"

#include "vorn-common-qt/strings.h"

#include <vorn-wire/ids.h>
#include <vorn-wire/server_protocol.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace port_configuration_cases {

namespace {

// Eight data bits are fixed, and parity and stop bits default to none and one, so a case spells
// out just what it is about. The mode travels in a message of its own, see modeReport().
misketSerialPortConfigMsg_t serialReport(misketPort_t port, std::uint32_t baud, parity_t parity = parityNone,
                                         stopBits_t stop = stopBits1)
{
    misketSerialPortConfigMsg_t m;
    m.port = port;
    m.config.baud = baud;
    m.config.charSize = charSize8;
    m.config.parity = parity;
    m.config.stopBits = stop;
    return m;
}

// True is RS-232 and false is RS-422. Being separate from the settings, it lets a case report
// either half of a port without the other.
misketSerialRs232ModeMsg_t modeReport(misketPort_t port, bool rs232)
{
    misketSerialRs232ModeMsg_t m;
    m.port = port;
    m.rs232 = rs232;
    return m;
}

// Both dialogs are children of the page and exist from its construction, so they can be looked up
// once. They must stay declared after page, and page needs dev from the base. Cases feed reports
// through inject(), open a dialog from a table row, and read what was sent from the seam.
struct pageFixture_t : proxyFixture_t {
    misketUiPortConfiguration_t page{dev};
    misketUiPhysicalPortConfigDialog_t* physical = page.findChild<misketUiPhysicalPortConfigDialog_t*>();
    misketUiVirtualPortConfigDialog_t* virtualDialog = page.findChild<misketUiVirtualPortConfigDialog_t*>();

    pageFixture_t() { QCoreApplication::processEvents(); }  // the first sub-page is chosen on a zero timer
    QTreeWidget* tree(const char* name) { return page.findChild<QTreeWidget*>(name); }
    QTreeWidget* physicalTree() { return tree("physicalTreeWidget"); }
    QTreeWidget* virtualTree() { return tree("virtualTreeWidget"); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QComboBox* pcombo(const char* name) { return physical->findChild<QComboBox*>(name); }
    QComboBox* vcombo(const char* name) { return virtualDialog->findChild<QComboBox*>(name); }
    QLineEdit* vedit(const char* name) { return virtualDialog->findChild<QLineEdit*>(name); }
    // Tells the page which port the server talks through. Until this is called the port is
    // unknown, a state of its own that several cases check.
    void activePort(misketPort_t p) { inject(report(&misketActivePortMsg_t::port, p)); }
    // The server reports its own serial port's settings.
    void serverSettings(std::uint32_t speed, std::uint8_t flow) { injectServerSerialSettings(*this, speed, flow); }
    // Works for either table. Both start empty and gain a row with a port's first report, so null
    // means that nothing was reported for that port yet.
    QTreeWidgetItem* row(QTreeWidget* t, const QString& port)
    {
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->text(0) == port)
                return t->topLevelItem(i);
        return nullptr;
    }
    // Selects the port's row and opens its dialog as a double-click does.
    void open(QTreeWidget* t, const QString& port)
    {
        QTreeWidgetItem* item = row(t, port);
        // On failure this returns from open() alone. The calling case is marked failed but runs
        // on.
        QVERIFY(item);
        t->clearSelection();
        item->setSelected(true);
        // The signal is raised directly instead of through mouse events. The row is selected
        // beforehand because a real double-click has selected it by the time the signal arrives.
        emit t->itemDoubleClicked(item, 0);
    }
    // Serves both dialogs, since each names its button box alike. An empty list means that no
    // check failed; whether the dialog closed is for the caller to look at.
    QStringList ok(QDialog* dialog)
    {
        errorBoxCatcher_t catcher;
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCoreApplication::processEvents();
        return catcher.lines;
    }
    // The serial-port requests sent to the device server.
    QList<vorn_wire::configure_serial_req_t> serverRequests() { return serverSerialRequests(*this); }
};

} // namespace

// There are two ways out to watch: messages to the receiver, read with sentDeviceMessages(), and
// serial-port requests to the device server, read with serverRequests(). Which of them a dialog
// uses depends on whether the port is the server's own, so cases about that port look at both.
class portConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    // Unlike the output messages list, these tables have no built-in rows: a port appears once it
    // is reported.
    void emptyPageSendsNothing()
    {
        pageFixture_t f;
        QCOMPARE(f.physicalTree()->topLevelItemCount(), 0);
        QCOMPARE(f.virtualTree()->topLevelItemCount(), 0);
        QCOMPARE(f.physicalTree()->headerItem()->text(5), QString("Serial Mode"));
        QCOMPARE(f.virtualTree()->headerItem()->text(3), QString("Remote Address"));
        QVERIFY(!f.button("configureButton")->isEnabled());
        // The button that leads to the sub-page on show is hidden and the other one is offered, so
        // this pair tells that the physical table comes first.
        QVERIFY(!f.button("physicalButton")->isVisibleTo(&f.page));
        QVERIFY(f.button("virtualButton")->isVisibleTo(&f.page));
        QCOMPARE(f.page.findChild<QLabel*>("greetingLabel")->text(), NoDataString);
        f.seam.clearSent();
        // With neither greeting nor USB mode reported, Apply has nothing it may send and must not
        // complain either.
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        pressQuery(f.page);
        // Every query has the same message type, so the requested type inside each is compared, in
        // sending order. 42 and 91 are also the types greetingAndUsbMode() expects from Apply.
        QList<unsigned> asked;
        for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            asked << m.decode<misketQueryMsg_t>().requestedType;
        QCOMPARE(asked, (QList<unsigned>{2, 42, 91}));
    }

    // Rows appear in the order their ports are first reported; the server's
    // port is marked when known as the row is made, and not afterwards.
    void tablesFillFromTheirReports()
    {
        pageFixture_t f;
        f.inject(serialReport(misket_com3, 9600));  // before the active port is known
        f.activePort(misket_com1);
        f.inject(serialReport(misket_com1, 115200));
        f.inject(serialReport(misket_com2, 38400, parityEven, stopBits2));
        // Arrives after COM2's settings and must fill the mode column of the existing row instead
        // of adding a second one.
        f.inject(modeReport(misket_com2, false));
        f.inject(modeReport(misket_com4, true));  // mode only: settings still to come
        misketEthernetVcomMsg_t v;
        v.port = misketPort_t(7);
        // The address is one number with the first part in the highest byte: C0 A8 01 02 is
        // 192.168.1.2. Port value 7 is ETH1, and 8 is ETH2.
        v.config = {true, misketVcomMode_t(2), 0xC0A80102, 5017, 5018};
        f.inject(v);
        v.port = misketPort_t(8);
        // Mode 9 is outside the known ones, and its column must then read as unknown.
        v.config = {false, misketVcomMode_t(9), 0, 0, 1};
        f.inject(v);

        const struct {
            const char* port;
            // Column 0 is the port itself, so table column c is found at index c - 1.
            QStringList columns;  // 1 .. 6
        } rows[] = {
            {"COM3", {"9600", "8", "None", "1", NoDataString, "Auxiliary"}},
            {"COM1", {"115200", "8", "None", "1", NoDataString, "Hobrak"}},
            {"COM2", {"38400", "8", "Even", "2", "RS-422", "Auxiliary"}},
            {"COM4", {"", "", "", "", "RS-232", "Auxiliary"}},
        };
        // Also guards the loop: with fewer rows the case ends here, before topLevelItem() could
        // return null.
        QCOMPARE(f.physicalTree()->topLevelItemCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QTreeWidgetItem* item = f.physicalTree()->topLevelItem(i);
            QCOMPARE(item->text(0), QString(rows[i].port));
            for (int c = 1; c <= 6; ++c)
                QVERIFY2(item->text(c) == rows[i].columns[c - 1],
                         qPrintable(QString("%1 column %2: %3").arg(rows[i].port).arg(c).arg(item->text(c))));
        }
        QTreeWidgetItem* eth1 = f.virtualTree()->topLevelItem(0);
        QCOMPARE(eth1->text(0), QString("ETH1"));
        QCOMPARE((QStringList{eth1->text(1), eth1->text(2), eth1->text(3), eth1->text(4), eth1->text(5)}),
                 (QStringList{"Yes", "TCP", "192.168.1.2", "5017", "5018"}));
        // The second row is ETH2, reported with the mode that has no name.
        QCOMPARE(f.virtualTree()->topLevelItem(1)->text(2), UnknownString);

        // The server's own port cannot be configured from the button.
        f.row(f.physicalTree(), "COM1")->setSelected(true);
        // COM1 is the active port, so even with its row selected the button stays locked. The same
        // steps with COM2 unlock it.
        QVERIFY(!f.button("configureButton")->isEnabled());
        f.physicalTree()->clearSelection();
        f.row(f.physicalTree(), "COM2")->setSelected(true);
        QVERIFY(f.button("configureButton")->isEnabled());
        f.page.resize(550, 388);
        screenshot(f.page, "misket-port-configuration-physical");
        // COM2 stays selected in the physical table, now out of sight. The button has to follow
        // the selection of the table on show, which is empty.
        f.button("virtualButton")->click();
        QVERIFY(!f.button("configureButton")->isEnabled());  // nothing selected in this table
        QVERIFY(f.button("physicalButton")->isVisibleTo(&f.page));
        QVERIFY(!f.button("virtualButton")->isVisibleTo(&f.page));
        screenshot(f.page, "misket-port-configuration-virtual");
    }

    // The greeting and the USB mode go once reported; the USB mode not
    // while the server talks through USB.
    void greetingAndUsbMode_data()
    {
        // The numbers are misketPort_t values, with -1 for no report at all. An unknown active
        // port withholds the USB mode just as a USB one does.
        QTest::addColumn<int>("activePort");
        QTest::addColumn<bool>("usbSent");
        QTest::newRow("COM1") << 0 << true;
        QTest::newRow("USB1") << 4 << false;
        QTest::newRow("USB2") << 5 << false;
        QTest::newRow("not known") << -1 << false;
    }
    void greetingAndUsbMode()
    {
        QFETCH(int, activePort);
        QFETCH(bool, usbSent);
        pageFixture_t f;
        // The -1 is not turned into a port: leaving out the report is what keeps the active port
        // unknown.
        if (activePort >= 0)
            f.activePort(misketPort_t(activePort));
        f.inject(report(&misketGreetingMsg_t::enabled, true));
        f.inject(report(&misketUsbModeMsg_t::mode, misketUsbMode_t(1)));
        QCOMPARE(f.page.findChild<QLabel*>("usbModeLabel")->text(), QString("Mass Storage"));
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        QCOMPARE(f.combo("greetingCombo")->currentIndex(), 1);
        // The same flag tells whether the combo is open and whether its value is sent, since both
        // follow from the active port.
        QCOMPARE(f.combo("usbModeCombo")->isEnabled(), usbSent);
        // Both lists move away from the reported index 1. setCurrentIndex() works on a locked
        // combo too, so the USB value differs from the report even in the rows where it must not
        // be sent.
        f.combo("greetingCombo")->setCurrentIndex(0);
        f.combo("usbModeCombo")->setCurrentIndex(0);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        // The greeting goes out in every row, so a withheld USB mode does not hold back the rest.
        QCOMPARE(sentTypes(f), usbSent ? (QList<unsigned>{42, 91}) : (QList<unsigned>{42}));
        // Reset brings back what the receiver reported.
        pressReset(f.page);
        // No report came after Apply, so the last known greeting is still the injected one, index
        // 1, although 0 was just sent.
        QCOMPARE(f.combo("greetingCombo")->currentIndex(), 1);
    }

    // COM2, not the server's port: settings then mode, in this order.
    void physicalDialogSendsSettingsThenMode()
    {
        pageFixture_t f;
        // An active port other than COM2 makes COM2 a receiver port, which is what opens the way
        // to the receiver and shows the mode row.
        f.activePort(misket_usb1);
        f.inject(serialReport(misket_com2, 115200, parityOdd));
        f.inject(modeReport(misket_com2, true));
        f.open(f.physicalTree(), "COM2");
        QVERIFY(f.physical->isVisible());
        QCOMPARE(f.physical->findChild<QLabel*>("portLabel")->text(), QString("COM2"));
        QCOMPARE(f.pcombo("baudCombo")->currentText(), QString("115200"));
        QCOMPARE(f.pcombo("parityCombo")->currentText(), QString("Odd"));
        // The dialog is open here, so isVisible() answers for the combo itself.
        QVERIFY(f.pcombo("serialRs232ModeCombo")->isVisible());
        QCOMPARE(f.pcombo("serialRs232ModeCombo")->currentText(), QString("RS-232"));
        screenshot(*f.physical, "misket-physical-port-dialog");
        // Rate, stop bits and mode change while parity and data bits stay. The checks below expect
        // the untouched fields to be sent as well, as the settings travel as one whole.
        f.pcombo("baudCombo")->setCurrentText("230400");
        f.pcombo("stopBitsCombo")->setCurrentIndex(1);
        // Index 1 is RS-422, so the flag is expected as false in the sent message.
        f.pcombo("serialRs232ModeCombo")->setCurrentIndex(1);
        f.seam.clearSent();
        QCOMPARE(f.ok(f.physical), QStringList());
        const auto sent = f.seam.sentDeviceMessages(proxyFixture_t::portId);
        QCOMPARE(sent.size(), 2);
        // 83 carries the settings and 82 the mode. The order of sending is checked, not the order
        // of the numbers.
        QCOMPARE(unsigned(sent[0].key.type), 83u);
        QCOMPARE(unsigned(sent[1].key.type), 82u);
        const auto settings = sent[0].decode<misketSerialPortConfigMsg_t>();
        QCOMPARE(settings.port, misket_com2);
        QCOMPARE(settings.config.baud, 230400u);
        QCOMPARE(settings.config.charSize, charSize8);
        QCOMPARE(settings.config.parity, parityOdd);
        QCOMPARE(settings.config.stopBits, stopBits2);
        QCOMPARE(sent[1].decode<misketSerialRs232ModeMsg_t>().rs232, false);
        QVERIFY(!f.physical->isVisible());
        // COM2 is not the server's port here, so the server's own serial port must be left as it
        // is.
        QVERIFY(f.serverRequests().isEmpty());
    }

    // Where the mode row is shown, and what Ok and Cancel send.
    void physicalDialogModeRowAndCancel_data()
    {
        // Ports are misketPort_t values, so 1 is COM2 and 4 is USB1. The expected list holds 82
        // when the mode is sent along: COM4 gets it, while COM1 and COM3 do not even though a mode
        // was reported for them.
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("activePort");  // -1: not known
        QTest::addColumn<bool>("modeReported");
        QTest::addColumn<QList<unsigned>>("sent");
        QTest::newRow("COM1") << 0 << 4 << true << QList<unsigned>{83};
        QTest::newRow("COM3") << 2 << 4 << true << QList<unsigned>{83};
        QTest::newRow("COM4") << 3 << 4 << true << QList<unsigned>{83, 82};
        // While the server's port is unknown, COM2 could be that port, and its mode is left alone.
        QTest::newRow("COM2, server's port not known") << 1 << -1 << true << QList<unsigned>{83};
        // A mode that was not reported is not sent, since the combo's value would be no more than
        // a default.
        QTest::newRow("COM2, mode never reported") << 1 << 4 << false << QList<unsigned>{83};
    }
    void physicalDialogModeRowAndCancel()
    {
        QFETCH(int, port);
        QFETCH(int, activePort);
        QFETCH(bool, modeReported);
        QFETCH(QList<unsigned>, sent);
        pageFixture_t f;
        if (activePort >= 0)
            f.activePort(misketPort_t(activePort));
        f.inject(serialReport(misketPort_t(port), 9600));
        if (modeReported)
            f.inject(modeReport(misketPort_t(port), true));
        const QString name = misketPortName(misketPort_t(port));
        f.open(f.physicalTree(), name);
        // Cancel after changing everything sends nothing; the next opening
        // shows the report again.
        f.pcombo("baudCombo")->setCurrentIndex(0);
        // Cleared after the dialog is open and altered, so the check below covers Cancel alone.
        f.seam.clearSent();
        f.physical->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(sentTypes(f).isEmpty());
        // The second opening has to load the report afresh: the rate reads 9600 again and not the
        // entry picked before Cancel.
        f.open(f.physicalTree(), name);
        QCOMPARE(f.pcombo("baudCombo")->currentText(), QString("9600"));
        QCOMPARE(f.ok(f.physical), QStringList());
        // Nothing was changed after the reopening, and Ok sends the settings all the same.
        QCOMPARE(sentTypes(f), sent);
    }

    // A rate the dialog does not offer leaves the rate unchosen: Ok says so
    // and sends nothing until one is picked.
    void physicalDialogUnlistedRate()
    {
        pageFixture_t f;
        f.activePort(misket_usb1);
        // 460800 is not in the dialog's list, and the combo is left at -1 instead of falling to
        // some other rate that Ok would then send.
        f.inject(serialReport(misket_com3, 460800));
        f.open(f.physicalTree(), "COM3");
        QCOMPARE(f.pcombo("baudCombo")->currentIndex(), -1);
        f.seam.clearSent();
        // One line covers all four settings, so it appears although the rate alone is unchosen.
        QCOMPARE(f.ok(f.physical), QStringList{"Baud rate, data bits, parity and stop bits must be chosen"});
        QVERIFY(sentTypes(f).isEmpty());
        // The dialog stays open after the refusal, and the same Ok goes through once a rate is
        // picked.
        QVERIFY(f.physical->isVisible());
        f.pcombo("baudCombo")->setCurrentText("57600");
        QCOMPARE(f.ok(f.physical), QStringList());
        QCOMPARE(lastSent<misketSerialPortConfigMsg_t>(f).config.baud, 57600u);
    }

    // The server's own port: its serial port follows, keeping its flow
    // control and RTS; the receiver gets no settings and no mode.
    void activePortReconfiguresTheServersPort()
    {
        pageFixture_t f;
        // Has to be injected for this path to work: the request is built on the server's current
        // settings, and without them Ok is refused, as settinglessServerPortIsSaid() shows. The
        // second argument is the flow control expected back below.
        f.serverSettings(115200, 1);
        f.activePort(misket_com2);
        f.inject(serialReport(misket_com2, 115200));
        f.inject(modeReport(misket_com2, true));
        f.open(f.physicalTree(), "COM2");
        QVERIFY(f.physical->isVisible());
        // The mode was reported and COM2 can be switched, so it is the port being the server's own
        // that hides the row.
        QVERIFY(!f.pcombo("serialRs232ModeCombo")->isVisibleTo(f.physical));
        f.pcombo("baudCombo")->setCurrentText("38400");
        f.pcombo("parityCombo")->setCurrentIndex(2);
        f.seam.clearSent();
        QCOMPARE(f.ok(f.physical), QStringList());
        // The receiver gets no message at all. The change goes to the device server as a single
        // request.
        QVERIFY(f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty());
        const auto requests = f.serverRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].cfg.speed, 38400u);
        // Index 2 of the parity combo goes out as 2.
        QCOMPARE(unsigned(requests[0].cfg.parity), 2u);
        // The request has its own coding, in which the reported eight data bits are 1.
        QCOMPARE(unsigned(requests[0].cfg.char_size), 1u);
        QCOMPARE(unsigned(requests[0].cfg.flow), 1u);
        QCOMPARE(requests[0].cfg.use_rts, true);
        // A rate was chosen by hand, so the server is told to use it and not to search for one.
        QCOMPARE(requests[0].auto_detect, false);
        QVERIFY(!f.physical->isVisible());
    }

    // A server port without known settings cannot follow: the dialog says
    // so and stays open, and nothing goes anywhere.
    void settinglessServerPortIsSaid()
    {
        pageFixture_t f;
        f.activePort(misket_com1);
        f.inject(serialReport(misket_com1, 115200));
        // The dialog does open for the server's port. The refusal comes with Ok.
        f.open(f.physicalTree(), "COM1");
        f.seam.clearSent();
        const QStringList errors = f.ok(f.physical);
        QCOMPARE(errors.size(), 1);
        // Just this part of the line is compared, so the wording around it may change freely.
        QVERIFY2(errors[0].contains("not a serial port with known settings"), qPrintable(errors[0]));
        QVERIFY(f.physical->isVisible());
        // Looks at everything that went out, not at the receiver's messages alone, so a request to
        // the device server would show up too.
        QVERIFY(f.seam.sent().isEmpty());
    }

    // Goes from the server's own port, which stays closed, to ETH1, opened with the button, and
    // then tries inputs in one open dialog.
    void virtualDialog()
    {
        pageFixture_t f;
        f.activePort(misketPort_t(8));  // ETH2
        misketEthernetVcomMsg_t v;
        v.port = misketPort_t(7);
        // 0x0A000001 is 10.0.0.1. Mode 1 is the restricted one, in which the remote fields are
        // open. The same settings are then reported for ETH2, so the two rows differ in nothing
        // but the port.
        v.config = {true, misketVcomMode_t(1), 0x0A000001, 2101, 2102};
        f.inject(v);
        v.port = misketPort_t(8);
        f.inject(v);
        f.page.findChild<QPushButton*>("virtualButton")->click();
        // The server's port neither opens nor enables "Configure Port".
        f.open(f.virtualTree(), "ETH2");
        // open() raised the double-click signal for ETH2's row, and the page must ignore it for
        // the active port.
        QVERIFY(!f.virtualDialog->isVisible());
        QVERIFY(!f.button("configureButton")->isEnabled());
        f.virtualTree()->clearSelection();
        f.row(f.virtualTree(), "ETH1")->setSelected(true);
        QVERIFY(f.button("configureButton")->isEnabled());
        // The other way in, beside the double-click: the button opens the dialog for the selected
        // row.
        f.button("configureButton")->click();
        QVERIFY(f.virtualDialog->isVisible());
        QCOMPARE(f.vedit("remoteAddressLineEdit")->text(), QString("10.0.0.1"));
        QVERIFY(f.vedit("remoteAddressLineEdit")->isEnabled());
        screenshot(*f.virtualDialog, "misket-virtual-port-dialog");

        // Every mode but the restricted one disables the remote fields; all
        // fields are still checked, each failing one a line of its own.
        const struct {
            int mode;
            const char* address;
            const char* remotePort;
            const char* localPort;
            QStringList errors;
        } rows[] = {
            {2, "10.0.0.256", "2101", "2102", {"Remote Address must be a valid IP address"}},
            {1, "x", "65536", "-1",
             {"Remote Address must be a valid IP address", "Remote Port must be 0 - 65535",
              "Local Port must be 0 - 65535"}},
            {3, "10.0.0.2", "0", "65535", {}},
        };
        for (const auto& r : rows) {
            f.vcombo("modeCombo")->setCurrentIndex(r.mode);
            QCOMPARE(f.vedit("remotePortLineEdit")->isEnabled(), r.mode == 1);
            QVERIFY(f.vedit("localPortLineEdit")->isEnabled());
            // setText() works on a locked field as well, which is how a wrong remote address gets
            // into a mode that does not use it.
            f.vedit("remoteAddressLineEdit")->setText(r.address);
            f.vedit("remotePortLineEdit")->setText(r.remotePort);
            f.vedit("localPortLineEdit")->setText(r.localPort);
            f.vcombo("enabledCombo")->setCurrentIndex(0);
            f.seam.clearSent();
            QCOMPARE(f.ok(f.virtualDialog), r.errors);
            // The dialog closes exactly when there was nothing to complain about.
            QCOMPARE(f.virtualDialog->isVisible(), !r.errors.isEmpty());
            if (!r.errors.isEmpty()) {
                QVERIFY(sentTypes(f).isEmpty());
                continue;
            }
            const auto sent = lastSent<misketEthernetVcomMsg_t>(f);
            // The port comes from the row the dialog was opened for. The dialog offers no change
            // of it here.
            QCOMPARE(sent.port, misketPort_t(7));
            QCOMPARE(sent.config.enabled, false);
            QCOMPARE(unsigned(sent.config.mode), 3u);
            QCOMPARE(sent.config.remoteAddress, 0x0A000002u);
            QCOMPARE(unsigned(sent.config.localPort), 65535u);
        }
    }

    // Looks at the dialog before any report or opening. The locks have to fit the default mode
    // from the start, not just after the first change of the combo.
    void freshVirtualDialog()
    {
        pageFixture_t f;
        QCOMPARE(f.vcombo("modeCombo")->currentText(), QString("UDP (Any)"));
        QVERIFY(!f.vedit("remoteAddressLineEdit")->isEnabled());
        QVERIFY(!f.vedit("remotePortLineEdit")->isEnabled());
    }
};

} // namespace port_configuration_cases

using port_configuration_cases::portConfigurationTest;

// The using line above makes the class known here by its plain name, while its helpers stay inside
// the namespace, where pageFixture_t cannot clash with that of another page's tests.
SUITE_QTEST_CLASS(portConfigurationTest)
#include "portConfigurationTest.moc"
