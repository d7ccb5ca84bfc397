// Settings save and load: what is stored, what a load replays and in which
// order, and the stored values that must not reach the receiver.

#include "bramlet_fixture.h"

#include <ZQConfig.h>

#include <algorithm>

using namespace bramlet_test;
using driver_test::has;

namespace {

using SettingsTest = fixture_t;

std::vector<std::string> keys(const ZQConfig& cfg)
{
    std::vector<std::string> k;
    for (const auto& e : cfg.entries())
        k.push_back(e.key);
    return k;
}

TEST_F(SettingsTest, SavesWhatTheReceiverReported)
{
    connect("PORTA");
    ZQConfig fresh;
    dev.settings_save(fresh);
    // nothing known yet: in particular no altitude aiding "never" that a
    // later load would replay over the receiver's own setting
    EXPECT_TRUE(fresh.empty()) << fresh.serialize();

    for (const char* r : {"$>JSHOW,MASK,10", "$>JSHOW,AGE,1800", "$>JSHOW,ALT,SATS,5", "$>JSHOW,BAUD,19200,PORTB",
                          "$>JSHOW,ASC,GPGSV,1.0,PORTB", "$>JSHOW,ASC,GPGGA,5.0,PORTB", "$>JSHOW,BIN,2,10,PORTB"})
        reply(r);
    reportEnd();
    ZQConfig cfg;
    dev.settings_save(cfg);
    std::string s;
    EXPECT_TRUE(cfg.get("elev_mask", s) && s == "10");
    EXPECT_TRUE(cfg.get("max_diff_age", s) && s == "1800");
    EXPECT_TRUE(cfg.get("altitude_aiding_mode", s));
    EXPECT_TRUE(cfg.get("port_cfg_baud_port_b", s) && s == "19200");
    EXPECT_TRUE(cfg.get("output_cfg_port_b_0_id", s) && s == "GPGGA");
    EXPECT_TRUE(cfg.get("output_cfg_port_b_1_id", s) && s == "GPGSV");
    EXPECT_TRUE(cfg.get("output_cfg_port_b_2_id", s) && s == "Bin2");
    EXPECT_FALSE(cfg.has("port_cfg_baud_port_a"));
}

// A list that shrank is stored shrunk: entries of an earlier, longer save
// would otherwise be replayed at the next start.
TEST_F(SettingsTest, OutputListsAreReplacedOnceReported)
{
    ZQConfig cfg;
    for (unsigned i = 0; i < 3; ++i) {
        const std::string p = "output_cfg_port_b_" + std::to_string(i) + "_";
        cfg.set(p + "id", "GPGS" + std::to_string(i));
        cfg.set(p + "rate", 1.0);
        cfg.set(p + "type", "ascii");
    }
    cfg.set("output_cfg_port_c_0_id", "GPZDA");
    cfg.set("output_cfg_port_c_0_rate", 1.0);
    cfg.set("output_cfg_port_c_0_type", "ascii");
    const ZQConfig before = cfg;

    // nothing reported since the start: the stored lists stay as they are
    connect("PORTA");
    dev.settings_save(cfg);
    EXPECT_EQ(keys(cfg), keys(before));

    reply("$>JSHOW,ASC,GPGGA,1.0,PORTB");
    // the report read halfway: the stored lists stay as they are
    dev.settings_save(cfg);
    EXPECT_EQ(keys(cfg), keys(before));
    reportEnd();
    dev.settings_save(cfg);
    std::string s;
    EXPECT_TRUE(cfg.get("output_cfg_port_b_0_id", s) && s == "GPGGA");
    EXPECT_FALSE(cfg.has("output_cfg_port_b_1_id"));
    EXPECT_FALSE(cfg.has("output_cfg_port_b_2_rate"));
    // port C reported nothing in the same report: its list is empty now
    EXPECT_FALSE(cfg.has("output_cfg_port_c_0_id"));

    // a new report asked for and not yet answered leaves the stored lists
    const ZQConfig reported = cfg;
    vh::queryMsg_t q;
    q.id = vh::MSG_OUTPUT_ASCII;
    request(q);
    dev.settings_save(cfg);
    EXPECT_EQ(keys(cfg), keys(reported));
}

// A load replays the stored settings in handler order, through the same
// checks as the application's requests.
TEST_F(SettingsTest, LoadReplaysInHandlerOrder)
{
    ZQConfig cfg;
    cfg.set("elev_mask", 7.0);
    cfg.set("max_diff_age", 60u);
    cfg.set("altitude_aiding_mode", "sat_count");
    cfg.set("altitude_aiding_sat_count", 4u);
    cfg.set("port_cfg_baud_port_a", 9600u);
    cfg.set("port_cfg_baud_port_b", 38400u);
    cfg.set("output_cfg_port_a_0_id", "GPGGA");
    cfg.set("output_cfg_port_a_0_rate", 1.0);
    cfg.set("output_cfg_port_a_0_type", "ascii");
    cfg.set("output_cfg_port_b_0_id", "GPGGA");
    cfg.set("output_cfg_port_b_0_rate", 1.0);
    cfg.set("output_cfg_port_b_0_type", "ascii");
    cfg.set("output_cfg_port_b_1_id", "Bin94");
    cfg.set("output_cfg_port_b_1_rate", 2.0);
    cfg.set("output_cfg_port_b_1_type", "binary");

    ZQConfig altCheck;
    altCheck.set("mode", "sat_count");
    vh::altitudeAidingConfig_t probe;
    const bool altWord = probe.loadCfg(cfg, "altitude_aiding_");

    connect("PORTA");
    out.clear_and_delete();
    EXPECT_TRUE(dev.settings_load(cfg, out));
    std::vector<std::string> want = {"$JMASK,7\r\n", "$JAGE,60\r\n"};
    if (altWord)
        want.push_back("$JALT,SATS,4\r\n");
    const std::vector<std::string> ports = {"$JBAUD,38400,PORTB,SAVE\r\n", "$JOFF,PORTB\r\n", "$JSHOW\r\n",
                                            "$JASC,GPGGA,1,PORTB\r\n",     "$JSHOW\r\n",      "$JBIN,94,2,PORTB\r\n",
                                            "$JSHOW\r\n"};
    want.insert(want.end(), ports.begin(), ports.end());
    // the groups the store does not hold (RAIM, excluded satellites, the
    // differential and RTCM 3 lists) send nothing
    EXPECT_EQ(driver_test::commands(out), want);

    // while the active port is unknown no port command goes out
    testDevice_t fresh(&ctl);
    vorn::msg_list_t l;
    fresh.init(l);
    l.clear_and_delete();
    fresh.settings_load(cfg, l);
    const auto c = driver_test::commands(l);
    l.clear_and_delete();
    EXPECT_TRUE(has(c, "$JMASK,7\r\n"));
    EXPECT_TRUE(has(c, "$JAGE,60\r\n"));
    for (const auto& cmd : c)
        EXPECT_TRUE(cmd.rfind("$JBAUD", 0) != 0 && cmd.rfind("$JOFF", 0) != 0 && cmd.rfind("$JASC", 0) != 0
                    && cmd.rfind("$JBIN", 0) != 0)
            << cmd;
}

// A store without values sends nothing at all: no group it never held is
// cleared or asked for, and the receiver is not told to save.
TEST_F(SettingsTest, EmptyStoreSendsNothing)
{
    connect("PORTA");
    acc::save_timer(dev).stop();
    for (unsigned q = 0; q < 100; ++q)
        dev.disableQuery(q);
    ZQConfig empty;
    out.clear_and_delete();
    EXPECT_TRUE(dev.settings_load(empty, out));
    EXPECT_EQ(driver_test::commands(out), std::vector<std::string>{});
    EXPECT_FALSE(acc::save_timer(dev).isActive());
    for (unsigned q = 0; q < 100; ++q)
        EXPECT_FALSE(dev.queryPending(q)) << q;
}

// A stored value that does not read (a flag that is no boolean, a word that
// names no source, type or mode, no output kind or binary message) is
// dropped and logged, never read as a default (false, the first mode) and
// sent; the store with a value it reads sends its command.
TEST_F(SettingsTest, StoredValuesThatDoNotReadAreDropped)
{
    struct case_t {
        std::vector<ConfigEntry> entries;
        const char* bad;      // the key given a word that names nothing
        const char* command;  // what the entries send, a command starting so
    };
    const auto flag = [](const char* key, const char* command) {
        return case_t{{{key, "true"}}, key, command};
    };
    const case_t cases[] = {
        flag("rtk_transmit_enabled", "$JRTK,5,1"),
        flag("diff_types_enabled_RTCM3", "$JDIFFX,INCLUDE,RTCM3"),
        flag("output_constellation_GPS", "$JDIFFX,GNSSOUT,GPS,YES"),
        flag("mode_tunnel", "$JMODE,TUNNEL,YES"),
        flag("signal_GPS", "$JSIGNAL,INCLUDE"),
        flag("gga_all_gnss", "$JNMEA,GGAALLGNSS,YES"),
        flag("sbas_auto_mode", "$JWAASPRN,AUTO"),
        flag("lband_sat_auto_mode", "$JFREQ,0"),
        flag("rtcm3_msg_enabled_1004", "$JRTCM3,INCLUDE,1004"),
        {{{"diff_source", "L-band"}, {"diff_type", "RTCM3"}}, "diff_source", "$JDIFF,LBAND"},
        {{{"diff_source", "L-band"}, {"diff_type", "RTCM3"}}, "diff_type", "$JDIFF,LBAND"},
        {{{"altitude_aiding_mode", "ellipsoidal"}, {"altitude_aiding_fixed_height", "12.5"}}, "altitude_aiding_mode",
         "$JALT,"},
        {{{"dynamic_mode_config_Mode", "Transit"}, {"dynamic_mode_config_Is Vector Device", "false"}},
         "dynamic_mode_config_Mode", "$JAIR,"},
        {{{"output_cfg_port_b_0_id", "GPGGA"}, {"output_cfg_port_b_0_rate", "1"}, {"output_cfg_port_b_0_type", "ascii"}},
         "output_cfg_port_b_0_type", "$JASC,GPGGA,1,PORTB"},
        {{{"output_cfg_port_b_0_id", "Bin1"}, {"output_cfg_port_b_0_rate", "1"}, {"output_cfg_port_b_0_type", "binary"}},
         "output_cfg_port_b_0_id", "$JBIN,1,1,PORTB"},
    };
    connect("PORTA");
    reply("$>JRTCM3,INCLUDE,1004");
    for (const case_t& c : cases) {
        for (const bool reads : {true, false}) {
            SCOPED_TRACE(std::string(c.bad) + (reads ? " read" : " not read"));
            ZQConfig cfg;
            for (const ConfigEntry& e : c.entries)
                cfg.setText(e.key, e.value);
            if (!reads)
                cfg.setText(c.bad, "no-such-word");
            ctl.lines.clear();
            out.clear_and_delete();
            dev.settings_load(cfg, out);
            const auto cmds = driver_test::commands(out);
            const bool sent = std::any_of(cmds.begin(), cmds.end(), [&](const std::string& cmd) {
                return cmd.rfind(c.command, 0) == 0;
            });
            EXPECT_EQ(sent, reads) << ::testing::PrintToString(cmds);
            if (!reads) {
                EXPECT_TRUE(cmds.empty()) << ::testing::PrintToString(cmds);
            }
            bool logged = false;
            for (const auto& [level, text] : ctl.lines)
                logged = logged
                    || text.find(std::string("stored setting ") + c.bad + " dropped: \"no-such-word\"") != std::string::npos;
            EXPECT_EQ(logged, !reads);
        }
    }
}

// Stored values that are no valid setting are skipped, not converted.
TEST_F(SettingsTest, StoredValuesOutOfRangeAreSkipped)
{
    struct case_t {
        const char* key;
        const char* value;
        const char* command;
    };
    const case_t cases[] = {
        {"elev_mask", "12.7", "$JMASK,12\r\n"}, {"elev_mask", "255", "$JMASK,255\r\n"},
        {"elev_mask", "nan", nullptr},          {"elev_mask", "inf", nullptr},
        {"elev_mask", "300", nullptr},          {"elev_mask", "-1", nullptr},
        {"elev_mask", "ten", nullptr},          {"max_diff_age", "x", nullptr},
        {"max_diff_age", "90", "$JAGE,90\r\n"},
        {"port_cfg_baud_port_b", "fast", nullptr},
        {"port_cfg_baud_port_b", "0", nullptr},
        {"port_cfg_baud_port_b", "9600", "$JBAUD,9600,PORTB,SAVE\r\n"},
        // the port's outputs are still switched off, the entry itself skipped
        {"output_cfg_port_b_0_id", "GPGGA\r\n$JRESET", "$JOFF,PORTB\r\n"},
    };
    connect("PORTA");
    for (const case_t& c : cases) {
        ZQConfig cfg;
        cfg.setText(c.key, c.value);
        if (std::string(c.key).rfind("output", 0) == 0) {
            cfg.set("output_cfg_port_b_0_rate", 1.0);
            cfg.set("output_cfg_port_b_0_type", "ascii");
        }
        out.clear_and_delete();
        dev.settings_load(cfg, out);
        std::vector<std::string> got;
        // the queries every load sends
        const std::vector<std::string> always = {"$JRAIM\r\n",         "$JDIFFX,INCLUDE\r\n", "$JDIFFX,EXCLUDE\r\n",
                                                 "$JDIFFX,GNSSOUT\r\n", "$JRTCM3,INCLUDE\r\n", "$JRTCM3,EXCLUDE\r\n"};
        for (const auto& cmd : driver_test::commands(out))
            if (std::find(always.begin(), always.end(), cmd) == always.end() && cmd.rfind("$JPRN", 0) != 0)
                got.push_back(cmd);
        for (const auto& cmd : got)
            EXPECT_EQ(cmd.find("$JRESET"), std::string::npos) << cmd;
        if (c.command && std::string(c.command) == "$JOFF,PORTB\r\n")
            EXPECT_EQ(got, (std::vector<std::string>{c.command, "$JSHOW\r\n"}));
        else if (c.command)
            EXPECT_EQ(got, std::vector<std::string>{c.command}) << c.key << "=" << c.value;
        else
            EXPECT_TRUE(got.empty()) << c.key << "=" << c.value << ": " << got[0];
    }
}

} // namespace
