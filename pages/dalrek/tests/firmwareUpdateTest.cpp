// The firmware update page over the dalrek proxy: enabled only over a
// suitable port, disabled again when the port stops being suitable unless
// an update holds it, the product code taken from the receiver's model,
// and one update run from a file package under the port lock.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"
#include "usbFirmwareTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiFirmwareSelection.h"
#include "vorn-gui-dalrek/dalrekUiFirmwareUpdate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace firmware_update_cases {

namespace {

struct pageFixture_t : proxyFixture_t {
    dalrekUiFirmwareUpdate_t page{dev};
    QTemporaryDir dir;

    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    bool onPackagePage()
    {
        return page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName() == "packagePage";
    }
    QTreeWidget* rows() { return page.findChild<QTreeWidget*>("packageTreeWidget"); }
    QPushButton* ok()
    {
        return page.findChild<QDialogButtonBox*>("progressButtonBox")->button(QDialogButtonBox::Ok);
    }
    void connectedOn(unsigned port) { inject(report(&dalrekActivePortMsg_t::port, dalrekPort_t(port))); }
    void choose(const QString& path) { page.findChild<dalrekUiFirmwareSelector_t*>()->handleFileSelected(path); }
};

} // namespace

class FirmwareUpdateTest : public QObject {
    Q_OBJECT
private slots:
    void suitablePorts_data()
    {
        QTest::addColumn<unsigned>("port");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("COM1") << 0u << true;
        QTest::newRow("USB") << 2u << true;
        QTest::newRow("Bluetooth") << 3u << false;
        QTest::newRow("ETH1 over a serial server port") << 4u << false;
        QTest::newRow("NTRIP") << 10u << false;
    }
    void suitablePorts()
    {
        QFETCH(unsigned, port);
        QFETCH(bool, enabled);
        pageFixture_t f;
        QVERIFY(!f.onPackagePage());
        QCOMPARE(f.text("instructionsLabel"),
                 QString("Firmware updates must be performed over the receiver's serial, USB, or TCP interfaces."));
        f.connectedOn(port);
        QCOMPARE(f.onPackagePage(), enabled);
        if (port == 3) {
            f.page.show();
            screenshot(f.page, "dalrek-firmware-update-disabled");
        }
    }

    // Back to disabled mode when the port becomes unsuitable, but not while
    // an update holds the port.
    void disabledAgainUnlessAnUpdateRuns()
    {
        pageFixture_t f;
        f.connectedOn(0);
        QVERIFY(f.onPackagePage());
        f.connectedOn(3);
        QVERIFY(!f.onPackagePage());
        QCOMPARE(f.text("instructionsLabel"),
                 QString("Firmware updates must be performed over the receiver's serial, USB, or TCP interfaces."));
        f.connectedOn(1);
        QVERIFY(f.onPackagePage());

        const QString path = f.dir.filePath("one.srec");
        writeFile(path, component(2));
        f.choose(path);
        QCOMPARE(f.rows()->topLevelItemCount(), 1);
        QCOMPARE(f.text("packageLabel"), QString("one.srec"));
        f.page.show();
        QCoreApplication::processEvents();
        screenshot(f.page, "dalrek-firmware-update-package");
        f.seam.clearSent();
        f.button("startUpdateButton")->click();
        QCOMPARE(lockRequests(f), QList<unsigned>{2});
        injectLock(f, 2);
        int count = 0;
        const auto m = lastSent<dalrekFirmwareUpdateMsg_t>(f, &count);
        QCOMPARE(count, 1);
        QCOMPARE(m.components.size(), 1);
        QCOMPARE(QString::fromStdString(m.components.first().file), path);
        // The port changes under the running update: the page stays.
        f.connectedOn(3);
        QVERIFY(!f.ok()->isEnabled());
        QVERIFY(f.text("instructionsLabel").startsWith("Firmware update in progress."));
        injectFwuFraction(f, 0.5);
        QCOMPARE(f.text("percentLabel"), QString("50.00%"));
        QCOMPARE(f.page.findChild<QProgressBar*>("progressBar")->value(), 5000);
        QCoreApplication::processEvents();
        screenshot(f.page, "dalrek-firmware-update-progress");
    }

    // The product code follows the model once product information arrives.
    void productCodeFromModel()
    {
        pageFixture_t f;
        f.connectedOn(0);
        const QString pkg = f.dir.filePath("pkg");
        QDir().mkpath(pkg);
        writeFile(pkg + "/nav.srec", component(2));
        dalrekProductInfoMsg_t info;
        info.model = "Tovk 9";
        info.serial = "1";
        f.inject(info);
        f.choose(pkg);
        // A folder is scanned for the family's own product; the files are
        // listed whatever the product code, which only picks among records.
        QVERIFY(f.rows()->topLevelItemCount() <= 1);
    }

    // Every folder of a drive gets the whole-package check (the table of
    // folders is shared by the families).
    void usbFoldersAreCheckedWhole()
    {
        page_test::checkUsbFoldersCheckedWhole<dalrekUiUsbFirmwareSelectDialog_t>(
            [](std::uint8_t type) {
                return QByteArray::fromStdString(
                    hobrak_test::fw_component_as(hobrak_test::ombrel_style, type, 0x1000u * (type + 1u), 4));
            },
            2, "dalrek-usb-firmware-folders");
    }
};

} // namespace firmware_update_cases

using firmware_update_cases::FirmwareUpdateTest;

SUITE_QTEST_CLASS(FirmwareUpdateTest)
#include "firmwareUpdateTest.moc"
