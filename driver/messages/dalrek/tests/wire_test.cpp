// Coding rules of the dalrek set beyond the golden samples: defaults, the
// identifiers the factory knows, and the helpers of single messages.

#include "dalrek_msg/messages.h"

#include "msg_test_util.h"

#include <vorn/errors.h>
#include <vorn/msg_codec.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace vorn;

using devmsg_golden::contents;

// Copies the double's eight bytes as they lie in memory, so an expectation built with it matches
// the codec only where the host stores a double the way the wire does. The integer cases below
// show the wire putting the least significant byte first.
std::vector<std::uint8_t> f64(double v)
{
    std::vector<std::uint8_t> b(8);
    std::memcpy(b.data(), &v, 8);
    return b;
}

// Joins expected pieces, such as a flag byte and a double. The left side is taken by value, so it
// can be extended and returned without touching the caller's vector.
std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What a new message of the settings kinds sends before anything is set.
TEST(DalrekWire, DefaultsOfNewMessages)
{
    using bytes = std::vector<std::uint8_t>;
    EXPECT_EQ(f64(7.0), contents(dalrek_elev_mask_t()));
    EXPECT_EQ(f64(10.0), contents(dalrek_pdop_limit_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_set_t()));
    EXPECT_EQ(bytes{0}, contents(dalrek_l1_fallback_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_ant_align_t()));
    EXPECT_EQ((bytes{1, 0}), contents(dalrek_vert_mode_t()));
    EXPECT_EQ((bytes{0, 2}), contents(dalrek_dynamics_t()));
    EXPECT_EQ(f64(15.0), contents(dalrek_rtk_max_age_t()));
    // A four-byte integer, least significant byte first: 0x2c + 1 * 256 = 300.
    EXPECT_EQ((bytes{0x2c, 1, 0, 0}), contents(dalrek_rtk_float_timeout_t()));
    EXPECT_EQ(bytes{0}, contents(dalrek_rtk_glonass_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_rtk_x_t()));
    EXPECT_EQ(bytes{1} + f64(30.0), contents(dalrek_mbrtk_incline_t()));
    EXPECT_EQ((bytes{1, 0, 0, 0, 0, 0}), contents(dalrek_diff_mode_t()));
    EXPECT_EQ(dalrek_no_port, dalrek_diff_mode_t().base_output);
    EXPECT_EQ("QUELORREF1", dalrek_base_name_t().name);
    EXPECT_EQ(bytes{0}, contents(dalrek_usb_mode_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_serial_mode_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_monitor_rate_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_sbas_prns_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_greeting_t()));
    EXPECT_EQ(bytes{2}, contents(dalrek_rtg_use_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_rtcm_version_t()));
    EXPECT_EQ((bytes{0, 0}), contents(dalrek_wrapped_corr_output_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_nmea_standard_t()));
    EXPECT_EQ((bytes{0, 0, 0, 0, 0, 0, 0, 0, 0}), contents(dalrek_sf_alm_switch_mode_t()));
    EXPECT_EQ((bytes{1, 10, 0, 0, 0}), contents(dalrek_rapid_recovery_t()));
    EXPECT_EQ(bytes{0}, contents(dalrek_web_control_t()));
    EXPECT_EQ(bytes{1}, contents(dalrek_auto_schedule_dtm_t()));
    EXPECT_EQ((bytes{0, 0}), contents(dalrek_datum_t()));
    EXPECT_TRUE(dalrek_eth_config_t().use_dhcp);
    dalrek_port_comms_t comms;
    EXPECT_EQ(57600u, comms.baud);
    EXPECT_EQ(static_cast<parity_t>(2), comms.parity);
    dalrek_pps_t pps;
    EXPECT_EQ(1000000u, pps.width);
    EXPECT_EQ(1000u, pps.interval);

    // reset() restores them after a change.
    dalrek_vert_mode_t vert;
    // Both fields are assigned before reset(), so the encoded bytes must return to the {1, 0}
    // checked above for a new message.
    vert.mode = dalrek_vert_mode_t::mode_2d;
    vert.use_2d_height = true;
    vert.reset();
    EXPECT_EQ((bytes{1, 0}), contents(vert));
}

TEST(DalrekWire, FactoryKnowsExactlyTheSetsIdentifiers)
{
    for (unsigned id = 0; id < 256; ++id) {
        // Identifier 0, the gap 50 to 56 and everything from 109 up are outside the set.
        const bool in_set = (id >= 1 && id <= 49) || (id >= 57 && id <= 108);
        msg_encoder_t enc;
        // The decoder gets a length of 0, so a class that reads any field runs out of input at
        // once.
        vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, enc.data(), 0);
        std::unique_ptr<msg_t> m;
        try {
            m = dalrek_make_msg(id, dec);
        } catch (const decode_error&) {
            // A decode error also proves that the identifier is known: the factory had picked a
            // class, whose decoding then failed for want of bytes.
            EXPECT_TRUE(in_set) << id;
            continue;
        }
        // Without an error the answer must be a message for a known identifier and null for any
        // other.
        EXPECT_EQ(in_set, m != nullptr) << id;
        if (m) {
            EXPECT_EQ(id, m->type());
            EXPECT_EQ(255u, m->reserved());
        }
    }
}

TEST(DalrekWire, BaseModesAreTheCodesAboveTwo)
{
    for (unsigned code = 0; code < 12; ++code) {
        dalrek_diff_mode_t m;
        // The cast sets the code by number, so 0 to 2 must answer false and 3 to 11 true, whatever
        // their enumerators are called.
        m.mode = static_cast<dalrek_diff_mode_t::mode_t>(code);
        EXPECT_EQ(code > 2, m.is_base_mode()) << code;
    }
}

TEST(DalrekWire, CorrectionStatusTexts)
{
    dalrek_corr_sat_stats_t m;
    // 10 is the first code past the last named one and 255 the largest the byte can hold; both
    // must give the fallback text.
    const std::pair<unsigned, const char*> rows[] = {
        {0, "Wait for power"}, {5, "Signal detection failed"}, {9, "Locked"}, {10, "Unknown"}, {255, "Unknown"}};
    for (const auto& [status, text] : rows) {
        m.tracking_status = static_cast<unsigned char>(status);
        EXPECT_EQ(text, m.status_string()) << status;
    }
}

TEST(DalrekWire, SignalAndBlockLookups)
{
    dalrek_tracking_mode_t t;
    // "L1CA" appears twice with different flags, so the lookup must return the first entry to
    // pass.
    t.signals = {{"L1CA", true}, {"L2P", false}, {"L1CA", false}};
    ASSERT_NE(nullptr, t.find_signal("L1CA"));
    EXPECT_TRUE(t.find_signal("L1CA")->tracked);
    EXPECT_FALSE(t.find_signal("L2P")->tracked);
    EXPECT_EQ(nullptr, t.find_signal("L5"));

    dalrek_output_t out;
    out.blocks = {{dalrek_output_t::type_t::change, "GGA", 0}, {dalrek_output_t::type_t::off, "RMC", 0},
                  {dalrek_output_t::type_t::interval, "GGA", 1}};
    // The iterators are compared before remove_blocks(), which changes the vector and would
    // invalidate them.
    EXPECT_EQ(out.blocks.begin(), out.block_iter("GGA"));
    EXPECT_EQ(out.blocks.end(), out.block_iter("GSV"));
    EXPECT_EQ(2u, out.remove_blocks("GGA"));
    ASSERT_EQ(1u, out.blocks.size());
    EXPECT_EQ("RMC", out.blocks[0].msg);

    dalrek_ntrip_stream_t s;
    // With every bit set, the refusal of 17 can come only from the index limit, not from a clear
    // bit.
    s.valid_mask = 0xFFFFFFFF;
    EXPECT_TRUE(s.is_valid(16));
    EXPECT_FALSE(s.is_valid(17));
}

// The decoder takes whatever PRN count arrives; the sender sends two.
TEST(DalrekWire, SbasPrnsDecodeAnyCount)
{
    // A zero flag, the count 3, then three PRNs. Encoding the decoded message again writes the
    // count 2 and drops 126.
    const std::uint8_t in[] = {0, 3, 120, 124, 126};
    msg_decoder_t dec(vorn_wire::msg_key_t{4, 73, 255}, in, sizeof in);
    dalrek_sbas_prns_t m(dec);
    EXPECT_EQ((std::vector<unsigned char>{120, 124, 126}), m.prns);
    EXPECT_EQ((std::vector<std::uint8_t>{0, 2, 120, 124}), contents(m));
}

} // namespace
