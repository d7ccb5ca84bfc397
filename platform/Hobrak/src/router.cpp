// Routing of the out-lists that devices produce: write commands to the
// port, time sync and port settings to the server, data records to the
// clients and to the other devices, everything else to the clients.

#include "server.h"

#include "cfg_convert.h"

#include "guard.h"
#include "log.h"
#include "loop.h"

#include "vorn/commands.h"
#include "vorn/data_msg.h"
#include "vorn/feedback.h"
#include "vorn/msg_codec.h"

namespace hobrak {

using namespace vorn_wire;

// Takes ownership of the messages and leaves the list empty. The flag marks records that devices
// made from other devices' records; route_one() sends those to clients only, which keeps two
// devices from feeding each other without end.
void server_t::route(unsigned port_id, vorn::msg_list_t& list, bool from_data_fanout)
{
    // This may be null. Messages for clients still go out then, while commands that need the port
    // are dropped.
    port_entry_t* p = find_port(port_id);
    while (!list.empty()) {
        std::unique_ptr<vorn::msg_t> m(list.front());
        list.pop_front();
        if (!m)
            continue;
        route_one(p, port_id, std::move(m), from_data_fanout);
        p = find_port(port_id);   // routing can not remove ports, but be safe
    }
}

// Passes a driver's bytes to the line, or discards them when one of the checks fails; they are not
// stored for a later try.
void server_t::write_to_port(port_entry_t& p, const std::uint8_t* data, std::size_t n)
{
    if (p.lock == lock_raw_upload) {
        // a raw upload owns the line; the driver's own traffic waits out
        log(log_debug, "port %u: %zu driver bytes held back during the upload", p.id, n);
        return;
    }
    if (!p.io || !p.io->writable()) {
        log(log_debug, "port %u: not open; %zu bytes dropped", p.id, n);
        return;
    }
    if (p.restart_pending) {
        // the device starts afresh on the new link: what it sends first
        // (its start-up) must be the first the peer gets
        log(log_debug, "port %u: link just up, device not restarted yet; %zu bytes dropped", p.id, n);
        return;
    }
    if (p.io->write(data, n) != port_t::write_queued)
        return;
    // The flag clears only below half the limit, so a queue that hovers near full doesn't report
    // again and again. With a limit of 1000, it clears at 499 and not at 500.
    if (p.overflow_reported && p.io->queued() < p.io->queue_limit() / 2)
        p.overflow_reported = false;   // the next overflow is news again
    report_activity(p, false);
}

void server_t::report_activity(port_entry_t& p, bool received)
{
    if (p.kind != port_kind_net)
        return;
    double now = now_seconds();
    // Each direction has its own time, so received data doesn't hide sent data. The time moves
    // only when an event goes out: of calls at 10.0, 10.3 and 10.6 seconds, the first and the
    // third are reported.
    double& last = received ? p.rx_reported : p.tx_reported;
    if (now - last < 0.5)
        return;
    last = now;
    broadcast_event(p.id, ev_activity, activity_ev_t{received, !received});
}

void server_t::send_msg_to_clients(unsigned port_id, const vorn::msg_t& m)
{
    std::vector<std::uint8_t> frame;
    if (encode_msg_frame(port_id, m, frame))
        broadcast(frame);
}

void server_t::send_almanacs(client_session_t& s, std::uint8_t constellation)
{
    vorn::msg_list_t list;
    // The value 255 asks for all the constellations below; another value picks the one it equals,
    // and an unknown value gives no almanacs.
    auto want = [&](vorn::alm_constellation_t c) { return constellation == 255 || constellation == c; };
    if (want(vorn::ALM_GPS))
        almanacs_.gps.update(list, true);
    if (want(vorn::ALM_GLONASS))
        almanacs_.glonass.update(list, true);
    if (want(vorn::ALM_GALILEO))
        almanacs_.galileo.update(list, true);
    if (want(vorn::ALM_BEIDOU))
        almanacs_.beidou.update(list, true);
    if (want(vorn::ALM_SBAS))
        almanacs_.sbas.update(list, true);
    std::vector<std::uint8_t> frames;
    for (vorn::msg_t* m : list)
        encode_msg_frame(route_server, *m, frames);
    s.send(frames);
}

// Appends one frame: a length, the port id, then the key and contents. The length counts the id's
// 4 bytes but not itself, so 20 encoded bytes give a length of 24 and 28 bytes in all. Encoding
// and the size check come before the first write, so a message that fails there leaves earlier
// frames in the buffer whole.
bool server_t::encode_msg_frame(unsigned port_id, const vorn::msg_t& m, std::vector<std::uint8_t>& frame)
{
    return guarded("encodeContents", port_id, [&] {
        vorn::msg_encoder_t enc;
        enc.encodeMsg(m);   // key and contents
        if (enc.count() + 4 > max_frame_body)
            throw wire_error("message of " + std::to_string(enc.count()) + " bytes is too large");
        writer_t w(frame);
        w.put_u32(static_cast<std::uint32_t>(enc.count() + 4));
        w.put_u32(port_id);
        w.put_bytes(enc.data(), enc.count());
    });
}

// Sends one message where its category and type say. It owns the message and frees it on return,
// so the devices that get a record here are handed a pointer they don't own.
void server_t::route_one(port_entry_t* p, unsigned port_id, std::unique_ptr<vorn::msg_t> m, bool from_fanout)
{
    switch (m->category()) {
    case vorn::msg_t::CATEGORY_COMMAND:
        switch (m->type()) {
        case vorn::cmd_device_write_t::TYPE: {
            auto* w = dynamic_cast<vorn::cmd_device_write_t*>(m.get());
            if (w && p)
                write_to_port(*p, w->data(), w->size());
            return;
        }
        case vorn::cmd_time_sync_t::TYPE: {
            // Recorded and reported; the PC clock is never set.
            auto* t = dynamic_cast<vorn::cmd_time_sync_t*>(m.get());
            if (!t || !p || !p->host)
                return;
            double now = now_seconds();
            // The offset is the device's time minus the PC's: 1000.5 against 1000.0 gives 0.5, so
            // a positive value means the device is ahead.
            p->host->set_time_offset(t->time - now);
            broadcast_event(port_id, ev_time_sync, time_sync_ev_t{t->time - now, now});
            return;
        }
        case vorn::cmd_port_cfg_t::TYPE: {
            auto* c = dynamic_cast<vorn::cmd_port_cfg_t*>(m.get());
            if (!c || !p || p->kind != port_kind_serial)
                return;
            // The driver asked for this change itself, so it is not told of it through
            // handle_port_cfg() as it is for a client's request.
            apply_serial_cfg(*p, from_port_cfg(c->cfg));
            return;
        }
        default:
            log(log_debug, "port %u: command %u from the driver ignored", port_id, m->type());
            return;
        }
    case vorn::msg_t::CATEGORY_DATA: {
        // A record carries its source device's port id in the key's third
        // word; output devices pick their inputs by it.
        m->set_reserved(port_id);
        // The frame includes the key, so the port id has to be set before this.
        send_msg_to_clients(port_id, *m);
        if (from_fanout)
            return;   // records made from records go no further
        auto* rec = dynamic_cast<vorn::data_msg_t*>(m.get());
        if (!rec)
            return;
        // The ids are collected first and looked up again one by one, so the walk over ports_ is
        // finished before any device code runs.
        std::vector<unsigned> others;
        for (auto& [id, q] : ports_)
            if (id != port_id && q.host)
                others.push_back(id);
        for (unsigned id : others)
            if (port_entry_t* q = find_port(id); q && q->host)
                q->host->handle_data_msg(rec);
        return;
    }
    default:
        // A driver's error becomes a log line and an error event; other feedback goes to the
        // clients as a message.
        if (auto* e = dynamic_cast<vorn::fb_error_t*>(m.get())) {
            log(log_warning, "port %u: %s", port_id, e->text.c_str());
            broadcast_event(port_id, ev_error, error_ev_t{e->request, e->text});
            return;
        }
        send_msg_to_clients(port_id, *m);
        return;
    }
}

// Sends both sets of alarms as they stand now, not just what changed.
void server_t::alarms_changed(unsigned port_id)
{
    port_entry_t* p = find_port(port_id);
    if (!p || !p->host || !p->host->device())
        return;
    alarms_ev_t ev;
    ev.general = p->host->device()->general_alarms();
    ev.device = p->host->device()->device_alarms();
    broadcast_event(port_id, ev_alarms, ev);
}

// Gives the stored settings in the driver's form; when it returns false, cfg is untouched.
bool server_t::serial_cfg_of(unsigned port_id, vorn::port_cfg_t& cfg)
{
    port_entry_t* p = find_port(port_id);
    if (!p || p->kind != port_kind_serial)
        return false;
    cfg = to_port_cfg(p->serial_cfg);
    return true;
}

bool server_t::net_cfg_of(unsigned port_id, vorn::net_port_cfg_t& cfg)
{
    port_entry_t* p = find_port(port_id);
    if (!p || p->kind != port_kind_net)
        return false;
    // Copied field by field between two separate types, so a new setting has to be added here as
    // well.
    cfg.enabled = p->net_cfg.enabled;
    cfg.local_port_given = p->net_cfg.local_port_given;
    cfg.remote_port_given = p->net_cfg.remote_port_given;
    cfg.remote_host_given = p->net_cfg.remote_host_given;
    cfg.protocol = p->net_cfg.protocol;
    cfg.local_port = p->net_cfg.local_port;
    cfg.remote_port = p->net_cfg.remote_port;
    cfg.remote_host = p->net_cfg.remote_host;
    return true;
}

} // namespace hobrak
