#ifndef RXP_SECRETS_H
#define RXP_SECRETS_H

// Masking of the credentials in clear text frames, in text written where
// others may read it (the raw log). One table, secret_fields, lists every
// frame of the maker's receivers that can carry a credential; every
// family's raw log masks them all with mask_secret_fields, whether or not
// its own receivers send that frame (a receiver of another family on the
// port, an echo, firmware that reports more than it used to).

#include <cstddef>
#include <cstring>
#include <string>

namespace rxp {

struct secret_field_t {
    const char* name;    // frame name, with its brackets
    unsigned field;      // field index after the name
    const char* prefix;  // the secret follows this text within the field
    // When set, only a frame whose first field is one of these words ('|'
    // between them) carries it.
    const char* first = nullptr;
};

// The frames that carry a credential, in each form a receiver reports them
// and each form the command builders write them (a receiver may answer a
// query in the command's own form, or echo the command).
inline constexpr secret_field_t web_user_password{"[WEBUSERS]", 1, ""};
// ADD, UPDATE or REMOVE, the user name, the password, the level.
inline constexpr secret_field_t web_user_command_password{"[WEBUSERS]", 2, "", "ADD|UPDATE|REMOVE"};
inline constexpr secret_field_t wifi_passkey{"[WIFIPASSKEY]", 1, ""};
inline constexpr secret_field_t bluetooth_pin{"[BTSET]", 0, "BT AUTH # "};
// SETPIN and the PIN.
inline constexpr secret_field_t bluetooth_set_pin{"[BTSET]", 1, "", "SETPIN"};
inline constexpr secret_field_t ntrip_password{"[NTRIPCONFIG]", 4, ""};
// The Wi-Fi client's commands (an action, the network, its passkey) carry
// the network's passkey; its other lines (status, scan results) carry none.
inline constexpr secret_field_t wifi_client_passkey{"[WIFICLIENT]", 2, "",
                                                    "CONNECT|ADD|SCAN|DISCONNECT|REMOVE|REMOVEALL|LIST"};

// Every frame of the maker's receivers that can carry a credential: what
// each family's raw log masks. A frame that matches several is masked by
// each.
inline constexpr secret_field_t secret_fields[] = {web_user_password, web_user_command_password, wifi_passkey,
                                                   bluetooth_pin,     bluetooth_set_pin,         ntrip_password,
                                                   wifi_client_passkey};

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

// Whether the frame whose body is [pos, end) carries sf's secret: its first
// field is one of the words sf asks for, if any.
inline bool carries(const std::string& s, const secret_field_t& sf, std::size_t pos, std::size_t end)
{
    if (!sf.first)
        return true;
    const std::size_t len = field_end(s, pos, end) - pos;
    for (const char* word = sf.first;;) {
        const char* bar = std::strchr(word, '|');
        const std::size_t wlen = bar ? static_cast<std::size_t>(bar - word) : std::strlen(word);
        if (wlen == len && s.compare(pos, len, word, wlen) == 0)
            return true;
        if (!bar)
            return false;
        word = bar + 1;
    }
}

} // namespace secrets_detail

// Replaces, in every text frame of `bytes` that carries one of the listed
// secrets, the secret with mask_text. Other bytes (binary frames, NMEA,
// partial lines) stay as they are.
template <std::size_t N>
void mask_secret_fields(std::string& bytes, const secret_field_t (&fields)[N])
{
    for (std::size_t open = bytes.find('['); open != std::string::npos; open = bytes.find('[', open + 1)) {
        for (const auto& sf : fields) {
            const std::size_t nlen = std::strlen(sf.name);
            if (bytes.compare(open, nlen, sf.name) != 0)
                continue;
            const std::size_t body = open + nlen;
            std::size_t end = bytes.find_first_of("\r\n", body);
            if (end == std::string::npos)
                end = bytes.size();
            if (secrets_detail::carries(bytes, sf, body, end))
                secrets_detail::mask_field(bytes, sf, body, end, mask_text);
        }
    }
}

} // namespace rxp

#endif
