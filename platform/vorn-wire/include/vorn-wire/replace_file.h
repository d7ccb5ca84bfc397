#ifndef VORN_WIRE_REPLACE_FILE_H
#define VORN_WIRE_REPLACE_FILE_H

// The one way a file is replaced, often in a user's folder (an exported
// settings file and its secrets), so that a reader finds the old contents or
// the new ones, never a part. A kill while the contents are written leaves
// nothing of ours behind there where the file system has unnamed files; one
// in the short step between naming the file and renaming it over the target,
// or one while writing where there are no unnamed files, leaves a named
// temporary (with the new file's mode and owner), which the next save of
// that file removes.
//
// The new file gets its owner and mode first (replace_mode_t), then its
// contents, in an unnamed file in the target's own folder (on the target's
// file system, so naming it cannot fail as a rename from another file
// system would); it is synced, and only then gets a name: the target's own
// when there is no file yet; otherwise a temporary name "<name>.tmpXXXXXX"
// that is renamed over the target at once. A process killed while writing
// leaves only the unnamed file, which the kernel frees. Where the file
// system has no unnamed files, the contents go to a named temporary of that
// form instead. A temporary is locked while its save runs; the next save of
// the same file removes those no save holds (a killed save's), never
// following a link, only regular files of this process's user. The folder
// is synced after the rename.
//
// A symbolic link in the target's place is followed when no other user can
// have made or changed it, and the file it names is replaced in its own
// folder; any other link is refused and nothing changes, so a secret never
// lands where another user points it (replace_file_target.h).

#include "vorn-wire/replace_file_steps.h"

#include <functional>

namespace vorn_wire {

// Writes the new contents into fd; empty, or why not.
using file_writer_t = std::function<std::string(int fd)>;

// Writes `size` bytes into fd, for a file_writer_t; empty or the error.
inline std::string write_bytes(int fd, const char* data, std::size_t size)
{
    return replace_file_detail::write_all(fd, data, size) ? std::string() : replace_file_detail::failed("write failed");
}

namespace replace_file_detail {

// Owner and mode, contents, sync; empty or the error.
inline std::string fill(int fd, const target_t& t, mode_t mode, replace_mode_t rule, const file_writer_t& write,
                        const replace_steps_t& steps)
{
    std::string err = set_owner_and_mode(fd, t, mode, rule);
    if (err.empty())
        err = write(fd);
    if (err.empty() && ::fsync(fd) != 0)
        err = failed("sync failed");
    if (err.empty())
        steps.at("written");
    return err;
}

// Renames the temporary `tmp` over the target, or removes it.
inline std::string rename_over(const target_t& t, const std::string& tmp, const replace_steps_t& steps)
{
    steps.at("named");
    if (::renameat(t.dir, tmp.c_str(), t.dir, t.name.c_str()) == 0)
        return {};
    std::string err = failed("rename failed");
    ::unlinkat(t.dir, tmp.c_str(), 0);
    return err;
}

// Gives the unnamed file of fd the name `to` in the target's folder; 0 or -1.
inline int link_unnamed(int fd, const target_t& t, const std::string& to)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), t.dir, to.c_str(), AT_SYMLINK_FOLLOW);
}

// Names the written unnamed file of fd as the target; empty or the error.
inline std::string name_unnamed(int fd, const target_t& t, const replace_steps_t& steps)
{
    if (!t.exists) {
        if (link_unnamed(fd, t, t.name) == 0)
            return {};
        if (errno != EEXIST)
            return failed("cannot name the new file");
    }
    for (int tries = 0; tries < 20; ++tries) {
        const std::string tmp = temp_name(t.name);
        if (link_unnamed(fd, t, tmp) == 0)
            return rename_over(t, tmp, steps);
        if (errno != EEXIST)
            break;
    }
    return failed("cannot name the new file");
}

// The unnamed way; false when the file system (or a missing /proc) allows
// no unnamed file, so the caller writes a named temporary instead.
inline bool replace_unnamed(const target_t& t, mode_t mode, replace_mode_t rule, const file_writer_t& write,
                            const replace_steps_t& steps, std::string& err)
{
#ifdef O_TMPFILE
    if (!steps.unnamed)
        return false;
    const int fd = ::openat(t.dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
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
    ::flock(fd, LOCK_EX);   // its temporary name, while it has one, is held
    err = fill(fd, t, mode, rule, write, steps);
    if (err.empty())
        err = name_unnamed(fd, t, steps);
    ::close(fd);
    return true;
#else
    (void)t, (void)mode, (void)rule, (void)write, (void)steps, (void)err;
    return false;
#endif
}

// Creates and holds a named temporary beside the target; -1 (errno set) when
// none can be made.
inline int create_named(const target_t& t, std::string& tmp)
{
    for (int tries = 0; tries < 20; ++tries) {
        tmp = temp_name(t.name);
        const int fd = ::openat(t.dir, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Held before all else; another save's sweep may have taken it in
        // the instant before: then it has no name left, and we start again.
        struct stat st {};
        ::flock(fd, LOCK_EX);
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// The named way: a temporary beside the target, renamed over it.
inline std::string replace_named(const target_t& t, mode_t mode, replace_mode_t rule, const file_writer_t& write,
                                 const replace_steps_t& steps)
{
    std::string tmp;
    const int fd = create_named(t, tmp);
    if (fd < 0)
        return failed("cannot create temporary file");
    std::string err = fill(fd, t, mode, rule, write, steps);
    if (err.empty())
        err = rename_over(t, tmp, steps);
    else
        ::unlinkat(t.dir, tmp.c_str(), 0);
    ::close(fd);   // only now: the lock holds the temporary through the rename
    return err;
}

} // namespace replace_file_detail

// Replaces `path` with what `write` puts into the new file. With
// replace_mode_t::keep a file that exists keeps its mode, owner and group
// (where allowed) and a new one gets `new_mode`; with exactly the file gets
// `new_mode` and this process's owner either way. Empty, or the reason it
// failed (the target then is as it was). `steps` as replace_steps_t says.
inline std::string replace_file_with(const std::string& path, const file_writer_t& write, mode_t new_mode = 0600,
                                     replace_mode_t rule = replace_mode_t::keep, const replace_steps_t& steps = {})
{
    using namespace replace_file_detail;
    target_t t;
    std::string err = t.open(path);
    if (!err.empty())
        return err;
    const mode_t mode = rule == replace_mode_t::keep && t.exists ? (t.st.st_mode & 07777) : new_mode;
    if (!replace_unnamed(t, mode, rule, write, steps, err))
        err = replace_named(t, mode, rule, write, steps);
    if (!err.empty())
        return err;
    ::fsync(t.dir);
    remove_left_over_temporaries(t);
    return {};
}

// Replaces `path` with `data` (as replace_file_with).
inline std::string replace_file(const std::string& path, const std::string& data, mode_t new_mode = 0600,
                                replace_mode_t rule = replace_mode_t::keep, const replace_steps_t& steps = {})
{
    return replace_file_with(
        path, [&data](int fd) { return write_bytes(fd, data.data(), data.size()); },
        new_mode, rule, steps);
}

} // namespace vorn_wire

#endif
