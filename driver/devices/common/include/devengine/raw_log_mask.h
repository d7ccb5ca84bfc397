#ifndef DEVENGINE_RAW_LOG_MASK_H
#define DEVENGINE_RAW_LOG_MASK_H

// The raw log's mask of the credentials a receiver reports, across input
// the server drops and across the pieces the log is written in.
//
// A decode leaves an unfinished frame unread; the server may drop those
// bytes (when it starts the device afresh, or when too many wait) and hand
// over new bytes that go on inside that frame, where the frame's name no
// longer stands. When the dropped frame was one that carries a secret, what
// follows is masked up to that frame's end.
//
// A decode may also take a piece of a line it does not frame (text outside
// its receivers' language), the line's rest coming with the next bytes.
// When the piece logged last ends inside a frame that may carry a secret,
// that frame is held back and logged with the next bytes, where its line is
// whole and its secret can be found. A frame too long to hold, or one that
// other frames cut into, is masked up to its end across the pieces
// (rxp::secret_mask_t).

#include "rxp/secrets.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace devengine {

template <std::size_t N>
class raw_log_mask_t {
public:
    explicit raw_log_mask_t(const rxp::secret_field_t (&fields)[N]) : mask_(fields) {}

    // Before a decode of data[0, len): whether it goes on from what the
    // last one left unread, or starts after that was dropped.
    void begin(const unsigned char* data, unsigned len)
    {
        if (open_secret_ && (len < left_.size() || std::memcmp(data, left_.data(), left_.size()) != 0))
            dropped_ = true;
        open_secret_ = false;
    }
    // The raw log's filter for the bytes the decode used.
    void filter(std::string& bytes)
    {
        // a frame held back goes on into the new bytes and is masked to its end anyway
        if (dropped_ && !mask_.holding())
            mask_.mask_from_here();
        dropped_ = false;
        mask_.mask(bytes);
    }
    // After the decode, which used data[0, used).
    void end(const unsigned char* data, unsigned len, unsigned used)
    {
        const char* tail = reinterpret_cast<const char*>(data + used);
        const std::size_t n = len - used;
        open_secret_ = mask_.open_frame_at(tail, n) < n;
        // begin compares the next input with it only after an open secret
        if (open_secret_)
            left_.assign(tail, std::min<std::size_t>(n, prefix_len));
    }

private:
    static constexpr std::size_t prefix_len = 64;  // of the unread bytes, to know them again

    rxp::secret_mask_t mask_;
    std::string left_;
    bool open_secret_ = false;
    bool dropped_ = false;
};

} // namespace devengine

#endif
