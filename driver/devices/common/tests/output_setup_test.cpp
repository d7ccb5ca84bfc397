// Output set-up from a family's lists: the order of the commands, what the
// one builder carries from one command to the next, the monitor rate and
// the bad-baud limit.

#include "devengine/output_setup.h"
#include "fake_family.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Declared ahead because the builder's constructor takes a pointer to the device, while the
// device's push_cmd_dev needs the complete builder to call text().
struct fake_device_t;

// Writes its fields as "msg,method,interval" (unset fields empty).
struct fake_builder_t {
    explicit fake_builder_t(fake_device_t*) {}
    // Clears the method and interval but leaves the port, so a message named right after it prints
    // with both fields empty, as "ACK,," does in the connection test.
    void set_none() { msg = "NONE", method.clear(), interval.clear(); }
    // Each setter changes its own field and leaves the others as they were, so a value carried
    // over from the previous command shows up in text().
    void set_msg(const std::string& v) { msg = v; }
    void set_method(const std::string& v) { method = v; }
    // std::to_string prints a double with six decimals, so 0.25 becomes "0.250000"; the expected
    // lines below rely on that form.
    void set_interval(double v) { interval = std::to_string(v); }
    void set_port(const std::string& v) { port = v; }
    // The port prefix appears only once a port was set: "2:POS,ONTIME,0.500000" against
    // "POS,ONTIME,0.250000".
    std::string text() const { return (port.empty() ? "" : port + ":") + msg + "," + method + "," + interval; }
    std::string msg, method, interval, port;
};

struct port_cfg_t {
    unsigned baud = 0;
};
struct bad_baud_t : fake::msg_t {};

// The traits below keep pointers to these strings, so they live at namespace scope for the whole
// run.
const std::string off = "OFF", onchange = "ONCHANGE", ontime = "ONTIME", ack_name = "ACK";

struct output_traits_t {
    using output_builder_t = fake_builder_t;
    using port_cfg_t = ::port_cfg_t;
    using bad_baud_t = ::bad_baud_t;
    // The limit itself is accepted: 57599 is reported as bad, 57600 is not.
    static constexpr unsigned bad_baud_below = 57600;
    static inline const std::string* const method_off = &off;
    static inline const std::string* const method_onchange = &onchange;
    static inline const std::string* const method_ontime = &ontime;
    // A port output's method number is an index into this list: 0 is OFF, 1 ONCHANGE, 2 ONTIME. A
    // number past its end, such as 3, sends nothing.
    static inline const std::string* const output_methods[] = {method_off, method_onchange, method_ontime};
    static inline const std::string* const acks[] = {&ack_name};
    static constexpr const char* on_change[] = {"STAT"};
    static constexpr const char* monitor_at_rate[] = {"POS", "HDG"};
    static constexpr const char* monitor_at_1s[] = {"SATS"};
    // A rate in this list gives an interval of 1/rate seconds; any other rate falls back to one
    // second.
    static constexpr unsigned monitor_rates[] = {1, 4, 10};
    static constexpr const char* diagnostics_on[] = {"D1", "D2"};
    // In the reverse order of diagnostics_on, so that the test can tell which of the two lists was
    // walked.
    static constexpr const char* diagnostics_off[] = {"D2", "D1"};
};

using setup_t = devengine::output_setup_t<output_traits_t>;

struct fake_device_t {
    bool push_cmd_dev(fake_builder_t& b, fake::list_t&)
    {
        // The text is taken at the moment of the call, since the same builder is changed for the
        // next command. The message list is left alone, which is why the tests expect it to stay
        // empty.
        sent.push_back(b.text());
        return true;
    }
    devengine::own_output_check_t& own_outputs() { return own; }
    void request_almanacs(fake::list_t&) { sent.push_back("almanacs"); }
    void query(fake::list_t&) { sent.push_back("query"); }
    bool get_port_cfg(port_cfg_t& c) const
    {
        // The baud is filled in even when the port is not serial, so only the return value tells
        // the caller whether it counts.
        c.baud = baud;
        return serial;
    }
    std::vector<std::string> sent;
    devengine::own_output_check_t own;
    devengine::driver_log_t log{"", nullptr};
    bool serial = true;
    unsigned baud = 115200;
};

using lines = std::vector<std::string>;

TEST(OutputSetup, ConnectionWalksTheListsInOrderWithOneBuilder)
{
    fake_device_t d;
    fake::list_t out;
    // Rate 4 puts POS and HDG at 1/4 = 0.25 s, while SATS keeps its fixed one second.
    setup_t::connection(d, 4, out);
    EXPECT_EQ(d.sent, (lines{
                          "NONE,,",
                          "ACK,,",  // acknowledgements: no method yet
                          "STAT,ONCHANGE,",
                          "POS,ONTIME,0.250000",
                          "HDG,ONTIME,0.250000",
                          "SATS,ONTIME,1.000000",
                          "almanacs",
                          "query",
                      }));
    EXPECT_EQ(out.size(), 0u);
}

TEST(OutputSetup, MonitorIntervalFollowsAcceptedRatesOnly)
{
    struct case_t {
        unsigned rate;
        bool valid;
        // Rate 0 must not end up as a divisor, and 5 lies between two accepted rates, so being in
        // range is not enough.
        const char* interval;
    } cases[] = {{1, true, "1.000000"},  {4, true, "0.250000"},  {10, true, "0.100000"},
                 {0, false, "1.000000"}, {5, false, "1.000000"}, {1000, false, "1.000000"}};
    for (const auto& c : cases) {
        fake_device_t d;
        fake::list_t out;
        setup_t::monitor(d, c.rate, out);
        EXPECT_EQ(d.sent, (lines{std::string("POS,ONTIME,") + c.interval, std::string("HDG,ONTIME,") + c.interval,
                                 "SATS,ONTIME,1.000000"}))
            << c.rate;
        EXPECT_EQ(setup_t::valid_monitor_rate(c.rate), c.valid) << c.rate;
    }
}

TEST(OutputSetup, DiagnosticsOnAtOneSecondAndOffByTheirOwnList)
{
    fake_device_t d;
    fake::list_t out;
    setup_t::diagnostics_on(d, out);
    setup_t::diagnostics_off(d, out);
    EXPECT_EQ(d.sent, (lines{"D1,ONTIME,1.000000", "D2,ONTIME,1.000000", "D2,OFF,", "D1,OFF,"}));
}

TEST(OutputSetup, BadBaudBelowTheFamilyLimitOnSerialPortsOnly)
{
    // The values sit on both sides of the limit; the last row has a baud far below it but no
    // serial port, so nothing is reported.
    struct case_t {
        bool serial;
        unsigned baud;
        std::size_t reports;
    } cases[] = {{true, 38400, 1}, {true, 57599, 1}, {true, 57600, 0}, {true, 115200, 0}, {false, 9600, 0}};
    for (const auto& c : cases) {
        fake_device_t d;
        d.serial = c.serial, d.baud = c.baud;
        fake::list_t out;
        setup_t::check_bad_baud(d, out);
        ASSERT_EQ(out.size(), c.reports) << c.baud;
        if (c.reports) {
            EXPECT_NE(out.at<bad_baud_t>(0), nullptr);
        }
        EXPECT_TRUE(d.sent.empty());
    }
}

// A message set that numbers its output methods 0 off, 1 at an interval.
struct two_method_traits_t : output_traits_t {
    // Hides the inherited list, so number 1 now means ONTIME and number 2 is past the end.
    static inline const std::string* const output_methods[] = {method_off, method_ontime};
};

struct output_block_t {
    unsigned method;
    std::string msg;
    double interval;
};

TEST(OutputSetup, PortOutputsByTheMessageSetsMethodNumbers)
{
    // With three methods, block 3 is skipped, and the intervals 2.0 and 9.0 are dropped because
    // ONCHANGE and OFF carry none. With two methods, the POS block is skipped as well and SATS
    // goes out at 2.0 s.
    const std::vector<output_block_t> blocks = {{2, "POS", 0.5}, {1, "SATS", 2.0}, {0, "HDG", 9.0}, {3, "X", 1.0}};
    fake_device_t d;
    fake::list_t out;
    setup_t::port_outputs(d, "2", blocks, out);
    EXPECT_EQ(d.sent, (lines{"2:POS,ONTIME,0.500000", "2:SATS,ONCHANGE,", "2:HDG,OFF,"}));

    fake_device_t two;
    devengine::output_setup_t<two_method_traits_t>::port_outputs(two, "ETH1", blocks, out);
    EXPECT_EQ(two.sent, (lines{"ETH1:SATS,ONTIME,2.000000", "ETH1:HDG,OFF,"}));
    EXPECT_EQ(out.size(), 0u);
}

// What the set-up asks of the driver's own port by a method that runs it is
// kept to be held against the receiver's listing (the acknowledgements,
// sent with no method, and outputs of another port are not); an output
// the listing lacks goes out again as it went at first.
TEST(OutputSetup, TheOwnPortsOutputsAreKeptAndAskedAgainAsSent)
{
    fake_device_t d;
    fake::list_t out;
    setup_t::connection(d, 4, out);
    setup_t::diagnostics_on(d, out);
    // Switching D1 and D2 off after they were on takes them out of the expected outputs, which the
    // last loop checks.
    setup_t::diagnostics_off(d, out);
    setup_t::port_outputs(d, "2", std::vector<output_block_t>{{2, "MEAS", 0.5}}, out);
    std::vector<devengine::own_output_check_t::output_t> lacking;
    auto& own = d.own_outputs();
    // The calls follow the order of a real exchange: the step asks for a listing, the asking is
    // noted, the listing comes and is closed, and only then does a step hand back the lacking
    // outputs.
    ASSERT_EQ(own.step(0.0, 2.0, d.log, lacking), devengine::own_output_check_t::step_t::ask_listing);
    own.listing_asked(0.0);
    own.listed_none();  // nothing runs: every kept output is lacking
    own.input_end();
    own.input_end();  // a stream's frame after the listing closes it
    ASSERT_EQ(own.step(2.0, 2.0, d.log, lacking), devengine::own_output_check_t::step_t::reask);
    // Drops the commands of the first set-up, so that the comparison sees only what is asked
    // again.
    d.sent.clear();
    for (const auto& o : lacking)
        setup_t::reask(d, o, out);
    // The order is checked too: HDG comes before POS here, although the connection sent POS first.
    EXPECT_EQ(d.sent, (lines{"STAT,ONCHANGE,", "HDG,ONTIME,0.250000", "POS,ONTIME,0.250000", "SATS,ONTIME,1.000000"}));
    for (const char* not_kept : {"ACK", "NONE", "D1", "D2", "MEAS"})
        EXPECT_FALSE(own.expects(not_kept)) << not_kept;
}

} // namespace
