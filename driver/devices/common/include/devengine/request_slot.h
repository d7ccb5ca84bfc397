#ifndef DEVENGINE_REQUEST_SLOT_H
#define DEVENGINE_REQUEST_SLOT_H

// The slot of a request that names what it changes (a port, a correction
// source, an interface): one per type and name, so that requests for two
// ports never take each other's place, whether they wait for an update
// (held_requests.h) or are open until the receiver decides them (user_requests.h).
// A family's held_key lists its named types here.

#include <vorn/msg.h>

#include <type_traits>

namespace devengine {

namespace slot_detail {
template <class M, class = void>
struct has_port : std::false_type {};
template <class M>
struct has_port<M, std::void_t<decltype(M::port)>> : std::true_type {};
template <class M, class = void>
struct has_corr : std::false_type {};
template <class M>
struct has_corr<M, std::void_t<decltype(M::corr)>> : std::true_type {};
template <class M, class = void>
struct has_source : std::false_type {};
template <class M>
struct has_source<M, std::void_t<decltype(M::source)>> : std::true_type {};

template <class M>
unsigned named(const M& m)
{
    if constexpr (has_port<M>::value)
        return static_cast<unsigned>(m.port);
    else if constexpr (has_corr<M>::value)
        return static_cast<unsigned>(m.corr);
    else
        return static_cast<unsigned>(m.source);
}
} // namespace slot_detail

// Slots from `base` on, in the order of the types: a request of one of the
// types `Named` by what it names, any other by its type alone.
template <class... Named>
unsigned named_slot(const vorn::msg_t& m, unsigned base)
{
    static_assert(((slot_detail::has_port<Named>::value || slot_detail::has_corr<Named>::value
                    || slot_detail::has_source<Named>::value) && ...),
                  "a named request names a port, a correction source or an interface");
    unsigned name = 256;
    ((m.type() == static_cast<unsigned>(Named::id)
          ? (void)(name = slot_detail::named(static_cast<const Named&>(m)) & 0xffu)
          : (void)0),
     ...);
    return base + m.type() * 512 + name;
}

} // namespace devengine

#endif
