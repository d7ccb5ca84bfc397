/*
 * Keeps a private folder of symbolic links, one per published label, each leading to a
 * pseudo-terminal's slave path. open() has to succeed before publish() can, since the lock
 * descriptor it leaves behind is what publish() tests. Links are made, renamed and removed
 * relative to the folder's descriptor, so they stay in the folder that was checked even if its
 * path changes later. withdraw() undoes both and also runs at the start of open().
 */
#include "pty_names.h"

#include "vorn-wire/pty_names.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hobrak {

namespace {

std::string read_link_at(int dir_fd, const std::string& name)
{
    // A target that fills the buffer may have been cut short, so it counts as unreadable; 255
    // bytes is the longest one returned.
    char buf[256];
    const ssize_t n = readlinkat(dir_fd, name.c_str(), buf, sizeof buf);
    return n > 0 && std::size_t(n) < sizeof buf ? std::string(buf, std::size_t(n)) : std::string();
}

} // namespace

std::string pty_names_t::open(const std::string& socket_path)
{
    withdraw();
    dir_ = vorn_wire::pty_names_dir(socket_path);
    if (mkdir(dir_.c_str(), 0700) != 0 && errno != EEXIST)
        return dir_ + ": " + std::strerror(errno);
    // the folder itself, never a link in its place
    dir_fd_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir_fd_ < 0)
        return dir_ + ": " + std::strerror(errno);
    struct stat st;
    std::string err;
    if (fstat(dir_fd_, &st) != 0)
        err = std::strerror(errno);
    else if (st.st_uid != geteuid())
        err = "belongs to another user";
    else if ((st.st_mode & 077) != 0 && fchmod(dir_fd_, 0700) != 0)
        err = std::string("cannot be made private: ") + std::strerror(errno);
    if (err.empty()) {
        lock_fd_ = openat(dir_fd_, vorn_wire::pty_names_lock, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        struct flock fl {};
        // The zeroed start and length cover the whole file, and l_pid must be 0 for this kind of
        // lock. It belongs to the open descriptor, so closing lock_fd_ releases it.
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (lock_fd_ < 0)
            err = std::string(vorn_wire::pty_names_lock) + ": " + std::strerror(errno);
        else if (fcntl(lock_fd_, F_OFD_SETLK, &fl) != 0)
            err = "another server holds its lock";
    }
    if (!err.empty()) {
        withdraw();
        return dir_ + ": " + err;
    }
    return {};
}

std::string pty_names_t::publish(const std::string& label, const std::string& slave_path, std::string& why)
{
    if (lock_fd_ < 0) {
        why = "no folder for the names";
        return {};
    }
    // made beside, then renamed over a link a killed server left
    const std::string fresh = label + ".new";
    unlinkat(dir_fd_, fresh.c_str(), 0);
    if (symlinkat(slave_path.c_str(), dir_fd_, fresh.c_str()) != 0
        || renameat(dir_fd_, fresh.c_str(), dir_fd_, label.c_str()) != 0) {
        // The reason is read before the cleanup below, which may overwrite errno.
        why = dir_ + "/" + label + ": " + std::strerror(errno);
        unlinkat(dir_fd_, fresh.c_str(), 0);
        return {};
    }
    names_.emplace_back(label, slave_path);
    return dir_ + "/" + label;
}

void pty_names_t::withdraw()
{
    // The links go while the lock is still held, so a server that takes it next can't lose links
    // of its own here.
    for (const auto& [label, target] : names_)
        if (read_link_at(dir_fd_, label) == target)
            unlinkat(dir_fd_, label.c_str(), 0);
    names_.clear();
    for (int* fd : {&lock_fd_, &dir_fd_})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

} // namespace hobrak
