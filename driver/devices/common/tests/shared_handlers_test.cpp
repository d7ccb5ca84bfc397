// Pieces the families' handlers share: the monitor rate of an output
// interval, an output listing line, and settings tables put together from
// pieces in another order.

#include "devengine/output_reply.h"
#include "devengine/settings_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

TEST(SharedHandlers, MonitorRateOfAnInterval)
{
    struct case_t {
        double interval;
        bool ok;
        unsigned hz;
    };
    const case_t cases[] = {{1.0, true, 1},   {0.2, true, 5},      {0.01, true, 100}, {0.3, true, 4},
                            {0.009, false, 0}, {0.0, false, 0},     {-1.0, false, 0},  {2.0, true, 1},
                            {0.1, true, 10},  {1.0 / 3, true, 3}};
    for (const auto& c : cases) {
        unsigned hz = 0;
        EXPECT_EQ(devengine::monitor_rate_of_interval(c.interval, hz), c.ok) << c.interval;
        if (c.ok) {
            EXPECT_EQ(hz, c.hz) << c.interval;
        }
    }
}

struct words_t {
    static inline const std::string off = "OFF", onchange = "ONCHANGE", ontime = "ONTIME";
    static inline const std::string* const method_off = &off;
    static inline const std::string* const method_onchange = &onchange;
    static inline const std::string* const method_ontime = &ontime;
    static inline const std::string* const output_methods[] = {method_off, method_onchange, method_ontime};
};
// A message set numbering its methods 0 off, 1 at an interval.
struct two_words_t : words_t {
    static inline const std::string* const output_methods[] = {method_off, method_ontime};
};
struct handlers_view_t {
    std::string method;
    double interval = 0;
    bool has_interval = true;
    bool get_method(std::string& m) const
    {
        m = method;
        return !method.empty();
    }
    bool get_interval(double& v) const
    {
        v = interval;
        return has_interval;
    }
};
struct handlers_block_t {
    std::string msg;
    unsigned char method = 9;
    double interval = 0;
};
struct output_t {
    unsigned char port = 0;
    std::vector<handlers_block_t> blocks;
};

TEST(SharedHandlers, OutputListingLines)
{
    struct case_t {
        handlers_view_t view;
        bool none, ok;
        unsigned method;
    };
    const case_t cases[] = {
        {{"ONTIME", 0.5, true}, false, true, 2}, {{"ONTIME", 0.5, false}, false, false, 0},
        {{"ONCHANGE"}, false, true, 1},          {{"OFF"}, false, true, 0},
        {{"ONEVENT"}, false, false, 0},          {{""}, false, false, 0},
        {{""}, true, true, 9},  // NONE has no method
    };
    for (const auto& c : cases) {
        handlers_block_t b;
        EXPECT_EQ(devengine::read_output_block<words_t>(c.view, "PVT1B", c.none, b), c.ok) << c.view.method;
        if (c.ok) {
            EXPECT_EQ(b.method, c.method) << c.view.method;
        }
    }
    // by the family's own numbering: ONCHANGE is no method of its set
    const case_t two_cases[] = {
        {{"ONTIME", 0.5, true}, false, true, 1}, {{"OFF"}, false, true, 0}, {{"ONCHANGE"}, false, false, 0}};
    for (const auto& c : two_cases) {
        handlers_block_t b;
        EXPECT_EQ(devengine::read_output_block<two_words_t>(c.view, "PVT1B", c.none, b), c.ok) << c.view.method;
        if (c.ok) {
            EXPECT_EQ(b.method, c.method) << c.view.method;
        }
    }
    EXPECT_EQ(devengine::ontime_method<words_t>(), 2u);
    EXPECT_EQ(devengine::ontime_method<two_words_t>(), 1u);
    // the kept list: a line replaces its message's block, NONE empties the
    // port (listed, with nothing)
    std::map<unsigned, output_t> outputs;
    devengine::keep_output_block(outputs, 3, false, handlers_block_t{"PVT1B", 2, 1.0});
    devengine::keep_output_block(outputs, 3, false, handlers_block_t{"GGA", 1, 0});
    devengine::keep_output_block(outputs, 3, false, handlers_block_t{"PVT1B", 2, 0.5});
    ASSERT_EQ(outputs[3].blocks.size(), 2u);
    EXPECT_EQ(outputs[3].blocks[0].interval, 0.5);
    EXPECT_EQ(outputs[3].port, 3);
    devengine::keep_output_block(outputs, 3, true, handlers_block_t{"NONE", 9, 0});
    ASSERT_EQ(outputs.count(3), 1u);
    EXPECT_TRUE(outputs[3].blocks.empty());
}

template <int N>
struct s_t {
    using msg_t = int;
};
TEST(SharedHandlers, TablesFromPieces)
{
    using a = devengine::settings_table_t<s_t<1>, s_t<2>>;
    using b = devengine::settings_table_t<s_t<3>>;
    using c = devengine::settings_table_t<>;
    static_assert(std::is_same_v<devengine::concat_tables_t<a, c, b>, devengine::settings_table_t<s_t<1>, s_t<2>, s_t<3>>>);
    static_assert(std::is_same_v<devengine::concat_tables_t<b, a>, devengine::settings_table_t<s_t<3>, s_t<1>, s_t<2>>>);
    EXPECT_EQ((devengine::concat_tables_t<a, b>::size), 3u);
}

} // namespace
