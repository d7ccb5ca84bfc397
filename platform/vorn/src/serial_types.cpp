/*
 * Converts serial port settings between enums, display texts and plain numbers. One text table per
 * setting serves both directions through text_of() and value_of(), so whatever is printed can be
 * read back. The *_from_string functions report unknown text to the caller, while the >> operators
 * replace it with a default.
 */
#include "vorn/serial_types.h"

#include <ostream>

namespace vorn {

const char* const Unknown_str = "Unknown";
const char* const None_str = "None";
const char* const No_str = "No";
const char* const Yes_str = "Yes";
const char* const On_str = "On";
const char* const Off_str = "Off";

namespace {
// The position in each table is the enum's numeric value, so the texts must stay in enumerator
// order.
const char* const char_size_texts[] = {"7", "8"};
const char* const parity_texts[] = {"None", "Odd", "Even"};
const char* const stop_bits_texts[] = {"1", "2"};

template <typename E, std::size_t N>
const char* text_of(E v, const char* const (&texts)[N])
{
    // As unsigned, a negative value becomes very large, so the single check against N covers both
    // ends.
    unsigned i = static_cast<unsigned>(v);
    return i < N ? texts[i] : Unknown_str;
}

template <typename E, std::size_t N>
bool value_of(const std::string& s, E& v, const char* const (&texts)[N])
{
    // The match is exact, including case, and v is left untouched when nothing matches.
    for (std::size_t i = 0; i < N; ++i) {
        if (s == texts[i]) {
            v = static_cast<E>(i);
            return true;
        }
    }
    return false;
}
} // namespace

const char* data_bits_string(char_size_t v) { return text_of(v, char_size_texts); }
const char* parity_string(parity_t v) { return text_of(v, parity_texts); }
const char* stop_bits_string(stop_bits_t v) { return text_of(v, stop_bits_texts); }

bool char_size_from_string(const std::string& s, char_size_t& v) { return value_of(s, v, char_size_texts); }
bool parity_from_string(const std::string& s, parity_t& v) { return value_of(s, v, parity_texts); }
bool stop_bits_from_string(const std::string& s, stop_bits_t& v) { return value_of(s, v, stop_bits_texts); }

std::ostream& operator<<(std::ostream& os, char_size_t v) { return os << data_bits_string(v); }
std::ostream& operator<<(std::ostream& os, parity_t v) { return os << parity_string(v); }
std::ostream& operator<<(std::ostream& os, stop_bits_t v) { return os << stop_bits_string(v); }

const std::string& operator>>(const std::string& s, char_size_t& v)
{
    // Unknown text gives 8 data bits here, and no parity and 1 stop bit in the two operators
    // below, so v is set in every case.
    if (!char_size_from_string(s, v))
        v = CHAR_SIZE_8;
    return s;
}
const std::string& operator>>(const std::string& s, parity_t& v)
{
    if (!parity_from_string(s, v))
        v = PARITY_NONE;
    return s;
}
const std::string& operator>>(const std::string& s, stop_bits_t& v)
{
    if (!stop_bits_from_string(s, v))
        v = STOP_BITS_1;
    return s;
}

// Any value other than CHAR_SIZE_7 counts as 8 bits.
unsigned char_size_bits(char_size_t v) { return v == CHAR_SIZE_7 ? 7 : 8; }
unsigned stop_bits_count(stop_bits_t v) { return v == STOP_BITS_2 ? 2 : 1; }

} // namespace vorn
