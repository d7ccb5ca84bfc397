#ifndef MISKET_MSG_SRC_TEXTS_H
#define MISKET_MSG_SRC_TEXTS_H

// The text tables of the misket enumerations in the settings store.

#include "misket_msg/settings.h"

#include <devmsg/enum_text.h>

#include <iterator>

#include <vorn/serial_types.h>

namespace vorn {

template <class E>
struct misket_texts {};

DEVMSG_TEXTS(misket_texts, misket_port_t, Unknown_str, misket_no_port, "COM1", "COM2", "COM3", "COM4", "USB1",
             "USB2", "BLUETOOTH", "ETH1", "ETH2", "ETH3", "ETH4", "ETH5", "ETH6", "ETH7", "ETH8", "USERLOG",
             "DATALOG", "NTRIPC", "NTRIPS")
static_assert(std::size(misket_texts<misket_port_t>::names) == misket_family::port_count, "a settings word per port");
DEVMSG_TEXTS(misket_texts, misket_diff_mode_t::mode_t, "rover_rtcm", 0, "rover_rtcm", "rover_cmr", "rover_cmr_plus",
             "rover_zod", "rover_rtcm3", "base_rtcm1", "base_rtcm9", "base_rtcm1001", "base_rtcm1002",
             "base_rtcm1003", "base_rtcm1004", "base_msm3", "base_msm4", "base_cmr", "base_cmr_plus", "base_62")
static_assert(std::size(misket_texts<misket_diff_mode_t::mode_t>::names) == misket_family_t::diff_mode_count,
              "a settings word per differential mode");
DEVMSG_TEXTS(misket_texts, misket_ethernet_vcom_t::mode_t, "udp_any", 0, "udp_any", "udp_restrict", "tcp_regular",
             "tcp_keep_alive")
DEVMSG_TEXTS(misket_texts, misket_geoidal_model_t::model_t, "none", 0, "none", "ggm02", "geoidal99", "egm2008",
             "default")
DEVMSG_TEXTS(misket_texts, misket_ntrip_config_t::auto_conn_t, "off", 0, "off", "client", "server")
DEVMSG_TEXTS(misket_texts, misket_ntrip_config_t::device_t, "ethernet", 0, "ethernet", "wifi", "modem")
DEVMSG_TEXTS(misket_texts, misket_ntrip_config_t::authentication_t, "Basic", 0, "Basic", "Digest")
DEVMSG_TEXTS(misket_texts, misket_output_t::method_t, "off", 0, "off", "change", "interval")

#define DEVMSG_LINE_TEXTS misket_texts
#define DEVMSG_LINE_MSG(name) misket_##name##_t
#include <devmsg/misket_line_texts.inc>
#undef DEVMSG_LINE_MSG
#undef DEVMSG_LINE_TEXTS

} // namespace vorn

#endif
