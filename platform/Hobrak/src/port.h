#ifndef HOBRAK_PORT_H
#define HOBRAK_PORT_H

// The I/O side of one port: a file descriptor read on the main loop and a
// bounded queue of bytes to write. The transports (pseudo-terminal, serial
// device, TCP client, TCP server, UDP) derive from it; the server keeps the
// port's identity, device and lock apart from this object.

#include "loop.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace hobrak {

class port_t {
public:
    struct events_t {
        // bytes read and their arrival time
        std::function<void(const std::uint8_t*, std::size_t, double)> on_data;
        // the port opened or closed, or its link changed; the text says how
        std::function<void(bool open, const std::string& text)> on_status;
        // bytes were refused because the write queue was full
        std::function<void(std::size_t dropped)> on_overflow;
    };
    enum write_result_t { write_queued, write_full, write_not_open };
    using done_t = std::function<void(bool written)>;

    static constexpr std::size_t default_queue_limit = 64u * 1024u;

    explicit port_t(std::string label);
    virtual ~port_t();
    port_t(const port_t&) = delete;
    port_t& operator=(const port_t&) = delete;

    void set_events(events_t ev) { events_ = std::move(ev); }
    const std::string& label() const { return label_; }

    // Whether bytes can be written now.
    virtual bool writable() const { return fd_ >= 0; }
    bool io_active() const { return fd_ >= 0; }

    // Queues bytes; `done` (optional) is called once they have all been
    // handed to the operating system, or with false when they are dropped.
    // A chunk that does not fit in the queue is refused whole.
    write_result_t write(const std::uint8_t* data, std::size_t n, done_t done = {});
    std::size_t queued() const { return queued_; }
    void set_queue_limit(std::size_t limit) { limit_ = limit; }
    std::size_t queue_limit() const { return limit_; }

    // Calls `cb` once the queue is empty and the line has sent its bytes
    // (or after timeout_ms at the latest).
    void when_drained(std::function<void()> cb, unsigned timeout_ms = 3000);

    const std::string& status_text() const { return status_text_; }
    bool status_open() const { return status_open_; }

protected:
    // Starts reading and writing on fd (owned by the subclass).
    void start_io(int fd);
    // Stops the watch and drops the queue (callbacks get false).
    void stop_io();
    void report_status(bool open, const std::string& text);
    void deliver(const std::uint8_t* data, std::size_t n);

    // Bytes still in the line's own buffer (serial); 0 by default.
    virtual std::size_t line_pending() const { return 0; }
    // Writes one chunk; returns bytes taken or -1 with errno.
    virtual long raw_write(const std::uint8_t* data, std::size_t n);
    // Reads into buf; returns bytes, 0 at end, -1 with errno.
    virtual long raw_read(std::uint8_t* buf, std::size_t n);
    // The peer went away (end of stream, hang-up or I/O error).
    virtual void on_peer_gone(const std::string& why) = 0;
    // A chunk went out whole (UDP sends datagrams whole).
    virtual bool chunk_atomic() const { return false; }

    int fd_ = -1;

private:
    struct chunk_t {
        std::vector<std::uint8_t> bytes;
        std::size_t offset = 0;
        done_t done;
    };
    void on_io(GIOCondition cond);
    void flush();
    void update_watch();
    void check_drained();

    std::string label_;
    events_t events_;
    fd_watch_t watch_;
    std::deque<chunk_t> queue_;
    std::size_t queued_ = 0;
    std::size_t limit_ = default_queue_limit;
    std::vector<std::function<void()>> drain_waiters_;
    timer_t drain_timer_;
    double drain_deadline_ = 0;
    std::string status_text_;
    bool status_open_ = false;
};

} // namespace hobrak

#endif
