// The hardware settings page over the dalrek proxy: the USB mode locked
// while the application talks through the USB port, the logging buttons of
// each device, and a drive formatted only once the operator confirms.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiHardwareSettings.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace hardware_settings_cases {

namespace {

struct pageFixture_t : proxyFixture_t {
    dalrekUiHardwareSettings_t page{dev};
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }

    // Presses Format and answers the confirmation; true when one was asked.
    bool format(const char* name, QMessageBox::StandardButton answer)
    {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->objectName() == "formatConfirmBox") {
                asked = true;
                screenshot(*box, "dalrek-format-confirm");
                box->button(answer)->click();
            }
        });
        button(name)->click();
        return asked;
    }
};

} // namespace

class HardwareSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void beforeReports()
    {
        pageFixture_t f;
        f.page.show();
        QCoreApplication::processEvents();
        QCOMPARE(f.text("usbModeLabel"), NoDataString);
        QCOMPARE(f.text("autoStartLabel"), NoDataString);
        QCOMPARE(f.text("usbStatusLabel"), QString());
        auto* stack = f.page.findChild<QStackedWidget*>("stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QString("externalPage"));
        QVERIFY(!f.button("externalButton")->isVisible());
        QVERIFY(f.button("internalButton")->isVisible());
        screenshot(f.page, "dalrek-hardware-settings");
        f.seam.clearSent();
        apply(f.page);
        QVERIFY(sentTypes(f).isEmpty());
        f.button("internalButton")->click();
        QCOMPARE(stack->currentWidget()->objectName(), QString("internalPage"));
        QVERIFY(f.button("externalButton")->isVisible());
    }

    // Over the USB port the mode stays locked; another port unlocks it
    // without a new mode report.
    void usbModeLockedOverUsb()
    {
        pageFixture_t f;
        f.inject(report(&dalrekActivePortMsg_t::port, dalrekPort_t(2)));
        f.inject(report(&dalrekUsbModeMsg_t::mode, dalrekUsbMode_t(1)));
        f.inject(report(&dalrekLogAutoStartMsg_t::enabled, true));
        QCOMPARE(f.text("usbModeLabel"), QString("Serial Port"));
        QVERIFY(!f.combo("usbModeCombo")->isEnabled());
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(sentTypes(f), QList<unsigned>{dalrekLogAutoStartMsg_t::messageId});
        f.inject(report(&dalrekActivePortMsg_t::port, dalrekPort_t(0)));
        QVERIFY(f.combo("usbModeCombo")->isEnabled());
        f.combo("usbModeCombo")->setCurrentIndex(0);
        apply(f.page);
        QCOMPARE(int(lastSent<dalrekUsbModeMsg_t>(f).mode), 0);
    }

    void loggingButtonsAndTexts()
    {
        pageFixture_t f;
        dalrekLogStateMsg_t s;
        s.device = dalrekLogDevice_t(1);
        s.state = dalrekLogState_t(3);
        s.text = "<b>Logging</b>";
        f.inject(s);
        QCOMPARE(f.text("internalStatusLabel"), QString("<b>Logging</b>"));
        QCOMPARE(f.page.findChild<QLabel*>("internalStatusLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(f.text("usbStatusLabel"), QString());
        f.seam.clearSent();
        const char* buttons[] = {"usbStartButton", "usbStopButton", "usbPauseButton",
                                 "usbResumeButton", "usbForceButton", "usbCreateSigButton"};
        for (const char* b : buttons)
            f.button(b)->click();
        QList<unsigned> commands;
        for (const auto& m : f.seam.sentDeviceMessages(proxyFixture_t::portId)) {
            const auto c = m.decode<dalrekLogCommandMsg_t>();
            QCOMPARE(unsigned(c.device), 0u);
            commands << c.command;
        }
        QCOMPARE(commands, (QList<unsigned>{0, 1, 2, 3, 4, 5}));
    }

    // Format asks first: Cancel sends nothing, Yes sends the file system.
    void formatAsksFirst()
    {
        pageFixture_t f;
        f.page.show();
        f.combo("usbFormatCombo")->setCurrentIndex(2);
        f.seam.clearSent();
        QVERIFY(f.format("usbFormatButton", QMessageBox::Cancel));
        QVERIFY(sentTypes(f).isEmpty());
        QVERIFY(f.format("usbFormatButton", QMessageBox::Yes));
        const auto m = lastSent<dalrekLogDriveFormatMsg_t>(f);
        QCOMPARE(unsigned(m.device), 0u);
        QCOMPARE(unsigned(m.filesystem), 2u);
    }
};

} // namespace hardware_settings_cases

using hardware_settings_cases::HardwareSettingsTest;

SUITE_QTEST_CLASS(HardwareSettingsTest)
#include "hardwareSettingsTest.moc"
