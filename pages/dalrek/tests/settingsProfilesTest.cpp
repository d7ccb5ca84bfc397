// The dalrek profile page over the dalrek proxy: the stored profiles with
// the active one marked, activation and deletion (asked first), a new
// profile's name checked before it goes into a receiver command, a profile
// file checked to hold the receiver's frames and then loaded one 1024-byte
// block at a time, and a dump that shows the driver's answer for its own
// file only.

#include "fixtures.h"
#include "maintenanceTestSupport.h"
#include "usbListTestSupport.h"

#include "vorn-gui-dalrek/dalrekUiProfileTransfer.h"
#include "vorn-gui-dalrek/dalrekUiSettingsProfiles.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

namespace {

using command_t = std::pair<unsigned, std::string>;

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
    void active(const char* name)
    {
        dalrekProfileMsg_t m;
        m.command = 2;
        m.name = name;
        inject(m);
    }
    QTreeWidgetItem* row(const char* name) { return list()->findItems(name, Qt::MatchExactly, 1).value(0); }
    QList<command_t> commands()
    {
        QList<command_t> out;
        for (const auto& s : seam.sentDeviceMessages(portId))
            if (s.key.type == dalrekProfileMsg_t::messageId) {
                const auto m = s.decode<dalrekProfileMsg_t>();
                out << command_t{m.command, m.name};
            }
        seam.clearSent();
        return out;
    }
    QString loadStatus() { return shownTopLevel<QDialog>("profileLoadDialog")->findChild<QLabel*>("statusLabel")->text(); }
};

QByteArray frameBytes(const fixtures::bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())); }

// A profile as a dump writes it: the listing's text frames, with and
// without checksums, and a binary stream frame the receiver sent between
// them; filled with further text frames to `size` bytes.
QByteArray savedProfile(int size = 0)
{
    QByteArray p = frameBytes(fixtures::ascii_frame("DATUM", "WGS84")) +
                   frameBytes(fixtures::ascii_frame("DYNAMICS", "AUTOMOBILE", true)) +
                   frameBytes(fixtures::bin_frame("PVT1B", fixtures::bytes(40, 7))) +
                   frameBytes(fixtures::ascii_frame("PORT", "COM1,57600,8,N,1", true));
    if (size <= 0)
        return p;
    for (int i = 0; p.size() < size - 64; ++i)
        p += frameBytes(fixtures::ascii_frame("OUTPUT", "GGA,ONTIME," + std::to_string(i % 10), i % 2 == 0));
    // the last frame's body takes the bytes left ("[OUTPUT]" and CR LF around it)
    const std::size_t room = std::size_t(size - p.size() - 10);
    return p + frameBytes(fixtures::ascii_frame("OUTPUT", "GGA,ONTIME,1" + std::string(room - 12, ' ')));
}

QByteArray randomBytes(int size)
{
    QRandomGenerator random(43);
    QByteArray b(size, '\0');
    for (auto& c : b)
        c = char(random.bounded(256));
    return b;
}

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
        QVERIFY(!f.button("setActiveButton")->isEnabled());
        f.list()->setCurrentItem(f.row("field"));
        QVERIFY(f.button("setActiveButton")->isEnabled());
        f.seam.clearSent();
        f.button("setActiveButton")->click();
        QCOMPARE(f.commands(), (QList<command_t>{{2, "field"}}));
        f.page.resize(640, 420);
        screenshot(f.page, "dalrek-settings-profiles");

        f.button("deleteButton")->click();
        QMessageBox* box = messageBox("confirmDeleteBox");
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowTitle(), QString("Confirm Delete Dalrek Profile"));
        box->done(QMessageBox::No);
        QVERIFY(f.commands().isEmpty());
        f.button("deleteButton")->click();
        box->done(QMessageBox::Yes);
        QCOMPARE(f.commands(), (QList<command_t>{{0, "field"}}));
        QVERIFY(!f.row("field"));
    }

    void newProfileNameIsChecked()
    {
        profilesPage_t f;
        f.page.findChild<QLineEdit*>("profileNameLineEdit")->setText("night,shift");
        f.seam.clearSent();
        errorBoxCatcher_t catcher;
        f.button("saveNewButton")->click();
        QCoreApplication::processEvents();
        QVERIFY2(catcher.lines.value(0).startsWith("Profile name"), qPrintable(catcher.lines.join('|')));
        QVERIFY(f.commands().isEmpty());
        f.page.findChild<QLineEdit*>("profileNameLineEdit")->setText("night");
        f.button("saveNewButton")->click();
        QCOMPARE(f.commands(), (QList<command_t>{{1, "night"}}));
    }

    void loadKeepsOneBlockInFlight()
    {
        profilesPage_t f;
        const QString path = f.dir.filePath("profile_1.dalrek");
        const QByteArray profile = savedProfile(1500);
        QCOMPARE(profile.size(), 1500);
        writeFile(path, profile);
        auto* loader = f.page.findChild<dalrekUiProfileLoader_t*>();
        f.seam.clearSent();
        loader->fileSelected(path);
        QCOMPARE(lockRequests(f), QList<unsigned>({1}));
        injectLock(f, 1);
        injectLock(f, 1);  // a repeated grant starts no second block
        QCOMPARE(uploadBlocks(f).size(), 1);
        QCOMPARE(f.loadStatus(), QString("Loading data (0/1500)"));
        injectUploadResult(f, 0);
        injectUploadResult(f, 0);
        QCOMPARE(f.loadStatus(), QString("Load Complete"));
        const auto blocks = uploadBlocks(f);
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks[1].size(), 1500 - 1024);
        QCOMPARE(blocks[0] + blocks[1], profile);
        screenshot(*shownTopLevel<QDialog>("profileLoadDialog"), "dalrek-profile-load");
    }

    // Only a profile of the family goes to the receiver: anything else is
    // refused before the port is locked, saying what is wrong where.
    void onlyAProfileIsLoaded_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("status");  // empty: the load starts
        const QByteArray good = savedProfile();
        const QByteArray datum = frameBytes(fixtures::ascii_frame("DATUM", "WGS84"));
        QByteArray badSum = frameBytes(fixtures::ascii_frame("DATUM", "WGS84", true));
        badSum[badSum.size() - 3] = badSum[badSum.size() - 3] == '0' ? '1' : '0';
        const QByteArray binary = frameBytes(fixtures::bin_frame("PVT1B", fixtures::bytes(40, 7)));
        QTest::newRow("saved profile") << good << "";
        QTest::newRow("one frame") << datum << "";
        QTest::newRow("random file") << randomBytes(200 * 1024)
                                     << "Not a Dalrek profile: byte 0 does not begin a receiver frame";
        QTest::newRow("empty") << QByteArray() << "Not a Dalrek profile: the file is empty";
        QTest::newRow("text after the frames")
            << good + "notes\n" << QString("Not a Dalrek profile: byte %1 does not begin a receiver frame").arg(good.size());
        QTest::newRow("another receiver's frame")
            << datum + frameBytes(fixtures::ascii_frame("GPGGA", "1"))
            << QString("Not a Dalrek profile: frame [GPGGA] at byte %1 is not a message of this receiver").arg(datum.size());
        QTest::newRow("bad checksum") << datum + badSum
                                      << QString("Not a Dalrek profile: frame [DATUM] at byte %1 fails its checksum").arg(datum.size());
        QTest::newRow("no line end") << QByteArray("[DATUM]WGS84")
                                     << "Not a Dalrek profile: frame [DATUM] at byte 0 has no line end";
        QTest::newRow("binary frame cut short")
            << datum + binary.left(binary.size() - 3)
            << QString("Not a Dalrek profile: frame [PVT1B] at byte %1 is cut short").arg(datum.size());
        QTest::newRow("NMEA sentence") << QByteArray("$GPGGA,1*00\r\n")
                                       << "Not a Dalrek profile: byte 0 does not begin a receiver frame";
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
            while (uploadBlocks(f).size() * 1024 < contents.size())
                injectUploadResult(f, 0);
            injectUploadResult(f, 0);
            QCOMPARE(f.loadStatus(), QString("Load Complete"));
            QCOMPARE(uploadBlocks(f).join(), contents);
            return;
        }
        QCOMPARE(f.loadStatus(), status);
        QVERIFY(lockRequests(f).isEmpty());
        QVERIFY(uploadBlocks(f).isEmpty());
        if (QByteArray(QTest::currentDataTag()) == "random file")
            screenshot(*shownTopLevel<QDialog>("profileLoadDialog"), "dalrek-profile-load-refused");
        // the refusal leaves the loader free for the next file
        writeFile(path, savedProfile());
        f.page.findChild<dalrekUiProfileLoader_t*>()->fileSelected(path);
        QCOMPARE(lockRequests(f), QList<unsigned>({1}));
    }

    void dumpAnswerForItsOwnPathOnly()
    {
        profilesPage_t f;
        const QString path = f.dir.filePath("profile_2.dalrek");
        f.seam.clearSent();
        f.page.findChild<dalrekUiProfileDumper_t*>()->fileSelected(path);
        QCOMPARE(lastSent<dalrekProfileDumpMsg_t>(f).path, path.toStdString());
        auto* dialog = shownTopLevel<QDialog>("profileDumpDialog");
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Dump Dalrek Settings to File"));
        dalrekProfileDumpMsg_t answer;
        answer.path = "/elsewhere/profile.dalrek";
        answer.description = "other";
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

QTEST_MAIN(dalrekSettingsProfilesTest)
#include "settingsProfilesTest.moc"
