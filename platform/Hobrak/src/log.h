#ifndef HOBRAK_LOG_H
#define HOBRAK_LOG_H

// Diagnostics of the server: one line each on the standard error stream,
// prefixed with the wall-clock time and the level.

#include <cstdarg>

namespace hobrak {

enum log_level_t { log_debug = 0, log_info = 1, log_warning = 2, log_error = 3 };

void set_log_level(log_level_t level);
void log(log_level_t level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

} // namespace hobrak

#endif
