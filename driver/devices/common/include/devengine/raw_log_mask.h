#ifndef DEVENGINE_RAW_LOG_MASK_H
#define DEVENGINE_RAW_LOG_MASK_H

// The raw log's mask of the credentials a receiver reports, across input
// the server drops and across the pieces the log is written in.
//
// A decode leaves an unfinished frame unread; the server may drop those
// bytes (when it starts the device afresh, or when too many wait) and hand
// over new bytes that go on inside that frame, where the frame's name no
// longer stands. When the dropped frame was one that carries a secret, what
// follows up to the next line end is masked whole.
//
// A decode may also take a piece of a line it does not frame (text outside
// its receivers' language), the line's rest coming with the next bytes.
// When the piece logged last ends inside a frame that may carry a secret,
// that frame is held back and logged with the next bytes, where its line is
// whole and its secret can be found; a line too long to wait for is logged
// with its secret masked and its rest masked up to the line end.

#include "rxp/secrets.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace devengine {

template <std::size_t N>
class raw_log_mask_t {
public:
    // The most of an unfinished frame held back from the log.
    static constexpr std::size_t max_held = 512;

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
    void filter(std::string& bytes)
    {
        const std::size_t from = held_.size();
        bytes.insert(0, held_);
        held_.clear();
        if (masking_ || logged_open_) {
            const std::size_t eol = bytes.find_first_of("\r\n", from);
            bytes.replace(from, (eol == std::string::npos ? bytes.size() : eol) - from, rxp::mask_text);
            logged_open_ = logged_open_ && eol == std::string::npos;
        }
        const std::size_t open = open_secret_at(bytes.data(), bytes.size());
        if (open < bytes.size()) {
            if (bytes.size() - open <= max_held) {
                held_.assign(bytes, open, std::string::npos);
                bytes.erase(open);
            } else {
                logged_open_ = true;
            }
        }
        rxp::mask_secret_fields(bytes, fields_);
    }
    // After the decode, which used data[0, used).
    void end(const unsigned char* data, unsigned len, unsigned used)
    {
        if (masking_ && std::find_if(data, data + used, [](unsigned char c) { return c == '\r' || c == '\n'; })
                            != data + used)
            masking_ = false;  // the dropped frame's rest has passed
        const char* tail = reinterpret_cast<const char*>(data + used);
        const std::size_t n = len - used;
        open_secret_ = open_secret_at(tail, n) < n;
        // begin compares the next input with it only after an open secret
        if (open_secret_)
            left_.assign(tail, std::min<std::size_t>(n, prefix_len));
    }

private:
    static constexpr std::size_t prefix_len = 64;  // of the unread bytes, to know them again

    // Where s[0, n) ends inside a frame that carries a secret (or may: its
    // name is cut but begins like one): the frame's '['; n when it does not.
    std::size_t open_secret_at(const char* s, std::size_t n) const
    {
        // the last '[', unless a line end follows it
        const void* last = n ? memrchr(s, '[', n) : nullptr;
        if (!last)
            return n;
        const std::size_t open = static_cast<std::size_t>(static_cast<const char*>(last) - s);
        const std::size_t after = n - open - 1;
        if (after && (std::memchr(s + open + 1, '\n', after) || std::memchr(s + open + 1, '\r', after)))
            return n;
        for (const auto& f : fields_) {
            const std::size_t len = std::min(std::strlen(f.name), n - open);
            if (std::memcmp(s + open, f.name, len) == 0)
                return open;
        }
        return n;
    }

    const rxp::secret_field_t (&fields_)[N];
    std::string left_;
    std::string held_;          // the unfinished frame the last bytes logged ended in
    bool open_secret_ = false;
    bool masking_ = false;
    bool logged_open_ = false;  // a line too long to hold: its rest is masked
};

} // namespace devengine

#endif
