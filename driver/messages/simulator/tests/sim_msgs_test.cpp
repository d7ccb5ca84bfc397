/*
 * Tests the simulator messages on the wire, in the settings store and under validate(), and the
 * contents of the device information. The wire tests send an object through roundTrip(), which
 * also checks the message key and that no bytes are left over, and then compare fields. The
 * settings test goes through serialized text rather than reading back the store it wrote. Each
 * test builds its own messages; only the device information is a shared object.
 */
#include "vorn/device_info_sim.h"
#include "vorn/sim_msgs.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorn;

namespace {

// Encodes a message, checks its key and returns a second object decoded from the same bytes. If
// bytes is given, it receives the whole encoded message, key included.
template <typename M>
M roundTrip(const M& in, std::vector<std::uint8_t>* bytes = nullptr)
{
    msg_encoder_t enc;
    // Going through msg_t writes the key in front of the contents; encodeContents() alone writes
    // only the fields.
    enc << static_cast<const msg_t&>(in);
    if (bytes)
        *bytes = enc.buffer();
    msg_decoder_t dec(enc.data(), enc.count());
    EXPECT_EQ(dec.category(), 4u);
    EXPECT_EQ(dec.type(), static_cast<const msg_t&>(in).type());
    EXPECT_EQ(dec.reserved(), 255u);
    M out(dec);
    // Catches an encoder that writes more than the decoder reads, which comparing fields could
    // miss.
    EXPECT_TRUE(dec.at_end());
    return out;
}

} // namespace

TEST(SimMsgs, DefaultConfigEncodesFifteenFieldsAndNoTargets)
{
    sim_config_t c;
    std::vector<std::uint8_t> bytes;
    sim_config_t d = roundTrip(c, &bytes);
    // key 12 + 2 doubles + mode + 6 vessel fields (4 bytes each) + 2 doubles + count
    EXPECT_EQ(bytes.size(), 12u + 16 + 1 + 24 + 16 + 1);
    // The target count comes last when there are no targets, so the final one of the 70 bytes is
    // that zero.
    EXPECT_EQ(bytes.back(), 0);
    EXPECT_EQ(d.latitude, c.latitude);
    EXPECT_EQ(d.longitude, c.longitude);
    EXPECT_EQ(d.mode, SIM_MODE_RANDOM);
    EXPECT_EQ(d.vesselMode, simVesselModeConfig_t());
    EXPECT_FLOAT_EQ(d.vesselMode.initialSpeed, 1.03f);
    EXPECT_EQ(d.prStatsMin, 0.1);
    EXPECT_EQ(d.prStatsMax, 0.5);
    EXPECT_TRUE(d.targets.empty());
}

TEST(SimMsgs, ConfigWithTargetsAndControlAndQueryRoundTrip)
{
    sim_config_t c;
    c.mode = SIM_MODE_VESSEL;
    c.vesselMode.initialHeading = 1.25f;
    c.targets.push_back({7, 0.5, -1.0, "buoy"});
    c.targets.push_back({9, -0.25, 2.0, std::string(40, 'x')});  // cut to 30 on the wire
    sim_config_t d = roundTrip(c);
    ASSERT_EQ(d.targets.size(), 2u);
    EXPECT_EQ(d.targets[0], c.targets[0]);
    // This target comes back shorter than it was sent, so its description is compared alone
    // instead of the whole record.
    EXPECT_EQ(d.targets[1].description, std::string(30, 'x'));
    EXPECT_EQ(d.mode, SIM_MODE_VESSEL);
    EXPECT_EQ(d.vesselMode.initialHeading, 1.25f);

    sim_control_t k;
    k.param = sim_control_t::PARAM_SPEED;
    k.value = -0.5;
    sim_control_t k2 = roundTrip(k);
    EXPECT_EQ(k2.param, sim_control_t::PARAM_SPEED);
    EXPECT_EQ(k2.value, -0.5);

    sim_query_t q;
    q.type = 2;
    EXPECT_EQ(roundTrip(q).type, 2);
}

TEST(SimMsgs, MoreThan255TargetsSendsACountThatMatchesTheElements)
{
    sim_config_t c;
    c.targets.resize(300);
    // roundTrip() is half of this test: if the count and the number of encoded targets disagreed,
    // its check for leftover bytes would fail or decoding would throw.
    sim_config_t d = roundTrip(c);
    EXPECT_EQ(d.targets.size(), 255u);
}

TEST(SimMsgs, EveryTruncatedPrefixFailsCleanly)
{
    sim_config_t c;
    c.targets.push_back({1, 0.1, 0.2, "abc"});
    msg_encoder_t enc;
    enc << static_cast<const msg_t&>(c);
    const auto& full = enc.buffer();
    // Starts at 12 so that the key is whole and every cut falls inside the contents; the full
    // length is left out because it must decode.
    for (std::size_t n = 12; n < full.size(); ++n) {
        std::vector<std::uint8_t> part(full.begin(), full.begin() + static_cast<long>(n));
        msg_decoder_t dec(part.data(), part.size());
        EXPECT_THROW(sim_config_t{dec}, decode_error) << n;
    }
}

TEST(SimMsgs, SettingsRoundTripAndTargetNumbering)
{
    sim_config_t c;
    c.mode = SIM_MODE_VESSEL;
    c.latitude = 0.9;
    // The "=" and the line break must survive serialize() and parse(), where they could be taken
    // for the syntax of the settings text.
    c.targets.push_back({1, 0.1, 0.2, "a=b\nc"});
    c.targets.push_back({2, 0.3, 0.4, ""});
    ZQConfig cfg;
    c.save(cfg, "");
    EXPECT_EQ(*cfg.findText("mode"), "vessel");
    EXPECT_TRUE(cfg.has("vessel_mode_initial_speed"));
    EXPECT_TRUE(cfg.has("range_bearing_target_1_latitude"));

    // Filling a second store from the parsed text makes load() work from text alone, not from
    // values that set() left in the first store.
    ZQConfig reread;
    std::vector<ConfigEntry> entries;
    ASSERT_TRUE(ZQConfig::parse(cfg.serialize(), entries, nullptr));
    for (const auto& e : entries)
        reread.setText(e.key, e.value);
    sim_config_t d;
    d.load(reread, "");
    EXPECT_EQ(d.mode, SIM_MODE_VESSEL);
    EXPECT_EQ(d.latitude, 0.9);
    ASSERT_EQ(d.targets.size(), 2u);
    EXPECT_EQ(d.targets[0], c.targets[0]);

    // targets 0, 1 and 3: the gap ends the list
    ZQConfig gap;
    for (unsigned i : {0u, 1u, 3u})
        simRangeBearingTargetConfig_t{i, 0.0, 0.0, "t"}.save(gap, "range_bearing_target_" + std::to_string(i) + "_");
    sim_config_t g;
    g.load(gap, "");
    // load() finds no target_number for index 2 and stops there, so it does not look at index 3.
    EXPECT_EQ(g.targets.size(), 2u);

    // description optional, longitude required
    ZQConfig partial;
    partial.set("range_bearing_target_0_target_number", 5u);
    partial.set("range_bearing_target_0_latitude", 0.1);
    partial.set("range_bearing_target_0_longitude", 0.2);
    // Target 1 has a number, so the loop in load() does not end at it, but without a longitude it
    // is left out. The loop then ends at index 2.
    partial.set("range_bearing_target_1_target_number", 6u);
    partial.set("range_bearing_target_1_latitude", 0.1);
    sim_config_t p;
    p.load(partial, "");
    ASSERT_EQ(p.targets.size(), 1u);
    EXPECT_EQ(p.targets[0].description, "");
}

TEST(SimMsgs, ModeTextIsExact)
{
    EXPECT_EQ(simModeFromString("vessel"), SIM_MODE_VESSEL);
    EXPECT_EQ(simModeFromString("Vessel"), SIM_MODE_RANDOM);
    EXPECT_EQ(simModeFromString(""), SIM_MODE_RANDOM);
    // 7 is neither mode; whatever is not the vessel mode is written as "random".
    EXPECT_STREQ(simModeToString(static_cast<simMode_t>(7)), "random");
}

TEST(SimMsgs, ValidateRefusesNonsense)
{
    // Each case spoils one field of a default configuration, which must itself validate, so a
    // refusal can only come from that field. For example, -3.2 lies beyond -pi, and a minimum of
    // 1.0 exceeds the default maximum of 0.5. The lambdas must stay without captures to convert to
    // the plain function pointer.
    struct Case {
        const char* what;
        void (*mutate)(sim_config_t&);
    } cases[] = {
        {"nan latitude", [](sim_config_t& c) { c.latitude = std::numeric_limits<double>::quiet_NaN(); }},
        {"latitude past pole", [](sim_config_t& c) { c.latitude = 1.6; }},
        {"longitude past 180", [](sim_config_t& c) { c.longitude = -3.2; }},
        {"min above max", [](sim_config_t& c) { c.prStatsMin = 1.0; }},
        {"zero interval", [](sim_config_t& c) { c.vesselMode.headingChangeInterval = 0; }},
        {"infinite speed", [](sim_config_t& c) { c.vesselMode.initialSpeed = INFINITY; }},
        {"unknown mode", [](sim_config_t& c) { c.mode = static_cast<simMode_t>(9); }},
    };
    EXPECT_EQ(sim_config_t().validate(), "");
    for (const auto& k : cases) {
        sim_config_t c;
        k.mutate(c);
        EXPECT_NE(c.validate(), "") << k.what;
    }
}

TEST(SimMsgs, DeviceInformation)
{
    const deviceInfoSim_t& i = deviceInfoSim_t::instance();
    EXPECT_EQ(i.type, "sim");
    EXPECT_EQ(i.name, "Simulator");
    ASSERT_EQ(i.nav_modes.size(), 8u);
    // Checks the order of the modes as well as their number: index 4 is the fifth entry.
    EXPECT_EQ(i.nav_modes[4], "WCT");
    ASSERT_EQ(i.alarms.size(), 1u);
    EXPECT_TRUE(i.alarms[0].flag);
    EXPECT_EQ(i.alarms[0].text, "Simulator mode");
    // 27390 is 0x6AFE, the value the constructor sets, in decimal.
    EXPECT_EQ(i.capabilities, 27390u);
    EXPECT_EQ(i.default_baud, 57600u);
    EXPECT_EQ(i.baud_rates.size(), 8u);
}
