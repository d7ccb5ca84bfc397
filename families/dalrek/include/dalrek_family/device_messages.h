/*
 * Numbers the dalrek device messages from a single list macro and turns that list into
 * compile-time constants. A pass over the list hands each name and number to whatever macro the
 * caller supplies, so a user that expands it again gets the same pairs in the same order. The
 * header makes its own two passes through the shared helper in the devmsg header, one for the
 * named constants and one for an array of the bare numbers. That array is then checked during
 * compilation, so a misnumbered list stops the build of every source that includes this header.
 * Nothing here runs or holds changeable state.
 */
#ifndef DALREK_FAMILY_DEVICE_MESSAGES_H
#define DALREK_FAMILY_DEVICE_MESSAGES_H

// The dalrek device messages (the driver's messages to and from the
// application) by identifier. DALREK_DEVICE_MESSAGES(X) calls X(name, id)
// once per message, in the order of the identifiers: the driver's type
// enumeration is made from it, and the application's message classes name
// their identifier by the constants below. Header-only.

#include "devmsg/device_message_ids.h"

// The numbers are written out, not counted, because they need not be consecutive: they run from 1
// to 49, then from 57 to 108. An entry's place in the list is therefore not its identifier;
// usb_mode is the fiftieth entry but carries 57. A message added at the end needs a number above
// 108 and at most 255, while one placed between two others needs a number between theirs. Changing
// an existing number still compiles if the order holds, yet alters the identifier both ends use.
// Each line but the last must end in its backslash, or the macro stops there.
#define DALREK_DEVICE_MESSAGES(X)                                                                  \
    X(query, 1)                                                                                    \
    X(active_port, 2)                                                                              \
    X(fw_version, 3)                                                                               \
    X(restart, 4)                                                                                  \
    X(shutdown, 5)                                                                                 \
    X(elev_mask, 6)                                                                                \
    X(pdop_limit, 7)                                                                               \
    X(set, 8)                                                                                      \
    X(l1_fallback, 9)                                                                              \
    X(ant_align, 10)                                                                               \
    X(ant_height, 11)                                                                              \
    X(ant_info, 12)                                                                                \
    X(ant_list, 13)                                                                                \
    X(ant_list_start, 14)                                                                          \
    X(ant_remote, 15)                                                                              \
    X(corr_enable, 16)                                                                             \
    X(corr_age, 17)                                                                                \
    X(vert_mode, 18)                                                                               \
    X(dynamics, 19)                                                                                \
    X(rtk_max_age, 20)                                                                             \
    X(rtk_multipath, 21)                                                                           \
    X(rtk_fix_mode, 22)                                                                            \
    X(rtk_float_timeout, 23)                                                                       \
    X(rtk_l1, 24)                                                                                  \
    X(rtk_glonass, 25)                                                                             \
    X(rtk_x, 26)                                                                                   \
    X(mbrtk_extrapolate, 27)                                                                       \
    X(mbrtk_fix_baseline, 28)                                                                      \
    X(mbrtk_incline, 29)                                                                           \
    X(port_comms, 30)                                                                              \
    X(pps, 31)                                                                                     \
    X(output, 32)                                                                                  \
    X(output_off, 33)                                                                              \
    X(diff_mode, 34)                                                                               \
    X(base_name, 35)                                                                               \
    X(base_pos, 36)                                                                                \
    X(self_survey_cmd, 37)                                                                         \
    X(self_survey_status, 38)                                                                      \
    X(corr_sat_list, 39)                                                                           \
    X(corr_sat_stats, 40)                                                                          \
    X(corr_sat_select, 41)                                                                         \
    X(user_def_sat, 42)                                                                            \
    X(corr_net_priority, 43)                                                                       \
    X(profile, 44)                                                                                 \
    X(profile_list, 45)                                                                            \
    X(profile_dump, 46)                                                                            \
    X(geoidal_model, 47)                                                                           \
    X(gga_mode, 48)                                                                                \
    X(product_info, 49)                                                                            \
    X(usb_mode, 57)                                                                                \
    X(log_cmd, 58)                                                                                 \
    X(log_state, 59)                                                                               \
    X(log_drive_info, 60)                                                                          \
    X(log_drive_format, 61)                                                                        \
    X(log_drive_format_state, 62)                                                                  \
    X(log_auto_start, 63)                                                                          \
    X(serial_mode, 64)                                                                             \
    X(monitor_rate, 65)                                                                            \
    X(fw_update, 66)                                                                               \
    X(fw_progress, 67)                                                                             \
    X(set_position, 68)                                                                            \
    X(set_time, 69)                                                                                \
    X(meas_use, 70)                                                                                \
    X(geofence, 71)                                                                                \
    X(sbas_geofence, 72)                                                                           \
    X(sbas_prns, 73)                                                                               \
    X(eth_config, 74)                                                                              \
    X(eth_vcom, 75)                                                                                \
    X(greeting, 76)                                                                                \
    X(ntrip_config, 77)                                                                            \
    X(ntrip_cmd, 78)                                                                               \
    X(ntrip_state, 79)                                                                             \
    X(ntrip_table, 80)                                                                             \
    X(ntrip_stream, 81)                                                                            \
    X(ntrip_activity, 82)                                                                          \
    X(bluetooth_addr, 83)                                                                          \
    X(bluetooth_cmd, 84)                                                                           \
    X(bluetooth_pin, 85)                                                                           \
    X(bluetooth_state, 86)                                                                         \
    X(talker_id, 87)                                                                               \
    X(rtg_use, 88)                                                                                 \
    X(rtcm_version, 89)                                                                            \
    X(flash_status, 90)                                                                            \
    X(tracking_mode, 91)                                                                           \
    X(wrapped_corr_output, 92)                                                                     \
    X(mp_auto_connect, 93)                                                                         \
    X(nmea_standard, 94)                                                                           \
    X(sf_alm_status, 95)                                                                           \
    X(sf_alm_switch_mode, 96)                                                                      \
    X(use_new_sf_alm, 97)                                                                          \
    X(rapid_recovery, 98)                                                                          \
    X(web_control, 99)                                                                             \
    X(webui_upload_cmd, 100)                                                                       \
    X(webui_upload_state, 101)                                                                     \
    X(webui_upload_percent, 102)                                                                   \
    X(auto_schedule_dtm, 103)                                                                      \
    X(ext_nav_info, 104)                                                                           \
    X(txrx_info, 105)                                                                              \
    X(wql_almanac_info, 106)                                                                       \
    X(bad_baud, 107)                                                                               \
    X(datum, 108)

namespace dalrek_family {
namespace device_msg {

// Expands to query_all = 0, then one constant per entry, such as query = 1 and datum = 108, then
// the array ids and its check. The check compares neighbours: were set (8) listed before
// pdop_limit (7), it would meet 7 after 8 and the build would stop; 255 would pass as a last
// number, 256 would not. Zero stays free for query_all only because the list starts at 1, as the
// check itself would accept a first entry of 0. A message cannot be named ids or query_all, since
// both names are taken in this namespace. The macro brings its own semicolons.
DEVMSG_DEVICE_MESSAGE_IDS(DALREK_DEVICE_MESSAGES)

} // namespace device_msg
} // namespace dalrek_family

#endif
