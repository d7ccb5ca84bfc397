#ifndef HOBRAK_NET_PORT_H
#define HOBRAK_NET_PORT_H

// Network ports: TCP client ("TCP Connect"), TCP server ("TCP Listen") and
// UDP. Each reports its link with the status texts the application knows:
// "Resolving hostname", "Connecting", "Connected", "Listening on port N",
// "Ready", "Invalid config", "No remote info given", "Failed to connect",
// "Failed to acquire local port", "No local port given".

#include "port.h"

#include "vorn-wire/server_protocol.h"

#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>

namespace hobrak {

class net_port_t : public port_t {
public:
    using port_t::port_t;
    // Starts the transport with the configuration (already checked).
    virtual void start(const vorn_wire::net_cfg_t& cfg) = 0;
};

// Creates the transport for a configuration's protocol; null with a status
// text in `why` when the configuration cannot work.
std::unique_ptr<net_port_t> make_net_port(const std::string& label, const vorn_wire::net_cfg_t& cfg,
                                          std::string& why);

// Resolves host:port to an IPv4 or IPv6 address; false when it cannot.
bool resolve_address(const std::string& host, std::uint16_t port, sockaddr_storage& out, socklen_t& len);

class tcp_client_port_t : public net_port_t {
public:
    using net_port_t::net_port_t;
    ~tcp_client_port_t() override;
    void start(const vorn_wire::net_cfg_t& cfg) override;
    static constexpr unsigned retry_ms = 2000;

protected:
    void on_peer_gone(const std::string& why) override;

private:
    void connect_now();
    void close_socket();
    void retry_later();
    vorn_wire::net_cfg_t cfg_;
    int sock_ = -1;
    fd_watch_t connect_watch_;
    timer_t retry_timer_;
};

class tcp_server_port_t : public net_port_t {
public:
    using net_port_t::net_port_t;
    ~tcp_server_port_t() override;
    void start(const vorn_wire::net_cfg_t& cfg) override;

protected:
    void on_peer_gone(const std::string& why) override;

private:
    void on_accept();
    void drop_connection();
    std::string listening_text() const;
    int listen_fd_ = -1;
    int conn_ = -1;
    std::uint16_t port_ = 0;
    fd_watch_t listen_watch_;
};

class udp_port_t : public net_port_t {
public:
    using net_port_t::net_port_t;
    ~udp_port_t() override;
    void start(const vorn_wire::net_cfg_t& cfg) override;

protected:
    void on_peer_gone(const std::string& why) override;
    long raw_write(const std::uint8_t* data, std::size_t n) override;
    long raw_read(std::uint8_t* buf, std::size_t n) override;
    bool chunk_atomic() const override { return true; }

private:
    int sock_ = -1;
    bool have_dest_ = false;
    sockaddr_storage dest_{};
    socklen_t dest_len_ = 0;
};

} // namespace hobrak

#endif
