#ifndef DEVENGINE_INPUT_WATCHDOG_H
#define DEVENGINE_INPUT_WATCHDOG_H

// The input watchdog's test: the link is lost when one of the watched input
// kinds has never arrived or is older than the silence limit.

#include <initializer_list>
#include <map>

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

} // namespace devengine

#endif
