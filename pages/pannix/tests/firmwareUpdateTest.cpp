// The firmware update page of the compact receivers through the real proxy:
// the family's port rule (COM and USB always, Ethernet only over TCP, no
// Bluetooth port), packages of product 8 chosen from a file or a USB drive
// and started through the proxy, and the family's texts.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"
#include "usbFirmwareTestSupport.h"

#include "vorn-gui-pannix/pxUiFirmwareSelection.h"
#include "vorn-gui-pannix/pxUiFirmwareUpdate.h"

#include "vorn-common-qt/usbDrive.h"
#include "vorn_common_qt_gui/usbDriveSelectDialog.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace firmware_update_cases {

namespace {

#ifdef VORN_MESSAGE_TORVEL
const char* const familyWord = "torvel";
const QString upperWord = "TORVEL";
const QString titleWord = "Torvel";
#else
const char* const familyWord = "pannix";
const QString upperWord = "PANNIX";
const QString titleWord = "Pannix";
#endif

using page_t = PXQ_N(UiFirmwareUpdate_t);

bool onPackagePage(QWidget& page)
{
    auto* stack = page.findChild<QStackedWidget*>("stackedWidget");
    return stack->currentWidget() == page.findChild<QWidget*>("packagePage");
}

// A component of the given product and version.
QByteArray component(std::uint8_t type, std::uint8_t product, std::uint8_t major)
{
    hobrak_test::package_style_t style = hobrak_test::quintar_style;
    style.product = product;
    style.version[0] = major;
    return QByteArray::fromStdString(hobrak_test::fw_component_as(style, type, 0x1000u * (type + 1u), 4));
}

QStringList column(QTreeWidget* t, int c)
{
    QStringList out;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        out << t->topLevelItem(i)->text(c);
    return out;
}

template <typename W>
W* anyWidget(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name)
            if (auto* t = qobject_cast<W*>(w))
                return t;
    return nullptr;
}

struct pageFixture_t : proxyFixture_t {
    page_t page{dev};
    QTemporaryDir dir;

    QTreeWidget* rows() { return page.findChild<QTreeWidget*>("packageTreeWidget"); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    void connectedOn(unsigned port) { inject(report(&M(ActivePortMsg_t)::port, M(Port_t)(port))); }

    // One file: NAV of the misket product 7 (major 7), NAV and BOOT1 of
    // product 8 (major 8). Product 8 keeps the last two.
    QString mixedFile()
    {
        const QString path = dir.filePath("mixed.srec");
        writeFile(path, component(2, 7, 7) + component(2, 8, 8) + component(0, 8, 8));
        return path;
    }
    // The same components as single-component files of a folder.
    QString mixedFolder()
    {
        const QString pkg = dir.filePath("pkg");
        QDir().mkpath(pkg);
        writeFile(pkg + "/a_nav7.srec", component(2, 7, 7));
        writeFile(pkg + "/b_nav8.srec", component(2, 8, 8));
        writeFile(pkg + "/c_boot8.srec", component(0, 8, 8));
        return pkg;
    }
    // "Select Package" without a USB drive manager: the file dialog, and
    // the path chosen in it.
    QFileDialog* openFileDialog()
    {
        button("selectPackageButton")->click();
        QFileDialog* d = nullptr;
        [&] { QTRY_VERIFY((d = shownTopLevel<QFileDialog>("pathDialog"))); }();
        return d;
    }
};

} // namespace

class firmwareUpdateTest : public QObject {
    Q_OBJECT
private slots:
    // The page leaves its disabled mode for COM1 - USB2, and for ETH1 -
    // ETH8 only over a TCP link; port 6 is ETH1 here (on a misket receiver
    // it is Bluetooth and never allowed).
    void portRule_data()
    {
        QTest::addColumn<int>("port");  // -1: not reported
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("COM1") << 0 << false << true;
        QTest::newRow("USB2") << 5 << false << true;
        QTest::newRow("USB1 over TCP") << 4 << true << true;
        QTest::newRow("ETH1 over TCP") << 6 << true << true;
        QTest::newRow("ETH8 over TCP") << 13 << true << true;
        QTest::newRow("ETH1 over a serial server port") << 6 << false << false;
        QTest::newRow("ETH8 over a serial server port") << 13 << false << false;
        QTest::newRow("no port over TCP") << 14 << true << false;
        QTest::newRow("not reported over TCP") << -1 << true << false;
    }
    void portRule()
    {
        QFETCH(int, port);
        QFETCH(bool, tcp);
        QFETCH(bool, enabled);
        remoteController_t controller;
        testSeam_t seam(&controller);
        seam.addPort(5, tcp ? "tcp" : "ttyS5", tcp ? portKindNet : portKindSerial);
        if (tcp)
            injectNetLink(seam, 5, vorn_wire::net_tcp_connect);
        auto* dev = qobject_cast<PXQ_PROXY*>(seam.loadDevice(5, familyWord));
        QVERIFY(dev);
        page_t page(dev);
        QCOMPARE(page.objectName(), QString(familyWord) + "UiFirmwareUpdate");
        QVERIFY(!onPackagePage(page));
        if (port >= 0)
            seam.injectDeviceMessage(5, report(&M(ActivePortMsg_t)::port, M(Port_t)(port)));
        QCOMPARE(onPackagePage(page), enabled);
        if (port == 6 && !tcp) {
            page.resize(600, 560);
            screenshot(page, QString(familyWord) + "-firmware-update-disabled");
        }
    }

    // A package of the family's product, from one file or a folder, chosen
    // through the page's own file dialog: the product 7 NAV is left out,
    // and the update goes through the proxy under the port lock.
    void productEightPackageStartsThroughTheProxy_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("one file") << false;
        QTest::newRow("folder") << true;
    }
    void productEightPackageStartsThroughTheProxy()
    {
        QFETCH(bool, folder);
        pageFixture_t f;
        f.connectedOn(0);
        for (const char* box : {"groupBox_13", "groupBox_16"})
            QCOMPARE(f.page.findChild<QGroupBox*>(box)->title(), titleWord + " Firmware Update");
        QFileDialog* dialog = f.openFileDialog();
        QCOMPARE(dialog->windowTitle(), "Open " + upperWord + " Firmware");
        QCOMPARE(dialog->nameFilters(), QStringList({upperWord + " Firmware Files (*.srec)", "All Files (*)"}));
        const QString path = folder ? f.mixedFolder() : f.mixedFile();
        emit dialog->fileSelected(path);
        dialog->reject();

        QCOMPARE(column(f.rows(), 0), QStringList({"NAV", "BOOT1"}));
        QCOMPARE(column(f.rows(), 1), QStringList({"8.2.3", "8.2.3"}));
        f.page.resize(600, 560);
        screenshot(f.page, QString(familyWord) + "-firmware-update-package");

        f.seam.clearSent();
        f.button("startUpdateButton")->click();
        QCOMPARE(lockRequests(f), QList<unsigned>({2}));
        QCOMPARE(sentTypes(f), QList<unsigned>());
        injectLock(f, 2);
        int count = 0;
        const auto m = lastSent<M(FirmwareUpdateMsg_t)>(f, &count);
        QCOMPARE(count, 1);
        QCOMPARE(m.components.size(), 2);
        QCOMPARE(int(m.components[0].component), 2);
        QCOMPARE(int(m.components[1].component), 0);
        if (folder) {
            QCOMPARE(m.path, std::string());
            QCOMPARE(QString::fromStdString(m.components[0].file), path + "/b_nav8.srec");
            QCOMPARE(QString::fromStdString(m.components[1].file), path + "/c_boot8.srec");
        } else {
            // Indexes within the file: the product 7 NAV is number 0.
            QCOMPARE(QString::fromStdString(m.path), path);
            QCOMPARE(m.components[0].index, 1u);
            QCOMPARE(m.components[1].index, 2u);
        }

        // The driver's result and the power cycle, as on every family.
        f.seam.clearSent();
        injectFwuFraction(f, 0.5);
        QCOMPARE(f.page.findChild<QLabel*>("percentLabel")->text(), QString("50.00%"));
        injectFwuState(f, 2, "Firmware update complete");
        QCOMPARE(lockRequests(f), QList<unsigned>({0}));
        auto* box = shownTopLevel<QMessageBox>("firmwareSuccessBox");
        QVERIFY(box);
        f.seam.clearSent();
        box->close();
        QCOMPARE(lastSent<M(ShutdownMsg_t)>(f).action, std::uint8_t(1));
    }

    void invalidPackageNamesTheFamily()
    {
        pageFixture_t f;
        f.connectedOn(4);
        const QString path = f.dir.filePath("notes.txt");
        writeFile(path, "hello\n");
        QFileDialog* dialog = f.openFileDialog();
        emit dialog->fileSelected(path);
        dialog->reject();
        auto* box = shownTopLevel<QMessageBox>("invalidPackageBox");
        QVERIFY(box);
        QCOMPARE(box->text(), "The selected path does not appear to contain valid " + upperWord + " firmware");
        screenshot(*box, QString(familyWord) + "-firmware-invalid-package");
        box->done(QMessageBox::Ok);
        QTRY_VERIFY(shownTopLevel<QFileDialog>("pathDialog"));
        shownTopLevel<QFileDialog>("pathDialog")->reject();
        QCOMPARE(f.rows()->topLevelItemCount(), 0);
    }


    // Every folder of a drive gets the whole-package check (the table of
    // folders is shared by the families).
    void usbFoldersAreCheckedWhole()
    {
        page_test::checkUsbFoldersCheckedWhole<PXQ_N(UiUsbFirmwareSelectDialog_t)>(
            [](std::uint8_t type) { return component(type, 8, 8); }, 8,
            QString(familyWord) + "-usb-firmware-folders");
    }

    // With a USB drive manager the page asks for a drive, and the drive's
    // list is scanned with product code 8: the package file keeps the
    // product 8 NAV, and a single-component file is no package. (Last: the
    // manager stays for the rest of the process.)
    void usbDriveScanUsesTheFamilysProduct()
    {
        QTemporaryDir media;
        QDir().mkpath(media.filePath("stick/updates"));
        writeFile(media.filePath("stick/updates/mixed.srec"),
                  component(2, 7, 7) + component(2, 8, 8) + component(0, 8, 8));
        writeFile(media.filePath("stick/lonely.srec"), component(2, 8, 8));
        usbDriveManager_t* manager = usbDriveManager_t::create();
        manager->setMediaRoots({media.path()}, false);
        manager->refresh();
        QCOMPARE(manager->drives().size(), 1);

        pageFixture_t f;
        f.connectedOn(0);
        f.button("selectPackageButton")->click();
        usbDriveSelectDialog_t* drives = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<usbDriveSelectDialog_t*>(w); d && d->isVisible())
                drives = d;
        QVERIFY(drives);
        emit drives->driveSelected(manager->drives().first());
        auto* usb = anyWidget<PXQ_N(UiUsbFirmwareSelectDialog_t)>(QString(familyWord) + "UiUsbFirmwareSelectDialog");
        QVERIFY(usb);
        auto* count = usb->findChild<QLabel*>("packageCountLabel");
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("1 firmware package(s) found"), 10000);
        QTRY_VERIFY(!usb->isScanning());
        auto* tree = usb->findChild<QTreeWidget*>("treeWidget");
        QStringList row;
        for (int c = 0; c < 4; ++c)
            row << tree->topLevelItem(0)->text(c);
        QCOMPARE(row, QStringList({"mixed.srec", "8.2.3", "", "8.2.3"}));
        tree->setCurrentItem(tree->topLevelItem(0));
        usb->resize(640, 300);
        screenshot(*usb, QString(familyWord) + "-usb-firmware-select");
        usb->findChild<QPushButton*>("selectPackageButton")->click();
        QCOMPARE(column(f.rows(), 0), QStringList({"NAV", "BOOT1"}));
        QCOMPARE(f.page.findChild<QLabel*>("packageLabel")->text(), QString("mixed.srec"));
    }
};

} // namespace firmware_update_cases

using firmware_update_cases::firmwareUpdateTest;

SUITE_QTEST_CLASS(firmwareUpdateTest)
#include "firmwareUpdateTest.moc"
