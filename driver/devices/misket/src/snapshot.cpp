// The snapshot: the report of everything the driver knows about the
// receiver, written as HTML sections at the server's request. This file
// holds the frame and the receiver, solution and antenna sections; the
// port, correction and network sections are in snapshot_ports.cpp.

#include "misket_device.h"
#include "snapshot_texts.h"

#include "devengine/snapshot.h"

using namespace misket_snapshot;
using devengine::snapshot::row;
using devengine::snapshot::subheader;
using devengine::snapshot::table_t;
using vorn::misket_type_t;

void misket_device_t::save_snapshot(const std::string& title, const std::string& connection, std::ostream& os,
                                    bool flag)
{
    os << vorn::snapshot_device_table_t(title + " - Misket") << devengine::snapshot::section_gap;
    {
        table_t t(os, flag, "Current Values");
        t << vorn::snapshot_latitude_t(data_cache) << vorn::snapshot_longitude_t(data_cache)
          << vorn::snapshot_height_t(data_cache) << vorn::snapshot_speed_t(data_cache)
          << vorn::snapshot_course_t(data_cache) << vorn::snapshot_hdop_t(data_cache)
          << vorn::snapshot_pdop_t(data_cache) << vorn::snapshot_vdop_t(data_cache)
          << vorn::snapshot_num_sats_t(data_cache) << vorn::snapshot_fom_t(data_cache)
          << vorn::snapshot_dual_freq_t(data_cache) << vorn::snapshot_diff_name_t(data_cache)
          << vorn::snapshot_fix_mode_t(data_cache) << vorn::snapshot_diff_age_t(data_cache)
          << vorn::snapshot_qc_summary_t(data_cache);
    }
    snapshot_receiver_info(os, flag);
    snapshot_solution_control(os, flag);
    snapshot_nav_modes(os, flag);
    snapshot_antenna_info(os, flag);
    snapshot_rtk_config(os, flag);
    snapshot_mbrtk_config(os, flag);
    snapshot_physical_port_config(connection, os, flag);
    snapshot_virtual_port_config(connection, os, flag);
    snapshot_pps_config(os, flag);
    snapshot_output_config(os, flag);
    snapshot_diff_config(os, flag);
    snapshot_base_station(os, flag);
    snapshot_corr_sat_info(os, flag);
    snapshot_ethernet_config(os, flag);
    snapshot_ntrip_config(os, flag);
    snapshot_web_config(os, flag);
}

void misket_device_t::snapshot_receiver_info(std::ostream& os, bool flag)
{
    {
        table_t t(os, flag, "Receiver Information");
        t << row("Serial Number", cache_valid(misket_type_t::product_info),
                 cached<vorn::misket_product_info_t>().serial)
          << row("Uptime", !uptime_text.empty(), uptime_text);
    }
    table_t t(os, flag, "Firmware Versions");
    for (const auto& [component, version] : version_components)
        t << vorn::snapshot_def_t(component, version, 0);
}

void misket_device_t::snapshot_solution_control(std::ostream& os, bool flag)
{
    table_t t(os, flag, "Solution Control");
    const auto& rr = cached<vorn::misket_rapid_recovery_t>();
    const bool rr_received = received_valid(misket_type_t::rapid_recovery);
    const auto& sbas = cached<vorn::misket_sbas_prns_t>();
    const bool sbas_received = received_valid(misket_type_t::sbas_prns);
    t << row("Elevation mask", received_valid(misket_type_t::elevation_mask),
             cached<vorn::misket_elevation_mask_t>().mask, 1)
      << row("Solid Earth Tide", received_valid(misket_type_t::solid_earth_tide),
             cached<vorn::misket_solid_earth_tide_t>().use_set)
      << row("Max PDOP", received_valid(misket_type_t::pdop_limit), cached<vorn::misket_pdop_limit_t>().limit, 1)
      << row("Geoidal Model", received_valid(misket_type_t::geoidal_model),
             geoidal_model_string(cached<vorn::misket_geoidal_model_t>().model))
      << row("Datum", received_valid(misket_type_t::datum),
             output_datum_string(cached<vorn::misket_datum_t>().output_datum))
      << row("Rapid Recovery", rr_received, rr.enabled) << row("Rapid Recovery FOM", rr_received && rr.enabled, rr.fom)
      << row("SBAS Mode", sbas_received, sbas.auto_prns ? "Auto" : "Manual")
      << row("SBAS Geofence", received_valid(misket_type_t::sbas_geofence),
             cached<vorn::misket_sbas_geofence_t>().enabled);
    if (sbas_received && !sbas.auto_prns)
        for (std::size_t i = 0; i < sbas.prns.size(); ++i)
            t << row("SBAS PRN " + std::to_string(i + 1), true, static_cast<unsigned>(sbas.prns[i]));
    for (const auto& [type, e] : correction_enables)
        t << row(std::string(correction_type_string(type)) + " Input", true, e.enabled);
    const auto wql = correction_enables.find(vorn::misket_corr_t::starfire);
    const bool oti = wql != correction_enables.end()
                     && wql->second.sf_source == vorn::misket_correction_enable_t::external;
    t << row("WQL Mode", wql != correction_enables.end(), oti ? "WQL OTI" : "WQL OTA");
    for (const auto& [type, a] : correction_max_ages)
        t << row(std::string(correction_type_string(type)) + " Input Timeout", true, a.max_age);
    t << row("Monitoring Nav Rate (Hz)", received_valid(misket_type_t::monitor_rate),
             static_cast<unsigned>(cached<vorn::misket_monitor_rate_t>().rate));
}

void misket_device_t::snapshot_nav_modes(std::ostream& os, bool flag)
{
    {
        table_t t(os, flag, "Vertical Navigation");
        const auto& v = cached<vorn::misket_vertical_mode_t>();
        const bool received = received_valid(misket_type_t::vertical_mode);
        t << row("Vertical Navigation Mode", received, vertical_mode_string(v.mode))
          << row("2D Height", received && v.mode == vorn::misket_vertical_mode_t::mode_2d && v.use_2d_height,
                 v.height_2d, 3);
    }
    {
        table_t t(os, flag, "Measurement Use");
        if (received_valid(misket_type_t::meas_use))
            for (const auto& b : cached<vorn::misket_meas_use_t>().blocks)
                t << row(b.name, true, b.on);
    }
    table_t t(os, flag, "Dynamic Modes");
    const auto& d = cached<vorn::misket_dynamics_t>();
    const bool received = received_valid(misket_type_t::dynamics);
    const bool user = received && d.user_specified;
    t << row("Overall Mode", received, d.user_specified ? "User-specified" : dynamic_mode_string(d.overall))
      << row("RTK Mode", user, dynamic_mode_string(d.rtk)) << row("WQL Mode", user, dynamic_mode_string(d.rtg))
      << row("Velocity Smoothing", user, d.vel_smooth);
}

void misket_device_t::snapshot_antenna_info(std::ostream& os, bool flag)
{
    {
        table_t t(os, flag, "Antenna Adjustments");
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
    table_t t(os, flag, "Antenna Remote");
    const auto& r = cached<vorn::misket_ant_remote_t>();
    const bool received = received_valid(misket_type_t::ant_remote);
    auto dual = row("Antenna Dual Mode", received_valid(misket_type_t::ant_dual_mode),
                    cached<vorn::misket_ant_dual_mode_t>().mode);
    dual.set_colspan(2);
    t << row("Mode", received, r.use_auto ? "Auto" : "Manual") << row("Name", received, r.name) << dual;
}

void misket_device_t::snapshot_rtk_config(std::ostream& os, bool flag)
{
    table_t t(os, flag, "RTK Config");
    const auto& g = cached<vorn::misket_rtk_glonass_t>();
    const bool glonass = received_valid(misket_type_t::rtk_glonass);
    t << row("Max Correction Age (sec)", received_valid(misket_type_t::rtk_max_age),
             cached<vorn::misket_rtk_max_age_t>().max_age, 0)
      << row("Float Timeout (sec)", received_valid(misket_type_t::rtk_float_timeout),
             cached<vorn::misket_rtk_float_timeout_t>().timeout)
      << row("Multipath Mode", received_valid(misket_type_t::rtk_multipath),
             rtk_multipath_string(cached<vorn::misket_rtk_multipath_t>().mode))
      << row("Fix Mode", received_valid(misket_type_t::rtk_fix_mode),
             rtk_fix_mode_string(cached<vorn::misket_rtk_fix_mode_t>().mode))
      << row("Single-Frequency RTK", received_valid(misket_type_t::rtk_l1), cached<vorn::misket_rtk_l1_t>().enabled)
      << row("GLONASS Rover Corrections", glonass, rtk_glonass_state_string(g.state))
      << row("GLONASS Rover Type", glonass && g.state != vorn::misket_rtk_glonass_t::off,
             rtk_glonass_type_string(g.type));
}

void misket_device_t::snapshot_mbrtk_config(std::ostream& os, bool flag)
{
    table_t t(os, flag, "MBRTK Config");
    const auto& inc = cached<vorn::misket_mbrtk_incline_t>();
    const bool inc_received = received_valid(misket_type_t::mbrtk_incline);
    const auto& fix = cached<vorn::misket_mbrtk_fix_baseline_t>();
    const bool fixed = received_valid(misket_type_t::mbrtk_fix_baseline) && fix.fix;
    const auto& align = cached<vorn::misket_ant_align_t>();
    const bool align_received = received_valid(misket_type_t::ant_align);
    t << row("Extrapolate Baseline", received_valid(misket_type_t::mbrtk_extrapolate),
             cached<vorn::misket_mbrtk_extrapolate_t>().enabled)
      << row("Limit Inclination", inc_received, inc.limit)
      << row("Max Inclination (deg)", inc_received && inc.limit, inc.max_incline, 3)
      << row("Fix Baseline", received_valid(misket_type_t::mbrtk_fix_baseline), fix.fix)
      << row("Length (m)", fixed, fix.length, 3) << row("Tolerance (m rms)", fixed, fix.tolerance, 3)
      << row("Antenna Alignment", align_received, antenna_align_string(align.mode))
      << row("User Angle", align_received && align.mode == vorn::misket_ant_align_t::user, align.user_angle, 2);
}
