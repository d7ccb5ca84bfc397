// The core device: connection, routing, receive path, send path, timers.

#include "bramlet_fixture.h"
#include "raw_log_every_secret.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/output_writers.h"

#include "vorn/data_marine.h"
#include "vorn/data_nav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace bramlet_test;
using driver_test::has;

namespace {

using CoreTest = fixture_t;

TEST_F(CoreTest, InitAsksForTheActivePortOnly)
{
    dev.init(out);
    const auto c = driver_test::commands(out);
    const std::vector<std::string> want = {"$JOFF\r\n", "$JSHOW,THISPORT\r\n", "$JNMEA,BDSOFFSET,0\r\n"};
    EXPECT_EQ(c, want);
    EXPECT_TRUE(dev.general_alarm(0));
    EXPECT_FALSE(dev.communicating());
    out.clear_and_delete();
    // not yet communicating: the server's query repeats the port question
    dev.query(out);
    EXPECT_EQ(driver_test::commands(out), std::vector<std::string>{"$JSHOW,THISPORT\r\n"});
}

TEST_F(CoreTest, ThisPortMakesTheDeviceCommunicating)
{
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTB");
    ASSERT_EQ(sent<vh::activePortMsg_t>(vh::MSG_ACTIVE_PORT).size(), 1u);
    EXPECT_EQ(sent<vh::activePortMsg_t>(vh::MSG_ACTIVE_PORT)[0]->value, vh::PORT_B);
    EXPECT_TRUE(dev.communicating());
    EXPECT_FALSE(dev.general_alarm(0));
    const char* const sentences[] = {"GAGSV", "GBGSV", "GLGSV", "GNGGA", "GNGSA", "GPGST", "GPGSV", "GPVTG", "GPZDA"};
    ASSERT_GE(c.size(), 9u);
    for (unsigned i = 0; i < 9; ++i)
        EXPECT_EQ(c[i], std::string("$JASC,") + sentences[i] + ",1\r\n");
    // then every handler's whole state, the info handler first
    EXPECT_EQ(c[9], "$JT\r\n");
    EXPECT_TRUE(has(c, "$JI\r\n"));
    EXPECT_TRUE(has(c, "$JSYSVER\r\n"));
    EXPECT_TRUE(has(c, "$JRELAY,PORTC,$MENUREPLY,B\r\n"));
    EXPECT_TRUE(has(c, "$JSHOW\r\n"));
    // the same port again is not reported again
    reply("$>JSHOW,THISPORT,PORTB");
    EXPECT_TRUE(sent<vh::activePortMsg_t>(vh::MSG_ACTIVE_PORT).empty());
}

TEST_F(CoreTest, ThisPortOtherOrUnknownIsIgnored)
{
    const char* const answers[] = {"OTHER", "PORTX", "porta", ""};
    for (const char* a : answers) {
        dev.init(out);
        reply(std::string("$>JSHOW,THISPORT,") + a);
        EXPECT_FALSE(dev.communicating()) << a;
        EXPECT_EQ(dev.activePort(), static_cast<vh::port_t>(6)) << a;
    }
}

// Every key of the registration table reaches the handler that owns it.
TEST_F(CoreTest, RoutingTablesAreWhole)
{
    struct row_t {
        std::vector<unsigned> ui;
        std::vector<int> replies;
        std::vector<unsigned> binary;
        std::vector<unsigned> queries;
    };
    using namespace hemisphere;
    const row_t rows[] = {
        {{24, 25, 26, 58, 59}, {typeJt, typeJi, typeJsysver, typeJversion}, {}, {21, 22, 23, 53}},
        {{2, 3, 4, 19, 20, 21, 5, 95},
         {typeJshowThisPort, typeJshowMask, typeJshowAge, typeJshowConf, typeJshowAsc, typeJshowBin, typeJshowBaud,
          typeJbaud, typeJshowAlt},
         {},
         {1, 2, 3, 14, 15, 16, 17, 18, 80}},
        {{22, 23, 57, 77, 78, 79},
         {typeJraim, typeJnmeaBdsOffset, typeJnmeaGgaAllGnss, typeJnmeaPrecision, typeJquery},
         {1, 94, 209},
         {19, 20, 52, 71, 72, 73, 78}},
        {{27}, {typeJprn}, {}, {24}},
        {{6, 84, 85, 86}, {typeJwaasprn, typeJgeo}, {}, {4, 76, 77}},
        {{8, 9, 10, 11}, {typeJdiff, typeJdiffxAvailable, typeJdiffxInclude, typeJdiffxExclude, typeJdiffxGnssOut}, {},
         {5, 6, 7, 8, 9}},
        {{29, 30, 31, 32, 34, 33, 35, 96},
         {typeJrtk1, typeJrtk5, typeJrtk6, typeJrtk17, typeJrtk18, typeJrtk28, typePsatGbs, typePsatRtkProg,
          typePsatRtkStat, typePsatSmartBase, typeJphoenix},
         {},
         {25, 26, 27, 28, 29, 30, 31, 81}},
        {{36, 37}, {typeJrtcm3AntName, typeJrtcm3Include, typeJrtcm3Exclude}, {}, {32, 33, 34}},
        {{12, 13, 14, 15, 16, 17},
         {typeJflashConnected, typeJflashDisconnected, typeJflashFileClosed, typeJflashFileOpened,
          typeJflashOpenFilename, typeJflashNoFileOpen, typeJflashFreeSpace, typeJflashDirFilename},
         {},
         {10, 11, 12, 13}},
        {{60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76},
         {typeJmode},
         {},
         {54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}},
        {{80, 81, 83}, {typeJlbeamSelectedSat, typeJlbeamSatInfo, typeRd1}, {}, {74, 75}},
        {{97, 102, 101, 99, 100}, {typeJsignal}, {}, {82}},
        {{103}, {typeJair, typeJsmooth}, {}, {84, 85, 86}},
    };
    std::vector<hd::msgHandler_t*> owners;
    for (const row_t& r : rows) {
        hd::msgHandler_t* owner = dev.queryHandler(r.queries.front());
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(std::find(owners.begin(), owners.end(), owner), owners.end()) << "one handler per row";
        owners.push_back(owner);
        for (unsigned t : r.ui)
            EXPECT_EQ(dev.uiMsgHandler(static_cast<vh::msgType_t>(t)), owner) << "device message " << t;
        for (int k : r.replies) {
            const auto hs = dev.commandHandler(static_cast<commandMsgType_t>(k));
            ASSERT_EQ(hs.size(), 1u) << "reply kind " << k;
            EXPECT_EQ(hs[0], owner) << "reply kind " << k;
        }
        for (unsigned id : r.binary)
            EXPECT_EQ(dev.binaryHandler(id), owner) << "block " << id;
        for (unsigned q : r.queries)
            EXPECT_EQ(dev.queryHandler(q), owner) << "query " << q;
    }
    // "$>JTAU" reaches the navigation handler, then the dynamic-mode handler
    const auto tau = dev.commandHandler(typeJtau);
    ASSERT_EQ(tau.size(), 2u);
    EXPECT_EQ(tau[0], owners[2]);
    EXPECT_EQ(tau[1], owners[12]);
    // nothing for the keys no handler serves
    EXPECT_EQ(dev.uiMsgHandler(static_cast<vh::msgType_t>(0)), nullptr);
    EXPECT_EQ(dev.uiMsgHandler(vh::MSG_OUTPUT_START), nullptr);
    EXPECT_EQ(dev.binaryHandler(2), nullptr);
    EXPECT_TRUE(dev.commandHandler(typePsat).empty());
}

// A routed reply or block without a kind of its own records kind 13; input
// no handler takes records 13; trash records nothing.
TEST_F(CoreTest, InputKindsAreRecorded)
{
    struct case_t {
        bytes input;
        unsigned kind;
    };
    const case_t cases[] = {
        {line("$GPGGA,120000.00,5000.0000,N,00800.0000,E,1,08,1.0,100.0,M,47.0,M,,"), hd::inputGga},
        {line("$GPZDA,120000.00,15,12,2026,00,00"), hd::inputZda},
        {line("$GPRMC,120000.00,A,5000.0000,N,00800.0000,E,0.0,0.0,151226,,"), hd::inputOther},
        {line("$>JT,SX2g"), hd::inputOther},
        {hemisphere_test::binBlock(2, bytes(8, 0)), hd::inputOther},
    };
    for (const case_t& c : cases) {
        dev.input_times.clear();
        feed(c.input, 77.0);
        ASSERT_EQ(dev.input_times.size(), 1u) << c.kind;
        EXPECT_EQ(dev.input_times.begin()->first, c.kind);
        EXPECT_EQ(dev.input_times.begin()->second, 77.0);
    }
    dev.input_times.clear();
    feed(text("garbage without a frame\r\n"));
    EXPECT_TRUE(dev.input_times.empty());
}

// Rate of turn: read from ROT sentences only when none is derived from
// headings; the input is recorded either way.
TEST_F(CoreTest, RotSampleSizeChoosesTheSource)
{
    struct case_t {
        unsigned samples;
        bool rotRecord;
    };
    const case_t cases[] = {{0, true}, {5, false}};
    for (const case_t& c : cases) {
        dev.setRotSampleSize(c.samples);
        dev.input_times.clear();
        dev.set_data_timestamp(1797336000.0 + c.samples);
        feed(line("$HEROT,12.5,A"));
        EXPECT_EQ(dev.input_times.count(hd::inputRot), 1u) << c.samples;
        EXPECT_EQ(driver_test::of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_ROT).empty(), !c.rotRecord)
            << c.samples;
    }
}

// A type newly due goes at the next quick step (the query pump's period),
// so the answer follows the setting's command at once; asked for again
// while pending it keeps the timer as it was.
TEST_F(CoreTest, EnablingAPendingQueryKeepsTheTimer)
{
    fast_timers();
    connect();
    for (unsigned q = 0; q < 100; ++q)
        dev.disableQuery(q);
    dev.enableQuery(21);
    EXPECT_EQ(acc::query_timer(dev).interval(), acc::timing(dev).query_ms) << "the quick step";
    dev.enableQuery(21);
    EXPECT_EQ(acc::query_timer(dev).interval(), acc::timing(dev).query_ms);
    EXPECT_TRUE(acc::query_timer(dev).isActive());
    dev.disableQuery(21);
    EXPECT_FALSE(acc::query_timer(dev).isActive());
}

// A receive buffer cut inside a "$BIN" block or a sentence: the cut
// message is left for the next call and decoded once.
TEST_F(CoreTest, BufferSplitInsideAFrame)
{
    connect();
    bytes stream = line("$>JT,SX2g");
    const bytes block = hemisphere_test::binBlock(2, bytes(40, 7));
    const std::size_t blockAt = stream.size();
    stream.insert(stream.end(), block.begin(), block.end());
    const bytes tail = line("$>JSYSVER,5");
    stream.insert(stream.end(), tail.begin(), tail.end());
    const std::size_t cuts[] = {blockAt + 3, blockAt + 20, blockAt + block.size() - 1, stream.size() - 4};
    for (std::size_t cut : cuts) {
        connect();
        vorn::msg_list_t l;
        const unsigned used = dev.decode(1.0, static_cast<unsigned>(cut), stream.data(), l);
        const std::size_t frameStart = cut < blockAt + block.size() ? blockAt : blockAt + block.size();
        EXPECT_EQ(used, frameStart) << cut;
        bytes rest(stream.begin() + used, stream.end());
        const unsigned used2 = dev.decode(2.0, static_cast<unsigned>(rest.size()), rest.data(), l);
        EXPECT_EQ(used2, rest.size()) << cut;
        EXPECT_EQ(driver_test::of<vorn::msg_t>(l, vorn::msg_t::CATEGORY_DEVICE, vh::MSG_RECEIVER_TYPE).size(), 1u);
        EXPECT_EQ(driver_test::of<vorn::msg_t>(l, vorn::msg_t::CATEGORY_DEVICE, vh::MSG_BOOT_LOADER_VERSION).size(), 1u);
        l.clear_and_delete();
    }
}

// A line that only looks like a TSS1 record (a ':' 25 bytes before its
// CR LF) is trash; a real record gives a motion record and kind 8.
TEST_F(CoreTest, OnlyRealTss1RecordsAreRead)
{
    struct case_t {
        std::string record;
        bool motion;
    };
    const case_t cases[] = {
        {":00FFE9  0006F-0123  0002\r\n", true},
        {":{\"key\":\"val\",\"b\":123456}\r\n", false},
        {":Content-Type: text/html;\r\n", false},
        {":00FFE9 X0006F-0123  0002\r\n", false},
    };
    for (const case_t& c : cases) {
        ASSERT_EQ(c.record.size(), 27u) << c.record;
        dev.input_times.clear();
        feed(text(c.record));
        EXPECT_EQ(driver_test::of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_MOTION).size(),
                  c.motion ? 1u : 0u)
            << c.record;
        EXPECT_EQ(dev.input_times.count(hd::inputTss), c.motion ? 1u : 0u) << c.record;
    }
}

// The differential detail and fix mode after each GGA, from the current
// differential type and RTK fix mode; a type that names no fix (none,
// automatic, unknown) takes the fix from the GGA's own quality, so a
// receiver with a differential fix is never shown "No Fix".
TEST_F(CoreTest, DifferentialDetailFollowsGga)
{
    struct case_t {
        unsigned type;
        unsigned fix;
        const char* source;
        unsigned diffClass;
        unsigned fixCode;
        unsigned quality;
    };
    const case_t cases[] = {
        {0, 0, "None", 0, 1, 1},  {1, 4, "Atlas-I", 2, 4, 1}, {1, 3, "Atlas-F", 2, 5, 1}, {2, 0, "None", 0, 1, 1},
        {3, 0, "Other", 4, 2, 1}, {6, 0, "Other", 4, 2, 1},   {4, 4, "RTK-I", 3, 4, 1},   {10, 3, "RTK-F", 3, 5, 1},
        {8, 0, "DGPS", 1, 2, 1},  {9, 0, "DGPS", 1, 2, 1},    {11, 0, "SBAS", 4, 2, 1},   {12, 0, "None", 0, 1, 1},
        {2, 0, "DGPS", 1, 2, 2},  {2, 0, "RTK-I", 3, 4, 4},   {2, 0, "RTK-F", 3, 5, 5},   {12, 0, "DGPS", 1, 2, 2},
        {0, 0, "DGPS", 1, 2, 2},  {11, 0, "SBAS", 4, 2, 2},
    };
    // a dated sentence first, so the GGA times are whole time stamps
    const double day = 1797336000.0;  // 2026-12-15 12:00:00 UTC
    feed(line("$GPZDA,120000.00,15,12,2026,00,00"));
    unsigned second = 1;
    auto gga = [&](double dataTime, unsigned quality = 1) {
        char body[120];
        std::snprintf(body, sizeof body, "$GPGGA,1200%02u.00,5000.0000,N,00800.0000,E,%u,08,1.0,100.0,M,47.0,M,,",
                      second, quality);
        dev.set_data_timestamp(dataTime);
        feed(line(body));
        ++second;
    };
    for (const case_t& c : cases) {
        dev.setDiffType(static_cast<vh::diffType_t>(c.type));
        dev.setFixMode(static_cast<vh::rtkFixMode_t>(c.fix));
        gga(day + second + 2.0, c.quality);  // 2.0 s away still counts
        const auto d = driver_test::of<vorn::data_diff_detail_t>(out, vorn::msg_t::CATEGORY_DATA,
                                                                 vorn::DATA_TYPE_DIFF_DETAIL);
        const auto f = driver_test::of<vorn::data_fix_mode_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_FIX_MODE);
        ASSERT_EQ(d.size(), 1u) << c.type << "/" << c.fix << "/" << c.quality;
        ASSERT_EQ(f.size(), 1u) << c.type << "/" << c.fix << "/" << c.quality;
        EXPECT_EQ(d[0]->diff_type_name, c.source) << c.type << "/" << c.fix << "/" << c.quality;
        EXPECT_EQ(d[0]->diff_class, c.diffClass) << c.type << "/" << c.fix << "/" << c.quality;
        EXPECT_EQ(f[0]->mode, c.fixCode) << c.type << "/" << c.fix << "/" << c.quality;
        EXPECT_EQ(d[0]->timestamp, day + second - 1) << "stamped with the GGA's time";
    }
    // more than 2 s between the GGA and the data: neither record
    gga(day + second + 2.5);
    EXPECT_TRUE(driver_test::of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_DIFF_DETAIL).empty());
    EXPECT_TRUE(driver_test::of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_FIX_MODE).empty());
}

// Commands go out with CR LF; one whose writer refuses its text or number,
// or that is longer than a port write, is dropped and logged.
TEST_F(CoreTest, PushCommandDropsRefusedAndOversizedCommands)
{
    hemisphere::jascWriter_t ok;
    ok.setMsgId("GPGGA");
    ok.setRate(1.0);
    dev.pushCommand(ok, out);
    EXPECT_EQ(driver_test::commands(out), std::vector<std::string>{"$JASC,GPGGA,1\r\n"});
    out.clear_and_delete();

    hemisphere::jascWriter_t nan;
    nan.setMsgId("GPGGA");
    nan.setRate(std::numeric_limits<double>::quiet_NaN());
    hemisphere::jrelayWriter_t unsafe;
    unsafe.setPortName("PORTC");
    unsafe.setText("A\r\n$JRESET");
    hemisphere::jrelayWriter_t longText;
    longText.setPortName("PORTC");
    longText.setText(std::string(1100, 'X'));
    const hemisphere::msgWriter_t* dropped[] = {&nan, &unsafe, &longText};
    for (const auto* w : dropped) {
        ctl.lines.clear();
        dev.pushCommand(*w, out);
        EXPECT_TRUE(out.empty()) << w->id();
        ASSERT_EQ(ctl.lines.size(), 1u) << w->id();
        EXPECT_EQ(ctl.lines[0].second.rfind("hemisphereTest: ", 0), 0u) << ctl.lines[0].second;
    }
    EXPECT_NE(ctl.lines[0].second.find("buffer overflow while building message:"), std::string::npos);
    // a command of exactly 1024 bytes with its CR LF still goes out
    hemisphere::jrelayWriter_t fits;
    fits.setPortName("PORTC");
    fits.setText(std::string(1024 - 2 - std::string("$JRELAY,PORTC,").size(), 'Y'));
    dev.pushCommand(fits, out);
    ASSERT_EQ(driver_test::commands(out).size(), 1u);
    EXPECT_EQ(driver_test::commands(out)[0].size(), 1024u);
}

// The port question lost while the receiver reboots after a reset is asked
// again every period, until the receiver answers it.
TEST_F(CoreTest, ThePortQuestionIsRepeatedUntilAnswered)
{
    fast_timers();
    dev.init(out);
    out.clear_and_delete();
    ctl.sent.clear();
    const auto asked = [&] {
        return std::count(ctl.sent.begin(), ctl.sent.end(), std::string("$JSHOW,THISPORT\r\n"));
    };
    ASSERT_TRUE(driver_test::main_loop_until([&] { return asked() >= 2; }));
    reply("$>JSHOW,THISPORT,PORTA");
    EXPECT_TRUE(dev.communicating());
    // answered: the question ends, the other pending queries go on
    ctl.sent.clear();
    ASSERT_TRUE(driver_test::main_loop_until([&] { return ctl.sent.size() >= 3; }));
    EXPECT_EQ(asked(), 0);
}

// A reply to a query of before a reset that comes after it ends that query
// only: the port question goes on until the receiver is back and answers.
TEST_F(CoreTest, ALateReplyAfterAResetLeavesThePortQuestionGoing)
{
    fast_timers();
    connect();
    dev.init(out);
    out.clear_and_delete();
    reply("$>JSHOW,MASK,10");
    EXPECT_TRUE(acc::query_timer(dev).isActive());
    ctl.sent.clear();
    ASSERT_TRUE(driver_test::main_loop_until(
        [&] { return std::count(ctl.sent.begin(), ctl.sent.end(), std::string("$JSHOW,THISPORT\r\n")) >= 2; }));
    reply("$>JSHOW,THISPORT,PORTA");
    EXPECT_TRUE(dev.communicating());
}

// An unanswered query is sent again every period until its reply ends it.
TEST_F(CoreTest, PendingQueriesAreResentUntilAnswered)
{
    fast_timers();
    connect();
    ctl.sent.clear();
    // the info handler's four queries are pending after the connection
    EXPECT_TRUE(dev.queryPending(21));
    ASSERT_TRUE(driver_test::main_loop_until([&] {
        return std::count(ctl.sent.begin(), ctl.sent.end(), std::string("$JT\r\n")) >= 2;
    }));
    reply("$>JT,SX2g");
    EXPECT_FALSE(dev.queryPending(21));
    ctl.sent.clear();
    ASSERT_TRUE(driver_test::main_loop_until([&] { return has(ctl.sent, "$JI\r\n"); }));
    EXPECT_FALSE(has(ctl.sent, "$JT\r\n"));
    // answered queries end; the navigation status is asked for good
    for (const char* r : {"$>JI,311,0,7,01152026,0,0,1.2Ab,3", "$>JSYSVER,5", "$>JVERSION,VS1000,2.1",
                          "$>JSHOW,MASK,10"})
        reply(r);
    reportEnd();
    for (unsigned q : {21u, 22u, 23u, 53u, 3u})
        EXPECT_FALSE(dev.queryPending(q)) << q;
    EXPECT_TRUE(dev.queryPending(78));
    EXPECT_TRUE(acc::query_timer(dev).isActive());
    // the last pending type ended stops the timer
    for (unsigned q = 0; q < 100; ++q)
        if (q != 78)
            dev.disableQuery(q);
    dev.disableQuery(78);
    EXPECT_FALSE(acc::query_timer(dev).isActive());
}

// A query made due goes out at the next quick step, alone: one the
// receiver leaves unanswered goes out once a period, however many quick
// steps come between.
TEST_F(CoreTest, AQuickStepSendsOnlyTheQueriesJustMadeDue)
{
    connect();
    for (unsigned q = 0; q < 100; ++q)
        dev.disableQuery(q);
    ctl.sent.clear();
    dev.enableQuery(21);
    dev.handleQueryTimer();
    for (int i = 0; i < 3; ++i) {
        dev.enableQuery(22);
        dev.handleQueryTimer();
        dev.disableQuery(22);
    }
    EXPECT_EQ(std::count(ctl.sent.begin(), ctl.sent.end(), std::string("$JT\r\n")), 1)
        << hobrak_test::escaped_commands(ctl.sent);
    EXPECT_EQ(std::count(ctl.sent.begin(), ctl.sent.end(), std::string("$JI\r\n")), 3)
        << hobrak_test::escaped_commands(ctl.sent);
    EXPECT_TRUE(dev.queryPending(21));
}

// A receiver that answers but whose streams all stop: the first watchdog
// tick past the silence limit raises "No communication", logs one line and
// sets the link up again; the attempts after it are quiet and the alarm
// stays up through them, also while the link is up again and replies
// arrive; the first stream ends it; the next silence has a line of its own.
TEST_F(CoreTest, ASilentLinkRaisesNoCommunicationOnceAndIsSetUpAgain)
{
    acc::timing(dev) = devengine::timing_t{}.scaled(100.0);  // 50 ms of silence, a tick every 20 ms
    connect();
    const bytes gga = line("$GPGGA,120000.00,5000.0000,N,00800.0000,E,1,08,1.0,100.0,M,47.0,M,,");
    feed(gga, vorn::gettstamp_sys());
    ASSERT_FALSE(dev.general_alarm(0));
    std::vector<bool> alarm{false};  // the alarm's changes
    const auto watch = [&] {
        if (dev.general_alarm(0) != alarm.back())
            alarm.push_back(dev.general_alarm(0));
    };
    const auto logged = [&] {
        return std::count_if(ctl.lines.begin(), ctl.lines.end(), [](const auto& l) {
            return l.second.find("no input for 50 ms: the link is set up again") != std::string::npos;
        });
    };
    const auto asked = [&] {
        return std::count(ctl.sent.begin(), ctl.sent.end(), std::string("$JSHOW,THISPORT\r\n"));
    };
    ctl.sent.clear();
    for (int relinks = 1; relinks <= 3; ++relinks) {
        ASSERT_TRUE(driver_test::main_loop_until([&] {
            watch();
            return asked() >= relinks;
        })) << relinks;
        EXPECT_FALSE(dev.communicating()) << relinks;
        // the receiver answers the port question and a query
        reply("$>JSHOW,THISPORT,PORTA");
        reply("$>JT,SX2g");
        watch();
        EXPECT_TRUE(dev.communicating()) << relinks;
    }
    EXPECT_EQ(alarm, (std::vector<bool>{false, true}));
    EXPECT_EQ(logged(), 1);
    feed(line("$GPZDA,120000.00,15,12,2026,00,00"), vorn::gettstamp_sys());
    watch();
    EXPECT_EQ(alarm, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(dev.communicating());
    ASSERT_TRUE(driver_test::main_loop_until([&] { return logged() == 2; }));
    EXPECT_TRUE(dev.general_alarm(0));
}

// A change is saved on the receiver 2 s (scaled) after it, once.
TEST_F(CoreTest, SaveFollowsAChange)
{
    fast_timers();
    connect("PORTA");
    ctl.sent.clear();
    vh::elevationMaskMsg_t m;
    m.value = 12;
    const auto c = request(m);
    EXPECT_EQ(c, std::vector<std::string>{"$JMASK,12\r\n"});
    EXPECT_TRUE(acc::save_timer(dev).isActive());
    EXPECT_FALSE(has(ctl.sent, "$JSAVE\r\n"));
    ASSERT_TRUE(driver_test::main_loop_until([&] { return has(ctl.sent, "$JSAVE\r\n"); }));
    EXPECT_FALSE(acc::save_timer(dev).isActive());
}

TEST_F(CoreTest, DeviceCommandsRebootResetSave)
{
    connect();
    vh::rebootMsg_t boot;
    boot.value = true;
    EXPECT_EQ(request(boot), std::vector<std::string>{"$JBOOT,OMNI\r\n"});
    vh::saveSettingsMsg_t save;
    EXPECT_EQ(request(save), std::vector<std::string>{"$JSAVE\r\n"});
    struct reset_t {
        unsigned type;
        const char* command;
    };
    const reset_t resets[] = {{0, "$JRESET\r\n"}, {1, "$JRESET,ALL\r\n"}, {2, "$JRESET,BOOT\r\n"}};
    for (const reset_t& r : resets) {
        connect();
        vh::resetMsg_t m;
        m.value = static_cast<vh::resetType_t>(r.type);
        const auto c = request(m);
        ASSERT_GE(c.size(), 2u);
        EXPECT_EQ(c[0], r.command);
        EXPECT_EQ(c[1], "$JOFF\r\n") << "the device starts again";
        EXPECT_FALSE(dev.communicating());
    }
    connect();
    vh::resetMsg_t bad;
    bad.value = static_cast<vh::resetType_t>(3);
    EXPECT_TRUE(request(bad).empty());
    EXPECT_TRUE(dev.communicating());
    // a query for 0 (all) and one for a type nobody serves get no answer
    for (unsigned t : {0u, 18u, 200u}) {
        vh::queryMsg_t q;
        q.id = static_cast<std::uint8_t>(t);
        EXPECT_TRUE(request(q).empty()) << t;
    }
}

TEST_F(CoreTest, PortConfigurationOnlyWhileCommunicating)
{
    dev.init(out);
    vorn::cmd_port_cfg_t cfg;
    cfg.cfg.baud = 57600;
    out.clear_and_delete();
    dev.handle_port_cfg(cfg, out);
    EXPECT_TRUE(out.empty());
    connect();
    dev.handle_port_cfg(cfg, out);
    EXPECT_EQ(driver_test::commands(out), std::vector<std::string>{"$JBAUD,57600,SAVE\r\n"});
}

TEST_F(CoreTest, SerialNumberAndFirmwareFromTheReceiverInformation)
{
    connect();
    std::string s;
    EXPECT_FALSE(dev.get_serial_number(s));
    reply("$>JI,311,0,7,01152026,0,0,1.2Ab,3");
    EXPECT_TRUE(dev.get_serial_number(s));
    EXPECT_EQ(s, "311");
    EXPECT_TRUE(dev.get_firmware_version(s));
    EXPECT_EQ(s, "1.2Ab");
    // a later reply without a serial number takes it back
    reply("$>JI,,0,7,01152026,0,0,1.2Ab,3");
    EXPECT_FALSE(dev.get_serial_number(s));
    dev.init(out);
    EXPECT_FALSE(dev.get_firmware_version(s));
}

TEST_F(CoreTest, UtcTimestampNeedsParameters)
{
    EXPECT_EQ(dev.utcTimestamp(2400, 100.0), 0.0);
    vorn::gps2utc_t p;
    p.leap_seconds = 18;
    dev.setGps2utc(p);
    EXPECT_NE(dev.utcTimestamp(2400, 100.0), 0.0);
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_EQ(dev.utcTimestamp(2400, bad), 0.0) << bad;
    dev.init(out);
    EXPECT_EQ(dev.utcTimestamp(2400, 100.0), 0.0);
}

TEST(SharedFunctions, PortsAndDifferentialTokens)
{
    struct port_case_t {
        const char* name;
        unsigned current;
        unsigned want;
    };
    const port_case_t ports[] = {{"OTHER", 0, 1}, {"OTHER", 1, 0}, {"OTHER", 2, 6}, {"PORTB", 3, 1},
                                 {"FILE", 0, 5},  {"portb", 0, 6}, {"", 0, 6},      {"PORTU", 6, 4}};
    for (const auto& p : ports)
        EXPECT_EQ(hd::portFromName(p.name, static_cast<vh::port_t>(p.current)), p.want) << p.name << " " << p.current;
    EXPECT_EQ(hd::portBaudQuery(vh::PORT_FLASH_DRIVE), 0u);
    EXPECT_EQ(hd::portBaudQuery(vh::PORT_C), 16u);
    EXPECT_EQ(hd::portName(static_cast<vh::port_t>(6)), nullptr);
    EXPECT_EQ(*hd::portName(vh::PORT_FLASH_DRIVE), "FILE");
    EXPECT_EQ(hd::diffTypeFromRaw("RTCM23"), 9u);
    EXPECT_EQ(hd::diffTypeFromRaw(""), 13u);
    EXPECT_EQ(hd::diffTypeFromRaw("rtcm3"), 13u);
    EXPECT_EQ(*hd::diffTypeToRaw(static_cast<vh::diffType_t>(6)), "EDIF");
    EXPECT_EQ(hd::diffTypeToRaw(static_cast<vh::diffType_t>(13)), nullptr);
}

TEST(SharedFunctions, ObjectListJoinsDisplayTexts)
{
    EXPECT_EQ(hd::objectList(std::vector<vh::diffType_t>{}), "None");
    const std::vector<vh::diffType_t> three = {vh::DIFF_TYPE_ATLAS, vh::DIFF_TYPE_RTCM3, vh::DIFF_TYPE_SBAS};
    EXPECT_EQ(hd::objectList(three), vh::toString(vh::DIFF_TYPE_ATLAS) + "," + vh::toString(vh::DIFF_TYPE_RTCM3) + ","
                                          + vh::toString(vh::DIFF_TYPE_SBAS));
    EXPECT_EQ(hd::objectList(std::vector<vh::diffType_t>{vh::DIFF_TYPE_CMR}), vh::toString(vh::DIFF_TYPE_CMR));
}

// The receiver's port may bring credential-shaped text (the frames of the
// maker's receivers that carry a credential): the raw log holds it masked,
// whole or cut across two reads, and the receiver's own sentences and
// replies as they came.
TEST_F(CoreTest, TheRawLogMasksCredentialShapedText)
{
    connect();
    hobrak_test::raw_log_every_secret::expect_every_secret_masked(
        *this, {hemisphere_test::sentence("$GPZDA,120000.00,15,12,2026,00,00"),
                hemisphere_test::sentence("$>JSHOW,THISPORT,PORTA")});
}

} // namespace
