// Device information of the Hemisphere receiver models.

#include "hemisphere_uimsg/device_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Expected values for one model. The settings common to the models are checked in the test body
// instead.
struct model_row_t {
    const vorn::deviceInfo_t* info;
    const char* type_word;
    const char* name;
    unsigned capabilities;
};

// The models share the bits of 0x5B0EE and add their own: 0x4000 is bit 14, 0x0300 is bits 8 and
// 9, and 0x4300 is all three. None of these is in the shared value, so 0x5B0EE | 0x4300 gives
// 0x5F3EE.
const model_row_t model_rows[] = {
    {&vorn::deviceInfoHemisphereEclipse_t::instance(), "hemisphereEclipse", "Hemisphere R330", 0x5B0EE},
    {&vorn::deviceInfoHemisphereR623_t::instance(), "hemisphereR623", "Hemisphere R632", 0x5B0EE | 0x4000},
    {&vorn::deviceInfoHemisphereV500_t::instance(), "hemisphereV500", "Hemisphere V500", 0x5B0EE | 0x0300},
    {&vorn::deviceInfoHemisphereVector_t::instance(), "hemisphereVector", "Hemisphere VS1000",
     0x5B0EE | 0x4300},
};

TEST(HemisphereDeviceInfo, Models)
{
    // Vectors compare element by element, so the order of the modes is checked too.
    const std::vector<std::string> nav_modes{"--",      "None",    "Other", "DGPS", "SBAS",
                                             "Atlas-F", "Atlas-I", "RTK-F", "RTK-I"};
    const std::vector<std::uint32_t> bauds{2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800};
    for (const auto& r : model_rows) {
        const vorn::deviceInfo_t& i = *r.info;
        // The checks below are the same for the four models; the trace names the one that failed.
        SCOPED_TRACE(r.type_word);
        EXPECT_EQ(i.type, r.type_word);
        EXPECT_EQ(i.name, r.name);
        EXPECT_EQ(i.capabilities, r.capabilities);
        EXPECT_EQ(i.nav_modes, nav_modes);
        // ASSERT and not EXPECT, because the next lines index alarms[0] and must not run on an
        // empty list.
        ASSERT_EQ(i.alarms.size(), 1u);
        EXPECT_FALSE(i.alarms[0].flag);
        EXPECT_EQ(i.alarms[0].text, "Accuracy not suitable for navigation");
        EXPECT_EQ(i.default_baud, 19200u);
        EXPECT_EQ(i.default_char_size, vorn::CHAR_SIZE_8);
        EXPECT_EQ(i.default_parity, vorn::PARITY_NONE);
        EXPECT_EQ(i.default_stop_bits, vorn::STOP_BITS_1);
        EXPECT_EQ(i.baud_rates, bauds);
        EXPECT_EQ(i.char_sizes, std::vector<vorn::char_size_t>{vorn::CHAR_SIZE_8});
        EXPECT_EQ(i.parities, std::vector<vorn::parity_t>{vorn::PARITY_NONE});
        EXPECT_EQ(i.stop_bits, std::vector<vorn::stop_bits_t>{vorn::STOP_BITS_1});
    }
}

TEST(HemisphereDeviceInfo, SingleInstance)
{
    // Comparing addresses shows that repeated calls return the same object and not an equal copy.
    EXPECT_EQ(&vorn::deviceInfoHemisphereVector_t::instance(), &vorn::deviceInfoHemisphereVector_t::instance());
    EXPECT_EQ(vorn::deviceInfoHemisphereVector_t::instance().capabilities, 0x5B0EEu | (1u << 8) | (1u << 9) | (1u << 14));
    // The two classes are unrelated pointer types until both are cast to their common base; after
    // that the addresses can be compared.
    EXPECT_NE(static_cast<const vorn::deviceInfo_t*>(&vorn::deviceInfoHemisphereV500_t::instance()),
              static_cast<const vorn::deviceInfo_t*>(&vorn::deviceInfoHemisphereVector_t::instance()));
}

} // namespace
