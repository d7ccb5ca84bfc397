// The port page of the compact receivers over the real proxy: the serial
// mode follows the port's number, the USB mode is fixed only while the
// server talks through USB1, the dialogs send the family's records (the
// active port's dialog moves the server's own port instead), and a link
// that runs too slowly moves to 115200 with a box naming the rate it ran at
// each time.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiPortConfigDialogs.h"
#include "vorn-gui-pannix/pxUiPortConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace port_configuration_cases {

namespace {

struct portPage_t : proxyFixture_t {
    PXQ_N(UiPortConfiguration_t) page{dev};

    QTreeWidget* tree(const char* name) { return page.findChild<QTreeWidget*>(name); }
    QComboBox* usbCombo() { return page.findChild<QComboBox*>("usbModeCombo"); }
    void reportActive(unsigned port) { inject(report(&M(ActivePortMsg_t)::port, M(Port_t)(port))); }
    void reportSerial(unsigned port, unsigned baud)
    {
        M(SerialPortConfigMsg_t) m;
        m.port = M(Port_t)(port);
        m.config.baud = baud;
        m.config.charSize = charSize8;
        m.config.parity = parityNone;
        m.config.stopBits = stopBits1;
        inject(m);
    }
    QTreeWidgetItem* row(const char* treeName, const QString& port)
    {
        const auto rows = tree(treeName)->findItems(port, Qt::MatchExactly, 0);
        return rows.isEmpty() ? nullptr : rows.first();
    }
};

} // namespace

class portConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void serialModeByPortNumber()
    {
        portPage_t f;
        QCOMPARE(f.tree("physicalTreeWidget")->topLevelItemCount(), 0);
        f.reportActive(0);
        for (unsigned port : {0u, 1u, 2u, 3u})
            f.reportSerial(port, 115200);
        // A serial-mode report is overruled by the next serial report.
        M(SerialRs232ModeMsg_t) mode;
        mode.port = M(Port_t)(2);
        mode.rs232 = true;
        f.inject(mode);
        QCOMPARE(f.row("physicalTreeWidget", "COM3")->text(5), QString("RS-232"));
        f.reportSerial(2, 57600);
        const struct {
            const char* port;
            const char* mode;
            const char* device;
        } rows[] = {{"COM1", "RS-232", "Hobrak"}, {"COM2", "RS-232", "Auxiliary"},
                    {"COM3", "RS-422", "Auxiliary"}, {"COM4", "RS-422", "Auxiliary"}};
        for (const auto& r : rows) {
            QTreeWidgetItem* item = f.row("physicalTreeWidget", r.port);
            QVERIFY2(item, r.port);
            QCOMPARE(item->text(5), QString(r.mode));
            QCOMPARE(item->text(6), QString(r.device));
        }
        QCOMPARE(f.row("physicalTreeWidget", "COM3")->text(1), QString("57600"));
        f.page.resize(760, 420);
        screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-port-configuration");
    }

    void usbModeFixedOnlyOverUsb1()
    {
        const struct {
            unsigned active;
            bool changeable;
        } rows[] = {{4, false}, {5, true}, {0, true}};
        for (const auto& r : rows) {
            portPage_t f;
            f.inject(report(&M(UsbModeMsg_t)::mode, M(UsbMode_t)(0)));
            f.reportActive(r.active);
            QCOMPARE(f.usbCombo()->isEnabled(), r.changeable);
            f.usbCombo()->setCurrentIndex(1);
            f.seam.clearSent();
            apply(f.page);
            int n = 0;
            const auto sent = lastSent<M(UsbModeMsg_t)>(f, &n);
            QCOMPARE(n, r.changeable ? 1 : 0);
            if (n)
                QCOMPARE(unsigned(sent.mode), 1u);
        }
        // Before the mode is known nothing is sent.
        portPage_t f;
        f.reportActive(0);
        f.seam.clearSent();
        apply(f.page);
        QVERIFY(sentTypes(f).isEmpty());
    }

    void dialogsSendTheFamilysRecords()
    {
        portPage_t f;
        f.reportActive(0);
        f.reportSerial(1, 38400);
        PXQ_N(UiPhysicalPortConfigDialog_t) physical(f.dev, &f.page);
        physical.setPort(M(Port_t)(1));
        physical.setRs232Mode(false);
        QCOMPARE(physical.findChild<QLabel*>("serialRs232ModeLabel")->text(), QString("RS-422"));
        M(SerialPortConfig_t) c;
        c.baud = 600;  // not offered: no choice until the operator picks one
        physical.setConfig(c);
        QCOMPARE(physical.findChild<QComboBox*>("baudCombo")->currentIndex(), -1);
        physical.findChild<QComboBox*>("baudCombo")->setCurrentText("19200");
        f.seam.clearSent();
        QMetaObject::invokeMethod(&physical, "submit");
        const auto sent = lastSent<M(SerialPortConfigMsg_t)>(f);
        QCOMPARE(unsigned(sent.port), 1u);
        QCOMPARE(sent.config.baud, 19200u);

        PXQ_N(UiVirtualPortConfigDialog_t) vcom(f.dev, &f.page);
        vcom.setPort(M(Port_t)(6));
        auto* modeCombo = vcom.findChild<QComboBox*>("modeCombo");
        modeCombo->setCurrentIndex(1);  // TCP
        QVERIFY(!vcom.findChild<QLineEdit*>("remoteAddressLineEdit")->isEnabled());
        modeCombo->setCurrentIndex(0);
        QVERIFY(vcom.findChild<QLineEdit*>("remoteAddressLineEdit")->isEnabled());
        vcom.findChild<QLineEdit*>("remoteAddressLineEdit")->setText("10.0.0.7");
        vcom.findChild<QLineEdit*>("remotePortLineEdit")->setText("5000");
        vcom.findChild<QLineEdit*>("localPortLineEdit")->setText("5001");
        f.seam.clearSent();
        QMetaObject::invokeMethod(&vcom, "submit");
        const auto v = lastSent<M(EthernetVcomMsg_t)>(f);
        QCOMPARE(unsigned(v.port), 6u);
        QCOMPARE(unsigned(v.config.mode), 0u);
        QCOMPARE(v.config.remotePort, std::uint16_t(5000));
        QCOMPARE(v.config.localPort, std::uint16_t(5001));
    }

    // The server's own port follows the active port's dialog; the receiver
    // gets no serial request.
    void activePortMovesTheServersPort()
    {
        portPage_t f;
        injectServerSerialSettings(f, 38400);
        f.reportActive(0);
        PXQ_N(UiPhysicalPortConfigDialog_t) physical(f.dev, &f.page);
        physical.setPort(M(Port_t)(0));
        physical.findChild<QComboBox*>("baudCombo")->setCurrentText("115200");
        f.seam.clearSent();
        QMetaObject::invokeMethod(&physical, "submit");
        int n = 0;
        lastSent<M(SerialPortConfigMsg_t)>(f, &n);
        QCOMPARE(n, 0);
        const auto requests = serverSerialRequests(f);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().cfg.speed, 115200u);
    }

    // Each warning moves the server's port to 115200 and names the rate
    // the link ran at that time, not the first warning's.
    void badBaudNamesTheCurrentRate()
    {
        portPage_t f;
        for (std::uint32_t baud : {9600u, 19200u}) {
            injectServerSerialSettings(f, baud);
            f.seam.clearSent();
            emit f.dev->badBaudDetected();
            const auto requests = serverSerialRequests(f);
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.first().cfg.speed, 115200u);
            auto* box = messageBox("badBaudBox");
            QVERIFY(box);
#ifdef VORN_MESSAGE_TORVEL
            QCOMPARE(box->windowTitle(), QString("Invalid TORVEL Baud Rate"));
#else
            QCOMPARE(box->windowTitle(), QString("Invalid PANNIX Baud Rate"));
#endif
            QVERIFY2(box->text().contains(QString("baud rate (%1) below the recommended minimum (115200)").arg(baud)),
                     qPrintable(box->text()));
            QVERIFY(box->text().endsWith(QString("current baud rate %1.").arg(baud)));
            box->done(QMessageBox::Ok);
        }
    }
};

} // namespace port_configuration_cases

using port_configuration_cases::portConfigurationTest;

SUITE_QTEST_CLASS(portConfigurationTest)
#include "portConfigurationTest.moc"
