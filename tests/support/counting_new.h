#ifndef TESTS_SUPPORT_COUNTING_NEW_H
#define TESTS_SUPPORT_COUNTING_NEW_H

// Counts the calls of the global operator new in a program, for the tests
// and benchmarks that check how often a path allocates. It replaces the
// global operator new and delete, so exactly one source file of a program
// includes it; the count is read before and after the measured work.

#include <atomic>
#include <cstdlib>
#include <new>

namespace counting_new {
inline std::atomic<unsigned long> calls{0};
} // namespace counting_new

// The replacement hands out malloc memory and frees it with free; the
// compiler cannot see that the two belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    counting_new::calls.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

#endif
