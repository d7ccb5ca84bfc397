// The Bluetooth page over the dalrek proxy: the toggle only once the state
// is known, the PIN checked before it is sent and never shown, the page
// hidden behind its warning while connected over Bluetooth.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiBluetoothConfiguration.h"

#include "vorn-common-qt/strings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace bluetooth_configuration_cases {

namespace {

// The lookups go by the object names in the page's form, and text() dereferences its result at
// once, so a name passed to it must belong to an existing QLabel.
struct pageFixture_t : proxyFixture_t {
    dalrekUiBluetoothConfiguration_t page{dev};
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    QWidget* widget(const char* name) { return page.findChild<QWidget*>(name); }
};

} // namespace

// Qt Test runs each private slot as a case of its own. Each case builds a fresh fixture, so no
// report or sent message carries over to the next.
class BluetoothConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void beforeReports()
    {
        pageFixture_t f;
        // isVisible() is false for children of a window that was not shown, so the visibility
        // checks below mean something only after show().
        f.page.show();
        QCOMPARE(f.text("adapterEnabledLabel"), NoDataString);
        QCOMPARE(f.text("hardwareAddressLabel"), NoDataString);
        QVERIFY(!f.button("toggleButton")->isEnabled());
        QVERIFY(f.widget("settingsGroup")->isVisible());
        QVERIFY(!f.widget("warningGroup")->isVisible());
    }

    void reportsAndCommands()
    {
        pageFixture_t f;
        f.inject(report(&dalrekBluetoothStateMsg_t::enabled, true));
        f.inject(report(&dalrekBluetoothAddressMsg_t::address, std::string("00:11:22:33:44:55")));
        f.inject(report(&dalrekBluetoothPinMsg_t::pin, std::string("1234")));
        f.page.show();
        QCOMPARE(f.text("adapterEnabledLabel"), YesString);
        QCOMPARE(f.text("hardwareAddressLabel"), QString("00:11:22:33:44:55"));
        QCOMPARE(f.page.findChild<QLabel*>("hardwareAddressLabel")->textFormat(), Qt::PlainText);
        QVERIFY(!f.text("pinLabel").contains("1234"));
        screenshot(f.page, "dalrek-bluetooth");
        f.seam.clearSent();
        f.button("toggleButton")->click();
        // The receiver reported the adapter as enabled, so one click on the toggle has to ask for
        // the opposite, false.
        QVERIFY(!lastSent<dalrekBluetoothStateMsg_t>(f).enabled);
        f.seam.clearSent();
        f.button("clearPinButton")->click();
        // Clearing the PIN uses the same message as updating it, with an empty string as the PIN.
        QVERIFY(lastSent<dalrekBluetoothPinMsg_t>(f).pin.empty());
        f.seam.clearSent();
        // The comma makes this PIN unacceptable: an error box must appear and no message may
        // leave.
        f.page.findChild<QLineEdit*>("pinLineEdit")->setText("12,34");
        // Must exist before the click, so that it is in place when the error box opens.
        errorBoxCatcher_t catcher;
        f.button("updatePinButton")->click();
        QCoreApplication::processEvents();
        QVERIFY(catcher.seen);
        QVERIFY(sentTypes(f).isEmpty());
        for (const char* b : {"resetAdapterButton", "disconnectButton", "disconnectClearButton"})
            f.button(b)->click();
        // Nothing was sent for the refused PIN, so the three messages come from the three buttons,
        // one each.
        QCOMPARE(sentTypes(f).size(), 3);
    }

    void hiddenOverBluetooth()
    {
        pageFixture_t f;
        f.page.show();
        // The page is already shown when the port report arrives, so this checks a live switch.
        // Port 3 swaps the settings and buttons for the warning, and port 0 brings the settings
        // back.
        f.inject(report(&dalrekActivePortMsg_t::port, dalrekPort_t(3)));
        QVERIFY(!f.widget("settingsGroup")->isVisible());
        QVERIFY(!f.widget("buttonsGroup")->isVisible());
        QVERIFY(f.widget("warningGroup")->isVisible());
        screenshot(f.page, "dalrek-bluetooth-warning");
        f.inject(report(&dalrekActivePortMsg_t::port, dalrekPort_t(0)));
        QVERIFY(f.widget("settingsGroup")->isVisible());
        QVERIFY(!f.widget("warningGroup")->isVisible());
    }
};

} // namespace bluetooth_configuration_cases

using bluetooth_configuration_cases::BluetoothConfigurationTest;

SUITE_QTEST_CLASS(BluetoothConfigurationTest)
#include "bluetoothConfigurationTest.moc"
