#ifndef HOBRAK_STARTER_WATCH_H
#define HOBRAK_STARTER_WATCH_H

// The program that started a server that exits when idle: until it has
// connected, the server waits for it as long as it lives, however slowly
// it comes (a program busy building its windows on a loaded machine).

#include <glib.h>
#include <sys/types.h>

#include <functional>
#include <string>

namespace hobrak {

class starter_watch_t {
public:
    starter_watch_t() = default;
    starter_watch_t(const starter_watch_t&) = delete;
    starter_watch_t& operator=(const starter_watch_t&) = delete;
    ~starter_watch_t() { stop(); }

    // Waits for process `pid`; `gone` runs once, from the main loop, when
    // it ends without having connected. A process already gone, or one
    // that cannot be watched, is not waited for: the message says why.
    bool watch(pid_t pid, std::function<void()> gone, std::string& message);
    // A client connected from process `peer`: the wait ends if it is the one.
    void connected(pid_t peer);
    bool waiting() const { return source_ != 0; }
    void stop();

private:
    pid_t pid_ = 0;
    int fd_ = -1;
    guint source_ = 0;
    std::function<void()> gone_;
};

// The process at the other end of a connected local socket; 0 if unknown.
pid_t peer_pid(int fd);

} // namespace hobrak

#endif
