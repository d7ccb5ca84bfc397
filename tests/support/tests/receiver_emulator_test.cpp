// The receiver emulator's script language and its run against a
// pseudo-terminal the test holds.

#include "receiver_emulator.h"
#include "server_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using hobrak_test::receiver_emulator_t;
using step_t = receiver_emulator_t::step_t;

TEST(EmulatorScript, ParsesStepsAndEscapes)
{
    std::string err;
    auto steps = receiver_emulator_t::parse_script("# comment\n"
                                                   "send $PING\\r\\n\n"
                                                   "expect OK 250\n"
                                                   "expect A B\n"
                                                   "reply \\x01Q => \\x02A\n"
                                                   "sleep 10\n"
                                                   "close\n",
                                                   err);
    ASSERT_EQ(err, "");
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].kind, step_t::send);
    EXPECT_EQ(steps[0].text, "$PING\r\n");
    EXPECT_EQ(steps[1].ms, 250);
    EXPECT_EQ(steps[1].text, "OK");
    EXPECT_EQ(steps[2].text, "A B");   // a last word that is no number stays text
    EXPECT_EQ(steps[2].ms, 5000);
    EXPECT_EQ(steps[3].text, std::string("\x01Q"));
    EXPECT_EQ(steps[3].extra, std::string("\x02" "A"));
    EXPECT_EQ(steps[5].kind, step_t::close);

    for (const char* bad : {"jump 3\n", "reply no arrow\n"}) {
        err.clear();
        EXPECT_TRUE(receiver_emulator_t::parse_script(bad, err).empty());
        EXPECT_NE(err, "") << bad;
    }
    EXPECT_EQ(receiver_emulator_t::unescape("\\xZZ\\q"), "\\xZZ\\q");
}

TEST(EmulatorScript, RunsAgainstAPseudoTerminal)
{
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master, 0);
    grantpt(master);
    unlockpt(master);
    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(ptsname(master)), "");
    std::string err;
    auto steps = receiver_emulator_t::parse_script("reply PING => PONG\\n\nsend HELLO\\n\nexpect READY 2000\n", err);
    ASSERT_EQ(err, "");
    std::thread host([&] {
        // the far side: read HELLO, ask PING, say READY
        std::string got;
        while (got.find("HELLO\n") == std::string::npos) {
            struct pollfd p{master, POLLIN, 0};
            poll(&p, 1, 100);
            char b[64];
            ssize_t n = read(master, b, sizeof b);
            if (n > 0)
                got.append(b, static_cast<std::size_t>(n));
        }
        (void)!write(master, "PING", 4);
        (void)!write(master, "READY", 5);
    });
    EXPECT_TRUE(emu.run(steps, err)) << err;
    host.join();
    // the reply rule answered the PING
    std::string answer;
    for (int i = 0; i < 50 && answer.find("PONG\n") == std::string::npos; ++i) {
        struct pollfd p{master, POLLIN, 0};
        poll(&p, 1, 20);
        char b[64];
        ssize_t n = read(master, b, sizeof b);
        if (n > 0)
            answer.append(b, static_cast<std::size_t>(n));
    }
    EXPECT_NE(answer.find("PONG\n"), std::string::npos);
    EXPECT_NE(emu.received().find("PINGREADY"), std::string::npos);
    close(master);
}
