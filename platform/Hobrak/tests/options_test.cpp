/*
 * Two tables of cases check how command line words become an options_t and how serial settings
 * become a termios. Each row goes through the function under test, and its result fields are
 * compared only when the input was accepted. A refused row shows nothing but the refusal.
 */
#include "options.h"
#include "serial_port.h"

#include <gtest/gtest.h>

using namespace hobrak;

static bool parse(std::vector<std::string> args, options_t& opt, std::string& err)
{
    // The words are passed in main's form, so the program name takes slot 0 and the row's own
    // words start at 1.
    args.insert(args.begin(), "Hobrak");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not grow or shrink from here until
    // the parser returns.
    for (auto& a : args)
        argv.push_back(a.data());
    return parse_options(static_cast<int>(argv.size()), argv.data(), opt, err);
}

TEST(Options, TableOfCommandLines)
{
    struct case_t {
        std::vector<std::string> args;
        bool ok;
        unsigned pty;
        bool idle;
        // Rows that leave this out expect started_by to be 0, which checks the default as well.
        unsigned starter = 0;
    } cases[] = {
        {{}, true, 1, false},
        {{"--foreground", "--plugin-dir", "build/lib"}, true, 1, false},
        {{"--pty", "3", "--exit-when-idle", "--idle-ms", "250"}, true, 3, true},
        {{"--exit-when-idle", "--started-by", "4242"}, true, 1, true, 4242},
        {{"--started-by", "0"}, false, 0, false},
        {{"--started-by", "-1"}, false, 0, false},
        {{"--started-by"}, false, 0, false},
        {{"--pty", "0"}, false, 0, false},
        {{"--pty"}, false, 0, false},
        {{"--idle-ms", "-5"}, false, 0, false},
        {{"--bogus"}, false, 0, false},
    };
    for (auto& c : cases) {
        // Fresh for each row, so the defaults show (one pty when --pty is not given) and nothing
        // carries over from the row before.
        options_t opt;
        std::string err;
        bool ok = parse(c.args, opt, err);
        EXPECT_EQ(ok, c.ok) << (c.args.empty() ? "(none)" : c.args[0]) << ": " << err;
        if (ok) {
            EXPECT_EQ(opt.pty_count, c.pty);
            EXPECT_EQ(opt.exit_when_idle, c.idle);
            EXPECT_EQ(opt.started_by, c.starter);
        }
    }
}

TEST(SerialSettings, TermiosFromSettings)
{
    struct case_t {
        // By the rows, the second number selects CS7 (0) or CS8 (1) and the third no parity (0),
        // odd (1) or even (2). A 2 or a 3 in those places is refused, and so is the speed 12345.
        vorn_wire::serial_cfg_t cfg;
        bool ok;
        tcflag_t size;
        bool parity, odd, two_stop, rtscts;
    } cases[] = {
        {{115200, 1, 0, 0, 0, false}, true, CS8, false, false, false, false},
        {{9600, 0, 1, 1, 0, false}, true, CS7, true, true, true, false},
        {{4800, 1, 2, 0, 1, true}, true, CS8, true, false, false, true},
        {{12345, 1, 0, 0, 0, false}, false, 0, false, false, false, false},
        {{9600, 2, 0, 0, 0, false}, false, 0, false, false, false, false},
        {{9600, 1, 3, 0, 0, false}, false, 0, false, false, false, false},
    };
    for (auto& c : cases) {
        struct termios tio{};
        ASSERT_EQ(fill_termios(tio, c.cfg), c.ok) << c.cfg.speed;
        if (!c.ok)
            continue;
        // CSIZE covers several bits, so the whole field is compared instead of being tested for
        // non-zero.
        EXPECT_EQ(tio.c_cflag & CSIZE, c.size);
        EXPECT_EQ((tio.c_cflag & PARENB) != 0, c.parity);
        // Even parity is PARENB with PARODD clear, which is why the 4800 row expects parity but
        // not odd.
        EXPECT_EQ((tio.c_cflag & PARODD) != 0, c.odd);
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.two_stop);
        EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, c.rtscts);
        EXPECT_EQ(cfgetospeed(&tio), baud_constant(c.cfg.speed));
        // With ICANON clear, input is handed over without waiting for the end of a line.
        EXPECT_EQ(tio.c_lflag & ICANON, 0u);
    }
}
