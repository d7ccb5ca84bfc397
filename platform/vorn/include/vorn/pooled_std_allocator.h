#ifndef VORN_POOLED_STD_ALLOCATOR_H
#define VORN_POOLED_STD_ALLOCATOR_H

// std::allocator of an element type of the core's own, taken from the block
// pool (block_pool.h). The lists inside records made for every frame (the
// satellites of a frame) then cost no trip through the allocator, while
// their type stays std::vector<T>, as every user of the records spells it.
//
// The standard lets a program specialise a standard class template for a
// type of its own when the specialisation meets the template's requirements:
// std_allocator_t is std::allocator's interface as of C++17 over the pool.
// The specialisation must be seen before any use of std::vector<T>, so it
// stands right after T's definition:
//
//     struct sat_t { ... };
//     } // namespace vorn
//     VORN_POOLED_STD_ALLOCATOR(vorn::sat_t)

#include "vorn/block_pool.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace vorn {
namespace block_pool {

template <typename T>
struct std_allocator_t : allocator_t<T> {
    using value_type = T;
    using pointer = T*;
    using const_pointer = const T*;
    using reference = T&;
    using const_reference = const T&;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using propagate_on_container_move_assignment = std::true_type;
    using is_always_equal = std::true_type;
    template <typename U>
    struct rebind {
        using other = std::allocator<U>;
    };

    using allocator_t<T>::allocate;
    T* allocate(std::size_t n, const void*) { return allocate(n); }
    std::size_t max_size() const noexcept { return std::numeric_limits<std::size_t>::max() / sizeof(T); }
    template <typename U, typename... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <typename U>
    void destroy(U* p)
    {
        p->~U();
    }
    T* address(T& x) const noexcept { return std::addressof(x); }
    const T* address(const T& x) const noexcept { return std::addressof(x); }
};

} // namespace block_pool
} // namespace vorn

#define VORN_POOLED_STD_ALLOCATOR(T)                                                               \
    namespace std {                                                                                \
    template <>                                                                                    \
    class allocator<T> : public ::vorn::block_pool::std_allocator_t<T> {                          \
    public:                                                                                        \
        allocator() noexcept = default;                                                            \
        allocator(const allocator&) noexcept = default;                                            \
        allocator& operator=(const allocator&) noexcept = default;                                 \
        template <typename U>                                                                      \
        allocator(const allocator<U>&) noexcept                                                    \
        {                                                                                          \
        }                                                                                          \
    };                                                                                             \
    }

#endif
