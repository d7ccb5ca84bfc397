#include "log.h"
#include "net_port.h"

#include <cerrno>
#include <cstring>
#include <netinet/tcp.h>
#include <unistd.h>

namespace hobrak {

tcp_client_port_t::~tcp_client_port_t()
{
    retry_timer_.stop();
    close_socket();
}

void tcp_client_port_t::start(const vorn_wire::net_cfg_t& cfg)
{
    cfg_ = cfg;
    connect_now();
}

void tcp_client_port_t::close_socket()
{
    connect_watch_.stop();
    if (fd_ >= 0)
        stop_io();
    if (sock_ >= 0) {
        ::close(sock_);
        sock_ = -1;
    }
}

void tcp_client_port_t::retry_later()
{
    retry_timer_.start(retry_ms, [this]() {
        connect_now();
        return false;
    });
}

void tcp_client_port_t::connect_now()
{
    close_socket();
    report_status(true, "Resolving hostname");
    sockaddr_storage addr;
    socklen_t len = 0;
    if (!resolve_address(cfg_.remote_host, cfg_.remote_port, addr, len)) {
        report_status(true, "Failed to connect");
        retry_later();
        return;
    }
    sock_ = socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (sock_ < 0) {
        report_status(true, "Failed to connect");
        retry_later();
        return;
    }
    if (cfg_.local_port_given && cfg_.local_port != 0) {
        int one = 1;
        setsockopt(sock_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_storage local{};
        local.ss_family = addr.ss_family;
        if (addr.ss_family == AF_INET)
            reinterpret_cast<sockaddr_in&>(local).sin_port = htons(cfg_.local_port);
        else
            reinterpret_cast<sockaddr_in6&>(local).sin6_port = htons(cfg_.local_port);
        if (bind(sock_, reinterpret_cast<sockaddr*>(&local), len) != 0) {
            close_socket();
            report_status(true, "Failed to acquire local port");
            retry_later();
            return;
        }
    }
    report_status(true, "Connecting");
    int rc = ::connect(sock_, reinterpret_cast<sockaddr*>(&addr), len);
    auto established = [this]() {
        int one = 1;
        setsockopt(sock_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        start_io(sock_);
        report_status(true, "Connected");
    };
    if (rc == 0) {
        established();
        return;
    }
    if (errno != EINPROGRESS) {
        close_socket();
        report_status(true, "Failed to connect");
        retry_later();
        return;
    }
    connect_watch_.start(sock_, GIOCondition(G_IO_OUT | G_IO_ERR | G_IO_HUP), [this, established](GIOCondition) {
        connect_watch_.stop();
        int err = 0;
        socklen_t l = sizeof err;
        getsockopt(sock_, SOL_SOCKET, SO_ERROR, &err, &l);
        if (err != 0) {
            close_socket();
            report_status(true, "Failed to connect");
            retry_later();
            return;
        }
        established();
    });
}

void tcp_client_port_t::on_peer_gone(const std::string& why)
{
    log(log_info, "%s: connection lost (%s)", label().c_str(), why.c_str());
    close_socket();
    report_status(true, "Connecting");
    retry_later();
}

} // namespace hobrak
