#ifndef VORN_WIRE_SERVER_PROTOCOL_H
#define VORN_WIRE_SERVER_PROTOCOL_H

// Contents of the device server's own requests (category 1, types from 100)
// and events (category 2). Each payload is written field by field in the
// order given, with the primitives of codec.h; a reader ignores bytes after
// the fields it knows. The route word of the frame names the port a request
// or event is about; route_server for the server as a whole.
//
// Conversation:
//   client -> req_hello                      server -> ev_hello
//   client -> req_report_init_ui             server -> per port: ev_port_added,
//        ev_serial_config or ev_net_config, ev_port_status, ev_device_changed,
//        ev_lock_state; then ev_initialized
//   later ports come with ev_port_added, removed ones with ev_port_deleted.
//   Device messages (category 4) and data records (category 3) travel with
//   the port id as route, in both directions for device messages.
//   Feedback messages of the drivers (fw update state, percent, ...) reach
//   the clients with the key the driver gave them.
//   A request the server cannot serve is answered with ev_error.
//
// Payloads (request / event type: fields):
//   req_hello            hello_req_t:  u32 version, string client name
//   ev_hello             hello_ev_t:   u32 version, u32 pid, string server
//                                      version, string data path, u32 count
//                                      and that many strings: the device
//                                      type words the server's plug-ins serve
//   req_report_init_ui   (empty)
//   ev_initialized       initialized_ev_t: u32 pid
//   ev_port_added        port_added_ev_t: u8 kind (0 serial, 1 net), bool
//                        pseudo-terminal, string name, string device path
//                        (pty slave or tty; empty for net), string device
//                        type word, string device name
//   ev_port_deleted      (empty)
//   req_load_device      load_device_req_t: string type word ("none" or empty
//                        unloads), string device name
//   ev_device_changed    device_changed_ev_t: string type word, string device
//                        name, string error (empty when loaded)
//   req_configure_serial configure_serial_req_t: serial_cfg_t, bool auto-detect
//   ev_serial_config     serial_cfg_t: u32 speed, u8 char size (0 seven bits,
//                        1 eight), u8 parity (0 none, 1 odd, 2 even), u8 stop
//                        bits (0 one, 1 two), u8 flow (0 none, 1 RTS/CTS),
//                        bool use RTS
//   req_configure_net    configure_net_req_t: string type word, string device
//   req_create_net_port  name, string description, net_cfg_t
//                        (create: route = the new port's id)
//   ev_net_config        net_config_ev_t: string description, net_cfg_t
//                        net_cfg_t: bool enabled, bool local port given, bool
//                        remote port given, bool remote host given, u8
//                        protocol (0 UDP, 1 TCP Listen, 2 TCP Connect), u16
//                        local port, u16 remote port, string remote host
//   req_destroy_net_port (empty)
//   ev_port_status       port_status_ev_t: bool open, string status text
//   ev_activity          activity_ev_t: bool received, bool sent
//   req_lock             lock_t: u8 lock (0 release, 1 raw upload, 2 firmware)
//   ev_lock_state        lock_t: the port's lock after the request
//   req_upload_block     upload_block_req_t: string bytes (at most 64 KiB)
//   ev_upload_result     upload_result_ev_t: u8 status (0 written, 1 write
//                        error, 2 port not open, 3 not locked for upload)
//   req_save_device_settings, req_load_device_settings
//                        settings_file_req_t: string path
//   req_satellite_definitions settings_file_req_t: the correction-satellite
//                        definitions file (satdefs.h); ev_error when it is bad
//   req_snapshot         snapshot_req_t: string path, string title, bool html
//                        (route server: every device; route port: that one)
//   ev_snapshot_finished snapshot_finished_ev_t: bool ok, string path,
//                        string error
//   req_log_config       log_config_t: bool enabled, bool diagnostic (raw
//   ev_log_config        streams too), string folder (absolute), string base
//                        name, u8 new-file mode (0 daily, 1 hourly, 2 each
//                        start, 3 one fixed file "<folder>/<base name>"), u32
//                        auto-delete age in seconds (0 never; only files the
//                        server made in that folder, directory modes only),
//                        string error; the event gives the state the device
//                        is in after the request (enabled false when no file
//                        opened) and why it failed ("" when it did not); a
//                        client that joins gets it with the ports
//   req_csv_output_config csv_output_config_t: bool enabled, string path (the
//   ev_csv_output_config folder in modes 0 to 2, the file in mode 3), string
//                        base name, u8 new-file mode, u32 auto-delete age in
//                        seconds, u32 field mask (column i of the CSV row is
//                        written when bit min(i, 27) is set), string error;
//                        the event is the device's CSV channel as above, sent
//                        for every device that writes CSV rows when it is
//                        loaded and to a client that joins
//   ev_alarms            alarms_ev_t: u32 count, that many bools (general
//                        alarms), u32 count, that many bools (device alarms)
//   req_almanacs         almanacs_req_t: u8 constellation (0 GPS, 1 GLONASS,
//                        2 Galileo, 3 BeiDou, 4 SBAS, 255 all); answered with
//                        one almanac message (category 2, type ev_almanacs)
//                        per constellation: u8 constellation, u32 count, the
//                        entries (route_server)
//   req_auto_comms       flag_req_t: bool enable
//   req_rot_sample_size  rot_sample_size_t: u32 size (0 = query only)
//   ev_rot_sample_size   rot_sample_size_t: u32 size
//   ev_data_received     data_received_ev_t: u32 count, that many bools: per
//                        input kind of the device (0, 1, ...), whether new
//                        input of that kind arrived since the last report
//                        (sent at most once a second, only when one is set)
//   req_time_device      time_device_t: i32 port id of the device that supplies
//   ev_time_device       time (-1 none); the event reports the choice (also
//                        before ev_initialized)
//   ev_time_sync         time_sync_ev_t: double offset seconds (device time
//                        minus system time), double system time stamp
//   ev_error             error_ev_t: u32 request type (0 none), string text
//   req_correction_file  settings_file_req_t: the correction service's
//                        IP-server configuration (wql_ip_config.h); ev_error
//                        when it cannot be read or is bad (the one in use stays)
//   ev_wql_ip_config     wql_ip_config_ev_t: string path (the file last read),
//                        string identifier, u32 count, that many servers
//                        (string host, u16 port); to every client after a
//                        read, and before ev_initialized when one is in use

#include "vorn-wire/application_names.h"
#include "vorn-wire/codec.h"
#include "vorn-wire/frame.h"
#include "vorn-wire/ids.h"
#include "vorn-wire/wql_ip_config.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn_wire {

constexpr std::uint32_t server_protocol_version = 1;
constexpr std::size_t max_upload_block = 64u * 1024u;

enum port_kind_t : std::uint8_t { port_kind_serial = 0, port_kind_net = 1 };
enum net_protocol_t : std::uint8_t { net_udp = 0, net_tcp_listen = 1, net_tcp_connect = 2 };
enum port_lock_t : std::uint8_t { lock_none = 0, lock_raw_upload = 1, lock_firmware = 2 };
enum upload_status_t : std::uint8_t {
    upload_written = 0,
    upload_write_error = 1,
    upload_port_not_open = 2,
    upload_not_locked = 3,
};

struct hello_req_t {
    std::uint32_t version = server_protocol_version;
    std::string client_name;
};

struct hello_ev_t {
    std::uint32_t version = server_protocol_version;
    std::uint32_t pid = 0;
    std::string server_version;
    std::string data_path;
    std::vector<std::string> device_types;
};

struct initialized_ev_t {
    std::uint32_t pid = 0;
};

struct port_added_ev_t {
    std::uint8_t kind = port_kind_serial;
    bool pseudo_terminal = false;
    std::string name;
    std::string path;
    std::string device_type;
    std::string device_name;
};

struct load_device_req_t {
    std::string device_type;
    std::string device_name;
};

struct device_changed_ev_t {
    std::string device_type;
    std::string device_name;
    std::string error;
};

struct serial_cfg_t {
    std::uint32_t speed = 115200;
    std::uint8_t char_size = 1;
    std::uint8_t parity = 0;
    std::uint8_t stop_bits = 0;
    std::uint8_t flow = 0;
    bool use_rts = false;
    bool operator==(const serial_cfg_t& o) const
    {
        return speed == o.speed && char_size == o.char_size && parity == o.parity
            && stop_bits == o.stop_bits && flow == o.flow && use_rts == o.use_rts;
    }
};

struct configure_serial_req_t {
    serial_cfg_t cfg;
    bool auto_detect = false;
};

struct net_cfg_t {
    bool enabled = false;
    bool local_port_given = false;
    bool remote_port_given = false;
    bool remote_host_given = false;
    std::uint8_t protocol = net_tcp_connect;
    std::uint16_t local_port = 0;
    std::uint16_t remote_port = 0;
    std::string remote_host;
};

struct configure_net_req_t {
    std::string device_type;
    std::string device_name;
    std::string desc;
    net_cfg_t cfg;
};

struct net_config_ev_t {
    std::string desc;
    net_cfg_t cfg;
};

struct port_status_ev_t {
    bool open = false;
    std::string text;
};

struct activity_ev_t {
    bool received = false;
    bool sent = false;
};

struct lock_t {
    std::uint8_t lock = lock_none;
};

struct upload_block_req_t {
    std::string data;
};

struct upload_result_ev_t {
    std::uint8_t status = upload_written;
};

struct settings_file_req_t {
    std::string path;
};

struct snapshot_req_t {
    std::string path;
    std::string title;
    bool html = true;
};

struct snapshot_finished_ev_t {
    bool ok = false;
    std::string path;
    std::string error;
};

struct log_config_t {
    bool enabled = false;
    bool diagnostic = false;
    std::string directory;
    std::string base_name;
    std::uint8_t new_file_mode = 3;
    std::uint32_t delete_age = 0;
    std::string error{};
};

struct csv_output_config_t {
    bool enabled = false;
    std::string path;
    std::string base_name;
    std::uint8_t new_file_mode = 3;
    std::uint32_t delete_age = 0;
    std::uint32_t fields = 0xffffffffu;
    std::string error{};
};

struct alarms_ev_t {
    std::vector<bool> general;
    std::vector<bool> device;
};

struct almanacs_req_t {
    std::uint8_t constellation = 255;
};

struct flag_req_t {
    bool enable = false;
};

struct rot_sample_size_t {
    std::uint32_t size = 0;
};

struct data_received_ev_t {
    std::vector<bool> kinds;
};

struct time_device_t {
    std::int32_t port_id = -1;
};

struct time_sync_ev_t {
    double offset = 0;
    double system_time = 0;
};

struct error_ev_t {
    std::uint32_t request = 0;
    std::string text;
};

struct wql_ip_config_ev_t {
    std::string path;
    wql_ip_config_t config;
};

// ---- payload fields -----------------------------------------------------------
//
// Each payload names its fields once, in wire order; the same walk writes and
// reads them. A string may carry the longest length a reader accepts.

inline void encode_flags(writer_t& w, const std::vector<bool>& flags)
{
    w.put_u32(static_cast<std::uint32_t>(flags.size()));
    for (bool b : flags)
        w.put_bool(b);
}
inline void decode_flags(reader_t& r, std::vector<bool>& flags)
{
    std::uint32_t n = r.get_count(1);
    flags.assign(n, false);
    for (std::uint32_t i = 0; i < n; ++i)
        flags[i] = r.get_bool();
}

inline void encode_words(writer_t& w, const std::vector<std::string>& words)
{
    w.put_u32(static_cast<std::uint32_t>(words.size()));
    for (const std::string& s : words)
        w.put_string(s);
}
inline void decode_words(reader_t& r, std::vector<std::string>& words)
{
    std::uint32_t n = r.get_count(4);
    words.clear();
    for (std::uint32_t i = 0; i < n; ++i)
        words.push_back(r.get_string());
}

namespace detail {

struct put_fields_t {
    writer_t& w;
    void operator()(std::uint8_t x) { w.put_u8(x); }
    void operator()(std::uint16_t x) { w.put_u16(x); }
    void operator()(std::uint32_t x) { w.put_u32(x); }
    void operator()(std::int32_t x) { w.put_i32(x); }
    void operator()(bool x) { w.put_bool(x); }
    void operator()(double x) { w.put_double(x); }
    void operator()(const std::string& x, std::uint32_t = 0) { w.put_string(x); }
    void operator()(const std::vector<bool>& x) { encode_flags(w, x); }
    void operator()(const std::vector<std::string>& x) { encode_words(w, x); }
    template <typename T>
    void operator()(const T& x) { encode(w, x); }
};

struct get_fields_t {
    reader_t& r;
    void operator()(std::uint8_t& x) { x = r.get_u8(); }
    void operator()(std::uint16_t& x) { x = r.get_u16(); }
    void operator()(std::uint32_t& x) { x = r.get_u32(); }
    void operator()(std::int32_t& x) { x = r.get_i32(); }
    void operator()(bool& x) { x = r.get_bool(); }
    void operator()(double& x) { x = r.get_double(); }
    void operator()(std::string& x, std::uint32_t max = max_string_size) { x = r.get_string(max); }
    void operator()(std::vector<bool>& x) { decode_flags(r, x); }
    void operator()(std::vector<std::string>& x) { decode_words(r, x); }
    template <typename T>
    void operator()(T& x) { decode(r, x); }
};

} // namespace detail

// encode() and decode() of payload T from its list of fields f(v.field[, max]).
#define VORN_WIRE_PAYLOAD(T, ...)                                 \
    template <typename F, typename V>                             \
    inline void walk_##T(F& f, V& v)                              \
    {                                                             \
        __VA_ARGS__;                                              \
    }                                                             \
    inline void encode(writer_t& w, const T& v)                   \
    {                                                             \
        detail::put_fields_t f{w};                                \
        walk_##T(f, v);                                           \
    }                                                             \
    inline void decode(reader_t& r, T& v)                         \
    {                                                             \
        detail::get_fields_t f{r};                                \
        walk_##T(f, v);                                           \
    }

VORN_WIRE_PAYLOAD(hello_req_t, f(v.version); f(v.client_name))

VORN_WIRE_PAYLOAD(hello_ev_t, f(v.version); f(v.pid); f(v.server_version); f(v.data_path); f(v.device_types))

VORN_WIRE_PAYLOAD(initialized_ev_t, f(v.pid))

VORN_WIRE_PAYLOAD(port_added_ev_t, f(v.kind); f(v.pseudo_terminal); f(v.name); f(v.path); f(v.device_type); f(v.device_name))

VORN_WIRE_PAYLOAD(load_device_req_t, f(v.device_type); f(v.device_name))

VORN_WIRE_PAYLOAD(device_changed_ev_t, f(v.device_type); f(v.device_name); f(v.error))

VORN_WIRE_PAYLOAD(serial_cfg_t, f(v.speed); f(v.char_size); f(v.parity); f(v.stop_bits); f(v.flow); f(v.use_rts))

VORN_WIRE_PAYLOAD(configure_serial_req_t, f(v.cfg); f(v.auto_detect))

VORN_WIRE_PAYLOAD(net_cfg_t, f(v.enabled); f(v.local_port_given); f(v.remote_port_given); f(v.remote_host_given); f(v.protocol); f(v.local_port); f(v.remote_port); f(v.remote_host, 1024))

VORN_WIRE_PAYLOAD(configure_net_req_t, f(v.device_type); f(v.device_name); f(v.desc); f(v.cfg))

VORN_WIRE_PAYLOAD(net_config_ev_t, f(v.desc); f(v.cfg))

VORN_WIRE_PAYLOAD(port_status_ev_t, f(v.open); f(v.text))

VORN_WIRE_PAYLOAD(activity_ev_t, f(v.received); f(v.sent))

VORN_WIRE_PAYLOAD(lock_t, f(v.lock))

VORN_WIRE_PAYLOAD(upload_block_req_t, f(v.data, max_upload_block))

VORN_WIRE_PAYLOAD(upload_result_ev_t, f(v.status))

VORN_WIRE_PAYLOAD(settings_file_req_t, f(v.path, 4096))

VORN_WIRE_PAYLOAD(snapshot_req_t, f(v.path, 4096); f(v.title); f(v.html))

VORN_WIRE_PAYLOAD(snapshot_finished_ev_t, f(v.ok); f(v.path); f(v.error))

VORN_WIRE_PAYLOAD(log_config_t, f(v.enabled); f(v.diagnostic); f(v.directory, 4096); f(v.base_name, 1024);
                  f(v.new_file_mode); f(v.delete_age); f(v.error, 4096))

VORN_WIRE_PAYLOAD(csv_output_config_t, f(v.enabled); f(v.path, 4096); f(v.base_name, 1024); f(v.new_file_mode);
                  f(v.delete_age); f(v.fields); f(v.error, 4096))


VORN_WIRE_PAYLOAD(alarms_ev_t, f(v.general); f(v.device))

VORN_WIRE_PAYLOAD(almanacs_req_t, f(v.constellation))

VORN_WIRE_PAYLOAD(flag_req_t, f(v.enable))

VORN_WIRE_PAYLOAD(rot_sample_size_t, f(v.size))

VORN_WIRE_PAYLOAD(data_received_ev_t, f(v.kinds))

VORN_WIRE_PAYLOAD(time_device_t, f(v.port_id))

VORN_WIRE_PAYLOAD(time_sync_ev_t, f(v.offset); f(v.system_time))

VORN_WIRE_PAYLOAD(error_ev_t, f(v.request); f(v.text))

inline void encode(writer_t& w, const wql_ip_config_ev_t& v)
{
    w.put_string(v.path);
    w.put_string(v.config.config_id);
    w.put_u32(static_cast<std::uint32_t>(v.config.servers.size()));
    for (const wql_ip_server_t& s : v.config.servers) {
        w.put_string(s.host);
        w.put_u16(s.port);
    }
}
inline void decode(reader_t& r, wql_ip_config_ev_t& v)
{
    v.path = r.get_string(4096);
    v.config.config_id = r.get_string(max_wql_ip_id_length);
    const std::uint32_t n = r.get_count(6);  // an empty host and a port
    if (n > max_wql_ip_servers)
        throw wire_error("too many correction servers");
    v.config.servers.assign(n, wql_ip_server_t{});
    for (wql_ip_server_t& s : v.config.servers) {
        s.host = r.get_string(256);
        s.port = r.get_u16();
    }
}

#undef VORN_WIRE_PAYLOAD

// ---- whole payloads and frames ---------------------------------------------

template <typename T>
std::vector<std::uint8_t> payload_bytes(const T& v)
{
    std::vector<std::uint8_t> out;
    writer_t w(out);
    encode(w, v);
    return out;
}

// Decodes a payload from a frame's contents; throws wire_error when short.
template <typename T>
T payload_from(const std::vector<std::uint8_t>& contents)
{
    T v{};
    reader_t r(contents.data(), contents.size());
    decode(r, v);
    return v;
}

// Appends a request frame (category 1) with an encoded payload.
template <typename T>
void encode_request(std::vector<std::uint8_t>& out, std::uint32_t route, command_t type, const T& v)
{
    auto bytes = payload_bytes(v);
    encode_frame(out, route, msg_key_t{cat_command, type, reserved_default}, bytes.data(), bytes.size());
}

inline void encode_empty_request(std::vector<std::uint8_t>& out, std::uint32_t route, command_t type)
{
    encode_frame(out, route, msg_key_t{cat_command, type, reserved_default}, nullptr, 0);
}

// Appends an event frame (category 2) with an encoded payload.
template <typename T>
void encode_event(std::vector<std::uint8_t>& out, std::uint32_t route, event_t type, const T& v)
{
    auto bytes = payload_bytes(v);
    encode_frame(out, route, msg_key_t{cat_event, type, reserved_default}, bytes.data(), bytes.size());
}

inline void encode_empty_event(std::vector<std::uint8_t>& out, std::uint32_t route, event_t type)
{
    encode_frame(out, route, msg_key_t{cat_event, type, reserved_default}, nullptr, 0);
}

inline bool is_request(const frame_t& f, command_t type)
{
    return f.key.category == cat_command && f.key.type == type;
}

inline bool is_event(const frame_t& f, event_t type)
{
    return f.key.category == cat_event && f.key.type == type;
}

} // namespace vorn_wire

#endif
