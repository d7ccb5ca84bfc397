#ifndef VORN_COMMON_QT_REMOTEPORT_H
#define VORN_COMMON_QT_REMOTEPORT_H

// A port of the device server, mirrored from its events. Requests go out at
// once; their outcome comes back as the port's signals.

#include "vorn-common-qt/portConfig.h"

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QObject>
#include <QSharedData>

#include <memory>
#include <string>

namespace vorn_common_qt {

class remoteController_t;
class remoteDevice_t;

// A block of bytes for a raw upload: the bytes and how many are in use.
struct buffer_t : public QSharedData {
    QByteArray data;
    int used = 0;
};

struct portInfo_t {
    std::string name;
    std::string path;  // pty slave or tty; empty for a network port
    bool pseudoTerminal = false;
};

class remotePort_t : public QObject {
    Q_OBJECT
public:
    ~remotePort_t() override;

    unsigned id() const { return id_; }
    const portInfo_t& info() const { return info_; }
    portKind_t kind() const { return kind_; }
    remoteController_t* controller() const { return controller_; }
    // The proxy of the port's device; a plain remoteDevice_t of type "none"
    // while no device is loaded.
    remoteDevice_t* device() const { return device_; }
    // Type word and name of the loaded device.
    const std::string& deviceType() const { return deviceType_; }
    const std::string& deviceName() const { return deviceName_; }
    // Why the proxy plug-in or the driver could not be loaded; empty when
    // both loaded.
    const QString& pluginLoadError() const { return pluginLoadError_; }
    bool isOpen() const { return open_; }
    // A network port whose link the server opens to the receiver (TCP
    // Connect): the only network link a firmware update can run over.
    virtual bool isPortTcpConnect() const { return false; }
    // The server's last status text of the port ("Peer connected", ...).
    const std::string& statusText() const { return statusText_; }

    // Asks the server to load a device of that type word on the port.
    void loadDevice(const std::string& type, const std::string& name);

    portLock_t lockState() const { return lock_; }
    void setLockState(portLock_t lock);
    // Sends one block of a raw upload; one uploadResult answers it.
    void uploadData(QExplicitlySharedDataPointer<buffer_t> block);
    void uploadData(const QByteArray& block);

signals:
    void errorLoadingPlugin();
    void deviceUpdated(vorn_common_qt::remoteDevice_t* device);
    void lockStateUpdated(vorn_common_qt::portLock_t lock);
    void uploadResult(vorn_common_qt::uploadStatus_t status);
    void activityUpdated(bool received, bool sent);

protected:
    remotePort_t(remoteController_t* controller, unsigned id, portKind_t kind, const portInfo_t& info);
    void sendRequest(std::uint32_t type, const std::vector<std::uint8_t>& payload);
    virtual void handleStatus(bool open, const std::string& text);

private:
    friend class remoteController_t;
    void handleDeviceChanged(const std::string& type, const std::string& name, const std::string& error);
    void handleLock(portLock_t lock);
    void handleUploadResult(std::uint8_t status);
    void handleDeviceFrame(const msgKey_t& key, const std::vector<std::uint8_t>& contents);
    void handleRecordFrame(const msgKey_t& key, const std::vector<std::uint8_t>& contents);

    remoteController_t* controller_;
    unsigned id_;
    portKind_t kind_;
    portInfo_t info_;
    remoteDevice_t* device_ = nullptr;
    std::string deviceType_;
    std::string deviceName_;
    QString pluginLoadError_;
    portLock_t lock_ = portUnlocked;
    bool open_ = false;
    std::string statusText_;
};

class remoteSerialPort_t : public remotePort_t {
    Q_OBJECT
public:
    // Opens the port with the settings (auto-detect: let the driver search
    // the speed).
    void configure(const serialPortCfg_t& cfg, bool autoDetect);
    // The last settings the server reported; null before any.
    const serialPortCfg_t* serialPortConfig() const { return hasConfig_ ? &config_ : nullptr; }

signals:
    void configUpdated(const vorn_common_qt::serialPortCfg_t& cfg);
    void openStatusUpdated(bool open);

protected:
    void handleStatus(bool open, const std::string& text) override;

private:
    friend class remoteController_t;
    using remotePort_t::remotePort_t;
    void handleConfig(const serialPortCfg_t& cfg);
    serialPortCfg_t config_;
    bool hasConfig_ = false;
};

class remoteNetPort_t : public remotePort_t {
    Q_OBJECT
public:
    // Loads the device and (re)configures the connection.
    void configure(const std::string& type, const std::string& name, const std::string& desc,
                   const netPortCfg_t& cfg);
    // Asks the server to remove the port; portDeleted follows. Asked once:
    // a second call before the server's answer sends nothing.
    void destroy();
    const netPortCfg_t& config() const { return config_; }
    const std::string& desc() const { return desc_; }
    const netPortStatus_t& status() const { return status_; }
    bool isPortTcpConnect() const override { return config_.protocol == netProtocolTcpConnect; }

signals:
    void configUpdated(const vorn_common_qt::netPortCfg_t& cfg);
    void statusUpdated(const vorn_common_qt::netPortStatus_t& status);

protected:
    void handleStatus(bool open, const std::string& text) override;

private:
    friend class remoteController_t;
    using remotePort_t::remotePort_t;
    void handleConfig(const std::string& desc, const netPortCfg_t& cfg);
    netPortCfg_t config_;
    std::string desc_;
    netPortStatus_t status_;
    bool destroyAsked_ = false;
};

} // namespace vorn_common_qt

#endif
