// The port configuration page through the real Hemisphere proxy: the
// active port, the selected port's reported rate, where Apply sends a
// rate (the server's own port for the active one, the receiver for the
// other), and nothing sent without a known rate.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiPortConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace port_configuration_cases {

namespace {

void reportActivePort(proxyFixture_t& f, hemispherePort_t port)
{
    hemisphereActivePortMsg_t m;
    m.port = port;
    f.inject(m);
}

void reportBaud(proxyFixture_t& f, hemispherePort_t port, unsigned baud)
{
    hemisphereSerialPortConfigMsg_t m;
    m.port = port;
    m.baudRate = baud;
    f.inject(m);
}

QComboBox* combo(QWidget& page, const char* name)
{
    return page.findChild<QComboBox*>(name);
}

// The serial-port messages sent since the last clear as "port:baud".
QStringList sentSerialConfigs(proxyFixture_t& f)
{
    QStringList out;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
        if (s.key.type == hemisphereSerialPortConfigMsg_t::messageId) {
            const auto m = s.decode<hemisphereSerialPortConfigMsg_t>();
            out << QString("%1:%2").arg(unsigned(m.port)).arg(unsigned(m.baudRate));
        }
    return out;
}

} // namespace

class portConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void firstFillAndQuery()
    {
        proxyFixture_t f;
        f.seam.clearSent();
        hemisphereUiPortConfiguration_t page(f.dev);
        page.show();
        // the connection is named by the server's port, as the snapshot does
        QCOMPARE(labelText(page, "controllerTitleLabel"), QString("ttyS3:"));
        QCOMPARE(labelText(page, "controllerPortLabel"), NoDataString);
        QCOMPARE(labelText(page, "baudLabel"), NoDataString);
        QVERIFY(!combo(page, "baudCombo")->isEnabled());
        QCOMPARE(combo(page, "portCombo")->count(), 2);
        QCOMPARE(combo(page, "portCombo")->itemText(1), QString("Port B"));
        QCOMPARE(queriedIds(f), QList<unsigned>{hemisphereActivePortMsg_t::messageId});
        f.seam.clearSent();
        reportActivePort(f, hemisphere_family::PORT_A);
        reportBaud(f, hemisphere_family::PORT_A, 115200);
        QCOMPARE(labelText(page, "controllerPortLabel"), QString("Port A"));
        QCOMPARE(labelText(page, "baudLabel"), QString("115200"));
        QCOMPARE(combo(page, "baudCombo")->currentText(), QString("115200"));
        QVERIFY(combo(page, "baudCombo")->isEnabled());
        // a report of the active port asks nothing more
        QCOMPARE(queriedIds(f), QList<unsigned>());
        pressQuery(page);
        QCOMPARE(queriedIds(f), QList<unsigned>{hemisphereActivePortMsg_t::messageId});
        freshScreenshot(page, "hemisphere-portConfiguration");
    }

    // A report for either port re-selects the shown port's rate: a chosen
    // rate not applied is replaced, as Reset does.
    void reportsAndResetReplaceTheChoice()
    {
        proxyFixture_t f;
        hemisphereUiPortConfiguration_t page(f.dev);
        reportActivePort(f, hemisphere_family::PORT_A);
        reportBaud(f, hemisphere_family::PORT_A, 19200);
        combo(page, "baudCombo")->setCurrentText("57600");
        reportBaud(f, hemisphere_family::PORT_B, 9600);
        QCOMPARE(combo(page, "baudCombo")->currentText(), QString("19200"));
        combo(page, "baudCombo")->setCurrentText("57600");
        pressReset(page);
        QCOMPARE(combo(page, "baudCombo")->currentText(), QString("19200"));
        combo(page, "portCombo")->setCurrentIndex(1);
        QCOMPARE(labelText(page, "baudLabel"), QString("9600"));
        QCOMPARE(combo(page, "baudCombo")->currentText(), QString("9600"));
    }

    void applyRoutes_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("serverPort");
        QTest::newRow("active A, A") << int(hemisphere_family::PORT_A) << 0 << true;
        QTest::newRow("active A, B") << int(hemisphere_family::PORT_A) << 1 << false;
        QTest::newRow("active B, B") << int(hemisphere_family::PORT_B) << 1 << true;
        QTest::newRow("active B, A") << int(hemisphere_family::PORT_B) << 0 << false;
        QTest::newRow("active C, A") << int(hemisphere_family::PORT_C) << 0 << false;
        QTest::newRow("active D, B") << int(hemisphere_family::PORT_D) << 1 << false;
        QTest::newRow("active U, A") << int(hemisphere_family::PORT_U) << 0 << false;
    }

    // The active port's rate moves the server's port (other settings kept)
    // and sends no receiver message; another port's goes to the receiver.
    void applyRoutes()
    {
        QFETCH(int, active);
        QFETCH(int, selected);
        QFETCH(bool, serverPort);
        proxyFixture_t f;
        injectServerSerialSettings(f, 115200, 1);
        hemisphereUiPortConfiguration_t page(f.dev);
        reportActivePort(f, hemispherePort_t(active));
        reportBaud(f, hemisphere_family::PORT_A, 115200);
        reportBaud(f, hemisphere_family::PORT_B, 115200);
        combo(page, "portCombo")->setCurrentIndex(selected);
        combo(page, "baudCombo")->setCurrentText("38400");
        f.seam.clearSent();
        QCOMPARE(apply(page), QStringList());
        const auto server = serverSerialRequests(f);
        if (serverPort) {
            QCOMPARE(server.size(), 1);
            QCOMPARE(server.at(0).cfg.speed, 38400u);
            QCOMPARE(server.at(0).cfg.flow, std::uint8_t(1));
            QVERIFY(server.at(0).cfg.use_rts);
            QVERIFY(!server.at(0).auto_detect);
            QCOMPARE(sentSerialConfigs(f), QStringList());
        } else {
            QCOMPARE(server.size(), 0);
            QCOMPARE(sentSerialConfigs(f), QStringList{QString("%1:38400").arg(selected)});
        }
    }

    void applySendsNothing_data()
    {
        QTest::addColumn<bool>("activeKnown");
        QTest::addColumn<int>("reportedB");  // 0: none
        QTest::addColumn<QString>("label");
        QTest::newRow("no active port") << false << 9600 << "9600";
        QTest::newRow("port not reported") << true << 0 << NoDataString;
        QTest::newRow("rate outside the list") << true << 300 << "300";
    }

    // Without an active port, without the port's settings, or on a rate
    // the list lacks (no item current), Apply sends nothing at all.
    void applySendsNothing()
    {
        QFETCH(bool, activeKnown);
        QFETCH(int, reportedB);
        QFETCH(QString, label);
        proxyFixture_t f;
        injectServerSerialSettings(f, 115200);
        hemisphereUiPortConfiguration_t page(f.dev);
        if (activeKnown)
            reportActivePort(f, hemisphere_family::PORT_A);
        if (reportedB)
            reportBaud(f, hemisphere_family::PORT_B, unsigned(reportedB));
        combo(page, "portCombo")->setCurrentIndex(1);
        QCOMPARE(labelText(page, "baudLabel"), label);
        if (reportedB == 300)
            QCOMPARE(combo(page, "baudCombo")->currentIndex(), -1);
        f.seam.clearSent();
        apply(page);
        QVERIFY(takeNothingSentNotice(page));
        QCOMPARE(f.seam.sent().size(), 0);
    }
};

} // namespace port_configuration_cases

using port_configuration_cases::portConfigurationTest;

SUITE_QTEST_CLASS(portConfigurationTest)
#include "portConfigurationTest.moc"
