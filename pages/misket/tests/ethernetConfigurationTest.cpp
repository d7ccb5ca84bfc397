// The Ethernet and WiFi page over the misket proxy: the IP configuration
// group's checks and DHCP, the WiFi control and access-point passkey groups,
// the scan table with connect and disconnect through their confirmations
// and the passkey dialog, and outside text (SSIDs, passkeys) kept out of
// receiver commands when it fails the command-text check.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiEthernetConfiguration.h"
#include "vorn-gui-misket/misketUiWiFiPasskeyDialog.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace ethernet_configuration_cases {

namespace {

// The base holds the proxy and the message seam and is built before the page and destroyed after
// it, so the device the page refers to outlives it.
struct pageFixture_t : proxyFixture_t {
    misketUiEthernetConfiguration_t page{dev};

    // Runs whatever the page queued while it was being built, so that a case starts from a settled
    // page.
    pageFixture_t() { QCoreApplication::processEvents(); }
    // findChild returns null for a name that matches nothing, so a mistyped name here ends in a
    // crash and not in a failed check. The same holds for the finders below wherever their result
    // is used directly.
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    QTreeWidget* tree() { return page.findChild<QTreeWidget*>("apTreeWidget"); }
    // Addresses are 32-bit numbers with the first part in the highest byte: 0xc0a8010a is
    // 192.168.1.10. Their order is address, netmask, gateway and the two DNS servers.
    void ethernet(bool dhcp)
    {
        misketEthernetConfigMsg_t m;
        m.useDhcp = dhcp;
        m.config = {0xc0a8010a, 0xffffff00, 0xc0a80101, 0x08080808, 0x01010101};
        inject(m);
    }
    // State and role are plain numbers, so a case can use the same value for a report and for an
    // index in the list. State 0 is shown as "Enabled", role 1 as "Access Point", and the band is
    // in GHz.
    void control(unsigned state, unsigned role, double band)
    {
        misketWiFiControlMsg_t m;
        m.state = misketWiFiState_t(state);
        m.role = misketWiFiRole_t(role);
        m.band = band;
        inject(m);
    }
    // Security 0 is an open network and 2 is WPA2, matching the order of the security list.
    void passkey(unsigned security, const std::string& key)
    {
        misketWiFiPasskeyMsg_t m;
        m.security = misketWiFiSecurity_t(security);
        m.passkey = key;
        inject(m);
    }
    // Channel and signal have defaults because most cases look only at the name and the security.
    void ap(const std::string& ssid, unsigned security, int channel = 6, int rss = 70)
    {
        inject(report(&misketWiFiClientApMsg_t::ap, misketWiFiClientAp_t{ssid, misketWiFiSecurity_t(security), channel, rss}));
    }
    void status(bool connected, const std::string& ssid)
    {
        misketWiFiClientStatusMsg_t m;
        m.connected = connected;
        m.ssid = ssid;
        inject(m);
    }
    void select(const char* ssid)
    {
        // Clears the old selection first so that exactly one row ends up selected. The row must
        // already be in the table, since first() may not be called on an empty result.
        tree()->clearSelection();
        tree()->findItems(ssid, Qt::MatchExactly).first()->setSelected(true);
    }
    QStringList column(int c)
    {
        QStringList out;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            out << tree()->topLevelItem(i)->text(c);
        return out;
    }
    // The WiFi client commands sent since the last clear: action, SSID, passkey.
    QList<misketWiFiClientMsg_t> commands()
    {
        QList<misketWiFiClientMsg_t> out;
        // Queries and other messages are skipped, so a scan's query does not disturb the count of
        // client commands.
        for (const auto& s : seam.sentDeviceMessages(portId))
            if (s.key.type == misketWiFiClientMsg_t::messageId)
                out << s.decode<misketWiFiClientMsg_t>();
        // Reading also clears, so each call returns only what was sent since the one before. It
        // drops messages of every type, and some cases call it just for that.
        seam.clearSent();
        return out;
    }
};

} // namespace

// Each slot makes its own page, and therefore its own table and dialogs, so the cases do not
// depend on their order.
class ethernetConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void constructionScansAndShowsTheEthernetView()
    {
        // Uses the plain proxy fixture and builds the page by hand, because the messages under
        // test are sent by the constructor and the seam has to be cleared just before it.
        proxyFixture_t base;
        base.seam.clearSent();
        misketUiEthernetConfiguration_t page(base.dev);
        // The scan command goes out before the query, and the comparison fixes that order.
        QCOMPARE(sentTypes(base), (QList<unsigned>{misketWiFiClientMsg_t::messageId, misketQueryMsg_t::messageId}));
        QCoreApplication::processEvents();
        auto* ip = page.findChild<QPushButton*>("ipAddressButton");
        auto* wifi = page.findChild<QPushButton*>("wiFiConfigButton");
        // The page is never shown, so isVisible would be false for every child. isVisibleTo asks
        // whether the button would show if the page did.
        QVERIFY(!ip->isVisibleTo(&page) && wifi->isVisibleTo(&page));
        QVERIFY(!page.findChild<QWidget*>("sourceCombo")->isVisibleTo(&page));
        for (const char* l : {"modeLabel", "ipAddressLabel", "dns2Label", "wiFiStateLabel", "wiFiPasskeyLabel"})
            QCOMPARE(page.findChild<QLabel*>(l)->text(), NoDataString);
        base.seam.clearSent();
        // The placeholders stand for groups that were never reported, and Apply leaves such groups
        // alone without an error.
        QCOMPARE(apply(page), QStringList());
        QVERIFY(sentTypes(base).isEmpty());
        // Only the button leading to the other view is offered, so the click swaps both the view
        // and the visible button.
        wifi->click();
        QCOMPARE(page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(), QString("wiFiPage"));
        QVERIFY(ip->isVisibleTo(&page) && !wifi->isVisibleTo(&page));
    }

    void ipConfiguration()
    {
        pageFixture_t f;
        f.ethernet(false);
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        QCOMPARE(f.text("modeLabel"), QString("Manual"));
        QCOMPARE(f.text("ipAddressLabel"), QString("192.168.1.10"));
        QCOMPARE(f.text("dns2Label"), QString("1.1.1.1"));
        // The report fills the edits as well as the labels, so an Apply without typing would send
        // back the reported addresses.
        QCOMPARE(f.edit("netmaskLineEdit")->text(), QString("255.255.255.0"));
        f.page.resize(879, 535);
        screenshot(f.page, "misket-ethernet-configuration");

        // Manual with two bad addresses: both lines, nothing sent for IP,
        // while the WiFi groups still go.
        f.control(0, 0, 2.4);
        // Three parts instead of four, and below a word instead of an address: each bad field must
        // give its own line, in the order of the fields.
        f.edit("netmaskLineEdit")->setText("255.255.0");
        f.edit("dns2LineEdit")->setText("dns");
        f.seam.clearSent();
        QCOMPARE(apply(f.page),
                 (QStringList{"Netmask must be a valid IP address", "DNS Server 2 must be a valid IP address"}));
        // The passkey group is missing because it was never reported; the errors in the IP group
        // do not hold back the WiFi control group.
        QCOMPARE(sentTypes(f), QList<unsigned>{misketWiFiControlMsg_t::messageId});

        // A report replaces what was typed.
        f.ethernet(false);
        QCOMPARE(f.edit("netmaskLineEdit")->text(), QString("255.255.255.0"));
        // One address is changed and the others stay as reported, so the message must carry the
        // new gateway next to the old DNS server.
        f.edit("gatewayLineEdit")->setText("10.0.0.1");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        const auto sent = lastSent<misketEthernetConfigMsg_t>(f);
        QVERIFY(!sent.useDhcp);
        QCOMPARE(sent.config.gateway, 0x0a000001u);
        QCOMPARE(sent.config.dns1, 0x08080808u);

        // DHCP sends only the switch, whatever the address edits hold.
        f.combo("modeCombo")->setCurrentIndex(1);
        QVERIFY(!f.edit("ipAddressLineEdit")->isEnabled());
        // setText works on a disabled edit too, so the bad text really is there and Apply must
        // skip the address check in this mode.
        f.edit("ipAddressLineEdit")->setText("nonsense");
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(lastSent<misketEthernetConfigMsg_t>(f).useDhcp);
    }

    void wiFiControl()
    {
        pageFixture_t f;
        // Enabled, as an access point, on 3.0 GHz, a band the list does not offer.
        f.control(0, 1, 3.0);
        QCOMPARE(f.text("wiFiStateLabel"), QString("Enabled"));
        QCOMPARE(f.text("wiFiRoleLabel"), QString("Access Point"));
        QCOMPARE(f.text("wiFiBandLabel"), QString("3.0 GHz"));
        // a band the list does not hold: no item rather than another band
        QCOMPARE(f.combo("wiFiBandCombo")->currentIndex(), -1);
        // The role picks the page of the inner stack: role 1 shows page 1.
        QCOMPARE(f.page.findChild<QStackedWidget*>("wiFiStackedWidget")->currentIndex(), 1);
        // The reported band left the list without an item, so one has to be chosen before Apply;
        // index 1 is 5.0 GHz.
        f.combo("wiFiBandCombo")->setCurrentIndex(1);
        f.combo("wiFiStateCombo")->setCurrentIndex(1);
        // Switching the state away from "Enabled" locks the role list, but the reported role is
        // still sent with the message, as checked below.
        QVERIFY(!f.combo("wiFiRoleCombo")->isEnabled());
        f.seam.clearSent();
        apply(f.page);
        const auto sent = lastSent<misketWiFiControlMsg_t>(f);
        QCOMPARE(int(sent.state), 1);
        QCOMPARE(int(sent.role), 1);
        QCOMPARE(sent.band, 5.0);
    }

    void accessPointPasskey()
    {
        // Each row gives the index in the security list, the typed passkey and the exact error
        // lines, none meaning that it is sent. The lengths are chosen at the limits: 7 characters
        // fail and 8 pass, and the long row has 64, one above the maximum. The row a"b breaks two
        // rules and gets both lines, length first. The tab row is long enough, so only its control
        // character is refused.
        const struct {
            int security;
            const char* passkey;
            QStringList errors;
        } rows[] = {
            {2, "1234567", {"Passkey must be at least 8 characters for WPA1 or WPA2 security"}},
            {2, "12345678", {}},
            {1, "abcd,efgh", {"Passkey cannot contain double quotes, commas, asterisks, pound signs, or backslashes"}},
            {2, "a\"b", {"Passkey must be at least 8 characters for WPA1 or WPA2 security",
                         "Passkey cannot contain double quotes, commas, asterisks, pound signs, or backslashes"}},
            {2, "pass\tword", {"Passkey must not hold control characters or line breaks"}},
            {2, "0123456789012345678901234567890123456789012345678901234567890123",
             {"Passkey must be 8 - 63 characters"}},
            {0, "left over", {}},
        };
        for (const auto& r : rows) {
            // A new page for every row, so that no text or security choice is left over from the
            // row before.
            pageFixture_t f;
            f.passkey(2, "secretkey");
            // The label says only that a passkey exists, and the edit masks it, so the key is not
            // readable on the page.
            QCOMPARE(f.text("wiFiPasskeyLabel"), QString("Set"));
            QCOMPARE(f.text("wiFiSecurityLabel"), QString("WPA2"));
            QCOMPARE(f.edit("wiFiPasskeyLineEdit")->echoMode(), QLineEdit::Password);
            f.combo("wiFiSecurityCombo")->setCurrentIndex(r.security);
            f.edit("wiFiPasskeyLineEdit")->setText(r.passkey);
            f.seam.clearSent();
            QCOMPARE(apply(f.page), r.errors);
            int n = 0;
            const auto sent = lastSent<misketWiFiPasskeyMsg_t>(f, &n);
            // A single error keeps the whole message back; without errors exactly one goes out.
            QCOMPARE(n, r.errors.isEmpty() ? 1 : 0);
            if (n) {
                QCOMPARE(int(sent.security), r.security);
                // With open security the text left in the edit is neither checked nor sent: "left
                // over" goes out as an empty passkey.
                QCOMPARE(sent.passkey, r.security ? std::string(r.passkey) : std::string());
            }
        }
        // The opposite report, an open network without a key, which must also lock the passkey
        // edit.
        pageFixture_t f;
        f.passkey(0, "");
        QCOMPARE(f.text("wiFiPasskeyLabel"), QString("Not set"));
        QVERIFY(!f.edit("wiFiPasskeyLineEdit")->isEnabled());
    }

    void scanTable()
    {
        pageFixture_t f;
        // Marks the beginning of a list of access points. A second one near the end of this case
        // empties the table.
        f.inject(misketWiFiClientApStartMsg_t());
        f.ap("Home", 2, 1, 40);
        f.ap("Cafe", 0);
        f.ap("Bad,\"SSID\"", 0);
        // The same SSID again updates its row in place: the channel goes from 1 to 11 and the
        // signal from 40 to 90, and the table keeps three rows in their first order.
        f.ap("Home", 2, 11, 90);
        QCOMPARE(f.column(0), (QStringList{"Home", "Cafe", "Bad,\"SSID\""}));
        QCOMPARE(f.column(1), (QStringList{"WPA2", "OPEN", "OPEN"}));
        QCOMPARE(f.tree()->topLevelItem(0)->text(2), QString("11"));
        QCOMPARE(f.tree()->topLevelItem(0)->text(3), QString("90"));
        QCOMPARE(f.column(4), (QStringList{NoString, NoString, NoString}));
        QVERIFY(!f.button("disconnectButton")->isEnabled());

        f.status(true, "Home");
        QCOMPARE(f.column(4), (QStringList{YesString, NoString, NoString}));
        QVERIFY(f.button("disconnectButton")->isEnabled());
        f.select("Home");
        // The access point already in use cannot be connected to again, so Connect stays off for
        // its row.
        QVERIFY(!f.button("connectButton")->isEnabled());
        // Shown, but an SSID that cannot go into a command is not connectable.
        f.select("Bad,\"SSID\"");
        QVERIFY(!f.button("connectButton")->isEnabled());
        f.page.findChild<QPushButton*>("wiFiConfigButton")->click();
        f.page.resize(879, 535);
        screenshot(f.page, "misket-wifi-access-points");

        // Another access point is connected: Connect asks first.
        f.select("Cafe");
        QVERIFY(f.button("connectButton")->isEnabled());
        // Called only to drop earlier messages; the result is not needed.
        f.commands();
        f.button("connectButton")->click();
        // click() returns while the box is still open, so the box can be looked up by name and
        // answered from here. The same box object serves the next question, which is why the
        // pointer is used again below.
        QMessageBox* confirm = messageBox("confirmDisconnectCurrentBox");
        QVERIFY(confirm && confirm->isVisible());
        // Closes the box as if "No" had been pressed. The answer must leave the present connection
        // alone, so not even the disconnect may be sent.
        confirm->done(QMessageBox::No);
        QVERIFY(f.commands().isEmpty());
        f.button("connectButton")->click();
        confirm->done(QMessageBox::Yes);
        auto sent = f.commands();
        QCOMPARE(sent.size(), 2);
        // The disconnect must come before the connect, so that the old connection is given up
        // first.
        QCOMPARE(sent[0].action, misketWiFiClientAction_t::disconnect);
        QCOMPARE(sent[1].action, misketWiFiClientAction_t::connect);
        QCOMPARE(sent[1].ssid, std::string("Cafe"));
        // The network is open, so the passkey dialog is skipped and the command carries an empty
        // key.
        QCOMPARE(sent[1].passkey, std::string());

        // Disconnect always asks.
        f.button("disconnectButton")->click();
        // This question has a box of its own, separate from the one that Connect uses.
        QMessageBox* disconnect = messageBox("confirmDisconnectBox");
        QVERIFY(disconnect && disconnect->isVisible());
        QCOMPARE(disconnect->windowTitle(), QString("Confirm Disconnect"));
        disconnect->done(QMessageBox::No);
        QVERIFY(f.commands().isEmpty());
        f.button("disconnectButton")->click();
        disconnect->done(QMessageBox::Yes);
        QCOMPARE(f.commands().first().action, misketWiFiClientAction_t::disconnect);

        // A status naming an SSID without a row marks nothing.
        f.status(true, "Elsewhere");
        QCOMPARE(f.column(4), (QStringList{NoString, NoString, NoString}));
        // The receiver says it is connected, but no row matches the name, so Disconnect stays off
        // as well.
        QVERIFY(!f.button("disconnectButton")->isEnabled());
        f.inject(misketWiFiClientApStartMsg_t());
        QCOMPARE(f.tree()->topLevelItemCount(), 0);

        // Scan asks again.
        f.seam.clearSent();
        f.button("scanButton")->click();
        // The same pair, in the same order, as when the page is built.
        QCOMPARE(sentTypes(f), (QList<unsigned>{misketWiFiClientMsg_t::messageId, misketQueryMsg_t::messageId}));
    }

    void passkeyDialog()
    {
        pageFixture_t f;
        // A secured network and no connected access point, so Connect opens the passkey dialog at
        // once without asking first.
        f.ap("Home", 2);
        f.select("Home");
        auto* dialog = f.page.findChild<misketUiWiFiPasskeyDialog_t*>();
        auto* edit = dialog->findChild<QLineEdit*>("passkeyEdit");
        auto* ok = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->maxLength(), 25);
        // Text left from an earlier use. Opening the dialog must clear it, or a key typed for one
        // network could go to another.
        edit->setText("stale");
        f.commands();
        f.button("connectButton")->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(edit->text(), QString());
        QVERIFY(!ok->isEnabled());
        // One character is enough to enable OK, and a blank counts: the passkey is handed on as
        // typed, without trimming.
        QTest::keyClicks(edit, " ");
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog->passkey(), QString(" "));
        edit->clear();
        QTest::keyClicks(edit, "secret12");
        screenshot(*dialog, "misket-wifi-passkey-dialog");
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(f.commands().isEmpty());

        f.button("connectButton")->click();
        // The key is typed again because opening the dialog emptied the edit after the cancelled
        // attempt.
        QTest::keyClicks(edit, "secret12");
        ok->click();
        auto sent = f.commands();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].ssid, std::string("Home"));
        QCOMPARE(sent[0].passkey, std::string("secret12"));

        // A passkey that would split the connect command is refused.
        f.button("connectButton")->click();
        QTest::keyClicks(edit, "se,cret");
        // In place before OK is clicked, so that the error box is caught whenever it appears.
        errorBoxCatcher_t catcher;
        ok->click();
        // Runs pending events before the lines are read, so a box raised through the event loop is
        // caught too.
        QCoreApplication::processEvents();
        QCOMPARE(catcher.lines, QStringList{"Passkey must not hold the character ,"});
        QVERIFY(f.commands().isEmpty());
    }
};

} // namespace ethernet_configuration_cases

using ethernet_configuration_cases::ethernetConfigurationTest;

// As the class is defined in a source file and not in a header, its moc output has to be included
// below for the Q_OBJECT parts to be built.
SUITE_QTEST_CLASS(ethernetConfigurationTest)
#include "ethernetConfigurationTest.moc"
