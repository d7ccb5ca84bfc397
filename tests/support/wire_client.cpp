#include "wire_client.h"
#include "deadline.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace hobrak_test {

wire_client_t::~wire_client_t() { close(); }

// Connects within timeout_ms, retrying while the server is not there yet.
// The connect itself never blocks: a server whose listen queue is full (it
// cannot accept) makes the attempt fail with EAGAIN, not wait for ever.
std::string wire_client_t::connect(const std::string& socket_path, int timeout_ms)
{
    close();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socket_path.size() >= sizeof addr.sun_path)
        return "socket path too long";
    std::memcpy(addr.sun_path, socket_path.c_str(), socket_path.size() + 1);
    auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    std::string err = "time-out";
    for (;;) {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return std::strerror(errno);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            struct ucred cred;
            socklen_t len = sizeof cred;
            if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || cred.uid != getuid()) {
                ::close(fd);
                return "server runs as another user";
            }
            // the rest of the client reads and writes with poll and blocking calls
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            fd_ = fd;
            peer_closed_ = false;
            reader_ = vorn_wire::frame_reader_t();
            return {};
        }
        err = std::strerror(errno);
        ::close(fd);
        if (ms_left(deadline) == 0)
            return err;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void wire_client_t::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool wire_client_t::send_bytes(const std::vector<std::uint8_t>& bytes)
{
    std::size_t off = 0;
    while (fd_ >= 0 && off < bytes.size()) {
        ssize_t n = ::send(fd_, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        off += static_cast<std::size_t>(n);
    }
    return fd_ >= 0;
}

bool wire_client_t::send_frame(std::uint32_t route, const vorn_wire::msg_key_t& key,
                               const std::vector<std::uint8_t>& contents)
{
    std::vector<std::uint8_t> out;
    vorn_wire::encode_frame(out, route, key, contents.data(), contents.size());
    return send_bytes(out);
}

bool wire_client_t::request_empty(std::uint32_t route, vorn_wire::command_t type)
{
    std::vector<std::uint8_t> out;
    vorn_wire::encode_empty_request(out, route, type);
    return send_bytes(out);
}

bool wire_client_t::handshake(int timeout_ms, const std::string& name)
{
    vorn_wire::hello_req_t hello;
    hello.client_name = name;
    if (!request(vorn_wire::route_server, vorn_wire::req_hello, hello))
        return false;
    if (!wait_event(vorn_wire::ev_hello, timeout_ms))
        return false;
    if (!request_empty(vorn_wire::route_server, vorn_wire::req_report_init_ui))
        return false;
    return wait_event(vorn_wire::ev_initialized, timeout_ms).has_value();
}

bool wire_client_t::fill(int timeout_ms)
{
    if (fd_ < 0 || peer_closed_)
        return false;
    struct pollfd p{fd_, POLLIN, 0};
    int rc = poll(&p, 1, timeout_ms);
    if (rc <= 0)
        return false;
    std::uint8_t buf[65536];
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) {
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return true;
        peer_closed_ = true;
        return false;
    }
    reader_.feed(buf, static_cast<std::size_t>(n));
    while (auto f = reader_.next())
        history_.push_back(std::move(*f));
    return true;
}

std::optional<wire_client_t::frame_t> wire_client_t::next(int timeout_ms)
{
    auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    while (cursor_ >= history_.size()) {
        if (!fill(ms_left(deadline)) && (peer_closed_ || ms_left(deadline) == 0 || fd_ < 0))
            return std::nullopt;
    }
    return history_[cursor_++];
}

std::size_t wire_client_t::drain(int timeout_ms)
{
    const auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    while (cursor_ >= history_.size() && fill(ms_left(deadline))) {
    }
    while (fill(0)) {
    }
    const std::size_t n = history_.size() - cursor_;
    cursor_ = history_.size();
    return n;
}

std::optional<wire_client_t::frame_t> wire_client_t::wait_for(const pred_t& pred, int timeout_ms)
{
    auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        auto f = next(ms_left(deadline));
        if (!f)
            return std::nullopt;
        if (pred(*f))
            return f;
    }
}

std::optional<wire_client_t::frame_t> wire_client_t::wait_event(vorn_wire::event_t type, int timeout_ms,
                                                                std::uint32_t route, bool any_route)
{
    return wait_for(
        [&](const frame_t& f) {
            return f.key.category == vorn_wire::cat_event && f.key.type == type && (any_route || f.route == route);
        },
        timeout_ms);
}

bool wire_client_t::wait_closed(int timeout_ms)
{
    auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    while (!peer_closed_) {
        if (!fill(ms_left(deadline)) && !peer_closed_ && ms_left(deadline) == 0)
            return false;
        if (fd_ < 0)
            return false;
    }
    return true;
}

} // namespace hobrak_test
