// Who gets a place on the device server when all places are taken: idle
// clients that asked for the server's events and then only read cannot
// lock the application out.

#include "server_fixture.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace hobrak_test;
using namespace vorn_wire;

namespace {

const std::string application_name = "Tarsel";

// A client that says hello with `name`, asks for the server's events and
// then only reads; null when the server refuses it.
std::unique_ptr<wire_client_t> subscriber(const std::string& socket, const std::string& name, int ms)
{
    auto c = std::make_unique<wire_client_t>();
    if (!c->connect(socket, wait_ms).empty() || !c->handshake(ms, name))
        return nullptr;
    return c;
}

// Connects with `name` until the server takes the client, within `ms`.
std::unique_ptr<wire_client_t> admitted(const std::string& socket, const std::string& name, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (auto c = subscriber(socket, name, wait_ms))
            return c;
        if (std::chrono::steady_clock::now() > end)
            return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

class admission_t : public server_fixture_t, public ::testing::WithParamInterface<int> {};

} // namespace

// The server full of idle subscribers (32, or 64 that try): another client
// is refused, as they keep their places against it; the application gets
// in at once, and each application after it within the time limit, the
// idle subscribers giving way to them. A subscriber that loaded a device
// keeps its place, and so does every application.
TEST_P(admission_t, IdleSubscribersGiveWayToTheApplication)
{
    start_server();   // the fixture's client is the first subscriber
    const std::string socket = server.socket_path();
    // one of them holds a device
    auto loader = subscriber(socket, "loader", wait_ms);
    ASSERT_TRUE(loader);
    ASSERT_TRUE(loader->request(pty_id, req_load_device, load_device_req_t{"echo", "held"}));
    ASSERT_TRUE(client.wait_for(
        [&](const frame_t& f) {
            return is_event(f, ev_device_changed) && f.route == pty_id
                && payload_from<device_changed_ev_t>(f.contents).device_type == "echo";
        },
        wait_ms));
    std::vector<std::unique_ptr<wire_client_t>> idle;
    for (int i = 2; i < GetParam(); ++i) {
        auto c = subscriber(socket, "idle " + std::to_string(i), wait_ms);
        if (i < 32)
            ASSERT_TRUE(c) << "subscriber " << i << "\n" << server.stderr_text().substr(0, 4000);
        else
            EXPECT_FALSE(c) << "subscriber " << i << " got in over the limit";
        if (c)
            idle.push_back(std::move(c));
    }
    ASSERT_EQ(idle.size(), 30u);

    // another client keeps out
    EXPECT_FALSE(subscriber(socket, "wire test client", wait_ms));

    // the application always gets in, the first one at once
    std::vector<std::unique_ptr<wire_client_t>> apps;
    apps.push_back(subscriber(socket, application_name, wait_ms));
    ASSERT_TRUE(apps.back()) << server.stderr_text().substr(0, 4000);
    // more of them than the server keeps places for: the idle subscribers
    // give way
    for (int i = 0; i < 8; ++i) {
        apps.push_back(admitted(socket, application_name, 6 * wait_ms));
        ASSERT_TRUE(apps.back()) << "application " << i + 2 << "\n" << server.stderr_text().substr(0, 4000);
    }
    EXPECT_NE(server.stderr_text().find("gives way to client"), std::string::npos);
    std::size_t gone = 0;
    for (auto& c : idle)
        gone += c->wait_closed(1) ? 1 : 0;
    EXPECT_GE(gone, 1u);
    EXPECT_TRUE(server_alive(*loader));
    for (auto& a : apps)
        EXPECT_TRUE(server_alive(*a));
}

INSTANTIATE_TEST_SUITE_P(Subscribers, admission_t, ::testing::Values(32, 64));

// Applications never give way, to an application either: once they fill
// every place, a few more applications get kept places beyond the limit,
// and then the next is refused like any other client.
TEST_F(server_fixture_t, ApplicationsTakeKeptPlacesBeyondTheLimit)
{
    start_server();
    load_echo(pty_id);   // the fixture's client holds a device: it stays
    const std::string socket = server.socket_path();
    std::vector<std::unique_ptr<wire_client_t>> apps;
    for (int i = 1; i < 32; ++i) {
        apps.push_back(subscriber(socket, application_name, wait_ms));
        ASSERT_TRUE(apps.back()) << "application " << i;
    }
    for (int i = 0; i < 4; ++i) {
        apps.push_back(subscriber(socket, i % 2 ? "Brenvale" : "Felvane", wait_ms));
        ASSERT_TRUE(apps.back()) << "kept place " << i << "\n" << server.stderr_text().substr(0, 4000);
    }
    EXPECT_NE(server.stderr_text().find("takes a kept place"), std::string::npos);
    EXPECT_FALSE(subscriber(socket, application_name, wait_ms));
    EXPECT_FALSE(subscriber(socket, "wire test client", wait_ms));
    for (auto& a : apps)
        EXPECT_TRUE(server_alive(*a));
    EXPECT_TRUE(server_alive(client));
    // a place that frees up is taken again
    apps.pop_back();
    EXPECT_TRUE(admitted(socket, application_name, 3 * wait_ms));
}
