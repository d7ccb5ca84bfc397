// The snapshot: the report of everything the driver knows about the
// receiver, written as HTML sections at the server's request. The sections
// the maker's families share are the engine's (snapshot_sections.h); the
// antenna, port, correction-receiver, Ethernet and hardware sections are the
// dalrek receivers' own. Writing it sends nothing and changes nothing.

#include "dalrek_device.h"
#include "snapshot_texts.h"

#include "devengine/snapshot.h"
#include "devengine/snapshot_sections.h"

using namespace dalrek_snapshot;
namespace sections = devengine::snapshot;
using devengine::snapshot::got;
using devengine::snapshot::msg;
using devengine::snapshot::row;
using devengine::snapshot::subheader;
using devengine::snapshot::table_t;
using F = vorn::dalrek_family_t;

// The title gains a suffix before the engine writes the report: "Site 4" becomes "Site 4 -
// Dalrek". Passing texts_t gives the shared sections the dalrek words for geoidal models,
// differential modes, virtual port modes, ports and output items.
void dalrek_device_t::save_snapshot(const std::string& title, const std::string& connection, std::ostream& os,
                                    bool flag)
{
    devengine::snapshot::report_t::write<vorn::dalrek_family_t, texts_t>(*this, os, flag, title + " - Dalrek",
                                                                          connection, uptime_text, version_components,
                                                                          corr_enables, corr_ages, outputs);
}

// The inner blocks end the life of one table object before the next is built on the same stream,
// so the three tables follow one another instead of being open together.
void dalrek_device_t::snapshot_antenna_info(std::ostream& os, bool flag)
{
    using height_t = vorn::dalrek_ant_height_t;
    using info_t = vorn::dalrek_ant_info_t;
    using remote_t = vorn::dalrek_ant_remote_t;
    {
        table_t t(os, flag, "Antenna Adjustments");
        const auto& h = msg<height_t>(*this);
        // The second argument of a row tells whether the receiver reported the message. The value
        // beside it is evaluated either way, so msg must be readable even when got is false.
        t << row("Use Adjustments", got<height_t>(*this), h.use_height)
          << row("Slant Range (mm)", got<height_t>(*this), h.slant_range, 0)
          << row("Radius (mm)", got<height_t>(*this), h.radius, 0);
    }
    {
        table_t t(os, flag, "Antenna Info");
        const auto& i = msg<info_t>(*this);
        t << row("Name", got<info_t>(*this), i.name) << row("Serial Number", got<info_t>(*this), i.serial)
          << row("Setup ID", got<info_t>(*this), i.ant_id);
    }
    table_t t(os, flag, "Antenna Remote");
    const auto& r = msg<remote_t>(*this);
    t << row("Mode", got<remote_t>(*this), r.use_auto ? "Auto" : "Manual") << row("Name", got<remote_t>(*this), r.name);
}

// The serial ports other than the one the driver talks on.
static std::string aux_serial_text(unsigned active)
{
    // Ports 0 and 1 are the two serial ports; when the driver talks on one, the other is the
    // auxiliary.
    if (active == 0)
        return port_string(1);
    if (active == 1)
        return port_string(0);
    // This has to come before the last return: a number past the last port means the driver's own
    // port is not known, and naming both serial ports as free would be a guess. Port 2 (USB1)
    // passes and gives both names, joined by a comma.
    if (active >= dalrek_family::no_port)
        return vorn::Unknown_str;
    return port_string(0) + "," + port_string(1);
}

void dalrek_device_t::snapshot_port_config(const std::string& connection, std::ostream& os, bool flag)
{
    using greeting_t = vorn::dalrek_greeting_t;
    using serial_t = vorn::dalrek_serial_mode_t;
    table_t t(os, flag, "Port Configuration");
    // These two rows come from the driver's own state, not from a receiver message, hence the
    // constant true.
    t << row(connection, true, port_string(active_port)) << row("Aux. Serial", true, aux_serial_text(active_port));
    // Looks the port up with find, as indexing could add an entry and the report must change
    // nothing. A port without an entry gets its subheader and no serial rows.
    const auto serial_settings = [&](unsigned port) {
        t << subheader(port_string(port) + " Settings");
        if (const auto it = port_comms.find(port); it != port_comms.end())
            sections::serial_rows(os, it->second);
    };
    serial_settings(0);
    // The order of calls places this row under port 0's subheader; the serial mode likewise
    // belongs to port 1 and follows its settings.
    t << row("Power On Greeting", got<greeting_t>(*this), msg<greeting_t>(*this).enabled);
    serial_settings(1);
    t << row("Serial Mode", got<serial_t>(*this), msg<serial_t>(*this).rs232 ? "RS-232" : "RS-422");
}

void dalrek_device_t::snapshot_corr_sat_info(std::ostream& os, bool flag)
{
    using stats_t = vorn::dalrek_corr_sat_stats_t;
    using select_t = vorn::dalrek_corr_sat_select_t;
    using priority_t = vorn::dalrek_corr_net_priority_t;
    using rtg_t = vorn::dalrek_rtg_use_t;
    table_t t(os, flag, "Corrections Receiver");
    const auto& s = msg<stats_t>(*this);
    // One flag governs the six statistics rows, so they count as known or unknown together. The
    // three settings rows after them each depend on their own message.
    const bool tracking = cache_valid(stats_t::id);
    // The receiver gives the share of good packets and the row shows the rest: 97.5 good reads as
    // 2.5 bad. Auto-Select is likewise the inverse of the manual flag.
    t << row("Status", tracking, s.status_string()) << row("Signal to Noise Ratio", tracking, s.signal_strength, 2)
      << row("Packets Percent Idle", tracking, s.idle_percent, 2)
      << row("Packets Percent Bad", tracking, 100.0 - static_cast<double>(s.good_percent), 2)
      << row("Resync Count", tracking, s.resync_count) << row("Current Satellite Selection", tracking, s.sat_id)
      << row("Auto-Select", got<select_t>(*this), !msg<select_t>(*this).manual)
      << row("Network Priority", got<priority_t>(*this), net_priority_string(msg<priority_t>(*this).priority))
      << row("Corrections Use Mode", got<rtg_t>(*this), rtg_use_string(msg<rtg_t>(*this).mode));
    sections::wql_almanac_rows<F>(*this, t);
}

void dalrek_device_t::snapshot_ethernet_config(std::ostream& os, bool flag)
{
    using eth_t = vorn::dalrek_eth_config_t;
    table_t t(os, flag, "Ethernet Configuration");
    sections::ethernet_rows(t, got<eth_t>(*this), msg<eth_t>(*this));
    // One subheader and group of rows for each virtual port held; with none, the table ends after
    // the Ethernet rows.
    for (const auto& [port, vcom] : eth_vcoms) {
        t << subheader(port_string(port));
        sections::vcom_rows<texts_t>(os, vcom);
    }
}

void dalrek_device_t::snapshot_hardware_settings(std::ostream& os, bool flag)
{
    using usb_t = vorn::dalrek_usb_mode_t;
    table_t t(os, flag, "Hardware Settings");
    // Modes 0, 1 and 2 read "Host", "Serial Port" and "Mass Storage"; another value gives the
    // core's unknown text.
    t << row("USB Mode", got<usb_t>(*this), usb_mode_string(msg<usb_t>(*this).mode));
}
