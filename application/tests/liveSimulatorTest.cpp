// The program as `make run` starts it, against the real device server and
// the simulated receiver: a first start adds the "Simulator" device, whose
// quality-control window fills its quality panel from live data; against a
// server the user started alone, the Simulator starts in vessel mode as
// well. The main window, the device window and its dialogs are kept as
// screenshots.

#include "firstRun.h"
#include "tarselMainWindow.h"

#include "env_guard.h"
#include "extTestSupport.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/deviceStore.h"
#include "tarsel/frameworkHelpers.h"
#include "tarsel/dlgOpenPort.h"
#include "tarsel/dlgSatelliteSkyPlot.h"
#include "tarsel/qc/dlgExtLogData.h"
#include "tarsel/qc/dlgGeneralSettings.h"
#include "tarsel/qc/dlgGraphs.h"
#include "tarsel/qc/dlgPositionComparison.h"
#include "tarsel/qc/dlgQcGraphs.h"
#include "tarsel/qc/qcDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/csvOutputCfgWidget.h"
#include "vorn_common_qt_gui/deviceGraphSet.h"
#include "vorn_common_qt_gui/qcBases.h"
#include "vorn_common_qt_gui/qualityWidgets.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "zqconfig/config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>

#include <sys/stat.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Starts the program as a first start does, its data and its server's
// socket under `folder`: the window, which owns the context (given back in
// `made` for a caller that needs it).
tarselMainWindow_t *startFirstRun(const QString &folder, const char *socket, tarsel::context_t **made = nullptr)
{
    qputenv("VORN_APPDATA_PATH", (folder + "/app").toUtf8());
    qputenv("VORN_USERDATA_PATH", (folder + "/user").toUtf8());
    qunsetenv("VORN_DATA_PATH");
    qputenv("HOBRAK_SOCKET", (folder + "/" + socket).toUtf8());
    auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
    context->controllerContext()->setPortSettleInterval(200);
    context->controllerContext()->controller()->setServerArguments({"--no-serial"});
    auto *window = new tarselMainWindow_t(context, nullptr);
    new firstRun_t(context, window, false);
    window->initialize();
    if (made)
        *made = context;
    return window;
}

} // namespace

class liveSimulatorTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void firstStartShowsTheSimulatorWithQualityControl()
    {
        extTest::boxAnswerer_t boxes;  // a box would stop the start
        tarsel::context_t *context = nullptr;
        auto *window = startFirstRun(dir.path(), "live.sock", &context);
        window->createWebMonitorSystem();

        tarsel::qc::qcDevice_t *sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sim = qobject_cast<tarsel::qc::qcDevice_t *>(
                                      tarsel::deviceStore_t::instance()->deviceForName("Simulator"))),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(sim->remoteDevice() && sim->remoteDevice()->inputPosition().valid, 30000);
        // The windows the first start opens lie inside the screen.
        const QRect avail = window->screen()->availableGeometry();
        QStringList firstRunWindows;
        for (auto *page : sim->pageGroup()->pages())
            if (page->widget()->isVisible()) {
                firstRunWindows << page->title();
                QVERIFY2(avail.contains(page->widget()->frameGeometry()), qPrintable(page->title()));
            }
        firstRunWindows.sort();
        QVERIFY2(firstRunWindows == QStringList({"Satellite Sky Plot...", "Scatter Plot..."}),
                 qPrintable(firstRunWindows.join(" / ")));
        QVERIFY(avail.contains(sim->frameGeometry()));
        QVERIFY(sim->qcQualityPanel());
        // The panel grades live values on the clock.
        auto *panel = qobject_cast<vorn_common_qt_gui::qcQualityPanel_t *>(sim->qcQualityPanel());
        QVERIFY(panel);
        auto graded = [panel] {
            int n = 0;
            for (auto *light : panel->panel()->lights())
                n += light->quality() != vorn_common_qt_gui::qualityNone;
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(graded() >= 3, 15000);  // PDOP, HDOP and VDOP at least

        // The server has a pseudo-terminal free beside the Simulator's, and
        // Open Port offers it.
        QStringList ptys;
        for (unsigned id : context->controllerContext()->portIds())
            if (auto *p = context->controllerContext()->controller()->serialPort(int(id));
                p && p->info().pseudoTerminal && (!sim->port() || p->id() != sim->port()->id()))
                ptys << QString::fromStdString(p->info().name);
        QVERIFY2(!ptys.isEmpty(), "no pseudo-terminal beside the Simulator's");
        tarsel::dlgOpenPort_t *open = nullptr;
        for (auto *page : sim->pageGroup()->pages())
            if (auto *d = qobject_cast<tarsel::dlgOpenPort_t *>(page->widget()))
                open = d;
        QVERIFY(open);
        open->show();
        QStringList offered;
        for (int i = 0; i < open->portCombo()->count(); ++i)
            offered << open->portCombo()->itemText(i);
        for (const QString &pty : ptys)
            QVERIFY2(offered.contains(pty), qPrintable(pty + " not in " + offered.join(", ")));
        extTest::saveScreenshot(open, "live_open_port");
        open->hide();

        // The settings dialogs host the device GUI's editors.
        for (const char *stack : {"configStack", "stackedWidget"}) {
            bool hosted = false;
            for (auto *w : sim->findChildren<QStackedWidget *>(stack))
                hosted = hosted || (w->currentWidget() && w->currentWidget()->objectName() != "blankPage");
            QVERIFY2(hosted, stack);
        }
        extTest::saveScreenshot(window, "live_main_window");
        extTest::saveScreenshot(sim, "live_qc_device_window");
        // The start asks nothing (the scatter plot shown by the first start
        // has no centre yet, which is no failure).
        QCOMPARE(boxes.seen.join(" / "), QString());
        // (what the pages below ask, unconfigured, is their own business)
        // Every page of the device and the main window's plots, each after a
        // clock tick with it open.
        auto shoot = [](vorn_common_qt_gui::tarselPage_t *page) {
            page->show();
            QTest::qWait(1200);
            QString name = page->title().toLower();
            name.remove('.').replace(' ', '_');
            extTest::saveScreenshot(page->widget(), "live_" + name);
            page->hide();
        };
        for (auto *page : sim->pageGroup()->pages())
            if (page->title() != "Open Port..." && page->title() != "Upload File...")
                shoot(page);
        const QStringList mainPages = {"General Settings...", "Almanac Info...", "All Error Ellipses...",
                                       "Position Comparison Plot...", "Fixes..."};
        for (auto *page : window->findChildren<vorn_common_qt_gui::tarselPage_t *>())
            if (mainPages.contains(page->title()))
                shoot(page);

        window->closeAll();
        delete window;  // and the context with it
    }

    // The Simulator's windows show what it sends: the graphs windows offer
    // its figures, the position comparison centres on it without being set
    // up, and the quality panel counts the satellites in use.
    void simulatorWindowsShowItsData()
    {
        QTemporaryDir here;
        extTest::boxAnswerer_t boxes;
        auto *window = startFirstRun(here.path(), "win.sock");
        tarsel::qc::qcDevice_t *sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sim = qobject_cast<tarsel::qc::qcDevice_t *>(
                                      tarsel::deviceStore_t::instance()->deviceForName("Simulator"))),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(sim->remoteDevice() && sim->remoteDevice()->inputPosition().valid, 30000);
        auto pageOf = [](const QList<vorn_common_qt_gui::tarselPage_t *> &pages, QWidget *w) {
            for (auto *page : pages)
                if (page->widget() == w)
                    return page;
            return static_cast<vorn_common_qt_gui::tarselPage_t *>(nullptr);
        };
        auto *graphs = sim->findChild<tarsel::qc::dlgGraphs_t *>();
        auto *qcGraphs = sim->findChild<tarsel::qc::dlgQcGraphs_t *>();
        auto *sky = sim->findChild<tarsel::dlgSatelliteSkyPlot_t *>();
        auto *comparison = window->findChild<tarsel::qc::dlgPositionComparison_t *>();
        QVERIFY(graphs && qcGraphs && sky && comparison);
        for (QWidget *w : std::initializer_list<QWidget *>{graphs, qcGraphs, sky}) {
            auto *page = pageOf(sim->pageGroup()->pages(), w);
            QVERIFY2(page, qPrintable(w->objectName()));
            page->show();
        }
        auto *comparisonPage = pageOf(window->findChildren<vorn_common_qt_gui::tarselPage_t *>(), comparison);
        QVERIFY(comparisonPage);
        comparisonPage->show();

        // Graphs: a choice of the Simulator's figures, the default ones drawn.
        QTRY_VERIFY_WITH_TIMEOUT(graphs->graphSet(), 10000);
        QVERIFY(graphs->graphSet()->sources().size() >= 4);
        QVERIFY(graphs->configSettings().count() > 0);
        // QC Graphs: its list holds graphs to choose.
        auto *qcCombo = qcGraphs->findChild<QComboBox *>("graphCombo");
        QVERIFY(qcCombo);
        QTRY_VERIFY_WITH_TIMEOUT(qcCombo->count() > 0, 10000);
        // Position comparison: the Simulator is plotted, no box asks for a
        // centre.
        auto *tree = comparison->findChild<QTreeWidget *>("deviceTree");
        QVERIFY(tree);
        QTRY_VERIFY_WITH_TIMEOUT(tree->topLevelItemCount() > 0, 15000);
        // ... and names the Simulator as the device it measures from.
        auto *centreLabel = comparison->findChild<QLabel *>("activeDeviceLabel");
        QVERIFY(centreLabel);
        QTRY_COMPARE_WITH_TIMEOUT(centreLabel->text(), "(Auto) " + sim->deviceDescription(), 5000);
        // Quality: the count the receiver's use lists mark in use.
        auto *panel = qobject_cast<vorn_common_qt_gui::qcQualityPanel_t *>(sim->qcQualityPanel());
        QVERIFY(panel);
        auto *satellites = panel->panel()->lights().value(0);
        QVERIFY(satellites);
        auto listedInUse = [sim] {
            int n = 0;
            for (const auto *sat : sim->remoteDevice()->allNavSats())
                n += sat->inUse.valid && sat->inUse.value;
            return QString::number(n);
        };
        // The sky plot lies under the windows opened after it and draws
        // nothing there; brought to the front, it fills.
        pageOf(sim->pageGroup()->pages(), sky)->show();
        QTRY_VERIFY_WITH_TIMEOUT(!satellites->valueText().isEmpty() && sky->usedText() != vorn_common_qt::NoDataString,
                                 15000);
        QTRY_COMPARE_WITH_TIMEOUT(satellites->valueText(), listedInUse(), 5000);
        // ... and the sky plot's "Used" is the same count of the same
        // satellites, whatever signals each is heard on.
        QTRY_COMPARE_WITH_TIMEOUT(sky->usedText(), satellites->valueText(), 5000);
        QCOMPARE(satellites->label(), QString("Sats in solution"));
        auto *used = sky->findChild<QLabel *>("usedLabel");
        QVERIFY(used);
        QVERIFY2(used->toolTip().contains("Sats in solution"), qPrintable(used->toolTip()));
        QCOMPARE(boxes.seen.join(" / "), QString());
        extTest::saveScreenshot(graphs, "live_simulator_graphs");
        extTest::saveScreenshot(qcGraphs, "live_simulator_qc_graphs");
        extTest::saveScreenshot(comparison, "live_simulator_position_comparison");
        extTest::saveScreenshot(sim, "live_simulator_quality");

        window->closeAll();
        delete window;
    }

    // A Tracker with nothing to write, opened on a pseudo-terminal and then
    // restored at the next start: its window says why in its status bar,
    // where it stays, and no box asks for an OK, neither time.
    void trackerSaysWhyItWritesNothingInItsStatusBar()
    {
        QTemporaryDir here;
        extTest::boxAnswerer_t boxes;
        const QString notice = "Tracker writes nothing: no source device is set";
        auto noBox = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                    return false;
            return true;
        };
        for (int start = 0; start < 2; ++start) {
            auto *window = startFirstRun(here.path(), "tracker.sock");
            auto closeWindow = qScopeGuard([&] {
                window->closeAll();
                delete window;  // and the context
            });
            tarsel::device_t *tracker = nullptr;
            if (start == 0) {
                QTRY_VERIFY_WITH_TIMEOUT(tarsel::deviceStore_t::instance()->deviceForName("Simulator"), 30000);
                tracker = window->doAddNewDevice("Tracker", "Tracker K", Qt::darkGreen);
                QVERIFY(tracker);
                auto *controller = tracker->context()->controllerContext()->controller();
                auto *pty = qobject_cast<vorn_common_qt::remoteSerialPort_t *>(controller->findPortByName("PTY2"));
                QVERIFY(pty);
                QVERIFY(tracker->openSerial(vorn_common_qt::serialPortCfg_t(), pty->id(), false));
            } else {
                QTRY_VERIFY_WITH_TIMEOUT((tracker = tarsel::deviceStore_t::instance()->deviceForName("Tracker K")), 30000);
            }
            QTRY_VERIFY_WITH_TIMEOUT(tracker->port(), 30000);
            QTRY_VERIFY2_WITH_TIMEOUT(tracker->statusBar()->currentMessage().startsWith(notice),
                                      qPrintable(tracker->statusBar()->currentMessage()), 30000);
            QCOMPARE(tracker->findChild<QLabel *>("portLabel")->text(), QString("Port: PTY2"));
            QVERIFY(noBox());
            QVERIFY2(boxes.seen.filter("Tracker").isEmpty(), qPrintable(boxes.seen.join(" / ")));
            window->saveSettings();
        }
    }

    // The program's own window, with a server started with one
    // pseudo-terminal where the saved file names PTY2, a serial port that is
    // gone and a network device whose id is the pseudo-terminal: each serial
    // window comes back with its port shown missing, the network device on
    // a port of its own under the first free id, and the file keeps them.
    void savedDevicesOfPortsTheServerLacksInTheProgram()
    {
        QTemporaryDir here;
        QVERIFY(QDir().mkpath(here.path() + "/user"));
        const QString file = here.path() + "/user/ConnSetting.ini";
        {
            zqconfig::config_t stored;
            stored.set("num_port_opened", 3u);
            const struct
            {
                unsigned id;
                const char *name, *kind, *portName;
            } saved[] = {{1, "Pty Two", "serial", "PTY2"}, {4, "Gone Serial", "serial", "ttyUSB7"}, {0, "Net Rover", "net", nullptr}};
            for (const auto &e : saved) {
                const std::string p = "port_" + std::to_string(e.id) + "_";
                stored.setValue(p + "device_type", "Simulator");
                stored.setValue(p + "device_name", e.name);
                stored.setValue(p + "device_color", "#1f77b4");
                stored.setValue(p + "type", e.kind);
                stored.set(p + "open", true);
                if (e.portName)
                    stored.setValue(p + "port_name", e.portName);
                stored.set(p + "serial_speed", 115200u);
                stored.set(p + "net_protocol", 2);
                stored.setValue(p + "net_remote_host", "127.0.0.1");
                stored.set(p + "net_remote_port", 9u);
            }
            QVERIFY(stored.write(file.toStdString()));
        }
        // a serial device of the test's own, which the server gets as id 1
        const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(master >= 0);
        const auto closeMaster = qScopeGuard([&] { ::close(master); });
        char slave[128];
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0 && ptsname_r(master, slave, sizeof slave) == 0);
        hobrak_test::env_guard_t env({"VORN_APPDATA_PATH", "VORN_USERDATA_PATH", "VORN_DATA_PATH", "HOBRAK_SOCKET"});
        qputenv("VORN_APPDATA_PATH", (here.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (here.path() + "/user").toUtf8());
        qunsetenv("VORN_DATA_PATH");
        qputenv("HOBRAK_SOCKET", (here.path() + "/fewer.sock").toUtf8());
        extTest::boxAnswerer_t boxes;
        auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        context->controllerContext()->setPortSettleInterval(200);
        context->controllerContext()->controller()->setServerArguments({"--no-serial", "--pty", "1", "--serial", slave});
        auto *window = new tarselMainWindow_t(context, nullptr);
        window->initialize();
        auto closeWindow = qScopeGuard([&] {
            window->closeAll();
            delete window;  // and the context
        });
        const QHash<QString, QString> labels{{"Pty Two", "Port: PTY2 missing"}, {"Gone Serial", "Port: ttyUSB7 missing"}};
        QTRY_COMPARE_WITH_TIMEOUT(tarsel::deviceStore_t::instance()->numDevices(), 3u, 30000);
        auto *other = context->controllerContext()->controller()->serialPort(1);
        QVERIFY2(other && !other->info().pseudoTerminal, "id 1 is not the test's serial device");
        for (auto it = labels.begin(); it != labels.end(); ++it) {
            tarsel::device_t *device = tarsel::deviceStore_t::instance()->deviceForName(it.key());
            QVERIFY2(device, qPrintable(it.key()));
            QVERIFY2(device->portMissing(), qPrintable(it.key()));
            QCOMPARE(device->findChild<QLabel *>("portLabel")->text(), it.value());
        }
        tarsel::device_t *rover = tarsel::deviceStore_t::instance()->deviceForName("Net Rover");
        QVERIFY(rover);
        QTRY_VERIFY_WITH_TIMEOUT(rover->port() != nullptr, 30000);
        QCOMPARE(rover->findChild<QLabel *>("portLabel")->text(), QString("Port: NET2"));
        window->saveSettings();
        zqconfig::config_t written;
        QVERIFY(written.read(file.toStdString()));
        for (const char *p : {"port_1_", "port_4_", "port_2_"}) {
            std::string name;
            QVERIFY2(written.getValue(std::string(p) + "device_name", name), p);
        }
    }

    // The simulator's logging in the running program: the CSV controls come
    // with the server's report of the channel, CSV files go into a folder
    // with the chosen columns, the raw log holds the simulator's records, and
    // a file the server cannot open shows as a failure, not as logging.
    void loggingOfTheSimulatorInTheRunningProgram()
    {
        QTemporaryDir here;
        extTest::boxAnswerer_t boxes;
        auto *window = startFirstRun(here.path(), "log.sock");
        tarsel::qc::qcDevice_t *sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sim = qobject_cast<tarsel::qc::qcDevice_t *>(
                                      tarsel::deviceStore_t::instance()->deviceForName("Simulator"))),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(sim->remoteDevice() && sim->remoteDevice()->inputPosition().valid, 30000);
        auto *dlg = qobject_cast<tarsel::qc::dlgExtLogData_t *>(sim->dlgLogData());
        QVERIFY(dlg);
        dlg->show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg->findChild<QPushButton *>("csvLoggingButton"), 10000);
        auto rowsIn = [](const QString &folder, const QString &prefix) {
            QStringList lines;
            const auto files = QDir(folder).entryList({prefix + "*"}, QDir::Files, QDir::Name);
            for (const QString &name : files) {
                QFile f(folder + "/" + name);
                if (f.open(QIODevice::ReadOnly))
                    lines += QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
            }
            return lines;
        };

        // CSV: hourly files in a folder, three columns
        const QString csvFolder = here.path() + "/csv";
        QVERIFY(QDir().mkpath(csvFolder));
        dlg->findChild<QPushButton *>("csvLoggingButton")->click();
        QVERIFY(dlg->csvMode());
        dlg->newFileCombo()->setCurrentIndex(1);
        dlg->directoryEdit()->setText(csvFolder);
        dlg->ageEdit()->setText("001");
        for (auto *box : dlg->csvFieldsWidget()->findChildren<QCheckBox *>())
            box->setChecked(false);
        for (int i : {0, 1, 7})
            dlg->csvFieldsWidget()->findChild<QCheckBox *>(QStringLiteral("csvField%1").arg(i))->setChecked(true);
        dlg->startButton()->click();
        const auto *csv = sim->remoteDevice()->logCfg(vorn_common_qt::logChannelCsv);
        QTRY_VERIFY_WITH_TIMEOUT(csv && csv->active, 10000);
        QCOMPARE(dlg->stateLabel()->text(), QString("Logging Active"));
        QTRY_VERIFY_WITH_TIMEOUT(rowsIn(csvFolder, "Simulator_").size() >= 3, 15000);
        const QStringList csvRows = rowsIn(csvFolder, "Simulator_");
        QCOMPARE(csvRows.first(), QString("time,latitude,longitude,hdop"));
        QCOMPARE(csvRows.at(1).count(','), 3);
        extTest::saveScreenshot(dlg, "live_csv_logging");
        dlg->stopButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!csv->active, 10000);

        // raw logging: the simulator's records, as rows of every column
        dlg->findChild<QPushButton *>("rawLoggingButton")->click();
        QVERIFY(!dlg->csvMode());
        const QString rawFolder = here.path() + "/raw";
        QVERIFY(QDir().mkpath(rawFolder));
        dlg->newFileCombo()->setCurrentIndex(0);
        dlg->directoryEdit()->setText(rawFolder);
        dlg->startButton()->click();
        const auto *raw = sim->remoteDevice()->logCfg(vorn_common_qt::logChannelRaw);
        QTRY_VERIFY_WITH_TIMEOUT(raw && raw->active, 10000);
        QVERIFY(sim->loggingActive());
        QTRY_VERIFY_WITH_TIMEOUT(rowsIn(rawFolder, "Simulator_").size() >= 2, 15000);
        QVERIFY(rowsIn(rawFolder, "Simulator_").first().startsWith("time,latitude,longitude,"));
        dlg->stopButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!raw->active, 10000);

        // a fixed file that is no regular file: the dialog takes it, the
        // server refuses it, and the dialog says so
        const QString fifo = here.path() + "/pipe.csv";
        QCOMPARE(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        dlg->newFileCombo()->setCurrentIndex(3);
        dlg->directoryEdit()->setText(fifo);
        dlg->startButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!raw->error.empty(), 10000);
        QVERIFY(!raw->active);
        QVERIFY(!sim->loggingActive());
        QCOMPARE(dlg->stateLabel()->text(), QString("Logging Failed: %1: is not a regular file").arg(fifo));
        QVERIFY(dlg->startButton()->isEnabled());
        QTest::qWait(100);   // the layout takes the longer text
        extTest::saveScreenshot(dlg, "live_log_failed");
        QCOMPARE(boxes.seen.join(" / "), QString());
        dlg->hide();

        window->closeAll();
        delete window;
    }

    // The README's own server: a server started alone, then the program,
    // with no folder or socket chosen; they meet on the default socket. The
    // server keeps its data in its own folder, not in the one the program
    // gives a server it starts, so the first start puts the Simulator's
    // vessel mode there, where the server reads it: the Simulator steers as
    // a vessel (the random walk turns anywhere every second).
    void firstStartMeetsAServerStartedAloneInVesselMode()
    {
        QTemporaryDir here;
        QVERIFY(here.isValid());
        hobrak_test::env_guard_t restore({"VORN_APPDATA_PATH", "VORN_USERDATA_PATH", "VORN_DATA_PATH", "HOBRAK_SOCKET",
                                          "XDG_RUNTIME_DIR", "XDG_DATA_HOME"});
        for (const char *n : {"VORN_APPDATA_PATH", "VORN_USERDATA_PATH", "VORN_DATA_PATH", "HOBRAK_SOCKET"})
            qunsetenv(n);
        QVERIFY(QDir().mkpath(here.path() + "/run"));
        QFile::setPermissions(here.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", (here.path() + "/run").toUtf8());
        qputenv("XDG_DATA_HOME", (here.path() + "/data").toUtf8());

        QProcess alone;
        alone.setProgram(QCoreApplication::applicationDirPath() + "/Hobrak");
        alone.setArguments({"--foreground", "--no-serial", "--pty", "2"});
        auto stop = qScopeGuard([&] {
            alone.terminate();
            if (!alone.waitForFinished(5000))
                alone.kill();
            alone.waitForFinished(5000);
        });
        alone.start();
        QVERIFY(alone.waitForStarted(5000));
        QByteArray printed;
        QDeadlineTimer listening(30000);
        while (!printed.contains("socket ") && !listening.hasExpired() && alone.state() == QProcess::Running)
            if (alone.waitForReadyRead(200))
                printed += alone.readAllStandardOutput();
        QVERIFY2(printed.contains("socket "), printed.constData());

        extTest::boxAnswerer_t boxes;
        auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        context->controllerContext()->setPortSettleInterval(200);
        auto *window = new tarselMainWindow_t(context, nullptr);
        new firstRun_t(context, window, false);
        window->initialize();
        tarsel::qc::qcDevice_t *sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sim = qobject_cast<tarsel::qc::qcDevice_t *>(
                                      tarsel::deviceStore_t::instance()->deviceForName("Simulator"))),
                                 30000);
        QCOMPARE(context->controllerContext()->controller()->processId(), unsigned(alone.processId()));
        QTRY_VERIFY_WITH_TIMEOUT(sim->port() && sim->remoteDevice(), 30000);
        const unsigned port = sim->port()->id();

        // five headings, a second apart: a vessel starts north and turns
        // by a few degrees at most in that time
        const auto *heading = &sim->remoteDevice()->heading();
        QList<double> offNorth;
        double last = -1;
        QDeadlineTimer sampling(30000);
        while (offNorth.size() < 5 && !sampling.hasExpired()) {
            QTest::qWait(100);
            if (heading->valid && heading->time != last) {
                last = heading->time;
                const double deg = std::fmod(heading->value * 180.0 / M_PI + 360.0, 360.0);
                offNorth << std::min(deg, 360.0 - deg);
            }
        }
        QCOMPARE(offNorth.size(), 5);
        QStringList seen;
        for (double d : offNorth)
            seen << QString::number(d, 'f', 1);
        QVERIFY2(*std::max_element(offNorth.begin(), offNorth.end()) < 10.0,
                 qPrintable("degrees off north: " + seen.join(", ")));
        // the setting lies in the server's folder, none in the program's
        const QString serverData = here.path() + "/data/Hobrak";
        QFile stored(serverData + QStringLiteral("/hobrak/settings/port%1_sim.cfg").arg(port));
        QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(stored.fileName()));
        QVERIFY(stored.readAll().contains("mode=vessel"));
        QVERIFY(!QFileInfo::exists(context->appDataDir() + "hobrak/settings"));
        QCOMPARE(boxes.seen.join(" / "), QString());
        extTest::saveScreenshot(sim, "live_simulator_server_alone");

        window->closeAll();
        delete window;
    }

    void placedInsideTheScreen_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("placed");
        const QRect avail(0, 0, 1600, 900);
        QTest::newRow("fits") << QRect(100, 200, 560, 420) << QRect(100, 200, 560, 420);
        QTest::newRow("past the right edge") << QRect(1502, 250, 1000, 700) << QRect(600, 200, 1000, 700);
        QTest::newRow("above and left") << QRect(-40, -10, 400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("larger than the screen") << QRect(300, 100, 2000, 1200) << avail;
    }

    void placedInsideTheScreen()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, placed);
        QWidget w;
        w.resize(wanted.size());
        tarsel::placeInside(&w, wanted.topLeft(), QRect(0, 0, 1600, 900));
        QCOMPARE(w.frameGeometry(), placed);
    }
};

QTEST_MAIN(liveSimulatorTest)
#include "liveSimulatorTest.moc"
