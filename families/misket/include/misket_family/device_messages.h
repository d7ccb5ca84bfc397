/*
 * Keeps the numbering of the misket device messages in one list macro, from which code is
 * generated by handing the macro another macro to apply to each row. Nothing is declared by the
 * list itself: the rows become code only where it is expanded, once in this header, inside
 * misket_family::device_msg, and again wherever an including file passes its own X. Because every
 * expansion starts from the same rows, a message added, removed or renumbered here changes in all
 * of them at the next build, and code compiled against different copies of the list would disagree
 * about what a number means.
 */
#ifndef MISKET_FAMILY_DEVICE_MESSAGES_H
#define MISKET_FAMILY_DEVICE_MESSAGES_H

// The misket device messages (the driver's messages to and from the
// application) by identifier. MISKET_DEVICE_MESSAGES(X) calls X(name, id)
// once per message, in the order of the identifiers: the driver's type
// enumeration is made from it, and the application's message classes name
// their identifier by the constants below. The driver has no message for
// ntrip_auto_connect and ignores it. Header-only.

#include "devmsg/device_message_ids.h"

// The numbers are written out and not counted, so a row can be added or dropped without shifting
// those after it. They have gaps: 18 to 20, 43 to 45 and 87 have no row, so neither a row's
// position nor a loop from 1 to 106 gives valid identifiers; ant_list is row 7 and number 7, but
// wql_almanac_info is row 18 and number 21. Nothing separates the rows, so X must supply its own
// comma or semicolon. Each row but the last ends in a backslash, and a // comment inside the list
// would swallow the rows after it.
#define MISKET_DEVICE_MESSAGES(X)                                                                  \
    X(query, 1)                                                                                    \
    X(active_port, 2)                                                                              \
    X(ant_align, 3)                                                                                \
    X(ant_dual_mode, 4)                                                                            \
    X(ant_height, 5)                                                                               \
    X(ant_info, 6)                                                                                 \
    X(ant_list, 7)                                                                                 \
    X(ant_list_start, 8)                                                                           \
    X(ant_remote, 9)                                                                               \
    X(auto_schedule_dtm, 10)                                                                       \
    X(bad_baud, 11)                                                                                \
    X(base_name, 12)                                                                               \
    X(base_position, 13)                                                                           \
    X(bluetooth_address, 14)                                                                       \
    X(bluetooth_command, 15)                                                                       \
    X(bluetooth_pin, 16)                                                                           \
    X(bluetooth_state, 17)                                                                         \
    X(wql_almanac_info, 21)                                                                        \
    X(correction_enable, 22)                                                                       \
    X(correction_max_age, 23)                                                                      \
    X(correction_net_priority, 24)                                                                 \
    X(correction_sat_list, 25)                                                                     \
    X(correction_sat_select, 26)                                                                   \
    X(correction_sat_stats, 27)                                                                    \
    X(correction_selection, 28)                                                                    \
    X(datum, 29)                                                                                   \
    X(diff_mode, 30)                                                                               \
    X(dynamics, 31)                                                                                \
    X(elevation_mask, 32)                                                                          \
    X(ethernet_config, 33)                                                                         \
    X(ethernet_vcom, 34)                                                                           \
    X(extended_nav_info, 35)                                                                       \
    X(firmware_progress, 36)                                                                       \
    X(firmware_update, 37)                                                                         \
    X(firmware_version, 38)                                                                        \
    X(geoidal_model, 39)                                                                           \
    X(geofence, 40)                                                                                \
    X(gga_mode, 41)                                                                                \
    X(greeting, 42)                                                                                \
    X(mbrtk_extrapolate, 46)                                                                       \
    X(mbrtk_fix_baseline, 47)                                                                      \
    X(mbrtk_incline, 48)                                                                           \
    X(meas_use, 49)                                                                                \
    X(monitor_rate, 50)                                                                            \
    X(nmea_standard, 51)                                                                           \
    X(ntrip_auto_connect, 52)                                                                      \
    X(ntrip_activity, 53)                                                                          \
    X(ntrip_cmd, 54)                                                                               \
    X(ntrip_config, 55)                                                                            \
    X(ntrip_state, 56)                                                                             \
    X(ntrip_stream, 57)                                                                            \
    X(ntrip_table, 58)                                                                             \
    X(output, 59)                                                                                  \
    X(output_off, 60)                                                                              \
    X(pdop_limit, 61)                                                                              \
    X(pps_config, 62)                                                                              \
    X(product_info, 63)                                                                            \
    X(profile, 64)                                                                                 \
    X(profile_list, 65)                                                                            \
    X(profile_dump, 66)                                                                            \
    X(rapid_recovery, 67)                                                                          \
    X(restart, 68)                                                                                 \
    X(rtcm_version, 69)                                                                            \
    X(rtg_use_mode, 70)                                                                            \
    X(rtk_glonass, 71)                                                                             \
    X(rtk_fix_mode, 72)                                                                            \
    X(rtk_float_timeout, 73)                                                                       \
    X(rtk_l1, 74)                                                                                  \
    X(rtk_max_age, 75)                                                                             \
    X(rtk_multipath, 76)                                                                           \
    X(rtk_x, 77)                                                                                   \
    X(sbas_geofence, 78)                                                                           \
    X(sbas_prns, 79)                                                                               \
    X(self_survey_command, 80)                                                                     \
    X(self_survey_status, 81)                                                                      \
    X(serial_rs232_mode, 82)                                                                       \
    X(serial_port_config, 83)                                                                      \
    X(sf_alm_status, 84)                                                                           \
    X(sf_alm_switch_mode, 85)                                                                      \
    X(shutdown, 86)                                                                                \
    X(solid_earth_tide, 88)                                                                        \
    X(talker_id, 89)                                                                               \
    X(txrx_info, 90)                                                                               \
    X(usb_mode, 91)                                                                                \
    X(use_new_sf_alm, 92)                                                                          \
    X(user_defined_sat, 93)                                                                        \
    X(vertical_mode, 94)                                                                           \
    X(web_control, 95)                                                                             \
    X(webui_upload_cmd, 96)                                                                        \
    X(webui_upload_state, 97)                                                                      \
    X(webui_upload_percent, 98)                                                                    \
    X(wifi_client, 99)                                                                             \
    X(wifi_client_ap, 100)                                                                         \
    X(wifi_client_ap_start, 101)                                                                   \
    X(wifi_client_status, 102)                                                                     \
    X(wifi_control, 103)                                                                           \
    X(wifi_passkey, 104)                                                                           \
    X(wifi_version, 105)                                                                           \
    X(wrapped_corr_output, 106)

namespace misket_family {
namespace device_msg {

// The list macro is passed by its bare name: without parentheses after it the preprocessor does
// not expand it here, which lets DEVMSG_DEVICE_MESSAGE_IDS apply it to a row macro of its own. No
// semicolon follows, so the expansion has to end its own declarations. The enclosing namespace
// matters because rows have everyday names such as query, output, restart and shutdown, which
// could clash at global scope, and because the pannix list generates many of the same names with
// other numbers. The list must be defined above this line.
DEVMSG_DEVICE_MESSAGE_IDS(MISKET_DEVICE_MESSAGES)

} // namespace device_msg
} // namespace misket_family

#endif
