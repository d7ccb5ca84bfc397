// The snapshot's port, output, correction and network sections.

#include "misket_device.h"
#include "snapshot_texts.h"

#include "devengine/snapshot.h"
#include "devengine/snapshot_sections.h"
#include "vorn/serial_types.h"

using namespace misket_snapshot;
using devengine::snapshot::row;
using devengine::snapshot::subheader;
using devengine::snapshot::table_t;
using vorn::misket_type_t;

namespace {

void snapshot_correction_sat_stat(const vorn::misket_correction_sat_stats_t::stat_t& s, std::ostream& os, bool)
{
    os << row("Sat ID", true, s.sat_id) << row("Status", true, correction_sat_stats_status_string(s.tracking_status))
       << row("Signal to Noise Ratio", true, s.signal_strength, 2)
       << row("Packets Percent Idle", true, s.idle_percent, 2)
       << row("Packets Percent Bad", true, 100.0 - static_cast<double>(s.good_percent), 2)
       << row("Resync Count", true, s.resync_count) << row("AGC Voltage", true, s.agc_voltage, 2);
}

} // namespace

void misket_device_t::snapshot_physical_port_config(const std::string& connection, std::ostream& os, bool flag)
{
    table_t t(os, flag, "Physical Port Configuration");
    t << subheader("Port Settings")
      << row("USB Mode", received_valid(misket_type_t::usb_mode),
             usb_mode_string(cached<vorn::misket_usb_mode_t>().mode))
      << row("COM1 Power-On Greeting", received_valid(misket_type_t::greeting),
             cached<vorn::misket_greeting_t>().enabled);
    for (const auto& [port, settings] : serial_port_configs) {
        t << subheader(port_string(port) + " Settings")
          << row("Device", true, port == active_port ? connection : std::string("Auxiliary"));
        devengine::snapshot::serial_rows(os, settings);
        if (port == vorn::misket_com1 || port == vorn::misket_com3)
            continue;
        const auto mode = serial_rs232_modes.find(port);
        const bool known = mode != serial_rs232_modes.end();
        t << row("Serial Mode", known, known && mode->second.rs232 ? "RS-232" : "RS-422");
    }
}

void misket_device_t::snapshot_virtual_port_config(const std::string& connection, std::ostream& os, bool flag)
{
    table_t t(os, flag, "Virtual Port Configuration");
    for (const auto& [port, vcom] : ethernet_vcoms) {
        t << subheader(port_string(port) + " Settings")
          << row("Device", true, port == active_port ? connection : std::string("Auxiliary"));
        devengine::snapshot::vcom_rows<texts_t>(os, vcom);
    }
}

void misket_device_t::snapshot_corr_sat_info(std::ostream& os, bool flag)
{
    table_t t(os, flag, "Corrections Receiver");
    vorn::snapshot_def_t active("Active Satellite", 0);
    if (received_valid(misket_type_t::correction_sat_stats)) {
        const auto& stats = cached<vorn::misket_correction_sat_stats_t>();
        for (std::size_t i = 0; i < stats.stats.size(); ++i) {
            const auto& s = stats.stats[i];
            t << subheader("WQL Satellite " + std::to_string(i + 1));
            snapshot_correction_sat_stat(s, os, flag);
            if (s.beam == stats.extern_hub_id)
                active.set(s.sat_id);
        }
    }
    t << subheader("Settings") << active;
    t << row("Auto-Select", received_valid(misket_type_t::correction_sat_select),
             !cached<vorn::misket_correction_sat_select_t>().manual)
      << row("Correction Selection", received_valid(misket_type_t::correction_selection),
             correction_selection_string(cached<vorn::misket_correction_selection_t>().selection))
      << row("Network Priority", received_valid(misket_type_t::correction_net_priority),
             net_priority_string(cached<vorn::misket_correction_net_priority_t>().priority))
      << row("Corrections Use Mode", received_valid(misket_type_t::rtg_use_mode),
             rtg_use_mode_string(cached<vorn::misket_rtg_use_mode_t>().mode));
    devengine::snapshot::wql_almanac_rows<vorn::misket_family_t>(*this, t);
}

void misket_device_t::snapshot_ethernet_config(std::ostream& os, bool flag)
{
    if (ethernet_configs.empty())
        return;
    table_t t(os, flag, "Ethernet Configuration");
    for (const auto& [source, e] : ethernet_configs) {
        t << subheader(ethernet_source_string(static_cast<vorn::misket_ethernet_config_t::ethernet_config_source_t>(source)));
        devengine::snapshot::ethernet_rows(t, true, e);
    }
}
