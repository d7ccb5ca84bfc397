#ifndef HOBRAK_TEST_EMULATOR_SERVER_E2E_H
#define HOBRAK_TEST_EMULATOR_SERVER_E2E_H

// What the end-to-end tests of the command-line emulator with the real
// server share: their time limits and the time of a position record.

#include "wire_client.h"

#include "vorn/data_nav.h"
#include "vorn/data_type.h"
#include "vorn/msg_codec.h"

#include <cstdint>
#include <exception>

namespace emulator_server_e2e {

using frame_t = hobrak_test::wire_client_t::frame_t;

constexpr int start_ms = 20000;
// The driver's greeting, query table and stream set-up at their real
// periods, on a loaded machine.
constexpr int first_position_ms = 60000;
// The driver's query table asked through once at its real periods.
constexpr int settle_ms = 12000;

// The time stamp of a position record, or 0 when f is none.
inline double position_time(const frame_t& f, std::uint32_t route)
{
    if (f.route != route || f.key.category != vorn_wire::cat_data || f.key.type != vorn::DATA_TYPE_POS)
        return 0;
    vorn::data_pos_t pos;
    try {
        vorn::msg_decoder_t dec(f.key, f.contents.data(), f.contents.size());
        pos.decodeContents(dec);
    } catch (const std::exception&) {
        return 0;
    }
    return pos.timestamp;
}

} // namespace emulator_server_e2e

#endif
