#ifndef HOBRAK_TEST_WIRE_CLIENT_H
#define HOBRAK_TEST_WIRE_CLIENT_H

// A headless client of the device server for tests: connects to the local
// socket, sends requests and device messages, and waits for frames with a
// time-out. Every frame received is kept in history().

#include "vorn-wire/server_protocol.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hobrak_test {

class wire_client_t {
public:
    using frame_t = vorn_wire::frame_t;
    using pred_t = std::function<bool(const frame_t&)>;

    wire_client_t() = default;
    ~wire_client_t();
    wire_client_t(const wire_client_t&) = delete;
    wire_client_t& operator=(const wire_client_t&) = delete;

    // Connects, retrying until timeout_ms while the server starts; refuses a
    // server of another uid. Empty string on success.
    std::string connect(const std::string& socket_path, int timeout_ms = 5000);
    void close();
    bool is_open() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    bool send_bytes(const std::vector<std::uint8_t>& bytes);
    bool send_frame(std::uint32_t route, const vorn_wire::msg_key_t& key, const std::vector<std::uint8_t>& contents);
    template <typename T>
    bool request(std::uint32_t route, vorn_wire::command_t type, const T& payload)
    {
        std::vector<std::uint8_t> out;
        vorn_wire::encode_request(out, route, type, payload);
        return send_bytes(out);
    }
    bool request_empty(std::uint32_t route, vorn_wire::command_t type);

    // hello (with `name`) + report-init-UI, then waits for ev_initialized;
    // false on time-out or when the server closes the connection.
    bool handshake(int timeout_ms = 5000, const std::string& name = "wire test client");

    // The next frame not yet returned by next() or wait_for(), or nothing
    // after timeout_ms (or when the server closed the connection).
    std::optional<frame_t> next(int timeout_ms);
    // Waits up to timeout_ms for a new frame, then takes every frame that has
    // arrived: a loop that serves a receiver between calls keeps up with a
    // server that streams faster than one frame per turn. How many were taken.
    std::size_t drain(int timeout_ms);
    // Waits for the first new frame that matches; earlier frames that do
    // not match are passed over (they stay in history()).
    std::optional<frame_t> wait_for(const pred_t& pred, int timeout_ms);
    std::optional<frame_t> wait_event(vorn_wire::event_t type, int timeout_ms,
                                      std::uint32_t route = 0xffffffffu, bool any_route = true);
    // True when the server closes the connection within timeout_ms.
    bool wait_closed(int timeout_ms);

    const std::vector<frame_t>& history() const { return history_; }

private:
    bool fill(int timeout_ms);
    int fd_ = -1;
    vorn_wire::frame_reader_t reader_;
    std::vector<frame_t> history_;
    std::size_t cursor_ = 0;
    bool peer_closed_ = false;
};

} // namespace hobrak_test

#endif
