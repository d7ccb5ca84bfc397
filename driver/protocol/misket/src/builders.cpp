#include "misket/builders.h"

#include <cmath>

namespace misket {

namespace {
using S = msg_t; // shared constants

#define WORDS(name, ...) const std::string* const name[] = {__VA_ARGS__, nullptr};
const std::string zero_text = "0";
const std::string* const zero_word[] = {&zero_text, nullptr};
WORDS(ports, &S::port_name_com1, &S::port_name_com2, &S::port_name_com3, &S::port_name_com4, &S::port_name_usb1,
      &S::port_name_usb2, &S::port_name_eth1, &S::port_name_eth2, &S::port_name_eth3, &S::port_name_eth4,
      &S::port_name_eth5, &S::port_name_eth6, &S::port_name_eth7, &S::port_name_eth8, &S::port_name_bt,
      &S::port_name_user_log, &S::port_name_data_log, &S::port_name_ntripc, &S::port_name_ntrips)
WORDS(corr_names, &S::corr_name_rtcm1, &S::corr_name_waas_egnos, &S::corr_name_sf)
WORDS(wifi_security, &S::wifi_security_open, &S::wifi_security_wpa1, &S::wifi_security_wpa2)

WORDS(dual_modes, &msg_ant_dual_mode_t::mode_default, &msg_ant_dual_mode_t::mode_sfonly)
using MG = msg_geoidal_model_t;
WORDS(geoid_models, &MG::model_none, &MG::model_geoidal99, &MG::model_ggm02, &MG::model_egm2008, &MG::model_default)
using MR = msg_rtk_mode_t;
WORDS(rtk_modes, &MR::mode_rover, &MR::mode_base_cmr, &MR::mode_base_cmr_plus, &MR::mode_base_msm3,
      &MR::mode_base_msm4, &MR::mode_base_62, &MR::mode_base_rtcm1, &MR::mode_base_rtcm9, &MR::mode_base_rtcm1001,
      &MR::mode_base_rtcm1002, &MR::mode_base_rtcm1003, &MR::mode_base_rtcm1004)
WORDS(rover_formats, &MR::rover_cmr, &MR::rover_cmr_plus, &MR::rover_zod, &MR::rover_rtcm, &MR::rover_rtcmv3)
using M3 = msg_3rd_party_rtk_glonass_t;
// The receiver reports the state as on, off or automatic.
WORDS(glo_states, &S::on_str, &S::off_str, &M3::state_auto, &M3::type_nov, &M3::type_tri, &M3::type_jvd,
      &M3::type_top, &M3::type_lei, &M3::type_unknown, &M3::type_manual)
WORDS(glo_types, &M3::type_nov, &M3::type_tri, &M3::type_jvd, &M3::type_top, &M3::type_lei, &M3::type_unknown,
      &M3::type_manual)
using MS = msg_self_survey_t;
WORDS(survey_ops, &MS::op_start, &MS::op_stop, &MS::op_quick_start, &MS::op_cancel)
WORDS(corr_selections, &msg_sf_corr_select_t::selection_default, &msg_sf_corr_select_t::selection_secondary)
WORDS(alt_sat_modes, &msg_starfire_alt_sat_t::mode_manual, &msg_starfire_alt_sat_t::mode_auto)
using MN = msg_ntrip_config_t;
WORDS(ntrip_devices, &MN::device_eth, &MN::device_mobile, &MN::device_wifi)
using MO = msg_output_t;
WORDS(output_msgs, RXP_OUTPUT_MSG_WORDS(MO), &MO::zod_62)
WORDS(output_methods, &MO::method_ontime, &MO::method_onchange, &MO::method_once, &MO::method_off)
using MB = msg_btset_t;
WORDS(bt_commands, &MB::cmd_addr, &MB::cmd_clearmap, &MB::cmd_delpin, &MB::cmd_disconnect, &MB::cmd_pin, &MB::cmd_reset)
WORDS(wifi_ip_modes, &msg_wifi_config_t::mode_auto, &msg_wifi_config_t::mode_manual)
WORDS(server_cmds, &msg_ntrip_server_t::cmd_connect, &msg_ntrip_server_t::cmd_disconnect,
      &msg_ntrip_server_t::cmd_reconnect)
WORDS(serial_modes, &msg_serial_mode_t::mode_rs232, &msg_serial_mode_t::mode_rs422)
using MW = msg_wifi_client_t;
WORDS(wifi_actions, &MW::action_scan, &MW::action_connect, &MW::action_disconnect, &MW::action_add, &MW::action_remove,
      &MW::action_remove_all, &MW::action_list)
using MWC = msg_wifi_control_t;
WORDS(wifi_states, &MWC::state_enable, &MWC::state_disable, &MWC::state_reset)
WORDS(wifi_roles, &MWC::role_client, &MWC::role_ap)
WORDS(wifi_bands, &MWC::band_2_4, &MWC::band_5)
using MPR = msg_profile_t;
WORDS(profile_ops, &MPR::op_delete, &MPR::op_listall, &MPR::op_listname, &MPR::op_numcmds, &MPR::op_output,
      &MPR::op_save, &MPR::op_saveas)
using MV = msg_version_t;
WORDS(components, &MV::component_nav, &MV::component_boot1, &MV::component_boot2, &MV::component_pioapp,
      &MV::component_pioboot1, &MV::component_pioboot2, &MV::component_mtest, &MV::component_stm8,
      &MV::component_piomfg, &MV::component_gnssmfg, &MV::component_oceantide, &MV::component_globalgeoidgrid,
      &MV::component_globalplatsboundary, &MV::component_geoid99, &MV::component_ggm02)
using MM = msg_nav_meas_use_t;
WORDS(meas_names, &MM::meas_l1, &MM::meas_l2, &MM::meas_l2c, &MM::meas_l5, &MM::meas_glonass, &MM::meas_all,
      &MM::meas_l2cl, &MM::meas_l2cx, &MM::meas_l5q, &MM::meas_l5x, &MM::meas_waas_egnos, &MM::meas_g1c,
      &MM::meas_g1p, &MM::meas_g2c, &MM::meas_g2p, &MM::meas_e1b, &MM::meas_e1x, &MM::meas_e5ab, &MM::meas_e5aq,
      &MM::meas_e5bq, &MM::meas_b1cd, &MM::meas_b1cp, &MM::meas_b1i, &MM::meas_b2ai, &MM::meas_b2aq, &MM::meas_b2i,
      &MM::meas_ql1ca, &MM::meas_ql2cl, &MM::meas_ql2cx, &MM::meas_ql5q, &MM::meas_ql5x)
using MBA = msg_bootload_a_t;
WORDS(boot_actions, &MBA::action_boot1, &MBA::action_boot2, &MBA::action_mtest, &MBA::action_nav,
      &MBA::action_loadserialboot1, &MBA::action_loadserialboot2)

} // namespace

#include "rxp/builders_shared_impl.inc"
#undef WORDS

#define SPECS(stem) const build_##stem##_t::specs_t build_##stem##_t::specs =
SPECS(ant_dual_mode) {{{K, always, dual_modes}}};
SPECS(ant_height) {{{fk::boolean}, {fk::constant, always, zero_word}, {fk::real}, {fk::real},
                    {fk::boolean}, {fk::constant, always, zero_word}, {fk::real}, {fk::real},
                    {fk::hidden}, {fk::hidden}}};
SPECS(ant_info) {{{fk::quoted}, {fk::quoted}, {fk::uint}, {fk::quoted}, {fk::quoted}, {fk::uint}}};
SPECS(3rd_party_rtk_glonass) {{{K, always, glo_states}, {K, always, glo_types}, {fk::real, trailing}}};
SPECS(sf_corr_select) {{{K, always, corr_selections}}};
SPECS(starfire_alt_sat) {{{fk::boolean}, {fk::sint, trailing}, {K, trailing, alt_sat_modes}}};
SPECS(wifi_config) {{{K, always, wifi_ip_modes}, {fk::text, trailing}, {fk::text, trailing}, {fk::text, trailing},
                     {fk::text, trailing}, {fk::text, trailing}}};
SPECS(serial_mode) {{{K, always, serial_modes}, {fk::uint}}};
SPECS(wifi_client) {{{K, always, wifi_actions}, {fk::quoted, trailing}, {fk::quoted, chained}}};
SPECS(wifi_control) {{{K, always, wifi_states}, {K, always, wifi_roles}, {K, always, wifi_bands}}};
SPECS(wifi_passkey) {{{K, always, wifi_security}, {fk::quoted}}};
SPECS(profile) {{{K, always, profile_ops}, {fk::quoted, trailing}}};
#undef SPECS

// ---- WIFICONTROL -----------------------------------------------------------------
void build_wifi_control_t::build_contents()
{
    if (!any_set())
        return;
    rxp::text_out_t& out = stream();
    const bool enable = slot(0).set && slot(0).text == msg_wifi_control_t::state_enable;
    write_fields(out, 0, enable ? 3 : 1);
}

} // namespace misket
