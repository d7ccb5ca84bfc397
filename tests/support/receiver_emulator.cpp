/*
 * Moves bytes between a test and the peer over one non-blocking descriptor, whichever way the link
 * was made. Each opener first drops the old link and then records what await_next_link needs to
 * make it again. Reading happens in pump alone, which appends to received_, notes the end of the
 * stream in eof_ and lets answer_rules reply, so the waits and script steps are loops around pump
 * with a deadline. Received bytes and reply rules outlive a link, while the descriptors and the
 * way back to the peer do not.
 */
#include "receiver_emulator.h"
#include "deadline.h"
#include "pty_name.h"

#include <algorithm>

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace hobrak_test {

receiver_emulator_t::~receiver_emulator_t() { close(); }

void receiver_emulator_t::take_pty(int fd)
{
    fd_ = fd;
    eof_ = false;
    struct termios tio;
    // Raw mode keeps the terminal from echoing, translating line ends or holding bytes back until
    // a newline, each of which would alter a binary stream. A negative fd is accepted and leaves
    // the link down.
    if (fd_ >= 0 && tcgetattr(fd_, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd_, TCSANOW, &tio);
    }
}

std::string receiver_emulator_t::open_pty(const std::string& slave_path)
{
    close();
    // Set without pty_name_, the path makes link_can_come_back() false. It is stored after
    // close(), which clears it.
    pty_path_ = slave_path;
    const int fd = ::open(slave_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return slave_path + ": " + std::strerror(errno);
    take_pty(fd);
    return {};
}

std::string receiver_emulator_t::follow_pty_name(const std::string& name)
{
    close();
    named_pty_t got = open_named_pty(name);
    // Only a lasting failure is an error. Otherwise got.fd may still be negative: the call
    // succeeds with the link down, and await_next_link looks the name up again.
    if (got.lasting)
        return got.why;
    pty_path_ = pty_name_ = name;
    take_pty(got.fd);
    return {};
}

std::string receiver_emulator_t::create_pty()
{
    close();
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0)
        return std::string("posix_openpt: ") + std::strerror(errno);
    char name[128];
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0) {
        // The text is taken before ::close, which may overwrite errno.
        const std::string err = std::string("pseudo-terminal: ") + std::strerror(errno);
        ::close(master);
        return err;
    }
    // With no slave open, the master would report a hang-up and pump would set eof_. Holding one
    // here hides the peer's comings and goings, and the raw settings made below last between
    // peers.
    held_slave_fd_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (held_slave_fd_ < 0) {
        const std::string err = std::string(name) + ": " + std::strerror(errno);
        ::close(master);
        return err;
    }
    struct termios tio;
    if (tcgetattr(held_slave_fd_, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(held_slave_fd_, TCSANOW, &tio);
    }
    fd_ = master;
    slave_path_ = name;
    return {};
}

std::string receiver_emulator_t::connect_tcp(const std::string& host, unsigned port, int timeout_ms)
{
    close();
    // Kept for await_next_link even when this attempt fails, since close() has just cleared the
    // previous host.
    connect_host_ = host;
    connect_port_ = port;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    // Takes a dotted IPv4 address only, as no name is looked up: "localhost" is refused.
    if (inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1)
        return "bad address " + host;
    auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    // A new socket is made for each attempt, 20 ms apart. The deadline is checked after a failure,
    // so even a timeout of 0 tries once.
    for (;;) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            // Non-blocking only from here on: the connect itself should wait for its outcome,
            // while the read loop in pump relies on EAGAIN to end.
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fd_ = fd;
            return {};
        }
        std::string err = std::strerror(errno);
        ::close(fd);
        if (ms_left(deadline) == 0)
            return err;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string receiver_emulator_t::listen_tcp(unsigned port)
{
    close();
    listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    // Lets a fixed port be bound again while connections of an earlier run still linger in
    // TIME_WAIT.
    setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 1) != 0)
        return std::strerror(errno);
    // For port 0 the kernel picks the number, so it is read back from the socket.
    socklen_t len = sizeof addr;
    getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    bound_port_ = ntohs(addr.sin_port);
    return {};
}

std::string receiver_emulator_t::accept_tcp(int timeout_ms)
{
    struct pollfd p{listen_fd_, POLLIN, 0};
    if (listen_fd_ < 0 || poll(&p, 1, timeout_ms) <= 0)
        return "no connection";
    // listen_fd_ stays open after the accept, which is what lets await_next_link take another
    // connection on the same port.
    fd_ = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    return fd_ < 0 ? std::string(std::strerror(errno)) : std::string();
}

std::string receiver_emulator_t::await_next_link(int timeout_ms)
{
    if (fd_ >= 0 && !eof_)
        return {};
    if (listen_fd_ >= 0) {
        if (fd_ >= 0)
            ::close(fd_);
        // Cleared before the wait, so that after a time-out is_open() is false and the next call
        // does not close the same descriptor twice.
        fd_ = -1;
        eof_ = false;
        return accept_tcp(timeout_ms);
    }
    if (!connect_host_.empty()) {
        // A copy is needed: connect_tcp takes the host by reference and its close() clears
        // connect_host_ before the host is read.
        const std::string host = connect_host_;
        return connect_tcp(host, connect_port_, timeout_ms);
    }
    // The slave is let go, so that its number is free for the next
    // pseudo-terminal.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (pty_name_.empty())
        return pty_path_.empty() ? "the link cannot be made again"
                                 : pty_path_ + " was the server's and is gone; its number is no one's to reopen";
    auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        named_pty_t got = open_named_pty(pty_name_);
        if (got.fd >= 0) {
            take_pty(got.fd);
            return {};
        }
        if (ms_left(deadline) == 0)
            return got.why;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms_left(deadline), 100)));
    }
}

void receiver_emulator_t::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (listen_fd_ >= 0)
        ::close(listen_fd_);
    if (held_slave_fd_ >= 0)
        ::close(held_slave_fd_);
    // Resetting to -1 makes a second close(), such as the destructor's, harmless. received_,
    // scan_from_ and rules_ are left alone, so a new link continues with them.
    fd_ = listen_fd_ = held_slave_fd_ = -1;
    slave_path_.clear();
    pty_path_.clear();
    pty_name_.clear();
    connect_host_.clear();
    eof_ = false;
}

bool receiver_emulator_t::write(const std::string& bytes)
{
    std::size_t off = 0;
    auto deadline = clock_type::now() + std::chrono::milliseconds(5000);
    while (fd_ >= 0 && off < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + off, bytes.size() - off);
        if (n > 0) {
            off += static_cast<std::size_t>(n);
            continue;
        }
        // A full buffer is waited out until the 5 s deadline, which covers the whole text and not
        // each piece. On failure, the bytes already written stay sent.
        if (n < 0 && (errno == EAGAIN || errno == EINTR) && ms_left(deadline) > 0) {
            struct pollfd p{fd_, POLLOUT, 0};
            poll(&p, 1, ms_left(deadline));
            continue;
        }
        return false;
    }
    // Reached with an empty text too, where the result just tells whether a link is open.
    return fd_ >= 0;
}

bool receiver_emulator_t::pump(int timeout_ms)
{
    if (fd_ < 0)
        return false;
    if (eof_) {
        // nothing more can come: wait out the time without spinning
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeout_ms, 50)));
        return false;
    }
    struct pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0)
        return false;
    // When data and a hang-up come together POLLIN is set as well, so the data is read first and
    // the read loop finds the end.
    if (!(p.revents & POLLIN)) {
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL))
            eof_ = true;
        return false;
    }
    bool got = false;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd_, buf, sizeof buf);
        // end of stream; a pseudo-terminal whose master closed reads EIO
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            eof_ = true;
        if (n <= 0)
            break;
        received_.append(buf, static_cast<std::size_t>(n));
        got = true;
    }
    answer_rules();
    return got;
}

bool receiver_emulator_t::wait_received(const std::string& needle, int timeout_ms, std::size_t from)
{
    auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // Looked at before eof_, so bytes that came together with the end of the stream still
        // count.
        if (received_.size() > from && received_.find(needle, from) != std::string::npos)
            return true;
        if (ms_left(deadline) == 0 || eof_)
            return false;
        pump(ms_left(deadline));
    }
}

bool receiver_emulator_t::wait_peer_closed(int timeout_ms)
{
    auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    while (!eof_ && ms_left(deadline) > 0)
        pump(ms_left(deadline));
    return eof_;
}

void receiver_emulator_t::add_reply(const std::string& match, const std::string& reply)
{
    rules_.push_back({match, reply});
}

void receiver_emulator_t::set_reply(const std::string& match, const std::string& reply)
{
    for (auto& r : rules_)
        if (r.match == match) {
            // Replacing in place keeps the rule's position, which decides between rules that match
            // at the same byte.
            r.reply = reply;
            return;
        }
    add_reply(match, reply);
}

void receiver_emulator_t::answer_rules()
{
    // Each trigger is answered once per occurrence, in arrival order.
    for (;;) {
        std::size_t best = std::string::npos;
        const reply_rule_t* rule = nullptr;
        for (auto& r : rules_) {
            auto pos = received_.find(r.match, scan_from_);
            // The earliest match wins, and on a tie the rule added first. With rules "A" then "AB"
            // and "AB" received, "A" answers and scan_from_ moves to 1, so "AB" no longer matches
            // there.
            if (pos != std::string::npos && pos < best) {
                best = pos;
                rule = &r;
            }
        }
        if (!rule)
            return;
        // Moved only by a match, so a trigger split over two reads is found once its rest arrives.
        scan_from_ = best + rule->match.size();
        write(rule->reply);
    }
}

std::string receiver_emulator_t::unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A lone backslash at the end of the text is kept as it is.
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        char e = text[++i];
        switch (e) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case 'x':
            // Fewer than two hex digits leave the "\x" as text: "\x4" stays three characters,
            // while "\x41" becomes "A".
            if (i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
                && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += "\\x";
            }
            break;
        default: out += '\\'; out += e; break;
        }
    }
    return out;
}

std::vector<receiver_emulator_t::step_t> receiver_emulator_t::parse_script(const std::string& text, std::string& error)
{
    std::vector<step_t> steps;
    std::istringstream in(text);
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so that errors name the line as an editor shows it.
        ++no;
        if (line.empty() || line[0] == '#')
            continue;
        auto sp = line.find(' ');
        std::string word = line.substr(0, sp);
        std::string rest = sp == std::string::npos ? std::string() : line.substr(sp + 1);
        step_t s{step_t::send, {}, {}, 0};
        if (word == "send") {
            s.kind = step_t::send;
            s.text = unescape(rest);
        } else if (word == "expect") {
            s.kind = step_t::expect;
            s.ms = 5000;
            auto last = rest.find_last_of(' ');
            // A last word of digits is the time-out: "OK 200" waits 200 ms for "OK". Escapes are
            // resolved after this split, so "OK\x20200" expects the text "OK 200" with the default
            // time.
            if (last != std::string::npos && rest.find_first_not_of("0123456789", last + 1) == std::string::npos
                && last + 1 < rest.size()) {
                s.ms = std::stoi(rest.substr(last + 1));
                rest = rest.substr(0, last);
            }
            s.text = unescape(rest);
        } else if (word == "reply") {
            auto arrow = rest.find(" => ");
            // The first arrow splits the line, so the reply may contain " => " itself.
            if (arrow == std::string::npos) {
                error = "line " + std::to_string(no) + ": reply needs ' => '";
                return {};
            }
            s.kind = step_t::reply;
            s.text = unescape(rest.substr(0, arrow));
            s.extra = unescape(rest.substr(arrow + 4));
        } else if (word == "sleep") {
            s.kind = step_t::sleep;
            s.ms = std::atoi(rest.c_str());
        } else if (word == "close") {
            s.kind = step_t::close;
        } else {
            error = "line " + std::to_string(no) + ": unknown step '" + word + "'";
            return {};
        }
        steps.push_back(s);
    }
    return steps;
}

bool receiver_emulator_t::run(const std::vector<step_t>& steps, std::string& error)
{
    std::size_t expect_from = 0;
    for (auto& s : steps) {
        switch (s.kind) {
        case step_t::send:
            if (!write(s.text)) {
                error = std::string("cannot write: ") + (errno ? std::strerror(errno) : "not connected");
                return false;
            }
            break;
        case step_t::expect: {
            if (!wait_received(s.text, s.ms, expect_from)) {
                error = "expected bytes did not arrive: " + s.text;
                return false;
            }
            // The next expect searches behind this match, so two steps expecting "OK" need two of
            // them. The search began at 0, so bytes received before the run count too.
            expect_from = received_.find(s.text, expect_from) + s.text.size();
            break;
        }
        case step_t::reply:
            add_reply(s.text, s.extra);
            break;
        case step_t::sleep: {
            auto deadline = clock_type::now() + std::chrono::milliseconds(s.ms);
            // Pumping instead of plain sleeping keeps the reply rules answered during the pause.
            while (ms_left(deadline) > 0)
                pump(ms_left(deadline));
            break;
        }
        case step_t::close:
            close();
            break;
        }
    }
    return true;
}

} // namespace hobrak_test
