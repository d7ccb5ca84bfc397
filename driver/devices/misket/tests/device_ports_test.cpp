// The receiver's ports: serial-settings and RS-232 replies and requests, the
// port load report, the GST standard-deviation mode, the server's change of
// the PC-side serial settings, the serial-settings search on a dead link,
// the acknowledgement outputs of the connection set-up, and the serial
// tables through settings save and load.

#include "device_fixture.h"

#include "vorn/commands.h"
#include "vorn/msg_codec.h"

#include <ZQConfig.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace misket_test;
using fixtures::ascii_frame;
using vorn::misket_type_t;

using misket_test::device_category;

template <class T>
std::vector<const T*> messages(const vorn::msg_list_t& l, misket_type_t t)
{
    return of<T>(l, device_category, static_cast<std::uint32_t>(t));
}

struct ports_fixture : device_fixture {
    void connect_on(const std::string& port)
    {
        dev.init(out);
        feed(ascii_frame("PING", port));
        out.clear_and_delete();
    }
};

vorn::misket_serial_port_config_t serial_request(unsigned port, unsigned baud, unsigned parity, unsigned stop_bits)
{
    vorn::misket_serial_port_config_t m;
    m.port = static_cast<vorn::misket_port_t>(port);
    m.baud = baud;
    m.parity = static_cast<vorn::parity_t>(parity);
    m.stop_bits = static_cast<vorn::stop_bits_t>(stop_bits);
    return m;
}

vorn::misket_serial_rs232_mode_t rs232_request(unsigned port, bool rs232)
{
    vorn::misket_serial_rs232_mode_t m;
    m.port = static_cast<vorn::misket_port_t>(port);
    m.rs232 = rs232;
    return m;
}

// ---- replies ---------------------------------------------------------------

TEST_F(ports_fixture, PortRepliesGiveTheSerialSettingsOfComOneToFour)
{
    struct case_t {
        const char* body;
        bool taken;
        unsigned port, baud, parity, stop_bits;
    };
    const case_t cases[] = {
        {"1,115200,8,1,NONE", true, 0, 115200, 0, 0},
        {"3,9600,8,2,ODD", true, 2, 9600, 1, 1},
        {"4,38400,8,1,EVEN", true, 3, 38400, 2, 0},
        {"2,9600,7,1,NONE", false, 0, 0, 0, 0},    // 7 data bits
        {"2,9600,8,3,NONE", false, 0, 0, 0, 0},    // 3 stop bits
        {"2,9600,8,1,MARK", false, 0, 0, 0, 0},    // unknown parity
        {"5,9600,8,1,NONE", false, 0, 0, 0, 0},    // no such serial port
        {"0,9600,8,1,NONE", false, 0, 0, 0, 0},
        {"2,,8,1,NONE", false, 0, 0, 0, 0},        // baud rate missing
        {"2,9600", false, 0, 0, 0, 0},             // truncated
        {"", false, 0, 0, 0, 0},
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        out.clear_and_delete();
        for (unsigned row = 65; row <= 68; ++row)
            dev.add_query(row);
        feed(ascii_frame("PORT", c.body));
        auto got = messages<vorn::misket_serial_port_config_t>(out, misket_type_t::serial_port_config);
        if (!c.taken) {
            EXPECT_TRUE(got.empty());
            for (unsigned row = 65; row <= 68; ++row)
                EXPECT_TRUE(acc::queries(dev).pending(row));
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(static_cast<unsigned>(got[0]->port), c.port);
        EXPECT_EQ(got[0]->baud, c.baud);
        EXPECT_EQ(static_cast<unsigned>(got[0]->char_size), 1u);
        EXPECT_EQ(static_cast<unsigned>(got[0]->parity), c.parity);
        EXPECT_EQ(static_cast<unsigned>(got[0]->stop_bits), c.stop_bits);
        EXPECT_FALSE(acc::queries(dev).pending(65 + c.port));
        EXPECT_EQ(acc::serial_port_configs(dev).at(c.port).baud, c.baud);
        EXPECT_FALSE(dev.received_valid(misket_type_t::serial_port_config));
    }
}

TEST_F(ports_fixture, SerialModeRepliesOnlyForComTwoAndFour)
{
    struct case_t {
        const char* body;
        bool taken;
        unsigned port, row;
        bool rs232;
    };
    const case_t cases[] = {
        {"RS232,2", true, 1, 86, true},
        {"RS422,4", true, 3, 87, false},
        {"RS232,1", false, 0, 0, false}, {"RS422,3", false, 0, 0, false}, {"RS485,2", false, 0, 0, false},
        {"RS232", false, 0, 0, false},   {",4", false, 0, 0, false},
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        out.clear_and_delete();
        dev.add_query(86), dev.add_query(87);
        feed(ascii_frame("SERIALMODE", c.body));
        auto got = messages<vorn::misket_serial_rs232_mode_t>(out, misket_type_t::serial_rs232_mode);
        if (!c.taken) {
            EXPECT_TRUE(got.empty());
            EXPECT_TRUE(acc::queries(dev).pending(86) && acc::queries(dev).pending(87));
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(static_cast<unsigned>(got[0]->port), c.port);
        EXPECT_EQ(got[0]->rs232, c.rs232);
        EXPECT_FALSE(acc::queries(dev).pending(c.row));
        EXPECT_EQ(acc::serial_rs232_modes(dev).at(c.port).rs232, c.rs232);
    }
}

TEST_F(ports_fixture, SerialRepliesWaitForTheActivePort)
{
    dev.init(out);
    out.clear_and_delete();
    feed(ascii_frame("PORT", "2,9600,8,1,NONE"));
    feed(ascii_frame("SERIALMODE", "RS232,2"));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(acc::serial_port_configs(dev).empty());
    EXPECT_TRUE(acc::serial_rs232_modes(dev).empty());
}

std::string txrx_body(unsigned fields, const std::vector<std::pair<unsigned, std::string>>& values)
{
    std::vector<std::string> f(fields, "0");
    for (const auto& v : values)
        f[v.first] = v.second;
    std::string body;
    for (unsigned i = 0; i < fields; ++i)
        body += (i ? "," : "") + f[i];
    return body;
}

TEST_F(ports_fixture, PortLoadReportsTheListedPortsAndRaisesTheHighLoadAlarms)
{
    // COM1 receive 3.5 %, COM2 transmit exactly 80, COM3 transmit 85,
    // COM4 transmit 81, Bluetooth transmit empty, ETH6 transmit 7.
    feed(ascii_frame("TXRXINFOA", txrx_body(60, {{0, "12.5%"}, {2, "3.5"}, {20, "80"}, {4, "85"}, {24, "81"},
                                                  {28, ""}, {56, "7"}})));
    auto got = messages<vorn::misket_txrx_info_t>(out, misket_type_t::txrx_info);
    ASSERT_EQ(got.size(), 1u);
    const auto& info = got[0]->info;
    EXPECT_TRUE(info[0].tx_valid && info[0].rx_valid);
    EXPECT_FLOAT_EQ(info[0].tx_percent, 12.5f);
    EXPECT_FLOAT_EQ(info[0].rx_percent, 3.5f);
    EXPECT_FLOAT_EQ(info[2].tx_percent, 85.0f);
    EXPECT_FALSE(info[6].tx_valid);  // empty field
    EXPECT_TRUE(info[6].rx_valid);
    EXPECT_TRUE(info[12].tx_valid);  // ETH6
    EXPECT_FLOAT_EQ(info[12].tx_percent, 7.0f);
    for (unsigned p : {5u, 13u, 14u, 15u, 16u, 17u, 18u}) {  // USB2, ETH7, ETH8, logs, NTRIP
        EXPECT_FALSE(info[p].tx_valid) << p;
        EXPECT_FALSE(info[p].rx_valid) << p;
    }
    EXPECT_FALSE(dev.device_alarm(13));
    EXPECT_FALSE(dev.device_alarm(14));  // 80 is not above 80
    EXPECT_TRUE(dev.device_alarm(15));
    EXPECT_TRUE(dev.device_alarm(16));
    EXPECT_TRUE(dev.cache_valid(misket_type_t::txrx_info));
    EXPECT_FALSE(dev.received_valid(misket_type_t::txrx_info));

    // too few fields: nothing changes
    out.clear_and_delete();
    feed(ascii_frame("TXRXINFOA", txrx_body(51, {})));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(dev.device_alarm(15));

    // a quiet COM3 clears its alarm
    feed(ascii_frame("TXRXINFOA", txrx_body(52, {{24, "90"}})));
    EXPECT_FALSE(dev.device_alarm(15));
    EXPECT_TRUE(dev.device_alarm(16));
}

TEST_F(ports_fixture, StdDevModeIsKeptSmooth)
{
    connect();
    acc::profile_save_pending(dev) = false;
    out.clear_and_delete();
    dev.add_query(97);
    for (int i = 0; i < 2; ++i) {  // once per reply until the receiver reports SMOOTH
        feed(ascii_frame("STDDEVMODE", "FIX"));
        EXPECT_EQ(commands(out), std::vector<std::string>{"[STDDEVMODE]SMOOTH\r\n"});
        EXPECT_TRUE(acc::profile_save_pending(dev));
        EXPECT_TRUE(acc::queries(dev).pending(97));
        out.clear_and_delete();
    }
    acc::profile_save_pending(dev) = false;
    feed(ascii_frame("STDDEVMODE", ""));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(acc::queries(dev).pending(97));
    feed(ascii_frame("STDDEVMODE", "SMOOTH"));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(acc::queries(dev).pending(97));
    EXPECT_FALSE(acc::profile_save_pending(dev));
}

// ---- requests --------------------------------------------------------------

TEST_F(ports_fixture, SerialRequestsBuildTheirCommandsForOtherPortsOnly)
{
    struct case_t {
        const char* what;
        vorn::msg_t* req;
        std::vector<std::string> cmds;
        unsigned row;  // 0: none re-armed
    };
    auto com3 = serial_request(2, 38400, 2, 1);
    auto com2 = serial_request(1, 115200, 1, 0);
    auto com4 = serial_request(3, 9600, 7, 3);  // other values: no parity, one stop bit
    auto com1 = serial_request(0, 9600, 0, 0);  // the active port
    auto usb1 = serial_request(4, 9600, 0, 0);
    auto rs2 = rs232_request(1, true);
    auto rs4 = rs232_request(3, false);
    auto rs1 = rs232_request(0, true);
    auto rs3 = rs232_request(2, true);
    const case_t cases[] = {
        {"COM3", &com3, {"[PORT]3,38400,8,2,EVEN\r\n"}, 67},
        {"COM2", &com2, {"[PORT]2,115200,8,1,ODD\r\n"}, 66},
        {"COM4", &com4, {"[PORT]4,9600,8,1,NONE\r\n"}, 68},
        {"active COM1", &com1, {}, 0},
        {"USB1", &usb1, {}, 0},
        {"RS232 COM2", &rs2, {"[SERIALMODE]RS232,2\r\n"}, 86},
        {"RS422 COM4", &rs4, {"[SERIALMODE]RS422,4\r\n"}, 87},
        {"RS232 COM1", &rs1, {}, 0},
        {"RS232 COM3", &rs3, {}, 0},
    };
    connect_on("1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        out.clear_and_delete();
        acc::profile_save_pending(dev) = false;
        for (unsigned row : {65u, 66u, 67u, 68u, 86u, 87u})
            dev.remove_query(row);
        request(*c.req);
        EXPECT_EQ(commands(out), c.cmds);
        EXPECT_EQ(acc::profile_save_pending(dev), c.row != 0);
        for (unsigned row : {65u, 66u, 67u, 68u, 86u, 87u})
            EXPECT_EQ(acc::queries(dev).pending(row), row == c.row) << row;
    }
}

TEST_F(ports_fixture, SerialRequestsBeforeTheActivePortAreAppliedOnceItIsKnown)
{
    dev.init(out);
    out.clear_and_delete();
    request(serial_request(2, 19200, 0, 1));
    request(rs232_request(3, true));
    request(rs232_request(3, false));  // the later request of a port replaces the earlier
    EXPECT_TRUE(commands(out).empty());
    EXPECT_FALSE(acc::queries(dev).pending(67));
    feed(ascii_frame("PING", "USB1"));
    const auto cmds = commands(out);
    EXPECT_TRUE(has(cmds, "[PORT]3,19200,8,2,NONE\r\n")) << ::testing::PrintToString(cmds);
    EXPECT_TRUE(has(cmds, "[SERIALMODE]RS422,4\r\n"));
    EXPECT_FALSE(has(cmds, "[SERIALMODE]RS232,4\r\n"));
}

TEST_F(ports_fixture, PcSideSerialChangeIsFollowedOnlyOnAConnectedSerialPort)
{
    vorn::port_cfg_t cfg;
    cfg.baud = 57600;
    cfg.parity = vorn::PARITY_ODD;
    cfg.stop_bits = vorn::STOP_BITS_2;
    vorn::cmd_port_cfg_t cmd(0, cfg);

    dev.init(out);
    out.clear_and_delete();
    dev.handle_port_cfg(cmd, out);  // not connected yet
    EXPECT_TRUE(out.empty());

    connect_on("ETH3");
    dev.handle_port_cfg(cmd, out);
    EXPECT_TRUE(out.empty());

    connect_on("2");
    acc::profile_save_pending(dev) = false;
    dev.handle_port_cfg(cmd, out);
    // no port number: the receiver applies it to the port it arrives on
    EXPECT_EQ(commands(out), std::vector<std::string>{"[PORT],57600,8,2,ODD\r\n"});
    EXPECT_FALSE(acc::profile_save_pending(dev));
}

// ---- connection set-up -----------------------------------------------------

TEST_F(ports_fixture, PingNamesTheActivePortAndOnlyTheFirstSetsUpTheLink)
{
    struct case_t {
        const char* body;
        unsigned active;
        bool set_up, reported;
    };
    // A name the driver does not know is reported as the unknown port (19),
    // so the application drops the port it showed before.
    const case_t cases[] = {
        {"COM1", 19, false, true},  // not a receiver port name
        {"ETH3", 9, true, true},
        {"ETH3", 9, false, true},
        {"XYZ", 19, false, true},
        {"USB1", 4, false, true},
    };
    dev.init(out);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        out.clear_and_delete();
        feed(ascii_frame("PING", c.body));
        EXPECT_EQ(acc::active_port(dev), c.active);
        EXPECT_EQ(has(commands(out), "[OUTPUT]NONE,,,\r\n"), c.set_up);
        auto ports = messages<vorn::misket_active_port_t>(out, misket_type_t::active_port);
        ASSERT_EQ(ports.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(static_cast<unsigned>(ports[0]->port), c.active);
            // as the application reads it
            std::vector<std::uint8_t> buf;
            std::unique_ptr<vorn::msg_decoder_t> dec(encode(*ports[0], buf));
            vorn::misket_active_port_t back(*dec);
            EXPECT_EQ(static_cast<unsigned>(back.port), c.active);
        } else {
            EXPECT_TRUE(out.empty());
        }
    }
    EXPECT_TRUE(dev.connected);
    EXPECT_TRUE(dev.csv_log_active());
}

TEST_F(ports_fixture, SetUpAsksForAcknowledgementsByTheReceiversNames)
{
    dev.init(out);
    out.clear_and_delete();
    feed(ascii_frame("PING", "USB1"));
    const auto cmds = commands(out);
    ASSERT_GE(cmds.size(), 3u);
    EXPECT_EQ(cmds[0], "[OUTPUT]NONE,,,\r\n");
    EXPECT_EQ(cmds[1], "[OUTPUT]OK,,,\r\n");
    // the refusal's name, as the receiver's output lists show it
    EXPECT_EQ(cmds[2], "[OUTPUT]??,,,\r\n");
    EXPECT_FALSE(has(cmds, "")) << "a command the builder refused";
}

// ---- serial-settings search ------------------------------------------------

// Applies the server's serial-settings changes to its port, as the server
// does, and keeps the rates tried.
struct serial_controller_t : controller_t {
    void handle_dev_msgs(unsigned id, vorn::msg_list_t& l) override
    {
        for (auto* m : l)
            if (m->category() == vorn::msg_t::CATEGORY_COMMAND && m->type() == vorn::cmd_port_cfg_t::TYPE) {
                baud = static_cast<vorn::cmd_port_cfg_t*>(m)->cfg.baud;
                rates.push_back(baud);
            }
        controller_t::handle_dev_msgs(id, l);
    }
    std::vector<unsigned> rates;
};

// Runs the main loop for the given seconds.
void run_for(double seconds)
{
    const gint64 end = g_get_monotonic_time() + static_cast<gint64>(seconds * 1e6);
    while (g_get_monotonic_time() < end)
        g_main_context_iteration(nullptr, FALSE);
}

TEST(MisketSerialSearch, DeadLinkStepsThroughTheRatesAndAReplyStopsIt)
{
    serial_controller_t ctl;
    ctl.baud = 115200;
    misket_device_t dev(&ctl);
    acc::timing(dev).input_ms = 5;  // the watchdog, 2 s on a real link
    vorn::msg_list_t out;
    dev.init(out);  // the first try keeps the port's current setting
    EXPECT_TRUE(of<vorn::cmd_port_cfg_t>(out, vorn::msg_t::CATEGORY_COMMAND, vorn::cmd_port_cfg_t::TYPE).empty());
    out.clear_and_delete();

    // nothing answers: every watchdog call of init moves to the next rate
    for (int i = 0; i < 400 && ctl.rates.size() < 3; ++i)
        run_for(0.005);
    ASSERT_GE(ctl.rates.size(), 3u);
    EXPECT_EQ(std::vector<unsigned>(ctl.rates.begin(), ctl.rates.begin() + 3),
              (std::vector<unsigned>{230400, 1200, 2400}));

    // the receiver answers at the current rate and streams: the search stops
    const double now = vorn::gettstamp_sys();
    for (const auto& frame : {ascii_frame("PING", "1"), pvt1b(true), fixtures::bin_frame("CHNLSTATUS1B", bytes(8, 0))})
        dev.decode(now, static_cast<unsigned>(frame.size()), frame.data(), out);
    ASSERT_TRUE(dev.connected);
    const unsigned working = ctl.baud;
    const std::size_t tried = ctl.rates.size();
    run_for(0.1);
    EXPECT_EQ(ctl.rates.size(), tried);
    EXPECT_EQ(ctl.baud, working);

    // a lost link with automatic search switched off keeps the setting
    dev.handle_auto_comms(false, out);
    dev.init(out);
    dev.init(out);
    dev.init(out);
    EXPECT_TRUE(of<vorn::cmd_port_cfg_t>(out, vorn::msg_t::CATEGORY_COMMAND, vorn::cmd_port_cfg_t::TYPE).empty());
    out.clear_and_delete();
}

// ---- settings save and load ------------------------------------------------

TEST(MisketSerialSettings, ReportedSerialTablesAreSavedAndReplayedInOrder)
{
    controller_t ctl;
    misket_device_t dev(&ctl);
    vorn::msg_list_t out;
    auto feed = [&](misket_device_t& d, const bytes& b) {
        d.decode(1.0, static_cast<unsigned>(b.size()), b.data(), out);
    };
    dev.init(out);
    feed(dev, ascii_frame("PING", "USB1"));
    feed(dev, ascii_frame("SERIALMODE", "RS422,4"));
    feed(dev, ascii_frame("PORT", "4,9600,8,1,EVEN"));
    feed(dev, ascii_frame("SERIALMODE", "RS232,2"));
    feed(dev, ascii_frame("PORT", "2,38400,8,2,ODD"));
    out.clear_and_delete();
    ZQConfig cfg;
    ASSERT_TRUE(dev.settings_save(cfg));
    std::vector<std::string> keys;
    for (const auto& e : cfg.entries())
        keys.push_back(e.key);
    for (const auto& k : keys)
        EXPECT_TRUE(k.rfind("com2_", 0) == 0 || k.rfind("com4_", 0) == 0) << k;
    EXPECT_FALSE(keys.empty());

    serial_controller_t ctl2;
    misket_device_t fresh(&ctl2);
    acc::timing(fresh).settings_load_ms = 1;
    fresh.init(out);
    feed(fresh, ascii_frame("PING", "USB1"));
    out.clear_and_delete();
    ASSERT_TRUE(fresh.settings_load(cfg, out));
    const std::vector<std::string> stored = {"[PORT]2,38400,8,2,ODD\r\n", "[SERIALMODE]RS232,2\r\n",
                                             "[PORT]4,9600,8,1,EVEN\r\n", "[SERIALMODE]RS422,4\r\n"};
    const std::vector<std::string> first = commands(out);
    out.clear_and_delete();
    std::vector<std::string> replayed;  // the stored settings among the queries
    auto collect = [&] {
        std::vector<std::string> sent = first;
        sent.insert(sent.end(), ctl2.sent.begin(), ctl2.sent.end());
        replayed.clear();
        for (const auto& c : sent)
            if (has(stored, c))
                replayed.push_back(c);
    };
    // the queries go out among them: wait for the stored ones (2 s at most,
    // for a loaded machine)
    for (int i = 0; i < 1000 && (collect(), replayed.size() < stored.size()); ++i)
        run_for(0.002);
    EXPECT_EQ(replayed, stored);
}

} // namespace

// ---- all outputs of a port off ------------------------------------------------

// The application switches off every output of another port: the receiver
// gets OUTPUT NONE for that port, the port's output list is asked again and
// the profile is to be saved. The active port (the driver's own link) and a
// port the receiver does not have take nothing.
TEST_F(ports_fixture, OutputOffSwitchesOffTheOutputsOfAnotherPort)
{
    struct case_t {
        const char* what;
        unsigned port;
        std::vector<std::string> cmds;
    };
    const case_t cases[] = {
        {"COM2", vorn::misket_com2, {"[OUTPUT]NONE,,,2\r\n"}},
        {"the active USB1", vorn::misket_usb1, {}},
        {"no such port", 200, {}},
    };
    connect_on("USB1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned row = misket_device_t::port_to_output_query_idx(c.port);
        if (row < misket_device_t::query_rows)
            dev.remove_query(row);
        acc::profile_save_pending(dev) = false;
        out.clear_and_delete();
        vorn::misket_output_off_t off;
        off.port = static_cast<vorn::misket_port_t>(c.port);
        request(off);
        EXPECT_EQ(commands(out), c.cmds);
        EXPECT_EQ(acc::profile_save_pending(dev), !c.cmds.empty());
        if (row < misket_device_t::query_rows) {
            EXPECT_EQ(acc::queries(dev).pending(row), !c.cmds.empty());
        }
    }
}

// A request before the receiver named its port waits, and goes out once the
// ping's answer names it.
TEST_F(ports_fixture, OutputOffBeforeTheActivePortIsSentOnceItIsKnown)
{
    dev.init(out);
    out.clear_and_delete();
    vorn::misket_output_off_t off;
    off.port = vorn::misket_com2;
    request(off);
    EXPECT_TRUE(commands(out).empty());
    feed(ascii_frame("PING", "USB1"));
    EXPECT_TRUE(has(commands(out), "[OUTPUT]NONE,,,2\r\n")) << ::testing::PrintToString(commands(out));
}

// What the device answers when asked for the receiver's serial number and
// firmware version.
TEST_F(ports_fixture, SerialNumberAndFirmwareVersionAnswers)
{
    connect_on("USB1");
    driver_test::expect_identity_answers(*this);
}
