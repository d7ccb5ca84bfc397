/*
 * Implements the window for one device, assembled in steps from the capability bits of its device
 * type. The constructor makes an empty frame; initialize() then creates the dialogs, styles their
 * page actions, places them in menus and tool bar, connects everything and last loads the GUI
 * plug-in for the type. Name, colour and status changes travel as signals to the window's own
 * slots, the page groups and the device GUI. Optional actions and labels are null where a type
 * lacks them, and the building steps test for that. Closing hides the window and keeps the object.
 */
#include "tarsel/device.h"

#include "devicePrivate.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/dialogBases.h"
#include "tarsel/dlgDeviceProperties.h"
#include "tarsel/dlgLogData.h"
#include "tarsel/dlgOpenPort.h"
#include "tarsel/dlgSatelliteSkyPlot.h"
#include "tarsel/dlgScatterPlot.h"
#include "tarsel/dlgUploadFile.h"
#include "tarsel/frameworkHelpers.h"
#include "tarsel/helpManager.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/qualitySettings.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/deviceWidget.h"
#include "vorn_common_qt_gui/qualityDisplayWidget.h"
#include "vorn_common_qt_gui/refreshGate.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "zqconfig/config.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPluginLoader>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarsel {

using namespace vorn_common_qt;


// Makes just the frame: central stack, tool bar, status bar and the lookup of the device type.
// initialize() must follow to fill it. A parent that is not a widget casts to null, and the window
// then has no parent.
device_t::device_t(context_t *context, const QString &typeDescription, QObject *parent)
    : tarselMainWindow_t(qobject_cast<QWidget *>(parent), Qt::Window), d(new private_t)
{
    d->context = context;
    d->controllerContext = context->controllerContext();
    d->controller = d->controllerContext->controller();
    d->type = typeDescription;
    d->info = allDeviceInfo_t::instance().findByDesc(typeDescription);
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("device"));
    resize(521, 368);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *layout = new QVBoxLayout(central);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    d->stackedWidget = new QStackedWidget(central);
    d->stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(d->stackedWidget);
    setCentralWidget(central);
    d->toolBar = new QToolBar(QStringLiteral("toolBar"), this);
    d->toolBar->setObjectName(QStringLiteral("toolBar"));
    addToolBar(Qt::TopToolBarArea, d->toolBar);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    setWindowTitle(QStringLiteral("Device"));
    // qFatal() ends the program on an unknown type, so the later uses of d->info need no null
    // test.
    if (!d->info)
        qFatal("Invalid deviceInfo for type %s", qPrintable(typeDescription));
    d->typeWord = d->info->type();
}

// Child widgets are destroyed by the base classes after this body has run. By then d is gone, so
// nothing triggered by their destruction may reach it.
device_t::~device_t()
{
    delete d->dataTimer;
    delete d;
}

// The order of the steps is fixed by what each one needs. The capability bits must be read before
// makeDialogs() tests them, and the pages made there return the actions that makeActions() styles.
// Menus, tool bar and connections need those actions to exist, and initUi() comes last so that the
// device GUI is created in a finished window.
void device_t::initialize()
{
    d->capabilities = d->info->capabilities();
    makeDialogs();
    makeActions();
    buildMenus();
    // QMenu::isEmpty() does not count separators, so a View menu that got nothing but separators
    // from buildMenus() is taken out again.
    if (d->viewMenu && d->viewMenu->isEmpty())
        d->menuManager->removeMenu(d->viewMenu);
    buildToolBar();
    buildStatusBar();
    makeConnections();
    setMenuBar(d->menuManager->menuBar());
    initUi();
    // Emitted after makeConnections(), so the status slots of this window already receive it and
    // start from the disconnected state. The two direct calls below use different overloads of
    // enableMenu(), one taking a status and one a bool.
    d->oldStatus = d->status;
    d->status = deviceDisconnected;
    emit newDeviceStatus(d->status);
    enableMenu(deviceDisconnected);
    enableMenu(false);
}

// ---- identity ----

QString device_t::deviceName() const { return d->name; }
// The signal renews the window title and the dock titles through the slots connected in
// makeConnections(). It is sent even when the name is unchanged.
void device_t::setDeviceName(const QString &name)
{
    d->name = name;
    emit newDeviceName(name);
}
QString device_t::deviceType() const { return d->type; }
// An empty type is ignored. Just the description changes: the device info, the type word and the
// capabilities stay as found at construction. No signal is sent, so titles show the new type when
// newDeviceName is next emitted.
void device_t::setDeviceType(const QString &type)
{
    if (!type.isEmpty())
        d->type = type;
}
const std::string &device_t::deviceOldType() const { return d->typeWord; }
QColor device_t::deviceColor() const { return d->colour; }
void device_t::setDeviceColor(const QColor &colour)
{
    d->colour = colour;
    emit newDeviceColor(colour);
}
int device_t::deviceCapabilities() const { return d->capabilities; }
// Reads the bits from the device info and not from the stored copy, so the answer is right even
// before initialize() has filled d->capabilities.
bool device_t::isInputDevice() const { return (d->info->capabilities() & 0x2000) != 0; }
QString device_t::deviceDescription() const
{
    auto *dev = remoteDevice();
    return dev ? dev->description(remoteDevice_t::defaultMaxDescLength) : NoDataString;
}
// Decides whether the Log Data page is added. For the blended type makeDialogs() makes no action,
// and the null tests in makeActions() and buildMenus() then leave the entry out.
bool device_t::canLogData() const { return d->typeWord != deviceNameBlended; }

// ---- parts ----

context_t *device_t::context() const { return d->context; }
menuManager_t *device_t::menuManager() const { return d->menuManager; }
vorn_common_qt_gui::tarselPageGroup_t *device_t::pageGroup() const { return d->pageGroup; }
vorn_common_qt_gui::tarselDeviceGui_t *device_t::deviceGui() const { return d->deviceGui; }
QToolBar *device_t::toolBar() const { return d->toolBar; }
// Hands out the window's own list, not a copy. makeDockWidget() deletes these docks and fills the
// list anew, so pointers taken from it must not be kept across that call.
std::vector<QDockWidget *> &device_t::dockWidgets() { return d->docks; }
void device_t::showProperties() { d->propertiesDialog->show(); }
dlgLogData_t *device_t::dlgLogData() { return d->logDataDialog; }
// Call this after initialize(), since makeConnections() sets the interval back to dataTimeout.
void device_t::setDataTimeoutInterval(int ms) { d->dataTimer->setInterval(ms); }

void device_t::createLogDataDialog() { d->logDataDialog = new dlgLogData_t(d->context, this); }

// Capability bits choose the optional pages: 0x2 the scatter plot, 0x20 the sky plot, 0x2000 the
// upload dialog. A value of 0x2022 gives all three, while 0x20 alone gives just the sky plot. Each
// addPage() call returns the action that the later steps style and place in the menus.
void device_t::makeDialogs()
{
    using vorn_common_qt_gui::tarselPage_t;
    d->pageGroup = new vorn_common_qt_gui::tarselPageGroup_t(this);
    // The log dialog is made for each type, even one that cannot log; canLogData() below governs
    // just its page and action. dlgLogData() therefore has a dialog to return in both cases.
    createLogDataDialog();
    d->propertiesDialog = new dlgDeviceProperties_t(d->context, this);
    d->openPortDialog = new dlgOpenPort_t(d->context, this);
    if (d->capabilities & 0x2) {
        d->scatterPlotDialog = new dlgScatterPlot_t(d->context, this);
        d->scatterPlotAct = d->pageGroup->addPage(new tarselPage_t(QStringLiteral("Scatter Plot..."), d->scatterPlotDialog));
    }
    d->propertiesAct = d->pageGroup->addPage(new tarselPage_t(QStringLiteral("Device Properties..."), d->propertiesDialog));
    if (canLogData())
        d->logDataAct = d->pageGroup->addPage(new tarselPage_t(QStringLiteral("Log Data..."), dlgLogData()));
    d->openPortAct = d->pageGroup->addPage(new tarselPage_t(QStringLiteral("Open Port..."), d->openPortDialog));
    if (isInputDevice()) {
        d->uploadDialog = new dlgUploadFile_t(d->context, this);
        d->uploadFileAct = d->pageGroup->addPage(new tarselPage_t(QStringLiteral("Upload File..."), d->uploadDialog));
    }
    if (d->capabilities & 0x20)
        d->skyPlotAct = d->pageGroup->addPage(
            new tarselPage_t(QStringLiteral("Satellite Sky Plot..."), new dlgSatelliteSkyPlot_t(d->context, this)));
}

namespace {
// An empty text, icon or shortcut leaves what the action already has, so a page's action can keep
// its own title. The status tip is the exception: it is set in each case. Returning the action
// lets a new one be created and styled in one expression.
QAction *styleAction(QAction *a, const QString &text, const QIcon &icon, const QString &shortcut, const QString &tip)
{
    if (!text.isEmpty())
        a->setText(text);
    if (!icon.isNull())
        a->setIcon(icon);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    a->setStatusTip(tip);
    return a;
}
} // namespace

void device_t::makeActions()
{
    // One sequence of three chords: Ctrl+Shift+E twice, then Ctrl+Shift+A. Window context limits
    // it to the time when this window is active, so with several device windows open just the one
    // in front reacts.
    d->enableAllShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E, Ctrl+Shift+E, Ctrl+Shift+A")), this);
    d->enableAllShortcut->setContext(Qt::WindowShortcut);
    styleAction(d->openPortAct, QStringLiteral("C&onnect Port..."),
                frameworkIcon(QStringLiteral(":/connect.png"), QStyle::SP_DialogOpenButton), QStringLiteral("Ctrl+O"),
                QStringLiteral("Open the port connection"));
    d->closeAct = styleAction(new QAction(this), QStringLiteral("&Close"),
                              frameworkIcon(QStringLiteral(":/quit.png"), QStyle::SP_DialogCloseButton),
                              QStringLiteral("Ctrl+C"), QStringLiteral("Close this window"));
    d->deviceHelpAct = styleAction(new QAction(this), QStringLiteral("Device Help..."),
                                   frameworkIcon(QStringLiteral(":/help.png"), QStyle::SP_DialogHelpButton), QString(),
                                   QStringLiteral("Open the help dialog for this device"));
    styleAction(d->propertiesAct, QStringLiteral("Device Properties..."),
                frameworkIcon(QStringLiteral(":/properties.png"), QStyle::SP_FileDialogDetailedView), QString(),
                QStringLiteral("Open the Device Properties dialog"));
    d->disconnectAct = styleAction(new QAction(this), QStringLiteral("&Disconnect Port"),
                                   frameworkIcon(QStringLiteral(":/disconnect.png"), QStyle::SP_BrowserStop),
                                   QStringLiteral("Ctrl+D"), QStringLiteral("Close the port connection"));
    d->saveSnapshotAct = styleAction(new QAction(this), QStringLiteral("Save Snapshot"),
                                     frameworkIcon(QStringLiteral(":/snapshot.png"), QStyle::SP_DialogSaveButton), QString(),
                                     QStringLiteral("Save a Snapshot of the current state of %1").arg(d->context->appName()));
    // Bit 0x80 governs both settings actions. Without it neither is created, and buildMenus() and
    // makeConnections() pass over the pair.
    if (d->capabilities & 0x80) {
        d->loadDeviceSettingsAct = styleAction(new QAction(this), QStringLiteral("Load Device Settings"), QIcon(), QString(),
                                               QStringLiteral("Load device settings into this device"));
        d->saveDeviceSettingsAct = styleAction(new QAction(this), QStringLiteral("Save Device Settings"), QIcon(), QString(),
                                               QStringLiteral("Save the device settings"));
    }
    if (d->logDataAct)
        styleAction(d->logDataAct, QString(), frameworkIcon(QStringLiteral(":/logData.png"), QStyle::SP_FileIcon),
                    QString(), QStringLiteral("Open the Log Data dialog"));
    if (d->uploadFileAct)
        d->uploadFileAct->setStatusTip(QStringLiteral("Upload a file to this device"));
}

void device_t::buildMenus()
{
    d->menuManager = new menuManager_t(this);
    QMenu *file = d->menuManager->addMenu(QStringLiteral("File"));
    file->addAction(d->openPortAct);
    file->addAction(d->disconnectAct);
    file->addSeparator();
    if (d->logDataAct) {
        file->addAction(d->logDataAct);
        file->addSeparator();
    }
    // Absent actions are null and skipped. If all three are missing, two separators can meet here,
    // which QMenu by default draws as one.
    for (QAction *a : {d->uploadFileAct, d->saveDeviceSettingsAct, d->loadDeviceSettingsAct})
        if (a)
            file->addAction(a);
    file->addSeparator();
    file->addAction(d->saveSnapshotAct);
    file->addSeparator();
    file->addAction(d->closeAct);
    d->menuManager->addMenu(QStringLiteral("Settings"))->addAction(d->propertiesAct);
    d->viewMenu = d->menuManager->addMenu(QStringLiteral("View"));
    d->viewMenu->addSeparator();
    if (d->scatterPlotAct || d->skyPlotAct)
        d->viewMenu->addSeparator();
    for (QAction *a : {d->scatterPlotAct, d->skyPlotAct})
        if (a)
            d->viewMenu->addAction(a);
    d->menuManager->addMenu(QStringLiteral("Help"))->addAction(d->deviceHelpAct);
}

void device_t::buildToolBar()
{
    d->toolBar->addAction(d->openPortAct);
    d->toolBar->addAction(d->disconnectAct);
    d->toolBar->addAction(d->saveSnapshotAct);
    d->toolBar->addSeparator();
    d->toolBar->addAction(d->deviceHelpAct);
    auto *spacer = new QWidget(this);
    spacer->setEnabled(false);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Inserted before the snapshot action, although that one was added earlier. The expanding
    // spacer takes up the free width, giving the order open, disconnect, gap, snapshot, separator,
    // help, with the last ones pushed to the far end.
    d->toolBar->insertWidget(d->saveSnapshotAct, spacer);
}

void device_t::buildStatusBar()
{
    d->portLabel = new QLabel(QStringLiteral("Port: COM999"), this);
    d->portLabel->setObjectName(QStringLiteral("portLabel"));
    // Status and firmware labels exist for input devices alone; for other types the loop below
    // meets null pointers and skips them.
    if (isInputDevice()) {
        d->statusLabel = new QLabel(QStringLiteral("Status: %1").arg(deviceStatusTypeString(deviceDisconnected)), this);
        d->statusLabel->setObjectName(QStringLiteral("statusLabel"));
        d->firmwareLabel = new QLabel(QStringLiteral("Firmware Update: Active"), this);
        d->firmwareLabel->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    }
    d->loggingLabel = new QLabel(QStringLiteral("Data Logging: Active"), this);
    for (QLabel *l : {d->portLabel, d->statusLabel, d->loggingLabel, d->firmwareLabel})
        if (l)
            statusBar()->addPermanentWidget(l, 0);
    // Both activity labels already read Active, so they start out hidden.
    d->loggingLabel->hide();
    if (d->firmwareLabel)
        d->firmwareLabel->hide();
}

// Must run once, after the page group and the actions exist. A change on a page is relayed in two
// hops: from the page group to this window's configurationModified, and from there to the
// controller context. Sources added later, such as docks and the device GUI's pages, join the same
// chain at this window.
void device_t::makeConnections()
{
    connect(d->controller, &vorn_common_qt::remoteController_t::portError, this, &device_t::handlePortError);
    // The window's own displays age while it is shown and not minimised, and
    // catch up when it is shown again; its pages lying over it do not stop
    // it, as its quality lights are what the operator looks for.
    auto *ageing = new vorn_common_qt_gui::refreshGate_t(this, [this] { ageData(); });
    connect(d->context, &context_t::clockTimeout, ageing, &vorn_common_qt_gui::refreshGate_t::request);
    // The page group gets the clock directly and not through the gate, so its ticks do not depend
    // on whether this window is shown.
    connect(d->context, &context_t::clockTimeout, d->pageGroup, &vorn_common_qt_gui::tarselPageGroup_t::clockTimeout);
    connect(d->controllerContext, &controllerContext_t::closeAllSubWindows, d->pageGroup,
            &vorn_common_qt_gui::tarselPageGroup_t::closeAll);
    connect(this, &device_t::hideAllSubWindows, d->pageGroup, &vorn_common_qt_gui::tarselPageGroup_t::hideAllSubWindows);
    connect(d->pageGroup, &vorn_common_qt_gui::tarselPageGroup_t::configurationModified, this,
            &device_t::configurationModified);
    connect(this, &device_t::configurationModified, d->controllerContext, &controllerContext_t::configurationModified);
    connect(d->deviceHelpAct, &QAction::triggered, this, &device_t::deviceHelp);
    connect(d->disconnectAct, &QAction::triggered, this, &device_t::disconnectPort);
    connect(d->saveSnapshotAct, &QAction::triggered, this, &device_t::saveSnapshot);
    if (d->loadDeviceSettingsAct)
        connect(d->loadDeviceSettingsAct, &QAction::triggered, this, &device_t::loadDeviceSettings);
    if (d->saveDeviceSettingsAct)
        connect(d->saveDeviceSettingsAct, &QAction::triggered, this, &device_t::saveDeviceSettings);
    // close() leads to closeEvent(), which hides the window instead of ending it.
    connect(d->closeAct, &QAction::triggered, this, &QWidget::close);
    connect(this, &device_t::newDeviceName, this, &device_t::updateDockWidgetName);
    connect(this, &device_t::newDeviceName, this, &device_t::updateWindowTitle);
    // The cast picks the overload taking a status, as enableMenu() also has one taking a bool and
    // the bare name would be ambiguous.
    connect(this, &device_t::newDeviceStatus, this,
            static_cast<void (device_t::*)(const deviceStatusType_t &)>(&device_t::enableMenu));
    connect(this, &device_t::newDeviceStatus, this, &device_t::updateConnectStatus);
    connect(d->enableAllShortcut, &QShortcut::activated, this, &device_t::enableAllMenus);
    // This sets the interval and the slot but does not start the timer.
    d->dataTimer->setInterval(dataTimeout);
    connect(d->dataTimer, &QTimer::timeout, this, &device_t::handleDataTimeout);
}

// Finds the device GUI for this type, first removing one left from an earlier call. There are
// three outcomes: a plug-in that loads supplies the GUI through its factory; a file that exists
// but fails to load gives a warning and no GUI; a missing file leads to createDefaultDeviceGui().
void device_t::initUi()
{
    if (d->deviceGui) {
        disconnect(this, nullptr, d->deviceGui, nullptr);
        delete d->deviceGui;
        d->deviceGui = nullptr;
    }
    const QString path = pluginPathname(QStringLiteral("tarsel-gui-") + QString::fromStdString(d->info->pluginWord()));
    // A local loader is enough: destroying a QPluginLoader does not unload its library, so the GUI
    // object made from it keeps its code.
    QPluginLoader loader;
    loader.setFileName(path);
    loader.load();
    if (QObject *instance = loader.instance()) {
        if (auto *factory = qobject_cast<vorn_common_qt_gui::tarselDeviceGuiFactory_t *>(instance))
            d->deviceGui = factory->createDeviceGui(this);
        if (!d->deviceGui)
            qCDebug(tarselDebug, "failed to create device UI of type %s", qPrintable(d->type));
    } else if (QFileInfo::exists(path)) {
        qWarning("failed to load plugin %s:%s", qPrintable(path), qPrintable(loader.errorString()));
    } else {
        // a device type without a GUI plug-in of its own: the common pages only
        qCDebug(tarselDebug, "no device GUI plug-in %s", qPrintable(path));
        d->deviceGui = createDefaultDeviceGui();
    }
    // Without a device GUI the method ends here, before the connections and before show().
    if (!d->deviceGui)
        return;
    // This page group comes from the device GUI, so it is connected anew for each GUI, while the
    // window's own group is connected once in makeConnections().
    auto *pages = d->deviceGui->pageGroup();
    connect(this, &device_t::hideAllSubWindows, pages, &vorn_common_qt_gui::tarselPageGroup_t::hideAllSubWindows);
    connect(this, &device_t::newSubWindowName, pages, &vorn_common_qt_gui::tarselPageGroup_t::newSubWindowName);
    connect(pages, &vorn_common_qt_gui::tarselPageGroup_t::configurationModified, this, &device_t::configurationModified);
    connect(this, &device_t::newDeviceColor, d->deviceGui, &vorn_common_qt_gui::tarselDeviceGui_t::newDeviceColor);
    // its pages' windows name this window from the start
    pages->setSubWindowName(windowTitle());
    show();
}

vorn_common_qt_gui::tarselDeviceGui_t *device_t::createDefaultDeviceGui() { return nullptr; }

// Replaces the device's own menu; null just removes the present one. An empty menu is remembered
// but not put in the menu bar.
void device_t::setDeviceMenu(QMenu *menu)
{
    if (d->deviceMenu) {
        d->menuManager->removeMenu(d->deviceMenu);
        d->deviceMenu = nullptr;
    }
    d->deviceMenu = menu;
    if (!menu || menu->isEmpty())
        return;
    // The View menu may have been removed in initialize() for lack of entries, in which case Help
    // serves as the reference title.
    if (d->menuManager->menuForTitle(QStringLiteral("View")))
        d->menuManager->addMenu(QStringLiteral("View"), menu);
    else
        d->menuManager->addMenu(QStringLiteral("Help"), menu);
    // A newly added menu starts out disabled.
    menu->setEnabled(false);
}

// Needs a device GUI, whose quality widgets each get a dock. It can be called again after the GUI
// has changed, as the old docks are cleared first.
void device_t::makeDockWidget()
{
    // The docks of an earlier device go with their View entries; the
    // device GUI's widgets in them move to the new docks.
    const auto widgets = d->deviceGui->qualityDisplayWidgets();
    for (QDockWidget *dock : d->docks) {
        auto *kept = qobject_cast<vorn_common_qt_gui::qualityDisplayWidget_t *>(dock->widget());
        // A dock owns its widget and would delete it too. Widgets the present GUI still uses are
        // detached first; others go with their dock.
        if (kept && widgets.contains(kept))
            kept->setParent(nullptr);
        delete dock;
    }
    d->docks.clear();
    for (int i = 0; i < widgets.size(); ++i) {
        auto *dock = new QDockWidget(this);
        dock->setWidget(widgets[i]);
        // QMainWindow tells docks apart by object name when it saves or restores a layout, so the
        // widgets' window titles should differ from one another.
        dock->setObjectName(widgets[i]->windowTitle());
        dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        d->docks.push_back(dock);
        // Each dock after the first is tabbed onto the first, so three widgets end up in one stack
        // of three tabs.
        if (i > 0)
            tabifyDockWidget(d->docks.front(), dock);
        d->menuManager->insertMenuAction(QStringLiteral("View"), static_cast<QAction *>(nullptr), dock->toggleViewAction());
        connect(dock, &QDockWidget::dockLocationChanged, this, &device_t::configurationModified);
    }
    // Called directly, because the new docks need their titles now and newDeviceName may not be
    // emitted soon.
    updateDockWidgetName();
}

// The title is the type and the name, as in "Type - Name". Emitting it as newSubWindowName lets
// the device GUI's pages carry the same name.
void device_t::updateWindowTitle()
{
    const QString title = QStringLiteral("%1 - %2").arg(d->type, d->name);
    setWindowTitle(title);
    emit newSubWindowName(title);
}

void device_t::updateDockWidgetName()
{
    for (QDockWidget *dock : d->docks) {
        const QString w = dock->widget() ? dock->widget()->windowTitle() : QString();
        dock->setWindowTitle(QStringLiteral("%1 - [%2 - %3]").arg(w, d->type, d->name));
        // Must come after setWindowTitle(), since QDockWidget copies its title to this action. A
        // widget titled "Sky" then shows "Sky - [Type - Name]" on the dock but plain "Sky" in the
        // View menu.
        dock->toggleViewAction()->setText(w);
    }
}

void device_t::useDefaults()
{
    if (d->deviceGui)
        d->deviceGui->useDefaults();
    d->pageGroup->useDefaults();
}

// Both %1 marks take the same argument, so type "abc" opens "abc/abc.htm". A type changed by
// setDeviceType() changes the help page too.
void device_t::deviceHelp() { helpManager_t::instance()->showHelp(QStringLiteral("%1/%1.htm").arg(d->type)); }

void device_t::showDevice() { show(); }
// Hiding this window does not hide its pages' windows, so both page groups are told by signal.
// showDevice() sends no counterpart, so the pages are not brought back by it.
void device_t::hideDevice()
{
    hide();
    emit hideAllSubWindows();
}
// raise() changes the stacking order and activateWindow() asks for the keyboard focus. Neither
// shows a hidden window, so showDevice() has to come first in that case.
void device_t::raiseDevice()
{
    raise();
    activateWindow();
}

void device_t::closeEvent(QCloseEvent *event)
{
    // The store keeps the window until it is removed: closing only hides it.
    event->ignore();
    // Because the event was ignored, Qt treats the close as refused and WA_DeleteOnClose from the
    // constructor does not act. The window and its pages vanish from view, while pointers to the
    // window stay valid.
    hideDevice();
}

} // namespace tarsel
