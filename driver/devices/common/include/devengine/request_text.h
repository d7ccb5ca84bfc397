#ifndef DEVENGINE_REQUEST_TEXT_H
#define DEVENGINE_REQUEST_TEXT_H

// An application request as the store keeps it (an open request of the
// user's, user_requests.h): its wire form, key and contents, in lower-case
// hexadecimal digits. A stored text reads back only when it is exactly
// that and no longer than `max_request_text`; what the bytes hold is the
// family's to check.

#include "vorn/msg.h"
#include "vorn/msg_codec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace devengine {

inline constexpr std::size_t max_request_text = 8192;

inline std::string request_wire_text(const vorn::msg_t& m)
{
    static const char digits[] = "0123456789abcdef";
    vorn::msg_encoder_t enc;
    enc.encodeMsg(m);
    std::string text;
    text.reserve(2 * enc.count());
    for (std::size_t i = 0; i < enc.count(); ++i)
        text += digits[enc.data()[i] >> 4], text += digits[enc.data()[i] & 15];
    return text;
}

// The wire bytes of a stored text; false (and `bytes` empty) when it is
// not one.
inline bool request_wire_bytes(const std::string& text, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    if (text.empty() || text.size() % 2 || text.size() > max_request_text)
        return false;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            bytes.clear();
            return false;
        }
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return true;
}

} // namespace devengine

#endif
