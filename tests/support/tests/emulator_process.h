#ifndef HOBRAK_TEST_EMULATOR_PROCESS_H
#define HOBRAK_TEST_EMULATOR_PROCESS_H

// The command-line receiver emulator as a child process of a test: its
// standard output and error are read through pipes, every wait has a time
// limit, and a process still running at the end is killed.

#include "server_process.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace hobrak_test {

class emulator_process_t {
public:
    emulator_process_t() = default;
    emulator_process_t(const emulator_process_t&) = delete;
    emulator_process_t& operator=(const emulator_process_t&) = delete;
    ~emulator_process_t()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (int fd : {out_, err_})
            if (fd >= 0)
                ::close(fd);
    }

    bool start(const std::vector<std::string>& args)
    {
        const std::string exe = build_dir() + "/bin/receiver_emulator";
        if (!program_there(exe))
            return false;
        int out[2], err[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
            return false;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            std::vector<char*> argv{const_cast<char*>(exe.c_str())};
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        out_ = out[0];
        err_ = err[0];
        return pid_ > 0;
    }

    // Reads standard output (or error) until a line starts with `prefix`;
    // the rest of that line, or empty when none came within timeout_ms.
    std::string line_after(const std::string& prefix, int timeout_ms, bool from_stderr = false)
    {
        std::string rest;
        return lines_starting(prefix, 1, timeout_ms, from_stderr, &rest) ? rest : std::string();
    }

    // Reads standard output until `count` lines start with `prefix`; false
    // when fewer came within timeout_ms.
    bool wait_lines(const std::string& prefix, int count, int timeout_ms)
    {
        return lines_starting(prefix, count, timeout_ms, false, nullptr);
    }

    // Waits for the exit within timeout_ms (after SIGTERM when `terminate`);
    // the exit code, or -1 when it had to be killed or died of a signal.
    int finish(int timeout_ms, bool terminate)
    {
        if (pid_ <= 0)
            return -1;
        if (terminate)
            ::kill(pid_, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        int status = 0;
        for (;;) {
            const pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_)
                break;
            if (ms_left(end) == 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                pid_ = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
        while (read_some(err_, err_text_, 0))
            ;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& stderr_text() const { return err_text_; }

private:
    // Reads until `count` lines of the stream start with `prefix`; the rest
    // of the last one into `rest`.
    bool lines_starting(const std::string& prefix, int count, int timeout_ms, bool from_stderr, std::string* rest)
    {
        const int fd = from_stderr ? err_ : out_;
        std::string& text = from_stderr ? err_text_ : out_text_;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        for (;;) {
            int seen = 0;
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t nl = text.find('\n', at);
                if (nl == std::string::npos)
                    break;
                if (text.compare(at, prefix.size(), prefix) == 0 && ++seen == count) {
                    if (rest)
                        *rest = text.substr(at + prefix.size(), nl - at - prefix.size());
                    return true;
                }
                at = nl + 1;
            }
            const int left = ms_left(end);
            if (left == 0 || !read_some(fd, text, left))
                return false;
        }
    }

    static int ms_left(std::chrono::steady_clock::time_point end)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
    // Appends what the pipe gives within timeout_ms; false at its end or
    // when nothing came.
    static bool read_some(int fd, std::string& into, int timeout_ms)
    {
        struct pollfd p{fd, POLLIN, 0};
        if (fd < 0 || ::poll(&p, 1, timeout_ms) <= 0)
            return false;
        char buf[4096];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            return false;
        into.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1, err_ = -1;
    std::string out_text_, err_text_;
};

} // namespace hobrak_test

#endif
