// The dalrek web-interface page over the dalrek proxy: switched only while
// the server talks through COM1, COM2 or USB and only once reported, the
// upload's state and progress as the proxy reports them, and the packages
// of a USB drive's root and updates folder.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"
#include "usbListTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiWebInterface.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace web_interface_cases {

namespace {

// Builds the page over the proxy that the base fixture supplies as dev. Bases are constructed
// before members and destroyed after them, so the proxy is there before the page and outlives it.
struct webPage_t : proxyFixture_t {
    dalrekUiWebInterface_t page{dev};

    // The name must be that of a label in the page: findChild returns null for an unknown name,
    // and the result is used unchecked.
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QComboBox* enabledCombo() { return page.findChild<QComboBox*>("uiEnabledCombo"); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    // Plays an upload report into the proxy; tests then read the outcome from the page's own
    // widgets.
    void state(dalrekWebUiUploadState_t s, const char* description)
    {
        dalrekWebUiUploadStateMsg_t m;
        m.state = s;
        m.description = description;
        inject(m);
    }
};

} // namespace

class dalrekWebInterfaceTest : public QObject {
    Q_OBJECT
private slots:
    void switchedOnlyThroughComOrUsb()
    {
        const struct {
            dalrekPort_t port;
            bool usable;
        } rows[] = {{dalrek_com1, true},  {dalrek_com2, true},  {dalrek_usb, true},
                    {dalrek_bluetooth, false}, {dalrek_eth1, false}, {dalrek_ntrip, false}};
        for (const auto& r : rows) {
            // A new fixture for each row, so no port or enabled state carries over from the row
            // before.
            webPage_t f;
            f.inject(report(&dalrekActivePortMsg_t::port, r.port));
            f.inject(report(&dalrekWebControlMsg_t::enabled, true));
            QCOMPARE(f.text("uiEnabledLabel"), QString("Yes"));
            QCOMPARE(f.enabledCombo()->isEnabled(), r.usable);
            // The page is never shown here, so isVisible() would be false for every row;
            // isVisibleTo() asks whether the label would appear if the page were shown.
            QCOMPARE(f.page.findChild<QLabel*>("warningLabel")->isVisibleTo(&f.page), !r.usable);
            // Drops whatever was sent up to this point, so the count below covers Apply alone.
            f.seam.clearSent();
            apply(f.page);
            int n = 0;
            lastSent<dalrekWebControlMsg_t>(f, &n);
            QCOMPARE(n, r.usable ? 1 : 0);
        }
    }

    // The reverse order of the case above: the enabled state arrives while the port is still
    // unknown. The combo stays disabled and Apply sends no control message.
    void reportBeforeThePortAsksForThePort()
    {
        webPage_t f;
        f.seam.clearSent();
        f.inject(report(&dalrekWebControlMsg_t::enabled, false));
        QVERIFY(!f.enabledCombo()->isEnabled());
        // The log was cleared after construction, so this query was prompted by the report itself.
        QCOMPARE(unsigned(lastSent<dalrekQueryMsg_t>(f).requestedType), unsigned(dalrekActivePortMsg_t::messageId));
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY(!sentTypes(f).contains(dalrekWebControlMsg_t::messageId));
    }

    void uploadFollowsTheProxy()
    {
        webPage_t f;
        f.state(dalrekWebUiUploadState_t::in_progress, "Uploading files");
        QCOMPARE(f.text("uploadStatusLabel"), QString("Uploading files"));
        QVERIFY(!f.button("selectPackageButton")->isEnabled());
        QVERIFY(f.button("cancelUploadButton")->isEnabled());
        // The percent field carries a fraction: 0.125 reads as 12.50% in the label, while the
        // integer progress bar shows 12.
        f.inject(report(&dalrekWebUiUploadPercentMsg_t::percent, 0.125));
        QCOMPARE(f.text("uploadPercentLabel"), QString("12.50%"));
        QCOMPARE(f.page.findChild<QProgressBar*>("uploadProgressBar")->value(), 12);
        f.page.resize(560, 420);
        screenshot(f.page, "dalrek-web-interface");
        // A state value of 5 must leave the page as it was: "odd" does not appear and the upload
        // can still be cancelled.
        f.state(dalrekWebUiUploadState_t(5), "odd");
        QCOMPARE(f.text("uploadStatusLabel"), QString("Uploading files"));
        QVERIFY(f.button("cancelUploadButton")->isEnabled());
        // On completion the page shows its own wording, not the description "done" from the
        // report.
        f.state(dalrekWebUiUploadState_t::complete, "done");
        QCOMPARE(f.text("uploadStatusLabel"), QString("Upload Complete"));
        QVERIFY(f.button("selectPackageButton")->isEnabled());
        QVERIFY(!f.button("cancelUploadButton")->isEnabled());
    }

    void usbDriveListsRootAndUpdates()
    {
        QTemporaryDir drive;
        QDir().mkpath(drive.filePath("updates"));
        // Two of the four files qualify: the .dwp suffix matches in either case, while .vwp and
        // .txt are left out.
        for (const char* name : {"root.dwp", "updates/new.DWP", "updates/misket.vwp", "notes.txt"})
            writeFile(drive.filePath(name), "x");
        dalrekUiUsbWebUiSelectDialog_t dialog(nullptr);
        dialog.scan(drive.path());
        auto* tree = dialog.findChild<QTreeWidget*>("treeWidget");
        // Rows may arrive after scan() returns, so this runs the event loop until both are there,
        // for at most 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 2, 10000);
        QTRY_VERIFY(!dialog.isScanning());
        // Sorting fixes the order whichever folder was read first; new.DWP precedes root.dwp and
        // is listed without its folder.
        tree->sortItems(0, Qt::AscendingOrder);
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("new.DWP"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QString("root.dwp"));
    }

    // A drive that cannot be read is said so, not shown as an empty list.
    void usbListSaysAMissingDrive()
    {
        page_test::checkMissingDriveIsSaid<dalrekUiUsbWebUiSelectDialog_t>("dalrek-usb-web-list-no-drive");
    }
};

} // namespace web_interface_cases

using web_interface_cases::dalrekWebInterfaceTest;

SUITE_QTEST_CLASS(dalrekWebInterfaceTest)
#include "webInterfaceTest.moc"
