#ifndef HOBRAK_TEST_RECEIVER_EMULATOR_H
#define HOBRAK_TEST_RECEIVER_EMULATOR_H

// Plays a receiver on the far end of a port: opens the slave of the
// server's pseudo-terminal, or a loopback TCP connection, writes scripted
// byte streams, records every byte it receives and answers scripted
// commands (when a byte pattern arrives, a reply is written).

#include <string>
#include <vector>

namespace hobrak_test {

class receiver_emulator_t {
public:
    struct reply_rule_t {
        std::string match;   // bytes that trigger the reply
        std::string reply;   // bytes written back
    };
    // One step of a script (see parse_script).
    struct step_t {
        enum kind_t { send, expect, reply, sleep, close } kind;
        std::string text;
        std::string extra;   // reply: the answer
        int ms = 0;          // expect: time-out; sleep: duration
    };

    ~receiver_emulator_t();

    // Opens the slave of a pseudo-terminal by its path (/dev/pts/N). Once
    // the link closes that path is never opened again: its number is the
    // kernel's to give to the next terminal made, whoever makes it.
    std::string open_pty(const std::string& slave_path);
    // Opens the pseudo-terminal a device server names `name` (pty_name.h)
    // when there is one now, and after each loss the one the name points
    // at next (a restarted server's). An error only when the name can never
    // be followed; is_open() says whether the link is up yet.
    std::string follow_pty_name(const std::string& name);
    // Makes a pseudo-terminal of its own and plays the receiver on its
    // master; the peer opens slave_path(). The slave is held open here too,
    // so the line stays raw and a peer may come and go.
    std::string create_pty();
    const std::string& slave_path() const { return slave_path_; }
    std::string connect_tcp(const std::string& host, unsigned port, int timeout_ms = 5000);
    // Listens on a loopback port (0 = any) and accepts one connection within
    // timeout_ms; bound_port() tells the port before the accept.
    std::string listen_tcp(unsigned port);
    std::string accept_tcp(int timeout_ms);
    unsigned bound_port() const { return bound_port_; }
    // After the peer closed the link (or before the first one of a name),
    // waits up to timeout_ms for the next one on the same port: the next
    // connection to a listening port, the same TCP port connected again, or
    // the terminal a server's name points at next. What was received and
    // the reply rules are kept. Empty when a link is up again, else why not
    // (yet).
    std::string await_next_link(int timeout_ms);
    // Whether a link may come again after this one closes: false for a
    // pseudo-terminal opened by its path alone.
    bool link_can_come_back() const { return pty_path_.empty() || !pty_name_.empty(); }
    void close();
    bool is_open() const { return fd_ >= 0; }

    bool write(const std::string& bytes);
    // Reads what arrives within timeout_ms (returns at the first data);
    // answers reply rules. False when nothing came.
    bool pump(int timeout_ms);
    // Pumps until `needle` is among the received bytes (after `from`).
    bool wait_received(const std::string& needle, int timeout_ms, std::size_t from = 0);
    // Pumps until the other side closes the connection (end of stream).
    bool wait_peer_closed(int timeout_ms);
    bool peer_closed() const { return eof_; }
    const std::string& received() const { return received_; }
    void clear_received() { received_.clear(); scan_from_ = 0; }

    void add_reply(const std::string& match, const std::string& reply);
    // Replaces the reply of an existing rule with the same match, or adds one.
    void set_reply(const std::string& match, const std::string& reply);

    // Script lines: "send TEXT", "expect TEXT [MS]", "reply MATCH => TEXT",
    // "sleep MS", "close"; TEXT takes \r \n \t \\ and \xHH escapes; '#'
    // starts a comment line.
    static std::vector<step_t> parse_script(const std::string& text, std::string& error);
    static std::string unescape(const std::string& text);
    // Runs the steps in order; false (with the failing step in error) when
    // an expectation is not met in time.
    bool run(const std::vector<step_t>& steps, std::string& error);

private:
    void answer_rules();
    void take_pty(int fd);
    int fd_ = -1;
    int listen_fd_ = -1;
    int held_slave_fd_ = -1;
    std::string slave_path_;
    // how the link was made, to make it again
    std::string pty_path_, pty_name_, connect_host_;
    unsigned connect_port_ = 0;
    bool eof_ = false;
    unsigned bound_port_ = 0;
    std::string received_;
    std::size_t scan_from_ = 0;
    std::vector<reply_rule_t> rules_;
};

} // namespace hobrak_test

#endif
