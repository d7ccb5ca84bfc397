// The out-list takes what is appended to it without any memory of its own:
// with every allocation failing, an element appended at either end lies in
// the list and is deleted with it, nothing is thrown and nothing lost. The
// global operator new of this program fails on request; the pool's kept
// blocks are given back first, so that any block would be asked of it.

#include "vorn/block_pool.h"
#include "vorn/msg.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<bool> failing{false};
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (failing.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace vorn;

namespace {

struct tagged_t : msg_t {
    tagged_t(int tag, std::vector<int>& deleted) : msg_t(CATEGORY_EVENT, 1), tag(tag), deleted(deleted) {}
    ~tagged_t() override { deleted.push_back(tag); }
    int tag;
    std::vector<int>& deleted;
};

// Appends m to list, at the back or the front, with every allocation failing.
bool appendWithoutMemory(msg_list_t& list, msg_t* m, bool atFront)
{
    block_pool::this_thread_cache()->drain();
    failing = true;
    bool thrown = false;
    try {
        if (atFront)
            list.push_front(m);
        else
            list.push_back(m);
    } catch (const std::bad_alloc&) {
        thrown = true;
    }
    failing = false;
    return thrown;
}

} // namespace

TEST(MsgListAlloc, AppendingTakesNoMemory)
{
    for (bool atFront : {false, true}) {
        SCOPED_TRACE(atFront ? "push_front" : "push_back");
        std::vector<int> deleted;
        deleted.reserve(8);
        msg_list_t list;
        list.push_back(new tagged_t(1, deleted));
        msg_t* const m = new tagged_t(2, deleted);
        EXPECT_FALSE(appendWithoutMemory(list, m, atFront));
        EXPECT_TRUE(deleted.empty());
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(atFront ? list.front() : list.back(), m);
        list.push_back(new tagged_t(3, deleted));
        EXPECT_EQ(list.size(), 3u);
        list.clear_and_delete();
        EXPECT_EQ(deleted, atFront ? (std::vector<int> {2, 1, 3}) : (std::vector<int> {1, 2, 3}));
    }
}
