#ifndef HOBRAK_LOG_H
#define HOBRAK_LOG_H

// Diagnostics of the server: one line each on the standard error stream,
// prefixed with the wall-clock time and the level.
//
// Control bytes in a line (outside text: client names, paths, driver
// messages) are written escaped (\n, \xNN), so no text can forge a line.
// Lines that repeat are limited: the same line (digits aside) is written at
// most a few times per window; the rest are counted and summarised once the
// window closes. No line is dropped uncounted: while the limiter's table is
// full, new lines are counted and summarised at the end of their window. Lines the drivers write to std::cerr come through here too
// (capture_driver_output).

#include <cstdarg>
#include <map>
#include <string>

namespace hobrak {

enum log_level_t { log_debug = 0, log_info = 1, log_warning = 2, log_error = 3 };

void set_log_level(log_level_t level);
void log(log_level_t level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Writes the summaries of windows that have closed (call it now and then).
void log_flush_repeats();
// Sends every line written to std::cerr (the drivers' diagnostics) through
// log() at warning level.
void capture_driver_output();

// Escapes control bytes and backslashes: "\n" becomes "\\n", byte 0x1b
// becomes "\\x1b".
std::string escape_log_text(const std::string& text);

// The repeat limit of the log, apart from the clock and the output.
class log_limiter_t {
public:
    static constexpr double window_s = 10.0;
    static constexpr unsigned lines_per_window = 5;
    static constexpr std::size_t max_keys = 256;

    // True when `text` is to be written at time `now` (seconds).
    bool admit(const std::string& text, double now);
    // Summaries of the windows that closed by `now`, one per line of text
    // that was held back ("<N> more like: <first text>"), then the lines
    // held back while the table was full ("<N> further lines suppressed").
    // Closed windows leave the table.
    std::string take_summaries(double now);

private:
    struct entry_t {
        double start = 0;
        unsigned written = 0;
        unsigned held = 0;
        std::string sample;
    };
    // A window is over after window_s, or when the clock went back.
    static bool window_over(double start, double now) { return now < start || now - start >= window_s; }
    static std::string key_of(const std::string& text);
    // Moves the summaries of the windows over by `now` to closed_ and
    // drops their entries.
    void close_windows(double now);
    std::map<std::string, entry_t> entries_;
    std::string closed_;         // summaries not yet taken
    unsigned overflow_ = 0;      // lines held back while the table was full
    double overflow_start_ = 0;  // the window of those
};

} // namespace hobrak

#endif
