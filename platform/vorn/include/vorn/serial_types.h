#ifndef VORN_SERIAL_TYPES_H
#define VORN_SERIAL_TYPES_H

// Serial line settings as the core and the message sets carry them.

#include "vorn/str_consts.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vorn {

class msg_encoder_t;
class msg_decoder_t;

enum char_size_t : std::uint8_t { CHAR_SIZE_7 = 0, CHAR_SIZE_8 = 1 };
enum parity_t : std::uint8_t { PARITY_NONE = 0, PARITY_ODD = 1, PARITY_EVEN = 2 };
enum stop_bits_t : std::uint8_t { STOP_BITS_1 = 0, STOP_BITS_2 = 1 };

// Display and stored texts: "7" / "8"; "None" / "Odd" / "Even"; "1" / "2".
// Values outside the enumeration give Unknown_str.
const char* data_bits_string(char_size_t v);
const char* parity_string(parity_t v);
const char* stop_bits_string(stop_bits_t v);

// Text readers of the same texts; false (value untouched) for another text.
bool char_size_from_string(const std::string& s, char_size_t& v);
bool parity_from_string(const std::string& s, parity_t& v);
bool stop_bits_from_string(const std::string& s, stop_bits_t& v);

// Text readers for the settings store (a text that matches none gives the
// default: 8 data bits, no parity, 1 stop bit).
const std::string& operator>>(const std::string& s, char_size_t& v);
const std::string& operator>>(const std::string& s, parity_t& v);
const std::string& operator>>(const std::string& s, stop_bits_t& v);

std::ostream& operator<<(std::ostream& os, char_size_t v);
std::ostream& operator<<(std::ostream& os, parity_t v);
std::ostream& operator<<(std::ostream& os, stop_bits_t v);

// Number of data bits, stop bits of a setting (8/7, 1/2).
unsigned char_size_bits(char_size_t v);
unsigned stop_bits_count(stop_bits_t v);

} // namespace vorn

#endif
