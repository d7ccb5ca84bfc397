// What the server does with a driver's out-list besides device messages:
// records to the other devices, time sync, the driver's port command
// before the PC side switches its serial settings.

#include "server_fixture.h"

#include <algorithm>
#include <sys/stat.h>

using namespace hobrak_test;
using namespace vorn_wire;

TEST_F(server_fixture_t, RecordsReachTheOtherDevicesOnce)
{
    // Two pseudo-terminals are needed, one for the device that makes the record and one for the
    // device that is told of it.
    start_server({"--pty", "2"});
    std::string second_path;
    std::uint32_t second_id = 0;
    // The ports are announced before the fixture hands over, so they are looked up in the history.
    // With two of them, the one whose route is not pty_id is the second.
    for (auto& f : client.history())
        if (is_event(f, ev_port_added) && f.route != pty_id) {
            second_path = payload_from<port_added_ev_t>(f.contents).path;
            second_id = f.route;
        }
    ASSERT_FALSE(second_path.empty());
    load_echo(pty_id, "first");
    load_echo(second_id, "second");
    receiver_emulator_t one, two;
    // The second receiver is opened first and its "Peer connected" awaited, so that someone is
    // there to read when the record from the first device is passed on.
    ASSERT_EQ(two.open_pty(second_path), "");
    ASSERT_TRUE(wait_status(second_id, "Peer connected"));
    ASSERT_EQ(one.open_pty(pty_path), "");
    ASSERT_TRUE(one.write("fix 1\n"));
    // The line "fix 1" becomes a record in the first device. The second device gets that record
    // and writes it to its own receiver with "SEEN" in front.
    EXPECT_TRUE(two.wait_received("SEEN fix 1\r\n", wait_ms));
    // the source device does not get its own record back
    EXPECT_TRUE(server_alive(client));
    // Absence can only be checked after giving an unwanted copy time to arrive, so the emulator
    // keeps reading for a while first.
    one.pump(100);
    EXPECT_EQ(one.received().find("SEEN"), std::string::npos);
}

TEST_F(server_fixture_t, TimeSyncIsReportedAsAnOffset)
{
    start_server();
    load_echo(pty_id);
    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(pty_path), "");
    // The device claims to be 100 seconds ahead. The offset is device time minus system time, so
    // +100 is expected, with 5 seconds allowed for delays on the way.
    double device_time = static_cast<double>(std::time(nullptr)) + 100.0;
    ASSERT_TRUE(emu.write("TIME " + std::to_string(device_time) + "\n"));
    auto ev = client.wait_event(ev_time_sync, wait_ms);
    ASSERT_TRUE(ev);
    auto ts = payload_from<time_sync_ev_t>(ev->contents);
    EXPECT_NEAR(ts.offset, 100.0, 5.0);
    // the PC clock is left alone
    EXPECT_NEAR(static_cast<double>(std::time(nullptr)), ts.system_time, 5.0);
}

TEST_F(server_fixture_t, DriverPortCommandGoesOutBeforeTheSwitch)
{
    start_server();
    load_echo(pty_id);
    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(pty_path), "");
    // The receiver must be known to the server before the speed changes, as the command is meant
    // for it.
    ASSERT_TRUE(wait_status(pty_id, "Peer connected"));
    configure_serial_req_t req;
    req.cfg.speed = 9600;
    ASSERT_TRUE(client.request(pty_id, req_configure_serial, req));
    // The speed is part of the condition because an event with the earlier settings may also be in
    // the stream; only the one with 9600 proves the switch.
    auto cfg = client.wait_for(
        [&](const frame_t& f) { return is_event(f, ev_serial_config) && payload_from<serial_cfg_t>(f.contents).speed == 9600; },
        wait_ms);
    ASSERT_TRUE(cfg);
    // by the time the new settings are reported, the port command was sent
    emu.pump(0);
    // The echo driver's command carries the requested speed. The pump before it does not wait, so
    // the command must already have been sent when the report of the new settings came.
    EXPECT_NE(emu.received().find("BAUD 9600\r\n"), std::string::npos);

    // settings the server cannot apply are refused
    req.cfg.speed = 12345;
    ASSERT_TRUE(client.request(pty_id, req_configure_serial, req));
    EXPECT_TRUE(client.wait_event(ev_error, wait_ms));
}

TEST_F(server_fixture_t, AlmanacsAreAnsweredPerConstellation)
{
    start_server();
    // 255 asks for every constellation and is answered with five events; the request for 1 further
    // down gets the event of that constellation alone.
    ASSERT_TRUE(client.request(route_server, req_almanacs, almanacs_req_t{255}));
    std::vector<std::uint8_t> constellations;
    for (int i = 0; i < 5; ++i) {
        auto f = client.wait_event(ev_almanacs, wait_ms);
        ASSERT_TRUE(f);
        // The first byte holds the constellation's number, so an empty payload has to stop the
        // test before it is read.
        ASSERT_FALSE(f->contents.empty());
        constellations.push_back(f->contents[0]);
    }
    // Comparing the whole vector checks the order as well: 0 to 4, with none missing or repeated.
    EXPECT_EQ(constellations, (std::vector<std::uint8_t>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(client.request(route_server, req_almanacs, almanacs_req_t{1}));
    auto one = client.wait_event(ev_almanacs, wait_ms);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->contents[0], 1);
}

TEST_F(server_fixture_t, LogChannelAndAlarmsReachTheirPlaces)
{
    start_server();
    load_echo(pty_id);
    std::string logs = server.data_dir() + "/logs";
    // The folder is made before logging is asked for, so that the server finds it in place.
    ASSERT_EQ(mkdir(logs.c_str(), 0700), 0);
    ASSERT_TRUE(client.request(pty_id, req_log_config, log_config_t{true, false, logs, "run1"}));
    auto ev = client.wait_event(ev_log_config, wait_ms, pty_id, false);
    ASSERT_TRUE(ev);
    EXPECT_EQ(payload_from<log_config_t>(ev->contents).base_name, "run1");

    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(pty_path), "");
    // ALARM comes last on purpose: once its event is here, the server has taken in both lines, and
    // stopping the log cannot cut off the first.
    ASSERT_TRUE(emu.write("logged\nALARM\n"));
    auto al = client.wait_event(ev_alarms, wait_ms, pty_id, false);
    ASSERT_TRUE(al);
    auto alarms = payload_from<alarms_ev_t>(al->contents);
    ASSERT_FALSE(alarms.general.empty());
    EXPECT_TRUE(alarms.general[0]);
    // stop logging: the file is closed with what came
    ASSERT_TRUE(client.request(pty_id, req_log_config, log_config_t{false, false, logs, "run1"}));
    // The answer to the stop request is awaited before the file is read, so that it is complete.
    // The bytes are logged as received, the ALARM line included.
    ASSERT_TRUE(client.wait_event(ev_log_config, wait_ms, pty_id, false));
    EXPECT_EQ(file_text(logs + "/run1.echo"), "logged\nALARM\n");
    // the receiver's bytes are its user's only, as every file the server writes
    struct stat st;
    ASSERT_EQ(stat((logs + "/run1.echo").c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(server_fixture_t, TimeDeviceChoiceIsKeptAndReported)
{
    start_server();
    auto initial = std::find_if(client.history().begin(), client.history().end(),
                                [](const frame_t& f) { return is_event(f, ev_time_device); });
    // The report came during the handshake, so it is searched for in the history instead of being
    // waited for.
    ASSERT_NE(initial, client.history().end());
    // -1 means that no port has been chosen. This is why the id is signed here, and why pty_id is
    // cast below.
    EXPECT_EQ(payload_from<time_device_t>(initial->contents).port_id, -1);
    ASSERT_TRUE(client.request(route_server, req_time_device, time_device_t{static_cast<std::int32_t>(pty_id)}));
    auto ev = client.wait_event(ev_time_device, wait_ms);
    ASSERT_TRUE(ev);
    EXPECT_EQ(payload_from<time_device_t>(ev->contents).port_id, static_cast<std::int32_t>(pty_id));
    // a later client learns it at once
    wire_client_t late;
    ASSERT_EQ(late.connect(server.socket_path(), wait_ms), "");
    ASSERT_TRUE(late.handshake(wait_ms));
    auto it = std::find_if(late.history().begin(), late.history().end(),
                           [](const frame_t& f) { return is_event(f, ev_time_device); });
    ASSERT_NE(it, late.history().end());
    EXPECT_EQ(payload_from<time_device_t>(it->contents).port_id, static_cast<std::int32_t>(pty_id));
}

TEST_F(server_fixture_t, SatelliteDefinitionsAreReadOrRefused)
{
    start_server();
    std::string good = server.data_dir() + "/sats.txt";
    std::string bad = server.data_dir() + "/bad.txt";
    { std::ofstream(good) << "config_id=test 1\nsbas=133,-98.0,WAAS\nwql=1,25.0,1,0,Sat A\n"; }
    { std::ofstream(bad) << "config_id=x\nnonsense\n"; }
    ASSERT_TRUE(client.request(route_server, req_satellite_definitions, settings_file_req_t{good}));
    ASSERT_TRUE(server_alive(client));
    // A good file brings no event of its own; the sign of success is this line on the server's
    // stderr, with the file's config_id in brackets.
    EXPECT_NE(server.stderr_text().find("(test 1) loaded"), std::string::npos);
    // This check has to come before the bad file is sent, because the history keeps growing and
    // would then hold the expected error.
    for (auto& f : client.history())
        EXPECT_FALSE(is_event(f, ev_error));
    ASSERT_TRUE(client.request(route_server, req_satellite_definitions, settings_file_req_t{bad}));
    // The second line of the bad file is no key with a value, and that is enough to refuse the
    // file.
    EXPECT_TRUE(client.wait_event(ev_error, wait_ms));
}

// The correction-server configuration: a good file reaches every client and
// is kept in the data folder (a restarted server still has it); a corrupt or
// missing file is refused with an error and changes nothing.
TEST_F(server_fixture_t, WqlIpConfigIsKeptAndReported)
{
    start_server();
    const std::string good = server.data_dir() + "/oti.cfg";
    // This file differs from the good one in its port: 99999 is above 65535, the highest a port
    // can be.
    const std::string bad = server.data_dir() + "/oti-bad.cfg";
    const std::string kept = server.data_dir() + "/hobrak/wql_ip.cfg";
    const std::string good_text = "config_id=OTI 3\nserver=ip1.example.net:2101\nserver=[2001:db8::5]:2102\n";
    { std::ofstream(good) << good_text; }
    { std::ofstream(bad) << "config_id=OTI 4\nserver=ip1.example.net:99999\n"; }
    // nothing in use yet: no report before initialized
    for (auto& f : client.history())
        EXPECT_FALSE(is_event(f, ev_wql_ip_config));

    // The second client joins before the request, to show that the report goes to every client and
    // not just to the one that asked.
    wire_client_t other;
    ASSERT_EQ(other.connect(server.socket_path(), wait_ms), "");
    ASSERT_TRUE(other.handshake(wait_ms));
    ASSERT_TRUE(client.request(route_server, req_correction_file, settings_file_req_t{good}));
    // The port is what follows the last colon. An IPv6 address has colons of its own, so it is
    // written in brackets, and the brackets stay in the host: "[2001:db8::5]" with 2102.
    const std::vector<wql_ip_server_t> servers = {{"ip1.example.net", 2101}, {"[2001:db8::5]", 2102}};
    for (wire_client_t* c : {&client, &other}) {
        auto ev = c->wait_event(ev_wql_ip_config, wait_ms);
        ASSERT_TRUE(ev);
        auto cfg = payload_from<wql_ip_config_ev_t>(ev->contents);
        EXPECT_EQ(cfg.path, good);
        EXPECT_EQ(cfg.config.config_id, "OTI 3");
        EXPECT_EQ(cfg.config.servers, servers);
    }
    // The kept copy is the file's text byte for byte, not a rewritten form of what was parsed.
    EXPECT_EQ(file_text(kept), good_text);

    // Three ways to fail: a port out of range, a file that does not exist, and a folder in place
    // of a file.
    for (const std::string& path : {bad, server.data_dir() + "/missing.cfg", server.data_dir()}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(client.request(route_server, req_correction_file, settings_file_req_t{path}));
        auto err = client.wait_event(ev_error, wait_ms);
        ASSERT_TRUE(err);
        auto e = payload_from<error_ev_t>(err->contents);
        EXPECT_EQ(e.request, std::uint32_t(req_correction_file));
        // rfind with position 0 finds a match at the start only, so this checks that the text
        // begins with the refused path.
        EXPECT_EQ(e.text.rfind(path + ": ", 0), 0u) << e.text;
        // Checked after each refusal, so a failed attempt that emptied or replaced the kept copy
        // shows under its own path.
        EXPECT_EQ(file_text(kept), good_text);
    }

    // a restarted server reports the kept configuration before initialized
    other.close();
    client.close();
    server.stop();
    // The server comes up again on the same data folder, so the kept copy is its only source: no
    // client sends the file again.
    ASSERT_TRUE(server.start());
    wire_client_t late;
    ASSERT_EQ(server.connect_client(late), "") << server.stderr_text();
    ASSERT_TRUE(late.handshake(start_ms)) << server.stderr_text();
    auto it = std::find_if(late.history().begin(), late.history().end(),
                           [](const frame_t& f) { return is_event(f, ev_wql_ip_config); });
    ASSERT_NE(it, late.history().end());
    auto cfg = payload_from<wql_ip_config_ev_t>(it->contents);
    EXPECT_EQ(cfg.config.config_id, "OTI 3");
    EXPECT_EQ(cfg.config.servers, servers);
    // The path is now that of the kept copy and no longer that of the file first sent, as the copy
    // is what was read at the start.
    EXPECT_EQ(cfg.path, kept);
}
