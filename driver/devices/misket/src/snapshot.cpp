// The snapshot: the report of everything the driver knows about the
// receiver, written as HTML sections at the server's request. This file
// holds the frame and the receiver, solution and antenna sections; the
// port, correction and network sections are in snapshot_ports.cpp.

#include "misket_device.h"
#include "snapshot_texts.h"

#include "devengine/snapshot.h"
#include "devengine/snapshot_sections.h"

using namespace misket_snapshot;
using devengine::snapshot::row;
using devengine::snapshot::subheader;
using devengine::snapshot::table_t;
using vorn::misket_type_t;

// Binds the engine's shared report writer to this driver: the template arguments give it the
// misket message family and the misket words, and the device hands over itself with its own port,
// version and correction tables.
void misket_device_t::save_snapshot(const std::string& title, const std::string& connection, std::ostream& os,
                                    bool flag)
{
    // A title of "Site A" goes out as "Site A - Misket".
    devengine::snapshot::report_t::write<vorn::misket_family_t, texts_t>(
        *this, os, flag, title + " - Misket", connection, uptime_text, version_components, correction_enables,
        correction_max_ages, outputs);
}

// Both parts write to the same stream, so the call order is the order in the report: physical
// ports, then virtual ones.
void misket_device_t::snapshot_port_config(const std::string& connection, std::ostream& os, bool flag)
{
    snapshot_physical_port_config(connection, os, flag);
    snapshot_virtual_port_config(connection, os, flag);
}

void misket_device_t::snapshot_antenna_info(std::ostream& os, bool flag)
{
    {
        // The braces end this table's life before the next one is constructed on the same stream,
        // so two tables are not open on it at once.
        table_t t(os, flag, "Antenna Adjustments");
        // Without a valid height message the table is still made, just without rows.
        if (received_valid(misket_type_t::ant_height)) {
            const auto& h = cached<vorn::misket_ant_height_t>().heights;
            for (unsigned i = 0; i < h.size(); ++i)
                t << subheader(antenna_string(i)) << row("Use Adjustments", true, h[i].use_height)
                  << row("Slant Range (mm)", true, h[i].slant_range, 0) << row("Radius (mm)", true, h[i].radius, 0);
        }
    }
    {
        table_t t(os, flag, "Antenna Info");
        if (received_valid(misket_type_t::ant_info)) {
            const auto& infos = cached<vorn::misket_ant_info_t>().infos;
            for (unsigned i = 0; i < infos.size(); ++i)
                t << subheader(antenna_string(i)) << row("Name", true, infos[i].name)
                  << row("Serial Number", true, infos[i].serial) << row("Setup ID", true, infos[i].ant_id);
        }
    }
    // This table needs no braces, being the last; it lives until the function returns.
    table_t t(os, flag, "Antenna Remote");
    const auto& r = cached<vorn::misket_ant_remote_t>();
    // The cached values are read whether or not the message came; the flag tells each row if its
    // value counts.
    const bool received = received_valid(misket_type_t::ant_remote);
    auto dual = row("Antenna Dual Mode", received_valid(misket_type_t::ant_dual_mode),
                    cached<vorn::misket_ant_dual_mode_t>().mode);
    // The row is built apart from the chain below so that its column span can be set before it is
    // streamed.
    dual.set_colspan(2);
    t << row("Mode", received, r.use_auto ? "Auto" : "Manual") << row("Name", received, r.name) << dual;
}
