// The misket device driven directly, with a controller that keeps what the
// device hands it: link set-up, records after the GPS-to-UTC parameters,
// the datum request, held requests, settings and random input.

#include "device_fixture.h"
#include "profile_change_checks.h"
#include "raw_log_drop_checks.h"
#include "raw_log_every_secret.h"

#include "vorn/data_nav.h"
#include "vorn/msg_codec.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <cstring>

#include "vorn/feedback.h"
#include <unistd.h>

namespace {

using namespace misket_test;
using fixtures::bytes;

// The link set-up is one exchange: init writes a single ping, and the receiver's answer names the
// port it was reached on. Until that answer comes general alarm 0 stands and no set-up goes out,
// since the set-up depends on which port is the active one.
TEST_F(device_fixture, InitPingsAndThePingReplyConnectsAndSetsUpTheActivePort)
{
    dev.init(out);
    EXPECT_EQ(commands(out), std::vector<std::string>{"[PING]\r\n"});
    EXPECT_TRUE(dev.general_alarm(0));
    // The list owns its messages, so clear_and_delete frees them. Emptying it here keeps the ping
    // of init out of the checks on what the reply caused, and pointers that of() gave before such
    // a call must not be used after it.
    out.clear_and_delete();

    // The ports count from 0 in the order of their numbers on the driver's side: the receiver's
    // "2" is port 1 and "USB1" is port 4, the value expected in active_port and in the message to
    // the application.
    feed(fixtures::ascii_frame("PING", "USB1"));
    EXPECT_TRUE(dev.connected);
    EXPECT_EQ(acc::active_port(dev), 4u);
    EXPECT_FALSE(dev.general_alarm(0));
    auto ports = of<vorn::misket_active_port_t>(out, 4, static_cast<std::uint32_t>(vorn::misket_type_t::active_port));
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(static_cast<unsigned>(ports[0]->port), 4u);
    auto cmds = commands(out);
    // all output off, then the monitor set at the monitor rate
    ASSERT_FALSE(cmds.empty());
    // rfind with a start of 0 can match at the beginning alone, so this tests a prefix. The
    // position in the list matters as well: switching all output off has to be the first command,
    // or it would take away the streams that the next commands ask for.
    EXPECT_EQ(cmds[0].rfind("[OUTPUT]NONE", 0), 0u) << cmds[0];
    // The interval is the inverse of the monitor rate, here 1 / 1 = 1 second, printed with six
    // decimals. The last field is the port; it is left empty for the streams of the port the
    // driver is talking on, whereas a request for COM2 ends in ",2".
    EXPECT_TRUE(has(cmds, "[OUTPUT]PVT1B,ONTIME,1.000000,\r\n")) << ::testing::PrintToString(cmds);
    EXPECT_TRUE(has(cmds, "[OUTPUT]CHNLSTATUS1B,ONTIME,1.000000,\r\n"));
    // the query table runs at once: one row sent with the set-up
    EXPECT_TRUE(acc::queries(dev).any_pending());
}

TEST_F(device_fixture, PortNamesAndOutputRows)
{
    // The receiver calls its first port plain "1", which gives index 0. "COM1" is the name the
    // store uses for that port and not one of the receiver's, so it falls through to 19, the index
    // after NTRIPS (18), and 19 has no name to turn back into.
    EXPECT_EQ(misket_device_t::port_from_string("COM1"), 19u);
    EXPECT_EQ(misket_device_t::port_from_string("1"), 0u);
    EXPECT_EQ(misket_device_t::port_from_string("NTRIPS"), 18u);
    EXPECT_EQ(misket_device_t::port_to_string(19), nullptr);
    // Each port has its own output query, in port order: COM2 (port 1) is row 45, so USB1 (port 4)
    // is row 48. An unknown port must not follow that sum, as 44 + 19 = 63 is the row of
    // PDOPLIMIT; it gives 107 instead.
    EXPECT_EQ(misket_device_t::port_to_output_query_idx(4), 48u);
    EXPECT_EQ(misket_device_t::port_to_output_query_idx(19), 107u);
}

TEST_F(device_fixture, RecordsFlowOnlyOnceTheGpsToUtcParametersArrived)
{
    connect();
    out.clear_and_delete();
    feed(pvt1b(true));
    // The same frame yields two kinds of record. The position needs a UTC time and is withheld,
    // but the raw bytes are handed on at once, so what arrives before the parameters still reaches
    // whoever takes the raw records.
    EXPECT_TRUE(of<vorn::data_pos_t>(out, 3, vorn::DATA_TYPE_POS).empty());
    EXPECT_EQ(of<vorn::data_device_raw_t>(out, 3, vorn::DATA_TYPE_DEVICE_RAW).size(), 1u);
    // 0.0 stands for a time that cannot be converted yet. Callers have to treat it as no time,
    // since without the leap seconds the result would be off by 18 seconds.
    EXPECT_EQ(dev.utc_tstamp(2300, 345.678), 0.0);

    feed(gps_alm1b(18));
    // The time is worked out as soon as the almanac frame has brought the leap seconds, before
    // another position frame comes. For week 2300 and 345.678 s the sum below is 1707005127.678.
    EXPECT_EQ(acc::gps2utc(dev).gps2utc.leap_seconds, 18u);
    // week 2300, 345.678 s: GPS epoch + weeks + seconds - 18 leap seconds
    EXPECT_DOUBLE_EQ(acc::gps2utc(dev).timestamp, 315964800.0 + 2300 * 604800.0 + 345.678 - 18);
    out.clear_and_delete();
    // This is the frame that gave no position above, sent again unchanged. What differs is the
    // state the almanac left behind, so the position that now appears is due to the parameters and
    // not to the frame.
    feed(pvt1b(true));
    auto pos = of<vorn::data_pos_t>(out, 3, vorn::DATA_TYPE_POS);
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_TRUE(pos[0]->lat_valid);
    // Latitudes are handed on in radians. The fixture's frame holds one degree, which is about
    // 0.0174533.
    EXPECT_NEAR(pos[0]->lat, 3.14159265358979 / 180.0, 1e-9);
    EXPECT_DOUBLE_EQ(pos[0]->timestamp, acc::gps2utc(dev).timestamp);
}

// The alarms describe the latest solution frame: a failed one raises the alarm of its failure code
// together with general alarm 1, and a good one takes both back without a relink or a request from
// the user.
TEST_F(device_fixture, EveryNavigationAlarmIsClearedByTheNextFrame)
{
    connect();
    feed(gps_alm1b(18));
    feed(pvt1b(false, 10));  // failure code 10 raises alarm 8
    EXPECT_TRUE(dev.device_alarm(8));
    EXPECT_TRUE(dev.general_alarm(1));
    feed(pvt1b(true));
    EXPECT_FALSE(dev.device_alarm(8));
    EXPECT_FALSE(dev.general_alarm(1));
}


TEST_F(device_fixture, DatumRequestBuildsTheCommandReArmsItsRowAndTheReplyComesBack)
{
    connect();
    out.clear_and_delete();
    // Linking arms many query rows, this one possibly among them. Taking it out first makes the
    // pending check below prove that the request itself armed it again.
    dev.remove_query(misket_device_t::row_datum);
    vorn::misket_datum_t req;
    req.output_datum = vorn::misket_datum_t::wgs84;
    std::vector<std::uint8_t> buf;
    // Requests reach the device in encoded form, so the test encodes the message and passes the
    // decoder. That covers the message's own encoding along with the command built from it.
    std::unique_ptr<vorn::msg_decoder_t> dec(encode(req, buf));
    dev.handle_ui_msg(*dec, out);
    EXPECT_EQ(commands(out), std::vector<std::string>{"[DATUM]WGS84\r\n"});
    // Sending the command does not settle the setting. The row is armed so that the receiver is
    // asked what it now uses, and it is the reply to that question which goes to the application
    // and clears the row. The change also makes a profile save due.
    EXPECT_TRUE(acc::queries(dev).pending(misket_device_t::row_datum));
    EXPECT_TRUE(acc::profile_save_pending(dev));
    out.clear_and_delete();

    feed(fixtures::ascii_frame("DATUM", "WGS84"));
    // The two numbers that of() takes are the message's category and type: 4 is the category of
    // the device's own messages in these tests and 29 is the datum.
    auto replies = of<vorn::misket_datum_t>(out, 4, 29);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->output_datum, vorn::misket_datum_t::wgs84);
    EXPECT_FALSE(acc::queries(dev).pending(misket_device_t::row_datum));
    EXPECT_TRUE(dev.received_valid(vorn::misket_type_t::datum));
}

// A user datum's reply: the ellipsoid is required, each further group is
// taken when all its fields are there and left at 0 otherwise; the values
// reach the application as they are.
TEST_F(device_fixture, DatumReplyCarriesTheUserDatumGroupsItHolds)
{
    struct case_t {
        const char* body;
        bool accepted, user;
        // ellipsoid (3), translation (3), rotation (3), translation scale,
        // translation rate (3), rotation rate (3), rotation-rate scale
        std::array<double, 17> params;
    };
    // Values that a row leaves out of params are 0, because the rest of a braced array is
    // value-initialised; that is what the driver must give for a dropped group. So "1.5,-2.5" for
    // the translation expects 0, 0, 0 and not 1.5, -2.5, 0. In the GDA94 row the numbers after a
    // datum that is not the user's are ignored, and all 17 stay 0.
    const case_t cases[] = {
        {"USERDATUM,6378137.5,298,0.25,1.5,-2.5,3.5,0.1,0.2,0.3,1.000002,0.01,0.02,0.03,0.004,0.005,0.006,0.5",
         true,
         true,
         {6378137.5, 298, 0.25, 1.5, -2.5, 3.5, 0.1, 0.2, 0.3, 1.000002, 0.01, 0.02, 0.03, 0.004, 0.005, 0.006, 0.5}},
        {"USERDATUM,6378137.5,298,0.25", true, true, {6378137.5, 298, 0.25}},
        // a group cut short, or empty, leaves the group at 0; later groups count
        {"USERDATUM,6378137.5,298,0.25,1.5,-2.5", true, true, {6378137.5, 298, 0.25}},
        {"USERDATUM,6378137.5,298,0.25,,,,0.1,0.2,0.3,,,,,0.004,0.005,0.006",
         true,
         true,
         {6378137.5, 298, 0.25, 0, 0, 0, 0.1, 0.2, 0.3, 0, 0, 0, 0, 0.004, 0.005, 0.006, 0}},
        {"USERDATUM", false, true, {}},
        {"USERDATUM,6378137.5,298", false, true, {}},
        {"USERDATUM,,298,0.25", false, true, {}},
        {"WGS84", true, false, {}},
        {"GDA94,6378137.5,298,0.25,1.5,-2.5,3.5", true, false, {}},
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        out.clear_and_delete();
        // Both states carry over from the case before: an accepted reply sets the flag and clears
        // the row. Without resetting them, a body that must be refused, such as "USERDATUM" alone,
        // would meet the marks of an earlier success and the two checks below would say nothing
        // about it.
        dev.set_received_valid(vorn::misket_type_t::datum, false);
        dev.add_query(misket_device_t::row_datum);
        feed(fixtures::ascii_frame("DATUM", c.body));
        auto replies = of<vorn::misket_datum_t>(out, 4, 29);
        ASSERT_EQ(replies.size(), c.accepted ? 1u : 0u);
        // A refused reply leaves its row pending, so the setting is asked for again, and does not
        // count as received. Both have to go together with the message: a cleared row without a
        // message would leave the application without the datum.
        EXPECT_EQ(acc::queries(dev).pending(misket_device_t::row_datum), !c.accepted);
        EXPECT_EQ(dev.received_valid(vorn::misket_type_t::datum), c.accepted);
        if (!c.accepted)
            continue;
        // as the application reads it
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(encode(*replies[0], buf));
        const vorn::misket_datum_t m(*dec);
        EXPECT_EQ(m.user_defined, c.user);
        // The order here has to match that of params, as the loop compares by position alone.
        // Index 9, for example, is the translation scale and index 16 the rotation-rate scale.
        const std::array<double, 17> got = {m.ellipsoid_1,
                                            static_cast<double>(m.ellipsoid_2),
                                            m.ellipsoid_3,
                                            m.translation_x,
                                            m.translation_y,
                                            m.translation_z,
                                            m.rotation_x,
                                            m.rotation_y,
                                            m.rotation_z,
                                            m.translation_scale,
                                            m.translation_rate_x,
                                            m.translation_rate_y,
                                            m.translation_rate_z,
                                            m.rotation_rate_x,
                                            m.rotation_rate_y,
                                            m.rotation_rate_z,
                                            m.rotation_rate_scale};
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_DOUBLE_EQ(got[i], c.params[i]) << "parameter " << i;
    }
}

// An output request cannot be carried out while the driver does not know which port it is
// connected to. It is kept, sends nothing, and goes out with the set-up that the ping's answer
// starts.
TEST_F(device_fixture, OutputRequestBeforeTheActivePortIsKnownIsAppliedOnceItIs)
{
    dev.init(out);
    out.clear_and_delete();
    vorn::misket_output_t req;
    // Port 1 is the receiver's "2", which is what ends the command expected below. Method 2 is the
    // timed one, written ONTIME, and makes the interval of 0.5 part of the command.
    req.port = static_cast<vorn::misket_port_t>(1);
    vorn::misket_output_t::block_t b;
    b.method = static_cast<decltype(b.method)>(2);
    b.msg = "NMEAGGA";
    b.interval = 0.5;
    req.blocks.push_back(b);
    std::vector<std::uint8_t> buf;
    std::unique_ptr<vorn::msg_decoder_t> dec(encode(req, buf));
    dev.handle_ui_msg(*dec, out);
    EXPECT_TRUE(commands(out).empty());
    feed(fixtures::ascii_frame("PING", "USB1"));
    EXPECT_TRUE(has(commands(out), "[OUTPUT]NMEAGGA,ONTIME,0.500000,2\r\n")) << ::testing::PrintToString(commands(out));
}

// While an update has the port, a setting is accepted from the user but held, and init does not
// even ping. Once the update is over and the link has been set up again, the held setting is sent.
TEST_F(device_fixture, RequestsWaitWhileAnUpdateOwnsThePort)
{
    connect();
    out.clear_and_delete();
    dev.set_update_active(true);
    vorn::misket_datum_t req;
    req.output_datum = vorn::misket_datum_t::gda94;
    std::vector<std::uint8_t> buf;
    std::unique_ptr<vorn::msg_decoder_t> dec(encode(req, buf));
    dev.handle_ui_msg(*dec, out);
    EXPECT_TRUE(commands(out).empty());
    dev.init(out);  // refused during the update
    // The list is checked as a whole and not just for commands: a refused init must put nothing at
    // all on a port whose bytes belong to the update.
    EXPECT_TRUE(out.empty());
    dev.set_update_active(false);
    connect();
    EXPECT_TRUE(has(commands(out), "[DATUM]GDA94\r\n"));
}

// One-off commands while an update owns the port are refused with a log
// line: none of them runs when the job ends. Settings still wait (above).
TEST_F(device_fixture, OneOffCommandsAreRefusedWhileAnUpdateOwnsThePort)
{
    vorn::misket_restart_t warm, cold;
    cold.cold = true;
    vorn::misket_shutdown_t halt, reboot;
    halt.cmd = vorn::misket_shutdown_t::halt;
    reboot.cmd = vorn::misket_shutdown_t::reboot;
    vorn::misket_self_survey_command_t survey_start, survey_stop;
    survey_start.cmd = vorn::misket_self_survey_command_t::quick_start;
    survey_stop.cmd = vorn::misket_self_survey_command_t::stop;
    vorn::misket_profile_t save, save_as, use, remove, list;
    save.cmd = vorn::misket_profile_t::save;
    save_as.cmd = vorn::misket_profile_t::save_as, save_as.name = "P1";
    use.cmd = vorn::misket_profile_t::use, use.name = "P1";
    remove.cmd = vorn::misket_profile_t::delete_profile, remove.name = "P1";
    list.cmd = vorn::misket_profile_t::active_name;

    const std::pair<const char*, const vorn::msg_t*> cases[] = {
        {"warm restart", &warm},    {"cold restart", &cold},         {"halt", &halt},
        {"reboot", &reboot},        {"self-survey start", &survey_start}, {"self-survey stop", &survey_stop},
        {"profile save", &save},    {"profile save as", &save_as},   {"profile use", &use},
        {"profile delete", &remove}, {"profile name", &list},
    };
    for (const auto& [what, req] : cases) {
        SCOPED_TRACE(what);
        connect();
        out.clear_and_delete();
        // on a free port the request sends its commands
        const auto when_free = request_commands(dev, *req);
        ASSERT_FALSE(when_free.empty());
        // The run on the free port may have left a read-back due. Clearing the flag lets the check
        // after the refusal show that a refused command asks for none.
        acc::requery_pending(dev) = false;

        dev.set_update_active(true);
        ctl.lines.clear();
        request(*req);
        EXPECT_TRUE(commands(out).empty());
        EXPECT_FALSE(acc::requery_pending(dev));
        // Exactly one line must come from one refused request, which is why the lines are cleared
        // just before it: those of the link set-up and of the run on the free port would be
        // counted otherwise.
        ASSERT_EQ(ctl.lines.size(), 1u);
        EXPECT_NE(ctl.lines[0].second.find("refused"), std::string::npos) << ctl.lines[0].second;

        // the job ends and the link comes up again: nothing of it follows
        dev.set_update_active(false);
        connect();
        for (const auto& cmd : when_free)
            EXPECT_FALSE(has(commands(out), cmd)) << cmd;
    }
}

TEST_F(device_fixture, SettingsSaveDropsStaleEntriesAndLoadReplaysOnceConnected)
{
    connect();
    feed(fixtures::ascii_frame("DATUM", "GDA94"));
    ZQConfig cfg;
    // An entry for a fourth list that the receiver does not have. It tells the two cases apart: it
    // stays while nothing of the outputs has been reported, and it goes once the receiver's own
    // table replaces the stored one, as that has a single list, output0.
    cfg.set("output3_port", std::string("stale"));
    // nothing of the outputs reported since the link came up: the store's
    // table stays (a save right after a relink keeps it)
    ASSERT_TRUE(dev.settings_save(cfg));
    EXPECT_TRUE(cfg.has("output3_port"));
    // reported (the listing ended by the next input): the table is the
    // receiver's
    feed(fixtures::ascii_frame("OUTPUT", "NMEAGGA,ONTIME,0.5,2"));
    feed(pvt1b(true));
    ASSERT_TRUE(dev.settings_save(cfg));
    EXPECT_FALSE(cfg.has("output3_port"));
    ASSERT_TRUE(cfg.has("output0_port"));
    EXPECT_EQ(*cfg.findText("output0_port"), "COM2");

    // A second device is set up from the saved store, as after a restart of the program. Its first
    // holds the commands sent with the load itself; the output list is in the store too but is not
    // among them, as the entries go out one after the other.
    restarted_t fresh(cfg);
    ASSERT_TRUE(fresh.loaded);
    EXPECT_EQ(fresh.first, std::vector<std::string>{"[DATUM]GDA94\r\n"});
}

// The stored output lists as "port:msg,msg ..." in the store's order.
std::string stored_outputs(ZQConfig& cfg)
{
    std::string text;
    // The entries are read from output0 upwards and the first missing port key ends the walk, so
    // the numbers must have no gap. A port stored without any block still gives its name and a
    // colon, for example "COM2:", which is how a port with its outputs off differs from one that
    // is not stored.
    for (unsigned i = 0;; ++i) {
        const std::string entry = "output" + std::to_string(i) + "_";
        const std::string* port = cfg.findText(entry + "port");
        if (!port)
            return text;
        text += (i ? " " : "") + *port + ":";
        // The pointer is declared in the loop's condition, so the loop ends with the first block
        // number that has no message. Two blocks under COM2 give "COM2:NMEAGGA,NMEARMC".
        for (unsigned b = 0; const std::string* msg = cfg.findText(entry + "block_" + std::to_string(b) + "_msg"); ++b)
            text += (b ? "," : "") + *msg;
    }
}

// The receiver lists its output lists port by port: a save while it is
// being read again after a relink (a user's export then) keeps every port
// it has not listed yet as the store held it, takes a port listed anew as
// listed, and keeps a port listed with nothing as an empty entry (its
// outputs off).
TEST_F(device_fixture, OutputListsOfPortsNotListedSinceARelinkStayStored)
{
    connect();
    feed(fixtures::ascii_frame("OUTPUT", "NMEAGGA,ONTIME,0.5,1"));
    feed(fixtures::ascii_frame("OUTPUT", "NMEAGGA,ONTIME,1,2"));
    // A second message for the port listed just before adds to that port's listing, while a line
    // for another port ends it. COM2 therefore ends up with two messages and COM1 with one.
    feed(fixtures::ascii_frame("OUTPUT", "NMEARMC,ONCHANGE,,2"));
    feed(pvt1b(true));  // the listings have ended
    ZQConfig cfg;
    ASSERT_TRUE(dev.settings_save(cfg));
    ASSERT_EQ(stored_outputs(cfg), "COM1:NMEAGGA COM2:NMEAGGA,NMEARMC");

    connect();  // the link set up again: nothing listed yet
    feed(fixtures::ascii_frame("OUTPUT", "NMEAZDA,ONTIME,1,1"));
    // The position frame is what ends the listing of COM1. A listing carries no end mark of its
    // own, so the driver takes the next input that is not part of it as the end, and until then
    // the save would keep the old list.
    feed(pvt1b(true));
    ASSERT_TRUE(dev.settings_save(cfg));
    EXPECT_EQ(stored_outputs(cfg), "COM1:NMEAZDA COM2:NMEAGGA,NMEARMC");

    // No other frame is needed after this one. A port reported with NONE has its whole listing in
    // a single line, so the next save can take it at once.
    feed(fixtures::ascii_frame("OUTPUT", "NONE,,,2"));
    ASSERT_TRUE(dev.settings_save(cfg));
    EXPECT_EQ(stored_outputs(cfg), "COM1:NMEAZDA COM2:");
}

// A port's output listing read in parts (a read of the link may end
// anywhere in its burst of lines), with a save, as a user's export makes,
// after every read: the save holds the port's last whole listing, or the
// stored list while none came since the link came up, never the lines of
// a listing read so far. Each case starts on a link up whose listing of
// COM2 (GGA, RMC, ZDA) was stored; a read is frames by name ("relink":
// the link set up again).
TEST_F(device_fixture, ASaveHoldsAPortsLastWholeOutputListingNeverPartOfOne)
{
    // The pieces each case puts together. "pvt" is the input that ends a listing without belonging
    // to it, and "bad" is an output line for COM2 whose method the driver does not know.
    const std::map<std::string, bytes> frames = {
        {"gga", fixtures::ascii_frame("OUTPUT", "NMEAGGA,ONTIME,1,2")},
        {"rmc", fixtures::ascii_frame("OUTPUT", "NMEARMC,ONCHANGE,,2")},
        {"zda", fixtures::ascii_frame("OUTPUT", "NMEAZDA,ONTIME,1,2")},
        {"none", fixtures::ascii_frame("OUTPUT", "NONE,,,2")},
        {"com1", fixtures::ascii_frame("OUTPUT", "NMEAGGA,ONTIME,0.5,1")},
        {"bad", fixtures::ascii_frame("OUTPUT", "NMEAVTG,SOMETIMES,,2")},
        {"pvt", pvt1b(true)},
    };
    const std::string stored = "COM2:NMEAGGA,NMEARMC,NMEAZDA";
    struct read_t {
        const char* frames;
        std::string saved;
    };
    struct case_t {
        const char* what;
        std::vector<read_t> reads;
    };
    // The case that starts over shows how an end is found without any other input. In "gga zda
    // gga" the second GGA cannot belong to a listing that already has one, so GGA and ZDA become
    // the last whole listing and are saved, while a new listing begins. The frame of the next read
    // ends that one, and COM2 is left with GGA alone.
    const case_t cases[] = {
        {"a listing after a relink, cut after its first line",
         {{"relink", stored}, {"gga", stored}, {"zda pvt", "COM2:NMEAGGA,NMEAZDA"}}},
        {"a listing after a relink, the stream's frame in the next read",
         {{"relink", stored}, {"gga rmc zda", stored}, {"pvt", stored}}},
        {"a listing while the link is up that no longer lists RMC",
         {{"gga zda", stored}, {"pvt", "COM2:NMEAGGA,NMEAZDA"}}},
        {"a listing ended by the next port's",
         {{"relink", stored}, {"gga", stored}, {"com1", "COM2:NMEAGGA"}, {"pvt", "COM1:NMEAGGA COM2:NMEAGGA"}}},
        {"the next listing of the port begins with a message listed already",
         {{"gga zda gga", "COM2:NMEAGGA,NMEAZDA"}, {"pvt", "COM2:NMEAGGA"}}},
        {"a port listed with nothing, alone or after its listing",
         {{"none", "COM2:"}, {"gga none", "COM2:"}, {"gga", "COM2:"}, {"pvt", "COM2:NMEAGGA"}}},
        {"a listing a relink cuts is dropped", {{"gga", stored}, {"relink", stored}, {"pvt", stored}}},
        {"a line that cannot be read does not end the listing",
         {{"gga bad", stored}, {"zda", stored}, {"pvt", "COM2:NMEAGGA,NMEAZDA"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One device runs all the cases, so each begins by linking again and listing the three
        // messages anew. The frame after them ends the listing, and the assertion makes sure that
        // the case starts from the stored list it names.
        connect();
        feed(frames.at("gga"));
        feed(frames.at("rmc"));
        feed(frames.at("zda"));
        feed(frames.at("pvt"));
        ZQConfig store;
        ASSERT_TRUE(dev.settings_save(store));
        ASSERT_EQ(stored_outputs(store), stored);
        for (const auto& r : c.reads) {
            // All frames named in one step are joined and fed in a single call. That is what
            // separates "gga rmc zda" in one read from the same lines spread over several reads.
            bytes read;
            std::istringstream names(r.frames);
            for (std::string name; names >> name;) {
                // The link is set up at once, ahead of any frames already gathered for this read.
                // The cases therefore give a relink a step of its own.
                if (name == "relink") {
                    connect();
                    continue;
                }
                const bytes& f = frames.at(name);
                read.insert(read.end(), f.begin(), f.end());
            }
            if (!read.empty())
                feed(read);
            // Every save works on a fresh copy of the store. If one export were the base of the
            // next, a list it had taken over would pass for the stored one, and a later step could
            // no longer show that the original was kept.
            ZQConfig exported = store;
            ASSERT_TRUE(dev.settings_save(exported));
            EXPECT_EQ(stored_outputs(exported), r.saved) << "after " << r.frames;
        }
    }
}

// A numbered table's entries in the store, each "key=value" a line without
// the entry's number.
std::vector<std::string> table_entries(const ZQConfig& cfg, const std::string& table)
{
    std::vector<std::string> entries;
    for (const auto& e : cfg.entries()) {
        // The length is tested first, as it makes sure that there is a character after the table's
        // name to look at. That character must be a digit, which leaves out keys that merely begin
        // with the same word.
        if (e.key.size() <= table.size() || e.key.compare(0, table.size(), table) != 0
            || !std::isdigit(static_cast<unsigned char>(e.key[table.size()])))
            continue;
        // The entry's number runs from the end of the table's name to the next underscore. For the
        // table "output" and the key "output10_port" the underscore is at 8, the number is 10 and
        // the line added to that entry begins with "_port=". A numbered key must have such an
        // underscore, as substr throws when there is none.
        const std::size_t end = e.key.find('_', table.size());
        const std::size_t i = std::stoul(e.key.substr(table.size(), end - table.size()));
        // The list grows to the highest number seen, so its size is that number plus one, and a
        // number missing in between shows as an empty text. The tests compare the sizes to notice
        // entries that were lost.
        if (entries.size() <= i)
            entries.resize(i + 1);
        entries[i] += e.key.substr(end) + "=" + e.value + "\n";
    }
    return entries;
}

// The IP settings (cable, Wi-Fi) and the virtual ports (ETH1 .. ETH8) are
// asked for a row a query step after a relink: a save meanwhile (a user's
// export) holds each entry either as stored or as the receiver answered
// it, never fewer entries.
TEST_F(device_fixture, ATableReadRowByRowIsNeverSavedInPart)
{
    const auto vcoms = [](const std::string& mode, const std::string& net) {
        std::vector<bytes> rows;
        for (int n = 1; n <= 8; ++n)
            rows.push_back(fixtures::ascii_frame(
                "ETHVCOM", mode + "," + net + std::to_string(n) + ",5017,TCP1,5018,ETH" + std::to_string(n)));
        return rows;
    };
    struct case_t {
        const char* table;
        // the rows' replies, each an entry in key order
        std::vector<bytes> stored, after_relink;
    };
    // The replies after the relink differ from the stored ones in every row. Each saved entry can
    // thus be traced to one side or the other, which the last loop of the test confirms.
    const case_t cases[] = {
        {"ethernet_config",
         {fixtures::ascii_frame("ETHCONFIG", "AUTO,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0"),
          fixtures::ascii_frame("WIFICONFIG", "MANUAL,192.168.5.20,255.255.255.0,192.168.5.1,8.8.8.8,8.8.4.4")},
         {fixtures::ascii_frame("ETHCONFIG", "MANUAL,10.1.1.2,255.0.0.0,10.1.1.1,8.8.8.8,8.8.4.4"),
          fixtures::ascii_frame("WIFICONFIG", "AUTO,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0")}},
        {"ethernet_vcom", vcoms("ON", "192.168.1."), vcoms("OFF", "10.0.0.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        connect();
        for (const auto& reply : c.stored)
            feed(reply);
        ZQConfig store;
        ASSERT_TRUE(dev.settings_save(store));
        const auto stored = table_entries(store, c.table);
        ASSERT_EQ(stored.size(), c.stored.size());

        connect();
        std::vector<std::vector<std::string>> saved;
        // The save comes before the reply, so saved[0] is made with no row answered and saved[k]
        // with k rows answered. With the eight virtual ports that gives saved[0] to saved[7], and
        // the save after all eight replies is taken separately as whole.
        for (const auto& reply : c.after_relink) {
            ZQConfig exported = store;
            ASSERT_TRUE(dev.settings_save(exported));
            saved.push_back(table_entries(exported, c.table));
            feed(reply);
        }
        ZQConfig exported = store;
        ASSERT_TRUE(dev.settings_save(exported));
        const auto whole = table_entries(exported, c.table);
        ASSERT_EQ(whole.size(), stored.size());
        for (std::size_t answered = 0; answered < saved.size(); ++answered) {
            // Replies come in key order, so after k of them the first k entries must be the
            // receiver's new ones and the others those of the store. With 3 of 8 ports answered,
            // entries 0 to 2 come from whole and 3 to 7 from stored.
            std::vector<std::string> expected = stored;
            for (std::size_t i = 0; i < answered; ++i)
                expected[i] = whole[i];
            EXPECT_EQ(saved[answered], expected) << answered << " rows answered";
        }
        for (std::size_t i = 0; i < whole.size(); ++i)
            EXPECT_NE(whole[i], stored[i]) << "entry " << i;
    }
}

// The store keeps its order: the RTCM version is written before the RTG
// mode and replayed after it; the Wi-Fi radio and passkey never reach the
// store, and the RTG mode's row is never asked for on its own.
TEST_F(device_fixture, StoreOrderOfTheSingleSettingsAndWhatIsNeverStored)
{
    connect();
    EXPECT_FALSE(has(commands(out), "[STARFIREMODE]\r\n"));
    // The replies are fed in the opposite order to the keys expected below, which shows that the
    // order of the store is fixed by the driver and does not follow the order in which the
    // receiver answers.
    feed(fixtures::ascii_frame("STARFIREMODE", "GNSS"));
    feed(fixtures::ascii_frame("ENABLERTCM2.3", "ON"));
    feed(fixtures::ascii_frame("WIFIPASSKEY", "WPA2,\"secret\""));
    feed(fixtures::ascii_frame("WIFICONTROL", "ENABLE,CLIENT,2.4"));
    ZQConfig cfg;
    ASSERT_TRUE(dev.settings_save(cfg));
    std::vector<std::string> keys;
    for (const auto& e : cfg.entries()) {
        keys.push_back(e.key);
        EXPECT_EQ(e.value.find("secret"), std::string::npos) << e.key;
    }
    // The exact list of keys is the proof that the passkey and the radio setting were left out:
    // both were reported and would have added keys. The search in the loop above also covers a
    // secret ending up in the value of another key.
    EXPECT_EQ(keys, (std::vector<std::string>{"enable_rtcm23", "rtg_use_mode"}));

    restarted_t fresh(cfg);
    ASSERT_TRUE(fresh.loaded);
    // The load sends the mode although its key stands after that of the RTCM version, so the
    // replay cannot simply walk through the store from top to bottom. The version follows when the
    // replay goes on, and replay_until keeps it running until that command appears.
    EXPECT_EQ(fresh.first, std::vector<std::string>{"[STARFIREMODE]GNSS\r\n"});
    EXPECT_TRUE(fresh.replay_until("[ENABLERTCM2.3]ON\r\n"));
}

TEST_F(device_fixture, GgaModeReportedByTheReceiverIsSavedAndReplayed)
{
    connect();
    feed(fixtures::ascii_frame("GGAMODE", "LP,RTK"));
    ZQConfig cfg;
    ASSERT_TRUE(dev.settings_save(cfg));

    restarted_t fresh(cfg);
    ASSERT_TRUE(fresh.loaded);
    // The two fields must go back in the receiver's own words. The whole list is compared, so a
    // load that also sent something for a setting that was not stored would fail here.
    EXPECT_EQ(fresh.first, std::vector<std::string>{"[GGAMODE]LP,RTK\r\n"});
}

TEST_F(device_fixture, StoredMonitorRateOutsideTheAcceptedRatesIsRefused)
{
    ZQConfig cfg;
    cfg.set("p_misket_monitor_data_rate", 0u);
    // A value that neither of the stored ones equals, so that a refused rate can be told from one
    // that was taken. A stored rate of 0 has no interval, as the interval is the inverse of the
    // rate; the field keeps its 5, and the load as a whole still succeeds.
    acc::monitor_rate(dev) = 5;
    EXPECT_TRUE(dev.settings_load_general(cfg, "p_"));
    EXPECT_EQ(acc::monitor_rate(dev), 5u);
    cfg.set("p_misket_monitor_data_rate", 20u);
    dev.settings_load_general(cfg, "p_");
    EXPECT_EQ(acc::monitor_rate(dev), 20u);
}

TEST_F(device_fixture, BadBaudOnlyBelow115200)
{
    // The speed has to be set before the link comes up, as the message is looked for among the
    // output of connect. 57600 is below the limit, and one message is expected for the whole
    // set-up.
    ctl.baud = 57600;
    connect();
    EXPECT_EQ(of<vorn::misket_bad_baud_t>(out, 4, static_cast<std::uint32_t>(vorn::misket_type_t::bad_baud)).size(), 1u);
}

// Random bytes and real frames cut at random points: decode never reads
// past its buffer and consumes the stream whole over the calls.
TEST(MisketDecodeRandom, ArbitraryChunkingConsumesEverything)
{
    // The seed is fixed and the standard defines the sequence of mt19937, so each run builds the
    // same stream and the same cuts, and a failure can be repeated.
    std::mt19937 rng(1234);
    controller_t ctl;
    misket_device_t dev(&ctl);
    bytes stream;
    // Each part is one of three whole frames or 0 to 39 random bytes, about a quarter each. The
    // noise between the frames can look like the start of a frame, and the decoder has to find its
    // way back to the real ones.
    for (int i = 0; i < 200; ++i) {
        bytes part;
        switch (rng() % 4) {
        case 0: part = pvt1b(rng() % 2); break;
        case 1: part = fixtures::ascii_frame("PING", "USB1"); break;
        case 2: part = gps_alm1b(18); break;
        default:
            part.resize(rng() % 40);
            for (auto& c : part)
                c = static_cast<unsigned char>(rng());
        }
        stream.insert(stream.end(), part.begin(), part.end());
    }
    bytes pending;
    std::size_t pos = 0;
    while (pos < stream.size()) {
        // Takes 1 to 300 bytes, capped at what is left of the stream. Cuts therefore fall inside
        // headers and bodies as well as between frames, and one chunk may also hold several
        // frames.
        const std::size_t n = std::min<std::size_t>(1 + rng() % 300, stream.size() - pos);
        pending.insert(pending.end(), stream.begin() + pos, stream.begin() + pos + n);
        pos += n;
        // an exact-size copy, so a read past the end is caught
        std::vector<unsigned char> chunk(pending);
        vorn::msg_list_t out;
        const unsigned used = dev.decode(1.0, static_cast<unsigned>(chunk.size()), chunk.data(), out);
        // decode returns how many bytes it has finished with, and the caller drops that many from
        // the front. More than it was given would make the erase below run past the end, so the
        // test stops here in that case.
        ASSERT_LE(used, chunk.size());
        pending.erase(pending.begin(), pending.begin() + used);
        out.clear_and_delete();
        // What decode did not use stays in front of the next chunk, so an unfinished frame is
        // completed over several calls. The limit shows that it gives up on a false start in the
        // noise: a decoder waiting for a frame that never comes would gather one chunk after
        // another and pass 4096.
        ASSERT_LT(pending.size(), 4096u);
    }
}

} // namespace

namespace {

struct output_case_t {
    const char* body;
    int rate;  // -1: no monitor-rate message
};

TEST_F(device_fixture, OutputReplyOfTheActivePortGivesTheMonitorRateOnlyForAValidInterval)
{
    // The rate is the inverse of the interval, rounded up: 0.2 s gives 5, and 0.3 s gives 3.33 and
    // so 4. 0.01 s gives 100 and is still taken, while 0.005 s would be 200 and is not. Zero, a
    // negative interval and a method without an interval give no message, and the application
    // keeps what it had.
    const output_case_t cases[] = {
        {"PVT1B,ONTIME,0.2,USB1", 5}, {"PVT1B,ONTIME,0.3,USB1", 4},  {"PVT1B,ONTIME,1.0,USB1", 1},
        {"PVT1B,ONTIME,0.01,USB1", 100}, {"PVT1B,ONTIME,0,USB1", -1}, {"PVT1B,ONTIME,-0.5,USB1", -1},
        {"PVT1B,ONTIME,0.005,USB1", -1}, {"PVT1B,ONCHANGE,,USB1", -1},
    };
    connect();
    for (const auto& c : cases) {
        out.clear_and_delete();
        feed(fixtures::ascii_frame("OUTPUT", c.body));
        // USB1 is the port that connect() made the active one, and this is why its PVT1B line says
        // something about the monitor. The next test lists another port and gets an output message
        // instead.
        auto rates = of<vorn::misket_monitor_rate_t>(out, 4, 50);
        if (c.rate < 0) {
            EXPECT_TRUE(rates.empty()) << c.body;
        } else {
            ASSERT_EQ(rates.size(), 1u) << c.body;
            EXPECT_EQ(static_cast<int>(rates[0]->rate), c.rate) << c.body;
        }
    }
}

TEST_F(device_fixture, OutputReplyOfAnotherPortIsReportedAndNoneEmptiesIt)
{
    connect();
    out.clear_and_delete();
    feed(fixtures::ascii_frame("OUTPUT", "NMEAGGA,ONTIME,0.5,2"));
    // The application gets the message as soon as the line arrives, but the driver's own table is
    // looked at after the listing has ended. The receiver's "2" appears as port 1 in both.
    auto msgs = of<vorn::misket_output_t>(out, 4, 59);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(static_cast<unsigned>(msgs[0]->port), 1u);
    feed(pvt1b(true));  // the listing has ended
    ASSERT_EQ(acc::outputs(dev).count(1), 1u);
    // The entry is kept with no blocks and not removed. A missing entry would mean that the port
    // has not been listed, and a save would then keep the old list in the store.
    feed(fixtures::ascii_frame("OUTPUT", "NONE,,,2"));
    ASSERT_EQ(acc::outputs(dev).count(1), 1u);  // listed, with nothing
    EXPECT_TRUE(acc::outputs(dev).at(1).blocks.empty());
}

// A listing asked for before the user changed a port's outputs may come
// after the change (the receiver answers in order): it is no answer to
// the change, and the port's listing is asked for again.
TEST_F(device_fixture, AListingAskedBeforeAChangeLeavesItsRowPending)
{
    connect();
    const unsigned row = misket_device_t::port_to_output_query_idx(1);  // COM2
    // This puts one question on its way without an answer. The change that follows arms the row a
    // second time, so the next reply for COM2 still belongs to the first question and says nothing
    // about the change.
    acc::queries(dev).perform(dev, row, out, 1000.0);                      // asked before the change
    vorn::misket_output_t m;
    m.port = static_cast<decltype(m.port)>(1);
    vorn::misket_output_t::block_t b;
    b.msg = "NMEAGGA";
    b.method = static_cast<decltype(b.method)>(2);  // on time
    b.interval = 0.2;
    m.blocks.push_back(b);
    request(m);
    ASSERT_TRUE(acc::queries(dev).pending(row));
    // The receiver answers in order, so this NONE describes the port as it was before the change.
    // Taking it as the answer would clear the row and leave the application with outputs that are
    // no longer true.
    feed(fixtures::ascii_frame("OUTPUT", "NONE,,,2"));
    EXPECT_TRUE(acc::queries(dev).pending(row)) << "the answer of the earlier ask cleared the change's";
    // The row is asked again after the change, and the reply to this question is the first that
    // can show it. It is accepted, and the row is cleared.
    acc::queries(dev).perform(dev, row, out, 1001.0);
    feed(fixtures::ascii_frame("OUTPUT", "NMEAGGA,ONTIME,0.2,2"));
    EXPECT_FALSE(acc::queries(dev).pending(row));
}

TEST_F(device_fixture, CorrectionStatusHubByteOnlyWhenTheFrameHoldsIt)
{
    connect();
    // one beam block (beam 2), then the hub byte 7
    bytes p(1 + 35 + 1, 0);
    p[0] = 1;
    p[1 + 4] = 2;
    p[36] = 7;
    out.clear_and_delete();
    feed(fixtures::bin_frame("SFSTATUS1B", p));
    auto stats = of<vorn::misket_correction_sat_stats_t>(out, 4, 27);
    ASSERT_EQ(stats.size(), 1u);
    ASSERT_EQ(stats[0]->stats.size(), 1u);
    EXPECT_EQ(stats[0]->stats[0].sat_id, 402u);
    EXPECT_EQ(stats[0]->extern_hub_id, 7);
    // the same frame cut before the hub byte: no hub
    p.pop_back();
    out.clear_and_delete();
    feed(fixtures::bin_frame("SFSTATUS1B", p));
    stats = of<vorn::misket_correction_sat_stats_t>(out, 4, 27);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]->extern_hub_id, 0);
}

TEST_F(device_fixture, SelfSurveyRemainingTimeStopsAtZero)
{
    struct {
        const char* body;
        unsigned remaining;
    } cases[] = {{"100.0,45,30,0.0,7,15,0.0,12.5,9,600,200", 400},
                 {"100.0,45,30,0.0,7,15,0.0,12.5,9,600,900", 0}};
    for (auto& c : cases) {
        out.clear_and_delete();
        feed(fixtures::ascii_frame("SELFSURVEYSTATUS1A", c.body));
        auto s = of<vorn::misket_self_survey_status_t>(out, 4, 81);
        ASSERT_EQ(s.size(), 1u) << c.body;
        EXPECT_EQ(s[0]->duration, c.remaining) << c.body;
        EXPECT_EQ(s[0]->elapsed, 600u);
    }
}

} // namespace

namespace {

// Settings replies of the shared pattern: accepted replies become their
// device message and clear the row; bad keywords or missing fields leave
// the row pending and add nothing.
TEST_F(device_fixture, SettingRepliesFillTheirMessageOrLeaveTheRowPending)
{
    // A row gives the keyword, the body, the message type, the query row and whether the reply is
    // taken: a DYNAMICS reply becomes message 31 and clears row 16. Which fields are required
    // often depends on the first word. FIXBASELINE needs both numbers after ON but none after OFF,
    // and ANTALIGN needs an angle after USER but none after LAT. MSGSTANDARD takes a version for
    // IEC61162 and none for DEFAULT.
    const reply_case_t cases[] = {
        {"DYNAMICS", "MEDIUM", 31, 16, true},       {"DYNAMICS", "USER,LOW,HIGH,ON", 31, 16, true},
        {"DYNAMICS", "USER,FAST,HIGH,ON", 31, 16, false}, {"DYNAMICS", "FAST", 31, 16, false},
        {"NAVELEVMASK", "10.5", 32, 38, true},      {"NAVELEVMASK", "x", 32, 38, false},
        {"RTKFIXMODE", "FLOAT", 72, 80, true},      {"RTKFIXMODE", "LOOSE", 72, 80, false},
        {"RTKMULTIPATH", "URBANCANYON", 76, 83, true}, {"FORCETALKERID", "GL", 89, 31, true},
        {"2DNAVMODE", "ALWAYS", 94, 1, true},       {"2DNAVMODE", "SOMETIMES", 94, 1, false},
        {"GREETING", "OFF", 42, 34, true},          {"SETL1RTK", "ON", 74, 88, true},
        {"REFNAME", "BASE1", 12, 78, true},         {"RTKTIMEOUT", "30.0", 75, 84, true},
        {"GEOIDALMODEL", "EGM2008", 39, 32, true},  {"GEOIDALMODEL", "EGM96", 39, 32, false},
        {"RAPIDRECOVERY", "ENABLE,50", 67, 77, true}, {"RAPIDRECOVERY", "ENABLE", 67, 77, false},
        {"RAPIDRECOVERY", "DISABLE", 67, 77, true}, {"SFCORRSELECT", "SECONDARY", 28, 90, true},
        {"SFNETPRIORITY", "NET2", 24, 91, true},    {"STARFIREMODE", "GNSS", 70, 96, true},
        {"ENABLEGEOFENCE", "OFF", 78, 17, true},    {"ENABLEGEOFENCE", "MAYBE", 78, 17, false},
        {"ENABLERTCM2.3", "ON", 69, 18, true},      {"ENABLERTCM2.3", "", 69, 18, false},
        {"FIXBASELINE", "ON,1.25,0.05", 47, 30, true}, {"FIXBASELINE", "ON,1.25", 47, 30, false},
        {"FIXBASELINE", "OFF", 47, 30, true},       {"INCLINECONSTR", "ON,12.5", 48, 35, true},
        {"INCLINECONSTR", "ON", 48, 35, false},     {"INCLINECONSTR", "OFF", 48, 35, true},
        {"ANTREMOTE", "MANUAL,ANT_A", 9, 9, true},  {"ANTREMOTE", "AUTO", 9, 9, false},
        {"ANTREMOTE", "SOMETIMES,ANT_A", 9, 9, false}, {"DUALANTENNAMODE", "SFONLY", 4, 5, true},
        {"DUALANTENNAMODE", "BOTH", 4, 5, false},   {"SETSFALMSWITCHMODE", "AUTO,2,30", 85, 89, true},
        {"SETSFALMSWITCHMODE", "AUTO,2", 85, 89, false}, {"SETSFALMSWITCHMODE", "MANUAL", 85, 89, true},
        {"3RDPARTYRTKGLONASS", "AUTO,TRI", 71, 2, true}, {"3RDPARTYRTKGLONASS", "MAYBE,TRI", 71, 2, false},
        {"GGAMODE", "HP", 41, 33, true},            {"GGAMODE", "MP,RTK", 41, 33, false},
        {"MSGSTANDARD", "IEC61162,4", 51, 37, true}, {"MSGSTANDARD", "IEC61162,2", 51, 37, false},
        {"MSGSTANDARD", "DEFAULT,4", 51, 37, false}, {"USBMODE", "DEVICE,MASSSTORAGE", 91, 98, true},
        {"USBMODE", "HOST,COMPORT", 91, 98, false},
        {"STARFIREALTSAT", "ON,634", 26, 95, true}, {"STARFIREALTSAT", "ON", 26, 95, false},
        {"STARFIREALTSAT", "OFF", 26, 95, true},
        {"1PPS", "NEGATIVE,100,1000,0,50", 62, 0, true}, {"1PPS", "NEGATIVE,100,1000,0", 62, 0, false},
        {"1PPS", "SIDEWAYS,100,1000,0,50", 62, 0, false},
        {"ANTALIGN", "USER,12.5", 3, 4, true},     {"ANTALIGN", "USER", 3, 4, false},
        {"ANTALIGN", "LAT", 3, 4, true},           {"ANTALIGN", "UP", 3, 4, false},
        {"ANTENNAHEIGHT", "ON,1.5,1.6,0.1,OFF,0,0,0", 5, 6, true},
        {"ANTENNAHEIGHT", "ON,1.5,1.6,0.1,OFF,0,0", 5, 6, false},
        {"ANTENNAINFO", "A1,S1,3,A2,S2,4", 6, 7, true}, {"ANTENNAINFO", "A1,S1,3,A2,S2", 6, 7, false},
    };
    connect();
    check_replies(cases);
    // the vertical mode without a height keeps the flag clear
    feed(fixtures::ascii_frame("2DNAVMODE", "ALWAYS"));
    // The last reply of each kind is kept by the device and read back through cached(). ALWAYS
    // means the 2D mode, and as the reply names no height the flag has to say that there is none,
    // or a height of 0 would pass for one the receiver uses.
    EXPECT_EQ(dev.cached<vorn::misket_vertical_mode_t>().mode, vorn::misket_vertical_mode_t::mode_2d);
    EXPECT_FALSE(dev.cached<vorn::misket_vertical_mode_t>().use_2d_height);
}

// The identity replies (the engine's PRODUCTINFO and VERSION handling):
// taken into the identity and their message, or dropped with the row left
// pending.
TEST_F(device_fixture, IdentityRepliesFillTheIdentityOrLeaveTheRowPending)
{
    using D = misket_device_t;
    const unsigned info = static_cast<unsigned>(vorn::misket_type_t::product_info);
    const unsigned version = static_cast<unsigned>(vorn::misket_type_t::firmware_version);
    // The order matters for the checks after the table: each good reply is followed by one that is
    // cut short. If a broken reply changed the identity before being refused, the serial number or
    // the version read afterwards would no longer be that of the good one.
    const reply_case_t cases[] = {
        {"PRODUCTINFO", "M1,SN7", info, D::row_product_info, true},
        {"PRODUCTINFO", "M2", info, D::row_product_info, false},
        {"PRODUCTINFO", "", info, D::row_product_info, false},
        {"VERSION", "NAV,4.0", version, D::row_version, true},
        {"VERSION", "BOOT,1.1", version, D::row_version, true},
        {"VERSION", "NAV", version, D::row_version, false},
    };
    connect();
    check_replies(cases);
    std::string serial;
    EXPECT_TRUE(dev.get_serial_number(serial));
    // The reply with a model but no serial number came later and must not have taken over half of
    // the identity: the model is still M1 and not M2.
    EXPECT_EQ(serial, "SN7");
    EXPECT_EQ(dev.cached<vorn::misket_product_info_t>().model, "M1");
    // Every VERSION reply names one component, and the components add up instead of replacing each
    // other. The reply "NAV" without a version leaves the 4.0 of the earlier one in place.
    const std::map<std::string, std::string> versions{{"BOOT", "1.1"}, {"NAV", "4.0"}};
    EXPECT_EQ(acc::version_components(dev), versions);
}

TEST_F(device_fixture, SettingRepliesMapTheirKeywordsAndOptionalFields)
{
    connect();
    // the type of a GLONASS RTK reply is read only while the state is not off
    feed(fixtures::ascii_frame("3RDPARTYRTKGLONASS", "OFF,NOV"));
    EXPECT_EQ(dev.cached<vorn::misket_rtk_glonass_t>().state, vorn::misket_rtk_glonass_t::off);
    EXPECT_EQ(dev.cached<vorn::misket_rtk_glonass_t>().type, vorn::misket_rtk_glonass_t::unknown);
    feed(fixtures::ascii_frame("3RDPARTYRTKGLONASS", "ON,TOP"));
    EXPECT_EQ(dev.cached<vorn::misket_rtk_glonass_t>().type, vorn::misket_rtk_glonass_t::topcon);
    // A type the driver does not know does not spoil the reply: the state is taken and the type
    // becomes unknown. It must not stay at the topcon of the reply before, as the message is meant
    // to show what the receiver said last.
    feed(fixtures::ascii_frame("3RDPARTYRTKGLONASS", "ON,XYZ"));
    EXPECT_EQ(dev.cached<vorn::misket_rtk_glonass_t>().state, vorn::misket_rtk_glonass_t::on);
    EXPECT_EQ(dev.cached<vorn::misket_rtk_glonass_t>().type, vorn::misket_rtk_glonass_t::unknown);

    // GGA mode without a quality, and with a quality outside the list
    feed(fixtures::ascii_frame("GGAMODE", "LP,RTK"));
    EXPECT_EQ(dev.cached<vorn::misket_gga_mode_t>().quality, vorn::misket_gga_mode_t::rtk);
    // The reply before set the quality to rtk. One without a quality has to put it back to
    // unknown, so a field left out is a value of its own and not a sign to keep the old one.
    feed(fixtures::ascii_frame("GGAMODE", "HP"));
    EXPECT_EQ(dev.cached<vorn::misket_gga_mode_t>().mode, vorn::misket_gga_mode_t::high);
    EXPECT_EQ(dev.cached<vorn::misket_gga_mode_t>().quality, vorn::misket_gga_mode_t::unknown);

    feed(fixtures::ascii_frame("MSGSTANDARD", "IEC61162,3"));
    EXPECT_EQ(dev.cached<vorn::misket_nmea_standard_t>().standard, vorn::misket_nmea_standard_t::v3_0);
    feed(fixtures::ascii_frame("DUALANTENNAMODE", "SFONLY"));
    EXPECT_EQ(dev.cached<vorn::misket_ant_dual_mode_t>().mode, "SFONLY");
    feed(fixtures::ascii_frame("ANTREMOTE", "MANUAL,ANT_A"));
    EXPECT_FALSE(dev.cached<vorn::misket_ant_remote_t>().use_auto);
    EXPECT_EQ(dev.cached<vorn::misket_ant_remote_t>().name, "ANT_A");
    feed(fixtures::ascii_frame("SETSFALMSWITCHMODE", "AUTO,2,30"));
    EXPECT_EQ(dev.cached<vorn::misket_sf_alm_switch_mode_t>().auto_hours, 2u);
    EXPECT_EQ(dev.cached<vorn::misket_sf_alm_switch_mode_t>().auto_minutes, 30u);
    feed(fixtures::ascii_frame("FIXBASELINE", "ON,1.25,0.05"));
    EXPECT_DOUBLE_EQ(dev.cached<vorn::misket_mbrtk_fix_baseline_t>().length, 1.25);
    EXPECT_DOUBLE_EQ(dev.cached<vorn::misket_mbrtk_fix_baseline_t>().tolerance, 0.05);
    feed(fixtures::ascii_frame("USBMODE", "DEVICE,COMPORT"));
    EXPECT_EQ(dev.cached<vorn::misket_usb_mode_t>().mode, vorn::misket_usb_mode_t::serial_port);
    feed(fixtures::ascii_frame("ANTENNAHEIGHT", "ON,1.5,1.6,0.1,OFF,2,2.5,0.2"));
    // The reply holds two groups of four, one for each antenna: whether the height is used, the
    // height, the slant range and the radius. The second group has other numbers than the first,
    // so reading the wrong group or the wrong field would be noticed.
    const auto& heights = dev.cached<vorn::misket_ant_height_t>().heights;
    EXPECT_TRUE(heights[0].use_height);
    EXPECT_DOUBLE_EQ(heights[0].slant_range, 1.6);
    EXPECT_FALSE(heights[1].use_height);
    EXPECT_DOUBLE_EQ(heights[1].height, 2.0);
    EXPECT_DOUBLE_EQ(heights[1].radius, 0.2);
    feed(fixtures::ascii_frame("ANTENNAINFO", "A1,S1,3,A2,S2,4"));
    EXPECT_EQ(dev.cached<vorn::misket_ant_info_t>().infos[1].serial, "S2");
    EXPECT_EQ(dev.cached<vorn::misket_ant_info_t>().infos[1].ant_id, 4u);
    feed(fixtures::ascii_frame("ANTALIGN", "USER,12.5"));
    EXPECT_FLOAT_EQ(dev.cached<vorn::misket_ant_align_t>().user_angle, 12.5f);
    feed(fixtures::ascii_frame("ENABLERTCM2.3", "OFF"));
    EXPECT_EQ(dev.cached<vorn::misket_rtcm_version_t>().mode, vorn::misket_rtcm_version_t::disabled);
}


TEST_F(device_fixture, SettingRequestsBuildTheirCommandAndReArmTheirRow)
{
    connect();
    vorn::misket_dynamics_t dyn;
    dyn.user_specified = true;
    dyn.rtk = vorn::misket_dynamics_t::low;
    dyn.rtg = vorn::misket_dynamics_t::high;
    dyn.vel_smooth = true;
    // The row is taken out so that finding it pending afterwards shows the effect of the request.
    // The command carries what the user wants, and the row makes the driver ask what the receiver
    // made of it.
    dev.remove_query(16);
    EXPECT_EQ(request_commands(dev, dyn), std::vector<std::string>{"[DYNAMICS]USER,LOW,HIGH,ON\r\n"});
    EXPECT_TRUE(acc::queries(dev).pending(16));

    vorn::misket_rtk_multipath_t mp;
    mp.mode = vorn::misket_rtk_multipath_t::survey;
    EXPECT_EQ(request_commands(dev, mp), std::vector<std::string>{"[RTKMULTIPATH]SURVEYENVIRON\r\n"});

    vorn::misket_rapid_recovery_t rr;
    rr.enabled = true;
    rr.fom = 50;
    EXPECT_EQ(request_commands(dev, rr), std::vector<std::string>{"[RAPIDRECOVERY]ENABLE,50\r\n"});
    vorn::misket_rtg_use_mode_t rtg;
    rtg.mode = vorn::misket_rtg_use_mode_t::gnss;
    EXPECT_EQ(request_commands(dev, rtg), std::vector<std::string>{"[STARFIREMODE]GNSS\r\n"});

    vorn::misket_vertical_mode_t vm;
    vm.mode = vorn::misket_vertical_mode_t::mode_3d;
    EXPECT_EQ(request_commands(dev, vm), std::vector<std::string>{"[2DNAVMODE]NEVER\r\n"});

    struct req_case_t {
        const char* what;
        std::vector<std::string> cmds;
        unsigned row;
        bool save;
    };
    vorn::misket_mbrtk_fix_baseline_t fb;
    fb.fix = true, fb.length = 1.5, fb.tolerance = 0.25;
    vorn::misket_mbrtk_incline_t inc;
    inc.limit = false;
    vorn::misket_ant_remote_t ar;
    ar.use_auto = false, ar.name = "ANT_A";
    vorn::misket_ant_dual_mode_t dm;
    dm.mode = "SFONLY";
    vorn::misket_sf_alm_switch_mode_t sw;
    sw.mode = vorn::misket_sf_alm_switch_mode_t::auto_mode, sw.auto_hours = 2, sw.auto_minutes = 30;
    vorn::misket_rtk_glonass_t gl;
    gl.state = vorn::misket_rtk_glonass_t::auto_state, gl.type = vorn::misket_rtk_glonass_t::leica;
    vorn::misket_gga_mode_t gga;
    gga.mode = vorn::misket_gga_mode_t::low, gga.quality = vorn::misket_gga_mode_t::diff_sps;
    vorn::misket_gga_mode_t gga_plain;
    // An unknown quality is written as an empty field after the comma, "[GGAMODE]HP,", and not as
    // a word of its own. diff_sps above becomes "SF".
    gga_plain.mode = vorn::misket_gga_mode_t::high, gga_plain.quality = vorn::misket_gga_mode_t::unknown;
    vorn::misket_nmea_standard_t ns;
    ns.standard = vorn::misket_nmea_standard_t::v3_0;
    vorn::misket_usb_mode_t usb;
    usb.mode = vorn::misket_usb_mode_t::drive;
    vorn::misket_rtcm_version_t rtcm;
    rtcm.mode = vorn::misket_rtcm_version_t::rtcm23;
    vorn::misket_sbas_geofence_t geo;
    geo.enabled = false;
    vorn::misket_ant_align_t al;
    // An angle is set although the mode does not use one. The command expected in the table is
    // "[ANTALIGN]LAT" alone, so the angle goes out with the user mode only.
    al.mode = vorn::misket_ant_align_t::lat, al.user_angle = 5;
    vorn::misket_ant_height_t ah;
    ah.heights[0] = {true, 1.5, 1.25, 0};  // the receiver takes no height value
    ah.heights[1] = {false, 0, 0, 0};
    vorn::misket_correction_sat_select_t alt;
    alt.manual = true, alt.sat_id = 634;
    vorn::misket_pps_config_t pps;
    pps.positive = false, pps.width = 100, pps.interval = 1000, pps.delay_ms = 0, pps.delay_ns = 50;
    // Each entry pairs what is expected with a function that sends the request. The requests must
    // not run while the table is being built, as the loop first clears the row and the save flag,
    // and the checks look at what this one request did to them.
    const std::pair<req_case_t, std::function<std::vector<std::string>()>> table[] = {
        {{"1pps", {"[1PPS]NEGATIVE,100,1000,0,50\r\n"}, 0, true}, [&] { return request_commands(dev, pps); }},
        {{"alternative satellite", {"[STARFIREALTSAT]ON,634\r\n"}, 95, true}, [&] { return request_commands(dev, alt); }},
        {{"antenna align", {"[ANTALIGN]LAT\r\n"}, 4, true}, [&] { return request_commands(dev, al); }},
        {{"antenna height", {"[ANTENNAHEIGHT]ON,0,1.250000,0.000000,OFF,0,0.000000,0.000000\r\n"}, 6, true},
         [&] { return request_commands(dev, ah); }},
        {{"fix baseline", {"[FIXBASELINE]ON,1.500000,0.250000\r\n"}, 30, true}, [&] { return request_commands(dev, fb); }},
        {{"incline", {"[INCLINECONSTR]OFF,\r\n"}, 35, false}, [&] { return request_commands(dev, inc); }},
        {{"remote antenna", {"[ANTREMOTE]MANUAL,\"ANT_A\"\r\n"}, 9, false}, [&] { return request_commands(dev, ar); }},
        {{"dual antenna", {"[DUALANTENNAMODE]SFONLY\r\n"}, 5, true}, [&] { return request_commands(dev, dm); }},
        {{"almanac switch", {"[SETSFALMSWITCHMODE]AUTO,2,30\r\n"}, 89, true}, [&] { return request_commands(dev, sw); }},
        {{"glonass", {"[3RDPARTYRTKGLONASS]AUTO,LEI\r\n"}, 2, true}, [&] { return request_commands(dev, gl); }},
        {{"gga", {"[GGAMODE]LP,SF\r\n"}, 33, true}, [&] { return request_commands(dev, gga); }},
        {{"gga no quality", {"[GGAMODE]HP,\r\n"}, 33, true}, [&] { return request_commands(dev, gga_plain); }},
        {{"nmea standard", {"[MSGSTANDARD]IEC61162,3\r\n"}, 37, true}, [&] { return request_commands(dev, ns); }},
        {{"usb", {"[USBMODE]DEVICE,MASSSTORAGE\r\n"}, 98, true}, [&] { return request_commands(dev, usb); }},
        {{"rtcm 2.3", {"[ENABLERTCM2.3]ON\r\n"}, 18, true}, [&] { return request_commands(dev, rtcm); }},
        {{"geofence", {"[ENABLEGEOFENCE]OFF\r\n"}, 17, true}, [&] { return request_commands(dev, geo); }},
    };
    for (const auto& [c, run] : table) {
        dev.remove_query(c.row);
        acc::profile_save_pending(dev) = false;
        EXPECT_EQ(run(), c.cmds) << c.what;
        EXPECT_TRUE(acc::queries(dev).pending(c.row)) << c.what;
        // Not every setting makes a profile save due: the incline limit and the remote antenna
        // leave the flag alone, the others in the table set it. All of them arm their row again.
        EXPECT_EQ(acc::profile_save_pending(dev), c.save) << c.what;
    }
    // a dual-antenna mode outside the two names sends nothing
    dm.mode = "BOTH";
    EXPECT_TRUE(request_commands(dev, dm).empty());

    // a value outside the enumeration changes nothing
    acc::profile_save_pending(dev) = false;
    // 9 lies outside the enumerators and has no word to send. No command means no change in the
    // receiver, so no profile save may become due either.
    mp.mode = static_cast<vorn::misket_rtk_multipath_t::mode_t>(9);
    EXPECT_TRUE(request_commands(dev, mp).empty());
    EXPECT_FALSE(acc::profile_save_pending(dev));
}

TEST_F(device_fixture, TextThatWouldBreakTheCommandIsRefusedAndTheSettingAskedForAgain)
{
    connect();
    dev.remove_query(78);
    vorn::misket_base_name_t name;
    // Written as it is, the quote would end the quoted name, the line break would end the sentence
    // and the receiver would read the rest as a command of its own. The text is refused as a whole
    // and not shortened or cleaned up.
    name.name = "BASE\"1\r\n[SHUTDOWN]";
    const auto cmds = request_commands(dev, name);
    for (const auto& c : cmds)
        EXPECT_EQ(c.find("SHUTDOWN"), std::string::npos) << c;
    // quoting does not make a comma, a sentence start or a frame byte safe
    for (const char* bad : {"BASE,1", "BASE$JRESET", "BASE]"}) {
        name.name = bad;
        EXPECT_TRUE(request_commands(dev, name).empty()) << bad;
    }
    name.name = "BASE-1 (roof)";
    // Spaces, a hyphen and brackets of this kind are harmless inside the quotes and must get
    // through, so the refusal is limited to what has a meaning in a sentence.
    EXPECT_EQ(request_commands(dev, name), std::vector<std::string>{"[REFNAME]\"BASE-1 (roof)\"\r\n"});
    EXPECT_TRUE(acc::queries(dev).pending(78));
}

// A command the builder refuses writes nothing at all (no empty write) and
// makes no profile save due; its row is asked for again.
TEST_F(device_fixture, RefusedCommandWritesNothingAndAsksForNoProfileSave)
{
    connect();
    struct case_t {
        const char* what;
        std::function<vorn::msg_t*()> make;
        unsigned row;
    };
    const case_t cases[] = {
        {"base name with a line break", [] {
             auto* m = new vorn::misket_base_name_t;
             m->name = "BASE\r\n[SHUTDOWN]";
             return m;
         }, 78},
        {"base name with a quote", [] {
             auto* m = new vorn::misket_base_name_t;
             m->name = "BA\"SE";
             return m;
         }, 78},
    };
    for (const auto& c : cases) {
        acc::profile_save_pending(dev) = false;
        dev.remove_query(c.row);
        // make returns a new message that this pointer takes over, so each case builds its own and
        // it is freed at the end of the round.
        std::unique_ptr<vorn::msg_t> m(c.make());
        EXPECT_TRUE(request_commands(dev, *m).empty()) << c.what;
        EXPECT_FALSE(acc::profile_save_pending(dev)) << c.what;
        // The application may already show the name the user typed. Asking the receiver again
        // brings back the name it really has, which is why the row is armed although nothing was
        // sent.
        EXPECT_TRUE(acc::queries(dev).pending(c.row)) << c.what;
    }
}

// What the driver cannot use goes to the controller's log, one line per
// row (refused command, broken frame) and minute however often it repeats.
TEST_F(device_fixture, UnreadableRepliesRefusalsAndBrokenFramesAreLoggedOncePerMinute)
{
    connect();
    struct case_t {
        const char* what;
        bytes frame;
        const char* text;
    };
    const case_t cases[] = {
        {"unknown keyword", fixtures::ascii_frame("RTKFIXMODE", "SOMETIMES"), "misket: reply RTKFIXMODE to query row 80"},
        {"missing field", fixtures::ascii_frame("PDOPLIMIT", ""), "misket: reply PDOPLIMIT to query row 63"},
        {"refusal", fixtures::ascii_frame("??", "DATUM"), "misket: receiver refused DATUM"},
    };
    for (const auto& c : cases) {
        ctl.lines.clear();
        // Four copies of the same frame must give one line. The lines are cleared for each case
        // and each still gets its own, so the limit is counted per row or refused command and not
        // for the log as a whole.
        for (int i = 0; i < 4; ++i)
            feed(c.frame);
        ASSERT_EQ(ctl.lines.size(), 1u) << c.what;
        EXPECT_EQ(ctl.lines[0].first, 2u) << c.what;
        EXPECT_EQ(ctl.lines[0].second.rfind(c.text, 0), 0u) << c.what << ": " << ctl.lines[0].second;
    }
    // a new link starts the count again
    ctl.lines.clear();
    // init begins a new link and forgets what has been logged, so the same refusal is written
    // again without waiting for the minute to pass.
    dev.init(out);
    feed(fixtures::ascii_frame("??", "DATUM"));
    EXPECT_EQ(ctl.lines.size(), 1u);
}

} // namespace

namespace {

TEST_F(device_fixture, SourceTableStartsOnceAndStreamsCarryTheirValidFields)
{
    connect();
    out.clear_and_delete();
    bytes s;
    const std::string str = "STR;MP1;Src;RTCM 3;1004(1);2;GPS;NET;DEU;50.10;8.60;1;0;gen;none;B;N;9600;x\r\n";
    const std::string bad_lat = "STR;MP2;Src;RTCM 3;1004(1);2;GPS;NET;DEU;north;8.60;1;0;gen;none;B;N;9600;x\r\n";
    // A table has no opening line in this input, so its first stream is what starts it. The first
    // three streams belong to one table, and the one after ENDSOURCETABLE opens another: two
    // starts and four streams in all.
    fixtures::append(s, str + str + bad_lat + "ENDSOURCETABLE\r\n" + str);
    feed(s);
    auto starts = of<vorn::misket_ntrip_table_t>(out, 4, static_cast<std::uint32_t>(vorn::misket_type_t::ntrip_table));
    auto streams = of<vorn::misket_ntrip_stream_t>(out, 4, static_cast<std::uint32_t>(vorn::misket_type_t::ntrip_stream));
    EXPECT_EQ(starts.size(), 2u);
    ASSERT_EQ(streams.size(), 4u);
    EXPECT_EQ(streams[0]->mount_point, "MP1");
    EXPECT_TRUE(streams[0]->is_valid(7));
    EXPECT_FLOAT_EQ(streams[0]->latitude, 50.10f);
    // Validity is kept per field. The latitude "north" of the third stream cannot be read, so its
    // field 7 is marked invalid, while field 8 of the same line stays valid and the stream is
    // still reported.
    EXPECT_FALSE(streams[2]->is_valid(7));
    EXPECT_TRUE(streams[2]->is_valid(8));
}

TEST_F(device_fixture, AntennaListEndsWithItsClosingName)
{
    connect();
    dev.add_query(misket_device_t::row_ant_list);
    out.clear_and_delete();
    // Only the heading comes as a sentence of the receiver; the names follow as bare lines. The
    // driver has to remember that names are expected, and it needs a last name to know when to
    // stop.
    bytes s = fixtures::ascii_frame("ANTLIST", "Antenna names:");
    fixtures::append(s, "AAAAAAAAAAAAAAAAAAAA\r\nUSER DEFINED TYPE  2\r\n");
    feed(s);
    auto names = of<vorn::misket_ant_list_t>(out, 4, static_cast<std::uint32_t>(vorn::misket_type_t::ant_list));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->name, "AAAAAAAAAAAAAAAAAAAA");
    // The closing name is reported like the others and ends the list at the same time. The row is
    // cleared then and not at the heading, so a list that breaks off would be asked for again, and
    // lines after it are no longer read as names.
    EXPECT_FALSE(acc::queries(dev).pending(misket_device_t::row_ant_list));
    EXPECT_FALSE(acc::ant_list_expected(dev));
}

} // namespace

namespace {

TEST_F(device_fixture, QueryRowsSendTheirCommands)
{
    struct case_t {
        unsigned row;
        std::vector<std::string> starts;  // each command begins with these bytes
    } cases[] = {
        {3, {}},
        {96, {}},
        {14, {"[DATUM]\r\n"}},
        {24, {"[ETHVCOM]"}},
        {65, {"[PORT]1"}},
        {70, {"[PRDGPSMODE]WAASEGNOS"}},
        {74, {"[PRDGPSTIMEOUT]SF"}},
        {76, {"[PROFILE]"}},
        {87, {"[SERIALMODE]"}},
        {92, {"[OUTPUT]SFSATLIST1B,ONCE", "[OUTPUT]SFSATLIST1B,ONTIME,5"}},
        {94, {"[OUTPUT]STARFIREALM1B,ONCE", "[OUTPUT]STARFIREALM1B,ONCHANGE"}},
        {45, {"[OUTPUT],,,2\r\n"}},
    };
    connect();
    for (const auto& c : cases) {
        vorn::msg_list_t l;
        // The rows are run directly, without waiting for the query timer. An empty list of starts
        // means that the row sends nothing: row 96 is the RTG mode, which is taken from the
        // receiver's reports. Rows 92 and 94 send two commands, one for the present state and one
        // for what comes later.
        acc::queries(dev).perform(dev, c.row, l, 1.0);
        const auto cmds = commands(l);
        l.clear_and_delete();
        ASSERT_EQ(cmds.size(), c.starts.size()) << c.row;
        for (std::size_t i = 0; i < cmds.size(); ++i)
            EXPECT_EQ(cmds[i].rfind(c.starts[i], 0), 0u) << c.row << ": " << cmds[i];
    }
    // the ethernet virtual-port row names its port
    vorn::msg_list_t l;
    acc::queries(dev).perform(dev, 24, l, 1.0);
    EXPECT_NE(commands(l)[0].find("ETH4"), std::string::npos);
    l.clear_and_delete();
}

} // namespace

namespace {

// The Wi-Fi IP settings saved and loaded go back to the Wi-Fi interface,
// never to the cable.
TEST_F(device_fixture, IpSettingsKeepTheirInterfaceThroughSaveAndLoad)
{
    connect();
    // The Wi-Fi reply comes first here, but the cable goes out first after the load, so the order
    // of the replies does not decide which interface an entry belongs to. The two are kept as
    // separate entries and each has to carry its interface through the store.
    feed(fixtures::ascii_frame("WIFICONFIG", "MANUAL,192.168.5.20,255.255.255.0,192.168.5.1,8.8.8.8,8.8.4.4"));
    feed(fixtures::ascii_frame("ETHCONFIG", "AUTO,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0"));
    ASSERT_EQ(acc::ethernet_configs(dev).size(), 2u);
    ZQConfig cfg;
    dev.settings_save(cfg);

    // the first entry goes out with the load, the next one on the replay
    // timer's tick
    restarted_t fresh(cfg);
    // With automatic addressing the command is the one word AUTO; the zero addresses of the reply
    // are not sent back.
    EXPECT_EQ(fresh.first, std::vector<std::string>{"[ETHCONFIG]AUTO\r\n"});
    ASSERT_TRUE(fresh.replay_until("[WIFICONFIG]MANUAL,192.168.5.20,255.255.255.0,192.168.5.1,8.8.8.8,8.8.4.4\r\n"));
    EXPECT_FALSE(has(fresh.ctl.sent, "[ETHCONFIG]MANUAL,192.168.5.20,255.255.255.0,192.168.5.1,8.8.8.8,8.8.4.4\r\n"));
}

TEST_F(device_fixture, IpSettingsRequestChoosesTheBuilderByInterface)
{
    connect();
    vorn::misket_ethernet_config_t wifi;
    wifi.source = vorn::misket_ethernet_config_t::wifi;
    wifi.use_dhcp = false;
    // The address is a 32-bit number with the first part in the highest byte: C0 is 192, A8 is
    // 168, 05 is 5 and 14 is 20. The other fields are built the same way, so 0x08080404 is written
    // as 8.8.4.4.
    wifi.config.address = 0xC0A80514;  // 192.168.5.20
    wifi.config.netmask = 0xFFFFFF00;
    wifi.config.gateway = 0xC0A80501;
    wifi.config.dns1 = 0x08080808;
    wifi.config.dns2 = 0x08080404;
    EXPECT_EQ(request_commands(dev, wifi),
              std::vector<std::string>{"[WIFICONFIG]MANUAL,192.168.5.20,255.255.255.0,192.168.5.1,8.8.8.8,8.8.4.4\r\n"});
    // A message left at its defaults stands for the cable with automatic addressing. The expected
    // command shows both: the cable's keyword and AUTO without any address.
    vorn::misket_ethernet_config_t cable;
    EXPECT_EQ(request_commands(dev, cable), std::vector<std::string>{"[ETHCONFIG]AUTO\r\n"});
}

} // namespace

namespace {

TEST_F(device_fixture, MonitorRateSetsTheIntervalOfThePositionSetOnly)
{
    // The rate must be set before connect(), as the set-up writes the intervals. 10 per second
    // gives 1 / 10 = 0.1 s for PVT1B and MBRTK1B, while MEAS1B stays at one second whatever the
    // rate is.
    acc::monitor_rate(dev) = 10;
    connect();
    const auto cmds = commands(out);
    EXPECT_TRUE(has(cmds, "[OUTPUT]PVT1B,ONTIME,0.100000,\r\n"));
    EXPECT_TRUE(has(cmds, "[OUTPUT]MBRTK1B,ONTIME,0.100000,\r\n"));
    EXPECT_TRUE(has(cmds, "[OUTPUT]MEAS1B,ONTIME,1.000000,\r\n"));
}

TEST_F(device_fixture, NewLogFilesAskForProfileAlmanacsEphemeridesAndDiagnostics)
{
    dev.on_new_log_files(false, out);
    EXPECT_EQ(commands(out).size(), 5u);
    out.clear_and_delete();
    dev.on_new_log_files(true, out);
    // The diagnostics add 16 commands to the 5 of an ordinary new log file: 5 + 16 = 21. Switching
    // the mode off sends 16 as well, so an output added to one side has to be added to the other
    // or it would go on running.
    EXPECT_EQ(commands(out).size(), 21u);
    out.clear_and_delete();
    dev.on_diag_mode_off(out);
    const auto cmds = commands(out);
    ASSERT_EQ(cmds.size(), 16u);
    EXPECT_EQ(cmds[0], "[OUTPUT]A2DA,OFF,,\r\n");
}

} // namespace

namespace {

TEST_F(device_fixture, ProfileDumpWritesTheUnnamedListingAndReportsTheEnd)
{
    connect();
    out.clear_and_delete();
    std::string path = ::testing::TempDir() + "misket-dump-XXXXXX";
    // mkstemp writes the final name into path, so the text has to be writable, and creates the
    // file. The descriptor is closed at once because the device opens the file itself by its name.
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    close(fd);
    vorn::misket_profile_dump_t req;
    req.path = path;
    EXPECT_EQ(request_commands(dev, req), std::vector<std::string>{"[PROFILE]OUTPUT\r\n"});
    // a second request while the first runs is answered at once
    {
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(encode(req, buf));
        // The running dump must not be disturbed: the second request sends no command to the
        // receiver and is answered with a message, and the listing below still ends up in the
        // file.
        dev.handle_ui_msg(*dec, out);
        auto r = of<vorn::misket_profile_dump_t>(out, 4, 66);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0]->message, "Profile dump already in progress");
        out.clear_and_delete();
    }
    // The listing is framed by a begin and an end sentence, and all three come in one read.
    // Between the two every sentence belongs to the dump; the end closes the file and reports the
    // result.
    bytes s = fixtures::ascii_frame("PROFILE_BEGIN", "");
    const bytes line = fixtures::ascii_frame("DATUM", "WGS84");
    s.insert(s.end(), line.begin(), line.end());
    const bytes end = fixtures::ascii_frame("PROFILE_END", "");
    s.insert(s.end(), end.begin(), end.end());
    feed(s);
    auto r = of<vorn::misket_profile_dump_t>(out, 4, 66);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0]->ok);
    EXPECT_EQ(r[0]->message, "Profile dump finished");
    // the DATUM line went to the file, not to the application
    EXPECT_TRUE(of<vorn::misket_datum_t>(out, 4, 29).empty());
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The file holds the DATUM line alone, 14 bytes with its line break, without the begin and end
    // sentences. It is opened as binary so that the line break is compared as written, and it is
    // removed before the check so that a failure leaves no file behind.
    char got[64] = {};
    const std::size_t n = std::fread(got, 1, sizeof got, f);
    std::fclose(f);
    std::remove(path.c_str());
    EXPECT_EQ(std::string(got, n), "[DATUM]WGS84\r\n");
}

TEST_F(device_fixture, ProfileDumpToAPathThatCannotBeOpenedFails)
{
    connect();
    out.clear_and_delete();
    vorn::misket_profile_dump_t req;
    req.path = "/nonexistent-dir/x.txt";
    std::vector<std::uint8_t> buf;
    std::unique_ptr<vorn::msg_decoder_t> dec(encode(req, buf));
    dev.handle_ui_msg(*dec, out);
    auto r = of<vorn::misket_profile_dump_t>(out, 4, 66);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->message, "Failed to open dump file");
    // The file is opened before the receiver is asked for anything. When that fails no listing is
    // on its way, so there is nothing to take in and the answer can be given at once.
    EXPECT_TRUE(commands(out).empty());
}

TEST_F(device_fixture, UseProfileNoneMakesTheReceiverSaveAndUseDefault)
{
    connect();
    out.clear_and_delete();
    // NONE means that the receiver works without a profile, so later saves would have none to go
    // to. The driver has the present settings stored under DEFAULT and that profile used, and it
    // leaves the row pending to read back whether this took effect.
    feed(fixtures::ascii_frame("USEPROFILE", "NONE"));
    const auto cmds = commands(out);
    EXPECT_TRUE(has(cmds, "[PROFILE]SAVEAS,\"DEFAULT\"\r\n")) << ::testing::PrintToString(cmds);
    EXPECT_TRUE(has(cmds, "[USEPROFILE]\"DEFAULT\"\r\n"));
    EXPECT_TRUE(acc::queries(dev).pending(misket_device_t::row_use_profile));
}

// A save-as or a delete of a profile goes out once per request: the
// listing names no command, so its read-back cannot close the request; the
// receiver's report of its profiles decides it.
TEST(ProfileChange, GoesOutOncePerRequestAndTheListingFollows)
{
    using P = vorn::misket_profile_t;
    // The cases and the check are shared between devices; the function passed in is the part that
    // belongs to this one. It turns a case into this device's own message, with save_as choosing
    // between saving under the name and deleting it.
    for (const profile_change_case_t& c : profile_change_cases)
        expect_profile_change_sent_once<misket_device_t>(c, [](bool save_as, const std::string& name) {
            auto m = std::make_shared<P>();
            m->cmd = save_as ? P::save_as : P::delete_profile, m->name = name;
            return m;
        });
}

// The ports a firmware update may use: serial and USB, and Ethernet when the
// PC's port is a TCP Connect link (protocol 2).
TEST_F(device_fixture, FirmwareUpdatePortCheck)
{
    struct case_t {
        const char* port;
        bool serial;
        std::int32_t protocol;
        bool refused;
    } cases[] = {
        {"USB1", true, 0, false}, {"2", true, 0, false},  {"BT", true, 0, true},
        {"ETH1", false, 2, false}, {"ETH1", false, 0, true}, {"ETH1", false, 1, true},
    };
    for (const auto& c : cases) {
        controller_t ctl2;
        ctl2.serial = c.serial;
        ctl2.net_protocol = c.protocol;
        // Each case has its own controller and device, as the active port is learnt from the ping
        // and must not be left over from the case before. The name in the ping is the receiver's
        // side of the link, the controller's values are the PC's side, and the check needs both.
        misket_device_t d(&ctl2);
        vorn::msg_list_t l;
        d.init(l);
        const bytes ping = fixtures::ascii_frame("PING", c.port);
        d.decode(1.0, static_cast<unsigned>(ping.size()), ping.data(), l);
        l.clear_and_delete();
        vorn::misket_firmware_update_t req;
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(encode(req, buf));
        d.handle_ui_msg(*dec, l);
        bool refused = false;
        for (auto* m : l)
            if (m->category() == 2 && m->type() == vorn::fb_fwu_state_t::TYPE)
                refused = static_cast<vorn::fb_fwu_state_t*>(m)->text == "Invalid port for update";
        EXPECT_EQ(refused, c.refused) << c.port << " " << c.protocol;
        l.clear_and_delete();
    }
}

} // namespace

namespace {

TEST_F(device_fixture, SolutionModeAndSourceGiveFixModeAndCorrectionName)
{
    struct case_t {
        unsigned mode, source;
        unsigned fix;
        const char* name;
    } cases[] = {
        {0, 3, 1, "None"}, {1, 0, 2, "SBAS"}, {1, 2, 2, "W1-SF2"}, {1, 8, 2, "W2-SF2"}, {1, 3, 2, "DGPS"},
        {2, 8, 2, "W3-SF2"}, {3, 0, 5, "RTK-F"}, {4, 0, 2, "RTK-X"}, {6, 0, 4, "RTK-I"}, {8, 2, 2, "W1-SF1"},
        {8, 8, 2, "W3-SF1"}, {12, 0, 0, "--"},
    };
    connect();
    feed(gps_alm1b(18));
    for (const auto& c : cases) {
        out.clear_and_delete();
        // Mode and source share one byte, with the mode in the upper four bits: mode 1 with source
        // 8 is 0x18. The records need the UTC parameters, which is why the almanac frame is fed
        // before the loop.
        feed(pvt1b(true, 0, static_cast<std::uint8_t>(c.mode << 4 | c.source)));
        auto fix = of<vorn::data_fix_mode_t>(out, 3, vorn::DATA_TYPE_FIX_MODE);
        auto detail = of<vorn::data_diff_detail_t>(out, 3, vorn::DATA_TYPE_DIFF_DETAIL);
        ASSERT_EQ(fix.size(), 1u);
        ASSERT_EQ(detail.size(), 1u);
        EXPECT_EQ(fix[0]->mode, c.fix) << c.mode << "/" << c.source;
        EXPECT_EQ(detail[0]->diff_type_name, c.name) << c.mode << "/" << c.source;
    }
}

// The used-satellite blocks of PVT1B: mask 1 GPS from id 1, 2 GLONASS from
// 65, 4 Galileo from 174, 8 BeiDou from 139, one block per mask bit.
TEST_F(device_fixture, PositionFrameListsUsedSatellitesByConstellationMask)
{
    connect();
    feed(gps_alm1b(18));
    bytes p(75, 0);
    p[0] = 0x05;
    p[49] = 0x0B;  // GPS, GLONASS, BeiDou
    p[50] = 0x11;  // GPS bits 0 and 4
    p[58] = 0x04;  // GLONASS bit 2
    // The blocks are 8 bytes long and follow each other without gaps for constellations that are
    // absent. The mask has no Galileo bit, so BeiDou comes straight after GLONASS at 58 + 8 = 66
    // and not one block later.
    p[66] = 0x01;  // BeiDou bit 0
    out.clear_and_delete();
    feed(fixtures::bin_frame("PVT1B", p));
    auto use = of<vorn::data_sat_use_t>(out, 3, vorn::DATA_TYPE_SAT_USE);
    ASSERT_EQ(use.size(), 1u);
    std::vector<unsigned> ids;
    for (const auto& s : use[0]->sats)
        ids.push_back(s.id);
    // An id is the first id of the constellation plus the bit number: GPS bits 0 and 4 give 1 and
    // 5, GLONASS bit 2 gives 65 + 2 = 67 and BeiDou bit 0 gives 139.
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 5, 67, 139}));
    EXPECT_TRUE(use[0]->multi_system);  // the ids tell the system
    EXPECT_TRUE(acc::constellation_used(dev)[0]);
    EXPECT_TRUE(acc::constellation_used(dev)[1]);
    EXPECT_FALSE(acc::constellation_used(dev)[2]);
    EXPECT_TRUE(acc::constellation_used(dev)[3]);
}

TEST_F(device_fixture, MovingBaseHeadingBelowZeroWrapsAndNakOfBluetoothStopsItsQueries)
{
    connect();
    bytes p(60, 0);
    p[6] = 0x80;
    const float h = -10.0f;
    // The heading starts at an odd offset in the frame, so its bytes are copied and not written
    // through a float pointer. -10 degrees must come out as 360 - 10 = 350, as headings are
    // reported from 0 upwards.
    std::memcpy(&p[7], &h, 4);
    out.clear_and_delete();
    feed(fixtures::bin_frame("MBRTK1B", p));
    auto mh = of<vorn::data_mbrtk_heading_t>(out, 3, vorn::DATA_TYPE_MBRTK_HEADING);
    ASSERT_EQ(mh.size(), 1u);
    EXPECT_FLOAT_EQ(mh[0]->heading, 350.0f);

    dev.add_query(11), dev.add_query(12), dev.add_query(13);
    feed(fixtures::ascii_frame("??", "BTSET"));
    EXPECT_FALSE(acc::queries(dev).pending(11));
    EXPECT_FALSE(acc::queries(dev).pending(12));
    EXPECT_TRUE(acc::queries(dev).pending(13));
}

} // namespace

namespace {

TEST_F(device_fixture, TrackingRecordsPerConstellationGroupWithSignalSlots)
{
    connect();
    feed(gps_alm1b(18));
    // GPS 5 with two slot-0 channels (C/N0 40 then 0), PRN 100 (no group),
    // BeiDou 173, SBAS 133
    bytes p(9, 0);
    p[7] = 4;
    // Appends one satellite: its number, the number of its channels, a 16-bit word with the low
    // byte first, and 6 bytes for each channel. The word has the elevation in its low 7 bits and
    // the azimuth above them: 90 * 128 + 30 = 11550, stored as 0x1E, 0x2D. The signal strength
    // goes in quarters, so 40 is stored as 160.
    auto sat = [&](unsigned prn, std::vector<std::pair<unsigned, unsigned>> chans) {
        p.push_back(static_cast<unsigned char>(prn));
        p.push_back(static_cast<unsigned char>(chans.size()));
        const unsigned word = (90u << 7) | 30u;  // azimuth 90, elevation 30
        p.push_back(word & 0xFF), p.push_back(word >> 8);
        for (auto& c : chans) {
            bytes ch(6, 0);
            ch[1] = static_cast<unsigned char>(c.first << 2);
            ch[3] = static_cast<unsigned char>(c.second * 4);
            p.insert(p.end(), ch.begin(), ch.end());
        }
    };
    sat(5, {{0, 40}, {3, 0}});
    sat(100, {});
    sat(173, {{1, 35}});
    sat(133, {});
    out.clear_and_delete();
    feed(fixtures::bin_frame("CHNLSTATUS1B", p));
    auto tracks = of<vorn::data_sat_track_t>(out, 3, vorn::DATA_TYPE_SAT_TRACK);
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0]->system, 0u);
    // The SBAS satellite is put into the GPS group under its NMEA number, 133 - 87 = 46, and
    // BeiDou 173 appears as 250 in a group of its own. PRN 100 belongs to no group and is dropped,
    // which leaves two records for four satellites.
    ASSERT_EQ(tracks[0]->sats.size(), 2u);
    EXPECT_EQ(tracks[0]->sats[0].id, 5);
    EXPECT_TRUE(tracks[0]->sats[0].snr_valid);
    // Both channels of GPS 5 fall into the first slot and the later one replaces the earlier, so
    // the value is 0 and not 40. It is still marked valid: 0 was measured, while the SBAS
    // satellite without any channel has no value at all.
    EXPECT_FLOAT_EQ(tracks[0]->sats[0].snr, 0.0f);
    EXPECT_EQ(tracks[0]->sats[1].id, 46);
    EXPECT_FALSE(tracks[0]->sats[1].snr_valid);
    EXPECT_EQ(tracks[1]->system, 3u);
    EXPECT_EQ(tracks[1]->sats[0].id, 250);
    EXPECT_TRUE(tracks[1]->sats[0].snr2_valid);
    EXPECT_NEAR(tracks[0]->sats[0].azimuth, 90 * 3.14159265 / 180, 1e-5);
    // the header's time quality (1 in the fixture) asks for a time sync
    EXPECT_EQ(of<vorn::cmd_time_sync_t>(out, 1, vorn::cmd_time_sync_t::TYPE).size(), 1u);
}

// Every frame of the maker's receivers that can carry a credential has it
// masked in the raw log, whole or cut across two reads; the other bytes are logged as they came.
TEST_F(device_fixture, TheRawLogMasksEveryFrameThatCanCarryACredential)
{
    hobrak_test::raw_log_every_secret::expect_every_secret_masked(*this);
}

// The server may drop the unread start of a report and hand over its rest
// alone: the credential stays out of the raw log all the same.
TEST_F(device_fixture, TheRawLogMasksACredentialWhoseReportStartWasDropped)
{
    // The four reports are those whose beginning may get lost: the NTRIP password, the web user's
    // password, the Wi-Fi passkey and the Bluetooth PIN. Without its start a report can no longer
    // be recognised by its keyword, so masking cannot rest on the keyword alone.
    hobrak_test::raw_log_drop::expect_masked_across_dropped_input(*this, {hobrak_test::ntrip_password_report, hobrak_test::web_user_password_report,
                                                                          hobrak_test::wifi_passkey_report, hobrak_test::bluetooth_pin_report});
}

} // namespace

namespace {

// Every valid solution frame gives the extended navigation record the
// application's Extended Nav Info page shows.
TEST_F(device_fixture, EverySolutionGivesTheExtendedNavigationRecord)
{
    connect();
    feed(gps_alm1b(18));
    // The output of the set-up and of the almanac frame is dropped first, so the single record
    // counted below comes from this one solution frame. Its week is the 2300 that the frame
    // carries.
    out.clear_and_delete();
    feed(pvt1b(true));
    auto ext = of<vorn::misket_extended_nav_info_t>(out, 4, static_cast<std::uint32_t>(vorn::misket_type_t::extended_nav_info));
    ASSERT_EQ(ext.size(), 1u);
    EXPECT_EQ(ext[0]->gps_week, 2300u);
    EXPECT_TRUE(ext[0]->nav_valid);
}

} // namespace
