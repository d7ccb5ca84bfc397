// Fuzz target: the Hemisphere receive framing and what reads its frames.
// The first byte picks the delivery chunk; the rest is the receiver's
// stream, scanned as the driver core scans it (an incomplete frame backed up
// over and scanned again with the next bytes). Every frame must lie in the
// buffer, right after the one before; blocks are read through the block
// views and sentences through the reply factory.

#include "fuzz_input.h"

#include "hemisphere/bin_msgs.h"
#include "hemisphere/command_msg.h"
#include "hemisphere/device_msg.h"

#include <cstdint>
#include <memory>
#include <vector>

using namespace hemisphere;

namespace {

void read_frame(deviceMsg_t& msg)
{
    if (msg.type() == deviceMsgBinary) {
        const auto& bin = static_cast<const deviceBinaryMsg_t&>(msg);
        const bin209Msg_t v209(bin);
        if (v209.isValid())
            v209.getSsvSnrData(bin209Msg_t::entryCount - 1).snr1();
        bin1Msg_t(bin).latitude();
        bin94Msg_t(bin).dtlsf();
    } else if (msg.type() == deviceMsgNmea) {
        const auto& format = static_cast<const deviceNmeaMsg_t&>(msg).format();
        std::unique_ptr<commandMsg_t> reply(commandMsgFactory_t::instance()->createMsg(format));
        if (reply)
            reply->field(1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    const std::size_t chunk = 1 + in.byte() % 97;
    const std::string stream = in.rest();
    std::vector<std::uint8_t> pending;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        const std::size_t n = std::min(chunk, stream.size() - at);
        pending.insert(pending.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                       stream.begin() + static_cast<std::ptrdiff_t>(at + n));
        deviceMsgScanner_t scanner(pending.data(), static_cast<unsigned>(pending.size()));
        std::size_t covered = 0;
        while (deviceMsg_t* msg = scanner.nextMessage()) {
            if (msg->state() == deviceMsgInvalid || msg->size() == 0)
                fuzz::fail("an invalid or empty frame");
            if (msg->data() != pending.data() + covered)
                fuzz::fail("a frame not right after the one before");
            covered += msg->size();
            if (covered > pending.size())
                fuzz::fail("a frame past the buffer");
            if (msg->state() == deviceMsgIncomplete) {
                if (covered != pending.size())
                    fuzz::fail("an incomplete frame before the end");
                scanner.backUp(msg->size());
                break;
            }
            read_frame(*msg);
        }
        pending.erase(pending.begin(), pending.begin() + scanner.bytesUsed());
        if (pending.size() > 1024)
            fuzz::fail("bytes held without bound");
    }
    return 0;
}
