// Frames from the server: its own events, and per port the port events,
// device messages, data records and driver feedback.

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "almanacMessages.h"
#include "wireConvert.h"

#include "vorn-wire/server_protocol.h"

namespace vorn_common_qt {

using namespace vorn_wire;

void remoteController_t::handleFrame(const frame_t& frame)
{
    try {
        if (frame.key.category == cat_event && frame.key.type == ev_almanacs) {
            applyAlmanacMessage(frame.contents, {almGps_, almGlonass_, almGalileo_, almBeidou_, almSbas_});
        } else if (frame.key.category == cat_event && frame.key.type == ev_error) {
            // the server has logged it once already: here it only goes on
            // to what shows it (a device window's box or status bar)
            const auto ev = payload_from<error_ev_t>(frame.contents);
            if (!helloDone_ && frame.route == route_server && ev.request == req_hello)
                refusal_ = QString::fromStdString(ev.text);   // it closes the link next
            emit serverError(QString::fromStdString(ev.text));
            if (frame.route != route_server)
                emit portError(frame.route, ev.request, QString::fromStdString(ev.text));
            if (ev.request == req_correction_file)
                emit wqlIpConfigError(QString::fromStdString(ev.text));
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
        serverDataPath_ = QString::fromStdString(ev.data_path);
        deviceTypes_ = ev.device_types;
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
    case ev_time_device: {
        int id = payload_from<time_device_t>(frame.contents).port_id;
        if (id < 0)
            id = -1;
        if (id != timeDevicePortId_) {
            timeDevicePortId_ = id;
            emit timeDeviceUpdated();
        }
        break;
    }
    case ev_wql_ip_config: {
        const auto ev = payload_from<wql_ip_config_ev_t>(frame.contents);
        wqlIpPath_ = QString::fromStdString(ev.path);
        wqlIpId_ = ev.config.config_id;
        wqlIpServers_.clear();
        for (const auto& s : ev.config.servers)
            wqlIpServers_.push_back({s.host, s.port});
        emit wqlIpConfigUpdated();
        break;
    }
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
        if (p->device())
            p->device()->deliverLogConfig(payload_from<log_config_t>(frame.contents));
        break;
    case ev_csv_output_config:
        if (p->device())
            p->device()->deliverCsvOutputConfig(payload_from<csv_output_config_t>(frame.contents));
        break;
    case ev_data_received:
        if (p->device())
            p->device()->deliverDataReceived(payload_from<data_received_ev_t>(frame.contents).kinds);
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
    case ev_raw_ascii:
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

} // namespace vorn_common_qt
