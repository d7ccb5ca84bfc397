#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/almanac.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "wireConvert.h"

#include "vorn-wire/server_protocol.h"
#include "vorn-wire/socket_path.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocalSocket>
#include <QTimer>

#include <signal.h>

namespace vorn_common_qt {

using namespace vorn_wire;

namespace {
constexpr int retryIntervalMs = 100;
}

remoteController_t::remoteController_t(QObject* parent)
    : QObject(parent), almGps_(new almMgrGps_t(this)), almGlonass_(new almMgrGlonass_t(this))
{
    qRegisterMetaType<snapshotResult_t>();
    qRegisterMetaType<serialPortCfg_t>();
    qRegisterMetaType<netPortCfg_t>();
    qRegisterMetaType<netPortStatus_t>();
    qRegisterMetaType<portLock_t>();
    qRegisterMetaType<uploadStatus_t>();
}

remoteController_t::~remoteController_t()
{
    if (socket_)
        socket_->abort();
    qDeleteAll(ports_);
    ports_.clear();
    // A server we started exits by itself once its last client has gone.
    if (process_)
        process_->disconnect(this);
}

void remoteController_t::connect()
{
    if (socket_ || hook_)
        return;
    lost_ = false;
    socket_ = new QLocalSocket(this);
    QObject::connect(socket_, &QLocalSocket::connected, this, &remoteController_t::onSocketConnected);
    QObject::connect(socket_, &QLocalSocket::readyRead, this, &remoteController_t::onReadyRead);
    QObject::connect(socket_, &QLocalSocket::disconnected, this, &remoteController_t::onSocketLost);
    retryTimer_ = new QTimer(this);
    retryTimer_->setSingleShot(true);
    QObject::connect(retryTimer_, &QTimer::timeout, this, &remoteController_t::tryConnect);
    connectDeadline_ = QDateTime::currentMSecsSinceEpoch() + connectTimeoutMs_;
    tryConnect();
}

void remoteController_t::tryConnect()
{
    socket_->abort();
    socket_->connectToServer(QString::fromStdString(server_socket_path()));
    if (socket_->waitForConnected(200))
        return;  // onSocketConnected has run
    if (!process_)
        startServer();
    if (lost_)
        return;
    if (QDateTime::currentMSecsSinceEpoch() > connectDeadline_) {
        lose("timed out connecting to the device server: " + socket_->errorString());
        return;
    }
    retryTimer_->start(retryIntervalMs);
}

void remoteController_t::startServer()
{
    QString program = serverProgram_;
    if (program.isEmpty())
        program = QCoreApplication::applicationDirPath() + "/Hobrak";
    process_ = new QProcess(this);
    process_->setProgram(program);
    // A server started here goes away by itself once its last client left.
    process_->setArguments(QStringList{"--exit-when-idle"} + serverArgs_);
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            lose("failed to start the device server " + process_->program() + ": "
                 + process_->errorString());
    });
    QObject::connect(process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus st) {
        lose(QString("the device server exited (%1 %2)")
                 .arg(st == QProcess::CrashExit ? "crashed, signal" : "code")
                 .arg(code));
    });
    qDebug("starting the device server %s", qPrintable(program));
    process_->start();
}

void remoteController_t::onSocketConnected()
{
    retryTimer_->stop();
    hello_req_t hello;
    hello.client_name = QCoreApplication::applicationName().toStdString();
    sendFrame(route_server, {cat_command, req_hello, reserved_default}, payload_bytes(hello));
}

void remoteController_t::onReadyRead()
{
    const QByteArray bytes = socket_->readAll();
    reader_.feed(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    while (auto frame = reader_.next())
        handleFrame(*frame);
    if (!reader_.error().empty()) {
        qWarning("device server stream broken: %s", reader_.error().c_str());
        socket_->abort();
    }
}

void remoteController_t::onSocketLost()
{
    if (!helloDone_)
        return;  // a failed attempt while starting; tryConnect goes on
    lose("connection to the device server lost");
}

void remoteController_t::lose(const QString& text)
{
    if (lost_)
        return;
    lost_ = true;
    if (retryTimer_)
        retryTimer_->stop();
    // Let a process we started finish so state() tells the truth.
    if (process_ && process_->state() != QProcess::NotRunning && helloDone_)
        process_->waitForFinished(2000);
    emit connectionError(text);
}

bool remoteController_t::isConnected() const
{
    if (hook_)
        return true;
    return !lost_ && helloDone_ && socket_ && socket_->state() == QLocalSocket::ConnectedState;
}

QProcess::ProcessState remoteController_t::state() const
{
    if (hook_)
        return QProcess::Running;
    if (lost_)
        return QProcess::NotRunning;
    if (process_)
        return process_->state();
    return isConnected() ? QProcess::Running : QProcess::NotRunning;
}

void remoteController_t::reportInitUi()
{
    sendFrame(route_server, {cat_command, req_report_init_ui, reserved_default}, {});
}

void remoteController_t::sendFrame(std::uint32_t route, const msgKey_t& key,
                                   const std::vector<std::uint8_t>& contents)
{
    if (hook_) {
        frame_t f;
        f.route = route;
        f.key = key;
        f.contents = contents;
        hook_(f);
        return;
    }
    if (!socket_ || socket_->state() != QLocalSocket::ConnectedState) {
        qWarning("device server not connected; message (%u,%u) to route %u dropped", key.category,
                 key.type, route);
        return;
    }
    std::vector<std::uint8_t> out;
    try {
        encode_frame(out, route, key, contents.data(), contents.size());
    } catch (const wire_error& e) {
        qWarning("message (%u,%u) not sent: %s", key.category, key.type, e.what());
        return;
    }
    socket_->write(reinterpret_cast<const char*>(out.data()), qint64(out.size()));
    socket_->flush();
}

void remoteController_t::setSendHook(std::function<void(const frame_t&)> hook)
{
    hook_ = std::move(hook);
    helloDone_ = true;
}

void remoteController_t::handleFrame(const frame_t& frame)
{
    try {
        if (frame.key.category == cat_event && frame.key.type == ev_error) {
            const auto ev = payload_from<error_ev_t>(frame.contents);
            qWarning("device server error (route %u, request %u): %s", frame.route, ev.request,
                     ev.text.c_str());
            emit serverError(QString::fromStdString(ev.text));
        } else if (frame.route == route_server)
            handleServerEvent(frame);
        else
            handlePortFrame(frame);
    } catch (const wire_error& e) {
        qWarning("malformed frame (%u,%u) for route %u dropped: %s", frame.key.category,
                 frame.key.type, frame.route, e.what());
    }
}

void remoteController_t::handleServerEvent(const frame_t& frame)
{
    if (frame.key.category != cat_event)
        return;
    switch (frame.key.type) {
    case ev_hello: {
        const auto ev = payload_from<hello_ev_t>(frame.contents);
        pid_ = ev.pid;
        if (!helloDone_) {
            helloDone_ = true;
            emit connected();
        }
        break;
    }
    case ev_initialized:
        pid_ = payload_from<initialized_ev_t>(frame.contents).pid;
        emit initialized();
        break;
    case ev_snapshot_finished:
        reportSnapshot(frame.contents);
        break;
    case ev_rot_sample_size:
        rotSampleSize_ = payload_from<rot_sample_size_t>(frame.contents).size;
        emit rotSampleSizeUpdated(rotSampleSize_);
        break;
    default:
        break;
    }
}

void remoteController_t::handlePortFrame(const frame_t& frame)
{
    const unsigned id = frame.route;
    if (frame.key.category == cat_event && frame.key.type == ev_port_added) {
        addPort(id, frame);
        return;
    }
    remotePort_t* p = port(id);
    if (!p)
        return;
    if (frame.key.category == cat_event && frame.key.type == ev_port_deleted) {
        removePort(id);
        return;
    }
    if (frame.key.category == cat_device) {
        p->handleDeviceFrame(frame.key, frame.contents);
        return;
    }
    if (frame.key.category == cat_data) {
        p->handleRecordFrame(frame.key, frame.contents);
        return;
    }
    if (frame.key.category != cat_event)
        return;
    switch (frame.key.type) {
    case ev_device_changed: {
        const auto ev = payload_from<device_changed_ev_t>(frame.contents);
        p->handleDeviceChanged(ev.device_type, ev.device_name, ev.error);
        break;
    }
    case ev_serial_config:
        if (auto* s = qobject_cast<remoteSerialPort_t*>(p))
            s->handleConfig(fromWire(payload_from<serial_cfg_t>(frame.contents)));
        break;
    case ev_net_config:
        if (auto* n = qobject_cast<remoteNetPort_t*>(p)) {
            const auto ev = payload_from<net_config_ev_t>(frame.contents);
            n->handleConfig(ev.desc, fromWire(ev.cfg));
        }
        break;
    case ev_port_status: {
        const auto ev = payload_from<port_status_ev_t>(frame.contents);
        p->handleStatus(ev.open, ev.text);
        break;
    }
    case ev_activity: {
        const auto ev = payload_from<activity_ev_t>(frame.contents);
        emit p->activityUpdated(ev.received, ev.sent);
        break;
    }
    case ev_lock_state:
        p->handleLock(portLock_t(payload_from<lock_t>(frame.contents).lock));
        break;
    case ev_upload_result:
        p->handleUploadResult(payload_from<upload_result_ev_t>(frame.contents).status);
        break;
    case ev_log_config:
        if (p->device()) {
            const auto ev = payload_from<log_config_t>(frame.contents);
            p->device()->deliverLogConfig(ev.enabled, ev.diagnostic, ev.directory, ev.base_name);
        }
        break;
    case ev_alarms:
        if (p->device()) {
            const auto ev = payload_from<alarms_ev_t>(frame.contents);
            p->device()->deliverAlarms(ev.general, ev.device);
        }
        break;
    case ev_snapshot_finished:
        reportSnapshot(frame.contents);
        break;
    case ev_fwu_state:
    case ev_fwu_percent:
    case ev_elevation_mask:
        // Driver feedback for the device's proxy.
        if (p->device())
            p->device()->deliverFeedback(frame.key, frame.contents);
        break;
    default:
        break;
    }
}

void remoteController_t::reportSnapshot(const std::vector<std::uint8_t>& contents)
{
    const auto ev = payload_from<snapshot_finished_ev_t>(contents);
    emit snapshotFinished({QString::fromStdString(ev.path), ev.ok, QString::fromStdString(ev.error)});
}

void remoteController_t::addPort(unsigned id, const frame_t& frame)
{
    const auto ev = payload_from<port_added_ev_t>(frame.contents);
    if (ports_.contains(id))
        return;
    portInfo_t info;
    info.name = ev.name;
    info.path = ev.path;
    info.pseudoTerminal = ev.pseudo_terminal;
    remotePort_t* p;
    if (ev.kind == port_kind_net)
        p = new remoteNetPort_t(this, id, portKindNet, info);
    else
        p = new remoteSerialPort_t(this, id, portKindSerial, info);
    ports_.insert(id, p);
    p->handleDeviceChanged(ev.device_type, ev.device_name, std::string());
    emit newPort(id);
}

void remoteController_t::removePort(unsigned id)
{
    remotePort_t* p = ports_.take(id);
    if (!p)
        return;
    emit portDeleted(id);
    p->deleteLater();
}

remotePort_t* remoteController_t::port(unsigned id) const
{
    return ports_.value(id, nullptr);
}

remoteSerialPort_t* remoteController_t::serialPort(int id) const
{
    return id < 0 ? nullptr : qobject_cast<remoteSerialPort_t*>(port(unsigned(id)));
}

remoteNetPort_t* remoteController_t::netPort(int id) const
{
    return id < 0 ? nullptr : qobject_cast<remoteNetPort_t*>(port(unsigned(id)));
}

QList<remotePort_t*> remoteController_t::allPorts() const
{
    return ports_.values();
}

remotePort_t* remoteController_t::findPortByName(const std::string& name) const
{
    for (remotePort_t* p : ports_)
        if (p->info().name == name)
            return p;
    return nullptr;
}

remoteDevice_t* remoteController_t::device(int portId) const
{
    remotePort_t* p = portId < 0 ? nullptr : port(unsigned(portId));
    return p ? p->device() : nullptr;
}

void remoteController_t::createNetPort(const std::string& type, const std::string& name,
                                       const std::string& desc, const netPortCfg_t& cfg, unsigned id)
{
    sendFrame(id, {cat_command, req_create_net_port, reserved_default},
              payload_bytes(netRequest(type, name, desc, cfg)));
}

void remoteController_t::saveSnapshot(const QString& path, const snapshotSettings_t& settings)
{
    snapshot_req_t req;
    req.path = path.toStdString();
    req.title = settings.title;
    req.html = settings.html;
    sendFrame(route_server, {cat_command, req_snapshot, reserved_default}, payload_bytes(req));
}

void remoteController_t::setRotSampleSize(unsigned size)
{
    sendFrame(route_server, {cat_command, req_rot_sample_size, reserved_default},
              payload_bytes(rot_sample_size_t{size}));
}

void remoteController_t::queryRotSampleSize()
{
    setRotSampleSize(0);
}

void remoteController_t::requestAllAlmanacs(int system)
{
    std::vector<std::uint8_t> payload;
    writer_t(payload).put_u32(std::uint32_t(std::max(system, 0)));
    sendFrame(route_server, {cat_command, req_almanacs, reserved_default}, payload);
}

void remoteController_t::setTimeDevicePortId(int portId)
{
    if (portId < 0 || portId == 255)
        portId = -1;
    if (portId == timeDevicePortId_)
        return;
    timeDevicePortId_ = portId;
    std::vector<std::uint8_t> payload;
    writer_t(payload).put_i32(portId);
    sendFrame(route_server, {cat_command, req_time_device, reserved_default}, payload);
    emit timeDeviceUpdated();
}

void remoteController_t::readWqlIpConfig(const QString& path)
{
    wqlIpPath_ = path;
    sendFrame(route_server, {cat_command, req_correction_file, reserved_default},
              payload_bytes(settings_file_req_t{path.toStdString()}));
    emit wqlIpConfigUpdated();
}

void remoteController_t::readSatdefs(const QString& path)
{
    sendFrame(route_server, {cat_command, req_satellite_definitions, reserved_default},
              payload_bytes(settings_file_req_t{path.toStdString()}));
}

void remoteController_t::setCoordConverter(coordConverter_t* converter)
{
    converter_ = converter ? converter : &identity_;
}

} // namespace vorn_common_qt
