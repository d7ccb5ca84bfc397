#include "starter_watch.h"

#include <glib-unix.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hobrak {

bool starter_watch_t::watch(pid_t pid, std::function<void()> gone, std::string& message)
{
    stop();
    // a descriptor that becomes readable when the process ends: no polling,
    // and no other process taking its number meanwhile
    const long fd = pid > 0 ? syscall(SYS_pidfd_open, pid, 0) : -1;
    if (fd < 0) {
        message = errno == ESRCH ? "the program that started the server is gone already"
                                 : std::string("cannot watch the program that started the server: ")
                                       + std::strerror(errno);
        return false;
    }
    pid_ = pid;
    fd_ = int(fd);
    gone_ = std::move(gone);
    source_ = g_unix_fd_add(
        fd_, G_IO_IN,
        [](gint, GIOCondition, gpointer data) -> gboolean {
            auto* self = static_cast<starter_watch_t*>(data);
            self->source_ = 0;
            auto gone = std::move(self->gone_);
            self->stop();
            if (gone)
                gone();
            return G_SOURCE_REMOVE;
        },
        this);
    return true;
}

void starter_watch_t::connected(pid_t peer)
{
    if (waiting() && peer == pid_)
        stop();
}

void starter_watch_t::stop()
{
    if (source_)
        g_source_remove(source_);
    source_ = 0;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    gone_ = nullptr;
}

pid_t peer_pid(int fd)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return 0;
    return cred.pid;
}

} // namespace hobrak
