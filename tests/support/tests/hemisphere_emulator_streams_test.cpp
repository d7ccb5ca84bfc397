// What the stateful Hemisphere receiver streams: every output $JASC and
// $JBIN switch on, at the set rate and only on its own port, its port
// speed, every frame read by the formats library, the TCP line and the
// command-line emulator.

#include "emulator_process.h"
#include "hemisphere_test_rig.h"
#include "receiver_clock.h"

#include "hemisphere/bin_msgs.h"
#include "hemisphere/jshow_msgs.h"
#include "hemisphere/simple_replies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

using hobrak_test::hemisphere_rig_t;
using hobrak_test::hemisphere_stateful_receiver_t;
using hobrak_test::heard_frame_t;
using hobrak_test::scan_frames;
using hobrak_test::typed_reply;
using namespace hemisphere;

namespace hemisphere_stream_cases {

constexpr auto plain = hemisphere_stateful_receiver_t::model_plain;
constexpr auto vector_model = hemisphere_stateful_receiver_t::model_vector;
constexpr auto v500_model = hemisphere_stateful_receiver_t::model_v500;

// The complete frames heard while serving for ms after the command.
std::vector<heard_frame_t> frames_after(hemisphere_rig_t& rig, const std::string& command, int ms)
{
    const std::size_t from = rig.mark();
    rig.say(command, ms);
    std::vector<heard_frame_t> out;
    for (auto& f : scan_frames(rig.heard_since(from)))
        if (f.state == deviceMsgComplete)
            out.push_back(f);
    return out;
}

vorn::nmeaMsgType_t sentence_type(const heard_frame_t& f)
{
    vorn::nmeaFormat_t format(f.bytes.data(), static_cast<unsigned>(f.bytes.size()));
    return format.isValid() ? format.type() : vorn::nmeaTypeUnknown;
}

// Each output, switched on for its own port, arrives and reads as what it
// is; the heading outputs only from the heading models.
TEST(HemisphereEmulatorStreams, EachOutputArrivesAndReads)
{
    const struct {
        hemisphere_stateful_receiver_t::model_t model;
        const char* command;
        // the frame the output gives is read by the library as expected
        bool (*reads)(const heard_frame_t&);
    } rows[] = {
        {plain, "$JASC,GPGGA,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeGGA; }},
        {plain, "$JASC,GNGGA,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeGGA; }},
        {plain, "$JASC,GNGSA,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeGSA; }},
        {plain, "$JASC,GPGST,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeGST; }},
        {plain, "$JASC,GPGSV,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeGSV; }},
        {plain, "$JASC,GLGSV,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeGSV; }},
        {plain, "$JASC,GAGSV,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeGSV; }},
        {plain, "$JASC,GBGSV,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeGSV; }},
        {plain, "$JASC,GPVTG,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeVTG; }},
        {plain, "$JASC,GPZDA,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeZDA; }},
        {plain, "$JASC,D1,5",
         [](const heard_frame_t& f) {
             const auto r = typed_reply(f.bytes);
             unsigned agc = 0;
             return r && r->commandMsgType() == typeRd1 && static_cast<const rd1Msg_t&>(*r).decodeAgc(agc);
         }},
        {plain, "$JBIN,1,5",
         [](const heard_frame_t& f) {
             deviceBinaryMsg_t b;
             b.decode(reinterpret_cast<const uint8*>(f.bytes.data()), static_cast<unsigned>(f.bytes.size()));
             const bin1Msg_t v(b);
             return v.isValid() && v.gpsWeek() == 2300 && std::abs(v.latitude() * 180 / M_PI - 51.5) < 0.01;
         }},
        {plain, "$JBIN,94,5",
         [](const heard_frame_t& f) {
             deviceBinaryMsg_t b;
             b.decode(reinterpret_cast<const uint8*>(f.bytes.data()), static_cast<unsigned>(f.bytes.size()));
             const bin94Msg_t v(b);
             return v.isValid() && v.dtls() == 18;
         }},
        {plain, "$JBIN,209,5",
         [](const heard_frame_t& f) {
             deviceBinaryMsg_t b;
             b.decode(reinterpret_cast<const uint8*>(f.bytes.data()), static_cast<unsigned>(f.bytes.size()));
             const bin209Msg_t v(b);
             return v.isValid() && v.getSsvSnrData(0).prnId() == 2 && std::abs(v.getSsvSnrData(0).snr1() - 47) < 1;
         }},
        {vector_model, "$JASC,HEHDT,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeHDT; }},
        {v500_model, "$JASC,HEROT,5", [](const heard_frame_t& f) { return sentence_type(f) == vorn::nmeaTypeROT; }},
        {v500_model, "$JASC,PTSS1,5", [](const heard_frame_t& f) { return f.type == deviceMsgTss; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        hemisphere_rig_t rig(row.model);
        ASSERT_EQ(rig.error, "");
        const auto frames = frames_after(rig, row.command, 400);
        const auto n = std::count_if(frames.begin(), frames.end(), row.reads);
        EXPECT_GE(n, 2) << frames.size() << " frames";
    }
    // the plain receiver has no heading to send
    hemisphere_rig_t rig(plain);
    for (const auto& f : frames_after(rig, "$JASC,HEHDT,5", 300))
        EXPECT_NE(sentence_type(f), vorn::nmeaTypeHDT);
}

// The GPS time of week of successive blocks 1 steps by the period of the
// set rate (the receiver's clock runs ten times faster in the tests): the
// blocks keep the receiver's own grid of epochs however late the test
// serves it.
TEST(HemisphereEmulatorStreams, BlocksFollowAtTheSetRate)
{
    for (const double rate : {0.5, 1.0, 2.0}) {
        SCOPED_TRACE(rate);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        char command[32];
        std::snprintf(command, sizeof command, "$JBIN,1,%g", rate);
        std::vector<double> tows;
        for (const auto& f : frames_after(rig, command, 1000)) {
            deviceBinaryMsg_t b;
            b.decode(reinterpret_cast<const uint8*>(f.bytes.data()), static_cast<unsigned>(f.bytes.size()));
            if (bin1Msg_t(b).isValid())
                tows.push_back(bin1Msg_t(b).gpsWeekSeconds());
        }
        ASSERT_GE(tows.size(), 3u);
        std::vector<double> steps;
        for (std::size_t i = 1; i < tows.size(); ++i)
            steps.push_back(tows[i] - tows[i - 1]);
        std::sort(steps.begin(), steps.end());
        // a pause of the test longer than a few periods may skip epochs,
        // never bring one early or off the grid
        EXPECT_NEAR(steps.front(), 1 / rate, 1e-3);
        EXPECT_NEAR(steps[steps.size() / 2], 1 / rate, 1e-3);
        EXPECT_DOUBLE_EQ(rig.rx.binary_rate(1), rate);
    }
}

// Output set for another port is kept, not streamed here; $JOFF stops this
// port's output, $JOFF,PORTB another's.
TEST(HemisphereEmulatorStreams, OutputGoesOnlyToItsPort)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    EXPECT_TRUE(frames_after(rig, "$JASC,GPGGA,10,PORTB", 300).size() <= 1) << "only the acknowledgement";
    EXPECT_EQ(rig.rx.ascii_rate("GPGGA", "PORTB"), 10.0);
    EXPECT_EQ(rig.rx.ascii_rate("GPGGA"), 0.0);

    EXPECT_GE(frames_after(rig, "$JASC,GPGGA,10,PORTA", 300).size(), 3u) << "its own port by name";
    EXPECT_GE(frames_after(rig, "$JOFF", 50).size(), 1u);
    EXPECT_LE(frames_after(rig, "$JT", 300).size(), 2u) << "stopped";
    EXPECT_EQ(rig.rx.ascii_rate("GPGGA", "PORTB"), 10.0) << "another port keeps its output";
    rig.say("$JOFF,PORTB", 50);
    EXPECT_EQ(rig.rx.ascii_rate("GPGGA", "PORTB"), 0.0);
    rig.say("$JASC,GPGGA,10", 50);
    rig.say("$JASC,GPGGA,0", 50);
    EXPECT_LE(frames_after(rig, "$JT", 300).size(), 2u) << "rate 0 stops it";
}

// The "$JSHOW" listing names on its own port exactly what it streams
// there: a command it did not hear (lost on the line) is in neither, an
// output of another port is listed for that port and not streamed, a
// stopped one is in neither.
TEST(HemisphereEmulatorStreams, TheListingOfItsPortIsWhatItStreams)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    rig.rx.silence_word("JBIN");
    for (const char* c : {"$JASC,GPGGA,10", "$JASC,GPZDA,10", "$JASC,GPVTG,10,PORTB", "$JBIN,209,10", "$JASC,GPZDA,0"})
        rig.say(c, 20);
    rig.rx.answer_word("JBIN");
    rig.say("$JBIN,94,10", 20);
    // on its own port: by the listing, and by what arrives
    std::set<std::string> listed, other, streamed;
    for (const auto& f : frames_after(rig, "$JSHOW", 400)) {
        if (f.type == deviceMsgBinary) {
            streamed.insert("BIN," + std::to_string(static_cast<unsigned char>(f.bytes[4])));
            continue;
        }
        const auto r = typed_reply(f.bytes);
        if (!r) {
            streamed.insert("ASC," + f.bytes.substr(1, 5));
            continue;
        }
        std::string port, name;
        unsigned id = 0;
        if (r->commandMsgType() == typeJshowAsc) {
            const auto& a = static_cast<const jshowAscMsg_t&>(*r);
            ASSERT_TRUE(a.decodeMessage(name) && a.decodePort(port)) << f.bytes;
            (port == "PORTA" ? listed : other).insert("ASC," + name);
        } else if (r->commandMsgType() == typeJshowBin) {
            const auto& b = static_cast<const jshowBinMsg_t&>(*r);
            ASSERT_TRUE(b.decodeMessage(id) && b.decodePort(port)) << f.bytes;
            (port == "PORTA" ? listed : other).insert("BIN," + std::to_string(id));
        }
    }
    EXPECT_EQ(listed, (std::set<std::string>{"ASC,GPGGA", "BIN,94"}));
    EXPECT_EQ(streamed, listed);
    EXPECT_EQ(other, std::set<std::string>{"ASC,GPVTG"});
}

// $JBAUD for its own port: acknowledged at the old speed, then followed;
// until the far side follows, what it sends is noise and goes unanswered.
TEST(HemisphereEmulatorStreams, FollowsItsOwnPortSpeed)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    EXPECT_NE(rig.ask("$JBAUD,57600", "$>JBAUD").find("$>JBAUD,57600,PORTA*"), std::string::npos);
    EXPECT_EQ(rig.rx.baud(), 57600u);
    const std::string noise = rig.say("$JT", 300);
    EXPECT_EQ(noise.find("$>JT"), std::string::npos);
    rig.rx.set_line_baud(57600);
    EXPECT_NE(rig.ask("$JT", "$>JT").find("$>JT,"), std::string::npos);
    // another port's speed changes nothing here
    rig.say("$JBAUD,4800,PORTB", 50);
    EXPECT_EQ(rig.rx.baud(), 57600u);
    // the speed not saved is lost at a reboot
    rig.say("$JBOOT", 50);
    ASSERT_TRUE(rig.wait_booted());
    EXPECT_EQ(rig.rx.baud(), 19200u);
}

// Everything a busy receiver sends, replies among its streams, is read by
// the library: complete frames only, every sentence's checksum holds, and
// every reply is typed.
TEST(HemisphereEmulatorStreams, EveryFrameParsesWithTheLibrary)
{
    hemisphere_rig_t rig(v500_model);
    ASSERT_EQ(rig.error, "");
    for (const char* c : {"$JASC,GPGGA,10", "$JASC,GNGSA,10", "$JASC,GPGST,10", "$JASC,GPGSV,10", "$JASC,GLGSV,10",
                          "$JASC,GPVTG,10", "$JASC,GPZDA,10", "$JASC,D1,10", "$JASC,HEHDT,10", "$JASC,HEROT,10",
                          "$JASC,PTSS1,10", "$JBIN,1,10", "$JBIN,94,10", "$JBIN,209,10"})
        rig.client.write(std::string(c) + "\r\n");
    const std::size_t from = rig.mark();
    for (const char* c : {"$JSHOW", "$JT", "$JI", "$JTAU,COG", "$JAIR", "$JFREQ", "$JFLASH,DIR", "$JATT,HTAU"})
        rig.say(c, 60);
    rig.run_for(300);
    const auto frames = scan_frames(rig.heard_since(from));
    ASSERT_GE(frames.size(), 50u);
    unsigned blocks = 0, records = 0, replies = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i];
        if (i + 1 == frames.size() && f.state == deviceMsgIncomplete)
            continue;  // the last may be on its way
        ASSERT_EQ(f.state, deviceMsgComplete) << i << ": " << f.bytes;
        ASSERT_NE(f.type, deviceMsgTrash) << f.bytes;
        blocks += f.type == deviceMsgBinary;
        records += f.type == deviceMsgTss;
        if (f.type != deviceMsgNmea)
            continue;
        vorn::nmeaFormat_t format(f.bytes.data(), static_cast<unsigned>(f.bytes.size()));
        EXPECT_TRUE(format.isValid()) << f.bytes;
        if (f.bytes.compare(0, 2, "$>") == 0 && f.bytes.compare(0, 4, "$>*3") != 0) {
            EXPECT_TRUE(typed_reply(f.bytes)) << f.bytes;
            ++replies;
        }
    }
    EXPECT_GE(blocks, 3u);
    EXPECT_GE(records, 1u);
    EXPECT_GE(replies, 15u);
}

TEST(HemisphereEmulatorStreams, AnswersOnALoopbackTcpPort)
{
    hemisphere_rig_t rig(plain, true);
    ASSERT_EQ(rig.error, "");
    EXPECT_NE(rig.ask("$JSHOW,THISPORT", "\n").find("$>JSHOW,THISPORT,PORTA*"), std::string::npos);
    EXPECT_GE(frames_after(rig, "$JASC,GPGGA,10", 300).size(), 3u);
}

// Each model's receiver starts at the speed the model ships with, the one
// the application's Open Port offers first for it (the Vector 115200 baud,
// the V500 19200; the plain receiver the family's 19200): the command-line
// emulator and a receiver in a test alike, on every port, and again after
// a reboot that drops a speed not saved.
TEST(HemisphereEmulatorStreams, EachModelStartsAtTheSpeedItShipsWith)
{
    const struct {
        const char* family;
        hemisphere_stateful_receiver_t::model_t model;
        unsigned baud;
    } models[] = {
        {"hemisphere", hemisphere_stateful_receiver_t::model_plain, 19200},
        {"vector", hemisphere_stateful_receiver_t::model_vector, 115200},
        {"v500", hemisphere_stateful_receiver_t::model_v500, 19200},
    };
    for (const auto& m : models) {
        SCOPED_TRACE(m.family);
        const std::string speed = std::to_string(m.baud);
        hobrak_test::emulator_process_t emu;
        ASSERT_TRUE(emu.start({"--family", m.family}));
        const std::string path = emu.line_after("pty ", 10000);
        ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path << "\n" << emu.stderr_text();
        hobrak_test::receiver_emulator_t line;
        ASSERT_EQ(line.open_pty(path), "");
        line.write("$JBAUD\r\n");
        EXPECT_TRUE(line.wait_received("$>JBAUD," + speed + ",PORTA*", 5000)) << line.received();
        EXPECT_EQ(emu.finish(5000, true), 0) << emu.stderr_text();

        hemisphere_rig_t rig(m.model);
        ASSERT_EQ(rig.error, "");
        EXPECT_EQ(rig.rx.baud(), m.baud);
        const std::string listing = rig.ask("$JSHOW", "BAUD," + speed + ",PORTC");
        for (const char* port : {"PORTA", "PORTB", "PORTC"})
            EXPECT_NE(listing.find("$>JSHOW,BAUD," + speed + "," + port), std::string::npos) << listing;
        rig.say("$JBAUD,4800,PORTB", 50);
        rig.say("$JBOOT", 50);
        ASSERT_TRUE(rig.wait_booted());
        EXPECT_NE(rig.ask("$JBAUD,PORTB", "$>JBAUD").find("$>JBAUD," + speed + ",PORTB*"), std::string::npos);
    }
}

// `receiver_emulator --family hemisphere` on its own pseudo-terminal: it
// answers, and its blocks carry the system clock's GPS time.
TEST(HemisphereEmulatorStreams, CommandLineEmulatorRunsOnTheRealClock)
{
    for (const char* family : {"hemisphere", "vector", "v500"}) {
        SCOPED_TRACE(family);
        hobrak_test::emulator_process_t emu;
        ASSERT_TRUE(emu.start({"--family", family}));
        const std::string path = emu.line_after("pty ", 10000);
        ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path << "\n" << emu.stderr_text();
        hobrak_test::receiver_emulator_t line;
        ASSERT_EQ(line.open_pty(path), "");
        line.write("$JSHOW,THISPORT\r\n");
        EXPECT_TRUE(line.wait_received("$>JSHOW,THISPORT,PORTA*", 5000)) << line.received();
        line.write("$JBIN,1,1\r\n");
        ASSERT_TRUE(line.wait_received("$BIN\x01\x00", 5000)) << line.received();
        line.wait_received("\r\n", 2000, line.received().find("$BIN"));
        const auto frames = scan_frames(line.received().substr(line.received().find("$BIN")));
        ASSERT_FALSE(frames.empty());
        deviceBinaryMsg_t b;
        b.decode(reinterpret_cast<const uint8*>(frames[0].bytes.data()), static_cast<unsigned>(frames[0].bytes.size()));
        const bin1Msg_t v(b);
        ASSERT_TRUE(v.isValid());
        unsigned week = 0, ms = 0;
        hobrak_test::gps_clock_now(week, ms);
        EXPECT_EQ(v.gpsWeek(), week);
        EXPECT_NEAR(v.gpsWeekSeconds(), ms / 1000.0, 30.0);
        EXPECT_EQ(emu.finish(5000, true), 0) << emu.stderr_text();
    }
    hobrak_test::emulator_process_t help;
    ASSERT_TRUE(help.start({"--help"}));
    EXPECT_NE(help.line_after("                      talks \"$J\"", 5000), "");
}

} // namespace hemisphere_stream_cases
