#include "server.h"

#include "file_util.h"
#include "guard.h"
#include "log.h"
#include "net_port.h"
#include "pty_port.h"
#include "serial_port.h"

#include "vorn-wire/test_settings.h"

#include <glib-unix.h>
#include <csignal>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace hobrak {

pty_port_t* port_entry_t::as_pty() const { return pty ? static_cast<pty_port_t*>(io.get()) : nullptr; }

serial_port_t* port_entry_t::as_serial() const
{
    return !pty && kind == vorn_wire::port_kind_serial ? static_cast<serial_port_t*>(io.get()) : nullptr;
}

namespace {

// How long a client's frame may stay incomplete: HOBRAK_PARTIAL_FRAME_MS
// (tests only, 0.1 s to 10 min) lets a test on a busy machine reach the
// input budget before any frame times out.
static_assert(vorn_wire::partial_frame_ms.fallback == client_session_t::default_partial_ms,
              "the setting's default is the session's");
unsigned partial_frame_ms()
{
    return static_cast<unsigned>(vorn_wire::read_test_setting(vorn_wire::partial_frame_ms).value);
}

// One line for each test setting of the server and its drivers that is in
// force or refused: a setting left in the environment by accident shows.
void log_test_settings()
{
    for (const vorn_wire::test_setting_t* s : vorn_wire::server_test_settings) {
        const std::string line = vorn_wire::describe_test_setting(*s);
        if (!line.empty())
            log(log_warning, "%s", line.c_str());
    }
}

} // namespace

server_t::server_t(options_t opt)
    : opt_(std::move(opt)), partial_ms_(partial_frame_ms()),
      application_start_s_(vorn_wire::read_test_setting(vorn_wire::application_start_ms).value / 1000.0)
{
}

server_t::~server_t()
{
    if (loop_)
        g_main_loop_unref(loop_);
}

void server_t::send_error(client_session_t& s, std::uint32_t route, std::uint32_t request, const std::string& text)
{
    log(log_warning, "client %u: %s", s.id(), text.c_str());
    if (s.note_bad_request())
        send_event(s, route, vorn_wire::ev_error, vorn_wire::error_ev_t{request, text});
}

void server_t::broadcast(const std::vector<std::uint8_t>& frame)
{
    for (auto& [id, s] : sessions_)
        if (s->open() && s->initialized())
            s->send(frame);
}

int server_t::run()
{
    loop_ = g_main_loop_new(nullptr, FALSE);
    std::string err = start();
    if (!err.empty()) {
        log(log_error, "%s", err.c_str());
        stop();
        return 1;
    }
    g_main_loop_run(loop_);
    stop();
    return exit_code_;
}

void server_t::quit()
{
    if (loop_)
        g_main_loop_quit(loop_);
}

std::string server_t::start()
{
    vorn::set_entry_guard(&guard_entry);
    log_test_settings();
    std::string err = make_dirs(opt_.data_dir + "/hobrak/settings");
    if (!err.empty())
        return "data folder: " + err;
    port_ids_ = std::make_unique<port_ids_t>(opt_.data_dir + "/hobrak/port_ids");
    restore_wql_ip_config();
    plugins_.load_dir(opt_.plugin_dir);
    for (auto& dir : opt_.more_plugin_dirs)
        plugins_.load_dir(dir);
    err = add_pty_ports();
    if (!err.empty())
        return err;
    add_serial_ports();
    err = listener_.listen(opt_.socket_path, [this](int fd, uid_t) { on_accept(fd); });
    if (!err.empty())
        return "socket: " + err;
    log(log_info, "listening on %s (data folder %s)", opt_.socket_path.c_str(), opt_.data_dir.c_str());
    publish_pty_names();
    // Only one server runs on a data folder (it holds the socket now): the
    // temporary files of a save that was killed are nobody's any more.
    for (const char* sub : {"/hobrak", "/hobrak/settings"}) {
        unsigned n = remove_stale_temp_files(opt_.data_dir + sub);
        if (n)
            log(log_info, "removed %u temporary files left by an interrupted save in %s%s", n,
                opt_.data_dir.c_str(), sub);
    }
    std::printf("socket %s\n", opt_.socket_path.c_str());
    std::fflush(stdout);
    auto on_signal = [](gpointer self) -> gboolean {
        static_cast<server_t*>(self)->quit();
        return G_SOURCE_CONTINUE;
    };
    sigterm_ = g_unix_signal_add(SIGTERM, on_signal, this);
    sigint_ = g_unix_signal_add(SIGINT, on_signal, this);
    watch_starter();
    update_idle();
    input_timer_.start(1000, [this]() {
        report_inputs();
        check_kept_places();
        log_flush_repeats();
        return true;
    });
    return {};
}

void server_t::report_inputs()
{
    std::vector<bool> kinds;
    for (auto& [id, p] : ports_)
        if (p.host && p.host->take_new_inputs(kinds))
            broadcast_event(id, vorn_wire::ev_data_received, vorn_wire::data_received_ev_t{kinds});
}

// A server that exits when idle waits for the program that started it as
// long as it lives: that program may take any time to come on a busy machine.
void server_t::watch_starter()
{
    if (!opt_.exit_when_idle || opt_.started_by == 0)
        return;
    const pid_t pid = pid_t(opt_.started_by);
    std::string why;
    if (starter_.watch(pid, [this, pid] {
            log(log_info, "the program that started the server (process %d) is gone", int(pid));
            update_idle();
        }, why))
        log(log_info, "waiting for the program that started the server (process %d)", int(pid));
    else
        log(log_info, "%s (process %d)", why.c_str(), int(pid));
}

void server_t::stop()
{
    idle_timer_.stop();
    starter_.stop();
    input_timer_.stop();
    if (sigterm_)
        g_source_remove(sigterm_);
    if (sigint_)
        g_source_remove(sigint_);
    sigterm_ = sigint_ = 0;
    // the names go while the socket is still the server's, so none of a
    // server that starts next is removed
    pty_names_.withdraw();
    listener_.close();
    if (reap_source_)
        g_source_remove(reap_source_);
    reap_source_ = 0;
    stopping_ = true;
    for (auto& [id, s] : sessions_)
        s->close("server stops");
    sessions_.clear();
    for (auto& [id, p] : ports_)
        unload_device(p);
    ports_.clear();
    // run what the teardown queued (their handlers see stopping_ and only
    // free themselves)
    while (g_main_context_pending(nullptr))
        g_main_context_iteration(nullptr, FALSE);
    plugins_.unload_all();
}

void server_t::on_accept(int fd)
{
    // Too many connections that have not said hello: the oldest goes, so a
    // client that says hello at once always gets in.
    std::size_t pending = 0;
    client_session_t* oldest = nullptr;
    for (auto& [sid, s] : sessions_)
        if (s->open() && !s->identified() && pending++ == 0)
            oldest = s.get();
    if (pending >= max_pending_clients && oldest)
        oldest->close("too many connections without a hello");
    starter_.connected(peer_pid(fd));
    unsigned id = next_session_id_++;
    auto s = std::make_unique<client_session_t>(
        id, fd, [this](client_session_t& c, vorn_wire::frame_t& f) { on_frame(c, f); },
        [this](client_session_t& c, const std::string& why) { on_client_closed(c, why); }, &client_budget_,
        partial_ms_);
    sessions_[id] = std::move(s);
    log(log_info, "client %u connected", id);
    update_idle();
}

void server_t::on_client_closed(client_session_t& s, const std::string& why)
{
    unsigned id = s.id();
    if (stopping_)
        return;
    log(log_info, "client %u left: %s", id, why.c_str());
    // Locks die with the client that took them.
    for (auto& [pid, p] : ports_) {
        p.refused.erase(id);
        if (p.lock != vorn_wire::lock_none && p.lock_owner == id) {
            p.lock = vorn_wire::lock_none;
            p.lock_owner = 0;
            broadcast_event(pid, vorn_wire::ev_lock_state, vorn_wire::lock_t{vorn_wire::lock_none});
        }
    }
    // The session object may be in the middle of its own callback, and the
    // session map may be iterated: erase closed sessions from the main loop.
    if (reap_source_ == 0)
        reap_source_ = g_idle_add(
            [](gpointer data) -> gboolean {
                auto* self = static_cast<server_t*>(data);
                self->reap_source_ = 0;
                self->reap_sessions();
                return G_SOURCE_REMOVE;
            },
            this);
}

void server_t::reap_sessions()
{
    for (auto it = sessions_.begin(); it != sessions_.end();)
        it = it->second->open() ? std::next(it) : sessions_.erase(it);
    // what dropped clients held goes back to the system, not only to the heap
    malloc_trim(0);
    update_idle();
}

void server_t::update_idle()
{
    if (!opt_.exit_when_idle)
        return;
    bool any = false;
    for (auto& [id, s] : sessions_)
        any = any || s->open();
    if (any || starter_.waiting()) {
        idle_timer_.stop();
        return;
    }
    if (idle_timer_.active())
        return;
    idle_timer_.start(opt_.idle_ms, [this]() {
        log(log_info, "no client for %u ms; exiting", opt_.idle_ms);
        quit();
        return false;
    });
}

} // namespace hobrak
