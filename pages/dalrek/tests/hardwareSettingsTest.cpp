// The hardware settings page over the dalrek proxy: the USB mode locked
// while the application talks through the USB port, the logging buttons of
// each device, and a drive formatted only once the operator confirms.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiHardwareSettings.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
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

    // The format question now shown, if any.
    QMessageBox* question()
    {
        for (auto* box : page.findChildren<QMessageBox*>("formatConfirmBox"))
            if (box->isVisible())
                return box;
        return nullptr;
    }

    // Presses Format: the question it opens blocks nothing (no modal loop,
    // the page's other buttons still work); null when none opened.
    QMessageBox* askFormat(const char* name)
    {
        // A question in a modal loop of its own is closed, not waited on.
        bool blocking = false;
        QTimer::singleShot(0, &page, [&blocking] {
            if (auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                blocking = true;
                modal->reject();
            }
        });
        button(name)->click();
        QCoreApplication::processEvents();
        if (blocking)
            qWarning("the format question ran a modal loop");
        return blocking ? nullptr : question();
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

    // Format asks first, in a box that blocks nothing: Cancel or closing
    // sends nothing, Yes sends the file system the question named, even
    // when the list changed while it was open; each drive asks its own.
    void formatAsksFirst()
    {
        const struct {
            const char* what;
            const char* button;
            int device;
            QMessageBox::StandardButton answer;
            int changedTo;  // the list while the question is open, -1 untouched
            int sent;       // the file system sent, -1 none
        } rows[] = {
            {"USB, Cancel", "usbFormatButton", 0, QMessageBox::Cancel, -1, -1},
            {"USB, closed", "usbFormatButton", 0, QMessageBox::NoButton, -1, -1},
            {"USB, Yes", "usbFormatButton", 0, QMessageBox::Yes, -1, 2},
            {"USB, Yes after the list changed", "usbFormatButton", 0, QMessageBox::Yes, 0, 2},
            {"internal, Yes", "internalFormatButton", 1, QMessageBox::Yes, -1, 2},
        };
        for (const auto& r : rows) {
            pageFixture_t f;
            f.page.show();
            f.combo(r.device ? "internalFormatCombo" : "usbFormatCombo")->setCurrentIndex(2);
            f.seam.clearSent();
            QMessageBox* box = f.askFormat(r.button);
            QVERIFY2(box, r.what);
            QVERIFY2(box->text().contains(r.device ? "internal memory" : "USB drive"), qPrintable(box->text()));
            QVERIFY2(sentTypes(f).isEmpty(), r.what);
            if (r.device == 0 && r.answer == QMessageBox::Yes && r.changedTo < 0)
                screenshot(*box, "dalrek-format-confirm");
            // the page stays usable while the question is open
            f.button(r.device ? "internalStopButton" : "usbStopButton")->click();
            QCOMPARE(sentTypes(f), QList<unsigned>{dalrekLogCommandMsg_t::messageId});
            if (r.changedTo >= 0)
                f.combo(r.device ? "internalFormatCombo" : "usbFormatCombo")->setCurrentIndex(r.changedTo);
            if (r.answer == QMessageBox::NoButton)
                box->close();
            else
                box->button(r.answer)->click();
            QCoreApplication::processEvents();
            QVERIFY2(!box->isVisible(), r.what);
            int formats = 0;
            const auto m = lastSent<dalrekLogDriveFormatMsg_t>(f, &formats);
            QVERIFY2(formats == (r.sent < 0 ? 0 : 1), r.what);
            if (r.sent >= 0) {
                QCOMPARE(unsigned(m.device), unsigned(r.device));
                QCOMPARE(int(m.filesystem), r.sent);
            }
        }
        // A second Format asks again, once.
        pageFixture_t f;
        f.page.show();
        f.combo("usbFormatCombo")->setCurrentIndex(1);
        QMessageBox* first = f.askFormat("usbFormatButton");
        QVERIFY(first);
        first->button(QMessageBox::Cancel)->click();
        QMessageBox* again = f.askFormat("usbFormatButton");
        QVERIFY(again);
        QCOMPARE(f.page.findChildren<QMessageBox*>("formatConfirmBox").size(), 1);
    }
};

} // namespace hardware_settings_cases

using hardware_settings_cases::HardwareSettingsTest;

SUITE_QTEST_CLASS(HardwareSettingsTest)
#include "hardwareSettingsTest.moc"
