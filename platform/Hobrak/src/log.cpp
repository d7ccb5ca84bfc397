#include "log.h"

#include <cstdio>
#include <ctime>
#include <sys/time.h>

namespace hobrak {

static log_level_t min_level = log_info;

void set_log_level(log_level_t level) { min_level = level; }

void log(log_level_t level, const char* fmt, ...)
{
    if (level < min_level)
        return;
    static const char* names[] = {"debug", "info", "warning", "error"};
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tm;
    localtime_r(&tv.tv_sec, &tm);
    char line[2048];
    int n = std::snprintf(line, sizeof line, "%02d:%02d:%02d.%03d Hobrak %s: ", tm.tm_hour, tm.tm_min,
                          tm.tm_sec, static_cast<int>(tv.tv_usec / 1000), names[level]);
    va_list ap;
    va_start(ap, fmt);
    if (n > 0 && static_cast<size_t>(n) < sizeof line)
        std::vsnprintf(line + n, sizeof line - static_cast<size_t>(n), fmt, ap);
    va_end(ap);
    std::fprintf(stderr, "%s\n", line);
}

} // namespace hobrak
