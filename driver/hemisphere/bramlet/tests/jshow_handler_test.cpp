// The port, output and solution-control handler: replies and requests.

#include "bramlet_fixture.h"
#include "capture_file.h"

#include "vorn/feedback.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace bramlet_test;
using driver_test::has;

namespace {

using JshowHandlerTest = fixture_t;

TEST_F(JshowHandlerTest, ReportLines)
{
    connect("PORTA");
    reply("$>JSHOW,MASK,10");
    ASSERT_EQ(sent<vh::elevationMaskMsg_t>(vh::MSG_ELEVATION_MASK).size(), 1u);
    EXPECT_EQ(sent<vh::elevationMaskMsg_t>(vh::MSG_ELEVATION_MASK)[0]->value, 10);
    EXPECT_EQ(driver_test::of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_EVENT, vorn::fb_elevation_mask_t::TYPE).size(), 1u);
    reportEnd();
    EXPECT_FALSE(dev.queryPending(3));

    vh::elevationMaskMsg_t mask;
    mask.value = 5;
    request(mask);
    EXPECT_TRUE(dev.queryPending(2));
    // the receiver took it: its read-back ends the query (user_values_test
    // has one that reports another value)
    reply("$>JSHOW,CONF,N,0.0,10.0,5,A,N,1800,AUTO");
    ASSERT_EQ(sent<vh::elevationMaskMsg_t>(vh::MSG_ELEVATION_MASK).size(), 1u);
    EXPECT_EQ(sent<vh::elevationMaskMsg_t>(vh::MSG_ELEVATION_MASK)[0]->value, 5);
    ASSERT_EQ(sent<vh::maxDiffAgeMsg_t>(vh::MSG_MAX_DIFF_AGE).size(), 1u);
    EXPECT_EQ(sent<vh::maxDiffAgeMsg_t>(vh::MSG_MAX_DIFF_AGE)[0]->value, 1800u);
    EXPECT_FALSE(dev.queryPending(2));
}

TEST_F(JshowHandlerTest, OutputLines)
{
    struct case_t {
        const char* line;
        bool ascii;
        unsigned port;
        const char* name;
        unsigned id;
        double rate;
        bool reported;
    };
    const case_t cases[] = {
        {"$>JSHOW,ASC,GPGGA,1.0,PORTB", true, 1, "GPGGA", 0, 1.0, true},
        {"$>JSHOW,ASC,GPGSV,0.2", true, 0, "GPGSV", 0, 0.2, true},  // no port: the active port
        {"$>JSHOW,ASC,GPGGA,0,PORTB", true, 1, "GPGGA", 0, 0.0, true},
        {"$>JSHOW,ASC,GPGGA,1.0,OTHER", true, 1, "GPGGA", 0, 1.0, true},  // relative to PortA
        {"$>JSHOW,ASC,GPGGA,1.0,PORTQ", true, 0, "", 0, 0, false},
        {"$>JSHOW,ASC,GPGGA", true, 0, "", 0, 0, false},
        {"$>JSHOW,BIN,94,10.0,PORTC", false, 2, "", 94, 10.0, true},
        {"$>JSHOW,BIN,x,10.0,PORTC", false, 0, "", 0, 0, false},
    };
    connect("PORTA");
    for (const case_t& c : cases) {
        reply(c.line);
        if (c.ascii) {
            const auto m = sent<vh::outputAsciiMsg_t>(vh::MSG_OUTPUT_ASCII);
            ASSERT_EQ(m.size(), c.reported ? 1u : 0u) << c.line;
            if (!c.reported)
                continue;
            EXPECT_EQ(m[0]->port, c.port) << c.line;
            ASSERT_EQ(m[0]->blocks.size(), 1u);
            EXPECT_EQ(m[0]->blocks[0].name, c.name);
            EXPECT_EQ(m[0]->blocks[0].rate, c.rate);
        } else {
            const auto m = sent<vh::outputBinaryMsg_t>(vh::MSG_OUTPUT_BINARY);
            ASSERT_EQ(m.size(), c.reported ? 1u : 0u) << c.line;
            if (!c.reported)
                continue;
            EXPECT_EQ(m[0]->port, c.port);
            EXPECT_EQ(m[0]->blocks[0].id, c.id);
            EXPECT_EQ(m[0]->blocks[0].rate, c.rate);
        }
    }
}

TEST_F(JshowHandlerTest, BaudAndAltitudeLines)
{
    connect("PORTA");
    vh::serialPortConfigMsg_t cfg;
    cfg.port = vh::PORT_C;
    cfg.baudRate = 38400;
    request(cfg);
    EXPECT_TRUE(dev.queryPending(16));
    reply("$>JSHOW,BAUD,19200,PORTC");
    ASSERT_EQ(sent<vh::serialPortConfigMsg_t>(vh::MSG_SERIAL_PORT_CONFIG).size(), 1u);
    EXPECT_TRUE(dev.queryPending(16)) << "a report line ends no baud query";
    reply("$>JBAUD,38400,PORTC");
    ASSERT_EQ(sent<vh::serialPortConfigMsg_t>(vh::MSG_SERIAL_PORT_CONFIG).size(), 1u);
    EXPECT_EQ(sent<vh::serialPortConfigMsg_t>(vh::MSG_SERIAL_PORT_CONFIG)[0]->baudRate, 38400u);
    EXPECT_FALSE(dev.queryPending(16));

    struct alt_t {
        const char* line;
        bool accepted;
        unsigned mode;
        double value;
    };
    const alt_t alts[] = {{"$>JSHOW,ALT,NEVER", true, 0, 0},       {"$>JSHOW,ALT,SOMETIMES,3.5", true, 1, 3.5},
                          {"$>JSHOW,ALT,SATS,4", true, 2, 4},      {"$>JSHOW,ALT,ALWAYS,12.5", true, 3, 12.5},
                          {"$>JSHOW,ALT,ALWAYS_G,7", true, 4, 7},  {"$>JSHOW,ALT,SOMETIMES", false, 0, 0},
                          {"$>JSHOW,ALT,MAYBE,1", false, 0, 0}};
    for (const alt_t& a : alts) {
        reply(a.line);
        const auto m = sent<vh::altitudeAidingConfigMsg_t>(vh::MSG_ALTITUDE_AIDING_CONFIG);
        ASSERT_EQ(m.size(), a.accepted ? 1u : 0u) << a.line;
        if (!a.accepted)
            continue;
        EXPECT_EQ(static_cast<unsigned>(m[0]->record.mode), a.mode);
        const double value = a.mode == 1   ? m[0]->record.pdopThreshold
                             : a.mode == 2 ? static_cast<double>(m[0]->record.satCountThreshold)
                             : a.mode >= 3 ? m[0]->record.fixedHeight
                                           : 0.0;
        EXPECT_EQ(value, a.value) << a.line;
    }
}

// The application's requests, with the device connected on PortA: the own
// port is never changed.
TEST_F(JshowHandlerTest, Requests)
{
    connect("PORTA");
    auto ascii = [](vh::port_t p, std::vector<vh::outputAsciiMsg_t::block_t> b) {
        auto m = std::make_unique<vh::outputAsciiMsg_t>();
        m->port = p;
        m->blocks = std::move(b);
        return m;
    };
    auto binary = [](vh::port_t p, std::vector<vh::outputBinaryMsg_t::block_t> b) {
        auto m = std::make_unique<vh::outputBinaryMsg_t>();
        m->port = p;
        m->blocks = std::move(b);
        return m;
    };
    auto off = [](vh::port_t p) {
        auto m = std::make_unique<vh::outputOffMsg_t>();
        m->value = p;
        return m;
    };
    auto baud = [](vh::port_t p, unsigned rate) {
        auto m = std::make_unique<vh::serialPortConfigMsg_t>();
        m->port = p;
        m->baudRate = rate;
        return m;
    };
    auto alt = [](unsigned mode, double pdop, unsigned sats, double height) {
        auto m = std::make_unique<vh::altitudeAidingConfigMsg_t>();
        m->record.mode = static_cast<vh::altitudeAidingMode_t>(mode);
        m->record.pdopThreshold = pdop;
        m->record.satCountThreshold = static_cast<std::uint8_t>(sats);
        m->record.fixedHeight = height;
        return m;
    };
    struct case_t {
        std::unique_ptr<vorn::msg_t> msg;
        std::vector<std::string> commands;
        bool save;
    };
    case_t cases[] = {
        {off(vh::PORT_B), {"$JOFF,PORTB\r\n", "$JSHOW\r\n"}, true},
        {off(vh::PORT_A), {}, false},
        {ascii(vh::PORT_B, {{"GPGGA", 1.0}, {"GPVTG", 0.5}}),
         {"$JASC,GPGGA,1,PORTB\r\n", "$JASC,GPVTG,0.5,PORTB\r\n", "$JSHOW\r\n"},
         true},
        {ascii(vh::PORT_A, {{"GPGGA", 1.0}}), {}, false},
        {ascii(vh::PORT_B, {}), {}, false},
        // a name that would carry a second command, or a rate that is no number
        {ascii(vh::PORT_B, {{"GPGGA\r\n$JRESET", 1.0}, {"", 1.0}, {"GPGSV", nan_v}, {"GPGST", -1.0}}), {}, false},
        {ascii(vh::PORT_B, {{"GPGGA,5", 1.0}, {"GPZDA", 1.0}}), {"$JASC,GPZDA,1,PORTB\r\n", "$JSHOW\r\n"}, true},
        {binary(vh::PORT_C, {{94, 1.0}}), {"$JBIN,94,1,PORTC\r\n", "$JSHOW\r\n"}, true},
        {binary(vh::PORT_C, {{94, inf_v}}), {}, false},
        // a bad block is skipped, the others still go out
        {binary(vh::PORT_C, {{94, -1.0}, {95, nan_v}, {96, 0.2}}), {"$JBIN,96,0.2,PORTC\r\n", "$JSHOW\r\n"}, true},
        {binary(vh::PORT_A, {{94, 1.0}}), {}, false},
        {binary(vh::PORT_C, {}), {}, false},
        {baud(vh::PORT_A, 9600), {}, false},
        {baud(vh::PORT_FLASH_DRIVE, 9600), {"$JBAUD,9600,FILE,SAVE\r\n"}, true},
        {alt(0, 0, 0, 0), {"$JALT,NEVER\r\n"}, true},
        {alt(2, 0, 5, 0), {"$JALT,SATS,5\r\n"}, true},
        {alt(1, nan_v, 0, 0), {}, false},
        {alt(3, 0, 0, inf_v), {}, false},
        {alt(5, 0, 0, 0), {}, false},
    };
    for (case_t& c : cases) {
        acc::save_timer(dev).stop();
        const auto got = request(*c.msg);
        EXPECT_EQ(got, c.commands) << c.msg->type() << " " << (c.commands.empty() ? "" : c.commands[0]);
        EXPECT_EQ(acc::save_timer(dev).isActive(), c.save) << (c.commands.empty() ? "" : c.commands[0]);
    }
    // Flash Drive has no baud query
    EXPECT_FALSE(dev.queryPending(0));
}

TEST_F(JshowHandlerTest, NoPortCommandWhileTheActivePortIsUnknown)
{
    dev.init(out);
    vh::outputOffMsg_t off;
    off.value = vh::PORT_B;
    EXPECT_TRUE(request(off).empty());
    vh::serialPortConfigMsg_t cfg;
    cfg.port = vh::PORT_B;
    cfg.baudRate = 9600;
    EXPECT_TRUE(request(cfg).empty());
}

TEST_F(JshowHandlerTest, QueriesByDeviceMessage)
{
    connect("PORTA");
    struct case_t {
        unsigned type;
        const char* command;
    };
    const case_t cases[] = {{2, "$JSHOW,THISPORT\r\n"}, {3, "$JSHOW,CONF\r\n"}, {4, "$JSHOW,CONF\r\n"},
                            {5, "$JSHOW\r\n"},          {19, "$JSHOW\r\n"},     {95, "$JSHOW\r\n"}};
    for (const case_t& c : cases) {
        vh::queryMsg_t q;
        q.id = static_cast<std::uint8_t>(c.type);
        EXPECT_EQ(request(q), std::vector<std::string>{c.command}) << c.type;
    }
    // the general report restarts the application's output list
    EXPECT_EQ(sent<vorn::msg_t>(vh::MSG_OUTPUT_START).size(), 1u);
}

// The lines of the receiver's "$JSHOW" listing for what the set-up asked
// of its own port (all but `lost`): the port's baud rate, the outputs, and
// the settings after them, as the receiver orders them (the first line
// after the outputs closes their part).
std::vector<bytes> ownListing(const std::vector<std::string>& setUp, const std::string& lost)
{
    std::vector<bytes> lines = {line("$>JSHOW,BAUD,19200,PORTA")};
    for (const std::string& c : setUp) {
        const bool ascii = c.compare(0, 6, "$JASC,") == 0, binary = c.compare(0, 6, "$JBIN,") == 0;
        if ((!ascii && !binary) || c == lost)
            continue;
        lines.push_back(line(std::string("$>JSHOW,") + (ascii ? "ASC," : "BIN,") + c.substr(6, c.size() - 8) + ",PORTA"));
    }
    for (const char* tail : {"$>JSHOW,DIFF,SBAS", "$>JSHOW,ALT,NEVER", "$>JSHOW,MASK,5", "$>JSHOW,AGE,1800"})
        lines.push_back(line(tail));
    return lines;
}

bytes joined(std::vector<bytes>::const_iterator from, std::vector<bytes>::const_iterator to)
{
    bytes b;
    for (; from != to; ++from)
        b.insert(b.end(), from->begin(), from->end());
    return b;
}

bool isOutputCommand(const std::string& c) { return c.compare(0, 6, "$JASC,") == 0 || c.compare(0, 6, "$JBIN,") == 0; }

// The listing of the device's own port against what the set-up asked it
// for. A listing asked for before the set-up's last output is asked for
// again; one that lacks an output has that output (and only it) asked
// again with the listing, said once; a lost listing is asked for again;
// once all run the checks end.
TEST_F(JshowHandlerTest, AnOwnOutputTheListingLacksIsAskedAgain)
{
    fast_timers();
    dev.init(out);
    const std::vector<std::string> setUp = reply("$>JSHOW,THISPORT,PORTA");
    const auto listing = [&setUp](const std::string& lost) {
        const std::vector<bytes> lines = ownListing(setUp, lost);
        return joined(lines.begin(), lines.end());
    };
    const std::string bin209 = "$JBIN,209,1\r\n", show = "$JSHOW\r\n";
    ASSERT_TRUE(has(setUp, bin209));
    ASSERT_TRUE(has(setUp, show));
    EXPECT_TRUE(dev.queryPending(99));
    // the listing given (none when empty), then the timers run until `cmd` goes out
    const auto then = [this](const bytes& given, const std::string& cmd) {
        if (!given.empty())
            feed(given);
        ctl.sent.clear();
        return driver_test::main_loop_until([&] { return has(ctl.sent, cmd); });
    };
    // answered at once: asked for before the set-up's last outputs
    ASSERT_TRUE(then(listing(bin209), show));
    EXPECT_FALSE(has(ctl.sent, bin209));
    // a listing that lacks block 209: it alone is asked again, with the listing
    ASSERT_TRUE(then(listing(bin209), bin209));
    const std::vector<std::string> again = ctl.sent;
    const auto at = std::find(again.begin(), again.end(), bin209);
    EXPECT_NE(std::find(at, again.end(), show), again.end()) << hobrak_test::escaped_commands(again);
    for (const std::string& c : again)
        EXPECT_TRUE(c == bin209 || !isOutputCommand(c)) << c;
    // that listing lost: asked for again, nothing else
    ASSERT_TRUE(then({}, show));
    EXPECT_FALSE(has(ctl.sent, bin209));
    // the same listing once more: asked again, said once
    ASSERT_TRUE(then(listing(bin209), bin209));
    const auto said = [this](const std::string& text) {
        return std::count_if(ctl.lines.begin(), ctl.lines.end(),
                             [&text](const auto& l) { return l.second.find(text) != std::string::npos; });
    };
    EXPECT_EQ(said("does not run 1 output(s) it was asked for (BIN,209): asked again"), 1);
    // all run: the checks end, said once
    feed(listing({}));
    ASSERT_TRUE(driver_test::main_loop_until([&] { return !dev.queryPending(99); }));
    EXPECT_EQ(said("runs every output it was asked for again"), 1);
}

// The listing has no end marker, and on a loaded machine its lines may come
// long after it was asked for: it is held only once an input that is no
// line of it closes it, never after a wait. Half of it, then many periods
// with nothing: no output is asked again, nor the listing; the rest and a
// stream's sentence after it: the one lost output alone is asked again.
TEST_F(JshowHandlerTest, ALateListingIsHeldOnlyOnceItCloses)
{
    fast_timers();
    dev.init(out);
    const std::vector<std::string> setUp = reply("$>JSHOW,THISPORT,PORTA");
    const std::string bin209 = "$JBIN,209,1\r\n", show = "$JSHOW\r\n";
    // the first listing, asked for before the set-up's last outputs, is
    // asked for again
    const std::vector<bytes> whole = ownListing(setUp, bin209);
    feed(joined(whole.begin(), whole.end()));
    ctl.sent.clear();
    ASSERT_TRUE(driver_test::main_loop_until([&] { return has(ctl.sent, show); }));

    // the outputs' part of it cut after the first sentence; the tail lines
    // (DIFF on) are dropped to end it with a stream's sentence instead
    std::vector<bytes> lines = ownListing(setUp, bin209);
    lines.resize(lines.size() - 4);
    ASSERT_GE(lines.size(), 4u);
    ctl.sent.clear();
    feed(joined(lines.begin(), lines.begin() + 2));
    const auto reasked = [this] { return std::any_of(ctl.sent.begin(), ctl.sent.end(), isOutputCommand); };
    // fifty periods of the check: the listing is not held, nor asked again
    EXPECT_FALSE(driver_test::main_loop_until([&] { return reasked() || has(ctl.sent, show); }, 1))
        << hobrak_test::escaped_commands(ctl.sent);
    feed(joined(lines.begin() + 2, lines.end()));
    EXPECT_FALSE(driver_test::main_loop_until(reasked, 1)) << "held before it closed";
    feed(line("$GPZDA,120000.00,15,12,2026,00,00"));
    ASSERT_TRUE(driver_test::main_loop_until([&] { return has(ctl.sent, bin209); }));
    for (const std::string& c : ctl.sent)
        EXPECT_TRUE(c == bin209 || !isOutputCommand(c)) << hobrak_test::escaped_commands(ctl.sent);
}

} // namespace
