// The USB flash-drive logging page through the real Hemisphere proxy: the
// drive's state and what it enables, the file list, the new-file, overwrite,
// append and close requests, and the RINEX output set-up.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiUsbLogging.h"
#include "vorn-gui-hemisphere/usbLoggingNewFileDialog.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace usb_logging_cases {

namespace {

// Plays the receiver to the USB logging page: reports on the drive, its free space, the open file
// and the directory are injected through the proxy, and the requests the page makes in return are
// decoded from the fixture's seam. A connected report makes the page ask for the rest and opens
// the new-file button; closing needs an open file as well, and overwriting or appending a selected
// row. openRequests also clears the seam, so each call covers the time since the last clear. The
// six names stand in the order of the button texts checked in noDriveState.
const char* const actionButtons[] = {"queryButton", "openNewFileButton", "closeFileButton", "overwriteButton",
                                     "appendButton", "rinexButton"};

// M comes from the member pointer and V from both arguments, which must agree: a free-space value
// has to be written as std::uint64_t, since a plain 0 would make V an int.
template <typename M, typename V>
void reportDrive(proxyFixture_t& f, V M::*field, const V& value)
{
    f.inject(report(field, value));
}

void reportFiles(proxyFixture_t& f, const std::vector<std::string>& names)
{
    // The start message opens a new listing, then each name has an entry of its own; the names go
    // out as given, repeats included.
    f.inject(hemisphereFlashDriveDirStartMsg_t());
    for (const auto& n : names)
        reportDrive(f, &hemisphereFlashDriveDirEntryMsg_t::fileName, n);
}

void reportConnected(proxyFixture_t& f, bool connected)
{
    reportDrive(f, &hemisphereFlashDriveConnectedMsg_t::connected, connected);
}

QPushButton* button(QWidget& page, const char* name)
{
    return page.findChild<QPushButton*>(name);
}

QStringList fileRows(QWidget& page)
{
    QStringList rows;
    auto* tree = page.findChild<QTreeWidget*>("filesTree");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows << tree->topLevelItem(i)->text(0);
    return rows;
}

void selectRow(QWidget& page, int row)
{
    auto* tree = page.findChild<QTreeWidget*>("filesTree");
    // Cleared first so that just the given row is selected; -1 leaves none.
    tree->clearSelection();
    if (row >= 0)
        tree->topLevelItem(row)->setSelected(true);
}

// The open requests sent since the last clear as "name/append" (cleared).
QStringList openRequests(proxyFixture_t& f)
{
    QStringList out;
    // Messages of other types are passed over here, but the clearSent() below drops them as well.
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
        if (s.key.type == hemisphereFlashDriveOpenFileMsg_t::messageId) {
            const auto m = s.decode<hemisphereFlashDriveOpenFileMsg_t>();
            out << QString("%1/%2").arg(QString::fromStdString(m.fileName)).arg(m.append ? 1 : 0);
        }
    f.seam.clearSent();
    return out;
}

usbLoggingNewFileDialog_t* newFileDialog(QWidget& page)
{
    return page.findChild<usbLoggingNewFileDialog_t*>();
}

// Chooses in the (shown) dialog and presses its OK; the error lines that
// the page or the dialog showed.
QStringList chooseNewFile(QWidget& page, int type, const QString& name)
{
    auto* dialog = newFileDialog(page);
    dialog->findChild<QComboBox*>("nameTypeCombo")->setCurrentIndex(type);
    // The name is entered for the automatic choice too, so a case can show that it is ignored;
    // setText() works on a disabled edit.
    dialog->findChild<QLineEdit*>("nameLineEdit")->setText(name);
    errorBoxCatcher_t catcher;
    dialog->findChild<QPushButton*>("okButton")->click();
    QCoreApplication::processEvents();
    return catcher.lines;
}

} // namespace

class usbLoggingTest : public QObject {
    Q_OBJECT
private slots:
    void noDriveState()
    {
        proxyFixture_t f;
        hemisphereUiUsbLogging_t page(f.dev);
        QStringList texts;
        for (const char* b : actionButtons)
            texts << button(page, b)->text();
        QCOMPARE(texts, (QStringList{"Query", "Open New File", "Close File", "Overwrite", "Append",
                                     "Configure for Rinex"}));
        for (const char* l : {"statusLabel", "freeSpaceLabel", "openFileLabel"})
            QCOMPARE(labelText(page, l), NoDataString);
        // These four need a drive; Query and the RINEX set-up do not.
        for (const char* b : {"openNewFileButton", "closeFileButton", "overwriteButton", "appendButton"})
            QVERIFY2(!button(page, b)->isEnabled(), b);
        QVERIFY(button(page, "queryButton")->isEnabled());
        QVERIFY(button(page, "rinexButton")->isEnabled());
        f.seam.clearSent();
        button(page, "queryButton")->click();
        // With no drive only 12 is asked for; 13, 15 and 17 follow in the next case once a drive
        // is reported.
        QCOMPARE(queriedIds(f), QList<unsigned>{12});
    }

    void connectedThenDisconnected()
    {
        proxyFixture_t f;
        hemisphereUiUsbLogging_t page(f.dev);
        page.show();
        f.seam.clearSent();
        reportConnected(f, true);
        QCOMPARE(labelText(page, "statusLabel"), QString("Connected"));
        QCOMPARE(queriedIds(f), (QList<unsigned>{13, 15, 17}));
        QVERIFY(button(page, "openNewFileButton")->isEnabled());
        // A drive alone does not open this button; it waits for a report with a file name.
        QVERIFY(!button(page, "closeFileButton")->isEnabled());
        hemisphereFlashDriveOpenFileMsg_t open;
        open.fileName = "LOG0001.BIN";
        f.inject(open);
        QCOMPARE(labelText(page, "openFileLabel"), QString("LOG0001.BIN"));
        QVERIFY(button(page, "closeFileButton")->isEnabled());
        // This is 2^33 + 1, beyond 32 bits: cut to 32 bits it would show as 1.
        reportDrive(f, &hemisphereFlashDriveFreeSpaceMsg_t::freeSpace, std::uint64_t(8589934593ULL));
        QCOMPARE(labelText(page, "freeSpaceLabel"), QString("8589934593"));
        // The second LOG0001.BIN adds no row, while log0001.bin does, as letter case counts in the
        // comparison.
        reportFiles(f, {"LOG0001.BIN", "RINEX.BIN", "LOG0001.BIN", "log0001.bin"});
        QCOMPARE(fileRows(page), (QStringList{"LOG0001.BIN", "RINEX.BIN", "log0001.bin"}));
        selectRow(page, 1);
        QVERIFY(button(page, "appendButton")->isEnabled());
        QVERIFY(button(page, "overwriteButton")->isEnabled());
        freshScreenshot(page, "hemisphere-usbLogging");

        // No space left is a value, not a missing one: it is shown as 0 and not as the no-data
        // text.
        reportDrive(f, &hemisphereFlashDriveFreeSpaceMsg_t::freeSpace, std::uint64_t(0));
        QCOMPARE(labelText(page, "freeSpaceLabel"), QString("0"));
        open.fileName.clear();
        f.inject(open);
        QCOMPARE(labelText(page, "openFileLabel"), NoDataString);
        QVERIFY(!button(page, "closeFileButton")->isEnabled());

        f.inject(open);
        // A file is open again and the rows are still listed, so the disconnect has something to
        // clear.
        open.fileName = "LOG0002.BIN";
        f.inject(open);
        reportConnected(f, false);
        QCOMPARE(labelText(page, "statusLabel"), QString("Disconnected"));
        QCOMPARE(labelText(page, "freeSpaceLabel"), NoDataString);
        QCOMPARE(labelText(page, "openFileLabel"), NoDataString);
        QCOMPARE(fileRows(page), QStringList());
        for (const char* b : {"openNewFileButton", "closeFileButton", "overwriteButton", "appendButton"})
            QVERIFY2(!button(page, b)->isEnabled(), b);
    }

    void newFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sent");  // empty: nothing sent, "That file already exists" shown
        // Automatic sends an empty name with append off, and the RINEX.BIN left in the edit is not
        // held against the list.
        QTest::newRow("automatic") << 0 << "RINEX.BIN" << "/0";
        QTest::newRow("new manual name") << 1 << "NEW.BIN" << "NEW.BIN/0";
        // The check against the list is by exact letters, so rinex.bin passes beside RINEX.BIN.
        QTest::newRow("other letter case") << 1 << "rinex.bin" << "rinex.bin/0";
        QTest::newRow("listed name") << 1 << "RINEX.BIN" << "";
    }

    void newFile()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, sent);
        proxyFixture_t f;
        hemisphereUiUsbLogging_t page(f.dev);
        reportConnected(f, true);
        reportFiles(f, {"RINEX.BIN"});
        // The connected report has already made the page send queries; they are dropped here.
        f.seam.clearSent();
        button(page, "openNewFileButton")->click();
        QVERIFY(newFileDialog(page)->isVisible());
        const QStringList errors = chooseNewFile(page, type, name);
        if (sent.isEmpty()) {
            QCOMPARE(errors, QStringList{"That file already exists"});
            QCOMPARE(openRequests(f), QStringList());
            QVERIFY(newFileDialog(page)->isVisible());
            QCOMPARE(newFileDialog(page)->findChild<QLineEdit*>("nameLineEdit")->text(), name);
        } else {
            QCOMPARE(errors, QStringList());
            QCOMPARE(openRequests(f), QStringList{sent});
        }
    }

    void overwriteAppendClose()
    {
        proxyFixture_t f;
        hemisphereUiUsbLogging_t page(f.dev);
        reportConnected(f, true);
        reportFiles(f, {"A.BIN", "B.BIN"});
        f.seam.clearSent();
        auto* box = page.findChild<QMessageBox*>("overwriteBox");
        QCOMPARE(box->text(), QString("Are you sure you want to overwrite this file?"));
        selectRow(page, 1);
        struct step_t {
            int row;  // selected when the box closes; -1 none
            int result;
            QString sent;
        };
        // Row 1, B.BIN, is selected at each press of Overwrite. The request follows the selection
        // at the moment OK closes the box: with row 0 by then it names A.BIN, and with none
        // selected nothing is sent.
        for (const step_t& s : {step_t{1, QMessageBox::Cancel, ""}, step_t{1, QMessageBox::Ok, "B.BIN/0"},
                                step_t{-1, QMessageBox::Ok, ""}, step_t{0, QMessageBox::Ok, "A.BIN/0"}}) {
            selectRow(page, 1);
            button(page, "overwriteButton")->click();
            // click() returns with the box still open, so the case can change the selection before
            // it answers with done().
            QVERIFY(box->isVisible());
            selectRow(page, s.row);
            box->done(s.result);
            QCOMPARE(openRequests(f), s.sent.isEmpty() ? QStringList() : QStringList{s.sent});
        }
        selectRow(page, 0);
        button(page, "appendButton")->click();
        QCOMPARE(openRequests(f), QStringList{"A.BIN/1"});
        // No open file was reported, so the button is still disabled and click() would do nothing;
        // it is opened by hand here.
        button(page, "closeFileButton")->setEnabled(true);
        button(page, "closeFileButton")->click();
        QCOMPARE(sentTypes(f), QList<unsigned>{hemisphereFlashDriveCloseFileMsg_t::messageId});
    }

    // Sent with or without a drive: all output of the drive port off, then
    // the position sentence and the eight blocks at 1 Hz on that port.
    void rinexSetUp()
    {
        proxyFixture_t f;
        hemisphereUiUsbLogging_t page(f.dev);
        f.seam.clearSent();
        button(page, "rinexButton")->click();
        // One list for all kinds of message, so their order is checked too: the off must come
        // first, or it would silence what was just set.
        QStringList sent;
        for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId)) {
            if (s.key.type == hemisphereOutputOffMsg_t::messageId) {
                sent << QString("off %1").arg(unsigned(s.decode<hemisphereOutputOffMsg_t>().port));
            } else if (s.key.type == hemisphereOutputAsciiMsg_t::messageId) {
                const auto m = s.decode<hemisphereOutputAsciiMsg_t>();
                // Flattened by entry, so it makes no difference how the entries are split over
                // messages.
                for (const auto& e : m.entries)
                    sent << QString("%1 %2 %3").arg(unsigned(m.port)).arg(QString::fromStdString(e.name)).arg(e.rate);
            } else if (s.key.type == hemisphereOutputBinaryMsg_t::messageId) {
                const auto m = s.decode<hemisphereOutputBinaryMsg_t>();
                for (const auto& e : m.entries)
                    sent << QString("%1 %2 %3").arg(unsigned(m.port)).arg(e.blockId).arg(e.rate);
            } else {
                // Any other message shows up as a line of its own and fails the comparison.
                sent << QString("type %1").arg(s.key.type);
            }
        }
        QCOMPARE(sent, (QStringList{"off 5", "5 GPGGA 1", "5 35 1", "5 36 1", "5 65 1", "5 66 1", "5 76 1", "5 93 1",
                                    "5 94 1", "5 95 1"}));
    }
};

} // namespace usb_logging_cases

using usb_logging_cases::usbLoggingTest;

SUITE_QTEST_CLASS(usbLoggingTest)
#include "usbLoggingTest.moc"
