/*
 * Maps the codes of the enumerations in DALREK_TEXT_ENUMS to the words kept in the settings store,
 * and back. Each table is a specialisation of dalrek_texts: names indexed by code, plus a fallback
 * text and its value for codes outside the list. The text operations and the settings binding are
 * both built from these tables. The words are a stored format, so changing one, or its position,
 * changes how saved settings are read.
 */
#ifndef DALREK_MSG_SRC_TEXTS_H
#define DALREK_MSG_SRC_TEXTS_H

// The text tables of the dalrek enumerations in the settings store.

#include "dalrek_msg/settings.h"

#include <devmsg/enum_text.h>

#include <iterator>

namespace vorn {

// Left empty on purpose of the lookup: an enumeration without a specialisation has no names, so
// using its table fails to compile.
template <class E>
struct dalrek_texts {};

// The port texts are the family's, the ones the application shows.
template <>
struct dalrek_texts<dalrek_port_t> {
    // A reference to an array of exactly dalrek_no_port (11) names, so a port list of another
    // length does not compile.
    static constexpr const char* const (&names)[dalrek_no_port] = dalrek_family::port_names;
    // 11 is one past the last index of names (0 to 10), so it cannot clash with a real port.
    static constexpr unsigned other_value = dalrek_no_port;
    // This text also reads back, as dalrek_no_port, unlike a word that names no port.
    static std::string other_text() { return dalrek_family::no_port_name; }
    using table_t = devmsg::text_table_t<dalrek_port_t, dalrek_no_port>;
    static std::string write(dalrek_port_t v) { return table_t::write<dalrek_texts>(v); }
    static void read(const std::string& text, dalrek_port_t& v) { table_t::read<dalrek_texts>(text, v); }
};

// Code 2 (a user angle) has a text of its own, so that the angle stored with
// it is read back.
DEVMSG_TEXTS(dalrek_texts, dalrek_ant_align_t::mode_t, "lon", 1, "lat", "lon", "user")
DEVMSG_TEXTS(dalrek_texts, dalrek_vert_mode_t::mode_t, "auto", 0, "auto", "3d", "2d")
DEVMSG_TEXTS(dalrek_texts, dalrek_dynamics_t::mode_t, "medium", 2, "static", "low", "medium", "high")
DEVMSG_TEXTS(dalrek_texts, dalrek_rtk_multipath_t::mode_t, "open_sky", 0, "open_sky", "survey", "high", "urban")
DEVMSG_TEXTS(dalrek_texts, dalrek_rtk_fix_mode_t::mode_t, "fixed", 0, "fixed", "float")
DEVMSG_TEXTS(dalrek_texts, dalrek_rtk_glonass_t::state_t, "off", 0, "off", "on", "auto")
DEVMSG_TEXTS(dalrek_texts, dalrek_rtk_glonass_t::type_t, "unknown", 5, "novatel", "trimble", "javad", "topcon",
             "leica")
DEVMSG_TEXTS(dalrek_texts, dalrek_output_t::type_t, "off", 0, "off", "change", "interval")
DEVMSG_TEXTS(dalrek_texts, dalrek_diff_mode_t::mode_t, "rover_rtcm", 1, "rover_zod", "rover_rtcm", "rover_rtcm3",
             "base_zod_62", "base_rtcm1", "base_rtcm9", "base_rtcm1001", "base_rtcm1002", "base_rtcm1003",
             "base_rtcm1004")
static_assert(std::size(dalrek_texts<dalrek_diff_mode_t::mode_t>::names) == dalrek_family_t::diff_mode_count,
              "a settings word per differential mode");
// After the enumeration come the fallback text, the code it stands for, then the names in code
// order from 0. Here code 2 writes net2, and code 3 would write default.
DEVMSG_TEXTS(dalrek_texts, dalrek_corr_net_priority_t::priority_t, "default", 0, "default", "net1", "net2")
DEVMSG_TEXTS(dalrek_texts, dalrek_geoidal_model_t::model_t, "none", 0, "none", "ggm02", "geoidal99", "default")
DEVMSG_TEXTS(dalrek_texts, dalrek_gga_mode_t::mode_t, "low", 1, "high", "low")
DEVMSG_TEXTS(dalrek_texts, dalrek_gga_mode_t::quality_t, "unknown", 0, "unknown", "diff_sps", "rtk")
DEVMSG_TEXTS(dalrek_texts, dalrek_usb_mode_t::mode_t, "host", 0, "host", "serial_port", "drive")
DEVMSG_TEXTS(dalrek_texts, dalrek_eth_vcom_t::mode_t, "udp_any", 0, "udp_any", "udp_restrict", "tcp_regular",
             "tcp_keepalive")
DEVMSG_TEXTS(dalrek_texts, dalrek_ntrip_config_t::auto_conn_t, "off", 0, "off", "client", "server")
DEVMSG_TEXTS(dalrek_texts, dalrek_ntrip_config_t::device_t, "ethernet", 0, "ethernet", "modem")
DEVMSG_TEXTS(dalrek_texts, dalrek_ntrip_config_t::authentication_t, "Basic", 0, "Basic", "Digest")
DEVMSG_TEXTS(dalrek_texts, dalrek_talker_id_t::mode_t, "off", 0, "off", "GP", "GL")
DEVMSG_TEXTS(dalrek_texts, dalrek_rtg_use_t::mode_t, "BOTH", 2, "GPS", "GNSS", "BOTH")
DEVMSG_TEXTS(dalrek_texts, dalrek_nmea_standard_t::std_t, "4.10", 1, "3.0", "4.10")
DEVMSG_TEXTS(dalrek_texts, dalrek_sf_alm_switch_mode_t::mode_t, "auto", 0, "auto", "manual")
DEVMSG_TEXTS(dalrek_texts, dalrek_datum_t::output_datum_t, "default", 0, "default", "wgs84", "gda94", "user")

} // namespace vorn

#endif
