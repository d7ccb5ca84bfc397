// The quality-control device window: its pages, menus, tool bar and docks,
// the graphs a receiver of each family offers, the signal-status rules, the man-overboard fix, the quality-control
// settings saved with the window, and the style sheets.

#include "qcTestSupport.h"

#include "tarsel/dialogBases.h"
#include "tarsel/fixes/fixManager.h"
#include "tarsel/qc/dlgGraphs.h"
#include "tarsel/qc/signalStatusWidget.h"
#include "tarsel/qc/styleSheets.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/qualitySettings.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/units.h"
#include "vorn-wire/codec.h"
#include "vorn_common_qt_gui/graph.h"
#include "vorn_common_qt_gui/qcBases.h"
#include "vorn_common_qt_gui/qualityGraph.h"

#include "zqconfig/config.h"

#include <QDialogButtonBox>
#include <QDockWidget>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include <cmath>

using tarsel::qc::qcDevice_t;
using vorn_common_qt::dataTimestamp;

namespace {
// Degrees to radians, for checking positions that a fix keeps in radians against the degrees given
// to the record.
const double rad = M_PI / 180.0;

// One tracked satellite of a system (0 GPS; its PRNs from 120 are SBAS).
std::vector<std::uint8_t> satelliteFields(unsigned system, unsigned char prn, float snr)
{
    std::vector<std::uint8_t> out;
    vorn_wire::writer_t w(out);
    // Values go out by position, in the order graphsOfEveryFamily also uses: system, number of
    // satellites, then seven values for each satellite, the fifth of them the signal strength. A
    // put moved or left out here shifts what follows it.
    w.put_u32(system);
    w.put_u32(1);
    w.put_u8(prn);
    w.put_float(180.0f);
    w.put_float(30.0f);
    w.put_bool(true);
    w.put_float(snr);
    w.put_bool(false);
    w.put_float(0.0f);
    return out;
}

// The fields of a record, written by fill.
template <typename Fill>
std::vector<std::uint8_t> fields(Fill fill)
{
    std::vector<std::uint8_t> out;
    vorn_wire::writer_t w(out);
    // The writer is bound to out and passed on by reference, so what fill puts is in out by the
    // time it is returned.
    fill(w);
    return out;
}

// Record types as injectRecord takes them. They are wire numbers, so the values must stay as they
// are; the gaps are types these tests don't send.
enum recordType_t { recHDop = 8, recHeight = 9, recPos = 10, recPvDop = 12, recSatTrack = 13, recSatUse = 15 };
} // namespace

// Qt Test runs each private slot as a test, except init, cleanup and the slots ending in _data,
// which supply the rows for the slot of the same name. The tests share nothing through app, which
// is rebuilt for each row.
class qcDeviceTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<qctest::app_t> app;

private slots:
    // Runs before each test and each data row. reset builds the new app before it deletes the one
    // it holds, so cleanup has to have emptied the pointer first, or two apps would exist at once.
    void init() { app.reset(new qctest::app_t); }
    // Also runs after a failed check, which returns early from its slot, so the windows of one
    // test don't reach the next.
    void cleanup() { app.reset(); }

    void pagesMenusAndToolBarOfTheSimulator()
    {
        qcDevice_t *w = app->window("Sim", 1);
        QStringList titles;
        for (auto *page : w->pageGroup()->pages())
            titles << page->title();
        // The simulator's type has every quality-control capability.
        const QStringList qcPages = {"Error Ellipse Plot...", "QC Settings...", "QC Graphs...", "Graphs...",
                                     "Quality Display Configuration...", "Satellite Calculations...",
                                     "Satellite Forecast...", "Take Fix...", "Tape Display...", "Compass Rose..."};
        // Keeps the order of the window's pages and passes over titles not in qcPages, so the
        // comparison checks presence, order and duplicates, while other pages may stand in
        // between.
        QStringList found;
        for (const QString &t : titles)
            if (qcPages.contains(t))
                found << t;
        QCOMPARE(found, qcPages);
        const QStringList view = extTest::menuTexts(w->menuBar(), "View");
        // indexOf gives -1 for a missing entry. Asking for more than 0 therefore covers that case
        // and also makes the index before it valid for the separator check. mid then takes the
        // rest of the menu, so these seven entries must be its last.
        const int graphs = view.indexOf("Graphs...");
        QVERIFY(graphs > 0 && view.at(graphs - 1) == "|");
        QCOMPARE(view.mid(graphs), QStringList({"Graphs...", "QC Graphs...", "Error Ellipse Plot...",
                                                "Satellite Calculations...", "Satellite Forecast...",
                                                "Tape Display...", "Compass Rose..."}));

        const QStringList settings = extTest::menuTexts(w->menuBar(), "Settings");
        const int config = settings.indexOf("Quality Display Configuration...");
        // A missing configuration entry gives -1, which is greater than no index, so it fails
        // here. The next two entries must follow directly: with this one at 6, they are at 7 and
        // 8.
        QVERIFY(config > settings.indexOf("Device Properties..."));
        QCOMPARE(settings.indexOf("QC Settings..."), config + 1);
        QCOMPARE(settings.indexOf("Take Fix..."), config + 2);

        // The quality panel's dock: its toggle tops the View menu.
        QVERIFY(w->qcQualityPanel());
        QCOMPARE(extTest::menuTexts(w->menuBar(), "View").value(0), w->qcQualityPanel()->windowTitle());
        QVERIFY(!w->signalStatusWidget());  // the simulator has no signal-status lights

        // The take-fix entry sits in front of the snapshot, between two spacers.
        const QList<QAction *> bar = w->toolBar()->actions();
        // Both start at -1, so an entry that isn't found fails the check below before any index is
        // used.
        int fix = -1, snapshot = -1;
        for (int i = 0; i < bar.size(); ++i) {
            if (bar[i]->text() == "Take Fix...")
                fix = i;
            if (bar[i]->text() == "Save Snapshot")
                snapshot = i;
        }
        // Exactly one action lies between the two. With the fix at 4 the snapshot is at 6 and the
        // spacers are at 3 and 5, so this check also makes both indexes on the next line valid.
        QVERIFY(fix > 0 && snapshot == fix + 2);
        QVERIFY(w->toolBar()->widgetForAction(bar[fix - 1]) && w->toolBar()->widgetForAction(bar[fix + 1]));

        // The pages follow the connection.
        QAction *takeFix = bar[fix];
        // The same action object is watched through both calls, so the pages must switch their
        // existing actions and not replace them.
        w->enableMenu(false);
        QVERIFY(!takeFix->isEnabled());
        w->enableMenu(true);
        QVERIFY(takeFix->isEnabled());

        // A child widget counts as visible only once its window is shown, so this must come before
        // the dock check below.
        w->show();
        w->ageData();
        // One dock per binding of the device, shown with the window.
        QCOMPARE(w->findChildren<QDockWidget *>().size(), 1);
        QVERIFY(w->findChildren<QDockWidget *>().first()->isVisible());
        qctest::screenshot(w, "qc_device_window");
    }

    // Every dock of a device window has a name and an object name: its
    // View entry reads as it, and the window's state saves without a
    // warning.
    void docksAreNamed_data()
    {
        QTest::addColumn<QString>("typeWord");
        // Column names and types must match the QFETCH lines of the test. The docks of a row may
        // be in any order, since the test sorts both sides.
        QTest::addColumn<QStringList>("docks");
        QTest::newRow("simulator") << QString("sim") << QStringList{"Quality"};
        QTest::newRow("misket receiver") << QString("misket") << QStringList{"Quality", "QC Quality", "Signal Status"};
    }

    void docksAreNamed()
    {
        QFETCH(QString, typeWord);
        QFETCH(QStringList, docks);
        const auto *info = vorn_common_qt::allDeviceInfo_t::instance().findByType(typeWord.toStdString());
        // Guards the use of info below: an unknown type word ends the row with the word as its
        // message.
        QVERIFY2(info, qPrintable(typeWord));
        qcDevice_t *w = app->window("Rx", 2, info->desc(), typeWord.toStdString());
        w->show();
        QStringList names, entries;
        for (QDockWidget *dock : w->findChildren<QDockWidget *>()) {
            QVERIFY(!dock->windowTitle().isEmpty());
            names << dock->objectName();
            entries << dock->toggleViewAction()->text();
        }
        // findChildren follows the object tree and not the order of the row, so the lists are
        // sorted before they are compared.
        names.sort();
        entries.sort();
        QStringList expected = docks;
        expected.sort();
        QVERIFY2(names == expected, qPrintable(names.join(" / ")));
        QVERIFY2(entries == expected, qPrintable(entries.join(" / ")));
        const QStringList view = extTest::menuTexts(w->menuBar(), "View");
        for (const QString &d : docks)
            QVERIFY2(view.contains(d), qPrintable(view.join(" / ")));
        // A null QString equals an empty one, so this catches an entry without text of either
        // kind.
        QVERIFY(!view.contains(QString()));

        // The message handler is a plain function pointer, so its lambda can't capture; it reaches
        // the list because the list is static. Being static, it also outlives the row and must be
        // cleared for the next one.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type == QtWarningMsg)
                    warnings << text;
            });
        // QMainWindow warns here about a dock or tool bar without an object name, since it stores
        // their places by that name.
        const QByteArray state = w->saveState();
        // Put back before the checks, because a failing check returns at once and would leave the
        // collecting handler installed for later tests.
        qInstallMessageHandler(previous);
        QVERIFY(!state.isEmpty());
        QCOMPARE(warnings, QStringList());
        qctest::screenshot(w, "qc_device_window_docks_" + typeWord);
    }

    // A receiver of every family offers the graphs of what its proxy keeps:
    // the Settings list names them, the window shows the first four, and
    // each draws the receiver's figure.
    void graphsOfEveryFamily_data()
    {
        QTest::addColumn<QString>("typeWord");
        for (const char *word : {"sim", "misket", "dalrek", "pannix", "torvel", "hemisphereV500"})
            QTest::newRow(word) << QString(word);
    }

    void graphsOfEveryFamily()
    {
        QFETCH(QString, typeWord);
        const auto *info = vorn_common_qt::allDeviceInfo_t::instance().findByType(typeWord.toStdString());
        QVERIFY2(info, qPrintable(typeWord));
        qcDevice_t *w = app->window("Rx", 2, info->desc(), typeWord.toStdString());
        QVERIFY2(w->deviceGui(), "no device GUI plug-in");
        auto *graphs = qctest::pageDialog<tarsel::qc::dlgGraphs_t>(w);
        QVERIFY(graphs);
        // Drives the dialog's clock by hand, so the test needn't wait for a timer. No record has
        // arrived yet, so this tick leaves the graphs without a sample.
        graphs->handleClockTimeout();
        QVERIFY(graphs->graphSet());

        QPushButton *settings = nullptr;
        for (auto *b : graphs->findChild<QDialogButtonBox *>("buttonBox")->buttons())
            if (b->text() == "Settings")
                settings = qobject_cast<QPushButton *>(b);
        QVERIFY(settings);
        // The settings dialog is looked up as a child of the graphs dialog after this click, and
        // its list is read from there.
        settings->click();
        auto *list = graphs->findChild<vorn_common_qt_gui::deviceGraphSettingsDialog_t *>()->findChild<QListWidget *>();
        QStringList offered;
        // A plus sign marks a checked entry, so one comparison covers the names, their order and
        // which graphs are switched on.
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "+" : "");
        QCOMPARE(offered, (QStringList{"Satellites Used+", "HDOP+", "PDOP+", "VDOP+"}));
        graphs->findChild<vorn_common_qt_gui::deviceGraphSettingsDialog_t *>()->hide();

        // Three GPS satellites tracked, two of them in use, and the DOPs.
        const double now = dataTimestamp();
        // The four records carry the same time, so they belong to one moment.
        app->seam->injectRecord(2, recSatTrack, now, fields([](vorn_wire::writer_t &f) {
                                    f.put_u32(0);
                                    f.put_u32(3);
                                    for (unsigned char prn : {5, 12, 21}) {
                                        f.put_u8(prn);
                                        // The float factor comes first, so nothing is cut to an
                                        // integer: PRN 5 gives about 64.3, 12 gives about 154.3
                                        // and 21 gives 270.
                                        f.put_float(90.0f * prn / 7);
                                        f.put_float(40.0f);
                                        f.put_bool(true);
                                        f.put_float(44.0f);
                                        f.put_bool(false);
                                        f.put_float(0.0f);
                                    }
                                }));
        app->seam->injectRecord(2, recSatUse, now, fields([](vorn_wire::writer_t &f) {
                                    f.put_bool(false);
                                    f.put_u32(0);
                                    // Two in use against three tracked: the graph must show 2, so
                                    // a count taken from the tracking record would be noticed.
                                    // Both PRNs are among those tracked.
                                    f.put_u32(2);
                                    f.put_u8(5);
                                    f.put_u8(21);
                                }));
        app->seam->injectRecord(2, recHDop, now, fields([](vorn_wire::writer_t &f) {
                                    f.put_bool(true);
                                    f.put_float(0.75f);
                                }));
        app->seam->injectRecord(2, recPvDop, now, fields([](vorn_wire::writer_t &f) {
                                    f.put_bool(true);
                                    f.put_bool(true);
                                    // PDOP comes before VDOP. The three DOP values differ, so a
                                    // swap would show, and they are exact in binary, so they print
                                    // as written here.
                                    f.put_float(1.5f);
                                    f.put_float(1.25f);
                                }));
        graphs->resize(610, 546);
        graphs->show();
        graphs->handleClockTimeout();
        QStringList drawn;
        for (auto *g : graphs->graphWidgets()) {
            QVERIFY(g->isVisibleTo(graphs));
            // One sample although the clock was driven twice, because the first tick came before
            // the records.
            QCOMPARE(g->samples().size(), 1);
            drawn << g->source()->title() + " " + QString::number(g->samples().last().value);
        }
        QCOMPARE(drawn, (QStringList{"Satellites Used 2", "HDOP 0.75", "PDOP 1.5", "VDOP 1.25"}));
        qctest::screenshot(graphs, "qc_graphs_" + typeWord);
    }

    // Deletes the panel from outside while the window lives on. The window must then give null for
    // it, and both ageing calls must cope with its absence.
    void qualityPanelMayBeDestroyed()
    {
        qcDevice_t *w = app->window("Sim", 1);
        // QPointer turns null when its object is deleted, so no dangling pointer is left in the
        // test.
        QPointer<vorn_common_qt_gui::qcPanelBase_t> panel = w->qcQualityPanel();
        QVERIFY(panel);
        delete panel.data();
        QVERIFY(!w->qcQualityPanel());
        w->ageData();  // nothing left to age
        w->ageQcQualityPanel();
    }

    void signalAvailability_data()
    {
        QTest::addColumn<unsigned>("system");
        QTest::addColumn<int>("prn");
        QTest::addColumn<float>("snr");
        QTest::addColumn<double>("age");
        QTest::addColumn<bool>("sbas");
        // The limit itself counts for SBAS: 1.0 is available and 0.99 is not. The correction
        // signal differs, as it must exceed 1.
        QTest::newRow("SBAS at 1.0") << 0u << 133 << 1.0f << 0.0 << true;
        QTest::newRow("SBAS below 1.0") << 0u << 133 << 0.99f << 0.0 << false;
        QTest::newRow("SBAS stale") << 0u << 133 << 40.0f << 600.0 << false;
        QTest::newRow("GPS satellite") << 0u << 12 << 45.0f << 0.0 << false;
        // The drivers number SBAS satellites from 33 (PRN less 87).
        QTest::newRow("SBAS PRN 133 as id 46") << 0u << 46 << 40.0f << 0.0 << true;
        // SBAS PRNs start at 120, and 120 less 87 is 33, so 32 is the last id that still means a
        // GPS satellite.
        QTest::newRow("GPS 32, below the SBAS ids") << 0u << 32 << 40.0f << 0.0 << false;
    }
    void signalAvailability()
    {
        QFETCH(unsigned, system);
        QFETCH(int, prn);
        QFETCH(float, snr);
        QFETCH(double, age);
        QFETCH(bool, sbas);
        app->window("Sim", 1);
        vorn_common_qt::remoteDevice_t *dev = app->seam->controller()->port(1)->device();
        // One reading of the clock serves both the record and the question, so the age is the one
        // in the row however slowly the test runs. An age of 600 sets the record ten minutes back.
        const double now = dataTimestamp();
        app->seam->injectRecord(1, recSatTrack, now - age, satelliteFields(system, (unsigned char)prn, snr));
        QCOMPARE(tarsel::qc::sbasSignalAvailable(*dev, now), sbas);
    }

    // Asks before any reading, at the limit, just above it and with an old reading. Exactly 1.0
    // isn't enough; 1.01 is.
    void correctionSignalMustExceedOne()
    {
        app->window("Sim", 1);
        vorn_common_qt::remoteDevice_t *dev = app->seam->controller()->port(1)->device();
        const double now = dataTimestamp();
        QVERIFY(!tarsel::qc::wqlSignalAvailable(*dev, now));
        dev->updateCorrSatSnr(1.0f, now);
        QVERIFY(!tarsel::qc::wqlSignalAvailable(*dev, now));
        dev->updateCorrSatSnr(1.01f, now);
        QVERIFY(tarsel::qc::wqlSignalAvailable(*dev, now));
        // A strong signal, but 3.5 seconds old, which is too old to count. The update takes the
        // place of the fresh 1.01 even though its time is earlier; otherwise the signal would
        // still be available.
        dev->updateCorrSatSnr(30.0f, now - 3.5);
        QVERIFY(!tarsel::qc::wqlSignalAvailable(*dev, now));
    }

    void signalStatusLights()
    {
        qcDevice_t *w = app->window("Sim", 1);
        // The simulator's window has no lights of its own, so the widget is made here. As a local
        // it is gone before cleanup drops the app and its window.
        tarsel::qc::signalStatusWidget_t lights(w);
        QCOMPARE(lights.findChild<QLabel *>("wqlLabel")->text(), vorn_common_qt::toString(5, false));
        QCOMPARE(lights.sbasQuality(), 0);
        lights.setSbasSignalAvailable(true);
        lights.setWqlSignalAvailable(true);
        // A light's quality is 3 while its signal is available and 0 when cleared or not yet set.
        QCOMPARE(lights.sbasQuality(), 3);
        QCOMPARE(lights.wqlQuality(), 3);
        lights.clear();
        QCOMPARE(lights.sbasQuality() + lights.wqlQuality(), 0);
    }

    void manOverboardRecordsTheInputPosition()
    {
        qcDevice_t *w = app->window("Sim", 1);
        auto *fixes = tarsel::fixes::fixManager_t::instance();
        // The fix manager is a single instance that outlives the app of a test, so fixes left by
        // an earlier test have to go before the counts below mean anything.
        fixes->clearFixes();
        w->manOverboard();  // no position yet
        QCOMPARE(fixes->fixes().size(), std::size_t(0));

        // Between 1.25 and 2.25 seconds ago: a clock of 1000.6 gives 998.75. That is recent enough
        // to be used, yet far enough from the click to tell the two times apart.
        const double t = std::floor(dataTimestamp()) - 1.25;
        app->seam->injectRecord(1, recPos, t, extTest::positionRecord(true, 59.5, 10.25));
        app->seam->injectRecord(1, recHeight, t, extTest::heightRecord(42.5));
        w->manOverboard();
        QCOMPARE(fixes->fixes().size(), std::size_t(1));
        const tarsel::fixes::fix_t *fix = fixes->fixes().front();
        QCOMPARE(fix->type, tarsel::fixes::FIX_MAN_OVERBOARD);
        QCOMPARE(fix->time, t);  // the position's time, not the moment of the click
        QCOMPARE(fix->portId, 1u);
        // The fix holds radians. A tolerance of 1e-9 radians is about 6 millimetres on the ground.
        QVERIFY(std::fabs(fix->position.lat - 59.5 * rad) < 1e-9 && std::fabs(fix->position.lon - 10.25 * rad) < 1e-9);
        QCOMPARE(fix->height, 42.5);
        QVERIFY(fix->description.startsWith("Man Overboard - "));

        // A stale position records nothing.
        app->seam->injectRecord(1, recPos, t - 10, extTest::positionRecord(true, 59.6, 10.3));
        w->manOverboard();
        QCOMPARE(fixes->fixes().size(), std::size_t(1));
        fixes->clearFixes();
    }

    void qcSettingsTravelWithTheWindow()
    {
        qcDevice_t *w = app->window("Sim", 1);
        auto *qc = dynamic_cast<vorn_common_qt::qcSettings_t *>(w->remoteDevice()->qcSettings());
        QVERIFY(qc);
        // Differs from the default of 1.0, so a value that was saved can be told from one that was
        // reset.
        qc->horizontalLimit = 7.5;
        zqconfig::config_t config;
        w->saveSettings(config);
        double stored = 0;
        QVERIFY(config.get(w->outputKey("qc_horizontal_limit"), stored));
        QCOMPARE(stored, 7.5);
        // Resetting between saving and loading shows that the final 7.5 comes from config and not
        // from memory. The qc pointer is used throughout, so defaults and loading must change the
        // settings object in place.
        w->useDefaults();
        QCOMPARE(qc->horizontalLimit, 1.0);
        w->loadSettings(config);
        QCOMPARE(qc->horizontalLimit, 7.5);
    }

    // Each dialog and plot of a device window of every family keeps its
    // place and whether it is open under keys of its own: two that shared
    // them came back both at the place of the one saved last.
    void everyPageKeepsItsPlaceUnderKeysOfItsOwn_data()
    {
        QTest::addColumn<QString>("typeWord");
        for (const char *word : {"sim", "misket", "dalrek", "pannix", "torvel", "hemisphereVector", "hemisphereV500",
                                 "hemisphereR623"})
            QTest::newRow(word) << QString(word);
    }
    void everyPageKeepsItsPlaceUnderKeysOfItsOwn()
    {
        QFETCH(QString, typeWord);
        const auto *info = vorn_common_qt::allDeviceInfo_t::instance().findByType(typeWord.toStdString());
        QVERIFY2(info, qPrintable(typeWord));
        qcDevice_t *w = app->window("Rx", 1, info->desc(), typeWord.toStdString());
        int placed = 0;
        for (auto *page : w->pageGroup()->pages())
            if (QWidget *dialog = page->dialog()) {
                // Gives each dialog a place of its own: the first at 20, 30, the second at 27, 35,
                // the third at 34, 40. The size is the same for each, so the position alone tells
                // them apart.
                dialog->setGeometry(QRect(20 + 7 * placed, 30 + 5 * placed, 300, 200));
                ++placed;
            }
        // Keeps the test from passing on a window that made few dialogs or none, since pages
        // without one are skipped above.
        QVERIFY(placed > 10);
        zqconfig::config_t config;
        w->saveSettings(config);
        // The prefix of this window's keys; the filter below leaves out keys that don't start with
        // it.
        const QString own = QString::fromStdString(w->outputKey(std::string()));
        const QString fault =
            extTest::placeKeysFault(config.keys(), [&](const QString &key) { return key.startsWith(own); }, placed);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void styleSheets()
    {
        using namespace tarsel::qc;
        // 0 and 9 name no sheet and must give an empty string.
        QVERIFY(getStyleSheet(styleSheet_t(0)).isEmpty());
        QVERIFY(getStyleSheet(styleSheet_t(9)).isEmpty());
        QCOMPARE(getStyleSheet(styleSheetDay), getStyleSheet(styleSheetNight));
        QVERIFY(getStyleSheet(styleSheetDay).startsWith("QGroupBox[groupBoxType=graph]"));
        const char *colours[] = {"#00ff00", "#1ec005", "#ffff00", "#ffc72c", "#ff0000", "#c8102e"};
        // The values from the first to the last must be consecutive and number six, one for each
        // colour, because the index is the distance from styleSheetDayGood.
        for (int k = styleSheetDayGood; k <= styleSheetNightBad; ++k) {
            const QString &s = getStyleSheet(styleSheet_t(k));
            QVERIFY(s.startsWith(getStyleSheet(styleSheetDay)));
            QVERIFY(s.contains("QDockWidget QLabel { font-weight: bold; font-size: 15px}"));
            // The colour must be in the last rule of the sheet, and the comparison includes the
            // spacing, so a change of layout in the sheet needs the same change here.
            QVERIFY(s.endsWith(QStringLiteral("stop: 0 %1 stop: 1 #000000); } ").arg(colours[k - styleSheetDayGood])));
        }
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp has no header through which its generated code would
// be built.
QTEST_MAIN(qcDeviceTest)
#include "qcDeviceTest.moc"
