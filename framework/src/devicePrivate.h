#pragma once
// The private record of the device window, shared by its source files.

#include "tarsel/device.h"

#include <QMessageBox>
#include <map>
#include <string>
#include <QTimer>

class QLabel;
class QShortcut;
class QStackedWidget;

namespace vorn_common_qt {
class remoteController_t;
}

namespace tarsel {

class controllerContext_t;
class dlgDeviceProperties_t;
class dlgOpenPort_t;
class dlgScatterPlot_t;
class dlgUploadFile_t;

struct device_t::private_t
{
    context_t *context = nullptr;
    controllerContext_t *controllerContext = nullptr;
    vorn_common_qt::remoteController_t *controller = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QToolBar *toolBar = nullptr;
    vorn_common_qt::remotePort_t *port = nullptr;
    std::vector<QDockWidget *> docks;
    int capabilities = 0;
    QString name;
    QString type;
    QColor colour;
    deviceStatusType_t status = deviceDisconnected;
    deviceStatusType_t oldStatus = deviceDisconnected;
    const vorn_common_qt::deviceInfo_t *info = nullptr;
    std::string typeWord;
    vorn_common_qt_gui::tarselDeviceGui_t *deviceGui = nullptr;
    unsigned portId = device_t::noPort;
    bool dialogsLoaded = false;
    vorn_common_qt_gui::tarselPageGroup_t *pageGroup = nullptr;
    menuManager_t *menuManager = nullptr;
    dlgDeviceProperties_t *propertiesDialog = nullptr;
    dlgLogData_t *logDataDialog = nullptr;
    std::string sparePrefix;   // settings keys while the window has no port
    // The stored keys of a window without a port (without their prefix), so
    // that a save keeps what no part of it writes now: its port's line
    // settings, the log settings of its dialogs.
    std::map<std::string, std::string> keptSettings;
    // The stored port of a window restored without it ("PTY3"; empty when
    // the store did not name it); shown until a port is opened.
    QString missingPort;
    bool portMissing = false;
    bool typeNotServed = false;   // restored while the server has no plug-in for it
    dlgOpenPort_t *openPortDialog = nullptr;
    dlgScatterPlot_t *scatterPlotDialog = nullptr;
    dlgUploadFile_t *uploadDialog = nullptr;
    QLabel *portLabel = nullptr;
    QLabel *statusLabel = nullptr;
    QLabel *loggingLabel = nullptr;
    QLabel *firmwareLabel = nullptr;
    QMenu *deviceMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QAction *openPortAct = nullptr;
    QAction *disconnectAct = nullptr;
    QAction *logDataAct = nullptr;
    QAction *uploadFileAct = nullptr;
    QAction *saveDeviceSettingsAct = nullptr;
    QAction *loadDeviceSettingsAct = nullptr;
    QAction *closeAct = nullptr;
    QAction *propertiesAct = nullptr;
    QAction *scatterPlotAct = nullptr;
    QAction *skyPlotAct = nullptr;
    QAction *deviceHelpAct = nullptr;
    QAction *saveSnapshotAct = nullptr;
    QShortcut *enableAllShortcut = nullptr;
    QTimer *dataTimer = new QTimer(nullptr);
    bool loggingActive = false;
    // Each log channel's state as the server last reported it (raw, CSV).
    bool channelActive[2] = {false, false};
    bool opened = false;
    QMessageBox *connectionErrorBox = nullptr;
};

} // namespace tarsel
