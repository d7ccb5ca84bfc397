// The dalrek device information, filled from the family data both halves
// read, and the firmware version reader of the set.

#include "dalrek_msg/device_info.h"
#include "dalrek_msg/messages.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace vorn;

// The singleton carries the values of the family data, which are the
// receiver's.
TEST(DalrekDeviceInfo, DescribesTheFamilyFromItsData)
{
    const auto* info = &deviceInfoDalrek_t::instance();
    ASSERT_EQ(info, &deviceInfoDalrek_t::instance());
    const std::vector<std::string> modes = {"--",     "None",   "DGPS",  "SBAS",  "W1-SF1", "W2-SF1",
                                            "W1-SF2", "W2-SF2", "RTK-X", "RTK-F", "RTK-I"};
    const std::vector<std::uint32_t> bauds = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    EXPECT_EQ(std::make_tuple(std::string("dalrek"), std::string("Dalrek"), modes, 258815u, 57600u, bauds),
              std::make_tuple(info->type, info->name, info->nav_modes, static_cast<unsigned>(info->capabilities),
                              static_cast<unsigned>(info->default_baud), info->baud_rates));
    const auto codes = [](const auto& list) {
        std::vector<int> out;
        for (auto v : list)
            out.push_back(static_cast<int>(v));
        return out;
    };
    EXPECT_EQ((std::vector<int>{0, 1}), codes(info->char_sizes));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), codes(info->parities));
    EXPECT_EQ((std::vector<int>{0, 1}), codes(info->stop_bits));
    EXPECT_EQ((std::vector<int>{1, 0, 0}), (std::vector<int>{static_cast<int>(info->default_char_size),
                                                              static_cast<int>(info->default_parity),
                                                              static_cast<int>(info->default_stop_bits)}));
}

// Alarms by the numbers the driver raises: the navigation alarms 0 to 8,
// the almanac (11), the firmware update (12, the only one with the flag) and
// the load of COM1 and COM2 (13, 14), each with a text of its own.
TEST(DalrekDeviceInfo, AlarmsByNumber)
{
    const auto& alarms = deviceInfoDalrek_t::instance().alarms;
    ASSERT_EQ(15u, alarms.size());
    EXPECT_EQ("Nav init - too few measurements", alarms[0].text);
    EXPECT_EQ("Nav failure - requested mode unavailable", alarms[8].text);
    EXPECT_EQ("New WQL Almanac Available", alarms[11].text);
    EXPECT_EQ("Firmware update mode", alarms[12].text);
    EXPECT_NE(std::string::npos, alarms[13].text.find("COM1"));
    EXPECT_NE(std::string::npos, alarms[14].text.find("COM2"));
    for (unsigned i = 0; i < alarms.size(); ++i) {
        EXPECT_EQ(i == 12, alarms[i].flag) << i;
        EXPECT_FALSE(alarms[i].text.empty()) << i;
    }
}

TEST(DalrekDeviceInfo, VersionNumbers)
{
    std::vector<unsigned> numbers{9};
    EXPECT_TRUE(dalrek_parse_version_string("NAV 4.2.7b1", numbers));
    EXPECT_EQ((std::vector<unsigned>{9, 4, 2, 7, 1}), numbers);
    EXPECT_FALSE(dalrek_parse_version_string("NAV", numbers));
    EXPECT_EQ(5u, numbers.size());
}

} // namespace
