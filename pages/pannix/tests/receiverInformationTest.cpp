// The receiver information and restart pages of the compact receivers over
// the real proxy: identity with the Iridium rows, the family's own minimum
// navigation firmware (pannix 1.14.32, torvel 1.14.33), the LTE modem's
// toggle with its confirmation, restarts.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiReceiverInformation.h"
#include "vorn-gui-pannix/pxUiRestart.h"
#include "vorn-gui-pannix/pxVersionWarnDialog.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace receiver_information_cases {

namespace {

#ifdef VORN_MESSAGE_TORVEL
const QString minimumVersion = "1.14.33";
const QString warningTitle = "Torvel Firmware Version Warning";
#else
const QString minimumVersion = "1.14.32";
const QString warningTitle = "Pannix Firmware Version Warning";
#endif
const QString family = QStringLiteral(PXG_STR(PXQ_WORD));

struct infoPage_t : proxyFixture_t {
    PXQ_N(UiReceiverInformation_t) page{dev};

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QPushButton* toggle() { return page.findChild<QPushButton*>("toggleLteModemButton"); }
    void version(const std::string& component, const std::string& v)
    {
        M(FirmwareVersionMsg_t) m;
        m.component = component;
        m.version = v;
        inject(m);
    }
    // The proxy hands the texts on as (rssi, network, modem).
    void lte(const std::string& modem, const std::string& network = "REGISTERED", const std::string& rssi = "-71")
    {
        M(LteModemStatMsg_t) m;
        m.texts = {modem, network, rssi};
        inject(m);
    }
    // The LTE switches sent since the last clear, in order.
    QList<bool> lteSwitches()
    {
        QList<bool> out;
        for (const auto& s : seam.sentDeviceMessages(portId))
            if (s.key.type == M(LteModemStatMsg_t)::messageId)
                out << s.decode<M(LteModemStatMsg_t)>().enabled;
        return out;
    }
};

PXQ_N(VersionWarnDialog_t) * shownWarning()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<PXQ_N(VersionWarnDialog_t)*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

void closeDialogs()
{
    if (auto* d = shownWarning())
        d->accept();
    if (auto* box = messageBox("lteModemConfirmBox"); box && box->isVisible())
        box->done(QMessageBox::No);
}

} // namespace

class receiverInformationTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeDialogs(); }

    // Two lights (PVT, other) only; serial number and model from the
    // product report; the Iridium IMEI and provisioning status as received,
    // the Iridium modem status nowhere; Query asks for everything.
    void identityAndIridiumRows()
    {
        infoPage_t f;
        QCOMPARE(f.page.objectName(), family + "UiReceiverInformation");
        QVERIFY(f.page.findChild<QLabel*>("pvtLightLabel"));
        QVERIFY(f.page.findChild<QLabel*>("otherLightLabel"));
        QVERIFY(!f.page.findChild<QLabel*>("channelStatusLightLabel"));
        QCOMPARE(f.text("serialNumberLabel"), NoDataString);
        QCOMPARE(f.text("edgeSerialNumberLabel"), QString("--"));
        M(ProductInfoMsg_t) product;
        product.model = "PX-10";
        product.serial = "PX0042";
        f.inject(product);
        M(IrdmStatMsg_t) irdm;
        irdm.texts = {"300234010753370", "PROVISIONED", "MODEM-READY"};
        f.inject(irdm);
        f.version("NAV", "1.15.0");
        f.version("BOOT", "1.0.3");
        f.lte("ON");
        QCOMPARE(f.text("serialNumberLabel"), QString("PX0042"));
        QCOMPARE(f.text("modelLabel"), QString("PX-10"));
        QCOMPARE(f.text("edgeSerialNumberLabel"), QString("300234010753370"));
        QCOMPARE(f.text("provisioningStatusLabel"), QString("PROVISIONED"));
        for (QLabel* l : f.page.findChildren<QLabel*>())
            QVERIFY2(!l->text().contains("MODEM-READY"), qPrintable(l->objectName()));
        QCOMPARE(f.text("lteModemStatusLabel"), QString("ON"));
        QCOMPARE(f.text("lteNetworkStatusLabel"), QString("REGISTERED"));
        QCOMPARE(f.text("lteRssiLabel"), QString("-71"));
        QCOMPARE(f.page.findChild<QTextEdit*>("firmwareVersionsTextEdit")->toPlainText(),
                 QString("BOOT: 1.0.3\nNAV: 1.15.0\n"));
        f.seam.clearSent();
        pressQuery(f.page);
        QCOMPARE(sentTypes(f), QList<unsigned>({M(QueryMsg_t)::messageId}));
        QCOMPARE(lastSent<M(QueryMsg_t)>(f).requestedType, 0);
        f.page.resize(560, 520);
        f.page.show();
        screenshot(f.page, family + "-receiver-information");
    }

    // The warning opens below the family's minimum only: 1.14.32 warns on
    // torvel, not on pannix.
    void minimumNavigationFirmware_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("warns");
        QTest::newRow("1.14.31") << "1.14.31" << true;
#ifdef VORN_MESSAGE_TORVEL
        QTest::newRow("1.14.32") << "1.14.32" << true;
#else
        QTest::newRow("1.14.32") << "1.14.32" << false;
#endif
        QTest::newRow("1.14.33") << "1.14.33" << false;
        QTest::newRow("1.15") << "1.15" << false;
        QTest::newRow("1.9.99") << "1.9.99" << true;
    }
    void minimumNavigationFirmware()
    {
        QFETCH(QString, version);
        QFETCH(bool, warns);
        infoPage_t f;
        f.version("NAV", version.toStdString());
        QCOMPARE(f.text("firmwareLabel"), version);
        auto* d = shownWarning();
        QCOMPARE(d != nullptr, warns);
        if (!d)
            return;
        QCOMPARE(d->objectName(), family + "VersionWarnDialog");
        QCOMPARE(d->windowTitle(), warningTitle);
        QCOMPARE(d->findChild<QLabel*>("minVersionLabel")->text(), minimumVersion);
        QCOMPARE(d->findChild<QLabel*>("currentVersionLabel")->text(), version);
        if (version == "1.14.31")
            screenshot(*d, family + "-version-warning");
    }

    // Once per distinct older version; other components and text that does
    // not parse change neither the label nor the warning.
    void warnsOncePerVersion()
    {
        infoPage_t f;
        f.version("NAV", "1.14.31");
        QVERIFY(shownWarning());
        closeDialogs();
        f.version("NAV", "1.14.31");
        f.version("nav", "1.0.0");
        f.version("BOOT", "1.0.0");
        f.version("NAV", "one.two");
        QVERIFY(!shownWarning());
        QCOMPARE(f.text("firmwareLabel"), QString("1.14.31"));
        f.version("NAV", "1.14.30");
        QVERIFY(shownWarning());
    }

    // No status yet or any status but "OFF": the toggle switches the modem
    // off at once. "OFF": the box asks first; Yes switches it on and asks
    // for the status, No changes nothing. "PENDING" disables the toggle.
    // All three words are matched exactly.
    void lteModemToggle_data()
    {
        QTest::addColumn<QString>("status");  // empty: none reported
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("answer");      // 0: no box expected
        QTest::addColumn<QList<bool>>("switches");
        QTest::addColumn<bool>("queried");
        QTest::addColumn<bool>("enabledAfter");
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("no status yet") << "" << true << 0 << QList<bool>{false} << false << false;
        QTest::newRow("on") << "ON" << true << 0 << QList<bool>{false} << false << false;
        QTest::newRow("off, yes") << "OFF" << true << yes << QList<bool>{true} << true << false;
        QTest::newRow("off, no") << "OFF" << true << no << QList<bool>{} << false << true;
        QTest::newRow("lower-case off") << "off" << true << 0 << QList<bool>{false} << false << false;
        QTest::newRow("pending") << "PENDING" << false << 0 << QList<bool>{} << false << false;
        QTest::newRow("lower-case pending") << "Pending" << true << 0 << QList<bool>{false} << false << false;
    }
    void lteModemToggle()
    {
        QFETCH(QString, status);
        QFETCH(bool, enabled);
        QFETCH(int, answer);
        QFETCH(QList<bool>, switches);
        QFETCH(bool, queried);
        QFETCH(bool, enabledAfter);
        infoPage_t f;
        f.page.show();
        if (!status.isEmpty())
            f.lte(status.toStdString());
        QCOMPARE(f.toggle()->isEnabled(), enabled);
        f.seam.clearSent();
        if (enabled)
            f.toggle()->click();
        QMessageBox* box = messageBox("lteModemConfirmBox");
        QVERIFY(box);
        QCOMPARE(box->isVisible(), answer != 0);
        if (answer) {
            QVERIFY(f.lteSwitches().isEmpty());
            QCOMPARE(box->windowTitle(), QString("Toggle the LTE modem?"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            QVERIFY(box->text().contains("LTE is <b>ONLY</b> used for remote diagnostic purposes."));
            if (answer == QMessageBox::Yes)
                screenshot(*box, family + "-lte-confirmation");
            box->button(QMessageBox::StandardButton(answer))->click();
            QVERIFY(!box->isVisible());
        }
        QCOMPARE(f.lteSwitches(), switches);
        int queries = 0;
        const auto query = lastSent<M(QueryMsg_t)>(f, &queries);
        QCOMPARE(queries, queried ? 1 : 0);
        if (queried)
            QCOMPARE(unsigned(query.requestedType), unsigned(M(LteModemStatMsg_t)::messageId));
        QCOMPARE(f.toggle()->isEnabled(), enabledAfter);
        // The toggle comes back with the next settled status only.
        f.lte("PENDING");
        QVERIFY(!f.toggle()->isEnabled());
        f.lte("ON");
        QVERIFY(f.toggle()->isEnabled());
    }

    void restarts()
    {
        proxyFixture_t f;
        PXQ_N(UiRestart_t) page(f.dev);
        QCOMPARE(page.objectName(), family + "UiRestart");
        checkRestarts<M(RestartMsg_t)>(f, page);
        page.findChild<QComboBox*>("useAlmanacCombo")->setCurrentIndex(0);
        screenshot(page, family + "-restart");
    }
};

} // namespace receiver_information_cases

using receiver_information_cases::receiverInformationTest;

SUITE_QTEST_CLASS(receiverInformationTest)
#include "receiverInformationTest.moc"
