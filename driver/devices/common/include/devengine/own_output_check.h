#ifndef DEVENGINE_OWN_OUTPUT_CHECK_H
#define DEVENGINE_OWN_OUTPUT_CHECK_H

// The outputs a maker family's driver asked of its own port, held against
// the receiver's OUTPUT listing of that port. The set-up goes out once per
// link-up, and the watchdog sets the link up again only when a watched
// stream stops: an output whose command was lost while those streams ran
// (a noisy line, a second program on the port) would stay off. So the
// driver asks for the listing of its own port, and an output the listing
// lacks (or runs by another method or at another interval) is asked again,
// once a listing that shows it missing, with the listing after it (when a
// listing is whole, and the log lines, are asked_outputs_t's). Once the
// listing has every output, the checks rest until the driver asks for an
// output otherwise.
//
// An output is kept under its method word and message name ("ONTIME,PVT1B")
// at a value: the interval for an on-time output, `on_event` for another
// method that runs it (on change), 0 for one that is off. One message is
// kept under one method, the last asked.
//
// The watched outputs (the streams whose silence has the watchdog set the
// link up again) are held against the listing with the rest, but a listing
// that lacks one is left to the watchdog: the receiver has lost them all
// (restarted, power cycled) and gets the whole set-up, and the stored
// settings, once they have been silent for the limit. Asked again here,
// they would hide the restart from the watchdog. The listing is asked for
// again each check meanwhile. Asking an output again as it is
// kept changes nothing (a query row that repeats its command until
// answered does not keep the listing from being held against the rest).

#include "devengine/asked_outputs.h"
#include "devengine/driver_log.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace devengine {

class own_output_check_t {
public:
    using output_t = asked_outputs_t::output_t;
    static constexpr double on_event = 1.0;

    enum class step_t {
        idle,        // nothing to do
        ask_listing, // ask for the own port's listing (then listing_asked)
        reask,       // ask again the outputs `lacking` names, then the listing
    };

    static std::string key(const std::string& method, const std::string& msg) { return method + "," + msg; }
    // The method word and message name of a key; false for a key of none.
    static bool split(const std::string& key, std::string& method, std::string& msg)
    {
        const std::size_t comma = key.find(',');
        if (comma == std::string::npos || comma == 0 || comma + 1 == key.size())
            return false;
        method = key.substr(0, comma);
        msg = key.substr(comma + 1);
        return true;
    }

    // A new link: nothing asked, no listing.
    void clear()
    {
        asked_.clear();
        kept_.clear();
        listed_.clear();
        settled_ = changes_;
    }

    // The driver asked its own port for `msg` by `method` at `value`.
    void ask(const std::string& msg, const std::string& method, double value)
    {
        const auto it = kept_.find(msg);
        if (it != kept_.end()) {
            if (value > 0.0 && it->second.method == method && it->second.value == value)
                return;
            asked_.ask(key(it->second.method, msg), 0.0);
            kept_.erase(it);
        } else if (!(value > 0.0)) {
            return;
        }
        ++changes_;
        if (value > 0.0 && kept_.size() < asked_outputs_t::max_outputs) {
            kept_[msg] = {method, value};
            asked_.ask(key(method, msg), value);
        }
    }
    bool expects(const std::string& msg) const { return kept_.count(msg) != 0; }
    // A message whose stream the watchdog watches.
    void watch(const std::string& msg)
    {
        if (watched_.size() < asked_outputs_t::max_outputs)
            watched_.insert(msg);
    }

    // The listing was asked for at `now`: the lines that follow replace
    // the last listing.
    void listing_asked(double now)
    {
        asked_.listing_asked(now);
        listed_.clear();
    }
    // A line of the own port's listing: `msg` runs by `method` at `value`
    // (0: not at all; the port's NONE line lists nothing).
    void listed(const std::string& msg, const std::string& method, double value)
    {
        asked_.listing_line();
        if (value > 0.0 && listed_.size() < asked_outputs_t::max_outputs)
            listed_[key(method, msg)] = value;
    }
    void listed_none() { listing_line(); }
    // A line of the listing that lists nothing the check can read.
    void listing_line() { asked_.listing_line(); }
    // The end of one input from the receiver (a line of the listing or
    // another): what closes the listing.
    void input_end() { asked_.input_end(); }

    // What the check does at `now`, `period` seconds after the last one:
    // a whole listing asked for after the last output is held against the
    // asked outputs (asked_outputs_t says when).
    step_t step(double now, double period, driver_log_t& log, std::vector<output_t>& lacking)
    {
        lacking.clear();
        if (asked_.empty() || (settled_ == changes_ && !asked_.in_episode()))
            return step_t::idle;
        switch (asked_.listing_step(now, period)) {
        case asked_outputs_t::listing_step_t::wait:
            return step_t::idle;
        case asked_outputs_t::listing_step_t::ask:
            return step_t::ask_listing;
        case asked_outputs_t::listing_step_t::hold:
            break;
        }
        lacking = asked_.missing([this](const std::string& k) {
            const auto it = listed_.find(k);
            return it == listed_.end() ? 0.0 : it->second;
        });
        for (const output_t& o : lacking) {
            std::string method, msg;
            if (split(o.key, method, msg) && watched_.count(msg)) {
                lacking.clear();  // the watchdog's: asked for again meanwhile
                return step_t::ask_listing;
            }
        }
        asked_.checked(lacking, log);
        if (!lacking.empty())
            return step_t::reask;
        settled_ = changes_;
        return step_t::idle;
    }

private:
    struct kept_t {
        std::string method;
        double value;
    };
    asked_outputs_t asked_;
    // the method and value each expected message was last asked by
    std::map<std::string, kept_t> kept_;
    std::map<std::string, double> listed_;
    std::set<std::string> watched_;
    // the changes of what is expected, and when a listing last had every
    // output (no check until the next)
    unsigned long changes_ = 0, settled_ = 0;
};

} // namespace devengine

#endif
