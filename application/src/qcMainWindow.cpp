/*
 * Adds the quality-control pages, the transfer of fixes and settings, and a drop target for
 * settings files to the base main window. The make and build overrides each call the base version
 * first and then add their own part. They share the action pointers in private_t: makeDialogs and
 * makeActions fill them, makeConnections and buildMenus read them, so the first two have to run
 * earlier. A dropped file passes a confirmation, a check that the devices can close and a check of
 * its name before importSettingsFile takes over.
 */
#include "qcMainWindow.h"

#include "tarsel/context.h"
#include "tarsel/dialogBases.h"
#include "tarsel/deviceStatus.h"
#include "tarsel/deviceStore.h"
#include "tarsel/fixes/dlgFixes.h"
#include "tarsel/qc/almanacInfo.h"
#include "tarsel/qc/dlgAllErrorEllipse.h"
#include "tarsel/qc/dlgGeneralSettings.h"
#include "tarsel/qc/dlgPositionComparison.h"
#include "tarsel/qc/qcDevice.h"
#include "tarsel/qc/styleSheets.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/styleManager.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

using vorn_common_qt_gui::alertSoundSettings_t;
using vorn_common_qt_gui::guiSettings_t;

namespace {
// Without a dot, because QFileInfo::suffix returns the extension without one.
const QString settingsSuffix = QStringLiteral("ini");

// The one local file of a drag or drop; empty unless there is exactly one URL.
QString singleLocalFile(const QMimeData *mime)
{
    // The size test also guarantees that first() below has an element to return.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return QString();
    // toLocalFile gives an empty string for a URL that is not a local file, such as a web address,
    // and isSettingsFile then refuses it.
    return mime->urls().first().toLocalFile();
}

// Looks at the name only, not at the contents or whether the file exists. The suffix is what
// follows the last dot: site.INI passes, site.ini.bak does not.
bool isSettingsFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).suffix().compare(settingsSuffix, Qt::CaseInsensitive) == 0;
}

// Registers a style sheet under each pair of display mode and quality, on the style manager that
// styleManager_t::get() returns.
void registerQualitySheets()
{
    using namespace tarsel::qc;
    using vorn_common_qt_gui::widgetQuality_t;
    auto *styles = vorn_common_qt_gui::styleManager_t::get();
    // Two modes times three qualities make six rows. A further mode or quality needs its own rows
    // here, or this function registers no sheet for it.
    const struct
    {
        const QString &mode;
        const QString &quality;
        styleSheet_t sheet;
    } sheets[] = {
        {guiSettings_t::dayModeTag, widgetQuality_t::goodString, styleSheetDayGood},
        {guiSettings_t::dayModeTag, widgetQuality_t::warnString, styleSheetDayWarning},
        {guiSettings_t::dayModeTag, widgetQuality_t::badString, styleSheetDayBad},
        {guiSettings_t::nightModeTag, widgetQuality_t::goodString, styleSheetNightGood},
        {guiSettings_t::nightModeTag, widgetQuality_t::warnString, styleSheetNightWarning},
        {guiSettings_t::nightModeTag, widgetQuality_t::badString, styleSheetNightBad},
    };
    for (const auto &s : sheets)
        styles->setSheet({s.mode, s.quality}, getStyleSheet(s.sheet));
}
} // namespace

// The pointers are null until makeDialogs or makeActions sets them. This struct does not own the
// actions, so deleting it in the destructor leaves them to their Qt parents.
struct qcMainWindow_t::private_t
{
    QAction *allErrorEllipsesAction = nullptr;
    QAction *almanacInfoAction = nullptr;
    QAction *exportFixesAction = nullptr;
    QAction *exportSettingsAction = nullptr;
    QAction *fixesAction = nullptr;
    QAction *generalSettingsAction = nullptr;
    QAction *importFixesAction = nullptr;
    QAction *importSettingsAction = nullptr;
    QAction *positionComparisonAction = nullptr;
};

// The alarm settings go to the guiSettings_t object reached through get(), not into the window, so
// constructing a window replaces whatever alarm settings were there.
qcMainWindow_t::qcMainWindow_t(tarsel::context_t *context, QWidget *parent)
    : baseMainWindow_t(context, parent), d(new private_t)
{
    alertSoundSettings_t general(true, QString(), 1);
    general.setSoundFile(context->soundFilePath(QStringLiteral("general_alarm.wav")));
    guiSettings_t::get()->setGeneralAlertSoundSettings(general);
    alertSoundSettings_t quality(true, QString(), 1);
    // The quality alarm starts switched off, unlike the general one, but still gets its sound file
    // and interval so that they are set when it is enabled.
    quality.setEnabled(false);
    quality.setSoundFile(context->soundFilePath(QStringLiteral("quality_alarm.wav")));
    quality.setInterval(5);
    guiSettings_t::get()->setQualityAlertSoundSettings(quality);
    // Without this Qt delivers no drag or drop events to the window, and the two handlers below
    // would not run.
    setAcceptDrops(true);
    registerQualitySheets();
}

qcMainWindow_t::~qcMainWindow_t() { delete d; }

void qcMainWindow_t::makeDialogs()
{
    baseMainWindow_t::makeDialogs();
    tarsel::context_t *ctx = context();
    // Wraps a dialog in a page and returns the action that addPage gives for it. The dialogs are
    // children of this window, and the actions are kept because buildMenus places them in the
    // menus.
    auto add = [this](const char *title, QWidget *dialog) {
        return pageGroup()->addPage(new vorn_common_qt_gui::tarselPage_t(QString::fromLatin1(title), dialog));
    };
    d->almanacInfoAction = add("Almanac Info...", new tarsel::qc::dlgAlmanacInfo_t(ctx, this));
    d->allErrorEllipsesAction = add("All Error Ellipses...", new tarsel::qc::dlgAllErrorEllipse_t(ctx, this));
    d->fixesAction = add("Fixes...", new tarsel::fixes::dlgFixes_t(ctx, this));
    d->generalSettingsAction = add("General Settings...", new tarsel::qc::dlgGeneralSettings_t(ctx, this));
    d->positionComparisonAction =
        add("Position Comparison Plot...", new tarsel::qc::dlgPositionComparison_t(ctx, this));
}

void qcMainWindow_t::makeActions()
{
    baseMainWindow_t::makeActions();
    // The window is the parent of each action made here and deletes it. The action does nothing
    // until makeConnections links it to a slot.
    auto make = [this](const char *text, const char *tip) {
        auto *a = new QAction(QString::fromLatin1(text), this);
        a->setStatusTip(QString::fromLatin1(tip));
        return a;
    };
    d->exportFixesAction = make("Export All Fixes...", "Export All Fixes");
    d->exportSettingsAction = make("Export Settings", "Export current settings file");
    d->importFixesAction = make("Import All Fixes...", "Import Fixes");
    d->importSettingsAction = make("Import Settings", "Import a settings file");
}

// Needs the actions from makeActions, since connecting a null sender fails. Only the four transfer
// actions are linked here; the page actions come from addPage and get no connection in this
// function.
void qcMainWindow_t::makeConnections()
{
    baseMainWindow_t::makeConnections();
    connect(d->exportFixesAction, &QAction::triggered, this, &qcMainWindow_t::exportFixes);
    connect(d->exportSettingsAction, &QAction::triggered, this, &qcMainWindow_t::exportSettings);
    connect(d->importFixesAction, &QAction::triggered, this, &qcMainWindow_t::importFixes);
    connect(d->importSettingsAction, &QAction::triggered, this, &qcMainWindow_t::importSettings);
}

// Positions are given by the visible text of a menu entry, not by a pointer. If the text of such
// an entry changes where it is created, it has to change here too.
void qcMainWindow_t::buildMenus()
{
    baseMainWindow_t::buildMenus();
    tarsel::menuManager_t *menus = menuManager();
    const QString file = QStringLiteral("File"), settings = QStringLiteral("Settings");
    const QString snapshot = QStringLiteral("Save Snapshot"), wqlOti = QStringLiteral("Update WQL OTI");
    const QString reset = QStringLiteral("Reset Settings");
    menus->insertMenuSeparator(file, snapshot);
    menus->insertMenuAction(file, wqlOti, d->importFixesAction);
    menus->insertMenuAction(file, wqlOti, d->exportFixesAction);
    menus->insertMenuSeparator(file, snapshot);
    menus->insertMenuAction(settings, reset, d->importSettingsAction);
    menus->insertMenuAction(settings, reset, d->exportSettingsAction);
    menus->insertMenuSeparator(settings, wqlOti);
    // Page actions are null if makeDialogs has not run; such entries are then left out of the
    // menu.
    if (d->generalSettingsAction)
        menus->addMenuAction(settings, d->generalSettingsAction);
    for (QAction *a : {d->almanacInfoAction, d->fixesAction, d->allErrorEllipsesAction, d->positionComparisonAction})
        if (a)
            menus->addMenuAction(QStringLiteral("View"), a);
    // The About entry carries the application name, so its text is put together at run time to
    // match.
    menus->insertMenuSeparator(QStringLiteral("Help"), QStringLiteral("About %1").arg(context()->appName()));
}

// Makes two passes over the same config. The input devices are loaded and the user interface gets
// a turn before the output pass begins.
void qcMainWindow_t::loadDeviceSettings(zqconfig::config_t &config)
{
    // the windows whose port is missing now too: the program never drops one
    emit showBusyDialog(QStringLiteral("Loading Input Devices..."));
    loadDevicesOfType(config, tarsel::loadInputDevices);
    vorn_common_qt::processUi(3);
    emit showBusyDialog(QStringLiteral("Loading Output Devices..."));
    loadDevicesOfType(config, tarsel::loadOutputDevices);
    vorn_common_qt::processUi(1);
}

// The covariant return type gives callers of this class a qcDevice_t, while callers through
// baseMainWindow_t, such as the first start, reach the same override. The device is initialized
// before the name and colour are applied.
tarsel::qc::qcDevice_t *qcMainWindow_t::doAddNewDevice(const QString &type, const QString &name, const QColor &colour)
{
    auto *device = new tarsel::qc::qcDevice_t(context(), type, this);
    device->initialize();
    initializeDevice(device, name, colour);
    return device;
}

// ---- a settings file dropped on the window ----

void qcMainWindow_t::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag that is not accepted here gets no drop event, so other files are turned away before
    // the user lets go.
    if (isSettingsFile(singleLocalFile(event->mimeData())))
        event->acceptProposedAction();
}

void qcMainWindow_t::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return;
    if (QMessageBox::warning(this, QStringLiteral("Confirm Import"), QStringLiteral("Are you sure you want import this file?"),
                             QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;  // No, or the box closed without an answer
    // Asked before anything changes, because the import closes every device after it has replaced
    // the settings file.
    if (!tarsel::deviceStore_t::instance()->canCloseAllDevices()) {
        QMessageBox::warning(this, QStringLiteral("Cannot Close Device(s)"),
                             QStringLiteral("At least one device is not able to be closed at this time.  Please ensure no "
                                            "devices are uploading a file or updating firmware before importing new "
                                            "settings."),
                             QMessageBox::Ok);
        setConfigOpInProgress(false);
        return;
    }
    const QString path = mime->urls().first().toLocalFile();
    // An empty path from a non-local URL also ends here.
    if (!isSettingsFile(path))
        return;
    // The process's current folder becomes that of the dropped file, and askFile starts its next
    // open dialog there.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    importSettingsFile(path);
    event->acceptProposedAction();
}
