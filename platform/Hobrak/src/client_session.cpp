/*
 * Moves bytes between one client's socket and the server. Input runs from the watch through on_io
 * and read_some into the frame reader, and completed frames go to the frame callback. Output runs
 * through send into a queue that write_some drains, at once if the queue was empty, otherwise when
 * the socket turns writable. Failures and exceeded limits end in close, which sets fd_ to -1; code
 * that may have closed the session tests fd_ again before going on. Sessions given the same budget
 * share its totals, so a send on one can close another.
 */
#include "client_session.h"

#include "log.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace hobrak {

namespace {
double monotonic_seconds() { return static_cast<double>(g_get_monotonic_time()) / 1e6; }

// A client that closes its end leaves in one of three ways, as the kernel
// sees it: an end of stream, or, when the server's messages were still
// unread on its side or on their way, a reset to a read or a broken pipe to
// a write. All three are the client's normal going.
constexpr const char* left_text = "disconnected";
bool client_went(int err) { return err == ECONNRESET || err == EPIPE; }
}

// The session owns fd from here on: close or the destructor closes it. The budget must outlive the
// session, as the destructor still writes to it.
client_session_t::client_session_t(unsigned id, int fd, frame_cb_t on_frame, closed_cb_t on_closed,
                                   client_budget_t* budget, unsigned partial_ms, unsigned hello_ms)
    : id_(id), fd_(fd), on_frame_(std::move(on_frame)), on_closed_(std::move(on_closed)), budget_(budget),
      partial_ms_(partial_ms)
{
    if (budget_)
        budget_->sessions.insert(this);
    update_watch();
    hello_timer_.start(hello_ms, [this, hello_ms]() {
        close("no hello within " + std::to_string(hello_ms) + " ms");
        return false;
    });
}

void client_session_t::set_identified()
{
    identified_ = true;
    hello_s_ = monotonic_seconds();
    hello_timer_.stop();
}

void client_session_t::note_work()
{
    worked_ = true;
    last_work_s_ = monotonic_seconds();
}

// Meaningful only after set_identified: with no hello and no work noted, hello_s_ is 0 and the
// result is the clock's whole reading.
double client_session_t::quiet_seconds() const
{
    return monotonic_seconds() - (worked_ ? last_work_s_ : hello_s_);
}

double client_session_t::seconds_since_hello() const { return identified_ ? monotonic_seconds() - hello_s_ : 0; }

// Gives the resources back without calling on_closed_. The session must leave the budget's set,
// because send follows the pointers in it.
client_session_t::~client_session_t()
{
    watch_.stop();
    partial_timer_.stop();
    hello_timer_.stop();
    if (fd_ >= 0)
        ::close(fd_);
    release_queue();
    if (budget_) {
        budget_->in_used -= in_held_;
        budget_->sessions.erase(this);
    }
}

void client_session_t::account_input()
{
    std::size_t held = fd_ >= 0 ? reader_.buffered() : 0;
    // Swaps the old share for the new one: in_used 900 with 300 held before and 500 buffered now
    // becomes 1100.
    if (budget_)
        budget_->in_used = budget_->in_used - in_held_ + held;
    in_held_ = held;
}

void client_session_t::release_queue()
{
    if (budget_)
        budget_->out_used -= queued_;
    std::deque<std::vector<std::uint8_t>>().swap(out_);   // gives the memory back
    out_offset_ = 0;
    queued_ = 0;
}

bool client_session_t::note_bad_request()
{
    double now = now_seconds();
    // The window starts at its first bad request and does not slide. Within it 100 are let pass
    // and the 101st closes the client.
    if (bad_requests_ == 0 || now - bad_window_start_ > bad_request_window_s) {
        bad_window_start_ = now;
        bad_requests_ = 0;
    }
    if (++bad_requests_ <= max_bad_requests)
        return true;
    close("too many bad requests");
    return false;
}

// A frame that stays incomplete holds up to a whole frame's memory: it gets
// a time limit, restarted whenever a frame completes.
void client_session_t::update_partial_timer()
{
    if (fd_ < 0 || reader_.buffered() == 0) {
        partial_timer_.stop();
        return;
    }
    // A running timer is left alone, so more bytes of the same unfinished frame do not extend its
    // limit.
    if (partial_timer_.active())
        return;
    partial_timer_.start(partial_ms_, [this]() {
        close("frame left incomplete for " + std::to_string(partial_ms_) + " ms");
        return false;
    });
}

void client_session_t::update_watch()
{
    if (fd_ < 0)
        return;
    // Writability is watched only while output waits; an idle socket is nearly always writable and
    // would wake the loop without end.
    auto cond = GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR | (out_.empty() ? 0 : G_IO_OUT));
    if (watch_.active() && watch_.condition() == cond)
        return;
    watch_.start(fd_, cond, [this](GIOCondition c) { on_io(c); });
}

bool client_session_t::send(const std::vector<std::uint8_t>& bytes)
{
    if (fd_ < 0 || bytes.empty())
        return fd_ >= 0;
    if (queued_ + bytes.size() > max_queued) {
        close("client does not read its messages");
        return false;
    }
    if (budget_) {
        // drop the clients that hold the most until this frame fits
        while (budget_->out_used + bytes.size() > budget_->out_limit) {
            // With a limit of 100, 90 used and a frame of 20, queues of 60 and 30 lose the 60; 30
            // + 20 then fits. On a tie with the longest, this session is the one closed.
            client_session_t* largest = this;
            for (client_session_t* c : budget_->sessions)
                if (c->queued_ > largest->queued_)
                    largest = c;
            if (largest->queued_ == 0)
                break;   // the frame alone is larger than the budget left: send it
            // Closing releases a queue that is not empty, so out_used falls on each turn and the
            // loop ends.
            largest->close("client does not read its messages (server output budget spent)");
            if (largest == this)
                return false;
        }
        budget_->out_used += bytes.size();
    }
    out_.push_back(bytes);
    queued_ += bytes.size();
    // With earlier frames still queued, the socket was full; the new one waits its turn for
    // G_IO_OUT.
    if (out_.size() == 1)
        write_some();
    update_watch();
    return fd_ >= 0;
}

void client_session_t::on_io(GIOCondition cond)
{
    if (fd_ >= 0 && (cond & G_IO_OUT))
        write_some();
    if (fd_ >= 0 && (cond & (G_IO_IN | G_IO_HUP | G_IO_ERR)))
        read_some();
    if (fd_ >= 0)
        update_watch();
}

void client_session_t::read_some()
{
    std::uint8_t buf[65536];
    // At most 16 reads of 64 KiB, 1 MiB in all, so one busy client cannot hold up the others.
    for (int rounds = 0; rounds < 16 && fd_ >= 0; ++rounds) {
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && client_went(errno))) {
            close(left_text);
            return;
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                close(std::string("read error: ") + std::strerror(errno));
            return;
        }
        // Tested before feeding, with the new bytes counted in full even if they complete a frame.
        if (budget_ && budget_->in_used - in_held_ + reader_.buffered() + static_cast<std::size_t>(n)
                           > budget_->in_limit) {
            close("incomplete frames over the server's input budget");
            return;
        }
        reader_.feed(buf, static_cast<std::size_t>(n));
        // The frame callback may close this session, hence the test of fd_ before each next frame.
        while (fd_ >= 0) {
            auto f = reader_.next();
            if (!f)
                break;
            partial_timer_.stop();
            on_frame_(*this, *f);
        }
        update_partial_timer();
        account_input();
        if (fd_ >= 0 && !reader_.error().empty()) {
            log(log_error, "client %u: %s; closing it", id_, reader_.error().c_str());
            close(reader_.error());
            return;
        }
        // A short read means the socket was drained for now.
        if (static_cast<std::size_t>(n) < sizeof buf)
            return;
    }
}

void client_session_t::write_some()
{
    while (fd_ >= 0 && !out_.empty()) {
        auto& front = out_.front();
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which by
        // default ends the process.
        ssize_t n = ::send(fd_, front.data() + out_offset_, front.size() - out_offset_, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (client_went(errno))
                close(left_text);
            else if (errno != EAGAIN && errno != EWOULDBLOCK)
                close(std::string("write error: ") + std::strerror(errno));
            return;
        }
        out_offset_ += static_cast<std::size_t>(n);
        if (out_offset_ == front.size()) {
            // A frame counts in full until its last byte is sent, matching what send added.
            queued_ -= front.size();
            if (budget_)
                budget_->out_used -= front.size();
            out_.pop_front();
            out_offset_ = 0;
        }
    }
}

void client_session_t::close(const std::string& why)
{
    if (fd_ < 0)
        return;
    watch_.stop();
    partial_timer_.stop();
    hello_timer_.stop();
    ::close(fd_);
    fd_ = -1;
    release_queue();
    reader_ = vorn_wire::frame_reader_t();
    account_input();
    // Called last, so the callback finds open() false and the budget share given back.
    if (on_closed_)
        on_closed_(*this, why);
}

} // namespace hobrak
