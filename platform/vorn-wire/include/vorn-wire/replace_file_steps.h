#ifndef VORN_WIRE_REPLACE_FILE_STEPS_H
#define VORN_WIRE_REPLACE_FILE_STEPS_H

// The steps of replace_file (replace_file.h): the new file's owner and mode,
// the temporary names and their leftovers (the target: replace_file_target.h).

#include "vorn-wire/replace_file_target.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>

namespace vorn_wire {

// How the new file's mode and owner are chosen.
enum class replace_mode_t {
    // An existing file keeps its mode, and its owner and group where this
    // process may give them; a new file gets the mode asked for.
    keep,
    // Always the mode asked for, owned by this process (secrets: 0600).
    exactly,
};

// What a caller may hear of a save's steps and choose of its way. `reached`
// is called with "written" once the new contents are written and synced
// (before they have any name) and with "named" between the temporary name
// and the rename; without `unnamed` the contents go to a named temporary,
// as on a file system that has no unnamed files.
struct replace_steps_t {
    std::function<void(const char* step)> reached;
    bool unnamed = true;

    void at(const char* step) const
    {
        if (reached)
            reached(step);
    }
};

namespace replace_file_detail {

inline bool write_all(int fd, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Gives the new file fd its owner and mode, before any byte is written:
// the contents are never open to more than the final file is. A change of
// owner this process may not make (EPERM) is left out.
inline std::string set_owner_and_mode(int fd, const target_t& t, mode_t mode, replace_mode_t rule)
{
    if (rule == replace_mode_t::keep && t.exists) {
        struct stat now {};
        if (::fstat(fd, &now) != 0)
            return failed("cannot read the new file");
        if ((now.st_uid != t.st.st_uid || now.st_gid != t.st.st_gid)
            && ::fchown(fd, t.st.st_uid, t.st.st_gid) != 0) {
            if (errno != EPERM)
                return failed("cannot keep the file's owner");
            // not allowed to give the file away: the group alone, if we may
            if (::fchown(fd, static_cast<uid_t>(-1), t.st.st_gid) != 0 && errno != EPERM)
                return failed("cannot keep the file's group");
        }
    }
    if (::fchmod(fd, mode) != 0)
        return failed("cannot set the mode");
    return {};
}

// "<name>.tmp" and six letters or digits: the only form of temporary a save
// of `name` makes (the form the server's start sweeps from its folders too).
inline std::string temp_name(const std::string& name)
{
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::string out = name + ".tmp";
    for (int i = 0; i < 6; ++i)
        out += chars[rd() % (sizeof chars - 1)];
    return out;
}

inline bool is_temp_name_of(const std::string& entry, const std::string& name)
{
    if (entry.size() != name.size() + 10 || entry.compare(0, name.size(), name) != 0
        || entry.compare(name.size(), 4, ".tmp") != 0)
        return false;
    for (std::size_t i = name.size() + 4; i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

// A temporary being written is locked (flock) by its writer for as long as
// the writer lives; one nobody holds is the leftover of a killed save.
inline void remove_if_left_over(const target_t& t, const char* entry)
{
    struct stat before {};
    if (::fstatat(t.dir, entry, &before, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(before.st_mode)
        || before.st_uid != ::geteuid())
        return;
    const int fd = ::openat(t.dir, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && held.st_ino == before.st_ino
        && held.st_dev == before.st_dev)
        ::unlinkat(t.dir, entry, 0);
    ::close(fd);
}

// Removes the temporaries earlier saves of the same file left when they
// were killed: regular files of this process's user, named as temp_name
// names them, that no living save holds. Links are never followed.
inline void remove_left_over_temporaries(const target_t& t)
{
    const int list_fd = ::openat(t.dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (list_fd < 0)
        return;
    DIR* d = ::fdopendir(list_fd);
    if (!d) {
        ::close(list_fd);
        return;
    }
    while (const dirent* e = ::readdir(d))
        if (is_temp_name_of(e->d_name, t.name))
            remove_if_left_over(t, e->d_name);
    ::closedir(d);
}

} // namespace replace_file_detail

} // namespace vorn_wire

#endif
