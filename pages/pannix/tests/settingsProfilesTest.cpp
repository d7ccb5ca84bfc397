// The settings profiles of the compact receivers over the real proxy: the
// page (no dump or load buttons, the family's delete question, double-click
// to activate) and the family's profile transfer classes, which no page of
// the family opens but which carry its file ending and texts: a dump on a
// drive is named "profile_<time>.<family>", and the USB list and the file
// dialogs offer the family's files.

#include "qtest_group.h"

#include "maintenanceTestSupport.h"
#include "profileFileRows.h"
#include "usbListTestSupport.h"

#include "vorn-gui-pannix/pxUiProfileTransfer.h"
#include "vorn-gui-pannix/pxUiSettingsProfiles.h"

#include "vorn-common-qt/usbDrive.h"
#include "vorn_common_qt_gui/usbDriveSelectDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace settings_profiles_cases {

namespace {

// The family's word as its texts write it: "Torvel" or "Pannix", and in
// capitals where the texts name the receiver.
#ifdef VORN_MESSAGE_TORVEL
const QString word = "Torvel";
const QString other = "pannix";
#else
const QString word = "Pannix";
const QString other = "torvel";
#endif
const QString suffix = word.toLower();
const QString deleteTitle = "Confirm Delete " + word + " Profile";
const QString dumpTitle = "Dump " + word.toUpper() + " Settings to File";
const QString loadTitle = "Load " + word.toUpper() + " Profile From File";
const QString listTitle = "Select " + word.toUpper() + " Profile File";
const QString saveCaption = "Save " + word + " Profile";
const QStringList saveFilters{word + " Profile (*." + suffix + ")", "All Files (*)"};
const QString openCaption = "Open " + word.toUpper() + " Profile";
const QStringList openFilters{word.toUpper() + " Profile (*." + suffix + ")", "All Files (*)"};

using request_t = QPair<unsigned, std::string>;

struct profilesPage_t : proxyFixture_t {
    PXQ_N(UiSettingsProfiles_t) page{dev};

    QTreeWidget* list() { return page.findChild<QTreeWidget*>("profileList"); }
    QPushButton* button(const char* name) { return page.findChild<QPushButton*>(name); }
    void listed(const std::string& name, std::uint32_t time)
    {
        M(ProfileListMsg_t) m;
        m.name = name;
        m.timestamp = time;
        inject(m);
    }
    void activeReported(const std::string& name)
    {
        M(ProfileMsg_t) m;
        m.action = 5;
        m.name = name;
        inject(m);
    }
    QStringList column(int c)
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(c);
        return out;
    }
    QTreeWidgetItem* row(const QString& name) { return list()->findItems(name, Qt::MatchExactly, 1).value(0); }
    // The profile requests sent since the last clear, cleared.
    QList<request_t> profileRequests()
    {
        QList<request_t> out;
        for (const auto& s : seam.sentDeviceMessages(portId))
            if (s.key.type == M(ProfileMsg_t)::messageId) {
                const auto m = s.decode<M(ProfileMsg_t)>();
                out.append({m.action, m.name});
            }
        seam.clearSent();
        return out;
    }
};

// A folder standing for the drive root with one drive in it, holding
// profile files of both families and files the list must pass over.
struct driveFolder_t {
    QTemporaryDir root;
    QString drive = root.filePath("STICK");
    driveFolder_t()
    {
        QDir().mkpath(drive);
        for (const QString& name : {"profile_1." + suffix, "PROFILE_2." + suffix.toUpper(), "profile_3." + other,
                                    "notes." + suffix, QString("profile_4.txt")})
            writeFile(drive + "/" + name, savedProfile());
        usbDriveManager_t::instance()->setMediaRoots({root.path()}, false);
        usbDriveManager_t::instance()->refresh();
    }
    ~driveFolder_t() { usbDriveManager_t::instance()->setMediaRoots({}, false); }
};

// The drive dialog on show: its one drive chosen.
bool chooseShownDrive()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<usbDriveSelectDialog_t*>(w); d && d->isVisible()) {
            if (d->drives().size() != 1)
                return false;
            d->selectRow(0);
            return true;
        }
    return false;
}

QStringList treeTexts(QTreeWidget* tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    out.sort(Qt::CaseInsensitive);
    return out;
}

// The file names a file dialog lists in its folder (names its filter
// hides are not listed).
QStringList listedFiles(QFileDialog* dialog)
{
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!model)
        return {};
    const QModelIndex root = model->index(dialog->directory().absolutePath());
    QStringList out;
    for (int i = 0; i < model->rowCount(root); ++i)
        out << model->fileName(model->index(i, 0, root));
    out.sort(Qt::CaseInsensitive);
    return out;
}

} // namespace

class settingsProfilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usbDriveManager_t::create(this)->setMediaRoots({}, false); }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w))
                w->close();
    }

    // Query, Set Active and Delete only, whatever the receiver reports; no
    // dumper or loader behind the page. The list marks the active profile,
    // and a double-click activates a row.
    void noFileButtonsAndDoubleClickActivates()
    {
        profilesPage_t f;
        QCOMPARE(f.page.objectName(), QString(PXG_OBJECT_NAME(UiSettingsProfiles)));
        f.listed("DEFAULT", 1700000000);
        f.listed("Survey", 1700003600);
        f.activeReported("DEFAULT");
        QStringList buttons;
        for (QAbstractButton* b : f.page.findChild<QDialogButtonBox*>("buttonBox")->buttons())
            buttons << b->text();
        QCOMPARE(buttons, (QStringList{"Query", "Set Active", "Delete"}));
        QVERIFY(!f.button("dumpButton") && !f.button("loadButton"));
        QVERIFY(!f.page.findChild<PXQ_N(UiProfileDumper_t)*>());
        QVERIFY(!f.page.findChild<PXQ_N(UiProfileLoader_t)*>());
        QCOMPARE(f.column(0), QStringList({YesString, QString()}));
        f.seam.clearSent();
        f.button("queryButton")->click();
        QCOMPARE(f.profileRequests(), QList<request_t>({{1, ""}, {2, ""}}));
        f.listed("DEFAULT", 1700000000);
        f.listed("Survey", 1700003600);
        f.activeReported("DEFAULT");
        QTreeWidgetItem* survey = f.row("Survey");
        QVERIFY(survey);
        f.list()->setCurrentItem(survey);
        emit f.list()->itemDoubleClicked(survey, 1);
        QCOMPARE(f.profileRequests(), QList<request_t>({{5, "Survey"}}));
        f.activeReported("Survey");
        QCOMPARE(f.column(0), QStringList({QString(), YesString}));
        QVERIFY(!f.button("setActiveButton")->isEnabled());
        f.page.resize(620, 420);
        f.page.show();
        screenshot(f.page, suffix + "-settings-profiles");
    }

    // Delete with no current row shows nothing; the question carries the
    // family's title; No keeps the row and sends nothing, Yes deletes it.
    void deleteAsksUnderTheFamilysTitle()
    {
        profilesPage_t f;
        f.listed("A", 1);
        f.listed("B", 2);
        QVERIFY(!f.button("deleteButton")->isEnabled());
        QMetaObject::invokeMethod(&f.page, "confirmDeleteProfile");
        QCoreApplication::processEvents();
        QVERIFY(!shownTopLevel<QMessageBox>("confirmDeleteBox"));
        f.list()->setCurrentItem(f.row("B"));
        f.seam.clearSent();
        f.button("deleteButton")->click();
        auto* box = shownTopLevel<QMessageBox>("confirmDeleteBox");
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), deleteTitle);
        QCOMPARE(box->text(), QString("Are you sure you want to delete the selected profile?"));
        screenshot(*box, suffix + "-profile-delete-question");
        box->button(QMessageBox::No)->click();
        QCOMPARE(f.profileRequests(), QList<request_t>());
        QCOMPARE(f.column(1), QStringList({"A", "B"}));
        f.button("deleteButton")->click();
        shownTopLevel<QMessageBox>("confirmDeleteBox")->button(QMessageBox::Yes)->click();
        QCOMPARE(f.profileRequests(), QList<request_t>({{0, "B"}}));
        QCOMPARE(f.column(1), QStringList({"A"}));
    }

    // A dump to a drive is "profile_", the time stamp and the family's
    // ending, on that drive, under the family's dialog title.
    void dumpToADriveEndsInTheFamilysSuffix()
    {
        proxyFixture_t f;
        driveFolder_t folder;
        PXQ_N(UiProfileDumper_t) dumper(f.dev, nullptr);
        f.seam.clearSent();
        dumper.dumpSettings();
        QVERIFY(chooseShownDrive());
        const auto sent = lastSent<M(ProfileDumpMsg_t)>(f);
        const QString path = QString::fromStdString(sent.path);
        const QRegularExpression name("^profile_\\d{8}_\\d{6}\\." + suffix + "$");
        QVERIFY2(QFileInfo(path).absolutePath() == QFileInfo(folder.drive).absoluteFilePath(), qPrintable(path));
        QVERIFY2(name.match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
        auto* dialog = shownTopLevel<QDialog>("profileDumpDialog");
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), dumpTitle);
        QCOMPARE(dialog->findChild<QLabel*>("dumpDestLabel")->text(), QFileInfo(path).fileName() + " on STICK");
        M(ProfileDumpMsg_t) done = sent;
        done.success = true;
        done.description = "Dump complete";
        f.inject(done);
        QCOMPARE(dialog->findChild<QLabel*>("statusLabel")->text(), QString("Dump complete"));
        screenshot(*dialog, suffix + "-profile-dump");
    }

    // The USB list of the loader shows the family's profile files only, in
    // any case, under the family's title; the chosen one is loaded.
    void usbListShowsTheFamilysProfiles()
    {
        proxyFixture_t f;
        driveFolder_t folder;
        PXQ_N(UiProfileLoader_t) loader(f.dev, nullptr);
        f.seam.clearSent();
        loader.loadProfile();
        QVERIFY(chooseShownDrive());
        auto* list = shownTopLevel<PXQ_N(UiUsbProfileListDialog_t)>(PXG_OBJECT_NAME(UiUsbProfileListDialog));
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), listTitle);
        auto* tree = list->findChild<QTreeWidget*>("treeWidget");
        QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!list->isScanning(), 10000);
        QCOMPARE(treeTexts(tree), (QStringList{"profile_1." + suffix, "PROFILE_2." + suffix.toUpper()}));
        screenshot(*list, suffix + "-usb-profile-list");
        tree->setCurrentItem(tree->findItems("profile_1." + suffix, Qt::MatchExactly).value(0));
        list->findChild<QPushButton*>("selectButton")->click();
        auto* load = shownTopLevel<QDialog>("profileLoadDialog");
        QVERIFY(load);
        QCOMPARE(load->windowTitle(), loadTitle);
        QCOMPARE(load->findChild<QLabel*>("loadSourceLabel")->text(), "profile_1." + suffix);
        QCOMPARE(lockRequests(f), QList<unsigned>({1}));
    }

    // Only a profile of the family goes to the receiver: anything else is
    // refused before the port is locked, saying what is wrong where.
    void onlyAProfileIsLoaded()
    {
        QTemporaryDir dir;
        for (const auto& r : profileFileRows(word)) {
            proxyFixture_t f;
            PXQ_N(UiProfileLoader_t) loader(f.dev, nullptr);
            const QString path = dir.filePath("picked." + suffix);
            writeFile(path, r.contents);
            f.seam.clearSent();
            loader.fileSelected(path);
            auto* load = shownTopLevel<QDialog>("profileLoadDialog");
            QVERIFY2(load, r.tag);
            const QString status = load->findChild<QLabel*>("statusLabel")->text();
            if (r.status.isEmpty()) {
                QVERIFY2(lockRequests(f) == QList<unsigned>({1}), r.tag);
                QCOMPARE(status, QString("Locking port"));
                continue;
            }
            QVERIFY2(status == r.status, qPrintable(QString(r.tag) + ": " + status));
            QVERIFY2(lockRequests(f).isEmpty(), r.tag);
            QVERIFY2(uploadBlocks(f).isEmpty(), r.tag);
            if (QByteArray(r.tag) == "random file")
                screenshot(*load, suffix + "-profile-load-refused");
        }
    }

    // The save and open dialogs carry the family's captions and filters and
    // list the family's dump files; a name chosen in the save dialog is
    // dumped to.
    void fileDialogsOfferTheFamilysFiles_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("open") << false;
    }
    void fileDialogsOfferTheFamilysFiles()
    {
        QFETCH(bool, save);
        proxyFixture_t f;
        QTemporaryDir dir;
        for (const QString& name : {"profile_1." + suffix, "profile_2." + other})
            writeFile(dir.filePath(name), savedProfile());
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        PXQ_N(UiProfileDumper_t) dumper(f.dev, nullptr);
        PXQ_N(UiProfileLoader_t) loader(f.dev, nullptr);
        f.seam.clearSent();
        if (save)
            dumper.showFileDialog();
        else
            loader.showFileDialog();
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = shownTopLevel<QFileDialog>("pathDialog")));
        QCOMPARE(dialog->windowTitle(), save ? saveCaption : openCaption);
        QCOMPARE(dialog->nameFilters(), save ? saveFilters : openFilters);
        QTRY_COMPARE_WITH_TIMEOUT(listedFiles(dialog), QStringList{"profile_1." + suffix}, 10000);
        if (save)
            screenshot(*dialog, suffix + "-profile-save-dialog");
        // A new name to save to (an existing one would ask to replace it).
        const QString chosen = dir.filePath(QString(save ? "profile_9." : "profile_1.") + suffix);
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(chosen).fileName());
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QDir::setCurrent(before);
        if (save) {
            QCOMPARE(QString::fromStdString(lastSent<M(ProfileDumpMsg_t)>(f).path), QFileInfo(chosen).absoluteFilePath());
        } else {
            QCOMPARE(lockRequests(f), QList<unsigned>({1}));
        }
    }

    // A drive that cannot be read is said so, not shown as an empty list.
    void usbListSaysAMissingDrive()
    {
        page_test::checkMissingDriveIsSaid<PXQ_N(UiUsbProfileListDialog_t)>(suffix + "-usb-profile-list-no-drive");
    }
};

} // namespace settings_profiles_cases

using settings_profiles_cases::settingsProfilesTest;

SUITE_QTEST_CLASS(settingsProfilesTest)
#include "settingsProfilesTest.moc"
