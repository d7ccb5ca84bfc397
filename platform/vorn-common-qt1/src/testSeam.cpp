/*
 * Drives a remoteController_t without a server: the inject methods build frames and hand them
 * straight to handleFrame, while a send hook records what the controller sends. Typical use is
 * connectAndInitialize, then addPort and loadDevice, then device messages or records, and finally
 * a look at sentDeviceMessages.
 */
#include "vorn-common-qt/testSeam.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"

#include "vorn-wire/server_protocol.h"

namespace vorn_common_qt {

using namespace vorn_wire;

testSeam_t::testSeam_t(remoteController_t* controller) : controller_(controller)
{
    // The hook captures this, so it must not be called once the seam is destroyed.
    controller_->setSendHook([this](const frame_t& f) { sent_.append({f.route, f.key, f.contents}); });
}

void testSeam_t::injectEvent(unsigned route, std::uint32_t type, const std::vector<std::uint8_t>& payload)
{
    frame_t f;
    f.route = route;
    f.key = {cat_event, type, reserved_default};
    f.contents = payload;
    controller_->handleFrame(f);
}

void testSeam_t::connectAndInitialize()
{
    // Hello goes before initialized, both with default payloads.
    injectEvent(route_server, ev_hello, payload_bytes(hello_ev_t{}));
    injectEvent(route_server, ev_initialized, payload_bytes(initialized_ev_t{}));
}

remotePort_t* testSeam_t::addPort(unsigned id, const std::string& name, portKind_t kind,
                                  const std::string& deviceType)
{
    port_added_ev_t ev;
    // Any kind other than portKindNet is announced as serial.
    ev.kind = kind == portKindNet ? port_kind_net : port_kind_serial;
    ev.name = name;
    ev.device_type = deviceType;
    injectEvent(id, ev_port_added, payload_bytes(ev));
    // Looks the port up in the controller, so the result is the object the controller made from
    // the event.
    return controller_->port(id);
}

void testSeam_t::deletePort(unsigned id)
{
    injectEvent(id, ev_port_deleted, {});
}

remoteDevice_t* testSeam_t::loadDevice(unsigned portId, const std::string& type, const std::string& name)
{
    // The empty third field means that no plugin error is reported.
    injectEvent(portId, ev_device_changed, payload_bytes(device_changed_ev_t{type, name, ""}));
    remotePort_t* p = controller_->port(portId);
    // The port is looked up after the event, and an id unknown to the controller gives null.
    return p ? p->device() : nullptr;
}

void testSeam_t::injectDeviceMessage(unsigned portId, const msg_t& msg)
{
    frame_t f;
    f.route = portId;
    f.key = msg.key();
    f.contents = msg.encoded();
    controller_->handleFrame(f);
}

void testSeam_t::injectDeviceMessage(unsigned portId, std::uint32_t type,
                                     const std::vector<std::uint8_t>& contents)
{
    frame_t f;
    f.route = portId;
    f.key = {cat_device, type, reserved_default};
    f.contents = contents;
    controller_->handleFrame(f);
}

void testSeam_t::injectRecord(unsigned portId, std::uint32_t dataType, double time,
                              const std::vector<std::uint8_t>& fields)
{
    frame_t f;
    f.route = portId;
    f.key = {cat_data, dataType, reserved_default};
    writer_t w(f.contents);
    // A record starts with this fixed header, and the already encoded fields follow it. The order
    // and widths must match what the record reader expects.
    w.put_double(time);
    w.put_bool(false);
    w.put_u32(0);
    w.put_double(0);
    w.put_bytes(fields.data(), fields.size());
    controller_->handleFrame(f);
}

QList<testSeam_t::sentMessage_t> testSeam_t::sentDeviceMessages(unsigned portId) const
{
    QList<sentMessage_t> out;
    // Commands such as load or lock requests are recorded in sent_ too, but the category test
    // leaves them out here. The matches keep the order of sending.
    for (const auto& m : sent_)
        if (m.route == portId && m.key.category == cat_device)
            out.append(m);
    return out;
}

} // namespace vorn_common_qt
