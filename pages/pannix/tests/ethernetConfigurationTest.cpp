// The Ethernet page of the compact receivers over the real proxy: the
// wired interface only (no WiFi, no source choice), the group usable before
// the first report, every report rewriting the inputs, and an Apply that is
// sent only after Yes in the warning box.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"

#include "vorn-gui-pannix/pxUiEthernetConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace ethernet_configuration_cases {

namespace {

const char* const addressEdits[] = {"ipAddressLineEdit", "netmaskLineEdit", "gatewayLineEdit", "dns1LineEdit",
                                    "dns2LineEdit"};
const char* const valueLabels[] = {"modeLabel", "ipAddressLabel", "netmaskLabel", "gatewayLabel", "dns1Label",
                                   "dns2Label"};

struct ethernetPage_t : proxyFixture_t {
    PXQ_N(UiEthernetConfiguration_t) page{dev};

    ethernetPage_t() { QCoreApplication::processEvents(); }
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QComboBox* mode() { return page.findChild<QComboBox*>("modeCombo"); }
    void report(unsigned source, bool dhcp, std::uint32_t ip = 0xc0a8010a)
    {
        M(EthernetConfigMsg_t) m;
        m.source = M(EthernetConfigSource_t)(source);
        m.useDhcp = dhcp;
        m.config = {ip, 0xffffff00, 0xc0a80101, 0x08080808, 0x01010101};
        inject(m);
    }
    void type(const QStringList& addresses)
    {
        for (int i = 0; i < 5; ++i)
            edit(addressEdits[i])->setText(addresses[i]);
    }
    QMessageBox* pressApply()
    {
        page.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply)->click();
        QCoreApplication::processEvents();
        return shownTopLevel<QMessageBox>("ethernetWarningBox");
    }
};

} // namespace

class ethernetConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w))
                w->close();
    }

    // Before any report: labels "no data", the group on, the inputs as the
    // form made them; no WiFi and no source row; only the IP view, without
    // the button that switches to it. A report of the WiFi source is not
    // this page's.
    void wiredInterfaceOnlyAndUsableBeforeTheFirstReport()
    {
        ethernetPage_t f;
        QCOMPARE(f.page.objectName(), QString(PXG_OBJECT_NAME(UiEthernetConfiguration)));
        for (const char* name : {"sourceCombo", "sourceLabel", "wiFiPage", "wiFiConfigButton", "apTreeWidget"})
            QVERIFY2(!f.page.findChild<QWidget*>(name), name);
        QCOMPARE(f.page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
                 QString("ethernetPage"));
        QVERIFY(!f.page.findChild<QPushButton*>("ipAddressButton")->isVisibleTo(&f.page));
        f.report(1, true);
        for (const char* name : valueLabels)
            QCOMPARE(f.text(name), NoDataString);
        QVERIFY(f.page.findChild<QGroupBox*>("ethernetConfigGroup")->isEnabled());
        QCOMPARE(f.mode()->currentText(), QString("Manual"));
        for (const char* name : addressEdits) {
            QCOMPARE(f.edit(name)->text(), QString());
            QVERIFY(f.edit(name)->isEnabled());
        }
        QCOMPARE(f.edit("gatewayLineEdit")->property("keypadPrompt").toString(),
                 QString("Ethernet Interface Gateway"));
        f.seam.clearSent();
        pressQuery(f.page);
        QCOMPARE(unsigned(lastSent<M(QueryMsg_t)>(f).requestedType), unsigned(M(EthernetConfigMsg_t)::messageId));
        QCOMPARE(sentTypes(f), QList<unsigned>{M(QueryMsg_t)::messageId});
        f.page.resize(560, 360);
        f.page.show();
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-ethernet-no-report");
    }

    // Each receiver report of the wired interface overwrites what was typed
    // and not sent; DHCP turns the address edits off. Reset goes back to
    // the last report.
    void everyReportRewritesTheInputs()
    {
        ethernetPage_t f;
        f.report(0, false);
        QCOMPARE(f.text("modeLabel"), QString("Manual"));
        QCOMPARE(f.text("ipAddressLabel"), QString("192.168.1.10"));
        QCOMPARE(f.text("dns2Label"), QString("1.1.1.1"));
        QCOMPARE(f.edit("netmaskLineEdit")->text(), QString("255.255.255.0"));
        f.edit("ipAddressLineEdit")->setText("10.1.1.1");
        f.report(0, false, 0xc0a8010b);
        QCOMPARE(f.edit("ipAddressLineEdit")->text(), QString("192.168.1.11"));
        f.edit("ipAddressLineEdit")->setText("10.1.1.1");
        f.mode()->setCurrentIndex(1);
        QVERIFY(!f.edit("ipAddressLineEdit")->isEnabled());
        pressReset(f.page);
        QCOMPARE(f.mode()->currentIndex(), 0);
        QCOMPARE(f.edit("ipAddressLineEdit")->text(), QString("192.168.1.11"));
        QVERIFY(f.edit("ipAddressLineEdit")->isEnabled());
        f.report(0, true);
        QCOMPARE(f.text("modeLabel"), QString("DHCP"));
        QCOMPARE(f.mode()->currentText(), QString("DHCP"));
        for (const char* name : addressEdits)
            QVERIFY(!f.edit(name)->isEnabled());
        f.page.resize(560, 360);
        f.page.show();
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-ethernet-configuration");
    }

    // Apply opens the warning box and sends nothing by itself; the answer
    // decides. DHCP sends only its request, whatever the edits hold; a
    // manual set goes only whole and valid; No or a closed box sends
    // nothing and keeps the inputs.
    void applyIsSentOnlyAfterYes_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<int>("sent");  // 0 nothing, 1 DHCP, 2 the addresses
        const QStringList good{"10.0.0.2", "255.0.0.0", "10.0.0.1", "9.9.9.9", "1.0.0.1"};
        const QStringList junk{"x", "", "1.2.3", "", "999.1.1.1"};
        QStringList noGateway = good;
        noGateway[2].clear();
        QTest::newRow("DHCP, Yes") << true << 1 << junk << "yes" << QStringList() << 1;
        QTest::newRow("DHCP before a report, Yes") << false << 1 << junk << "yes" << QStringList() << 1;
        QTest::newRow("manual, Yes") << true << 0 << good << "yes" << QStringList() << 2;
        QTest::newRow("manual before a report, Yes") << false << 0 << good << "yes" << QStringList() << 2;
        QTest::newRow("no gateway, Yes") << true << 0 << noGateway << "yes"
                                         << QStringList{"Gateway must be a valid IP address"} << 0;
        QTest::newRow("all bad, Yes")
            << true << 0 << junk << "yes"
            << QStringList{"IP Address is invalid", "Netmask must be a valid IP address",
                           "Gateway must be a valid IP address", "DNS Server 1 must be a valid IP address",
                           "DNS Server 2 must be a valid IP address"}
            << 0;
        QTest::newRow("manual, No") << true << 0 << good << "no" << QStringList() << 0;
        QTest::newRow("DHCP, box closed") << true << 1 << good << "close" << QStringList() << 0;
    }
    void applyIsSentOnlyAfterYes()
    {
        QFETCH(bool, reported);
        QFETCH(int, mode);
        QFETCH(QStringList, typed);
        QFETCH(QString, answer);
        QFETCH(QStringList, errors);
        QFETCH(int, sent);
        ethernetPage_t f;
        if (reported)
            f.report(0, false);
        f.mode()->setCurrentIndex(mode);
        f.type(typed);
        f.seam.clearSent();
        QMessageBox* box = f.pressApply();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Change the ethernet settings?"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QVERIFY(box->text().contains("Do not make changes during critical operations."));
        QVERIFY(f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty());
        if (QTest::currentDataTag() == QByteArray("manual, Yes"))
            screenshot(*box, QStringLiteral(PXG_STR(PXQ_WORD)) + "-ethernet-warning");
        errorBoxCatcher_t catcher;
        if (answer == "yes")
            box->button(QMessageBox::Yes)->click();
        else if (answer == "no")
            box->button(QMessageBox::No)->click();
        else
            box->reject();
        QCoreApplication::processEvents();
        QCOMPARE(catcher.lines, errors);
        int count = 0;
        const auto m = lastSent<M(EthernetConfigMsg_t)>(f, &count);
        QCOMPARE(sentTypes(f).size(), count);
        QCOMPARE(count, sent ? 1 : 0);
        if (sent) {
            QCOMPARE(unsigned(m.source), 0u);
            QCOMPARE(m.useDhcp, sent == 1);
        }
        if (sent == 2) {
            QCOMPARE(m.config.ipAddress, 0x0a000002u);
            QCOMPARE(m.config.netmask, 0xff000000u);
            QCOMPARE(m.config.gateway, 0x0a000001u);
            QCOMPARE(m.config.dns1, 0x09090909u);
            QCOMPARE(m.config.dns2, 0x01000001u);
        }
        // What was typed stays until the receiver reports.
        QCOMPARE(f.mode()->currentIndex(), mode);
        QCOMPARE(f.edit("gatewayLineEdit")->text(), typed[2]);
    }
};

} // namespace ethernet_configuration_cases

using ethernet_configuration_cases::ethernetConfigurationTest;

SUITE_QTEST_CLASS(ethernetConfigurationTest)
#include "ethernetConfigurationTest.moc"
