#ifndef HOBRAK_SERVER_H
#define HOBRAK_SERVER_H

// The device server: ports, the devices on them, the plug-ins, the local
// socket and its clients, all driven from one GLib main loop.

#include "client_session.h"
#include "device_host.h"
#include "options.h"
#include "plugin_loader.h"
#include "port.h"
#include "port_ids.h"
#include "pty_names.h"
#include "starter_watch.h"
#include "unix_listener.h"

#include "vorn-wire/server_protocol.h"

#include <glib.h>

#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace hobrak {

class pty_port_t;
class serial_port_t;
class net_port_t;

// One port of the server: identity, transport, device and lock.
struct port_entry_t {
    unsigned id = 0;
    std::uint8_t kind = vorn_wire::port_kind_serial;
    bool pty = false;
    std::string name;
    std::string path;                       // pty slave or serial device
    std::unique_ptr<port_t> io;             // null while a serial port is closed
    vorn_wire::serial_cfg_t serial_cfg;
    vorn_wire::net_cfg_t net_cfg;
    std::string desc;                       // network port description
    std::unique_ptr<device_host_t> host;    // null without a device
    unsigned loader = 0;                    // client that loaded the device
    std::set<unsigned> refused;             // clients whose last load here was refused
    std::uint8_t lock = vorn_wire::lock_none;
    unsigned lock_owner = 0;                // client id holding the lock
    bool reconfiguring = false;             // serial settings wait for the drain
    bool overflow_reported = false;
    bool restart_pending = false;           // the link came up; the device's restart is still to run
    double rx_reported = 0;                 // last activity reports (net ports)
    double tx_reported = 0;
    pty_port_t* as_pty() const;
    serial_port_t* as_serial() const;
};

class server_t : public host_owner_t {
public:
    // Clients served at once (those that said hello). The application is
    // a client that says hello with an application's name and then makes
    // the requests the application makes at its start (the events, the
    // almanacs, the rate-of-turn sample size); it never gives way. When
    // all places are taken, a newcomer with an application's name takes
    // one of application_reserve kept places beyond the limit, and keeps
    // it only by starting as the application does within
    // application_start_ms (HOBRAK_APPLICATION_START_MS for tests). When
    // none is free, or for any other newcomer, a client that holds nothing
    // (no device it loaded, no lock, so no upload or firmware job) gives
    // way, the one quiet longest first (quiet: no request beyond its hello
    // and the request for the events):
    // - to a newcomer with an application's name, whatever name it gave
    //   itself: at once when it never made a request of its own, after
    //   idle_give_way_s of quiet otherwise;
    // - to any other newcomer, after idle_give_way_s of quiet, unless it
    //   asked for the server's events.
    // Any other newcomer is refused.
    static constexpr std::size_t max_clients = 32;
    static constexpr std::size_t application_reserve = 4;
    static constexpr double idle_give_way_s = 1.0;
    // Connections that have not said hello yet, on top of the clients:
    // silent connections cannot lock the others out.
    static constexpr std::size_t max_pending_clients = 8;
    // Memory all clients together may hold (client_budget_t).
    static constexpr std::size_t client_out_budget = 128u * 1024u * 1024u;
    static constexpr std::size_t client_in_budget = 64u * 1024u * 1024u;

    explicit server_t(options_t opt);
    ~server_t() override;

    // Sets everything up and runs the main loop; the exit code.
    int run();
    void quit();

    // host_owner_t
    void route(unsigned port_id, vorn::msg_list_t& list, bool from_data_fanout) override;
    bool serial_cfg_of(unsigned port_id, vorn::port_cfg_t& cfg) override;
    bool net_cfg_of(unsigned port_id, vorn::net_port_cfg_t& cfg) override;
    std::string data_dir() const override { return opt_.data_dir; }
    almanacs_t& almanacs() override { return almanacs_; }
    unsigned rot_sample_size() const override { return rot_sample_size_; }
    void alarms_changed(unsigned port_id) override;

private:
    // set-up (server.cpp)
    std::string start();
    void stop();
    void on_accept(int fd);
    void on_client_closed(client_session_t& s, const std::string& why);
    void update_idle();
    void watch_starter();
    void reap_sessions();
    void report_inputs();
    void broadcast(const std::vector<std::uint8_t>& frame);
    template <typename T>
    void broadcast_event(std::uint32_t route, vorn_wire::event_t type, const T& payload);
    template <typename T>
    void send_event(client_session_t& s, std::uint32_t route, vorn_wire::event_t type, const T& payload);
    void send_error(client_session_t& s, std::uint32_t route, std::uint32_t request, const std::string& text);

    // requests (requests.cpp)
    void on_frame(client_session_t& s, vorn_wire::frame_t& f);

    // admission (admission.cpp)
    // Whether a client that says hello may join; closes a client that
    // gives way to it when that makes the place.
    bool admit_client(client_session_t& s);
    // A device the client loaded or a lock it holds.
    bool holds_port_or_lock(const client_session_t& s) const;
    // Whether `other` gives way to the newcomer `s` (quiet, holding nothing).
    bool gives_way(const client_session_t& other, const client_session_t& s) const;
    // Notes what a request shows of the client: its own work, a step of
    // the application's start.
    void note_request(client_session_t& s, const vorn_wire::frame_t& f);
    // Closes the clients in kept places that did not start as the
    // application does in time, while there are more than max_clients.
    void check_kept_places();
    // Tells the client why it goes, then closes it.
    void send_away(client_session_t& s, const std::string& why);
    void handle_request(client_session_t& s, vorn_wire::frame_t& f);
    void report_ports(client_session_t& s);
    void report_port(client_session_t* s, port_entry_t& p);

    // logging (log_requests.cpp)
    void do_log_config(client_session_t& s, port_entry_t& p, const vorn_wire::log_config_t& r);
    void do_csv_output_config(client_session_t& s, port_entry_t& p, const vorn_wire::csv_output_config_t& r);
    // Appends the events of the device's CSV output and, with `log_too`, of
    // its logging, as they are (those the device has).
    void encode_log_states(std::vector<std::uint8_t>& out, const port_entry_t& p, bool log_too) const;
    void do_load_device(client_session_t& s, port_entry_t& p, const vorn_wire::load_device_req_t& r);
    // The text refusing a client's device on a port that another device of
    // a connected client holds; empty when the port is free for it.
    std::string port_in_use(const client_session_t& s, const port_entry_t& p, const std::string& type,
                            const std::string& name) const;
    void do_configure_serial(client_session_t& s, port_entry_t& p, const vorn_wire::configure_serial_req_t& r);
    void do_configure_net(client_session_t& s, std::uint32_t route, const vorn_wire::configure_net_req_t& r, bool create);
    void do_lock(client_session_t& s, port_entry_t& p, std::uint8_t lock);
    void do_upload(client_session_t& s, port_entry_t& p, const std::string& data);
    void do_snapshot(client_session_t& s, std::uint32_t route, const vorn_wire::snapshot_req_t& r);
    // The ports (of `route`, or all) with their devices and port states.
    void write_device_table(std::ostream& os, std::uint32_t route, bool html) const;

    // ports (ports.cpp)
    std::string add_pty_ports();
    // Names the pseudo-terminal ports (once the socket is the server's) and
    // prints a "pty" line for each.
    void publish_pty_names();
    void add_serial_ports();
    port_entry_t& add_port(unsigned id, std::uint8_t kind, const std::string& name, const std::string& path);
    void attach_io(port_entry_t& p, std::unique_ptr<port_t> io);
    void on_port_status(unsigned id, bool open, const std::string& text);
    void on_port_data(unsigned id, const std::uint8_t* data, std::size_t n, double t);
    std::string load_device(port_entry_t& p, const std::string& type, const std::string& name);
    void unload_device(port_entry_t& p);
    std::string open_serial(port_entry_t& p);
    void close_serial(port_entry_t& p);
    void apply_serial_cfg(port_entry_t& p, const vorn_wire::serial_cfg_t& cfg);
    std::string start_net(port_entry_t& p);
    void delete_port(unsigned id);
    bool port_open(const port_entry_t& p) const;
    std::string settings_file(unsigned id, const std::string& type) const;
    port_entry_t* find_port(std::uint32_t id);

    // routing (router.cpp)
    void route_one(port_entry_t* p, unsigned port_id, std::unique_ptr<vorn::msg_t> m, bool from_fanout);
    void write_to_port(port_entry_t& p, const std::uint8_t* data, std::size_t n);
    // Tells the clients that a network port moved data, at most twice a
    // second per direction.
    void report_activity(port_entry_t& p, bool received);
    void send_msg_to_clients(unsigned port_id, const vorn::msg_t& m);
    // Appends the frame of a driver-side message; false when it cannot be
    // encoded.
    bool encode_msg_frame(unsigned port_id, const vorn::msg_t& m, std::vector<std::uint8_t>& frame);
    void send_almanacs(client_session_t& s, std::uint8_t constellation);

    // correction-server configuration (wql_ip.cpp)
    std::string wql_ip_kept_path() const;
    void restore_wql_ip_config();
    void read_wql_ip_config(client_session_t& s, const std::string& path);
    void report_wql_ip_config(client_session_t& s);

    options_t opt_;
    GMainLoop* loop_ = nullptr;
    int exit_code_ = 0;
    unix_listener_t listener_;
    pty_names_t pty_names_;
    client_budget_t client_budget_{client_out_budget, client_in_budget};
    unsigned partial_ms_;   // how long a client frame may stay incomplete
    double application_start_s_;   // how long a kept place waits for the application's start
    std::map<unsigned, std::unique_ptr<client_session_t>> sessions_;
    unsigned next_session_id_ = 1;
    std::map<unsigned, port_entry_t> ports_;
    std::unique_ptr<port_ids_t> port_ids_;
    plugin_loader_t plugins_;
    timer_t idle_timer_;
    starter_watch_t starter_;   // the program that started the server, until it connects
    timer_t input_timer_;   // reports new device input once a second
    unsigned rot_sample_size_ = 0;
    std::int32_t time_device_ = -1;   // port of the device that supplies time
    almanacs_t almanacs_;
    vorn_wire::wql_ip_config_ev_t wql_ip_;   // the configuration in use, and its file
    bool wql_ip_loaded_ = false;
    guint reap_source_ = 0;
    bool stopping_ = false;
    guint sigterm_ = 0;
    guint sigint_ = 0;
};

template <typename T>
inline void server_t::broadcast_event(std::uint32_t route, vorn_wire::event_t type, const T& payload)
{
    std::vector<std::uint8_t> frame;
    vorn_wire::encode_event(frame, route, type, payload);
    broadcast(frame);
}

template <typename T>
inline void server_t::send_event(client_session_t& s, std::uint32_t route, vorn_wire::event_t type, const T& payload)
{
    std::vector<std::uint8_t> frame;
    vorn_wire::encode_event(frame, route, type, payload);
    s.send(frame);
}

} // namespace hobrak

#endif
