// The program's main window: quality-control device windows, its menus,
// export and import of the settings file (an import closes every device
// window and loads the file again) and of the fixes, and a settings file
// dropped on the window.

#include "tarselMainWindow.h"

#include "extTestSupport.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/deviceStore.h"
#include "tarsel/fixes/fixManager.h"
#include "tarsel/mainDialogs.h"
#include "tarsel/qc/qcDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn_common_qt_gui/tarselDialog.h"
#include "zqconfig/config.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {


// Runs the action; a file dialog it opens is answered with `path` (empty:
// cancelled), a question with `answer`, a message with Ok. Returns the
// titles of the boxes and dialogs seen.
QStringList answering(const std::function<void()> &action, const QString &path,
                      QMessageBox::StandardButton answer = QMessageBox::Yes)
{
    QStringList seen;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // the busy dialog may be the modal one: look at every window
        for (QWidget *top : QApplication::allWidgets()) {
            if (!top->isWindow() || !top->isVisible())
                continue;
            if (auto *files = qobject_cast<QFileDialog *>(top)) {
                seen << files->windowTitle();
                if (path.isEmpty()) {
                    files->reject();
                } else {
                    // typed into the name field, as a user would
                    if (auto *name = files->findChild<QLineEdit *>("fileNameEdit"))
                        name->setText(path);
                    static_cast<QDialog *>(files)->accept();
                }
            } else if (auto *box = qobject_cast<QMessageBox *>(top)) {
                seen << box->windowTitle();
                if (QAbstractButton *b = box->button(answer))
                    b->click();
                else
                    box->done(QMessageBox::Ok);
            }
        }
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

QStringList deviceNames()
{
    QStringList names;
    for (tarsel::device_t *d : tarsel::deviceStore_t::instance()->devices())
        names << d->deviceName();
    names.sort();
    return names;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class qcMainWindowTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    tarsel::context_t *context = nullptr;
    tarselMainWindow_t *window = nullptr;
    std::unique_ptr<vorn_common_qt::testSeam_t> seam;

private slots:
    void initTestCase()
    {
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
        context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        auto *cc = context->controllerContext();
        cc->setPortSettleInterval(50);
        seam.reset(new vorn_common_qt::testSeam_t(cc->controller()));
        window = new tarselMainWindow_t(context, nullptr);
        window->initialize();
        window->createWebMonitorSystem();
        window->createWebMonitorSystem();  // once only
        QSignalSpy ready(cc, &tarsel::controllerContext_t::controllerReady);
        seam->connectAndInitialize();
        QVERIFY(ready.count() || ready.wait(10000));
        QDir::setCurrent(dir.path());
    }
    void cleanupTestCase()
    {
        window->closeAll();
        delete window;  // and the context with it
        seam.reset();
    }

    void menus()
    {
        QMenuBar *bar = window->menuBar();
        const QStringList file = extTest::menuTexts(bar, "File");
        QCOMPARE(file.mid(0, 3), QStringList({"Export All Fixes...", "Import All Fixes...", "&New..."}));
        QVERIFY(file.indexOf("Save Snapshot") > file.indexOf("&New..."));
        const QStringList settings = extTest::menuTexts(bar, "Settings");
        QCOMPARE(settings.mid(0, 3), QStringList({"Import Settings", "Export Settings", "Reset Settings"}));
        QVERIFY(settings.indexOf("General Settings...") > settings.indexOf("Time Device Settings"));
        QCOMPARE(settings.mid(settings.size() - 2), QStringList({"|", "Site Configuration..."}));
        QCOMPARE(settings.count("Site Configuration..."), 1);
        const QStringList view = extTest::menuTexts(bar, "View");
        QCOMPARE(view.mid(view.indexOf("Alarms...")), QStringList({"Alarms...", "Almanac Info...", "Fixes...",
                                                                   "All Error Ellipses...", "Position Comparison Plot..."}));
        const QStringList help = extTest::menuTexts(bar, "Help");
        QCOMPARE(help.mid(0, 3), QStringList({"What's New...", "Upgrade Tarsel...", "Help..."}));
        QVERIFY(help.last().startsWith("About Tarsel"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Tarsel"));
        window->show();
        QTest::qWait(50);
        extTest::saveScreenshot(window, "main_window");
    }

    void deviceWindowsAreQualityControlWindows()
    {
        tarsel::device_t *w = window->doAddNewDevice("Simulator", "Probe", Qt::green);
        QVERIFY(qobject_cast<tarsel::qc::qcDevice_t *>(w));
        QCOMPARE(w->deviceColor(), QColor(Qt::green));
        tarsel::deviceStore_t::instance()->closeAllDevices();
    }

    void settingsExportAndImportRoundTrip()
    {
        const QString current = context->currentSettingsFile();
        window->doAddNewDevice("Simulator", "Alpha", Qt::red);
        window->doAddNewDevice("Simulator", "Beta", Qt::blue);
        window->saveSettings();
        QVERIFY(QFile::exists(current));

        // Cancelling the dialog changes nothing, not even the folder.
        const QString before = QDir::currentPath();
        QCOMPARE(answering([&] { window->exportSettings(); }, QString()), QStringList({"Export Settings"}));
        QCOMPARE(QDir::currentPath(), before);

        QDir().mkpath(dir.path() + "/out");
        const QString exported = dir.path() + "/out/two.ini";
        answering([&] { window->exportSettings(); }, exported);
        QCOMPARE(contents(exported), contents(current));
        QCOMPARE(QDir::currentPath(), QFileInfo(exported).absolutePath());

        // More devices, saved; then the exported file comes back.
        window->doAddNewDevice("Simulator", "Gamma", Qt::black);
        window->saveSettings();
        QCOMPARE(deviceNames(), QStringList({"Alpha", "Beta", "Gamma"}));
        QPointer<tarsel::device_t> old = tarsel::deviceStore_t::instance()->deviceForName("Alpha");
        answering([&] { window->importSettings(); }, exported);
        QCOMPARE(deviceNames(), QStringList({"Alpha", "Beta"}));
        QVERIFY(!old);  // every window was closed and made again
        tarsel::device_t *alpha = tarsel::deviceStore_t::instance()->deviceForName("Alpha");
        QVERIFY(qobject_cast<tarsel::qc::qcDevice_t *>(alpha));
        QCOMPARE(alpha->deviceColor(), QColor(Qt::red));

        // A name typed without the extension gets it: Import lists it.
        answering([&] { window->exportSettings(); }, dir.path() + "/out/settings-export");
        QVERIFY(!QFile::exists(dir.path() + "/out/settings-export"));
        QCOMPARE(contents(dir.path() + "/out/settings-export.ini"), contents(current));

        // Importing the current file itself reloads it rather than losing it.
        answering([&] { window->importSettings(); }, current);
        QVERIFY(QFile::exists(current));
        QCOMPARE(deviceNames(), QStringList({"Alpha", "Beta"}));
        tarsel::deviceStore_t::instance()->closeAllDevices();
    }

    // A save that comes while the busy box is being drawn (a change the
    // server reports, the one-second save timer) finds the old windows
    // closed: it must not write that empty state over the file being
    // imported, which is then read back.
    void importSurvivesASaveWhileTheBusyBoxIsDrawn()
    {
        const QString current = context->currentSettingsFile();
        window->doAddNewDevice("Simulator", "Alpha", Qt::red);
        window->doAddNewDevice("Simulator", "Beta", Qt::blue);
        window->saveSettings();
        QDir().mkpath(dir.path() + "/out");
        const QString exported = dir.path() + "/out/busy-save.ini";
        QVERIFY(QFile::copy(current, exported));
        window->doAddNewDevice("Simulator", "Gamma", Qt::black);
        window->saveSettings();

        for (const QString &path : {exported, current}) {
            // the box stays through the save: the flag was set before it
            // was shown, and a save closes no box
            QStringList closed;
            const QMetaObject::Connection saving =
                connect(window, &tarsel::baseMainWindow_t::showBusyDialog, window, [this, &closed](const QString &text) {
                    window->saveSettings();
                    if (!window->busyDialog()->isVisible())
                        closed << text;
                });
            answering([&] { window->importSettings(); }, path);
            disconnect(saving);
            QCOMPARE(closed, QStringList());
            QCOMPARE(deviceNames(), QStringList({"Alpha", "Beta"}));
            QVERIFY(contents(current).contains("Beta"));
        }
        tarsel::deviceStore_t::instance()->closeAllDevices();
    }

    // A manual range set in All Error Ellipses comes back from the settings
    // file as it was set, whatever the Position Comparison plot (another
    // main-window plot with a range, left automatic) keeps.
    void allErrorEllipsesRangeComesBack()
    {
        auto *all = window->findChild<QDialog *>("dlgAllErrorEllipse");
        QVERIFY(all);
        auto *rangeLabel = all->findChild<QLabel *>("rangeLabel");
        auto *config = all->findChild<QDialog *>("dlgErrorEllipseConfig");
        QVERIFY(rangeLabel && config);
        QPushButton *settings = nullptr;
        for (auto *b : all->findChildren<QPushButton *>())
            if (b->text() == "Settings")
                settings = b;
        QVERIFY(settings);
        settings->click();
        QTRY_VERIFY(config->isVisible());
        config->findChild<QComboBox *>("autoCombo")->setCurrentIndex(0); // "No"
        auto *rangeText = config->findChild<QWidget *>("rangeEdit")->findChild<QLineEdit *>();
        rangeText->setFocus();
        rangeText->clear();
        QTest::keyClicks(rangeText, "0.06");
        config->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(rangeLabel->text(), QString("0.06 m"));
        window->saveSettings();

        qobject_cast<vorn_common_qt_gui::tarselDialog_t *>(all)->useDefaults();
        QCOMPARE(rangeLabel->text().left(6), QString("(Auto)"));
        window->loadSettings();
        QCOMPARE(rangeLabel->text(), QString("0.06 m"));
        settings->click();
        QTRY_VERIFY(config->isVisible());
        QCOMPARE(config->findChild<QComboBox *>("autoCombo")->currentText(), QString("No"));
        config->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    }

    // Each window of the main window keeps its place and whether it is open
    // under keys of its own (All Error Ellipses and Position Comparison once
    // shared theirs).
    void everyPageKeepsItsPlaceUnderKeysOfItsOwn()
    {
        int placed = 0;
        const auto dialogs = window->findChildren<vorn_common_qt_gui::tarselDialog_t *>(Qt::FindDirectChildrenOnly);
        for (QWidget *dialog : dialogs) {
            dialog->setGeometry(QRect(20 + 7 * placed, 30 + 5 * placed, 300, 200));
            ++placed;
        }
        QVERIFY(placed > 5);
        zqconfig::config_t config;
        window->saveSettings(config);
        const QString fault = extTest::placeKeysFault(
            config.keys(), [](const QString &key) { return !key.startsWith("port_") && key != "mw_geometry"; }, placed);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void exportWithoutSettingsFile()
    {
        QFile::remove(context->currentSettingsFile());
        QCOMPARE(answering([&] { window->exportSettings(); }, dir.path() + "/never.ini"),
                 QStringList({"Nothing to Export"}));
        QVERIFY(!QFile::exists(dir.path() + "/never.ini"));
    }

    void fixesExportAndImport()
    {
        auto *fixes = tarsel::fixes::fixManager_t::instance();
        fixes->clearFixes();
        fixes->addFix(1, 1000.0, tarsel::fixes::FIX_NORMAL, zqgeodesy::coordLL_t(0.1, 0.9), 12.0, "first");
        fixes->addFix(1, 2000.0, tarsel::fixes::FIX_MAN_OVERBOARD, zqgeodesy::coordLL_t(0.2, 0.8), 0.0, "second");
        const QString file = dir.path() + "/out/fixes.cnf";
        answering([&] { window->exportFixes(); }, file);
        QVERIFY(QFile::exists(file));
        fixes->clearFixes();
        answering([&] { window->importFixes(); }, file);
        QCOMPARE(fixes->fixes().size(), std::size_t(2));
        QCOMPARE(fixes->fixes()[1]->description, QStringLiteral("second"));
        QCOMPARE(fixes->fixes()[1]->type, tarsel::fixes::FIX_MAN_OVERBOARD);
        fixes->clearFixes();
    }

    void dragAcceptsOneSettingsFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("SETTINGS.INI") << QStringList({"/tmp/SETTINGS.INI"}) << true;
        QTest::newRow("a.ini") << QStringList({"/tmp/a.ini"}) << true;
        QTest::newRow("txt") << QStringList({"/tmp/a.txt"}) << false;
        QTest::newRow("two ini files") << QStringList({"/tmp/a.ini", "/tmp/b.ini"}) << false;
    }
    void dragAcceptsOneSettingsFile()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &f : files)
            urls << QUrl::fromLocalFile(f);
        mime.setUrls(urls);
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        QApplication::sendEvent(window, &event);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void dropImportsAfterConfirmation()
    {
        window->doAddNewDevice("Simulator", "Kept", Qt::red);
        window->saveSettings();
        const QString current = context->currentSettingsFile();
        QDir().mkpath(dir.path() + "/out");
        const QString other = dir.path() + "/out/other.ini";
        QFile::copy(current, other);
        window->doAddNewDevice("Simulator", "Extra", Qt::blue);
        // The new device is saved now, not by the one-second timer while the
        // question is up (a loaded machine reaches it): "No" must leave this.
        window->saveSettings();
        const QByteArray saved = contents(current);
        window->show();

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(other)});
        auto drop = [&] {
            // as a real drag: entered (and accepted) first
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window, &enter);
            QDropEvent event(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window, &event);
        };
        // No: nothing happens.
        QCOMPARE(answering(drop, QString(), QMessageBox::No).join(","), QStringLiteral("Confirm Import"));
        QCOMPARE(deviceNames().join(","), QStringLiteral("Extra,Kept"));
        QCOMPARE(contents(current), saved);
        // Yes: the file replaces the settings and the devices are loaded again.
        answering(drop, QString(), QMessageBox::Yes);
        QCOMPARE(deviceNames(), QStringList({"Kept"}));
        tarsel::deviceStore_t::instance()->closeAllDevices();
    }
};

QTEST_MAIN(qcMainWindowTest)
#include "qcMainWindowTest.moc"
