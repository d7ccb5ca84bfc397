#ifndef HOBRAK_CLIENT_SESSION_H
#define HOBRAK_CLIENT_SESSION_H

// One connected client of the local socket: splits the byte stream into
// frames, queues outgoing frames (bounded), and closes itself on a broken
// stream, a bad frame length or a client that stops reading.

#include "loop.h"

#include "vorn-wire/frame.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace hobrak {

class client_session_t {
public:
    using frame_cb_t = std::function<void(client_session_t&, vorn_wire::frame_t&)>;
    using closed_cb_t = std::function<void(client_session_t&, const std::string& why)>;

    // Outgoing bytes a client may leave unread before it is dropped.
    static constexpr std::size_t max_queued = 64u * 1024u * 1024u;

    client_session_t(unsigned id, int fd, frame_cb_t on_frame, closed_cb_t on_closed);
    ~client_session_t();
    client_session_t(const client_session_t&) = delete;
    client_session_t& operator=(const client_session_t&) = delete;

    unsigned id() const { return id_; }
    bool open() const { return fd_ >= 0; }
    bool initialized() const { return initialized_; }
    void set_initialized() { initialized_ = true; }

    // Queues whole frames (already encoded); false when the client was
    // closed because its queue overflowed.
    bool send(const std::vector<std::uint8_t>& bytes);
    // Closes the connection and reports it once through closed_cb.
    void close(const std::string& why);

private:
    void on_io(GIOCondition cond);
    void read_some();
    void write_some();
    void update_watch();

    unsigned id_;
    int fd_;
    bool initialized_ = false;
    frame_cb_t on_frame_;
    closed_cb_t on_closed_;
    vorn_wire::frame_reader_t reader_;
    std::deque<std::vector<std::uint8_t>> out_;
    std::size_t out_offset_ = 0;
    std::size_t queued_ = 0;
    fd_watch_t watch_;
};

} // namespace hobrak

#endif
