// The Ethernet page and its virtual-port dialog over the dalrek proxy: the
// interface locked over an Ethernet connection, DHCP sent without reading
// the addresses, manual addresses checked, the virtual port list and the
// dialog's checks.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiEthernetConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiEthernetVcomConfigDialog.h"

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
namespace ethernet_configuration_cases {

namespace {

// Builds the page on the fixture's proxy and plays the receiver: ethernet() and vcom() inject
// reports, and the tests then read widgets by object name and check what Apply or the dialog
// sends. The member order matters, because dialog is looked up inside page, so page must be
// constructed first. findChild gives null for a name that isn't there and text() uses the result
// at once, so renaming a label in the page crashes a test instead of failing a comparison.
struct pageFixture_t : proxyFixture_t {
    dalrekUiEthernetConfiguration_t page{dev};
    dalrekUiEthernetVcomConfigDialog_t* dialog = page.findChild<dalrekUiEthernetVcomConfigDialog_t*>();
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QTreeWidget* list() { return page.findChild<QTreeWidget*>("vcomTreeWidget"); }
    QPushButton* configure() { return page.findChild<QPushButton*>("configureButton"); }

    void ethernet(bool dhcp)
    {
        dalrekEthernetConfigMsg_t m;
        m.useDhcp = dhcp;
        // Addresses are plain integers with the first octet in the top byte: C0, A8, 01, 02 reads
        // as 192.168.1.2.
        m.config.ipAddress = 0xC0A80102;  // 192.168.1.2
        m.config.netmask = 0xFFFFFF00;
        m.config.gateway = 0xC0A80101;
        inject(m);
    }
    void vcom(unsigned port, unsigned mode, std::uint16_t local)
    {
        dalrekEthernetVcomMsg_t m;
        m.port = dalrekPort_t(port);
        m.config.enabled = true;
        m.config.mode = dalrekVcomMode_t(mode);
        m.config.remoteAddress = 0x0A000001;
        m.config.remotePort = 2101;
        m.config.localPort = local;
        inject(m);
    }
};

} // namespace

// Qt Test runs each private slot as a case of its own, and each one here builds a new fixture, so
// no page state carries over to the next.
class EthernetConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void interfaceSentAsChosen()
    {
        pageFixture_t f;
        f.seam.clearSent();
        // No configuration has been reported yet, so Apply has nothing to send.
        apply(f.page);
        QVERIFY(sentTypes(f).isEmpty());
        f.ethernet(false);
        f.vcom(4, 1, 5000);
        f.vcom(6, 2, 5002);
        f.page.show();
        QCOMPARE(f.text("ipAddressLabel"), QString("192.168.1.2"));
        QCOMPARE(f.text("modeLabel"), QString("Manual"));
        QCOMPARE(f.edit("gatewayLineEdit")->text(), QString("192.168.1.1"));
        // isVisible() is false for any child of a hidden page, so this check means something only
        // after show().
        QVERIFY(!f.page.findChild<QWidget*>("warningGroup")->isVisible());
        screenshot(f.page, "dalrek-ethernet");
        // 300 is over the 255 an octet can hold. Apply returns the error lines, and the one bad
        // field holds back the whole message.
        f.edit("dns1LineEdit")->setText("300.1.1.1");
        QCOMPARE(apply(f.page).first(), QString("DNS Server 1 must be a valid IP address"));
        QVERIFY(sentTypes(f).isEmpty());
        f.edit("dns1LineEdit")->setText("8.8.8.8");
        apply(f.page);
        QCOMPARE(lastSent<dalrekEthernetConfigMsg_t>(f).config.dns1, 0x08080808u);
        // DHCP reads no address.
        f.edit("dns1LineEdit")->setText("bad");
        // Index 1 is DHCP. The bad text stays in the disabled field, yet Apply gives no error and
        // the message goes out.
        f.combo("modeCombo")->setCurrentIndex(1);
        QVERIFY(!f.edit("dns1LineEdit")->isEnabled());
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(lastSent<dalrekEthernetConfigMsg_t>(f).useDhcp);
    }

    // Over ETH2 the interface is locked and its own virtual port cannot be
    // opened; the others can.
    void lockedOverEthernet()
    {
        pageFixture_t f;
        f.ethernet(true);
        f.vcom(5, 0, 5001);
        f.vcom(4, 0, 5000);
        f.vcom(5, 2, 6001);  // reported again: updated in place
        // Three reports name two ports, so there are two rows. ETH2 keeps the first row because it
        // was reported first, though its port number 5 is above ETH1's 4.
        QCOMPARE(f.list()->topLevelItemCount(), 2);
        QCOMPARE(f.list()->topLevelItem(0)->text(0), QString("ETH2"));
        QCOMPARE(f.list()->topLevelItem(0)->text(2), QString("TCP"));
        QCOMPARE(f.list()->topLevelItem(0)->text(5), QString("6001"));
        f.inject(report(&dalrekActivePortMsg_t::port, dalrekPort_t(5)));
        f.page.show();
        QVERIFY(f.page.findChild<QWidget*>("warningGroup")->isVisible());
        QVERIFY(!f.page.findChild<QWidget*>("ethernetConfigGroup")->isEnabled());
        f.seam.clearSent();
        apply(f.page);
        QVERIFY(sentTypes(f).isEmpty());
        f.list()->topLevelItem(0)->setSelected(true);
        QVERIFY(!f.configure()->isEnabled());
        f.list()->clearSelection();
        f.list()->topLevelItem(1)->setSelected(true);
        QVERIFY(f.configure()->isEnabled());
        // click() returns with the dialog already visible, so the dialog must open without a modal
        // loop, which would hold the test here.
        f.configure()->click();
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.dialog->findChild<QLabel*>("portLabel")->text(), QString("ETH1"));
    }

    void vcomDialog()
    {
        pageFixture_t f;
        f.vcom(7, 1, 5003);
        f.list()->topLevelItem(0)->setSelected(true);
        f.configure()->click();
        auto* d = f.dialog;
        QCOMPARE(d->findChild<QLineEdit*>("remoteAddressLineEdit")->text(), QString("10.0.0.1"));
        QVERIFY(d->findChild<QLineEdit*>("remotePortLineEdit")->isEnabled());
        screenshot(*d, "dalrek-ethernet-vcom-dialog");
        d->findChild<QComboBox*>("modeCombo")->setCurrentIndex(2);
        QVERIFY(!d->findChild<QLineEdit*>("remotePortLineEdit")->isEnabled());
        // 70000 is past 65535, the largest value the 16-bit port field of the message can carry.
        d->findChild<QLineEdit*>("localPortLineEdit")->setText("70000");
        f.seam.clearSent();
        // The catcher has to exist before OK is pressed, so that it is there when the error box
        // appears.
        errorBoxCatcher_t catcher;
        d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCoreApplication::processEvents();
        QCOMPARE(catcher.lines.first(), QString("Local Port must be 0 - 65535"));
        QVERIFY(sentTypes(f).isEmpty());
        QVERIFY(d->isVisible());
        // The refused dialog is still open, so the value is corrected in place and OK pressed
        // again.
        d->findChild<QLineEdit*>("localPortLineEdit")->setText("6000");
        d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        const auto m = lastSent<dalrekEthernetVcomMsg_t>(f);
        QCOMPARE(unsigned(m.port), 7u);
        QCOMPARE(int(m.config.mode), 2);
        QCOMPARE(unsigned(m.config.localPort), 6000u);
        // Mode 2 disables the remote port field but doesn't clear it: the reported 2101 is sent
        // back unchanged.
        QCOMPARE(m.config.remotePort, std::uint16_t(2101));
    }
};

} // namespace ethernet_configuration_cases

using ethernet_configuration_cases::EthernetConfigurationTest;

SUITE_QTEST_CLASS(EthernetConfigurationTest)
#include "ethernetConfigurationTest.moc"
