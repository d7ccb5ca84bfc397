// Settings save and load: the receiver settings the receiver reported are
// stored as device messages and replayed through the request handlers, one
// every settings-load period, once the receiver is connected. The single
// settings go through the settings table; the per-source correction
// settings, the per-port serial settings and the numbered tables (outputs,
// IP settings, virtual ports) are walked here.

#include "settings_table.h"

#include "misket_msg/settings.h"

#include <ZQConfig.h>

#include <array>
#include <cctype>

namespace {

const char* const numbered_tables[] = {"output", "ethernet_config", "ethernet_vcom"};
const std::array<std::string, 4> serial_port_prefixes = {"com1_", "com2_", "com3_", "com4_"};

// True for a key of a numbered table entry ("output3_...").
bool numbered_key(const std::string& key)
{
    for (const char* t : numbered_tables) {
        const std::string p = t;
        if (key.size() > p.size() && key.compare(0, p.size(), p) == 0
            && std::isdigit(static_cast<unsigned char>(key[p.size()])))
            return true;
    }
    return false;
}

std::string numbered(const char* table, unsigned i) { return table + std::to_string(i) + "_"; }

} // namespace

template <class M>
static std::unique_ptr<vorn::msg_t> load_settings_msg(ZQConfig& cfg, const std::string& prefix)
{
    auto m = std::make_unique<M>();
    if (!m->load_cfg(cfg, prefix))
        return nullptr;
    return m;
}

// A per-port setting of a serial port, stored under the port's prefix.
template <class M>
static std::unique_ptr<vorn::msg_t> load_port_msg(ZQConfig& cfg, unsigned port)
{
    auto m = std::make_unique<M>();
    m->port = static_cast<vorn::misket_port_t>(port);
    if (!m->load_cfg(cfg, serial_port_prefixes[port]))
        return nullptr;
    return m;
}

// The settings of the table: replies, requests (or replayed settings).
bool misket_device_t::handle_setting_reply(const misket::msg_t& m, list_t& out)
{
    return misket_settings::table_t::reply(*this, m, out);
}

bool misket_device_t::handle_setting_request(vorn::msg_t& m, list_t& out)
{
    return misket_settings::table_t::request(*this, m, out);
}

void misket_device_t::settings_reset()
{
    settings_clear_received();
    vorn::data_logger_t::settings_reset();
}

bool misket_device_t::settings_save(ZQConfig& cfg)
{
    // Entries of an earlier save that the receiver no longer reports would
    // be replayed on the next load: drop the numbered tables first.
    std::vector<std::string> stale;
    for (const auto& e : cfg.entries())
        if (numbered_key(e.key))
            stale.push_back(e.key);
    for (const auto& k : stale)
        cfg.remove(k);

    misket_settings::table_t::save(*this, cfg);
    settings_save_corr(cfg);
    // serial settings of COM1 .. COM4, then their RS-232 modes
    for (unsigned port = 0; port < serial_port_prefixes.size(); ++port)
        if (serial_port_configs.count(port))
            serial_port_configs.at(port).set_cfg(cfg, serial_port_prefixes[port]);
    for (unsigned port = 0; port < serial_port_prefixes.size(); ++port)
        if (serial_rs232_modes.count(port))
            serial_rs232_modes.at(port).set_cfg(cfg, serial_port_prefixes[port]);
    unsigned i = 0;
    for (const auto& kv : outputs)
        kv.second.set_cfg(cfg, numbered("output", i++));
    // An IP-settings entry keeps its interface, so a Wi-Fi entry goes back
    // to the Wi-Fi interface.
    i = 0;
    for (const auto& kv : ethernet_configs)
        kv.second.set_cfg(cfg, numbered("ethernet_config", i++));
    // a virtual-port entry carries its port in its own keys
    i = 0;
    for (const auto& kv : ethernet_vcoms)
        kv.second.set_cfg(cfg, numbered("ethernet_vcom", i++));
    return true;
}

void misket_device_t::collect_stored_settings(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q)
{
    misket_settings::table_t::load(cfg, q);
    settings_load_corr(cfg, q);
    for (unsigned port = 0; port < serial_port_prefixes.size(); ++port) {
        if (auto m = load_port_msg<vorn::misket_serial_port_config_t>(cfg, port))
            q.push(std::move(m));
        if (auto m = load_port_msg<vorn::misket_serial_rs232_mode_t>(cfg, port))
            q.push(std::move(m));
    }
    for (unsigned i = 0;; ++i) {
        auto m = load_settings_msg<vorn::misket_output_t>(cfg, numbered("output", i));
        if (!m)
            break;
        auto off = std::make_unique<vorn::misket_output_off_t>();
        off->port = static_cast<vorn::misket_output_t&>(*m).port;
        q.push(std::move(off));
        q.push(std::move(m));
    }
    for (unsigned i = 0;; ++i) {
        auto m = load_settings_msg<vorn::misket_ethernet_config_t>(cfg, numbered("ethernet_config", i));
        if (!m)
            break;
        q.push(std::move(m));
    }
    for (unsigned i = 0;; ++i) {
        auto m = load_settings_msg<vorn::misket_ethernet_vcom_t>(cfg, numbered("ethernet_vcom", i));
        if (!m)
            break;
        q.push(std::move(m));
    }
}

// The enable and maximum age of each correction source, under the source's
// name; a loaded StarFire enable takes the internal source.
namespace {
const char* const corr_keys[] = {"rtcm", "sbas", "rtg"};
const std::string corr_enable_key = "corr_enable_", corr_max_age_key = "corr_max_age_";
} // namespace

void misket_device_t::settings_save_corr(ZQConfig& cfg) const
{
    for (unsigned i = 0; i < 3; ++i) {
        const auto c = static_cast<vorn::misket_corr_t>(i);
        if (auto e = correction_enables.find(c); e != correction_enables.end())
            cfg.set(corr_enable_key + corr_keys[i], e->second.enabled);
        if (auto a = correction_max_ages.find(c); a != correction_max_ages.end())
            cfg.set(corr_max_age_key + corr_keys[i], a->second.max_age);
    }
}

void misket_device_t::settings_load_corr(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q)
{
    for (unsigned i = 0; i < 3; ++i) {
        auto e = std::make_unique<vorn::misket_correction_enable_t>();
        e->corr = static_cast<vorn::misket_corr_t>(i);
        if (cfg.get(corr_enable_key + corr_keys[i], e->enabled))
            q.push(std::move(e));
        auto a = std::make_unique<vorn::misket_correction_max_age_t>();
        a->corr = static_cast<vorn::misket_corr_t>(i);
        if (cfg.get(corr_max_age_key + corr_keys[i], a->max_age))
            q.push(std::move(a));
    }
}
