#ifndef MISKET_MSG_SRC_TEXTS_H
#define MISKET_MSG_SRC_TEXTS_H

// The text tables of the misket enumerations in the settings store.

#include "misket_msg/settings.h"

#include <devmsg/enum_text.h>

#include <vorn/serial_types.h>

namespace vorn {

template <class E>
struct misket_texts {};

DEVMSG_TEXTS(misket_texts, misket_port_t, Unknown_str, misket_no_port, "COM1", "COM2", "COM3", "COM4", "USB1",
             "USB2", "BLUETOOTH", "ETH1", "ETH2", "ETH3", "ETH4", "ETH5", "ETH6", "ETH7", "ETH8", "USERLOG",
             "DATALOG", "NTRIPC", "NTRIPS")
DEVMSG_TEXTS(misket_texts, misket_diff_mode_t::mode_t, "rover_rtcm", 0, "rover_rtcm", "rover_cmr", "rover_cmr_plus",
             "rover_zod", "rover_rtcm3", "base_rtcm1", "base_rtcm9", "base_rtcm1001", "base_rtcm1002",
             "base_rtcm1003", "base_rtcm1004", "base_msm3", "base_msm4", "base_cmr", "base_cmr_plus", "base_62")
DEVMSG_TEXTS(misket_texts, misket_ant_align_t::mode_t, "lon", 1, "lat", "lon", "user")
DEVMSG_TEXTS(misket_texts, misket_correction_net_priority_t::priority_t, "default", 0, "default", "net1", "net2")
DEVMSG_TEXTS(misket_texts, misket_correction_selection_t::selection_t, "default", 0, "default", "secondary")
DEVMSG_TEXTS(misket_texts, misket_datum_t::output_datum_t, "default", 0, "default", "wgs84", "gda94", "user")
DEVMSG_TEXTS(misket_texts, misket_dynamics_t::mode_t, "medium", 2, "static", "low", "medium", "high")
DEVMSG_TEXTS(misket_texts, misket_ethernet_vcom_t::mode_t, "udp_any", 0, "udp_any", "udp_restrict", "tcp_regular",
             "tcp_keep_alive")
DEVMSG_TEXTS(misket_texts, misket_talker_id_t::mode_t, "off", 0, "off", "GP", "GL")
DEVMSG_TEXTS(misket_texts, misket_geoidal_model_t::model_t, "none", 0, "none", "ggm02", "geoidal99", "egm2008",
             "default")
DEVMSG_TEXTS(misket_texts, misket_gga_mode_t::mode_t, "low", 1, "high", "low")
DEVMSG_TEXTS(misket_texts, misket_gga_mode_t::quality_t, "unknown", 0, "unknown", "diff_sps", "rtk")
DEVMSG_TEXTS(misket_texts, misket_nmea_standard_t::std_t, "4.10", 1, "3.0", "4.10")
DEVMSG_TEXTS(misket_texts, misket_ntrip_config_t::auto_conn_t, "off", 0, "off", "client", "server")
DEVMSG_TEXTS(misket_texts, misket_ntrip_config_t::device_t, "ethernet", 0, "ethernet", "wifi", "modem")
DEVMSG_TEXTS(misket_texts, misket_ntrip_config_t::authentication_t, "Basic", 0, "Basic", "Digest")
DEVMSG_TEXTS(misket_texts, misket_output_t::method_t, "off", 0, "off", "change", "interval")
DEVMSG_TEXTS(misket_texts, misket_rtg_use_mode_t::mode_t, "BOTH", 2, "GPS", "GNSS", "BOTH")
DEVMSG_TEXTS(misket_texts, misket_rtk_multipath_t::mode_t, "open_sky", 0, "open_sky", "survey", "high", "urban")
DEVMSG_TEXTS(misket_texts, misket_rtk_fix_mode_t::mode_t, "fixed", 0, "fixed", "float")
DEVMSG_TEXTS(misket_texts, misket_rtk_glonass_t::state_t, "off", 0, "off", "on", "auto")
DEVMSG_TEXTS(misket_texts, misket_rtk_glonass_t::type_t, "unknown", 5, "novatel", "trimble", "javad", "topcon",
             "leica", "unknown")
DEVMSG_TEXTS(misket_texts, misket_sf_alm_switch_mode_t::mode_t, "auto", 0, "auto", "manual")
// An unknown text reads as the serial-port mode, as an unknown value writes:
// reading it as the drive mode would switch the receiver's USB port to mass
// storage on load and cut the link.
DEVMSG_TEXTS(misket_texts, misket_usb_mode_t::mode_t, "serial_port", 0, "serial_port", "drive")
DEVMSG_TEXTS(misket_texts, misket_vertical_mode_t::mode_t, "auto", 0, "auto", "3d", "2d")
DEVMSG_TEXTS(misket_texts, misket_ethernet_config_t::ethernet_config_source_t, "ethernet", 0, "ethernet", "wifi")

} // namespace vorn

#endif
