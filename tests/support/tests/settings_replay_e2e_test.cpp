// The settings a family's driver stored go back to the receiver after a
// restart of the server: a seeded receiver of each of the maker's families
// is connected once (the driver asks for everything and stores what the
// receiver reported), the server stops, and a fresh receiver of the same
// model takes the replay. Everything the driver read on the first
// connection it reads again after the replay: no reply of the receiver is
// one the driver cannot read.

#include "dalrek_stateful_receiver.h"
#include "e2e_fixture.h"
#include "misket_stateful_receiver.h"
#include "pannix_stateful_receiver.h"
#include "receiver_seeds.h"
#include "renewable_receiver.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>

namespace {

using hobrak_test::renewable_receiver_t;

template <class Receiver>
struct replay_e2e : e2e_base<renewable_receiver_t<Receiver>> {
    bool holds_all(const std::set<unsigned>& have, const std::set<unsigned>& wanted) const
    {
        for (unsigned t : wanted)
            if (!have.count(t))
                return false;
        return true;
    }
    static std::size_t count_held(const std::set<unsigned>& have, const std::set<unsigned>& wanted)
    {
        std::size_t n = 0;
        for (unsigned t : wanted)
            n += have.count(t);
        return n;
    }
    static std::string missing(const std::set<unsigned>& have, const std::set<unsigned>& wanted)
    {
        std::string out;
        for (unsigned t : wanted)
            if (!have.count(t))
                out += std::to_string(t) + " ";
        return out;
    }
    // Serves for ms whatever happens.
    void serve_for(int ms)
    {
        this->serve_until([] { return false; }, ms);
    }

    void expect_replay_read_back(const std::string& family, std::initializer_list<std::string> replayed)
    {
        this->device_type = family;
        this->emu.family = family;
        this->emu.renew();
        ASSERT_NO_FATAL_FAILURE(this->start());
        ASSERT_TRUE(this->emu.wait_received("[PING]\r\n", wait_ms)) << this->server.stderr_text();
        ASSERT_TRUE(this->serve_until([&] { return this->active(); }, wait_ms)) << this->server.stderr_text();
        // the first connection: the driver asks its whole table once
        ASSERT_TRUE(this->serve_round([&] { return this->received("[1PPS]\r\n"); }))
            << this->server.stderr_text();
        serve_for(2000);
        const std::set<unsigned> first = this->reported_types(0);
        const std::string first_log = this->server.stderr_text();
        ASSERT_EQ(first_log.find("could not be read"), std::string::npos) << first_log;

        // the server stops (and stores what it read); a fresh receiver
        // of the same model takes the replay
        this->client.close();
        this->emu.close();
        this->server.stop();
        this->emu.renew();
        const std::size_t from = this->client.history().size();
        ASSERT_NO_FATAL_FAILURE(this->start());
        ASSERT_TRUE(this->emu.wait_received("[PING]\r\n", wait_ms)) << this->server.stderr_text();
        EXPECT_TRUE(this->serve_while_going([&] { return holds_all(this->reported_types(from), first); },
                                            [&] { return count_held(this->reported_types(from), first); },
                                            round_stall_ms, round_ms))
            << "not read again: " << missing(this->reported_types(from), first) << "\n"
            << this->server.stderr_text();
        // the replay and the queries it makes again run their course
        serve_for(4000);
        const std::string log = this->server.stderr_text();
        EXPECT_EQ(log.find("could not be read"), std::string::npos) << log;
        EXPECT_EQ(log.find("no longer asked"), std::string::npos) << log;
        // the stored settings did go back
        for (const std::string& cmd : replayed)
            EXPECT_NE(this->emu.received().find(cmd), std::string::npos) << cmd;
    }
};

using misket_replay = replay_e2e<misket_stateful_receiver_t>;
using dalrek_replay = replay_e2e<dalrek_stateful_receiver_t>;
using pannix_replay = replay_e2e<pannix_stateful_receiver_t>;
using torvel_replay = replay_e2e<torvel_stateful_receiver_t>;

// The misket antenna list among them: its names follow the list frame
// unframed, and the list is read whole on both connections.
TEST_F(misket_replay, EveryStoredSettingIsReadBackAfterTheReplay)
{
    expect_replay_read_back("misket", {"[ANTREMOTE]AUTO\r\n"});
    // asked once a connection, not again and again
    const std::string& got = emu.received();
    std::size_t asked = 0;
    for (std::size_t at = got.find("[ANTLIST]\r\n"); at != std::string::npos; at = got.find("[ANTLIST]\r\n", at + 1))
        ++asked;
    EXPECT_LE(asked, 2u) << server.stderr_text();
}
TEST_F(dalrek_replay, EveryStoredSettingIsReadBackAfterTheReplay) { expect_replay_read_back("dalrek", {"[ANTREMOTE]AUTO\r\n", "[ETHCONFIG]AUTO\r\n"}); }
TEST_F(pannix_replay, EveryStoredSettingIsReadBackAfterTheReplay) { expect_replay_read_back("pannix", {"[ETHCONFIG]AUTO\r\n"}); }
TEST_F(torvel_replay, EveryStoredSettingIsReadBackAfterTheReplay) { expect_replay_read_back("torvel", {"[ETHCONFIG]AUTO\r\n"}); }

} // namespace
