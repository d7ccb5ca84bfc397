#ifndef RXP_SECRETS_H
#define RXP_SECRETS_H

// Masking of the credentials a receiver reports in clear, in text written
// where others may read it (the raw log). A family lists its secret fields
// (frame name with brackets, field index, text before the secret) and masks
// with mask_secret_fields.

#include <cstddef>
#include <cstring>
#include <string>

namespace rxp {

struct secret_field_t {
    const char* name;    // frame name, with its brackets
    unsigned field;      // field index after the name
    const char* prefix;  // the secret follows this text within the field
};

// The secret fields the maker's families report alike; each family lists
// those of its own replies (its `secret_fields`), which the driver engine
// masks in the raw log.
inline constexpr secret_field_t web_user_password{"[WEBUSERS]", 1, ""};
inline constexpr secret_field_t wifi_passkey{"[WIFIPASSKEY]", 1, ""};
inline constexpr secret_field_t bluetooth_pin{"[BTSET]", 0, "BT AUTH # "};
inline constexpr secret_field_t ntrip_password{"[NTRIPCONFIG]", 4, ""};

// What stands in a masked secret's place.
inline const std::string mask_text{"********"};

namespace secrets_detail {

// The end of the field that starts at pos (a quoted field may hold commas).
inline std::size_t field_end(const std::string& s, std::size_t pos, std::size_t end)
{
    if (pos < end && s[pos] == '"') {
        std::size_t close = s.find('"', pos + 1);
        pos = close == std::string::npos || close >= end ? end : close + 1;
    }
    std::size_t comma = s.find(',', pos);
    return comma == std::string::npos || comma > end ? end : comma;
}

// Masks the secret field of the frame whose body is [pos, end) (end: its
// line end); returns the position after the field.
inline std::size_t mask_field(std::string& s, const secret_field_t& sf, std::size_t pos, std::size_t end,
                              const std::string& mask_text)
{
    for (unsigned i = 0; i < sf.field; ++i) {
        pos = field_end(s, pos, end);
        if (pos >= end)
            return end;
        ++pos;   // the comma
    }
    std::size_t stop = field_end(s, pos, end);
    // an unquoted last field ends at the checksum star
    if (pos < stop && s[pos] != '"') {
        std::size_t star = s.find('*', pos);
        if (star != std::string::npos && star < stop)
            stop = star;
    }
    const std::size_t plen = std::strlen(sf.prefix);
    if (pos + plen > stop || s.compare(pos, plen, sf.prefix) != 0)
        return end;
    pos += plen;
    if (pos == stop || s.compare(pos, stop - pos, "\"\"") == 0)
        return end;   // nothing to hide
    s.replace(pos, stop - pos, mask_text);
    return pos + mask_text.size();
}

} // namespace secrets_detail

// Replaces, in every text frame of `bytes` that carries one of the listed
// secrets, the secret with mask_text. Other bytes (binary frames, NMEA,
// partial lines) stay as they are.
template <std::size_t N>
void mask_secret_fields(std::string& bytes, const secret_field_t (&secret_fields)[N])
{
    for (std::size_t open = bytes.find('['); open != std::string::npos; open = bytes.find('[', open + 1)) {
        for (const auto& sf : secret_fields) {
            const std::size_t nlen = std::strlen(sf.name);
            if (bytes.compare(open, nlen, sf.name) != 0)
                continue;
            const std::size_t body = open + nlen;
            std::size_t end = bytes.find_first_of("\r\n", body);
            if (end == std::string::npos)
                end = bytes.size();
            open = secrets_detail::mask_field(bytes, sf, body, end, mask_text) - 1;
            break;
        }
    }
}

} // namespace rxp

#endif
