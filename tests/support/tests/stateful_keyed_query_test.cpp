// The maker's stateful receivers and the queries of one entry of a keyed
// setting ("[SERIALMODE],4"): such a query sets nothing, and is answered
// with the entry once it was set, for every family alike.

#include "dalrek_stateful_receiver.h"
#include "misket_stateful_receiver.h"
#include "pannix_stateful_receiver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace {

// The far side of a pseudo-terminal: what it says reaches the receiver.
struct keyed_query_host_t {
    int master = -1;
    keyed_query_host_t()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master >= 0 && (grantpt(master) != 0 || unlockpt(master) != 0)) {
            close(master);
            master = -1;
        }
    }
    ~keyed_query_host_t()
    {
        if (master >= 0)
            close(master);
    }
    void say(const std::string& s) { (void)!write(master, s.data(), s.size()); }
    // What arrives while the receiver serves, until `needle` came or
    // `ms` passed.
    template <class Receiver>
    std::string hear(Receiver& emu, const std::string& needle, int ms)
    {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (got.find(needle) == std::string::npos && std::chrono::steady_clock::now() < end) {
            emu.serve(5);
            char b[512];
            const ssize_t n = read(master, b, sizeof b);
            if (n > 0)
                got.append(b, static_cast<std::size_t>(n));
        }
        return got;
    }
};

struct keyed_case_t {
    const char* name;
    const char* entry;  // a body the driver sets
    const char* query;  // the query of that entry
    const char* other;  // the query of an entry not set
};

// The keyed settings of the maker's drivers, in the shapes they query them.
const keyed_case_t keyed_cases[] = {
    {"SERIALMODE", "RS422,4", ",4", ",2"},
    {"ETHVCOM", "ON,10.0.0.9,5017,TCP2,5018,ETH6", ",,,,,ETH6", ",,,,,ETH7"},
    {"PRDGPSMODE", "RTCM2,ON", "RTCM2", "RTCM3"},
    {"PRDGPSTIMEOUT", "RTCM2,45", "RTCM2", "RTCM3"},
};

template <class Receiver>
void check_keyed_queries(const char* family)
{
    SCOPED_TRACE(family);
    constexpr int wait_ms = 2000;
    for (const auto& c : keyed_cases) {
        SCOPED_TRACE(c.name);
        keyed_query_host_t host;
        ASSERT_GE(host.master, 0);
        Receiver emu;
        ASSERT_EQ(emu.open_pty(ptsname(host.master)), "");
        const std::string name = c.name;
        const std::string reply = "[" + name + "]" + c.entry + "\r\n";

        // a query of an entry not set: no answer, nothing kept
        auto setting_text = [&] { return emu.setting(name) ? *emu.setting(name) : std::string("(none)"); };
        const std::string before = setting_text();
        host.say("[" + name + "]" + c.query + "\r\n[PING]\r\n");
        std::string got = host.hear(emu, "[PING]", wait_ms);
        EXPECT_EQ(got.find("[OK]" + name), std::string::npos) << got;
        EXPECT_EQ(got.find("[" + name + "]" + c.entry), std::string::npos) << got;
        EXPECT_EQ(setting_text(), before);

        host.say("[" + name + "]" + c.entry + "\r\n");
        got = host.hear(emu, "[OK]" + name, wait_ms);
        EXPECT_NE(got.find("[OK]" + name + "\r\n"), std::string::npos) << got;

        // the entry to its query and to the plain one; another entry unanswered
        host.say("[" + name + "]" + c.query + "\r\n[" + name + "]" + c.other + "\r\n[" + name + "]\r\n[PING]\r\n");
        got = host.hear(emu, "[PING]", wait_ms);
        const std::size_t first = got.find(reply);
        EXPECT_NE(first, std::string::npos) << got;
        EXPECT_NE(got.find(reply, first + reply.size()), std::string::npos) << got;
        EXPECT_EQ(got.find("[" + name + "]" + c.other), std::string::npos) << got;
        EXPECT_EQ(got.find("[OK]" + name), std::string::npos) << got;
        ASSERT_NE(emu.setting(name), nullptr);
        EXPECT_EQ(*emu.setting(name), c.entry);
    }
}

} // namespace

TEST(StatefulReceiver, AKeyedQuerySetsNothingAndIsAnsweredWithItsEntry)
{
    check_keyed_queries<hobrak_test::misket_stateful_receiver_t>("misket");
    check_keyed_queries<hobrak_test::dalrek_stateful_receiver_t>("dalrek");
    check_keyed_queries<hobrak_test::pannix_stateful_receiver_t>("pannix");
    check_keyed_queries<hobrak_test::torvel_stateful_receiver_t>("torvel");
}
