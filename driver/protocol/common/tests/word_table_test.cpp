// The word table on its own: the frame names of the engine families (any
// case) and the Hemisphere reply words (exact) are looked up through it.

#include "rxp/word_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using rxp::word_case;

// Words at and around the eight-byte steps of the key, the empty word, one
// of the longest and one that holds a zero byte.
const std::vector<std::string>& stored_words()
{
    static const std::vector<std::string> words = {
        "",
        "A",
        "$>JSHOW",
        "EIGHT_88",
        "NINE_9999",
        "SIXTEEN_16161616",
        "SEVENTEEN_1717171",
        "TWENTY_FOUR_242424242424",
        std::string("Z\0Z", 3),
        "\xc1",
        "@[",
    };
    return words;
}

template <word_case C>
rxp::word_table_t<int, C> filled()
{
    rxp::word_table_t<int, C> t;
    const auto& words = stored_words();
    for (std::size_t i = 0; i < words.size(); ++i)
        t.add(words[i], static_cast<int>(i) + 1);
    return t;
}

int index_of(const std::string& word)
{
    const auto& words = stored_words();
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == word)
            return static_cast<int>(i) + 1;
    return 0;
}

struct lookup_t {
    std::string word;
    int exact;  // the value an exact table gives, 0: none
    int any;    // the value a table without case gives
};

// Each word looked up alone, through get and find, and in place inside a
// buffer that goes on past it with bytes of every kind (the bytes after the
// word are no part of it) or ends with it.
template <word_case C>
void expect_lookups(const std::vector<lookup_t>& cases)
{
    const auto t = filled<C>();
    for (const lookup_t& c : cases) {
        const int want = C == word_case::exact ? c.exact : c.any;
        const int* found = t.find(c.word);
        EXPECT_EQ(found ? *found : 0, want) << c.word;
        EXPECT_EQ(t.get(c.word), want) << c.word;
        for (char after : {'\0', 'X', 'x', ',', '\xff'}) {
            const std::string buf = c.word + std::string(32, after);
            EXPECT_EQ(t.get_in(buf.data(), c.word.size(), buf.size()), want) << c.word << " then " << int(after);
        }
        EXPECT_EQ(t.get_in(c.word.data(), c.word.size(), c.word.size()), want) << c.word;
    }
}

const std::vector<lookup_t>& lookups()
{
    const int empty = index_of(""), a = index_of("A"), jshow = index_of("$>JSHOW"), eight = index_of("EIGHT_88"),
              sixteen = index_of("SIXTEEN_16161616"), seventeen = index_of("SEVENTEEN_1717171"),
              longest = index_of("TWENTY_FOUR_242424242424"), zero = index_of(std::string("Z\0Z", 3));
    static const std::vector<lookup_t> cases = {
        // hits, and the same words in other cases
        {"", empty, empty},
        {"A", a, a},
        {"a", 0, a},
        {"$>JSHOW", jshow, jshow},
        {"$>jshow", 0, jshow},
        {"EIGHT_88", eight, eight},
        {"SIXTEEN_16161616", sixteen, sixteen},
        {"seventeen_1717171", 0, seventeen},
        {"TWENTY_FOUR_242424242424", longest, longest},
        {"twenty_four_242424242424", 0, longest},
        {std::string("Z\0Z", 3), zero, zero},
        {std::string("z\0z", 3), 0, zero},
        // one byte different: in the first, second and third eight bytes, by
        // the case bit of a byte that is no letter, past 0x7F
        {"B", 0, 0},
        {"$>JSHOX", 0, 0},
        {"$\x1eJSHOW", 0, 0},
        {"EIGHT_89", 0, 0},
        {"EIGHT\x7f" "88", 0, 0},
        {"SIXTEEN_16161617", 0, 0},
        {"SEVENTEEN_1717170", 0, 0},
        {"TWENTY_FOUR_242424242425", 0, 0},
        {"\xc1", index_of("\xc1"), index_of("\xc1")},
        {"\xe1", 0, 0},
        {"\x81", 0, 0},
        {"@[", index_of("@["), index_of("@[")},
        {"`[", 0, 0},  // the bytes next to the letters keep their case bit
        {"@{", 0, 0},
        {std::string("Z\0Y", 3), 0, 0},
        // a prefix of a word, a word and more, a zero byte appended
        {"$>JSHO", 0, 0},
        {"$>JSHOWS", 0, 0},
        {"SIXTEEN_1616161", 0, 0},
        {"SIXTEEN_16161616X", 0, 0},
        {std::string("A\0", 2), 0, 0},
        {std::string("Z", 1), 0, 0},
        // longer than any key
        {"TWENTY_FOUR_2424242424240", 0, 0},
        {std::string(200, 'A'), 0, 0},
    };
    return cases;
}

TEST(WordTable, ExactWordsOnly)
{
    expect_lookups<word_case::exact>(lookups());
}

TEST(WordTable, AnyCaseOfTheAsciiLetters)
{
    expect_lookups<word_case::any>(lookups());
}

// Words of zero bytes alone differ only in their length.
TEST(WordTable, ZeroBytesCountInTheLength)
{
    rxp::word_table_t<int> t;
    t.add("", 1);
    t.add(std::string(1, '\0'), 2);
    for (std::size_t n = 0; n <= rxp::word_table_t<int>::max_len; ++n) {
        const std::string word(n, '\0');
        const std::string buf(n + 32, '\0');
        const int want = n == 0 ? 1 : n == 1 ? 2 : 0;
        EXPECT_EQ(t.get(word), want) << n;
        EXPECT_EQ(t.get_in(buf.data(), n, buf.size()), want) << n;
    }
}

TEST(WordTable, EmptyTableFindsNothing)
{
    const rxp::word_table_t<int> t;
    EXPECT_EQ(t.find(""), nullptr);
    EXPECT_EQ(t.get("A"), 0);
    const std::string buf(40, 'A');
    EXPECT_EQ(t.get_in(buf.data(), 1, buf.size()), 0);
}

// Enough words to grow the table several times, each found with its last
// value.
TEST(WordTable, GrowsAndKeepsTheLastValue)
{
    rxp::word_table_t<int> t;
    std::vector<std::string> words;
    for (int i = 0; i < 300; ++i)
        words.push_back("$>W" + std::to_string(i * 7919));
    for (std::size_t i = 0; i < words.size(); ++i)
        t.add(words[i], static_cast<int>(i));
    t.add(words[3], -3);
    EXPECT_EQ(t.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int* v = t.find(words[i]);
        ASSERT_NE(v, nullptr) << words[i];
        EXPECT_EQ(*v, i == 3 ? -3 : static_cast<int>(i)) << words[i];
    }
    for (const char* miss : {"", "$", "$>W", "$>W1", "$>w0", "$>W7919 ", "$>W79190x"})
        EXPECT_EQ(t.find(miss), nullptr) << miss;
}

// A table without case keeps one entry for a word in any case: the last
// value given wins.
TEST(WordTable, AnyCaseWordsAreOneEntry)
{
    rxp::word_table_t<int, word_case::any> t;
    t.add("status", 1);
    t.add("STATUS", 2);
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t.get("Status"), 2);
}

TEST(WordTable, WordLongerThanAnyKeyIsRefused)
{
    rxp::word_table_t<int> t;
    t.add(std::string(rxp::word_table_t<int>::max_len, 'L'), 1);
    EXPECT_THROW(t.add(std::string(rxp::word_table_t<int>::max_len + 1, 'L'), 2), std::length_error);
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t.get(std::string(rxp::word_table_t<int>::max_len, 'L')), 1);
}

} // namespace
