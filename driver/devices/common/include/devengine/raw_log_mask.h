#ifndef DEVENGINE_RAW_LOG_MASK_H
#define DEVENGINE_RAW_LOG_MASK_H

// The raw log's mask of the credentials a receiver reports, across input
// the server drops. A decode leaves an unfinished frame unread; the server
// may drop those bytes (when it starts the device afresh, or when too many
// wait) and hand over new bytes that go on inside that frame, where the
// frame's name no longer stands. When the dropped frame was one that
// carries a secret, what follows up to the next line end is masked whole.

#include "rxp/secrets.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace devengine {

template <std::size_t N>
class raw_log_mask_t {
public:
    explicit raw_log_mask_t(const rxp::secret_field_t (&fields)[N]) : fields_(fields) {}

    // Before a decode of data[0, len): whether it goes on from what the
    // last one left unread, or starts after that was dropped.
    void begin(const unsigned char* data, unsigned len)
    {
        if (open_secret_ && (len < left_.size() || std::memcmp(data, left_.data(), left_.size()) != 0))
            masking_ = true;
        open_secret_ = false;
    }
    // The raw log's filter for the bytes the decode used.
    void filter(std::string& bytes) const
    {
        if (masking_) {
            const std::size_t eol = bytes.find_first_of("\r\n");
            bytes.replace(0, eol == std::string::npos ? bytes.size() : eol, rxp::mask_text);
        }
        rxp::mask_secret_fields(bytes, fields_);
    }
    // After the decode, which used data[0, used).
    void end(const unsigned char* data, unsigned len, unsigned used)
    {
        if (masking_ && std::find_if(data, data + used, [](unsigned char c) { return c == '\r' || c == '\n'; })
                            != data + used)
            masking_ = false;  // the dropped frame's rest has passed
        const unsigned char* tail = data + used;
        const std::size_t n = len - used;
        left_.assign(reinterpret_cast<const char*>(tail), std::min<std::size_t>(n, prefix_len));
        open_secret_ = unfinished_secret(tail, n);
    }

private:
    static constexpr std::size_t prefix_len = 64;  // of the unread bytes, to know them again

    // The bytes end inside a frame that carries a secret (or may: its name
    // is cut but begins like one).
    bool unfinished_secret(const unsigned char* p, std::size_t n) const
    {
        const char* s = reinterpret_cast<const char*>(p);
        std::size_t open = n;
        for (std::size_t i = n; i > 0; --i) {
            if (s[i - 1] == '\r' || s[i - 1] == '\n')
                return false;
            if (s[i - 1] == '[') {
                open = i - 1;
                break;
            }
        }
        if (open == n)
            return false;
        for (const auto& f : fields_) {
            const std::size_t len = std::min(std::strlen(f.name), n - open);
            if (std::memcmp(s + open, f.name, len) == 0)
                return true;
        }
        return false;
    }

    const rxp::secret_field_t (&fields_)[N];
    std::string left_;
    bool open_secret_ = false;
    bool masking_ = false;
};

} // namespace devengine

#endif
