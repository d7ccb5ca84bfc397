// A server started to exit when idle, and the program that started it: it
// waits for that program as long as it lives and has not connected, and
// still exits once the program is gone or has come and left.

#include "server_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

using namespace hobrak_test;

namespace {

constexpr int idle_ms = 200;

// A program that lives until it is ended, as the starting application
// does while it builds its windows; ended at the latest with the test.
struct sleeper_t {
    pid_t pid = fork();
    sleeper_t()
    {
        if (pid == 0)
            for (;;)
                pause();
    }
    ~sleeper_t() { end(); }
    void end()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
};

bool wait_log(server_process_t& server, const std::string& text)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(start_ms);
    while (server.stderr_text().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= deadline || !server.running())
            return server.stderr_text().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

enum class starter_t { lives_then_dies, gone_before_the_server, connects_and_leaves };

} // namespace

class IdleExit : public ::testing::TestWithParam<starter_t> {};

TEST_P(IdleExit, TheServerWaitsForItsStarterAndStillExits)
{
    const starter_t how = GetParam();
    sleeper_t sleeper;
    const pid_t starter = how == starter_t::connects_and_leaves ? getpid() : sleeper.pid;
    ASSERT_GT(starter, 0);
    if (how == starter_t::gone_before_the_server)
        sleeper.end();
    server_process_t server;
    ASSERT_TRUE(server.start({"--exit-when-idle", "--idle-ms", std::to_string(idle_ms), "--started-by",
                              std::to_string(starter)}));
    switch (how) {
    case starter_t::lives_then_dies: {
        ASSERT_TRUE(wait_log(server, "waiting for the program that started the server")) << server.stderr_text();
        // many times the idle time without a client: a starter still busy
        // before it connects is waited for
        std::this_thread::sleep_for(std::chrono::milliseconds(8 * idle_ms));
        EXPECT_TRUE(server.running()) << server.stderr_text();
        sleeper.end();
        break;
    }
    case starter_t::gone_before_the_server:
        break;
    case starter_t::connects_and_leaves: {
        wire_client_t client;
        ASSERT_EQ(server.connect_client(client), "") << server.stderr_text();
        ASSERT_TRUE(client.handshake(start_ms)) << server.stderr_text();
        client.close();
        break;
    }
    }
    ASSERT_TRUE(server.wait_exit(start_ms)) << server.stderr_text();
    EXPECT_TRUE(WIFEXITED(server.exit_status()) && WEXITSTATUS(server.exit_status()) == 0) << server.stderr_text();
    EXPECT_NE(server.stderr_text().find("no client for " + std::to_string(idle_ms) + " ms; exiting"),
              std::string::npos)
        << server.stderr_text();
}

INSTANTIATE_TEST_SUITE_P(Starters, IdleExit,
                         ::testing::Values(starter_t::lives_then_dies, starter_t::gone_before_the_server,
                                           starter_t::connects_and_leaves),
                         [](const ::testing::TestParamInfo<starter_t>& info) {
                             switch (info.param) {
                             case starter_t::lives_then_dies: return std::string("LivesThenDies");
                             case starter_t::gone_before_the_server: return std::string("GoneBeforeTheServer");
                             case starter_t::connects_and_leaves: return std::string("ConnectsAndLeaves");
                             }
                             return std::string("unknown");
                         });
