#ifndef HOBRAK_TEST_SERVER_PROCESS_H
#define HOBRAK_TEST_SERVER_PROCESS_H

// Starts the device server for a test: its own temporary data folder and
// socket path, the plug-in folder of the build, stderr kept in a file.

#include <map>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace hobrak_test {

class wire_client_t;

// A fresh folder under $TMPDIR (or /tmp), removed with its contents by the
// destructor.
class temp_dir_t {
public:
    temp_dir_t();
    ~temp_dir_t();
    temp_dir_t(const temp_dir_t&) = delete;
    temp_dir_t& operator=(const temp_dir_t&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The build folder of the tests: SUITE_BUILD_DIR (ctest sets it), else the
// folder this support library was built in, so a test run directly finds
// the programs of its own build.
std::string build_dir();
// True when path is an executable program; else says on stderr which
// program is missing and how to point the test at it.
bool program_there(const std::string& path);

class server_process_t {
public:
    server_process_t();
    ~server_process_t();

    const std::string& data_dir() const { return data_.path(); }
    const std::string& socket_path() const { return socket_path_; }
    const std::string& stderr_path() const { return stderr_path_; }
    pid_t pid() const { return pid_; }

    // Starts build/bin/Hobrak with --plugin-dir build/lib, the given extra
    // arguments and environment; false when it cannot be spawned.
    bool start(const std::vector<std::string>& extra_args = {}, const std::map<std::string, std::string>& env = {});
    // Connects `client` once the server listens: a server loads every
    // plug-in before it listens, which a loaded machine under the
    // sanitizers stretches past any fixed bound, so this waits while the
    // process lives (a hang guard of a few minutes aside). "" when
    // connected; else why not, the server's end among the reasons.
    std::string connect_client(wire_client_t& client);
    // Later starts load only these plug-ins of build/lib (file names
    // without ".so", such as "device_misket"): a test that starts the
    // server many times spares the loading of the others.
    void load_only(std::vector<std::string> plugins) { only_ = std::move(plugins); }
    // True when the process has ended within timeout_ms (exit status kept).
    bool wait_exit(int timeout_ms);
    bool running();
    int exit_status() const { return status_; }
    // SIGTERM, then SIGKILL after a grace time.
    void stop();
    // SIGKILL at once, as a crash ends it: nothing of the server's own
    // shutdown runs. True when it ended within the time limit.
    bool kill_now(int timeout_ms = 3000);
    // The text of the driver settings store of port `port_id` and device
    // type `type` ("" when there is none).
    std::string settings_store(unsigned port_id, const std::string& type) const;
    std::string stderr_text() const;
    // CPU time (user + system) the process has used, in seconds.
    double cpu_seconds() const;

private:
    std::vector<std::string> plugin_args() const;

    temp_dir_t data_;
    temp_dir_t chosen_plugins_;
    std::vector<std::string> only_;
    std::string socket_path_;
    std::string stderr_path_;
    pid_t pid_ = -1;
    int status_ = -1;
};

} // namespace hobrak_test

#endif
