// The web interface page of the compact receivers through the real proxy:
// the switch only through COM1 - USB2 (port 6 is ETH1 here), the upload
// with the family's texts, and the USB drive's package list.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"
#include "usbListTestSupport.h"

#include "vorn-gui-pannix/pxUiWebInterface.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace web_interface_cases {

namespace {

#ifdef VORN_MESSAGE_TORVEL
const QString familyWord = "torvel";
const QString upperWord = "TORVEL";
#else
const QString familyWord = "pannix";
const QString upperWord = "PANNIX";
#endif

struct webFixture_t : proxyFixture_t {
    PXQ_N(UiWebInterface_t) page{dev};
    QTemporaryDir dir;

    QComboBox* combo() { return page.findChild<QComboBox*>("uiEnabledCombo"); }
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    void enabled(bool on) { inject(report(&M(WebControlMsg_t)::enabled, on)); }
    void port(unsigned p) { inject(report(&M(ActivePortMsg_t)::port, M(Port_t)(p))); }
    void state(unsigned s, const std::string& description)
    {
        M(WebUiUploadStateMsg_t) m;
        m.state = M(WebUiUploadState_t)(s);
        m.description = description;
        inject(m);
    }
};

} // namespace

class webInterfaceTest : public QObject {
    Q_OBJECT
private slots:
    // Walking the ports in one page: the switch is offered only through
    // COM1 - COM4, USB1 and USB2 (port 6 is ETH1 here, Bluetooth on a
    // misket receiver), and Apply sends nothing through the others.
    void switchOnlyThroughPhysicalPorts()
    {
        webFixture_t f;
        QCOMPARE(f.page.objectName(), familyWord + "UiWebInterface");
        f.enabled(false);
        f.combo()->setCurrentIndex(1);
        QList<bool> offered, warned;
        QList<int> sent;
        for (unsigned port = 0; port <= 14; ++port) {
            f.port(port);
            offered << f.combo()->isEnabled();
            warned << !f.page.findChild<QLabel*>("warningLabel")->isHidden();
            f.seam.clearSent();
            apply(f.page);
            sent << sentTypes(f).size();
            if (port == 6) {
                f.page.resize(560, 420);
                screenshot(f.page, familyWord + "-web-interface-eth");
            }
        }
        QList<bool> physical;
        for (unsigned port = 0; port <= 14; ++port)
            physical << (port <= 5);
        QCOMPARE(offered, physical);
        for (int i = 0; i < physical.size(); ++i) {
            QCOMPARE(warned[i], !physical[i]);
            QCOMPARE(sent[i], physical[i] ? 1 : 0);
        }
        f.port(4);
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(lastSent<M(WebControlMsg_t)>(f).enabled, true);
    }

    // The family's note and file dialog; a chosen package goes to the
    // driver with its full path, and the upload's states show.
    void uploadWithTheFamilysTexts()
    {
        webFixture_t f;
        f.port(0);
        f.enabled(true);
        QCOMPARE(f.text("noteLabel"),
                 "Note: Uploading a " + upperWord +
                     " Web Interface can take up to 5 minutes and will interrupt the functionality of the receiver.  "
                     "During the upload, the receiver will be restarted twice.");
        f.button("selectPackageButton")->click();
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = shownTopLevel<QFileDialog>("pathDialog")));
        QCOMPARE(dialog->windowTitle(), "Open " + upperWord + " Web UI Package");
        QCOMPARE(dialog->nameFilters(), QStringList({upperWord + " Web UI Packages (*.vwp)", "All Files (*)"}));
        const QString path = f.dir.filePath("site.vwp");
        writeFile(path, "VWEBPKG1E");
        f.seam.clearSent();
        emit dialog->fileSelected(path);
        dialog->reject();
        QCOMPARE(f.text("uploadPackageLabel"), QString("site.vwp"));
        const auto start = lastSent<M(WebUiUploadCmdMsg_t)>(f);
        QCOMPARE(start.command, std::uint8_t(0));
        QCOMPARE(QString::fromStdString(start.path), QFileInfo(path).absoluteFilePath());

        f.state(1, "Uploading index.html");
        f.inject(report(&M(WebUiUploadPercentMsg_t)::percent, 0.25));
        QCOMPARE(f.text("uploadStatusLabel"), QString("Uploading index.html"));
        QCOMPARE(f.text("uploadPercentLabel"), QString("25.00%"));
        QVERIFY(!f.button("selectPackageButton")->isEnabled());
        QVERIFY(f.button("cancelUploadButton")->isEnabled());
        f.page.resize(560, 420);
        screenshot(f.page, familyWord + "-web-interface-uploading");
        f.seam.clearSent();
        f.button("cancelUploadButton")->click();
        QCOMPARE(lastSent<M(WebUiUploadCmdMsg_t)>(f).command, std::uint8_t(1));
        f.state(2, "done");
        QCOMPARE(f.text("uploadStatusLabel"), QString("Upload Complete"));
        QVERIFY(f.button("selectPackageButton")->isEnabled());
    }

    void usbDriveListsPackagesInRootAndUpdates()
    {
        QTemporaryDir drive;
        QDir().mkpath(drive.filePath("updates"));
        for (const char* name : {"a.vwp", "updates/b.VWP", "c.srec", "updates/d.txt", "profile_1.pannix"})
            writeFile(drive.filePath(name), "x");
        PXQ_N(UiUsbWebUiSelectDialog_t) dialog(nullptr);
        QCOMPARE(dialog.objectName(), familyWord + "UiUsbWebUiSelectDialog");
        dialog.scan(drive.path());
        auto* tree = dialog.findChild<QTreeWidget*>("treeWidget");
        QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 2, 10000);
        QTRY_VERIFY(!dialog.isScanning());
        tree->sortItems(0, Qt::AscendingOrder);
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("a.vwp"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QString("b.VWP"));
        QSignalSpy chosen(&dialog, &PXQ_N(UiUsbWebUiSelectDialog_t)::packageSelected);
        tree->setCurrentItem(tree->topLevelItem(1));
        dialog.findChild<QPushButton*>("selectButton")->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toString(), drive.filePath("updates/b.VWP"));
    }

    // A drive that cannot be read is said so, not shown as an empty list.
    void usbListSaysAMissingDrive()
    {
        page_test::checkMissingDriveIsSaid<PXQ_N(UiUsbWebUiSelectDialog_t)>(familyWord + "-usb-web-list-no-drive");
    }
};

} // namespace web_interface_cases

using web_interface_cases::webInterfaceTest;

SUITE_QTEST_CLASS(webInterfaceTest)
#include "webInterfaceTest.moc"
