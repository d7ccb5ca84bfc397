/*
 * Exercises the library's own option scanner, whose state lives in globals such as optind and
 * optarg. args_t builds an argument vector and asks for a restart, after which each next call
 * returns one option letter, '?' for an error or -1 at the end. As the state is global, creating
 * another args_t abandons the scan of the one before. The last test checks that the process still
 * resolves these names to the C library.
 */
#include "zqcommon/portability.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace zp = zqportability;

namespace {
// Owns a writable argv for one scan and restarts the scanner.
class args_t
{
public:
    args_t(std::initializer_list<const char*> words)
        : args_t(std::vector<const char*>(words))
    {
    }
    explicit args_t(const std::vector<const char*>& words)
    {
        for (const char* w : words)
            m_words.emplace_back(w);
        // The pointers are taken in a second loop, once m_words has stopped growing; a
        // reallocation would move the strings and leave earlier pointers dangling.
        for (std::string& w : m_words)
            m_argv.push_back(&w[0]);
        // The vector ends with a null pointer like main's argv, and argc does not count it.
        m_argv.push_back(nullptr);
        // Zero asks the scanner to start afresh, dropping any position inside a word.
        zp::optind = 0;
    }
    // m_argv points into this object's own strings, so a copy would refer to another object's
    // words.
    args_t(const args_t&) = delete;
    args_t& operator=(const args_t&) = delete;
    int argc() const { return static_cast<int>(m_words.size()); }
    char* const* argv() { return m_argv.data(); }
    int next(const char* optstring) { return zp::getopt(argc(), argv(), optstring); }

private:
    std::vector<std::string> m_words;
    std::vector<char*> m_argv;
};
}

TEST(Getopt, GroupedOptions)
{
    args_t a{"prog", "-ab"};
    EXPECT_EQ(a.next("ab"), 'a');
    EXPECT_EQ(a.next("ab"), 'b');
    EXPECT_EQ(a.next("ab"), -1);
    EXPECT_EQ(zp::optind, 2);
    EXPECT_EQ(zp::opterr, 1);
}

TEST(Getopt, Arguments)
{
    args_t joined{"prog", "-ofile"};
    EXPECT_EQ(joined.next("o:"), 'o');
    EXPECT_STREQ(zp::optarg, "file");
    EXPECT_EQ(zp::optind, 2);

    args_t apart{"prog", "-o", "file", "rest"};
    EXPECT_EQ(apart.next("o:"), 'o');
    EXPECT_STREQ(zp::optarg, "file");
    EXPECT_EQ(zp::optind, 3);
    // "rest" is no option, so scanning stops there with optind still at 3 and optarg reset to
    // null.
    EXPECT_EQ(apart.next("o:"), -1);
    EXPECT_EQ(zp::optarg, nullptr);
    EXPECT_EQ(zp::optind, 3);
}

TEST(Getopt, ErrorsAreReported)
{
    // Each message starts with argv[0], and optopt holds the offending letter. ':' and '?' are
    // refused even when they occur in the option string.
    const struct {
        std::vector<const char*> words;
        const char* optstring;
        int optopt;
        std::string message;
    } cases[] = {
        {{"prog", "-o"}, "o:", 'o', "prog: option requires an argument -- o\n"},
        {{"prog", "-x"}, "ab", 'x', "prog: illegal option -- x\n"},
        {{"prog", "-:"}, "a:", ':', "prog: illegal option -- :\n"},
        {{"prog", "-?"}, "a?", '?', "prog: illegal option -- ?\n"},
    };
    for (const auto& c : cases) {
        args_t words(c.words);
        testing::internal::CaptureStderr();
        EXPECT_EQ(words.next(c.optstring), '?') << c.message;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(zp::optopt, c.optopt);
    }

    args_t quiet{"prog", "-x"};
    EXPECT_EQ(quiet.next("a"), '?'); // the first call switches messages on
    args_t again{"prog", "-y"};
    // Starting at 1 replaces the 0 set by args_t. A restart would switch opterr on again and print
    // the message.
    zp::optind = 1;
    zp::opterr = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(again.next("a"), '?');
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Getopt, EndOfOptions)
{
    args_t dashes{"prog", "--", "-a"};
    EXPECT_EQ(dashes.next("a"), -1);
    // "--" is consumed as the end marker, giving 2. A lone "-" or a plain word is an operand, so
    // optind stays on it at 1 and the later "-a" is not scanned.
    EXPECT_EQ(zp::optind, 2);

    args_t lone{"prog", "-", "-a"};
    EXPECT_EQ(lone.next("a"), -1);
    EXPECT_EQ(zp::optind, 1);

    args_t word{"prog", "file", "-a"};
    EXPECT_EQ(word.next("a"), -1);
    EXPECT_EQ(zp::optind, 1);
}

TEST(Getopt, RestartMidWordResetsPosition)
{
    args_t first{"prog", "-abc"};
    EXPECT_EQ(first.next("abc"), 'a');
    EXPECT_EQ(first.next("abc"), 'b');
    // Restart (optind = 0) on a different argv while inside "-abc".
    args_t second{"prog", "-wxyz"};
    // A position kept from "-abc", two letters in, would continue at 'y' instead of 'w'.
    EXPECT_EQ(second.next("wxyz"), 'w');
    EXPECT_EQ(second.next("wxyz"), 'x');
}

TEST(Getopt, DoesNotReplaceTheCLibraryScanner)
{
    // Loading the library must leave the process's getopt and its globals
    // to the C library.
    for (const char* name : {"getopt", "optind", "optarg", "opterr", "optopt"}) {
        // RTLD_DEFAULT searches in the normal symbol order, so this is the definition the process
        // itself uses; dladdr then names the file it came from.
        void* symbol = dlsym(RTLD_DEFAULT, name);
        ASSERT_NE(symbol, nullptr) << name;
        Dl_info info{};
        ASSERT_NE(dladdr(symbol, &info), 0) << name;
        EXPECT_EQ(std::strstr(info.dli_fname, "zqcommon"), nullptr) << name << " from " << info.dli_fname;
    }
}
