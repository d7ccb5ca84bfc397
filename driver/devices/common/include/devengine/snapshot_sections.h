#ifndef DEVENGINE_SNAPSHOT_SECTIONS_H
#define DEVENGINE_SNAPSHOT_SECTIONS_H

// The snapshot sections the maker's families write alike, over the shared
// device-message templates (driver/messages/common) of a family F. A
// section reads the device `dev` through its public cache: `received_valid`
// and `cache_valid` of a message type and `cached<M>()`. What differs per
// family comes in a texts struct T:
//   static const char* geoidal_model(E);      // the geoidal-model words
//   static const char* diff_mode(E);          // the differential-mode words
//   static const char* vcom_mode(E);          // the virtual-port mode words
//   static std::string port(unsigned);        // a receiver port's name
//   static std::string output_msg(const std::string&);  // an output item's label
//   static std::string output_block(const block&);      // its schedule text
//   static const char* usb_mode(E);           // the USB mode words (port sections)
//   static const char* ethernet_source(E);    // an Ethernet set-up's source
// The family's own sections (ports, antennas, correction satellites) stay
// in its driver; these are the ones whose rows are the same in every family.
// A family's includes name the message templates before this header.

#include "devengine/snapshot.h"
#include "devengine/snapshot_words.h"

#include <devmsg/correction.h>
#include <devmsg/maintenance.h>
#include <devmsg/network.h>
#include <devmsg/port.h>
#include <devmsg/positioning.h>

#include "vorn/serial_types.h"

#include <ostream>
#include <string>

namespace devengine::snapshot {

// A family's words for the sections from its value-text functions (each
// taking the value, an enumeration of the family's set, as a plain
// number); the family adds `output_block`.
using word_fn_t = const char* (*)(unsigned);
template <word_fn_t Geoid, word_fn_t Diff, word_fn_t Vcom, word_fn_t Usb, word_fn_t Source,
          std::string (*Port)(unsigned), std::string (*OutputMsg)(const std::string&)>
struct words_t {
    static const char* geoidal_model(unsigned v) { return Geoid(v); }
    static const char* diff_mode(unsigned v) { return Diff(v); }
    static const char* vcom_mode(unsigned v) { return Vcom(v); }
    static const char* usb_mode(unsigned v) { return Usb(v); }
    static const char* ethernet_source(unsigned v) { return Source(v); }
    static std::string port(unsigned p) { return Port(p); }
    static std::string output_msg(const std::string& name) { return OutputMsg(name); }
};

// Whether the receiver reported setting M, and its cached copy.
template <class M, class Dev>
bool got(const Dev& dev)
{
    return dev.received_valid(M::id);
}
template <class M, class Dev>
const M& msg(Dev& dev)
{
    return dev.template cached<M>();
}

// A row holding an IPv4 address (a 32-bit word) when `when` holds.
inline vorn::snapshot_def_t ip_row(const std::string& label, bool when, std::uint32_t addr)
{
    vorn::snapshot_def_t r(label, 0);
    if (when)
        r.set_ip_addr(addr);
    return r;
}

// The report's head: the device table titled "<title> - <family>" and the
// current values of the data cache.
template <class Cache>
void report_head(std::ostream& os, bool flag, const std::string& title, Cache& cache)
{
    os << vorn::snapshot_device_table_t(title) << section_gap;
    table_t t(os, flag, "Current Values");
    t << vorn::snapshot_latitude_t(cache) << vorn::snapshot_longitude_t(cache) << vorn::snapshot_height_t(cache)
      << vorn::snapshot_speed_t(cache) << vorn::snapshot_course_t(cache) << vorn::snapshot_hdop_t(cache)
      << vorn::snapshot_pdop_t(cache) << vorn::snapshot_vdop_t(cache) << vorn::snapshot_num_sats_t(cache)
      << vorn::snapshot_fom_t(cache) << vorn::snapshot_dual_freq_t(cache) << vorn::snapshot_diff_name_t(cache)
      << vorn::snapshot_fix_mode_t(cache) << vorn::snapshot_diff_age_t(cache) << vorn::snapshot_qc_summary_t(cache);
}

// "Receiver Information" (the serial number and the family's second row)
// and "Firmware Versions" (one row per component, in the map's order).
template <class F, class Dev, class Versions>
void receiver_info_with(Dev& dev, std::ostream& os, bool flag, const vorn::snapshot_def_t& second,
                        const Versions& versions)
{
    using product_t = devmsg::product_info_msg<F>;
    {
        table_t t(os, flag, "Receiver Information");
        t << row("Serial Number", dev.cache_valid(product_t::id), msg<product_t>(dev).serial) << second;
    }
    table_t t(os, flag, "Firmware Versions");
    for (const auto& [component, version] : versions)
        t << vorn::snapshot_def_t(component, version, 0);
}

// The same with the receiver's uptime as the second row.
template <class F, class Dev, class Versions>
void receiver_info(Dev& dev, std::ostream& os, bool flag, const std::string& uptime, const Versions& versions)
{
    receiver_info_with<F>(dev, os, flag, row("Uptime", !uptime.empty(), uptime), versions);
}

// "Solution Control": masks and limits, SBAS, the correction inputs, the
// family's rows (`middle`, given the table), the inputs' timeouts (the
// driver's keyed caches), the monitoring rate.
template <class F, class T, class Dev, class Enables, class Ages, class Middle>
void solution_control_with(Dev& dev, std::ostream& os, bool flag, const Enables& enables, const Ages& ages,
                           Middle middle)
{
    using rr_t = devmsg::rapid_recovery_msg<F>;
    using sbas_t = devmsg::sbas_prns_msg<F>;
    using geoid_t = devmsg::geoidal_model_msg<F>;
    using datum_t = devmsg::datum_msg<F>;
    using rate_t = devmsg::monitor_rate_msg<F>;
    table_t t(os, flag, "Solution Control");
    const auto& rr = msg<rr_t>(dev);
    const auto& sbas = msg<sbas_t>(dev);
    const bool sbas_received = got<sbas_t>(dev);
    t << row("Elevation mask", got<devmsg::elevation_mask_msg<F>>(dev), msg<devmsg::elevation_mask_msg<F>>(dev).mask, 1)
      << row("Solid Earth Tide", got<devmsg::solid_earth_tide_msg<F>>(dev),
             msg<devmsg::solid_earth_tide_msg<F>>(dev).use_set)
      << row("Max PDOP", got<devmsg::pdop_limit_msg<F>>(dev), msg<devmsg::pdop_limit_msg<F>>(dev).limit, 1)
      << row("Geoidal Model", got<geoid_t>(dev), T::geoidal_model(msg<geoid_t>(dev).model))
      << row("Datum", got<datum_t>(dev), output_datum_string(msg<datum_t>(dev).output_datum))
      << row("Rapid Recovery", got<rr_t>(dev), rr.enabled)
      << row("Rapid Recovery FOM", got<rr_t>(dev) && rr.enabled, rr.fom)
      << row("SBAS Mode", sbas_received, sbas.auto_prns ? "Auto" : "Manual")
      << row("SBAS Geofence", got<devmsg::sbas_geofence_msg<F>>(dev), msg<devmsg::sbas_geofence_msg<F>>(dev).enabled);
    if (sbas_received && !sbas.auto_prns)
        for (std::size_t i = 0; i < sbas.prns.size(); ++i)
            t << row("SBAS PRN " + std::to_string(i + 1), true, static_cast<unsigned>(sbas.prns[i]));
    for (const auto& [type, e] : enables)
        t << row(std::string(corr_type_string(type)) + " Input", true, e.enabled);
    middle(t);
    for (const auto& [type, a] : ages)
        t << row(std::string(corr_type_string(type)) + " Input Timeout", true, a.max_age);
    t << row("Monitoring Nav Rate (Hz)", got<rate_t>(dev), static_cast<unsigned>(msg<rate_t>(dev).rate));
}

// The same with the correction service's source between the inputs and
// their timeouts.
template <class F, class T, class Dev, class Enables, class Ages>
void solution_control(Dev& dev, std::ostream& os, bool flag, const Enables& enables, const Ages& ages)
{
    using enable_t = devmsg::correction_enable_msg<F>;
    solution_control_with<F, T>(dev, os, flag, enables, ages, [&enables](table_t& t) {
        const auto wql = enables.find(F::corr_t::starfire);
        const bool oti = wql != enables.end() && wql->second.sf_source == enable_t::external;
        t << row("WQL Mode", wql != enables.end(), oti ? "WQL OTI" : "WQL OTA");
    });
}

// "Vertical Navigation", "Measurement Use" and "Dynamic Modes" (the RTK
// and correction-service modes of user-specified dynamics only when
// `engine_modes`).
template <class F, class Dev>
void nav_modes(Dev& dev, std::ostream& os, bool flag, bool engine_modes = true)
{
    using vert_t = devmsg::vertical_mode_msg<F>;
    using meas_t = devmsg::meas_use_msg<F>;
    using dyn_t = devmsg::dynamics_msg<F>;
    {
        table_t t(os, flag, "Vertical Navigation");
        const auto& v = msg<vert_t>(dev);
        t << row("Vertical Navigation Mode", got<vert_t>(dev), vert_mode_string(v.mode))
          << row("2D Height", got<vert_t>(dev) && v.mode == vert_t::mode_2d && v.use_2d_height, v.height_2d, 3);
    }
    {
        table_t t(os, flag, "Measurement Use");
        if (got<meas_t>(dev))
            for (const auto& b : msg<meas_t>(dev).blocks)
                t << row(b.name, true, b.on);
    }
    table_t t(os, flag, "Dynamic Modes");
    const auto& d = msg<dyn_t>(dev);
    const bool user = got<dyn_t>(dev) && d.user_specified;
    t << row("Overall Mode", got<dyn_t>(dev), d.user_specified ? "User-specified" : dyn_mode_string(d.overall));
    if (engine_modes)
        t << row("RTK Mode", user, dyn_mode_string(d.rtk)) << row("WQL Mode", user, dyn_mode_string(d.rtg));
    t << row("Velocity Smoothing", user, d.vel_smooth);
}

// "RTK Config".
template <class F, class Dev>
void rtk_config(Dev& dev, std::ostream& os, bool flag)
{
    using glonass_t = devmsg::rtk_glonass_msg<F>;
    using age_t = devmsg::rtk_max_age_msg<F>;
    using timeout_t = devmsg::rtk_float_timeout_msg<F>;
    using multipath_t = devmsg::rtk_multipath_msg<F>;
    using fix_t = devmsg::rtk_fix_mode_msg<F>;
    using l1_t = devmsg::rtk_l1_msg<F>;
    table_t t(os, flag, "RTK Config");
    const auto& g = msg<glonass_t>(dev);
    t << row("Max Correction Age (sec)", got<age_t>(dev), msg<age_t>(dev).max_age, 0)
      << row("Float Timeout (sec)", got<timeout_t>(dev), msg<timeout_t>(dev).timeout)
      << row("Multipath Mode", got<multipath_t>(dev), rtk_multipath_string(msg<multipath_t>(dev).mode))
      << row("Fix Mode", got<fix_t>(dev), rtk_fix_mode_string(msg<fix_t>(dev).mode))
      << row("Single-Frequency RTK", got<l1_t>(dev), msg<l1_t>(dev).enabled)
      << row("GLONASS Rover Corrections", got<glonass_t>(dev), rtk_glonass_state_string(g.state))
      << row("GLONASS Rover Type", got<glonass_t>(dev) && g.state != glonass_t::off, rtk_glonass_type_string(g.type));
}

// "MBRTK Config", with the antenna alignment.
template <class F, class Dev>
void mbrtk_config(Dev& dev, std::ostream& os, bool flag)
{
    using inc_t = devmsg::mbrtk_incline_msg<F>;
    using fix_t = devmsg::mbrtk_fix_baseline_msg<F>;
    using align_t = devmsg::ant_align_msg<F>;
    using extrap_t = devmsg::mbrtk_extrapolate_msg<F>;
    table_t t(os, flag, "MBRTK Config");
    const auto& inc = msg<inc_t>(dev);
    const auto& fix = msg<fix_t>(dev);
    const bool fixed = got<fix_t>(dev) && fix.fix;
    const auto& align = msg<align_t>(dev);
    t << row("Extrapolate Baseline", got<extrap_t>(dev), msg<extrap_t>(dev).enabled)
      << row("Limit Inclination", got<inc_t>(dev), inc.limit)
      << row("Max Inclination (deg)", got<inc_t>(dev) && inc.limit, inc.max_incline, 3)
      << row("Fix Baseline", got<fix_t>(dev), fix.fix) << row("Length (m)", fixed, fix.length, 3)
      << row("Tolerance (m rms)", fixed, fix.tolerance, 3)
      << row("Antenna Alignment", got<align_t>(dev), ant_align_string(align.mode))
      << row("User Angle", got<align_t>(dev) && align.mode == align_t::user, align.user_angle, 2);
}

// "1PPS Configuration".
template <class F, class Dev>
void pps_config(Dev& dev, std::ostream& os, bool flag)
{
    using pps_t = devmsg::pps_config_msg<F>;
    table_t t(os, flag, "1PPS Configuration");
    const auto& p = msg<pps_t>(dev);
    const bool received = got<pps_t>(dev);
    t << row("Polarity", received, p.positive ? "Positive" : "Negative") << row("Pulse Width (ns)", received, p.width)
      << row("Interval (ms)", received, p.interval) << row("Signal Delay (ms)", received, p.delay_ms)
      << row("Chip Delay (ns)", received, p.delay_ns);
}

// One port's outputs inside "Output Control", two to a table row (the
// none row when it has none), then its usage when the receiver reported it.
template <class F, class T, class Dev, class Outputs>
void port_output(Dev& dev, unsigned port, const Outputs& outputs, std::ostream& os)
{
    using txrx_t = devmsg::txrx_info_msg<F>;
    const auto it = outputs.find(static_cast<typename Outputs::key_type>(port));
    if (it != outputs.end() && !it->second.blocks.empty()) {
        pair_rows_t pairs(os);
        for (const auto& b : it->second.blocks)
            pairs.add(T::output_msg(b.msg), T::output_block(b));
    } else {
        os << vorn::snapshot_none_row_t(vorn::None_str, 4);
    }
    if (!dev.cache_valid(txrx_t::id))
        return;
    const auto& load = msg<txrx_t>(dev).info[port];
    if (load.tx_valid || load.rx_valid)
        os << row("Port Usage % (Tx)", load.tx_valid, load.tx_percent, 2)
           << row("Port Usage % (Rx)", load.rx_valid, load.rx_percent, 2);
}

// "Output Control": the family's NMEA rows across two columns each, then
// every receiver port's outputs under its name.
template <class F, class T, class Dev, class Outputs, std::size_t N>
void output_config_with(Dev& dev, std::ostream& os, bool flag, const Outputs& outputs,
                        vorn::snapshot_def_t (&rows)[N])
{
    table_t t(os, flag, "Output Control", 4);
    for (auto& r : rows) {
        r.set_colspan(2);
        t << r;
    }
    for (unsigned port = 0; port < static_cast<unsigned>(F::no_port); ++port) {
        t << subheader(T::port(port), 4);
        port_output<F, T>(dev, port, outputs, os);
    }
}

// The same with the NMEA rows of the receivers that schedule DTM output.
template <class F, class T, class Dev, class Outputs>
void output_config(Dev& dev, std::ostream& os, bool flag, const Outputs& outputs)
{
    using gga_t = devmsg::gga_mode_msg<F>;
    using talker_t = devmsg::talker_id_msg<F>;
    using nmea_t = devmsg::nmea_standard_msg<F>;
    using dtm_t = devmsg::auto_schedule_dtm_msg<F>;
    const auto& gga = msg<gga_t>(dev);
    vorn::snapshot_def_t rows[] = {
        row("GGA Precision", got<gga_t>(dev), gga_mode_string(gga.mode)),
        row("WQL GGA Quality", got<gga_t>(dev), gga_quality_string(gga.quality)),
        row("Force NMEA Talker ID", got<talker_t>(dev), force_talker_string(msg<talker_t>(dev).mode)),
        row("NMEA Standard Version", got<nmea_t>(dev), nmea_std_string(msg<nmea_t>(dev).standard)),
        row("Auto-schedule DTM output", got<dtm_t>(dev), msg<dtm_t>(dev).enabled),
    };
    output_config_with<F, T>(dev, os, flag, outputs, rows);
}

// "Differential Configuration".
template <class F, class T, class Dev>
void diff_config(Dev& dev, std::ostream& os, bool flag)
{
    using diff_t = devmsg::diff_mode_msg<F>;
    using rtcm_t = devmsg::rtcm_version_msg<F>;
    using wrapped_t = devmsg::wrapped_corr_output_msg<F>;
    using rtk_x_t = devmsg::rtk_x_msg<F>;
    table_t t(os, flag, "Differential Configuration");
    const auto& d = msg<diff_t>(dev);
    const bool received = got<diff_t>(dev);
    const auto& wrapped = msg<wrapped_t>(dev);
    t << row("Mode", received, T::diff_mode(d.mode)) << row("Site/Station ID", received, d.site_id)
      << row("Base Output Port", received && d.is_base_mode(), T::port(static_cast<unsigned>(d.base_output)))
      << row("Dynamic Mode", received, d.base_dynamic ? "Dynamic" : "Static")
      << row("RTCM2 Input Version", got<rtcm_t>(dev), rtcm_version_string(msg<rtcm_t>(dev).mode))
      << row("Wrapped (PACKB) Output Port", got<wrapped_t>(dev),
             wrapped.enabled ? T::port(static_cast<unsigned>(wrapped.port)) : std::string(vorn::None_str))
      << row("3rd Party RTK X", got<rtk_x_t>(dev), msg<rtk_x_t>(dev).enabled);
}

// "Base Station Configuration": the name and the core's position rows.
template <class F, class Dev>
void base_station(Dev& dev, std::ostream& os, bool flag)
{
    using pos_t = devmsg::base_position_msg<F>;
    using name_t = devmsg::base_name_msg<F>;
    table_t t(os, flag, "Base Station Configuration");
    const auto& p = msg<pos_t>(dev);
    vorn::snapshot_latitude_t lat;
    vorn::snapshot_longitude_t lon;
    vorn::snapshot_height_t height;
    if (got<pos_t>(dev)) {
        lat.set(p.latitude);
        lon.set(p.longitude);
        height.set_distance(p.height, vorn::DIST_METRES, 2);
    }
    t << row("Name", got<name_t>(dev), msg<name_t>(dev).name) << lat << lon << height;
}

// The correction-service almanac rows of "Corrections Receiver": last
// update, a new set waiting, the switch policy and, under the automatic
// policy, the switch time.
template <class F, class Dev>
void wql_almanac_rows(Dev& dev, table_t& t)
{
    using info_t = devmsg::wql_almanac_info_msg<F>;
    using status_t = devmsg::sf_alm_status_msg<F>;
    using switch_t = devmsg::sf_alm_switch_mode_msg<F>;
    const auto& sw = msg<switch_t>(dev);
    t << row("WQL Almanac Updated", got<info_t>(dev), vorn::time_string(whole_seconds(msg<info_t>(dev).tstamp)))
      << row("New WQL Almanac Available", dev.cache_valid(status_t::id), msg<status_t>(dev).new_alm_ready)
      << row("WQL Almanac Switch Policy", got<switch_t>(dev), sf_alm_switch_mode_string(sw.mode));
    if (got<switch_t>(dev) && sw.mode == switch_t::auto_mode)
        t << row("WQL Almanac Switch After (HH:MM)", true, hh_mm_text(sw.auto_hours, sw.auto_minutes));
}

// The address rows of one Ethernet set-up, valued when `when` holds.
template <class Config>
void ethernet_rows(table_t& t, bool when, const Config& e)
{
    t << row("Mode", when, e.use_dhcp ? "DHCP" : "Manual") << ip_row("IP Address", when, e.config.address)
      << ip_row("Netmask", when, e.config.netmask) << ip_row("Gateway", when, e.config.gateway)
      << ip_row("DNS Server 1", when, e.config.dns1) << ip_row("DNS Server 2", when, e.config.dns2);
}

// The rows of one Ethernet virtual port.
template <class T, class Vcom>
void vcom_rows(std::ostream& os, const Vcom& v)
{
    os << row("Enabled", true, v.enabled) << row("Mode", true, T::vcom_mode(v.mode))
       << ip_row("Remote Address", true, v.remote_ip_addr) << row("Remote Port", true, v.remote_port)
       << row("Local Port", true, v.local_port);
}

// The rows of one serial port's settings.
template <class Config>
void serial_rows(std::ostream& os, const Config& c)
{
    os << row("Baud Rate", true, c.baud) << row("Data Bits", true, vorn::data_bits_string(c.char_size))
       << row("Parity", true, vorn::parity_string(c.parity)) << row("Stop Bits", true, vorn::stop_bits_string(c.stop_bits));
}

// The "Device" row of one of the receiver's ports: the server's name of
// the link on the port that carries it.
inline vorn::snapshot_def_t device_row(unsigned port, unsigned active_port, const std::string& connection)
{
    return row("Device", true, port == active_port ? connection : std::string("Auxiliary"));
}

// "Physical Port Configuration": the USB mode, the COM1 greeting, then each
// serial port the receiver reported, with its line mode (RS-232 or RS-422)
// but on COM1 and COM3, which have none.
template <class F, class T, class Dev, class Configs, class Modes>
void physical_port_config(Dev& dev, std::ostream& os, bool flag, const std::string& connection, unsigned active_port,
                          const Configs& configs, const Modes& modes)
{
    using usb_t = devmsg::usb_mode_msg<F>;
    using greeting_t = devmsg::greeting_msg<F>;
    table_t t(os, flag, "Physical Port Configuration");
    t << subheader("Port Settings") << row("USB Mode", got<usb_t>(dev), T::usb_mode(msg<usb_t>(dev).mode))
      << row("COM1 Power-On Greeting", got<greeting_t>(dev), msg<greeting_t>(dev).enabled);
    for (const auto& [port, settings] : configs) {
        t << subheader(T::port(port) + " Settings") << device_row(port, active_port, connection);
        serial_rows(os, settings);
        if (port == 0 || port == 2)
            continue;
        const auto mode = modes.find(port);
        const bool known = mode != modes.end();
        t << row("Serial Mode", known, known && mode->second.rs232 ? "RS-232" : "RS-422");
    }
}

// "Virtual Port Configuration": each virtual port the receiver reported.
template <class T, class Vcoms>
void virtual_port_config(std::ostream& os, bool flag, const std::string& connection, unsigned active_port,
                         const Vcoms& vcoms)
{
    table_t t(os, flag, "Virtual Port Configuration");
    for (const auto& [port, vcom] : vcoms) {
        t << subheader(T::port(port) + " Settings") << device_row(port, active_port, connection);
        vcom_rows<T>(os, vcom);
    }
}

// "Ethernet Configuration": each set-up the receiver reported, under its
// source's name; no table at all while there is none.
template <class T, class Configs>
void ethernet_config(std::ostream& os, bool flag, const Configs& configs)
{
    if (configs.empty())
        return;
    table_t t(os, flag, "Ethernet Configuration");
    for (const auto& [source, e] : configs) {
        t << subheader(T::ethernet_source(source));
        ethernet_rows(t, true, e);
    }
}

// "NTRIP Configuration": the password never shows in clear, a report is
// shared more widely than the settings it describes.
template <class F, class Dev>
void ntrip_config(Dev& dev, std::ostream& os, bool flag)
{
    using ntrip_t = devmsg::ntrip_config_msg<F>;
    table_t t(os, flag, "NTRIP Configuration");
    const auto& n = msg<ntrip_t>(dev);
    const bool received = got<ntrip_t>(dev);
    t << row("Host", received, n.host) << row("Port", received, n.port) << row("Mount Point", received, n.mount_point)
      << row("Username", received, n.username) << row("Password", received, secret_text(n.password))
      << row("GGA Required", received, n.require_gga) << row("Auto-Connect", received, ntrip_auto_conn_string(n.auto_conn))
      << row("Authentication", received, ntrip_auth_string(n.authentication));
}

// "Web Interface Configuration".
template <class F, class Dev>
void web_config(Dev& dev, std::ostream& os, bool flag)
{
    using web_t = devmsg::web_control_msg<F>;
    table_t t(os, flag, "Web Interface Configuration");
    t << row("Web Interface Enabled", got<web_t>(dev), msg<web_t>(dev).web_ui_enabled);
}

// The whole report in its order: the shared sections above, the family's
// own through its members (the device names report_t its friend):
// snapshot_antenna_info, snapshot_port_config (with the text naming the
// connected port), snapshot_corr_sat_info, snapshot_ethernet_config and
// snapshot_hardware_settings (which may write nothing).
struct report_t {
    template <class F, class T, class Dev, class Versions, class Enables, class Ages, class Outputs>
    static void write(Dev& dev, std::ostream& os, bool flag, const std::string& title, const std::string& connection,
                      const std::string& uptime, const Versions& versions, const Enables& enables, const Ages& ages,
                      const Outputs& outputs)
    {
        report_head(os, flag, title, dev.data_cache);
        receiver_info<F>(dev, os, flag, uptime, versions);
        solution_control<F, T>(dev, os, flag, enables, ages);
        nav_modes<F>(dev, os, flag);
        dev.snapshot_antenna_info(os, flag);
        rtk_config<F>(dev, os, flag);
        mbrtk_config<F>(dev, os, flag);
        dev.snapshot_port_config(connection, os, flag);
        pps_config<F>(dev, os, flag);
        output_config<F, T>(dev, os, flag, outputs);
        diff_config<F, T>(dev, os, flag);
        base_station<F>(dev, os, flag);
        dev.snapshot_corr_sat_info(os, flag);
        dev.snapshot_ethernet_config(os, flag);
        ntrip_config<F>(dev, os, flag);
        web_config<F>(dev, os, flag);
        dev.snapshot_hardware_settings(os, flag);
    }
};

} // namespace devengine::snapshot

#endif
