/*
 * Represents the server connection on the client side: it keeps the ports by id, the almanac
 * managers and the current coordinate converter, and can own a server process. Request methods
 * encode a payload and pass it to sendFrame, addressed to one port's id or to route_server, and
 * return without a result.
 */
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/almanac.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "wireConvert.h"

#include "vorn-wire/server_protocol.h"

#include <QLocalSocket>
#include <QProcess>

#include <algorithm>

namespace vorn_common_qt {

using namespace vorn_wire;

remoteController_t::remoteController_t(QObject* parent)
    : QObject(parent), almGps_(new almMgrGps_t(this)), almGlonass_(new almMgrGlonass_t(this)),
      almGalileo_(new almMgrSimple_t(this)), almBeidou_(new almMgrSimple_t(this)), almSbas_(new almMgrSimple_t(this))
{
    // Qt needs these types registered before it can carry them in queued signals.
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
    // A server started here would leave by itself once idle; ask it now
    // (SIGTERM lets it save its devices' settings) rather than kill it.
    if (process_) {
        // Without this, a signal from the ending process could reach the controller half
        // destroyed, while the waits below run.
        process_->disconnect(this);
        if (process_->state() != QProcess::NotRunning) {
            process_->terminate();
            // The destructor blocks here for up to 5 seconds before it kills the process, then for
            // up to 1 more so that the end is noticed.
            if (!process_->waitForFinished(5000))
                process_->kill();
            process_->waitForFinished(1000);
        }
    }
}

bool remoteController_t::servesDeviceType(const std::string& type) const
{
    // An empty list means no restriction: every type is taken as served.
    return deviceTypes_.empty() || std::find(deviceTypes_.begin(), deviceTypes_.end(), type) != deviceTypes_.end();
}

remotePort_t* remoteController_t::port(unsigned id) const
{
    return ports_.value(id, nullptr);
}

remoteSerialPort_t* remoteController_t::serialPort(int id) const
{
    // A negative id is caught before the conversion, which would turn -1 into 4294967295. The cast
    // also gives null for a port of another kind.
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
    // A size of 0 goes out as the question, so it cannot double as a size to set.
    setRotSampleSize(0);
}

void remoteController_t::requestAllAlmanacs(int)
{
    // The request carries 255 whatever argument the caller passes.
    sendFrame(route_server, {cat_command, req_almanacs, reserved_default},
              payload_bytes(almanacs_req_t{255}));
}

void remoteController_t::setTimeDevicePortId(int portId)
{
    // Negative ids and 255 all become -1 before the comparison, so going from 255 to -1 neither
    // sends a frame nor emits a signal.
    if (portId < 0 || portId == 255)
        portId = -1;
    if (portId == timeDevicePortId_)
        return;
    timeDevicePortId_ = portId;
    sendFrame(route_server, {cat_command, req_time_device, reserved_default},
              payload_bytes(time_device_t{portId}));
    emit timeDeviceUpdated();
}

void remoteController_t::readWqlIpConfig(const QString& path)
{
    sendFrame(route_server, {cat_command, req_correction_file, reserved_default},
              payload_bytes(settings_file_req_t{path.toStdString()}));
}

void remoteController_t::readSatdefs(const QString& path)
{
    sendFrame(route_server, {cat_command, req_satellite_definitions, reserved_default},
              payload_bytes(settings_file_req_t{path.toStdString()}));
}

void remoteController_t::setCoordConverter(coordConverter_t* converter)
{
    // Null selects the built-in identity_, and the comparison comes after that substitution, so
    // passing null twice signals once at most. Just the pointer is kept: the caller's converter
    // must live until it is replaced.
    coordConverter_t* next = converter ? converter : &identity_;
    if (next == converter_)
        return;
    converter_ = next;
    emit coordConverterChanged();
}

} // namespace vorn_common_qt
