#ifndef VORN_WIRE_SOCKET_PATH_H
#define VORN_WIRE_SOCKET_PATH_H

// Where the device server listens, decided the same way by the server and by
// its clients:
//   1. $HOBRAK_SOCKET when set and not empty;
//   2. $XDG_RUNTIME_DIR/hobrak-<hash>.sock, hash = 16 hex digits of the
//      FNV-1a 64-bit hash of $VORN_DATA_PATH (empty when unset), so that two
//      data folders get two servers; default_socket_path() is the one of an
//      unset $VORN_DATA_PATH, where a server started alone listens;
//   3. <temp dir>/hobrak-<uid>/hobrak-<hash>.sock, the folder made 0700 by
//      the server.
// The folder holding the socket is the server's to create (0700) in case 3;
// in case 1 and 2 the server creates a missing folder 0700 too.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace vorn_wire {

inline std::uint64_t fnv1a64(const std::string& s)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

inline std::string data_path_hash(const std::string& data_path)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(fnv1a64(data_path)));
    return buf;
}

inline std::string env_or_empty(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

inline std::string socket_path_for(const std::string& data_path)
{
    std::string name = "hobrak-" + data_path_hash(data_path) + ".sock";
    std::string runtime = env_or_empty("XDG_RUNTIME_DIR");
    if (!runtime.empty())
        return runtime + "/" + name;
    std::string tmp = env_or_empty("TMPDIR");
    if (tmp.empty())
        tmp = "/tmp";
    return tmp + "/hobrak-" + std::to_string(static_cast<unsigned long>(getuid())) + "/" + name;
}

inline std::string default_socket_path() { return socket_path_for(std::string()); }

inline std::string server_socket_path()
{
    std::string explicit_path = env_or_empty("HOBRAK_SOCKET");
    if (!explicit_path.empty())
        return explicit_path;
    return socket_path_for(env_or_empty("VORN_DATA_PATH"));
}

} // namespace vorn_wire

#endif
