// The receiver emulator's script language and its run against a
// pseudo-terminal the test holds.

#include "misket_stateful_receiver.h"
#include "misket/messages.h"
#include "receiver_emulator.h"
#include "server_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using hobrak_test::receiver_emulator_t;
using step_t = receiver_emulator_t::step_t;


namespace {

// True once the far side of the pseudo-terminal `master` has set its line
// up (raw: no line editing). A far side that writes before then races the
// emulator's start on a loaded machine: what it says may be taken as a
// line of the terminal's own.
bool line_set_up(int master)
{
    termios tio{};
    return tcgetattr(master, &tio) == 0 && !(tio.c_lflag & ICANON);
}

// Reads fd until `word` came or ms passed.
bool read_until_word(int fd, const std::string& word, int ms)
{
    std::string got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (got.find(word) == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) != 1)
            continue;
        char b[64];
        const ssize_t n = read(fd, b, sizeof b);
        if (n <= 0)
            break;
        got.append(b, std::size_t(n));
    }
    return got.find(word) != std::string::npos;
}

} // namespace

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

namespace {

struct run_result_t {
    bool exited = false;   // ended by exit(), not by a signal
    int code = -1;
    std::string out;
};

// Runs the command-line emulator with `args`, standard output to a file.
run_result_t run_cli(const std::vector<std::string>& args, const std::string& out_file)
{
    std::string exe = hobrak_test::build_dir() + "/bin/receiver_emulator";
    pid_t pid = fork();
    if (pid == 0) {
        int fd = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    run_result_t r;
    r.exited = WIFEXITED(st);
    r.code = r.exited ? WEXITSTATUS(st) : -1;
    std::ifstream in(out_file);
    r.out.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

} // namespace

// The far side of a pseudo-terminal, for the stateful receiver's tests.
struct pty_host_t {
    int master = -1;
    pty_host_t()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        grantpt(master);
        unlockpt(master);
    }
    ~pty_host_t() { close(master); }
    void say(const std::string& s) { (void)!write(master, s.data(), s.size()); }
    // Reads while the emulator serves, until `needle` arrived or 2 s passed.
    std::string hear(hobrak_test::misket_stateful_receiver_t& emu, const std::string& needle)
    {
        std::string got;
        for (int i = 0; i < 200 && got.find(needle) == std::string::npos; ++i) {
            emu.serve(5);
            char b[512];
            ssize_t n = read(master, b, sizeof b);
            if (n > 0)
                got.append(b, static_cast<std::size_t>(n));
        }
        return got;
    }
};

// The receiver follows a speed command for its own port after the
// acknowledgement; at a speed the far side does not share nothing is
// understood either way, until the two speeds match again.
TEST(StatefulReceiver, FollowsAPortSpeedCommandAndIsDeafAtAWrongSpeed)
{
    pty_host_t host;
    ASSERT_GE(host.master, 0);
    hobrak_test::misket_stateful_receiver_t emu;
    ASSERT_EQ(emu.open_pty(ptsname(host.master)), "");

    host.say("[PORT]3,38400,8,2,EVEN\r\n[PORT]3\r\n");
    std::string got = host.hear(emu, "[PORT]3,38400");
    EXPECT_NE(got.find("[OK]PORT\r\n[PORT]3,38400,8,2,EVEN\r\n"), std::string::npos) << got;
    EXPECT_EQ(emu.baud(), 115200u);

    host.say("[PORT],57600,8,1,NONE\r\n");
    got = host.hear(emu, "[OK]PORT");
    EXPECT_NE(got.find("[OK]PORT\r\n"), std::string::npos) << got;  // at the old speed
    EXPECT_EQ(emu.baud(), 57600u);
    EXPECT_FALSE(emu.speeds_match());
    host.say("[PING]\r\n");
    got = host.hear(emu, "[PING]USB1");
    EXPECT_EQ(got.find("[PING]USB1"), std::string::npos) << got;

    emu.set_line_baud(57600);  // the far side follows
    host.say("[PING]\r\n");
    got = host.hear(emu, "[PING]USB1");
    EXPECT_NE(got.find("[PING]USB1\r\n"), std::string::npos) << got;

    // told to change its speed by itself: noise until the far side follows
    emu.set_baud(9600);
    host.say("[OUTPUT]PVT1B,ONTIME,0.1\r\n");
    got = host.hear(emu, "[OK]OUTPUT");
    EXPECT_EQ(got.find("[OK]OUTPUT"), std::string::npos);
    EXPECT_EQ(emu.interval("PVT1B"), 0.0);
    emu.set_line_baud(9600);
    host.say("[OUTPUT]PVT1B,ONTIME,0.1\r\n");
    got = host.hear(emu, "[PVT1B]");
    EXPECT_NE(got.find("[OK]OUTPUT\r\n"), std::string::npos) << got;
    EXPECT_NE(got.find("[PVT1B]"), std::string::npos);
}

// The solution the emulator writes says what a receiver with a solution
// says: valid, its failure code "navigation solution available" (1, not the
// code for an unknown state), and no corrections in use while none arrive.
TEST(StatefulReceiver, SolutionSaysItIsAvailable)
{
    const std::string frame = hobrak_test::misket_receiver_t::pvt1b_sky(345678);
    misket::msg_t m;
    ASSERT_EQ(m.decode(reinterpret_cast<const unsigned char*>(frame.data()), static_cast<unsigned>(frame.size()), 0,
                       nullptr),
              frame.size());
    const misket::msg_pvt1b_t v(m);
    EXPECT_TRUE(v.is_nav_valid());
    EXPECT_EQ(v.failure_code(), 1u);
    EXPECT_EQ(v.nav_mode(), 0u);
    EXPECT_EQ(v.nav_source(), 0u);
}

// Output lists of other ports: set, listed to the port's query ("NONE"
// when empty), one message dropped, the whole list emptied; the driver's
// own streams are not touched.
TEST(StatefulReceiver, KeepsTheOutputListOfEachPort)
{
    pty_host_t host;
    ASSERT_GE(host.master, 0);
    hobrak_test::misket_stateful_receiver_t emu;
    ASSERT_EQ(emu.open_pty(ptsname(host.master)), "");

    host.say("[OUTPUT]NMEAGGA,ONTIME,0.200000,2\r\n[OUTPUT]NMEARMC,ONCHANGE,,2\r\n[OUTPUT],,,2\r\n");
    std::string got = host.hear(emu, "NMEARMC,ONCHANGE,,2");
    EXPECT_NE(got.find("[OUTPUT]NMEAGGA,ONTIME,0.200000,2\r\n[OUTPUT]NMEARMC,ONCHANGE,,2\r\n"), std::string::npos)
        << got;
    ASSERT_TRUE(emu.port_output("2", "NMEAGGA"));
    EXPECT_EQ(*emu.port_output("2", "NMEAGGA"), "ONTIME,0.200000");
    EXPECT_EQ(emu.interval("NMEAGGA"), 0.0);

    host.say("[OUTPUT],,,3\r\n");
    got = host.hear(emu, "[OUTPUT]NONE,,,3");
    EXPECT_NE(got.find("[OUTPUT]NONE,,,3\r\n"), std::string::npos) << got;

    host.say("[OUTPUT]NMEAGGA,OFF,,2\r\n");
    host.hear(emu, "[OK]OUTPUT");
    EXPECT_FALSE(emu.port_output("2", "NMEAGGA"));
    EXPECT_TRUE(emu.port_output("2", "NMEARMC"));
    host.say("[OUTPUT]NONE,,,2\r\n[OUTPUT],,,2\r\n");
    got = host.hear(emu, "[OUTPUT]NONE,,,2");
    EXPECT_NE(got.find("[OUTPUT]NONE,,,2\r\n"), std::string::npos) << got;
    EXPECT_FALSE(emu.port_output("2", "NMEARMC"));
}

// The outputs of its own port that run (on time, on change) are listed to
// the query of that port, with no field set or by the port's name, one line
// each with the port's name ("NONE" when none runs); an output turned off,
// sent once or with no method is not listed. A command it is told to lose
// is neither taken nor answered.
// A stateful receiver on the far side of a pseudo-terminal.
struct StatefulReceiverOnPty : ::testing::Test {
    void SetUp() override
    {
        ASSERT_GE(host.master, 0);
        ASSERT_EQ(emu.open_pty(ptsname(host.master)), "");
    }
    pty_host_t host;
    hobrak_test::misket_stateful_receiver_t emu;
};

TEST_F(StatefulReceiverOnPty, ListsTheOutputsOfItsOwnPort)
{
    host.say("[OUTPUT],,,\r\n");
    std::string got = host.hear(emu, "[OUTPUT]NONE,,,USB1");
    EXPECT_NE(got.find("[OUTPUT]NONE,,,USB1\r\n"), std::string::npos) << got;

    emu.lose_next_output("MEAS1B");
    host.say("[OUTPUT]PVT1B,ONTIME,0.200000,\r\n[OUTPUT]NTRIPSTAT,ONCHANGE,,\r\n[OUTPUT]MEAS1B,ONTIME,1.000000,\r\n"
             "[OUTPUT]NMEAGGA,ONTIME,1.000000,\r\n[OUTPUT]NMEAGGA,OFF,,\r\n[OUTPUT]ALM1B,ONCE,,\r\n[OUTPUT]OK,,,\r\n"
             "[OUTPUT],,,\r\n");
    got = host.hear(emu, "[OUTPUT]PVT1B,ONTIME,0.200000,USB1\r\n");
    EXPECT_NE(got.find("[OUTPUT]NTRIPSTAT,ONCHANGE,,USB1\r\n[OUTPUT]PVT1B,ONTIME,0.200000,USB1\r\n"),
              std::string::npos)
        << got;
    for (const char* absent : {"MEAS1B,", "NMEAGGA,", "ALM1B,", "OK,"})
        EXPECT_EQ(got.find(std::string("[OUTPUT]") + absent), std::string::npos) << absent << "\n" << got;
    EXPECT_EQ(emu.interval("PVT1B"), 0.2);
    EXPECT_EQ(emu.interval("MEAS1B"), 0.0) << "lost";

    host.say("[OUTPUT]MEAS1B,ONTIME,1.000000,\r\n[OUTPUT],,,USB1\r\n");
    got = host.hear(emu, "[OUTPUT]PVT1B,ONTIME,0.200000,USB1\r\n");
    EXPECT_NE(got.find("[OUTPUT]MEAS1B,ONTIME,1.000000,USB1\r\n"), std::string::npos) << got;
    EXPECT_FALSE(emu.port_output("USB1", "MEAS1B")) << "the own port's list, not another port's";

    host.say("[OUTPUT]NONE,,,\r\n[OUTPUT],,,\r\n");
    got = host.hear(emu, "[OUTPUT]NONE,,,USB1");
    EXPECT_NE(got.find("[OUTPUT]NONE,,,USB1\r\n"), std::string::npos) << got;
}

TEST(EmulatorCli, HelpClosedPeerAndRecord)
{
    hobrak_test::temp_dir_t dir;
    const std::string out = dir.path() + "/stdout";

    auto help = run_cli({"--help"}, out);
    EXPECT_TRUE(help.exited);
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--record FILE"), std::string::npos);
    auto bad = run_cli({"--bogus"}, out);
    EXPECT_EQ(bad.code, 2);

    // a far side (pseudo-terminal or TCP) that says something and goes away
    // while the script still writes: no SIGPIPE death, the record is written
    // (the script answers what it heard, so the far side knows it was read
    // before it goes)
    struct case_t {
        bool tcp;
        const char* script;
        int code;
    };
    const char* writes_on =
        "expect HELLO 60000\nsend heard\\n\nsleep 300\nsend more\\n\nsleep 100\nsend again\\n\nsend again\\n\n";
    const case_t cases[] = {
        {false, writes_on, 1},   // writing to a closed peer fails
        {true, writes_on, 1},
        {true, "expect HELLO 60000\nsend heard\\n\nsleep 300\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        int master = -1, listener = -1;
        std::string where;
        if (c.tcp) {
            // close-on-exec: the emulator must not hold the far side open
            listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            ASSERT_EQ(listen(listener, 1), 0);
            socklen_t len = sizeof addr;
            getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
            where = "127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
        } else {
            master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(master, 0);
            grantpt(master);
            unlockpt(master);
            where = ptsname(master);
        }
        const std::string script = dir.path() + "/script";
        std::ofstream(script) << c.script;
        const std::string record = dir.path() + "/record";
        std::remove(record.c_str());
        std::thread far([&] {
            int fd = master;
            if (c.tcp) {
                fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            } else {
                for (int i = 0; i < 6000 && !line_set_up(master); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            (void)!write(fd, "HELLO", 5);
            read_until_word(fd, "heard\n", 60000);
            close(fd);
            if (listener >= 0)
                close(listener);
        });
        auto r = run_cli({c.tcp ? "--connect" : "--pty", where, "--script", script, "--linger", "20000", "--record", record},
                         out);
        far.join();
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.code, c.code);
        std::ifstream in(record);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, "HELLO");
    }
}
