// Logging end to end: the new-file mode and the auto-delete age the client
// sends are honoured by the server, with the log clock running fast.

#include "server_fixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <ctime>

using namespace hobrak_test;
using namespace vorn_wire;

namespace {

std::vector<std::string> files_in(const std::string& dir, const std::string& prefix)
{
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.rfind(prefix, 0) == 0)
                out.push_back(n);
        }
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void make_old_file(const std::string& path, double days_old)
{
    { std::ofstream(path) << "kept?\n"; }
    struct utimbuf t;
    t.actime = t.modtime = std::time(nullptr) - static_cast<std::time_t>(days_old * 86400);
    ASSERT_EQ(utime(path.c_str(), &t), 0);
}

} // namespace

TEST_F(server_fixture_t, HourlyFilesRollAndOnlyTheServersOwnOldFilesAreDeleted)
{
    // one hour of the log clock passes in a second
    start_server({}, {{"VORN_LOG_TIME_SCALE", "3600"}});
    load_echo(pty_id, "echo one");
    const std::string logs = server.data_dir() + "/logs";
    ASSERT_EQ(mkdir(logs.c_str(), 0700), 0);
    // files of the same look that the server did not write, and one outside
    make_old_file(logs + "/echo one_20000101_00.echo", 10);
    make_old_file(logs + "/notes.txt", 10);
    const std::string outside = server.data_dir() + "/echo one_20000101_01.echo";
    make_old_file(outside, 10);

    log_config_t cfg{true, false, logs, "echo one"};
    cfg.new_file_mode = 1;        // hourly
    cfg.delete_age = 86400;       // a day
    ASSERT_TRUE(client.request(pty_id, req_log_config, cfg));
    auto echoed = client.wait_event(ev_log_config, wait_ms, pty_id, false);
    ASSERT_TRUE(echoed);
    EXPECT_EQ(payload_from<log_config_t>(echoed->contents).new_file_mode, 1);
    EXPECT_EQ(payload_from<log_config_t>(echoed->contents).delete_age, 86400u);

    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(pty_path), "");
    auto own_files = [&] {
        auto all = files_in(logs, "echo one_");
        all.erase(std::remove(all.begin(), all.end(), "echo one_20000101_00.echo"), all.end());
        return all;
    };
    // lines until the hour has turned: a second file
    int n = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (own_files().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::string line = "line " + std::to_string(n++);
        ASSERT_TRUE(emu.write(line + "\n"));
        ASSERT_TRUE(wait_line(client, pty_id, line));
    }
    auto made = own_files();
    ASSERT_GE(made.size(), 2u) << server.stderr_text();
    for (auto& f : made)
        EXPECT_EQ(f.size(), std::string("echo one_20260101_00.echo").size()) << f;
    // nothing lost across the turn: the files together hold every line in
    // order (on a loaded machine the hour may turn before the first line)
    std::string together;
    for (auto& f : made)
        together += file_text(logs + "/" + f);
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t found = together.find("line " + std::to_string(i) + "\n", at);
        ASSERT_NE(found, std::string::npos) << "line " << i;
        at = found;
    }

    // the first file is made two days old: the next new file deletes it
    make_old_file(logs + "/" + made[0], 2);
    deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (file_exists(logs + "/" + made[0]) && std::chrono::steady_clock::now() < deadline) {
        std::string line = "more " + std::to_string(n++);
        ASSERT_TRUE(emu.write(line + "\n"));
        ASSERT_TRUE(wait_line(client, pty_id, line));
    }
    EXPECT_FALSE(file_exists(logs + "/" + made[0])) << server.stderr_text();
    EXPECT_TRUE(file_exists(logs + "/echo one_20000101_00.echo"));
    EXPECT_TRUE(file_exists(logs + "/notes.txt"));
    EXPECT_TRUE(file_exists(outside));
}

TEST_F(server_fixture_t, NewFileModesNameTheirFiles)
{
    start_server();
    load_echo(pty_id, "dev");
    receiver_emulator_t emu;
    ASSERT_EQ(emu.open_pty(pty_path), "");
    struct case_t {
        std::uint8_t mode;
        const char* folder;
        std::size_t stamp_length;   // "_YYYYMMDD..." after the base name; 0: fixed name
    };
    const case_t cases[] = {{0, "daily", 9}, {1, "hourly", 12}, {2, "each", 16}, {3, "fixed", 0}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string dir = server.data_dir() + "/" + c.folder;
        ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
        log_config_t cfg{true, false, dir, "dev"};
        cfg.new_file_mode = c.mode;
        ASSERT_TRUE(client.request(pty_id, req_log_config, cfg));
        auto started = client.wait_event(ev_log_config, wait_ms, pty_id, false);
        ASSERT_TRUE(started);
        EXPECT_TRUE(payload_from<log_config_t>(started->contents).enabled);
        EXPECT_EQ(payload_from<log_config_t>(started->contents).error, "");
        std::string line = "m" + std::to_string(n++);
        ASSERT_TRUE(emu.write(line + "\n"));
        ASSERT_TRUE(wait_line(client, pty_id, line));
        cfg.enabled = false;
        ASSERT_TRUE(client.request(pty_id, req_log_config, cfg));
        ASSERT_TRUE(client.wait_event(ev_log_config, wait_ms, pty_id, false));
        auto files = files_in(dir, "dev");
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].size(), std::string("dev.echo").size() + c.stamp_length) << files[0];
        EXPECT_EQ(file_text(dir + "/" + files[0]), line + "\n");
    }

    // a relative folder or an unknown mode is refused with an error
    struct bad_t {
        const char* folder;
        std::uint8_t mode;
        const char* error;
    };
    const bad_t bad[] = {{"logs", 0, "not an absolute path"}, {"/tmp", 7, "unknown new-file mode"}};
    for (const auto& b : bad) {
        log_config_t cfg{true, false, b.folder, "dev"};
        cfg.new_file_mode = b.mode;
        ASSERT_TRUE(client.request(pty_id, req_log_config, cfg));
        auto err = client.wait_event(ev_error, wait_ms, pty_id, false);
        ASSERT_TRUE(err);
        EXPECT_NE(payload_from<error_ev_t>(err->contents).text.find(b.error), std::string::npos);
    }
}

// The test settings in the server's environment are logged once each as it
// starts: those in force, and those refused (not a finite number within
// their bounds), which keep their defaults.
TEST_F(server_fixture_t, TestSettingsInForceOrRefusedAreLoggedOnce)
{
    start_server({}, {{"VORN_DRIVER_TIME_SCALE", "inf"},
                      {"VORN_DRIVER_SILENCE_SCALE", "0.5"},
                      {"VORN_LOG_TIME_SCALE", "3600"},
                      {"HOBRAK_PARTIAL_FRAME_MS", "120000.5"}});
    const std::string log = server.stderr_text();
    auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("VORN_DRIVER_TIME_SCALE=inf refused: not a number from 1 to 100; the default 1 is kept"), 1u)
        << log;
    EXPECT_EQ(count("VORN_DRIVER_SILENCE_SCALE=0.5 refused"), 1u) << log;
    EXPECT_EQ(count("VORN_LOG_TIME_SCALE=3600 in force, a setting for tests"), 1u) << log;
    EXPECT_EQ(count("HOBRAK_PARTIAL_FRAME_MS=120000.5 refused: not a whole number from 100 to 600000"), 1u) << log;
}

// Without test settings the server says nothing of them.
TEST_F(server_fixture_t, NoTestSettingsNothingLogged)
{
    start_server();
    const std::string log = server.stderr_text();
    for (const char* name : {"VORN_DRIVER_TIME_SCALE", "VORN_DRIVER_SILENCE_SCALE", "VORN_LOG_TIME_SCALE",
                             "HOBRAK_PARTIAL_FRAME_MS", "HOBRAK_APPLICATION_START_MS"})
        EXPECT_EQ(log.find(name), std::string::npos) << log;
}
