#ifndef HEMISPHERE_TEST_FIXTURES_H
#define HEMISPHERE_TEST_FIXTURES_H

// Byte-stream builders for the Hemisphere tests and benchmark: "$BIN"
// blocks, sentences with or without checksum, TSS1 records, and a scan that
// delivers a stream in chunks the way the driver core does.

#include "hemisphere/device_msg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace hemisphere_test {

typedef std::vector<std::uint8_t> bytes;

const double pi = 3.141592653589793;

// Resize and copy: a range insert here is wrongly reported as an overflow
// by GCC 12 at -O2.
inline void append(bytes& out, const std::string& text)
{
    const std::size_t at = out.size();
    out.resize(at + text.size());
    std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

inline void appendLe(bytes& out, std::uint64_t value, unsigned size)
{
    for (unsigned i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A "$BIN" block with a correct checksum.
inline bytes binBlock(std::uint16_t id, const bytes& data)
{
    bytes out(data.size() + 12);
    const std::size_t n = data.size();
    unsigned sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        out[8 + i] = data[i];
        sum += data[i];
    }
    const std::uint8_t head[8] = {'$', 'B', 'I', 'N', static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                                  static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8)};
    std::copy(head, head + 8, out.begin());
    out[n + 8] = static_cast<std::uint8_t>(sum);
    out[n + 9] = static_cast<std::uint8_t>(sum >> 8);
    out[n + 10] = '\r';
    out[n + 11] = '\n';
    return out;
}

// body is the text from "$" up to the checksum; CR LF is added.
inline std::string sentence(const std::string& body, bool withChecksum = true)
{
    std::string out = body;
    if (withChecksum) {
        unsigned x = 0;
        for (std::size_t i = 1; i < body.size(); ++i)
            x ^= static_cast<unsigned char>(body[i]);
        char cs[8];
        std::snprintf(cs, sizeof cs, "*%02X", x);
        out += cs;
    }
    return out + "\r\n";
}

inline std::string tssRecord()
{
    std::string content("00FFE9 0006F-0123F 0002");
    content.resize(24, ' ');
    return ":" + content + "\r\n";
}

// One frame as the scanner gave it.
struct frame_t {
    int type;
    std::string bytes;
    bool operator==(const frame_t& o) const { return type == o.type && bytes == o.bytes; }
};

// Delivers the stream in chunks of `chunk` bytes: every delivery is scanned
// together with what the last scan left, an incomplete frame is backed up
// over and kept for the next delivery. Trash runs are joined.
inline std::vector<frame_t> scanChunked(const bytes& stream, std::size_t chunk)
{
    std::vector<frame_t> frames;
    bytes pending;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        const std::size_t n = std::min(chunk, stream.size() - at);
        pending.insert(pending.end(), stream.begin() + at, stream.begin() + at + n);
        hemisphere::deviceMsgScanner_t scanner(pending.data(), static_cast<unsigned>(pending.size()));
        while (hemisphere::deviceMsg_t* msg = scanner.nextMessage()) {
            if (msg->state() == hemisphere::deviceMsgIncomplete) {
                scanner.backUp(msg->size());
                break;
            }
            const std::string text(msg->charData(), msg->size());
            if (msg->type() == hemisphere::deviceMsgTrash && !frames.empty() && frames.back().type == 0)
                frames.back().bytes += text;
            else
                frames.push_back({msg->type(), text});
        }
        pending.erase(pending.begin(), pending.begin() + scanner.bytesUsed());
    }
    if (!pending.empty())
        frames.push_back({-1, std::string(pending.begin(), pending.end())});
    return frames;
}

} // namespace hemisphere_test

#endif
