// The snapshot: the report of what the driver holds about the receiver,
// written as HTML tables at the server's request. The sections the maker's
// families write alike are the engine's (snapshot_sections.h); the LTE
// modem, the line's solution-control, dynamics and NMEA rows are this
// line's own. Writing it sends nothing and changes nothing.

#include "device.h"
#include "snapshot_texts.h"

#include "devengine/snapshot.h"
#include "devengine/snapshot_sections.h"
#include "pannix_msg/settings.h"

#include <sstream>

using namespace family_snapshot;
namespace sections = devengine::snapshot;
using sections::got;
using sections::msg;
using sections::row;
using sections::table_t;
using F = vorn::PNX_N(family_t);

std::string family_snapshot::port_string(unsigned port)
{
    if (port >= static_cast<unsigned>(F::no_port))
        return vorn::Unknown_str;
    // The set's text form; the port type lives in the family data, so the
    // operator is named, not found by the argument.
    std::ostringstream os;
    vorn::operator<<(os, static_cast<famv::port_t>(port));
    return os.str();
}

std::string family_snapshot::convert_nak_string(const std::string& name)
{
    return sections::nak_label(name, fam::msg_nak_t::msg_name);
}

void FAM_DEVICE::save_snapshot(const std::string& title, const std::string& port_name, std::ostream& os, bool html)
{
    sections::report_head(os, html, title + family_texts.report_title, data_cache);
    snapshot_receiver_info(os, html);
    snapshot_lte_modem(os, html);
    snapshot_solution_control(os, html);
    snapshot_nav_modes(os, html);
    snapshot_physical_port_config(port_name, os, html);
    snapshot_virtual_port_config(port_name, os, html);
    snapshot_output_config(os, html);
    snapshot_diff_config(os, html);
    snapshot_ethernet_config(os, html);
}

void FAM_DEVICE::snapshot_receiver_info(std::ostream& os, bool html)
{
    sections::receiver_info_with<F>(
        *this, os, html,
        row("Iridium Antenna IMEI Number", cache_valid(famv::type_t::irdmstat), cached<FAM_MSG(irdmstat)>().imei),
        version_components);
}

void FAM_DEVICE::snapshot_lte_modem(std::ostream& os, bool html)
{
    const auto& m = cached<FAM_MSG(lte_modem)>();
    const bool valid = cache_valid(famv::type_t::lte_modem);
    table_t t(os, html, "LTE Modem");
    t << row("Modem Status", valid, m.modem_status) << row("Modem Enabled", valid, m.modem_on)
      << row("Network Status", valid, m.network_status) << row("RSSI", valid, m.rssi);
}

// The LEO OTI (NTRIP precise point positioning) rows stand between the
// correction inputs and their timeouts.
void FAM_DEVICE::snapshot_solution_control(std::ostream& os, bool html)
{
    using ppp_t = FAM_MSG(ntrip_ppp);
    const auto& ppp = msg<ppp_t>(*this);
    const bool on = got<ppp_t>(*this);
    sections::solution_control_with<F, texts_t>(*this, os, html, correction_enables, correction_max_ages,
                                                [&](table_t& t) {
                                                    t << row("LEO OTI Mode", on, ntrip_ppp_mode_string(ppp.mode))
                                                      << row("LEO OTI Protocol", on,
                                                             ntrip_ppp_protocol_string(ppp.protocol));
                                                });
}

void FAM_DEVICE::snapshot_nav_modes(std::ostream& os, bool html) { sections::nav_modes<F>(*this, os, html, false); }

void FAM_DEVICE::snapshot_physical_port_config(const std::string& port_name, std::ostream& os, bool html)
{
    sections::physical_port_config<F, texts_t>(*this, os, html, port_name, active_port, serial_port_configs,
                                               serial_rs232_modes);
}

void FAM_DEVICE::snapshot_virtual_port_config(const std::string& port_name, std::ostream& os, bool html)
{
    sections::virtual_port_config<texts_t>(os, html, port_name, active_port, ethernet_vcoms);
}

// The NMEA rows: this driver never updates its NMEA standard, whose row
// shows the message's default (4.10) without a validity test.
void FAM_DEVICE::snapshot_output_config(std::ostream& os, bool html)
{
    using gga_t = FAM_MSG(gga_mode);
    using talker_t = FAM_MSG(talker_id);
    const auto& gga = msg<gga_t>(*this);
    const bool gga_got = got<gga_t>(*this);
    vorn::snapshot_def_t rows[] = {
        row("GGA Precision", gga_got, sections::gga_mode_string(gga.mode)),
        row("WQL GGA Quality", gga_got, sections::gga_quality_string(gga.quality)),
        row("Corrections Age Scaling", gga_got, gga_scaling_string(gga.scaling)),
        row("Force NMEA Talker ID", got<talker_t>(*this), sections::force_talker_string(msg<talker_t>(*this).mode)),
        row("NMEA Standard Version", true, nmea_std_string(cached<FAM_MSG(nmea_standard)>().standard)),
    };
    sections::output_config_with<F, texts_t>(*this, os, html, outputs, rows);
}

void FAM_DEVICE::snapshot_diff_config(std::ostream& os, bool html) { sections::diff_config<F, texts_t>(*this, os, html); }

void FAM_DEVICE::snapshot_ethernet_config(std::ostream& os, bool html)
{
    sections::ethernet_config<texts_t>(os, html, ethernet_configs);
}
