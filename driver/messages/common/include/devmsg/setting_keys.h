/*
 * Fixes the words under which driver settings are stored, and with them the layout of settings
 * files already saved. The settings walks put the caller's prefix and the antenna, block or
 * measurement part in front of a word and use the result as one lookup key, so save and load meet
 * at the same entry by passing the same constant. The struct at the end adds one step: shared
 * templates ask the family type for a name and get either the common constant or the family's own.
 * Being objects built at load time, the strings must not be read by static initialisers that may
 * run earlier.
 */
#ifndef DEVMSG_SETTING_KEYS_H
#define DEVMSG_SETTING_KEYS_H

// Key names of the stored driver settings. A full key is the caller's prefix
// followed by one of these (antenna keys have "antenna_" + n + "_" between,
// measurement-use keys "meas_use_" + i + "_", output blocks "block_" + i +
// "_"). Built once when the library loads.

#include <string>

namespace devmsg::keys {

// The text in braces, not the identifier, is what a saved store holds. Changing the text orphans
// the old entry: the next load fails if the key is required, and takes the default without notice
// if it is optional.
inline const std::string KEY_ANT_ALIGN{"ant_align"};
inline const std::string KEY_ANT_ALIGN_USER_ANGLE{"ant_align_user_angle"};
// The doubled word is part of the stored text; shortening it would make existing entries
// unreachable.
inline const std::string KEY_ANT_DUAL_MODE_MODE{"ant_dual_mode_mode"};
inline const std::string KEY_USE_ANT_HEIGHT{"use_ant_height"};
// When walked inside the antennas operation, numbering starts at 0: with the caller's prefix
// "rx_", the second antenna's entry is "rx_antenna_1_ant_height".
inline const std::string KEY_ANT_HEIGHT{"ant_height"};
inline const std::string KEY_SLANT_RANGE{"slant_range"};
inline const std::string KEY_ANT_RADIUS{"ant_radius"};
inline const std::string KEY_ANT_NAME{"ant_name"};
inline const std::string KEY_ANT_SERIAL{"ant_serial"};
inline const std::string KEY_ANT_ID{"ant_id"};
inline const std::string KEY_ANT_REMOTE_USE_AUTO{"ant_remote_use_auto"};
inline const std::string KEY_ANT_REMOTE_NAME{"ant_remote_name"};
inline const std::string KEY_AUTO_SCHEDULE_DTM{"auto_schedule_dtm"};
inline const std::string KEY_BASE_NAME{"base_name"};
inline const std::string KEY_BASE_LAT{"base_lat"};
inline const std::string KEY_BASE_LON{"base_lon"};
inline const std::string KEY_BASE_HEIGHT{"base_height"};
// The stored text spells out the word that the identifier shortens, so look for "correction_" in a
// saved file, not "corr_".
inline const std::string KEY_CORR_NET_PRIORITY{"correction_net_priority"};
inline const std::string KEY_CORR_SAT_MANUAL{"correction_sat_manual"};
inline const std::string KEY_CORR_SAT_ID{"correction_sat_id"};
inline const std::string KEY_CORRECTION_SELECTION{"correction_selection"};
inline const std::string KEY_OUTPUT_DATUM{"output_datum"};
inline const std::string KEY_DIFF_MODE{"diff_mode"};
inline const std::string KEY_DIFF_SITE_ID{"diff_site_id"};
inline const std::string KEY_DIFF_BASE_OUTPUT{"diff_base_output"};
inline const std::string KEY_DIFF_BASE_DYNAMIC{"diff_base_dynamic"};
inline const std::string KEY_DIFF_AUTO_SCHEDULE{"diff_auto_schedule"};
inline const std::string KEY_DYNAMICS_USER_SPECIFIED{"dynamics_user_specified"};
inline const std::string KEY_DYNAMICS_RTK{"dynamics_rtk"};
inline const std::string KEY_DYNAMICS_RTG{"dynamics_rtg"};
inline const std::string KEY_DYNAMICS_VEL_SMOOTH{"dynamics_vel_smooth"};
inline const std::string KEY_DYNAMICS_OVERALL{"dynamics_overall"};
inline const std::string KEY_ELEV_MASK{"elev_mask"};
inline const std::string KEY_GEOIDAL_MODEL{"geoidal_model"};
// This word and the next are too general to stand alone; the numbered measurement part keeps them
// apart, as in "meas_use_0_name" and "meas_use_1_name".
inline const std::string KEY_MEAS_NAME{"name"};
inline const std::string KEY_MEAS_ON{"on"};
inline const std::string KEY_MBRTK_FIX_BASELINE{"mbrtk_fix_baseline"};
inline const std::string KEY_MBRTK_BASELINE_LENGTH{"mbrtk_baseline_length"};
inline const std::string KEY_MBRTK_BASELINE_TOLERANCE{"mbrtk_baseline_tolerance"};
inline const std::string KEY_MBRTK_EXTRAPOLATE{"mbrtk_extrapolate"};
inline const std::string KEY_MBRTK_LIMIT_INCLINE{"mbrtk_limit_incline"};
inline const std::string KEY_MBRTK_MAX_INCLINE{"mbrtk_max_incline"};
inline const std::string KEY_PDOP_LIMIT{"pdop_limit"};
inline const std::string KEY_RAPID_RECOVERY_ENABLED{"rapid_recovery_enabled"};
inline const std::string KEY_RAPID_RECOVERY_FOM{"rapid_recovery_fom"};
inline const std::string KEY_ENABLE_RTCM23{"enable_rtcm23"};
inline const std::string KEY_RTG_USE_MODE{"rtg_use_mode"};
inline const std::string KEY_RTK_MAX_AGE{"rtk_max_age"};
inline const std::string KEY_RTK_MULTIPATH{"rtk_multipath"};
inline const std::string KEY_RTK_FIX_MODE{"rtk_fix_mode"};
inline const std::string KEY_RTK_FLOAT_TIMEOUT{"rtk_float_timeout"};
inline const std::string KEY_RTK_L1{"rtk_l1"};
inline const std::string KEY_RTK_GLONASS_STATE{"rtk_glonass_state"};
inline const std::string KEY_RTK_GLONASS_TYPE{"rtk_glonass_type"};
inline const std::string KEY_RTK_X{"rtk_x"};
inline const std::string KEY_SBAS_GEOFENCE_ENABLED{"sbas_geofence_enabled"};
inline const std::string KEY_SBAS_AUTO_PRNS{"sbas_auto_prns"};
// Handed to the prns operation, this is a stem that gets a number from 1 with no underscore
// between: three elements become "sbas_prn1", "sbas_prn2" and "sbas_prn3".
inline const std::string KEY_SBAS_PRN{"sbas_prn"};
inline const std::string KEY_USE_SET{"use_set"};
inline const std::string KEY_SF_ALM_SWITCH_MODE{"sf_alm_switch_mode"};
inline const std::string KEY_SF_ALM_SWITCH_AUTO_HOURS{"sf_alm_switch_auto_hours"};
inline const std::string KEY_SF_ALM_SWITCH_AUTO_MINUTES{"sf_alm_switch_auto_minutes"};
inline const std::string KEY_VERT_MODE{"vert_mode"};
inline const std::string KEY_USE_2D_HEIGHT{"use_2d_height"};
inline const std::string KEY_HEIGHT_2D{"height_2d"};
// A PIN belongs in the secrets side file, so a description should pass this key to secret(), not
// key(). The save then also removes a plain entry of the same name, and a load without the side
// entry fails.
inline const std::string KEY_BLUETOOTH_PIN{"bluetooth_pin"};
inline const std::string KEY_BLUETOOTH_ON{"bluetooth_on"};
inline const std::string KEY_ETH_USE_DHCP{"eth_use_dhcp"};
inline const std::string KEY_ETH_IP_ADDR{"eth_ip_addr"};
inline const std::string KEY_ETH_NETMASK{"eth_netmask"};
inline const std::string KEY_ETH_GATEWAY{"eth_gateway"};
inline const std::string KEY_ETH_DNS1{"eth_dns1"};
inline const std::string KEY_ETH_DNS2{"eth_dns2"};
// Same text as KEY_OUTPUT_PORT. The two stay separate entries only while their prefixes differ, so
// neither may be walked directly under a prefix that the other uses.
inline const std::string KEY_ETH_VCOM_PORT{"port"};
inline const std::string KEY_ETH_VCOM_ENABLED{"enabled"};
inline const std::string KEY_ETH_VCOM_MODE{"mode"};
inline const std::string KEY_ETH_VCOM_REMOTE_IP_ADDR{"remote_ip_addr"};
inline const std::string KEY_ETH_VCOM_REMOTE_PORT{"remote_port"};
inline const std::string KEY_ETH_VCOM_LOCAL_PORT{"local_port"};
inline const std::string KEY_FORCE_TALKER_ID{"force_talker_id"};
inline const std::string KEY_GGA_MODE{"gga_mode"};
inline const std::string KEY_GGA_QUALITY{"gga_quality"};
inline const std::string KEY_GGA_SCALING{"gga_scaling"};
inline const std::string KEY_GREETING{"greeting"};
inline const std::string KEY_MONITOR_RATE{"monitor_rate"};
inline const std::string KEY_NMEA_STANDARD{"nmea_standard"};
inline const std::string KEY_NTRIP_HOST{"ntrip_host"};
inline const std::string KEY_NTRIP_PORT{"ntrip_port"};
inline const std::string KEY_NTRIP_MOUNT_POINT{"ntrip_mount_point"};
inline const std::string KEY_NTRIP_USERNAME{"ntrip_username"};
// Like the Bluetooth PIN, this goes through secret(); passing it to key() would write the password
// into the plain settings file.
inline const std::string KEY_NTRIP_PASSWORD{"ntrip_password"};
inline const std::string KEY_NTRIP_REQUIRE_GGA{"ntrip_require_gga"};
inline const std::string KEY_NTRIP_AUTO_CONN{"ntrip_auto_conn"};
inline const std::string KEY_NTRIP_DEVICE{"ntrip_device"};
inline const std::string KEY_NTRIP_AUTH{"ntrip_authentication"};
// Output keys rely on the block part to be unique: block 2 stores "block_2_port". On load, the
// first block that lacks a required key ends the list, so removing one such entry from block 1
// also drops blocks 2 and up.
inline const std::string KEY_OUTPUT_PORT{"port"};
inline const std::string KEY_OUTPUT_METHOD{"method"};
inline const std::string KEY_OUTPUT_MSG{"msg"};
inline const std::string KEY_OUTPUT_INTERVAL{"interval"};
inline const std::string KEY_PPS_POSITIVE{"pps_positive"};
inline const std::string KEY_PPS_WIDTH{"pps_width"};
inline const std::string KEY_PPS_INTERVAL{"pps_interval"};
inline const std::string KEY_PPS_DELAY_MS{"pps_delay_ms"};
inline const std::string KEY_PPS_DELAY_NS{"pps_delay_ns"};
inline const std::string KEY_SERIAL_PORT_BAUD{"serial_port_baud"};
inline const std::string KEY_SERIAL_PORT_DATA_BITS{"serial_port_data_bits"};
inline const std::string KEY_SERIAL_PORT_PARITY{"serial_port_parity"};
inline const std::string KEY_SERIAL_PORT_STOP_BITS{"serial_port_stop_bits"};
inline const std::string KEY_SERIAL_RS232{"serial_rs232"};
inline const std::string KEY_USB_MODE{"usb_mode"};
inline const std::string KEY_WEB_UI_ENABLED{"web_ui_enabled"};
inline const std::string KEY_WRAPPED_CORR_OUTPUT_ENABLED{"wrapped_corr_output_enabled"};
inline const std::string KEY_WRAPPED_CORR_OUTPUT_PORT{"wrapped_corr_output_port"};
// Ends in an underscore because the blocks operation appends only the index and a closing
// underscore: "meas_use_" with index 3 gives "meas_use_3_".
inline const std::string PREFIX_MEAS_USE{"meas_use_"};
// The configuration source (Ethernet or Wi-Fi) of an Ethernet configuration.
inline const std::string KEY_ETH_SOURCE{"eth_source"};
// Suited to the last argument of key_or_flag, which reads it only when the newer key is absent:
// true gives value 1, false gives 0. A newer key that is present but unreadable still fails the
// load.
inline const std::string KEY_RTK_GLONASS_OLD{"rtk_glonass"};

// The keys a family may name its own way. The templates take them from
// F::key_names, a struct with these members; a family that uses the names
// above sets it to this struct.
struct default_key_names {
    // The members are references, so they alias the constants above and copy no string. A family
    // that renames a single key can derive from this struct and redeclare that member, since
    // lookup through its key_names finds the nearer one first.
    static inline const std::string& corr_net_priority = KEY_CORR_NET_PRIORITY;
    static inline const std::string& corr_sat_manual = KEY_CORR_SAT_MANUAL;
    static inline const std::string& corr_sat_id = KEY_CORR_SAT_ID;
    static inline const std::string& serial_port_baud = KEY_SERIAL_PORT_BAUD;
    static inline const std::string& serial_port_data_bits = KEY_SERIAL_PORT_DATA_BITS;
    static inline const std::string& serial_port_parity = KEY_SERIAL_PORT_PARITY;
    static inline const std::string& serial_port_stop_bits = KEY_SERIAL_PORT_STOP_BITS;
    // Of the words used inside an output block, only the method can differ by family here; port,
    // msg and interval have no member and are taken from the constants directly.
    static inline const std::string& output_method = KEY_OUTPUT_METHOD;
};

// The family's own name of a key: named<F>::corr_net_priority.
template <class F>
using named = typename F::key_names;

} // namespace devmsg::keys

#endif
