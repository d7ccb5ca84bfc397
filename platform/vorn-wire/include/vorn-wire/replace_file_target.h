#ifndef VORN_WIRE_REPLACE_FILE_TARGET_H
#define VORN_WIRE_REPLACE_FILE_TARGET_H

// The file replace_file replaces: its folder, held open so that every step
// names the same folder, and what is there now.
//
// A symbolic link in the target's place is followed as the kernel's
// protected_symlinks rule would have it, and stricter: only a link that no
// other user can have made or changed. The link must be ours or root's, in
// a folder of ours or root's that no other user may write to; in a folder
// others may write to (group or world), only a link of ours behind the
// sticky bit (such as /tmp). Each link on the way is checked alike, at most
// max_links_followed of them; the file the last one names is the target,
// replaced in its own folder (its mode and owner kept as for any file). A
// link that names nothing yet names the file to create. Any other link is
// refused and nothing changes: a secret is never written where another user
// can point it. The folder parts of a path and of a link's contents are
// resolved by the kernel.

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace vorn_wire {

namespace replace_file_detail {

// As many as the kernel's own bound before ELOOP.
constexpr int max_links_followed = 8;

// "what: reason" of errno, for the error text.
inline std::string failed(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Whether the link `link` (its lstat) in the folder `dir` is one no other
// user can have made or changed.
inline bool link_is_trusted(int dir, const struct stat& link)
{
    struct stat folder {};
    if (::fstat(dir, &folder) != 0)
        return false;
    const uid_t me = ::geteuid();
    if (folder.st_uid != me && folder.st_uid != 0)
        return false;
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return (folder.st_mode & S_ISVTX) != 0 && link.st_uid == me;
    return link.st_uid == me || link.st_uid == 0;
}

// Splits a path into its folder ("." when none) and its last name.
inline void split_path(const std::string& path, std::string& folder, std::string& name)
{
    const auto slash = path.find_last_of('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

inline bool is_file_name(const std::string& name)
{
    return !name.empty() && name != "." && name != "..";
}

class target_t {
public:
    target_t() = default;
    target_t(const target_t&) = delete;
    target_t& operator=(const target_t&) = delete;
    ~target_t() { close_dir(); }

    // Empty, or why the file at `path` cannot be replaced.
    std::string open(const std::string& path)
    {
        std::string folder;
        split_path(path, folder, name);
        if (!is_file_name(name))
            return "not a file name";
        dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0)
            return failed("cannot open its folder");
        for (int links = 0;; ++links) {
            if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT) {
                    st = {};
                    return {};   // a new file
                }
                return failed("cannot look at the file");
            }
            if (!S_ISLNK(st.st_mode))
                break;
            if (links == max_links_followed)
                return "too many symbolic links on the way: not replaced";
            if (!link_is_trusted(dir, st))
                return "a symbolic link another user could have made or changed: not followed";
            const std::string err = follow();
            if (!err.empty())
                return err;
        }
        if (!S_ISREG(st.st_mode))
            return "not a regular file";
        exists = true;
        return {};
    }

    int dir = -1;
    std::string name;     // in the folder
    bool exists = false;  // st is the file there now
    struct stat st {};

private:
    void close_dir()
    {
        if (dir >= 0)
            ::close(dir);
        dir = -1;
    }

    // Moves from the link `name` in `dir` to what it names; empty or why not.
    std::string follow()
    {
        char buf[4096];
        const ssize_t n = ::readlinkat(dir, name.c_str(), buf, sizeof buf);
        if (n < 0)
            return failed("cannot read the symbolic link");
        if (static_cast<std::size_t>(n) == sizeof buf)
            return "a symbolic link too long: not followed";
        std::string folder;
        split_path(std::string(buf, static_cast<std::size_t>(n)), folder, name);
        if (!is_file_name(name))
            return "a symbolic link that names no file: not followed";
        // relative to the link's own folder, as the kernel reads it
        const int next = ::openat(dir, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0)
            return failed("cannot open the folder a symbolic link names");
        close_dir();
        dir = next;
        return {};
    }
};

} // namespace replace_file_detail

} // namespace vorn_wire

#endif
