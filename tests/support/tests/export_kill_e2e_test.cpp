// A settings export into the user's folder, with the receiver's secrets in
// its side file, while the real server is killed (SIGKILL) in a run of
// exports, each kill at another change the run makes in the folder (it is
// watched): the misket plug-in on a pseudo-terminal, the
// seeded misket receiver (its NTRIP password and Bluetooth PIN) on the far
// side. After every kill the folder holds the export and its side file,
// whole (the side file owner-only), and nothing a killed save wrote beside
// them but, in the instant between a temporary's name and its rename, one
// temporary of replace_file's own form, whole and owner-only; the export
// after the restart leaves only the two files.

#include "e2e_fixture.h"
#include "kill_during_save.h"
#include "misket_stateful_receiver.h"
#include "renewable_receiver.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using hobrak_test::renewable_receiver_t;

constexpr const char* ntrip_password = "secret";   // the seeded receiver's (family_seeds.cpp)
constexpr const char* bluetooth_pin = "1234";

std::string text_of(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

mode_t mode_of(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The lines of each text the other lacks, as "-line" (only in `was`) and
// "+line" (only in `now`).
std::string lines_apart(const std::string& was, const std::string& now)
{
    auto lines = [](const std::string& text) {
        std::multiset<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            out.insert(line);
        return out;
    };
    const std::multiset<std::string> a = lines(was), b = lines(now);
    std::string out;
    for (const std::string& l : a)
        if (a.count(l) > b.count(l))
            out += "-" + l + "\n";
    for (const std::string& l : b)
        if (b.count(l) > a.count(l))
            out += "+" + l + "\n";
    return out;
}

// A temporary a save of `name` through replace_file makes: "<name>.tmp"
// and six letters or digits.
bool is_replace_temporary_of(const std::string& entry, const std::string& name)
{
    if (entry.size() != name.size() + 10 || entry.compare(0, name.size() + 4, name + ".tmp") != 0)
        return false;
    for (std::size_t i = name.size() + 4; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i])))
            return false;
    return true;
}

// The changes of names and contents in a folder, counted as they come.
class folder_events_t {
public:
    explicit folder_events_t(const std::string& dir) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0)
            ::inotify_add_watch(fd_, dir.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
    }
    ~folder_events_t()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    folder_events_t(const folder_events_t&) = delete;
    folder_events_t& operator=(const folder_events_t&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Forgets what came so far.
    void clear() { wait(~0u, 0); }
    // Waits until n more have come, at most timeout_ms with nothing new;
    // how many came.
    unsigned wait(unsigned n, int timeout_ms)
    {
        unsigned got = 0;
        alignas(inotify_event) char buf[4096];
        while (got < n) {
            const ssize_t len = ::read(fd_, buf, sizeof buf);
            if (len <= 0) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, timeout_ms) != 1)
                    break;
                continue;
            }
            for (ssize_t at = 0; at < len && got < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                ++got;
            }
        }
        return got;
    }

private:
    int fd_;
};

struct export_kill_e2e : e2e_base<renewable_receiver_t<misket_stateful_receiver_t>> {
    export_kill_e2e()
    {
        emu.family = "misket";
        emu.renew();
        // the server starts 25 times: the misket plug-in alone
        server.load_only({"device_misket"});
    }
    std::string folder() const { return exports.path(); }
    std::string target() const { return exports.path() + "/export.cfg"; }
    std::string side() const { return target() + ".secrets"; }

    void send_export() { ASSERT_TRUE(client.request(port, req_save_device_settings, settings_file_req_t{target()})); }
    // Exports and waits until the server has done it: it serves a client's
    // requests in order, so the answer to a hello sent after it comes later.
    bool export_now()
    {
        const std::size_t from = client.history().size();
        if (!client.request(port, req_save_device_settings, settings_file_req_t{target()})
            || !client.request(route_server, req_hello, hello_req_t{}))
            return false;
        return serve_until([&] { return seen([](const frame_t& f) { return is_event(f, ev_hello); }, from); },
                           wait_ms);
    }
    bool side_holds_the_secrets() const
    {
        const std::string s = text_of(side());
        return s.find(std::string("=") + ntrip_password + "\n") != std::string::npos
            && s.find(std::string("=") + bluetooth_pin + "\n") != std::string::npos;
    }
    // The server (re)started, the receiver on its new pseudo-terminal, and
    // exports done until the driver has read all the receiver reports: the
    // same export, with the secrets, for a second (`plain`: this one).
    void start_and_export(const std::string& plain = "")
    {
        // the silence limit at the real link's 5 s: a loaded machine can
        // leave the receiver unserved past a scaled limit again and again,
        // and each link set up again starts the driver's round anew, its own
        // outputs (which the export lists) set up again on the way. An
        // export across a relink is the case after the run of kills.
        ASSERT_NO_FATAL_FAILURE(start(fast));
        ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
        ASSERT_TRUE(serve_round([&] { return received("[1PPS]\r\n"); })) << server.stderr_text();
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(6 * wait_ms);
        std::string last;
        unsigned same = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (export_now() && side_holds_the_secrets()) {
                const std::string now = text_of(target());
                if (!plain.empty() ? now == plain : now == last && ++same == 5)
                    return;
                if (now != last)
                    same = 0;
                last = now;
            }
            serve_until([] { return false; }, 200);
        }
        ADD_FAILURE() << "the export never held the receiver's settings:\n"
                      << (plain.empty() ? text_of(target()) : lines_apart(plain, text_of(target()))) << "\n"
                      << text_of(side()) << server.stderr_text();
    }
    // What a kill may leave: the export and its side file, whole, and at
    // most the one temporary of the instant between a name and a rename,
    // of replace_file's form, whole and owner-only. How many such.
    unsigned expect_whole_after_kill(const std::string& plain, const std::string& secrets)
    {
        unsigned temporaries = 0;
        for (const std::string& n : hobrak_test::folder_names(folder())) {
            const std::string path = folder() + "/" + n;
            if (n == "export.cfg") {
                EXPECT_EQ(text_of(path), plain);
            } else if (n == "export.cfg.secrets") {
                EXPECT_EQ(text_of(path), secrets);
                EXPECT_EQ(mode_of(path), 0600u);
            } else if (is_replace_temporary_of(n, "export.cfg.secrets") || is_replace_temporary_of(n, "export.cfg")) {
                ++temporaries;
                EXPECT_EQ(text_of(path), n.find(".secrets") != std::string::npos ? secrets : plain) << n;
                EXPECT_EQ(mode_of(path), 0600u) << n;
            } else {
                ADD_FAILURE() << "left in the export folder: " << n << " (mode " << std::oct << mode_of(path)
                              << ")\n" << text_of(path);
            }
        }
        EXPECT_LE(temporaries, 1u);
        return temporaries;
    }
    temp_dir_t exports;
};

// The kills of a run: each part of the run kills at its own moments, so the
// parts run side by side and each keeps its time limit on a busy machine.
constexpr unsigned kills_in_all = 24, kills_a_part = 8;
struct export_kill_moments : export_kill_e2e, ::testing::WithParamInterface<unsigned> {};

TEST_P(export_kill_moments, AnExportKilledAtAnyMomentLeavesWholeFilesAndALaterOneNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(start_and_export());
    const std::string plain = text_of(target());
    const std::string secrets = text_of(side());
    ASSERT_EQ(plain.find(std::string("=") + ntrip_password + "\n"), std::string::npos) << plain;
    // how many changes a run of exports makes in the folder: each kill
    // comes at another of them
    constexpr unsigned queued = 16;
    folder_events_t changes(folder());
    ASSERT_TRUE(changes.ok());
    changes.clear();
    for (unsigned i = 0; i < queued; ++i)
        ASSERT_NO_FATAL_FAILURE(send_export());
    ASSERT_TRUE(client.request(route_server, req_hello, hello_req_t{}));
    ASSERT_TRUE(client.wait_event(ev_hello, wait_ms));
    const unsigned in_a_run = changes.wait(~0u, 0);
    ASSERT_GT(in_a_run, queued);

    unsigned temporaries = 0;
    const unsigned first = GetParam();
    for (unsigned k = first; k < first + kills_a_part; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        changes.clear();
        for (unsigned i = 0; i < queued; ++i)
            ASSERT_NO_FATAL_FAILURE(send_export());
        changes.wait(1 + (k * 37) % in_a_run, wait_ms);
        ASSERT_TRUE(server.kill_now());
        temporaries += expect_whole_after_kill(plain, secrets);
        // a later export leaves the two files alone, whole
        client.close();
        emu.close();
        emu.renew();
        ASSERT_NO_FATAL_FAILURE(start_and_export(plain));
        EXPECT_EQ(hobrak_test::folder_names(folder()), (std::set<std::string>{"export.cfg", "export.cfg.secrets"}));
        EXPECT_EQ(text_of(side()), secrets);
        EXPECT_EQ(mode_of(side()), 0600u);
        if (HasFailure())
            break;
    }
    std::cout << "a run of " << queued << " exports: " << in_a_run << " changes in the folder; kills that left "
              << "a replace_file temporary: " << temporaries << " of kills " << first << " to " << first + kills_a_part - 1 << "\n";
}
INSTANTIATE_TEST_SUITE_P(Kills, export_kill_moments, ::testing::Range(0u, kills_in_all, kills_a_part));


// An export made after the link was set up again, before the driver has
// read the receiver again (the receiver silent until the driver noticed),
// writes what the server's own save would: the receiver's settings the
// store holds, not only the device window's.
TEST_F(export_kill_e2e, AnExportAfterARelinkKeepsTheStoredReceiverSettings)
{
    ASSERT_NO_FATAL_FAILURE(start_and_export());
    const std::string plain = text_of(target());
    const std::size_t log_mark = server.stderr_text().size();
    emu->fall_silent(true);
    ASSERT_TRUE(serve_until([&] { return server.stderr_text().find("no input for", log_mark) != std::string::npos; },
                            4 * wait_ms))
        << server.stderr_text();
    ASSERT_TRUE(export_now());
    EXPECT_EQ(text_of(target()), plain);
    EXPECT_TRUE(side_holds_the_secrets()) << text_of(side());
}

} // namespace
