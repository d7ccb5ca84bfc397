// A port that one device holds is not taken over by another: the load is
// refused with a clear error, the holder keeps running with its line
// settings; a holder whose client is gone leaves the port free. Snapshots
// say when no device wrote anything.

#include "server_fixture.h"

using namespace hobrak_test;
using namespace vorn_wire;

namespace {

std::optional<frame_t> wait_error(wire_client_t& c, std::uint32_t route, std::uint32_t request)
{
    return c.wait_for(
        [&](const frame_t& f) {
            return is_event(f, ev_error) && f.route == route && payload_from<error_ev_t>(f.contents).request == request;
        },
        wait_ms);
}

bool device_changed_to(const std::vector<frame_t>& frames, std::uint32_t route, const std::string& name)
{
    for (auto& f : frames)
        if (is_event(f, ev_device_changed) && f.route == route
            && payload_from<device_changed_ev_t>(f.contents).device_name == name)
            return true;
    return false;
}

} // namespace

TEST_F(server_fixture_t, PortInUseIsRefusedAndItsDeviceKeepsRunning)
{
    start_server();
    load_echo(pty_id, "first");
    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(pty_path), "");
    ASSERT_TRUE(emu.write("one\n"));
    ASSERT_TRUE(wait_line(client, pty_id, "one"));

    struct attempt_t {
        const char* what;
        bool other_client;
    };
    const attempt_t attempts[] = {{"the same client", false}, {"another client", true}};
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.what);
        wire_client_t other;
        wire_client_t* c = &client;
        if (a.other_client) {
            ASSERT_EQ(other.connect(server.socket_path(), wait_ms), "");
            ASSERT_TRUE(other.handshake(wait_ms));
            c = &other;
        }
        // what the application sends when another device opens the port
        ASSERT_TRUE(c->request(pty_id, req_load_device, load_device_req_t{"echo", "second"}));
        serial_cfg_t cfg;
        cfg.speed = 4800;
        ASSERT_TRUE(c->request(pty_id, req_configure_serial, configure_serial_req_t{cfg, false}));
        auto refused = wait_error(*c, pty_id, req_load_device);
        ASSERT_TRUE(refused) << server.stderr_text();
        EXPECT_EQ(payload_from<error_ev_t>(refused->contents).text, "port PTY1 is in use by device \"first\"");
        EXPECT_TRUE(wait_error(*c, pty_id, req_configure_serial));
        ASSERT_TRUE(server_alive(*c));

        // the first device still decodes and nobody saw it replaced
        ASSERT_TRUE(emu.write(std::string("still ") + a.what + "\n"));
        EXPECT_TRUE(wait_line(client, pty_id, std::string("still ") + a.what));
        EXPECT_FALSE(device_changed_to(client.history(), pty_id, "second"));
        for (auto& f : client.history()) {
            if (is_event(f, ev_serial_config) && f.route == pty_id) {
                EXPECT_NE(payload_from<serial_cfg_t>(f.contents).speed, 4800u);
            }
        }
    }

    // the same device again (a restarted application) is no conflict
    const std::size_t before = client.history().size();
    ASSERT_TRUE(client.request(pty_id, req_load_device, load_device_req_t{"echo", "first"}));
    ASSERT_TRUE(server_alive(client));
    for (std::size_t i = before; i < client.history().size(); ++i)
        EXPECT_FALSE(is_event(client.history()[i], ev_error)) << payload_from<error_ev_t>(client.history()[i].contents).text;

    // the holder's client leaves: its device no longer holds the port
    client.close();
    wire_client_t next;
    ASSERT_EQ(next.connect(server.socket_path(), wait_ms), "");
    ASSERT_TRUE(next.handshake(wait_ms));
    ASSERT_TRUE(next.request(pty_id, req_load_device, load_device_req_t{"echo", "second"}));
    EXPECT_TRUE(next.wait_for(
        [&](const frame_t& f) {
            return is_event(f, ev_device_changed) && f.route == pty_id
                && payload_from<device_changed_ev_t>(f.contents).device_name == "second";
        },
        wait_ms));
}

TEST_F(server_fixture_t, SnapshotWithoutDeviceOutputIsAFailureWithTheDeviceTable)
{
    start_server();
    struct case_t {
        const char* file;
        bool html;
        bool with_device;
        bool ok;
        const char* said;  // what the result's text names
    };
    // The echo device writes its report, but its receiver never sent a
    // byte: the file is good and the result says so.
    const case_t cases[] = {
        {"empty.txt", false, false, false, "no device wrote a snapshot"},
        {"empty.html", true, false, false, "no device wrote a snapshot"},
        {"echo.txt", false, true, true, "no data yet from the receiver of snap dev (PTY1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.with_device)
            load_echo(pty_id, "snap dev");
        std::string path = server.data_dir() + "/" + c.file;
        ASSERT_TRUE(client.request(route_server, req_snapshot, snapshot_req_t{path, "T", c.html}));
        auto done = client.wait_event(ev_snapshot_finished, wait_ms);
        ASSERT_TRUE(done);
        auto fin = payload_from<snapshot_finished_ev_t>(done->contents);
        EXPECT_EQ(fin.ok, c.ok) << fin.error;
        EXPECT_NE(fin.error.find(c.said), std::string::npos) << fin.error;
        std::string text = file_text(path);
        EXPECT_NE(text.find("PTY1"), std::string::npos) << text;
        EXPECT_NE(text.find(c.with_device ? "snap dev" : "none"), std::string::npos) << text;
    }
}
