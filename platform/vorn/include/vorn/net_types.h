#ifndef VORN_NET_TYPES_H
#define VORN_NET_TYPES_H

// IPv4 helpers and the Ethernet settings record the message sets carry.
// Addresses are held as host-order 32-bit numbers (a.b.c.d = a<<24 | ...).

#include <cstdint>
#include <string>

namespace vorn {

class msg_encoder_t;
class msg_decoder_t;

// Dotted-quad text of an address. The second argument is a port; when not
// 0 it is appended as ":port".
class ipaddr_str_t {
public:
    ipaddr_str_t(std::uint32_t addr, unsigned port);
    const char* c_str() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }

private:
    std::string text_;
};

// Parses a strict dotted quad ("192.168.0.1"): four decimal parts 0..255,
// nothing else. False (addr untouched) for any other text.
bool ip_addr_from_str(const std::string& text, std::uint32_t& addr);

struct ethernet_cfg_t {
    std::uint32_t address = 0;
    std::uint32_t netmask = 0;
    std::uint32_t gateway = 0;
    std::uint32_t dns1 = 0;
    std::uint32_t dns2 = 0;
    bool operator==(const ethernet_cfg_t& o) const;
    bool operator!=(const ethernet_cfg_t& o) const { return !(*this == o); }
};

msg_encoder_t& operator<<(msg_encoder_t& e, ethernet_cfg_t v);
msg_decoder_t& operator>>(msg_decoder_t& d, ethernet_cfg_t& v);

} // namespace vorn

#endif
