// Fuzz target: device messages of the dalrek set as the driver receives them
// from the application. The first byte picks the identifier (any, also ones
// the set does not have), the rest is the contents. A message either decodes
// or fails with decode_error; one that decodes encodes to contents that
// decode again to the same bytes.

#include "msg_set_fuzz.h"

#include "dalrek_msg/messages.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::msg_set_round_trip(
        data, size, [](unsigned type, vorn::msg_decoder_t& dec) { return vorn::dalrek_make_msg(type, dec); },
        [](unsigned type) { return (type >= 1 && type <= 49) || (type >= 57 && type <= vorn::dalrek_last_type); },
        fuzz::no_more_checks);
}
