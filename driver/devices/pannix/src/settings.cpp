// Settings save and load: the settings the receiver reported are stored as
// device messages and replayed through the request handlers, one every
// settings-load period, once the receiver is connected. The single
// settings go through `stored_t` (settings_table.h); the correction
// sources, the serial ports and the numbered tables (outputs, Ethernet
// set-ups, virtual ports) follow them, in this order, in the save and the
// load alike.

#include "settings_table.h"

#include "devengine/keyed_settings.h"

#include <ZQConfig.h>

void FAM_DEVICE::settings_clear_received()
{
    cache.clear_received();
    correction_enables.clear();
    correction_max_ages.clear();
    serial_port_configs.clear();
    serial_rs232_modes.clear();
    outputs.clear();
    ethernet_configs.clear();
    ethernet_vcoms.clear();
}

void FAM_DEVICE::settings_reset()
{
    settings_clear_received();
    vorn::data_logger_t::settings_reset();
}

void FAM_DEVICE::save_receiver_settings(ZQConfig& cfg)
{
    family_settings::stored_t::save(*this, cfg);
    devengine::save_corr(cfg, correction_enables, correction_max_ages);
    devengine::save_serial_ports(cfg, serial_port_configs, serial_rs232_modes);
    devengine::merge_port_entries(outputs, cfg, "output");
    devengine::replace_numbered(ethernet_configs, cfg, "ethernet_config");
    // the virtual ports, read a row each
    devengine::save_row_table(ethernet_vcoms, cfg, "ethernet_vcom", rows_answered(row_ethvcom_eth1, row_ethvcom_eth8),
                              &FAM_MSG(ethernet_vcom)::port);
}

// Each stored output list goes after its port's outputs off; a stored
// Ethernet set-up carries source 0, the one the receiver's replies fill.
void FAM_DEVICE::collect_stored_settings(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q)
{
    auto queue = [&q](auto m) { q.push(std::move(m)); };
    family_settings::stored_t::load(cfg, q);
    devengine::load_corr<FAM_MSG(correction_enable), FAM_MSG(correction_max_age)>(cfg, q);
    devengine::load_serial_ports<FAM_MSG(serial_port_config), FAM_MSG(serial_rs232_mode)>(cfg, q);
    devengine::load_outputs<FAM_MSG(output), FAM_MSG(output_off)>(cfg, q);
    devengine::load_numbered<FAM_MSG(ethernet_config)>(cfg, "ethernet_config", [&q](auto m) {
        m->source = {};
        q.push(std::move(m));
    });
    devengine::load_numbered<FAM_MSG(ethernet_vcom)>(cfg, "ethernet_vcom", queue);
}
