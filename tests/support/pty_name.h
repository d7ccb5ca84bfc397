#ifndef HOBRAK_TEST_PTY_NAME_H
#define HOBRAK_TEST_PTY_NAME_H

// Follows the name a device server gives one of its pseudo-terminal ports
// (vorn-wire/pty_names.h) to the terminal, and opens it only while it is
// that server's: the name is a link of this user's in a folder only this
// user can change, the server that made it still holds its lock, and the
// terminal is no younger than the link (a number the kernel gave anew after
// the server ended is younger). All of it is checked again once the
// terminal is open, so a name that changes meanwhile is let go unwritten.

#include <string>

namespace hobrak_test {

struct named_pty_t {
    int fd = -1;          // the terminal, open (non-blocking, no controlling tty)
    std::string why;      // why not, when fd < 0
    bool lasting = false; // the name can never be followed (not a server's)
};

named_pty_t open_named_pty(const std::string& name);

// True when `path` is a symbolic link: a server's name rather than a
// terminal's own path.
bool is_symbolic_link(const std::string& path);

} // namespace hobrak_test

#endif
