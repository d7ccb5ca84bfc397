// Who gets a place on the device server when all places are taken: idle
// clients cannot lock the application out, whatever names they gave; the
// application is known by what it does at its start; clients at work and
// clients that hold something keep their places.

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
// The server's places, and the places it keeps beyond them for the
// application (hobrak::server_t).
constexpr std::size_t places = 32;
constexpr std::size_t kept_places = 4;

// A client that says hello with `name`, asks for the server's events and
// then only reads; null when the server refuses it.
std::unique_ptr<wire_client_t> subscriber(const std::string& socket, const std::string& name, int ms)
{
    auto c = std::make_unique<wire_client_t>();
    if (!c->connect(socket, wait_ms).empty() || !c->handshake(ms, name))
        return nullptr;
    return c;
}

// Asks what the application asks once it has the server's events (the
// almanacs, the rate-of-turn sample size); true when the answer came.
bool asks_like_the_application(wire_client_t& c, int ms)
{
    return c.request(route_server, req_almanacs, almanacs_req_t{255})
           && c.request(route_server, req_rot_sample_size, rot_sample_size_t{0})
           && c.wait_event(ev_rot_sample_size, ms).has_value();
}

// A client that starts as the application does, named `name`; null when
// the server refuses it or does not answer it.
std::unique_ptr<wire_client_t> application(const std::string& socket, int ms,
                                           const std::string& name = application_name)
{
    auto c = subscriber(socket, name, ms);
    if (!c || !asks_like_the_application(*c, ms))
        return nullptr;
    return c;
}

// Connects with `name` until the server takes the client, within `ms`.
std::unique_ptr<wire_client_t> admitted(const std::string& socket, const std::string& name, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (auto c = application(socket, wait_ms, name))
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
// in at once, and each application after it, the idle subscribers giving
// way to them. A subscriber that loaded a device keeps its place, and so
// does every application.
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
    apps.push_back(application(socket, wait_ms));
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

// Forty idle clients that give the application's name (they say hello and
// ask for the events, as the application does first, and nothing more)
// cannot keep the application out: it is served at once, and again once
// they have sat idle for a while (those in kept places sent away by then);
// a client with another name still keeps out. They never hold more than the places and the kept places, and the
// application, once in, never gives way to them.
TEST_F(server_fixture_t, ClientsThatOnlyGiveTheApplicationsNameGiveWayToIt)
{
    start_server({}, {{"HOBRAK_APPLICATION_START_MS", "1000"}});
    const std::string socket = server.socket_path();
    std::vector<std::unique_ptr<wire_client_t>> impostors;
    for (int i = 0; i < 40; ++i)
        if (auto c = subscriber(socket, application_name, wait_ms))
            impostors.push_back(std::move(c));
    ASSERT_GE(impostors.size(), places - 1) << server.stderr_text().substr(0, 4000);

    std::vector<std::unique_ptr<wire_client_t>> apps;
    apps.push_back(application(socket, wait_ms));
    ASSERT_TRUE(apps.back()) << "the application at once\n" << server.stderr_text().substr(0, 6000);
    EXPECT_FALSE(subscriber(socket, "wire test client", wait_ms));

    // later: those in kept places have had their time to start as the
    // application does (1 s here, 30 s without the test setting)
    const std::string sent_away = "did not start as the application does";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(4 * wait_ms);
    while (server.stderr_text().find(sent_away) == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(server.stderr_text().find(sent_away), std::string::npos) << server.stderr_text().substr(0, 6000);
    apps.push_back(application(socket, wait_ms));
    ASSERT_TRUE(apps.back()) << "the application later\n" << server.stderr_text().substr(0, 6000);
    // more clients with the application's name come: they push out the
    // idle ones, never the applications
    for (int i = 0; i < 8; ++i)
        if (auto c = subscriber(socket, application_name, wait_ms))
            impostors.push_back(std::move(c));
    EXPECT_NE(server.stderr_text().find("gives way to client"), std::string::npos);
    std::size_t served = 0;
    for (auto& a : apps)
        served += server_alive(*a) ? 1 : 0;
    EXPECT_EQ(served, apps.size());
    for (auto& c : impostors)
        served += server_alive(*c) ? 1 : 0;
    EXPECT_LE(served, places + kept_places);
}

// Applications never give way, to an application either: once they fill
// every place, clients with an application's name get kept places beyond
// the limit; such a client keeps its place only by starting as the
// application does, gives way to the application meanwhile, and is sent
// away once its time to start has passed. Then the next is refused like
// any other client.
TEST_F(server_fixture_t, KeptPlacesAreForClientsThatStartAsTheApplicationDoes)
{
    start_server({}, {{"HOBRAK_APPLICATION_START_MS", "2000"}});
    load_echo(pty_id);   // the fixture's client holds a device: it stays
    const std::string socket = server.socket_path();
    std::vector<std::unique_ptr<wire_client_t>> apps;
    for (std::size_t i = 1; i < places; ++i) {
        apps.push_back(application(socket, wait_ms));
        ASSERT_TRUE(apps.back()) << "application " << i;
    }
    // the kept places: taken by name alone
    std::vector<std::unique_ptr<wire_client_t>> by_name;
    for (std::size_t i = 0; i < kept_places; ++i) {
        by_name.push_back(subscriber(socket, i % 2 ? "Brenvale" : "Felvane", wait_ms));
        ASSERT_TRUE(by_name.back()) << "kept place " << i << "\n" << server.stderr_text().substr(0, 4000);
    }
    EXPECT_NE(server.stderr_text().find("takes a kept place"), std::string::npos);
    // the application comes at once: one of them gives way
    apps.push_back(application(socket, wait_ms));
    ASSERT_TRUE(apps.back()) << "the application at once\n" << server.stderr_text().substr(0, 6000);
    EXPECT_FALSE(subscriber(socket, "wire test client", wait_ms));
    // the others are sent away once their time has passed, with the reason
    std::size_t sent_away = 0;
    for (auto& c : by_name) {
        if (!c->wait_closed(4 * wait_ms))
            continue;
        ++sent_away;
        bool told = false;
        for (auto& f : c->history())
            told = told || (is_event(f, ev_error) && !payload_from<error_ev_t>(f.contents).text.empty());
        EXPECT_TRUE(told);
    }
    EXPECT_EQ(sent_away, by_name.size());
    EXPECT_NE(server.stderr_text().find("did not start as the application does"), std::string::npos);
    // their places go to applications, and then the limit holds
    while (apps.size() + 1 < places + kept_places) {
        apps.push_back(application(socket, wait_ms));
        ASSERT_TRUE(apps.back()) << "application " << apps.size() << "\n" << server.stderr_text().substr(0, 6000);
    }
    EXPECT_FALSE(application(socket, wait_ms));
    EXPECT_FALSE(subscriber(socket, "wire test client", wait_ms));
    for (auto& a : apps)
        EXPECT_TRUE(server_alive(*a));
    EXPECT_TRUE(server_alive(client));
}

// Clients at work (a request answered moments ago) are never pushed out by
// a newcomer, whatever name it gives: the newcomer takes a kept place if
// it gives an application's name, and is refused otherwise.
TEST_F(server_fixture_t, ClientsAtWorkKeepTheirPlaces)
{
    start_server();
    const std::string socket = server.socket_path();
    std::vector<std::unique_ptr<wire_client_t>> workers;
    for (std::size_t i = 1; i < places; ++i) {
        workers.push_back(std::make_unique<wire_client_t>());
        auto& w = *workers.back();
        ASSERT_EQ(w.connect(socket, wait_ms), "");
        ASSERT_TRUE(w.request(route_server, req_hello, hello_req_t{server_protocol_version, "worker"}));
        ASSERT_TRUE(w.wait_event(ev_hello, wait_ms)) << "worker " << i;
    }
    // every worker (the fixture's client too) makes a request and has its
    // answer, then a newcomer comes
    auto work = [&] {
        std::vector<wire_client_t*> all{&client};
        for (auto& w : workers)
            all.push_back(w.get());
        for (auto* w : all)
            if (!w->request(route_server, req_rot_sample_size, rot_sample_size_t{0}))
                return false;
        for (auto* w : all)
            if (!w->wait_event(ev_rot_sample_size, wait_ms))
                return false;
        return true;
    };
    struct newcomer_t {
        std::string name;
        bool admitted;
    };
    const newcomer_t newcomers[] = {
        {"wire test client", false}, {application_name, true}, {"Brenvale", true}, {application_name, true},
        {"Felvane", true},           {application_name, false}, {"wire test client", false},
    };
    std::vector<std::unique_ptr<wire_client_t>> in;
    for (const auto& n : newcomers) {
        ASSERT_TRUE(work()) << server.stderr_text().substr(0, 6000);
        auto c = application(socket, wait_ms, n.name);
        EXPECT_EQ(c != nullptr, n.admitted) << n.name << "\n" << server.stderr_text().substr(0, 6000);
        if (c)
            in.push_back(std::move(c));
    }
    EXPECT_EQ(server.stderr_text().find("gives way to client"), std::string::npos);
    EXPECT_TRUE(work());
}
