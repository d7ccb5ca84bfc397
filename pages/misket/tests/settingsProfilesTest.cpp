// The settings profiles page through the real misket proxy: the list and
// the active mark, delete after a question, save under a checked name with
// the list asked again (unless the device has gone by then), the dump
// through the driver and the load streamed to the port one block at a time
// under the upload lock.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"
#include "profileFileRows.h"
#include "usbListTestSupport.h"

#include "vorn-gui-misket/misketUiProfileTransfer.h"
#include "vorn-gui-misket/misketUiSettingsProfiles.h"
#include "vorn-message-misket/misketMessages.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace settings_profiles_cases {

namespace {

// Builds both the expected requests and the receiver's answers. In these tests action 0 deletes, 1
// and 2 go out together on Query, 4 saves, and 5 makes a profile active or, coming from the
// receiver, says which one is.
misketProfileMsg_t profileMsg(unsigned action, const std::string& name = std::string())
{
    misketProfileMsg_t m;
    m.action = std::uint8_t(action);
    m.name = name;
    return m;
}

// Holds the page with a temporary directory for profile files, which is removed together with the
// fixture. The helpers read the list, play the receiver's list entries and collect what the page
// sent.
struct profilesFixture_t : proxyFixture_t {
    misketUiSettingsProfiles_t page{dev};
    QTemporaryDir dir;

    QTreeWidget* list() { return page.findChild<QTreeWidget*>("profileList"); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    // The receiver lists its profiles one message at a time, so a list of two takes two calls.
    void listed(const std::string& name, std::uint32_t time)
    {
        misketProfileListMsg_t m;
        m.name = name;
        m.timestamp = time;
        inject(m);
    }
    // Gives one column from top to bottom: 0 is the active mark, 1 the name, 2 the time.
    QStringList column(int c)
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(c);
        return out;
    }
    // Selects by the name column. A name that is not listed leaves the selection as it was.
    void select(const QString& name)
    {
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            if (list()->topLevelItem(i)->text(1) == name)
                list()->setCurrentItem(list()->topLevelItem(i));
    }
    // The profile messages sent since the last clear, cleared.
    QList<QPair<unsigned, std::string>> profileRequests()
    {
        QList<QPair<unsigned, std::string>> out;
        // Messages of other types are skipped here, but the clear below drops them too, so
        // anything else a test wants to check has to be read before this call.
        for (const auto& s : seam.sentDeviceMessages(portId))
            if (s.key.type == misketProfileMsg_t::messageId) {
                const auto m = s.decode<misketProfileMsg_t>();
                out.append({m.action, m.name});
            }
        seam.clearSent();
        return out;
    }
    misketUiProfileLoader_t* loader() { return page.findChild<misketUiProfileLoader_t*>(); }
    // Needs the load dialog to be open, as the lookup is used unchecked. The dialog stays open
    // after a load has ended, which lets the tests read the final status.
    QString loadStatus() { return shownTopLevel<QDialog>("profileLoadDialog")->findChild<QLabel*>("statusLabel")->text(); }
    QPushButton* cancelLoad()
    {
        return shownTopLevel<QDialog>("profileLoadDialog")->findChild<QPushButton*>("cancelLoadButton");
    }
    // Size 0 writes an empty file, which is no profile at all. The name is made from the size, so
    // asking twice for one size writes the same path again.
    QString file(int size)
    {
        const QString path = dir.filePath(QString("profile_%1.misket").arg(size));
        // a profile of that size (a small size gives the smallest one)
        writeFile(path, size == 0 ? QByteArray() : savedProfile(size));
        return path;
    }
};

using request_t = QPair<unsigned, std::string>;

} // namespace

class settingsProfilesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function, also after a failed one. A dialog left open would otherwise
    // be found by the next test, since the dialogs are looked up among all top-level windows.
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible())
                w->close();
    }

    void listedWithTheActiveMark()
    {
        profilesFixture_t f;
        QCOMPARE(f.list()->topLevelItemCount(), 0);
        // Both buttons act on the selected profile, so they stay disabled while there is none.
        QVERIFY(!f.button("setActiveButton")->isEnabled());
        QVERIFY(!f.button("deleteButton")->isEnabled());
        f.listed("OLD", 1);
        f.seam.clearSent();
        f.button("queryButton")->click();
        QCOMPARE(f.profileRequests(), QList<request_t>({{1, ""}, {2, ""}}));
        // Query empties the list at once. "OLD" is not reported again and so does not come back,
        // which is how profiles gone from the receiver leave the page.
        QCOMPARE(f.list()->topLevelItemCount(), 0);
        f.listed("DEFAULT", 1700000000);
        f.listed("Survey", 1700003600);
        // The active profile comes in a message of its own, after the list entries, and is matched
        // by name.
        f.inject(profileMsg(5, "Survey"));
        QCOMPARE(f.column(0), QStringList({QString(), YesString}));
        QCOMPARE(f.column(1), QStringList({"DEFAULT", "Survey"}));
        // 1700000000 seconds since 1970, shown in UTC, so the expected text does not depend on the
        // machine's time zone.
        QCOMPARE(f.column(2)[0], QString("Tue Nov 14 22:13:20 2023 UTC"));
        // A known name only gets its new time; the mark moves with the
        // receiver's answer.
        f.listed("DEFAULT", 1700009999);
        QCOMPARE(f.list()->topLevelItemCount(), 2);
        // 9999 seconds more are 2 h 46 min 39 s, which takes 22:13:20 past midnight to 00:59:59 on
        // the next day.
        QCOMPARE(f.column(2)[0], QString("Wed Nov 15 00:59:59 2023 UTC"));
        f.select("DEFAULT");
        QVERIFY(f.button("setActiveButton")->isEnabled());
        f.button("setActiveButton")->click();
        QCOMPARE(f.profileRequests(), QList<request_t>({{5, "DEFAULT"}}));
        // The click has sent the request, but the mark stays on "Survey": it shows what the
        // receiver has confirmed, not what was asked.
        QCOMPARE(f.column(0), QStringList({QString(), YesString}));
        f.inject(profileMsg(5, "DEFAULT"));
        QCOMPARE(f.column(0), QStringList({YesString, QString()}));
        // "DEFAULT" is still selected but now active, so there is nothing left to set.
        QVERIFY(!f.button("setActiveButton")->isEnabled());
        f.page.resize(620, 420);
        screenshot(f.page, "misket_settings_profiles");
    }

    void deleteAsksFirst()
    {
        profilesFixture_t f;
        f.listed("A", 1);
        f.listed("B", 2);
        f.select("B");
        f.seam.clearSent();
        f.button("deleteButton")->click();
        // The click returns with the question still open, so the test can look the box up and
        // press its buttons itself.
        auto* box = shownTopLevel<QMessageBox>("confirmDeleteBox");
        QVERIFY(box);
        QCOMPARE(box->text(), QString("Are you sure you want to delete the selected profile?"));
        screenshot(*box, "misket_profile_delete_question");
        // Nothing may be sent while the question is unanswered; the check after No shows that
        // declining sends nothing either.
        QCOMPARE(f.profileRequests(), QList<request_t>());
        box->button(QMessageBox::No)->click();
        QCOMPARE(f.profileRequests(), QList<request_t>());
        QCOMPARE(f.column(1), QStringList({"A", "B"}));
        // The selection survives a No, so the second press asks about "B" again without a new
        // select.
        f.button("deleteButton")->click();
        shownTopLevel<QMessageBox>("confirmDeleteBox")->button(QMessageBox::Yes)->click();
        QCOMPARE(f.profileRequests(), QList<request_t>({{0, "B"}}));
        // The row goes as soon as Yes is pressed: no report has been injected since. The active
        // mark, in contrast, waits for the receiver.
        QCOMPARE(f.column(1), QStringList({"A"}));
    }

    // Saved, then the list asked again half a second later; an empty name
    // still goes (the receiver names it).
    void saveNewQueriesAgainAfterHalfASecond_data()
    {
        // Qt Test pairs this function with the test of the same name without _data and runs that
        // test once for each row.
        QTest::addColumn<QString>("name");
        QTest::newRow("named") << "Boat 2";
        QTest::newRow("empty") << "";
    }
    void saveNewQueriesAgainAfterHalfASecond()
    {
        QFETCH(QString, name);
        profilesFixture_t f;
        f.page.findChild<QLineEdit*>("profileNameLineEdit")->setText(name);
        f.seam.clearSent();
        QElapsedTimer since;
        // Started before the click, so the measured time cannot come out shorter than the page's
        // own delay.
        since.start();
        f.page.findChild<QPushButton*>("saveNewButton")->click();
        // Reading the requests also clears them, so the wait below ends on the repeated list
        // question and not on the save itself.
        QCOMPARE(f.profileRequests(), QList<request_t>({{4, name.toStdString()}}));
        QTRY_VERIFY_WITH_TIMEOUT(!f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty(), 10000);
        // A little under the half second, to leave room for a timer that fires slightly early.
        QVERIFY(since.elapsed() >= 450);
        // The wait ends at the first message, so both requests have to leave in the same step.
        QCOMPARE(f.profileRequests(), QList<request_t>({{1, ""}, {2, ""}}));
    }

    // The device goes before the list is asked again: the question is
    // dropped, not put to the deleted proxy.
    void saveNewThenTheDeviceGoes()
    {
        profilesFixture_t f;
        f.page.findChild<QLineEdit*>("profileNameLineEdit")->setText("Boat 2");
        // Starts the half-second delay; the device is taken away before it is over.
        f.page.findChild<QPushButton*>("saveNewButton")->click();
        // A QPointer turns null when its object is deleted, which is how the test knows that the
        // proxy is really gone.
        QPointer<QObject> gone = f.dev;
        f.seam.loadDevice(proxyFixture_t::portId, "none");
        // An object given to deleteLater is deleted when its DeferredDelete event is delivered.
        // Sending those events here does it now, well before the delayed question is due.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        f.seam.clearSent();
        // Longer than the half-second delay, so a question that had not been dropped would have
        // come by now.
        QTest::qWait(700);
        QVERIFY(f.seam.sent().isEmpty());
    }

    // Text the receiver's command builders would refuse never leaves.
    void refusedNamesShowAnErrorLine_data()
    {
        QTest::addColumn<QString>("name");
        // Each row breaks the rules for a name in one way: a forbidden character, a line end, or
        // 65 characters.
        QTest::newRow("quote") << "a\"b";
        QTest::newRow("comma") << "a,b";
        QTest::newRow("star") << "a*b";
        QTest::newRow("line end") << "a\nb";
        QTest::newRow("too long") << QString(65, 'x');
    }
    void refusedNamesShowAnErrorLine()
    {
        QFETCH(QString, name);
        profilesFixture_t f;
        f.page.findChild<QLineEdit*>("profileNameLineEdit")->setText(name);
        f.seam.clearSent();
        // Has to exist before the click, so that it is in place when the error box opens.
        errorBoxCatcher_t catcher;
        f.page.findChild<QPushButton*>("saveNewButton")->click();
        QCoreApplication::processEvents();
        QVERIFY(catcher.seen);
        QVERIFY2(catcher.lines.first().startsWith("Profile name"), qPrintable(catcher.lines.join('|')));
        // Waits past the half second, because a refused name must start neither the save nor the
        // later list question.
        QTest::qWait(700);
        QCOMPARE(sentTypes(f), QList<unsigned>());
    }

    // 2500 bytes go as 1024, 1024 and 452, each after the port's answer to
    // the one before; the port is locked for the load and unlocked after.
    void loadStreamsOneBlockAtATime()
    {
        profilesFixture_t f;
        const QString path = f.file(2500);
        f.seam.clearSent();
        // Calls the loader's slot directly, in place of a choice in a file list.
        f.loader()->fileSelected(path);
        QCOMPARE(f.loadStatus(), QString("Locking port"));
        // 1 asks for the port's lock and 0 gives it back. No block may leave before the lock is
        // granted, and Cancel is not offered until then.
        QCOMPARE(lockRequests(f), QList<unsigned>({1}));
        QVERIFY(!f.cancelLoad()->isEnabled());
        QCOMPARE(uploadBlocks(f).size(), 0);
        injectLock(f, 1);
        QVERIFY(f.cancelLoad()->isEnabled());
        // The first block is already on its way, but the count is still 0: it counts the bytes the
        // port has answered for, not those sent.
        QCOMPARE(f.loadStatus(), QString("Loading data (0/2500)"));
        screenshot(*shownTopLevel<QDialog>("profileLoadDialog"), "misket_profile_load");
        // A repeated grant puts no second block in flight.
        injectLock(f, 1);
        QCOMPARE(uploadBlocks(f).size(), 1);
        // A second file while loading is ignored.
        f.loader()->fileSelected(f.file(10));
        QCOMPARE(lockRequests(f), QList<unsigned>({1}));
        // Result 0 means the block was written. It moves the count to 1024 and releases the next
        // block.
        injectUploadResult(f, 0);
        QCOMPARE(f.loadStatus(), QString("Loading data (1024/2500)"));
        QCOMPARE(uploadBlocks(f).size(), 2);
        injectUploadResult(f, 0);
        QCOMPARE(f.loadStatus(), QString("Loading data (2048/2500)"));
        // The last answer covers the remaining 452 bytes, 2048 + 452 = 2500, and ends the load.
        injectUploadResult(f, 0);
        QCOMPARE(f.loadStatus(), QString("Load Complete"));
        const auto blocks = uploadBlocks(f);
        QCOMPARE(blocks.size(), 3);
        QCOMPARE(blocks[0].size(), 1024);
        QCOMPARE(blocks[1].size(), 1024);
        QCOMPARE(blocks[2].size(), 452);
        QFile source(path);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Sizes alone would miss a repeated or swapped block, so the joined blocks are compared
        // with the file's bytes.
        QCOMPARE(blocks[0] + blocks[1] + blocks[2], source.readAll());
        // The lock has to be given back at the end, and just once.
        QCOMPARE(lockRequests(f), QList<unsigned>({1, 0}));
        QVERIFY(!f.cancelLoad()->isEnabled());
        // Late results after the end change nothing.
        injectUploadResult(f, 0);
        QCOMPARE(uploadBlocks(f).size(), 3);
    }

    // Only a profile of the family goes to the receiver: anything else is
    // refused before the port is locked, saying what is wrong where.
    void onlyAProfileIsLoaded()
    {
        for (const auto& r : profileFileRows("Misket")) {
            profilesFixture_t f;
            const QString path = f.dir.filePath("picked.misket");
            writeFile(path, r.contents);
            f.seam.clearSent();
            f.loader()->fileSelected(path);
            // An empty status in a row marks contents that are accepted: the load goes on to ask
            // for the lock, and there is no refusal text to compare.
            if (r.status.isEmpty()) {
                QVERIFY2(lockRequests(f) == QList<unsigned>({1}), r.tag);
                QCOMPARE(f.loadStatus(), QString("Locking port"));
                continue;
            }
            // The refusal is on show as soon as the file is chosen, with no answer from the port
            // needed.
            QVERIFY2(f.loadStatus() == r.status, qPrintable(QString(r.tag) + ": " + f.loadStatus()));
            QVERIFY2(lockRequests(f).isEmpty(), r.tag);
            QVERIFY2(uploadBlocks(f).isEmpty(), r.tag);
            if (QByteArray(r.tag) == "random file")
                screenshot(*shownTopLevel<QDialog>("profileLoadDialog"), "misket-profile-load-refused");
        }
    }

    void loadEndings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<unsigned>>("locks");
        // The last column gives the lock requests each ending should leave. A file refused
        // beforehand asks for none, a refused lock has nothing to give back, and every load that
        // got the lock must release it, however it ends.
        QTest::newRow("missing file") << "missing" << "Failed to open file" << QList<unsigned>();
        QTest::newRow("lock refused") << "refused" << "Unable to lock port" << QList<unsigned>({1});
        QTest::newRow("write error") << "write" << "Error writing to port" << QList<unsigned>({1, 0});
        QTest::newRow("port closed") << "closed" << "Error: port is not open" << QList<unsigned>({1, 0});
        QTest::newRow("other status") << "other" << "Unknown error" << QList<unsigned>({1, 0});
        QTest::newRow("cancelled") << "cancel" << "Upload cancelled" << QList<unsigned>({1, 0});
        QTest::newRow("empty file") << "empty" << "Not a Misket profile: the file is empty" << QList<unsigned>();
    }
    void loadEndings()
    {
        QFETCH(QString, how);
        QFETCH(QString, status);
        QFETCH(QList<unsigned>, locks);
        profilesFixture_t f;
        f.seam.clearSent();
        // The missing file is a path that is never written. 3000 bytes need three blocks, so the
        // load is still under way when the first answer or the cancel comes.
        f.loader()->fileSelected(how == "missing" ? f.dir.filePath("nothing.misket") : f.file(how == "empty" ? 0 : 3000));
        // Sent for every row, also where the file was refused and no lock was asked for. Such an
        // unexpected grant must change neither the status nor the lock requests.
        injectLock(f, how == "refused" ? 0 : 1);
        // Results 1 and 2 have their own messages, for a write error and a closed port; 3 stands
        // for a status the loader does not know.
        if (how == "write" || how == "closed" || how == "other")
            injectUploadResult(f, how == "write" ? 1 : how == "closed" ? 2 : 3);
        if (how == "cancel")
            f.cancelLoad()->click();
        QCOMPARE(f.loadStatus(), status);
        QCOMPARE(lockRequests(f), locks);
        QVERIFY(!f.cancelLoad()->isEnabled());
        // The loader is idle again: a new file starts a new load.
        f.seam.clearSent();
        // Asking for the lock again shows that the earlier ending has reset the loader, which
        // ignores a file while it is loading.
        f.loader()->fileSelected(f.file(5));
        QCOMPARE(lockRequests(f), QList<unsigned>({1}));
    }

    void usbDriveListsProfileFiles()
    {
        QTemporaryDir drive;
        // The first two names match, whatever their case. "other.misket" lacks the start of the
        // name and "profile.txt" the extension. The contents are no profiles, so the listing goes
        // by name alone.
        for (const char* name : {"profile_20260101.misket", "PROFILE_B.MISKET", "other.misket", "profile.txt"})
            writeFile(drive.filePath(name), "x");
        misketUiUsbProfileListDialog_t dialog(nullptr);
        dialog.scan(drive.path());
        auto* tree = dialog.findChild<QTreeWidget*>("treeWidget");
        // The scan fills the tree while events are processed, so the test waits for the rows and
        // then for the scan to end.
        QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 2, 10000);
        QTRY_VERIFY(!dialog.isScanning());
        // The order in which a directory is read is not fixed, so the rows are sorted before they
        // are used by index. Capitals come first.
        tree->sortItems(0, Qt::AscendingOrder);
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("PROFILE_B.MISKET"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QString("profile_20260101.misket"));
        tree->setCurrentItem(tree->topLevelItem(1));
        QSignalSpy chosen(&dialog, &misketUiUsbProfileListDialog_t::fileSelected);
        dialog.findChild<QPushButton*>("selectButton")->click();
        QCOMPARE(chosen.count(), 1);
        // The signal carries the full path on the drive, although the list shows just the file
        // name.
        QCOMPARE(chosen.at(0).at(0).toString(), drive.filePath("profile_20260101.misket"));
    }

    void dumpShowsTheDriversAnswerForItsOwnPath()
    {
        profilesFixture_t f;
        auto* dumper = f.page.findChild<misketUiProfileDumper_t*>();
        const QString path = f.dir.filePath("profile_1.misket");
        f.seam.clearSent();
        dumper->fileSelected(path);
        // The expected request holds the path alone, with the other fields as constructed. The
        // driver writes the file itself, so no profile data passes through the page.
        misketProfileDumpMsg_t request;
        request.path = path.toStdString();
        QCOMPARE(sentMismatch(f.seam, request), QString());
        auto* dialog = shownTopLevel<QDialog>("profileDumpDialog");
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel*>("dumpDestLabel")->text(), path);
        QCOMPARE(dialog->findChild<QLabel*>("statusLabel")->text(), QString("Dumping..."));
        misketProfileDumpMsg_t other;
        // An answer for another path belongs to some other dump. Even a failure must leave this
        // dialog at "Dumping...".
        other.path = "/elsewhere/profile.misket";
        other.description = "Dump failed: cannot open file";
        f.inject(other);
        QCOMPARE(dialog->findChild<QLabel*>("statusLabel")->text(), QString("Dumping..."));
        // Copied from the request so that the path is the same, which is how the page knows the
        // answer as its own.
        misketProfileDumpMsg_t done = request;
        done.success = true;
        done.description = "Dump complete: 3 profiles";
        f.inject(done);
        // The driver's description is shown word for word, so the wording of the result is the
        // driver's and not the page's.
        QCOMPARE(dialog->findChild<QLabel*>("statusLabel")->text(), QString("Dump complete: 3 profiles"));
        screenshot(*dialog, "misket_profile_dump");
    }

    // A drive that cannot be read is said so, not shown as an empty list.
    void usbListSaysAMissingDrive()
    {
        page_test::checkMissingDriveIsSaid<misketUiUsbProfileListDialog_t>("misket-usb-profile-list-no-drive");
    }
};

} // namespace settings_profiles_cases

using settings_profiles_cases::settingsProfilesTest;

SUITE_QTEST_CLASS(settingsProfilesTest)
#include "settingsProfilesTest.moc"
