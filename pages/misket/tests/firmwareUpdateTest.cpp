// The firmware update page through the real misket proxy: packages made
// here (a folder of single-component files, one file of several, broken
// ones), the port lock around the update, the driver's progress and result.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"
#include "usbFirmwareTestSupport.h"

#include "vorn-gui-misket/misketUiFirmwareSelection.h"
#include "vorn-gui-misket/misketUiFirmwareUpdate.h"
#include "vorn-message-misket/misketMessages.h"

#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace firmware_update_cases {

namespace {

// The page on a proxy device, with a temporary folder for the packages that is removed together
// with the fixture.
struct pageFixture_t : proxyFixture_t {
    misketUiFirmwareUpdate_t page{dev};
    QTemporaryDir dir;

    // Finds a child of the page by type and object name. A missing one ends the program with its
    // name in the message, so callers can use the result unchecked.
    template <typename W = QWidget>
    W* w(const char* name)
    {
        auto* x = page.findChild<W*>(name);
        if (!x)
            qFatal("no widget %s", name);
        return x;
    }
    QString text(const char* name) { return w<QLabel>(name)->text(); }
    QPushButton* button(const char* name) { return w<QPushButton>(name); }
    // Compares the stacked widget's current page with the package page; false means the update's
    // progress and instructions are showing instead.
    bool onPackagePage() { return w<QStackedWidget>("stackedWidget")->currentWidget() == w("packagePage"); }
    QTreeWidget* rows() { return w<QTreeWidget>("packageTreeWidget"); }
    QPushButton* ok() { return w<QDialogButtonBox>("progressButtonBox")->button(QDialogButtonBox::Ok); }

    // Reports the receiver's active port, which is what decides whether the page offers the
    // package controls.
    void connectedOn(unsigned port) { inject(report(&misketActivePortMsg_t::port, misketPort_t(port))); }
    // Hands the path straight to the selector, as if it had been picked, so no file dialog has to
    // be driven.
    void choose(const QString& path) { page.findChild<misketUiFirmwareSelector_t*>()->handleFileSelected(path); }
    // Three single-component files (BOOT1, NAV, PIOAPP) in a folder.
    QString folderPackage()
    {
        const QString pkg = dir.filePath("pkg3");
        QDir().mkpath(pkg);
        writeFile(pkg + "/a_boot1.srec", component(0));
        // The upper-case ending checks that file names match regardless of case, and the readme
        // below that other files are passed over without spoiling the package.
        writeFile(pkg + "/b_nav.SREC", component(2));
        writeFile(pkg + "/c_pioapp.srec", component(6));
        writeFile(pkg + "/readme.txt", "not firmware");
        return pkg;
    }
    QString uflPackage()
    {
        const QString path = dir.filePath("all.srec");
        // The components simply follow one another in the file, so their order here is the order
        // of the rows and of the indexes in the update message.
        writeFile(path, component(0) + component(2) + component(6));
        return path;
    }
    // Start pressed, the lock granted: the update message the page sent.
    misketFirmwareUpdateMsg_t startGranted(int* count = nullptr)
    {
        // Clearing first means that count and the returned message belong to this start alone.
        // Start must be enabled, since a click on a disabled button does nothing and no update
        // would go out.
        seam.clearSent();
        button("startUpdateButton")->click();
        injectLock(*this, 2);
        return lastSent<misketFirmwareUpdateMsg_t>(*this, count);
    }
};

// The texts of one column from the top row down, so a comparison checks the number and order of
// the rows as well as their contents.
QStringList column(QTreeWidget* t, int c)
{
    QStringList out;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        out << t->topLevelItem(i)->text(c);
    return out;
}

} // namespace

// Each case builds its own page and proxy, so no lock, package or progress carries over from one
// case to the next.
class firmwareUpdateTest : public QObject {
    Q_OBJECT
private slots:
    void disabledUntilConnectedThroughAnAllowedPort_data()
    {
        QTest::addColumn<unsigned>("port");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("COM1") << 0u << true;
        QTest::newRow("USB2") << 5u << true;
        QTest::newRow("Bluetooth") << 6u << false;
        // The same port number 7 is accepted in the next case, where the link is a TCP Connect
        // one; here the port report alone is not enough.
        QTest::newRow("ETH1 over a serial server port") << 7u << false;
        QTest::newRow("NTRIP client") << 17u << false;
    }
    void disabledUntilConnectedThroughAnAllowedPort()
    {
        QFETCH(unsigned, port);
        QFETCH(bool, enabled);
        pageFixture_t f;
        // Before any port is reported the page is already on its instructions, with OK off, so
        // nothing can be started or dismissed.
        QVERIFY(!f.onPackagePage());
        QCOMPARE(f.text("instructionsLabel"),
                 QString("Firmware updates must be performed over the receiver's serial, USB, or TCP interfaces."));
        QVERIFY(!f.ok()->isEnabled());
        f.connectedOn(port);
        QCOMPARE(f.onPackagePage(), enabled);
        if (port == 6)
            screenshot(f.page, "misket_firmware_update_disabled");
    }

    // Ethernet only over a TCP Connect link, the one network link the
    // driver updates over; another link says why Start is not possible.
    void ethernetOnlyOverTcpConnect_data()
    {
        QTest::addColumn<int>("protocol");
        // Empty where the update is allowed; otherwise the exact status text expected.
        QTest::addColumn<QString>("why");
        QTest::newRow("TCP Connect") << int(vorn_wire::net_tcp_connect) << QString();
        QTest::newRow("TCP Listen") << int(vorn_wire::net_tcp_listen)
                                    << "Start is not possible over this TCP Listen link: an update over the network "
                                       "needs a TCP Connect link";
        QTest::newRow("UDP") << int(vorn_wire::net_udp)
                             << "Start is not possible over this UDP link: an update over the network needs a TCP "
                                "Connect link";
    }
    void ethernetOnlyOverTcpConnect()
    {
        QFETCH(int, protocol);
        QFETCH(QString, why);
        // Built by hand instead of with the fixture, because this case needs a network port whose
        // link protocol it can set and later change.
        remoteController_t controller;
        testSeam_t seam(&controller);
        seam.addPort(5, "tcp", portKindNet);
        // The protocol is reported before the device is loaded, so it is known by the time the
        // page is built and hears of port 7.
        injectNetLink(seam, 5, vorn_wire::net_protocol_t(protocol));
        auto* dev = qobject_cast<remoteMisketDevice_t*>(seam.loadDevice(5, "misket"));
        QVERIFY(dev);
        misketUiFirmwareUpdate_t page(dev);
        seam.injectDeviceMessage(5, report(&misketActivePortMsg_t::port, misketPort_t(7)));
        const QString shown = page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName();
        QCOMPARE(shown, why.isEmpty() ? QString("packagePage") : QString("progressPage"));
        if (!why.isEmpty()) {
            QCOMPARE(page.findChild<QLabel*>("statusLabel")->text(), why);
            page.resize(600, 560);
            if (protocol == vorn_wire::net_udp)
                screenshot(page, "misket_firmware_update_udp_link");
            // the link changed to TCP Connect: Start becomes possible
            injectNetLink(seam, 5, vorn_wire::net_tcp_connect);
            // The new link report is enough by itself: the active port is not reported again
            // before the page changes.
            QCOMPARE(page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
                     QString("packagePage"));
        }
    }

    // A folder of single-component files: one row each, with its file; the
    // update goes out only once the port is locked, each component with
    // its own file and no package path.
    void folderPackageRunsUnderTheLock()
    {
        pageFixture_t f;
        f.connectedOn(0);
        // A permitted port is not enough for Start; a package must be chosen too.
        QVERIFY(!f.button("startUpdateButton")->isEnabled());
        const QString pkg = f.folderPackage();
        f.choose(pkg);
        QCOMPARE(f.text("packageLabel"), QString("pkg3"));
        // Three rows from four files: the readme gets none.
        QCOMPARE(column(f.rows(), 0), QStringList({"BOOT1", "NAV", "PIOAPP"}));
        QCOMPARE(column(f.rows(), 1), QStringList({"1.2.3", "1.2.3", "1.2.3"}));
        QCOMPARE(column(f.rows(), 2), QStringList({YesString, YesString, YesString}));
        QVERIFY(f.button("startUpdateButton")->isEnabled());
        f.page.resize(600, 560);
        screenshot(f.page, "misket_firmware_update_package");

        // Forgets the messages from connecting and choosing, so the checks below see just what the
        // click caused.
        f.seam.clearSent();
        f.button("startUpdateButton")->click();
        // The click asks for the lock with state 2 and sends the device nothing yet, though the
        // page has already moved to the progress view with OK off.
        QCOMPARE(lockRequests(f), QList<unsigned>({2}));
        QCOMPARE(sentTypes(f), QList<unsigned>());
        QVERIFY(!f.onPackagePage());
        QVERIFY(!f.ok()->isEnabled());
        QCOMPARE(column(f.w<QTreeWidget>("statusTreeWidget"), 0), QStringList({"BOOT1", "NAV", "PIOAPP"}));

        injectLock(f, 2);
        int count = 0;
        const auto m = lastSent<misketFirmwareUpdateMsg_t>(f, &count);
        QCOMPARE(count, 1);
        // An empty package path tells this form apart from the single file of several components,
        // where the path is set and the component files are empty.
        QCOMPARE(m.path, std::string());
        QCOMPARE(m.components.size(), 3);
        const QStringList files = {"a_boot1.srec", "b_nav.SREC", "c_pioapp.srec"};
        const int types[] = {0, 2, 6};
        for (int i = 0; i < 3; ++i) {
            // The index counts within a component's own file, so it is 0 for all three.
            QCOMPARE(m.components[i].index, 0u);
            QCOMPARE(int(m.components[i].component), types[i]);
            QCOMPARE(QString::fromStdString(m.components[i].file), pkg + "/" + files[i]);
        }
        // A second lock report during the run does not start it again.
        injectLock(f, 2);
        // Nothing was cleared since the first grant, so a second start would make this count 2.
        lastSent<misketFirmwareUpdateMsg_t>(f, &count);
        QCOMPARE(count, 1);

        // Progress as the driver reports it.
        injectFwuFraction(f, 0.25);
        QCOMPARE(f.text("percentLabel"), QString("25.00%"));
        // The bar counts hundredths of a percent: a fraction of 0.25 is 2500 on the bar and
        // "25.00%" on the label.
        QCOMPARE(f.w<QProgressBar>("progressBar")->value(), 2500);
        misketFirmwareUpdateProgressMsg_t progress;
        // The report leaves out PIOAPP, so its status cell must stay empty while status 2 shows as
        // success and 1 as in progress.
        progress.components = {{misketFirmwareComponent_t(0), misketFirmwareUpdateStatus_t(2)},
                               {misketFirmwareComponent_t(2), misketFirmwareUpdateStatus_t(1)}};
        f.inject(progress);
        QCOMPARE(column(f.w<QTreeWidget>("statusTreeWidget"), 2),
                 QStringList({"Success", "In progress", QString()}));
        // State 1 means the driver is still running: the text changes, but the port stays locked
        // and no box appears.
        injectFwuState(f, 1, "Loading NAV");
        QCOMPARE(f.text("statusLabel"), QString("Loading NAV"));
        QVERIFY(!shownTopLevel<QMessageBox>("firmwareSuccessBox"));
        QVERIFY(!lockRequests(f).contains(0));
        f.page.resize(600, 560);
        screenshot(f.page, "misket_firmware_update_progress");

        // The driver's success: unlocked, OK back, the box; closing the box
        // (OK or the window's close) power-cycles the receiver.
        f.seam.clearSent();
        injectFwuState(f, 2, "Firmware update complete");
        QCOMPARE(f.text("statusLabel"), QString("Firmware update complete"));
        // The percentage goes back to zero at the end instead of staying at its last value.
        QCOMPARE(f.text("percentLabel"), QString("0.00%"));
        // State 0 gives the port back. It goes out as soon as the driver reports success, before
        // the user has answered the box.
        QCOMPARE(lockRequests(f), QList<unsigned>({0}));
        QVERIFY(f.ok()->isEnabled());
        QCOMPARE(f.text("instructionsLabel"), QString("Firmware update complete.  Cycle power to the receiver."));
        auto* box = shownTopLevel<QMessageBox>("firmwareSuccessBox");
        QVERIFY(box);
        QCOMPARE(box->text(), QString("Firmware update complete.  Press OK to power cycle the receiver"));
        screenshot(*box, "misket_firmware_update_success_box");
        // Drops the unlock, so the comparison below sees just what closing the box sends.
        f.seam.clearSent();
        box->close();
        // An empty mismatch text means that the sent message equals the one built here, a shutdown
        // with action 1 and no delay.
        QCOMPARE(sentMismatch(f.seam, [] {
                     misketShutdownMsg_t s;
                     s.action = 1;
                     s.delay = 0;
                     return s;
                 }()),
                 QString());
        f.ok()->click();
        QVERIFY(f.onPackagePage());
    }

    // One file with three components: empty component paths, the file as
    // the package path.
    void singleFileOfSeveralComponents()
    {
        pageFixture_t f;
        // Another permitted port than the 0 used in the other package cases.
        f.connectedOn(4);
        const QString path = f.uflPackage();
        f.choose(path);
        QCOMPARE(column(f.rows(), 0), QStringList({"BOOT1", "NAV", "PIOAPP"}));
        const auto m = f.startGranted();
        QCOMPARE(m.path, path.toStdString());
        QCOMPARE(m.components.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // Here the index is the component's place in the shared file: 0, 1 and 2 for BOOT1,
            // NAV and PIOAPP.
            QCOMPARE(m.components[i].index, std::uint32_t(i));
            QCOMPARE(m.components[i].file, std::string());
        }
    }

    void toggledRowsStayOut()
    {
        pageFixture_t f;
        f.connectedOn(0);
        f.choose(f.folderPackage());
        // The toggle button acts on the current row, so a row has to be selected first; row 1 is
        // NAV.
        f.rows()->setCurrentItem(f.rows()->topLevelItem(1));
        QVERIFY(f.button("toggleComponentButton")->isEnabled());
        f.button("toggleComponentButton")->click();
        QCOMPARE(column(f.rows(), 2), QStringList({YesString, NoString, YesString}));
        const auto m = f.startGranted();
        QCOMPARE(m.components.size(), 2);
        // Component 6 is PIOAPP, now second: the row switched off is left out of the message and
        // the others keep their order.
        QCOMPARE(int(m.components[1].component), 6);
        // No result was reported, so OK is still off; enabling it by hand is a short way back to
        // the package page.
        f.ok()->setEnabled(true);
        f.ok()->click();
        // Double-clicks toggle too; every row off disables Start.
        for (int i : {0, 2}) {
            // Rows 0 and 2 are the ones still on. Row 1 is skipped, since another toggle would
            // switch it back on.
            f.rows()->setCurrentItem(f.rows()->topLevelItem(i));
            emit f.rows()->itemDoubleClicked(f.rows()->topLevelItem(i), 0);
        }
        QCOMPARE(column(f.rows(), 2), QStringList({NoString, NoString, NoString}));
        QVERIFY(!f.button("startUpdateButton")->isEnabled());
    }

    // A failed update shows the driver's text in red, unlocks, offers the
    // power cycle, and the same package can be run again.
    void failureShowsTheDriversTextAndAllowsARetry()
    {
        pageFixture_t f;
        f.connectedOn(0);
        f.choose(f.uflPackage());
        f.startGranted();
        f.seam.clearSent();
        injectFwuState(f, 1, "Scanning firmware package");
        // The driver has got past scanning and is loading a component, so the failure that follows
        // counts as one that may have changed the receiver. With the scanning text alone, as in
        // the next case, no power cycle is offered.
        injectFwuState(f, 1, "NAV: Loading data");
        injectFwuState(f, 0, "NAV: checksum mismatch (code 7)");
        QCOMPARE(f.text("statusLabel"), QString("NAV: checksum mismatch (code 7)"));
        QVERIFY(f.w<QLabel>("statusLabel")->styleSheet().contains("#ff0000"));
        QVERIFY(f.w<QLabel>("instructionsLabel")->styleSheet().contains("#ff0000"));
        // A failure releases the port just as a success does; otherwise the retry below would
        // start from a port still held.
        QCOMPARE(lockRequests(f), QList<unsigned>({0}));
        auto* box = shownTopLevel<QMessageBox>("firmwareFailureBox");
        QVERIFY(box);
        f.page.resize(600, 560);
        screenshot(f.page, "misket_firmware_update_failed");
        f.seam.clearSent();
        box->button(QMessageBox::Ok)->click();
        // OK in the failure box sends the same kind of shutdown as after a success, again without
        // delay.
        QCOMPARE(lastSent<misketShutdownMsg_t>(f).delay, 0u);
        f.ok()->click();
        QVERIFY(f.onPackagePage());
        // The package is kept after the failure, so Start is available without choosing it again.
        QVERIFY(f.button("startUpdateButton")->isEnabled());
        int count = 0;
        f.startGranted(&count);
        QCOMPARE(count, 1);
        // The old failure text stays after the restart, because the driver has not reported
        // anything for the new run yet.
        QCOMPARE(f.text("statusLabel"), QString("NAV: checksum mismatch (code 7)"));
    }

    // A failure while the driver still checks the package (or refuses the
    // port) reached nothing on the receiver: no power cycle is offered or
    // sent, and the update can be run again.
    void failureBeforeTheReceiverWasToldAnythingDoesNotRebootIt_data()
    {
        // The texts the driver reports between the start and the failure; none at all when it
        // refuses the port.
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QString>("failure");
        QTest::newRow("package cut short") << QStringList{"Scanning firmware package"}
                                           << "Error reading all.srec: line 9: the file ends inside a component";
        QTest::newRow("port refused") << QStringList{} << "Invalid port for update";
    }
    void failureBeforeTheReceiverWasToldAnythingDoesNotRebootIt()
    {
        QFETCH(QStringList, running);
        QFETCH(QString, failure);
        pageFixture_t f;
        f.connectedOn(0);
        f.choose(f.uflPackage());
        f.startGranted();
        for (const QString& t : running)
            injectFwuState(f, 1, t.toStdString());
        // Removes the update message itself from the record, so the empty list below speaks for
        // the failure alone.
        f.seam.clearSent();
        injectFwuState(f, 0, failure.toStdString());
        QCOMPARE(f.text("statusLabel"), failure);
        QCOMPARE(f.text("instructionsLabel"),
                 QString("The update did not start; the receiver was not changed.  Correct the problem and retry."));
        // This is what sets the case apart from a failure during loading, where the box appears
        // and its OK sends a shutdown.
        QVERIFY(!shownTopLevel<QMessageBox>("firmwareFailureBox"));
        QCOMPARE(sentTypes(f), QList<unsigned>());  // the unlock aside, nothing; no shutdown
        QVERIFY(f.ok()->isEnabled());
        if (running.isEmpty()) {
            f.page.resize(600, 560);
            screenshot(f.page, "misket_firmware_update_not_started");
        }
        f.ok()->click();
        QVERIFY(f.onPackagePage());
    }

    void refusedLockSendsNothing()
    {
        pageFixture_t f;
        f.connectedOn(0);
        f.choose(f.uflPackage());
        f.seam.clearSent();
        f.button("startUpdateButton")->click();
        // A lock report of 0 in answer to the request for 2 is the refusal. The page shows it as a
        // failure and turns OK on, so the user can leave.
        injectLock(f, 0);
        QCOMPARE(f.text("statusLabel"), QString("Unable to lock port"));
        QVERIFY(f.w<QLabel>("statusLabel")->styleSheet().contains("#ff0000"));
        QVERIFY(f.ok()->isEnabled());
        QCOMPARE(sentTypes(f), QList<unsigned>());
        // A late grant after the refusal starts nothing either.
        injectLock(f, 2);
        QCOMPARE(sentTypes(f), QList<unsigned>());
    }

    // Anything that is not a whole, readable package warns, names the
    // problem and leaves Start off.
    // A drive's packages: a file of several components and a folder of
    // single-component files, in the root and in its updates folder; a
    // single-component file alone is not a package.
    void usbDriveListsItsPackages()
    {
        QTemporaryDir drive;
        // Of the files in the root this one alone counts as a package. With the folder under
        // updates that makes the two expected below.
        writeFile(drive.filePath("all.srec"), component(0) + component(2) + component(6));
        writeFile(drive.filePath("lonely.srec"), component(2));
        writeFile(drive.filePath("notes.txt"), "x");
        QDir().mkpath(drive.filePath("updates/pkg"));
        writeFile(drive.filePath("updates/pkg/boot2.srec"), component(1));
        writeFile(drive.filePath("updates/pkg/pioboot1.srec"), component(4));
        misketUiUsbFirmwareSelectDialog_t dialog(nullptr);
        dialog.scan(drive.path(), 7);
        auto* count = dialog.findChild<QLabel*>("packageCountLabel");
        // Results arrive through the event loop, so the count is polled; a plain comparison right
        // after scan() could come too early.
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("2 firmware package(s) found"), 10000);
        QTRY_VERIFY(!dialog.isScanning());
        auto* tree = dialog.findChild<QTreeWidget*>("treeWidget");
        // Sorting by path makes the row numbers independent of the order in which the scan found
        // the packages: "all.srec" is row 0 and "pkg" row 1.
        tree->sortItems(0, Qt::AscendingOrder);
        // Path, BOOT1, BOOT2, NAV, PIOBOOT1, PIOBOOT2, PIOAPP.
        QStringList all, pkg;
        // A component's column holds its version if the package has it and is empty if not, so
        // pkg, made of types 1 and 4, fills the BOOT2 and PIOBOOT1 columns.
        for (int c = 0; c < 7; ++c) {
            all << tree->topLevelItem(0)->text(c);
            pkg << tree->topLevelItem(1)->text(c);
        }
        QCOMPARE(all, QStringList({"all.srec", "1.2.3", "", "1.2.3", "", "", "1.2.3"}));
        QCOMPARE(pkg, QStringList({"pkg", "", "1.2.3", "", "1.2.3", "", ""}));
        auto* select = dialog.findChild<QPushButton*>("selectPackageButton");
        // Nothing is selected after a scan, so the button stays off until a row becomes current.
        QVERIFY(!select->isEnabled());
        tree->setCurrentItem(tree->topLevelItem(1));
        QVERIFY(select->isEnabled());
        dialog.resize(640, 300);
        screenshot(dialog, "misket_usb_firmware_select");
        QSignalSpy chosen(&dialog, &misketUiUsbFirmwareSelectDialog_t::packageSelected);
        select->click();
        QCOMPARE(chosen.count(), 1);
        // The caller owns the package it takes. It can be taken once: the second call below
        // returns null.
        std::unique_ptr<misketUiFirmwarePackage_t> p(dialog.takePackage());
        QVERIFY(p);
        QCOMPARE(p->records.size(), 2);
        QVERIFY(!p->isUfl());
        QVERIFY(!dialog.takePackage());
        // A drive that cannot be read says so.
        dialog.scan(drive.filePath("gone"), 7);
        // Checked without waiting, so the message has to be set before scan() returns.
        QVERIFY(count->text().contains("cannot be read"));
    }

    // A folder on a drive is checked whole, as one chosen in the file
    // dialog is: a damaged component leaves the folder out of the list.
    void usbDriveLeavesOutDamagedFolders()
    {
        QTemporaryDir drive;
        QDir().mkpath(drive.filePath("updates/good"));
        QDir().mkpath(drive.filePath("updates/bad"));
        // One component is enough when it lies in a folder under updates, although the same kind
        // of file alone in the root is not listed.
        writeFile(drive.filePath("updates/good/boot2.srec"), component(1));
        writeFile(drive.filePath("updates/bad/a_boot1.srec"), component(0));
        QByteArray nav = component(2);
        // In an S3 record the type takes 2 characters, the byte count 2 and the address 8, so
        // offset 12 is the first data digit. Swapping it for a different digit leaves the line
        // well formed but at odds with its checksum.
        nav[nav.indexOf("S3") + 12] = nav[nav.indexOf("S3") + 12] == '0' ? '1' : '0';
        writeFile(drive.filePath("updates/bad/b_nav.srec"), nav);
        misketUiUsbFirmwareSelectDialog_t dialog(nullptr);
        dialog.scan(drive.path(), 7);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isScanning(), 10000);
        QCoreApplication::processEvents();  // the last files the scan posted
        auto* tree = dialog.findChild<QTreeWidget*>("treeWidget");
        // The bad folder is left out even though its BOOT1 file is intact: one damaged file is
        // enough.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("good"));
        QCOMPARE(dialog.findChild<QLabel*>("packageCountLabel")->text(), QString("1 firmware package(s) found"));
    }


    // Every folder of a drive gets the whole-package check (the table of
    // folders is shared by the families).
    void usbFoldersAreCheckedWhole()
    {
        // The shared check supplies the folders and the expectations; this family adds its dialog
        // and the way to make its components.
        page_test::checkUsbFoldersCheckedWhole<misketUiUsbFirmwareSelectDialog_t>(
            [](std::uint8_t type) { return component(type); }, 7, "misket-usb-firmware-folders");
    }

    void invalidPackagesWarnAndCannotStart_data()
    {
        QTest::addColumn<QString>("kind");
        // What the warning's details must mention. Rows without a text check just the box, its
        // fixed wording and the unchanged page.
        QTest::addColumn<QString>("problem");
        QTest::newRow("text file") << "text" << QString();
        QTest::newRow("missing path") << "missing" << "does not exist";
        QTest::newRow("damaged file in a folder") << "damaged" << "b_nav.srec cannot be read as firmware";
        QTest::newRow("file cut short") << "cut" << QString();
    }
    void invalidPackagesWarnAndCannotStart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        pageFixture_t f;
        f.connectedOn(0);
        // The "missing" row has no branch below, so its path is passed on without ever being
        // created.
        QString path = f.dir.filePath("x");
        if (kind == "text") {
            path += ".txt";
            writeFile(path, "hello\n");
        } else if (kind == "damaged") {
            QDir().mkpath(path);
            // An intact first file, so that the refusal can be put down to the NAV file, which the
            // warning must name.
            writeFile(path + "/a_boot1.srec", component(0));
            QByteArray nav = component(2);
            nav[nav.indexOf("S3") + 12] = nav[nav.indexOf("S3") + 12] == '0' ? '1' : '0';
            writeFile(path + "/b_nav.srec", nav);
        } else if (kind == "cut") {
            path += ".srec";
            const QByteArray all = component(0) + component(2);
            // BOOT1 comes first and the 30 bytes are dropped from the end, so a file that starts
            // well is still refused as a whole.
            writeFile(path, all.left(all.size() - 30));
        }
        f.choose(path);
        auto* box = shownTopLevel<QMessageBox>("invalidPackageBox");
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Invalid Firmware Package"));
        QCOMPARE(box->text(), QString("The selected path does not appear to contain valid Misket firmware"));
        QVERIFY2(box->informativeText().contains(problem), qPrintable(box->informativeText()));
        // No part of a refused package is kept: there are no rows, the label reads "(none)" and
        // Start stays off.
        QCOMPARE(f.rows()->topLevelItemCount(), 0);
        QCOMPARE(f.text("packageLabel"), QString("(none)"));
        QVERIFY(!f.button("startUpdateButton")->isEnabled());
        if (kind == "damaged")
            screenshot(*box, "misket_firmware_invalid_package");
        // Closing the warning offers the file dialog again.
        box->close();
        // The file dialog may open some time after the box has closed, so it is waited for.
        QTRY_VERIFY(shownTopLevel<QFileDialog>("pathDialog"));
        // Dismissed so that no open dialog is left behind for the next row's search among the
        // top-level windows.
        shownTopLevel<QFileDialog>("pathDialog")->reject();
    }
};

} // namespace firmware_update_cases

using firmware_update_cases::firmwareUpdateTest;

// The moc output is included below because a class with Q_OBJECT defined in a source file needs
// its meta-object code compiled after the class, in the same file.
SUITE_QTEST_CLASS(firmwareUpdateTest)
#include "firmwareUpdateTest.moc"
