#ifndef DEVENGINE_ASKED_OUTPUTS_H
#define DEVENGINE_ASKED_OUTPUTS_H

// The outputs a driver asked the receiver for on its own port, held against
// the receiver's own listing of what it runs. A set-up whose bytes were lost
// (a noisy line, a second program on the port) leaves an output off while
// the other streams flow, and the watchdog, which waits for every stream to
// stop, never sets the link up again. So after each listing the outputs it
// lacks, or runs at another rate, are asked again: once a check, and only
// those. The checks of one episode are spaced out, one period at first and
// twice as long each time after (up to `max_pause` periods), so a receiver
// that cannot run an output is not asked every period for ever. The driver
// log says once per episode that outputs are asked again, and once that
// all run again.
//
// Keys are the family's names of an output ("ASC,GPGGA", "BIN,209"); they
// come from the driver's own set-up, never from the receiver, and at most
// `max_outputs` are kept.

#include "devengine/driver_log.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace devengine {

class asked_outputs_t {
public:
    struct output_t {
        std::string key;
        double rate;
    };

    static constexpr std::size_t max_outputs = 64;
    static constexpr unsigned max_pause = 32;

    // A new link: nothing asked yet, no episode under way.
    void clear()
    {
        asked_.clear();
        episode_ = false;
        pause_ = 1;
        next_ = 0.0;
    }

    // The driver asked for `key` at `rate`; a rate of 0 (or one that is no
    // number) turns the output off, so it is no longer expected.
    void ask(const std::string& key, double rate)
    {
        ++asks_;
        if (!(rate > 0.0) || !std::isfinite(rate)) {
            asked_.erase(key);
            return;
        }
        if (asked_.size() < max_outputs || asked_.count(key))
            asked_[key] = rate;
    }

    bool empty() const { return asked_.empty(); }
    // How many asks there were: a listing asked for before the last of
    // them may not show it yet, and is asked for again.
    unsigned long asks() const { return asks_; }

    // The asked outputs that the listing lacks: `running(key)` gives the
    // listed rate, 0 for an output that is not listed. A rate within a
    // thousandth of the one asked for counts as the same ("1" and "1.0").
    template <class Running>
    std::vector<output_t> missing(Running running) const
    {
        std::vector<output_t> out;
        for (const auto& [key, rate] : asked_) {
            const double listed = running(key);
            if (!(std::fabs(listed - rate) <= 1e-3 * rate))
                out.push_back({key, rate});
        }
        return out;
    }

    // Whether the next check of an episode is due at `now` (at once when
    // none is under way).
    bool due(double now) const { return !episode_ || now >= next_; }
    bool in_episode() const { return episode_; }

    // The outcome of a check at `now`: `lacking` as `missing` gave it. The
    // caller asks for those again; the next check of the episode waits
    // `period` seconds at first, twice as long each time after.
    void checked(const std::vector<output_t>& lacking, double now, double period, driver_log_t& log)
    {
        if (lacking.empty()) {
            if (episode_)
                log(log_info, "the receiver runs every output it was asked for again");
            episode_ = false;
            pause_ = 1;
            return;
        }
        if (!episode_) {
            std::string names;
            for (const output_t& o : lacking)
                names += (names.empty() ? "" : " ") + o.key;
            log(log_warning, "the receiver does not run " + std::to_string(lacking.size())
                                 + " output(s) it was asked for (" + names + "): asked again");
            episode_ = true;
            pause_ = 1;
        } else if (pause_ < max_pause) {
            pause_ *= 2;
        }
        next_ = now + period * pause_;
    }

private:
    std::map<std::string, double> asked_;
    unsigned long asks_ = 0;
    bool episode_ = false;
    unsigned pause_ = 1;
    double next_ = 0.0;
};

} // namespace devengine

#endif
