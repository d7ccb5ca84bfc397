// The check each family's device message list meets at compile time: a
// list that uses an id twice, goes back or leaves the driver's type is
// refused.

#include <gtest/gtest.h>

#include <vector>

#include "devmsg/device_message_ids.h"

TEST(DeviceMessageIds, RefusesRepeatedBackwardAndOutOfRangeIds)
{
    struct case_t {
        const char* what;
        std::vector<unsigned> ids;
        unsigned long long limit;
        bool accepted;
    };
    const case_t cases[] = {
        {"empty", {}, 256, true},
        {"one id", {1}, 256, true},
        {"ascending with gaps", {1, 2, 5, 103}, 256, true},
        {"the highest id of a byte", {1, 255}, 256, true},
        {"an id used twice", {1, 2, 2, 3}, 256, false},
        {"an id used twice apart", {1, 2, 3, 2}, 256, false},
        {"going back", {1, 3, 2}, 256, false},
        {"the first id beyond the type", {256}, 256, false},
        {"the last id beyond the type", {1, 2, 300}, 256, false},
        {"at a smaller limit", {1, 2, 16}, 16, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(devmsg::ids_ascending_below(c.ids.data(), c.ids.size(), c.limit), c.accepted) << c.what;
}
