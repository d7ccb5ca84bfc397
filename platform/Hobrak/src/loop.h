#ifndef HOBRAK_LOOP_H
#define HOBRAK_LOOP_H

// Small owners of GLib main-loop sources. Each removes its source when
// stopped or destroyed. A callback may stop or restart its own watch.

#include <glib.h>

#include <functional>

namespace hobrak {

class fd_watch_t {
public:
    using callback_t = std::function<void(GIOCondition)>;
    fd_watch_t() = default;
    fd_watch_t(const fd_watch_t&) = delete;
    fd_watch_t& operator=(const fd_watch_t&) = delete;
    ~fd_watch_t() { stop(); }

    void start(int fd, GIOCondition cond, callback_t cb);
    void stop();
    bool active() const { return id_ != 0; }
    int fd() const { return fd_; }
    GIOCondition condition() const { return cond_; }

private:
    static gboolean dispatch(gint fd, GIOCondition cond, gpointer self);
    guint id_ = 0;
    int fd_ = -1;
    GIOCondition cond_ = GIOCondition(0);
    callback_t cb_;
};

// Repeating timer; the callback returns false to stop.
class timer_t {
public:
    using callback_t = std::function<bool()>;
    timer_t() = default;
    timer_t(const timer_t&) = delete;
    timer_t& operator=(const timer_t&) = delete;
    ~timer_t() { stop(); }

    void start(unsigned ms, callback_t cb);
    void stop();
    bool active() const { return id_ != 0; }

private:
    static gboolean dispatch(gpointer self);
    guint id_ = 0;
    callback_t cb_;
};

// Seconds since the epoch as a double (arrival time stamps).
double now_seconds();

} // namespace hobrak

#endif
