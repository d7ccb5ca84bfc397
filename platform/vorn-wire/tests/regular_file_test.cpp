// Files named by a user: only regular files are opened, and a read stops at
// its limit; a FIFO or a device never makes the caller wait or read for ever.

#include "vorn-wire/regular_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace vorn_wire;

namespace {

struct temp_folder_t {
    std::string path;
    temp_folder_t()
    {
        std::string tmpl = ::testing::TempDir() + "regular_file_test.XXXXXX";
        path = mkdtemp(tmpl.data()) ? tmpl : "";
    }
    ~temp_folder_t() { std::system(("rm -rf '" + path + "'").c_str()); }
};

} // namespace

TEST(RegularFile, OnlyRegularFilesAreReadUpToTheLimit)
{
    temp_folder_t dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string file = dir.path + "/settings.cfg", fifo = dir.path + "/fifo";
    std::ofstream(file) << "key=value\n";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    struct case_t {
        const char* name;
        std::string path;
        std::size_t limit;
        bool ok;
        std::string why;
    };
    const case_t cases[] = {
        {"regular file", file, 100, true, ""},
        {"regular file at the limit", file, 10, true, ""},
        {"larger than the limit", file, 9, false, "is larger than 9 bytes"},
        {"folder", dir.path, 100, false, "is a folder, not a file"},
        {"FIFO without a writer", fifo, 100, false, "is not a regular file"},
        {"endless device", "/dev/zero", 100, false, "is not a regular file"},
        {"missing", dir.path + "/none", 100, false, std::strerror(ENOENT)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        std::string out = "kept", why;
        EXPECT_EQ(read_regular_file(c.path, c.limit, out, why), c.ok);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(out, c.ok ? "key=value\n" : "kept");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST(RegularFile, WritingToAFifoOrADeviceIsRefused)
{
    temp_folder_t dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string fifo = dir.path + "/fifo", created = dir.path + "/new.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string why;
    EXPECT_EQ(open_regular_file(fifo, O_WRONLY | O_APPEND | O_CREAT, why), -1);
    EXPECT_EQ(why, "is not a regular file");
    EXPECT_EQ(open_regular_file("/dev/null", O_WRONLY | O_APPEND | O_CREAT, why), -1);
    EXPECT_EQ(why, "is not a regular file");
    std::uint64_t size = 1;
    const int fd = open_regular_file(created, O_WRONLY | O_CREAT | O_TRUNC, why, &size);
    ASSERT_GE(fd, 0) << why;
    EXPECT_EQ(size, 0u);
    struct stat st {};
    ASSERT_EQ(fstat(fd, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(write(fd, "x", 1), 1) << "the descriptor blocks as usual";
    close(fd);
}

TEST(RegularFile, StreamsOpenOnlyOnRegularFiles)
{
    temp_folder_t dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string fifo = dir.path + "/fifo", file = dir.path + "/package.bin";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string why;
    EXPECT_EQ(fopen_regular_file(fifo, O_RDONLY, "rb", why), nullptr);
    EXPECT_EQ(why, "is not a regular file");
    EXPECT_EQ(fopen_regular_file(dir.path, O_RDONLY, "rb", why), nullptr);
    EXPECT_EQ(why, "is a folder, not a file");

    std::FILE* out = fopen_regular_file(file, O_WRONLY | O_CREAT | O_TRUNC, "wb", why);
    ASSERT_NE(out, nullptr) << why;
    EXPECT_GE(std::fputs("abc", out), 0);
    std::fclose(out);
    std::uint64_t size = 0;
    std::FILE* in = fopen_regular_file(file, O_RDONLY, "rb", why, &size);
    ASSERT_NE(in, nullptr) << why;
    EXPECT_EQ(size, 3u);
    char buf[4] = {};
    EXPECT_EQ(std::fread(buf, 1, 3, in), 3u);
    EXPECT_STREQ(buf, "abc");
    std::fclose(in);
}
