// The stateful Hemisphere receiver through its pseudo-terminal: every
// command the driver sends is answered with the reply the formats library
// reads, a set is read back by the query, $JSAVE / $JBOOT / $JRESET keep
// and restore the settings, the flash drive, and the fault hooks.

#include "hemisphere_test_rig.h"

#include "hemisphere/jshow_msgs.h"
#include "hemisphere/simple_replies.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using hobrak_test::hemisphere_rig_t;
using hobrak_test::hemisphere_stateful_receiver_t;
using hobrak_test::scan_frames;
using hobrak_test::typed_reply;
using namespace hemisphere;

namespace hemisphere_emulator_cases {

constexpr auto plain = hemisphere_stateful_receiver_t::model_plain;
constexpr auto vector_model = hemisphere_stateful_receiver_t::model_vector;
constexpr auto v500_model = hemisphere_stateful_receiver_t::model_v500;

// The first complete sentence starting with prefix among the frames heard.
std::string sentence_of(const std::string& heard, const std::string& prefix)
{
    for (const auto& f : scan_frames(heard))
        if (f.type == deviceMsgNmea && f.state == deviceMsgComplete && f.bytes.compare(0, prefix.size(), prefix) == 0)
            return f.bytes;
    return {};
}

// Every command the driver core and its handlers send has an answer of the
// reply kind they register for.
TEST(HemisphereEmulator, EveryCommandIsAnsweredWithItsReplyKind)
{
    const struct {
        hemisphere_stateful_receiver_t::model_t model;
        const char* command;
        const char* reply;  // how the answer starts
        commandMsgType_t kind;
    } rows[] = {
        {plain, "$JSHOW,THISPORT", "$>JSHOW,THISPORT,PORTA", typeJshowThisPort},
        {plain, "$JSHOW,CONF", "$>JSHOW,CONF,", typeJshowConf},
        {plain, "$JSHOW", "$>JSHOW,MASK,5", typeJshowMask},
        {plain, "$JSHOW", "$>JSHOW,AGE,1800", typeJshowAge},
        {plain, "$JSHOW", "$>JSHOW,ALT,NEVER", typeJshowAlt},
        {plain, "$JSHOW", "$>JSHOW,BAUD,19200,PORTB", typeJshowBaud},
        {plain, "$JBAUD,PORTB", "$>JBAUD,19200,PORTB", typeJbaud},
        {plain, "$JT", "$>JT,", typeJt},
        {plain, "$JI", "$>JI,", typeJi},
        {plain, "$JSYSVER", "$>JSYSVER,5", typeJsysver},
        {plain, "$JRELAY,PORTC,$JVERSION", "$>JVERSION,", typeJversion},
        {plain, "$JTAU,COG", "$>JTAU,COG,", typeJtau},
        {plain, "$JTAU,SPEED", "$>JTAU,SPEED,", typeJtau},
        {plain, "$JRAIM", "$>JRAIM,10,5,1", typeJraim},
        {plain, "$JNMEA,BDSOFFSET", "$>JNMEA,BDSOFFSET,0", typeJnmeaBdsOffset},
        {plain, "$JNMEA,GGAALLGNSS", "$>JNMEA,GGAALLGNSS,NO", typeJnmeaGgaAllGnss},
        {plain, "$JNMEA,PRECISION", "$>JNMEA,PRECISION,", typeJnmeaPrecision},
        {plain, "$JQUERY,GUIDE", "$JQUERY,GUIDE,YES", typeJquery},
        {plain, "$JMODE,BASE", "$>JMODE,BASE,NO", typeJmode},
        {plain, "$JMODE,SURETRACK", "$>JMODE,SURETRACK,YES", typeJmode},
        {plain, "$JAIR", "$>JAIR,AUTO,NORM", typeJair},
        {plain, "$JSMOOTH", "$>JSMOOTH,DEFAULT900,900", typeJsmooth},
        {plain, "$JSIGNAL,INCLUDE", "$>JSIGNAL,INCLUDE,", typeJsignal},
        {plain, "$JFREQ", "$>JLBEAM,SENT", typeJlbeamSelectedSat},
        {plain, "$JLBEAM", "$>JLBEAM,1545", typeJlbeamSatInfo},
        {plain, "$JFLASH,NOTIFY,CONNECT,1", "$>JFLASH,CONNECTED", typeJflashConnected},
        {plain, "$JFLASH,QUERYCONNECT", "$>JFLASH,CONNECTED", typeJflashConnected},
        {plain, "$JFLASH,FREESPACE", "$>JFLASH,FREESPACE,", typeJflashFreeSpace},
        {plain, "$JFLASH,DIR", "$>JFLASH,LOG0001.BIN", typeJflashDirFilename},
        {plain, "$JFLASH,FILE,NAME", "$>JFLASH,NO FILE OPEN", typeJflashNoFileOpen},
        {plain, "$JDIFF", "$>JDIFF,SBAS", typeJdiff},
        {plain, "$JWAASPRN", "$>JWAASPRN,AUTO", typeJwaasprn},
        {plain, "$JDIFFX,AVAILABLE", "$>JDIFFX,AVAILABLE,", typeJdiffxAvailable},
        {plain, "$JDIFFX,GNSSOUT", "$>JDIFFX,GNSSOUT,", typeJdiffxGnssOut},
        {plain, "$JRTCM3,INCLUDE", "$>JRTCM3,INCLUDE,", typeJrtcm3Include},
        {plain, "$JRTK,1", "$>JRTK,1,", typeJrtk1},
        {plain, "$JPRN,EXCLUDE", "$>JPRN,EXCLUDE,", typeJprn},
        {vector_model, "$JATT,HTAU", "$>JATT,HTAU,", typeJattHTau},
        {vector_model, "$JATT,GYROAID", "$>JATT,GYROAID,NO", typeJattGyroAid},
        {vector_model, "$JATT,MSEP", "$>JATT,MSEP,", typeJattMsep},
        {vector_model, "$JATT,CSEP", "$>JATT,CSEP,", typeJattCsep},
        {vector_model, "$JATT,EXACT", "$>JATT,EXACT,NO", typeJattExact},
        {vector_model, "$JATT,FLIPBRD", "$>JATT,FLIPBRD,NO", typeJattFlipBrd},
        {vector_model, "$JATT,HIGHMP", "$>JATT,HIGHMP,NO", typeJattHighMp},
        {vector_model, "$JATT,LEVEL", "$>JATT,LEVEL,NO", typeJattLevel},
        {vector_model, "$JATT,MOVEBAS", "$>JATT,MOVEBAS,NO", typeJattMoveBas},
        {vector_model, "$JATT,NEGTILT", "$>JATT,NEGTILT,NO", typeJattNegTilt},
        {vector_model, "$JATT,TILTAID", "$>JATT,TILTAID,NO", typeJattTiltAid},
        {vector_model, "$JATT,ROLL", "$>JATT,ROLL,NO", typeJattRoll},
        {vector_model, "$JATT,NMEAHE", "$>JATT,NMEAHE,NO", typeJattNmeaHe},
        {vector_model, "$JATT,HBIAS", "$>JATT,HBIAS,", typeJattHBias},
        {vector_model, "$JATT,PBIAS", "$>JATT,PBIAS,", typeJattPBias},
        {vector_model, "$JATT,HRTAU", "$>JATT,HRTAU,", typeJattHrTau},
        {v500_model, "$JATT,PTAU", "$>JATT,PTAU,", typeJattPTau},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        hemisphere_rig_t rig(row.model);
        ASSERT_EQ(rig.error, "");
        const std::string heard = rig.ask(row.command, row.reply);
        const std::string reply = sentence_of(heard, row.reply);
        ASSERT_FALSE(reply.empty()) << heard;
        const auto typed = typed_reply(reply);
        ASSERT_TRUE(typed) << reply;
        EXPECT_EQ(typed->commandMsgType(), row.kind) << reply;
    }
}

// The driver's start in one burst, as the core and its handlers send it:
// every reply kind they wait for arrives, and the outputs they switch on
// stream.
TEST(HemisphereEmulator, DriverStartIsAnsweredWhole)
{
    std::vector<std::string> start = {"$JOFF", "$JSHOW,THISPORT", "$JNMEA,BDSOFFSET,0"};
    for (const char* id : {"GAGSV", "GBGSV", "GLGSV", "GNGGA", "GNGSA", "GPGST", "GPGSV", "GPVTG", "GPZDA"})
        start.push_back(std::string("$JASC,") + id + ",1");
    for (const char* c : {"$JT", "$JI", "$JSYSVER", "$JRELAY,PORTC,$MENUREPLY,A", "$JRELAY,PORTC,$JVERSION",
                          "$JSHOW", "$JBIN,94,1", "$JBIN,1,1", "$JBIN,209,1", "$JTAU,COG", "$JTAU,SPEED", "$JRAIM",
                          "$JNMEA,BDSOFFSET", "$JNMEA,GGAALLGNSS", "$JNMEA,PRECISION", "$JQUERY,GUIDE",
                          "$JFLASH,NOTIFY,CONNECT,1", "$JFLASH,QUERYCONNECT", "$JMODE,TUNNEL", "$JMODE,GPSONLY,NO",
                          "$JMODE,BASE,YES", "$JASC,D1,1", "$JLBEAM", "$JFREQ", "$JSIGNAL,INCLUDE", "$JAIR",
                          "$JSMOOTH"})
        start.push_back(c);
    hemisphere_rig_t rig(vector_model);
    ASSERT_EQ(rig.error, "");
    std::string burst;
    for (const auto& c : start)
        burst += c + "\r\n";
    const std::size_t from = rig.mark();
    rig.client.write(burst);
    rig.serve_until([&] { return rig.heard_since(from).find("$>JSMOOTH") != std::string::npos; }, 3000);
    rig.run_for(300);
    std::set<int> kinds;
    std::set<std::string> streamed;
    for (const auto& f : scan_frames(rig.heard_since(from))) {
        if (f.state != deviceMsgComplete)
            continue;
        if (f.type == deviceMsgBinary)
            streamed.insert("BIN" + std::to_string(static_cast<unsigned char>(f.bytes[4])));
        if (f.type != deviceMsgNmea)
            continue;
        if (const auto r = typed_reply(f.bytes))
            kinds.insert(r->commandMsgType());
        else
            streamed.insert(f.bytes.substr(1, 5));
    }
    for (const commandMsgType_t k :
         {typeJshowThisPort, typeJt, typeJi, typeJsysver, typeJversion, typeJshowMask, typeJshowAge, typeJshowAsc,
          typeJtau, typeJraim, typeJnmeaBdsOffset, typeJnmeaGgaAllGnss, typeJnmeaPrecision, typeJquery,
          typeJflashConnected, typeJmode, typeJlbeamSatInfo, typeJlbeamSelectedSat, typeJsignal, typeJair, typeJsmooth,
          typeRd1})
        EXPECT_EQ(kinds.count(k), 1u) << k;
    for (const char* s : {"GNGGA", "GNGSA", "GPGST", "GPGSV", "GLGSV", "GAGSV", "GBGSV", "GPVTG", "GPZDA", "BIN1",
                          "BIN94", "BIN209"})
        EXPECT_EQ(streamed.count(s), 1u) << s;
    EXPECT_EQ(*rig.rx.setting("JMODE,BASE"), "YES");
}

// A set is answered and read back by the query; the setting's value is the
// one the command carried.
TEST(HemisphereEmulator, SetThenQueryReturnsTheNewValue)
{
    const struct {
        hemisphere_stateful_receiver_t::model_t model;
        const char* set;
        const char* query;
        const char* answer;  // the query's answer
        const char* key;     // the receiver's setting
        const char* value;
    } rows[] = {
        {plain, "$JTAU,COG,2.000000", "$JTAU,COG", "$>JTAU,COG,2.000000*", "JTAU,COG", "2.000000"},
        {plain, "$JTAU,SPEED,0.500000", "$JTAU,SPEED", "$>JTAU,SPEED,0.500000*", "JTAU,SPEED", "0.500000"},
        {plain, "$JNMEA,GGAALLGNSS,YES", "$JNMEA,GGAALLGNSS", "$>JNMEA,GGAALLGNSS,YES*", "JNMEA,GGAALLGNSS", "YES"},
        {plain, "$JNMEA,PRECISION,7", "$JNMEA,PRECISION", "$>JNMEA,PRECISION,7*", "JNMEA,PRECISION", "7"},
        {plain, "$JMODE,TUNNEL,YES", "$JMODE,TUNNEL", "$>JMODE,TUNNEL,YES*", "JMODE,TUNNEL", "YES"},
        {plain, "$JMODE,SURETRACK,NO", "$JMODE,SURETRACK", "$>JMODE,SURETRACK,NO*", "JMODE,SURETRACK", "NO"},
        {plain, "$JAIR,LOW", "$JAIR", "$>JAIR,MAN,LOW*", "JAIR", "MAN,LOW"},
        {plain, "$JAIR,AUTO", "$JAIR", "$>JAIR,AUTO,NORM*", "JAIR", "AUTO,NORM"},
        {plain, "$JSMOOTH,LONG900", "$JSMOOTH", "$>JSMOOTH,LONG900,900*", "JSMOOTH", "LONG900,900"},
        {plain, "$JSMOOTH,SHORT300", "$JSMOOTH", "$>JSMOOTH,SHORT300,300*", "JSMOOTH", "SHORT300,300"},
        {plain, "$JRAIM,10.000000,,0.100000", "$JRAIM", "$>JRAIM,10.000000,5,0.100000*", "JRAIM",
         "10.000000,5,0.100000"},
        {plain, "$JMASK,10", "$JSHOW,MASK", "$>JSHOW,MASK,10*", "JMASK", "10"},
        {plain, "$JAGE,30", "$JSHOW", "$>JSHOW,AGE,30*", "JAGE", "30"},
        {plain, "$JALT,SATS,4", "$JSHOW,ALT", "$>JSHOW,ALT,SATS,4*", "JALT", "SATS,4"},
        {plain, "$JALT,ALWAYS,12.500000,GEOID", "$JSHOW,ALT", "$>JSHOW,ALT,ALWAYS_G,12.500000*", "JALT",
         "ALWAYS_G,12.500000"},
        {plain, "$JMASK,12", "$JSHOW,CONF", "$>JSHOW,CONF,N,0.0,10.0,12,", "JMASK", "12"},
        {plain, "$JBAUD,38400,PORTB,SAVE", "$JBAUD,PORTB", "$>JBAUD,38400,PORTB*", "BAUD,PORTB", "38400"},
        {plain, "$JASC,GPGGA,1,PORTB", "$JSHOW", "$>JSHOW,ASC,GPGGA,1,PORTB*", "ASC,PORTB,GPGGA", "1"},
        {plain, "$JBIN,209,0.2,PORTC", "$JSHOW", "$>JSHOW,BIN,209,0.2,PORTC*", "BIN,PORTC,209", "0.2"},
        {plain, "$JSIGNAL,EXCLUDE,G1,G2", "$JSIGNAL,INCLUDE", "$>JSIGNAL,INCLUDE,L1CA,L2P,B1,B2,E1BC,E5B*",
         "JSIGNAL,INCLUDE", "L1CA,L2P,B1,B2,E1BC,E5B"},
        {plain, "$JSIGNAL,INCLUDE,L5", "$JSIGNAL,EXCLUDE", "$>JSIGNAL,EXCLUDE,L1P,L2C,QZSL1CA,QZSL2C,B3,E5A*",
         "JSIGNAL,INCLUDE", "L1CA,L2P,L5,G1,G2,B1,B2,E1BC,E5B"},
        {plain, "$JFREQ,1539882.500000,1200", "$JFREQ", "$>JLBEAM,SENT 1539.8825,USED 1539.8825,BAUD 1200,GEO 25*", "JFREQ",
         "1539882.500000,1200"},
        {plain, "$JDIFF,BEACON", "$JDIFF", "$>JDIFF,BEACON*", "JDIFF", "BEACON"},
        {plain, "$JRTK,28,7", "$JRTK,28", "$>JRTK,28,7*", "JRTK,28", "7"},
        {vector_model, "$JATT,HTAU,10.000000", "$JATT,HTAU", "$>JATT,HTAU,10.000000*", "JATT,HTAU", "10.000000"},
        {vector_model, "$JATT,GYROAID,YES", "$JATT,GYROAID", "$>JATT,GYROAID,YES*", "JATT,GYROAID", "YES"},
        {vector_model, "$JATT,HBIAS,-5.729578", "$JATT,HBIAS", "$>JATT,HBIAS,-5.729578*", "JATT,HBIAS", "-5.729578"},
        {v500_model, "$JATT,MSEP,1.250000", "$JATT,MSEP", "$>JATT,MSEP,1.250000*", "JATT,MSEP", "1.250000"},
        {plain, "$JPRN,EXCLUDE,GPS,12,5", "$JPRN,EXCLUDE", "$>JPRN,EXCLUDE,GPS,5,12,GLO,NONE*", "JPRN,EXCLUDE",
         "GPS,5,12,GLO,NONE"},
        {plain, "$JPRN,EXCLUDE,GPS,NONE,GLO,3", "$JPRN,EXCLUDE", "$>JPRN,EXCLUDE,GPS,NONE,GLO,3*", "JPRN,EXCLUDE",
         "GPS,NONE,GLO,3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        hemisphere_rig_t rig(row.model);
        ASSERT_EQ(rig.error, "");
        rig.say(row.set, 100);
        const std::string heard = rig.ask(row.query, row.answer);
        EXPECT_NE(heard.find(row.answer), std::string::npos) << heard;
        const std::string* value = rig.rx.setting(row.key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, row.value);
    }
}

// The typed replies read the values the receiver keeps.
TEST(HemisphereEmulator, RepliesReadBackThroughTheLibrary)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    rig.say("$JTAU,COG,15.000000");
    const auto tau = typed_reply(sentence_of(rig.ask("$JTAU,COG", "$>JTAU"), "$>JTAU"));
    ASSERT_TRUE(tau);
    double interval = 0;
    ASSERT_TRUE(static_cast<const jtauMsg_t&>(*tau).decodeInterval(interval));
    EXPECT_DOUBLE_EQ(interval, 15.0);

    rig.say("$JMASK,17");
    const auto conf = typed_reply(sentence_of(rig.ask("$JSHOW,CONF", "$>JSHOW,CONF"), "$>JSHOW,CONF"));
    ASSERT_TRUE(conf);
    unsigned mask = 0, age = 0;
    ASSERT_TRUE(static_cast<const jshowConfMsg_t&>(*conf).decodeElevationMask(mask));
    ASSERT_TRUE(static_cast<const jshowConfMsg_t&>(*conf).decodeMaxDiffAge(age));
    EXPECT_EQ(mask, 17u);
    EXPECT_EQ(age, 1800u);
}

// $JSAVE stores the settings; $JBOOT reboots to the stored ones, $JRESET to
// the factory settings (which it stores). While rebooting it answers
// nothing.
TEST(HemisphereEmulator, SaveRebootAndResetKeepAndRestoreTheSettings)
{
    const struct {
        const char* name;
        std::vector<std::string> commands;
        const char* query;
        const char* answer;
    } rows[] = {
        {"saved setting survives a reboot", {"$JMODE,TUNNEL,YES", "$JSAVE", "$JBOOT"}, "$JMODE,TUNNEL",
         "$>JMODE,TUNNEL,YES*"},
        {"unsaved setting is lost at a reboot", {"$JMODE,TUNNEL,YES", "$JBOOT"}, "$JMODE,TUNNEL", "$>JMODE,TUNNEL,NO*"},
        {"a later change is lost, the saved one stays", {"$JTAU,COG,3.0", "$JSAVE", "$JTAU,COG,9.0", "$JBOOT,OMNI"},
         "$JTAU,COG", "$>JTAU,COG,3.0*"},
        {"reset restores the factory settings", {"$JMODE,TUNNEL,YES", "$JSAVE", "$JRESET"}, "$JMODE,TUNNEL",
         "$>JMODE,TUNNEL,NO*"},
        {"reset stores the factory settings", {"$JMODE,TUNNEL,YES", "$JSAVE", "$JRESET", "$JBOOT"}, "$JMODE,TUNNEL",
         "$>JMODE,TUNNEL,NO*"},
        {"saved output survives a reboot", {"$JASC,GPZDA,1,PORTB", "$JSAVE", "$JBOOT"}, "$JSHOW",
         "$>JSHOW,ASC,GPZDA,1,PORTB*"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        const unsigned reboots = rig.rx.reboots();
        unsigned rebooting_commands = 0;
        for (const auto& c : row.commands) {
            const bool reboots_now = c.rfind("$JBOOT", 0) == 0 || c == "$JRESET";
            rebooting_commands += reboots_now;
            const std::string heard = rig.say(c, 50);
            if (c == "$JSAVE") {
                EXPECT_NE(heard.find("$>Save Complete"), std::string::npos) << heard;
            }
            if (reboots_now) {
                ASSERT_TRUE(rig.wait_booted());
            }
        }
        EXPECT_EQ(rig.rx.reboots(), reboots + rebooting_commands);
        ASSERT_TRUE(rig.wait_booted());
        const std::string heard = rig.ask(row.query, row.answer);
        EXPECT_NE(heard.find(row.answer), std::string::npos) << heard;
    }
}

TEST(HemisphereEmulator, RebootingReceiverHearsNothing)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    rig.say("$JASC,GPGGA,10", 100);
    rig.client.write("$JBOOT\r\n$JT\r\n");
    rig.rx.serve(50);
    ASSERT_TRUE(rig.rx.rebooting());
    const std::size_t from = rig.mark();
    rig.serve_until([&] { return !rig.rx.rebooting(); }, 3000);
    EXPECT_EQ(rig.heard_since(from).find("$>JT"), std::string::npos);
    EXPECT_EQ(rig.heard_since(from).find("$GPGGA"), std::string::npos) << "streams through a reboot";
    // afterwards it answers again, and the unsaved output is gone
    EXPECT_NE(rig.ask("$JT", "$>JT").find("$>JT,"), std::string::npos);
    EXPECT_EQ(rig.rx.ascii_rate("GPGGA"), 0.0);
}

// The drive: plugged or not, opening, closing and listing files, the news
// of plugging when asked for it.
TEST(HemisphereEmulator, FlashDriveAnswersFromItsOwnState)
{
    const struct {
        const char* name;
        bool plugged;
        std::vector<std::string> before;
        const char* command;
        const char* answer;
        commandMsgType_t kind;
    } rows[] = {
        {"unplugged", false, {}, "$JFLASH,QUERYCONNECT", "$>JFLASH,DISCONNECTED*", typeJflashDisconnected},
        {"unplugged drive has no space", false, {}, "$JFLASH,FREESPACE", "$>JFLASH,DISCONNECTED*",
         typeJflashDisconnected},
        {"plugged", true, {}, "$JFLASH,QUERYCONNECT", "$>JFLASH,CONNECTED*", typeJflashConnected},
        {"open a named file", true, {}, "$JFLASH,FILE,NAME,LOG01.BIN,APPEND", "$>JFLASH,OPEN mass_storage:\\LOG01.BIN*",
         typeJflashFileOpened},
        {"the open file", true, {"$JFLASH,FILE,NAME,LOG01.BIN"}, "$JFLASH,FILE,NAME",
         "$>JFLASH,mass_storage:\\LOG01.BIN*", typeJflashOpenFilename},
        {"open a file the receiver names", true, {}, "$JFLASH,FILE,OPEN", "$>JFLASH,OPEN mass_storage:\\LOG0002.BIN*",
         typeJflashFileOpened},
        {"close it", true, {"$JFLASH,FILE,OPEN"}, "$JFLASH,FILE,CLOSE", "$>JFLASH,CLOSE mass_storage:\\LOG0002.BIN*",
         typeJflashFileClosed},
        {"close with none open", true, {}, "$JFLASH,FILE,CLOSE", "$>JFLASH,NO FILE OPEN*", typeJflashNoFileOpen},
        {"a new file is listed", true, {"$JFLASH,FILE,NAME,TRIP.LOG"}, "$JFLASH,DIR", "$>JFLASH,TRIP.LOG*",
         typeJflashDirFilename},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        rig.rx.plug_drive(row.plugged);
        for (const auto& c : row.before)
            rig.say(c, 50);
        const std::string heard = rig.ask(row.command, row.answer);
        const std::string answer = row.answer;
        const std::string reply = sentence_of(heard, answer.substr(0, answer.size() - 1));
        ASSERT_FALSE(reply.empty()) << heard;
        const auto typed = typed_reply(reply);
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed->commandMsgType(), row.kind);
    }
}

TEST(HemisphereEmulator, FlashDriveTellsOfPluggingWhenAsked)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    // not asked: no news
    std::size_t from = rig.mark();
    rig.rx.plug_drive(false);
    rig.rx.plug_drive(true);
    rig.run_for(100);
    EXPECT_EQ(rig.heard_since(from), "");
    rig.say("$JFLASH,NOTIFY,CONNECT,1", 50);
    from = rig.mark();
    rig.rx.plug_drive(false);
    rig.serve_until([&] { return rig.heard_since(from).find("DISCONNECTED") != std::string::npos; }, 2000);
    EXPECT_NE(rig.heard_since(from).find("$>JFLASH,DISCONNECTED*"), std::string::npos) << rig.heard_since(from);
    from = rig.mark();
    rig.rx.plug_drive(true);
    rig.serve_until([&] { return rig.heard_since(from).find("CONNECTED") != std::string::npos; }, 2000);
    EXPECT_NE(rig.heard_since(from).find("$>JFLASH,CONNECTED*"), std::string::npos) << rig.heard_since(from);
}

// ---- fault hooks ----

TEST(HemisphereEmulator, SilentWordGoesUnansweredOthersAreAnswered)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    rig.rx.silence_word("JTAU");
    EXPECT_EQ(rig.say("$JTAU,COG,4.0", 300), "");
    EXPECT_EQ(rig.say("$JTAU,COG", 300), "");
    EXPECT_NE(rig.ask("$JT", "$>JT").find("$>JT,"), std::string::npos);
    EXPECT_EQ(*rig.rx.setting("JTAU,COG"), "0.00") << "a silent word is not heard at all";
    rig.rx.answer_word("JTAU");
    EXPECT_NE(rig.ask("$JTAU,COG", "$>JTAU").find("$>JTAU,COG,0.00*"), std::string::npos);
}

TEST(HemisphereEmulator, RefusedSettingIsAnsweredFailedAndKeepsTheValue)
{
    const struct {
        const char* set;
        const char* answer;
        const char* key;
        const char* kept;
    } rows[] = {
        {"$JMODE,TUNNEL,YES", "$>JMODE,TUNNEL,FAILED,NOT ALLOWED*", "JMODE,TUNNEL", "NO"},
        {"$JRTK,28,7", "$>JRTK,28,FAILED,NOT ALLOWED*", "JRTK,28", "0"},
        {"$JAIR,HIGH", "$>JAIR,FAILED,NOT ALLOWED*", "JAIR", "AUTO,NORM"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        const std::string word = std::string(row.set).substr(1, std::string(row.set).find(',') - 1);
        rig.rx.refuse(word);
        EXPECT_NE(rig.ask(row.set, "FAILED").find(row.answer), std::string::npos);
        EXPECT_EQ(*rig.rx.setting(row.key), row.kept);
    }
    // a refused word's query is still answered
    hemisphere_rig_t rig;
    rig.rx.refuse("JMODE");
    EXPECT_NE(rig.ask("$JMODE,TUNNEL", "$>JMODE").find("$>JMODE,TUNNEL,NO*"), std::string::npos);
}

// Values a word does not take are refused and leave the setting; a list
// command naming one constellation leaves the other's list.
TEST(HemisphereEmulator, AttitudeAndExcludedSatelliteRules)
{
    const struct {
        hemisphere_stateful_receiver_t::model_t model;
        std::vector<const char*> commands;
        const char* answer;  // the last command's answer
        const char* key;
        const char* value;
    } rows[] = {
        {vector_model, {"$JATT,CSEP,1.0"}, "$>JATT,CSEP,FAILED", "JATT,CSEP", "0.499"},
        {vector_model, {"$JATT,HTAU,nan"}, "$>JATT,HTAU,FAILED", "JATT,HTAU", "2.0"},
        {vector_model, {"$JATT,HBIAS,inf"}, "$>JATT,HBIAS,FAILED", "JATT,HBIAS", "0.0"},
        {v500_model, {"$JATT,MSEP,1.5x"}, "$>JATT,MSEP,FAILED", "JATT,MSEP", "0.500"},
        {vector_model, {"$JATT,EXACT,MAYBE"}, "$>JATT,EXACT,FAILED", "JATT,EXACT", "NO"},
        {plain, {"$JPRN,EXCLUDE,GPS,x"}, "$>JPRN,EXCLUDE,FAILED", "JPRN,EXCLUDE", "GPS,NONE,GLO,NONE"},
        {plain, {"$JPRN,EXCLUDE,GPS,3,GLO,4", "$JPRN,EXCLUDE,GPS,NONE"}, "$>JPRN,EXCLUDE,GPS,NONE,GLO,4*",
         "JPRN,EXCLUDE", "GPS,NONE,GLO,4"},
        {plain, {"$JPRN,EXCLUDE,GPS,3,GLO,4", "$JPRN,EXCLUDE,GLO,7,2"}, "$>JPRN,EXCLUDE,GPS,3,GLO,2,7*",
         "JPRN,EXCLUDE", "GPS,3,GLO,2,7"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.commands.back());
        hemisphere_rig_t rig(row.model);
        ASSERT_EQ(rig.error, "");
        for (std::size_t i = 0; i + 1 < row.commands.size(); ++i)
            rig.say(row.commands[i]);
        EXPECT_NE(rig.ask(row.commands.back(), row.answer).find(row.answer), std::string::npos);
        const std::string* value = rig.rx.setting(row.key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, row.value);
    }
    // a forced search or calibration is heard and counted, no setting kept
    hemisphere_rig_t rig(vector_model);
    ASSERT_EQ(rig.error, "");
    rig.say("$JATT,SEARCH");
    rig.say("$JATT,TILTCAL");
    rig.say("$JATT,SEARCH");
    EXPECT_EQ(rig.rx.forced("SEARCH"), 2u);
    EXPECT_EQ(rig.rx.forced("TILTCAL"), 1u);
    EXPECT_EQ(rig.rx.setting("JATT,SEARCH"), nullptr);
    // the plain receiver has no heading settings
    hemisphere_rig_t plain_rig;
    ASSERT_EQ(plain_rig.error, "");
    plain_rig.say("$JATT,HTAU,3.0");
    EXPECT_EQ(plain_rig.rx.setting("JATT,HTAU"), nullptr);
}

TEST(HemisphereEmulator, UnknownReplyWordOnceThenTheRealOne)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    rig.rx.unknown_word_next_reply();
    const std::string odd = sentence_of(rig.ask("$JTAU,COG", "\n"), "$>");
    ASSERT_EQ(odd.rfind("$>JXYZZY,COG,", 0), 0u) << odd;
    EXPECT_FALSE(typed_reply(odd)) << "the library knows no such reply";
    const std::string next = sentence_of(rig.ask("$JTAU,COG", "\n"), "$>");
    ASSERT_TRUE(typed_reply(next)) << next;
    EXPECT_EQ(typed_reply(next)->commandMsgType(), typeJtau);
}

TEST(HemisphereEmulator, TrashBetweenFramesLeavesTheFramesWhole)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    rig.rx.trash_between_frames(true);
    const std::string heard = rig.ask("$JSHOW", "$>JSHOW,AGE");
    unsigned trash = 0, replies = 0;
    for (const auto& f : scan_frames(heard)) {
        if (f.type == deviceMsgNmea && f.state == deviceMsgComplete)
            replies += static_cast<bool>(typed_reply(f.bytes));
        else
            ++trash;
    }
    EXPECT_GE(trash, 5u);
    EXPECT_EQ(replies, 10u) << heard;
}

TEST(HemisphereEmulator, BadChecksumSpoilsOneBlockOnly)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    rig.rx.bad_checksum_next_bin();
    const std::size_t from = rig.mark();
    rig.say("$JBIN,1,5", 50);
    rig.serve_until([&] { return rig.heard_since(from).size() > 4 * 64; }, 3000);
    std::vector<bool> valid;
    for (const auto& f : scan_frames(rig.heard_since(from))) {
        if (f.bytes.compare(0, 4, "$BIN") != 0)
            continue;
        valid.push_back(f.type == deviceMsgBinary && f.state == deviceMsgComplete);
    }
    ASSERT_GE(valid.size(), 3u);
    EXPECT_FALSE(valid[0]) << "the first block fails its checksum";
    for (std::size_t i = 1; i < valid.size() - 1; ++i)
        EXPECT_TRUE(valid[i]) << i;
}

// The next frame leaves in two writes: a reader in between sees an
// incomplete frame, then the whole. The second half is held until the reader
// has seen the first, so the case does not depend on thread timing.
TEST(HemisphereEmulator, CutFrameArrivesInTwoWrites)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    rig.rx.cut_next_frame({}, true);
    rig.client.write("$JSHOW,THISPORT\r\n");
    const std::string whole = "$>JSHOW,THISPORT,PORTA*30\r\n";
    ASSERT_TRUE(rig.serve_until([&] { return rig.rx.cut_waiting(); }, 3000)) << rig.rx.received();
    ASSERT_TRUE(rig.serve_until([&] { return rig.client.received().size() >= whole.size() / 2; }, 3000));
    rig.run_for(50);
    const std::string first = rig.client.received();
    EXPECT_EQ(first, whole.substr(0, whole.size() / 2));
    const auto frames = scan_frames(first);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].state, deviceMsgIncomplete);

    rig.rx.release_cut();
    rig.serve_until([&] { return rig.client.received().find('\n') != std::string::npos; }, 3000);
    EXPECT_EQ(rig.client.received(), whole);
}

} // namespace hemisphere_emulator_cases

// A manual L-band frequency is given in kHz: one in MHz (as "$>JLBEAM"
// prints it), out of the band, not a number, or without a bit rate the
// receiver knows is refused, and the selection stays as it was.
TEST(HemisphereEmulator, BadFrequencyIsRefusedAndKeepsTheSelection)
{
    for (const char* set : {"$JFREQ,1545.53,1200", "$JFREQ,1545530.000000", "$JFREQ,1545530.000000,1201",
                            "$JFREQ,9999999,1200", "$JFREQ,15455x0,1200", "$JFREQ,-1545530,1200"}) {
        SCOPED_TRACE(set);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        EXPECT_NE(rig.ask(set, "FAILED").find("$>JFREQ,FAILED,INVALID FREQUENCY*"), std::string::npos);
        EXPECT_EQ(*rig.rx.setting("JFREQ"), "AUTO");
        EXPECT_NE(rig.ask("$JFREQ", "$>JLBEAM").find("SENT 1545.5300,USED 1545.5300,BAUD 1200,GEO -98,AUTO"),
                  std::string::npos);
    }
}
