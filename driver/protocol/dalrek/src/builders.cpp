/*
 * Supplies what the dalrek command builders need to check and write their text: lists of the
 * accepted words, and one table of field rules per command. The word lists come before the shared
 * implementation is included, so that it can draw on them too. Commands whose layout a table
 * cannot express write their contents by hand further down. A builder with nothing set writes an
 * empty body, which makes the command a query, and a refused value leaves no frame at all.
 */
#include "dalrek/builders.h"

#include <cmath>

namespace dalrek {

namespace {
using S = msg_t; // shared constants

// The list holds addresses and ends with a null pointer, so no length is kept beside it. Addresses
// of static strings are known before the strings are constructed, which keeps the lists
// independent of initialization order across source files.
#define WORDS(name, ...) const std::string* const name[] = {__VA_ARGS__, nullptr};
// A port outside this list is refused, for example "ETH5".
WORDS(ports, &S::port_name_com1, &S::port_name_com2, &S::port_name_usb1, &S::port_name_eth1, &S::port_name_eth2,
      &S::port_name_eth3, &S::port_name_eth4, &S::port_name_bt, &S::port_name_fh1, &S::port_name_fh2,
      &S::port_name_ntrip)
WORDS(corr_names, &S::corr_name_rtcm1, &S::corr_name_waas_egnos, &S::corr_name_sfrtg)
using MG = msg_geoidal_model_t;
WORDS(geoid_models, &MG::model_none, &MG::model_geoidal99, &MG::model_ggm02, &MG::model_default)
using MR = msg_rtk_mode_t;
WORDS(rtk_modes, &MR::mode_rover, &MR::mode_base_zod_62, &MR::mode_base_rtcm1, &MR::mode_base_rtcm9,
      &MR::mode_base_rtcm1001, &MR::mode_base_rtcm1002, &MR::mode_base_rtcm1003, &MR::mode_base_rtcm1004)
WORDS(rover_formats, &MR::rover_zod, &MR::rover_rtcm, &MR::rover_rtcmv3)
using M3 = msg_3rd_party_rtk_glonass_t;
WORDS(glo_states, &S::on_str, &S::off_str, &M3::state_auto)
WORDS(glo_types, &M3::type_nov, &M3::type_tri, &M3::type_jvd, &M3::type_top, &M3::type_lei, &M3::type_unknown,
      &M3::type_manual)
using MS = msg_self_survey_t;
WORDS(survey_ops, &MS::op_start, &MS::op_stop, &MS::op_quick_start, &MS::op_cancel)
using MN = msg_ntrip_config_t;
WORDS(ntrip_devices, &MN::device_eth, &MN::device_mobile)
using MO = msg_output_t;
WORDS(output_msgs, RXP_OUTPUT_MSG_WORDS(MO))
WORDS(output_methods, &MO::method_ontime, &MO::method_onchange, &MO::method_onevent, &MO::method_once,
      &MO::method_off)
using MB = msg_btset_t;
WORDS(bt_commands, &MB::cmd_addr, &MB::cmd_clrkey, &MB::cmd_delpin, &MB::cmd_disconnect, &MB::cmd_pin, &MB::cmd_reset)
WORDS(server_cmds, &msg_ntrip_server_t::cmd_connect, &msg_ntrip_server_t::cmd_disconnect)
WORDS(serial_modes, &msg_serial_mode_t::mode_rs232, &msg_serial_mode_t::mode_rs422)
using MPR = msg_profile_t;
WORDS(profile_ops, &MPR::op_delete, &MPR::op_listall, &MPR::op_output, &MPR::op_saveas)
using MV = msg_version_t;
WORDS(components, &MV::component_nav, &MV::component_boot1, &MV::component_boot2, &MV::component_pioapp,
      &MV::component_pioboot, &MV::component_bluetooth)
using MM = msg_nav_meas_use_t;
WORDS(meas_names, &MM::meas_all, &MM::meas_l1, &MM::meas_l2, &MM::meas_l2c, &MM::meas_l5, &MM::meas_waas_egnos,
      &MM::meas_glonass)
using MT = msg_tracking_mode_t;
WORDS(signals, &MT::signal_all, &MT::signal_l2, &MT::signal_l2c, &MT::signal_l5, &MT::signal_waas_egnos,
      &MT::signal_starfire, &MT::signal_g1, &MT::signal_g2)
using MBA = msg_bootload_a_t;
WORDS(boot_actions, &MBA::action_boot1, &MBA::action_boot2, &MBA::action_nav, &MBA::action_loadserialboot1,
      &MBA::action_loadserialboot2)
const std::string zero_text = "0";
// A list of one word, for the antenna height field that is written as a fixed 0.
const std::string* const zero_word[] = {&zero_text, nullptr};
WORDS(last200, &msg_ant_list_t::cmd_last200)
WORDS(drives, &S::log_drive_a, &S::log_drive_b)
WORDS(check_cmds, &build_chkdsk_t::cmd_create)
using BL = build_logfile_t;
WORDS(log_cmds, &BL::cmd_start, &BL::cmd_stop, &BL::cmd_pause, &BL::cmd_resume, &BL::cmd_force_start)
using BF = build_fs_format_t;
WORDS(fs_types, &BF::fs_default, &BF::fs_fat, &BF::fs_fat32)
WORDS(web_functions_pages, &msg_webpages_t::function_install, &msg_webpages_t::function_format)
} // namespace

#include "rxp/builders_shared_impl.inc"
#undef WORDS

// Rows stand in slot order, and that is the order on the wire; moving a row moves the field in the
// command.
#define SPECS(stem) const build_##stem##_t::specs_t build_##stem##_t::specs =
// Five slots but four written values: ON with slant range 1.5 and radius 0.25 gives
// "ON,0,1.500000,0.250000". The hidden slot does not appear in the text.
SPECS(ant_height) {{{fk::boolean}, {fk::constant, always, zero_word}, {fk::real}, {fk::real}, {fk::hidden}}};
SPECS(ant_info) {{{fk::quoted, always, nullptr, antenna_text_length}, {fk::quoted, always, nullptr, antenna_text_length},
                  {fk::uint}}};
SPECS(ant_list) {{{fk::constant, trailing, last200}}};
SPECS(3rd_party_rtk_glonass) {{{K, trailing, glo_states}, {K, trailing, glo_types}, {fk::real, trailing}}};
// The trailing id vanishes with its comma when unset, so switching off writes just "OFF".
SPECS(starfire_alt_sat) {{{fk::boolean}, {fk::sint, trailing}}};
SPECS(glonass_correction) {{{fk::boolean}}};
SPECS(l1_fallback) {{{fk::boolean}}};
SPECS(serial_mode) {{{K, always, serial_modes}}};
SPECS(profile) {{{K, always, profile_ops}, {fk::quoted, trailing, nullptr, profile_name_length}}};
SPECS(webpages) {{{K, always, web_functions_pages}}};
// Compare with fs_format below: an unset trailing field drops its comma, giving "B:", while an
// unset field marked always keeps it, giving "B:,".
SPECS(chkdsk) {{{K, always, drives}, {K, trailing, check_cmds}}};
SPECS(logfile) {{{K, always, drives}, {K, trailing, log_cmds}}};
SPECS(fs_drive) {{{K, always, drives}}};
SPECS(fs_format) {{{K, always, drives}, {K, always, fs_types}}};
SPECS(logfile_auto_start) {{{fk::boolean}}};
#undef SPECS

// ---- 3RDPARTYRTKGLONASS: the bias keeps its place when the type is missing ---------
void build_3rd_party_rtk_glonass_t::build_contents()
{
    // With no slot set the body stays empty and the frame is a query.
    if (!any_set())
        return;
    rxp::text_out_t& out = stream();
    // State and type go first by the table; both are trailing, so an unset type leaves no comma
    // behind.
    write_fields(out, 0, 2);
    if (slot(2).set) {
        // The second comma stands in for the missing type: state AUTO with bias 1.5 gives
        // "AUTO,,1.500000". Without it the bias would be read as the type.
        out.put(slot(1).set ? "," : ",,");
        write_value(out, 2);
    }
}

// ---- TRACKINGMODE ----------------------------------------------------------------------
build_tracking_mode_t::build_tracking_mode_t(msg_builder_client_t* client)
    : on_off_list_builder_t(msg_id_tracking_mode, signals, client)
{
}

// ---- MPAUTOCONNECT: ON/OFF, then the mount points in quotes ------------------------------
void build_mp_auto_connect_t::build_contents()
{
    // Mount points alone do not make a command: without the ON/OFF state they are ignored and a
    // query is written.
    if (!m_set)
        return;
    // All texts are checked before the first byte is written, so a bad one cannot leave half a
    // command in the stream.
    for (std::size_t i = 0; i < m_points.size(); ++i)
        if (!rxp::safe_text(m_points[i])) {
            // Field 0 is the ON/OFF state, so mount point i is reported as field i + 1.
            refuse(static_cast<unsigned>(i + 1));
            return;
        }
    rxp::text_out_t& out = stream();
    out.put(m_enabled ? msg_t::on_str : msg_t::off_str);
    for (const std::string& p : m_points)
        out.put(',').put('"').put(p).put('"');
}

// ---- SETPOSITION, SETTIME ----------------------------------------------------------------
void build_set_position_t::dms_t::from_rad(double r)
{
    const double a = r / msg_t::D2R;
    // Truncates toward zero, not down: -45.5 gives -45 with half a degree left for the minutes,
    // where rounding down would give -46.
    const double d = std::trunc(a);
    degrees = static_cast<int>(d);
    // The remainder in minutes: 7.26 degrees leaves 15.6, which splits into 15 minutes and 36
    // seconds.
    const double f = std::fabs(a - d) * 60.0;
    const double m = std::trunc(f);
    minutes = static_cast<unsigned>(m);
    seconds = (f - m) * 60.0;
}

void build_set_time_t::build_contents()
{
    if (!m_set)
        return;
    rxp::text_out_t& out = stream();
    // The eight values are year, month, day, hour, minute, second, then the offset's hours and
    // minutes, the same order the set_time view reads back.
    for (unsigned i = 0; i < 8; ++i) {
        if (i)
            out.put(',');
        out.put_uint(m_v[i]);
    }
}

} // namespace dalrek
