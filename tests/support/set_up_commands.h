#ifndef HOBRAK_TEST_SET_UP_COMMANDS_H
#define HOBRAK_TEST_SET_UP_COMMANDS_H

// What a driver of the maker's families sends from its link set-up on, as
// the receiver emulator recorded it through the real server: every line is
// a command of the receiver's language, never a frame named as a reply
// ("OK", "??") nor one without a name; an OUTPUT command either names its
// message or is the query of a port's list (no method, no interval); and
// the list of the driver's own port, which the receiver answers, is asked
// for once per set-up rather than again and again.

#include "e2e_fixture.h"
#include "reported_secrets.h"

#include <chrono>
#include <string>
#include <vector>

namespace hobrak_test {

// The command lines of a record ("[NAME]body"), without their line ends.
inline std::vector<std::string> command_lines(const std::string& record)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < record.size()) {
        const std::size_t end = record.find("\r\n", at);
        lines.push_back(record.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? record.size() : end + 2;
    }
    return lines;
}

inline std::vector<std::string> comma_fields(const std::string& body)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t comma; (comma = body.find(',', at)) != std::string::npos; at = comma + 1)
        fields.push_back(body.substr(at, comma - at));
    fields.push_back(body.substr(at));
    return fields;
}

// Connects and lets the query table run while one query of its (`clock`,
// muted at the receiver, so asked again every round) goes out `rounds`
// times; then reads the record.
template <class Emu>
void expect_set_up_in_receiver_language(e2e_base<Emu>& t, const std::string& clock = "DATUM", std::size_t rounds = 4)
{
    t.emu.mute_query(clock, true);
    const auto started = std::chrono::steady_clock::now();
    t.start();
    ASSERT_TRUE(t.emu.wait_received("[PING]\r\n", wait_ms)) << t.server.stderr_text();
    ASSERT_TRUE(t.serve_until([&] { return t.active(); }, wait_ms)) << t.server.stderr_text();
    const std::string clock_query = "[" + clock + "]\r\n";
    ASSERT_TRUE(t.serve_until([&] { return occurrences(t.emu.received(), clock_query) >= rounds; }, 4 * wait_ms))
        << t.server.stderr_text();

    const std::string record = t.emu.received();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::size_t set_ups = 0, own_list_queries = 0;
    for (const std::string& line : command_lines(record)) {
        const std::size_t close = line.find(']');
        ASSERT_TRUE(line.size() > 1 && line[0] == '[' && close != std::string::npos) << line;
        const std::string name = line.substr(1, close - 1);
        EXPECT_FALSE(name.empty()) << line;
        EXPECT_NE(name, "OK") << line;
        EXPECT_NE(name, "??") << line;
        if (name != "OUTPUT")
            continue;
        const auto f = comma_fields(line.substr(close + 1));
        ASSERT_EQ(f.size(), 4u) << line;
        if (f[0].empty()) {
            EXPECT_TRUE(f[1].empty() && f[2].empty()) << "an output without its message: " << line;
        }
        set_ups += f[0] == "NONE" && f[3].empty();
        own_list_queries += f[0].empty() && f[3].empty();
    }
    EXPECT_EQ(set_ups, 1u) << record;
    // Asked by the set-up, and then only by the check of the own port's
    // outputs: at most once its period (2 s, ten times faster here), never
    // once a round of the query table.
    constexpr double check_period_s = 0.2;
    EXPECT_GE(own_list_queries, set_ups) << record;
    EXPECT_LE(own_list_queries, set_ups + static_cast<std::size_t>(seconds / check_period_s) + 1)
        << "in " << seconds << " s:\n" << record;
}

} // namespace hobrak_test

#endif
