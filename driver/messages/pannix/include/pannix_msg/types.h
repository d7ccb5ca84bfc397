#ifndef PANNIX_MSG_TYPES_H
#define PANNIX_MSG_TYPES_H

// Identifiers, ports and shared enumerations of the pannix device message set
// (vorn::pannix_*, or vorn::torvel_* in the torvel build), and the family
// traits the message templates are instantiated with.

#include "pannix_family/family_data.h"
#include "pannix_msg/variant.h"

#include <devmsg/firmware_component.h>
#include <devmsg/msg_base.h>

#include <cstddef>
#include <string>

// Every message of the set with its identifier: X(name, id), for code that
// walks all of them.
#define PNX_MSG_LIST(X)                                                                            \
    X(query, 1) X(active_port, 2) X(ant_align, 3) X(ant_dual_mode, 4) X(ant_height, 5) X(ant_info, 6)     \
    X(ant_list, 7) X(ant_list_start, 8) X(ant_remote, 9) X(auto_schedule_dtm, 10) X(bad_baud, 11)        \
    X(base_name, 12) X(base_position, 13) X(bluetooth_address, 14) X(bluetooth_command, 15)              \
    X(bluetooth_pin, 16) X(bluetooth_state, 17) X(wql_almanac_info, 21) X(correction_enable, 22)        \
    X(correction_max_age, 23) X(correction_net_priority, 24) X(correction_sat_list, 25)                 \
    X(correction_sat_select, 26) X(correction_sat_stats, 27) X(correction_selection, 28) X(datum, 29)   \
    X(diff_mode, 30) X(dynamics, 31) X(elevation_mask, 32) X(ethernet_config, 33) X(ethernet_vcom, 34)  \
    X(extended_nav_info, 35) X(firmware_progress, 36) X(firmware_update, 37) X(firmware_version, 38)    \
    X(geoidal_model, 39) X(geofence, 40) X(gga_mode, 41) X(greeting, 42) X(irdmstat, 45)                \
    X(leapsecond, 46) X(lte_modem, 48) X(mbrtk_extrapolate, 49) X(mbrtk_fix_baseline, 50)              \
    X(mbrtk_incline, 51) X(meas_use, 52) X(monitor_rate, 53) X(nmea_standard, 54) X(ntrip_ppp, 55)      \
    X(output, 56) X(output_off, 57) X(pdop_limit, 58) X(pps_config, 59) X(product_info, 60)             \
    X(profile, 61) X(profile_list, 62) X(profile_dump, 63) X(rapid_recovery, 64) X(restart, 65)         \
    X(rtcm_version, 66) X(rtg_use_mode, 67) X(rtk_glonass, 68) X(rtk_fix_mode, 69)                      \
    X(rtk_float_timeout, 70) X(rtk_l1, 71) X(rtk_max_age, 72) X(rtk_multipath, 73) X(rtk_x, 74)         \
    X(sbas_geofence, 75) X(sbas_prns, 76) X(self_survey_command, 77) X(self_survey_status, 78)          \
    X(serial_rs232_mode, 79) X(serial_port_config, 80) X(sf_alm_status, 81) X(sf_alm_switch_mode, 82)   \
    X(shutdown, 83) X(solid_earth_tide, 85) X(talker_id, 86) X(txrx_info, 87) X(usb_mode, 88)           \
    X(use_new_sf_alm, 89) X(user_defined_sat, 90) X(vertical_mode, 91) X(web_control, 92)              \
    X(webui_upload_cmd, 93) X(webui_upload_state, 94) X(webui_upload_percent, 95) X(wifi_client, 96)    \
    X(wifi_client_ap, 97) X(wifi_client_ap_start, 98) X(wifi_client_status, 99) X(wifi_control, 100)   \
    X(wifi_passkey, 101) X(wifi_version, 102) X(wrapped_corr_output, 103)

namespace vorn {

// Message identifiers; type_all (0) only in the query.
enum class PNX_N(type_t) : unsigned char {
    type_all = 0,
#define PNX_TYPE_ROW(name, id) name = id,
    PNX_MSG_LIST(PNX_TYPE_ROW)
#undef PNX_TYPE_ROW
};

// The highest identifier of the set; the driver ignores types above it.
constexpr unsigned PNX_N(last_type) = 103;

// The receiver's ports; no_port (14) stands for none.
enum PNX_N(port_t) : unsigned char {
    PNX_N(com1) = 0, PNX_N(com2), PNX_N(com3), PNX_N(com4), PNX_N(usb1), PNX_N(usb2),
    PNX_N(eth1), PNX_N(eth2), PNX_N(eth3), PNX_N(eth4), PNX_N(eth5), PNX_N(eth6), PNX_N(eth7), PNX_N(eth8),
    PNX_N(no_port),
};

// A correction source; Wi-Fi security.
enum class PNX_N(corr_t) : unsigned char { rtcm = 0, sbas = 1, starfire = 2 };
enum class PNX_N(security_type_t) : unsigned char { open = 0, wpa1 = 1, wpa2 = 2 };

// The family's values for the message templates.
struct PNX_N(family_t) {
    using type_t = PNX_N(type_t);
    using port_t = PNX_N(port_t);
    using corr_t = PNX_N(corr_t);
    using security_type_t = PNX_N(security_type_t);

    static constexpr port_t no_port = PNX_N(no_port);
    // txrx_info carries one record per port value 0 .. port_count - 1.
    static constexpr unsigned port_count = 14;

    enum diff_mode_t : unsigned char {
        rover_rtcm = 0, base_rtcm1, base_rtcm9, base_rtcm1003, base_rtcm1004, base_msm3, base_msm4,
    };
    // Every mode above the rover is a base mode.
    static constexpr unsigned last_rover_mode = rover_rtcm;

    enum vcom_mode_t : unsigned char { udp_restrict = 0, tcp_regular = 1 };
    enum geoidal_model_t : unsigned char { none = 0, egm84 = 1, default_model = 2 };
    enum output_method_t : unsigned char { off = 0, interval = 1 };
    // An output block carries its interval for this method.
    static constexpr unsigned output_interval_method = interval;

    static constexpr diff_mode_t default_diff_mode = rover_rtcm;
    static inline const char* const default_base_name = "DAZIDIDAV1";
    // extended_nav_info has no rapid-recovery flag; GGAMODE has the
    // corrections-age scaling.
    static constexpr bool ext_nav_has_rapid_recovery = false;
    static constexpr bool gga_has_scaling = true;
    // The misket values of the remaining template settings.
    using key_names = devmsg::keys::default_key_names;
    using fw_component_t = quintar_firmware_component_t;
    static constexpr bool eth_config_has_source = true, survey_reports_remaining = false;
    static constexpr std::size_t max_sbas_prns = 4;
    static constexpr unsigned serial_default_baud = pannix_family::default_baud;
    // Profile commands (the misket ones); the name travels with delete, save
    // as and use.
    struct profile_cmds {
        enum cmd_t : unsigned char { delete_profile = 0, list = 1, active_name = 2, save = 3, save_as = 4, use = 5 };
        static constexpr bool carries_name(cmd_t c) { return c == delete_profile || c == save_as || c == use; }
    };

    DEVMSG_DECLARE_SETTINGS_BINDING
    DEVMSG_DECLARE_WIRE_BINDING
};

} // namespace vorn

#endif
