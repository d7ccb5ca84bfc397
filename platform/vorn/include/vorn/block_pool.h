#ifndef VORN_BLOCK_POOL_H
#define VORN_BLOCK_POOL_H

// Small heap blocks kept for reuse. The receive path makes and frees a
// message, a record and a list node for every value it decodes; those
// blocks come back to a per-thread free list of their size class and are
// handed out again without a trip through the allocator.
//
// Every block is a plain allocation of its class's size, so it may be freed
// on any thread: a free list that is full gives the block back to the
// allocator, which bounds what a thread keeps. The lists live in the
// library `vorn-pool`, which libraries that use the core's types without
// linking the core link too.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

// Under AddressSanitizer (gcc says so by __SANITIZE_ADDRESS__, clang by
// __has_feature) the blocks kept in the free lists are poisoned, so a use
// after free is still reported.
#if defined(__SANITIZE_ADDRESS__)
#define VORN_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_POOL_ASAN 1
#endif
#endif

#if defined(VORN_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#define VORN_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define VORN_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define VORN_POOL_POISON(p, n) ((void)(p), (void)(n))
#define VORN_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace vorn {
namespace block_pool {

// Blocks up to small_max bytes come in steps of granule, the larger ones
// (a record's satellite list of a whole constellation) in steps of
// large_granule up to max_block.
constexpr std::size_t granule = 16;
constexpr std::size_t small_max = 512;
constexpr std::size_t large_granule = 256;
// Larger blocks go straight to the allocator.
constexpr std::size_t max_block = 2048;
constexpr std::size_t small_classes = small_max / granule;
constexpr std::size_t class_count = small_classes + (max_block - small_max) / large_granule;
// Bytes a thread keeps at most in one size class's free list.
constexpr std::size_t kept_bytes = 32 * 1024;

constexpr std::size_t class_of(std::size_t n)
{
    return n <= small_max ? (n == 0 ? 0 : (n - 1) / granule)
                          : small_classes + (n - small_max - 1) / large_granule;
}
constexpr std::size_t class_size(std::size_t c)
{
    return c < small_classes ? (c + 1) * granule : small_max + (c - small_classes + 1) * large_granule;
}
// Every class keeps at most kept_bytes, so a thread keeps at most
// class_count * kept_bytes in all.
constexpr std::size_t class_limit(std::size_t c) { return kept_bytes / class_size(c); }
static_assert(class_size(class_count - 1) == max_block && class_of(max_block) == class_count - 1,
              "the largest class holds max_block");
static_assert(class_limit(class_count - 1) > 0, "every class keeps some blocks");

// Where a kept block holds the link to the next one of its list. Under
// ASan the leak checker ignores pointers in poisoned memory: a link inside
// the poisoned block would hide every block after a list's first, and a
// leak check would report them lost. So there each block has one word more
// than its class, past the bytes ever handed out: the link lies there,
// readable while the block is kept and poisoned while it is in use.
#if defined(VORN_POOL_ASAN)
constexpr std::size_t link_room = sizeof(void*);
constexpr std::size_t link_offset(std::size_t c) { return class_size(c); }
#else
constexpr std::size_t link_room = 0;
constexpr std::size_t link_offset(std::size_t) { return 0; }
#endif
// What the allocator is asked for a block of class c.
constexpr std::size_t block_bytes(std::size_t c) { return class_size(c) + link_room; }

// One thread's free lists. Plain data, so that reaching it costs one
// thread-local access and no construction guard; a separate guard object
// gives the blocks back when the thread ends.
struct cache_t {
    void* heads[class_count];
    std::uint32_t counts[class_count];
    bool armed;  // the thread-end guard exists
    bool gone;   // the thread is ending: blocks go straight back

    static void** link(void* block, std::size_t c)
    {
        return reinterpret_cast<void**>(static_cast<char*>(block) + link_offset(c));
    }

    void* pop(std::size_t c)
    {
        void* n = heads[c];
        if (!n)
            return nullptr;
        VORN_POOL_UNPOISON(n, class_size(c));
        heads[c] = *link(n, c);
        // the link room (none without ASan) is out of bounds again
        VORN_POOL_POISON(static_cast<char*>(n) + class_size(c), link_room);
        --counts[c];
        return n;
    }

    bool push(std::size_t c, void* p)
    {
        if (gone || counts[c] >= class_limit(c))
            return false;
        VORN_POOL_UNPOISON(static_cast<char*>(p) + link_offset(c), sizeof(void*));
        *link(p, c) = heads[c];
        heads[c] = p;
        ++counts[c];
        VORN_POOL_POISON(p, class_size(c));
        return true;
    }

    std::size_t kept(std::size_t c) const { return counts[c]; }

    void drain()
    {
        for (std::size_t c = 0; c < class_count; ++c)
            while (void* p = pop(c))
                ::operator delete(p);
    }
};

// Reached on every allocation and free of the receive path. Defined once,
// in the small pool library that the core and the sentence library link,
// so every library of a process shares one set of lists per thread, and a
// plug-in loaded later reaches them at a fixed offset from the thread
// pointer without taking a static thread-local block of its own (those are
// few: a process that loads many plug-ins would run out of them).
#if defined(__GNUC__) && !defined(_WIN32)
#define VORN_POOL_TLS_MODEL __attribute__((tls_model("initial-exec")))
#define VORN_POOL_API __attribute__((visibility("default")))
#else
#define VORN_POOL_TLS_MODEL
#define VORN_POOL_API
#endif
extern thread_local cache_t thread_cache VORN_POOL_TLS_MODEL VORN_POOL_API;

inline cache_t* this_thread_cache() { return &thread_cache; }

// Made once per thread, on the first block it keeps: gives the thread's
// blocks back when it ends.
VORN_POOL_API void arm_thread_end();

// A block of at least n bytes.
inline void* allocate(std::size_t n)
{
    if (n > max_block)
        return ::operator new(n);
    const std::size_t c = class_of(n);
    cache_t& cache = thread_cache;
    void* p = cache.pop(c);
    if (!p)
        p = ::operator new(block_bytes(c));
    // bytes past the request stay out of bounds for the sanitizer
    VORN_POOL_POISON(static_cast<char*>(p) + n, block_bytes(c) - n);
    return p;
}

// Frees a block that allocate(n) gave, with the same n.
inline void deallocate(void* p, std::size_t n) noexcept
{
    if (!p)
        return;
    if (n > max_block) {
        ::operator delete(p);
        return;
    }
    const std::size_t c = class_of(n);
    VORN_POOL_UNPOISON(p, class_size(c));
    cache_t& cache = thread_cache;
    if (!cache.armed && !cache.gone)
        arm_thread_end();
    if (!cache.push(c, p))
        ::operator delete(p);
}

// Standard allocator over the pool (list nodes of the out-list).
template <typename T>
struct allocator_t {
    using value_type = T;
    allocator_t() noexcept = default;
    template <typename U>
    allocator_t(const allocator_t<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(block_pool::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { block_pool::deallocate(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const allocator_t<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const allocator_t<U>&) const noexcept
    {
        return false;
    }
};

} // namespace block_pool
} // namespace vorn

// Class-level allocation from the pool, for a polymorphic base with a
// virtual destructor: deleting any derived object hands back its own size.
#define VORN_POOLED_ALLOCATION                                                                     \
    static void* operator new(std::size_t n) { return ::vorn::block_pool::allocate(n); }          \
    static void* operator new(std::size_t, void* where) noexcept { return where; }                \
    static void operator delete(void* p, std::size_t n) noexcept                                  \
    {                                                                                              \
        ::vorn::block_pool::deallocate(p, n);                                                      \
    }                                                                                              \
    static void operator delete(void*, void*) noexcept {}

#endif
