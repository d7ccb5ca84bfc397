#ifndef DALREK_FAMILY_FAMILY_DATA_H
#define DALREK_FAMILY_FAMILY_DATA_H

// The dalrek family as both halves describe it: the device server's device
// information, the message set's text forms and the application read these
// tables, so an alarm number or a port code names the same text on both
// sides. Header-only, no dependencies.

#include <cstddef>

#include "devmsg/family_alarms.h"

namespace dalrek_family {

constexpr const char* type_word = "dalrek";
constexpr const char* display_name = "Dalrek";

// Navigation-mode names by mode code.
constexpr const char* nav_mode_names[] = {"--",     "None",   "DGPS",  "SBAS",  "W1-SF1", "W2-SF1",
                                          "W1-SF2", "W2-SF2", "RTK-X", "RTK-F", "RTK-I"};

using alarm_t = devmsg::family_alarm_t;

constexpr unsigned alarm_nav_first = 0;
constexpr unsigned alarm_nav_last = 8;
constexpr unsigned alarm_new_wql_almanac = 11;
constexpr unsigned alarm_firmware_update = 12;
constexpr unsigned alarm_com1_load = 13;   // COM1 and COM2: 13 and 14, high output load
constexpr unsigned alarm_com2_load = 14;

constexpr alarm_t alarms[] = {
    DEVMSG_SHARED_ALARM_ROWS,
    DEVMSG_PORT_LOAD_ALARM(alarm_com1_load, "COM1"),
    DEVMSG_PORT_LOAD_ALARM(alarm_com2_load, "COM2"),
};

static_assert(devmsg::numbered_in_order(alarms), "the alarm table must be indexed by alarm number");

// The receiver's ports as the device messages carry them (one byte), and
// their text forms in the settings store and the application. Codes 8 and 9
// are the receiver's radio ports "FH2" and "FH1"; these texts are for
// display and storage only, the driver talks to the receiver with its own
// port names. The port names live in a namespace of their own so that each
// half can name them unqualified with a using-directive; the application
// calls the type dalrekPort_t.
namespace ports {
// dalrek_no_port (11) stands for none.
enum dalrek_port_t : unsigned char {
    dalrek_com1 = 0, dalrek_com2, dalrek_usb, dalrek_bluetooth, dalrek_eth1, dalrek_eth2, dalrek_eth3, dalrek_eth4,
    dalrek_usb_drive, dalrek_flash, dalrek_ntrip, dalrek_no_port,
};
} // namespace ports
using ports::dalrek_port_t;

constexpr const char* port_names[] = {"COM1", "COM2", "USB", "BLUETOOTH", "ETH1", "ETH2",
                                      "ETH3", "ETH4", "USB_DRIVE", "FLASH", "NTRIP"};
constexpr unsigned char no_port = ports::dalrek_no_port;
constexpr const char* no_port_name = "unknown";
static_assert(sizeof port_names / sizeof port_names[0] == no_port, "one name per port code");

constexpr int capabilities = 0x3F2FF;

// Serial choices, as the core's character-size, parity and stop-bits codes.
constexpr unsigned bauds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr unsigned default_baud = 57600;
// The lowest rate the receiver is run at on a serial link: the monitor
// output needs it (the driver reports a slower link, the pages warn of it).
constexpr unsigned minimum_baud = 57600;
constexpr unsigned char char_size_codes[] = {0, 1};
constexpr unsigned char parity_codes[] = {0, 1, 2};
constexpr unsigned char stop_bits_codes[] = {0, 1};
constexpr unsigned char default_char_size_code = 1;
constexpr unsigned char default_parity_code = 0;
constexpr unsigned char default_stop_bits_code = 0;

} // namespace dalrek_family

#endif
