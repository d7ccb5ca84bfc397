// The snapshot's port, output, correction and network sections.

#include "misket_device.h"
#include "snapshot_texts.h"

#include "devengine/snapshot.h"
#include "vorn/serial_types.h"

using namespace misket_snapshot;
using devengine::snapshot::row;
using devengine::snapshot::subheader;
using devengine::snapshot::table_t;
using vorn::misket_type_t;

namespace {

void snapshot_serial_port_config(const vorn::misket_serial_port_config_t& c, std::ostream& os, bool)
{
    os << row("Baud Rate", true, c.baud) << row("Data Bits", true, vorn::data_bits_string(c.char_size))
       << row("Parity", true, vorn::parity_string(c.parity)) << row("Stop Bits", true, vorn::stop_bits_string(c.stop_bits));
}

void snapshot_ethernet_vcom(const vorn::misket_ethernet_vcom_t& v, std::ostream& os, bool)
{
    vorn::snapshot_def_t address("Remote Address", 0);
    address.set_ip_addr(v.remote_ip_addr);
    os << row("Enabled", true, v.enabled) << row("Mode", true, ethernet_vcom_mode_string(v.mode)) << address
       << row("Remote Port", true, v.remote_port) << row("Local Port", true, v.local_port);
}

void snapshot_correction_sat_stat(const vorn::misket_correction_sat_stats_t::stat_t& s, std::ostream& os, bool)
{
    os << row("Sat ID", true, s.sat_id) << row("Status", true, correction_sat_stats_status_string(s.tracking_status))
       << row("Signal to Noise Ratio", true, s.signal_strength, 2)
       << row("Packets Percent Idle", true, s.idle_percent, 2)
       << row("Packets Percent Bad", true, 100.0 - static_cast<double>(s.good_percent), 2)
       << row("Resync Count", true, s.resync_count) << row("AGC Voltage", true, s.agc_voltage, 2);
}

vorn::snapshot_def_t ip_row(const char* label, std::uint32_t addr)
{
    vorn::snapshot_def_t r(label, 0);
    r.set_ip_addr(addr);
    return r;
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
        snapshot_serial_port_config(settings, os, flag);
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
        snapshot_ethernet_vcom(vcom, os, flag);
    }
}

void misket_device_t::snapshot_pps_config(std::ostream& os, bool flag)
{
    table_t t(os, flag, "1PPS Configuration");
    const auto& p = cached<vorn::misket_pps_config_t>();
    const bool received = received_valid(misket_type_t::pps_config);
    t << row("Polarity", received, p.positive ? "Positive" : "Negative") << row("Pulse Width (ns)", received, p.width)
      << row("Interval (ms)", received, p.interval) << row("Signal Delay (ms)", received, p.delay_ms)
      << row("Chip Delay (ns)", received, p.delay_ns);
}

void misket_device_t::snapshot_output_config(std::ostream& os, bool flag)
{
    table_t t(os, flag, "Output Control", 4);
    const auto& gga = cached<vorn::misket_gga_mode_t>();
    const bool gga_received = received_valid(misket_type_t::gga_mode);
    vorn::snapshot_def_t rows[] = {
        row("GGA Precision", gga_received, gga_mode_string(gga.mode)),
        row("WQL GGA Quality", gga_received, gga_quality_string(gga.quality)),
        row("Force NMEA Talker ID", received_valid(misket_type_t::talker_id),
            force_talker_string(cached<vorn::misket_talker_id_t>().mode)),
        row("NMEA Standard Version", received_valid(misket_type_t::nmea_standard),
            nmea_std_string(cached<vorn::misket_nmea_standard_t>().standard)),
        row("Auto-schedule DTM output", received_valid(misket_type_t::auto_schedule_dtm),
            cached<vorn::misket_auto_schedule_dtm_t>().enabled),
    };
    for (auto& r : rows) {
        r.set_colspan(2);
        t << r;
    }
    for (unsigned port = 0; port < vorn::misket_no_port; ++port) {
        t << subheader(port_string(port), 4);
        snapshot_port_output(static_cast<vorn::misket_port_t>(port), os, flag);
    }
}

void misket_device_t::snapshot_port_output(vorn::misket_port_t port, std::ostream& os, bool)
{
    const auto it = outputs.find(port);
    if (it != outputs.end() && !it->second.blocks.empty()) {
        devengine::snapshot::pair_rows_t pairs(os);
        for (const auto& b : it->second.blocks)
            pairs.add(convert_nak_string(b.msg), output_block_string(b));
    } else {
        os << vorn::snapshot_none_row_t(vorn::None_str, 4);
    }
    if (!cache_valid(misket_type_t::txrx_info))
        return;
    const auto& load = cached<vorn::misket_txrx_info_t>().info[port];
    if (load.tx_valid || load.rx_valid)
        os << row("Port Usage % (Tx)", load.tx_valid, load.tx_percent, 2)
           << row("Port Usage % (Rx)", load.rx_valid, load.rx_percent, 2);
}

void misket_device_t::snapshot_diff_config(std::ostream& os, bool flag)
{
    table_t t(os, flag, "Differential Configuration");
    const auto& d = cached<vorn::misket_diff_mode_t>();
    const bool received = received_valid(misket_type_t::diff_mode);
    const auto& wrapped = cached<vorn::misket_wrapped_corr_output_t>();
    t << row("Mode", received, diff_mode_string(d.mode)) << row("Site/Station ID", received, d.site_id)
      << row("Base Output Port", received && d.is_base_mode(), port_string(d.base_output))
      << row("Dynamic Mode", received, d.base_dynamic ? "Dynamic" : "Static")
      << row("RTCM2 Input Version", received_valid(misket_type_t::rtcm_version),
             rtcm_version_string(cached<vorn::misket_rtcm_version_t>().mode))
      << row("Wrapped (PACKB) Output Port", received_valid(misket_type_t::wrapped_corr_output),
             wrapped.enabled ? port_string(wrapped.port) : std::string(vorn::None_str))
      << row("3rd Party RTK X", received_valid(misket_type_t::rtk_x), cached<vorn::misket_rtk_x_t>().enabled);
}

void misket_device_t::snapshot_base_station(std::ostream& os, bool flag)
{
    table_t t(os, flag, "Base Station Configuration");
    const auto& p = cached<vorn::misket_base_position_t>();
    vorn::snapshot_latitude_t lat;
    vorn::snapshot_longitude_t lon;
    vorn::snapshot_height_t height;
    if (received_valid(misket_type_t::base_position)) {
        lat.set(p.latitude);
        lon.set(p.longitude);
        height.set_distance(p.height, vorn::DIST_METRES, 2);
    }
    t << row("Name", received_valid(misket_type_t::base_name), cached<vorn::misket_base_name_t>().name) << lat << lon
      << height;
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
    const auto& sw = cached<vorn::misket_sf_alm_switch_mode_t>();
    const bool sw_received = received_valid(misket_type_t::sf_alm_switch_mode);
    t << row("Auto-Select", received_valid(misket_type_t::correction_sat_select),
             !cached<vorn::misket_correction_sat_select_t>().manual)
      << row("Correction Selection", received_valid(misket_type_t::correction_selection),
             correction_selection_string(cached<vorn::misket_correction_selection_t>().selection))
      << row("Network Priority", received_valid(misket_type_t::correction_net_priority),
             net_priority_string(cached<vorn::misket_correction_net_priority_t>().priority))
      << row("Corrections Use Mode", received_valid(misket_type_t::rtg_use_mode),
             rtg_use_mode_string(cached<vorn::misket_rtg_use_mode_t>().mode))
      << row("WQL Almanac Updated", received_valid(misket_type_t::wql_almanac_info),
             vorn::time_string(devengine::snapshot::whole_seconds(cached<vorn::misket_wql_almanac_info_t>().tstamp)))
      << row("New WQL Almanac Available", cache_valid(misket_type_t::sf_alm_status),
             cached<vorn::misket_sf_alm_status_t>().new_alm_ready)
      << row("WQL Almanac Switch Policy", sw_received, sf_alm_switch_mode_string(sw.mode));
    if (sw_received && sw.mode == vorn::misket_sf_alm_switch_mode_t::auto_mode)
        t << row("WQL Almanac Switch After (HH:MM)", true, sf_alm_switch_time_string(sw.auto_hours, sw.auto_minutes));
}

void misket_device_t::snapshot_ethernet_config(std::ostream& os, bool flag)
{
    if (ethernet_configs.empty())
        return;
    table_t t(os, flag, "Ethernet Configuration");
    for (const auto& [source, e] : ethernet_configs)
        t << subheader(ethernet_source_string(static_cast<vorn::misket_ethernet_config_t::ethernet_config_source_t>(source))) << row("Mode", true, e.use_dhcp ? "DHCP" : "Manual")
          << ip_row("IP Address", e.config.address) << ip_row("Netmask", e.config.netmask)
          << ip_row("Gateway", e.config.gateway) << ip_row("DNS Server 1", e.config.dns1)
          << ip_row("DNS Server 2", e.config.dns2);
}

void misket_device_t::snapshot_ntrip_config(std::ostream& os, bool flag)
{
    table_t t(os, flag, "NTRIP Configuration");
    const auto& n = cached<vorn::misket_ntrip_config_t>();
    const bool received = received_valid(misket_type_t::ntrip_config);
    // the password never shows in clear: a report is shared more widely than
    // the settings it describes
    t << row("Host", received, n.host) << row("Port", received, n.port) << row("Mount Point", received, n.mount_point)
      << row("Username", received, n.username)
      << row("Password", received, devengine::snapshot::secret_text(n.password))
      << row("GGA Required", received, n.require_gga)
      << row("Auto-Connect", received, ntrip_auto_conn_string(n.auto_conn))
      << row("Authentication", received, ntrip_auth_string(n.authentication));
}

void misket_device_t::snapshot_web_config(std::ostream& os, bool flag)
{
    table_t t(os, flag, "Web Interface Configuration");
    t << row("Web Interface Enabled", received_valid(misket_type_t::web_control),
             cached<vorn::misket_web_control_t>().web_ui_enabled);
}
