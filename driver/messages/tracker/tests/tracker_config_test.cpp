/*
 * Tests the tracker's configuration as message bytes and as stored settings, along with the text
 * operators and the device information. Most tests start from sample(), turned into bytes by
 * encode() or written to a store, and check the exact bytes or keys before reading them back. That
 * pins the formats themselves, which a round trip alone would not do if both directions changed
 * together.
 */
#include "vorn/device_info_tracker.h"
#include "vorn/tracker_config.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

using namespace vorn;

namespace {
// The two devices differ in their flags, so their flag bytes differ too: 1 for GGA alone, 3 for
// both.
tracker_config_t sample()
{
    tracker_config_t c;
    c.devices.push_back({3, true, false});
    c.devices.push_back({5, true, true});
    c.interval = 2;
    return c;
}

std::vector<std::uint8_t> encode(const msg_t& m)
{
    msg_encoder_t enc;
    enc << m;
    return enc.buffer();
}
} // namespace

TEST(TrackerConfig, WireLayoutOfTheDevices)
{
    auto bytes = encode(sample());
    // key, version, flags, then the device part, then the u16 interval
    const std::vector<std::uint8_t> contents(bytes.begin() + 12, bytes.end());
    // In order: version 1, strict off, two devices, device 3 with flags 1, device 5 with flags 3,
    // and interval 2 with its low byte first.
    EXPECT_EQ(contents, (std::vector<std::uint8_t>{1, 0, 2, 3, 1, 5, 3, 2, 0}));

    msg_decoder_t dec(bytes.data(), bytes.size());
    tracker_config_t back(dec);
    EXPECT_EQ(back.devices, sample().devices);
    EXPECT_EQ(back.interval, 2);
    EXPECT_EQ(back.nmeaVersion, NMEA_VERSION_4_10);
}

TEST(TrackerConfig, FlagBytesReadOnlyTheirBitsAndResetRestoresDefaults)
{
    std::vector<std::uint8_t> bytes = encode(tracker_config_t());
    // Keeps only the 12-byte key, so that contents written by hand can follow: version 0, flags
    // 0xff, one device with id 0xfe and flags 0xff, interval 0.
    bytes.resize(12);
    for (std::uint8_t b : {0, 0xff, 1, 0xfe, 0xff, 0, 0})
        bytes.push_back(b);
    msg_decoder_t dec(bytes.data(), bytes.size());
    tracker_config_t c(dec);
    EXPECT_TRUE(c.strictNmea);
    ASSERT_EQ(c.devices.size(), 1u);
    // The id is signed: 0xfe is 254, and 254 - 256 = -2.
    EXPECT_EQ(c.devices[0].device, -2);
    EXPECT_TRUE(c.devices[0].outputGga);
    EXPECT_TRUE(c.devices[0].outputHdt);
    c.reset();
    EXPECT_EQ(c.nmeaVersion, NMEA_VERSION_4_10);
    EXPECT_FALSE(c.strictNmea);
    EXPECT_TRUE(c.devices.empty());
    EXPECT_EQ(c.interval, 0);
}

TEST(TrackerConfig, TruncatedMessagesFailCleanly)
{
    auto bytes = encode(sample());
    // The message has 12 key bytes and 9 of contents, so the lengths 12 to 20 are tried and each
    // must throw.
    for (std::size_t n = 12; n < bytes.size(); ++n) {
        msg_decoder_t dec(bytes.data(), n);
        EXPECT_THROW(tracker_config_t{dec}, decode_error) << n;
    }
}

TEST(TrackerConfig, SettingsKeysAndRoundTrip)
{
    ZQConfig cfg;
    sample().set_cfg(cfg, "p_");
    std::vector<std::string> keys;
    for (const auto& e : cfg.entries())
        keys.push_back(e.key);
    // The list fixes the order of the keys as well as their names; changing a name would leave
    // stored settings unread.
    EXPECT_EQ(keys, (std::vector<std::string>{"p_nmea_version", "p_strict_nmea", "p_number_devices", "p_device_0_",
                                              "p_device_0_output_gga", "p_device_0_output_hdt", "p_device_1_",
                                              "p_device_1_output_gga", "p_device_1_output_hdt", "p_interval"}));
    EXPECT_EQ(*cfg.findText("p_nmea_version"), "4.10");
    tracker_config_t back;
    back.load_cfg(cfg, "p_");
    EXPECT_EQ(back.devices, sample().devices);
    EXPECT_EQ(back.interval, 2);

    // no stored count: no devices, never a count taken from nothing
    ZQConfig partial;
    partial.set("p_device_0_", 4);
    tracker_config_t none;
    none.load_cfg(partial, "p_");
    EXPECT_TRUE(none.devices.empty());
}

TEST(TrackerConfig, TextHelpersAndDeviceInformation)
{
    std::vector<std::int8_t> v;
    // The "x" is not skipped but read as 0, so the 7 stays in fourth place.
    std::string("3 -4 x 7") >> v;
    EXPECT_EQ(v, (std::vector<std::int8_t>{3, -4, 0, 7}));
    std::uint16_t u = 0;
    std::string("70000") >> u;
    EXPECT_EQ(u, static_cast<std::uint16_t>(70000));
    EXPECT_EQ(deviceInfoTracker_t::instance().type, "tracker");
    EXPECT_EQ(deviceInfoTracker_t::instance().name, "Tracker");
    EXPECT_EQ(deviceInfoTracker_t::instance().capabilities, 0x80u);
    EXPECT_TRUE(deviceInfoTracker_t::instance().alarms.empty());
}
