#ifndef FUZZ_MSG_SET_FUZZ_H
#define FUZZ_MSG_SET_FUZZ_H

// The check every device message set's fuzz target makes, as the driver
// receives the application's messages: the first byte picks the
// identifier (any, also ones the set does not have), the rest is the
// contents. A message either decodes or fails with decode_error; every
// identifier of the set gives a message of that identifier; one that
// decodes encodes to contents that decode again to the same bytes.

#include "fuzz_input.h"

#include <vorn/errors.h>
#include <vorn/msg_codec.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

inline std::vector<std::uint8_t> encoded_contents(const vorn::msg_t& m)
{
    vorn::msg_encoder_t enc;
    m.encodeContents(enc);
    return enc.buffer();
}

// make(type, decoder) builds the set's message of a type, null for one the
// set does not have; in_set(type) says which types it has. `more` checks
// what a set promises beyond that (the message read, its contents, its
// contents encoded again).
template <typename Make, typename InSet, typename More>
int msg_set_round_trip(const std::uint8_t* data, std::size_t size, Make make, InSet in_set, More more)
{
    auto decode = [&](unsigned type, const std::vector<std::uint8_t>& contents) {
        vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, type, 255}, contents.data(), contents.size());
        return std::unique_ptr<vorn::msg_t>(make(type, dec));
    };
    input_t in(data, size);
    const unsigned type = in.byte();
    const std::string rest = in.rest();
    const std::vector<std::uint8_t> contents(rest.begin(), rest.end());
    std::unique_ptr<vorn::msg_t> m;
    try {
        m = decode(type, contents);
    } catch (const vorn::decode_error&) {
        return 0;
    }
    if (!m) {
        if (in_set(type))
            fail("an identifier of the set gives no message");
        return 0;
    }
    if (!in_set(type) || m->type() != type)
        fail("a message of another identifier than asked for");
    const std::vector<std::uint8_t> once = encoded_contents(*m);
    more(*m, contents, once);
    std::unique_ptr<vorn::msg_t> again;
    try {
        again = decode(type, once);
    } catch (const vorn::decode_error& e) {
        fail(std::string("encoded contents do not decode: ") + e.what());
    }
    if (!again || encoded_contents(*again) != once)
        fail("encoded contents read back different");
    return 0;
}

// For a set that promises nothing more.
inline void no_more_checks(const vorn::msg_t&, const std::vector<std::uint8_t>&, const std::vector<std::uint8_t>&) {}

} // namespace fuzz

#endif
