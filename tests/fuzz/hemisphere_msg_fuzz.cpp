// Fuzz target: Hemisphere device messages as the driver receives them from
// the application. The first byte picks the identifier (any, also ones the
// set does not have), the rest is the contents. A message either decodes or
// fails with decode_error; every identifier of the set gives a message of
// that identifier; one that decodes encodes to contents that decode again
// to the same bytes.

#include "msg_set_fuzz.h"

#include "hemisphere_uimsg/messages.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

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

// Every message keeps its key, and a message is never longer than what
// it was read from.
void hemi_more_checks(const vorn::msg_t& m, const std::vector<std::uint8_t>& contents,
                      const std::vector<std::uint8_t>& once)
{
    if (m.category() != 4 || m.reserved() != 255)
        fuzz::fail("a message of another key than asked for");
    if (once.size() > contents.size())
        fuzz::fail("a decoded message encodes to more bytes than it was read from");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::msg_set_round_trip(
        data, size, [](unsigned type, vorn::msg_decoder_t& dec) { return vorn::hemisphere::makeMsg(type, dec); },
        hemi_in_set, hemi_more_checks);
}
