#ifndef DEVENGINE_DETACHED_WORKER_H
#define DEVENGINE_DETACHED_WORKER_H

// A worker thread the main loop never waits for. What it works on lives in
// a block it shares with its owner (std::shared_ptr), so the owner may stop
// caring and go at once - a cancel, a device unload, the server's exit -
// even while the worker is stuck in a read; the worker ends on its own when
// the read returns and the block goes with the last of the two.

#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

namespace devengine {

// Tests set it to have every start fail as on a system with no thread to
// give (test_access.h).
inline std::atomic<bool>& workers_refused()
{
    static std::atomic<bool> refused{false};
    return refused;
}

// Runs fn on a new detached thread; false when no thread can start.
template <class Fn>
bool launch_detached(Fn fn)
{
    if (workers_refused().load())
        return false;
    try {
        std::thread(std::move(fn)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace devengine

#endif
