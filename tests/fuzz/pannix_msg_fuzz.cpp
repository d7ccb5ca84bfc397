// Fuzz target: device messages of the pannix set (built once against the
// pannix and once against the torvel set) as the driver receives them from
// the application. The first byte picks the identifier (any, also ones the
// set does not have), the rest is the contents. A message either decodes or
// fails with decode_error; every identifier of the set gives a message; one
// that decodes encodes to contents that decode again to the same bytes.

#include "msg_set_fuzz.h"

#include "pannix_msg/messages.h"

#include <cstdint>
#include <set>

namespace {

bool in_set(unsigned type)
{
#define PNX_FUZZ_ID(name, id) id,
    static const std::set<unsigned> ids{PANNIX_DEVICE_MESSAGES(PNX_FUZZ_ID)};
#undef PNX_FUZZ_ID
    return ids.count(type) != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::msg_set_round_trip(
        data, size, [](unsigned type, vorn::msg_decoder_t& dec) { return vorn::PNX_N(make_msg)(type, dec); }, in_set,
        fuzz::no_more_checks);
}
