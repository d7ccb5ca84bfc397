#ifndef DEVENGINE_LINK_BACKOFF_H
#define DEVENGINE_LINK_BACKOFF_H

// The pace of the link set-ups of a receiver that answers the driver but
// sends none of the streams the set-up asks for: the first set-ups follow
// one another as the watchdog finds them silent; after `free_setups` of
// them in a row each next one waits twice as long as the last, up to
// `max_wait_ms`, and the log says so once. A watched stream that flows
// ends it: the next silence starts again from the first set-up.

#include "devengine/driver_log.h"

#include <string>

namespace devengine {

class link_backoff_t {
public:
    static constexpr unsigned free_setups = 3;
    static constexpr unsigned first_wait_ms = 4000;  // before the driver's time scale
    static constexpr unsigned max_wait_ms = 60000;

    // A link came up and went silent without one watched stream since:
    // the time of the next set-up, `now` when it may go at once. `scaled`
    // turns a period into the driver's time scale.
    template <class Scale>
    double failed(double now, const driver_log_t& log, Scale scaled)
    {
        if (++failed_ < free_setups)
            return retry_at_ = now;
        unsigned wait = first_wait_ms;
        for (unsigned i = free_setups; i < failed_ && wait < max_wait_ms; ++i)
            wait *= 2;
        if (wait > max_wait_ms)
            wait = max_wait_ms;
        if (!said_) {
            said_ = true;
            log(log_warning, "the receiver answers but sends no data after " + std::to_string(failed_)
                                 + " link set-ups: the set-up is asked less often, at most every "
                                 + std::to_string(max_wait_ms / 1000) + " s");
        }
        return retry_at_ = now + scaled(wait) / 1000.0;
    }
    // A watched stream flowed: set-ups go at once again.
    void streams_flow()
    {
        failed_ = 0;
        said_ = false;
        retry_at_ = 0;
    }
    // Whether a set-up may go at `now`.
    bool may_set_up(double now) const { return now >= retry_at_; }
    unsigned failed_setups() const { return failed_; }

private:
    unsigned failed_ = 0;
    bool said_ = false;
    double retry_at_ = 0;
};

} // namespace devengine

#endif
