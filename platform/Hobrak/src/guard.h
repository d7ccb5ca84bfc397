#ifndef HOBRAK_GUARD_H
#define HOBRAK_GUARD_H

// Every call into a driver goes through guarded(): an exception is logged
// with what was called and on which port, and the caller drops whatever the
// call produced. The server keeps running.

#include "log.h"

#include <exception>

namespace hobrak {

template <typename F>
bool guarded(const char* what, unsigned port_id, F&& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        log(log_error, "port %u: %s threw: %s; its messages are dropped", port_id, what, e.what());
    } catch (...) {
        log(log_error, "port %u: %s threw an unknown exception; its messages are dropped", port_id, what);
    }
    return false;
}

} // namespace hobrak

#endif
