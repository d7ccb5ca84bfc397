#ifndef VORN_COMMON_QT_REMOTECONTROLLER_H
#define VORN_COMMON_QT_REMOTECONTROLLER_H

// The connection to the device server Hobrak. connect() reaches the server
// on its local socket, or starts it and retries for a bounded time. The
// server's ports are mirrored as remotePort_t objects; their devices as
// proxies.

#include "vorn-common-qt/dataItem.h"
#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/webmon.h"

#include "vorn-wire/frame.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLocalSocket;
class QTimer;

namespace vorn_common_qt {

class almMgrGlonass_t;
class almMgrGps_t;
class almMgrSimple_t;
class remoteDevice_t;
class remotePort_t;
class remoteSerialPort_t;
class remoteNetPort_t;

struct snapshotSettings_t {
    std::string title;
    bool html = true;
};

// One server of the correction service's IP configuration.
struct wqlIpServer_t {
    std::string host;
    unsigned port = 0;
};

struct snapshotResult_t {
    QString path;
    bool ok = false;
    QString error;
};

class remoteController_t : public QObject {
    Q_OBJECT
public:
    explicit remoteController_t(QObject* parent = nullptr);
    ~remoteController_t() override;

    // Reaches the server, starting it when none answers. The outcome comes
    // as connected or connectionError.
    void connect();
    bool isConnected() const;
    // The server process: Running while connected, NotRunning once it is
    // gone (or before it was reached).
    QProcess::ProcessState state() const;
    // The server sent this client away before answering its hello (all its
    // places taken): it runs, but not for this client.
    bool refused() const { return !refusal_.isEmpty(); }
    unsigned processId() const { return pid_; }
    // The data folder of the server reached, as it names it; empty before
    // it answered. A server the user started alone keeps its own folder,
    // not the one this program would give a server it starts.
    const QString& serverDataPath() const { return serverDataPath_; }
    // Whether the server has a plug-in for the device type word; true for
    // every type while the server has named none (not reached yet).
    bool servesDeviceType(const std::string& type) const;
    // Tells the server this user interface is up; it answers with its ports
    // and initialized.
    void reportInitUi();

    // Where the server program is looked for (default: "Hobrak" beside the
    // program), and how long connect() keeps trying after starting it.
    void setServerProgram(const QString& path) { serverProgram_ = path; }
    // A server this controller starts has this many pseudo-terminal ports:
    // the first start's Simulator takes one, the others stay free for a
    // receiver (or the receiver emulator) to be opened on.
    static constexpr int serverPtyCount = 2;
    // Extra command-line arguments of a server this controller starts.
    void setServerArguments(const QStringList& args) { serverArgs_ = args; }
    // The test settings of the server and its drivers in this program's
    // environment (vorn-wire/test_settings.h) are left out of a server this
    // controller starts, unless a test asks for them here.
    void setPassTestSettings(bool pass) { passTestSettings_ = pass; }
    void setConnectTimeout(int ms) { connectTimeoutMs_ = ms; }

    // Port look-ups; null for an unknown id or another kind of port.
    remotePort_t* port(unsigned id) const;
    remoteSerialPort_t* serialPort(int id) const;
    remoteNetPort_t* netPort(int id) const;
    QList<remotePort_t*> allPorts() const;
    remotePort_t* findPortByName(const std::string& name) const;
    // The device on a port; null when there is no such port.
    remoteDevice_t* device(int portId) const;

    // Asks the server for a new network port with that id.
    void createNetPort(const std::string& type, const std::string& name, const std::string& desc,
                       const netPortCfg_t& cfg, unsigned id);

    // Writes a snapshot of every device; one snapshotFinished answers.
    void saveSnapshot(const QString& path, const snapshotSettings_t& settings);

    unsigned rotSampleSize() const { return rotSampleSize_; }
    void setRotSampleSize(unsigned size);
    void queryRotSampleSize();

    // Almanac stores, and the request for all of the server's almanacs (the
    // argument is not used); the answers fill the stores.
    almMgrGps_t* almMgrGps() const { return almGps_; }
    almMgrGlonass_t* almMgrGlonass() const { return almGlonass_; }
    almMgrSimple_t* almMgrGalileo() const { return almGalileo_; }
    almMgrSimple_t* almMgrBeidou() const { return almBeidou_; }
    almMgrSimple_t* almMgrSbas() const { return almSbas_; }
    void requestAllAlmanacs(int system);

    // The device whose time the server follows; -1 for none.
    int timeDevicePortId() const { return timeDevicePortId_; }
    void setTimeDevicePortId(int portId);

    // Correction-service configuration and satellite definitions: the file
    // is handed to the server, which reads it. The configuration in use is
    // the one the server last reported: wqlIpConfigUpdated when it took a
    // file (from any client), wqlIpConfigError when it refused one.
    void readWqlIpConfig(const QString& path);
    const QString& wqlIpPath() const { return wqlIpPath_; }
    const std::string& wqlIpId() const { return wqlIpId_; }
    const std::vector<wqlIpServer_t>& wqlIpServers() const { return wqlIpServers_; }
    void readSatdefs(const QString& path);

    // The web-monitor server configuration is read here, on the application
    // side (format: vorn-wire/webmon_server_config.h). A good file becomes
    // the current configuration and is reported with the flag true; a
    // missing file changes nothing, and one that cannot be read or parsed
    // changes nothing but a warning on the log.
    void readWebmonServerCfg(const QString& path);
    const webmonServerCfg_t& webmonServerCfg() const { return webmonServer_; }
    // This site's identity; every call is reported with webmonSiteCfgUpdated.
    void setWebmonSiteCfg(const webmonSiteCfg_t& cfg);
    const webmonSiteCfg_t& webmonSiteCfg() const { return webmonSite_; }

    coordConverter_t* coordConverter() const { return converter_; }
    // Installs a converter (not owned); null restores the identity.
    // Reported with coordConverterChanged when the converter changes.
    void setCoordConverter(coordConverter_t* converter);

    // Sends a frame to the server (or, in test mode, to the capture hook).
    void sendFrame(std::uint32_t route, const msgKey_t& key, const std::vector<std::uint8_t>& contents);
    // Frames handed to sendFrame by every controller of the process so far;
    // a page compares it around Apply to tell whether anything went out.
    static unsigned long long framesSent();
    // Handles one frame as if the server had sent it.
    void handleFrame(const vorn_wire::frame_t& frame);
    // Test mode: frames go to the hook instead of a socket, and the
    // controller counts as connected.
    void setSendHook(std::function<void(const vorn_wire::frame_t&)> hook);

signals:
    void connected();
    // Another converter is installed: positions shown so far may be in
    // another datum.
    void coordConverterChanged();
    void connectionError(const QString& text);
    void initialized();
    void newPort(unsigned id);
    void portDeleted(unsigned id);
    void snapshotFinished(const vorn_common_qt::snapshotResult_t& result);
    void rotSampleSizeUpdated(unsigned size);
    void timeDeviceUpdated();
    void wqlIpConfigUpdated();
    void wqlIpConfigError(const QString& text);
    void serverError(const QString& text);
    void webmonServerCfgUpdated(const vorn_common_qt::webmonServerCfg_t& cfg, bool valid);
    void webmonSiteCfgUpdated(const vorn_common_qt::webmonSiteCfg_t& cfg);
    // An error the server or a port's driver gave for a request about one
    // port: the port, the request (or device message type) and the text.
    void portError(unsigned portId, unsigned request, const QString& text);

private:
    void tryConnect();
    void startServer();
    void onSocketConnected();
    void onReadyRead();
    void onSocketLost();
    void lose(const QString& text);
    void handleServerEvent(const vorn_wire::frame_t& frame);
    void handlePortFrame(const vorn_wire::frame_t& frame);
    void reportSnapshot(const std::vector<std::uint8_t>& contents);
    void addPort(unsigned id, const vorn_wire::frame_t& frame);
    void removePort(unsigned id);

    QLocalSocket* socket_ = nullptr;
    QProcess* process_ = nullptr;
    QTimer* retryTimer_ = nullptr;
    qint64 connectDeadline_ = 0;
    vorn_wire::frame_reader_t reader_;
    std::function<void(const vorn_wire::frame_t&)> hook_;
    QString serverProgram_;
    QStringList serverArgs_;
    bool passTestSettings_ = false;
    int connectTimeoutMs_ = 15000;
    bool helloDone_ = false;
    bool lost_ = false;
    // Why the server sent this client away before its hello was answered.
    QString refusal_;
    unsigned pid_ = 0;
    QString serverDataPath_;
    std::vector<std::string> deviceTypes_;  // served by the server's plug-ins
    unsigned rotSampleSize_ = 0;
    int timeDevicePortId_ = -1;
    QString wqlIpPath_;
    std::string wqlIpId_;
    std::vector<wqlIpServer_t> wqlIpServers_;
    almMgrGps_t* almGps_;
    almMgrGlonass_t* almGlonass_;
    almMgrSimple_t* almGalileo_;
    almMgrSimple_t* almBeidou_;
    almMgrSimple_t* almSbas_;
    QMap<unsigned, remotePort_t*> ports_;
    webmonServerCfg_t webmonServer_;
    webmonSiteCfg_t webmonSite_;
    coordConverter_t identity_;
    coordConverter_t* converter_ = &identity_;
};

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::snapshotResult_t)

#endif
