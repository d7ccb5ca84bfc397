// The server's log: outside text cannot forge lines, repeats are summarised,
// stale temporary files of interrupted saves are recognised.

#include "file_util.h"
#include "log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "server_process.h"

using namespace hobrak;

TEST(Log, ControlBytesAreEscaped)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain name", "plain name"},
        {"evil\n12:00:00.000 Hobrak error: forged", "evil\\n12:00:00.000 Hobrak error: forged"},
        {"cr\rtab\t", "cr\\rtab\\t"},
        {std::string("esc\x1b[2Jbell\x07 del\x7f", 17), "esc\\x1b[2Jbell\\x07 del\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"utf-8 \xc3\xa4", "utf-8 \xc3\xa4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escape_log_text(c.first), c.second);
}

TEST(Log, RepeatsAreLimitedAndSummarised)
{
    log_limiter_t l;
    double t = 1000;
    unsigned written = 0;
    for (unsigned i = 0; i < 1000; ++i)
        written += l.admit("client " + std::to_string(i) + ": malformed request: short", t + i * 0.001) ? 1 : 0;
    EXPECT_EQ(written, log_limiter_t::lines_per_window);
    // another line is not held back by them
    EXPECT_TRUE(l.admit("port 1 opened", t + 1));
    EXPECT_EQ(l.take_summaries(t + 2), "");
    const std::string sums = l.take_summaries(t + log_limiter_t::window_s + 1);
    EXPECT_EQ(sums, std::to_string(1000 - log_limiter_t::lines_per_window)
                        + " more like: client 0: malformed request: short\n");
    // a fresh window writes again
    EXPECT_TRUE(l.admit("client 7: malformed request: short", t + 20));
}

namespace {

// A line of its own for each n: digits alone would not make lines differ.
std::string distinct_line(unsigned n)
{
    std::string name;
    for (unsigned i = 0; i < 3; ++i, n /= 26)
        name += static_cast<char>('a' + n % 26);
    return "client 3: unknown device type " + name;
}

} // namespace

TEST(Log, AFullTableCountsNewLinesAndSummarisesThemAtTheWindowEnd)
{
    log_limiter_t l;
    const double t = 1000, w = log_limiter_t::window_s;
    for (unsigned i = 0; i < log_limiter_t::max_keys; ++i)
        ASSERT_TRUE(l.admit(distinct_line(i), t + i * 0.001)) << i;
    // the table is full: new lines are held back, a known line still goes
    EXPECT_FALSE(l.admit(distinct_line(log_limiter_t::max_keys), t + 1));
    EXPECT_FALSE(l.admit("snapshot of port 2 failed: disk full", t + 2));
    EXPECT_FALSE(l.admit("client 4 dropped: too slow", t + 3));
    EXPECT_TRUE(l.admit(distinct_line(7), t + 3));
    EXPECT_EQ(l.take_summaries(t + w - 1), "");
    // the table's windows are over: they leave it, the overflow is reported
    EXPECT_EQ(l.take_summaries(t + 1 + w), "3 further lines suppressed\n");
    EXPECT_TRUE(l.admit("client 4 dropped: too slow", t + 1 + w));
    EXPECT_EQ(l.take_summaries(t + 1 + 3 * w), "");

    // each window reports its own overflow, with the lines held back
    const double t2 = t + 10 * w;
    for (unsigned i = 0; i < log_limiter_t::max_keys; ++i)
        for (unsigned k = 0; k <= log_limiter_t::lines_per_window; ++k)
            l.admit(distinct_line(i), t2);
    EXPECT_FALSE(l.admit("client 4 dropped: too slow", t2 + 1));
    const std::string sums = l.take_summaries(t2 + 1 + w);
    EXPECT_EQ(sums.find("1 more like: " + distinct_line(0) + "\n"), 0u) << sums;
    const std::string tail = "\n1 further lines suppressed\n";
    ASSERT_GE(sums.size(), tail.size());
    EXPECT_EQ(sums.compare(sums.size() - tail.size(), tail.size(), tail), 0) << sums;
    EXPECT_EQ(std::count(sums.begin(), sums.end(), '\n'), static_cast<std::ptrdiff_t>(log_limiter_t::max_keys + 1));
}

TEST(Log, EntriesExpireWithTheirWindow)
{
    const double t = 1000, w = log_limiter_t::window_s;
    const std::string line = "client 1: malformed request: short";
    // after: the time of the next line; written: whether it goes out;
    // summary: what the summaries then hold
    const struct {
        double after;
        bool written;
        const char* summary;
    } cases[] = {
        {w - 0.5, false, ""},                                                    // same window
        {w, true, "1 more like: client 1: malformed request: short\n"},         // the window is over
        {-100, true, "1 more like: client 1: malformed request: short\n"},      // the clock went back
    };
    for (const auto& c : cases) {
        log_limiter_t l;
        for (unsigned i = 0; i < log_limiter_t::lines_per_window; ++i)
            ASSERT_TRUE(l.admit(line, t));
        EXPECT_FALSE(l.admit(line, t + 0.1));
        EXPECT_EQ(l.admit(line, t + c.after), c.written) << c.after;
        // the summary of the old window is not lost to the new one
        EXPECT_EQ(l.take_summaries(t + c.after), c.summary) << c.after;
    }
}

TEST(TempFiles, LeftoversOfInterruptedSavesAreRemoved)
{
    hobrak_test::temp_dir_t dir;
    const std::pair<const char*, bool> files[] = {
        {"port1_misket.cfg.tmpAb12Cd", true},    // settings store
        {"port1_misket.cfg.secrets.tmp", true},  // secrets side file
        {"port_ids.tmp4242", true},              // server files
        {"port1_misket.cfg", false},
        {"port1_misket.cfg.secrets", false},
        {"notes.tmp", false},
        {"x.tmpAb12", false},
        {"data.tmp.txt", false},
        {".tmp123456", false},
    };
    for (const auto& f : files)
        std::ofstream(dir.path() + "/" + f.first) << "x";
    unsigned expected = 0;
    for (const auto& f : files)
        expected += f.second ? 1 : 0;
    EXPECT_EQ(remove_stale_temp_files(dir.path()), expected);
    for (const auto& f : files)
        EXPECT_EQ(std::ifstream(dir.path() + "/" + f.first).good(), !f.second) << f.first;
}
