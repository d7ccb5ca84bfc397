// The dalrek serial-port page over the dalrek proxy: COM1 and COM2 edited
// one at a time; settings for the port the device server talks through go
// to the server's port, not to the receiver; the COM2 mode cannot be sent
// while the server talks through COM2; a combo without a choice (a baud
// rate the list lacks) is not sent; a bad-baud report moves the server's
// port to 57600 and says so.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiPortConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace port_configuration_cases {

namespace {

struct portPage_t : proxyFixture_t {
    dalrekUiPortConfiguration_t page{dev};

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    void active(dalrekPort_t p) { inject(report(&dalrekActivePortMsg_t::port, p)); }
    void serial(dalrekPort_t p, std::uint32_t baud, unsigned parity = 0)
    {
        dalrekSerialPortConfigMsg_t m;
        m.port = p;
        m.config = {baud, charSize8, parity_t(parity), stopBits1};
        inject(m);
    }
};

} // namespace

class dalrekPortConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void nothingKnownNothingSent()
    {
        portPage_t f;
        // the connection is named by the server's port, as the snapshot does
        QCOMPARE(f.text("controllerTitleLabel"), QString("ttyS3:"));
        QCOMPARE(f.text("controllerPortLabel"), NoDataString);
        QCOMPARE(f.text("baudLabel"), NoDataString);
        for (const char* c : {"baudCombo", "greetingCombo", "com2ModeCombo"})
            QVERIFY2(!f.combo(c)->isEnabled(), c);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(sentTypes(f).isEmpty());
        pressQuery(f.page);
        QCOMPARE(sentTypes(f), (QList<unsigned>{dalrekQueryMsg_t::messageId, dalrekQueryMsg_t::messageId,
                                                dalrekQueryMsg_t::messageId, dalrekQueryMsg_t::messageId}));
    }

    // Which serial port the server does not use, and whether COM2's mode
    // can be switched, by the port the server talks through.
    void auxiliaryPortsByActivePort()
    {
        const struct {
            dalrekPort_t active;
            const char* aux;
            bool com2Switchable;
        } rows[] = {
            {dalrek_com1, "COM2", true},
            {dalrek_com2, "COM1", false},
            {dalrek_eth1, "COM2, COM1", true},
            {dalrek_usb, "COM2, COM1", true},
        };
        for (const auto& r : rows) {
            portPage_t f;
            f.inject(report(&dalrekSerialModeMsg_t::rs232, false));
            f.active(r.active);
            QCOMPARE(f.text("controllerPortLabel"), dalrekPortName(r.active));
            QCOMPARE(f.text("auxPortLabel"), QString(r.aux));
            QCOMPARE(f.text("com2ModeLabel"), QString("RS-422"));
            QCOMPARE(f.combo("com2ModeCombo")->isEnabled(), r.com2Switchable);
            f.seam.clearSent();
            apply(f.page);
            int n = 0;
            lastSent<dalrekSerialModeMsg_t>(f, &n);
            QCOMPARE(n, r.com2Switchable ? 1 : 0);
        }
    }

    void otherPortGoesToTheReceiver()
    {
        portPage_t f;
        f.active(dalrek_com1);
        f.serial(dalrek_com2, 38400, 2);
        QCOMPARE(f.text("baudLabel"), NoDataString);  // COM1 shown, not reported
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        f.combo("portCombo")->setCurrentIndex(1);
        QCOMPARE(f.text("baudLabel"), QString("38400"));
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        QCOMPARE(f.combo("baudCombo")->currentText(), QString("38400"));
        QCOMPARE(f.text("parityLabel"), QString("Even"));
        f.combo("baudCombo")->setCurrentText("115200");
        f.combo("stopBitsCombo")->setCurrentIndex(1);
        // A report for the other port keeps what was chosen here.
        f.serial(dalrek_com1, 9600);
        QCOMPARE(f.combo("baudCombo")->currentText(), QString("115200"));
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        const auto sent = lastSent<dalrekSerialPortConfigMsg_t>(f);
        QCOMPARE(sent.port, dalrek_com2);
        QCOMPARE(sent.config.baud, 115200u);
        QCOMPARE(unsigned(sent.config.parity), 2u);
        QCOMPARE(unsigned(sent.config.stopBits), 1u);
        QVERIFY(serverSerialRequests(f).isEmpty());
        f.page.resize(560, 420);
        screenshot(f.page, "dalrek-port-configuration");
    }

    void unlistedBaudRateIsNotSent()
    {
        portPage_t f;
        f.active(dalrek_eth1);
        f.serial(dalrek_com1, 460800);
        f.inject(report(&dalrekGreetingMsg_t::enabled, true));
        QCOMPARE(f.text("baudLabel"), QString("460800"));
        QCOMPARE(f.combo("baudCombo")->currentIndex(), -1);
        f.seam.clearSent();
        apply(f.page);
        int n = 0;
        lastSent<dalrekSerialPortConfigMsg_t>(f, &n);
        QCOMPARE(n, 0);
        QVERIFY(lastSent<dalrekGreetingMsg_t>(f, &n).enabled);
        QCOMPARE(n, 1);
    }

    // The server's own link follows; a server port whose settings are not
    // known cannot, and the page says so.
    void activePortReconfiguresTheServer()
    {
        portPage_t f;
        injectServerSerialSettings(f, 115200, 1);
        f.active(dalrek_com1);
        f.serial(dalrek_com1, 115200);
        f.combo("baudCombo")->setCurrentText("57600");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty());
        const auto requests = serverSerialRequests(f);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].cfg.speed, 57600u);
        QCOMPARE(unsigned(requests[0].cfg.flow), 1u);
        QCOMPARE(requests[0].auto_detect, false);

        portPage_t g;
        g.active(dalrek_com1);
        g.serial(dalrek_com1, 115200);
        g.seam.clearSent();
        const QStringList errors = apply(g.page);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains("not a serial port with known settings"), qPrintable(errors[0]));
        QVERIFY(g.seam.sent().isEmpty());
    }

    void badBaudMovesTheServerTo57600()
    {
        portPage_t f;
        injectServerSerialSettings(f, 19200);
        f.seam.clearSent();
        f.inject(dalrekBadBaudMsg_t{});
        auto requests = serverSerialRequests(f);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].cfg.speed, 57600u);
        QMessageBox* box = messageBox("badBaudBox");
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowTitle(), QString("Invalid Dalrek Baud Rate"));
        QVERIFY(box->text().startsWith("The Dalrek is connected at a baud rate (19200) below the recommended "
                                       "minimum (57600).\n"));
        QVERIFY(box->text().endsWith("at the current baud rate 19200."));
        screenshot(*box, "dalrek-port-bad-baud");
        box->hide();
        // Reported again: the same warning comes back.
        f.inject(dalrekBadBaudMsg_t{});
        QVERIFY(box->isVisible());
        QCOMPARE(messageBox("badBaudBox"), box);
        box->hide();

        portPage_t g;  // no server settings: nothing to move, nothing shown
        g.seam.clearSent();
        g.inject(dalrekBadBaudMsg_t{});
        QVERIFY(serverSerialRequests(g).isEmpty());
    }
};

} // namespace port_configuration_cases

using port_configuration_cases::dalrekPortConfigurationTest;

SUITE_QTEST_CLASS(dalrekPortConfigurationTest)
#include "portConfigurationTest.moc"
