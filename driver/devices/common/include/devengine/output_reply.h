#ifndef DEVENGINE_OUTPUT_REPLY_H
#define DEVENGINE_OUTPUT_REPLY_H

// One line of the receiver's OUTPUT listing (a port, a message and its
// method), as the families read it: the method as the message set's
// number (the family's `output_methods`), and the monitor rate of an
// on-time interval.

#include <cmath>
#include <string>

namespace devengine {

// The monitor rate of an on-time interval: ceil(1 / interval). Only a
// positive interval of at most 100 outputs per second is a rate.
inline bool monitor_rate_of_interval(double interval, unsigned& hz)
{
    if (!(interval > 0.0) || interval < 0.01 - 1e-9)
        return false;
    hz = static_cast<unsigned>(std::ceil(1.0 / interval - 1e-9));
    return hz >= 1 && hz <= 100;
}

// The message set's number of the on-time method.
template <class Traits>
unsigned ontime_method()
{
    unsigned i = 0;
    for (const std::string* m : Traits::output_methods) {
        if (m == Traits::method_ontime)
            return i;
        ++i;
    }
    return i;
}

// The block of one listed message; false for a line that cannot be read
// (`none`: the port's NONE line, no method).
template <class Traits, class View, class Block>
bool read_output_block(const View& v, const std::string& name, bool none, Block& block)
{
    using method_t = decltype(block.method);
    block.msg = name;
    if (none)
        return true;
    std::string method;
    if (!v.get_method(method))
        return false;
    unsigned i = 0;
    for (const std::string* m : Traits::output_methods) {
        if (*m == method) {
            block.method = static_cast<method_t>(i);
            return m != Traits::method_ontime || v.get_interval(block.interval);
        }
        ++i;
    }
    return false;
}

} // namespace devengine

#endif
