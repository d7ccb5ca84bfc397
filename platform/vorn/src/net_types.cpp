#include "vorn/net_types.h"

#include "vorn/msg_codec.h"

namespace vorn {

ipaddr_str_t::ipaddr_str_t(std::uint32_t addr, unsigned port)
{
    text_ = std::to_string((addr >> 24) & 0xff) + "." + std::to_string((addr >> 16) & 0xff) + "."
            + std::to_string((addr >> 8) & 0xff) + "." + std::to_string(addr & 0xff);
    if (port != 0)
        text_ += ":" + std::to_string(port);
}

bool ip_addr_from_str(const std::string& text, std::uint32_t& addr)
{
    std::uint32_t result = 0;
    std::size_t i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (i >= text.size() || text[i] != '.')
                return false;
            ++i;
        }
        unsigned value = 0;
        std::size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
            value = value * 10 + static_cast<unsigned>(text[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255)
            return false;
        result = (result << 8) | value;
    }
    if (i != text.size())
        return false;
    addr = result;
    return true;
}

bool ethernet_cfg_t::operator==(const ethernet_cfg_t& o) const
{
    return address == o.address && netmask == o.netmask && gateway == o.gateway && dns1 == o.dns1
           && dns2 == o.dns2;
}

msg_encoder_t& operator<<(msg_encoder_t& e, ethernet_cfg_t v)
{
    return e << v.address << v.netmask << v.gateway << v.dns1 << v.dns2;
}

msg_decoder_t& operator>>(msg_decoder_t& d, ethernet_cfg_t& v)
{
    return d >> v.address >> v.netmask >> v.gateway >> v.dns1 >> v.dns2;
}

} // namespace vorn
