// The device server end to end: a client, the echo plug-in on the
// pseudo-terminal and a receiver emulator on its far side.

#include "server_fixture.h"

#include "vorn/data_type.h"

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

using namespace hobrak_test;
using namespace vorn_wire;

TEST_F(server_fixture_t, EchoDeviceRoundTripSettingsSnapshotAndIdleExit)
{
    start_server({"--exit-when-idle", "--idle-ms", "300"});
    // the port came with its configuration and status before "initialized"
    bool got_status = false;
    for (auto& f : client.history())
        got_status = got_status || (is_event(f, ev_port_status) && f.route == pty_id);
    EXPECT_TRUE(got_status);

    load_echo(pty_id);
    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(pty_path), "");

    // receiver -> driver -> client: device message and data record
    ASSERT_TRUE(emu.write("$GPGGA,hello\r\n"));
    EXPECT_TRUE(wait_line(client, pty_id, "$GPGGA,hello"));
    auto rec = client.wait_for(
        [&](const frame_t& f) { return f.key.category == cat_data && f.route == pty_id; }, wait_ms);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->key.type, static_cast<std::uint32_t>(vorn::DATA_TYPE_DEVICE_RAW));

    // the server tells which input kinds of the device are alive
    auto alive = client.wait_event(ev_data_received, wait_ms, pty_id, false);
    ASSERT_TRUE(alive);
    EXPECT_EQ(payload_from<data_received_ev_t>(alive->contents).kinds, std::vector<bool>{true});

    // a line split over two writes is offered again until complete
    ASSERT_TRUE(emu.write("split "));
    ASSERT_TRUE(emu.write("line\n"));
    EXPECT_TRUE(wait_line(client, pty_id, "split line"));

    // client -> driver -> receiver: the write command's bytes
    ASSERT_TRUE(client.send_frame(pty_id, msg_key_t{cat_device, 2, reserved_default}, line_msg("$PVORN,1")));
    EXPECT_TRUE(emu.wait_received("$PVORN,1\r\n", wait_ms));

    // snapshot of every device
    std::string snap = server.data_dir() + "/snap.html";
    ASSERT_TRUE(client.request(route_server, req_snapshot, snapshot_req_t{snap, "Test", true}));
    auto done = client.wait_event(ev_snapshot_finished, wait_ms);
    ASSERT_TRUE(done);
    auto fin = payload_from<snapshot_finished_ev_t>(done->contents);
    EXPECT_TRUE(fin.ok) << fin.error;
    // an HTML document titled by the request, its section by the device
    const std::string text = file_text(snap);
    EXPECT_EQ(text.rfind("<html>", 0), 0u) << text;
    EXPECT_NE(text.find("<title>Test</title>"), std::string::npos);
    EXPECT_NE(text.find("<th>Port</th>"), std::string::npos);
    EXPECT_NE(text.find("echo one - Echo"), std::string::npos) << text;
    EXPECT_NE(text.find("</html>"), std::string::npos);

    // the device asked to have its settings saved: the store appears
    std::string store = server.data_dir() + "/hobrak/settings/port" + std::to_string(pty_id) + "_echo.cfg";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!file_exists(store) && std::chrono::steady_clock::now() < deadline)
        client.next(50);
    ASSERT_TRUE(file_exists(store)) << server.stderr_text();
    EXPECT_NE(file_text(store).find("echo_lines"), std::string::npos);

    // device settings to a file the client names
    std::string saved = server.data_dir() + "/mine.vst";
    ASSERT_TRUE(client.request(pty_id, req_save_device_settings, settings_file_req_t{saved}));
    ASSERT_TRUE(server_alive(client));   // requests are served in order
    EXPECT_NE(file_text(saved).find("echo_saved"), std::string::npos);

    // the last client leaves: the server exits by itself
    client.close();
    EXPECT_TRUE(server.wait_exit(wait_ms));
    EXPECT_TRUE(WIFEXITED(server.exit_status()) && WEXITSTATUS(server.exit_status()) == 0) << server.stderr_text();
    EXPECT_FALSE(file_exists(server.socket_path()));
}

TEST_F(server_fixture_t, PortIdsStayAcrossRestarts)
{
    start_server({"--pty", "2"});
    std::vector<std::pair<std::uint32_t, std::string>> first;
    for (auto& f : client.history())
        if (is_event(f, ev_port_added))
            first.emplace_back(f.route, payload_from<port_added_ev_t>(f.contents).name);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], std::make_pair(0u, std::string("PTY1")));
    EXPECT_EQ(first[1], std::make_pair(1u, std::string("PTY2")));
    client.close();
    server.stop();
    // same data folder, second start
    ASSERT_TRUE(server.start({"--pty", "2"}));
    wire_client_t again;
    ASSERT_EQ(server.connect_client(again), "") << server.stderr_text();
    ASSERT_TRUE(again.handshake(start_ms)) << server.stderr_text();
    std::vector<std::pair<std::uint32_t, std::string>> second;
    for (auto& f : again.history())
        if (is_event(f, ev_port_added))
            second.emplace_back(f.route, payload_from<port_added_ev_t>(f.contents).name);
    EXPECT_EQ(first, second);
}

TEST_F(server_fixture_t, RawUploadHoldsThePortAndReportsEachBlock)
{
    start_server();
    load_echo(pty_id);
    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(pty_path), "");
    ASSERT_TRUE(wait_status(pty_id, "Peer connected"));

    // a block without the lock is refused
    ASSERT_TRUE(client.request(pty_id, req_upload_block, upload_block_req_t{"early"}));
    auto r = client.wait_event(ev_upload_result, wait_ms);
    ASSERT_TRUE(r);
    EXPECT_EQ(payload_from<upload_result_ev_t>(r->contents).status, upload_not_locked);

    ASSERT_TRUE(client.request(pty_id, req_lock, lock_t{lock_raw_upload}));
    auto l = client.wait_event(ev_lock_state, wait_ms);
    ASSERT_TRUE(l);
    EXPECT_EQ(payload_from<lock_t>(l->contents).lock, lock_raw_upload);

    // the driver's own writes are held back while the upload owns the line
    ASSERT_TRUE(client.send_frame(pty_id, msg_key_t{cat_device, 2, reserved_default}, line_msg("DRIVER")));
    for (int i = 0; i < 3; ++i) {
        std::string block(1024, static_cast<char>('a' + i));
        ASSERT_TRUE(client.request(pty_id, req_upload_block, upload_block_req_t{block}));
        auto res = client.wait_event(ev_upload_result, wait_ms);
        ASSERT_TRUE(res);
        EXPECT_EQ(payload_from<upload_result_ev_t>(res->contents).status, upload_written);
    }
    EXPECT_TRUE(emu.wait_received(std::string(1024, 'c'), wait_ms));
    EXPECT_EQ(emu.received().size(), 3072u);
    EXPECT_EQ(emu.received().find("DRIVER"), std::string::npos);

    // a second client cannot take the lock; the owner's leaving releases it
    wire_client_t other;
    ASSERT_EQ(other.connect(server.socket_path(), wait_ms), "");
    ASSERT_TRUE(other.handshake(wait_ms));
    ASSERT_TRUE(other.request(pty_id, req_lock, lock_t{lock_firmware}));
    auto refused = other.wait_event(ev_lock_state, wait_ms, pty_id, false);
    ASSERT_TRUE(refused);
    EXPECT_EQ(payload_from<lock_t>(refused->contents).lock, lock_none);
    client.close();
    auto released = other.wait_for(
        [&](const frame_t& f) { return is_event(f, ev_lock_state) && payload_from<lock_t>(f.contents).lock == lock_none; },
        wait_ms);
    EXPECT_TRUE(released);
}

TEST_F(server_fixture_t, StoredSettingsReplayOnceTheReceiverAnswers)
{
    start_server();
    load_echo(pty_id);
    {
        receiver_emulator_t emu;
        ASSERT_EQ(emu.open_pty(pty_path), "");
        ASSERT_TRUE(emu.write("a\nb\nc\n"));
        ASSERT_TRUE(wait_line(client, pty_id, "c"));
        // nothing stored yet: the replay (in the turn of the first line)
        // found no count
        for (auto& f : client.history())
            EXPECT_FALSE(f.key.category == cat_device && f.contents == line_msg("loaded 0"));
    }
    client.close();
    server.stop();   // unloading saves the store

    ASSERT_TRUE(server.start());
    wire_client_t again;
    ASSERT_EQ(server.connect_client(again), "") << server.stderr_text();
    ASSERT_TRUE(again.handshake(start_ms)) << server.stderr_text();
    ASSERT_TRUE(again.request(pty_id, req_load_device, load_device_req_t{"echo", "again"}));
    std::string new_path;   // a new pseudo-terminal, the same port id
    for (auto& f : again.history())
        if (is_event(f, ev_port_added) && f.route == pty_id)
            new_path = payload_from<port_added_ev_t>(f.contents).path;
    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(new_path), "");
    // the first line connects the receiver, then the stored settings go back
    ASSERT_TRUE(emu.write("d\n"));
    EXPECT_TRUE(wait_line(again, pty_id, "loaded 3"));
}

// A peer that opens a port whose device is loaded hears the device's
// start-up first: the device restarts on the link coming up, and what its
// timer sends in between (the echo device ticks every ms) stays back.
// Each round a fresh pseudo-terminal, so no byte of an earlier peer is left.
TEST_F(server_fixture_t, ANewPeerHearsTheDeviceStartUpFirst)
{
    constexpr int rounds = 8;
    start_server({"--pty", std::to_string(rounds)}, {{"ECHO_TICK_MS", "1"}});
    std::vector<std::pair<std::uint32_t, std::string>> ptys;
    for (auto& f : client.history())
        if (is_event(f, ev_port_added) && payload_from<port_added_ev_t>(f.contents).pseudo_terminal)
            ptys.emplace_back(f.route, payload_from<port_added_ev_t>(f.contents).path);
    ASSERT_EQ(ptys.size(), static_cast<std::size_t>(rounds));
    for (const auto& [id, path] : ptys) {
        SCOPED_TRACE(path);
        ASSERT_NO_FATAL_FAILURE(load_echo(id));
        receiver_emulator_t emu;
        ASSERT_EQ(emu.open_pty(path), "");
        ASSERT_TRUE(wait_status(id, "Peer connected")) << server.stderr_text();
        ASSERT_TRUE(emu.wait_received("START\r\n", wait_ms)) << server.stderr_text();
        EXPECT_EQ(emu.received().rfind("START\r\n", 0), 0u) << emu.received().substr(0, 64);
    }
}
