// Fuzz target: the "$BIN" block views on whole blocks. The input picks the
// block identifier (1, 94, 209 or any) and gives the body; the block is
// built with its right checksum, so every body reaches the views. A block
// decodes complete; a view is valid only for its identifier and a body long
// enough, and then reads its fields from the body's little-endian bytes; a
// field past the body's end reads 0.

#include "fuzz_input.h"

#include "hemisphere_fuzz.h"

#include "hemisphere/bin_msgs.h"
#include "hemisphere/device_msg.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace hemisphere;

std::vector<std::uint8_t> bin_block(std::uint16_t id, const std::string& body)
{
    std::vector<std::uint8_t> out{'$', 'B', 'I', 'N', std::uint8_t(id), std::uint8_t(id >> 8),
                                  std::uint8_t(body.size()), std::uint8_t(body.size() >> 8)};
    unsigned sum = 0;
    for (char c : body) {
        out.push_back(std::uint8_t(c));
        sum += std::uint8_t(c);
    }
    out.push_back(std::uint8_t(sum));
    out.push_back(std::uint8_t(sum >> 8));
    out.push_back('\r');
    out.push_back('\n');
    return out;
}

// The body's bytes at offset as T, or 0 past its end.
template <typename T>
T body_at(const std::string& body, unsigned offset)
{
    T v = 0;
    if (offset + sizeof(T) <= body.size())
        std::memcpy(&v, body.data() + offset, sizeof(T));   // little-endian host, as the receiver
    return v;
}

void check_fields(const deviceBinaryMsg_t& block, const std::string& body)
{
    const bin1Msg_t b1(block);
    if (b1.isValid() != (block.id() == 1 && body.size() >= 52))
        fuzz::fail("block 1's view valid for another block");
    if (b1.gpsWeek() != body_at<std::uint16_t>(body, 2) || b1.extendedDiffAge() != body_at<std::uint16_t>(body, 50))
        fuzz::fail("block 1's fields not read from the body");
    const bin94Msg_t b94(block);
    if (b94.isValid() != (block.id() == 94 && body.size() >= 96))
        fuzz::fail("block 94's view valid for another block");
    if (b94.tot() != body_at<std::int32_t>(body, 80) || b94.dtlsf() != body_at<std::uint16_t>(body, 92))
        fuzz::fail("block 94's fields not read from the body");
    const bin209Msg_t b209(block);
    if (b209.isValid() != (block.id() == 209 && body.size() >= 332))
        fuzz::fail("block 209's view valid for another block");
    for (unsigned i = 0; i < bin209Msg_t::entryCount; ++i) {
        const std::uint64_t raw = body_at<std::uint64_t>(body, 12 + 8 * i);
        if (b209.getSsvSnrData(i).prnId() != (raw & 0x3Fu))
            fuzz::fail("block 209's entries not read from the body");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    const std::uint8_t pick = in.byte();
    std::uint16_t id = pick == 0 ? 1 : pick == 1 ? 94 : pick == 2 ? 209 : std::uint16_t(in.byte() | in.byte() << 8);
    std::string body = in.rest();
    if (body.size() > deviceBinaryMsg_t::maxDataLength)
        body.resize(deviceBinaryMsg_t::maxDataLength);
    const std::vector<std::uint8_t> block = bin_block(id, body);
    deviceBinaryMsg_t msg;
    msg.decode(block.data(), static_cast<unsigned>(block.size()));
    if (msg.state() != deviceMsgComplete || msg.size() != block.size() || msg.id() != id
        || msg.bodySize() != body.size())
        fuzz::fail("a whole block with its right checksum does not decode complete");
    check_fields(msg, body);
    fuzz::read_hemisphere_bin(msg);
    // the same block cut short: incomplete, and its views read nothing
    for (std::size_t cut : {std::size_t(0), block.size() / 2, block.size() - 1}) {
        const std::vector<std::uint8_t> part(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(cut));
        deviceBinaryMsg_t short_msg;
        short_msg.decode(part.empty() ? nullptr : part.data(), static_cast<unsigned>(part.size()));
        if (short_msg.state() != deviceMsgIncomplete || short_msg.isComplete() || bin1Msg_t(short_msg).gpsWeek() != 0)
            fuzz::fail("a block cut short is not incomplete, or its view reads");
        fuzz::read_hemisphere_bin(short_msg);
    }
    return 0;
}
