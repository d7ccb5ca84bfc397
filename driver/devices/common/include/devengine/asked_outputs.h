#ifndef DEVENGINE_ASKED_OUTPUTS_H
#define DEVENGINE_ASKED_OUTPUTS_H

// The outputs a driver asked the receiver for on its own port, held against
// the receiver's own listing of what it runs. A set-up whose bytes were lost
// (a noisy line, a second program on the port) leaves an output off while
// the other streams flow, and the watchdog, which waits for every stream to
// stop, never sets the link up again. So after each listing the outputs it
// lacks, or runs at another rate, are asked again: once a listing that
// shows them missing, and only those, with the next listing after them.
// The driver log says once per episode that outputs are asked again, and
// once that all run again.
//
// When a listing is whole, and whether it was asked for after the last ask
// of an output, is own_listing_t's rule: `listing_step` says what is next.
//
// Keys are the family's names of an output ("ASC,GPGGA", "BIN,209"); they
// come from the driver's own set-up, never from the receiver, and at most
// `max_outputs` are kept.

#include "devengine/driver_log.h"
#include "devengine/own_listing.h"

#include <cmath>
#include <cstddef>
#include <functional>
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

    // What the check does next with the listing.
    enum class listing_step_t {
        wait,  // a listing is coming, or not due yet
        ask,   // ask for the listing (then listing_asked)
        hold,  // a whole listing, asked for after the last ask: hold it
    };

    // A new link: nothing asked yet, no listing, no episode under way.
    void clear()
    {
        asked_.clear();
        episode_ = false;
        listing_.clear();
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

    bool in_episode() const { return episode_; }

    // The listing was asked for at `now`.
    void listing_asked(double now) { listing_.asked(now, asks_); }
    // The input being read is a line of the listing: true when the
    // listing was asked for (its close is to come).
    bool listing_line() { return listing_.line(); }
    // The end of one input, a line of the listing or another.
    void input_end() { listing_.input_end(); }
    // `f` runs each time the lines of a listing close, told whether the
    // listing is whole.
    void on_listing_close(std::function<void(bool whole)> f) { listing_.on_close(std::move(f)); }
    // At `now`, `period` seconds after the last check: hold the listing
    // once it closed whole, unless an output was asked after it was asked
    // for (it may not show that one yet: asked for again); ask for it when
    // none is coming, or none of its lines came in a period.
    listing_step_t listing_step(double now, double period)
    {
        unsigned long asks_at = 0;
        if (listing_.take(asks_at))
            return asks_at == asks_ ? listing_step_t::hold : listing_step_t::ask;
        return listing_.due(now, period) ? listing_step_t::ask : listing_step_t::wait;
    }

    // The outcome of holding a listing: `lacking` as `missing` gave it. The
    // caller asks for those again, and for the listing after them.
    void checked(const std::vector<output_t>& lacking, driver_log_t& log)
    {
        if (lacking.empty()) {
            if (episode_)
                log(log_info, "the receiver runs every output it was asked for again");
            episode_ = false;
            return;
        }
        if (episode_)
            return;
        std::string names;
        for (const output_t& o : lacking)
            names += (names.empty() ? "" : " ") + o.key;
        log(log_warning, "the receiver does not run " + std::to_string(lacking.size())
                             + " output(s) it was asked for (" + names + "): asked again");
        episode_ = true;
    }

private:
    std::map<std::string, double> asked_;
    unsigned long asks_ = 0;
    bool episode_ = false;
    own_listing_t listing_;
};

} // namespace devengine

#endif
