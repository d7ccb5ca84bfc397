#include "net_port.h"

#include <cstring>
#include <netdb.h>

namespace hobrak {

bool resolve_address(const std::string& host, std::uint16_t port, sockaddr_storage& out, socklen_t& len)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* res = nullptr;
    std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &res) != 0 || !res)
        return false;
    std::memcpy(&out, res->ai_addr, res->ai_addrlen);
    len = res->ai_addrlen;
    freeaddrinfo(res);
    return true;
}

std::unique_ptr<net_port_t> make_net_port(const std::string& label, const vorn_wire::net_cfg_t& cfg,
                                          std::string& why)
{
    using namespace vorn_wire;
    switch (cfg.protocol) {
    case net_udp:
        if (!cfg.local_port_given && !(cfg.remote_host_given && cfg.remote_port_given)) {
            why = "No remote info given";
            return nullptr;
        }
        return std::make_unique<udp_port_t>(label);
    case net_tcp_listen:
        if (!cfg.local_port_given) {
            why = "No local port given";
            return nullptr;
        }
        return std::make_unique<tcp_server_port_t>(label);
    case net_tcp_connect:
        if (!cfg.remote_host_given || !cfg.remote_port_given || cfg.remote_host.empty()) {
            why = "No remote info given";
            return nullptr;
        }
        return std::make_unique<tcp_client_port_t>(label);
    default:
        why = "Invalid config";
        return nullptr;
    }
}

} // namespace hobrak
