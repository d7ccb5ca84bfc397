#ifndef HOBRAK_CLIENT_SESSION_H
#define HOBRAK_CLIENT_SESSION_H

// One connected client of the local socket: splits the byte stream into
// frames, queues outgoing frames (bounded), and closes itself on a broken
// stream, a bad frame length, a frame left incomplete for too long or a
// client that stops reading. All clients share one memory budget: when the
// outgoing queues fill it, the client with the longest queue is dropped;
// a client whose incomplete frames would overrun the input part is dropped.

#include "loop.h"

#include "vorn-wire/frame.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace hobrak {

class client_session_t;

// The bytes all clients together may hold: queued for them (out) and
// received in incomplete frames (in).
struct client_budget_t {
    client_budget_t(std::size_t out, std::size_t in) : out_limit(out), in_limit(in) {}
    std::size_t out_limit;
    std::size_t in_limit;
    std::size_t out_used = 0;
    std::size_t in_used = 0;
    std::set<client_session_t*> sessions;
};

class client_session_t {
public:
    using frame_cb_t = std::function<void(client_session_t&, vorn_wire::frame_t&)>;
    using closed_cb_t = std::function<void(client_session_t&, const std::string& why)>;

    // Outgoing bytes a client may leave unread before it is dropped.
    static constexpr std::size_t max_queued = 32u * 1024u * 1024u;
    // How long a frame may stay incomplete, ms.
    static constexpr unsigned default_partial_ms = 5000;
    // How long a new connection may take to say hello, ms.
    static constexpr unsigned default_hello_ms = 5000;
    // Requests answered with an error within bad_request_window_s before
    // the client is dropped.
    static constexpr unsigned max_bad_requests = 100;
    static constexpr double bad_request_window_s = 10.0;

    client_session_t(unsigned id, int fd, frame_cb_t on_frame, closed_cb_t on_closed,
                     client_budget_t* budget = nullptr, unsigned partial_ms = default_partial_ms,
                     unsigned hello_ms = default_hello_ms);
    ~client_session_t();
    client_session_t(const client_session_t&) = delete;
    client_session_t& operator=(const client_session_t&) = delete;

    unsigned id() const { return id_; }
    bool open() const { return fd_ >= 0; }
    bool initialized() const { return initialized_; }
    void set_initialized() { initialized_ = true; }
    // A client that said hello; until then the connection is closed once
    // its time for the hello has passed.
    bool identified() const { return identified_; }
    void set_identified();
    // Said hello with the name of one of the suite's applications.
    bool claims_application() const { return claims_application_; }
    void set_claims_application(bool v) { claims_application_ = v; }
    // The requests the application makes at its start, once it has the
    // server's hello: the server's events, the almanacs, the rate-of-turn
    // sample size.
    enum start_step_t : unsigned { start_events = 1, start_almanacs = 2, start_rot_sample_size = 4 };
    void note_start_step(start_step_t step) { start_steps_ |= step; }
    // Claims an application's name and made all of its start-up requests:
    // the server takes it for the application.
    bool application() const
    {
        return claims_application_ && start_steps_ == (start_events | start_almanacs | start_rot_sample_size);
    }
    // A request beyond the hello and the request for the events: the
    // client's own work.
    void note_work();
    bool worked() const { return worked_; }
    // Seconds since the client's last work (its hello, before any).
    double quiet_seconds() const;
    // Seconds since its hello (0 before it).
    double seconds_since_hello() const;
    // Let in beyond the limit as an application, until it starts as the
    // application does.
    bool kept_place() const { return kept_place_; }
    void set_kept_place(bool v) { kept_place_ = v; }

    // Queues whole frames (already encoded); false when the client was
    // closed because its queue overflowed.
    bool send(const std::vector<std::uint8_t>& bytes);
    // Closes the connection and reports it once through closed_cb.
    void close(const std::string& why);
    // Counts a request answered with an error; closes the client (and
    // returns false) when it sent too many in a short time.
    bool note_bad_request();
    std::size_t queued() const { return queued_; }

private:
    void on_io(GIOCondition cond);
    void read_some();
    void write_some();
    void update_watch();
    void update_partial_timer();
    void release_queue();
    void account_input();

    unsigned id_;
    int fd_;
    bool initialized_ = false;
    bool identified_ = false;
    bool claims_application_ = false;
    unsigned start_steps_ = 0;
    bool worked_ = false;
    bool kept_place_ = false;
    double hello_s_ = 0;   // monotonic
    double last_work_s_ = 0;
    frame_cb_t on_frame_;
    closed_cb_t on_closed_;
    vorn_wire::frame_reader_t reader_;
    std::deque<std::vector<std::uint8_t>> out_;
    std::size_t out_offset_ = 0;
    std::size_t queued_ = 0;
    client_budget_t* budget_;
    std::size_t in_held_ = 0;   // incomplete-frame bytes counted in the budget
    unsigned partial_ms_;
    timer_t partial_timer_;
    timer_t hello_timer_;
    unsigned bad_requests_ = 0;
    double bad_window_start_ = 0;
    fd_watch_t watch_;
};

} // namespace hobrak

#endif
