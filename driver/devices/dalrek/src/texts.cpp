// Conversions between the receiver's words and the message set's values.

#include "dalrek_device.h"

#include "devengine/name_table.h"

#include "devengine/settings_table.h"

#include <iterator>

namespace {

using C = dalrek::msg_constants_t;
using devengine::keyword_row_t;

// Ports by number; the receiver calls the drives "FH2" (port 8) and "FH1"
// (port 9).
const std::string* const port_names[] = {&C::port_name_com1, &C::port_name_com2, &C::port_name_usb1,
                                         &C::port_name_bt,   &C::port_name_eth1, &C::port_name_eth2,
                                         &C::port_name_eth3, &C::port_name_eth4, &C::port_name_fh2,
                                         &C::port_name_fh1,  &C::port_name_ntrip};
// The position in the array is the port number, so a missing or extra name stops the build. Two
// swapped names would still pass.
static_assert(std::size(port_names) == dalrek_family::no_port, "a receiver name per port");

using datum_t = vorn::dalrek_datum_t::output_datum_t;
// Both directions of the conversion read this one table. The word for 3 is "USERDATUM"; plain
// "USER" is not found.
const keyword_row_t<unsigned> datums[] = {{&dalrek::msg_datum_t::datum_default, 0},
                                          {&dalrek::msg_datum_t::datum_wgs84, 1},
                                          {&dalrek::msg_datum_t::datum_gda94, 2},
                                          {&dalrek::msg_datum_t::datum_user, 3}};
// "USER" (user-specified modes) is not an overall mode.
const keyword_row_t<unsigned> dynamics[] = {{&dalrek::msg_dynamics_t::mode_static, 0},
                                            {&dalrek::msg_dynamics_t::mode_low, 1},
                                            {&dalrek::msg_dynamics_t::mode_medium, 2},
                                            {&dalrek::msg_dynamics_t::mode_high, 3}};
using log_device_t = vorn::dalrek_log_device_t;
// Drive "B:" is the USB drive (0) and "A:" the flash (1), against the order of the letters.
const keyword_row_t<unsigned> log_devices[] = {{&C::log_drive_b, log_device_t::usb_drive},
                                               {&C::log_drive_a, log_device_t::flash}};

} // namespace

// The match is exact, including case: "ETH4" gives 7, while "fh1", "COM1" and an empty name give
// port_unknown.
unsigned dalrek_device_t::port_from_string(const std::string& name)
{
    return devengine::index_of(port_names, name, port_unknown);
}

// Gives null for a number past the last port, such as 11, so test the pointer before using it.
const std::string* dalrek_device_t::port_to_string(unsigned port) { return devengine::name_at(port_names, port); }

// False means the word is not listed; use v only after true.
bool dalrek_device_t::output_datum_from_string(const std::string& s, datum_t& v)
{
    return devengine::value_of(datums, s, v);
}

const std::string* dalrek_device_t::output_datum_to_string(unsigned v) { return devengine::word_of(datums, v); }

// "HIGH" gives true and 3; "USER" gives false, having no row in the table.
bool dalrek_device_t::dynamic_mode_from_string(const std::string& s, vorn::dalrek_dynamics_t::mode_t& v)
{
    return devengine::value_of(dynamics, s, v);
}

const std::string* dalrek_device_t::dynamic_mode_to_string(unsigned v) { return devengine::word_of(dynamics, v); }

vorn::dalrek_log_device_t dalrek_device_t::log_device_from_string(const std::string& s)
{
    unsigned v = vorn::dalrek_log_device_t::unknown_device;
    // The result is ignored on purpose: a word that is not listed, such as "a:", leaves v at
    // unknown_device, which is then returned.
    devengine::value_of(log_devices, s, v);
    return static_cast<vorn::dalrek_log_device_t>(v);
}

// Null for a value without a row, which includes unknown_device.
const std::string* dalrek_device_t::log_device_to_string(unsigned v) { return devengine::word_of(log_devices, v); }
