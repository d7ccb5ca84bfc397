#ifndef HOBRAK_TEST_RAW_LOG_EVERY_SECRET_H
#define HOBRAK_TEST_RAW_LOG_EVERY_SECRET_H

// The raw log of a driver's device (driver_fixture.h) when the port brings
// every frame of the maker's receivers that can carry a credential, whether
// or not the family's own receivers send it, in every form a receiver takes:
// once each in one read, then once each cut inside the credential across
// two reads; then frames that another frame cuts into inside the secret.
// The log holds every frame with its credential masked and no piece of a
// credential, and every other byte as it came (what cut into a secret
// aside: it goes with the frame it cut into).

#include "driver_fixture.h"
#include "raw_log_drop_checks.h"
#include "reported_secrets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hobrak_test::raw_log_every_secret {

// A frame as the receiver sends it, and as the raw log is to hold it.
inline std::string frame_of(const reported_secret_t& r) { return "[" + r.name + "]" + r.body + "\r\n"; }
inline std::string masked_frame_of(const reported_secret_t& r)
{
    std::string f = frame_of(r);
    f.replace(f.find(r.secret), r.secret.size(), "********");
    return f;
}

// own_lines: some of the family's own traffic, logged among the frames.
template <class Fixture>
void expect_every_secret_masked(Fixture& f, const std::vector<std::string>& own_lines = {})
{
    std::string dir;
    ASSERT_NO_FATAL_FAILURE(raw_log_drop::open_raw_log(f, "every", dir));
    const std::string raw_path = f.dev.channel_path(0);

    // as the server does: what a decode left unread comes again in front of
    // the next bytes
    std::string unread;
    auto feed = [&](const std::string& s) {
        unread += s;
        const unsigned used = f.dev.decode(1000.0, static_cast<unsigned>(unread.size()),
                                           reinterpret_cast<const unsigned char*>(unread.data()), f.out);
        unread.erase(0, used);
    };
    // lines without a credential, some of them in frames that carry one
    // in other lines
    std::vector<std::string> plain = {"[VERSION]GNSS,1.2.3\r\n", "[WIFICLIENT]Connected home,net\r\n",
                                      "[WIFICLIENT]|home,net|-40|WPA2|\r\n", "[WEBUSERS]\r\n"};
    std::string whole, expected;
    for (const auto& r : maker_secret_reports) {
        whole += frame_of(r);
        expected += masked_frame_of(r);
        for (const auto& own : own_lines) {
            whole += own;
            expected += own;
        }
    }
    for (const auto& p : plain) {
        whole += p;
        expected += p;
    }
    feed(whole);

    std::vector<std::string> pieces;
    for (const auto& r : maker_secret_reports) {
        const std::string frame = frame_of(r);
        const std::size_t half = r.secret.size() / 2;
        const std::size_t cut = frame.find(r.secret) + half;
        feed(frame.substr(0, cut));
        feed(frame.substr(cut));
        expected += masked_frame_of(r);
        pieces.push_back(r.secret.substr(0, half));
        pieces.push_back(r.secret.substr(half));
    }
    // another frame cuts into a secret, each piece a read of its own
    for (const auto& c : cut_into_secrets) {
        feed(c.head);
        feed(c.cut_in);
        feed(c.rest);
        expected += c.logged;
        pieces.insert(pieces.end(), c.pieces.begin(), c.pieces.end());
    }
    const std::string end_mark = "end of the reports\r\n";
    feed(end_mark);
    expected += end_mark;
    f.dev.handle_logging_cfg(vorn::log_cfg_t{}, f.out);
    f.out.clear_and_delete();

    std::ifstream in(raw_path, std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(log, expected);
    for (const auto& piece : pieces)
        EXPECT_EQ(log.find(piece), std::string::npos) << piece;
    std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace hobrak_test::raw_log_every_secret

#endif
