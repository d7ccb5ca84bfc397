#pragma once
// The window of one monitored device: its port on the device server, the
// device-GUI plug-in of its type, its dialogs as pages, its status and its
// settings.

#include "tarsel/deviceStatus.h"

#include "vorn-common-qt/dataItem.h"
#include "vorn-common-qt/portConfig.h"
#include "vorn_common_qt_gui/tarselMainWindow.h"

#include <QBitArray>
#include <QColor>
#include <QString>

#include <string>
#include <vector>

class QDockWidget;
class QMenu;
class QToolBar;
class QTimer;

namespace vorn_common_qt {
class deviceInfo_t;
class remoteDevice_t;
class remotePort_t;
class qualitySettings_t;
} // namespace vorn_common_qt
namespace vorn_common_qt_gui {
class tarselDeviceGui_t;
class tarselPageGroup_t;
} // namespace vorn_common_qt_gui

namespace tarsel {

class context_t;
class menuManager_t;
class dlgLogData_t;

class device_t : public vorn_common_qt_gui::tarselMainWindow_t
{
    Q_OBJECT
public:
    static constexpr unsigned noPort = 255;
    static constexpr int dataTimeout = 5000;

    device_t(context_t *context, const QString &typeDescription, QObject *parent);
    ~device_t() override;

    virtual void initialize();

    // Identity and appearance.
    QString deviceName() const;
    void setDeviceName(const QString &name);
    QString deviceType() const;
    void setDeviceType(const QString &type);
    const std::string &deviceOldType() const;
    QColor deviceColor() const;
    int deviceCapabilities() const;
    bool isInputDevice() const;
    QString deviceDescription() const;

    // Status.
    deviceStatusType_t deviceStatus() const;
    deviceStatusType_t oldDeviceStatus() const;
    bool loggingActive() const;
    vorn_common_qt::position_t deviceDisplayPosition() const;
    vorn_common_qt::qualitySettings_t *qualitySettings() const;

    // Ports.
    bool openSerial(const vorn_common_qt::serialPortCfg_t &cfg, unsigned portId, bool autoDetect);
    bool openNet(const vorn_common_qt::netPortCfg_t &cfg, unsigned portId);
    void setPort(vorn_common_qt::remotePort_t *port);
    vorn_common_qt::remotePort_t *port() const;
    vorn_common_qt::remoteDevice_t *remoteDevice() const;
    unsigned portId() const;
    void setPortId(unsigned id);
    // Prefix of this window's settings keys: that of its port, or, without a
    // port, the one the main window gives it ("device_N_").
    std::string settingsPrefix() const;
    void setSpareSettingsPrefix(const std::string &prefix);
    const std::string &spareSettingsPrefix() const;
    // A window restored from the settings file whose port is not there
    // now: it stays disconnected and its status bar says the port is
    // missing until a port is opened.
    void showPortMissing();
    bool portMissing() const;
    // The window's port as its window and the main list name it: the
    // port's name, "<name> missing", "<name> (type not served)", or the
    // no-data text for a window the user gave no port.
    QString portText() const;
    // The same for a window whose device type the server has no plug-in
    // for: it stays disconnected with its stored settings, and its status
    // bar says the type is not served.
    void showTypeNotServed();
    bool typeNotServed() const;

    // Settings.
    std::string outputKey(const std::string &key) override;
    void saveSettings(zqconfig::config_t &config) override;
    void loadSettings(zqconfig::config_t &config) override;
    void loadDialogs(const QString &settingsFile);

    // Parts.
    context_t *context() const;
    menuManager_t *menuManager() const;
    vorn_common_qt_gui::tarselPageGroup_t *pageGroup() const;
    vorn_common_qt_gui::tarselDeviceGui_t *deviceGui() const;
    QToolBar *toolBar() const;
    std::vector<QDockWidget *> &dockWidgets();
    void initUi();
    void setDeviceMenu(QMenu *menu);
    void showProperties();
    virtual dlgLogData_t *dlgLogData();

    // The no-data period, for tests.
    void setDataTimeoutInterval(int ms);

    virtual void showDevice();
    virtual void hideDevice();
    virtual void raiseDevice();
    virtual void useDefaults();

signals:
    void newDeviceName(const QString &name);
    void newDeviceColor(const QColor &colour);
    void newDeviceStatus(const tarsel::deviceStatusType_t &status);
    void newSubWindowName(const QString &name);
    void newSerialPortConfig(const vorn_common_qt::serialPortCfg_t &cfg);
    void newNetPortConfig(const vorn_common_qt::netPortCfg_t &cfg);
    void showHelp(const QString &page);
    void newLoggingStatus(bool active);
    void newRemoteDevice(vorn_common_qt::remoteDevice_t *device);
    // The window took a port, or let its port go.
    void portChanged();
    void saveSnapshot();

public slots:
    void setDeviceColor(const QColor &colour);
    void setDeviceStatus(const tarsel::deviceStatusType_t &status);
    void enableMenu(const tarsel::deviceStatusType_t &status);
    virtual void enableMenu(bool enable);
    bool canCloseAll() override;
    void closeAll() override;
    void disconnectPort();
    void handleDeviceDataReceived(const QBitArray &bits);
    void handleSerialOpenStatusUpdated(bool open);
    // Shows an error the device server gave for this device's port; a
    // refused port leaves the device disconnected.
    void handlePortError(unsigned portId, unsigned request, const QString &text);
    void handleNetPortConfigUpdated(const vorn_common_qt::netPortCfg_t &cfg);
    void handleNetPortStatusUpdated(const vorn_common_qt::netPortStatus_t &status);
    void handleNetPortActivityUpdated(bool received, bool sent);
    void handleFirmwareUpdateStateUpdated(vorn_common_qt::firmwareUpdateState_t state, const std::string &text);
    virtual void handleLogCfgUpdated(vorn_common_qt::logChannelType_t channel, const vorn_common_qt::logCfg_t *cfg);
    virtual void ageData();
    void updateWindowTitle() override;
    void deviceHelp();
    virtual void updateDockWidgetName();
    void updateConnectStatus(const tarsel::deviceStatusType_t &status);
    void enableAllMenus();
    void saveDeviceSettings();
    void loadDeviceSettings();
    void handleDataTimeout();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    virtual void createLogDataDialog();
    virtual void makeDialogs();
    virtual void makeActions();
    virtual void makeConnections();
    virtual void makePortConnections(vorn_common_qt::remoteDevice_t *device);
    virtual void buildMenus();
    virtual void buildToolBar();
    virtual void makeDockWidget();
    // The device GUI of a type without a GUI plug-in of its own; the
    // framework's windows have none.
    virtual vorn_common_qt_gui::tarselDeviceGui_t *createDefaultDeviceGui();
    void buildStatusBar();
    void setLoggingActive(bool active);
    void showConnectionError(const QString &message, const QString &title = QStringLiteral("Connection Error"));
    bool canLogData() const;

private:
    QString portLabelText() const;
    void closeLogging();
    void loadSerialPort(zqconfig::config_t &config);
    // A window without a port keeps its stored keys and loads its dialogs.
    void keepStoredSettings(zqconfig::config_t &config);
    void showStoredPortSettings(zqconfig::config_t &config, const std::string &type);
    void loadNetPort(zqconfig::config_t &config, const std::string &prefix);
    unsigned freeNetPortId() const;
    struct private_t;
    private_t *d;
};

} // namespace tarsel
