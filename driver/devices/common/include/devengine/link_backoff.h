#ifndef DEVENGINE_LINK_BACKOFF_H
#define DEVENGINE_LINK_BACKOFF_H

// The pace of a step of the link set-up that keeps failing: the first
// tries follow one another as the driver's watchdog finds them failed;
// after `free_setups` of them in a row each next one waits twice as long
// as the last, up to `max_wait_ms`, and the log says so once. A success
// ends it: the next failure starts again from the first try.
// - link_backoff_t, by default: the set-ups of a receiver that answers
//   the driver but sends none of the streams the set-up asks for (a
//   watched stream that flows is the success);
// - ping_pace_t: the pings of a link that is not set up while the
//   receiver's streams flow (its answer is the success).

#include "devengine/driver_log.h"

#include <string>

namespace devengine {

class link_backoff_t {
public:
    static constexpr unsigned free_setups = 3;
    static constexpr unsigned first_wait_ms = 4000;  // before the driver's time scale
    static constexpr unsigned max_wait_ms = 60000;

    // The log's line: `failure` and the count of failed tries, then
    // `paced` ("... after 3 link set-ups: the set-up is asked less often").
    explicit link_backoff_t(const char* failure = "the receiver answers but sends no data after ",
                            const char* paced = " link set-ups: the set-up is asked less often")
        : failure_(failure), paced_(paced)
    {
    }

    // A try failed (a link came up and went silent without one watched
    // stream since): the time of the next try, `now` when it may go at
    // once. `scaled` turns a period into the driver's time scale.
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
            log(log_warning, failure_ + std::to_string(failed_) + paced_ + ", at most every "
                                 + std::to_string(max_wait_ms / 1000) + " s");
        }
        return retry_at_ = now + scaled(wait) / 1000.0;
    }
    // A try succeeded (a watched stream flowed): tries go at once again.
    void succeeded()
    {
        failed_ = 0;
        said_ = false;
        retry_at_ = 0;
    }
    // Whether a try may go at `now`.
    bool may_set_up(double now) const { return now >= retry_at_; }
    unsigned failed_setups() const { return failed_; }

private:
    std::string failure_, paced_;
    unsigned failed_ = 0;
    bool said_ = false;
    double retry_at_ = 0;
};

// The pings of a link that is not set up while the receiver's streams
// flow: the answer never came, most often because the line to the
// receiver is cut (a receiver wired one way). The caller asks once a
// watchdog period at most; a ping it may send counts as one more
// unanswered, and from the third in a row they wait as the set-ups do.
class ping_pace_t {
public:
    // Whether a ping may go at `now` (it then counts as sent).
    template <class Scale>
    bool may_ping(double now, const driver_log_t& log, Scale scaled)
    {
        if (!backoff_.may_set_up(now))
            return false;
        backoff_.failed(now, log, scaled);
        return true;
    }
    // The receiver answered: the next unanswered ping starts again.
    void answered() { backoff_.succeeded(); }

private:
    link_backoff_t backoff_{"the receiver's streams arrive but it has not answered ",
                            " pings (is the line to the receiver cut?): the ping is sent less often"};
};

} // namespace devengine

#endif
