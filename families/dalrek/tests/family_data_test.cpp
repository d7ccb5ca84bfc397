// The dalrek family data both halves read: alarms by number, including the
// two port-load alarms the driver raises, and the port texts.

#include <gtest/gtest.h>

#include <string>

#include "dalrek_family/family_data.h"
#include "misket_family/family_data.h"

TEST(DalrekFamilyData, AlarmsByNumber)
{
    using namespace dalrek_family;
    ASSERT_EQ(sizeof alarms / sizeof alarms[0], 15u);
    EXPECT_EQ(std::string(alarms[0].text), "Nav init - too few measurements");
    EXPECT_TRUE(alarms[alarm_firmware_update].flag);
    EXPECT_EQ(std::string(alarms[alarm_com1_load].text), "Check output message port COM1 - high usage");
    EXPECT_EQ(std::string(alarms[alarm_com2_load].text), "Check output message port COM2 - high usage");
    // The same wording as the misket family's load alarms.
    EXPECT_EQ(std::string(alarms[13].text), misket_family::alarms[13].text);
    for (unsigned i = 0; i <= 12; ++i)
        EXPECT_EQ(std::string(alarms[i].text), misket_family::alarms[i].text) << i;
}

TEST(DalrekFamilyData, PortsAndSerialChoices)
{
    using namespace dalrek_family;
    EXPECT_EQ(std::string(port_names[8]), "USB_DRIVE");
    EXPECT_EQ(std::string(port_names[9]), "FLASH");
    EXPECT_EQ(std::string(port_names[10]), "NTRIP");
    EXPECT_EQ(no_port, 11);
    EXPECT_EQ(default_baud, 57600u);
    EXPECT_EQ(bauds[sizeof bauds / sizeof bauds[0] - 1], 115200u);
    EXPECT_EQ(sizeof nav_mode_names / sizeof nav_mode_names[0], 11u);
}
