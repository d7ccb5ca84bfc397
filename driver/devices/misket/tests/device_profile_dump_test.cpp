// A profile dump still running when the device goes away (the port closed,
// the driver unloaded): the file is closed with what it holds, no
// descriptor stays open on it.

#include "device_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace misket_test;

// True when a descriptor of this process is open on the file at path.
bool open_in_process(const std::string& path)
{
    const auto target = std::filesystem::canonical(path);
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const auto link = std::filesystem::read_symlink(e.path(), ec);
        if (!ec && link == target)
            return true;
    }
    return false;
}

TEST(MisketProfileDump, DestroyingTheDeviceClosesARunningDumpWithWhatItHolds)
{
    std::string path = ::testing::TempDir() + "misket-dump-XXXXXX";
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    close(fd);
    {
        controller_t ctl;
        auto dev = std::make_unique<misket_device_t>(&ctl);
        vorn::msg_list_t out;
        auto feed = [&](const bytes& b) { dev->decode(1.0, static_cast<unsigned>(b.size()), b.data(), out); };
        dev->init(out);
        feed(fixtures::ascii_frame("PING", "USB1"));
        vorn::misket_profile_dump_t req;
        req.path = path;
        EXPECT_EQ(request_commands(*dev, req), std::vector<std::string>{"[PROFILE]OUTPUT\r\n"});
        feed(fixtures::ascii_frame("PROFILE_BEGIN", ""));
        feed(fixtures::ascii_frame("DATUM", "WGS84"));
        out.clear_and_delete();
        ASSERT_TRUE(open_in_process(path));
        dev.reset();  // the listing never ended
    }
    EXPECT_FALSE(open_in_process(path));
    std::ifstream in(path, std::ios::binary);
    std::ostringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "[DATUM]WGS84\r\n");
    std::remove(path.c_str());
}

} // namespace
