#ifndef HOBRAK_TEST_RAW_LOG_SECRETS_H
#define HOBRAK_TEST_RAW_LOG_SECRETS_H

// The raw log of a driver through the real server: the receiver reports
// each of its family's credentials, once in one piece and once cut inside
// the credential across two writes (two reads on the server's side); the
// log holds every report with the credential masked, and no piece of it.

#include "e2e_fixture.h"
#include "misket_receiver.h"
#include "reported_secrets.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hobrak_test {

// Starts the raw log into `dir` (made here) and waits until the server
// noticed the receiver, so that what the emulator writes next is logged.
template <class Emu>
void start_raw_log(e2e_base<Emu>& t, const std::string& dir, const std::string& base, bool diagnostic)
{
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    ASSERT_TRUE(t.client.request(t.port, req_log_config, log_config_t{true, diagnostic, dir, base}));
    ASSERT_TRUE(t.client.wait_event(ev_log_config, wait_ms, t.port, false)) << t.server.stderr_text();

    // The server starts the device afresh once it notices the peer, and
    // drops what the device had not read by then: the reports come after.
    const auto peer = [&](const frame_t& f) {
        return is_event(f, ev_port_status) && f.route == t.port
            && payload_from<port_status_ev_t>(f.contents).text == "Peer connected";
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    while (!t.seen(peer) && std::chrono::steady_clock::now() < deadline) {
        t.client.drain(20);
        t.emu.pump(0);
    }
    ASSERT_TRUE(t.seen(peer)) << t.server.stderr_text();
}

// The raw log without diagnostic logging is still the receiver's own
// bytes, in a file with the driver's extension, and that file alone.
template <class Emu>
void expect_plain_raw_log_of_receiver_bytes(e2e_base<Emu>& t, const std::string& extension)
{
    const std::string dir = t.server.data_dir() + "/plain";
    ASSERT_NO_FATAL_FAILURE(start_raw_log(t, dir, "plain", false));
    const std::string mark = "bytes of the receiver\r\n";
    ASSERT_TRUE(t.emu.write(mark));
    const std::string file = dir + "/plain" + extension;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    auto text = [&] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    while (text().find(mark) == std::string::npos && std::chrono::steady_clock::now() < deadline)
        t.emu.pump(20);
    EXPECT_NE(text().find(mark), std::string::npos)
        << "files: " << ::testing::PrintToString(log_file_names(dir)) << "\n" << t.server.stderr_text();
    // One mode, one file: the raw log writes no CSV file beside it (the
    // driver's rows go to the CSV output, which is not on).
    EXPECT_EQ(log_file_names(dir), std::vector<std::string>{"plain" + extension}) << t.server.stderr_text();
}

// Writes bytes that frame nothing and reads the log of `dir` once they are
// in it: every byte written before is in the log by then.
template <class Emu>
void read_raw_log_after_mark(e2e_base<Emu>& t, const std::string& dir, std::string& log)
{
    const std::string end_mark = "end of the reports\r\n";
    ASSERT_TRUE(t.emu.write(end_mark));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    while ((log = raw_log_text(dir)).find(end_mark) == std::string::npos
           && std::chrono::steady_clock::now() < deadline)
        t.emu.pump(20);
    ASSERT_NE(log.find(end_mark), std::string::npos) << t.server.stderr_text();
}

template <class Emu>
void expect_raw_log_masked(e2e_base<Emu>& t, const std::vector<reported_secret_t>& reports)
{
    using R = misket_receiver_t;
    const std::string dir = t.server.data_dir() + "/raw";
    ASSERT_NO_FATAL_FAILURE(start_raw_log(t, dir, "secrets", true));

    std::vector<std::string> tails;  // what follows each cut
    for (const auto& r : reports) {
        const std::string frame = R::ascii(r.name, r.body);
        const std::size_t at = frame.find(r.secret);
        ASSERT_NE(at, std::string::npos) << r.name;
        ASSERT_TRUE(t.emu.write(frame));
        const std::size_t cut = at + r.secret.size() / 2;
        ASSERT_TRUE(t.emu.write(frame.substr(0, cut)));
        t.emu.pump(100);  // the server reads the first piece alone
        ASSERT_TRUE(t.emu.write(frame.substr(cut)));
        tails.push_back(frame.substr(cut));
    }
    std::string log;
    ASSERT_NO_FATAL_FAILURE(read_raw_log_after_mark(t, dir, log));

    for (std::size_t i = 0; i < reports.size(); ++i) {
        const auto& r = reports[i];
        std::string masked = "[" + r.name + "]" + r.body;
        masked.replace(masked.find(r.secret), r.secret.size(), "********");
        EXPECT_EQ(occurrences(log, masked), 2u) << masked << "\nlog:\n" << log;
        EXPECT_EQ(log.find(r.secret), std::string::npos) << r.name;
        EXPECT_EQ(log.find(tails[i]), std::string::npos) << r.name;
    }
}

// Frames that another frame cuts into inside their secret, each piece
// written alone (a read of its own on the server's side): the log holds no
// piece of a secret, and each frame masked up to its own end.
template <class Emu>
void expect_raw_log_masks_cut_in_secrets(e2e_base<Emu>& t)
{
    const std::string dir = t.server.data_dir() + "/cut";
    ASSERT_NO_FATAL_FAILURE(start_raw_log(t, dir, "cut", true));
    for (const auto& c : cut_into_secrets)
        for (const std::string* piece : {&c.head, &c.cut_in, &c.rest}) {
            ASSERT_TRUE(t.emu.write(*piece));
            t.emu.pump(100);  // the server reads the piece alone
        }
    std::string log;
    ASSERT_NO_FATAL_FAILURE(read_raw_log_after_mark(t, dir, log));
    for (const auto& c : cut_into_secrets) {
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.logged << "\nlog:\n" << log;
        for (const auto& piece : c.pieces)
            EXPECT_EQ(log.find(piece), std::string::npos) << piece << "\nlog:\n" << log;
    }
}

} // namespace hobrak_test

#endif
