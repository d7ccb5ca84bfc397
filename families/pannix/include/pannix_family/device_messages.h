/*
 * Holds the pannix message numbers as a list macro and expands it once, inside
 * pannix_family::device_msg, with the generator from the included devmsg header. Other code gets
 * its own view of the same rows by passing a different X, so what is generated from the list stays
 * in step with it. The numbering belongs to this family alone: it agrees with the misket list up
 * to greeting (42) and departs from it after that, so a raw number above 42 means nothing until
 * the family is known. Code that handles both families has to take each constant from the matching
 * namespace.
 */
#ifndef PANNIX_FAMILY_DEVICE_MESSAGES_H
#define PANNIX_FAMILY_DEVICE_MESSAGES_H

// The pannix device messages (the driver's messages to and from the
// application), which the torvel builds of both halves share, by
// identifier. PANNIX_DEVICE_MESSAGES(X) calls X(name, id) once per message,
// in the order of the identifiers: the driver's type enumeration and the
// code that walks every message are made from it, and the application's
// message classes name their identifier by the constants below.
// Header-only.

#include "devmsg/device_message_ids.h"

// Numbers must not be copied between this list and the misket one: 46 is leapsecond here but
// mbrtk_extrapolate there, which is 49 here, while output is 56 here and 59 there. Numbers 18 to
// 20, 43, 44, 47 and 84 have no row, so code that walks the messages should expand the list and
// not count from 1 to 103. A number used twice would still compile in a plain enumeration, where
// two names may share a value, though a switch with a case for both would be rejected. X receives
// the name as a bare token, which it can paste or turn into a string.
#define PANNIX_DEVICE_MESSAGES(X)                                                                  \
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
    X(irdmstat, 45)                                                                                \
    X(leapsecond, 46)                                                                              \
    X(lte_modem, 48)                                                                               \
    X(mbrtk_extrapolate, 49)                                                                       \
    X(mbrtk_fix_baseline, 50)                                                                      \
    X(mbrtk_incline, 51)                                                                           \
    X(meas_use, 52)                                                                                \
    X(monitor_rate, 53)                                                                            \
    X(nmea_standard, 54)                                                                           \
    X(ntrip_ppp, 55)                                                                               \
    X(output, 56)                                                                                  \
    X(output_off, 57)                                                                              \
    X(pdop_limit, 58)                                                                              \
    X(pps_config, 59)                                                                              \
    X(product_info, 60)                                                                            \
    X(profile, 61)                                                                                 \
    X(profile_list, 62)                                                                            \
    X(profile_dump, 63)                                                                            \
    X(rapid_recovery, 64)                                                                          \
    X(restart, 65)                                                                                 \
    X(rtcm_version, 66)                                                                            \
    X(rtg_use_mode, 67)                                                                            \
    X(rtk_glonass, 68)                                                                             \
    X(rtk_fix_mode, 69)                                                                            \
    X(rtk_float_timeout, 70)                                                                       \
    X(rtk_l1, 71)                                                                                  \
    X(rtk_max_age, 72)                                                                             \
    X(rtk_multipath, 73)                                                                           \
    X(rtk_x, 74)                                                                                   \
    X(sbas_geofence, 75)                                                                           \
    X(sbas_prns, 76)                                                                               \
    X(self_survey_command, 77)                                                                     \
    X(self_survey_status, 78)                                                                      \
    X(serial_rs232_mode, 79)                                                                       \
    X(serial_port_config, 80)                                                                      \
    X(sf_alm_status, 81)                                                                           \
    X(sf_alm_switch_mode, 82)                                                                      \
    X(shutdown, 83)                                                                                \
    X(solid_earth_tide, 85)                                                                        \
    X(talker_id, 86)                                                                               \
    X(txrx_info, 87)                                                                               \
    X(usb_mode, 88)                                                                                \
    X(use_new_sf_alm, 89)                                                                          \
    X(user_defined_sat, 90)                                                                        \
    X(vertical_mode, 91)                                                                           \
    X(web_control, 92)                                                                             \
    X(webui_upload_cmd, 93)                                                                        \
    X(webui_upload_state, 94)                                                                      \
    X(webui_upload_percent, 95)                                                                    \
    X(wifi_client, 96)                                                                             \
    X(wifi_client_ap, 97)                                                                          \
    X(wifi_client_ap_start, 98)                                                                    \
    X(wifi_client_status, 99)                                                                      \
    X(wifi_control, 100)                                                                           \
    X(wifi_passkey, 101)                                                                           \
    X(wifi_version, 102)                                                                           \
    X(wrapped_corr_output, 103)

namespace pannix_family {
namespace device_msg {

// Expands the rows into this namespace, so a pannix message is reached as
// pannix_family::device_msg followed by its row name. The qualification is what tells equal names
// apart: wifi_version is 102 in this family and 105 in the misket one, and with using-directives
// for both namespaces in one scope the unqualified name would be ambiguous. Macros ignore
// namespaces, which is why the list itself carries the PANNIX_ prefix and can also be expanded
// from outside. As the names are generated here, a text search for one finds its row in the list
// and no written declaration.
DEVMSG_DEVICE_MESSAGE_IDS(PANNIX_DEVICE_MESSAGES)

} // namespace device_msg
} // namespace pannix_family

#endif
