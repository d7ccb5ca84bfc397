/*
 * Keeps the Hemisphere message numbers in one X-macro list, so that a name and its number are
 * written down once and every use is generated from that row. The list emits nothing by itself: a
 * user hands it a two-argument macro, and the preprocessor applies that macro to the rows from top
 * to bottom. The header is its own first user, passing the list to the shared devmsg macro inside
 * hemisphere_family::device_msg to declare the constants. Both the driver and the application
 * depend on these numbers, so changing an existing one in only one built half makes the two
 * disagree about what a message is.
 */
#ifndef HEMISPHERE_FAMILY_DEVICE_MESSAGES_H
#define HEMISPHERE_FAMILY_DEVICE_MESSAGES_H

// The Hemisphere device messages (the driver's messages to and from the
// application) by identifier. HEMISPHERE_DEVICE_MESSAGES(X) calls X(name,
// id) once per message, in the order of the identifiers: the driver's type
// enumeration is made from it, and the application's message classes and
// queries name their identifier by the constants below. The signal lists
// (MSG_SIGNAL_INCLUDE_LIST, MSG_SIGNAL_EXCLUDE_LIST) are ids no message
// travels with.
// Header-only.

#include "devmsg/device_message_ids.h"

// Each row passes its number explicitly because position does not give it: the numbers start at 1
// and jump from 90 to 93, so MSG_LBAND_STATS is the 91st row but has id 93. With a row macro that
// yields "name = id,", the expansion runs from MSG_QUERY = 1 to MSG_DYNAMIC_MODE_CONFIG = 103;
// there are 101 rows, so a table indexed by id needs 104 elements, not 101. Rows have no separator
// between them, so X must supply its own comma or semicolon. Every row but the last ends in a
// backslash; a new last row needs one added to the row before it.
#define HEMISPHERE_DEVICE_MESSAGES(X)                                                              \
    X(MSG_QUERY, 1)                                                                                \
    X(MSG_ACTIVE_PORT, 2)                                                                          \
    X(MSG_ELEVATION_MASK, 3)                                                                       \
    X(MSG_MAX_DIFF_AGE, 4)                                                                         \
    X(MSG_SERIAL_PORT_CONFIG, 5)                                                                   \
    X(MSG_SBAS_PRNS, 6)                                                                            \
    X(MSG_REBOOT, 7)                                                                               \
    X(MSG_DIFF_SOURCE_TYPE, 8)                                                                     \
    X(MSG_DIFF_TYPES_AVAILABLE, 9)                                                                 \
    X(MSG_DIFF_TYPES_ENABLED, 10)                                                                  \
    X(MSG_DIFF_CONSTELLATIONS, 11)                                                                 \
    X(MSG_FLASH_DRIVE_CONNECTED, 12)                                                               \
    X(MSG_FLASH_DRIVE_OPEN_FILE, 13)                                                               \
    X(MSG_FLASH_DRIVE_CLOSE_FILE, 14)                                                              \
    X(MSG_FLASH_DRIVE_FREE_SPACE, 15)                                                              \
    X(MSG_FLASH_DRIVE_DIR_START, 16)                                                               \
    X(MSG_FLASH_DRIVE_DIR_ENTRY, 17)                                                               \
    X(MSG_OUTPUT_START, 18)                                                                        \
    X(MSG_OUTPUT_ASCII, 19)                                                                        \
    X(MSG_OUTPUT_BINARY, 20)                                                                       \
    X(MSG_OUTPUT_OFF, 21)                                                                          \
    X(MSG_COURSE_SMOOTHING, 22)                                                                    \
    X(MSG_SPEED_SMOOTHING, 23)                                                                     \
    X(MSG_RECEIVER_TYPE, 24)                                                                       \
    X(MSG_RECEIVER_INFO, 25)                                                                       \
    X(MSG_BOOT_LOADER_VERSION, 26)                                                                 \
    X(MSG_PRNS_EXCLUDED, 27)                                                                       \
    X(MSG_ERROR_TEXT, 28)                                                                          \
    X(MSG_RTK_REF_POSITION, 29)                                                                    \
    X(MSG_RTK_TRANSMIT_ENABLED, 30)                                                                \
    X(MSG_RTK_TRANSMIT_STATUS, 31)                                                                 \
    X(MSG_RTK_BASE_POSITION, 32)                                                                   \
    X(MSG_RTK_DISTANCES, 33)                                                                       \
    X(MSG_RTK_BEARING, 34)                                                                         \
    X(MSG_RTK_BASE_STATION_ID, 35)                                                                 \
    X(MSG_ANTENNA_NAME, 36)                                                                        \
    X(MSG_RTCM3_MSGS_ENABLED, 37)                                                                  \
    X(MSG_CALC_ANTENNA_SEP, 38)                                                                    \
    X(MSG_MANUAL_ANTENNA_SEP, 39)                                                                  \
    X(MSG_ANTENNA_SEP_EXACT_MODE, 40)                                                              \
    X(MSG_FLIP_BOARD_MODE, 41)                                                                     \
    X(MSG_GYRO_AIDING_MODE, 42)                                                                    \
    X(MSG_HIGH_MULTIPATH_MODE, 43)                                                                 \
    X(MSG_LEVEL_MODE, 44)                                                                          \
    X(MSG_MOVING_BASE_MODE, 45)                                                                    \
    X(MSG_NEGATIVE_TILT_MODE, 46)                                                                  \
    X(MSG_TILT_AIDING_MODE, 47)                                                                    \
    X(MSG_ROLL_MODE, 48)                                                                           \
    X(MSG_HEADING_PREFIX, 49)                                                                      \
    X(MSG_HEADING_BIAS, 50)                                                                        \
    X(MSG_PITCH_ROLL_BIAS, 51)                                                                     \
    X(MSG_HEADING_SMOOTHING, 52)                                                                   \
    X(MSG_RATE_OF_TURN_SMOOTHING, 53)                                                              \
    X(MSG_PITCH_SMOOTHING, 54)                                                                     \
    X(MSG_FORCE_HEADING_SEARCH, 55)                                                                \
    X(MSG_FORCE_TILT_CALIBRATION, 56)                                                              \
    X(MSG_RAIM_SETTINGS, 57)                                                                       \
    X(MSG_MODEL_NAME, 58)                                                                          \
    X(MSG_MENU_VERSION, 59)                                                                        \
    X(MSG_BASE_MODE, 60)                                                                           \
    X(MSG_BEIDOU_OFF_MODE, 61)                                                                     \
    X(MSG_CMR_PLUS_MODE, 62)                                                                       \
    X(MSG_FIXED_BASE_MODE, 63)                                                                     \
    X(MSG_FOREST_MODE, 64)                                                                         \
    X(MSG_GLONASS_OFF_MODE, 65)                                                                    \
    X(MSG_GLONASS_RTCM3_MODE, 66)                                                                  \
    X(MSG_GPS_OFF_MODE, 67)                                                                        \
    X(MSG_GPS_ONLY_MODE, 68)                                                                       \
    X(MSG_L1_ONLY_MODE, 69)                                                                        \
    X(MSG_NMEA_NULL_FIELDS_MODE, 70)                                                               \
    X(MSG_NMEA_UPDATE_TIME_MODE, 71)                                                               \
    X(MSG_SBAS_RANGING_MODE, 72)                                                                   \
    X(MSG_SBAS_RANGING_NO_RTK_MODE, 73)                                                            \
    X(MSG_SURE_TRACK_MODE, 74)                                                                     \
    X(MSG_TUNNEL_MODE, 75)                                                                         \
    X(MSG_UNCORRECTED_SATS_MODE, 76)                                                               \
    X(MSG_BDS_OFFSET, 77)                                                                          \
    X(MSG_GGA_ALL_GNSS, 78)                                                                        \
    X(MSG_POSITION_PRECISION, 79)                                                                  \
    X(MSG_LBAND_SELECTED_SAT, 80)                                                                  \
    X(MSG_LBAND_SAT_INFO, 81)                                                                      \
    X(MSG_LBAND_SAT_INFO_START, 82)                                                                \
    X(MSG_LBAND_SAT_SELECT, 83)                                                                    \
    X(MSG_SBAS_SELECTED_SAT, 84)                                                                   \
    X(MSG_SBAS_SAT_INFO, 85)                                                                       \
    X(MSG_SBAS_SAT_INFO_START, 86)                                                                 \
    X(MSG_RESET, 87)                                                                               \
    X(MSG_SAVE_SETTINGS, 88)                                                                       \
    X(MSG_RTK_FIX_PROGRESS, 89)                                                                    \
    X(MSG_RTK_STATS, 90)                                                                           \
    X(MSG_LBAND_STATS, 93)                                                                         \
    X(MSG_EXT_NAV_INFO, 94)                                                                        \
    X(MSG_ALTITUDE_AIDING_CONFIG, 95)                                                              \
    X(MSG_SMART_LINK_CONFIG, 96)                                                                   \
    X(MSG_SIGNAL_INCLUDE_LIST, 97)                                                                 \
    X(MSG_SIGNAL_EXCLUDE_LIST, 98)                                                                 \
    X(MSG_SIGNAL_BEIDOU, 99)                                                                       \
    X(MSG_SIGNAL_GALILEO, 100)                                                                     \
    X(MSG_SIGNAL_GLONASS, 101)                                                                     \
    X(MSG_SIGNAL_GPS, 102)                                                                         \
    X(MSG_DYNAMIC_MODE_CONFIG, 103)

namespace hemisphere_family {
namespace device_msg {

// The list is passed by name, without parentheses, so it is not expanded here; the devmsg macro
// receives it as a callable macro and supplies the row macro itself. A row added to the list
// therefore reaches these constants with no edit at this point. No semicolon follows the call, so
// the expansion has to end its own declarations. The enclosing namespace scopes the constants but
// not the list: HEMISPHERE_DEVICE_MESSAGES is a preprocessor name, visible without qualification
// to whatever includes this header, and the include above must come before this line because it
// provides the devmsg macro.
DEVMSG_DEVICE_MESSAGE_IDS(HEMISPHERE_DEVICE_MESSAGES)

} // namespace device_msg
} // namespace hemisphere_family

#endif
