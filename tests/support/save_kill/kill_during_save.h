#ifndef HOBRAK_TEST_KILL_DURING_SAVE_H
#define HOBRAK_TEST_KILL_DURING_SAVE_H

// Saves killed (SIGKILL) in a child process: at a chosen step of
// vorn_wire::replace_file (told by the save's steps), or after a number of whole saves
// of a loop (the kill then lands anywhere in the next one). Every wait has a
// time limit; what a kill left is read from the folder afterwards.

#include "vorn-wire/replace_file.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

namespace hobrak_test {

namespace kill_detail {

// Reports on fd and waits for the parent's SIGKILL.
[[noreturn]] inline void stop_here(int fd)
{
    const char byte = 's';
    (void)!::write(fd, &byte, 1);
    for (;;)
        ::pause();
}

// Runs `body` in a child given the write end of a pipe; reads `reports`
// bytes from the read end (each within timeout_ms), then kills the child.
// True when all came and the child died of the kill.
inline bool run_and_kill(const std::function<void(int fd)>& body, unsigned reports, int timeout_ms)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(0);   // never reached the point of the kill
    }
    ::close(fds[1]);
    unsigned got = 0;
    while (got < reports) {
        pollfd p{fds[0], POLLIN, 0};
        char byte;
        if (::poll(&p, 1, timeout_ms) != 1 || ::read(fds[0], &byte, 1) != 1)
            break;
        ++got;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(fds[0]);
    return got == reports && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace kill_detail

// Runs `save` in a child that is killed when the save, given these steps,
// reaches `step` ("written": the contents written and synced; "named":
// between the temporary name and the rename); without_unnamed takes the
// named temporary. False when it never got there.
inline bool kill_during_save(const char* step, const std::function<void(const vorn_wire::replace_steps_t&)>& save,
                             bool without_unnamed = false, int timeout_ms = 10000)
{
    auto body = [&](int fd) {
        vorn_wire::replace_steps_t steps;
        steps.unnamed = !without_unnamed;
        steps.reached = [fd, step](const char* reached) {
            if (std::strcmp(reached, step) == 0)
                kill_detail::stop_here(fd);
        };
        save(steps);
    };
    return kill_detail::run_and_kill(body, 1, timeout_ms);
}

// Runs `save` over and over in a child and kills it once `saves` of them
// are done: the kill lands somewhere in the next one.
inline bool kill_after_saves(unsigned saves, const std::function<void()>& save, int timeout_ms = 10000)
{
    auto body = [&](int fd) {
        for (;;) {
            save();
            const char byte = 'd';
            if (::write(fd, &byte, 1) != 1)
                return;
        }
    };
    return kill_detail::run_and_kill(body, saves, timeout_ms);
}

// The names in a folder (without "." and "..").
inline std::set<std::string> folder_names(const std::string& dir)
{
    std::set<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.insert(e->d_name);
        ::closedir(d);
    }
    return names;
}

} // namespace hobrak_test

#endif
