// The dalrek device driven directly: connection set-up (byte for byte
// against a capture), the query table, the receive path, the watchdog, the
// profile timer and the text conversions.
//
// Regenerate the captures after an intended change with
//   DALREK_WRITE_CAPTURE=1 ./dalrek_device_test --gtest_filter='*Capture*'

#include "capture_file.h"
#include "device_fixture.h"
#include "raw_log_drop_checks.h"
#include "raw_log_every_secret.h"

#include "vorn/data_type.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace dalrek_test;
using D = dalrek_device_t;

bool has_device_msg(const vorn::msg_list_t& l, unsigned type)
{
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_DEVICE && m->type() == type)
            return true;
    return false;
}

bool has_data(const vorn::msg_list_t& l, unsigned type)
{
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_DATA && m->type() == type)
            return true;
    return false;
}

// The connection: init pings; the first PING reply sets the outputs of the
// port, the monitor set at the monitor rate, the almanacs and the first
// query row; a slow serial link is reported.
TEST_F(device_fixture, ConnectionCommandsMatchTheCaptures)
{
    struct capture_case_t {
        const char* file;
        const char* port;
        bool serial;
        unsigned baud, monitor_rate;
        bool bad_baud;
    };
    const capture_case_t cases[] = {
        {"setup_usb1.txt", "USB1", true, 115200, 1, false},
        {"setup_com1_38400_5hz.txt", "1", true, 38400, 5, true},
        {"setup_com2_57600.txt", "2", true, 57600, 1, false},
        {"setup_eth1_network.txt", "ETH1", false, 0, 100, false},
    };
    for (const auto& c : cases) {
        controller_t ctl2;
        ctl2.serial = c.serial, ctl2.baud = c.baud;
        D d(&ctl2);
        vorn::msg_list_t l;
        vorn::dalrek_monitor_rate_t r;
        r.rate = static_cast<decltype(r.rate)>(c.monitor_rate);
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(encode(r, buf));
        d.handle_ui_msg(*dec, l);
        l.clear_and_delete();
        d.init(l);
        const bytes ping = ascii("PING", c.port);
        d.decode(1.0, static_cast<unsigned>(ping.size()), ping.data(), l);
        EXPECT_EQ(has_device_msg(l, 107), c.bad_baud) << c.file;  // bad baud
        EXPECT_TRUE(has_device_msg(l, 2)) << c.file;               // active port
        hobrak_test::expect_capture(commands(l), std::string(DALREK_TEST_DATA) + "/" + c.file, "DALREK_WRITE_CAPTURE");
        l.clear_and_delete();
    }
}

TEST_F(device_fixture, QueryPumpSendsOneRowPerStepInRoundRobinAndRowZeroLast)
{
    connect();
    auto& q = acc::queries(dev);
    // the set-up's query sent row 1 (2DNAVMODE); the next steps go on from there
    EXPECT_TRUE(has(commands(out), "[2DNAVMODE]\r\n"));
    std::vector<std::string> sent;
    for (unsigned i = 0; i < D::query_rows + 5; ++i) {
        vorn::msg_list_t l;
        dev.query_iter(l);
        for (auto& c : commands(l))
            sent.push_back(c);
        l.clear_and_delete();
    }
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "[3RDPARTYRTKGLONASS]\r\n");
    // rows sent within the last second wait: the round ends with row 0 and
    // no row goes twice (both drive rows choose their drive, then ask)
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "[FSDRIVE]\r\n"), 2);
    sent.erase(std::remove(sent.begin(), sent.end(), "[FSDRIVE]\r\n"), sent.end());
    std::set<std::string> unique(sent.begin(), sent.end());
    EXPECT_EQ(unique.size(), sent.size());
    EXPECT_TRUE(has(sent, "[1PPS]\r\n"));
    EXPECT_TRUE(q.pending(D::row_1pps));
}

TEST_F(device_fixture, QueryRowsByName)
{
    // port numbers to output rows: the drives are FH2 (8) and FH1 (9)
    EXPECT_EQ(D::port_to_output_query_idx(0), unsigned(D::row_output_com1));
    EXPECT_EQ(D::port_to_output_query_idx(8), unsigned(D::row_output_fh2));
    EXPECT_EQ(D::port_to_output_query_idx(9), unsigned(D::row_output_fh1));
    EXPECT_EQ(D::port_to_output_query_idx(10), unsigned(D::row_output_ntrip));
    EXPECT_EQ(D::port_to_output_query_idx(11), 93u);
    EXPECT_EQ(D::query_rows, 93u);

    // ANTLIST goes out once until its reply, with the list start
    connect();
    out.clear_and_delete();
    auto& q = acc::queries(dev);
    q.perform(dev, D::row_ant_list, out, 1.0);
    q.perform(dev, D::row_ant_list, out, 2.0);
    EXPECT_EQ(commands(out), std::vector<std::string>{"[ANTLIST]\r\n"});
    EXPECT_TRUE(has_device_msg(out, 14));
    out.clear_and_delete();

    // the monitor-rate row asks only once the active port is known
    D fresh(&ctl);
    acc::queries(fresh).perform(fresh, D::row_monitor_rate, out, 1.0);
    EXPECT_TRUE(commands(out).empty());
    EXPECT_EQ(acc::queries(fresh).row(D::row_monitor_rate).last_sent, 1.0);
}

TEST_F(device_fixture, QueryWhileNotConnectedMarksNothing)
{
    dev.query(out);
    EXPECT_TRUE(commands(out).empty());
    for (unsigned r = 0; r < D::query_rows; ++r)
        EXPECT_FALSE(acc::queries(dev).pending(r)) << r;
}

TEST_F(device_fixture, TextConversions)
{
    struct port_case_t {
        const char* name;
        unsigned port;
    };
    const port_case_t ports[] = {{"1", 0},   {"2", 1},    {"USB1", 2}, {"BT", 3},   {"ETH1", 4},  {"ETH4", 7},
                                 {"FH2", 8}, {"FH1", 9}, {"NTRIP", 10}, {"fh1", 11}, {"COM1", 11}, {"", 11}};
    for (const auto& c : ports) {
        EXPECT_EQ(D::port_from_string(c.name), c.port) << c.name;
        if (c.port < 11) {
            EXPECT_EQ(*D::port_to_string(c.port), c.name);
        }
    }
    EXPECT_EQ(D::port_to_string(11), nullptr);

    vorn::dalrek_datum_t::output_datum_t datum{};
    EXPECT_TRUE(D::output_datum_from_string("GDA94", datum));
    EXPECT_EQ(static_cast<unsigned>(datum), 2u);
    EXPECT_FALSE(D::output_datum_from_string("USER", datum));
    EXPECT_EQ(*D::output_datum_to_string(3), "USERDATUM");
    EXPECT_EQ(D::output_datum_to_string(4), nullptr);

    vorn::dalrek_dynamics_t::mode_t mode{};
    EXPECT_TRUE(D::dynamic_mode_from_string("HIGH", mode));
    EXPECT_EQ(static_cast<unsigned>(mode), 3u);
    EXPECT_FALSE(D::dynamic_mode_from_string("USER", mode));
    EXPECT_EQ(D::dynamic_mode_to_string(4), nullptr);

    EXPECT_EQ(static_cast<unsigned>(D::log_device_from_string("A:")), 1u);
    EXPECT_EQ(static_cast<unsigned>(D::log_device_from_string("B:")), 0u);
    EXPECT_EQ(static_cast<unsigned>(D::log_device_from_string("a:")), 2u);
    EXPECT_EQ(*D::log_device_to_string(0), "B:");
    EXPECT_EQ(D::log_device_to_string(2), nullptr);
}

// Position and tracking records need the GPS-to-UTC parameters; an invalid
// solution raises general alarm 1 and the failure code's alarm.
TEST_F(device_fixture, PositionRecordsOnceTheTimeIsKnown)
{
    connect();
    out.clear_and_delete();
    feed(pvt1b(true));
    EXPECT_FALSE(has_data(out, vorn::DATA_TYPE_POS));
    feed(gps_alm1b(18));
    out.clear_and_delete();
    feed(pvt1b(true));
    EXPECT_TRUE(has_data(out, vorn::DATA_TYPE_POS));
    EXPECT_TRUE(has_data(out, vorn::DATA_TYPE_SAT_USE));
    EXPECT_TRUE(has_device_msg(out, 104));  // extended navigation information
    out.clear_and_delete();
    feed(pvt1b(false, 5));
    EXPECT_TRUE(has_data(out, vorn::DATA_TYPE_POS));
    EXPECT_FALSE(has_device_msg(out, 104));
}

// The watchdog: PVT1B, CHNLSTATUS1B and SFSTATUS1B must each have come
// within the silence limit (on a link up for longer than the limit).
TEST_F(device_fixture, WatchdogWaitsForTheThreeStreams)
{
    struct case_t {
        double age[3];
        bool reinit;
    };
    const case_t cases[] = {{{1, 1, 1}, false}, {{4.9, 5.1, 1}, true}, {{1, 1, 6}, true}, {{4.9, 4.9, 4.9}, false}};
    for (const auto& c : cases) {
        connect();  // a re-initialisation before ends the link
        const double now = vorn::gettstamp_sys();
        acc::link_up_s_(dev) = now - 10.0;
        for (unsigned k = 0; k < 3; ++k)
            dev.input_times[k] = now - c.age[k];
        ctl.sent.clear();
        acc::handle_input_timer(dev);
        EXPECT_EQ(has(ctl.sent, "[PING]\r\n"), c.reinit) << c.age[0] << " " << c.age[1] << " " << c.age[2];
    }
}

// Profile saves go to the receiver's active profile, once it is named.
TEST_F(device_fixture, ProfileTimerSavesOnlyUnderAKnownName)
{
    connect();
    acc::profile_save_pending(dev) = true;
    ctl.sent.clear();
    acc::handle_profile_timer(dev);
    EXPECT_TRUE(ctl.sent.empty());
    EXPECT_TRUE(acc::profile_save_pending(dev));
    feed(ascii("USEPROFILE", "FIELD"));
    EXPECT_EQ(acc::profile_name(dev), "FIELD");
    acc::handle_profile_timer(dev);
    ASSERT_EQ(ctl.sent.size(), 1u);
    EXPECT_NE(ctl.sent[0].find("FIELD"), std::string::npos) << ctl.sent[0];
    EXPECT_FALSE(acc::profile_save_pending(dev));
}

// A receiver on no named profile is moved to "DEFAULT" and asked again.
TEST_F(device_fixture, UseProfileNoneSwitchesToDefault)
{
    connect();
    out.clear_and_delete();
    feed(ascii("USEPROFILE", "NONE"));
    const auto cmds = commands(out);
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_NE(cmds[0].find("DEFAULT"), std::string::npos);
    EXPECT_EQ(cmds[1], "[USEPROFILE]\"DEFAULT\"\r\n");
    EXPECT_TRUE(acc::queries(dev).pending(D::row_use_profile));
    EXPECT_EQ(acc::profile_name(dev), "");
}

// Requests for a port wait until the receiver named its own; then those for
// the other ports go, and those for its own port are dropped.
TEST_F(device_fixture, DeferredPortRequestsReplayForTheOtherPortsOnly)
{
    dev.init(out);
    out.clear_and_delete();
    for (auto port : {vorn::dalrek_com1, vorn::dalrek_usb}) {
        vorn::dalrek_output_off_t off;
        off.port = port;
        request(off);
    }
    EXPECT_TRUE(commands(out).empty());
    feed(ascii("PING", "USB1"));
    const auto cmds = commands(out);
    EXPECT_TRUE(has(cmds, "[OUTPUT]NONE,,,1\r\n")) << hobrak_test::escaped_commands(cmds);
    for (const auto& c : cmds)
        EXPECT_EQ(c.find("USB1"), std::string::npos) << c;
}

TEST_F(device_fixture, PortUsageAlarmsFollowTxrxInfo)
{
    connect();
    auto txrx = [&](const char* com1_out, int fields = 52) {
        std::string body = com1_out;
        for (int i = 1; i < fields; ++i)
            body += ",10";
        return ascii("TXRXINFOA", body);
    };
    feed(txrx("81"));
    EXPECT_TRUE(has_device_msg(out, 105));
    EXPECT_TRUE(dev.device_alarm(dalrek_family::alarm_com1_load));
    EXPECT_FALSE(dev.device_alarm(dalrek_family::alarm_com2_load));  // COM2 transmits 10 %
    feed(txrx("80"));
    EXPECT_FALSE(dev.device_alarm(dalrek_family::alarm_com1_load));
    // one field short: ignored, the alarm stays as it was
    out.clear_and_delete();
    feed(txrx("90", 51));
    EXPECT_FALSE(has_device_msg(out, 105));
    EXPECT_FALSE(dev.device_alarm(dalrek_family::alarm_com1_load));
}

// Each port's transmit and receive use comes from its own two fields; the
// drive and NTRIP ports have none.
TEST_F(device_fixture, PortUsageOfEachPortFromItsFields)
{
    connect();
    std::vector<std::string> fields(52, "1");
    struct case_t {
        unsigned port;
        int tx, rx;  // field numbers; -1: none
    };
    const case_t cases[] = {
        {vorn::dalrek_com1, 0, 2},       {vorn::dalrek_com2, 20, 22}, {vorn::dalrek_usb, 32, 34},
        {vorn::dalrek_bluetooth, 28, 30}, {vorn::dalrek_eth1, 36, 38}, {vorn::dalrek_eth2, 40, 42},
        {vorn::dalrek_eth3, 44, 46},     {vorn::dalrek_eth4, 48, 50}, {vorn::dalrek_usb_drive, -1, -1},
        {vorn::dalrek_flash, -1, -1},    {vorn::dalrek_ntrip, -1, -1},
    };
    for (const auto& c : cases)
        if (c.tx >= 0) {
            fields[static_cast<unsigned>(c.tx)] = std::to_string(c.port + 2);
            fields[static_cast<unsigned>(c.rx)] = std::to_string(c.port + 40);
        }
    fields[20] = "85";  // COM2 above 80 %
    std::string body = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
        body += "," + fields[i];
    out.clear_and_delete();
    feed(ascii("TXRXINFOA", body));
    const vorn::dalrek_txrx_info_t* msg = nullptr;
    for (auto* m : out)
        if (m->category() == vorn::msg_t::CATEGORY_DEVICE && m->type() == 105)
            msg = static_cast<const vorn::dalrek_txrx_info_t*>(m);
    ASSERT_NE(msg, nullptr);
    for (const auto& c : cases) {
        const auto& info = msg->info[c.port];
        EXPECT_EQ(info.tx_valid, c.tx >= 0) << c.port;
        EXPECT_EQ(info.rx_valid, c.rx >= 0) << c.port;
        if (c.tx < 0)
            continue;
        EXPECT_EQ(info.tx_percent, c.port == vorn::dalrek_com2 ? 85.0f : static_cast<float>(c.port + 2)) << c.port;
        EXPECT_EQ(info.rx_percent, static_cast<float>(c.port + 40)) << c.port;
    }
    EXPECT_FALSE(dev.device_alarm(dalrek_family::alarm_com1_load));
    EXPECT_TRUE(dev.device_alarm(dalrek_family::alarm_com2_load));
}

// Every frame of the maker's receivers that can carry a credential has it
// masked in the raw log (the Wi-Fi frames too, though the family has no Wi-Fi), whole or cut across two reads; the other bytes are logged as they came.
TEST_F(device_fixture, TheRawLogMasksEveryFrameThatCanCarryACredential)
{
    hobrak_test::raw_log_every_secret::expect_every_secret_masked(*this);
}

// The server may drop the unread start of a report and hand over its rest
// alone: the credential stays out of the raw log all the same.
TEST_F(device_fixture, TheRawLogMasksACredentialWhoseReportStartWasDropped)
{
    hobrak_test::raw_log_drop::expect_masked_across_dropped_input(*this, {hobrak_test::ntrip_password_report, hobrak_test::web_user_password_report,
                                                                          hobrak_test::bluetooth_pin_report});
}

} // namespace
