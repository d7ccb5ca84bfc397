#ifndef DEVENGINE_BUSY_RULES_H
#define DEVENGINE_BUSY_RULES_H

// What becomes of an application request while a firmware update or web
// upload owns the port: taken at once (the query, the jobs' own requests),
// held and applied after the job (settings), or refused with a log line
// (one-off commands such as a restart or a halt, which must not run
// later, when nobody expects them any more). A family gives its rule as
// two lists of request types, and the key a held request waits under as
// its per-port request types.

#include <cstddef>

namespace devengine {

enum class busy_rule_t { apply, hold, refuse };

// The request types in `taken` apply, those in `refused` are refused,
// every other type is held.
template <std::size_t A, std::size_t R>
constexpr busy_rule_t busy_rule_of(unsigned type, const unsigned (&taken)[A], const unsigned (&refused)[R])
{
    for (unsigned t : taken)
        if (t == type)
            return busy_rule_t::apply;
    for (unsigned t : refused)
        if (t == type)
            return busy_rule_t::refuse;
    return busy_rule_t::hold;
}

// A request type kept once per port, with the way to its port.
template <class Request>
struct per_port_type_t {
    unsigned type;
    unsigned (*port)(const Request&);
};

// The port of a request of the family's message type Msg.
template <class Msg, class Request>
unsigned port_of(const Request& m)
{
    return static_cast<unsigned>(static_cast<const Msg&>(m).port);
}

// The key a held request waits under: the last request of each type is
// kept, and of each port for the per-port types; held requests are applied
// in key order, the per-port types first, in the order given (the order
// the receiver takes them), then the others under `other` (10000 and up:
// by type, or by the slot of what they name).
template <class Request, std::size_t N>
unsigned held_key_by_port(const Request& m, const per_port_type_t<Request> (&per_port)[N], unsigned other)
{
    for (std::size_t i = 0; i < N; ++i)
        if (m.type() == per_port[i].type)
            return 1000 * static_cast<unsigned>(i + 1) + per_port[i].port(m);
    return other;
}
template <class Request, std::size_t N>
unsigned held_key_by_port(const Request& m, const per_port_type_t<Request> (&per_port)[N])
{
    return held_key_by_port(m, per_port, 10000 + m.type());
}

} // namespace devengine

#endif
