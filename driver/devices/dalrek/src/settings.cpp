// Settings save and load: the settings the receiver reported are stored as
// device messages and replayed through the request handlers, one every
// settings-load period, once the receiver is connected. The single
// settings go through the tables of settings_table.h (the save and the
// load each in their own order); the per-source correction settings, the
// serial settings of COM1 and COM2 and the numbered tables (outputs,
// virtual ports) are walked here.

#include "settings_table.h"

#include "devengine/keyed_settings.h"

#include <ZQConfig.h>

namespace {

const char* const com_port_prefixes[] = {"com1_", "com2_"};

} // namespace

void dalrek_device_t::settings_clear_received()
{
    cache.clear_received();
    corr_enables.clear();
    corr_ages.clear();
    port_comms.clear();
    outputs.clear();
    eth_vcoms.clear();
}

void dalrek_device_t::settings_reset()
{
    settings_clear_received();
    vorn::data_logger_t::settings_reset();
}

void dalrek_device_t::save_receiver_settings(ZQConfig& cfg)
{
    dalrek_settings::save_order_t::save(*this, cfg);
    devengine::save_corr(cfg, corr_enables, corr_ages);
    for (unsigned port = 0; port < std::size(com_port_prefixes); ++port)
        if (auto it = port_comms.find(port); it != port_comms.end())
            it->second.set_cfg(cfg, com_port_prefixes[port]);
    // of a table not reported whole since the link came up the store keeps what was not reported
    devengine::merge_port_entries(outputs, cfg, "output");
    devengine::save_row_table(eth_vcoms, cfg, "eth_vcom", rows_answered(row_ethvcom_eth1, row_ethvcom_eth4),
                              &vorn::dalrek_eth_vcom_t::port);
}

// The load order: the first settings, L1 fallback always off, the geoid
// and GGA settings, the correction sources, the antenna and RTK settings,
// the serial settings, the rest, then each output list after its port's
// outputs off, then the virtual ports.
void dalrek_device_t::collect_stored_settings(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q)
{
    using namespace dalrek_settings;
    load_first_t::load(cfg, q);
    auto l1 = std::make_unique<vorn::dalrek_l1_fallback_t>();
    l1->reset();
    q.push(std::move(l1));
    load_geoid_t::load(cfg, q);
    devengine::load_corr<vorn::dalrek_corr_enable_t, vorn::dalrek_corr_age_t>(cfg, q);
    load_position_t::load(cfg, q);
    for (unsigned port = 0; port < std::size(com_port_prefixes); ++port) {
        auto m = std::make_unique<vorn::dalrek_port_comms_t>();
        m->port = static_cast<vorn::dalrek_port_t>(port);
        if (m->load_cfg(cfg, com_port_prefixes[port]))
            q.push(std::move(m));
    }
    load_rest_t::load(cfg, q);
    devengine::load_outputs<vorn::dalrek_output_t, vorn::dalrek_output_off_t>(cfg, q);
    devengine::load_numbered<vorn::dalrek_eth_vcom_t>(cfg, "eth_vcom", [&q](auto m) { q.push(std::move(m)); });
}
