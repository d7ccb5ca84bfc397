// Fuzz target: the Hemisphere formats as a driver reads a receiver stream in
// chunks: the scanner splits the bytes into frames that tile the buffer (an
// incomplete one only at its end, backed up over), holds nothing without
// bound, gives every frame in its documented shape and the same frames
// however the stream is cut; every "$BIN" block view and every reply the
// factories build from a sentence reads whatever fields it offers. The
// chunks go through one scanner kept across them and reset on each, as the
// driver keeps it; the whole stream through a new one.

#include "fuzz_input.h"

#include "hemisphere_fuzz.h"

#include "hemisphere/device_msg.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace hemisphere;

// A complete frame other than trash: its type and bytes.
typedef std::pair<int, std::string> frame_t;

void check_shape(const deviceMsg_t& msg)
{
    const std::string b(msg.charData(), msg.size());
    switch (msg.type()) {
    case deviceMsgBinary:
        if (b.compare(0, 4, "$BIN") != 0 || b.size() < deviceBinaryMsg_t::overhead
            || b.size() != deviceBinaryMsg_t::overhead + (std::uint8_t(b[6]) | std::uint8_t(b[7]) << 8)
            || b.compare(b.size() - 2, 2, "\r\n") != 0)
            fuzz::fail("a \"$BIN\" block not in its shape");
        break;
    case deviceMsgNmea:
        if (b[0] != '$' || b.back() != '\n' || b.size() > deviceNmeaMsg_t::maxLength
            || b.compare(0, 4, "$BIN") == 0)
            fuzz::fail("a sentence not in its shape: " + b);
        break;
    case deviceMsgTss:
        if (b.size() != deviceTssMsg_t::recordLength || b[0] != ':' || b.compare(25, 2, "\r\n") != 0)
            fuzz::fail("a TSS1 record not in its shape");
        break;
    default:
        break;
    }
}

// Scans what waits with the scanner, adding its complete frames to
// `frames`; the number of bytes the scanner is done with.
unsigned scan(deviceMsgScanner_t& scanner, const std::vector<std::uint8_t>& pending, std::vector<frame_t>& frames)
{
    scanner.reset(pending.data(), static_cast<unsigned>(pending.size()));
    std::size_t covered = 0;
    while (deviceMsg_t* msg = scanner.nextMessage()) {
        if (msg->state() == deviceMsgInvalid || msg->size() == 0)
            fuzz::fail("the scanner gave an empty or invalid frame");
        if (msg->data() != pending.data() + covered)
            fuzz::fail("a frame does not start where the one before ended");
        covered += msg->size();
        if (covered > pending.size())
            fuzz::fail("a frame reaches past the buffer");
        if (msg->state() == deviceMsgIncomplete) {
            if (covered != pending.size())
                fuzz::fail("an incomplete frame before the end of the buffer");
            scanner.backUp(msg->size());
            break;
        }
        check_shape(*msg);
        if (msg->type() != deviceMsgTrash)
            frames.emplace_back(msg->type(), std::string(msg->charData(), msg->size()));
        if (msg->type() == deviceMsgBinary) {
            fuzz::read_hemisphere_bin(*static_cast<deviceBinaryMsg_t*>(msg));
        } else if (msg->type() == deviceMsgNmea) {
            const vorn::nmeaFormat_t& format = static_cast<deviceNmeaMsg_t*>(msg)->format();
            std::unique_ptr<commandMsg_t> reply(commandMsgFactory_t::instance()->createMsg(format));
            if (reply)
                fuzz::read_hemisphere_reply(*reply);
        }
    }
    if (scanner.bytesUsed() > pending.size())
        fuzz::fail("the scanner used more than it had");
    return scanner.bytesUsed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    std::vector<std::uint8_t> pending, whole;
    std::vector<frame_t> in_chunks, at_once;
    deviceMsgScanner_t kept;
    while (!in.empty()) {
        const std::string chunk = in.chunk(200);
        pending.insert(pending.end(), chunk.begin(), chunk.end());
        whole.insert(whole.end(), chunk.begin(), chunk.end());
        // an exact-size copy of what waits, as the driver hands it over
        const std::vector<std::uint8_t> window(pending);
        const unsigned used = scan(kept, window, in_chunks);
        pending.erase(pending.begin(), pending.begin() + used);
        if (pending.size() >= 1024)
            fuzz::fail("the scanner waits on more than any frame can be");
    }
    deviceMsgScanner_t fresh(whole.data(), static_cast<unsigned>(whole.size()));
    scan(fresh, whole, at_once);
    if (in_chunks != at_once)
        fuzz::fail("the stream in chunks gives other frames than at once");
    return 0;
}
