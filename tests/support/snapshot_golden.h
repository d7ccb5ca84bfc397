#ifndef HOBRAK_TEST_SNAPSHOT_GOLDEN_H
#define HOBRAK_TEST_SNAPSHOT_GOLDEN_H

// A driver's snapshot report against its golden file: the values that change
// from run to run masked (the "Current Values" cells and quality-control
// rows, the own port's outputs, pseudo-terminal names), compared line by line so that a difference names its line. With
// the update variable set, the golden file is rewritten from the run.

#include "e2e_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace hobrak_test {

inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

// The outputs of the driver's own port are those of the receiver's last
// listing of it when the report was taken; the outputs asked later (query
// rows, with the listing after them) may not be in yet on a loaded machine:
// a port's output rows read as one row.
inline std::string masked_own_outputs(const std::string& html)
{
    const std::size_t from = html.find("Output Control</th>");
    const std::size_t to = html.find("</table>", from);
    if (from == std::string::npos || to == std::string::npos)
        return html;
    static const std::regex output_rows("(<tr><td>[^<]*</td><td>[^<]*</td>(<td>[^<]*</td><td>[^<]*</td>)?</tr>\n)+");
    return html.substr(0, from)
        + std::regex_replace(html.substr(from, to - from), output_rows, "<tr><td colspan=\"4\">#</td></tr>\n")
        + html.substr(to);
}

inline std::string masked_snapshot(std::string html)
{
    html = std::regex_replace(html, std::regex("/dev/pts/[0-9]+"), "/dev/pts/N");
    html = masked_own_outputs(html);
    const std::size_t from = html.find("Current Values</th>");
    const std::size_t to = html.find("</table>", from);
    if (from == std::string::npos || to == std::string::npos)
        return html;
    static const std::regex value_cell("(<tr><td>[^<]*</td><td>)[^<]*(</td></tr>)");
    std::string values = std::regex_replace(html.substr(from, to - from), value_cell, "$1#$2");
    // The quality-control rows are there once the receiver's first summary
    // has come, which a loaded machine may hold back: they read as one row.
    const std::string qc = "<tr><td colspan=\"2\"><b>Quality Control</b></td></tr>\n";
    if (const std::size_t at = values.find(qc); at != std::string::npos)
        values = values.substr(0, at + qc.size()) + "<tr><td colspan=\"2\">#</td></tr>\n";
    return html.substr(0, from) + values + html.substr(to);
}

// The frames "[PING]" the receiver was sent: a new one means the link started again.
inline std::size_t pings(const std::string& received)
{
    std::size_t n = 0;
    for (std::size_t at = received.find("[PING]\r\n"); at != std::string::npos; at = received.find("[PING]\r\n", at + 1))
        ++n;
    return n;
}

// Compares the masked report with the golden file (or rewrites it when the
// environment variable `update_var` is set).
inline void expect_golden(const std::string& html, const std::string& golden_path, const char* update_var)
{
    const std::string got = masked_snapshot(html);
    if (std::getenv(update_var)) {
        std::ofstream(golden_path, std::ios::binary) << got;
        GTEST_SKIP() << "golden file rewritten: " << golden_path;
    }
    const std::string want = read_file(golden_path);
    ASSERT_FALSE(want.empty()) << golden_path;
    std::istringstream g(got), w(want);
    std::string gl, wl;
    for (unsigned line = 1; std::getline(w, wl); ++line) {
        ASSERT_TRUE(std::getline(g, gl)) << "the report ends before line " << line;
        ASSERT_EQ(gl, wl) << "line " << line;
    }
    EXPECT_FALSE(std::getline(g, gl)) << "the report goes on after the golden file: " << gl;
}

// Where the driver's current link stands in the application's history: the
// last active-port report, and how many pings the receiver had been sent
// when the test first saw it. The receiver answers a ping before the driver
// reports the port, so a ping counted later than that report belongs to a
// link started again after it.
struct link_mark_t {
    bool up = false;
    std::size_t at = 0;
    std::size_t pings = 0;
};

// Follows the history from `scanned` on: a new active-port report of `port`
// moves the mark to it.
inline void follow_link(link_mark_t& mark, std::size_t& scanned, const std::vector<vorn_wire::frame_t>& history,
                        std::uint32_t port, std::size_t pings_now)
{
    for (; scanned < history.size(); ++scanned) {
        const auto& fr = history[scanned];
        if (fr.key.category == vorn_wire::cat_device && fr.key.type == 2 && fr.route == port)
            mark = {true, scanned, pings_now};
    }
}

// The report of a connected receiver: waits until the driver's current link
// is up and has reported every setting of `types` since it came up (read
// from the whole history, so a report that came before the wait counts), asks
// the server for the report into `path` and reads it back. Should the link
// start again while it is taken (a loaded machine), the next attempt waits
// for the settings of the new link; empty when it did so every time.
template <class Fixture, class Types>
std::string snapshot_after_settings(Fixture& f, const Types& types, const std::string& path)
{
    using namespace vorn_wire;
    std::string html;
    link_mark_t link;
    std::size_t scanned = 0;
    const auto& history = f.client.history();
    // the link's settings are in: it is the receiver's last one, and every
    // type was reported after it came up
    auto settings_in = [&] {
        follow_link(link, scanned, history, f.port, pings(f.emu.received()));
        if (!link.up || pings(f.emu.received()) != link.pings)
            return false;
        for (unsigned type : types) {
            bool reported = false;
            for (std::size_t i = link.at + 1; i < history.size() && !reported; ++i)
                reported = history[i].key.category == cat_device && history[i].key.type == type
                    && history[i].route == f.port;
            if (!reported)
                return false;
        }
        return true;
    };
    for (int attempt = 0; attempt < 3 && html.empty(); ++attempt) {
        if (!f.serve_until(settings_in, 6 * wait_ms)) {
            std::string missing;
            for (unsigned type : types)
                missing += " " + std::to_string(type);
            ADD_FAILURE() << (link.up ? "the settings of the link never all reached the application (of" + missing + ")"
                                      : std::string("no link"))
                          << "\n"
                          << f.server.stderr_text();
            return {};
        }
        const std::size_t pings_before = pings(f.emu.received());
        const std::size_t from = history.size();
        if (!f.client.request(f.port, req_snapshot, snapshot_req_t{path, "Snapshot", true})) {
            ADD_FAILURE() << "snapshot request";
            return {};
        }
        std::size_t done = 0;
        const bool finished = f.serve_until(
            [&] {
                for (std::size_t i = from; i < history.size() && !done; ++i)
                    if (is_event(history[i], ev_snapshot_finished))
                        done = i;
                return done != 0;
            },
            3 * wait_ms);
        if (!finished) {
            ADD_FAILURE() << "the snapshot never finished";
            return {};
        }
        const auto fin = payload_from<snapshot_finished_ev_t>(history[done].contents);
        EXPECT_TRUE(fin.ok) << fin.error;
        EXPECT_EQ(fin.path, path);
        if (pings(f.emu.received()) == pings_before)
            html = read_file(path);
    }
    EXPECT_FALSE(html.empty()) << "the link started again during every attempt";
    return html;
}

// A setting the emulator holds (frame name and body) and the device message
// type it reaches the application as.
struct held_setting_t {
    const char* frame;
    const char* body;
    unsigned type;
};

// The report of a receiver holding `settings`, taken once all of them have
// reached the application, and the device messages of `also` (what the
// driver learns from the receiver's own state, such as the monitor rate of
// its output list); the server runs at the driver's own periods, so
// that a loaded machine does not starve the input watchdog into starting the
// link again while the report is taken.
template <class Fixture, std::size_t N>
std::string connected_snapshot(Fixture& f, const held_setting_t (&settings)[N], const std::string& path,
                               const std::vector<unsigned>& also = {})
{
    std::vector<unsigned> types = also;
    for (const auto& s : settings) {
        f.emu.set(s.frame, s.body);
        types.push_back(s.type);
    }
    f.start({});
    return snapshot_after_settings(f, types, path);
}

} // namespace hobrak_test

#endif
