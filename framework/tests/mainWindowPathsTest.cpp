// The main window's own paths with a controller in capture mode: the device
// tree's context menus (a device's Raise, Hide, Show, Remove and Properties;
// Copy Table Data elsewhere), Reset Settings, What's New, and the older
// settings file offered at start.

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceInformationGroupBox.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dlgDeviceProperties.h"
#include "tarsel/dlgScatterPlot.h"
#include "tarsel/mainDialogs.h"

#include "vorn-common-qt/testSeam.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using namespace tarsel;
using namespace vorn_common_qt;

namespace {

struct window_t : baseMainWindow_t
{
    using baseMainWindow_t::baseMainWindow_t;
    using baseMainWindow_t::configOpInProgress;
    using baseMainWindow_t::dlgAddNewDevice;
    using baseMainWindow_t::setConfigOpInProgress;
};

// A main window on a context of its own (the window owns it) whose data
// folders are below dir; resources from resourceDir when one is given.
struct app_t
{
    context_t *context;
    testSeam_t *seam;
    window_t *window;
    explicit app_t(const QString &dir, const std::string &resourceDir = "resource/Tarsel")
    {
        qputenv("VORN_APPDATA_PATH", (dir + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir + "/user").toUtf8());
        context = new context_t(appTypeTarsel, resourceDir, "10.4.0", false, "");
        context->stopClock();
        seam = new testSeam_t(context->controllerContext()->controller());
        seam->connectAndInitialize();
        window = new window_t(context, nullptr);
        window->initialize();
    }
    ~app_t()
    {
        window->closeAll();
        delete window;   // and the context
        delete seam;
    }
    QTreeWidget *tree() const { return window->devicesTreeWidget(); }
};

// Answers each message box that opens with the next answer (No when they
// run out) and keeps "title|text" of each.
class boxes_t : public QObject
{
public:
    explicit boxes_t(QList<QMessageBox::StandardButton> answers = {}) : m_answers(answers)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            seen << box->windowTitle() + "|" + box->text();
            const auto answer = m_answers.isEmpty() ? QMessageBox::No : m_answers.takeFirst();
            if (QAbstractButton *b = box->button(answer))
                b->click();
            else
                box->done(answer);
        });
        m_timer.start();
    }
    QStringList seen;

private:
    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// A right click in the tree's rows; the menu that opens is read and the
// entry `pick` chosen from it (none: the menu is closed). Returns the
// menu's entries, empty when no menu opened.
QStringList contextMenu(QTreeWidget *tree, const QString &pick)
{
    QStringList entries;
    QTimer chooser;
    chooser.setInterval(5);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !entries.isEmpty())
            return;
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            entries << a->text();
            if (a->text() == pick)
                chosen = a;
        }
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    chooser.start();
    const QPoint at(10, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    return entries;
}

void select(QTreeWidget *tree, device_t *device)
{
    tree->clearSelection();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == device->deviceName())
            tree->topLevelItem(i)->setSelected(true);
}

template <typename T>
T *pageDialog(device_t *device)
{
    for (auto *page : device->pageGroup()->pages())
        if (auto *d = qobject_cast<T *>(page->widget()))
            return d;
    return nullptr;
}

} // namespace

class mainWindowPathsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // the platform settings store of this test only
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + "/platform");
    }

    // A visible device's menu offers Raise and Hide, a hidden one's Show;
    // both then Remove and Properties, and each does what it says. Remove
    // asks first: No keeps the device.
    void deviceContextMenu()
    {
        app_t app(dir.path() + "/menu");
        app.window->setConfigOpInProgress(false);
        device_t *a = app.window->doAddNewDevice("Simulator", "Alpha", Qt::red);
        device_t *b = app.window->doAddNewDevice("Simulator", "Bravo", Qt::green);
        a->show();
        b->hide();
        QCOMPARE(app.tree()->topLevelItemCount(), 2);

        select(app.tree(), a);
        const QStringList visibleMenu = {"Raise Device", "Hide Device", "Remove Device", "Device Properties..."};
        QCOMPARE(contextMenu(app.tree(), "Hide Device"), visibleMenu);
        QVERIFY(!a->isVisible());
        QVERIFY(app.tree()->currentItem() == nullptr);

        select(app.tree(), a);
        const QStringList hiddenMenu = {"Show Device", "Remove Device", "Device Properties..."};
        QCOMPARE(contextMenu(app.tree(), "Show Device"), hiddenMenu);
        QVERIFY(a->isVisible());

        b->show();
        select(app.tree(), a);
        QCOMPARE(contextMenu(app.tree(), "Raise Device"), visibleMenu);
        QTRY_VERIFY(QApplication::activeWindow() == a);

        select(app.tree(), a);
        auto *properties = a->findChild<dlgDeviceProperties_t *>();
        QVERIFY(properties && !properties->isVisible());
        QCOMPARE(contextMenu(app.tree(), "Device Properties..."), visibleMenu);
        QVERIFY(properties->isVisible());
        properties->hide();

        {
            boxes_t no({QMessageBox::No});
            select(app.tree(), b);
            QCOMPARE(contextMenu(app.tree(), "Remove Device"), visibleMenu);
            QCOMPARE(no.seen, QStringList{"Confirm Removal|Are you sure you want remove this device?"});
            QVERIFY(deviceStore_t::instance()->deviceForName("Bravo"));
        }
        {
            boxes_t yes({QMessageBox::Yes});
            select(app.tree(), b);
            contextMenu(app.tree(), "Remove Device");
            QCOMPARE(yes.seen.size(), 1);
        }
        QVERIFY(!deviceStore_t::instance()->deviceForName("Bravo"));
        QCOMPARE(app.tree()->topLevelItemCount(), 1);
        QCOMPARE(app.tree()->topLevelItem(0)->text(0), QString("Alpha"));
        // the removal is in the settings file at once
        QFile file(app.context->currentSettingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.contains("Alpha"));
        QVERIFY(!saved.contains("Bravo"));
    }

    // Without a selected device the menu is Copy Table Data: the header and
    // every row, the colour column by its colour's name. An empty tree
    // offers no menu.
    void copyTableData()
    {
        app_t app(dir.path() + "/copy");
        app.window->setConfigOpInProgress(false);
        QApplication::clipboard()->setText("before");
        QVERIFY(contextMenu(app.tree(), "Copy Table Data").isEmpty());
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));

        app.window->doAddNewDevice("Simulator", "Alpha", QColor("#ff0000"));
        app.window->doAddNewDevice("Simulator", "Bravo", QColor("#00ff00"));
        app.tree()->sortByColumn(0, Qt::AscendingOrder);
        app.tree()->clearSelection();
        QCOMPARE(contextMenu(app.tree(), "Copy Table Data"), QStringList{"Copy Table Data"});
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.value(0), QString("Device Name, Device Type, Device Status, Logging Status, Port Name, "
                                         "Port Settings, Color"));
        QCOMPARE(lines.value(1), QString("Alpha, Simulator, Disconnected, Inactive, --, --, #ff0000"));
        QCOMPARE(lines.value(2), QString("Bravo, Simulator, Disconnected, Inactive, --, --, #00ff00"));
        QCOMPARE(lines.size(), 4);   // ends with a line break
    }

    // Reset Settings asks first; No leaves every setting, Yes gives each
    // device's dialogs their defaults. While the settings are being loaded
    // or saved it does nothing, not even ask.
    void resetSettings()
    {
        app_t app(dir.path() + "/reset");
        device_t *a = app.window->doAddNewDevice("Simulator", "Alpha", Qt::red);
        auto *scatter = pageDialog<dlgScatterPlot_t>(a);
        QVERIFY(scatter);
        scatterPlotConfigSettings_t mine;
        mine.range = 50;
        mine.autoScale = false;
        scatter->setConfigSettings(mine);
        QAction *reset = app.window->findAction("Reset Settings");
        QVERIFY(reset);

        {
            boxes_t boxes({QMessageBox::Yes});
            app.window->setConfigOpInProgress(true);
            reset->trigger();
            QVERIFY(boxes.seen.isEmpty());
            QCOMPARE(scatter->configSettings().range, 50.0);
            app.window->setConfigOpInProgress(false);
        }
        {
            boxes_t boxes({QMessageBox::No});
            reset->trigger();
            QCOMPARE(boxes.seen, QStringList{"Reset Settings|Do you really want to reset all settings?"});
            QCOMPARE(scatter->configSettings().range, 50.0);
            QVERIFY(!scatter->configSettings().autoScale);
        }
        {
            boxes_t boxes({QMessageBox::Yes});
            reset->trigger();
            QCOMPARE(boxes.seen.size(), 1);
            QCOMPARE(scatter->configSettings().range, scatterPlotConfigSettings_t().range);
            QVERIFY(scatter->configSettings().autoScale);
        }
        QVERIFY(!app.window->busyDialog()->isVisible());
        QVERIFY(deviceStore_t::instance()->deviceForName("Alpha"));
    }

    // The busy box belongs to the operation that shows it: at start it says
    // the program is configuring; Reset Settings sets the flag before the
    // box, so a save that comes while the box is drawn waits; and a save,
    // which shows no box, leaves another operation's box on the screen.
    void busyBoxBelongsToItsOperation()
    {
        app_t app(dir.path() + "/busy");
        dlgBusy_t *busy = app.window->busyDialog();
        QVERIFY(busy->isVisible());
        QVERIFY2(!busy->text().trimmed().isEmpty(), "the start's box has no text");
        QVERIFY(app.window->configOpInProgress());
        app.window->controllerInitialized();   // the start's load closes it
        QVERIFY(!busy->isVisible());
        QVERIFY(!app.window->configOpInProgress());

        app.window->doAddNewDevice("Simulator", "Alpha", Qt::red);
        QStringList shown;
        const QMetaObject::Connection watching =
            connect(app.window, &baseMainWindow_t::showBusyDialog, app.window, [&](const QString &text) {
                shown << QString("%1 flag %2").arg(text).arg(app.window->configOpInProgress());
                app.window->saveSettings();   // a save while the box is drawn
            });
        {
            boxes_t boxes({QMessageBox::Yes});
            app.window->findAction("Reset Settings")->trigger();
            QCOMPARE(boxes.seen.size(), 1);
        }
        disconnect(watching);
        QCOMPARE(shown, QStringList{"Resetting Settings... flag 1"});
        QVERIFY(!busy->isVisible());

        // another operation's box stays through a save
        busy->showWithText("Importing Settings...");
        app.window->saveSettings();
        QVERIFY2(busy->isVisible(), "a save closed a box it did not open");
        QCOMPARE(busy->text(), QString("Importing Settings..."));
        busy->hide();
    }

    // What's New shows the help's New page; without the installed help it
    // says the page is missing and shows no help.
    void whatsNew()
    {
        {
            app_t app(dir.path() + "/new");
            app.window->findAction("What's New...")->trigger();
            dlgHelp_t *help = helpManager_t::instance()->dialog();
            QVERIFY(help && help->isVisible());
            QVERIFY(help->browser()->source().toLocalFile().endsWith("help/New.htm"));
            QVERIFY(!help->browser()->toPlainText().isEmpty());
            help->hide();
        }
        QTemporaryDir bare;   // resources without help pages
        app_t app(dir.path() + "/new-bare", bare.path().toStdString());
        boxes_t boxes({QMessageBox::Ok});
        app.window->whatsNew();
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen[0].startsWith("Invalid Page|There was an error loading the help page\n"),
                 qPrintable(boxes.seen[0]));
        QVERIFY(boxes.seen[0].contains("help/New.htm"));
        QVERIFY(!helpManager_t::instance()->dialog()->isVisible());
    }

    // An older settings file named in the platform store at start: Yes
    // makes it the settings file (its devices load) and removes it; No
    // then Yes removes it only; No, No keeps it; a file that cannot be
    // read is reported and the settings file stays as it was.
    // At start the saved windows come back even when a save comes while
    // the "Loading Settings..." box is drawn (the server reports something
    // then): that save must not write the empty start-up state over them.
    void savedDevicesSurviveASaveDuringTheStartUpLoad()
    {
        const QString here = dir.path() + "/start-save";
        QString current;
        {
            app_t first(here);
            first.window->setConfigOpInProgress(false);
            first.window->doAddNewDevice("Simulator", "Kept Rover", Qt::red);
            first.window->saveSettings();
            current = first.context->currentSettingsFile();
        }
        app_t app(here);
        QCOMPARE(app.context->currentSettingsFile(), current);
        QVERIFY(!deviceStore_t::instance()->deviceForName("Kept Rover"));
        connect(app.window, &baseMainWindow_t::showBusyDialog, app.window, [&app] { app.window->saveSettings(); });
        app.window->controllerInitialized();
        QVERIFY(deviceStore_t::instance()->deviceForName("Kept Rover"));
        QFile f(current);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Kept Rover"));
    }

    void olderSettingsFileAtStart_data()
    {
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("used");
        QTest::addColumn<bool>("kept");
        using B = QMessageBox::StandardButton;
        QTest::newRow("use it") << QList<B>{QMessageBox::Yes} << false << QStringList{"Existing Settings File"} << true
                                << false;
        QTest::newRow("remove it") << QList<B>{QMessageBox::No, QMessageBox::Yes} << false
                                   << QStringList{"Existing Settings File", "Remove Existing File"} << false << false;
        QTest::newRow("keep it") << QList<B>{QMessageBox::No, QMessageBox::No} << false
                                 << QStringList{"Existing Settings File", "Remove Existing File"} << false << true;
        QTest::newRow("unreadable") << QList<B>{QMessageBox::Yes, QMessageBox::Ok} << true
                                    << QStringList{"Existing Settings File", "Error Copying File"} << false << false;
    }
    void olderSettingsFileAtStart()
    {
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(bool, missing);
        QFETCH(QStringList, titles);
        QFETCH(bool, used);
        QFETCH(bool, kept);
        const QString here = dir.path() + "/older-" + QTest::currentDataTag();
        QDir().mkpath(here);
        const QString older = here + "/older.ini";
        {
            // an earlier installation's file, with a device of its own
            app_t first(here + "/first");
            first.window->setConfigOpInProgress(false);
            first.window->doAddNewDevice("Simulator", "Old Rover", Qt::red);
            first.window->saveSettings();
            QVERIFY(QFile::copy(first.context->currentSettingsFile(), older));
        }
        if (missing)
            QVERIFY(QFile::remove(older));
        {
            QSettings store(QStringLiteral("Vorn Systems"), QStringLiteral("Tarsel"));
            store.setValue("open_config_on_startup", true);
            store.setValue("config_filename", older);
        }
        app_t app(here + "/second");
        const QString current = app.context->currentSettingsFile();
        {
            QFile f(current);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("num_port_opened=0\n");
        }
        boxes_t boxes(answers);
        app.window->controllerInitialized();
        QStringList seenTitles;
        for (const QString &s : boxes.seen)
            seenTitles << s.section('|', 0, 0);
        QCOMPARE(seenTitles, titles);
        QCOMPARE(QFile::exists(older), kept);
        QCOMPARE(deviceStore_t::instance()->deviceForName("Old Rover") != nullptr, used);
        QFile f(current);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().contains("Old Rover"), used);
        // asked once: the store no longer names the file
        QSettings store(QStringLiteral("Vorn Systems"), QStringLiteral("Tarsel"));
        QVERIFY(!store.contains("config_filename"));
        QVERIFY(!store.contains("open_config_on_startup"));
    }

    // Long device types and names are shown whole (their width by the
    // font's metrics fits where they are drawn): in every text column of
    // the device tree, also after a restart that kept narrower columns, and
    // in the Device Type field of Add New Device, also when its list is
    // filled again after it was first shown, and of a device's Open Port.
    void longTypesAndNamesShownWhole()
    {
        const QList<QPair<QString, QString>> devices{{"Hemisphere VS1000", "Hemisphere S1000 Rover"},
                                                     {"Simulator", "Base"},
                                                     {"Hemisphere VS1000", "Hemisphere S1000 Base Station"}};
        QTemporaryDir here;
        app_t app(here.path());
        app.window->resize(500, 300);
        app.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.window));
        QTreeWidget *tree = app.tree();
        // the columns as narrow as a restart may bring them back
        for (int c = deviceTreeWidget_t::nameColumn; c < deviceTreeWidget_t::colorColumn; ++c)
            tree->setColumnWidth(c, 40);
        for (const auto &[type, name] : devices)
            app.window->doAddNewDevice(type, name, Qt::red);
        QCOMPARE(tree->topLevelItemCount(), int(devices.size()));
        const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int c = deviceTreeWidget_t::nameColumn; c < deviceTreeWidget_t::colorColumn; ++c) {
                const QString text = tree->topLevelItem(i)->text(c);
                QVERIFY2(tree->fontMetrics().horizontalAdvance(text) + margins <= tree->columnWidth(c),
                         qPrintable(QString("\"%1\" in %2 px").arg(text).arg(tree->columnWidth(c))));
            }

        // where a combo box draws its text
        auto fieldWidth = [](QComboBox *combo) {
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = combo->isEditable();
            return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
        };
        auto fits = [&](QComboBox *combo, const QString &text) {
            return combo->fontMetrics().horizontalAdvance(text) <= fieldWidth(combo);
        };
        QWidget *adding = app.window->dlgAddNewDevice();
        adding->show();
        QVERIFY(QTest::qWaitForWindowExposed(adding));
        auto *info = adding->findChild<deviceInformationGroupBox_t *>();
        QVERIFY(info);
        // the list filled again once the dialog was shown
        info->setShowWebMonitorDevice();
        QComboBox *types = adding->findChild<QComboBox *>("typeCombo");
        QVERIFY(types && types->count() > 1);
        for (int i = 0; i < types->count(); ++i)
            QVERIFY2(fits(types, types->itemText(i)),
                     qPrintable(QString("\"%1\" in %2 px").arg(types->itemText(i)).arg(fieldWidth(types))));
        adding->hide();

        device_t *dev = deviceStore_t::instance()->deviceForName("Hemisphere S1000 Rover");
        QVERIFY(dev);
        for (auto *page : dev->pageGroup()->pages())
            if (page->title() == "Open Port...") {
                page->show();
                QWidget *open = page->widget();
                QVERIFY(QTest::qWaitForWindowExposed(open));
                QComboBox *type = open->findChild<QComboBox *>("typeCombo");
                QVERIFY(type);
                QCOMPARE(type->currentText(), QString("Hemisphere VS1000"));
                QVERIFY2(fits(type, type->currentText()), qPrintable(QString::number(fieldWidth(type))));
                open->hide();
            }
    }
};

QTEST_MAIN(mainWindowPathsTest)
#include "mainWindowPathsTest.moc"
