#include "log.h"
#include "net_port.h"

#include <cerrno>
#include <cstring>
#include <netinet/tcp.h>
#include <unistd.h>

namespace hobrak {

tcp_server_port_t::~tcp_server_port_t()
{
    drop_connection();
    listen_watch_.stop();
    if (listen_fd_ >= 0)
        ::close(listen_fd_);
}

std::string tcp_server_port_t::listening_text() const
{
    return "Listening on port " + std::to_string(port_);
}

void tcp_server_port_t::start(const vorn_wire::net_cfg_t& cfg)
{
    port_ = cfg.local_port;
    listen_fd_ = socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int one = 1;
    int zero = 0;
    sockaddr_in6 addr{};
    addr.sin6_family = AF_INET6;
    addr.sin6_port = htons(cfg.local_port);
    addr.sin6_addr = in6addr_any;
    if (listen_fd_ < 0 || setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0
        || setsockopt(listen_fd_, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero) != 0
        || bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 4) != 0) {
        log(log_warning, "%s: cannot listen on %u: %s", label().c_str(), cfg.local_port, std::strerror(errno));
        if (listen_fd_ >= 0)
            ::close(listen_fd_);
        listen_fd_ = -1;
        report_status(true, "Failed to acquire local port");
        return;
    }
    listen_watch_.start(listen_fd_, G_IO_IN, [this](GIOCondition) { on_accept(); });
    report_status(true, listening_text());
}

void tcp_server_port_t::on_accept()
{
    int c = accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (c < 0)
        return;
    // One receiver per port: a new connection replaces the old one.
    drop_connection();
    int one = 1;
    setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    conn_ = c;
    start_io(conn_);
    report_status(true, "Connected");
}

void tcp_server_port_t::drop_connection()
{
    if (conn_ < 0)
        return;
    stop_io();
    ::close(conn_);
    conn_ = -1;
}

void tcp_server_port_t::on_peer_gone(const std::string& why)
{
    log(log_info, "%s: client left (%s)", label().c_str(), why.c_str());
    drop_connection();
    report_status(true, listening_text());
}

} // namespace hobrak
