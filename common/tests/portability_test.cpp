/*
 * Exercises the portability wrappers against the real system: path splitting, directory creation,
 * sockets, sleeping, time conversion and environment variables. The path tests pass writable
 * copies through one helper. The directory test runs in a fixture that creates a temporary root
 * and fixes the umask, then undoes both, so the expected modes do not depend on the user's
 * settings.
 */
#include "zqcommon/portability.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace zp = zqportability;

namespace {
// The functions take a writable char*, so they get a terminated copy and not the caller's string.
// The result is turned into a std::string before the copy is destroyed, since the returned pointer
// may point into it.
std::string callPath(char* (*f)(char*), const std::string& path)
{
    std::vector<char> copy(path.begin(), path.end());
    copy.push_back('\0');
    return f(copy.data());
}
}

TEST(Portability, Basename)
{
    // Both slash kinds separate, and a trailing one is dropped before the last part is taken. The
    // last row is 1001 characters long and checks that a 400-character name comes back uncut.
    const struct {
        std::string in, out;
    } cases[] = {
        {"C:\\dir\\file.txt", "file.txt"},
        {"C:\\dir\\", "dir"},
        {"\\", "\\"},
        {"", "."},
        {"/usr/lib/libz.so", "libz.so"},
        {"/usr/lib/", "lib"},
        {"/", "/"},
        {"file", "file"},
        {"C:", "."},
        {std::string(600, 'a') + "/" + std::string(400, 'b'), std::string(400, 'b')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(callPath(zp::basename, c.in), c.out) << c.in;
    EXPECT_STREQ(zp::basename(nullptr), ".");
}

TEST(Portability, Dirname)
{
    // The split falls at the last separator of either kind, so "a/b\\c" gives "a/b".
    const struct {
        std::string in, out;
    } cases[] = {
        {"C:\\dir\\file.txt", "C:\\dir"},
        {"C:\\file", "C:"},
        {"\\file", ""},
        {"file", "."},
        {"\\", "\\"},
        {"/usr/lib/libz.so", "/usr/lib"},
        {"a/b\\c", "a/b"},
        {std::string(600, 'a') + "/" + std::string(400, 'b'), std::string(600, 'a')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(callPath(zp::dirname, c.in), c.out) << c.in;
}

// Gives a test its own directory and a known umask.
class PortabilityDirs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "zqcommon-test-XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs the string's own buffer, and
        // the name is saved after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // umask returns the previous mask, which TearDown needs because the mask is shared by the
        // whole process.
        oldMask = umask(022);
    }
    void TearDown() override
    {
        umask(oldMask);
        const std::string command = "rm -rf '" + root + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    static mode_t modeOf(const std::string& path)
    {
        struct stat s;
        // A failed stat gives 0, which matches none of the expected modes, so a missing directory
        // fails the comparison.
        return ::stat(path.c_str(), &s) == 0 ? (s.st_mode & 07777) : 0;
    }
    std::string root;
    mode_t oldMask = 0;
};

TEST_F(PortabilityDirs, MkdirpCreatesParentsWithTheMode)
{
    const std::string deep = root + "/a/b/c";
    // 0750 has no bits in common with the umask 022, so the full mode should show up on the
    // parents too.
    EXPECT_EQ(zp::mkdirp(deep.c_str(), 0750), 0);
    EXPECT_EQ(modeOf(root + "/a"), 0750u);
    EXPECT_EQ(modeOf(root + "/a/b"), 0750u);
    EXPECT_EQ(modeOf(deep), 0750u);

    EXPECT_EQ(zp::mkdirp(deep.c_str(), 0700), -1); // exists already
    const std::string other = root + "/a/private";
    EXPECT_EQ(zp::mkdirp(other.c_str(), 0700), 0);
    EXPECT_EQ(modeOf(other), 0700u);

    // The umask still applies, as for mkdir(2).
    EXPECT_EQ(zp::mkdir((root + "/masked").c_str(), 0777), 0);
    EXPECT_EQ(modeOf(root + "/masked"), 0755u);

    // Adds 603 characters to the root while each name stays at 200, below the usual 255-byte limit
    // for one name.
    const std::string longPath = root + "/" + std::string(200, 'x') + "/" + std::string(200, 'y') + "/" +
                                 std::string(200, 'z');
    EXPECT_EQ(zp::mkdirp(longPath.c_str(), 0700), 0);
    EXPECT_EQ(modeOf(longPath), 0700u);
    EXPECT_EQ(zp::mkdirp(nullptr, 0700), -1);
}

TEST(Portability, DisableNagleOnLoopbackSocket)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // The port stays 0, so the system picks a free one; getsockname then writes it into the
    // address that the client connects to.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    const int client = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(client, 0);
    // The listen queue completes the connection without an accept call, so one thread is enough.
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    int flag = -1;
    socklen_t flagLength = sizeof flag;
    ASSERT_EQ(getsockopt(client, IPPROTO_TCP, TCP_NODELAY, &flag, &flagLength), 0);
    // The option must be off beforehand, or the later check would prove nothing.
    EXPECT_EQ(flag, 0);
    zqcommon::disableNagle(client);
    ASSERT_EQ(getsockopt(client, IPPROTO_TCP, TCP_NODELAY, &flag, &flagLength), 0);
    EXPECT_NE(flag, 0);

    zqcommon::disableNagle(-1); // a dead descriptor is ignored
    close(client);
    close(listener);
}

TEST(Portability, SleepsWholeMilliseconds)
{
    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    EXPECT_EQ(zp::usleep(999), 0);
    // well under the second that a rounding up to whole seconds would take,
    // with room for a busy machine
    EXPECT_LT(clock::now() - start, std::chrono::milliseconds(500));
    start = clock::now();
    // 20000 microseconds are 20 ms. A sleep may run longer on a busy machine, so just the lower
    // bound is checked, on a clock that does not jump.
    EXPECT_EQ(zp::usleep(20000), 0);
    EXPECT_GE(clock::now() - start, std::chrono::milliseconds(20));
    EXPECT_EQ(zp::sleep(0), 0u);
}

TEST(Portability, GmtimeFillsUtcFields)
{
    const std::int64_t t = 1710028800 + 3 * 3600 + 4 * 60 + 5; // 2024-03-10 03:04:05
    struct tm out = {};
    EXPECT_EQ(zp::gmtime_r(&t, &out), &out);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 stand for March 2024.
    EXPECT_EQ(out.tm_year, 124);
    EXPECT_EQ(out.tm_mon, 2);
    EXPECT_EQ(out.tm_mday, 10);
    EXPECT_EQ(out.tm_hour, 3);
    EXPECT_EQ(out.tm_min, 4);
    EXPECT_EQ(out.tm_sec, 5);
}

TEST(Portability, SetenvRespectsOverwrite)
{
    ::unsetenv("ZQCOMMON_TEST_VAR");
    EXPECT_EQ(zp::setenv("ZQCOMMON_TEST_VAR", "one", 0), 0);
    EXPECT_STREQ(std::getenv("ZQCOMMON_TEST_VAR"), "one");
    // Keeping the old value counts as success, so the return value alone does not tell whether the
    // variable changed.
    EXPECT_EQ(zp::setenv("ZQCOMMON_TEST_VAR", "two", 0), 0);
    EXPECT_STREQ(std::getenv("ZQCOMMON_TEST_VAR"), "one");
    EXPECT_EQ(zp::setenv("ZQCOMMON_TEST_VAR", "three", 1), 0);
    EXPECT_STREQ(std::getenv("ZQCOMMON_TEST_VAR"), "three");
    EXPECT_NE(zp::setenv("BAD=NAME", "x", 1), 0);
    ::unsetenv("ZQCOMMON_TEST_VAR");
}

TEST(Portability, SmallHelpers)
{
    // -1 and 256 lie outside the range of an unsigned char and must be answered with 0 instead of
    // being used as a table index.
    EXPECT_EQ(zp::isdigit(-1), 0);
    EXPECT_EQ(zp::isdigit(256), 0);
    EXPECT_EQ(zp::isdigit(0xB0), 0);
    EXPECT_EQ(zp::isdigit('a'), 0);
    EXPECT_NE(zp::isdigit('7'), 0);
    EXPECT_EQ(zp::isatty(-1), 0);
    EXPECT_NE(zp::set_stdin_binary(), -1);
    EXPECT_FALSE(zqcommon::setupErrorLog("name"));
    zqcommon::daemonize();
}
