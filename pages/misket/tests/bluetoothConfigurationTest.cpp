// The Bluetooth page over the misket proxy: hidden behind its warning while
// the application talks over the receiver's Bluetooth port, the PIN never
// shown, and "Update PIN" refusing an empty or unusable PIN rather than
// silently removing the receiver's PIN.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-misket/misketUiBluetoothConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace bluetooth_configuration_cases {

namespace {

// enabled, pin and activePort each inject a one-field report, standing in for the receiver; the
// other helpers look widgets up by their object names.
struct pageFixture_t : proxyFixture_t {
    misketUiBluetoothConfiguration_t page{dev};

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QWidget* w(const char* name) { return page.findChild<QWidget*>(name); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    // Asks whether the widget would show if the page did; isVisible would be false whenever the
    // page itself is not on screen.
    bool shown(const char* name) { return w(name)->isVisibleTo(&page); }
    void enabled(bool on) { inject(report(&misketBluetoothStateMsg_t::enabled, on)); }
    void pin(const std::string& p) { inject(report(&misketBluetoothPinMsg_t::pin, p)); }
    void activePort(unsigned port) { inject(report(&misketActivePortMsg_t::port, misketPort_t(port))); }
};

} // namespace

class bluetoothConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    // Before any report the settings are visible and the warning is hidden, but the toggle button
    // and the PIN and operations groups are disabled until the adapter state is known.
    void emptyPage()
    {
        pageFixture_t f;
        for (const char* g : {"settingsGroup", "pinGroup", "operationsGroup", "buttonsGroup"})
            QVERIFY2(f.shown(g), g);
        QVERIFY(!f.shown("warningGroup"));
        for (const char* l : {"adapterEnabledLabel", "hardwareAddressLabel", "pinLabel"})
            QCOMPARE(f.text(l), NoDataString);
        QVERIFY(!f.button("toggleButton")->isEnabled());
        QVERIFY(!f.w("pinGroup")->isEnabled() && !f.w("operationsGroup")->isEnabled());
        f.seam.clearSent();
        pressQuery(f.page);
        QList<unsigned> asked;
        for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            asked << m.decode<misketQueryMsg_t>().requestedType;
        // The query asks for state, address and PIN in this order; comparing whole lists also
        // catches an extra or missing request.
        QCOMPARE(asked, (QList<unsigned>{misketBluetoothStateMsg_t::messageId, misketBluetoothAddressMsg_t::messageId,
                                         misketBluetoothPinMsg_t::messageId}));
    }

    void hiddenWhileOnTheBluetoothPort()
    {
        pageFixture_t f;
        f.enabled(true);
        // The adapter is on as well, so the groups vanish because of the port alone; the report
        // for com1 below brings them back on the same page.
        f.activePort(misket_bluetooth);
        for (const char* g : {"settingsGroup", "pinGroup", "operationsGroup", "buttonsGroup"})
            QVERIFY2(!f.shown(g), g);
        QVERIFY(f.shown("warningGroup"));
        f.page.resize(879, 538);
        screenshot(f.page, "misket-bluetooth-on-bluetooth-port");
        f.activePort(misket_com1);
        QVERIFY(f.shown("pinGroup") && !f.shown("warningGroup"));
    }

    void adapterStateAndCommands()
    {
        pageFixture_t f;
        f.enabled(false);
        QCOMPARE(f.text("adapterEnabledLabel"), NoString);
        QVERIFY(f.button("toggleButton")->isEnabled());
        QVERIFY(!f.w("pinGroup")->isEnabled() && !f.w("operationsGroup")->isEnabled());
        f.seam.clearSent();
        // The button asks for the opposite of the reported state: off was reported, so enabled is
        // sent as true.
        f.button("toggleButton")->click();
        QVERIFY(lastSent<misketBluetoothStateMsg_t>(f).enabled);
        // This report plays the receiver's answer, after which the PIN and operations groups must
        // be usable.
        f.enabled(true);
        QVERIFY(f.w("pinGroup")->isEnabled() && f.w("operationsGroup")->isEnabled());
        f.seam.clearSent();
        for (const char* b : {"resetAdapterButton", "disconnectButton", "disconnectClearButton"})
            f.button(b)->click();
        QList<unsigned> commands;
        for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId))
            commands << m.decode<misketBluetoothCommandMsg_t>().command;
        // Reset, disconnect and disconnect with clear map to commands 0, 1 and 2, in the order of
        // the clicks above.
        QCOMPARE(commands, (QList<unsigned>{0, 1, 2}));
        f.inject(report(&misketBluetoothAddressMsg_t::address, std::string("00:11:22:AA:BB:CC")));
        QCOMPARE(f.text("hardwareAddressLabel"), QString("00:11:22:AA:BB:CC"));
        // Markup in the receiver's text shows as it is.
        f.inject(report(&misketBluetoothAddressMsg_t::address, std::string("<b>00:11</b>")));
        // text() returns the same string in any format, so the format check is what shows that the
        // tags are not rendered.
        QCOMPARE(f.page.findChild<QLabel*>("hardwareAddressLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(f.text("hardwareAddressLabel"), QString("<b>00:11</b>"));
    }

    // The label tells merely whether a PIN is set; the reported 4711 goes into the edit, which
    // masks it. A later empty report changes the label but must not wipe the 1234 typed meanwhile.
    void pinIsNeverShown()
    {
        pageFixture_t f;
        f.enabled(true);
        f.pin("4711");
        auto* edit = f.page.findChild<QLineEdit*>("pinLineEdit");
        QCOMPARE(f.text("pinLabel"), QString("Set"));
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->text(), QString("4711"));
        edit->setText("1234");
        f.pin("");
        QCOMPARE(f.text("pinLabel"), QString("Not set"));
        QCOMPARE(edit->text(), QString("1234"));
        f.page.resize(879, 538);
        screenshot(f.page, "misket-bluetooth-configuration");
    }

    void updatePinChecksThePin()
    {
        // Lengths are tried at the edge, 16 characters accepted and 17 refused. A null error marks
        // a PIN that must be sent exactly once and unchanged.
        const struct {
            const char* pin;
            const char* error;
        } rows[] = {
            {"", "Bluetooth PIN must be 1 - 16 characters"},
            {"12345678901234567", "Bluetooth PIN must be 1 - 16 characters"},
            {"12,4", "Bluetooth PIN must not hold the character ,"},
            {"12\r\n", "Bluetooth PIN must not hold control characters or line breaks"},
            {"0000", nullptr},
            {"1234567890123456", nullptr},
        };
        for (const auto& r : rows) {
            pageFixture_t f;
            f.enabled(true);
            // A PIN is already set, so sending the empty row would have removed it.
            f.pin("9999");
            f.page.findChild<QLineEdit*>("pinLineEdit")->setText(r.pin);
            f.seam.clearSent();
            errorBoxCatcher_t catcher;
            f.button("updatePinButton")->click();
            QCoreApplication::processEvents();
            int n = 0;
            const auto sent = lastSent<misketBluetoothPinMsg_t>(f, &n);
            if (r.error) {
                QCOMPARE(catcher.lines, QStringList{r.error});
                QCOMPARE(n, 0);
            } else {
                QVERIFY(!catcher.seen);
                QCOMPARE(n, 1);
                QCOMPARE(sent.pin, std::string(r.pin));
            }
        }
        // Removing the PIN is its own button.
        pageFixture_t f;
        f.enabled(true);
        f.seam.clearSent();
        f.button("clearPinButton")->click();
        int n = 0;
        // An empty PIN is the removal request. The count of one is needed beside it, because the
        // empty string alone would not prove that a message went out.
        QCOMPARE(lastSent<misketBluetoothPinMsg_t>(f, &n).pin, std::string());
        QCOMPARE(n, 1);
    }
};

} // namespace bluetooth_configuration_cases

using bluetooth_configuration_cases::bluetoothConfigurationTest;

SUITE_QTEST_CLASS(bluetoothConfigurationTest)
#include "bluetoothConfigurationTest.moc"
