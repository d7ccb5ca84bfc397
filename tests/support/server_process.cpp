/*
 * Runs the server under test as a child process with temporary folders of its own. start() builds
 * the argument list, forks and execs; connect_client() then retries until the server answers or
 * ends. running() is where the child is reaped: it records the wait status and resets pid_, and
 * wait_exit(), stop() and kill_now() learn of the end through it. The server's output goes to a
 * log inside the data folder, so it must be read while the object lives.
 */
#include "server_process.h"
#include "wire_client.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hobrak_test {

temp_dir_t::temp_dir_t()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/hobrak-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    // When it fails path_ stays empty, and the destructor then removes nothing.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()))
        path_ = buf.data();
}

temp_dir_t::~temp_dir_t()
{
    if (path_.empty())
        return;
    // FTW_DEPTH visits the contents before their folder, since remove() fails on a folder that
    // isn't empty. FTW_PHYS doesn't follow links: the chosen plug-ins are links into the build,
    // and only the links may go.
    nftw(
        path_.c_str(),
        [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

std::string build_dir()
{
    const char* b = std::getenv("SUITE_BUILD_DIR");
    return b && *b ? b : SUITE_TEST_BUILD_DIR;
}

bool program_there(const std::string& path)
{
    if (::access(path.c_str(), X_OK) == 0)
        return true;
    std::fprintf(stderr, "hobrak_test: no program %s: build it, or set SUITE_BUILD_DIR to the build folder that has it\n",
                 path.c_str());
    return false;
}

server_process_t::server_process_t()
{
    socket_path_ = data_.path() + "/run/hobrak.sock";
    stderr_path_ = data_.path() + "/server.log";
}

// Members are destroyed after this body, so the server is stopped before its folders are removed.
server_process_t::~server_process_t() { stop(); }

// An empty list means a plug-in could not be linked, and start() then gives up before forking.
std::vector<std::string> server_process_t::plugin_args() const
{
    if (only_.empty())
        return {"--plugin-dir", build_dir() + "/lib", "--plugin-dir", build_dir() + "/test-plugins"};
    for (const std::string& name : only_) {
        const std::string from = build_dir() + "/lib/" + name + ".so";
        const std::string to = chosen_plugins_.path() + "/" + name + ".so";
        // The link is already there after an earlier start, or when a name is listed twice;
        // symlink() would fail on it.
        if (::access(to.c_str(), F_OK) == 0)
            continue;
        if (::access(from.c_str(), R_OK) != 0 || ::symlink(from.c_str(), to.c_str()) != 0) {
            std::fprintf(stderr, "hobrak_test: plug-in %s cannot be chosen: %s\n", from.c_str(), std::strerror(errno));
            return {};
        }
    }
    return {"--plugin-dir", chosen_plugins_.path()};
}

bool server_process_t::start(const std::vector<std::string>& extra_args, const std::map<std::string, std::string>& env)
{
    std::string exe = build_dir() + "/bin/Hobrak";
    if (!program_there(exe))
        return false;
    std::vector<std::string> args = plugin_args();
    if (args.empty())
        return false;
    args.insert(args.begin(), exe);
    args.push_back("--no-serial");
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    pid_ = fork();
    if (pid_ < 0)
        return false;
    if (pid_ == 0) {
        // Truncated at each start, so the log holds the latest run only. Both outputs share one
        // descriptor's offset and so don't overwrite each other.
        int fd = ::open(stderr_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            dup2(fd, 2);
            dup2(fd, 1);
        }
        // The server starts with standard input, output and error only, as
        // from a shell: descriptors the test or ctest holds would change how
        // many it has to spare.
        close_range(3, ~0U, 0);
        setenv("VORN_DATA_PATH", data_.path().c_str(), 1);
        setenv("HOBRAK_SOCKET", socket_path_.c_str(), 1);
        // Set last with overwrite on, so a test's own values win over the two above.
        for (auto& [k, v] : env)
            setenv(k.c_str(), v.c_str(), 1);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test; the parent sees status_ 32512 (127 << 8), as status_ is the raw wait
        // status.
        _exit(127);
    }
    // True says only that the fork worked; a failed exec shows later, through running().
    return true;
}

std::string server_process_t::connect_client(wire_client_t& client)
{
    // only a hung server takes this long: a start is seconds, minutes on
    // the most loaded runs seen
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    for (;;) {
        const std::string err = client.connect(socket_path_, 200);
        if (err.empty())
            return err;
        if (!running())
            return "the server ended before it listened (status " + std::to_string(status_) + ")";
        if (std::chrono::steady_clock::now() >= guard)
            return "the server never listened: " + err;
    }
}

bool server_process_t::running()
{
    if (pid_ <= 0)
        return false;
    int st = 0;
    pid_t r = waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
        status_ = st;
        // Once reaped, the number may be given to another process, so it must not be signalled
        // again.
        pid_ = -1;
        return false;
    }
    return true;
}

bool server_process_t::wait_exit(int timeout_ms)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (running()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void server_process_t::stop()
{
    // Also guards the kill below: with pid_ at -1 it would signal every process the user may
    // reach.
    if (!running())
        return;
    kill(pid_, SIGTERM);
    if (!wait_exit(3000)) {
        kill(pid_, SIGKILL);
        wait_exit(3000);
    }
}

bool server_process_t::kill_now(int timeout_ms)
{
    if (!running())
        return true;
    kill(pid_, SIGKILL);
    return wait_exit(timeout_ms);
}

std::string server_process_t::settings_store(unsigned port_id, const std::string& type) const
{
    std::ifstream in(data_.path() + "/hobrak/settings/port" + std::to_string(port_id) + "_" + type + ".cfg");
    std::stringstream ss;
    // A file that can't be opened adds nothing to the stream, so the result is "".
    ss << in.rdbuf();
    return ss.str();
}

std::string server_process_t::stderr_text() const
{
    std::ifstream in(stderr_path_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

double server_process_t::cpu_seconds() const
{
    if (pid_ <= 0)
        return 0;
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The program name stands in parentheses and may itself hold spaces or ')', so fields are
    // counted from the last one.
    auto close_paren = text.rfind(')');
    if (close_paren == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close_paren + 2));
    std::string f;
    double utime = 0, stime = 0;
    // fields after the name start at field 3 (state); utime is 14, stime 15
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14)
            utime = std::atof(f.c_str());
        if (i == 15)
            stime = std::atof(f.c_str());
    }
    // The fields count clock ticks: 150 user and 50 system at 100 ticks a second give 2.0.
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace hobrak_test
