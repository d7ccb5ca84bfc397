// The dalrek profile page over the dalrek proxy: the stored profiles with
// the active one marked, activation and deletion (asked first), a new
// profile's name checked before it goes into a receiver command, a profile
// file checked to hold the receiver's frames and then loaded one 1024-byte
// block at a time, and a dump that shows the driver's answer for its own
// file only.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"
#include "profileFileRows.h"
#include "usbListTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiProfileTransfer.h"
#include "vorn-gui-dalrek/dalrekUiSettingsProfiles.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace settings_profiles_cases {

namespace {

using command_t = std::pair<unsigned, std::string>;

// Each case gets its own proxy, page and temporary directory. QTemporaryDir removes its files when
// the fixture goes, so no profile file is left for the next case.
struct profilesPage_t : proxyFixture_t {
    dalrekUiSettingsProfiles_t page{dev};
    QTemporaryDir dir;

    QTreeWidget* list() { return page.findChild<QTreeWidget*>("profileList"); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    void stored(const char* name)
    {
        dalrekProfileListMsg_t m;
        m.name = name;
        m.timestamp = 1700000000;
        inject(m);
    }
    // Command 2 coming from the receiver marks the named profile as the active one. The page sends
    // the same number to activate a profile, while 0 deletes and 1 saves a new one.
    void active(const char* name)
    {
        dalrekProfileMsg_t m;
        m.command = 2;
        m.name = name;
        inject(m);
    }
    // Names are in column 1; column 0 holds the active mark. value(0) gives null when no row
    // matches, which the delete case uses to see that a row is gone.
    QTreeWidgetItem* row(const char* name) { return list()->findItems(name, Qt::MatchExactly, 1).value(0); }
    // Returns the profile commands in the order sent and then empties the log, so each call gives
    // only what was sent since the last one. The clearing drops messages of other types too: check
    // those before calling this.
    QList<command_t> commands()
    {
        QList<command_t> out;
        // The type is tested before decoding because the log holds every kind of message sent on
        // the port.
        for (const auto& s : seam.sentDeviceMessages(portId))
            if (s.key.type == dalrekProfileMsg_t::messageId) {
                const auto m = s.decode<dalrekProfileMsg_t>();
                out << command_t{m.command, m.name};
            }
        seam.clearSent();
        return out;
    }
    // The load dialog must already be on screen, so call this only after fileSelected.
    QString loadStatus() { return shownTopLevel<QDialog>("profileLoadDialog")->findChild<QLabel*>("statusLabel")->text(); }
};

} // namespace

class dalrekSettingsProfilesTest : public QObject {
    Q_OBJECT
private slots:
    void listActivateAndDelete()
    {
        profilesPage_t f;
        f.stored("field");
        f.stored("office");
        f.active("office");
        QCOMPARE(f.row("office")->text(0), YesString);
        QCOMPARE(f.row("field")->text(0), QString());
        f.list()->setCurrentItem(f.row("office"));
        // The active profile cannot be activated again; the button follows the selected row.
        QVERIFY(!f.button("setActiveButton")->isEnabled());
        f.list()->setCurrentItem(f.row("field"));
        QVERIFY(f.button("setActiveButton")->isEnabled());
        f.seam.clearSent();
        f.button("setActiveButton")->click();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(f.commands(), (QList<command_t>{{2, "field"}}));
        f.page.resize(640, 420);
        screenshot(f.page, "dalrek-settings-profiles");

        f.button("deleteButton")->click();
        QMessageBox* box = messageBox("confirmDeleteBox");
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowTitle(), QString("Confirm Delete Dalrek Profile"));
        // Answering No comes first, to show that the click alone sends nothing. The row "field"
        // stays selected for the second try.
        box->done(QMessageBox::No);
        QVERIFY(f.commands().isEmpty());
        f.button("deleteButton")->click();
        // The same box pointer answers the second question, so the page has to keep one box and
        // show it again rather than delete it on closing.
        box->done(QMessageBox::Yes);
        QCOMPARE(f.commands(), (QList<command_t>{{0, "field"}}));
        // No message from the receiver was injected after the command: the page takes the row out
        // by itself.
        QVERIFY(!f.row("field"));
    }

    void newProfileNameIsChecked()
    {
        profilesPage_t f;
        f.page.findChild<QLineEdit*>("profileNameLineEdit")->setText("night,shift");
        f.seam.clearSent();
        // The catcher is in place before the click, and the events run after it, so the error box
        // is caught instead of waiting for an operator.
        errorBoxCatcher_t catcher;
        f.button("saveNewButton")->click();
        QCoreApplication::processEvents();
        // value(0) is an empty string when no line was caught, so the check fails with the text
        // printed instead of reading past the end.
        QVERIFY2(catcher.lines.value(0).startsWith("Profile name"), qPrintable(catcher.lines.join('|')));
        QVERIFY(f.commands().isEmpty());
        f.page.findChild<QLineEdit*>("profileNameLineEdit")->setText("night");
        f.button("saveNewButton")->click();
        // The list holds just this one command, so the refused "night,shift" left nothing behind
        // to be sent later.
        QCOMPARE(f.commands(), (QList<command_t>{{1, "night"}}));
    }

    void loadKeepsOneBlockInFlight()
    {
        profilesPage_t f;
        const QString path = f.dir.filePath("profile_1.dalrek");
        // 1500 bytes need two blocks, one full block of 1024 and a rest of 476, the smallest case
        // that shows both the waiting and the short last block.
        const QByteArray profile = savedProfile(1500);
        QCOMPARE(profile.size(), 1500);
        writeFile(path, profile);
        auto* loader = f.page.findChild<dalrekUiProfileLoader_t*>();
        f.seam.clearSent();
        loader->fileSelected(path);
        // Choosing the file only asks for the port lock. Data starts after the grant, which is
        // injected next.
        QCOMPARE(lockRequests(f), QList<unsigned>({1}));
        injectLock(f, 1);
        injectLock(f, 1);  // a repeated grant starts no second block
        QCOMPARE(uploadBlocks(f).size(), 1);
        // The count stays at 0 although a block is out: it moves on when the receiver answers, not
        // when the block is sent.
        QCOMPARE(f.loadStatus(), QString("Loading data (0/1500)"));
        // Each result of 0 releases one step. The first lets block two go, the second answers that
        // block and ends the load.
        injectUploadResult(f, 0);
        injectUploadResult(f, 0);
        QCOMPARE(f.loadStatus(), QString("Load Complete"));
        const auto blocks = uploadBlocks(f);
        QCOMPARE(blocks.size(), 2);
        // The last block is sent at its true length of 476 and is not padded to 1024.
        QCOMPARE(blocks[1].size(), 1500 - 1024);
        QCOMPARE(blocks[0] + blocks[1], profile);
        screenshot(*shownTopLevel<QDialog>("profileLoadDialog"), "dalrek-profile-load");
    }

    // Only a profile of the family goes to the receiver: anything else is
    // refused before the port is locked, saying what is wrong where.
    void onlyAProfileIsLoaded_data()
    {
        // Qt Test runs the case below once for each row added here. The rows come from a shared
        // helper that is given the family's name.
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("status");  // empty: the load starts
        for (const auto& r : profileFileRows("Dalrek"))
            QTest::newRow(r.tag) << r.contents << r.status;
    }
    void onlyAProfileIsLoaded()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, status);
        profilesPage_t f;
        const QString path = f.dir.filePath("picked.dalrek");
        writeFile(path, contents);
        f.seam.clearSent();
        f.page.findChild<dalrekUiProfileLoader_t*>()->fileSelected(path);
        if (status.isEmpty()) {
            QCOMPARE(lockRequests(f), QList<unsigned>({1}));
            QCOMPARE(f.loadStatus(), QString("Locking port"));
            injectLock(f, 1);
            // uploadBlocks gives all blocks sent so far, and each result releases one more. For
            // 1500 bytes, 1 x 1024 is below the size, so one result goes in; 2 x 1024 = 2048 is
            // not, and the loop ends. A file of exactly 1024 bytes skips the loop.
            while (uploadBlocks(f).size() * 1024 < contents.size())
                injectUploadResult(f, 0);
            // The last block still waits for its answer; only this one completes the load.
            injectUploadResult(f, 0);
            QCOMPARE(f.loadStatus(), QString("Load Complete"));
            QCOMPARE(uploadBlocks(f).join(), contents);
            return;
        }
        // A refusal shows its reason in the same load dialog, and neither a lock request nor a
        // block may have gone out by then.
        QCOMPARE(f.loadStatus(), status);
        QVERIFY(lockRequests(f).isEmpty());
        QVERIFY(uploadBlocks(f).isEmpty());
        if (QByteArray(QTest::currentDataTag()) == "random file")
            screenshot(*shownTopLevel<QDialog>("profileLoadDialog"), "dalrek-profile-load-refused");
        // the refusal leaves the loader free for the next file
        writeFile(path, savedProfile());
        f.page.findChild<dalrekUiProfileLoader_t*>()->fileSelected(path);
        // No lock was requested for the refused file, so this single request belongs to the second
        // one.
        QCOMPARE(lockRequests(f), QList<unsigned>({1}));
    }

    void dumpAnswerForItsOwnPathOnly()
    {
        profilesPage_t f;
        const QString path = f.dir.filePath("profile_2.dalrek");
        f.seam.clearSent();
        f.page.findChild<dalrekUiProfileDumper_t*>()->fileSelected(path);
        // The path sent here is what the page later matches answers against.
        QCOMPARE(lastSent<dalrekProfileDumpMsg_t>(f).path, path.toStdString());
        auto* dialog = shownTopLevel<QDialog>("profileDumpDialog");
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Dump Dalrek Settings to File"));
        dalrekProfileDumpMsg_t answer;
        answer.path = "/elsewhere/profile.dalrek";
        answer.description = "other";
        // An answer with another path must change nothing, so the dialog goes on showing
        // "Dumping..." and not "other".
        f.inject(answer);
        QCOMPARE(dialog->findChild<QLabel*>("statusLabel")->text(), QString("Dumping..."));
        answer.path = path.toStdString();
        answer.success = true;
        answer.description = "Dump complete";
        f.inject(answer);
        QCOMPARE(dialog->findChild<QLabel*>("statusLabel")->text(), QString("Dump complete"));
    }

    // A drive that cannot be read is said so, not shown as an empty list.
    void usbListSaysAMissingDrive()
    {
        page_test::checkMissingDriveIsSaid<dalrekUiUsbProfileListDialog_t>("dalrek-usb-profile-list-no-drive");
    }
};

} // namespace settings_profiles_cases

using settings_profiles_cases::dalrekSettingsProfilesTest;

SUITE_QTEST_CLASS(dalrekSettingsProfilesTest)
#include "settingsProfilesTest.moc"
