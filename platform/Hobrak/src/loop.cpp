#include "loop.h"

#include <glib-unix.h>
#include <sys/time.h>

namespace hobrak {

void fd_watch_t::start(int fd, GIOCondition cond, callback_t cb)
{
    stop();
    fd_ = fd;
    cond_ = cond;
    cb_ = std::move(cb);
    id_ = g_unix_fd_add(fd, cond, &fd_watch_t::dispatch, this);
}

void fd_watch_t::stop()
{
    if (id_ != 0) {
        g_source_remove(id_);
        id_ = 0;
    }
}

gboolean fd_watch_t::dispatch(gint, GIOCondition cond, gpointer self)
{
    auto* w = static_cast<fd_watch_t*>(self);
    // The callback may stop or restart the watch, or destroy its owner: run
    // a copy and touch nothing afterwards. A stopped source was removed
    // already, so the return value only matters for a live one.
    callback_t cb = w->cb_;
    cb(cond);
    return G_SOURCE_CONTINUE;
}

void timer_t::start(unsigned ms, callback_t cb)
{
    stop();
    cb_ = std::move(cb);
    id_ = g_timeout_add(ms, &timer_t::dispatch, this);
}

void timer_t::stop()
{
    if (id_ != 0) {
        g_source_remove(id_);
        id_ = 0;
    }
}

gboolean timer_t::dispatch(gpointer self)
{
    auto* t = static_cast<timer_t*>(self);
    guint id = t->id_;
    callback_t cb = t->cb_;
    // A callback that returns true may have destroyed the owner; one that
    // returns false must not have.
    if (cb())
        return G_SOURCE_CONTINUE;
    if (t->id_ == id)
        t->id_ = 0;   // this source ends by returning REMOVE
    return G_SOURCE_REMOVE;
}

double now_seconds()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6;
}

} // namespace hobrak
