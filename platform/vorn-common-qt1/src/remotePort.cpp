/*
 * Represents one server port on the client side. Requests leave as command frames through
 * sendRequest and do not touch the stored lock, configuration or device; those change when the
 * handle methods receive the server's events, which also emit the signals. handleDeviceChanged
 * keeps one current proxy in device_, and the two frame handlers pass device messages and records
 * on to it. The serial and net ports add their own configuration and extend the common status
 * handling.
 */
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/proxyPlugin.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "wireConvert.h"

#include "vorn-wire/server_protocol.h"

namespace vorn_common_qt {

using namespace vorn_wire;

namespace {

// Records of types no registry entry describes: the type word is also the
// display name.
class unlistedDeviceInfo_t : public deviceInfo_t {
public:
    explicit unlistedDeviceInfo_t(const std::string& type)
    {
        setType(type);
        setPluginWord(type);
        setDesc(QString::fromStdString(type));
    }
};

// Tries the none entry first, then the registry, then a cache of entries built on demand. A cached
// entry is created once per type and not deleted, so devices can hold the returned reference
// without owning it.
const deviceInfo_t& infoForType(const std::string& type)
{
    if (type.empty() || type == deviceNameNone)
        return deviceInfoNone_t::instance();
    if (const deviceInfo_t* info = allDeviceInfo_t::instance().findByType(type))
        return *info;
    static QMap<std::string, const deviceInfo_t*> unlisted;  // kept for the process
    if (!unlisted.contains(type))
        unlisted.insert(type, new unlistedDeviceInfo_t(type));
    return *unlisted.value(type);
}

} // namespace

remotePort_t::remotePort_t(remoteController_t* controller, unsigned id, portKind_t kind,
                           const portInfo_t& info)
    : QObject(controller), controller_(controller), id_(id), kind_(kind), info_(info)
{
}

remotePort_t::~remotePort_t() = default;

void remotePort_t::sendRequest(std::uint32_t type, const std::vector<std::uint8_t>& payload)
{
    controller_->sendFrame(id_, {cat_command, type, reserved_default}, payload);
}

void remotePort_t::loadDevice(const std::string& type, const std::string& name)
{
    sendRequest(req_load_device, payload_bytes(load_device_req_t{type, name}));
}

// Only asks for the lock; lock_ keeps its old value until handleLock delivers the new state.
void remotePort_t::setLockState(portLock_t lock)
{
    sendRequest(req_lock, payload_bytes(lock_t{std::uint8_t(lock)}));
}

void remotePort_t::uploadData(QExplicitlySharedDataPointer<buffer_t> block)
{
    if (!block) {
        emit uploadResult(uploadWriteError);
        return;
    }
    // The buffer may be larger than its filled part. With used = 300 and 256 bytes stored, 256 are
    // sent; a negative count gives an empty block.
    const int used = std::clamp(block->used, 0, int(block->data.size()));
    uploadData(block->data.left(used));
}

void remotePort_t::uploadData(const QByteArray& block)
{
    // A block of exactly max_upload_block bytes is still sent. A larger one is reported before
    // this call returns, so uploadResult must be connected beforehand.
    if (std::size_t(block.size()) > max_upload_block) {
        qWarning("upload block of %lld bytes over the limit of %zu", qlonglong(block.size()),
                 max_upload_block);
        emit uploadResult(uploadWriteError);
        return;
    }
    upload_block_req_t req;
    req.data.assign(block.constData(), std::size_t(block.size()));
    sendRequest(req_upload_block, payload_bytes(req));
}

// Stores without emitting; the serial and net versions call this first, so their slots already see
// the new state.
void remotePort_t::handleStatus(bool open, const std::string& text)
{
    open_ = open;
    statusText_ = text;
}

void remotePort_t::handleLock(portLock_t lock)
{
    lock_ = lock;
    emit lockStateUpdated(lock);
}

void remotePort_t::handleUploadResult(std::uint8_t status)
{
    // The wire value is cast directly, so uploadStatus_t must keep the same numbering as the
    // protocol.
    emit uploadResult(uploadStatus_t(status));
}

void remotePort_t::handleDeviceChanged(const std::string& type, const std::string& name,
                                       const std::string& error)
{
    const std::string t = type.empty() ? deviceNameNone : type;
    // Overwritten on each event, so a load without an error clears the previous message.
    pluginLoadError_ = QString::fromStdString(error);
    if (device_ && t == deviceType_) {
        // Same device under another name: the proxy and its state stay.
        deviceName_ = name;
        device_->setName(name);
        if (!pluginLoadError_.isEmpty())
            emit errorLoadingPlugin();
        return;
    }
    deviceType_ = t;
    deviceName_ = name;

    // device_ is null while the replacement is being created, and the frame handlers drop frames
    // during that time.
    remoteDevice_t* old = device_;
    device_ = nullptr;
    QString factoryError;
    if (remoteDeviceFactory_t* f = proxyFactories_t::instance().find(t, &factoryError))
        device_ = f->createDevice(t, this, this);
    // Without a factory, or when the factory returns null, the generic proxy is used, so device_
    // is set again in either case.
    if (!device_)
        device_ = new remoteDevice_t(infoForType(t), this, this);
    device_->setName(name);
    // The server's error takes precedence; the local factory error is shown only when the server
    // reported none.
    if (pluginLoadError_.isEmpty())
        pluginLoadError_ = factoryError;
    // Deferred deletion keeps the old proxy alive through the signals below, for slots or callers
    // that still hold its pointer.
    if (old)
        old->deleteLater();
    if (!pluginLoadError_.isEmpty())
        emit errorLoadingPlugin();
    emit deviceUpdated(device_);
}

void remotePort_t::handleDeviceFrame(const msgKey_t& key, const std::vector<std::uint8_t>& contents)
{
    if (device_)
        device_->deliverDeviceMessage(key, contents);
}

void remotePort_t::handleRecordFrame(const msgKey_t& key, const std::vector<std::uint8_t>& contents)
{
    if (device_)
        device_->deliverRecord(key, contents);
}

void remoteSerialPort_t::configure(const serialPortCfg_t& cfg, bool autoDetect)
{
    configure_serial_req_t req;
    req.cfg = toWire(cfg);
    req.auto_detect = autoDetect;
    sendRequest(req_configure_serial, payload_bytes(req));
}

void remoteSerialPort_t::handleConfig(const serialPortCfg_t& cfg)
{
    config_ = cfg;
    hasConfig_ = true;
    emit configUpdated(cfg);
}

void remoteSerialPort_t::handleStatus(bool open, const std::string& text)
{
    remotePort_t::handleStatus(open, text);
    emit openStatusUpdated(open);
}

void remoteNetPort_t::configure(const std::string& type, const std::string& name,
                                const std::string& desc, const netPortCfg_t& cfg)
{
    sendRequest(req_configure_net, payload_bytes(netRequest(type, name, desc, cfg)));
}

void remoteNetPort_t::destroy()
{
    if (destroyAsked_)
        return;
    // Set before sending, so repeated calls produce a single destroy request.
    destroyAsked_ = true;
    sendRequest(req_destroy_net_port, {});
}

void remoteNetPort_t::handleConfig(const std::string& desc, const netPortCfg_t& cfg)
{
    desc_ = desc;
    config_ = cfg;
    emit configUpdated(cfg);
}

void remoteNetPort_t::handleStatus(bool open, const std::string& text)
{
    remotePort_t::handleStatus(open, text);
    // Only the text of status_ is refreshed here; the open flag is kept by the base class.
    status_.text = text;
    emit statusUpdated(status_);
}

} // namespace vorn_common_qt
