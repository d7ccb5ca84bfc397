#ifndef DEVENGINE_INPUT_WATCHDOG_H
#define DEVENGINE_INPUT_WATCHDOG_H

// The input watchdog's tests and its silence. A family whose driver sets
// up its own streams watches each of them (input_lost: the link is lost
// when one watched kind has never arrived or is older than the silence
// limit); a family whose streams are the user's to choose watches them all
// (streams_lost: nothing but replies since the link came up, or for longer
// than the limit). Either way a silence on a link that was up raises "No
// communication" and is worth one line until a watched stream flows again
// (silence_t).

#include "devengine/driver_log.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

namespace devengine {

inline bool input_lost(const std::map<unsigned, double>& input_times, double now,
                       std::initializer_list<unsigned> kinds, double silence)
{
    for (unsigned k : kinds) {
        auto it = input_times.find(k);
        if (it == input_times.end() || now - it->second > silence)
            return true;
    }
    return false;
}

// True when no input of any kind but `replies` arrived in the last `silence`
// seconds, counting from `since` (when the link came up) at the earliest.
inline bool streams_lost(const std::map<unsigned, double>& input_times, double now, double since, unsigned replies,
                         double silence)
{
    double last = since;
    for (const auto& [kind, t] : input_times)
        if (kind != replies && t > last)
            last = t;
    return now - last > silence;
}

// When the watched input goes silent: the oldest of the kinds' last
// arrivals plus the limit. A kind that never arrived, or arrived before
// `since` (when the link came up), counts from `since`.
template <class Kinds>
double input_deadline(const std::map<unsigned, double>& input_times, const Kinds& kinds, double since, double silence)
{
    bool any = false;
    double oldest = since;
    for (unsigned k : kinds) {
        auto it = input_times.find(k);
        const double at = it == input_times.end() || it->second < since ? since : it->second;
        if (!any || at < oldest)
            oldest = at;
        any = true;
    }
    return oldest + silence;
}

// The same for a family that watches every stream but the replies: the
// last of them (not before `since`) plus the limit.
inline double streams_deadline(const std::map<unsigned, double>& input_times, double since, unsigned replies,
                               double silence)
{
    double last = since;
    for (const auto& [kind, t] : input_times)
        if (kind != replies && t > last)
            last = t;
    return last + silence;
}

// The watchdog's next check: on a link that is up, just after `deadline`
// when that comes before the regular period (a silence is seen when it
// passes the limit, not up to a period later), else after the period. A
// link that is not set up has no deadline: its next check (and with it the
// next ping) is a period away, whatever the streams do.
inline unsigned next_check_ms(bool up, double deadline, double now, unsigned period_ms)
{
    if (!up)
        return period_ms;
    const double left = (deadline - now) * 1000.0 + 1.0;
    if (!(left < period_ms))
        return period_ms;
    return left < 1.0 ? 1u : static_cast<unsigned>(left);
}

// The kinds of input one read carried: their arrival times are written
// once, at the read's end, not once a frame. Kinds from 32 up are written
// at once.
class input_seen_t {
public:
    void add(unsigned kind, std::map<unsigned, double>& input_times, double t)
    {
        if (kind < 32)
            kinds_ |= 1u << kind;
        else
            input_times[kind] = t;
    }
    // the kinds seen only, lowest first (a read carries a few)
    void stamp(std::map<unsigned, double>& input_times, double t) const
    {
        for (std::uint32_t left = kinds_; left; left &= left - 1)
            input_times[static_cast<unsigned>(__builtin_ctz(left))] = t;
    }

private:
    std::uint32_t kinds_ = 0;
};

// One silence of a link that was up: its first watchdog tick logs the
// restart, the later ones (the attempts to set the link up again) are
// quiet; "No communication" stays up, also through a link that comes up
// again meanwhile, until a watched stream flows.
class silence_t {
public:
    // The watched streams stopped on a link that was up.
    void begin(const driver_log_t& log, double limit_s)
    {
        if (silent_)
            return;
        silent_ = true;
        log(log_info, "no input for " + std::to_string(static_cast<unsigned>(limit_s * 1000))
                          + " ms: the link is set up again");
    }
    // A watched stream arrived: true when it ended a silence (the alarm may go).
    bool end()
    {
        const bool was = silent_;
        silent_ = false;
        return was;
    }
    // While silent, a link that comes up keeps the alarm.
    bool silent() const { return silent_; }

private:
    bool silent_ = false;
};

} // namespace devengine

#endif
