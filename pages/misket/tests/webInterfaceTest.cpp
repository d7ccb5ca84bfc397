// The web interface page through the real misket proxy: the enable switch
// (only through the receiver's physical ports, seeded once), and the
// package upload with its states and progress.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"
#include "usbListTestSupport.h"

#include "vorn-gui-misket/misketUiWebInterface.h"
#include "vorn-message-misket/misketMessages.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace web_interface_cases {

namespace {

// Puts the page on the fixture's proxy and plays the receiver: the helpers build a message and
// inject it, then a case reads the page's widgets or the messages the seam recorded. The base is
// built before the page and destroyed after it, so the page can use what the base owns for its
// whole life.
struct webFixture_t : proxyFixture_t {
    misketUiWebInterface_t page{dev};
    QTemporaryDir dir;

    // Widgets are found by object name, so a name changed in the page's form must change here too;
    // findChild gives null for an unknown name.
    QComboBox* combo() { return page.findChild<QComboBox*>("uiEnabledCombo"); }
    QString text(const char* name) { return page.findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    void enabled(bool on) { inject(report(&misketWebControlMsg_t::enabled, on)); }
    // Port numbers count from 0, so 3 is COM4 in the data rows below.
    void port(unsigned p) { inject(report(&misketActivePortMsg_t::port, misketPort_t(p))); }
    // Takes a bare number rather than the enum, so a case can also send a state the page ignores,
    // such as 7.
    void state(unsigned s, const std::string& description)
    {
        misketWebUiUploadStateMsg_t m;
        m.state = misketWebUiUploadState_t(s);
        m.description = description;
        inject(m);
    }
    // Calls the slot by name through the meta-object system, without pressing the select button.
    // The name and the QString argument must match the page's declaration, or invokeMethod returns
    // false and nothing runs.
    void startUpload(const QString& path) { QMetaObject::invokeMethod(&page, "startUpload", Q_ARG(QString, path)); }
};

} // namespace

// Holds no state of its own: each case builds its own fixture or dialog, so no case depends on
// what another left behind.
class webInterfaceTest : public QObject {
    Q_OBJECT
private slots:
    void switchOnlyThroughPhysicalPorts_data()
    {
        // The rows cover both sides of the limit: ports 4 and 5 are usable, 6 and 7 are not.
        QTest::addColumn<unsigned>("port");
        QTest::addColumn<bool>("usable");
        QTest::newRow("COM1") << 0u << true;
        QTest::newRow("COM4") << 3u << true;
        QTest::newRow("USB1") << 4u << true;
        QTest::newRow("USB2") << 5u << true;
        QTest::newRow("Bluetooth") << 6u << false;
        QTest::newRow("ETH1") << 7u << false;
        QTest::newRow("NTRIP client") << 17u << false;
    }
    void switchOnlyThroughPhysicalPorts()
    {
        QFETCH(unsigned, port);
        QFETCH(bool, usable);
        webFixture_t f;
        // The receiver reports "No" first, so choosing index 1 below is a real change that Apply
        // has to send.
        f.enabled(false);
        f.port(port);
        QCOMPARE(f.combo()->isEnabled(), usable);
        // isHidden reads the label's own flag. isVisible would be false here in every row, because
        // the page itself has not been shown.
        QCOMPARE(f.page.findChild<QLabel*>("warningLabel")->isHidden(), usable);
        // A disabled combo still accepts setCurrentIndex, so the unusable rows prove that Apply
        // sends nothing even when the list holds a changed choice.
        f.combo()->setCurrentIndex(1);
        // Drops what the page sent while it was being set up, leaving only Apply's messages to
        // compare.
        f.seam.clearSent();
        apply(f.page);
        if (usable)
            QCOMPARE(sentMismatch(f.seam, report(&misketWebControlMsg_t::enabled, true)), QString());
        else
            QCOMPARE(sentTypes(f), QList<unsigned>());
        if (port == 7) {
            f.page.resize(560, 420);
            screenshot(f.page, "misket_web_interface_eth");
        }
    }

    // Until the receiver has told its port and state, the switch stays off
    // and the port is asked for.
    void nothingKnownNothingSent()
    {
        webFixture_t f;
        QCOMPARE(f.text("uiEnabledLabel"), NoDataString);
        QVERIFY(!f.combo()->isEnabled());
        f.seam.clearSent();
        // The state alone does not open the switch. The page answers this report by querying type
        // 2, since the port is still missing.
        f.enabled(true);
        QVERIFY(!f.combo()->isEnabled());
        QCOMPARE(lastSent<misketQueryMsg_t>(f).requestedType, std::uint8_t(2));
        f.seam.clearSent();
        apply(f.page);
        QCOMPARE(sentTypes(f), QList<unsigned>());
        // Query works even while the switch is closed, and it asks for a different type than the
        // automatic query above.
        pressQuery(f.page);
        QCOMPARE(lastSent<misketQueryMsg_t>(f).requestedType, std::uint8_t(95));
    }

    void seededOnceByTheFirstReport()
    {
        webFixture_t f;
        f.port(4);
        // With only the port known, list and label must still agree that there is no state yet.
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        f.enabled(true);
        QCOMPARE(listsDisagreeingWithLabels(f.page), QStringList());
        QCOMPARE(f.text("uiEnabledLabel"), QString("Yes"));
        QCOMPARE(f.combo()->currentIndex(), 1);
        // A later report moves the label only. The list keeps index 1, so an operator's choice is
        // not overwritten by incoming reports.
        f.enabled(false);
        QCOMPARE(f.text("uiEnabledLabel"), QString("No"));
        QCOMPARE(f.combo()->currentIndex(), 1);
        // Reset copies the last reported state, now "No", into the list, which therefore goes from
        // 1 to 0.
        pressReset(f.page);
        QCOMPARE(f.combo()->currentIndex(), 0);
    }

    void uploadStatesAndProgress()
    {
        webFixture_t f;
        // A usable port and a known state come first; the select button is expected to be open
        // only after both.
        f.port(0);
        f.enabled(true);
        QVERIFY(f.button("selectPackageButton")->isEnabled());
        QVERIFY(!f.button("cancelUploadButton")->isEnabled());
        const QString path = f.dir.filePath("site.vwp");
        // The file must exist and be readable, or startUpload refuses it before sending anything.
        writeFile(path, "VWEBPKG1E");
        f.seam.clearSent();
        f.startUpload(path);
        QCOMPARE(f.text("uploadPackageLabel"), QString("site.vwp"));
        misketWebUiUploadCmdMsg_t start;
        // Command 0 starts an upload and carries the absolute path, while the page's label shows
        // only the file name. Command 1, used below, cancels.
        start.command = 0;
        start.path = QFileInfo(path).absoluteFilePath().toStdString();
        QCOMPARE(sentMismatch(f.seam, start), QString());

        // State 1 means running: the description becomes the status text and the two buttons swap,
        // so no second upload can be started.
        f.state(1, "Uploading index.html");
        QCOMPARE(f.text("uploadStatusLabel"), QString("Uploading index.html"));
        QVERIFY(!f.button("selectPackageButton")->isEnabled());
        QVERIFY(f.button("cancelUploadButton")->isEnabled());
        // The message carries a fraction, not a percentage: 0.5 appears as "50.00%" and sets the
        // bar to 50.
        f.inject(report(&misketWebUiUploadPercentMsg_t::percent, 0.5));
        QCOMPARE(f.text("uploadPercentLabel"), QString("50.00%"));
        QCOMPARE(f.page.findChild<QProgressBar*>("uploadProgressBar")->value(), 50);
        f.page.resize(560, 420);
        screenshot(f.page, "misket_web_interface_uploading");
        f.seam.clearSent();
        f.button("cancelUploadButton")->click();
        misketWebUiUploadCmdMsg_t cancel;
        cancel.command = 1;
        QCOMPARE(sentMismatch(f.seam, cancel), QString());
        // Clicking cancel only sends the command. The buttons change when the receiver reports a
        // new state, not at the click.
        QVERIFY(f.button("cancelUploadButton")->isEnabled());

        // State 0 ends the run: its description stays readable as the reason, and a new package
        // can be selected.
        f.state(0, "Upload failed: package damaged");
        QCOMPARE(f.text("uploadStatusLabel"), QString("Upload failed: package damaged"));
        QVERIFY(f.button("selectPackageButton")->isEnabled());
        QVERIFY(!f.button("cancelUploadButton")->isEnabled());
        f.state(1, "Uploading");
        // State 2 shows a fixed text, so the description "done" must not appear.
        f.state(2, "done");
        QCOMPARE(f.text("uploadStatusLabel"), QString("Upload Complete"));
        QVERIFY(f.button("selectPackageButton")->isEnabled());
        QVERIFY(!f.button("cancelUploadButton")->isEnabled());
        // An unknown state leaves the previous status text alone.
        f.state(7, "strange");
        QCOMPARE(f.text("uploadStatusLabel"), QString("Upload Complete"));
    }

    void usbDriveListsPackagesInRootAndUpdates()
    {
        QTemporaryDir drive;
        QDir().mkpath(drive.filePath("updates"));
        // Two of the four files qualify: the suffix is matched without regard to case, and both
        // the root and the updates folder are searched.
        for (const char* name : {"a.vwp", "updates/b.VWP", "c.srec", "updates/d.txt"})
            writeFile(drive.filePath(name), "x");
        misketUiUsbWebUiSelectDialog_t dialog(nullptr);
        dialog.scan(drive.path());
        auto* tree = dialog.findChild<QTreeWidget*>("treeWidget");
        // Polls for up to ten seconds while events are processed, because the list may fill after
        // scan has returned.
        QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 2, 10000);
        // Sorting makes the order independent of the order in which the scan found the files.
        // Column 0 holds the bare name, without "updates/".
        tree->sortItems(0, Qt::AscendingOrder);
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("a.vwp"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QString("b.VWP"));
    }

    // A path that cannot be read is named on the page and never sent.
    void unreadablePackagesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("missing") << "missing" << "does not exist";
        QTest::newRow("folder") << "folder" << "Cannot read";
    }
    void unreadablePackagesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        webFixture_t f;
        // "gone.vwp" is never written, and the folder case passes the temporary directory itself,
        // which exists but is no file to read.
        const QString path = kind == "missing" ? f.dir.filePath("gone.vwp") : f.dir.path();
        f.seam.clearSent();
        f.startUpload(path);
        QVERIFY2(f.text("uploadStatusLabel").contains(line), qPrintable(f.text("uploadStatusLabel")));
        QCOMPARE(sentTypes(f), QList<unsigned>());
    }

    // A drive that cannot be read is said so, not shown as an empty list.
    void usbListSaysAMissingDrive()
    {
        page_test::checkMissingDriveIsSaid<misketUiUsbWebUiSelectDialog_t>("misket-usb-web-list-no-drive");
    }
};

} // namespace web_interface_cases

using web_interface_cases::webInterfaceTest;

SUITE_QTEST_CLASS(webInterfaceTest)
#include "webInterfaceTest.moc"
