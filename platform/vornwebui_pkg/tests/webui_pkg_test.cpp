// The web-interface package reader on packages written by the writer, and
// on every way a package can be cut short or malformed.

#include "vorn/webui_pkg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using R = vorn::webui_pkg_reader_t;

// Owns a temporary file for one test and removes it on destruction.
struct temp_path_t {
    temp_path_t()
    {
        std::string tmpl = ::testing::TempDir() + "webpkg_XXXXXX";
        // mkstemp creates the file and replaces the XXXXXX in place, so the path is taken from the
        // buffer only afterwards.
        const int fd = mkstemp(tmpl.data());
        ::close(fd);
        path = tmpl;
    }
    ~temp_path_t() { std::remove(path.c_str()); }
    std::string bytes() const
    {
        // Binary mode keeps the bytes as they are, which matters because the cuts below count
        // bytes.
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void write(const std::string& b) const { std::ofstream(path, std::ios::binary | std::ios::trunc) << b; }
    std::string path;
};

// Returns void because the ASSERT macros need it. A failed one leaves this helper but not the test
// that called it.
void write_package(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files)
{
    vorn::webui_pkg_writer_t w;
    ASSERT_TRUE(w.open(path));
    for (const auto& f : files)
        ASSERT_TRUE(w.add_file(f.first, f.second.data(), static_cast<std::uint32_t>(f.second.size())));
    ASSERT_TRUE(w.finish());
}

// Reads a package whole: "F name size", "D size" per item, then "E" or "X".
std::string walk(const std::string& path, std::string* data = nullptr)
{
    R r;
    if (!r.open(path))
        return "open failed";
    std::string out;
    // The limit makes a reader that never reaches an end or an error return "no end" instead of
    // hanging the test.
    for (int guard = 0; guard < 100000; ++guard) {
        const int item = r.get_item();
        if (item == R::ITEM_FILE) {
            out += "F " + r.item_name() + " " + std::to_string(r.item_file_size()) + ";";
        } else if (item == R::ITEM_DATA) {
            EXPECT_LE(r.item_data_size(), R::max_block);
            EXPECT_GT(r.item_data_size(), 0u);
            out += "D" + std::to_string(r.item_data_size()) + ";";
            if (data)
                data->append(reinterpret_cast<const char*>(r.item_data()), r.item_data_size());
        } else {
            out += item == R::ITEM_END ? "E" : "X";
            // the end and an error stay where they are
            EXPECT_EQ(r.get_item(), item);
            return out;
        }
    }
    return "no end";
}

TEST(webui_pkg, FilesComeBackInOrderInBlocksThatFitOneFrame)
{
    temp_path_t t;
    const std::string big(2000, 'x'), small = "<html></html>";
    write_package(t.path, {{"index.html", small}, {"js/app.js", big}, {"empty.txt", ""}});
    std::string data;
    // The 2000-byte file arrives in three blocks, and the empty one shows its start but no data
    // item. The collected data must equal the contents joined in order.
    EXPECT_EQ(walk(t.path, &data), "F index.html 13;D13;F js/app.js 2000;D960;D960;D80;F empty.txt 0;E");
    EXPECT_EQ(data, small + big);
}

TEST(webui_pkg, EveryCutOrDamageIsAReadErrorNotAnEnd)
{
    temp_path_t t;
    write_package(t.path, {{"a.html", std::string(1500, 'a')}, {"b.css", "body{}"}});
    // The cuts start at 8, right after the signature, because anything shorter would already fail
    // to open. The longest cut drops just the end mark.
    const std::string whole = t.bytes();
    // every cut before the end mark ends in an error
    for (std::size_t n = 8; n < whole.size(); ++n) {
        t.write(whole.substr(0, n));
        const std::string w = walk(t.path);
        // Items before the cut still come out, so the last character is what counts. With 1000
        // data bytes left of the first file, the walk gives "F a.html 1500;D960;X".
        EXPECT_EQ(w.back(), 'X') << "cut at " << n << ": " << w;
    }
    // Built from pieces with explicit lengths because a string made from a plain literal stops at
    // the first NUL. The byte C9 followed by a zero is a name length of 201, one more than
    // max_name allows.
    struct case_t {
        const char* what;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"wrong signature", "VWEBPKG2E", "open failed"},
        {"empty file", "", "open failed"},
        {"unknown tag", std::string("VWEBPKG1") + "Z", "X"},
        {"name of length 0", std::string("VWEBPKG1") + "F" + std::string(2, '\0') + std::string(4, '\0') + "E", "X"},
        {"name too long", std::string("VWEBPKG1") + "F\xC9" + std::string(1, '\0') + std::string(201, 'n'), "X"},
        {"name with NUL", std::string("VWEBPKG1") + "F\x03" + std::string(1, '\0') + std::string("a\0b", 3)
                              + std::string(4, '\0') + "E", "X"},
        {"only the end", std::string("VWEBPKG1") + "E", "E"},
    };
    for (const auto& c : cases) {
        t.write(c.bytes);
        EXPECT_EQ(walk(t.path), c.expected) << c.what;
    }
}

TEST(webui_pkg, WriterRefusesNamesTheReaderWouldRefuse)
{
    // The reader's limits on names are checked here one by one: empty, one character too long, and
    // containing a NUL.
    temp_path_t t;
    vorn::webui_pkg_writer_t w;
    ASSERT_TRUE(w.open(t.path));
    EXPECT_FALSE(w.add_file("", "x", 1));
    EXPECT_FALSE(w.add_file(std::string(201, 'n'), "x", 1));
    // The explicit length keeps the NUL; without it the name would be just "a", which is accepted.
    EXPECT_FALSE(w.add_file(std::string("a\0b", 3), "x", 1));
}

} // namespace
