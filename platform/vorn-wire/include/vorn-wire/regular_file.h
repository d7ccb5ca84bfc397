#ifndef VORN_WIRE_REGULAR_FILE_H
#define VORN_WIRE_REGULAR_FILE_H

// Files named by a user (settings, satellite definitions, packages, output
// and dump files) are regular files, nothing else: a device, a FIFO or a
// socket is refused before it is opened (opening some devices acts on
// them, opening a FIFO waits for its other end) and checked again once
// open; a read stops at a size that fits what the file holds.

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace vorn_wire {

namespace regular_file_detail {
inline std::string not_regular(const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
}
} // namespace regular_file_detail

// Opens `path` with `flags` (and `mode` when it creates the file); -1 with
// the reason in `why` when it is not a regular file or cannot be opened
// (errno then tells the error of the open). `size`: the size when opened.
// The descriptor blocks as usual once open.
inline int open_regular_file(const std::string& path, int flags, std::string& why, std::uint64_t* size = nullptr,
                             mode_t mode = 0600)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = regular_file_detail::not_regular(st);
        errno = EINVAL;
        return -1;
    }
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        const int e = errno;
        why = e == ENXIO ? std::string("is not a regular file") : std::string(std::strerror(e));
        errno = e;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = regular_file_detail::not_regular(st);
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size)
        *size = static_cast<std::uint64_t>(st.st_size);
    return fd;
}

// The same as a stdio stream opened with `fmode` ("rb", "wb", "a"):
// nullptr with the reason in `why` when the file is refused or the stream
// cannot be made.
inline std::FILE* fopen_regular_file(const std::string& path, int flags, const char* fmode, std::string& why,
                                     std::uint64_t* size = nullptr, mode_t mode = 0600)
{
    const int fd = open_regular_file(path, flags, why, size, mode);
    if (fd < 0)
        return nullptr;
    std::FILE* f = ::fdopen(fd, fmode);
    if (!f) {
        const int e = errno;
        why = std::strerror(e);
        ::close(fd);
        errno = e;
    }
    return f;
}

// Reads a whole regular file of at most `limit` bytes into `out`; false
// with the reason in `why` otherwise (errno as for open_regular_file).
inline bool read_regular_file(const std::string& path, std::size_t limit, std::string& out, std::string& why)
{
    std::uint64_t size = 0;
    const int fd = open_regular_file(path, O_RDONLY, why, &size);
    if (fd < 0)
        return false;
    const std::string too_big = "is larger than " + std::to_string(limit) + " bytes";
    if (size > limit) {
        ::close(fd);
        why = too_big;
        errno = EFBIG;
        return false;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        if (text.size() + static_cast<std::size_t>(n) > limit) {  // it grew while read
            ::close(fd);
            why = too_big;
            errno = EFBIG;
            return false;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out = std::move(text);
    return true;
}

} // namespace vorn_wire

#endif
