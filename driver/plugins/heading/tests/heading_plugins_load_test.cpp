// The real device server loads both heading-receiver plug-ins and names the
// device type each serves; a plug-in that decoded a receiver's replies
// leaves nothing behind once the server has unloaded it.

#include "heading_e2e_fixture.h"
#include "server_process.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

TEST(HeadingPlugins, LoadInTheServer)
{
    hobrak_test::server_process_t server;
    ASSERT_TRUE(server.start({"--no-serial", "--exit-when-idle", "--idle-ms", "300"}));
    ASSERT_TRUE(server.wait_exit(20000)) << server.stderr_text();
    const std::string log = server.stderr_text();
    struct case_t {
        const char* module;
        const char* type;
    };
    const case_t cases[] = {{"device_vector.so", "hemisphereVector"}, {"device_v500.so", "hemisphereV500"}};
    for (const case_t& c : cases) {
        const auto at = log.find(c.module);
        ASSERT_NE(at, std::string::npos) << log;
        const auto eol = log.find('\n', at);
        EXPECT_NE(log.substr(at, eol - at).find(std::string("serves device type ") + c.type), std::string::npos)
            << log.substr(at, eol - at);
    }
}

using namespace heading_e2e;

template <class Case>
struct heading_plugin_unload : model_fixture_t<Case> {};
TYPED_TEST_SUITE(heading_plugin_unload, model_cases);

// The device decodes the receiver's replies, is taken off its port, and the
// server stops and unloads every plug-in. Built with the sanitizers, the
// server's leak check at exit runs too: it finds nothing.
TYPED_TEST(heading_plugin_unload, LeavesNothingBehind)
{
    std::map<std::string, std::string> env = fast;
    const char* asan = std::getenv("ASAN_OPTIONS");
    env["ASAN_OPTIONS"] = std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=1";
    ASSERT_NO_FATAL_FAILURE(this->connect(env));
    // replies of every kind the handlers ask for went through the decode
    this->serve_for(4 * scaled_period_ms);

    ASSERT_TRUE(this->client.request(this->port, req_load_device, load_device_req_t{"none", ""}));
    ASSERT_TRUE(this->client.wait_for(
        [&](const frame_t& f) {
            return is_event(f, ev_device_changed) && f.route == this->port
                && payload_from<device_changed_ev_t>(f.contents).device_type == "none";
        },
        wait_ms))
        << this->server.stderr_text();
    this->client.close();
    this->emu.close();
    const pid_t pid = this->server.pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    // the leak check of a sanitizer build takes a while on a loaded machine
    ASSERT_TRUE(this->server.wait_exit(6 * wait_ms)) << this->server.stderr_text();
    const std::string log = this->server.stderr_text();
    EXPECT_EQ(log.find("LeakSanitizer"), std::string::npos) << log;
    EXPECT_TRUE(WIFEXITED(this->server.exit_status()) && WEXITSTATUS(this->server.exit_status()) == 0)
        << "status " << this->server.exit_status() << "\n" << log;
}

} // namespace
