// IP settings of the receiver's cable and Wi-Fi interfaces.

#include "misket_device.h"

#include "devengine/settings_entries.h"

void misket_device_t::handle_dev_ip_config(const misket::msg_t& m, list_t& out)
{
    using S = vorn::misket_ethernet_config_t;
    auto msg = std::make_unique<S>();
    const bool wifi = m.msg_id() == misket::msg_id_wifi_config;
    msg->source = wifi ? S::wifi : S::ethernet;
    const bool ok = wifi ? devengine::read_ip_config(misket::msg_wifi_config_t(m), *msg)
                         : devengine::read_ip_config(misket::msg_ethconfig_t(m), *msg);
    if (!ok)
        return;
    remove_query(wifi ? row_ethconfig_wifi : row_ethconfig_cable);
    ethernet_configs[msg->source] = *msg;
    out.push_back(msg.release());
}

void misket_device_t::handle_ui_ethernet_config(const vorn::misket_ethernet_config_t& m, list_t& out)
{
    auto set = [&](auto& b) {
        devengine::write_ip_config(m, b);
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
