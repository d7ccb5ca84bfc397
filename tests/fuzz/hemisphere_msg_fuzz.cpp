// Fuzz target: Hemisphere device messages as the driver receives them from
// the application. The first byte picks the identifier (any, also ones the
// set does not have), the rest is the contents. A message either decodes or
// fails with decode_error; every identifier of the set gives a message of
// that identifier; one that decodes encodes to contents that decode again
// to the same bytes.

#include "fuzz_input.h"

#include "hemisphere_uimsg/messages.h"

#include <vorn/errors.h>
#include <vorn/msg_codec.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> hemi_encoded(const vorn::msg_t& m)
{
    vorn::msg_encoder_t enc;
    m.encodeContents(enc);
    return enc.buffer();
}

std::unique_ptr<vorn::msg_t> hemi_decode(unsigned type, const std::vector<std::uint8_t>& contents)
{
    vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, type, 255}, contents.data(), contents.size());
    return vorn::hemisphere::makeMsg(type, dec);
}

bool hemi_in_set(unsigned type)
{
#define HEMI_FUZZ_ID(cls, id) static_cast<unsigned>(id),
#define HEMI_FUZZ_FLAG_ID(id) static_cast<unsigned>(vorn::hemisphere::id),
    using namespace vorn::hemisphere;
    static const std::set<unsigned> ids{HEMI_MSG_CLASS_LIST(HEMI_FUZZ_ID) HEMI_BARE_FLAG_LIST(HEMI_FUZZ_FLAG_ID)};
#undef HEMI_FUZZ_ID
#undef HEMI_FUZZ_FLAG_ID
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
        m = hemi_decode(type, contents);
    } catch (const vorn::decode_error&) {
        return 0;
    }
    if (!m) {
        if (hemi_in_set(type))
            fuzz::fail("an identifier of the set gives no message");
        return 0;
    }
    if (!hemi_in_set(type) || m->type() != type || m->category() != 4 || m->reserved() != 255)
        fuzz::fail("a message of another key than asked for");
    const std::vector<std::uint8_t> once = hemi_encoded(*m);
    if (once.size() > contents.size())
        fuzz::fail("a decoded message encodes to more bytes than it was read from");
    std::unique_ptr<vorn::msg_t> again;
    try {
        again = hemi_decode(type, once);
    } catch (const vorn::decode_error& e) {
        fuzz::fail(std::string("encoded contents do not decode: ") + e.what());
    }
    if (!again || hemi_encoded(*again) != once)
        fuzz::fail("encoded contents read back different");
    return 0;
}
