// Bounded random input for the message decoders: random bytes and mutated
// valid messages must decode or throw decode_error, never read out of bounds
// (ASan) nor allocate without bound.

#include "vorn/almanac.h"
#include "vorn/commands.h"
#include "vorn/data_records.h"
#include "vorn/feedback.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace vorn;

namespace {

// Decodes contents under a key with the class the key names.
void decode_any(const vorn_wire::msg_key_t& key, const std::vector<std::uint8_t>& bytes)
{
    msg_decoder_t dec(key, bytes.data(), bytes.size());
    if (key.category == msg_t::CATEGORY_DATA) {
        decode_data_msg(dec);
        return;
    }
    std::unique_ptr<msg_t> m;
    if (key.category == msg_t::CATEGORY_COMMAND) {
        switch (key.type) {
        case cmd_device_write_t::TYPE: m = std::make_unique<cmd_device_write_t>(); break;
        case cmd_time_sync_t::TYPE: m = std::make_unique<cmd_time_sync_t>(); break;
        case cmd_port_cfg_t::TYPE: m = std::make_unique<cmd_port_cfg_t>(); break;
        default: m = std::make_unique<cmd_net_port_cfg_t>(); break;
        }
    } else {
        switch (key.type % 5) {
        case 0: m = std::make_unique<fb_fwu_state_t>(); break;
        case 1: m = std::make_unique<fb_fwu_percent_t>(); break;
        case 2: m = std::make_unique<fb_raw_ascii_t>(); break;
        case 3: m = std::make_unique<almanac_msg_t<alm_data_gps_t>>(); break;
        default: m = std::make_unique<almanac_msg_t<alm_data_glonass_t>>(); break;
        }
    }
    dec >> *m;
}

std::vector<std::uint8_t> valid_contents(std::uint32_t type)
{
    std::unique_ptr<data_msg_t> r = create_data_msg(type);
    msg_encoder_t enc;
    if (r)
        r->encodeContents(enc);
    return enc.take();
}

} // namespace

TEST(Fuzz, DecodersSurviveRandomAndMutatedInput)
{
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    unsigned decoded = 0, refused = 0;
    for (int iter = 0; iter < 30000; ++iter) {
        vorn_wire::msg_key_t key;
        key.category = 1 + static_cast<std::uint32_t>(rng() % 3);
        key.type = key.category == 1 ? 24 + rng() % 4 : rng() % 50;
        std::vector<std::uint8_t> bytes;
        if (key.category == 3 && rng() % 2) {
            // a valid record with a few bytes changed and maybe cut
            bytes = valid_contents(key.type);
            for (int k = 0; k < 3 && !bytes.empty(); ++k)
                bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(byte(rng));
            if (!bytes.empty() && rng() % 2)
                bytes.resize(rng() % bytes.size());
        } else {
            bytes.resize(rng() % 96);
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(byte(rng));
            // small counts now and then, so lists are really walked
            if (bytes.size() > 8 && rng() % 2)
                bytes[4] = bytes[5] = bytes[6] = 0;
        }
        try {
            decode_any(key, bytes);
            ++decoded;
        } catch (const decode_error&) {
            ++refused;
        }
    }
    EXPECT_GT(decoded, 0u);
    EXPECT_GT(refused, 0u);
}
