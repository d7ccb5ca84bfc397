// The command-line emulator as a user starts it: a family's receiver on a
// pseudo-terminal of its own, answering on the real clock, and the options
// it refuses with their reason.

#include "emulator_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

using hobrak_test::emulator_process_t;

namespace {

// The GPS week and second of the week of the system clock.
void gps_now_of_test(unsigned& week, double& tow)
{
    const double unix_s = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const double gps_s = unix_s - 315964800.0 + 18.0;
    week = static_cast<unsigned>(gps_s / 604800.0);
    tow = gps_s - week * 604800.0;
}

// The far side of the emulator's pseudo-terminal, as the server opens it.
struct line_t {
    int fd = -1;
    explicit line_t(const std::string& path)
    {
        fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        struct termios tio;
        if (fd >= 0 && tcgetattr(fd, &tio) == 0) {
            cfmakeraw(&tio);
            tcsetattr(fd, TCSANOW, &tio);
        }
    }
    ~line_t()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool say(const std::string& s) { return ::write(fd, s.data(), s.size()) == static_cast<ssize_t>(s.size()); }
    // Reads until `needle` arrived (the bytes from it on are kept in got)
    // or timeout_ms passed.
    bool hear(const std::string& needle, int timeout_ms, std::string& got)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        std::string all;
        while (std::chrono::steady_clock::now() < end) {
            const std::size_t at = all.find(needle);
            if (at != std::string::npos) {
                got = all.substr(at);
                return true;
            }
            struct pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                char b[1024];
                const ssize_t n = ::read(fd, b, sizeof b);
                if (n > 0)
                    all.append(b, static_cast<std::size_t>(n));
            }
        }
        got = all;
        return false;
    }
};

unsigned le_field(const std::string& s, std::size_t at, unsigned bytes)
{
    unsigned v = 0;
    for (unsigned i = 0; i < bytes; ++i)
        v |= static_cast<unsigned>(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return v;
}

} // namespace

// Every family: `receiver_emulator --family NAME` prints the path of its own
// pseudo-terminal, greets, and streams positions stamped with the system
// clock's GPS week and time of week; Ctrl-C (SIGTERM) ends it cleanly.
TEST(EmulatorFamily, OwnPseudoTerminalAnswersOnTheRealClock)
{
    for (const char* family : {"misket", "dalrek", "pannix", "torvel"}) {
        SCOPED_TRACE(family);
        emulator_process_t emu;
        ASSERT_TRUE(emu.start({"--family", family}));
        const std::string path = emu.line_after("pty ", 10000);
        ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path << "\n" << emu.stderr_text();
        line_t line(path);
        ASSERT_GE(line.fd, 0) << path;
        std::string got;
        ASSERT_TRUE(line.say("[PING]\r\n"));
        EXPECT_TRUE(line.hear("[PING]USB1\r\n", 5000, got)) << got;
        ASSERT_TRUE(line.say("[OUTPUT]PVT1B,ONTIME,0.2\r\n"));
        EXPECT_TRUE(line.hear("[OK]OUTPUT\r\n", 5000, got)) << got;
        ASSERT_TRUE(line.hear("[PVT1B]", 5000, got));
        const std::size_t head = std::string("[PVT1B]").size();
        ASSERT_TRUE(line.hear("\r\n", 2000, got) || got.size() >= head + 8);
        unsigned week = 0;
        double tow = 0;
        gps_now_of_test(week, tow);
        EXPECT_EQ(le_field(got, head + 2, 2), week);
        const double frame_tow = le_field(got, head + 4, 4) / 1000.0;
        EXPECT_NEAR(frame_tow, tow, 30.0);
        EXPECT_EQ(emu.finish(5000, true), 0) << emu.stderr_text();
    }
}

// Options a user may get wrong: each is refused with exit code 2, its reason
// and the usage text.
TEST(EmulatorFamily, BadOptionsAreRefusedWithTheirReason)
{
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } rows[] = {
        {{}, "give --family NAME"},
        {{"--family", "garmin"}, "unknown family 'garmin' (misket, dalrek, pannix, torvel, hemisphere, vector or v500)"},
        {{"--family"}, "--family needs a value"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--family", "misket", "--script", "x.txt"}, "no --script or --linger"},
        {{"--family", "misket", "--pty", "/dev/pts/1", "--listen", "0"}, "give one of --pty, --connect and --listen"},
        {{"--listen", "port"}, "--listen takes a port number"},
        {{"--connect", "localhost"}, "--connect takes HOST:PORT"},
        {{"--pty", "/dev/pts/1", "--linger", "soon"}, "--linger takes milliseconds"},
        {{"--family", "misket", "--listen", "0", "--wait", "0"}, "--wait takes milliseconds (more than 0)"},
        {{"--family", "misket", "--wait", "100"}, "--wait goes with --listen"},
    };
    for (const auto& row : rows) {
        emulator_process_t emu;
        ASSERT_TRUE(emu.start(row.args));
        EXPECT_EQ(emu.finish(5000, false), 2) << row.reason;
        EXPECT_NE(emu.stderr_text().find(row.reason), std::string::npos) << emu.stderr_text();
        EXPECT_NE(emu.stderr_text().find("usage: receiver_emulator --family NAME"), std::string::npos)
            << emu.stderr_text();
    }
}

// --listen waits for its connection until it is stopped (a clean end, not
// a failure), or for the time --wait gives; --help says so.
TEST(EmulatorFamily, ListenWaitsForItsConnectionUntilStoppedOrItsTimeLimit)
{
    {
        emulator_process_t help;
        ASSERT_TRUE(help.start({"--help"}));
        const std::string line = help.line_after("  --listen PORT", 5000);
        EXPECT_NE(line.find("waits for it"), std::string::npos) << line;
        EXPECT_NE(help.line_after("  --wait MS", 5000).find("give up"), std::string::npos);
        EXPECT_EQ(help.finish(5000, false), 0);
    }
    {
        emulator_process_t emu;
        ASSERT_TRUE(emu.start({"--family", "misket", "--listen", "0"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(emu.finish(5000, true), 0) << emu.stderr_text();
        EXPECT_NE(emu.stderr_text().find("stopped before a connection came"), std::string::npos) << emu.stderr_text();
    }
    {
        emulator_process_t emu;
        ASSERT_TRUE(emu.start({"--family", "misket", "--listen", "0", "--wait", "300"}));
        EXPECT_EQ(emu.finish(10000, false), 1) << emu.stderr_text();
        EXPECT_NE(emu.stderr_text().find("no connection within 300 ms"), std::string::npos) << emu.stderr_text();
    }
}
