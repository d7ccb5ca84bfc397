/*
 * Turns a port name into an open terminal descriptor, or into a reason why not. The name is split
 * into folder and link, the folder is opened and checked once, and the lookups of the link and the
 * lock file then go through that descriptor, so they stay in the folder that was checked. The
 * link, its target's age and the server's lock are tested before the open and again after it.
 */
#include "pty_name.h"

#include "vorn-wire/pty_names.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hobrak_test {

namespace {

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool not_after(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// One reading of the link; two readings must agree in both fields for the opened terminal to be
// handed out.
struct link_t {
    std::string target;
    timespec made{};
};

// Reads the link `base` in the folder; why it is none of the server's.
std::string read_name(int dir_fd, const std::string& base, link_t& link)
{
    struct stat st;
    if (fstatat(dir_fd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return "is not there (no server has made it)";
    if (!S_ISLNK(st.st_mode) || st.st_uid != geteuid())
        return "is not a link of this user's";
    char buf[256];
    const ssize_t n = readlinkat(dir_fd, base.c_str(), buf, sizeof buf);
    // readlinkat adds no terminator and cuts a long target silently, so a full buffer counts as
    // cut: 255 bytes pass, 256 do not.
    if (n <= 0 || std::size_t(n) >= sizeof buf)
        return "cannot be read";
    link.target.assign(buf, std::size_t(n));
    link.made = st.st_ctim;
    if (!vorn_wire::is_pty_slave_path(link.target))
        return "points at " + link.target + ", not at a pseudo-terminal";
    return {};
}

// Whether a server holds the lock of the folder: it runs.
bool server_runs(int dir_fd)
{
    const int fd = openat(dir_fd, vorn_wire::pty_names_lock, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The zeroed fields matter: l_len 0 spans the whole file, and the F_OFD_ commands require
    // l_pid 0.
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    // Only asks, taking no lock: a write lock conflicts with a read or write lock held by another,
    // and l_type comes back as F_UNLCK when there is none.
    const bool held = fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// Follows the name in the open folder; the terminal's descriptor or -1
// with the reason.
int follow(int dir_fd, const std::string& base, std::string& why)
{
    link_t link;
    why = read_name(dir_fd, base, link);
    if (!why.empty())
        return -1;
    struct stat before;
    if (::stat(link.target.c_str(), &before) != 0 || !S_ISCHR(before.st_mode)) {
        why = "points at " + link.target + ", which is not there";
        return -1;
    }
    // Equal times pass: a terminal of 100.5 s suits a link of 100.5 s or later, but not one of
    // 100.4 s.
    if (!not_after(before.st_ctim, link.made)) {
        why = "points at " + link.target + ", made after the name: another terminal than the server's";
        return -1;
    }
    if (!server_runs(dir_fd)) {
        why = "is left by a server that ended (no server holds its lock)";
        return -1;
    }
    const int fd = ::open(link.target.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = link.target + ": " + std::strerror(errno);
        return -1;
    }
    struct stat after;
    link_t again;
    const bool same = fstat(fd, &after) == 0 && S_ISCHR(after.st_mode) && after.st_rdev == before.st_rdev
        && same_time(after.st_ctim, before.st_ctim) && read_name(dir_fd, base, again).empty()
        && again.target == link.target && same_time(again.made, link.made) && server_runs(dir_fd);
    if (!same) {
        ::close(fd);
        why = "changed while " + link.target + " was opened";
        return -1;
    }
    return fd;
}

} // namespace

named_pty_t open_named_pty(const std::string& name)
{
    named_pty_t r;
    const auto slash = name.rfind('/');
    // "ports/a" gives "ports" and "a", "a" gives "." and "a", "/a" gives "/" and "a"; "ports/"
    // leaves the base empty and is refused below.
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    if (base.empty()) {
        r.why = name + ": names no port";
        r.lasting = true;
        return r;
    }
    // the folder itself (no link in its place), the user's own and closed
    // to everybody else: nobody else can plant a name in it
    const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir_fd < 0) {
        r.why = dir + ": " + std::strerror(errno);
        r.lasting = errno != ENOENT;
        return r;
    }
    struct stat st;
    // 022 are the write bits of group and others: mode 0755 passes, 0775 does not.
    if (fstat(dir_fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 022) != 0) {
        ::close(dir_fd);
        r.why = dir + ": not a folder of this user's that only they can change, so its links are not followed";
        r.lasting = true;
        return r;
    }
    r.fd = follow(dir_fd, base, r.why);
    ::close(dir_fd);
    // lasting stays false here, so the caller can tell these failures from those of the folder or
    // the name's form.
    if (r.fd < 0)
        r.why = name + " " + r.why;
    return r;
}

bool is_symbolic_link(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace hobrak_test
