// The maker's stateful receivers keep their settings as a receiver does:
// the queries of one entry of a keyed setting ("[SERIALMODE],4") set
// nothing and are answered with the entry once it was set; a command that
// changes part of a setting keeps the rest; the settings profiles are kept.
// For every family alike.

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

namespace {

struct partial_case_t {
    const char* what;
    const char* name;
    const char* seeded;   // what the receiver holds
    const char* command;  // the body the driver sends
    const char* answer;   // what the query answers after it
};

// What the drivers send of these settings: one signal's state, a mode
// alone (the receiver finds the addresses and the antenna itself).
const partial_case_t partial_cases[] = {
    {"one signal of several", "NAVMEASUSE", "L1,ON,L2,ON,L2C,ON,L5,OFF,GLONASS,ON", "L5,ON",
     "L1,ON,L2,ON,L2C,ON,L5,ON,GLONASS,ON"},
    {"signals not held before", "NAVMEASUSE", "L1,ON,L2,ON", "L5,ON,L2,OFF", "L1,ON,L2,OFF,L5,ON"},
    {"a whole list", "TRACKINGMODE", "L2,ON,L5,OFF", "L2,OFF,L5,ON", "L2,OFF,L5,ON"},
    {"address by the network", "ETHCONFIG", "MANUAL,10.0.0.5,255.0.0.0,10.0.0.1,10.0.0.2,0.0.0.0", "AUTO",
     "AUTO,10.0.0.5,255.0.0.0,10.0.0.1,10.0.0.2,0.0.0.0"},
    {"addresses set by hand", "ETHCONFIG", "AUTO,10.0.0.5,255.0.0.0,10.0.0.1,10.0.0.2,0.0.0.0",
     "MANUAL,192.168.1.2,255.255.255.0,192.168.1.1,8.8.8.8,1.1.1.1",
     "MANUAL,192.168.1.2,255.255.255.0,192.168.1.1,8.8.8.8,1.1.1.1"},
    {"Wi-Fi address by the network", "WIFICONFIG", "MANUAL,10.0.0.5,255.0.0.0,10.0.0.1,10.0.0.2,0.0.0.0", "AUTO",
     "AUTO,10.0.0.5,255.0.0.0,10.0.0.1,10.0.0.2,0.0.0.0"},
    {"the antenna found", "ANTREMOTE", "MANUAL,AG25", "AUTO", "AUTO,AG25"},
    {"no antenna held", "ANTREMOTE", nullptr, "AUTO", "AUTO,NONE"},
    {"an antenna by name", "ANTREMOTE", "AUTO,NONE", "MANUAL,\"AG35\"", "MANUAL,\"AG35\""},
};

template <class Receiver>
void check_partial_commands(const char* family)
{
    SCOPED_TRACE(family);
    constexpr int wait_ms = 2000;
    for (const auto& c : partial_cases) {
        SCOPED_TRACE(c.what);
        keyed_query_host_t host;
        ASSERT_GE(host.master, 0);
        Receiver emu;
        ASSERT_EQ(emu.open_pty(ptsname(host.master)), "");
        const std::string name = c.name;
        if (c.seeded)
            emu.set(name, c.seeded);
        host.say("[" + name + "]" + c.command + "\r\n");
        std::string got = host.hear(emu, "[OK]" + name, wait_ms);
        EXPECT_NE(got.find("[OK]" + name + "\r\n"), std::string::npos) << got;
        host.say("[" + name + "]\r\n");
        got = host.hear(emu, "\r\n", wait_ms);
        EXPECT_EQ(got, std::string("[") + c.name + "]" + c.answer + "\r\n");
    }
}

// Profiles saved, listed and deleted, as the profile page drives them.
template <class Receiver>
void check_profiles(const char* family)
{
    SCOPED_TRACE(family);
    constexpr int wait_ms = 2000;
    keyed_query_host_t host;
    ASSERT_GE(host.master, 0);
    Receiver emu;
    ASSERT_EQ(emu.open_pty(ptsname(host.master)), "");
    emu.set("USEPROFILE", "DEFAULT");
    const auto listing = [&] {
        host.say("[PROFILE]LISTALL\r\n[PING]\r\n");
        return host.hear(emu, "[PING]", wait_ms);
    };
    // the profile in use is listed with the time it was saved
    std::string got = listing();
    EXPECT_NE(got.find("[PROFILE]DEFAULT,0,20"), std::string::npos) << got;
    EXPECT_EQ(got.find("[OK]PROFILE"), std::string::npos) << got;

    host.say("[PROFILE]SAVEAS,\"FIELD\"\r\n");
    got = host.hear(emu, "[OK]PROFILE", wait_ms);
    EXPECT_NE(got.find("[OK]PROFILE\r\n"), std::string::npos) << got;
    got = listing();
    EXPECT_NE(got.find("[PROFILE]DEFAULT,0,"), std::string::npos) << got;
    EXPECT_NE(got.find("[PROFILE]FIELD,0,"), std::string::npos) << got;

    host.say("[PROFILE]DELETE,\"FIELD\"\r\n");
    got = host.hear(emu, "[OK]PROFILE", wait_ms);
    EXPECT_NE(got.find("[OK]PROFILE\r\n"), std::string::npos) << got;
    got = listing();
    EXPECT_NE(got.find("[PROFILE]DEFAULT,0,"), std::string::npos) << got;
    EXPECT_EQ(got.find("FIELD"), std::string::npos) << got;

    // a switch to another profile lists it too
    host.say("[USEPROFILE]\"BASE\"\r\n");
    host.hear(emu, "[OK]USEPROFILE", wait_ms);
    got = listing();
    EXPECT_NE(got.find("[PROFILE]BASE,0,"), std::string::npos) << got;
}

} // namespace

TEST(StatefulReceiver, ACommandChangingPartOfASettingKeepsTheRest)
{
    check_partial_commands<hobrak_test::misket_stateful_receiver_t>("misket");
    check_partial_commands<hobrak_test::dalrek_stateful_receiver_t>("dalrek");
    check_partial_commands<hobrak_test::pannix_stateful_receiver_t>("pannix");
    check_partial_commands<hobrak_test::torvel_stateful_receiver_t>("torvel");
}

TEST(StatefulReceiver, KeepsItsSettingsProfiles)
{
    check_profiles<hobrak_test::misket_stateful_receiver_t>("misket");
    check_profiles<hobrak_test::dalrek_stateful_receiver_t>("dalrek");
    check_profiles<hobrak_test::pannix_stateful_receiver_t>("pannix");
    check_profiles<hobrak_test::torvel_stateful_receiver_t>("torvel");
}
