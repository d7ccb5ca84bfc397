// Port life cycle: pseudo-terminals at start, serial devices, network ports
// made by the clients; devices loaded onto them.

#include "server.h"

#include "file_util.h"
#include "log.h"
#include "net_port.h"
#include "pty_port.h"
#include "serial_port.h"
#include "serial_scan.h"

#include <algorithm>
#include <cstdio>

namespace hobrak {

using namespace vorn_wire;

namespace port_life {

// A port status that says the link (re)appeared.
bool link_up_status(const std::string& text) { return text == "Peer connected" || text == "Connected"; }

} // namespace port_life

// The name holds both id and type, so a port keeps separate settings for each device type it has
// carried. Port 3 with type "abc" and data folder "/d" gives "/d/hobrak/settings/port3_abc.cfg",
// if safe_file_word() leaves the word unchanged.
std::string server_t::settings_file(unsigned id, const std::string& type) const
{
    return opt_.data_dir + "/hobrak/settings/port" + std::to_string(id) + "_" + safe_file_word(type) + ".cfg";
}

// For a network port this means enabled in its configuration, not that a peer is connected. A
// pseudo-terminal counts as open as soon as it has its I/O object; a serial port has to have its
// device open.
bool server_t::port_open(const port_entry_t& p) const
{
    if (!p.io)
        return false;
    if (p.kind == port_kind_net)
        return p.net_cfg.enabled;
    return p.pty || p.as_serial()->is_open();
}

// The entry starts without an I/O object: attach_io() adds that later, for a serial device not
// before it is first opened.
port_entry_t& server_t::add_port(unsigned id, std::uint8_t kind, const std::string& name, const std::string& path)
{
    port_entry_t& p = ports_[id];
    p.id = id;
    p.kind = kind;
    p.name = name;
    p.path = path;
    return p;
}

// The callbacks keep the port's id and look the entry up on each call, so one that arrives after
// the port was deleted finds nothing and does no harm to another entry. Attach before the
// transport is created or started, or its first status texts are lost.
void server_t::attach_io(port_entry_t& p, std::unique_ptr<port_t> io)
{
    unsigned id = p.id;
    port_t::events_t ev;
    ev.on_data = [this, id](const std::uint8_t* d, std::size_t n, double t) { on_port_data(id, d, n, t); };
    ev.on_status = [this, id](bool open, const std::string& text) {
        // The restart below runs from the main loop: until then the old
        // conversation (a driver's timer) must not reach the new peer.
        if (port_entry_t* p = find_port(id); p && port_life::link_up_status(text))
            p->restart_pending = true;
        // Delivered from the main loop, never from inside a device call.
        struct ctx_t {
            server_t* self;
            unsigned id;
            bool open;
            std::string text;
        };
        // The text is copied into the context because the reference ends with the callback. The
        // handler runs once and frees the context even when the server is stopping and the status
        // is no longer passed on.
        g_idle_add(
            [](gpointer data) -> gboolean {
                auto* c = static_cast<ctx_t*>(data);
                if (!c->self->stopping_)
                    c->self->on_port_status(c->id, c->open, c->text);
                delete c;
                return G_SOURCE_REMOVE;
            },
            new ctx_t{this, id, open, text});
    };
    ev.on_overflow = [this, id](std::size_t dropped) {
        port_entry_t* p = find_port(id);
        if (!p || p->overflow_reported)
            return;
        p->overflow_reported = true;   // once until the queue has room again
        log(log_warning, "port %u: write queue full (%zu bytes); %zu bytes dropped", id,
            p->io ? p->io->queued() : std::size_t(0), dropped);
        broadcast_event(id, ev_error, error_ev_t{0, "write queue full; data dropped"});
    };
    p.io = std::move(io);
    p.io->set_events(std::move(ev));
}

// Runs before the other ports ask for ids, so that pseudo-terminals get the lowest ones in a fresh
// table. The first one that cannot be created ends the loop, and its error goes to the caller.
std::string server_t::add_pty_ports()
{
    std::set<unsigned> in_use;
    for (unsigned i = 1; i <= opt_.pty_count; ++i) {
        std::string name = "PTY" + std::to_string(i);
        unsigned id = port_ids_->id_for(name, in_use);
        in_use.insert(id);
        auto pty = std::make_unique<pty_port_t>(name);
        pty_port_t* raw = pty.get();
        port_entry_t& p = add_port(id, port_kind_serial, name, {});
        p.pty = true;
        attach_io(p, std::move(pty));
        std::string err = raw->create();
        if (!err.empty())
            return "pseudo-terminal: " + err;
        // The path exists only after create(), which is why add_port() was given an empty one.
        p.path = raw->slave_path();
        log(log_info, "pseudo-terminal port %u (%s): %s", id, name.c_str(), p.path.c_str());
    }
    return {};
}

// The extra names are a convenience: if they cannot be set up, the ports still work and are
// printed with their plain paths.
void server_t::publish_pty_names()
{
    const std::string err = pty_names_.open(opt_.socket_path);
    if (!err.empty())
        log(log_warning, "pseudo-terminal names: %s; the ports are known by their /dev/pts paths only", err.c_str());
    for (auto& [id, p] : ports_) {
        if (!p.pty)
            continue;
        std::string why;
        const std::string name = err.empty() ? pty_names_.publish(p.name, p.path, why) : std::string();
        if (!why.empty())
            log(log_warning, "pseudo-terminal names: %s", why.c_str());
        else if (!name.empty())
            log(log_info, "pseudo-terminal port %u (%s) is also named %s", id, p.name.c_str(), name.c_str());
        // One line per pseudo-terminal for whoever reads standard output, such as "pty 0
        // /dev/pts/5", followed by a blank and the extra name if there is one.
        std::printf("pty %u %s%s%s\n", id, p.path.c_str(), name.empty() ? "" : " ", name.c_str());
    }
    // Into a pipe, stdout is buffered in blocks, so without the flush a reading program could wait
    // a long time for these lines.
    std::fflush(stdout);
}

// Registers the devices without opening them. Those named on the command line come before the
// scanned ones and so ask for their ids first.
void server_t::add_serial_ports()
{
    std::vector<std::string> devices = opt_.serial_devices;
    if (opt_.scan_serial) {
        auto found = scan_serial_devices();
        devices.insert(devices.end(), found.begin(), found.end());
    }
    for (auto& dev : devices) {
        // Since each device is added before the next is tested, this also drops one that is both
        // named and found by the scan, or named twice. Paths are compared as text.
        bool known = std::any_of(ports_.begin(), ports_.end(), [&](auto& kv) { return kv.second.path == dev; });
        if (known)
            continue;
        std::set<unsigned> in_use;
        for (auto& [id, p] : ports_)
            in_use.insert(id);
        unsigned id = port_ids_->id_for(dev, in_use);
        add_port(id, port_kind_serial, dev, dev);
        log(log_info, "serial port %u: %s", id, dev.c_str());
    }
}

// Activity is reported for any received bytes; with no device loaded they are then dropped.
void server_t::on_port_data(unsigned id, const std::uint8_t* data, std::size_t n, double t)
{
    port_entry_t* p = find_port(id);
    if (!p)
        return;
    report_activity(*p, true);
    if (p->host)
        p->host->decode(data, n, t);
}

// Called from the idle handler set up in attach_io(), so the port may have been deleted since the
// status was raised. Clients are told of each status, but only a link that came up goes on to
// restart the device.
void server_t::on_port_status(unsigned id, bool open, const std::string& text)
{
    port_entry_t* p = find_port(id);
    if (!p)
        return;
    broadcast_event(id, ev_port_status, port_status_ev_t{open, text});
    // A link that (re)appears starts the device's conversation afresh.
    if (!port_life::link_up_status(text))
        return;
    // Cleared before init(), so that the new conversation does not start under a flag meant to
    // hold back the old one.
    p->restart_pending = false;
    if (p->host)
        p->host->init();
}

// The old device goes first, so after a failed load the port has no device at all. The returned
// text is empty on success, and the same reason is broadcast to the clients.
std::string server_t::load_device(port_entry_t& p, const std::string& type, const std::string& name)
{
    unload_device(p);
    if (type.empty() || type == "none") {
        // Removing the device also closes a real serial line. Pseudo-terminals and network ports
        // stay as they are.
        if (p.kind == port_kind_serial && !p.pty)
            close_serial(p);
        broadcast_event(p.id, ev_device_changed, device_changed_ev_t{"none", name, {}});
        return {};
    }
    vorn::deviceFactory_t* factory = plugins_.factory(type);
    std::string err;
    if (!factory) {
        err = "no plug-in for device type " + type;
    } else {
        auto host = std::make_unique<device_host_t>(*this, p.id, type, name, settings_file(p.id, type));
        // If create() fails, the host is destroyed at the end of this block and p.host stays
        // empty, which the test below takes as failure.
        if (host->create(*factory, err))
            p.host = std::move(host);
    }
    if (!p.host) {
        broadcast_event(p.id, ev_device_changed, device_changed_ev_t{type, name, err});
        return err;
    }
    // The queue follows the driver's own buffer size but is never below 4096 bytes: a driver
    // asking for 1000 gets 4096, one asking for 10000 gets 10000.
    if (p.io)
        p.io->set_queue_limit(std::max<std::size_t>(p.host->device()->output_buffer_size(), 4096));
    if (rot_sample_size_ > 0)
        p.host->set_rot_sample_size(rot_sample_size_);
    broadcast_event(p.id, ev_device_changed, device_changed_ev_t{type, name, {}});
    // the clients learn that the device has a CSV channel (a device just made
    // logs nothing yet)
    std::vector<std::uint8_t> states;
    encode_log_states(states, p, false);
    if (!states.empty())
        broadcast(states);
    log(log_info, "port %u: device %s \"%s\" loaded", p.id, type.c_str(), name.c_str());
    // A closed serial port gets its init() later, from open_serial(). An enabled network port is
    // initialised here even without a peer, and again by on_port_status() when the link comes up.
    if (port_open(p))
        p.host->init();
    return {};
}

void server_t::unload_device(port_entry_t& p)
{
    if (!p.host)
        return;
    // The host is shut down while it is still in the entry, and only then destroyed. The queue
    // limit set for this driver goes back to the default.
    p.host->shutdown();
    p.host.reset();
    if (p.io)
        p.io->set_queue_limit(port_t::default_queue_limit);
}

// The I/O object is made on the first open and used again on later ones. Clients get the
// configuration even if the open fails, followed in that case by a closed status with the reason.
std::string server_t::open_serial(port_entry_t& p)
{
    if (!p.io || !p.as_serial()) {
        attach_io(p, std::make_unique<serial_port_t>(p.path));
    }
    std::string err = p.as_serial()->open(p.serial_cfg);
    broadcast_event(p.id, ev_serial_config, p.serial_cfg);
    if (!err.empty()) {
        log(log_warning, "port %u: %s", p.id, err.c_str());
        broadcast_event(p.id, ev_port_status, port_status_ev_t{false, err});
        return err;
    }
    if (p.host) {
        // Repeated from load_device(), which cannot set the limit when the device is loaded before
        // the port has an I/O object.
        p.io->set_queue_limit(std::max<std::size_t>(p.host->device()->output_buffer_size(), 4096));
        p.host->init();
    }
    return {};
}

void server_t::close_serial(port_entry_t& p)
{
    if (p.as_serial() && p.as_serial()->is_open()) {
        p.as_serial()->close();
        broadcast_event(p.id, ev_port_status, port_status_ev_t{false, "Closed"});
    }
}

void server_t::apply_serial_cfg(port_entry_t& p, const serial_cfg_t& cfg)
{
    // Bytes already queued (the driver's own port command among them) leave
    // at the old settings; the PC side switches once they are on the line.
    unsigned id = p.id;
    p.reconfiguring = true;
    // The settings are copied and the port is found again by id, because the switch may run long
    // after this method has returned and the port may be gone by then. Until it runs,
    // `reconfiguring` stays set.
    auto switch_now = [this, id, cfg]() {
        port_entry_t* q = find_port(id);
        if (!q)
            return;
        q->reconfiguring = false;
        // Stored even if no serial object exists yet, so that a later open_serial() uses the new
        // settings.
        q->serial_cfg = cfg;
        if (serial_port_t* sp = q->as_serial()) {
            std::string err = sp->apply(cfg);
            if (!err.empty())
                log(log_warning, "port %u: %s", id, err.c_str());
        }
        broadcast_event(id, ev_serial_config, cfg);
    };
    // Waits at most the default 3000 ms of when_drained(), after which the switch is made even
    // with bytes unsent. With an empty queue and line it happens at once.
    if (p.io)
        p.io->when_drained(switch_now);
    else
        switch_now();
}

// Also serves to restart a port: the old transport is destroyed before the new one is made, so the
// two never exist together. An empty result means only that the transport was started; whether it
// connects is told later through its status.
std::string server_t::start_net(port_entry_t& p)
{
    p.io.reset();
    if (!p.net_cfg.enabled) {
        broadcast_event(p.id, ev_port_status, port_status_ev_t{false, "Closed"});
        return "disabled";
    }
    std::string why;
    auto io = make_net_port("port " + std::to_string(p.id), p.net_cfg, why);
    if (!io) {
        broadcast_event(p.id, ev_port_status, port_status_ev_t{false, why});
        return why;
    }
    // The plain pointer is kept because `io` is moved into the entry, and start() has to come
    // after attach_io() so that the statuses it raises are heard.
    net_port_t* raw = io.get();
    attach_io(p, std::move(io));
    raw->start(p.net_cfg);
    return {};
}

void server_t::delete_port(unsigned id)
{
    port_entry_t* p = find_port(id);
    if (!p)
        return;
    // The device is shut down while its port is still in the table. After the erase `p` is
    // invalid, so the rest uses the id alone.
    unload_device(*p);
    ports_.erase(id);
    // The other devices hear of it after the erase, so one that looks for the port in its handler
    // no longer finds it.
    for (auto& [oid, other] : ports_)
        if (other.host)
            other.host->handle_port_delete(id);
    std::vector<std::uint8_t> frame;
    encode_empty_event(frame, id, ev_port_deleted);
    broadcast(frame);
    log(log_info, "port %u deleted", id);
}

} // namespace hobrak
