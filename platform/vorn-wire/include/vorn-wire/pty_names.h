#ifndef VORN_WIRE_PTY_NAMES_H
#define VORN_WIRE_PTY_NAMES_H

// The names a device server gives its pseudo-terminal ports, known alike to
// the server that makes them and to a receiver emulator that follows them.
//
// A pseudo-terminal's path (/dev/pts/N) names it only while the server
// holds it: when the server ends, the kernel gives N to the next terminal
// made, whoever makes it. So the server also names each of its
// pseudo-terminal ports in a folder of its own beside its socket: the
// socket path with ".sock" replaced by ".pty" (".pty" appended when it has
// no ".sock"), made 0700, holds one link per port named after the port
// (PTY1 -> /dev/pts/N) and the file "lock", on which the running server
// holds a write lock (an open file description lock). The server replaces
// the links when it starts and removes them when it ends; links left by a
// server that was killed point at numbers that may be another program's
// by now, which their follower tells from the lock (nobody holds it) and
// from the terminal's change time (made after the link).

#include <string>

namespace vorn_wire {

inline constexpr const char* pty_names_lock = "lock";

inline std::string pty_names_dir(const std::string& socket_path)
{
    const std::string suffix = ".sock";
    const bool has_suffix =
        socket_path.size() > suffix.size() && socket_path.compare(socket_path.size() - suffix.size(), suffix.size(), suffix) == 0;
    return (has_suffix ? socket_path.substr(0, socket_path.size() - suffix.size()) : socket_path) + ".pty";
}

// True for "/dev/pts/<number>", the only kind of path a name points at.
inline bool is_pty_slave_path(const std::string& path)
{
    const std::string prefix = "/dev/pts/";
    return path.size() > prefix.size() && path.size() <= prefix.size() + 9 && path.compare(0, prefix.size(), prefix) == 0
        && path.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

} // namespace vorn_wire

#endif
