// Pseudo-terminals of a test's own: the process, and every program it
// starts after, make their terminals in a devpts instance no other program
// sees (a mount namespace of the process's own, in a user namespace of its
// own when it is not root). A terminal number the test's server gives up
// can then be taken by nothing but the test, and no emulator of another
// test can be left waiting on one of its numbers.
//
// Called once, before the test starts a thread or a program (a gtest
// environment's SetUp): unsharing the mount namespace needs a process of
// one thread.
#pragma once

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace hobrak_test {

namespace private_terminals_detail {

inline bool write_file(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

inline std::string failed(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

} // namespace private_terminals_detail

// Empty when the process's terminals are its own from now on, else why
// they are not (the machine's shared instance stays in use).
inline std::string use_private_terminals()
{
    namespace d = private_terminals_detail;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS | (uid == 0 ? 0 : CLONE_NEWUSER)) != 0)
        return d::failed("unshare");
    // the same user inside as outside: files keep their owners
    if (uid != 0
        && (!d::write_file("/proc/self/setgroups", "deny")
            || !d::write_file("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
            || !d::write_file("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1")))
        return d::failed("the user namespace's ids");
    // nothing mounted from here on reaches the machine's namespace
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return d::failed("making the mounts private");
    if (::mount("devpts", "/dev/pts", "devpts", MS_NOSUID | MS_NOEXEC, "newinstance,ptmxmode=0666,mode=0620") != 0)
        return d::failed("mounting a devpts instance");
    if (::mount("/dev/pts/ptmx", "/dev/ptmx", nullptr, MS_BIND, nullptr) != 0) {
        const std::string why = d::failed("binding its ptmx");
        // the numbers /dev/ptmx gives are the machine's: its paths too
        ::umount2("/dev/pts", MNT_DETACH);
        return why;
    }
    return {};
}

} // namespace hobrak_test
