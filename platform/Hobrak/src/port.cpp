/*
 * Moves bytes between a descriptor and the callbacks of the port's owner, driven by a main loop
 * watch. write() queues a chunk and tries to send it at once; what the descriptor will not take
 * waits until on_io() sees it writable again. Callbacks may call back into the port, so chunks and
 * waiters are taken out of their containers before they are called. Subclasses bring the
 * descriptor in with start_io() and take it out with stop_io().
 */
#include "port.h"

#include "log.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace hobrak {

port_t::port_t(std::string label) : label_(std::move(label)) {}

// Each unsent chunk still gets its done(false), but callbacks waiting in when_drained() are
// dropped without a call.
port_t::~port_t()
{
    watch_.stop();
    drain_timer_.stop();
    for (auto& c : queue_)
        if (c.done)
            c.done(false);
}

void port_t::start_io(int fd)
{
    fd_ = fd;
    update_watch();
}

void port_t::stop_io()
{
    watch_.stop();
    fd_ = -1;
    // The queue is emptied and the descriptor cleared before any callback runs, so a callback that
    // looks at the port finds it already stopped.
    auto dropped = std::move(queue_);
    queue_.clear();
    queued_ = 0;
    for (auto& c : dropped)
        if (c.done)
            c.done(false);
    check_drained();
}

void port_t::report_status(bool open, const std::string& text)
{
    status_open_ = open;
    status_text_ = text;
    if (events_.on_status)
        events_.on_status(open, text);
}

void port_t::deliver(const std::uint8_t* data, std::size_t n)
{
    if (events_.on_data)
        events_.on_data(data, n, now_seconds());
}

long port_t::raw_write(const std::uint8_t* data, std::size_t n)
{
    return static_cast<long>(::write(fd_, data, n));
}

long port_t::raw_read(std::uint8_t* buf, std::size_t n)
{
    return static_cast<long>(::read(fd_, buf, n));
}

// write_queued means only that the chunk was accepted: flush() runs before the return, so `done`
// may already have been called by then, with either result.
port_t::write_result_t port_t::write(const std::uint8_t* data, std::size_t n, done_t done)
{
    if (!writable())
        return write_not_open;
    if (n == 0) {
        if (done)
            done(true);
        return write_queued;
    }
    // A chunk may fill the queue exactly: with the default limit of 65536 and 65000 bytes queued,
    // 536 more fit and 537 are refused. A partly sent chunk counts with its full size until its
    // last byte is out.
    if (queued_ + n > limit_) {
        if (events_.on_overflow)
            events_.on_overflow(n);
        return write_full;
    }
    chunk_t c;
    c.bytes.assign(data, data + n);
    c.done = std::move(done);
    queue_.push_back(std::move(c));
    queued_ += n;
    flush();
    update_watch();
    return write_queued;
}

void port_t::update_watch()
{
    if (fd_ < 0)
        return;
    // Output is watched only while something is queued; an idle descriptor is nearly always
    // writable and would wake the loop without end.
    auto cond = GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR | (queue_.empty() ? 0 : G_IO_OUT));
    if (watch_.active() && watch_.condition() == cond && watch_.fd() == fd_)
        return;
    watch_.start(fd_, cond, [this](GIOCondition c) { on_io(c); });
}

void port_t::flush()
{
    while (fd_ >= 0 && !queue_.empty()) {
        chunk_t& c = queue_.front();
        long n = raw_write(c.bytes.data() + c.offset, c.bytes.size() - c.offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The chunk stays at the front with its offset, and the output watch brings flush()
            // back to it.
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)
                return;
            std::string why = std::string("write error: ") + std::strerror(errno);
            if (chunk_atomic()) {
                // a datagram that cannot go is dropped, the port lives on
                log(log_warning, "%s: %s", label_.c_str(), why.c_str());
                report_status(true, "Send error: " + std::string(std::strerror(errno)));
                done_t d = std::move(c.done);
                queued_ -= c.bytes.size();
                queue_.pop_front();
                if (d)
                    d(false);
                continue;
            }
            // Nothing may touch `c` after this call, as the subclass may stop the port and drop
            // the queue.
            on_peer_gone(why);
            return;
        }
        c.offset += static_cast<std::size_t>(n);
        if (chunk_atomic())
            c.offset = c.bytes.size();
        if (c.offset == c.bytes.size()) {
            // The callback is moved out and the chunk removed first, because `done` may call
            // write() and change the queue that `c` refers to.
            done_t d = std::move(c.done);
            queued_ -= c.bytes.size();
            queue_.pop_front();
            if (d)
                d(true);
        }
    }
    check_drained();
}

void port_t::on_io(GIOCondition cond)
{
    // The descriptor is tested again at each stage, since flush(), deliver() and on_peer_gone()
    // can all end with the port closed.
    if (fd_ >= 0 && (cond & G_IO_OUT))
        flush();
    if (fd_ >= 0 && (cond & (G_IO_IN | G_IO_HUP | G_IO_ERR))) {
        std::uint8_t buf[8192];
        // bounded rounds so one busy port cannot starve the others
        for (int rounds = 0; rounds < 8 && fd_ >= 0; ++rounds) {
            long n = raw_read(buf, sizeof buf);
            if (n > 0) {
                deliver(buf, static_cast<std::size_t>(n));
                // A short read suggests the input is used up; if more is there, the watch fires
                // again.
                if (static_cast<std::size_t>(n) < sizeof buf)
                    break;
                continue;
            }
            if (n == 0) {
                on_peer_gone("end of stream");
                break;
            }
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // A hang-up with nothing left to read would be signalled again and again, so it
                // ends the link here.
                if (cond & (G_IO_HUP | G_IO_ERR))
                    on_peer_gone("hang-up");
                break;
            }
            on_peer_gone(std::string("read error: ") + std::strerror(errno));
            break;
        }
    }
    if (fd_ >= 0)
        update_watch();
}

void port_t::when_drained(std::function<void()> cb, unsigned timeout_ms)
{
    drain_waiters_.push_back(std::move(cb));
    drain_deadline_ = now_seconds() + timeout_ms / 1000.0;
    // The timer polls every 10 ms because the line's own buffer gives no event when it runs empty.
    // It stops itself once nobody waits. All waiters share one deadline, which each call sets
    // anew, and `cb` may run before this method returns.
    if (!drain_timer_.active())
        drain_timer_.start(10, [this]() {
            check_drained();
            return !drain_waiters_.empty();
        });
    check_drained();
}

void port_t::check_drained()
{
    if (drain_waiters_.empty())
        return;
    bool empty = queue_.empty() && line_pending() == 0;
    if (!empty && now_seconds() < drain_deadline_)
        return;
    if (!empty)
        log(log_warning, "%s: %zu bytes still unsent after the drain time-out", label_.c_str(), queued_);
    // Moved out first, so a waiter may call when_drained() again without disturbing this loop.
    auto waiters = std::move(drain_waiters_);
    drain_waiters_.clear();
    for (auto& w : waiters)
        w();
}

} // namespace hobrak
