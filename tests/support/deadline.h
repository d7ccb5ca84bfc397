#ifndef HOBRAK_TEST_DEADLINE_H
#define HOBRAK_TEST_DEADLINE_H

// Time-outs of the test clients: what is left of a deadline.

#include <chrono>

namespace hobrak_test {

using clock_type = std::chrono::steady_clock;

// Milliseconds to the deadline, 0 once it has passed.
inline int ms_left(clock_type::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace hobrak_test

#endif
