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

// Writes one satellite's rows straight to the stream, so the caller must already have a table open
// on it. The rows are marked as received without a check here, because the caller tests the
// validity of the whole message first.
void snapshot_correction_sat_stat(const vorn::misket_correction_sat_stats_t::stat_t& s, std::ostream& os, bool)
{
    // The receiver reports the good share of packets and the report shows the rest: 97.5 percent
    // good is shown as 2.5 percent bad.
    os << row("Sat ID", true, s.sat_id) << row("Status", true, correction_sat_stats_status_string(s.tracking_status))
       << row("Signal to Noise Ratio", true, s.signal_strength, 2)
       << row("Packets Percent Idle", true, s.idle_percent, 2)
       << row("Packets Percent Bad", true, 100.0 - static_cast<double>(s.good_percent), 2)
       << row("Resync Count", true, s.resync_count) << row("AGC Voltage", true, s.agc_voltage, 2);
}

} // namespace

void misket_device_t::snapshot_physical_port_config(const std::string& connection, std::ostream& os, bool flag)
{
    devengine::snapshot::physical_port_config<vorn::misket_family_t, texts_t>(*this, os, flag, connection, active_port,
                                                                            serial_port_configs, serial_rs232_modes);
}

void misket_device_t::snapshot_virtual_port_config(const std::string& connection, std::ostream& os, bool flag)
{
    // Unlike the physical ports, this section is given neither the device nor the family type,
    // only the virtual port table and the active port.
    devengine::snapshot::virtual_port_config<texts_t>(os, flag, connection, active_port, ethernet_vcoms);
}

void misket_device_t::snapshot_corr_sat_info(std::ostream& os, bool flag)
{
    table_t t(os, flag, "Corrections Receiver");
    // Keeps its initial 0 unless a satellite in the loop below matches the hub in use.
    vorn::snapshot_def_t active("Active Satellite", 0);
    if (received_valid(misket_type_t::correction_sat_stats)) {
        const auto& stats = cached<vorn::misket_correction_sat_stats_t>();
        for (std::size_t i = 0; i < stats.stats.size(); ++i) {
            const auto& s = stats.stats[i];
            // The subheader goes through the table and the rows go directly to the stream, so
            // these two calls must stay in this order for each satellite's rows to follow its own
            // heading.
            t << subheader("WQL Satellite " + std::to_string(i + 1));
            snapshot_correction_sat_stat(s, os, flag);
            // The loop does not stop at a match, so if several entries share the hub's beam the
            // last one is shown as active.
            if (s.beam == stats.extern_hub_id)
                active.set(s.sat_id);
        }
    }
    // The active satellite is known only after the loop, which is why it appears here.
    t << subheader("Settings") << active;
    // The message stores the opposite sense, so a clear manual flag shows as auto-select on. Each
    // row below tests its own message, so one missing setting does not hide the others.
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
    devengine::snapshot::ethernet_config<texts_t>(os, flag, ethernet_configs);
}
