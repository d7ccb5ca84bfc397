// Fuzz target: device messages of the pannix set (built once against the
// pannix and once against the torvel set) as the driver receives them from
// the application. The first byte picks the identifier (any, also ones the
// set does not have), the rest is the contents. A message either decodes or
// fails with decode_error; every identifier of the set gives a message; one
// that decodes encodes to contents that decode again to the same bytes.

#include "fuzz_input.h"

#include "pannix_msg/messages.h"

#include <vorn/errors.h>
#include <vorn/msg_codec.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> pnx_encoded(const vorn::msg_t& m)
{
    vorn::msg_encoder_t enc;
    m.encodeContents(enc);
    return enc.buffer();
}

std::unique_ptr<vorn::msg_t> pnx_decode(unsigned type, const std::vector<std::uint8_t>& contents)
{
    vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, type, 255}, contents.data(), contents.size());
    return vorn::PNX_N(make_msg)(type, dec);
}

bool in_set(unsigned type)
{
#define PNX_FUZZ_ID(name, id) id,
    static const std::set<unsigned> ids{PNX_MSG_LIST(PNX_FUZZ_ID)};
#undef PNX_FUZZ_ID
    return ids.count(type) != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    const unsigned type = in.byte();
    const std::string rest = in.rest();
    const std::vector<std::uint8_t> contents(rest.begin(), rest.end());
    std::unique_ptr<vorn::msg_t> m;
    try {
        m = pnx_decode(type, contents);
    } catch (const vorn::decode_error&) {
        return 0;
    }
    if (!m) {
        if (in_set(type))
            fuzz::fail("an identifier of the set gives no message");
        return 0;
    }
    if (!in_set(type) || m->type() != type)
        fuzz::fail("a message of another identifier than asked for");
    const std::vector<std::uint8_t> once = pnx_encoded(*m);
    std::unique_ptr<vorn::msg_t> again;
    try {
        again = pnx_decode(type, once);
    } catch (const vorn::decode_error& e) {
        fuzz::fail(std::string("encoded contents do not decode: ") + e.what());
    }
    if (!again || pnx_encoded(*again) != once)
        fuzz::fail("encoded contents read back different");
    return 0;
}
