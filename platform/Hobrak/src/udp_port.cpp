#include "log.h"
#include "net_port.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace hobrak {

udp_port_t::~udp_port_t()
{
    if (fd_ >= 0)
        stop_io();
    if (sock_ >= 0)
        ::close(sock_);
}

void udp_port_t::start(const vorn_wire::net_cfg_t& cfg)
{
    int family = AF_INET6;
    if (cfg.remote_host_given && cfg.remote_port_given) {
        if (!resolve_address(cfg.remote_host, cfg.remote_port, dest_, dest_len_)) {
            report_status(true, "Invalid config");
            return;
        }
        have_dest_ = true;
        family = dest_.ss_family;
    }
    sock_ = socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (sock_ < 0) {
        report_status(true, "Invalid config");
        return;
    }
    if (cfg.local_port_given) {
        int one = 1;
        setsockopt(sock_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_storage local{};
        socklen_t len;
        if (family == AF_INET) {
            auto& a = reinterpret_cast<sockaddr_in&>(local);
            a.sin_family = AF_INET;
            a.sin_port = htons(cfg.local_port);
            a.sin_addr.s_addr = htonl(INADDR_ANY);
            len = sizeof a;
        } else {
            int zero = 0;
            setsockopt(sock_, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero);
            auto& a = reinterpret_cast<sockaddr_in6&>(local);
            a.sin6_family = AF_INET6;
            a.sin6_port = htons(cfg.local_port);
            a.sin6_addr = in6addr_any;
            len = sizeof a;
        }
        if (bind(sock_, reinterpret_cast<sockaddr*>(&local), len) != 0) {
            ::close(sock_);
            sock_ = -1;
            report_status(true, "Failed to acquire local port");
            return;
        }
    }
    start_io(sock_);
    report_status(true, "Ready");
}

long udp_port_t::raw_write(const std::uint8_t* data, std::size_t n)
{
    if (!have_dest_) {
        errno = ENOTCONN;   // no one to send to until a datagram arrives
        return -1;
    }
    return static_cast<long>(sendto(fd_, data, n, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&dest_), dest_len_));
}

long udp_port_t::raw_read(std::uint8_t* buf, std::size_t n)
{
    sockaddr_storage from{};
    socklen_t len = sizeof from;
    long r = static_cast<long>(recvfrom(fd_, buf, n, 0, reinterpret_cast<sockaddr*>(&from), &len));
    if (r >= 0 && !have_dest_) {
        // answer whoever sends to us when no remote was configured
        dest_ = from;
        dest_len_ = len;
        have_dest_ = true;
    }
    if (r == 0) {
        errno = EAGAIN;   // an empty datagram is no end of stream
        return -1;
    }
    return r;
}

void udp_port_t::on_peer_gone(const std::string& why)
{
    // Datagram sockets have no peer to lose; report and carry on.
    log(log_warning, "%s: %s", label().c_str(), why.c_str());
}

} // namespace hobrak
