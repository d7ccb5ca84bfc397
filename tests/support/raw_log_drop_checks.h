#ifndef HOBRAK_TEST_RAW_LOG_DROP_CHECKS_H
#define HOBRAK_TEST_RAW_LOG_DROP_CHECKS_H

// The raw log of a family's device (driver_fixture.h) when the server drops
// the unread start of a report - it starts the device afresh, or too many
// bytes wait - and then hands over the report's rest on its own: no piece of
// the credential reaches the log, and the rest of a report without one is
// logged as it came.

#include "driver_fixture.h"
#include "reported_secrets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hobrak_test::raw_log_drop {

// Starts the device's diagnostic logging into a new folder of the test's
// temporary one (named in dir, for the caller to remove) and checks its raw
// channel is open.
template <class Fixture>
void open_raw_log(Fixture& f, const std::string& base_name, std::string& dir)
{
    std::string tmpl = ::testing::TempDir() + "raw_" + base_name + "_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    vorn::log_cfg_t cfg;
    cfg.enabled = cfg.diagnostic = true;
    cfg.directory = dir;
    cfg.base_name = base_name;
    f.dev.handle_logging_cfg(cfg, f.out);
    ASSERT_TRUE(f.dev.channel_open(0));
}

template <class Fixture>
void expect_masked_across_dropped_input(Fixture& f, const std::vector<reported_secret_t>& reports)
{
    std::string dir;
    ASSERT_NO_FATAL_FAILURE(open_raw_log(f, "drop", dir));

    auto decode = [&](const std::string& s) {
        return f.dev.decode(1000.0, static_cast<unsigned>(s.size()), reinterpret_cast<const unsigned char*>(s.data()),
                            f.out);
    };
    std::vector<std::string> secret_pieces;
    for (const auto& r : reports) {
        const std::string frame = "[" + r.name + "]" + r.body + "\r\n";
        const std::size_t at = frame.find(r.secret);
        // cut inside the name, just before the secret, inside it
        for (std::size_t cut : {std::size_t{4}, at, at + r.secret.size() / 2}) {
            const std::string first = frame.substr(0, cut);
            const unsigned used = decode(first);
            // the server drops what was left unread; the rest comes alone
            decode(frame.substr(cut) + "next line\r\n");
            if (cut > at)
                secret_pieces.push_back(r.secret.substr(cut - at));
            EXPECT_LT(used, first.size()) << r.name << " cut at " << cut << ": the start was read";
        }
        secret_pieces.push_back(r.secret);
    }
    // a report without a secret, cut and dropped alike
    decode("[VERSION]GNSS");
    decode(",1.2.3\r\n");
    f.dev.handle_logging_cfg(vorn::log_cfg_t{}, f.out);
    f.out.clear_and_delete();

    const std::string log = raw_log_text(dir);
    for (const auto& piece : secret_pieces)
        EXPECT_EQ(log.find(piece), std::string::npos) << piece << " in the raw log:\n" << log;
    EXPECT_NE(log.find(",1.2.3\r\n"), std::string::npos) << log;
    EXPECT_EQ(occurrences(log, "next line\r\n"), 3 * reports.size()) << log;
    std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace hobrak_test::raw_log_drop

#endif
