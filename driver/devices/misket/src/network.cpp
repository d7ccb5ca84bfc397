// IP settings of the receiver's cable and Wi-Fi interfaces.

#include "misket_device.h"

#include "vorn/net_types.h"

namespace {

template <class View>
bool fill_ip_config(const View& v, vorn::misket_ethernet_config_t& m)
{
    std::string mode;
    if (!v.get_mode(mode))
        return false;
    if (mode == View::mode_auto)
        m.use_dhcp = true;
    else if (mode == View::mode_manual)
        m.use_dhcp = false;
    else
        return false;
    unsigned a, n, g, d1, d2;
    if (!v.get_ip_address(a) || !v.get_netmask(n) || !v.get_gateway(g) || !v.get_dns1(d1) || !v.get_dns2(d2))
        return false;
    m.config.address = a, m.config.netmask = n, m.config.gateway = g, m.config.dns1 = d1, m.config.dns2 = d2;
    return true;
}

} // namespace

void misket_device_t::handle_dev_ip_config(const misket::msg_t& m, list_t& out)
{
    using S = vorn::misket_ethernet_config_t;
    auto msg = std::make_unique<S>();
    const bool wifi = m.msg_id() == misket::msg_id_wifi_config;
    msg->source = wifi ? S::wifi : S::ethernet;
    const bool ok = wifi ? fill_ip_config(misket::msg_wifi_config_t(m), *msg)
                         : fill_ip_config(misket::msg_ethconfig_t(m), *msg);
    if (!ok)
        return;
    remove_query(wifi ? row_ethconfig_wifi : row_ethconfig_cable);
    ethernet_configs[msg->source] = *msg;
    out.push_back(msg.release());
}

void misket_device_t::handle_ui_ethernet_config(const vorn::misket_ethernet_config_t& m, list_t& out)
{
    auto set = [&](auto& b) {
        if (m.use_dhcp) {
            b.set_auto();
        } else {
            const auto& c = m.config;
            b.set_manual(vorn::ipaddr_str_t(c.address, 0), vorn::ipaddr_str_t(c.netmask, 0),
                         vorn::ipaddr_str_t(c.gateway, 0), vorn::ipaddr_str_t(c.dns1, 0),
                         vorn::ipaddr_str_t(c.dns2, 0));
        }
        push_cmd_dev(b, out);
    };
    if (m.source == vorn::misket_ethernet_config_t::ethernet) {
        misket::build_ethconfig_t b(this);
        set(b);
        add_query(row_ethconfig_cable);
    } else {
        misket::build_wifi_config_t b(this);
        set(b);
        add_query(row_ethconfig_wifi);
    }
    profile_save_pending = true;
}
