// Settings save and load: the settings the receiver reported are stored as
// device messages and replayed through the request handlers, one every
// settings-load period, once the receiver is connected.

#include "settings_table.h"

#include <ZQConfig.h>

void FAM_DEVICE::settings_clear_received()
{
    cache.clear_received();
    outputs.clear();
    serial_port_configs.clear();
    serial_rs232_modes.clear();
    ethernet_configs.clear();
    ethernet_vcoms.clear();
    correction_enables.clear();
    correction_max_ages.clear();
}

void FAM_DEVICE::settings_reset()
{
    settings_clear_received();
    vorn::data_logger_t::settings_reset();
}

bool FAM_DEVICE::settings_save(ZQConfig& cfg)
{
    family_settings::table_t::save(*this, cfg);
    return true;
}

void FAM_DEVICE::collect_stored_settings(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q)
{
    family_settings::table_t::load(cfg, q);
}
