#include "log.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <streambuf>
#include <sys/time.h>

namespace hobrak {

static log_level_t min_level = log_info;

void set_log_level(log_level_t level) { min_level = level; }

std::string escape_log_text(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string log_limiter_t::key_of(const std::string& text)
{
    // numbers (client ids, counts, sums) do not make a line different
    std::string key;
    key.reserve(text.size());
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        if (!digit)
            key += c;
        else if (key.empty() || key.back() != '#')
            key += '#';
    }
    return key;
}

bool log_limiter_t::admit(const std::string& text, double now)
{
    const std::string key = key_of(text);
    auto it = entries_.find(key);
    if (it != entries_.end() && window_over(it->second.start, now)) {
        close_windows(now);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        if (entries_.size() >= max_keys)
            close_windows(now);
        if (entries_.size() >= max_keys) {
            // the table stays bounded; the line is still counted
            if (overflow_ == 0)
                overflow_start_ = now;
            ++overflow_;
            return false;
        }
        it = entries_.emplace(key, entry_t{now, 0, 0, text}).first;
    }
    entry_t& e = it->second;
    if (e.written < lines_per_window) {
        ++e.written;
        return true;
    }
    ++e.held;
    return false;
}

void log_limiter_t::close_windows(double now)
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        const entry_t& e = it->second;
        if (!window_over(e.start, now)) {
            ++it;
            continue;
        }
        if (e.held > 0)
            closed_ += std::to_string(e.held) + " more like: " + e.sample + "\n";
        it = entries_.erase(it);
    }
    if (overflow_ > 0 && window_over(overflow_start_, now)) {
        closed_ += std::to_string(overflow_) + " further lines suppressed\n";
        overflow_ = 0;
    }
}

std::string log_limiter_t::take_summaries(double now)
{
    close_windows(now);
    std::string out;
    out.swap(closed_);
    return out;
}

namespace {

// Kept to the very end of the process (never destroyed): lines may still
// come while static objects go.
log_limiter_t& limiter()
{
    static log_limiter_t* l = new log_limiter_t;
    return *l;
}

double wall_seconds()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<double>(tv.tv_sec) + tv.tv_usec / 1e6;
}

const char* level_names[] = {"debug", "info", "warning", "error"};

void write_line(log_level_t level, const std::string& text)
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tm;
    localtime_r(&tv.tv_sec, &tm);
    std::fprintf(stderr, "%02d:%02d:%02d.%03d Hobrak %s: %s\n", tm.tm_hour, tm.tm_min, tm.tm_sec,
                 static_cast<int>(tv.tv_usec / 1000), level_names[level], escape_log_text(text).c_str());
}

void write_summaries(double now)
{
    std::string sums = limiter().take_summaries(now);
    for (std::size_t pos = 0; pos < sums.size();) {
        std::size_t nl = sums.find('\n', pos);
        write_line(log_warning, sums.substr(pos, nl - pos));
        pos = nl + 1;
    }
}

void log_text(log_level_t level, const std::string& text)
{
    if (level < min_level)
        return;
    double now = wall_seconds();
    write_summaries(now);
    if (limiter().admit(text, now))
        write_line(level, text);
}

// Collects what is written to std::cerr into lines for the log.
class driver_output_t : public std::streambuf {
protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        char ch = traits_type::to_char_type(c);
        if (ch == '\n') {
            emit();
        } else {
            line_ += ch;
            if (line_.size() >= 1024)
                emit();
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        for (std::streamsize i = 0; i < n; ++i)
            overflow(traits_type::to_int_type(s[i]));
        return n;
    }

private:
    void emit()
    {
        log_text(log_warning, "driver: " + line_);
        line_.clear();
    }
    std::string line_;
};

} // namespace

void log(log_level_t level, const char* fmt, ...)
{
    if (level < min_level)
        return;
    char line[2048];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    log_text(level, line);
}

void log_flush_repeats() { write_summaries(wall_seconds()); }

void capture_driver_output()
{
    // std::cerr is flushed once more after every static object is gone: its
    // buffer is never destroyed
    static driver_output_t* buf = new driver_output_t;
    std::cerr.rdbuf(buf);
}

} // namespace hobrak
