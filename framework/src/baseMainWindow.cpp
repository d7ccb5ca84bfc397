#include "tarsel/baseMainWindow.h"
#include "keptDeviceEntries.h"
#include "storedPortIds.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dialogBases.h"
#include "tarsel/dlgTimeDevice.h"
#include "tarsel/dlgUpdateConfigFile.h"
#include "tarsel/frameworkHelpers.h"
#include "tarsel/mainDialogs.h"
#include "tarsel/windowPlacement.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "zqconfig/config.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QFontMetrics>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <set>

namespace tarsel {

using namespace vorn_common_qt;

namespace main_window_detail {
// Rows the device list shows before it scrolls.
constexpr int devicesShown = 5;
} // namespace main_window_detail

struct baseMainWindow_t::private_t
{
    dlgAddNewDevice_t *addDeviceDialog = nullptr;
    dlgAlarms_t *alarmsDialog = nullptr;
    // the page group's actions: gone once it has closed its pages
    QPointer<QAction> aboutAct;
    QPointer<QAction> alarmsAct;
    QAction *helpAct = nullptr;
    QPointer<QAction> newDeviceAct;
    QAction *quitAct = nullptr;
    QAction *resetSettingsAct = nullptr;
    QAction *snapshotAct = nullptr;
    QPointer<QAction> timeDeviceAct;
    QPointer<QAction> wqlOtiAct;
    QAction *whatsNewAct = nullptr;
    context_t *context = nullptr;
    controllerContext_t *controllerContext = nullptr;
    remoteController_t *controller = nullptr;
    QAction *raiseAct = nullptr;
    QAction *hideAct = nullptr;
    QAction *showAct = nullptr;
    QAction *removeAct = nullptr;
    QAction *propertiesAct = nullptr;
    deviceTreeWidget_t *tree = nullptr;
    QToolBar *fileToolBar = nullptr;
    dlgBusy_t *busy = nullptr;
    bool snapshotInProgress = false;
    menuManager_t *menuManager = nullptr;
    vorn_common_qt_gui::tarselPageGroup_t *pageGroup = nullptr;
    bool configOpInProgress = true;
    coordConverter_t *converter = nullptr;
    // a change within a second of the last write waits for the second
    QTimer saveTimer;
    QElapsedTimer lastSave;
    // stored entries no window was made for, written back at each save
    keptDeviceEntries_t kept;
};

baseMainWindow_t::baseMainWindow_t(context_t *context, QWidget *parent)
    : tarselMainWindow_t(parent), d(new private_t)
{
    if (!context) {
        qCritical("context cannot be null");
        QCoreApplication::exit(1);
        d->busy = new dlgBusy_t(nullptr);
        return;
    }
    d->context = context;
    d->controllerContext = context->controllerContext();
    d->controller = d->controllerContext->controller();
    d->busy = new dlgBusy_t(this);

    setObjectName(QStringLiteral("baseMainWindow"));
    resize(722, 185);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    d->tree = new deviceTreeWidget_t(central);
    d->tree->setObjectName(QStringLiteral("devicesTreeWidget"));
    d->tree->setFocusPolicy(Qt::StrongFocus);
    d->tree->setAlternatingRowColors(true);
    d->tree->setIndentation(0);
    d->tree->setRootIsDecorated(false);
    d->tree->setUniformRowHeights(true);
    d->tree->setSortingEnabled(true);
    d->tree->setAllColumnsShowFocus(true);
    d->tree->header()->setCascadingSectionResizes(false);
    d->tree->setHeaderLabels({QStringLiteral("Device Name"), QStringLiteral("Device Type"), QStringLiteral("Device Status"),
                              QStringLiteral("Logging Status"), QStringLiteral("Port Name"),
                              QStringLiteral("Port Settings"), QStringLiteral("Color")});
    grid->addWidget(d->tree, 0, 0);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("statusbar"));
    d->fileToolBar = new QToolBar(QStringLiteral("Menu ToolBar"), this);
    d->fileToolBar->setObjectName(QStringLiteral("fileToolBar"));
    d->fileToolBar->setMovable(false);
    d->fileToolBar->setFloatable(false);
    d->fileToolBar->setAllowedAreas(Qt::TopToolBarArea);
    d->fileToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, d->fileToolBar);
    auto makeFormAction = [&](const QString &text, const QString &icon, QStyle::StandardPixmap fallback,
                              const QString &keys, const QString &tip) {
        auto *a = new QAction(frameworkIcon(icon, fallback), text, this);
        a->setShortcut(QKeySequence(keys));
        a->setStatusTip(tip);
        d->fileToolBar->addAction(a);
        return a;
    };
    d->raiseAct = makeFormAction(QStringLiteral("Raise Device"), QStringLiteral(":/raise.png"), QStyle::SP_ArrowUp,
                                 QStringLiteral("Ctrl+A"), QStringLiteral("Raise the selected device"));
    d->hideAct = makeFormAction(QStringLiteral("Hide Device"), QStringLiteral(":/hide.png"), QStyle::SP_TitleBarMinButton,
                                QStringLiteral("Ctrl+H"), QStringLiteral("Hide the selected device"));
    d->showAct = makeFormAction(QStringLiteral("Show Device"), QStringLiteral(":/show.png"), QStyle::SP_TitleBarNormalButton,
                                QStringLiteral("Ctrl+W"), QStringLiteral("Show the selected device"));
    d->propertiesAct = makeFormAction(QStringLiteral("Device Properties..."), QStringLiteral(":/properties.png"),
                                      QStyle::SP_FileDialogDetailedView, QStringLiteral("Ctrl+P"),
                                      QStringLiteral("Show the selected device's properties"));
    d->removeAct = makeFormAction(QStringLiteral("Remove Device"), QStringLiteral(":/remove.png"), QStyle::SP_TrashIcon,
                                  QStringLiteral("Ctrl+R"), QStringLiteral("Remove the selected device"));
    setWindowTitle(QStringLiteral("Main Window"));

    helpManager_t::instance()->setContext(context);
    // configuring until the settings are loaded: the flag, then the box
    // with the text its form gives it
    d->configOpInProgress = true;
    d->busy->showWithText(d->busy->text());
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowFlags(Qt::Window);
    d->saveTimer.setSingleShot(true);
    // a coarse timer may fire up to 5 % early, inside the second
    d->saveTimer.setTimerType(Qt::PreciseTimer);
    connect(&d->saveTimer, &QTimer::timeout, this, qOverload<>(&baseMainWindow_t::saveSettings));
    connect(d->controllerContext, &controllerContext_t::controllerReady, this, &baseMainWindow_t::controllerInitialized);
    d->controller->connect();
}

baseMainWindow_t::~baseMainWindow_t()
{
    // a change still waiting for its second is not lost
    if (d->saveTimer.isActive())
        saveSettings();
    stopFollowingAlarms();   // the server's last reports come while the context goes
    helpManager_t::deleteInstance();
    delete d->context;
    delete d->busy;
    delete d;
}

context_t *baseMainWindow_t::context() const { return d->context; }
menuManager_t *baseMainWindow_t::menuManager() const { return d->menuManager; }
vorn_common_qt_gui::tarselPageGroup_t *baseMainWindow_t::pageGroup() const { return d->pageGroup; }
dlgAddNewDevice_t *baseMainWindow_t::dlgAddNewDevice() const { return d->addDeviceDialog; }
bool baseMainWindow_t::configOpInProgress() const { return d->configOpInProgress; }
void baseMainWindow_t::setConfigOpInProgress(bool on) { d->configOpInProgress = on; }
deviceTreeWidget_t *baseMainWindow_t::devicesTreeWidget() const { return d->tree; }
dlgAlarms_t *baseMainWindow_t::dlgAlarms() const { return d->alarmsDialog; }
dlgBusy_t *baseMainWindow_t::busyDialog() const { return d->busy; }
QToolBar *baseMainWindow_t::fileToolBar() const { return d->fileToolBar; }

QAction *baseMainWindow_t::findAction(const QString &text) const
{
    for (QAction *a : findChildren<QAction *>())
        if (a->text() == text)
            return a;
    return nullptr;
}

std::string baseMainWindow_t::outputKey(const std::string &key) { return "mw_" + key; }

void baseMainWindow_t::initialize()
{
    windowPlacement_t::install(this);
    setWindowTitle(d->context->appName());
    makeDialogs();
    makeActions();
    buildMenus();
    buildToolBar();
    makeConnections();
    d->alarmsDialog->hide();
    checkToolbarButtons();
    // wide enough for the whole tool bar with the alarm button, which comes
    // with an alarm (a saved size still wins later)
    d->fileToolBar->insertAction(d->helpAct, d->alarmsAct);
    const int toolBarWidth = d->fileToolBar->sizeHint().width() + 2 * frameGeometry().x() + 24;
    d->fileToolBar->removeAction(d->alarmsAct);
    if (width() < toolBarWidth)
        resize(toolBarWidth, height());
    // The device list shows five devices before it scrolls.
    const int rowHeight = QFontMetrics(d->tree->font()).lineSpacing() + 4;
    d->tree->setMinimumHeight(d->tree->header()->sizeHint().height() + main_window_detail::devicesShown * rowHeight +
                              2 * d->tree->frameWidth());
    show();
}

void baseMainWindow_t::makeDialogs()
{
    using vorn_common_qt_gui::tarselPage_t;
    d->pageGroup = new vorn_common_qt_gui::tarselPageGroup_t(this);
    d->addDeviceDialog = new dlgAddNewDevice_t(d->context, this);
    d->newDeviceAct = d->pageGroup->addPage(new tarselPage_t(QStringLiteral("Add New Device"), d->addDeviceDialog));
    d->wqlOtiAct = d->pageGroup->addPage(
        new tarselPage_t(QStringLiteral("Update WQL OTI..."), new dlgUpdateWqlOtiFile_t(d->context, this)));
    d->alarmsDialog = new dlgAlarms_t(d->context, this);
    d->alarmsAct = d->pageGroup->addPage(new tarselPage_t(QStringLiteral("Alarms..."), d->alarmsDialog));
    d->aboutAct = d->pageGroup->addPage(
        new tarselPage_t(QStringLiteral("About %1...").arg(d->context->appName()), new dlgAbout_t(d->context, this)));
    d->timeDeviceAct = d->pageGroup->addPage(
        new tarselPage_t(QStringLiteral("Time Device Settings"), new dlgTimeDevice_t(d->context, this)));
}

void baseMainWindow_t::makeActions()
{
    auto style = [](QAction *a, const QIcon &icon, const QString &keys, const QString &tip) {
        if (!icon.isNull())
            a->setIcon(icon);
        if (!keys.isEmpty())
            a->setShortcut(QKeySequence(keys));
        a->setStatusTip(tip);
    };
    style(d->aboutAct, frameworkIcon(QStringLiteral(":/info.png"), QStyle::SP_MessageBoxInformation), QString(),
          QStringLiteral("Show the application's About box"));
    style(d->alarmsAct, frameworkIcon(QStringLiteral(":/alarm.png"), QStyle::SP_MessageBoxWarning), QString(),
          QStringLiteral("Show Alarms"));
    d->helpAct = new QAction(QStringLiteral("Help..."), this);
    style(d->helpAct, frameworkIcon(QStringLiteral(":/help.png"), QStyle::SP_DialogHelpButton), QStringLiteral("F1"),
          QStringLiteral("Show the help information"));
    d->resetSettingsAct = new QAction(QStringLiteral("Reset Settings"), this);
    style(d->resetSettingsAct, QIcon(), QString(), QStringLiteral("Reset non-device settings"));
    d->newDeviceAct->setText(QStringLiteral("&New..."));
    style(d->newDeviceAct, frameworkIcon(QStringLiteral(":/new.png"), QStyle::SP_FileDialogNewFolder),
          QStringLiteral("Ctrl+N"), QStringLiteral("Add a new device to the system"));
    d->quitAct = new QAction(QStringLiteral("&Quit"), this);
    style(d->quitAct, frameworkIcon(QStringLiteral(":/quit.png"), QStyle::SP_DialogCloseButton), QStringLiteral("Ctrl+Q"),
          QStringLiteral("Quit the application"));
    d->snapshotAct = new QAction(QStringLiteral("Save Snapshot"), this);
    style(d->snapshotAct, frameworkIcon(QStringLiteral(":/snapshot.png"), QStyle::SP_DialogSaveButton), QString(),
          QStringLiteral("Save a Snapshot of the current state of %1").arg(d->context->appName()));
    d->whatsNewAct = new QAction(QStringLiteral("What's New..."), this);
    style(d->whatsNewAct, frameworkIcon(QStringLiteral(":/whatsNew.png"), QStyle::SP_FileDialogInfoView), QString(),
          QStringLiteral("What's New"));
    style(d->wqlOtiAct, QIcon(), QString(), QStringLiteral("Update the WQL OTI Configuration"));
}

void baseMainWindow_t::buildMenus()
{
    d->menuManager = new menuManager_t(this);
    setMenuBar(d->menuManager->menuBar());
    QMenu *file = d->menuManager->addMenu(QStringLiteral("File"));
    file->clear();
    file->addAction(d->newDeviceAct);
    file->addSeparator();
    file->addAction(d->snapshotAct);
    file->addSeparator();
    file->addAction(d->quitAct);
    QMenu *settings = d->menuManager->addMenu(QStringLiteral("Settings"));
    settings->clear();
    settings->addAction(d->resetSettingsAct);
    settings->addSeparator();
    settings->addAction(d->wqlOtiAct);
    settings->addSeparator();
    settings->addAction(d->timeDeviceAct);
    QMenu *view = d->menuManager->addMenu(QStringLiteral("View"));
    view->clear();
    view->addAction(d->fileToolBar->toggleViewAction());
    view->addSeparator();
    view->addAction(d->alarmsAct);
    QMenu *help = d->menuManager->addMenu(QStringLiteral("Help"));
    help->clear();
    help->addAction(d->whatsNewAct);
    help->addAction(d->helpAct);
    help->addSeparator();
    help->addAction(d->aboutAct);
}

void baseMainWindow_t::buildToolBar()
{
    QToolBar *bar = d->fileToolBar;
    bar->insertAction(d->raiseAct, d->newDeviceAct);
    bar->insertSeparator(d->raiseAct);
    bar->addAction(d->snapshotAct);
    bar->addSeparator();
    bar->addAction(d->helpAct);
    auto *spacer = new QWidget(this);
    spacer->setEnabled(false);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->insertWidget(d->snapshotAct, spacer);
}

void baseMainWindow_t::makeConnections()
{
    using vorn_common_qt_gui::tarselPageGroup_t;
    connect(d->hideAct, &QAction::triggered, this, &baseMainWindow_t::hideDevice);
    connect(d->propertiesAct, &QAction::triggered, this, &baseMainWindow_t::properties);
    connect(d->quitAct, &QAction::triggered, this, &QWidget::close);
    connect(d->raiseAct, &QAction::triggered, this, &baseMainWindow_t::raiseDevice);
    connect(d->removeAct, &QAction::triggered, this, &baseMainWindow_t::removeDevice);
    connect(d->showAct, &QAction::triggered, this, &baseMainWindow_t::showDevice);
    connect(d->snapshotAct, &QAction::triggered, this, &baseMainWindow_t::saveSnapshot);
    connect(d->helpAct, &QAction::triggered, helpManager_t::instance(), &helpManager_t::showContents);
    connect(d->whatsNewAct, &QAction::triggered, this, &baseMainWindow_t::whatsNew);
    connect(d->resetSettingsAct, &QAction::triggered, this, &baseMainWindow_t::resetSettings);
    connect(d->addDeviceDialog, &dlgAddNewDevice_t::addNewDevice, this,
            [this](const QString &type, const QString &name, const QColor &colour) { doAddNewDevice(type, name, colour); });
    connect(d->alarmsDialog, &dlgAlarms_t::alarmStateChanged, this, &baseMainWindow_t::setAlarmButton);
    connect(d->alarmsDialog, &dlgAlarms_t::newAlarm, this, &baseMainWindow_t::showNewAlarm);
    connect(this, &baseMainWindow_t::configurationModified, this, &baseMainWindow_t::saveSettingsSoon);
    connect(d->controllerContext, &controllerContext_t::configurationModified, this,
            &baseMainWindow_t::saveSettingsSoon);
    connect(this, &baseMainWindow_t::closeAllSubWindows, d->controllerContext, &controllerContext_t::closeAllSubWindows);
    connect(d->context, &context_t::clockTimeout, d->pageGroup, &tarselPageGroup_t::clockTimeout);
    connect(this, &baseMainWindow_t::closeAllSubWindows, d->pageGroup, &tarselPageGroup_t::closeAll);
    connect(this, &baseMainWindow_t::hideAllSubWindows, d->pageGroup, &tarselPageGroup_t::hideAllSubWindows);
    connect(d->pageGroup, &tarselPageGroup_t::configurationModified, this, &baseMainWindow_t::saveSettingsSoon);
    connect(d->tree, &QTreeWidget::itemSelectionChanged, this, &baseMainWindow_t::checkToolbarButtons);
    connect(d->tree, &deviceTreeWidget_t::showContextMenu, this, &baseMainWindow_t::showDeviceMenu);
    connect(d->tree, &deviceTreeWidget_t::showDevice, this, &baseMainWindow_t::showRaiseDevice);
    connect(d->controller, &remoteController_t::snapshotFinished, this, &baseMainWindow_t::handleSnapshotFinished);
    connect(this, &baseMainWindow_t::showBusyDialog, d->busy, &dlgBusy_t::showWithText);
    connect(deviceStore_t::instance(), &deviceStore_t::saveSnapshot, this, &baseMainWindow_t::saveSnapshot);
}

void baseMainWindow_t::checkToolbarButtons()
{
    device_t *device = d->tree->selectedDevice();
    d->removeAct->setEnabled(device);
    d->propertiesAct->setEnabled(device);
    d->raiseAct->setEnabled(device && device->isVisible());
    d->hideAct->setEnabled(device && device->isVisible());
    d->showAct->setEnabled(device && !device->isVisible());
}

void baseMainWindow_t::raiseDevice()
{
    if (device_t *dev = d->tree->selectedDevice()) {
        dev->raiseDevice();
        checkToolbarButtons();
    }
}

void baseMainWindow_t::showDevice()
{
    if (device_t *dev = d->tree->selectedDevice()) {
        dev->showDevice();
        checkToolbarButtons();
    }
}

void baseMainWindow_t::hideDevice()
{
    if (device_t *dev = d->tree->selectedDevice()) {
        dev->hideDevice();
        checkToolbarButtons();
    }
}

void baseMainWindow_t::properties()
{
    if (device_t *dev = d->tree->selectedDevice()) {
        dev->showProperties();
        checkToolbarButtons();
    }
}

void baseMainWindow_t::showRaiseDevice()
{
    if (device_t *dev = d->tree->selectedDevice()) {
        dev->showDevice();
        dev->raiseDevice();
        checkToolbarButtons();
    }
}

void baseMainWindow_t::showDeviceMenu(device_t *device, QContextMenuEvent *event)
{
    if (!device || !event)
        return;
    QMenu menu(this);
    if (device->isVisible()) {
        menu.addAction(d->raiseAct);
        menu.addAction(d->hideAct);
    } else {
        menu.addAction(d->showAct);
    }
    menu.addAction(d->removeAct);
    menu.addAction(d->propertiesAct);
    menu.exec(event->globalPos());
    d->tree->setCurrentItem(nullptr);
}

// The button follows the alarm state; the window comes up by itself only
// for a new alarm (showNewAlarm), so a flapping alarm does not keep
// raising it.
void baseMainWindow_t::setAlarmButton(bool on)
{
    if (!d->alarmsAct)
        return;   // the window has closed its pages
    if (on) {
        d->fileToolBar->insertAction(d->helpAct, d->alarmsAct);
    } else {
        d->fileToolBar->removeAction(d->alarmsAct);
        d->alarmsDialog->hide();
    }
}

void baseMainWindow_t::showNewAlarm()
{
    if (d->alarmsAct && !d->alarmsDialog->isVisible())
        d->alarmsDialog->show();
}

void baseMainWindow_t::stopFollowingAlarms()
{
    if (d->alarmsDialog)
        disconnect(d->alarmsDialog, nullptr, this, nullptr);
}

void baseMainWindow_t::whatsNew() { helpManager_t::instance()->showHelp(QStringLiteral("New.htm")); }

device_t *baseMainWindow_t::doAddNewDevice(const QString &type, const QString &name, const QColor &colour)
{
    auto *device = new device_t(d->context, type, this);
    device->initialize();
    initializeDevice(device, name, colour);
    return device;
}

void baseMainWindow_t::initializeDevice(device_t *device, const QString &name, const QColor &colour)
{
    if (!device)
        return;
    device->setDeviceName(name);
    device->setDeviceColor(colour);
    deviceStore_t::instance()->addDevice(device);
}

void baseMainWindow_t::controllerInitialized()
{
    makeCoordConverter();
    checkForExistingConfigFile();
    d->configOpInProgress = false;
    loadSettings();
}

void baseMainWindow_t::makeCoordConverter()
{
    d->converter = new coordConverter_t;
    d->controller->setCoordConverter(d->converter);
    connect(this, &QObject::destroyed, [c = d->converter]() { delete c; });
}

void baseMainWindow_t::removeDevice()
{
    device_t *dev = d->tree->selectedDevice();
    if (!dev)
        return;
    if (!dev->canCloseAll()) {
        QMessageBox::warning(this, QStringLiteral("Unable to Remove"),
                             QStringLiteral("%1 is unable to remove the device while an update/upload is in progress.")
                                 .arg(d->context->appName()),
                             QMessageBox::Ok);
        return;
    }
    if (QMessageBox::warning(this, QStringLiteral("Confirm Removal"),
                             QStringLiteral("Are you sure you want remove this device?"),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    disconnect(this, nullptr, dev, nullptr);
    deviceStore_t::instance()->removeDevice(dev);
    d->tree->repaint();
    checkToolbarButtons();
    saveSettings();
}

void baseMainWindow_t::saveSnapshot()
{
    if (d->snapshotInProgress) {
        QMessageBox::warning(this, QStringLiteral("Save Snapshot In Progress"),
                             QStringLiteral("A Save Snapshot is currently in progress.  Please wait until it finishes "
                                            "before trying again."),
                             QMessageBox::Ok);
        return;
    }
    // a name typed without an extension gets .html, as the filter asks
    const QString path = askSaveFileName(this, QStringLiteral("Save Snapshot"),
                                         QStringLiteral("Snapshot Files (*.html);;All Files (*)"), QStringLiteral("html"));
    if (path.isEmpty())
        return;
    snapshotSettings_t settings;
    settings.title = d->context->appName().toStdString() + " " + d->context->version().toStdString();
    // The file is an HTML document (its name asks for .html).
    settings.html = true;
    d->controller->saveSnapshot(QFileInfo(path).absoluteFilePath(), settings);
    d->snapshotInProgress = true;
}

void baseMainWindow_t::handleSnapshotFinished(const snapshotResult_t &result)
{
    const QString file = QFileInfo(result.path).fileName();
    // on the main window, which the user sees, never on a hidden one
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setStandardButtons(QMessageBox::Ok);
    if (result.ok && result.error.isEmpty()) {
        box->setIcon(QMessageBox::Information);
        box->setWindowTitle(QStringLiteral("Save Snapshot Successful"));
        box->setText(QStringLiteral("The snapshot was successfully saved to \n%1").arg(file));
    } else if (result.ok) {
        // Saved, but a device gave nothing: the operator is told which.
        box->setIcon(QMessageBox::Warning);
        box->setWindowTitle(QStringLiteral("Save Snapshot Incomplete"));
        box->setText(QStringLiteral("The snapshot was saved to \n%1\nbut it has %2.").arg(file, result.error));
    } else {
        box->setIcon(QMessageBox::Warning);
        box->setWindowTitle(QStringLiteral("Save Snapshot Unsuccessful"));
        box->setText(QStringLiteral("The snapshot was not able to be saved to \n%1\nError:%2").arg(file, result.error));
    }
    box->setObjectName(QStringLiteral("snapshotResultBox"));
    box->setModal(true);
    box->show();
    // Only a full success goes away by itself; a problem stays until read.
    if (result.ok && result.error.isEmpty())
        QTimer::singleShot(3000, box, &QMessageBox::accept);
    d->snapshotInProgress = false;
}

void baseMainWindow_t::resetSettings()
{
    if (d->configOpInProgress)
        return;
    if (QMessageBox::warning(this, QStringLiteral("Reset Settings"), QStringLiteral("Do you really want to reset all settings?"),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    // the flag first: a save that comes while the box is drawn waits
    d->configOpInProgress = true;
    emit showBusyDialog(QStringLiteral("Resetting Settings..."));
    doResetSettings();
    d->configOpInProgress = false;
    closeBusyDialog();
}

void baseMainWindow_t::doResetSettings()
{
    d->pageGroup->useDefaults();
    const auto devices = deviceStore_t::instance()->devices();
    for (device_t *dev : devices)
        dev->useDefaults();
}

void baseMainWindow_t::closeBusyDialog() { d->busy->close(); }

void baseMainWindow_t::resetConfigOpInProgress()
{
    d->configOpInProgress = false;
    closeBusyDialog();
}

void baseMainWindow_t::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    tarselMainWindow_t::keyPressEvent(event);
}

bool baseMainWindow_t::canCloseAll() { return deviceStore_t::instance()->canCloseAllDevices(); }

void baseMainWindow_t::closeEvent(QCloseEvent *event)
{
    if (QMessageBox::warning(this, QStringLiteral("Closing"),
                             QStringLiteral("Are you sure you want to close %1?").arg(d->context->appName()),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::No) {
        event->ignore();
        return;
    }
    if (!canCloseAll()) {
        QMessageBox::warning(this, QStringLiteral("Unable to Close"),
                             QStringLiteral("%1 is unable to close at this time.  Please ensure there are no devices "
                                            "uploading files or updating firmware.")
                                 .arg(d->context->appName()),
                             QMessageBox::Ok);
        event->ignore();
        return;
    }
    closeAll();
    // the devices' last reports, which the server still sends while the
    // program ends, find no window to update
    stopFollowingAlarms();
    emit closeAllSubWindows();
    event->accept();
}

void baseMainWindow_t::closeAll()
{
    d->context->stopClock();
    saveSettings();
    d->configOpInProgress = true;
    emit hideAllSubWindows();
    deviceStore_t::instance()->closeAllDevices();
    tarselMainWindow_t::closeAll();
}

// ---- the settings file ----

void baseMainWindow_t::saveSettingsSoon()
{
    if (d->configOpInProgress || d->saveTimer.isActive())
        return;
    const qint64 since = d->lastSave.isValid() ? d->lastSave.elapsed() : minimumSaveInterval;
    if (since >= minimumSaveInterval)
        saveSettings();
    else
        d->saveTimer.start(int(minimumSaveInterval - since));
}

void baseMainWindow_t::saveSettings()
{
    if (d->configOpInProgress)
        return;
    d->saveTimer.stop();
    d->lastSave.start();
    d->configOpInProgress = true;
    zqconfig::config_t config;
    config.setValue(cfgIdKey, cfgIdValue);
    saveSettings(config);
    // config_t::write replaces the file atomically (temporary file, then rename).
    if (!config.write(d->context->currentSettingsFile().toStdString()))
        QMessageBox::warning(this, QStringLiteral("Error Saving Settings"),
                             QStringLiteral("Failed to write to settings file.  Please check the permissions and try again."),
                             QMessageBox::Ok);
    // a save shows no box: one on the screen is another operation's
    d->configOpInProgress = false;
}

void baseMainWindow_t::saveSettings(zqconfig::config_t &config)
{
    tarselMainWindow_t::saveSettings(config);
    d->tree->saveSettings(config, outputKey("table_"));
    for (auto *page : d->pageGroup->pages())
        if (auto *dlg = page->dialog())
            dlg->saveSettings(config, -1);
    helpManager_t::instance()->saveSettings(config);
    const auto devices = deviceStore_t::instance()->devices();
    std::set<std::string> taken;
    for (device_t *dev : devices)
        if (dev->portId() != device_t::noPort)
            taken.insert(portCfgPrefix(dev->portId()));
    unsigned unconnected = 0;
    for (device_t *dev : devices) {
        // A window whose port is missing keeps its port's keys, so that it
        // is back on that port once the server has it again (unless another
        // window took the id meanwhile); other windows without a port each
        // get keys of their own.
        const std::string &spare = dev->spareSettingsPrefix();
        const std::string portPrefix = "port_";
        const bool keepsPort =
            dev->portMissing() && spare.compare(0, portPrefix.size(), portPrefix) == 0 && !taken.count(spare);
        if (keepsPort)
            taken.insert(spare);
        else if (dev->portId() == device_t::noPort)
            dev->setSpareSettingsPrefix(unconnectedDevicePrefix(unconnected++));
        dev->saveSettings(config);
    }
    for (device_t *dev : devices)
        taken.insert(dev->settingsPrefix());
    d->kept.write(config, taken, unconnected);
    config.set(keyNumPorts, unsigned(devices.size() + d->kept.size()));
    config.set(keyNumUnconnectedDevices, unconnected);
}

void baseMainWindow_t::loadSettings()
{
    if (d->configOpInProgress)
        return;
    // No save from here on until the file is read: the busy box runs the
    // event loop while it is drawn, and a save then (a change reported, the
    // save timer) would write the windows closed for the load over the file.
    d->configOpInProgress = true;
    emit showBusyDialog(QStringLiteral("Loading Settings..."));
    d->context->stopClock();
    if (!QFile::exists(d->context->currentSettingsFile())) {
        d->configOpInProgress = false;
        closeBusyDialog();
        d->context->startClock();
        return;
    }
    emit hideAllSubWindows();
    zqconfig::config_t config;
    loadSettings(config);
    d->context->startClock();
    d->configOpInProgress = false;
    closeBusyDialog();
}

void baseMainWindow_t::loadSettings(zqconfig::config_t &config)
{
    config.read(d->context->currentSettingsFile().toStdString());
    emit showBusyDialog(QStringLiteral("Loading the Main Window..."));
    tarselMainWindow_t::loadSettings(config);
    d->tree->loadSettings(config, outputKey("table_"));
    // widths kept from narrower texts still show the devices' whole texts
    d->tree->fitColumnsToTexts();
    moveEntriesToServerIds(config);
    loadDeviceSettings(config);
    std::set<std::string> claimed;
    for (device_t *dev : deviceStore_t::instance()->devices())
        claimed.insert(dev->settingsPrefix());
    d->kept.collect(config, claimed);
    emit showBusyDialog(QStringLiteral("Loading the Main Window Dialogs..."));
    for (auto *page : d->pageGroup->pages())
        if (auto *dlg = page->dialog())
            dlg->loadSettings(config, -1);
    helpManager_t::instance()->loadSettings(config);
    processUi(1);
}

void baseMainWindow_t::loadDeviceSettings(zqconfig::config_t &config)
{
    emit showBusyDialog(QStringLiteral("Loading Input Devices..."));
    loadDevicesOfType(config, loadInputDevices);
}

// A file saved with another server's port numbers: each device goes back
// to the port of its stored name where this server has one.
void baseMainWindow_t::moveEntriesToServerIds(zqconfig::config_t &config)
{
    std::map<std::string, unsigned> serialPorts;
    std::set<unsigned> serverIds;
    for (unsigned id : d->controllerContext->portIds()) {
        serverIds.insert(id);
        if (auto *port = d->controller->serialPort(int(id)))
            serialPorts[port->info().name] = id;
    }
    const auto known = [](const std::string &type) {
        return allDeviceInfo_t::instance().findByDesc(QString::fromStdString(type)) != nullptr;
    };
    for (const auto &[from, to] : moveEntriesToNamedPorts(config, serialPorts, serverIds, known))
        qCDebug(tarselDebug, "stored device of port id %u restored under id %u (its port's id on this server)", from, to);
}

void baseMainWindow_t::loadDevicesOfType(zqconfig::config_t &config, int loadType)
{
    const int created = loadSerialDevices(config, loadType);
    loadEthernetDevices(config, loadType, created);
    loadUnconnectedDevices(config, loadType);
    loadDevicesOfMissingPorts(config, loadType);
}

void baseMainWindow_t::loadUnconnectedDevices(zqconfig::config_t &config, int loadType)
{
    unsigned count = 0;
    config.get(keyNumUnconnectedDevices, count);
    std::vector<std::string> prefixes;
    for (unsigned i = 0; i < count && i < 1000; ++i)
        prefixes.push_back(unconnectedDevicePrefix(i));
    // files of earlier versions kept one such window under the "no port" id
    prefixes.push_back(portCfgPrefix(device_t::noPort));
    for (const std::string &prefix : prefixes) {
        std::string t, c, n;
        if (!config.getValue(prefix + keyPortDeviceType, t) || !config.getValue(prefix + keyDeviceName, n)
            || !config.getValue(prefix + keyDeviceColor, c))
            continue;
        const QString type = QString::fromStdString(t);
        const QString name = QString::fromStdString(n);
        if (!isDeviceOfType(allDeviceInfo_t::instance().findByDesc(type), deviceLoadType_t(loadType))
            || deviceStore_t::instance()->deviceForName(name))
            continue;
        device_t *dev = doAddNewDevice(type, name, QColor(QString::fromStdString(c)));
        dev->setSpareSettingsPrefix(prefix);
        dev->loadSettings(config);
        // one that kept its port's kind lost its port, not the user's choice
        if (config.contains(prefix + keyPortType))
            dev->showPortMissing();
    }
}

namespace {
enum class entryKind_t { serial, net, any };

// The four keys of one stored device window; false when one is missing or
// the entry is of another kind.
bool readDeviceEntry(zqconfig::config_t &config, unsigned port, entryKind_t kind, int loadType, QString &type,
                     QString &name, QColor &colour)
{
    const std::string p = portCfgPrefix(port);
    std::string t, portType, c, n;
    if (!config.getValue(p + keyPortDeviceType, t))
        return false;
    if (config.getValue(p + keyPortType, portType)) {
        if (kind != entryKind_t::any && portType != (kind == entryKind_t::serial ? portTypeSerial : portTypeNet))
            return false;
    } else if (kind == entryKind_t::net || !config.contains(p + keyOldSerialDevice)) {
        return false;
    }
    type = QString::fromStdString(t);
    if (!isDeviceOfType(allDeviceInfo_t::instance().findByDesc(type), deviceLoadType_t(loadType)))
        return false;
    if (!config.getValue(p + keyDeviceColor, c) || !config.getValue(p + keyDeviceName, n))
        return false;
    colour = QColor(QString::fromStdString(c));
    name = QString::fromStdString(n);
    return true;
}
} // namespace

int baseMainWindow_t::loadSerialDevices(zqconfig::config_t &config, int loadType)
{
    unsigned total = 0;
    if (!config.get(keyNumPorts, total))
        return 0;
    int count = 0;
    for (unsigned id : d->controllerContext->portIds()) {
        if (unsigned(count) >= total)
            break;
        QString type, name;
        QColor colour;
        auto *port = d->controllerContext->controller()->serialPort(int(id));
        if (!port || !readDeviceEntry(config, id, entryKind_t::serial, loadType, type, name, colour)
            || !servesType(type))
            continue;
        // the id names another port on this server (one with fewer
        // pseudo-terminals, say): the device's own port is missing
        std::string storedName;
        if (config.getValue(portCfgPrefix(id) + keyPortName, storedName) && storedName != port->info().name)
            continue;
        ++count;
        device_t *dev = doAddNewDevice(type, name, colour);
        dev->setPortId(id);
        dev->loadSettings(config);
    }
    return count;
}

// Every stored device the loads before did not restore (its port is not
// there now, a USB receiver unplugged, the id is another kind of port on
// this server, or the server has no plug-in for its type) stays as a
// window without a port, its stored keys kept and its port shown missing
// (or its type not served): a device is only ever removed by the user.
void baseMainWindow_t::loadDevicesOfMissingPorts(zqconfig::config_t &config, int loadType)
{
    const std::string prefix = "port_";
    for (const std::string &key : config.keys()) {
        const std::size_t end = key.size() - keyPortDeviceType.size();
        if (key.size() <= prefix.size() + keyPortDeviceType.size() || key.compare(0, prefix.size(), prefix) != 0
            || key.compare(end, std::string::npos, keyPortDeviceType) != 0 || key[end - 1] != '_')
            continue;
        bool ok = false;
        const unsigned id = QString::fromStdString(key.substr(prefix.size(), end - 1 - prefix.size())).toUInt(&ok);
        if (!ok || id == device_t::noPort || portCfgPrefix(id) + keyPortDeviceType != key)
            continue;
        QString type, name;
        QColor colour;
        if (!readDeviceEntry(config, id, entryKind_t::any, loadType, type, name, colour)
            || deviceStore_t::instance()->deviceForName(name))
            continue;
        device_t *dev = doAddNewDevice(type, name, colour);
        dev->setSpareSettingsPrefix(portCfgPrefix(id));
        dev->loadSettings(config);
        if (servesType(type))
            dev->showPortMissing();
        else
            dev->showTypeNotServed();
    }
}

// Whether the server has a plug-in for a device type (by its display name).
bool baseMainWindow_t::servesType(const QString &type) const
{
    const auto *info = allDeviceInfo_t::instance().findByDesc(type);
    return info && d->controller->servesDeviceType(info->type());
}

void baseMainWindow_t::loadEthernetDevices(zqconfig::config_t &config, int loadType, int created)
{
    unsigned total = 0;
    if (!config.get(keyNumPorts, total) || unsigned(created) >= total)
        return;
    // every id up to past the server's highest: a server that keeps its
    // serial ports' ids may leave free ones below them, where a network
    // device can be
    unsigned top = unsigned(d->controllerContext->portIds().size());
    for (unsigned id : d->controllerContext->portIds())
        top = std::max(top, id + 1);
    const unsigned end = top + std::max(total, 10u);
    for (unsigned p = 0; p < end && unsigned(created) < total; ++p) {
        QString type, name;
        QColor colour;
        // an id that is a port of another kind on this server is not this
        // device's network port
        const auto *there = d->controllerContext->controller()->port(p);
        if ((there && !d->controllerContext->controller()->netPort(int(p)))
            || !readDeviceEntry(config, p, entryKind_t::net, loadType, type, name, colour) || !servesType(type))
            continue;
        ++created;
        device_t *dev = doAddNewDevice(type, name, colour);
        dev->setPortId(p);
        dev->loadSettings(config);
    }
}

void baseMainWindow_t::checkForExistingConfigFile()
{
    QSettings store(QStringLiteral("Vorn Systems"), d->context->appName());
    if (store.contains(QStringLiteral("open_config_on_startup")) && store.contains(QStringLiteral("config_filename"))) {
        const QString file = store.value(QStringLiteral("config_filename")).toString();
        if (!file.isEmpty()) {
            store.remove(QStringLiteral("open_config_on_startup"));
            store.remove(QStringLiteral("config_filename"));
            handleExistingConfigFile(file);
        }
        return;
    }
    const QString old = d->context->resourceDir() + QStringLiteral("ConnSetting.ini");
    if (QFile::exists(old))
        handleExistingConfigFile(old);
}

void baseMainWindow_t::handleExistingConfigFile(const QString &path)
{
    const QString app = d->context->appName();
    if (QMessageBox::warning(this, QStringLiteral("Existing Settings File"),
                             QStringLiteral("An existing, older settings file has been found.  Would you like %1 to use "
                                            "this file?")
                                 .arg(app),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::No) {
        if (QMessageBox::warning(this, QStringLiteral("Remove Existing File"),
                                 QStringLiteral("Would you like %1 to remove this file so it does not attempt to open it "
                                                "again?")
                                     .arg(app),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
            && !QFile::remove(path))
            QMessageBox::warning(this, QStringLiteral("Error Removing Existing File"),
                                 QStringLiteral("Failed to remove the existing settings file.  Please remove this  file "
                                                "manually.  It is stored at\n%1")
                                     .arg(path),
                                 QMessageBox::Ok);
        return;
    }
    // The current file is replaced in one step: it is never missing.
    if (!replaceFileWithCopy(path, d->context->currentSettingsFile())) {
        QMessageBox::warning(this, QStringLiteral("Error Copying File"),
                             QStringLiteral("Failed to copy the new settings file from \n%1\nPlease try again.").arg(path),
                             QMessageBox::Ok);
        return;
    }
    if (QFileInfo(path).canonicalFilePath() != QFileInfo(d->context->currentSettingsFile()).canonicalFilePath()
        && !QFile::remove(path))
        QMessageBox::warning(this, QStringLiteral("Error Removing File"),
                             QStringLiteral("Failed to remove the older settings file.  Please remove this file to "
                                            "prevent %1 from attempting to reuse it.  It is stored at\n%2")
                                 .arg(app, path),
                             QMessageBox::Ok);
}

} // namespace tarsel
