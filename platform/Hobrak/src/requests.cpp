// Requests of the clients: the server's own commands (category 1) and
// device messages for a port's device (category 4).

#include "server.h"

#include "cfg_convert.h"

#include "log.h"
#include "net_port.h"
#include "pty_port.h"
#include "serial_port.h"

#include "vorn/corr_sat_set.h"
#include "vorn/device.h"

#include <unistd.h>

namespace hobrak {

using namespace vorn_wire;

namespace {
const char* server_version = "10.4.0";

std::string no_device_text(const port_entry_t& p) { return "no device on port " + std::to_string(p.id); }
}

// Returns null for an unknown id. The pointer leads into ports_ itself, so it must not be used
// once that entry is removed.
port_entry_t* server_t::find_port(std::uint32_t id)
{
    auto it = ports_.find(id);
    return it == ports_.end() ? nullptr : &it->second;
}

// Sorts a frame by its category: commands go to handle_request(), device messages straight to the
// device host of the port named in the route. The wire_error handler stands first, so a payload
// that can't be decoded is answered as malformed and not logged as a failure of the server.
void server_t::on_frame(client_session_t& s, frame_t& f)
{
    try {
        note_request(s, f);
        if (f.key.category == cat_command) {
            handle_request(s, f);
        } else if (f.key.category == cat_device) {
            // The refusals here and for an unknown category carry request type 0, because the
            // key's type is a command number only in the command category.
            port_entry_t* p = find_port(f.route);
            if (!p || !p->host) {
                send_error(s, f.route, 0, "device message for port " + std::to_string(f.route) + " without a device");
                return;
            }
            p->host->handle_ui_msg(f.key, f.contents.data(), f.contents.size());
        } else {
            send_error(s, f.route, 0, "unexpected message category " + std::to_string(f.key.category));
        }
    } catch (const wire_error& e) {
        send_error(s, f.route, f.key.type, std::string("malformed request: ") + e.what());
    } catch (const std::exception& e) {
        // out of memory or another failure inside one request: that request
        // fails, the server and the other clients go on
        log(log_error, "request %u of client %u failed: %s", static_cast<unsigned>(f.key.type), s.id(), e.what());
        send_error(s, f.route, f.key.type, std::string("request failed: ") + e.what());
    }
}

// Works in two stages. The first switch takes the requests that need no existing port, and its
// cases return; creating a network port belongs there because its id must still be free. What
// reaches the default needs the port in f.route. Payloads are decoded inside the cases, so a
// malformed one throws out to on_frame() before that request has changed anything.
void server_t::handle_request(client_session_t& s, frame_t& f)
{
    const std::uint32_t type = f.key.type;
    // requests about the server as a whole
    switch (type) {
    case req_hello: {
        auto r = payload_from<hello_req_t>(f.contents);
        // Admission is decided on the first hello only. A later hello from the same client skips
        // this block, so it can't change the claim made at first, and simply gets the reply again.
        // The claim is set before admit_client() so that it is in place when the client is judged.
        if (!s.identified()) {
            s.set_claims_application(is_application_name(r.client_name));
            if (!admit_client(s)) {
                send_error(s, f.route, f.key.type, "too many clients");
                s.close("too many clients");
                return;
            }
            s.set_identified();
        }
        log(log_info, "client %u is \"%s\" (protocol %u)", s.id(), r.client_name.c_str(), r.version);
        hello_ev_t ev;
        ev.pid = static_cast<std::uint32_t>(getpid());
        ev.server_version = server_version;
        ev.data_path = opt_.data_dir;
        ev.device_types = plugins_.types();
        send_event(s, route_server, ev_hello, ev);
        return;
    }
    case req_report_init_ui:
        report_ports(s);
        send_event(s, route_server, ev_time_device, time_device_t{time_device_});
        report_wql_ip_config(s);
        // The session counts as initialized only after the ports and the other state have been
        // sent; the event that follows marks the end of that report.
        s.set_initialized();
        send_event(s, route_server, ev_initialized, initialized_ev_t{static_cast<std::uint32_t>(getpid())});
        return;
    case req_snapshot:
        do_snapshot(s, f.route, payload_from<snapshot_req_t>(f.contents));
        return;
    case req_create_net_port:
        do_configure_net(s, f.route, payload_from<configure_net_req_t>(f.contents), true);
        return;
    case req_rot_sample_size: {
        auto r = payload_from<rot_sample_size_t>(f.contents);
        // A size of 0 changes nothing and so works as a query: with 50 stored, a request for 0 is
        // answered with 50. A new size also goes to the devices already loaded, but the reply goes
        // to the asking client alone.
        if (r.size > 0) {
            rot_sample_size_ = r.size;
            for (auto& [id, p] : ports_)
                if (p.host)
                    p.host->set_rot_sample_size(r.size);
        }
        send_event(s, route_server, ev_rot_sample_size, rot_sample_size_t{rot_sample_size_});
        return;
    }
    case req_almanacs:
        send_almanacs(s, payload_from<almanacs_req_t>(f.contents).constellation);
        return;
    case req_time_device: {
        auto r = payload_from<time_device_t>(f.contents);
        // Any negative id is folded into -1, so -7 is stored and broadcast as -1.
        time_device_ = r.port_id < 0 ? -1 : r.port_id;
        broadcast_event(route_server, ev_time_device, time_device_t{time_device_});
        return;
    }
    case req_satellite_definitions: {
        // the correction-satellite definitions the drivers look satellites up in
        auto r = payload_from<settings_file_req_t>(f.contents);
        std::string err;
        if (!vorn::corrSatSet_t::instance().load(r.path, &err))
            send_error(s, f.route, type, err);  // it names the file
        else
            log(log_info, "satellite definitions %s (%s) loaded", r.path.c_str(),
                vorn::corrSatSet_t::instance().configId().c_str());
        return;
    }
    case req_correction_file:
        read_wql_ip_config(s, payload_from<settings_file_req_t>(f.contents).path);
        return;
    case req_webmon_config:
        send_error(s, f.route, type, "request " + std::to_string(type) + " is not supported by this server");
        return;
    default:
        break;
    }

    // requests about one port
    port_entry_t* p = find_port(f.route);
    // This comes before the type is looked at, so an unknown request for a port that doesn't exist
    // is answered with the missing port.
    if (!p) {
        send_error(s, f.route, type, "no port " + std::to_string(f.route));
        return;
    }
    switch (type) {
    case req_load_device:
        do_load_device(s, *p, payload_from<load_device_req_t>(f.contents));
        break;
    case req_configure_serial:
        do_configure_serial(s, *p, payload_from<configure_serial_req_t>(f.contents));
        break;
    case req_configure_net:
        do_configure_net(s, f.route, payload_from<configure_net_req_t>(f.contents), false);
        break;
    case req_destroy_net_port:
        if (p->kind != port_kind_net) {
            send_error(s, f.route, type, "port " + std::to_string(f.route) + " is not a network port");
            break;
        }
        // The entry may be gone after this call, so p is not used again.
        delete_port(p->id);
        break;
    case req_lock:
        do_lock(s, *p, payload_from<lock_t>(f.contents).lock);
        break;
    case req_upload_block:
        do_upload(s, *p, payload_from<upload_block_req_t>(f.contents).data);
        break;
    case req_save_device_settings:
    // Saving and loading share one payload and one way of reporting; err stays empty on success.
    case req_load_device_settings: {
        auto r = payload_from<settings_file_req_t>(f.contents);
        std::string err;
        if (!p->host)
            err = no_device_text(*p);
        else if (type == req_save_device_settings)
            p->host->save_settings_to(r.path, err);
        else
            p->host->load_settings_from(r.path, err);
        // rfind() with position 0 tests for a prefix. For the path /a/b.cfg, "/a/b.cfg: no space"
        // is sent as it is, while "no device on port 3" becomes "/a/b.cfg: no device on port 3".
        if (!err.empty())  // the store's errors name the file already
            send_error(s, f.route, type, err.rfind(r.path + ": ", 0) == 0 ? err : r.path + ": " + err);
        break;
    }
    case req_log_config:
        do_log_config(s, *p, payload_from<log_config_t>(f.contents));
        break;
    case req_csv_output_config:
        do_csv_output_config(s, *p, payload_from<csv_output_config_t>(f.contents));
        break;
    case req_auto_comms:
        // Without a device the request ends without an answer, and its payload is not decoded.
        if (p->host)
            p->host->handle_auto_comms(payload_from<flag_req_t>(f.contents).enable);
        break;
    default:
        send_error(s, f.route, type, "unknown request " + std::to_string(type));
        break;
    }
}

// Sends the whole state of one port, to one client or, when s is null, as a broadcast. The events
// are gathered in one buffer so that they go out together and in this order, with the port's
// introduction ahead of the events that refer to its id.
void server_t::report_port(client_session_t* s, port_entry_t& p)
{
    std::vector<std::uint8_t> out;
    port_added_ev_t added;
    added.kind = p.kind;
    added.pseudo_terminal = p.pty;
    added.name = p.name;
    added.path = p.path;
    // A port without a device is reported as type "none" with an empty name; the device event
    // below reuses the same pair, so the two can't disagree.
    added.device_type = p.host ? p.host->type() : std::string("none");
    added.device_name = p.host ? p.host->name() : std::string();
    encode_event(out, p.id, ev_port_added, added);
    if (p.kind == port_kind_serial)
        encode_event(out, p.id, ev_serial_config, p.serial_cfg);
    else
        encode_event(out, p.id, ev_net_config, net_config_ev_t{p.desc, p.net_cfg});
    port_status_ev_t st;
    st.open = port_open(p);
    st.text = p.io ? p.io->status_text() : std::string("Closed");
    encode_event(out, p.id, ev_port_status, st);
    encode_event(out, p.id, ev_device_changed, device_changed_ev_t{added.device_type, added.device_name, {}});
    encode_event(out, p.id, ev_lock_state, lock_t{p.lock});
    encode_log_states(out, p, true);
    if (s)
        s->send(out);
    else
        broadcast(out);
}

void server_t::report_ports(client_session_t& s)
{
    for (auto& [id, p] : ports_)
        report_port(&s, p);
}

// Decides whether a wanted device may take the port; an empty result means it may, otherwise it is
// the reason for the refusal. Unloading, which is an empty type or "none", always passes here, as
// does a port without a device. The lock is not considered, so callers check it themselves.
std::string server_t::port_in_use(const client_session_t& s, const port_entry_t& p, const std::string& type,
                                  const std::string& name) const
{
    if (!p.host || type.empty() || type == "none")
        return {};
    if (p.host->type() == type && p.host->name() == name)
        return {};   // the same device again
    // Only a loader whose session has ended gives the port up. If client 5 loaded the device and
    // is still connected, a different device is refused to client 7 and to client 5 alike, until
    // the present one is unloaded; once client 5 is gone, client 7 passes.
    auto holder = sessions_.find(p.loader);
    if (p.loader != s.id() && (holder == sessions_.end() || !holder->second->open()))
        return {};   // left behind by a client that is gone
    return "port " + p.name + " is in use by device \"" + p.host->name() + "\"";
}

void server_t::do_load_device(client_session_t& s, port_entry_t& p, const load_device_req_t& r)
{
    // The owner of the lock passes this check, while any other client is turned away before the
    // device is considered.
    if (p.lock != lock_none && p.lock_owner != s.id()) {
        send_error(s, p.id, req_load_device, "port " + std::to_string(p.id) + " is locked");
        return;
    }
    std::string err = port_in_use(s, p, r.device_type, r.device_name);
    if (!err.empty()) {
        // the device on the port keeps it, and its line settings
        p.refused.insert(s.id());
        log(log_warning, "client %u: %s", s.id(), err.c_str());
        send_error(s, p.id, req_load_device, err);
        return;
    }
    // An accepted load lifts an earlier refusal. While a client is in this set,
    // do_configure_serial() rejects its line settings, which were meant for a device it did not
    // get.
    p.refused.erase(s.id());
    err = load_device(p, r.device_type, r.device_name);
    // The loader follows from whether a device is on the port after the call and not from err, so
    // an unload sets it back to 0.
    p.loader = p.host ? s.id() : 0;
    if (!err.empty())
        send_error(s, p.id, req_load_device, err);
}

// Checks everything before it changes anything: the kind of port, an earlier refused load, then
// the settings themselves. After that, a line in use is changed in place and a closed one is
// opened with the new settings.
void server_t::do_configure_serial(client_session_t& s, port_entry_t& p, const configure_serial_req_t& r)
{
    if (p.kind != port_kind_serial) {
        send_error(s, p.id, req_configure_serial, "port " + std::to_string(p.id) + " is not a serial port");
        return;
    }
    if (p.refused.count(s.id())) {
        send_error(s, p.id, req_configure_serial, "port " + p.name + " is in use; its settings stay");
        return;
    }
    // tio is filled only to find out whether the settings can be expressed; it is not applied
    // here.
    struct termios tio{};
    if (!fill_termios(tio, r.cfg)) {
        send_error(s, p.id, req_configure_serial, "unsupported serial settings");
        return;
    }
    if (p.host)
        p.host->handle_auto_comms(r.auto_detect);
    // A pseudo-terminal takes this branch whether or not a peer is there, and the test order means
    // as_serial() is asked only for a port that is not one. A closed serial port goes on to
    // open_serial() below.
    if (p.pty || (p.io && p.as_serial()->is_open())) {
        // Unchanged settings are not announced to the driver, but they are still applied.
        if (p.host && !(r.cfg == p.serial_cfg)) {
            // The driver tells the receiver first, at the old line settings.
            vorn::cmd_port_cfg_t cmd(p.id, to_port_cfg(r.cfg));
            p.host->handle_port_cfg(cmd);
        }
        apply_serial_cfg(p, r.cfg);
        return;
    }
    p.serial_cfg = r.cfg;
    std::string err = open_serial(p);
    if (!err.empty())
        send_error(s, p.id, req_configure_serial, err);
}

// Creates a network port or changes an existing one. For a new port the route must be unused and
// must not be the server's own; otherwise it must name a network port. The checks for lock and
// device come before the settings are stored, so a refused change leaves the link as it was.
void server_t::do_configure_net(client_session_t& s, std::uint32_t route, const configure_net_req_t& r, bool create)
{
    port_entry_t* p = find_port(route);
    if (create) {
        if (p) {
            send_error(s, route, req_create_net_port, "port " + std::to_string(route) + " exists already");
            return;
        }
        if (route == route_server) {
            send_error(s, route, req_create_net_port, "no port id given");
            return;
        }
        p = &add_port(route, port_kind_net, "NET" + std::to_string(route), {});
    } else if (!p || p->kind != port_kind_net) {
        send_error(s, route, req_configure_net, "port " + std::to_string(route) + " is not a network port");
        return;
    }
    if (p->lock != lock_none && p->lock_owner != s.id()) {
        send_error(s, route, req_configure_net, "port " + std::to_string(route) + " is locked");
        return;
    }
    // An empty type counts as "none", which port_in_use() lets through, so such a request ends in
    // load_device() with "none" when the port has a device.
    std::string type = r.device_type.empty() ? std::string("none") : r.device_type;
    // A configuration that names no device keeps the port's device of that
    // type (the application sends one so before it removes the port).
    const std::string name = r.device_name.empty() && p->host && p->host->type() == type ? p->host->name()
                                                                                          : r.device_name;
    // Another device on a port one holds: refused as a load is, and the
    // holder keeps the port and its link settings.
    std::string err = port_in_use(s, *p, type, name);
    if (!err.empty()) {
        log(log_warning, "client %u: %s", s.id(), err.c_str());
        send_error(s, route, req_configure_net, err);
        return;
    }
    p->desc = r.desc;
    p->net_cfg = r.cfg;
    // A new port is announced only now, with its description and settings stored, so the report
    // already shows them. It also comes before start_net(), so clients know the port before its
    // link is started.
    if (create)
        report_port(nullptr, *p);
    broadcast_event(p->id, ev_net_config, net_config_ev_t{p->desc, p->net_cfg});
    // a new transport, then the device (which starts on an open port)
    err = start_net(*p);
    // A link that can't be started is only logged. The device is still kept or loaded, and no
    // error event is sent from here.
    if (!err.empty())
        log(log_info, "port %u: %s", p->id, err.c_str());
    // With no device on the port, only a request for "none" counts as the same, and then there is
    // nothing left to do.
    bool same = p->host ? (p->host->type() == type && p->host->name() == name) : type == "none";
    if (same) {
        // the device stays; on a new link it starts its conversation afresh
        if (p->host && port_open(*p))
            p->host->init();
        return;
    }
    err = load_device(*p, type, name);
    p->loader = p->host ? s.id() : 0;
    if (!err.empty())
        send_error(s, route, create ? req_create_net_port : req_configure_net, err);
}

// Takes, changes or releases the lock of a port. The owner may go from one kind of lock to another
// without releasing it first. The range check relies on lock_firmware being the highest value,
// which has to stay so if kinds are added.
void server_t::do_lock(client_session_t& s, port_entry_t& p, std::uint8_t lock)
{
    if (lock > lock_firmware) {
        send_error(s, p.id, req_lock, "unknown lock " + std::to_string(lock));
        return;
    }
    if (p.lock != lock_none && p.lock_owner != s.id()) {
        // held by another client: this one is told it holds nothing
        send_event(s, p.id, ev_lock_state, lock_t{lock_none});
        send_error(s, p.id, req_lock, "port " + std::to_string(p.id) + " is locked by another client");
        return;
    }
    p.lock = lock;
    // Owner 0 goes together with lock_none, so a released port belongs to nobody.
    p.lock_owner = lock == lock_none ? 0 : s.id();
    log(log_info, "port %u: lock %u by client %u", p.id, lock, s.id());
    broadcast_event(p.id, ev_lock_state, lock_t{p.lock});
    // An initialized client gets its answer through the broadcast above; one that is not is
    // answered directly.
    if (!s.initialized())
        send_event(s, p.id, ev_lock_state, lock_t{p.lock});
}

// Writes raw bytes from a client to the line and answers with an upload result, which may come
// long after this call.
void server_t::do_upload(client_session_t& s, port_entry_t& p, const std::string& data)
{
    unsigned sid = s.id();
    unsigned pid = p.id;
    // Ids are captured instead of references because the session may be gone when the write
    // completes; it is looked up again, and the result is dropped if the client has left.
    auto result = [this, sid, pid](std::uint8_t status) {
        auto it = sessions_.find(sid);
        if (it != sessions_.end() && it->second->open())
            send_event(*it->second, pid, ev_upload_result, upload_result_ev_t{status});
    };
    // The raw upload lock must be held by this very client; another kind of lock does not do. The
    // same lock makes write_to_port() keep the driver's bytes off the line, so the two streams
    // don't mix.
    if (p.lock != lock_raw_upload || p.lock_owner != sid) {
        result(upload_not_locked);
        return;
    }
    if (!p.io || !p.io->writable()) {
        result(upload_port_not_open);
        return;
    }
    auto rc = p.io->write(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(),
                          [result](bool written) { result(written ? upload_written : upload_write_error); });
    // A queued write is answered by the callback, so only the refusals are answered here.
    if (rc == port_t::write_full)
        result(upload_write_error);
    else if (rc == port_t::write_not_open)
        result(upload_port_not_open);
}

} // namespace hobrak
