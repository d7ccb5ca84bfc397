// The misket device information and the firmware version reader.

#include "misket_msg/device_info.h"

#include <gtest/gtest.h>

namespace {

using namespace vorn;

TEST(MisketDeviceInfo, DescribesTheFamily)
{
    const deviceInfoMisket_t& info = deviceInfoMisket_t::instance();
    EXPECT_EQ(&info, &deviceInfoMisket_t::instance());
    EXPECT_EQ("misket", info.type);
    EXPECT_EQ("Misket", info.name);
    const std::vector<std::string> modes = {"--",     "None",   "DGPS",   "SBAS",   "W1-SF1", "W2-SF1", "W1-SF2",
                                            "W2-SF2", "W3-SF1", "W3-SF2", "W3-SF3", "RTK-X",  "RTK-F",  "RTK-I"};
    EXPECT_EQ(modes, info.nav_modes);
    EXPECT_EQ(0x3F2FFu, info.capabilities);
    EXPECT_EQ(115200u, info.default_baud);
    EXPECT_EQ((std::vector<std::uint32_t>{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400}),
              info.baud_rates);
    EXPECT_EQ(3u, info.parities.size());
    EXPECT_EQ(2u, info.stop_bits.size());
}

// Every alarm the driver raises, 0 to 16, has a text of its own; only the
// firmware-update alarm carries the flag.
TEST(MisketDeviceInfo, AlarmTable)
{
    const auto& alarms = deviceInfoMisket_t::instance().alarms;
    ASSERT_EQ(17u, alarms.size());
    const std::vector<std::pair<unsigned, std::string>> named = {
        {0, "Nav init - too few measurements"},
        {4, "Nav failure - PDOP too high"},
        {7, "Nav failure - export height/velocity limits exceeded"},
        {8, "Nav failure - requested mode unavailable"},
        {11, "New WQL Almanac Available"},
        {12, "Firmware update mode"},
    };
    for (const auto& [index, text] : named)
        EXPECT_EQ(text, alarms[index].text) << index;
    for (unsigned i = 0; i < alarms.size(); ++i) {
        EXPECT_FALSE(alarms[i].text.empty()) << i;
        EXPECT_EQ(i == 12, alarms[i].flag) << i;
        for (unsigned j = 0; j < i; ++j)
            EXPECT_NE(alarms[j].text, alarms[i].text) << j << " " << i;
    }
    EXPECT_NE(std::string::npos, alarms[13].text.find("COM1"));
    EXPECT_NE(std::string::npos, alarms[16].text.find("COM4"));
}

TEST(MisketDeviceInfo, ParseVersionString)
{
    struct row_t {
        std::string text;
        std::vector<unsigned> before;
        bool ok;
        std::vector<unsigned> after;
    };
    const std::vector<row_t> rows = {
        {"NAV 2.1.15b3", {}, true, {2, 1, 15, 3}},
        {"NAV", {9}, false, {9}},
        {"", {}, false, {}},
        {"X 300", {}, true, {300}},
        {"X a1-2_3", {}, true, {1, 2, 3}},
        {"X 99999999999", {}, true, {4294967295u}},
        {"X 1.2 3.4", {}, true, {1, 2}},
        {"X abc", {}, false, {}},
        {"X abc", {5}, true, {5}},
        {"X \xC3\xA9" "7", {1}, true, {1, 7}},
    };
    for (const auto& row : rows) {
        std::vector<unsigned> numbers = row.before;
        EXPECT_EQ(row.ok, misket_parse_version_string(row.text, numbers)) << row.text;
        EXPECT_EQ(row.after, numbers) << row.text;
    }
}

} // namespace
