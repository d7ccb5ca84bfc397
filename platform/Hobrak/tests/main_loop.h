#ifndef HOBRAK_TEST_MAIN_LOOP_H
#define HOBRAK_TEST_MAIN_LOOP_H

// Runs the default GLib main context for a while, as the server's loop
// would, so queued I/O and timeouts of the code under test happen.

#include <glib.h>

#include <chrono>

namespace hobrak_test {

inline void spin(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until)
        g_main_context_iteration(nullptr, FALSE);
}

} // namespace hobrak_test

#endif
