#ifndef MISKET_FAMILY_FAMILY_DATA_H
#define MISKET_FAMILY_FAMILY_DATA_H

// The misket family as both halves describe it: the device server's device
// information and the application's read these tables and nothing else, so
// an alarm number the driver raises names the same text in the
// application's alarms dialog. Header-only, no dependencies.

#include <cstddef>

#include "devmsg/family_alarms.h"

namespace misket_family {

// The type word (what the device server loads, and the plug-in word of the
// application's proxy) and the display name.
constexpr const char* type_word = "misket";
constexpr const char* display_name = "Misket";

// Navigation-mode names by mode code.
constexpr const char* nav_mode_names[] = {"--",     "None",   "DGPS",   "SBAS",   "W1-SF1", "W2-SF1", "W1-SF2",
                                          "W2-SF2", "W3-SF1", "W3-SF2", "W3-SF3", "RTK-X",  "RTK-F",  "RTK-I"};

// The alarms by the number the driver raises them with. The flag marks an
// alarm that only informs.
using alarm_t = devmsg::family_alarm_t;

// Navigation failure code c raises alarm c - 2 (codes 2 to 10).
constexpr unsigned alarm_nav_first = 0;
constexpr unsigned alarm_nav_last = 8;
constexpr unsigned alarm_new_wql_almanac = 11;
constexpr unsigned alarm_firmware_update = 12;
constexpr unsigned alarm_com1_load = 13;  // COM1 to COM4: 13 to 16, above 80 % load
constexpr unsigned alarm_com4_load = 16;

constexpr alarm_t alarms[] = {
    DEVMSG_SHARED_ALARM_ROWS,
    DEVMSG_PORT_LOAD_ALARM(13, "COM1"),
    DEVMSG_PORT_LOAD_ALARM(14, "COM2"),
    DEVMSG_PORT_LOAD_ALARM(15, "COM3"),
    DEVMSG_PORT_LOAD_ALARM(alarm_com4_load, "COM4"),
};

// The list is indexed by number: both halves add the alarms in this order.
static_assert(devmsg::numbered_in_order(alarms), "the alarm table must be indexed by alarm number");

// Capability word (scatter plot, sky plot, settings files, ...).
constexpr int capabilities = 0x3F2FF;

// Serial choices. Character size, parity and stop bits are the codes both
// halves' enumerations share (character size 1: eight bits; parity 0 none,
// 1 odd, 2 even; stop bits 0: one, 1: two).
constexpr unsigned bauds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400};
constexpr unsigned default_baud = 115200;
// The lowest rate the receiver is run at on a serial link: the monitor
// output needs it (the driver reports a slower link, the pages warn of it).
constexpr unsigned minimum_baud = 115200;
constexpr unsigned char char_size_codes[] = {1};
constexpr unsigned char parity_codes[] = {0, 1, 2};
constexpr unsigned char stop_bits_codes[] = {0, 1};
constexpr unsigned char default_char_size_code = 1;
constexpr unsigned char default_parity_code = 0;
constexpr unsigned char default_stop_bits_code = 0;

} // namespace misket_family

#endif
