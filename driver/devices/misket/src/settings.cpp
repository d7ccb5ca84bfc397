// Settings save and load: the receiver settings the receiver reported are
// stored as device messages and replayed through the request handlers, one
// every settings-load period, once the receiver is connected. The single
// settings go through the settings table; the per-source correction
// settings, the per-port serial settings and the numbered tables (outputs,
// IP settings, virtual ports) are walked here.

#include "settings_table.h"

#include "devengine/keyed_settings.h"
#include "misket_msg/settings.h"

#include <ZQConfig.h>


// The replies of the table's settings (their requests: settings_requests.cpp).
bool misket_device_t::handle_setting_reply(const misket::msg_t& m, list_t& out)
{
    return misket_settings::table_t::reply(*this, m, out);
}

void misket_device_t::settings_reset()
{
    settings_clear_received();
    vorn::data_logger_t::settings_reset();
}

void misket_device_t::save_receiver_settings(ZQConfig& cfg)
{
    misket_settings::table_t::save(*this, cfg);
    settings_save_corr(cfg);
    // serial settings of COM1 .. COM4, then their RS-232 modes
    devengine::save_serial_ports(cfg, serial_port_configs, serial_rs232_modes);
    // Of a table nothing was reported of since the link came up, or not
    // yet every row, the store keeps the entries not reported; of the
    // output lists, so does every port not listed yet. An IP-settings
    // entry keeps its interface, so a Wi-Fi entry goes back to the Wi-Fi
    // interface; a virtual-port entry carries its port.
    using ip_t = vorn::misket_ethernet_config_t;
    using vcom_t = vorn::misket_ethernet_vcom_t;
    devengine::merge_port_entries(outputs, cfg, "output");
    devengine::save_row_table(ethernet_configs, cfg, "ethernet_config",
                              rows_answered(row_ethconfig_cable, row_ethconfig_wifi), &ip_t::source);
    devengine::save_row_table(ethernet_vcoms, cfg, "ethernet_vcom", rows_answered(row_ethvcom_eth1, row_ethvcom_eth8),
                              &vcom_t::port);
}

void misket_device_t::collect_stored_settings(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q)
{
    misket_settings::table_t::load(cfg, q);
    settings_load_corr(cfg, q);
    devengine::load_serial_ports<vorn::misket_serial_port_config_t, vorn::misket_serial_rs232_mode_t>(cfg, q);
    devengine::load_outputs<vorn::misket_output_t, vorn::misket_output_off_t>(cfg, q);
    auto push = [&q](auto m) { q.push(std::move(m)); };
    devengine::load_numbered<vorn::misket_ethernet_config_t>(cfg, "ethernet_config", push);
    devengine::load_numbered<vorn::misket_ethernet_vcom_t>(cfg, "ethernet_vcom", push);
}

// The enable and maximum age of each correction source, under the source's
// name; a loaded StarFire enable takes the internal source.
void misket_device_t::settings_save_corr(ZQConfig& cfg) const
{
    devengine::save_corr(cfg, correction_enables, correction_max_ages);
}

void misket_device_t::settings_load_corr(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q)
{
    devengine::load_corr<vorn::misket_correction_enable_t, vorn::misket_correction_max_age_t>(cfg, q);
}
