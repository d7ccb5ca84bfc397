// The profile dump: a listing of all profiles goes into the file the
// application named, and every end of the dump is reported once.

#include "devengine/profile_dump.h"
#include "fake_family.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The dump takes its reply type and its close hook from a traits class, so the tests hand in a
// fake reply and a hook that only records the path it was given.
struct traits_t {
    using profile_dump_reply_t = fake::dump_reply_t;
    // Static because the hook has no object to write to; the list is therefore shared by every
    // dump and every test in the process, and the fixture's constructor empties it.
    static inline std::vector<std::string> closed;
    static void dump_closed(const std::string& path) { closed.push_back(path); }
};

using dump_t = devengine::profile_dump_t<traits_t>;

struct profile_dump_fixture : ::testing::Test {
    profile_dump_fixture()
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer of its
        // own, and each test gets a fresh directory.
        std::string tmpl = ::testing::TempDir() + "devengine_dumpXXXXXX";
        dir = mkdtemp(tmpl.data());
        path = dir + "/dump.bin";
        traits_t::closed.clear();
    }
    // This body runs before the dump member is destroyed, so a test that leaves its dump open has
    // the file unlinked while open, which POSIX allows. The file goes first because rmdir takes
    // only an empty directory.
    ~profile_dump_fixture() override
    {
        std::remove(path.c_str());
        rmdir(dir.c_str());
    }
    std::string contents() const
    {
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // A failed ASSERT_NE leaves only this helper; the test that called it carries on.
    void expect_reply(std::size_t i, const std::string& p, bool ok, const std::string& text) const
    {
        const auto* r = out.at<fake::dump_reply_t>(i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->path, p);
        EXPECT_EQ(r->ok, ok);
        EXPECT_EQ(r->message, text);
    }
    std::string dir, path;
    dump_t dump;
    fake::list_t out;
};

TEST_F(profile_dump_fixture, ListingOfAllProfilesIsWrittenAndReportedFinished)
{
    ASSERT_TRUE(dump.start(path, out));
    EXPECT_FALSE(dump.active());  // no listing yet
    // Bytes that come before the listing begins are dropped without a reply: the file later holds
    // the 2 + 3 bytes of "AB" and "CDE" and nothing of "early".
    dump.write("early", 5, out);
    dump.begin_listing("");
    EXPECT_TRUE(dump.active());
    dump.write("AB", 2, out);
    dump.write("CDE", 3, out);
    dump.end_listing(out);
    EXPECT_EQ(contents(), "ABCDE");
    ASSERT_EQ(out.size(), 1u);
    expect_reply(0, path, true, "Profile dump finished");
    EXPECT_EQ(traits_t::closed, std::vector<std::string>{path});
    EXPECT_FALSE(dump.file_open());
    EXPECT_FALSE(dump.listing());
    EXPECT_TRUE(dump.path().empty());
}

TEST_F(profile_dump_fixture, ListingOfOneNamedProfileLeavesTheDumpWaiting)
{
    ASSERT_TRUE(dump.start(path, out));
    dump.begin_listing("FIELD");
    EXPECT_FALSE(dump.active());
    // The dump is open but not active, so neither this frame nor the end of the listing touches
    // it: no reply, no bytes, and the file stays open.
    dump.write("XY", 2, out);
    dump.end_listing(out);
    EXPECT_EQ(out.size(), 0u);
    EXPECT_TRUE(dump.file_open());
    EXPECT_EQ(contents(), "");
}

TEST_F(profile_dump_fixture, RefusalsAndFailuresEachReportedOnce)
{
    // The two size limits hit different steps. 1048576 bytes against a limit of 4096 fail in the
    // write itself; 16 bytes against a limit of 8 are accepted by the write, and the error shows
    // only at the close.
    struct case_t {
        const char* name;
        std::string open_path;
        std::size_t write_size;  // 0: no write
        bool abort_after;
        rlim_t size_limit;  // the largest file this process may write (0: no limit)
        const char* text;
    } cases[] = {
        {"unopenable", "/nonexistent-dir/x/dump.bin", 0, false, 0, "Failed to open dump file"},
        {"not a regular file", "/dev/null", 0, false, 0, "Failed to open dump file"},
        {"write fails", "", 1 << 20, false, 4096, "Failed to write to dump file"},
        {"close fails", "", 16, false, 8, "Failed to close dump file"},
        {"re-initialised", "", 16, true, 0, "Dump failed; device re-initialized"},
    };
    // a write past the limit fails with EFBIG instead of a signal
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const std::string frame(1 << 20, 'x');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dump_t d;
        fake::list_t o;
        const std::string p = c.open_path.empty() ? path : c.open_path;
        if (c.size_limit) {
            rlimit low = old_limit;
            // Only the soft limit is lowered, since a process without privileges could not raise a
            // lowered hard limit again.
            low.rlim_cur = c.size_limit;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
        }
        // A refused start has already put its reply in the list, so the rest of the dump is
        // skipped for it.
        const bool opened = d.start(p, o);
        if (opened) {
            d.begin_listing("");
            if (c.write_size)
                d.write(frame.data(), c.write_size, o);
            if (c.abort_after)
                d.abort(o);
            else
                d.end_listing(o);
        }
        // The limit holds for the whole process, so it is lifted before the checks and before the
        // next start.
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old_limit), 0);
        // In the failed write's row end_listing still follows, and it must not add a second reply.
        ASSERT_EQ(o.size(), 1u);
        const auto* r = o.at<fake::dump_reply_t>(0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->path, p);
        EXPECT_FALSE(r->ok);
        EXPECT_EQ(r->message, c.text);
        EXPECT_FALSE(d.file_open());
        // after a failure a new dump may start
        if (opened) {
            EXPECT_TRUE(d.start(path, o));
        }
    }
    std::signal(SIGXFSZ, old_handler);
    // The hook runs for a finished dump only, so no failure may have left a path here.
    EXPECT_TRUE(traits_t::closed.empty());
}

// A receiver that stops answering: the dump fails once, its file (empty or
// partial) goes, and the next dump may start; without a dump nothing happens.
TEST_F(profile_dump_fixture, TimeOutFailsTheDumpAndRemovesItsFile)
{
    const struct {
        const char* name;
        bool listing;
        const char* frame;
    } cases[] = {
        {"no listing began", false, ""},
        {"listing stopped", true, "[DATUM]WGS84\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dump_t d;
        fake::list_t o;
        ASSERT_TRUE(d.start(path, o));
        if (c.listing) {
            d.begin_listing("");
            d.write(c.frame, std::strlen(c.frame), o);
        }
        d.time_out(o);
        ASSERT_EQ(o.size(), 1u);
        const auto* r = o.at<fake::dump_reply_t>(0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->path, path);
        EXPECT_FALSE(r->ok);
        EXPECT_EQ(r->message, "Dump failed: the receiver did not list its settings in time");
        EXPECT_FALSE(d.file_open());
        EXPECT_FALSE(d.listing());
        EXPECT_FALSE(std::ifstream(path).good());
        // The dump is already over, so a second time-out finds nothing to fail and the count stays
        // at 1.
        d.time_out(o);
        EXPECT_EQ(o.size(), 1u);
        EXPECT_TRUE(d.start(path, o));
        EXPECT_EQ(o.size(), 1u);
    }
    EXPECT_TRUE(traits_t::closed.empty());
}

TEST_F(profile_dump_fixture, SecondDumpIsRefusedWhileOneIsOpen)
{
    ASSERT_TRUE(dump.start(path, out));
    EXPECT_FALSE(dump.start(dir + "/other.bin", out));
    ASSERT_EQ(out.size(), 1u);
    // The refusal names the path that was asked for, while the open dump keeps its own.
    expect_reply(0, dir + "/other.bin", false, "Profile dump already in progress");
    EXPECT_EQ(dump.path(), path);
    // aborting without an open file reports nothing
    dump_t idle;
    idle.abort(out);
    EXPECT_EQ(out.size(), 1u);
}

} // namespace
