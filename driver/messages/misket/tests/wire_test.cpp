// Coding rules of the set beyond the golden samples: list counts, fields a
// condition leaves out, value-initialised decoding, the member helpers and a
// bounded random-input run over every identifier.

#include "misket_msg/messages.h"

#include "msg_test_util.h"

#include <vorn/errors.h>
#include <vorn/msg_codec.h>

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace vorn;

using devmsg_golden::contents;

// The message is built by its decoding constructor, and the at_end check makes every use assert
// that the contents were consumed to the last byte. A decoder error passes through to the caller,
// which the EXPECT_THROW on the long mount point relies on.
template <class M>
M decoded(const std::vector<std::uint8_t>& bytes)
{
    msg_decoder_t dec(vorn_wire::msg_key_t{4, static_cast<unsigned>(M::id), 255}, bytes.data(), bytes.size());
    M m(dec);
    EXPECT_TRUE(dec.at_end());
    return m;
}

// Decodes into an existing message, as a handler that reuses one does.
template <class M>
void decode_into(M& m, const std::vector<std::uint8_t>& bytes)
{
    // The message already holds values here, so whatever decodeContents does not read stays as the
    // caller set it. The constructor route of decoded() cannot show that.
    msg_decoder_t dec(vorn_wire::msg_key_t{4, static_cast<unsigned>(M::id), 255}, bytes.data(), bytes.size());
    m.decodeContents(dec);
    EXPECT_TRUE(dec.at_end());
}

TEST(MisketWire, ListLongerThanItsCountSendsTheCountsWorthNotTheWrappedCount)
{
    struct row_t {
        std::size_t size;
        std::size_t sent;
    };
    // 256 and 300 are the telling rows: a size merely truncated to one byte would give 0 and 44,
    // while the rule is to stop at 255. 255 is the largest list sent whole, and 3 is an ordinary
    // one.
    for (const row_t row : {row_t{255, 255}, row_t{256, 255}, row_t{300, 255}, row_t{3, 3}}) {
        misket_meas_use_t m;
        for (std::size_t i = 0; i < row.size; ++i)
            m.blocks.push_back({"M" + std::to_string(i), i % 2 == 0});
        const auto bytes = contents(m);
        ASSERT_EQ(row.sent, bytes.at(0)) << row.size;
        const auto back = decoded<misket_meas_use_t>(bytes);
        ASSERT_EQ(row.sent, back.blocks.size());
        // The last entry received must be the one at index sent - 1, so the cut drops the tail:
        // 300 blocks arrive as M0 to M254.
        EXPECT_EQ(m.blocks[row.sent - 1].name, back.blocks.back().name);
    }
}

TEST(MisketWire, OutputListIsCutToSixteenBitCount)
{
    misket_output_t m;
    m.port = misket_com2;
    // One block more than a 16-bit count can hold; a wrapped count would be 0.
    m.blocks.resize(65536, misket_output_t::block_t{misket_family_t::off, "X", 0});
    const auto back = decoded<misket_output_t>(contents(m));
    EXPECT_EQ(65535u, back.blocks.size());
    EXPECT_EQ(misket_com2, back.port);
}

TEST(MisketWire, SbasPrnsSendAtMostFour)
{
    misket_sbas_prns_t m;
    m.auto_prns = false;
    m.prns = {120, 121, 122, 123, 124, 125};
    const auto bytes = contents(m);
    // The flag comes first, then the count after the cut, then the first four numbers; 124 and 125
    // are dropped.
    EXPECT_EQ((std::vector<std::uint8_t>{0, 4, 120, 121, 122, 123}), bytes);
}

TEST(MisketWire, FieldsLeftOutByTheirConditionKeepTheirValueOnDecode)
{
    {
        // With user_specified set, rtk travels and overall does not, so only rtk changes in the
        // receiving message.
        misket_dynamics_t sent;
        sent.user_specified = true;
        sent.rtk = misket_dynamics_t::high;
        misket_dynamics_t m;
        m.overall = misket_dynamics_t::low;
        decode_into(m, contents(sent));
        EXPECT_EQ(misket_dynamics_t::low, m.overall);
        EXPECT_EQ(misket_dynamics_t::high, m.rtk);
    }
    {
        // A rover mode leaves out both base_output and auto_schedule, so the receiver's preset
        // values survive.
        misket_diff_mode_t sent;
        sent.mode = misket_family_t::rover_rtcm3;
        misket_diff_mode_t m;
        m.base_output = misket_eth3;
        m.auto_schedule = true;
        decode_into(m, contents(sent));
        EXPECT_EQ(misket_eth3, m.base_output);
        EXPECT_TRUE(m.auto_schedule);
        EXPECT_FALSE(m.is_base_mode());
    }
    {
        misket_wifi_passkey_t sent;
        misket_wifi_passkey_t m;
        m.passkey = "kept";
        decode_into(m, contents(sent));
        EXPECT_EQ("kept", m.passkey);
    }
    {
        misket_txrx_info_t sent;
        misket_txrx_info_t m;
        // tx_percent is left out while tx_valid is false. 12.5 has an exact float value, so the
        // equality check below is sound.
        m.info[4].tx_percent = 12.5f;
        decode_into(m, contents(sent));
        EXPECT_FALSE(m.info[4].tx_valid);
        EXPECT_EQ(12.5f, m.info[4].tx_percent);
    }
    {
        // A default message leaves its list out, unlike one with auto_prns false, so the
        // receiver's 131 is not cleared.
        misket_sbas_prns_t sent;
        misket_sbas_prns_t m;
        m.prns = {131};
        decode_into(m, contents(sent));
        EXPECT_EQ(std::vector<unsigned char>{131}, m.prns);
    }
}

TEST(MisketWire, DecodingConstructorValueInitialisesFieldsThatDoNotTravel)
{
    const auto rr = decoded<misket_rapid_recovery_t>({0});
    EXPECT_FALSE(rr.enabled);
    EXPECT_EQ(0u, rr.fom);  // the default constructor would give 10
    const auto datum = decoded<misket_datum_t>({0, 1});
    EXPECT_EQ(0.0, datum.ellipsoid_1);
    EXPECT_EQ(0, datum.ellipsoid_2);
    EXPECT_EQ(0.0, datum.rotation_rate_scale);
    // Port 0, a low-byte-first 16-bit count of 1, the block's mode 1, a four-byte string length of
    // 1 and the letter A. That uses up all nine bytes, so the interval was not sent and must read
    // as zero.
    const auto out = decoded<misket_output_t>({0, 1, 0, 1, 1, 0, 0, 0, 'A'});
    ASSERT_EQ(1u, out.blocks.size());
    EXPECT_EQ(0.0, out.blocks[0].interval);
}

TEST(MisketWire, EnumerationBytesTravelUnchecked)
{
    misket_ant_align_t m;
    // 200 comes back as it went, so code that switches on a decoded enumeration must expect values
    // outside its named ones.
    m.mode = static_cast<misket_ant_align_t::mode_t>(200);
    EXPECT_EQ(200, decoded<misket_ant_align_t>(contents(m)).mode);
}

TEST(MisketWire, BoundedStringsOfTheSourceTable)
{
    misket_ntrip_stream_t m;
    m.mount_point = std::string(81, 'm');
    // Sent cut to 80 bytes; the stream itself travels.
    EXPECT_EQ(std::string(80, 'm'), decoded<misket_ntrip_stream_t>(contents(m)).mount_point);
    // A received mount point over 80 bytes is malformed: no writer sends it.
    std::vector<std::uint8_t> bytes = {81, 0, 0, 0};
    // All 81 characters are present, with four bytes after them, so the mount point does not fail
    // for lack of data.
    bytes.resize(bytes.size() + 81 + 4, 'm');
    EXPECT_THROW(decoded<misket_ntrip_stream_t>(bytes), decode_error);
    // Even with every mask bit set, 17 and 31 are not valid: is_valid limits the index as well as
    // testing the mask.
    m.valid_mask = 0xFFFFFFFF;
    EXPECT_TRUE(m.is_valid(16));
    EXPECT_FALSE(m.is_valid(17));
    EXPECT_FALSE(m.is_valid(31));
}

TEST(MisketWire, OutputBlockHelpers)
{
    misket_output_t m;
    m.blocks = {{misket_family_t::change, "GGA", 0}, {misket_family_t::interval, "RMC", 1}, {misket_family_t::off, "GGA", 0}};
    EXPECT_EQ(m.blocks.begin() + 1, m.block_iter("RMC"));
    EXPECT_EQ(m.blocks.end(), m.block_iter("ZDA"));
    // Both GGA blocks go although RMC stands between them. The return value is the number removed,
    // so the repeated call gives 0.
    EXPECT_EQ(2u, m.remove_blocks("GGA"));
    EXPECT_EQ(0u, m.remove_blocks("GGA"));
    ASSERT_EQ(1u, m.blocks.size());
    EXPECT_EQ("RMC", m.blocks[0].msg);
}

TEST(MisketWire, DefaultsAndResetKeepThePort)
{
    misket_serial_port_config_t s;
    s.port = misket_com3;
    s.baud = 9600;
    s.reset();
    EXPECT_EQ(misket_com3, s.port);
    EXPECT_EQ(115200u, s.baud);
    EXPECT_EQ(2, s.parity);
    EXPECT_EQ(misket_no_port, misket_diff_mode_t().base_output);
    EXPECT_EQ("DAZIDIDAV1", misket_base_name_t().name);
    EXPECT_EQ(misket_rtk_glonass_t::unknown, misket_rtk_glonass_t().type);
    EXPECT_EQ(misket_nmea_standard_t::v4_10, misket_nmea_standard_t().standard);
    EXPECT_EQ(misket_monitor_rate_t::hz1, misket_monitor_rate_t().rate);
    EXPECT_EQ(2.4, misket_wifi_control_t().band);
    EXPECT_EQ(30.0, misket_mbrtk_incline_t().max_incline);
}

// Profile commands: 1 lists the profiles and 2 asks for the active one's
// name; neither carries a name, while delete, save as and use do.
TEST(MisketWire, ProfileCommandCodes)
{
    EXPECT_EQ(1, misket_profile_t::list);
    EXPECT_EQ(2, misket_profile_t::active_name);
    misket_profile_t m;
    // The name is set for every command, so the one-byte size below shows that the command itself
    // keeps it off the wire.
    m.name = "field";
    for (auto cmd : {misket_profile_t::list, misket_profile_t::active_name, misket_profile_t::save}) {
        m.cmd = cmd;
        EXPECT_EQ(1u, contents(m).size()) << int(cmd);
    }
    for (auto cmd : {misket_profile_t::delete_profile, misket_profile_t::save_as, misket_profile_t::use}) {
        m.cmd = cmd;
        // One command byte, a four-byte length and the five characters of "field".
        EXPECT_EQ(1u + 4u + 5u, contents(m).size()) << int(cmd);
    }
}

TEST(MisketWire, IdentifiersWithoutAMessageBuildNothing)
{
    // With no contents to read, the null result has to come from the identifier alone.
    const std::vector<std::uint8_t> none;
    for (unsigned id : {0u, 18u, 19u, 20u, 43u, 44u, 45u, 52u, 87u, 107u, 255u}) {
        msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, none.data(), 0);
        EXPECT_EQ(nullptr, misket_make_msg(id, dec)) << id;
    }
}

// Random contents for every identifier: a decode either fails with the
// decoder's error or gives a message whose encoding decodes again to the
// same encoding (a bool byte other than 0 or 1 is sent back as 1).
TEST(MisketWire, RandomInputNeverReadsPastTheMessage)
{
    // A fixed seed gives the same byte sequence on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (unsigned id = 1; id <= misket_last_type; ++id) {
        for (int round = 0; round < 300; ++round) {
            std::vector<std::uint8_t> bytes(rng() % 48);
            // About three bytes in four are 0, 1 or 2, which keeps many counts and string lengths
            // small enough for a message of at most 47 bytes to decode. The rest take any value,
            // to reach the error paths.
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() : rng() % 3);
            msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, bytes.data(), bytes.size());
            std::unique_ptr<msg_t> m;
            try {
                m = misket_make_msg(id, dec);
            } catch (const decode_error&) {
                // Only decode_error counts as a proper refusal; any other exception leaves the
                // loop and fails the test.
                continue;
            }
            // Null means the set has no such identifier, whatever the contents, so further rounds
            // would show nothing.
            if (!m)
                break;
            msg_encoder_t enc;
            m->encodeContents(enc);
            msg_decoder_t again(vorn_wire::msg_key_t{4, id, 255}, enc.data(), enc.count());
            // This decode is outside the try block: an encoding the set produced itself must be
            // accepted, and a throw here fails the test.
            auto m2 = misket_make_msg(id, again);
            msg_encoder_t enc2;
            m2->encodeContents(enc2);
            // Encodings are compared with each other, not with the random input, which may hold
            // unread trailing bytes or bools that were normalised.
            EXPECT_EQ(enc.buffer(), enc2.buffer()) << id;
        }
    }
}

} // namespace
