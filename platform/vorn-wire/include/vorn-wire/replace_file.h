#ifndef VORN_WIRE_REPLACE_FILE_H
#define VORN_WIRE_REPLACE_FILE_H

// Replaces a whole file, often in a user's folder (an exported settings
// file), so that a reader finds the old contents or the new ones, never a
// part, and a crash at any moment leaves nothing of ours behind there.
//
// The new contents go to an unnamed file in the target's own folder (on the
// target's file system, so naming it cannot fail as a rename from another
// file system would), are synced, and only then get a name: the target's
// own when there is no file yet; otherwise a temporary name that is renamed
// over the target at once, the two steps with nothing between them. A
// process killed while writing leaves only the unnamed file, which the
// kernel frees. Where the file system has no unnamed files, a named
// temporary beside the target is written as before.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace vorn_wire {

namespace replace_file_detail {

inline std::string folder_of(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

inline bool write_all(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A name for a temporary beside `path`: "<path>.tmp" and six letters or
// digits (the form the server's start sweeps from its own folders).
inline std::string temp_name(const std::string& path)
{
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::string name = path + ".tmp";
    for (int i = 0; i < 6; ++i)
        name += chars[rd() % (sizeof chars - 1)];
    return name;
}

inline void sync_folder(const std::string& path)
{
    const int dfd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// "what: reason" of errno, for the error text.
inline std::string failed(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Sets the mode, writes and syncs; empty or the error.
inline std::string fill(int fd, const std::string& data, mode_t mode)
{
    if (::fchmod(fd, mode) != 0)
        return failed("cannot set the mode");
    if (!write_all(fd, data))
        return failed("write failed");
    if (::fsync(fd) != 0)
        return failed("sync failed");
    return {};
}

// Gives the unnamed file of fd the name `to`; 0 or -1 (errno set).
inline int link_unnamed(int fd, const std::string& to)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW);
}

// Names the written unnamed file of fd as `path`; empty or the error.
inline std::string name_unnamed(int fd, const std::string& path, bool exists)
{
    if (!exists) {
        if (link_unnamed(fd, path) == 0)
            return {};
        if (errno != EEXIST)
            return failed("cannot name the new file");
    }
    std::string tmp;
    int rc = -1;
    for (int tries = 0; tries < 20 && rc != 0; ++tries) {
        tmp = temp_name(path);
        rc = link_unnamed(fd, tmp);
        if (rc != 0 && errno != EEXIST)
            break;
    }
    if (rc != 0)
        return failed("cannot name the new file");
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string err = failed("rename failed");
        ::unlink(tmp.c_str());
        return err;
    }
    return {};
}

// The unnamed way; false when the file system (or a missing /proc) allows
// no unnamed file, so the caller writes a named temporary instead.
inline bool replace_unnamed(const std::string& path, const std::string& data, mode_t mode, bool exists,
                            std::string& err)
{
#ifdef O_TMPFILE
    const int fd = ::open(folder_of(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return false;
        err = failed("cannot create the new file");
        return true;
    }
    struct stat st {};
    if (::stat(("/proc/self/fd/" + std::to_string(fd)).c_str(), &st) != 0) {
        ::close(fd);
        return false;
    }
    err = fill(fd, data, mode);
    if (err.empty())
        err = name_unnamed(fd, path, exists);
    if (::close(fd) != 0 && err.empty())
        err = failed("close failed");
    return true;
#else
    (void)path, (void)data, (void)mode, (void)exists, (void)err;
    return false;
#endif
}

// The named way: a temporary beside the target, renamed over it.
inline std::string replace_named(const std::string& path, const std::string& data, mode_t mode)
{
    std::string tmpl = path + ".tmpXXXXXX";
    const int fd = ::mkstemp(&tmpl[0]);
    if (fd < 0)
        return failed("cannot create temporary file");
    std::string err = fill(fd, data, mode);
    if (::close(fd) != 0 && err.empty())
        err = failed("close failed");
    if (err.empty() && ::rename(tmpl.c_str(), path.c_str()) != 0)
        err = failed("rename failed");
    if (!err.empty())
        ::unlink(tmpl.c_str());
    return err;
}

} // namespace replace_file_detail

// Replaces `path` with `data`; a file that exists keeps its mode, a new one
// gets `new_mode`. Empty, or the reason it failed (the target then is as it
// was).
inline std::string replace_file(const std::string& path, const std::string& data, mode_t new_mode = 0600)
{
    using namespace replace_file_detail;
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    const mode_t mode = exists ? (st.st_mode & 07777) : new_mode;
    std::string err;
    if (!replace_unnamed(path, data, mode, exists, err))
        err = replace_named(path, data, mode);
    if (err.empty())
        sync_folder(path);
    return err;
}

} // namespace vorn_wire

#endif
