// RTK, differential, base-station and measurement settings: receiver
// replies to device messages, requests to exact commands, the replay of the
// stored settings, the solution statistics and the SBAS tracking records.

#include "device_fixture.h"

#include "vorn/corr_sat_set.h"
#include "csv_output_file.h"
#include "vorn/csv_builder.h"
#include "vorn/data_sat.h"
#include "vorn/feedback.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using namespace misket_test;
using fixtures::bytes;

using misket_test::device_category;

// Accepted replies become their device message and clear their row; a
// missing field or a word outside the lists leaves the row pending.
TEST_F(device_fixture, RtkRepliesFillTheirMessageOrLeaveTheRowPending)
{
    // A case holds the frame name, the body, the message type number, the query row and whether
    // the reply is taken. A trailing AUTO or MANUAL may be absent from a base RTKMODE body, but
    // another word there refuses the whole reply. An empty NAVMEASUSE body is taken, while an
    // empty RTKMODE body is not.
    const reply_case_t cases[] = {
        {"REFSTNPOS", "45,50,11.844998,-120,19,16.093119,123.456", 13, 79, true},
        {"REFSTNPOS", "45,50,11.844998,-120,19,16.093119", 13, 79, false},
        {"REFSTNPOS", "45,50", 13, 79, false},
        {"RTKMODE", "ROVER,CMR+,7,,DYNAMIC", 30, 82, true},
        {"RTKMODE", "ROVER,RTCM2,7", 30, 82, false},
        {"RTKMODE", "ROVER", 30, 82, false},
        {"RTKMODE", "BASECMR,,12,2,STATIC", 30, 82, true},
        {"RTKMODE", "BASECMR,,12,2,STATIC,MANUAL", 30, 82, true},
        {"RTKMODE", "BASECMR,,12,2,STATIC,SOMETIMES", 30, 82, false},
        {"RTKMODE", "BASECMR,,12", 30, 82, false},
        {"RTKMODE", "BASECMR,,12,COM9,STATIC", 30, 82, false},
        {"RTKMODE", "BASEXYZ,,12,2,STATIC", 30, 82, false},
        {"RTKMODE", "", 30, 82, false},
        {"SBASLIST", "DEFAULT", 79, 85, true},
        {"SBASLIST", "USER,120,,133", 79, 85, true},
        {"SBASLIST", "SOMETIMES,120", 79, 85, false},
        {"NAVMEASUSE", "L1,ON,L2,OFF", 49, 39, true},
        {"NAVMEASUSE", "", 49, 39, true},
        {"WRAPPEDRTK", "SET,2", 106, 106, true},
        {"WRAPPEDRTK", "OFF,ETH3", 106, 106, true},
        {"WRAPPEDRTK", "ON,2", 106, 106, false},
        {"WRAPPEDRTK", "SET", 106, 106, false},
        {"WRAPPEDRTK", "SET,COM9", 106, 106, false},
    };
    connect();
    check_replies(cases);
}

// The bodies cover the defaults as well as the plain values. An empty site field gives 0, a base
// reply without its schedule word counts as automatic, and a dynamics word other than DYNAMIC,
// such as MOVING, gives a base that is not dynamic. BASENCT62,,3,NTRIPS,DYNAMIC,AUTO must give
// mode 15, site 3 and the NTRIP server port, with both flags set.
TEST_F(device_fixture, DifferentialModeReplyMapsModePortScheduleAndDynamics)
{
    using D = vorn::misket_diff_mode_t;
    struct case_t {
        const char* body;
        unsigned mode, site;
        vorn::misket_port_t port;
        bool auto_schedule, dynamic;
    } cases[] = {
        {"ROVER,CMR+,7,,DYNAMIC", 2, 7, vorn::misket_no_port, false, true},
        {"ROVER,RTCMV3,,,STATIC", 4, 0, vorn::misket_no_port, false, false},
        {"BASECMR,,12,2,STATIC", 13, 12, vorn::misket_com2, true, false},
        {"BASECMR,,12,2,STATIC,MANUAL", 13, 12, vorn::misket_com2, false, false},
        {"BASENCT62,,3,NTRIPS,DYNAMIC,AUTO", 15, 3, vorn::misket_ntrips, true, true},
        {"BASERTCM1,,,ETH1", 5, 0, vorn::misket_eth1, true, false},
        {"BASEMSM4,,1,BT,MOVING", 12, 1, vorn::misket_bluetooth, true, false},
    };
    connect();
    for (const auto& c : cases) {
        feed(fixtures::ascii_frame("RTKMODE", c.body));
        auto r = of<D>(out, device_category, 30);
        // The check stops the test before back() is called, which is undefined on an empty vector.
        ASSERT_FALSE(r.empty()) << c.body;
        const D& d = *r.back();
        EXPECT_EQ(static_cast<unsigned>(d.mode), c.mode) << c.body;
        EXPECT_EQ(d.site_id, c.site) << c.body;
        EXPECT_EQ(d.base_dynamic, c.dynamic) << c.body;
        // A rover has no base output, so its port and schedule columns are not compared.
        if (d.is_base_mode()) {
            EXPECT_EQ(d.base_output, c.port) << c.body;
            EXPECT_EQ(d.auto_schedule, c.auto_schedule) << c.body;
        }
        EXPECT_EQ(dev.cached<D>().mode, d.mode);
        EXPECT_TRUE(dev.received_valid(vorn::misket_type_t::diff_mode));
        // The list is emptied last because d refers to a message in it, which is deleted here.
        out.clear_and_delete();
    }
}

// Each group feeds a reply and reads the device's cached copy, not the message sent out. Angles
// arrive as degrees, minutes and seconds and are kept in radians.
TEST_F(device_fixture, PositionAndListRepliesKeepTheirValues)
{
    connect();
    // 45 degrees 30 minutes north, 120 degrees 15 minutes west
    feed(fixtures::ascii_frame("REFSTNPOS", "45,30,0,-120,15,0,100.5"));
    const auto& pos = dev.cached<vorn::misket_base_position_t>();
    // 45 degrees 30 minutes is 45 + 30/60 = 45.5 degrees. The sign stands on the degrees alone but
    // covers the minutes too, so -120 and 15 give -120.25 and not -119.75.
    EXPECT_NEAR(pos.latitude, 45.5 * M_PI / 180, 1e-12);
    EXPECT_NEAR(pos.longitude, -120.25 * M_PI / 180, 1e-12);
    EXPECT_DOUBLE_EQ(pos.height, 100.5);

    // a user list with PRN fields 1 and 3 only gives two PRNs
    feed(fixtures::ascii_frame("SBASLIST", "USER,120,,133"));
    EXPECT_FALSE(dev.cached<vorn::misket_sbas_prns_t>().auto_prns);
    EXPECT_EQ(dev.cached<vorn::misket_sbas_prns_t>().prns, (std::vector<unsigned char>{120, 133}));
    feed(fixtures::ascii_frame("SBASLIST", "DEFAULT"));
    EXPECT_TRUE(dev.cached<vorn::misket_sbas_prns_t>().auto_prns);
    // The earlier USER reply left 120 and 133 in the cache, so this shows that DEFAULT empties the
    // list as well as setting the flag.
    EXPECT_TRUE(dev.cached<vorn::misket_sbas_prns_t>().prns.empty());

    // measurement pairs up to the first incomplete one
    feed(fixtures::ascii_frame("NAVMEASUSE", "L1,ON,L2C,OFF,L5"));
    const auto& blocks = dev.cached<vorn::misket_meas_use_t>().blocks;
    // L5 comes without its ON or OFF, so it is dropped and the two complete pairs before it stay.
    // The size is asserted first because the lines below index both blocks.
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].name, "L1");
    EXPECT_TRUE(blocks[0].on);
    EXPECT_EQ(blocks[1].name, "L2C");
    EXPECT_FALSE(blocks[1].on);
}

// The elevation mask also goes to the device server, after the setting.
TEST_F(device_fixture, ElevationMaskReplyIsFollowedByTheServersFeedback)
{
    connect();
    out.clear_and_delete();
    feed(fixtures::ascii_frame("NAVELEVMASK", "12.5"));
    // Exactly two messages are expected, so the front is the setting and the back can be compared
    // by pointer with the feedback found by type.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.front()->type(), 32u);
    auto fb = of<vorn::fb_elevation_mask_t>(out, vorn::msg_t::CATEGORY_EVENT, vorn::fb_elevation_mask_t::TYPE);
    ASSERT_EQ(fb.size(), 1u);
    EXPECT_FLOAT_EQ(fb[0]->mask, 12.5f);
    EXPECT_EQ(out.back(), fb[0]);
    out.clear_and_delete();
    // A mask that is not a number gives neither the setting nor the feedback, so the server does
    // not take over a value that the device refused.
    feed(fixtures::ascii_frame("NAVELEVMASK", "high"));
    EXPECT_TRUE(out.empty());
}

// The command is sent back when three things hold together: the report says SET, it names the
// active port, and no such report was received before. The first three cases have the flag clear
// and the last has it set.
TEST_F(device_fixture, FirstWrappedOutputReportOnTheActivePortIsSentBackOnce)
{
    connect();  // the active port is USB1
    struct case_t {
        const char* body;
        bool received_before;
        std::vector<std::string> cmds;
    } cases[] = {
        {"SET,2", false, {}},                            // another port
        {"OFF,USB1", false, {}},                         // off
        {"SET,USB1", false, {"[WRAPPEDRTK]SET,USB1\r\n"}},  // first report: repeated
        {"SET,USB1", true, {}},                          // once only
    };
    for (const auto& c : cases) {
        out.clear_and_delete();
        // Each report leaves this flag set, as the end of the loop checks, so it is put by hand to
        // what the case needs. Without this the third case would count as a repeat and send
        // nothing.
        dev.set_received_valid(vorn::misket_type_t::wrapped_corr_output, c.received_before);
        acc::profile_save_pending(dev) = false;
        feed(fixtures::ascii_frame("WRAPPEDRTK", c.body));
        EXPECT_EQ(commands(out), c.cmds) << c.body;
        // The profile is marked for saving just when a command went out, as a report alone changes
        // nothing in the receiver.
        EXPECT_EQ(acc::profile_save_pending(dev), !c.cmds.empty()) << c.body;
        // the command goes before the reported setting
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back()->type(), 106u) << c.body;
        EXPECT_FALSE(acc::queries(dev).pending(106)) << c.body;
        EXPECT_TRUE(dev.received_valid(vorn::misket_type_t::wrapped_corr_output)) << c.body;
    }
    EXPECT_TRUE(dev.cached<vorn::misket_wrapped_corr_output_t>().enabled);
    EXPECT_EQ(dev.cached<vorn::misket_wrapped_corr_output_t>().port, vorn::misket_usb1);
}

// Each request is checked three ways: the exact command text, the rows asked again afterwards, and
// the mark that the profile is to be saved.
TEST_F(device_fixture, RtkRequestsBuildTheirCommandAndReArmTheirRows)
{
    connect();
    using D = vorn::misket_diff_mode_t;
    using F = vorn::misket_family_t;
    // The site is fixed at 12, which is why 12 stands in every RTKMODE command below.
    auto diff = [](F::diff_mode_t mode, vorn::misket_port_t port, bool dynamic, bool auto_schedule) {
        D d;
        d.mode = mode, d.site_id = 12, d.base_output = port, d.base_dynamic = dynamic, d.auto_schedule = auto_schedule;
        return d;
    };
    vorn::misket_base_position_t pos;
    // Latitude and longitude are in radians. 0.8 is 45.836624 degrees, which is 45 degrees, 50
    // minutes and 11.844998 seconds in the command. -2.1 is -120.321137 degrees and is written as
    // -120, 19, 16.093119, with the sign on the degrees alone.
    pos.latitude = 0.8, pos.longitude = -2.1, pos.height = 123.456;
    vorn::misket_meas_use_t meas;
    meas.blocks = {{"L1", true}, {"L2C", false}};
    vorn::misket_wrapped_corr_output_t wrapped_on;
    wrapped_on.enabled = true, wrapped_on.port = vorn::misket_eth2;
    vorn::misket_wrapped_corr_output_t wrapped_off;
    wrapped_off.enabled = false, wrapped_off.port = vorn::misket_com1;
    vorn::misket_rtk_glonass_t glonass_off;
    glonass_off.state = vorn::misket_rtk_glonass_t::off;
    glonass_off.type = static_cast<vorn::misket_rtk_glonass_t::type_t>(9);  // ignored while off
    vorn::misket_rtk_glonass_t glonass_on;
    glonass_on.state = vorn::misket_rtk_glonass_t::on, glonass_on.type = vorn::misket_rtk_glonass_t::novatel;

    struct case_t {
        const char* what;
        std::function<std::vector<std::string>()> run;
        std::vector<std::string> cmds;
        std::vector<unsigned> rows;  // re-armed
    };
    // The lambdas hold the requests and the device by reference and run inside the loop, so those
    // objects must outlive the table. A rover command leaves the port and schedule fields empty
    // even when the request carries com3. A base command fills both and also re-arms the output
    // row of its port: 45 for COM2, 62 for the NTRIP server, 50 for Bluetooth.
    const case_t cases[] = {
        {"base position", [&] { return request_commands(dev, pos); },
         {"[REFSTNPOS]45,50,11.844998,-120,19,16.093119,123.456000\r\n"}, {79}},
        {"measurement use", [&] { return request_commands(dev, meas); }, {"[NAVMEASUSE]L1,ON,L2C,OFF\r\n"}, {39}},
        {"wrapped on", [&] { return request_commands(dev, wrapped_on); }, {"[WRAPPEDRTK]SET,ETH2\r\n"}, {106}},
        {"wrapped off", [&] { return request_commands(dev, wrapped_off); }, {"[WRAPPEDRTK]OFF,1\r\n"}, {106}},
        {"glonass rtk off", [&] { return request_commands(dev, glonass_off); }, {"[3RDPARTYRTKGLONASS]OFF,\r\n"}, {2}},
        {"glonass rtk on", [&] { return request_commands(dev, glonass_on); }, {"[3RDPARTYRTKGLONASS]ON,NOV\r\n"}, {2}},
        {"rover cmr+", [&] { return request_commands(dev, diff(F::rover_cmr_plus, vorn::misket_no_port, false, true)); },
         {"[RTKMODE]ROVER,CMR+,12,,STATIC,\r\n"}, {82}},
        {"rover dynamic", [&] { return request_commands(dev, diff(F::rover_rtcm3, vorn::misket_com3, true, false)); },
         {"[RTKMODE]ROVER,RTCMV3,12,,DYNAMIC,\r\n"}, {82}},
        {"base cmr", [&] { return request_commands(dev, diff(F::base_cmr, vorn::misket_com2, false, false)); },
         {"[RTKMODE]BASECMR,,12,2,STATIC,MANUAL\r\n"}, {82, 45}},
        {"base 1004 on ntrip server", [&] { return request_commands(dev, diff(F::base_rtcm1004, vorn::misket_ntrips, true, true)); },
         {"[RTKMODE]BASERTCM1004,,12,NTRIPS,DYNAMIC,AUTO\r\n"}, {82, 62}},
        {"base nct62 on bluetooth", [&] { return request_commands(dev, diff(F::base_62, vorn::misket_bluetooth, false, true)); },
         {"[RTKMODE]BASENCT62,,12,BT,STATIC,AUTO\r\n"}, {82, 50}},
    };
    for (const auto& c : cases) {
        // The rows are dropped before the request runs, since a row still pending from the
        // connection would pass the check below without the request having re-armed it.
        for (unsigned r : c.rows)
            acc::queries(dev).drop(r);  // the base's output port is a changed row
        acc::profile_save_pending(dev) = false;
        EXPECT_EQ(c.run(), c.cmds) << c.what;
        for (unsigned r : c.rows)
            EXPECT_TRUE(acc::queries(dev).pending(r)) << c.what << " row " << r;
        EXPECT_TRUE(acc::profile_save_pending(dev)) << c.what;
    }
}

// A refused request must leave no trace: no command, no re-armed row and no profile save. Each
// request is wrong in a single value, so that value is what causes the refusal.
TEST_F(device_fixture, RtkRequestsOutsideTheirValuesSendNothing)
{
    connect();
    using F = vorn::misket_family_t;
    vorn::misket_diff_mode_t base_no_port;
    base_no_port.mode = F::base_msm3, base_no_port.base_output = vorn::misket_no_port;
    vorn::misket_diff_mode_t beyond;
    // The port is a usable one, so the mode alone is out of range here. The highest mode that the
    // reply test maps is 15.
    beyond.mode = static_cast<F::diff_mode_t>(16), beyond.base_output = vorn::misket_com1;
    vorn::misket_wrapped_corr_output_t wrapped;
    wrapped.enabled = true, wrapped.port = vorn::misket_no_port;
    vorn::misket_self_survey_command_t survey;
    survey.cmd = static_cast<vorn::misket_self_survey_command_t::cmd_t>(2);
    const std::pair<const char*, std::function<std::vector<std::string>()>> cases[] = {
        {"base mode without a port", [&] { return request_commands(dev, base_no_port); }},
        {"mode above the list", [&] { return request_commands(dev, beyond); }},
        {"wrapped output without a port", [&] { return request_commands(dev, wrapped); }},
        {"self-survey command outside the two", [&] { return request_commands(dev, survey); }},
    };
    for (const auto& [what, run] : cases) {
        // The rows and the save mark are cleared for each case, so finding them clear afterwards
        // says something about this request.
        dev.remove_query(82), dev.remove_query(106);
        acc::profile_save_pending(dev) = false;
        EXPECT_TRUE(run().empty()) << what;
        EXPECT_FALSE(acc::queries(dev).pending(82)) << what;
        EXPECT_FALSE(acc::queries(dev).pending(106)) << what;
        EXPECT_FALSE(acc::profile_save_pending(dev)) << what;
    }
}

TEST_F(device_fixture, SelfSurveyCommandsAlsoSwitchTheStatusOutput)
{
    connect();
    using C = vorn::misket_self_survey_command_t;
    // One request gives two commands and their order is part of the comparison: the survey command
    // first, then the switch of the status output. The start turns the output on at an interval of
    // 1.000000 and the stop turns it off.
    const std::pair<C::cmd_t, std::vector<std::string>> cases[] = {
        {C::quick_start, {"[SELFSURVEY]QUICK-START\r\n", "[OUTPUT]SELFSURVEYSTATUS1A,ONTIME,1.000000,\r\n"}},
        {C::stop, {"[SELFSURVEY]STOP\r\n", "[OUTPUT]SELFSURVEYSTATUS1A,OFF,,\r\n"}},
    };
    for (const auto& [cmd, expected] : cases) {
        C m;
        m.cmd = cmd;
        acc::profile_save_pending(dev) = false;
        EXPECT_EQ(request_commands(dev, m), expected);
        // Neither command marks the profile for saving, although the second one changes an output.
        // The mark is cleared before each request, so a mark set by one case cannot reach the
        // next.
        EXPECT_FALSE(acc::profile_save_pending(dev));
    }
}

// The status reports the remaining time in its fifth field and the
// duration in its sixth; the message set names those two fields
// "duration" and "elapsed".
TEST_F(device_fixture, SelfSurveyStatusCarriesRemainingTimeThenDurationOnTheWire)
{
    // The body ends with 9 samples, 600 seconds planned and 200 elapsed. The remaining time is not
    // in the reply: the device works it out as 600 - 200 = 400.
    feed(fixtures::ascii_frame("SELFSURVEYSTATUS1A", "100.0,45,30,0.0,7,15,0.0,12.5,9,600,200"));
    auto s = of<vorn::misket_self_survey_status_t>(out, device_category, 81);
    ASSERT_EQ(s.size(), 1u);
    std::vector<std::uint8_t> buf;
    std::unique_ptr<vorn::msg_decoder_t> dec(encode(*s[0], buf));
    ASSERT_GE(buf.size(), 8u);
    // Reads a little-endian 32-bit value that starts end_offset bytes before the end of the
    // buffer, taking the highest byte first. The bytes 90 01 00 00 (hex) give 0x190, which is 400.
    // Counting from the end keeps the test free of the layout of the earlier fields.
    auto u32_at = [&](std::size_t end_offset) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | buf[buf.size() - end_offset + static_cast<std::size_t>(i)];
        return v;
    };
    EXPECT_EQ(u32_at(8), 400u);  // 600 s planned, 200 s elapsed
    EXPECT_EQ(u32_at(4), 600u);
    EXPECT_EQ(u32_at(12), 9u);   // samples
}

// One device takes the replies and saves them; a second one loads the result and must send the
// same settings as commands, in the listed order.
TEST_F(device_fixture, StoredRtkSettingsReplayInLoadOrderOnceConnected)
{
    connect();
    const std::pair<const char*, const char*> replies[] = {
        {"REFSTNPOS", "10,30,0,-2,15,0,100"},
        {"RTKMODE", "BASECMRPLUS,,21,ETH4,DYNAMIC,MANUAL"},
        {"NAVMEASUSE", "L1,ON,GLONASS,OFF"},
        {"SBASLIST", "USER,124,,126"},
        {"WRAPPEDRTK", "SET,3"},
    };
    for (const auto& [frame, body] : replies)
        feed(fixtures::ascii_frame(frame, body));
    ZQConfig cfg;
    ASSERT_TRUE(dev.settings_save(cfg));

    // The text may differ from the reply although the setting is the same. Seconds and height get
    // six decimals, and the list USER,124,,126 closes its gap, with the blank fields moved to the
    // end to keep four places.
    const std::vector<std::string> expected = {
        "[REFSTNPOS]10,30,0.000000,-2,15,0.000000,100.000000\r\n",
        "[RTKMODE]BASECMRPLUS,,21,ETH4,DYNAMIC,MANUAL\r\n",
        "[NAVMEASUSE]L1,ON,GLONASS,OFF\r\n",
        "[SBASLIST]USER,124,126,,\r\n",
        "[WRAPPEDRTK]SET,3\r\n",
    };
    controller_t ctl2;
    misket_device_t fresh(&ctl2);
    acc::timing(fresh).settings_load_ms = 1;
    vorn::msg_list_t l;
    // The new device is connected before the load, and its connection commands are then cleared
    // from the list, so that what stays in l comes from settings_load.
    fresh.init(l);
    const bytes ping = fixtures::ascii_frame("PING", "USB1");
    fresh.decode(1.0, static_cast<unsigned>(ping.size()), ping.data(), l);
    l.clear_and_delete();
    ASSERT_TRUE(fresh.settings_load(cfg, l));
    // Commands returned directly in l have not passed through the controller. They are put into
    // its record before the main loop runs, ahead of those sent later, so that one list shows the
    // true order.
    for (const auto& c : commands(l))
        ctl2.sent.push_back(c);
    l.clear_and_delete();
    // The loop ends when the last expected command has appeared, or after 1000 passes if it never
    // does. TRUE lets each pass wait for an event instead of spinning.
    for (int i = 0; i < 1000 && !has(ctl2.sent, expected.back()); ++i)
        g_main_context_iteration(nullptr, TRUE);
    // Other commands, such as queries, may go out in between and are left out. The filter keeps
    // repeats, so a setting sent twice fails the comparison just as a wrong order does.
    std::vector<std::string> replayed;
    for (const auto& c : ctl2.sent)
        if (has(expected, c))
            replayed.push_back(c);
    EXPECT_EQ(replayed, expected);
}

// A PVT1B payload with a valid solution and the given used-satellite masks
// per constellation (GPS, GLONASS, Galileo, BeiDou).
bytes pvt_with_sats(std::initializer_list<std::pair<unsigned, std::uint32_t>> used)
{
    // Byte 49 collects the constellation masks, and each constellation then adds eight bytes: its
    // satellite mask, lowest byte first, and four zeros. {{1, 0x1}, {2, 0x3}} sets byte 49 to 3
    // and gives 50 + 2 * 8 = 66 bytes. The blocks follow the order of the argument, not that of
    // the mask bits.
    bytes p(50, 0);
    p[0] = 0x05;
    for (const auto& [mask, sats] : used) {
        p[49] = static_cast<unsigned char>(p[49] | mask);
        for (int i = 0; i < 4; ++i)
            p.push_back(static_cast<unsigned char>(sats >> (8 * i)));
        p.insert(p.end(), 4, 0);
    }
    return fixtures::bin_frame("PVT1B", p);
}

bytes pr_stats(double alt_error, std::size_t size = 56)
{
    // The order is that of the frame: range error, orientation in degrees, the two ellipse axes,
    // then the latitude, longitude and altitude errors. Seven doubles take 56 bytes.
    const double values[] = {1.5, 90.0, 2.0, 1.0, 0.5, 0.25, alt_error};
    bytes p(56, 0);
    for (unsigned i = 0; i < 7; ++i)
        std::memcpy(&p[8 * i], &values[i], 8);  // little-endian host
    // The payload is cut after it has been filled, so a shorter size loses its last values while
    // the frame around it is built for the new length.
    p.resize(size);
    return fixtures::bin_frame("PSEUDORANGESTATSB", p);
}

// The position decides which constellations the statistics belong to. System 0 is GPS and 1 is
// GLONASS; with both in use the system stays 0 and multi_system is set. With neither, as with
// Galileo alone, no statistics are reported.
TEST_F(device_fixture, SolutionStatisticsFollowTheConstellationsOfTheLastPosition)
{
    connect();
    feed(gps_alm1b(18));
    struct case_t {
        const char* what;
        bytes pvt;
        bool reported;
        std::uint32_t system;
        bool glonass_too;
    } cases[] = {
        {"no position yet", {}, false, 0, false},
        {"gps", pvt_with_sats({{1, 0x5}}), true, 0, false},
        {"gps and glonass", pvt_with_sats({{1, 0x1}, {2, 0x3}}), true, 0, true},
        {"galileo only", pvt_with_sats({{4, 0x3}}), false, 0, false},
        {"glonass only", pvt_with_sats({{2, 0x3}}), true, 1, false},
        {"an invalid solution keeps the flags", pvt1b(false, 3), true, 1, false},
        {"gps block without satellites", pvt_with_sats({{1, 0x0}}), false, 0, false},
    };
    for (const auto& c : cases) {
        if (!c.pvt.empty())
            feed(c.pvt);
        // Clearing after the position and before the statistics keeps the position's own messages
        // out of the count.
        out.clear_and_delete();
        feed(pr_stats(3.0));
        auto r = of<vorn::data_pr_stats_t>(out, 3, vorn::DATA_TYPE_PR_STATS);
        ASSERT_EQ(r.size(), c.reported ? 1u : 0u) << c.what;
        if (!c.reported)
            continue;
        EXPECT_EQ(r[0]->system, c.system) << c.what;
        EXPECT_EQ(r[0]->multi_system, c.glonass_too) << c.what;
        EXPECT_DOUBLE_EQ(r[0]->timestamp, acc::gps2utc(dev).timestamp) << c.what;
        EXPECT_TRUE(r[0]->time_valid);
        EXPECT_EQ(r[0]->gps_week, 2300u);
    }
    // the values, and the altitude valid only when it is not 0
    feed(pvt_with_sats({{1, 0x1}}));
    // The last case above left no constellation in use, so the GPS position just fed is needed for
    // these statistics to be reported at all.
    const std::pair<double, bool> alt_cases[] = {{3.0, true}, {0.0, false}};
    for (const auto& [alt, valid] : alt_cases) {
        out.clear_and_delete();
        feed(pr_stats(alt));
        auto r = of<vorn::data_pr_stats_t>(out, 3, vorn::DATA_TYPE_PR_STATS);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_FLOAT_EQ(r[0]->range_rms, 1.5f);
        // The frame gives 90 degrees and the message holds radians, hence half of pi.
        EXPECT_FLOAT_EQ(r[0]->orientation, static_cast<float>(M_PI / 2));
        EXPECT_FLOAT_EQ(r[0]->semi_major, 2.0f);
        EXPECT_FLOAT_EQ(r[0]->semi_minor, 1.0f);
        EXPECT_FLOAT_EQ(r[0]->lat_error, 0.5f);
        EXPECT_FLOAT_EQ(r[0]->lon_error, 0.25f);
        EXPECT_TRUE(r[0]->range_rms_valid && r[0]->semi_major_valid && r[0]->semi_minor_valid);
        EXPECT_TRUE(r[0]->orientation_valid && r[0]->lat_error_valid && r[0]->lon_error_valid);
        EXPECT_EQ(r[0]->alt_error_valid, valid);
    }
    // a frame too short for its seven values gives nothing
    for (std::size_t size : {0u, 8u, 55u}) {
        out.clear_and_delete();
        feed(pr_stats(3.0, size));
        EXPECT_TRUE(of<vorn::data_pr_stats_t>(out, 3, vorn::DATA_TYPE_PR_STATS).empty()) << size;
    }
}

TEST(MisketStatisticsTime, NothingBeforeTheGpsToUtcParameters)
{
    controller_t ctl;
    misket_device_t dev(&ctl);
    vorn::msg_list_t out;
    dev.init(out);
    // The port is named and the position has a GPS satellite in use, so the time parameters are
    // the one thing still lacking. The other statistics test feeds them with gps_alm1b before it
    // expects a record.
    for (const bytes& b : {fixtures::ascii_frame("PING", "USB1"), pvt_with_sats({{1, 0x1}}), pr_stats(1.0)})
        dev.decode(1.0, static_cast<unsigned>(b.size()), b.data(), out);
    EXPECT_TRUE(of<vorn::data_pr_stats_t>(out, 3, vorn::DATA_TYPE_PR_STATS).empty());
    out.clear_and_delete();
}

// The set of known satellites is one shared instance for the whole process. The constructor puts
// SBAS 133 into it and the destructor clears it, so that tests without this fixture do not find a
// satellite they did not define.
struct sbas_fixture : device_fixture {
    sbas_fixture()
    {
        vorn_wire::satdefs_t defs;
        vorn_wire::corr_sat_def_t egnos;
        egnos.id = 133, egnos.name = "EGNOS 133";
        defs.sbas.push_back(egnos);
        vorn::corrSatSet_t::instance().set(defs);
    }
    ~sbas_fixture() override { vorn::corrSatSet_t::instance().clear(); }

    // One satellite block: PRN, azimuth and elevation in degrees, and its
    // channels {code type, C/N0 in dB-Hz}.
    static void sat(bytes& p, unsigned prn, unsigned az, unsigned el, std::vector<std::pair<unsigned, unsigned>> chans)
    {
        p.push_back(static_cast<unsigned char>(prn));
        p.push_back(static_cast<unsigned char>(chans.size()));
        // Azimuth sits above the low seven bits and elevation within them, so elevation must stay
        // below 128. For 90 and 30 the word is 90 * 128 + 30 = 11550, or 0x2D1E, stored as 1E 2D.
        const unsigned word = (az << 7) | el;
        p.push_back(word & 0xFF), p.push_back(static_cast<unsigned char>(word >> 8));
        for (auto& c : chans) {
            // A channel takes six bytes. The code type is shifted past the two low bits of byte 1,
            // and byte 3 holds the signal in quarters of a dB-Hz, so 38 is stored as 152 and 63 is
            // the highest whole value that fits.
            bytes ch(6, 0);
            ch[1] = static_cast<unsigned char>(c.first << 2);
            ch[3] = static_cast<unsigned char>(c.second * 4);
            p.insert(p.end(), ch.begin(), ch.end());
        }
    }
};

// Both records need a satellite that the server's set knows; the signal record also needs a
// channel with a signal code. In the first case the channel of type 1 with 50 is passed over and
// the type 3 channel with 38 is taken, ahead of the type 0 channel that follows it.
TEST_F(sbas_fixture, SbasSatellitesTheServerKnowsGetLookAngleAndSignalRecords)
{
    connect();
    feed(gps_alm1b(18));
    struct case_t {
        const char* what;
        std::function<void(bytes&)> sats;
        unsigned angles, signals;
        float snr;
    } cases[] = {
        // GPS 5 and SBAS 133 whose first slot-0 channel has code type 3
        {"known sbas", [](bytes& p) { sat(p, 5, 10, 20, {{0, 40}}), sat(p, 133, 90, 30, {{1, 50}, {3, 38}, {0, 44}}); }, 1, 1, 38.0f},
        {"no channel of a signal code", [](bytes& p) { sat(p, 133, 90, 30, {{1, 50}}); }, 1, 0, 0},
        {"unknown sbas", [](bytes& p) { sat(p, 124, 90, 30, {{0, 40}}); }, 0, 0, 0},
        {"gps only", [](bytes& p) { sat(p, 5, 10, 20, {{0, 40}}); }, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Nine header bytes come before the satellite blocks, which sat() appends one after
        // another.
        bytes p(9, 0);
        c.sats(p);
        out.clear_and_delete();
        feed(fixtures::bin_frame("CHNLSTATUS1B", p));
        auto ea = of<vorn::data_csv_ea_t>(out, 3, vorn::DATA_TYPE_CSV_EA);
        auto snr = of<vorn::data_csv_snr_t>(out, 3, vorn::DATA_TYPE_CSV_SNR);
        ASSERT_EQ(ea.size(), c.angles) << c.what;
        ASSERT_EQ(snr.size(), c.signals) << c.what;
        if (c.angles) {
            ASSERT_EQ(ea[0]->sats.size(), 1u);
            EXPECT_EQ(ea[0]->sats[0].name, "EGNOS 133");
            EXPECT_EQ(ea[0]->sats[0].id, 133u);
            EXPECT_NEAR(ea[0]->sats[0].azimuth, 90 * M_PI / 180, 1e-6);
            EXPECT_NEAR(ea[0]->sats[0].elevation, 30 * M_PI / 180, 1e-6);
            EXPECT_DOUBLE_EQ(ea[0]->timestamp, acc::gps2utc(dev).timestamp);
        }
        // A known satellite without a usable channel still gives its look angle, so the signal is
        // checked apart from the angles.
        if (c.signals) {
            EXPECT_EQ(snr[0]->sats[0].name, "EGNOS 133");
            EXPECT_FLOAT_EQ(snr[0]->sats[0].snr, c.snr);
        }
    }
    // the tracking records come first, then the look angles, then the
    // signal; the logger's row (while a CSV output takes it) takes the
    // number of satellites tracked
    hobrak_test::csv_output_file_t csv_file(dev);
    bytes p(9, 0);
    // The byte is 0x51: the status in the top two bits and the count in the six below. The frame
    // carries a single satellite block, so a 17 in the CSV row can come from this count but not
    // from counting blocks.
    p[7] = 0x40 | 17;  // position status 1, 17 satellites tracked
    sat(p, 133, 90, 30, {{0, 40}});
    out.clear_and_delete();
    feed(fixtures::bin_frame("CHNLSTATUS1B", p));
    // Messages of other categories are skipped, so the comparison covers the order of the data
    // records alone.
    std::vector<std::uint32_t> order;
    for (auto* m : out)
        if (m->category() == 3)
            order.push_back(m->type());
    EXPECT_EQ(order, (std::vector<std::uint32_t>{vorn::DATA_TYPE_SAT_TRACK, vorn::DATA_TYPE_CSV_EA, vorn::DATA_TYPE_CSV_SNR}));
    EXPECT_EQ(dev.csv_builder().value(vorn::csv_builder_t::COL_SATS_TRACKED), "17");
}

} // namespace

namespace {

// A frame cut anywhere gives only what lies wholly inside it.
TEST_F(sbas_fixture, TruncatedChannelStatusAndRepliesReadNothingPastTheirEnd)
{
    connect();
    feed(gps_alm1b(18));
    bytes full(9, 0);
    sat(full, 133, 90, 30, {{1, 50}, {0, 44}});  // block 4 bytes, channels at 4 and 10
    // The payload is 9 + 4 + 2 * 6 = 25 bytes, and each length from the bare header to the whole
    // is tried. The cut is made before framing, so the device gets a frame whose payload is short.
    for (std::size_t len = 9; len <= full.size(); ++len) {
        out.clear_and_delete();
        feed(fixtures::bin_frame("CHNLSTATUS1B", bytes(full.begin(), full.begin() + static_cast<long>(len))));
        // The angles need the whole 4-byte block head, so they appear from length 13. The first
        // channel has type 1 and gives no signal, so the signal waits for the end of the second
        // channel at 25; lengths 19 to 24 still give angles alone.
        const bool block = len >= 9 + 4, signal = len >= 9 + 4 + 12;
        EXPECT_EQ(of<vorn::data_csv_ea_t>(out, 3, vorn::DATA_TYPE_CSV_EA).size(), block ? 1u : 0u) << len;
        EXPECT_EQ(of<vorn::data_csv_snr_t>(out, 3, vorn::DATA_TYPE_CSV_SNR).size(), signal ? 1u : 0u) << len;
    }
    // every shorter body of a complete reply is refused or read within its length
    const std::pair<std::string, std::string> replies[] = {
        {"REFSTNPOS", "45,50,11.844998,-120,19,16.093119,123.456"},
        {"RTKMODE", "BASECMRPLUS,,21,ETH4,DYNAMIC,MANUAL"},
        {"SBASLIST", "USER,120,121,126,129"},
        {"NAVMEASUSE", "L1,ON,GLONASS,OFF"},
        {"WRAPPEDRTK", "SET,ETH3"},
    };
    // The lengths rise to the complete body, so the last reply of each kind is a whole one and the
    // cache checked below must hold its values, whatever the shorter ones left behind.
    for (const auto& [frame, body] : replies)
        for (std::size_t len = 0; len <= body.size(); ++len) {
            out.clear_and_delete();
            feed(fixtures::ascii_frame(frame, body.substr(0, len)));
        }
    EXPECT_EQ(dev.cached<vorn::misket_wrapped_corr_output_t>().port, vorn::misket_eth3);
    // Four PRNs, not more, show that the list is replaced by each reply and that the many partial
    // ones before did not add to it.
    EXPECT_EQ(dev.cached<vorn::misket_sbas_prns_t>().prns.size(), 4u);
}

} // namespace
