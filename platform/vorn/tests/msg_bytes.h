#ifndef VORN_TEST_MSG_BYTES_H
#define VORN_TEST_MSG_BYTES_H

// A message's bytes on the wire, for the codec round-trip tests.

#include "vorn/msg_codec.h"

#include <cstdint>
#include <vector>

namespace vorn_test {

inline std::vector<std::uint8_t> encode(const vorn::msg_t& m)
{
    vorn::msg_encoder_t enc;
    enc << m;
    return enc.take();
}

} // namespace vorn_test

#endif
