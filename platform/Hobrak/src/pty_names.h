#ifndef HOBRAK_PTY_NAMES_H
#define HOBRAK_PTY_NAMES_H

// The names of the server's pseudo-terminal ports (vorn-wire/pty_names.h):
// a folder of the user's own beside the socket, a link per port to its
// /dev/pts path, and a lock held while the server runs. Opened once the
// server holds its socket (so a second server on it never touches them);
// the links go when the server stops.

#include <string>
#include <utility>
#include <vector>

namespace hobrak {

class pty_names_t {
public:
    pty_names_t() = default;
    pty_names_t(const pty_names_t&) = delete;
    pty_names_t& operator=(const pty_names_t&) = delete;
    ~pty_names_t() { withdraw(); }

    // Makes (or takes) the folder of the socket's names and its lock; the
    // reason when it cannot (a folder of another user, a lock held).
    std::string open(const std::string& socket_path);
    // Links `label` to `slave_path`; the name's path, or empty with the
    // reason in `why`.
    std::string publish(const std::string& label, const std::string& slave_path, std::string& why);
    // Removes the links this server made (those still pointing where it
    // put them) and lets the lock go.
    void withdraw();

private:
    int dir_fd_ = -1;
    int lock_fd_ = -1;
    std::string dir_;
    std::vector<std::pair<std::string, std::string>> names_;  // label, slave path
};

} // namespace hobrak

#endif
