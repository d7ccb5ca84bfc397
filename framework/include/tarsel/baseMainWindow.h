#pragma once
// The framework's main window: the device tree, the application menus, tool
// bar and dialogs, the settings file, snapshots and a guarded close.

#include "vorn_common_qt_gui/tarselMainWindow.h"

#include <QColor>

namespace vorn_common_qt {
struct snapshotResult_t;
}
namespace vorn_common_qt_gui {
class tarselPageGroup_t;
}

namespace tarsel {

class context_t;
class device_t;
class deviceTreeWidget_t;
class dlgAddNewDevice_t;
class dlgAlarms_t;
class dlgBusy_t;
class menuManager_t;
enum deviceLoadType_t : int;

class baseMainWindow_t : public vorn_common_qt_gui::tarselMainWindow_t
{
    Q_OBJECT
public:
    static constexpr int minimumSaveInterval = 1000;  // ms between two automatic writes of the settings

    baseMainWindow_t(context_t *context, QWidget *parent = nullptr);
    ~baseMainWindow_t() override;

    virtual void initialize();
    std::string outputKey(const std::string &key) override;
    void saveSettings(zqconfig::config_t &config) override;
    void loadSettings(zqconfig::config_t &config) override;

    deviceTreeWidget_t *devicesTreeWidget() const;
    dlgAlarms_t *dlgAlarms() const;
    dlgBusy_t *busyDialog() const;
    QToolBar *fileToolBar() const;
    QAction *findAction(const QString &text) const;

signals:
    void showBusyDialog(const QString &text);

public slots:
    void controllerInitialized();
    bool canCloseAll() override;
    void closeAll() override;
    void resetSettings();
    // Writes the settings file now.
    virtual void saveSettings();
    // Writes it for a change the program or the operator made: at once when
    // the last write is a second old or more, else when that second is up,
    // once for every change made in it. Closing writes what is left.
    void saveSettingsSoon();
    virtual void loadSettings();
    virtual void loadDeviceSettings(zqconfig::config_t &config);
    virtual device_t *doAddNewDevice(const QString &type, const QString &name = QString(),
                                     const QColor &colour = QColor(Qt::blue));
    virtual void initializeDevice(tarsel::device_t *device, const QString &name = QString(),
                                  const QColor &colour = QColor(Qt::blue));
    // Every stored device window of the load type: on their ports, without
    // a port, and those whose port is missing now.
    void loadDevicesOfType(zqconfig::config_t &config, int loadType);
    // A stored device whose port has another id on this server goes to it.
    void moveEntriesToServerIds(zqconfig::config_t &config);
    int loadSerialDevices(zqconfig::config_t &config, int loadType);
    void loadEthernetDevices(zqconfig::config_t &config, int loadType, int created);
    // Device windows that had no port when the settings were saved.
    void loadUnconnectedDevices(zqconfig::config_t &config, int loadType);
    // Serial device windows whose port is missing now.
    void loadDevicesOfMissingPorts(zqconfig::config_t &config, int loadType);
    bool servesType(const QString &type) const;
    void showDeviceMenu(tarsel::device_t *device, QContextMenuEvent *event);
    void setAlarmButton(bool on);
    void showNewAlarm();
    void checkToolbarButtons();
    void raiseDevice();
    void removeDevice();
    void showDevice();
    void hideDevice();
    void properties();
    void showRaiseDevice();
    void whatsNew();
    void saveSnapshot();
    void handleSnapshotFinished(const vorn_common_qt::snapshotResult_t &result);
    void closeBusyDialog();
    void resetConfigOpInProgress();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    virtual void makeDialogs();
    virtual void makeActions();
    virtual void makeConnections();
    virtual void buildMenus();
    virtual void buildToolBar();
    virtual void makeCoordConverter();
    virtual void doResetSettings();

    context_t *context() const;
    menuManager_t *menuManager() const;
    vorn_common_qt_gui::tarselPageGroup_t *pageGroup() const;
    dlgAddNewDevice_t *dlgAddNewDevice() const;
    bool configOpInProgress() const;
    void setConfigOpInProgress(bool on);

private:
    // The alarms dialog no longer reaches the window (closed or going).
    void stopFollowingAlarms();
    void checkForExistingConfigFile();
    void handleExistingConfigFile(const QString &path);
    struct private_t;
    private_t *d;
};

} // namespace tarsel
