// The values the user set: a request of the application is open, and in
// the store, from the moment it goes out; it is the user's once the
// receiver's read-back reports it, written at once and kept over the
// receiver's later answers (in this device and in one that loads its
// store); a read-back that reports another value is asked once more, then
// the request is closed as refused; a new link or a restart replays an
// open request in place of the stored value; the load's replay sets no
// user's value. A request that names only its read-back query (a list, a
// selection) takes what the answer changes.

#include "bramlet_fixture.h"


#include "devengine/request_text.h"
#include "devengine/user_settings.h"

#include "vorn/feedback.h"

#include <ZQConfig.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <vector>
#include <string>
#include <memory>

using namespace bramlet_test;

namespace {

using UserValuesTest = fixture_t;

// A stored setting of one handler: the user's request, the receiver's
// read-back reporting that value, one reporting another, and what the
// store holds for it.
struct user_case_t {
    const char* name;
    std::function<std::unique_ptr<vorn::msg_t>()> request;
    const char* taken;
    const char* other;
    hd::queryType_t query;
    const char* key;
    const char* value;
    bool names_values = true;  // false: names only its query
    // a request that names only its query: its setting command, and how
    // every setting command of the same values starts
    const char* command = "";
    const char* set_prefix = "";
};

std::unique_ptr<vorn::msg_t> mask_of(unsigned degrees)
{
    auto m = std::make_unique<vh::elevationMaskMsg_t>();
    m->value = static_cast<std::uint8_t>(degrees);
    return m;
}

const user_case_t user_cases[] = {
    {"elevation mask", [] { return mask_of(25); }, "$>JSHOW,CONF,N,0.0,10.0,25,A,N,1800,AUTO",
     "$>JSHOW,CONF,N,0.0,10.0,5,A,N,1800,AUTO", 2, "elev_mask", "25"},
    {"baud rate of another port",
     [] {
         auto m = std::make_unique<vh::serialPortConfigMsg_t>();
         m->port = static_cast<vh::port_t>(2);
         m->baudRate = 38400;
         return std::unique_ptr<vorn::msg_t>(std::move(m));
     },
     "$>JBAUD,38400,PORTC", "$>JBAUD,19200,PORTC", 16, "port_cfg_baud_port_c", "38400"},
    {"receiver mode",
     [] {
         auto m = std::make_unique<vh::flagMsg_t>(static_cast<vh::msgType_t>(75));
         m->value = true;
         return std::unique_ptr<vorn::msg_t>(std::move(m));
     },
     "$>JMODE,TUNNEL,YES", "$>JMODE,TUNNEL,NO", 69, "mode_tunnel", "true"},
    {"course smoothing",
     [] {
         auto m = std::make_unique<vh::courseSmoothingMsg_t>();
         m->value = 2.5;
         return std::unique_ptr<vorn::msg_t>(std::move(m));
     },
     "$>JTAU,COG,2.500000", "$>JTAU,COG,0.000000", 19, "course_smoothing", "2.5"},
    // requests that name only their query: what its answer changes is the user's
    {"SBAS PRNs",
     [] {
         auto m = std::make_unique<vh::sbasPrnsMsg_t>();
         m->automatic = false;
         m->prns = {135, 138};
         return std::unique_ptr<vorn::msg_t>(std::move(m));
     },
     "$>JWAASPRN,135,138", "$>JWAASPRN,AUTO", 4, "sbas_prn_2", "138", false, "$JWAASPRN,135,138\r\n", "$JWAASPRN,"},
    {"excluded GPS satellites",
     [] {
         auto m = std::make_unique<vh::prnsExcludedMsg_t>();
         m->flags = vh::prnsExcludedMsg_t::GPS;
         m->gpsPrns = {5, 12};
         return std::unique_ptr<vorn::msg_t>(std::move(m));
     },
     "$>JPRN,EXCLUDE,GPS,12,5", "$>JPRN,EXCLUDE,GPS,NONE", 24, "excluded_gps_2", "12", false,
     "$JPRN,EXCLUDE,GPS,5,12\r\n", "$JPRN,EXCLUDE,GPS,"},
};

std::string stored(const ZQConfig& cfg, const std::string& key)
{
    const std::string* v = cfg.findText(key);
    return v ? *v : "(none)";
}

std::string mark_of(const std::string& key) { return devengine::user_settings_t::mark_prefix() + key; }

TEST_F(UserValuesTest, TakenOnTheReadBackSavedAtOnceAndKeptOverTheReceiversAnswers)
{
    for (const user_case_t& c : user_cases) {
        SCOPED_TRACE(c.name);
        connect("PORTA");
        reply(c.other);
        EXPECT_FALSE(dev.require_save_now());
        request(*c.request());
        EXPECT_TRUE(dev.require_save_now()) << "a request is open and stored at once";
        reply(c.taken);
        EXPECT_TRUE(dev.require_save_now());
        EXPECT_FALSE(dev.require_save_now());
        // the receiver restarted with its own value and answers with it
        reply(c.other);
        ZQConfig cfg;
        dev.settings_save(cfg);
        EXPECT_EQ(stored(cfg, c.key), c.value);
        EXPECT_EQ(stored(cfg, mark_of(c.key)), "true");

        // a server started on that store keeps the user's value too, and
        // replays it
        driver_test::controller_t ctl2;
        testDevice_t second(&ctl2);
        second.settings_load_general(cfg, "");
        vorn::msg_list_t l;
        second.init(l);
        bytes answers = line("$>JSHOW,THISPORT,PORTA");
        const bytes other = line(c.other);
        answers.insert(answers.end(), other.begin(), other.end());
        second.decode(1.0, static_cast<unsigned>(answers.size()), answers.data(), l);
        l.clear_and_delete();
        ASSERT_TRUE(second.settings_load(cfg, l));
        l.clear_and_delete();
        ZQConfig again;
        second.settings_save(again);
        EXPECT_EQ(stored(again, c.key), c.value);
        EXPECT_EQ(stored(again, mark_of(c.key)), "true");
    }
}

TEST_F(UserValuesTest, AReadBackOfAnotherValueIsAskedOnceMoreThenTheRequestIsForgotten)
{
    for (const user_case_t& c : user_cases) {
        SCOPED_TRACE(c.name);
        connect("PORTA");
        request(*c.request());
        dev.require_save_now();
        // an answer to a query sent before the command, or a refusal
        reply(c.other);
        EXPECT_TRUE(dev.queryPending(c.query));
        EXPECT_FALSE(dev.require_save_now());
        reply(c.other);
        EXPECT_FALSE(dev.queryPending(c.query));
        dev.require_save_now();
        // the request is forgotten: a later report of the value is the receiver's
        reply(c.taken);
        EXPECT_FALSE(dev.require_save_now());
        ZQConfig cfg;
        dev.settings_save(cfg);
        EXPECT_EQ(stored(cfg, c.key), c.value);
        EXPECT_FALSE(cfg.has(mark_of(c.key))) << cfg.serialize();
    }
}

// A value the load replays is the store's, not a new one of the user's:
// nothing is due at once and no mark is written.
TEST_F(UserValuesTest, TheReplayOfAStoreWithoutMarksSetsNoUserValue)
{
    for (const user_case_t& c : user_cases) {
        SCOPED_TRACE(c.name);
        connect("PORTA");
        ZQConfig plain;
        plain.setText(c.key, c.value);
        ASSERT_TRUE(dev.settings_load(plain, out));
        reply(c.taken);
        EXPECT_FALSE(dev.require_save_now());
        reply(c.other);
        ZQConfig cfg;
        dev.settings_save(cfg);
        EXPECT_NE(stored(cfg, c.key), c.value);
        EXPECT_FALSE(cfg.has(mark_of(c.key))) << cfg.serialize();
    }
}

// A reset to the receiver's defaults (plain or all) ends the user's values:
// the store is due at once without their marks, and the receiver's answers
// are stored again; a boot keeps them.
TEST_F(UserValuesTest, AResetToTheDefaultsEndsTheUsersValuesABootKeepsThem)
{
    const user_case_t& c = user_cases[0];
    for (vh::resetType_t type : {vh::RESET_PLAIN, vh::RESET_ALL, vh::RESET_BOOT}) {
        SCOPED_TRACE(static_cast<int>(type));
        connect("PORTA");
        reply(c.other);
        request(*c.request());
        reply(c.taken);
        ASSERT_TRUE(dev.require_save_now());
        vh::resetMsg_t reset;
        reset.value = type;
        request(reset);
        const bool kept = type == vh::RESET_BOOT;
        EXPECT_EQ(dev.require_save_now(), !kept);
        connect("PORTA");
        reply(c.other);
        ZQConfig cfg;
        dev.settings_save(cfg);
        EXPECT_EQ(cfg.has(mark_of(c.key)), kept) << cfg.serialize();
        EXPECT_EQ(stored(cfg, c.key) == c.value, kept) << cfg.serialize();
    }
}

std::size_t open_requests(const ZQConfig& cfg)
{
    std::size_t n = 0;
    for (const ConfigEntry& e : cfg.entries())
        n += e.key.rfind("user_request.", 0) == 0;
    return n;
}

// The link of `d` set up again and the store `cfg` replayed: the commands sent.
std::string replayed(hd::bramlet_t& d, ZQConfig& cfg)
{
    vorn::msg_list_t l;
    d.init(l);
    const bytes port = line("$>JSHOW,THISPORT,PORTA");
    d.decode(1.0, static_cast<unsigned>(port.size()), port.data(), l);
    l.clear_and_delete();
    fixture_t::setUpAnswered(d);
    EXPECT_TRUE(d.settings_load(cfg, l));
    std::string sent;
    for (const std::string& command : driver_test::commands(l))
        sent += command;
    l.clear_and_delete();
    return sent;
}

// After a replay: the read-back reporting the request's value makes it
// the user's, stored at once, and the request is closed.
void expectTakenOnTheReadBack(hd::bramlet_t& d, const user_case_t& c)
{
    vorn::msg_list_t l;
    const bytes taken = line(c.taken);
    d.decode(2.0, static_cast<unsigned>(taken.size()), taken.data(), l);
    l.clear_and_delete();
    EXPECT_TRUE(d.require_save_now());
    ZQConfig cfg;
    d.settings_save(cfg);
    EXPECT_EQ(stored(cfg, c.key), c.value) << cfg.serialize();
    EXPECT_EQ(stored(cfg, mark_of(c.key)), "true");
    EXPECT_EQ(open_requests(cfg), 0u) << cfg.serialize();
}

// A request still waiting for its read-back when the link is set up again,
// or when the server is killed and started on its store, is sent again by
// the replay in place of the stored value, and its read-back makes it the
// user's; a later request of the same setting replaces it.
TEST_F(UserValuesTest, AnOpenRequestIsReplayedInPlaceOfTheStoredValue)
{
    const user_case_t& c = user_cases[0];
    // the restart first: the device of the fixture never reads the request back
    for (const bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restart" : "relink");
        connect("PORTA");
        reply(c.other);
        request(*mask_of(24));
        request(*c.request());
        ASSERT_TRUE(dev.require_save_now());
        ZQConfig stored_cfg;
        dev.settings_save(stored_cfg);
        EXPECT_EQ(open_requests(stored_cfg), 1u) << stored_cfg.serialize();
        EXPECT_EQ(stored(stored_cfg, c.key), "5");

        driver_test::controller_t ctl2;
        testDevice_t second(&ctl2);
        hd::bramlet_t& d = restart ? static_cast<hd::bramlet_t&>(second) : static_cast<hd::bramlet_t&>(dev);
        if (restart)
            second.settings_load_general(stored_cfg, "");
        const std::string sent = replayed(d, stored_cfg);
        EXPECT_NE(sent.find("$JMASK,25\r"), std::string::npos) << sent;
        EXPECT_EQ(sent.find("$JMASK,5\r"), std::string::npos) << sent;
        EXPECT_EQ(sent.find("$JMASK,24\r"), std::string::npos) << sent;
        expectTakenOnTheReadBack(d, c);
    }
}

// A stored request that does not read as one is dropped and logged, never
// sent; the stored value is replayed in its place.
TEST_F(UserValuesTest, AStoredRequestThatDoesNotReadIsDropped)
{
    vh::resetMsg_t reset;
    reset.value = vh::RESET_ALL;
    const std::string resetText = "request\t" + devengine::request_wire_text(reset);
    const std::string maskText = "request\t" + devengine::request_wire_text(*mask_of(25));
    const char* const texts[] = {"", "2", "2\telev_mask", "x\telev_mask\t25", "2\t\t25",
                                 "99999999999999999999\telev_mask\t25", "2\telev_mask\t25\telev_mask\t26",
                                 // a request that names its query: wire text that is none, or
                                 // a request of no setting, or cut short
                                 "request", "request\t", "request\tzz", "request\t0", "request\t00",
                                 resetText.c_str(), "request\t04000000030000", maskText.c_str() + 1};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        driver_test::controller_t ctl2;
        testDevice_t second(&ctl2);
        ZQConfig cfg;
        cfg.setText("elev_mask", "7");
        cfg.setText("user_request.0", text);
        second.settings_load_general(cfg, "");
        const std::string sent = replayed(second, cfg);
        EXPECT_NE(sent.find("$JMASK,7\r"), std::string::npos) << sent;
        EXPECT_EQ(sent.find("$JMASK,25"), std::string::npos) << sent;
        EXPECT_EQ(sent.find("$JRESET"), std::string::npos) << sent;
        ZQConfig saved;
        second.settings_save(saved);
        EXPECT_EQ(open_requests(saved), 0u) << saved.serialize();
    }
}

// The store check as its timer runs it.
struct storeCheckDevice_t : testDevice_t {
    using testDevice_t::testDevice_t;
    using hd::bramlet_t::handleQueryTimer;
    using hd::bramlet_t::handleStoreTimer;
};

// A device of its own, linked, with the notices its timers send.
struct ownDevice_t {
    driver_test::controller_t ctl;
    storeCheckDevice_t d{&ctl};
    std::vector<std::string> notices;

    ownDevice_t()
    {
        ctl.seen = [this](const vorn::msg_list_t& l) {
            for (const auto* e : driver_test::of<vorn::fb_error_t>(l, vorn::msg_t::CATEGORY_EVENT, vorn::fb_error_t::TYPE))
                notices.push_back(e->text);
        };
    }
    void feed(const std::string& body)
    {
        vorn::msg_list_t l;
        const bytes b = line(body);
        d.decode(1.0, static_cast<unsigned>(b.size()), b.data(), l);
        l.clear_and_delete();
    }
    void link()
    {
        vorn::msg_list_t l;
        d.init(l);
        l.clear_and_delete();
        feed("$>JSHOW,THISPORT,PORTA");
        fixture_t::setUpAnswered(d);
    }
    // the commands it sent
    std::vector<std::string> request(const vorn::msg_t& m)
    {
        vorn::msg_list_t l;
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(driver_test::encode(m, buf));
        d.handle_ui_msg(*dec, l);
        const std::vector<std::string> sent = driver_test::commands(l);
        l.clear_and_delete();
        return sent;
    }
};

// A request made while the link is down (its set-up waits for the
// receiver) sends nothing: it is in the store at once, and the link's
// replay sends it in place of the stored value. So is a list of another
// port, which the driver cannot address before the link names its own.
TEST_F(UserValuesTest, ARequestWhileTheLinkIsDownWaitsForTheLinksReplay)
{
    struct down_case_t {
        const char* name;
        std::function<std::unique_ptr<vorn::msg_t>()> request;
        const char* command;
        const char* stored_command;  // the stored value's, never sent (none: nothing stored)
    };
    const down_case_t cases[] = {
        {"a single value", [] { return mask_of(25); }, "$JMASK,25\r", "$JMASK,5\r"},
        {"an output list of another port",
         [] {
             auto m = std::make_unique<vh::outputAsciiMsg_t>();
             m->port = vh::PORT_B;
             m->blocks.push_back({"GPGGA", 5});
             return std::unique_ptr<vorn::msg_t>(std::move(m));
         },
         "$JASC,GPGGA,5,PORTB", nullptr},
    };
    for (const down_case_t& c : cases) {
        SCOPED_TRACE(c.name);
        ownDevice_t own;
        own.link();
        own.feed("$>JSHOW,CONF,N,0.0,10.0,5,A,N,1800,AUTO");
        vorn::msg_list_t l;
        own.d.init(l);
        l.clear_and_delete();
        own.d.require_save_now();
        EXPECT_EQ(own.request(*c.request()), std::vector<std::string>{});
        ASSERT_TRUE(own.d.require_save_now());
        ZQConfig stored_cfg;
        own.d.settings_save(stored_cfg);
        EXPECT_EQ(open_requests(stored_cfg), 1u) << stored_cfg.serialize();
        const std::string sent = replayed(own.d, stored_cfg);
        EXPECT_NE(sent.find(c.command), std::string::npos) << sent;
        if (c.stored_command) {
            EXPECT_EQ(sent.find(c.stored_command), std::string::npos) << sent;
        }
    }
}

// A list of another port is read back in the general report, whose lines
// may come in more than one read: the request is decided on the whole
// report (closed by the first input after it that is no line of it), not
// on its first lines, and the store's list is the whole one.
TEST_F(UserValuesTest, AListIsDecidedOnTheWholeReportNotOnItsFirstLines)
{
    ownDevice_t o;
    o.link();
    o.feed("$>JSHOW,ASC,GPGSV,1.0,PORTB");
    o.feed("$PTEST,1");
    o.d.require_save_now();
    vh::outputAsciiMsg_t m;
    m.port = vh::PORT_B;
    m.blocks.push_back({"GPGGA", 5});
    EXPECT_EQ(o.request(m), (std::vector<std::string>{"$JASC,GPGGA,5,PORTB\r\n", "$JSHOW\r\n"}));
    o.d.require_save_now();
    // the report after it: its first line, then a store check between reads
    o.feed("$>JSHOW,ASC,GPGGA,5.0,PORTB");
    o.d.handleStoreTimer();
    ZQConfig half;
    o.d.settings_save(half);
    EXPECT_EQ(open_requests(half), 1u) << half.serialize();
    EXPECT_FALSE(half.has(mark_of("output_cfg_port_b_0_id"))) << half.serialize();
    // the rest of it, and the input that closes it
    o.feed("$>JSHOW,ASC,GPGSV,1.0,PORTB");
    o.feed("$PTEST,1");
    o.d.handleStoreTimer();
    ZQConfig whole;
    o.d.settings_save(whole);
    EXPECT_EQ(open_requests(whole), 0u) << whole.serialize();
    std::set<std::string> ids;
    for (const char* k : {"output_cfg_port_b_0_id", "output_cfg_port_b_1_id"})
        ids.insert(stored(whole, k));
    EXPECT_EQ(ids, (std::set<std::string>{"GPGGA", "GPGSV"})) << whole.serialize();
    EXPECT_TRUE(o.notices.empty());
}

// The general report asked before a list of another port was requested
// (the query timer asks it again while it is unanswered) shows the lists
// before the request; its lines close at the first input after them, a
// stream's, after their own replies. However many such reports come, they
// decide nothing: the request is the user's once a report asked after the
// command shows it, and no refusal is told.
TEST_F(UserValuesTest, TheGeneralReportsOfQuestionsSentBeforeAListDecideNothing)
{
    constexpr hd::queryType_t general_report = 3;  // its query: "$JSHOW"
    for (const unsigned asked_before : {1u, 2u, 3u}) {
        SCOPED_TRACE(std::to_string(asked_before) + " report(s) asked before the list");
        ownDevice_t o;
        o.link();
        o.feed("$>JSHOW,ASC,GPGSV,1.0,PORTB");
        o.feed("$PTEST,1");
        o.d.handleStoreTimer();
        o.ctl.sent.clear();
        for (unsigned i = 0; i < asked_before; ++i) {
            acc::pendingQueries(o.d) = {general_report};
            o.d.handleQueryTimer();
        }
        ASSERT_EQ(std::count(o.ctl.sent.begin(), o.ctl.sent.end(), "$JSHOW\r\n"), asked_before);
        vh::outputAsciiMsg_t m;
        m.port = vh::PORT_B;
        m.blocks.push_back({"GPGGA", 5});
        o.request(m);
        // the receiver answers in order: the reports asked before, the
        // command's acknowledgement, then a report asked after it (the
        // driver asks again until one decides the request)
        for (unsigned i = 0; i < asked_before; ++i) {
            o.feed("$>JSHOW,ASC,GPGSV,1.0,PORTB");
            o.feed("$PTEST,1");
        }
        o.feed("$>");
        ZQConfig cfg;
        for (int round = 0; round < 2 + static_cast<int>(asked_before); ++round) {
            o.d.handleStoreTimer();
            cfg = ZQConfig();
            o.d.settings_save(cfg);
            if (open_requests(cfg) == 0)
                break;
            o.d.handleQueryTimer();
            o.feed("$>JSHOW,ASC,GPGGA,5.0,PORTB");
            o.feed("$>JSHOW,ASC,GPGSV,1.0,PORTB");
            o.feed("$PTEST,1");
        }
        EXPECT_EQ(open_requests(cfg), 0u) << cfg.serialize();
        std::set<std::string> ids;
        for (const char* k : {"output_cfg_port_b_0_id", "output_cfg_port_b_1_id"})
            ids.insert(stored(cfg, k));
        EXPECT_EQ(ids, (std::set<std::string>{"GPGGA", "GPGSV"})) << cfg.serialize();
        EXPECT_TRUE(cfg.has(mark_of("output_cfg_port_b_0_id"))) << cfg.serialize();
        EXPECT_EQ(o.notices, std::vector<std::string>{});
    }
}

// A receiver that reports another value of the user's while nothing of the
// user's is open or asked (a power cycle) gets the user's values again,
// once per link, and the device window is told.
TEST_F(UserValuesTest, AValueTheReceiverLostIsSetAgainOncePerLink)
{
    const user_case_t& c = user_cases[0];
    driver_test::controller_t ctl2;
    storeCheckDevice_t d(&ctl2);
    std::size_t notices = 0;
    ctl2.seen = [&](const vorn::msg_list_t& l) {
        notices += driver_test::of<vorn::fb_error_t>(l, vorn::msg_t::CATEGORY_EVENT, vorn::fb_error_t::TYPE).size();
    };
    const auto feed = [&](const std::string& body) {
        vorn::msg_list_t l;
        const bytes b = line(body);
        d.decode(1.0, static_cast<unsigned>(b.size()), b.data(), l);
        l.clear_and_delete();
    };
    const auto masks_set = [&] {
        ctl2.sent.clear();
        d.handleStoreTimer();
        std::size_t n = 0;
        for (const std::string& command : ctl2.sent)
            n += command == "$JMASK,25\r\n";
        return n;
    };
    const auto link = [&] {
        vorn::msg_list_t l;
        d.init(l);
        l.clear_and_delete();
        feed("$>JSHOW,THISPORT,PORTA");
        fixture_t::setUpAnswered(d);
    };
    link();
    feed(c.other);
    {
        vorn::msg_list_t l;
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(driver_test::encode(*c.request(), buf));
        d.handle_ui_msg(*dec, l);
        l.clear_and_delete();
    }
    EXPECT_EQ(masks_set(), 0u) << "nothing is the user's yet";
    feed(c.taken);
    EXPECT_EQ(masks_set(), 0u) << "the receiver holds the user's value";
    feed(c.other);  // a power cycle
    EXPECT_EQ(masks_set(), 1u);
    EXPECT_EQ(notices, 1u);
    feed(c.other);
    EXPECT_EQ(masks_set(), 0u) << "once per link";
    link();
    feed(c.other);
    EXPECT_EQ(masks_set(), 1u) << "a new link";
    EXPECT_EQ(notices, 2u);
}

// A request that names only its query is open, in the store as it came,
// from the moment it goes out: a server killed before its read-back (a
// device started on the store) or a new link sends it again after the
// stored settings, and its read-back makes it the user's.
TEST_F(UserValuesTest, ARequestThatNamesOnlyItsQuerySurvivesAKillBeforeItsReadBack)
{
    for (const user_case_t& c : user_cases) {
        if (c.names_values)
            continue;
        const std::string command = c.command;
        for (const bool restart : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (restart ? ", restart" : ", relink"));
            ownDevice_t first;
            first.link();
            first.feed(c.other);
            first.request(*c.request());
            ASSERT_TRUE(first.d.require_save_now());
            ZQConfig stored_cfg;
            first.d.settings_save(stored_cfg);
            EXPECT_EQ(open_requests(stored_cfg), 1u) << stored_cfg.serialize();
            EXPECT_NE(stored(stored_cfg, c.key), c.value) << "the receiver's value is the store's until the read-back";

            driver_test::controller_t ctl2;
            testDevice_t second(&ctl2);
            hd::bramlet_t& d = restart ? static_cast<hd::bramlet_t&>(second) : static_cast<hd::bramlet_t&>(first.d);
            if (restart)
                second.settings_load_general(stored_cfg, "");
            const std::string sent = replayed(d, stored_cfg);
            const std::size_t at = sent.rfind(command);
            ASSERT_NE(at, std::string::npos) << sent;
            EXPECT_EQ(sent.find(c.set_prefix, at + 1), std::string::npos) << "the request follows the stored value:\n"
                                                                            << sent;
            d.require_save_now();
            // the read-back of the stored value comes first, and decides nothing
            vorn::msg_list_t l;
            const bytes load_answer = line(c.other);
            d.decode(2.0, static_cast<unsigned>(load_answer.size()), load_answer.data(), l);
            l.clear_and_delete();
            EXPECT_FALSE(d.require_save_now());
            expectTakenOnTheReadBack(d, c);
        }
    }
}

// The read-back decides a request that names only its query: an answer
// with the value asked makes it the user's, also after the answer of a
// query on its way before the command; two answers that change nothing
// close it as refused, and the device window is told.
TEST_F(UserValuesTest, ARequestThatNamesOnlyItsQueryIsDecidedByWhatItsReadBackChanges)
{
    struct row_t {
        const char* name;
        std::vector<bool> answers;  // true: the value asked
        bool users;
    };
    const row_t rows[] = {
        {"taken", {true}, true},
        {"a query before the command, then taken", {false, true}, true},
        {"refused", {false, false}, false},
    };
    for (const user_case_t& c : user_cases) {
        if (c.names_values)
            continue;
        for (const row_t& row : rows) {
            SCOPED_TRACE(std::string(c.name) + ": " + row.name);
            ownDevice_t o;
            o.link();
            o.feed(c.other);
            o.request(*c.request());
            for (const bool taken : row.answers)
                o.feed(taken ? c.taken : c.other);
            EXPECT_TRUE(o.d.require_save_now());
            o.d.handleStoreTimer();
            ZQConfig cfg;
            o.d.settings_save(cfg);
            EXPECT_EQ(cfg.has(mark_of(c.key)), row.users) << cfg.serialize();
            EXPECT_EQ(open_requests(cfg), 0u) << cfg.serialize();
            ASSERT_EQ(o.notices.size(), row.users ? 0u : 1u);
            if (!row.users) {
                EXPECT_NE(o.notices[0].find("did not take"), std::string::npos) << o.notices[0];
            }
        }
    }
}

// On a slow link questions of a setting go out again before the first is
// answered, and their answers come after the user's command: those answers
// (of the value before it) are passed over, and the answer of a question
// sent after the command decides the request. One whose earlier question
// was lost takes the next answer. Every question counts, whoever sent it:
// the query timer, or the handlers themselves (the application's "query
// all", as the link's set-up asks). A receiver may answer each setting too,
// with the setting itself or with the value it kept.
TEST_F(UserValuesTest, TheAnswersOfAsksSentBeforeTheCommandDecideNothing)
{
    struct row_t {
        const char* name;
        unsigned asks_before;      // the questions before the command
        unsigned earlier_answers;  // how many of them the receiver answers
        std::vector<bool> answers; // then: true, the value asked
        bool users;
        bool by_handlers = false;  // asked by every handler, not by the timer
        enum { bare, repeated, kept } settings_answered = bare;
    };
    const row_t rows[] = {
        {"two asks before, then taken", 2, 2, {true}, true},
        {"three asks before, then taken", 3, 3, {true}, true},
        {"two asks before, then refused", 2, 2, {false, false}, false},
        {"one of two earlier asks lost, then taken", 2, 1, {true, true}, true},
        {"the handlers asked twice before, then taken", 2, 2, {true}, true, true},
        {"the handlers asked twice before, then refused", 2, 2, {false, false}, false, true},
        {"each setting answered with itself, then taken", 2, 2, {true}, true, false, row_t::repeated},
        {"each setting answered with the value kept, then refused", 2, 2, {false}, false, false, row_t::kept},
    };
    // whether the handlers' own questions ask for the setting itself (the
    // port speeds come in their listing)
    const auto questionOf = [](const user_case_t& c) {
        ownDevice_t probe;
        probe.link();
        probe.ctl.sent.clear();
        acc::pendingQueries(probe.d) = {c.query};
        probe.d.handleQueryTimer();
        return probe.ctl.sent.empty() ? std::string() : probe.ctl.sent.back();
    };
    const auto askedByAll = [&](const user_case_t& c) {
        ownDevice_t probe;
        probe.link();
        const std::string question = questionOf(c);
        if (question.empty())
            return false;
        vorn::msg_list_t l;
        probe.d.query(l);
        const std::vector<std::string> all = driver_test::commands(l);
        l.clear_and_delete();
        return std::find(all.begin(), all.end(), question) != all.end();
    };
    for (const user_case_t& c : user_cases) {
        const bool by_all = askedByAll(c);
        for (const row_t& row : rows) {
            if (row.by_handlers && !by_all)
                continue;
            SCOPED_TRACE(std::string(c.name) + ": " + row.name);
            ownDevice_t o;
            o.link();
            o.feed(c.other);
            // the query timer asks for the setting alone, again and again;
            // or every handler asks its own
            for (unsigned i = 0; i < row.asks_before; ++i) {
                vorn::msg_list_t l;
                if (row.by_handlers) {
                    o.d.query(l);
                } else {
                    acc::pendingQueries(o.d) = {c.query};
                    o.d.handleQueryTimer();
                }
                l.clear_and_delete();
            }
            const std::vector<std::string> commands = o.request(*c.request());
            for (unsigned i = 0; i < row.earlier_answers; ++i)
                o.feed(c.other);
            for (const std::string& command : commands) {
                if (row.settings_answered == row_t::bare || command == questionOf(c))
                    continue;
                // "$JTAU,COG,2.5\r\n" answered "$>JTAU,COG,2.5"
                const std::string itself = "$>" + command.substr(1, command.size() - 3);
                o.feed(row.settings_answered == row_t::repeated ? itself : c.other);
            }
            for (const bool taken : row.answers) {
                // an answer passed over asks again: the timer sends it
                o.d.handleQueryTimer();
                o.feed(taken ? c.taken : c.other);
            }
            o.d.handleStoreTimer();
            ZQConfig cfg;
            o.d.settings_save(cfg);
            EXPECT_EQ(cfg.has(mark_of(c.key)), row.users) << cfg.serialize();
            if (row.users) {
                EXPECT_EQ(stored(cfg, c.key), c.value);
            }
            EXPECT_EQ(open_requests(cfg), 0u) << cfg.serialize();
            EXPECT_EQ(o.notices.size(), row.users ? 0u : 1u);
        }
    }
}

// A shorter list replaces the user's longer one whole, also when the
// receiver had reported its own (a restart to its defaults) when the
// request went out: no tail of the longer list stays the user's.
TEST_F(UserValuesTest, AShorterListLeavesNoTailOfTheUsersLongerOne)
{
    const auto list = [](std::vector<std::uint32_t> prns) {
        auto m = std::make_unique<vh::sbasPrnsMsg_t>();
        m->automatic = false;
        m->prns = std::move(prns);
        return m;
    };
    ownDevice_t o;
    o.link();
    o.feed("$>JWAASPRN,AUTO");
    o.request(*list({131, 133, 138}));
    o.feed("$>JWAASPRN,131,133,138");
    // the receiver restarted with its own list, and answers with it
    o.feed("$>JWAASPRN,AUTO");
    o.request(*list({135}));
    o.feed("$>JWAASPRN,135");
    o.d.handleStoreTimer();
    ZQConfig cfg;
    o.d.settings_save(cfg);
    EXPECT_EQ(stored(cfg, "sbas_prn_1"), "135") << cfg.serialize();
    EXPECT_FALSE(cfg.has("sbas_prn_2")) << cfg.serialize();
    EXPECT_FALSE(cfg.has("sbas_prn_3")) << cfg.serialize();
    EXPECT_EQ(open_requests(cfg), 0u) << cfg.serialize();
}

// The dynamic mode is a preset of four settings: a receiver whose own
// settings match none (a course interval the user set, say) reports no mode
// before the request. The mode the user picks is the user's once the
// answers name it; answers of another preset are a refusal.
TEST_F(UserValuesTest, ADynamicModeIsTheUsersOnceTheAnswersNameIt)
{
    const std::vector<std::string> custom = {"$>JAIR,MAN,NORM", "$>JSMOOTH,LONG900", "$>JTAU,COG,3.5", "$>JTAU,SPEED,2"};
    const std::vector<std::string> transit = {"$>JAIR,MAN,NORM", "$>JSMOOTH,LONG900", "$>JTAU,COG,2", "$>JTAU,SPEED,2"};
    const std::vector<std::string> survey = {"$>JAIR,MAN,LOW", "$>JSMOOTH,LONG900", "$>JTAU,COG,15", "$>JTAU,SPEED,15"};
    struct row_t {
        const char* name;
        std::vector<const std::vector<std::string>*> before, answers;
        bool users;
        bool user_course_first = false;  // the user set a course interval of 3.5 before
    };
    const row_t rows[] = {
        {"no preset before, then taken", {&custom}, {&transit}, true},
        {"the user's own course interval before, then taken", {&custom}, {&transit}, true, true},
        {"another preset before, then taken", {&survey}, {&transit}, true},
        {"no preset before, then refused", {&custom}, {&custom, &custom}, false},
    };
    for (const row_t& row : rows) {
        SCOPED_TRACE(row.name);
        ownDevice_t o;
        o.link();
        if (row.user_course_first) {
            auto course = std::make_unique<vh::courseSmoothingMsg_t>();
            course->value = 3.5;
            o.request(*course);
            o.feed("$>JTAU,COG,3.5");
        }
        for (const auto* lines : row.before)
            for (const std::string& l : *lines)
                o.feed(l);
        auto m = std::make_unique<vh::dynamicModeConfigMsg_t>();
        m->record.mode = vh::DYN_MODE_TRANSIT;
        o.request(*m);
        for (const auto* lines : row.answers)
            for (const std::string& l : *lines)
                o.feed(l);
        o.d.handleStoreTimer();
        ZQConfig cfg;
        o.d.settings_save(cfg);
        EXPECT_EQ(cfg.has(mark_of("dynamic_mode_config_Mode")), row.users) << cfg.serialize();
        if (row.users) {
            EXPECT_EQ(stored(cfg, "dynamic_mode_config_Mode"), "Transit");
            // the preset's intervals are the user's too: an earlier
            // course interval of the user's is not set again over it
            EXPECT_EQ(stored(cfg, mark_of("course_smoothing")), "true") << cfg.serialize();
            EXPECT_EQ(stored(cfg, "course_smoothing"), "2");
        }
        EXPECT_EQ(open_requests(cfg), 0u) << cfg.serialize();
        EXPECT_EQ(o.notices.size(), row.users ? 0u : 1u);
        for (const std::string& sent : o.ctl.sent)
            EXPECT_EQ(sent.find("$JTAU,COG,3.5"), std::string::npos) << "set again: " << sent;
    }
}

} // namespace
