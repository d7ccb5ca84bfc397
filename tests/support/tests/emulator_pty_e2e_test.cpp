// The command-line emulator on a pseudo-terminal port of the real server,
// as the README runs it beside the application's own server. By the path
// the server prints (/dev/pts/N) it plays the receiver while that server
// runs, and once the server ends it never opens the path again: the kernel
// gives the number to the next terminal made, here the test's own, standing
// for another program. By the name the server gives the port it follows the
// server across a restart, whether the server stopped or was killed, and
// still writes nothing into the other program's terminal.
//
// The test makes its terminals in a devpts instance of its own
// (private_terminals.h): the number its server gives up is then the
// test's to take, never another program's, and no emulator of another
// test waits on it. Where the system allows no such instance the
// machine's is used, and a number another program took first leaves the
// check of the other terminal out (the test says so).

#include "emulator_process.h"
#include "emulator_server_e2e.h"
#include "private_terminals.h"
#include "server_process.h"
#include "wire_client.h"

#include "vorn-wire/pty_names.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

using namespace hobrak_test;
using namespace vorn_wire;
using namespace emulator_server_e2e;

namespace {

// Why the test's terminals are the machine's; empty when they are its own.
std::string shared_terminals = "not set up";

class own_terminals_t : public ::testing::Environment {
public:
    void SetUp() override
    {
        shared_terminals = use_private_terminals();
        if (!shared_terminals.empty())
            std::printf("note: the machine's pseudo-terminals are used (%s)\n", shared_terminals.c_str());
    }
};

[[maybe_unused]] ::testing::Environment* const own_terminals = ::testing::AddGlobalTestEnvironment(new own_terminals_t);

// Whether the test took the number `path` had: always with terminals of
// its own; else another program may have taken it first.
bool took(bool held, const std::string& path)
{
    if (!held && shared_terminals.empty())
        ADD_FAILURE() << path << " was taken by another program among the test's own terminals";
    return held;
}

// A pseudo-terminal of the test's own, standing for another program's.
class other_terminal_t {
public:
    other_terminal_t() = default;
    other_terminal_t(const other_terminal_t&) = delete;
    other_terminal_t& operator=(const other_terminal_t&) = delete;
    ~other_terminal_t()
    {
        if (master_ >= 0)
            ::close(master_);
    }

    // Takes the number of `path` (/dev/pts/N) once it is free, within
    // timeout_ms; false when another program took it first. New terminals
    // get the lowest free number, so the ones below are held meanwhile.
    bool take(const std::string& path, int timeout_ms)
    {
        const unsigned wanted = number_of(path);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (master_ < 0 && std::chrono::steady_clock::now() < end) {
            std::vector<int> held;
            for (int i = 0; i < 4096; ++i) {
                const int m = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
                char name[128];
                if (m < 0 || grantpt(m) != 0 || unlockpt(m) != 0 || ptsname_r(m, name, sizeof name) != 0) {
                    if (m >= 0)
                        ::close(m);
                    break;
                }
                const unsigned got = number_of(name);
                if (got == wanted) {
                    master_ = m;
                    break;
                }
                held.push_back(m);
                if (got > wanted)
                    break;  // taken: by whoever had it last, or by someone else
            }
            for (int m : held)
                ::close(m);
            if (master_ < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (master_ < 0)
            std::printf("note: %s was taken by another program before the test could take it\n", path.c_str());
        return master_ >= 0;
    }

    // Empty when nothing has been written to the terminal, else what.
    std::string written()
    {
        std::string got;
        char buf[512];
        ssize_t n;
        while (master_ >= 0 && (n = ::read(master_, buf, sizeof buf)) > 0)
            got.append(buf, std::size_t(n));
        return got.empty() ? got
                           : std::to_string(got.size()) + " bytes written into another program's terminal: "
                + got.substr(0, 40) + "...";
    }

private:
    static unsigned number_of(const std::string& path)
    {
        return unsigned(std::stoul(path.substr(path.rfind('/') + 1)));
    }
    int master_ = -1;
};

// The server's second pseudo-terminal with the misket driver on it.
struct pty2_t {
    std::uint32_t port = 0xffffffffu;
    std::string path;
};

// Connects the client to the started server and loads the driver on PTY2;
// empty, or what failed.
std::string load_on_pty2(server_process_t& server, wire_client_t& client, pty2_t& pty2)
{
    if (!server.connect_client(client).empty() || !client.handshake(start_ms))
        return "no connection to the server\n" + server.stderr_text();
    for (const auto& f : client.history())
        if (is_event(f, ev_port_added) && payload_from<port_added_ev_t>(f.contents).name == "PTY2") {
            pty2.port = f.route;
            pty2.path = payload_from<port_added_ev_t>(f.contents).path;
        }
    if (pty2.path.empty())
        return "no PTY2\n" + server.stderr_text();
    if (!client.request(pty2.port, req_load_device, load_device_req_t{"misket", "misket one"}))
        return "the device was not loaded";
    return {};
}

// Whether the driver on the port gives a position (of the present time)
// within the limit: the receiver answers it on that port.
bool position_comes(wire_client_t& client, std::uint32_t port)
{
    const auto pos = client.wait_for([&](const frame_t& f) { return position_time(f, port) > 0; }, first_position_ms);
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return pos && std::abs(position_time(*pos, port) - now) < 60.0;
}

} // namespace

// By the path: the receiver of the server while it runs; then "link gone"
// and how to go on, and the end, even when the number is another
// program's again at once.
TEST(EmulatorOnTheServersPseudoTerminal, ItsPathIsNeverOpenedAgainOnceTheServerEnds)
{
    server_process_t server;
    ASSERT_TRUE(server.start({"--pty", "2"}));
    wire_client_t client;
    pty2_t pty2;
    ASSERT_EQ(load_on_pty2(server, client, pty2), "");
    emulator_process_t emu;
    ASSERT_TRUE(emu.start({"--family", "misket", "--pty", pty2.path}));
    ASSERT_TRUE(position_comes(client, pty2.port)) << server.stderr_text() << emu.stderr_text();
    client.close();
    server.stop();
    ASSERT_TRUE(emu.wait_lines("link closed", 1, start_ms)) << emu.stderr_text();

    other_terminal_t other;
    const bool held = took(other.take(pty2.path, 5000), pty2.path);
    EXPECT_TRUE(emu.wait_lines("link gone", 1, start_ms)) << emu.stderr_text();
    EXPECT_EQ(emu.finish(start_ms, false), 0) << emu.stderr_text();
    EXPECT_NE(emu.stderr_text().find(pty2.path + " was the server's pseudo-terminal and is gone"), std::string::npos)
        << emu.stderr_text();
    EXPECT_NE(emu.stderr_text().find("the path the new server prints"), std::string::npos) << emu.stderr_text();
    if (held) {
        EXPECT_EQ(other.written(), "");
    }
}

// By the name the server prints beside the path: the restarted server's
// new terminal, never the old number another program holds meanwhile,
// whether the server removed its name at its end or was killed and left it
// pointing at that number.
TEST(EmulatorOnTheServersPseudoTerminal, ByTheServersNameItFollowsARestartAndNoOtherTerminal)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the server killed" : "the server stopped");
        server_process_t server;
        const std::string name = pty_names_dir(server.socket_path()) + "/PTY2";
        emulator_process_t emu;
        pty2_t first;
        {
            ASSERT_TRUE(server.start({"--pty", "2"}));
            wire_client_t client;
            ASSERT_EQ(load_on_pty2(server, client, first), "");
            const std::string line = "pty " + std::to_string(first.port) + " " + first.path + " " + name + "\n";
            EXPECT_NE(server.stderr_text().find(line), std::string::npos) << server.stderr_text();
            ASSERT_TRUE(emu.start({"--family", "misket", "--pty", name}));
            ASSERT_TRUE(position_comes(client, first.port)) << server.stderr_text() << emu.stderr_text();
            if (killed)
                ASSERT_TRUE(server.kill_now());
            else
                server.stop();
        }
        ASSERT_TRUE(emu.wait_lines("link closed", 1, start_ms)) << emu.stderr_text();
        other_terminal_t other;
        const bool held = took(other.take(first.path, 5000), first.path);
        if (held && killed) {
            // the killed server's name points at the other program's
            // terminal now: the emulator sees it and lets it be
            const std::string refused =
                "receiver_emulator: waiting: " + name + " points at " + first.path + ", made after the name";
            EXPECT_FALSE(emu.line_after(refused, start_ms, true).empty()) << emu.stderr_text();
        }

        ASSERT_TRUE(server.start({"--pty", "2"}));
        wire_client_t client;
        pty2_t second;
        ASSERT_EQ(load_on_pty2(server, client, second), "");
        if (held) {
            EXPECT_NE(second.path, first.path);
        }
        EXPECT_TRUE(position_comes(client, second.port)) << server.stderr_text() << emu.stderr_text();
        EXPECT_TRUE(emu.wait_lines("link up", 1, start_ms)) << emu.stderr_text();
        if (held) {
            EXPECT_EQ(other.written(), "");
        }
        client.close();
        server.stop();
        EXPECT_EQ(emu.finish(5000, true), 0) << emu.stderr_text();
    }
}
