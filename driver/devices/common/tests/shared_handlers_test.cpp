// Pieces the families' handlers share: the monitor rate of an output
// interval, an output listing line, the kept lists a whole listing
// replaces, and settings tables put together from pieces in another order.

#include "devengine/output_listing.h"
#include "devengine/output_reply.h"
#include "devengine/settings_table.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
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
    // The expected rate is 1 / interval rounded up to a whole number: 0.3 s is 3.33 Hz and gives
    // 4, 2 s is 0.5 Hz and gives 1. An interval of 0.01 s gives the highest accepted rate here,
    // 100, and 0.009 s is refused, as are zero and negative intervals. The 1.0 / 3 case must give
    // 3, so a rounding error in the division may not push it up to 4.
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

// A method's number is its position in output_methods, so here OFF is 0, ONCHANGE 1 and ONTIME 2.
// The entries point to the strings above them.
struct words_t {
    static inline const std::string off = "OFF", onchange = "ONCHANGE", ontime = "ONTIME";
    static inline const std::string* const method_off = &off;
    static inline const std::string* const method_onchange = &onchange;
    static inline const std::string* const method_ontime = &ontime;
    static inline const std::string* const output_methods[] = {method_off, method_onchange, method_ontime};
};
// A message set numbering its methods 0 off, 1 at an interval.
struct two_words_t : words_t {
    // Hides the base's array: ONTIME becomes number 1, and ONCHANGE has no number although its
    // word is still inherited.
    static inline const std::string* const output_methods[] = {method_off, method_ontime};
};
// Stands in for a parsed listing line. An empty method reads as a missing one, and has_interval
// false as a line without its interval.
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
        // The value is written even when the result is false, so a caller has to go by the result.
        v = interval;
        return has_interval;
    }
};
struct handlers_block_t {
    std::string msg;
    // 9 is no number of either method set, so a block still holding it shows that no method was
    // written, which the NONE case expects.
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
    // ONTIME is refused without an interval, while a word outside the set, or none at all, is
    // refused unless the line is NONE.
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
            // The method is compared only after a successful read; what a refused line leaves in
            // the block is not checked.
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
    // The number comes from the set's own array, so code that needs the interval method must ask
    // for it and not assume 2.
    EXPECT_EQ(devengine::ontime_method<words_t>(), 2u);
    EXPECT_EQ(devengine::ontime_method<two_words_t>(), 1u);
}

// The kept lists as "port:msg,msg port:" in port order.
std::string kept_text(const std::map<unsigned, output_t>& kept)
{
    std::string text;
    for (const auto& [port, entry] : kept) {
        text += (text.empty() ? "" : " ") + std::to_string(port) + ":";
        // The port is stored twice, as the map's key and in the entry, and the two have to agree.
        EXPECT_EQ(entry.port, port);
        // A port with no blocks adds nothing after its colon, so a kept NONE listing reads "3:"
        // and differs from a port that is not kept, which gives no text.
        for (std::size_t i = 0; i < entry.blocks.size(); ++i)
            text += (i ? "," : "") + entry.blocks[i].msg;
    }
    return text;
}

// The kept lists after inputs, each an input of its own: "3:GGA" a line of
// port 3's listing, "3:NONE" its NONE line, "?" a line that cannot be
// read, "-" an input that is no line (a stream's frame), "~" a new link.
TEST(SharedHandlers, AListingReplacesItsPortsKeptListOnlyOnceWhole)
{
    struct case_t {
        const char* what;
        std::map<unsigned, output_t> before;
        const char* inputs;
        const char* kept;
    };
    const output_t gga_rmc{3, {{"GGA"}, {"RMC"}}};
    const case_t cases[] = {
        {"half a listing leaves the last whole one", {{3, gga_rmc}}, "3:ZDA", "3:GGA,RMC"},
        {"ended by another input, it takes the port's place", {{3, gga_rmc}}, "3:ZDA 3:GGA -", "3:ZDA,GGA"},
        {"no line: nothing changes", {{3, gga_rmc}}, "- -", "3:GGA,RMC"},
        {"a first listing of a port, half read", {}, "3:GGA", ""},
        {"a line of another port ends it", {}, "3:GGA 4:RMC", "3:GGA"},
        {"both ended", {}, "3:GGA 4:RMC -", "3:GGA 4:RMC"},
        {"a message listed again begins the next listing", {}, "3:GGA 3:RMC 3:GGA", "3:GGA,RMC"},
        {"the next listing ended", {}, "3:GGA 3:RMC 3:GGA -", "3:GGA"},
        {"NONE is a whole listing", {{3, gga_rmc}}, "3:NONE", "3:"},
        {"NONE after a listing of its port", {{3, gga_rmc}}, "3:ZDA 3:NONE", "3:"},
        {"a line after NONE is the next listing", {}, "3:NONE 3:GGA", "3:"},
        {"a line that cannot be read does not end it", {{3, gga_rmc}}, "3:ZDA ? 3:GGA", "3:GGA,RMC"},
        {"nor is it kept", {{3, gga_rmc}}, "3:ZDA ? 3:GGA -", "3:ZDA,GGA"},
        {"a new link drops the listing being read", {{3, gga_rmc}}, "3:ZDA ~ -", "3:GGA,RMC"},
    };
    for (const auto& c : cases) {
        // Names the case for failures raised inside kept_text too, which does not know it.
        SCOPED_TRACE(c.what);
        std::map<unsigned, output_t> kept = c.before;
        // One reader lives through all inputs of a case, as it holds the half-read listing between
        // them; kept changes only when a listing is whole.
        devengine::output_listing_t listing;
        std::istringstream inputs(c.inputs);
        for (std::string in; inputs >> in;) {
            // Skips input_end, so only clear acts here. In "3:ZDA ~ -" the ZDA line is dropped,
            // and the "-" that follows finds nothing to put in place of GGA,RMC.
            if (in == "~") {
                listing.clear();
                continue;
            }
            // Has to come before input_end below: it marks this input as a line, though
            // unreadable, so that it does not end the listing the way "-" does.
            if (in == "?")
                listing.unreadable_line();
            if (const auto colon = in.find(':'); colon != std::string::npos) {
                const std::string msg = in.substr(colon + 1);
                // In "3:ZDA 3:GGA -" the two lines are gathered while kept still holds GGA,RMC;
                // the "-" brings no line, so its input_end puts ZDA,GGA in their place.
                listing.line(kept, static_cast<unsigned>(std::stoul(in.substr(0, colon))), msg == "NONE",
                             handlers_block_t{msg});
            }
            // Runs after every input except a new link, whether or not the input held a line; an
            // input without one is what ends a listing.
            listing.input_end();
        }
        EXPECT_EQ(kept_text(kept), c.kept) << c.inputs;
    }
}

// N only makes the types distinct, so the order of the pieces can be seen in the joined table.
template <int N>
struct s_t {
    using msg_t = int;
};
TEST(SharedHandlers, TablesFromPieces)
{
    using a = devengine::settings_table_t<s_t<1>, s_t<2>>;
    using b = devengine::settings_table_t<s_t<3>>;
    using c = devengine::settings_table_t<>;
    // The empty table in the middle adds no entry and does not break the order of the others.
    static_assert(std::is_same_v<devengine::concat_tables_t<a, c, b>, devengine::settings_table_t<s_t<1>, s_t<2>, s_t<3>>>);
    static_assert(std::is_same_v<devengine::concat_tables_t<b, a>, devengine::settings_table_t<s_t<3>, s_t<1>, s_t<2>>>);
    // The extra parentheses keep the macro from splitting its arguments at the comma between a and
    // b.
    EXPECT_EQ((devengine::concat_tables_t<a, b>::size), 3u);
}

} // namespace
