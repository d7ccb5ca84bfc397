/*
 * Forms the window of one device, whose capability bits decide which dialogs, menu entries and
 * docks it gets. makeDialogs creates the pages and keeps their actions; the steps for icons, menus
 * and tool bar use whichever actions are not null, so it has to run before them. makeDockWidget
 * replaces the quality and signal docks for a newly bound device, and ageData then refreshes or
 * clears them. The window also stores the device's quality settings and turns a man-overboard
 * request into a fix. Most overrides let device_t do its part first.
 */
#include "tarsel/qc/qcDevice.h"

#include "tarsel/qc/dlgErrorEllipse.h"
#include "tarsel/qc/dlgExtLogData.h"
#include "tarsel/qc/dlgGraphs.h"
#include "tarsel/qc/dlgQcGraphs.h"
#include "tarsel/qc/dlgQcSettings.h"
#include "tarsel/qc/dlgQualityDisplayConfiguration.h"
#include "tarsel/qc/dlgSatelliteForecast.h"
#include "tarsel/qc/headingDialogs.h"
#include "tarsel/qc/qcDeviceGui.h"
#include "tarsel/qc/signalStatusWidget.h"

#include "tarsel/context.h"
#include "tarsel/dialogBases.h"
#include "tarsel/fixes/dlgTakeFix.h"
#include "tarsel/fixes/fixManager.h"
#include "tarsel/geodetics/geodeticSettings.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/qualitySettings.h"
#include "vorn_common_qt_gui/qcBases.h"
#include "vorn_common_qt_gui/qualityWidgets.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QDateTime>
#include <QDockWidget>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include <cfloat>
#include <cmath>

namespace tarsel {
namespace qc {

using vorn_common_qt::dataTimestamp;
using vorn_common_qt::isDataRecent;

namespace {
// In seconds; the age limit for the position and height of a man-overboard fix.
const double recentAge = 3.0;

// Capability bits of the device type that add pages and docks.
enum : int {
    // The same bit as capabilityPosition in positionCapability.h.
    capTakeFix = 0x2,
    capGraphs = 0x4,
    capErrorEllipse = 0x8,
    capQc = 0x10,
    capSatellites = 0x40,
    // Has the same effect as capGraphs: either bit brings the graphs and the quality display
    // configuration.
    capGraphsAlt = 0x100,
    capHeading = 0x200,
    capSignalStatus = 0x1,
    // Brings the signal status dock, just as capSignalStatus does.
    capHemisphere = 0x40000,
};
} // namespace

// An action or dialog that stays null means that the device lacks the capability or that nobody
// supplied it, so each use checks for null first.
struct qcDevice_t::private_t
{
    QPointer<vorn_common_qt_gui::qcPanelBase_t> qcQualityPanel;
    // The docks this window made, replaced each time a device is bound.
    QPointer<QDockWidget> qualityDock;
    QPointer<QDockWidget> signalStatusDock;
    // A raw pointer, unlike the panel's: handleSignalStatusWidgetDestroyed has to reset it when
    // the dock takes the widget with it.
    signalStatusWidget_t *signalStatusWidget = nullptr;
    fixes::dlgTakeFix_t *takeFixDialog = nullptr;
    dlgExtLogData_t *logDataDialog = nullptr;
    // The dialogs that host the device GUI's editors.
    dlgQcSettings_t *qcSettingsDialog = nullptr;
    dlgQualityDisplayConfiguration_t *qualityDisplayDialog = nullptr;
    QAction *compassRoseAction = nullptr;
    QAction *errorEllipseAction = nullptr;
    QAction *graphsAction = nullptr;
    QAction *manOverboardAction = nullptr;
    QAction *qcGraphsAction = nullptr;
    QAction *qcSettingsAction = nullptr;
    QAction *qualityDisplayConfigAction = nullptr;
    QAction *satelliteCalculationAction = nullptr;
    QAction *satelliteForecastAction = nullptr;
    QAction *takeFixAction = nullptr;
    QAction *tapeDisplayAction = nullptr;
};

qcDevice_t::qcDevice_t(tarsel::context_t *context, QString type, QObject *parent)
    : device_t(context, type, parent), d(new private_t)
{
    resize(525, 500);
}

qcDevice_t::~qcDevice_t()
{
    // Has to go before d, because the panel's destroyed signal calls
    // handleQcQualityPanelDestroyed, which writes to d.
    delete d->qcQualityPanel.data();
    delete d;
}

vorn_common_qt_gui::qcPanelBase_t *qcDevice_t::qcQualityPanel() const { return d->qcQualityPanel; }
signalStatusWidget_t *qcDevice_t::signalStatusWidget() const { return d->signalStatusWidget; }
QAction *qcDevice_t::manOverboardAction() const { return d->manOverboardAction; }
// Must be called before makeConnections and the menu and tool bar steps; an action set later is
// neither connected nor placed by them.
void qcDevice_t::setManOverboardAction(QAction *action) { d->manOverboardAction = action; }

// ---- dialogs, actions, menus, tool bar ----

void qcDevice_t::createLogDataDialog()
{
    // Without logging the pointer stays null, and dlgLogData() then returns null.
    if (canLogData())
        d->logDataDialog = new dlgExtLogData_t(context(), this);
}

tarsel::dlgLogData_t *qcDevice_t::dlgLogData() { return d->logDataDialog; }

void qcDevice_t::makeDialogs()
{
    device_t::makeDialogs();
    const int caps = deviceCapabilities();
    tarsel::context_t *ctx = context();
    // Wraps a dialog in a page and returns the page's action, which the later steps put into menus
    // and the tool bar.
    auto add = [this](const char *title, QWidget *dialog) {
        return pageGroup()->addPage(new vorn_common_qt_gui::tarselPage_t(QString::fromLatin1(title), dialog));
    };
    if (caps & capErrorEllipse)
        d->errorEllipseAction = add("Error Ellipse Plot...", new dlgErrorEllipse_t(ctx, this));
    if (caps & capQc) {
        // Kept as well as its action, because makeDockWidget calls its updateUi for each newly
        // bound device. The same goes for the quality display dialog below.
        d->qcSettingsDialog = new dlgQcSettings_t(ctx, this);
        d->qcSettingsAction = add("QC Settings...", d->qcSettingsDialog);
        d->qcGraphsAction = add("QC Graphs...", new dlgQcGraphs_t(ctx, this));
    }
    if (caps & (capGraphs | capGraphsAlt)) {
        d->graphsAction = add("Graphs...", new dlgGraphs_t(ctx, this));
        d->qualityDisplayDialog = new dlgQualityDisplayConfiguration_t(ctx, this);
        d->qualityDisplayConfigAction = add("Quality Display Configuration...", d->qualityDisplayDialog);
    }
    if (caps & capSatellites) {
        d->satelliteCalculationAction = add("Satellite Calculations...", new dlgSatelliteCalculation_t(ctx, this));
        d->satelliteForecastAction = add("Satellite Forecast...", new dlgSatelliteForecast_t(ctx, this));
    }
    if (caps & capTakeFix) {
        d->takeFixDialog = new fixes::dlgTakeFix_t(ctx, this);
        d->takeFixAction = add("Take Fix...", d->takeFixDialog);
    }
    if (caps & capHeading) {
        // A gyro gets the compass rose but no tape display.
        if (deviceOldType() != vorn_common_qt::deviceNameGyro)
            d->tapeDisplayAction = add("Tape Display...", new dlgTapeDisplay_t(ctx, this));
        d->compassRoseAction = add("Compass Rose...", new dlgCompassRose_t(ctx, this));
    }
}

void qcDevice_t::makeActions()
{
    device_t::makeActions();
    if ((deviceCapabilities() & capTakeFix) && d->takeFixAction) {
        d->takeFixAction->setIcon(QIcon(QStringLiteral(":/takeFix.png")));
        d->takeFixAction->setStatusTip(QStringLiteral("Calculate a Fix"));
    }
    if (d->qualityDisplayConfigAction) {
        d->qualityDisplayConfigAction->setIcon(QIcon(QStringLiteral(":/stopLights.png")));
        d->qualityDisplayConfigAction->setStatusTip(QStringLiteral("Quality Display Configuration"));
    }
}

void qcDevice_t::makeConnections()
{
    device_t::makeConnections();
    // The action comes from outside through setManOverboardAction, so it may be missing.
    if (d->manOverboardAction)
        connect(d->manOverboardAction, &QAction::triggered, this, &qcDevice_t::manOverboard);
}

void qcDevice_t::buildMenus()
{
    device_t::buildMenus();
    menuManager_t *menus = menuManager();
    const QString settings = QStringLiteral("Settings");
    // The order of this list is the order in which the entries are added; missing ones are
    // skipped.
    for (QAction *a : {d->qualityDisplayConfigAction, d->qcSettingsAction, d->manOverboardAction, d->takeFixAction})
        if (a)
            menus->addMenuAction(settings, a);
    const QString view = QStringLiteral("View");
    // The separator is added only when at least one plot or satellite entry will follow it.
    if (d->graphsAction || d->qcGraphsAction || d->errorEllipseAction || d->satelliteCalculationAction
        || d->satelliteForecastAction)
        menus->addMenuSeparator(view);
    for (QAction *a : {d->graphsAction, d->qcGraphsAction, d->errorEllipseAction, d->satelliteCalculationAction,
                       d->satelliteForecastAction, d->tapeDisplayAction, d->compassRoseAction})
        if (a)
            menus->addMenuAction(view, a);
}

void qcDevice_t::buildToolBar()
{
    device_t::buildToolBar();
    // Save Snapshot is the anchor for everything added here; without it the tool bar stays as
    // device_t built it.
    QAction *snapshot = menuManager()->actionForTitle(QStringLiteral("File"), QStringLiteral("Save Snapshot"));
    if (!snapshot)
        return;
    QToolBar *bar = toolBar();
    // Each action goes directly before the snapshot and so after the one inserted earlier: man
    // overboard, take fix, spacer, snapshot.
    for (QAction *a : {d->manOverboardAction, d->takeFixAction})
        if (a)
            bar->insertAction(snapshot, a);
    auto *spacer = new QWidget(this);
    spacer->setEnabled(false);
    // The spacer takes up the free width and pushes the snapshot action to the far end of the bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->insertWidget(snapshot, spacer);
}

void qcDevice_t::enableMenu(bool enable)
{
    device_t::enableMenu(enable);
    // Repeats the actions from buildMenus; a new action has to be added to both places to follow
    // the window's enabled state.
    for (QAction *a : {d->graphsAction, d->errorEllipseAction, d->qcGraphsAction, d->qcSettingsAction,
                       d->qualityDisplayConfigAction, d->manOverboardAction, d->satelliteCalculationAction,
                       d->satelliteForecastAction, d->takeFixAction, d->tapeDisplayAction, d->compassRoseAction})
        if (a)
            a->setEnabled(enable);
}

// ---- docks ----

vorn_common_qt_gui::tarselDeviceGui_t *qcDevice_t::createDefaultDeviceGui() { return new qcDeviceGui_t(this); }

void qcDevice_t::makeDockWidget()
{
    device_t::makeDockWidget();
    // The old docks go before new ones are made. Deleting a dock deletes its widget, whose
    // destroyed signal sets the pointer here to null; done afterwards, that would wipe out the
    // pointer to the new widget.
    delete d->qualityDock.data();
    delete d->signalStatusDock.data();
    const int caps = deviceCapabilities();
    if (caps & capQc)
        makeQualityPanelDock();
    if (caps & (capSignalStatus | capHemisphere))
        makeSignalStatusDock();
    // Comes after both docks are made, so that the new ones can be named too.
    updateDockWidgetName();
    // The device GUI's editors exist now; the dialogs that host them take
    // them up.
    if (d->qcSettingsDialog)
        d->qcSettingsDialog->updateUi();
    if (d->qualityDisplayDialog)
        d->qualityDisplayDialog->updateUi();
}

void qcDevice_t::makeQualityPanelDock()
{
    vorn_common_qt_gui::tarselDeviceGui_t *gui = deviceGui();
    if (!gui)
        return;
    // A device GUI may have no quality panel; then no dock is made and ageQcQualityPanel has
    // nothing to do.
    d->qcQualityPanel = gui->createQcPanel();
    if (!d->qcQualityPanel)
        return;
    // the library's panel grades with this window's quality thresholds
    if (auto *lights = qobject_cast<vorn_common_qt_gui::qcQualityPanel_t *>(d->qcQualityPanel))
        lights->panel()->setQualitySettings(qualitySettings());
    auto *dock = new QDockWidget(this);
    d->qualityDock = dock;
    dock->setWidget(d->qcQualityPanel);
    // QMainWindow tells docks apart by object name when it saves and restores their layout, so the
    // name has to stay stable and differ from that of other docks.
    dock->setObjectName(d->qcQualityPanel->windowTitle());
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    std::vector<QDockWidget *> &docks = dockWidgets();
    docks.push_back(dock);
    // The dock is already in the list, so front() exists. If it is the only one it is its own
    // front and must not be tabbed with itself; otherwise it becomes a tab on the first dock.
    if (docks.front() != dock)
        tabifyDockWidget(docks.front(), dock);
    menuManager()->insertMenuAction(QStringLiteral("View"), static_cast<QAction *>(nullptr), dock->toggleViewAction());
    // Moving the dock counts as a change of the configuration.
    connect(dock, &QDockWidget::dockLocationChanged, this, &qcDevice_t::configurationModified);
    connect(d->qcQualityPanel, &QObject::destroyed, this, &qcDevice_t::handleQcQualityPanelDestroyed);
    dock->show();
}

void qcDevice_t::makeSignalStatusDock()
{
    // Created anew for each dock, which takes ownership through setWidget below.
    d->signalStatusWidget = new signalStatusWidget_t(this);
    auto *dock = new QDockWidget(this);
    d->signalStatusDock = dock;
    dock->setFloating(false);
    dock->setWidget(d->signalStatusWidget);
    dock->setObjectName(QStringLiteral("Signal Status"));
    // Sits at the top on its own, not as a tab like the quality panel.
    addDockWidget(Qt::TopDockWidgetArea, dock);
    dockWidgets().push_back(dock);
    menuManager()->insertMenuAction(QStringLiteral("View"), static_cast<QAction *>(nullptr), dock->toggleViewAction());
    connect(dock, &QDockWidget::dockLocationChanged, this, &qcDevice_t::configurationModified);
    connect(d->signalStatusWidget, &QObject::destroyed, this, &qcDevice_t::handleSignalStatusWidgetDestroyed);
    dock->show();
}

void qcDevice_t::handleQcQualityPanelDestroyed() { d->qcQualityPanel = nullptr; }
// Without this reset ageSignalStatusWidget would use a deleted widget.
void qcDevice_t::handleSignalStatusWidgetDestroyed() { d->signalStatusWidget = nullptr; }

// ---- ageing ----

void qcDevice_t::ageData()
{
    device_t::ageData();
    ageQcQualityPanel();
    ageSignalStatusWidget();
}

void qcDevice_t::ageQcQualityPanel()
{
    // Null when the device has no quality capability or its GUI gave no panel.
    if (!d->qcQualityPanel)
        return;
    // The panel gets the current data time along with the device, so it can judge the age of what
    // it shows; with no device bound it is emptied.
    if (vorn_common_qt::remoteDevice_t *dev = remoteDevice())
        d->qcQualityPanel->update(dataTimestamp(), dev);
    else
        d->qcQualityPanel->clear();
}

void qcDevice_t::ageSignalStatusWidget()
{
    if (!d->signalStatusWidget)
        return;
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    if (!dev) {
        d->signalStatusWidget->clear();
        return;
    }
    // One time for both checks, so that the two signals are judged at the same moment.
    const double now = dataTimestamp();
    const bool sbas = sbasSignalAvailable(*dev, now);
    const bool wql = wqlSignalAvailable(*dev, now);
    d->signalStatusWidget->setSbasSignalAvailable(sbas);
    d->signalStatusWidget->setWqlSignalAvailable(wql);
}

// ---- logging ----

void qcDevice_t::handleLogCfgUpdated(vorn_common_qt::logChannelType_t channel, const vorn_common_qt::logCfg_t *cfg)
{
    if (!canLogData())
        return;
    // The dialog shows the CSV state only, so other channels go straight to device_t.
    if (channel == vorn_common_qt::logChannelCsv && dlgLogData())
        dlgLogData()->showCsvLogging();
    device_t::handleLogCfgUpdated(channel, cfg);
}

// ---- settings ----

void qcDevice_t::saveSettings(zqconfig::config_t &config)
{
    device_t::saveSettings(config);
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    // The quality settings belong to the remote device, so with none bound nothing is written.
    // loadSettings has to build the same key to find them again.
    if (dev && dev->qcSettings())
        dev->qcSettings()->save(config, outputKey(std::string()));
}

void qcDevice_t::loadSettings(zqconfig::config_t &config)
{
    device_t::loadSettings(config);
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    if (dev && dev->qcSettings())
        dev->qcSettings()->load(config, outputKey(std::string()));
}

void qcDevice_t::useDefaults()
{
    device_t::useDefaults();
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    // Resets the bound device's settings in memory; the configuration changes only with the next
    // saveSettings.
    if (dev && dev->qcSettings())
        dev->qcSettings()->reset();
}

// ---- man overboard ----

void qcDevice_t::manOverboard()
{
    // Each failed check below ends without a fix: no device, an invalid or old position, a missing
    // latitude or longitude, a failed conversion, or a result out of range. Only the height may be
    // missing.
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    if (!dev)
        return;
    const double now = dataTimestamp();
    const auto &pos = dev->inputPosition();
    if (!pos.valid || !isDataRecent(pos.time, now, recentAge))
        return;
    // The fix carries the time of the position, not that of the click, which may come up to 3
    // seconds later.
    const double t = pos.time;
    if (!pos.value.latValid || !pos.value.lonValid)
        return;
    // The start values lie far outside the valid range, so a conversion that left them untouched
    // would be caught by the range check below.
    zqgeodesy::coordLL_t raw(DBL_MAX, DBL_MAX);
    if (!geodetics::geodeticSettings_t::instance()->inputToRaw(geodetics::coordFromPosition(pos.value), raw))
        return;
    // In radians, with the poles and the 180-degree meridian included. The test is a negated
    // "inside" because comparisons with NaN are false: a NaN coordinate is turned away here, while
    // a test for "outside" would let it through.
    if (!(raw.lat >= -M_PI / 2 && raw.lat <= M_PI / 2) || !(raw.lon >= -M_PI && raw.lon <= M_PI))
        return;
    // A missing or old height does not stop the fix; it is then stored with height 0.
    double height = 0;
    const auto &h = dev->ellipsoidalHeight();
    if (h.valid && isDataRecent(h.time, now, recentAge))
        height = h.value;
    // The name uses whole seconds, rounded down, in local time: a position at 1000.75 is named
    // after second 1000, while addFix still gets the full 1000.75.
    const QString when = QDateTime::fromSecsSinceEpoch(qint64(std::floor(t)))
                             .toString(vorn_common_qt::MillisecondTimeFormatString);
    fixes::fixManager_t::instance()->addFix(portId(), t, fixes::FIX_MAN_OVERBOARD, raw, height,
                                            QStringLiteral("Man Overboard - %1").arg(when));
}

} // namespace qc
} // namespace tarsel
