#include "misket/builders.h"

#include <cmath>

namespace misket {

namespace {
using S = msg_t; // shared constants

#define WORDS(name, ...) const std::string* const name[] = {__VA_ARGS__, nullptr};
WORDS(ports, &S::port_name_com1, &S::port_name_com2, &S::port_name_com3, &S::port_name_com4, &S::port_name_usb1,
      &S::port_name_usb2, &S::port_name_eth1, &S::port_name_eth2, &S::port_name_eth3, &S::port_name_eth4,
      &S::port_name_eth5, &S::port_name_eth6, &S::port_name_eth7, &S::port_name_eth8, &S::port_name_bt,
      &S::port_name_user_log, &S::port_name_data_log, &S::port_name_ntripc, &S::port_name_ntrips)
using MG = msg_geoidal_model_t;
WORDS(geoid_models, &MG::model_none, &MG::model_geoidal99, &MG::model_ggm02, &MG::model_egm2008, &MG::model_default)
using MR = msg_rtk_mode_t;
WORDS(rtk_modes, &MR::mode_rover, &MR::mode_base_cmr, &MR::mode_base_cmr_plus, &MR::mode_base_msm3,
      &MR::mode_base_msm4, &MR::mode_base_62, &MR::mode_base_rtcm1, &MR::mode_base_rtcm9, &MR::mode_base_rtcm1001,
      &MR::mode_base_rtcm1002, &MR::mode_base_rtcm1003, &MR::mode_base_rtcm1004)
WORDS(rover_formats, &MR::rover_cmr, &MR::rover_cmr_plus, &MR::rover_zod, &MR::rover_rtcm, &MR::rover_rtcmv3)
using MN = msg_ntrip_config_t;
WORDS(ntrip_devices, &MN::device_eth, &MN::device_mobile, &MN::device_wifi)
WORDS(server_cmds, &msg_ntrip_server_t::cmd_connect, &msg_ntrip_server_t::cmd_disconnect,
      &msg_ntrip_server_t::cmd_reconnect)
using MM = msg_nav_meas_use_t;
WORDS(meas_names, &MM::meas_l1, &MM::meas_l2, &MM::meas_l2c, &MM::meas_l5, &MM::meas_glonass, &MM::meas_all,
      &MM::meas_l2cl, &MM::meas_l2cx, &MM::meas_l5q, &MM::meas_l5x, &MM::meas_waas_egnos, &MM::meas_g1c,
      &MM::meas_g1p, &MM::meas_g2c, &MM::meas_g2p, &MM::meas_e1b, &MM::meas_e1x, &MM::meas_e5ab, &MM::meas_e5aq,
      &MM::meas_e5bq, &MM::meas_b1cd, &MM::meas_b1cp, &MM::meas_b1i, &MM::meas_b2ai, &MM::meas_b2aq, &MM::meas_b2i,
      &MM::meas_ql1ca, &MM::meas_ql2cl, &MM::meas_ql2cx, &MM::meas_ql5q, &MM::meas_ql5x)
} // namespace

#include "rxp/misket_line_builders_impl.inc"
#undef WORDS

} // namespace misket
