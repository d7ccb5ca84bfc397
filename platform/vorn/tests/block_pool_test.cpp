// The block pool behind messages, records and out-list nodes: blocks come
// back in their own size class only, a thread keeps a bounded number, and
// blocks may be freed on another thread or after a thread's cache is gone.

#include "vorn/block_pool.h"
#include "vorn/data_records.h"
#include "vorn/commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

// ASan, asked directly (gcc says so by __SANITIZE_ADDRESS__, clang by
// __has_feature), not through the pool's own test of it.
#if defined(__SANITIZE_ADDRESS__)
#define BLOCK_POOL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLOCK_POOL_TEST_ASAN 1
#endif
#endif
#if defined(BLOCK_POOL_TEST_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

using namespace vorn;

namespace {
// The blocks this thread keeps for requests of size bytes; none for a size
// past the largest block, which goes to the allocator and back.
std::size_t kept(std::size_t size)
{
    if (size > block_pool::max_block)
        return 0;
    block_pool::cache_t* cache = block_pool::this_thread_cache();
    return cache ? cache->kept(block_pool::class_of(size)) : 0;
}
} // namespace

TEST(BlockPool, FreedBlockIsReusedOnlyForItsSizeClass)
{
    struct case_t {
        std::size_t freed, asked;
        bool same_class;
    };
    const case_t cases[] = {
        {24, 24, true},  {24, 32, true},   {17, 30, true},  {32, 33, false},
        {48, 16, false}, {512, 500, true}, {64, 512, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freed << " then " << c.asked);
        ASSERT_LE(c.asked, block_pool::max_block);
        void* a = block_pool::allocate(c.freed);
        std::memset(a, 0xA5, c.freed);
        block_pool::deallocate(a, c.freed);
        void* b = block_pool::allocate(c.asked);
        // the whole request is writable whatever block comes back
        std::memset(b, 0x5A, c.asked);
        EXPECT_EQ(a == b, c.same_class);
        block_pool::deallocate(b, c.asked);
    }
}

TEST(BlockPool, EveryClassServesExactlyItsOwnSizes)
{
    // Each size up to the largest block lands in a class at least as large,
    // and the classes' sizes follow one another without a gap.
    for (std::size_t n = 1; n <= block_pool::max_block; ++n) {
        const std::size_t c = block_pool::class_of(n);
        ASSERT_LT(c, block_pool::class_count) << n;
        ASSERT_GE(block_pool::class_size(c), n) << n;
        ASSERT_TRUE(c == 0 || block_pool::class_size(c - 1) < n) << n;
    }
    // A block freed at a class's size is handed out again for the smallest
    // request of that class, and not for the first size past it.
    for (std::size_t c = 0; c < block_pool::class_count; ++c) {
        const std::size_t top = block_pool::class_size(c);
        const std::size_t smallest = c == 0 ? 1 : block_pool::class_size(c - 1) + 1;
        SCOPED_TRACE(top);
        EXPECT_GT(block_pool::class_limit(c), 0u);
        void* a = block_pool::allocate(top);
        std::memset(a, 0xA5, top);
        block_pool::deallocate(a, top);
        void* b = block_pool::allocate(smallest);
        EXPECT_EQ(a, b);
        std::memset(b, 0x5A, smallest);
        block_pool::deallocate(b, smallest);
        if (top < block_pool::max_block) {
            void* d = block_pool::allocate(top + 1);
            EXPECT_NE(a, d);
            std::memset(d, 0x3C, top + 1);
            block_pool::deallocate(d, top + 1);
        }
    }
}

// Under ASan a block kept in a free list is poisoned, so touching it after
// it was freed is reported as without the pool; handed out again, it is
// not.
#if defined(BLOCK_POOL_TEST_ASAN)
TEST(BlockPool, KeptBlocksArePoisonedUnderAsan)
{
    for (const std::size_t size : {std::size_t(16), std::size_t(40), block_pool::max_block}) {
        SCOPED_TRACE(size);
        void* a = block_pool::allocate(size);
        EXPECT_EQ(__asan_region_is_poisoned(a, size), nullptr);
        const std::size_t before = kept(size);
        block_pool::deallocate(a, size);
        ASSERT_EQ(kept(size), before + 1);
        EXPECT_TRUE(__asan_address_is_poisoned(a));
        void* b = block_pool::allocate(size);
        ASSERT_EQ(b, a);
        EXPECT_EQ(__asan_region_is_poisoned(b, size), nullptr);
        block_pool::deallocate(b, size);
    }
}
// The leak checker ignores pointers that lie in poisoned memory: the links
// of a free list must lie where it reads them, or every kept block after
// the first of a list is reported as lost (a fuzz run's leak check, made
// when an input allocated more than it freed, reported the commands of a
// link's set-up that an earlier input had given back).
namespace {
// Fills the free lists of a few classes with blocks no local variable
// names any more.
__attribute__((noinline)) void keep_blocks()
{
    for (const std::size_t size : {std::size_t(24), std::size_t(300), sizeof(cmd_device_write_t), block_pool::max_block}) {
        void* made[8];
        for (void*& p : made)
            p = block_pool::allocate(size);
        for (void*& p : made) {
            block_pool::deallocate(p, size);
            p = nullptr;
        }
        asm volatile("" : : "r"(made) : "memory");
    }
}
// Overwrites the stack below the caller, where keep_blocks' frames were.
__attribute__((noinline)) void clear_stack()
{
    volatile char bytes[16384];
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = 0;
}
} // namespace

TEST(BlockPool, KeptBlocksAreNoLeak)
{
    keep_blocks();
    clear_stack();
    EXPECT_GE(kept(sizeof(cmd_device_write_t)), 8u);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}
#endif

TEST(BlockPool, LargeBlocksAndNullPassThrough)
{
    const std::size_t big = block_pool::max_block + 1;
    const std::size_t largest = kept(block_pool::max_block), small = kept(24);
    void* p = block_pool::allocate(big);
    std::memset(p, 1, big);
    block_pool::deallocate(p, big);
    block_pool::deallocate(nullptr, 24);
    EXPECT_EQ(kept(block_pool::max_block), largest);
    EXPECT_EQ(kept(24), small);
}

TEST(BlockPool, KeepsAtMostItsLimitPerClass)
{
    const std::size_t size = 40;
    const std::size_t limit = block_pool::class_limit(block_pool::class_of(size));
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < limit * 3; ++i)
        blocks.push_back(block_pool::allocate(size));
    for (void* p : blocks)
        block_pool::deallocate(p, size);
    EXPECT_EQ(kept(size), limit);
}

TEST(BlockPool, BlocksFreedOnOtherThreadsAndAfterTheirCacheIsGone)
{
    std::vector<msg_t*> made;
    for (int i = 0; i < 200; ++i)
        made.push_back(new data_pos_t);
    // freed on a thread that then ends: its cache gives everything back
    std::thread([&] {
        for (msg_t* m : made)
            delete m;
    }).join();
    made.clear();

    // made on a thread that ends first, freed here
    std::thread([&] {
        for (int i = 0; i < 200; ++i)
            made.push_back(new data_sat_track_t(1));
    }).join();
    for (msg_t* m : made)
        delete m;

    // freed from a thread-local object destroyed after the thread's cache
    struct late_t {
        msg_t* m = nullptr;
        ~late_t() { delete m; }
    };
    std::thread([] {
        static thread_local late_t late;
        late_t& first = late;  // made before the cache, so destroyed after it
        first.m = new cmd_time_sync_t(1.0);
    }).join();
}

TEST(BlockPool, MessageDeletedThroughItsBaseReturnsItsOwnSize)
{
    // A record deleted through msg_t* must land in the class of the record's
    // own size; the next record of that kind takes the same block back.
    msg_t* track = new data_sat_track_t(2);
    void* block = track;
    const std::size_t before = kept(sizeof(data_sat_track_t));
    delete track;
    EXPECT_EQ(kept(sizeof(data_sat_track_t)), before + 1);
    auto* again = new data_sat_track_t(3);
    EXPECT_EQ(static_cast<void*>(again), block);
    again->sats.resize(40);
    delete again;
}

TEST(BlockPool, OutListNodesMoveBetweenLists)
{
    msg_list_t a, b;
    for (int i = 0; i < 10; ++i)
        a.push_back(new data_pos_t);
    b.push_back(new data_fom_t);
    b.append(a);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b.size(), 11u);
    msg_list_t c(std::move(b));
    EXPECT_EQ(c.size(), 11u);
    a = std::move(c);
    EXPECT_EQ(a.size(), 11u);
    a.clear_and_delete();
    EXPECT_TRUE(a.empty());
}

namespace {
struct counted_t : msg_t {
    explicit counted_t(int& deleted) : msg_t(CATEGORY_EVENT, 1), deleted(deleted) {}
    ~counted_t() override { ++deleted; }
    int& deleted;
};
} // namespace

TEST(BlockPool, ClearAndDeleteDeletesEveryElementOnceAndLeavesTheListUsable)
{
    for (int n : {0, 1, 2, 40}) {
        int deleted = 0;
        msg_list_t list;
        for (int i = 0; i < n; ++i)
            list.push_back(new counted_t(deleted));
        list.push_back(nullptr);  // a null pointer is no element
        EXPECT_EQ(list.size(), static_cast<std::size_t>(n));
        list.clear_and_delete();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(deleted, n);
        list.push_back(new counted_t(deleted));
        list.clear_and_delete();
        EXPECT_EQ(deleted, n + 1);
    }
}

TEST(BlockPool, SatelliteListsOfRecordsComeFromThePool)
{
    // A record's satellite list, made and freed with every frame, gives its
    // block back to the pool and the next list of its size takes it again;
    // a list too large for the pool's blocks goes to the allocator.
    struct case_t {
        const char* name;
        std::size_t sats;
        bool pooled;
    };
    const std::size_t sat_bytes = sizeof(data_sat_track_t::sat_info_t);
    const case_t cases[] = {
        {"one", 1, true},
        {"a system's", 12, true},
        // the forty satellites a binary block can list, all of one system
        {"a whole binary block's", 40, true},
        {"the largest block's", block_pool::max_block / sat_bytes, true},
        {"past the largest block", block_pool::max_block / sat_bytes + 1, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t track_bytes = c.sats * sizeof(data_sat_track_t::sat_info_t);
        ASSERT_EQ(track_bytes <= block_pool::max_block, c.pooled);
        std::size_t before = 0;
        {
            data_sat_track_t track(1);
            track.sats.reserve(c.sats);
            for (std::size_t i = 0; i < c.sats; ++i) {
                data_sat_track_t::sat_info_t s;
                s.id = static_cast<std::uint8_t>(i + 1);
                s.snr = 40.5f;
                track.sats.push_back(s);
            }
            data_sat_track_t copy(track);
            ASSERT_EQ(copy.sats.size(), c.sats);
            EXPECT_EQ(copy.sats.back().id, c.sats);
            EXPECT_EQ(copy.sats.back().snr, 40.5f);
            before = kept(track_bytes);
        }
        // both lists' blocks are back (or were never the pool's)
        EXPECT_EQ(kept(track_bytes), c.pooled ? before + 2 : before);
        data_sat_track_t next;
        next.sats.resize(c.sats);
        // the next list of its size takes one of them
        EXPECT_EQ(kept(track_bytes), c.pooled ? before + 1 : before);
    }
    data_sat_use_t use;
    use.sats.reserve(64);
    const std::size_t use_bytes = 64 * sizeof(data_sat_use_t::sat_info_t);
    const std::size_t before = kept(use_bytes);
    use.sats = {};
    use.sats.shrink_to_fit();
    EXPECT_EQ(kept(use_bytes), before + 1);
}
