#ifndef HOBRAK_TEST_USER_VALUE_ORDERS_H
#define HOBRAK_TEST_USER_VALUE_ORDERS_H

// The orders of losses a value the user set and the receiver accepted
// must survive, as the parameter of an end-to-end test: the server killed
// 0.2 s after the receiver's acknowledgement, a power cycle with a query
// in flight, a loss during the replay, a receiver changed while the
// server was down. A fixture names one member per order
// (`kill_after_acknowledgement`, `power_cycle_with_query_in_flight`,
// `loss_during_replay`, `receiver_changed_while_down`); `run_order` calls
// the one of its parameter.

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace hobrak_test {

enum class order_t { kill_after_acknowledgement, power_cycle_with_query, loss_during_replay, changed_while_down };

inline const char* order_name(order_t o)
{
    switch (o) {
    case order_t::kill_after_acknowledgement:
        return "KillAfterTheAcknowledgement";
    case order_t::power_cycle_with_query:
        return "PowerCycleWithAQueryInFlight";
    case order_t::loss_during_replay:
        return "LossDuringTheReplay";
    case order_t::changed_while_down:
        return "ReceiverChangedWhileTheServerWasDown";
    }
    return "";
}

// Every order, and a case's name, for INSTANTIATE_TEST_SUITE_P.
inline auto all_orders()
{
    return ::testing::Values(order_t::kill_after_acknowledgement, order_t::power_cycle_with_query,
                             order_t::loss_during_replay, order_t::changed_while_down);
}
inline std::string order_case_name(const ::testing::TestParamInfo<order_t>& info) { return order_name(info.param); }

template <class Fixture, class... Args>
void run_order(Fixture& f, order_t o, Args&&... args)
{
    switch (o) {
    case order_t::kill_after_acknowledgement:
        return f.kill_after_acknowledgement(std::forward<Args>(args)...);
    case order_t::power_cycle_with_query:
        return f.power_cycle_with_query_in_flight(std::forward<Args>(args)...);
    case order_t::loss_during_replay:
        return f.loss_during_replay(std::forward<Args>(args)...);
    case order_t::changed_while_down:
        return f.receiver_changed_while_down(std::forward<Args>(args)...);
    }
}

} // namespace hobrak_test

#endif
