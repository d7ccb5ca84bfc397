#ifndef PANNIX_FAMILY_FAMILY_DATA_H
#define PANNIX_FAMILY_FAMILY_DATA_H

// Tables of the pannix and torvel families that the driver's device
// information and the application's both read, and nothing else: one alarm
// table for both halves, so that an alarm a driver raises by number shows its
// own text in the application. Torvel is pannix under its own type word and
// display name. Header-only; the serial choices are the misket family's.

#include <cstddef>

#include "devmsg/family_alarms.h"
#include "misket_family/family_data.h"

namespace pannix_family {

using alarm_t = devmsg::family_alarm_t;

// The alarms by the number the driver raises them with. The navigation
// alarms (failure code c raises c - 2) and the COM1 to COM4 load alarms have
// misket's numbers; 11 and 12 are the family's own.
using misket_family::alarm_com1_load;
using misket_family::alarm_com4_load;
using misket_family::alarm_nav_first;
using misket_family::alarm_nav_last;
constexpr unsigned alarm_firmware_update = 11;
constexpr unsigned alarm_iridium_imei_missing = 12;

constexpr alarm_t alarms[] = {
    DEVMSG_NAV_ALARM_ROWS,
    {alarm_firmware_update, true, "Firmware update mode"},
    {alarm_iridium_imei_missing, true, "No Iridium antenna connection - IMEI missing"},
    DEVMSG_PORT_LOAD_ALARM(alarm_com1_load, "COM1"),
    DEVMSG_PORT_LOAD_ALARM(14, "COM2"),
    DEVMSG_PORT_LOAD_ALARM(15, "COM3"),
    DEVMSG_PORT_LOAD_ALARM(alarm_com4_load, "COM4"),
};
static_assert(devmsg::numbered_in_order(alarms), "the alarm table must be indexed by alarm number");

// The type word (what the device server loads, and the plug-in word of the
// application's proxy) and the display name.
constexpr const char* type_word = "pannix";
constexpr const char* display_name = "Pannix";

// Navigation-mode names by mode code ("LEO" where misket has "W2-SF1").
constexpr const char* nav_mode_names[] = {"--",     "None",   "DGPS",   "SBAS",   "W1-SF1", "LEO",    "W1-SF2",
                                          "W2-SF2", "W3-SF1", "W3-SF2", "W3-SF3", "RTK-X",  "RTK-F",  "RTK-I"};

// Capability word.
constexpr int capabilities = 0xBF0BE;

// Serial choices: the misket ones.
using misket_family::bauds;
using misket_family::char_size_codes;
using misket_family::default_baud;
using misket_family::default_char_size_code;
using misket_family::default_parity_code;
using misket_family::default_stop_bits_code;
using misket_family::minimum_baud;
using misket_family::parity_codes;
using misket_family::stop_bits_codes;

} // namespace pannix_family

// Torvel: the pannix tables under its own words and with capability bit 9
// set as well. A name declared here hides the pannix one of the same name.
namespace torvel_family {

using namespace pannix_family;

constexpr const char* type_word = "torvel";
constexpr const char* display_name = "Torvel";
constexpr int capabilities = 0xBF2BE;

} // namespace torvel_family

#endif
