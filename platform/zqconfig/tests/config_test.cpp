#include "zqconfig/config.h"

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using zqconfig::config_t;

namespace {

struct tempDir_t {
    std::string path;
    tempDir_t()
    {
        std::string tmpl = ::testing::TempDir() + "zqconfig-XXXXXX";
        path = ::mkdtemp(tmpl.data());
    }
    ~tempDir_t() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

TEST(ZqConfig, RoundTripsAwkwardValuesThroughAFile)
{
    tempDir_t dir;
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "value"},
        {"empty", ""},
        {"newline", "first\nsecond=injected\n"},
        {"carriage", "a\r\nb"},
        {"equals", "a=b==c"},
        {"backslash", "C:\\path\\n"},
        {"utf8", "Grüße, 東京, ±0.5°"},
        {"leading_hash", "#not a comment"},
    };
    config_t out;
    for (const auto& c : cases)
        out.setValue(c.first, c.second);
    ASSERT_TRUE(out.write(dir.file("a.ini")));

    config_t in;
    ASSERT_TRUE(in.read(dir.file("a.ini")));
    EXPECT_EQ(in.size(), std::size(cases));
    for (const auto& c : cases) {
        std::string v;
        ASSERT_TRUE(in.getValue(c.first, v)) << c.first;
        EXPECT_EQ(v, c.second) << c.first;
    }
    // The injected text stayed inside its value.
    EXPECT_FALSE(in.contains("second"));
}

TEST(ZqConfig, KeysAreLowerCaseAndMissingKeysLeaveTheValue)
{
    config_t c;
    c.set("MW_Left", 12);
    EXPECT_EQ(c.keys(), std::vector<std::string>{"mw_left"});
    int v = 0;
    EXPECT_TRUE(c.get("mw_left", v));
    EXPECT_EQ(v, 12);
    int untouched = 77;
    EXPECT_FALSE(c.get("absent", untouched));
    EXPECT_EQ(untouched, 77);
    c.setValue("bad_int", "12abc");
    EXPECT_FALSE(c.get("bad_int", untouched));
    EXPECT_EQ(untouched, 77);
}

TEST(ZqConfig, TypedValuesEncodeLocaleFree)
{
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    (void)old;
    EXPECT_EQ(zqconfig::zqConfigEncode(1.5, 2), "1.50");
    EXPECT_EQ(zqconfig::zqConfigEncode(1234567890.126, 2), "1234567890.13");
    EXPECT_EQ(zqconfig::zqConfigEncode(true), "true");
    EXPECT_EQ(zqconfig::zqConfigEncode(-3), "-3");
    double d = 0;
    EXPECT_TRUE(zqconfig::zqConfigDecode("2.25", d));
    EXPECT_DOUBLE_EQ(d, 2.25);
    unsigned u = 5;
    EXPECT_FALSE(zqconfig::zqConfigDecode("-1", u));
    EXPECT_EQ(u, 5u);
    bool b = false;
    EXPECT_TRUE(zqconfig::zqConfigDecode("true", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(zqconfig::zqConfigDecode("yes", b));
    std::setlocale(LC_NUMERIC, "C");
}

TEST(ZqConfig, MalformedLineIsSkippedAndTheRestRead)
{
    tempDir_t dir;
    for (const char* bad : {"novalue", "a=b=c", "bad\\escape=1", "=empty_key", "x\\#=1"}) {
        std::ofstream(dir.file("bad.ini")) << "before=1\n" << bad << "\nafter=2\n";
        config_t c;
        c.setValue("dropped", "1");
        EXPECT_TRUE(c.read(dir.file("bad.ini"))) << bad;
        EXPECT_EQ(c.keys(), (std::vector<std::string>{"after", "before"})) << bad;
    }
    config_t c;
    c.setValue("kept", "1");
    EXPECT_FALSE(c.read(dir.file("does-not-exist.ini")));
    EXPECT_TRUE(c.contains("kept"));
}

TEST(ZqConfig, EveryKeyWrittenReadsBack)
{
    tempDir_t dir;
    const std::pair<std::string, std::string> cases[] = {
        {"#hash_first", "1"},
        {"##", "2"},
        {"mid#hash", "3"},
        {"\\#", "4"},
        {"=#", "5"},
        {" ", "6"},
    };
    config_t out;
    for (const auto& c : cases)
        out.setValue(c.first, c.second);
    out.setValue("", "refused");
    EXPECT_FALSE(out.contains(""));
    out.setValue("after_empty", "kept");
    ASSERT_TRUE(out.write(dir.file("keys.ini")));
    config_t in;
    ASSERT_TRUE(in.read(dir.file("keys.ini")));
    EXPECT_EQ(in.keys(), out.keys());
    for (const auto& c : cases) {
        std::string v;
        EXPECT_TRUE(in.getValue(c.first, v)) << c.first;
        EXPECT_EQ(v, c.second) << c.first;
    }
    // a file written by hand with an empty key loses that line only
    std::ofstream(dir.file("hand.ini")) << "=x\nkept=1\n";
    ASSERT_TRUE(in.read(dir.file("hand.ini")));
    EXPECT_EQ(in.keys(), std::vector<std::string>{"kept"});
}

TEST(ZqConfig, FailedWriteLeavesTheOldFile)
{
    tempDir_t dir;
    const std::string file = dir.file("keep.ini");
    config_t old;
    old.setValue("version", "old");
    ASSERT_TRUE(old.write(file));
    const std::string before = slurp(file);

    // The write runs in a child whose file-size limit is far below the new
    // contents, so writing the temporary file fails half-way (as a full disk
    // would, also for root).
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{64, 64};
        setrlimit(RLIMIT_FSIZE, &lim);
        config_t big;
        big.setValue("version", std::string(100000, 'x'));
        _exit(big.write(file) ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "write reported success";
    EXPECT_EQ(slurp(file), before);
    // no temporary file left behind
    EXPECT_EQ(std::system(("test $(ls '" + dir.path + "' | wc -l) -eq 1").c_str()), 0);
}

// A write killed half-way (the kernel ends the child the moment it passes
// its file size limit): the folder holds the old file and nothing else.
TEST(ZqConfig, KilledWriteLeavesNoTemporaryFile)
{
    tempDir_t dir;
    const std::string file = dir.file("keep.ini");
    config_t old;
    old.setValue("version", "old");
    ASSERT_TRUE(old.write(file));
    const std::string before = slurp(file);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit lim{64, 64};
        setrlimit(RLIMIT_FSIZE, &lim);
        config_t big;
        big.setValue("version", std::string(100000, 'x'));
        big.write(file);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not killed";
    EXPECT_EQ(slurp(file), before);
    EXPECT_EQ(std::system(("test \"$(ls -A '" + dir.path + "')\" = keep.ini").c_str()), 0);
}

TEST(ZqConfig, RandomLinesNeverBreakTheParser)
{
    std::mt19937 rng(7);
    const char alphabet[] = "ab=\\nr\r\n\x01\xff";
    for (int i = 0; i < 20000; ++i) {
        std::string line(rng() % 12, ' ');
        for (char& c : line)
            c = alphabet[rng() % (sizeof alphabet - 1)];
        std::string k, v;
        if (config_t::decodeLine(line, k, v)) {
            std::string k2, v2;
            ASSERT_TRUE(config_t::decodeLine(config_t::encodeLine(k, v), k2, v2));
            EXPECT_EQ(k2, k);
            EXPECT_EQ(v2, v);
        }
    }
}
