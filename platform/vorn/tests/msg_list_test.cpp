// The out-list's links, which lie inside its elements: appending, taking out,
// moving between lists and deleting, read forwards and backwards.

#include "vorn/msg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace vorn;

namespace {

struct tagged_t : msg_t {
    tagged_t(int tag, std::vector<int>& deleted) : msg_t(CATEGORY_EVENT, 1), tag(tag), deleted(deleted) {}
    ~tagged_t() override { deleted.push_back(tag); }
    int tag;
    std::vector<int>& deleted;
};

int tagOf(const msg_t* m) { return static_cast<const tagged_t*>(m)->tag; }

std::vector<int> forward(const msg_list_t& list)
{
    std::vector<int> tags;
    for (const msg_t* m : list)
        tags.push_back(tagOf(m));
    return tags;
}

std::vector<int> backward(const msg_list_t& list)
{
    std::vector<int> tags;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        tags.push_back(tagOf(*it));
    return tags;
}

// Appends one element whose destructor appends another to the same list.
struct appending_t : msg_t {
    appending_t(msg_list_t& list, std::vector<int>& deleted) : msg_t(CATEGORY_EVENT, 2), list(list), deleted(deleted) {}
    ~appending_t() override
    {
        deleted.push_back(-1);
        list.push_back(new tagged_t(99, deleted));
    }
    msg_list_t& list;
    std::vector<int>& deleted;
};

} // namespace

TEST(MsgList, AppendedNodesWorkWithTheWholeListInterface)
{
    std::vector<int> deleted;
    msg_list_t list;
    for (int tag = 1; tag <= 5; ++tag)
        list.push_back(new tagged_t(tag, deleted));
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(forward(list), (std::vector<int> {1, 2, 3, 4, 5}));
    EXPECT_EQ(backward(list), (std::vector<int> {5, 4, 3, 2, 1}));

    // Taken out in the middle and at the back, then deleted: the links of
    // the rest stay whole.
    auto third = std::next(list.begin(), 2);
    msg_t* const taken = *third;
    EXPECT_EQ(tagOf(*list.erase(third)), 4);
    delete taken;
    msg_t* const last = list.back();
    list.pop_back();
    delete last;
    list.push_front(new tagged_t(0, deleted));
    EXPECT_EQ(forward(list), (std::vector<int> {0, 1, 2, 4}));
    EXPECT_EQ(backward(list), (std::vector<int> {4, 2, 1, 0}));
    EXPECT_EQ(list.size(), 4u);

    msg_list_t other;
    other.push_back(new tagged_t(7, deleted));
    other.append(list);
    other.push_back(new tagged_t(8, deleted));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(forward(other), (std::vector<int> {7, 0, 1, 2, 4, 8}));
    EXPECT_EQ(backward(other), (std::vector<int> {8, 4, 2, 1, 0, 7}));
    EXPECT_EQ(other.size(), 6u);

    deleted.clear();
    other.clear_and_delete();
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(other.size(), 0u);
    EXPECT_EQ(deleted, (std::vector<int> {7, 0, 1, 2, 4, 8}));
    // Still usable, at both ends.
    other.push_back(new tagged_t(1, deleted));
    other.push_front(new tagged_t(0, deleted));
    EXPECT_EQ(forward(other), (std::vector<int> {0, 1}));
}

// Inserting in the middle, splicing a list into the middle of another and
// moving whole lists keep the links whole both ways; a copy of an element
// lies in no list and can be appended beside its original.
TEST(MsgList, InsertSpliceMoveAndCopy)
{
    std::vector<int> deleted;
    msg_list_t list;
    for (int tag : {1, 4})
        list.push_back(new tagged_t(tag, deleted));
    auto at = list.insert(std::next(list.begin()), new tagged_t(3, deleted));
    EXPECT_EQ(tagOf(*at), 3);
    list.insert(at, new tagged_t(2, deleted));
    msg_list_t middle;
    for (int tag : {20, 21})
        middle.push_back(new tagged_t(tag, deleted));
    list.splice(std::next(list.begin(), 2), middle);
    EXPECT_TRUE(middle.empty());
    EXPECT_EQ(middle.size(), 0u);
    EXPECT_EQ(forward(list), (std::vector<int> {1, 2, 20, 21, 3, 4}));
    EXPECT_EQ(backward(list), (std::vector<int> {4, 3, 21, 20, 2, 1}));
    EXPECT_EQ(list.size(), 6u);

    msg_list_t moved(std::move(list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(backward(moved), (std::vector<int> {4, 3, 21, 20, 2, 1}));
    msg_list_t assigned;
    assigned.push_back(new tagged_t(9, deleted));
    assigned = std::move(moved);
    EXPECT_EQ(deleted, (std::vector<int> {9}));
    EXPECT_EQ(forward(assigned), (std::vector<int> {1, 2, 20, 21, 3, 4}));
    EXPECT_EQ(assigned.size(), 6u);

    const tagged_t& original = *static_cast<const tagged_t*>(assigned.front());
    assigned.push_back(new tagged_t(original));
    EXPECT_EQ(forward(assigned), (std::vector<int> {1, 2, 20, 21, 3, 4, 1}));
    EXPECT_EQ(backward(assigned), (std::vector<int> {1, 4, 3, 21, 20, 2, 1}));
}

// Nodes kept by one emptying serve the next fillings, beyond what is kept
// too; a list destroyed with kept nodes gives them all back (the sanitizer
// build sees any lost).
TEST(MsgList, FilledAndEmptiedAgain)
{
    std::vector<int> deleted;
    msg_list_t list;
    for (int n : {3, 200, 1, 0, 150}) {
        for (int tag = 0; tag < n; ++tag)
            list.push_back(new tagged_t(tag, deleted));
        EXPECT_EQ(list.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(backward(list).size(), static_cast<std::size_t>(n));
        deleted.clear();
        list.clear_and_delete();
        ASSERT_EQ(deleted.size(), static_cast<std::size_t>(n));
        for (int tag = 0; tag < n; ++tag)
            EXPECT_EQ(deleted[static_cast<std::size_t>(tag)], tag);
    }
    list.push_back(new tagged_t(1, deleted));
}

TEST(MsgList, ClearAndDeleteAlsoDeletesWhatADestructorAppends)
{
    std::vector<int> deleted;
    msg_list_t list;
    list.push_back(new tagged_t(1, deleted));
    list.push_back(new appending_t(list, deleted));
    list.push_back(new tagged_t(2, deleted));
    list.clear_and_delete();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(deleted, (std::vector<int> {1, -1, 2, 99}));
}

// What is kept across clear_and_delete() points into deleted elements: an
// iterator read or stepped, an element read through a pointer taken from the
// list. The sanitizer build reports each use (the pool poisons the blocks
// it keeps; the links lie inside the elements): AddressSanitizer, or for a
// call on the element the undefined-behaviour check of its type, which
// reads the freed block first.
TEST(MsgListDeathTest, UseAfterClearIsReported)
{
#if !defined(VORN_POOL_ASAN)
    GTEST_SKIP() << "only the AddressSanitizer build sees a use after free";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct use_t {
        const char* name;
        void (*use)(msg_list_t::iterator kept, msg_t* front);
    };
    const use_t uses[] = {
        {"read the iterator", [](msg_list_t::iterator kept, msg_t*) {
             msg_t* volatile seen = *kept;
             (void)seen;
         }},
        {"step the iterator", [](msg_list_t::iterator kept, msg_t*) {
             ++kept;
             const void* volatile at = &kept;
             (void)at;
         }},
        {"read the element", [](msg_list_t::iterator, msg_t* front) {
             volatile std::uint32_t type = front->type();
             (void)type;
         }},
    };
    for (const use_t& u : uses) {
        SCOPED_TRACE(u.name);
        EXPECT_DEATH(
            {
                std::vector<int> deleted;
                msg_list_t list;
                list.push_back(new tagged_t(1, deleted));
                list.push_back(new tagged_t(2, deleted));
                const auto kept = list.begin();
                msg_t* const front = list.front();
                list.clear_and_delete();
                u.use(kept, front);
            },
            "AddressSanitizer|UndefinedBehaviorSanitizer");
    }
#endif
}
