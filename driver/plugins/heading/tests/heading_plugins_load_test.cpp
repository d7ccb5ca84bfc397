// The real device server loads both heading-receiver plug-ins and names the
// device type each serves.

#include "server_process.h"

#include <gtest/gtest.h>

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

} // namespace
