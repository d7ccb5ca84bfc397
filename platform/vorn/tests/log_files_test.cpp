// Log file names per new-file mode, rollover, and the clean-up that only
// ever deletes the logger's own old files in the log folder.

#include "vorn/log_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <fstream>

namespace {

// 2024-03-05 23:59:58 UTC
constexpr double t0 = 1709683198.0;

struct temp_folder_t {
    temp_folder_t()
    {
        std::string tmpl = ::testing::TempDir() + "log_files_testXXXXXX";
        path = mkdtemp(tmpl.data());
    }
    ~temp_folder_t() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string path;
};

void touch(const std::string& path, double mtime)
{
    { std::ofstream(path) << "x"; }
    struct utimbuf t;
    t.actime = t.modtime = static_cast<time_t>(mtime);
    utime(path.c_str(), &t);
}

bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

} // namespace

TEST(LogFiles, StampAndRolloverPerMode)
{
    struct case_t {
        int mode;
        const char* stem_at_t0;
        bool rolls_after_two_seconds;   // t0 + 2 s is the next day
    };
    const case_t cases[] = {
        {vorn::LOG_NEW_FILE_DAILY, "/d/base_20240305", true},
        {vorn::LOG_NEW_FILE_HOURLY, "/d/base_20240305_23", true},
        {vorn::LOG_NEW_FILE_EACH_START, "/d/base_20240305_235958", false},
        {vorn::LOG_NEW_FILE_NEVER, "/d/base", false},
        {42, "/d/base", false},   // unknown: one fixed file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        double now = t0;
        vorn::log_files_t files([&] { return now; });
        files.start(c.mode, "/d/", "base", 0);
        EXPECT_EQ(files.stem(), c.stem_at_t0);
        EXPECT_FALSE(files.roll());
        now = t0 + 2;
        EXPECT_EQ(files.roll(), c.rolls_after_two_seconds);
        EXPECT_FALSE(files.roll());
    }
    EXPECT_EQ(vorn::log_files_t::stamp(vorn::LOG_NEW_FILE_HOURLY, t0 + 2), "20240306_00");
}

TEST(LogFiles, CleanDeletesOnlyOwnOldFilesInTheLogFolder)
{
    temp_folder_t tmp;
    const std::string logs = tmp.path + "/logs";
    const std::string other = tmp.path + "/other";
    mkdir(logs.c_str(), 0700);
    mkdir(other.c_str(), 0700);
    const std::string ledger = tmp.path + "/ledger";
    const double now = 2e9;
    const double day = 86400;

    struct file_t {
        std::string path;
        double age_days;
        bool noted;
        bool kept_open;
        bool survives;
    };
    const std::vector<file_t> files = {
        {logs + "/a_old.log", 3, true, false, false},
        {logs + "/a_young.log", 0.5, true, false, true},
        {logs + "/a_open.log", 3, true, true, true},
        {logs + "/foreign.log", 3, false, false, true},
        {other + "/a_old.log", 3, true, false, true},   // noted, but another folder
    };
    {
        vorn::log_files_t lf([&] { return now; });
        lf.set_ledger(ledger);
        lf.start(vorn::LOG_NEW_FILE_DAILY, other, "a", 0);
        for (auto& f : files) {
            touch(f.path, now - f.age_days * day);
            if (f.noted)
                lf.note(f.path);
        }
    }
    // a new logger (a restarted server) reads the ledger
    vorn::log_files_t lf([&] { return now; });
    lf.set_ledger(ledger);
    lf.start(vorn::LOG_NEW_FILE_DAILY, logs + "/", "a", 1 * 86400);
    std::vector<std::string> keep;
    for (auto& f : files)
        if (f.kept_open)
            keep.push_back(f.path);
    auto deleted = lf.clean(keep);
    for (auto& f : files)
        EXPECT_EQ(exists(f.path), f.survives) << f.path;
    EXPECT_EQ(deleted, std::vector<std::string>{logs + "/a_old.log"});

    // age 0 keeps everything; a vanished file is forgotten, not an error
    unlink((logs + "/a_young.log").c_str());
    lf.start(vorn::LOG_NEW_FILE_DAILY, logs, "a", 0);
    EXPECT_TRUE(lf.clean({}).empty());
    EXPECT_EQ(std::count(lf.noted().begin(), lf.noted().end(), logs + "/a_young.log"), 0);
    EXPECT_TRUE(exists(logs + "/a_open.log"));

    // a noted path that is now a folder is never touched
    const std::string dir_now = logs + "/a_dir.log";
    mkdir(dir_now.c_str(), 0700);
    lf.note(dir_now);
    lf.start(vorn::LOG_NEW_FILE_DAILY, logs, "a", 1);
    lf.clean({});
    EXPECT_TRUE(exists(dir_now));
}
