// The device server against clients that abuse it: too many connections,
// no descriptors left, floods of bad requests, names that would forge log
// lines, and the leftovers of a save that was killed.

#include "server_fixture.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace hobrak_test;
using namespace vorn_wire;

// ASan keeps freed memory in quarantine, so the server's resident size
// says nothing there (gcc says so by __SANITIZE_ADDRESS__, clang by
// __has_feature).
#if defined(__SANITIZE_ADDRESS__)
#define ABUSE_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ABUSE_TEST_UNDER_ASAN 1
#endif
#endif

namespace {

bool wait_until(const std::function<bool()>& done, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return done();
}

// Resident memory of a process, in bytes (0 when unknown).
[[maybe_unused]] std::size_t rss_of(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
    return 0;
}

} // namespace

// Incomplete frames of many clients together are held up to the server's
// input budget: the clients that take it over are dropped at once. The
// frames' own time limit is set long here, so a busy machine that feeds
// the server slowly still reaches the budget first.
TEST_F(server_fixture_t, IncompleteFramesAreBoundedInSize)
{
    start_server({}, {{"HOBRAK_PARTIAL_FRAME_MS", "120000"}});
    // each announces a whole frame of 16 MiB and sends 6 MiB of it
    std::vector<std::uint8_t> head = {0x00, 0x00, 0x00, 0x01};
    const std::vector<std::uint8_t> chunk(6u << 20, 0x41);
    std::vector<std::unique_ptr<wire_client_t>> hogs;
    for (int i = 0; i < 20; ++i) {
        hogs.push_back(std::make_unique<wire_client_t>());
        ASSERT_EQ(hogs.back()->connect(server.socket_path(), wait_ms), "");
        ASSERT_TRUE(hogs.back()->request(route_server, req_hello, hello_req_t{}));
        hogs.back()->send_bytes(head);
        hogs.back()->send_bytes(chunk);
    }
    // 64 MiB hold ten of them whole: the rest are dropped over the budget
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (server.stderr_text().find("input budget") == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string log = server.stderr_text();
    EXPECT_NE(log.find("input budget"), std::string::npos) << log.substr(0, 4000);
    EXPECT_EQ(log.find("left incomplete"), std::string::npos) << log.substr(0, 4000);
    EXPECT_TRUE(server_alive(client));
#if !defined(ABUSE_TEST_UNDER_ASAN)
    EXPECT_LT(rss_of(server.pid()), std::size_t(100) << 20);
#endif
}

// A frame left incomplete is dropped after its time limit, and what the
// client made the server hold goes back.
TEST_F(server_fixture_t, IncompleteFramesAreBoundedInTime)
{
    start_server();
    std::vector<std::uint8_t> head = {0x00, 0x00, 0x00, 0x01};
    const std::vector<std::uint8_t> chunk(6u << 20, 0x41);
    std::vector<std::unique_ptr<wire_client_t>> hogs;
    for (int i = 0; i < 3; ++i) {
        hogs.push_back(std::make_unique<wire_client_t>());
        ASSERT_EQ(hogs.back()->connect(server.socket_path(), wait_ms), "");
        ASSERT_TRUE(hogs.back()->request(route_server, req_hello, hello_req_t{}));
        hogs.back()->send_bytes(head);
        hogs.back()->send_bytes(chunk);
    }
    for (auto& h : hogs)
        EXPECT_TRUE(h->wait_closed(20000));
    const std::string log = server.stderr_text();
    EXPECT_NE(log.find("left incomplete"), std::string::npos) << log.substr(0, 4000);
    EXPECT_TRUE(server_alive(client));
#if !defined(ABUSE_TEST_UNDER_ASAN)
    EXPECT_LT(rss_of(server.pid()), std::size_t(100) << 20);
#endif
}

// Clients that said hello count against the limit of 32; one more is
// refused, and a place that frees up is taken again.
TEST_F(server_fixture_t, ConnectionsBeyondTheLimitAreRefused)
{
    start_server();
    std::vector<std::unique_ptr<wire_client_t>> extra;
    for (int i = 0; i < 31; ++i) {  // the fixture's client is the first
        extra.push_back(std::make_unique<wire_client_t>());
        ASSERT_EQ(extra.back()->connect(server.socket_path(), wait_ms), "");
        ASSERT_TRUE(extra.back()->handshake(wait_ms)) << "client " << i + 2;
    }
    wire_client_t one_more;
    ASSERT_EQ(one_more.connect(server.socket_path(), wait_ms), "");
    EXPECT_FALSE(one_more.handshake(1000));
    EXPECT_TRUE(one_more.wait_closed(wait_ms));
    EXPECT_NE(server.stderr_text().find("clients connected already"), std::string::npos);
    EXPECT_TRUE(server_alive(client));
    EXPECT_TRUE(server_alive(*extra.back()));
    extra.pop_back();
    wire_client_t late;
    ASSERT_TRUE(wait_until(
        [&] { return late.connect(server.socket_path(), wait_ms).empty() && late.handshake(1000); }, wait_ms));
    EXPECT_TRUE(server_alive(late));
}

// Clients that said hello and then stay idle, holding nothing, cannot lock
// the application out: once all places are taken, the client idle the
// longest that holds nothing gives way to each newcomer. A client that
// loaded a device, holds a lock or asked for the server's events keeps its
// place (the last only against clients other than the application,
// admission_test.cpp); when only such clients are left, the newcomer is
// refused.
TEST_F(server_fixture_t, IdleClientsThatHoldNothingGiveWayToNewOnes)
{
    start_server();   // the fixture's client asked for the events
    auto hello_only = [&](const std::string& name) {
        auto c = std::make_unique<wire_client_t>();
        EXPECT_EQ(c->connect(server.socket_path(), wait_ms), "");
        hello_req_t hello;
        hello.client_name = name;
        EXPECT_TRUE(c->request(route_server, req_hello, hello));
        EXPECT_TRUE(c->wait_event(ev_hello, wait_ms)) << name;
        return c;
    };
    // one loads a device, one takes a lock; neither asks for the events
    auto loader = hello_only("loader");
    ASSERT_TRUE(loader->request(pty_id, req_load_device, load_device_req_t{"echo", "held"}));
    ASSERT_TRUE(client.wait_for(
        [&](const frame_t& f) {
            return is_event(f, ev_device_changed) && f.route == pty_id
                && payload_from<device_changed_ev_t>(f.contents).device_type == "echo";
        },
        wait_ms));
    auto locker = hello_only("locker");
    ASSERT_TRUE(locker->request(pty_id, req_lock, lock_t{lock_raw_upload}));
    auto lock_ev = locker->wait_event(ev_lock_state, wait_ms, pty_id, false);
    ASSERT_TRUE(lock_ev);
    ASSERT_EQ(payload_from<lock_t>(lock_ev->contents).lock, lock_raw_upload);
    // the other 29 places: clients that said hello and nothing else
    std::vector<std::unique_ptr<wire_client_t>> idle;
    for (int i = 0; i < 29; ++i)
        idle.push_back(hello_only("idle " + std::to_string(i)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));

    // each application that comes takes the place of an idle client,
    // the one idle longest first
    std::vector<std::unique_ptr<wire_client_t>> apps;
    for (std::size_t i = 0; i < idle.size(); ++i) {
        apps.push_back(std::make_unique<wire_client_t>());
        ASSERT_EQ(apps.back()->connect(server.socket_path(), wait_ms), "");
        ASSERT_TRUE(apps.back()->handshake(wait_ms)) << "application " << i << "\n" << server.stderr_text();
        EXPECT_TRUE(idle[i]->wait_closed(wait_ms)) << "idle client " << i;
    }
    EXPECT_NE(server.stderr_text().find("gives way to client"), std::string::npos);
    // only clients that hold something are left: the next one is refused
    wire_client_t one_more;
    ASSERT_EQ(one_more.connect(server.socket_path(), wait_ms), "");
    EXPECT_FALSE(one_more.handshake(1000));
    EXPECT_TRUE(one_more.wait_closed(wait_ms));
    EXPECT_TRUE(server_alive(*loader));
    EXPECT_TRUE(server_alive(*locker));
    EXPECT_TRUE(server_alive(client));
    EXPECT_TRUE(server_alive(*apps.front()));
}

// Connections that never say hello hold no place: beyond a few the oldest
// is closed, and each is closed once its time for the hello has passed; a
// client that says hello gets in meanwhile.
TEST_F(server_fixture_t, SilentConnectionsCannotLockClientsOut)
{
    start_server();
    std::vector<std::unique_ptr<wire_client_t>> silent;
    for (int i = 0; i < 40; ++i) {
        silent.push_back(std::make_unique<wire_client_t>());
        ASSERT_EQ(silent.back()->connect(server.socket_path(), wait_ms), "");
    }
    wire_client_t app;
    ASSERT_EQ(app.connect(server.socket_path(), wait_ms), "");
    ASSERT_TRUE(app.handshake(wait_ms)) << server.stderr_text().substr(0, 4000);
    // at most a few wait for their hello at once ...
    std::vector<bool> closed(silent.size(), false);
    auto count_closed = [&] {
        for (std::size_t i = 0; i < silent.size(); ++i)
            if (!closed[i])
                closed[i] = silent[i]->wait_closed(1);
        return static_cast<std::size_t>(std::count(closed.begin(), closed.end(), true));
    };
    EXPECT_TRUE(wait_until([&] { return count_closed() >= silent.size() - 8; }, wait_ms));
    // ... and none of them for longer than its time for the hello
    EXPECT_TRUE(wait_until([&] { return count_closed() == silent.size(); }, 3 * wait_ms));
    EXPECT_NE(server.stderr_text().find("no hello within"), std::string::npos);
    EXPECT_TRUE(server_alive(app));
    EXPECT_TRUE(server_alive(client));
}

TEST_F(server_fixture_t, NoDescriptorLeftDoesNotSpin)
{
    // The server starts with few descriptors; the test itself gets its own
    // limit back at once.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    low.rlim_cur = 24;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    ASSERT_TRUE(server.start());
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);
    ASSERT_EQ(server.connect_client(client), "") << server.stderr_text();
    ASSERT_TRUE(client.handshake(start_ms)) << server.stderr_text();

    // Clients one after the other, each saying hello, until the server has
    // no descriptor left: its hello is then not answered (the connection
    // waits in the listen queue), or, once that queue is full, the connect
    // is refused (it never blocks).
    std::vector<std::unique_ptr<wire_client_t>> extra;
    for (int i = 0; i < 30; ++i) {
        extra.push_back(std::make_unique<wire_client_t>());
        const std::string err = extra.back()->connect(server.socket_path(), 500);
        if (!err.empty()) {
            EXPECT_EQ(err, std::strerror(EAGAIN)) << "connection " << i;
            extra.pop_back();
            break;
        }
        hello_req_t hello;
        hello.client_name = "client " + std::to_string(i);
        ASSERT_TRUE(extra.back()->request(route_server, req_hello, hello));
        if (!extra.back()->wait_event(ev_hello, 3000))
            break;
    }
    ASSERT_GT(extra.size(), 2u);
    ASSERT_TRUE(wait_until([&] { return server.stderr_text().find("Too many open files") != std::string::npos; },
                           wait_ms))
        << server.stderr_text();
    const double cpu_before = server.cpu_seconds();
    const std::size_t log_before = server.stderr_text().size();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_LT(server.cpu_seconds() - cpu_before, 0.5) << "the accept loop spins";
    EXPECT_LT(server.stderr_text().size() - log_before, 4096u) << "the log floods";
    // descriptors come free: the waiting connections are taken
    extra.resize(2);
    wire_client_t late;
    ASSERT_EQ(late.connect(server.socket_path(), wait_ms), "");
    EXPECT_TRUE(late.handshake(wait_ms));
    EXPECT_TRUE(server_alive(client));
}

TEST_F(server_fixture_t, FloodOfBadRequestsIsCutShort)
{
    start_server();
    wire_client_t bad;
    ASSERT_EQ(bad.connect(server.socket_path(), wait_ms), "");
    std::vector<std::uint8_t> out;
    for (int i = 0; i < 5000; ++i)
        encode_frame(out, route_server, msg_key_t{cat_command, req_hello, reserved_default}, nullptr, 0);
    ASSERT_TRUE(bad.send_bytes(out));
    EXPECT_TRUE(bad.wait_closed(wait_ms * 2));
    EXPECT_TRUE(server_alive(client));
    const std::string log = server.stderr_text();
    EXPECT_NE(log.find("too many bad requests"), std::string::npos) << log.substr(0, 4000);
    EXPECT_LT(log.size(), 16384u) << "identical warnings are not limited";
    // the held-back lines are summarised once their window closes
    EXPECT_TRUE(wait_until(
        [&] { return server.stderr_text().find("more like: client") != std::string::npos; }, 20000));
}

// Files a client names are regular files: a device that never ends or a
// FIFO nobody writes to is refused at once with a clear error, and the
// server goes on serving everyone.
TEST_F(server_fixture_t, UserFilesThatAreNotRegularFilesAreRefused)
{
    start_server();
    load_echo(pty_id);
    temp_dir_t dir;
    const std::string fifo = dir.path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::uint32_t route;
        command_t request;
        std::string path;
    } cases[] = {
        {"satellite definitions from a device", route_server, req_satellite_definitions, "/dev/zero"},
        {"satellite definitions from a FIFO", route_server, req_satellite_definitions, fifo},
        {"device settings from a device", pty_id, req_load_device_settings, "/dev/zero"},
        {"device settings from a FIFO", pty_id, req_load_device_settings, fifo},
        {"device settings from a folder", pty_id, req_load_device_settings, dir.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t from = client.history().size();
        ASSERT_TRUE(client.request(c.route, c.request, settings_file_req_t{c.path}));
        auto err = client.wait_event(ev_error, wait_ms, c.route, false);
        ASSERT_TRUE(err) << server.stderr_text().substr(0, 4000);
        const std::string text = payload_from<error_ev_t>(err->contents).text;
        EXPECT_EQ(text.rfind(c.path + ": ", 0), 0u) << text;
        EXPECT_TRUE(text.find("not a regular file") != std::string::npos || text.find("is a folder") != std::string::npos)
            << text;
        EXPECT_GT(client.history().size(), from);
        EXPECT_TRUE(server_alive(client));
    }
}

TEST_F(server_fixture_t, OutsideTextCannotForgeLogLines)
{
    start_server();
    wire_client_t named;
    ASSERT_EQ(named.connect(server.socket_path(), wait_ms), "");
    hello_req_t hello;
    hello.client_name = "app\n00:00:00.000 Hobrak error: forged\x1b[31m";
    ASSERT_TRUE(named.request(route_server, req_hello, hello));
    ASSERT_TRUE(named.wait_event(ev_hello, wait_ms));
    const std::string log = server.stderr_text();
    EXPECT_NE(log.find("app\\n00:00:00.000 Hobrak error: forged\\x1b[31m"), std::string::npos) << log;
    EXPECT_EQ(log.find("\n00:00:00.000 Hobrak error: forged"), std::string::npos) << log;
    EXPECT_EQ(log.find('\x1b'), std::string::npos);
}

TEST_F(server_fixture_t, TemporaryFilesOfAKilledSaveAreRemovedAtStart)
{
    const std::string settings = server.data_dir() + "/hobrak/settings";
    ASSERT_EQ(std::system(("mkdir -p '" + settings + "'").c_str()), 0);
    const std::pair<std::string, bool> files[] = {
        {settings + "/port1_echo.cfg.tmpQx81Zp", true},
        {settings + "/port1_echo.cfg.secrets.tmp", true},
        {server.data_dir() + "/hobrak/port_ids.tmp31337", true},
        {settings + "/port1_echo.cfg", false},
    };
    for (const auto& f : files)
        std::ofstream(f.first) << "x=1\n";
    start_server();
    for (const auto& f : files)
        EXPECT_EQ(file_exists(f.first), !f.second) << f.first;
    EXPECT_NE(server.stderr_text().find("removed 2 temporary files"), std::string::npos) << server.stderr_text();
}
