// A link of each of the maker's families through the real device server,
// its driver plug-in and a seeded receiver emulator:
// - a setting the receiver acknowledged is in the store before the
//   receiver answers its query again (a server killed then keeps it);
// - a receiver that comes back with its factory settings gets the user's
//   setting again, and the store keeps it;
// - a receiver that answers the driver but streams nothing is set up
//   again less and less often, and the log says so once;
// - a silence just over the limit is seen.

#include "dalrek_stateful_receiver.h"
#include "e2e_fixture.h"
#include "misket_stateful_receiver.h"
#include "pannix_stateful_receiver.h"
#include "renewable_receiver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using hobrak_test::renewable_receiver_t;

// One family: its device type, and the wire type of its elevation mask
// (the message is the mask in degrees, a double in little-endian order).
struct family_case_t {
    const char* type;
    unsigned mask_type;
};

template <class Receiver>
struct link_e2e : e2e_base<renewable_receiver_t<Receiver>> {
    // Started with a fresh receiver of the family; the link is up.
    void connect(const family_case_t& c, const std::map<std::string, std::string>& env = fast)
    {
        this->device_type = c.type;
        this->emu.family = c.type;
        this->emu.renew();
        ASSERT_NO_FATAL_FAILURE(this->start(env));
        ASSERT_TRUE(this->emu.wait_received("[PING]\r\n", wait_ms)) << this->server.stderr_text();
        ASSERT_TRUE(this->serve_until([&] { return this->active(); }, 2 * wait_ms)) << this->server.stderr_text();
    }
    std::string store() const { return this->server.settings_store(this->port, this->device_type); }
    // The stored elevation mask (NaN when there is none).
    double stored_mask() const
    {
        const std::string text = store(), key = "\nelev_mask=";
        const std::size_t at = ("\n" + text).find(key);
        return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + key.size() - 1, nullptr);
    }
    bool send_mask(const family_case_t& c, double degrees)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &degrees, sizeof bits);
        std::vector<std::uint8_t> contents;
        for (int i = 0; i < 8; ++i)
            contents.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return this->client.send_frame(this->port, msg_key_t{cat_device, c.mask_type, reserved_default}, contents);
    }
    // The receiver's mask (NaN when it has none).
    double receiver_mask()
    {
        const std::string* v = this->emu->setting("NAVELEVMASK");
        return v ? std::strtod(v->c_str(), nullptr) : std::nan("");
    }
    std::size_t times(const std::string& cmd, std::size_t from = 0)
    {
        std::size_t n = 0;
        const std::string& r = this->emu.received();
        for (std::size_t at = r.find(cmd, from); at != std::string::npos; at = r.find(cmd, at + cmd.size()))
            ++n;
        return n;
    }
    std::size_t logged(const std::string& text, std::size_t from = 0) const
    {
        const std::string log = this->server.stderr_text();
        std::size_t n = 0;
        for (std::size_t at = log.find(text, from); at != std::string::npos; at = log.find(text, at + text.size()))
            ++n;
        return n;
    }

    // The user sets the elevation mask to 25 and the receiver accepts it,
    // but does not answer the query that follows: the store has 25 all the
    // same, and a server killed at once keeps it.
    void expect_stored_on_acknowledgement(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        ASSERT_TRUE(this->serve_until([&] { return stored_mask() == 10; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
        this->emu->mute_query("NAVELEVMASK", true);
        ASSERT_TRUE(send_mask(c, 25));
        ASSERT_TRUE(this->serve_until([&] { return receiver_mask() == 25; }, wait_ms)) << this->emu.received();
        // acknowledged ("[OK]NAVELEVMASK" went out with the change): the
        // store follows that, not the query the receiver leaves unanswered
        EXPECT_TRUE(this->serve_until([&] { return stored_mask() == 25; }, 4 * wait_ms))
            << store() << this->server.stderr_text();
        ASSERT_TRUE(this->server.kill_now());
        EXPECT_EQ(stored_mask(), 25) << store();
    }

    // The user's 25 is stored; the receiver restarts (`restart`) with its
    // factory 10: once the link is up again the driver sends 25 back, asks
    // for it again, and the store ends with 25.
    void expect_user_setting_back_after(const family_case_t& c, const std::function<void()>& restart)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        ASSERT_TRUE(send_mask(c, 25));
        ASSERT_TRUE(this->serve_until([&] { return stored_mask() == 25; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
        restart();
        ASSERT_EQ(receiver_mask(), 10);
        const std::size_t mark = this->emu.received().size();
        ASSERT_TRUE(this->serve_until([&] { return times("[PING]\r\n", mark) > 0; }, 4 * wait_ms))
            << this->server.stderr_text();
        EXPECT_TRUE(this->serve_until([&] { return receiver_mask() == 25; }, 6 * wait_ms))
            << this->server.stderr_text() << this->emu.received().substr(mark);
        const std::size_t replayed = this->emu.received().find("[NAVELEVMASK]25", mark);
        ASSERT_NE(replayed, std::string::npos);
        // asked again after the replay, and answered 25: the store keeps it
        ASSERT_TRUE(this->serve_until([&] { return times("[NAVELEVMASK]\r\n", replayed) > 0; }, 4 * wait_ms))
            << this->emu.received().substr(mark);
        EXPECT_TRUE(this->serve_until([&] { return stored_mask() == 25; }, 4 * wait_ms)) << store();
        EXPECT_EQ(receiver_mask(), 25);
    }
    // The receiver is switched off and on: its port closes, and it comes
    // back on the same pseudo-terminal with its factory settings.
    void power_cycle()
    {
        this->emu.close();
        this->emu.renew();
        ASSERT_EQ(this->emu.open_pty(this->pty), "") << this->pty;
    }
    // The receiver resets without its port closing: silent for longer than
    // the limit (the driver sees the silence), then back with its factory
    // settings.
    void reset_in_place()
    {
        const std::size_t mark = this->server.stderr_text().size();
        this->emu->fall_silent(true);
        ASSERT_TRUE(this->serve_until([&] { return logged("no input for", mark) > 0; }, 4 * wait_ms))
            << this->server.stderr_text();
        this->emu->set("NAVELEVMASK", "10");
        this->emu->fall_silent(false);
    }

    // A receiver that answers every command but streams nothing: after a
    // few set-ups the driver says once that it asks less often, and the
    // set-ups that follow are spaced out (4, 8, 16 ... of its periods,
    // here ten times faster: the next three take at least 0.4 + 0.8 + 1.6
    // s beside the silence limits; without the pause they come every
    // limit). A load only stretches the spacing.
    void expect_set_ups_paced(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        this->emu->hold_streams(true);
        const std::string said = "the set-up is asked less often";
        ASSERT_TRUE(this->serve_until([&] { return logged(said) > 0; }, 8 * wait_ms)) << this->server.stderr_text();
        const auto t0 = std::chrono::steady_clock::now();
        const std::size_t mark = this->emu.received().size();
        ASSERT_TRUE(this->serve_until([&] { return times("[PING]\r\n", mark) >= 3; }, 8 * wait_ms))
            << this->server.stderr_text();
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_GE(secs, 2.8) << this->server.stderr_text();
        EXPECT_EQ(logged(said), 1u) << this->server.stderr_text();
    }
};

using misket_link = link_e2e<misket_stateful_receiver_t>;
using dalrek_link = link_e2e<dalrek_stateful_receiver_t>;
using pannix_link = link_e2e<pannix_stateful_receiver_t>;
using torvel_link = link_e2e<torvel_stateful_receiver_t>;

const family_case_t misket{"misket", 32}, dalrek{"dalrek", 6}, pannix{"pannix", 32}, torvel{"torvel", 32};

TEST_F(misket_link, AnAcknowledgedSettingIsStoredBeforeItsQueryIsAnswered) { expect_stored_on_acknowledgement(misket); }
TEST_F(dalrek_link, AnAcknowledgedSettingIsStoredBeforeItsQueryIsAnswered) { expect_stored_on_acknowledgement(dalrek); }
TEST_F(pannix_link, AnAcknowledgedSettingIsStoredBeforeItsQueryIsAnswered) { expect_stored_on_acknowledgement(pannix); }
TEST_F(torvel_link, AnAcknowledgedSettingIsStoredBeforeItsQueryIsAnswered) { expect_stored_on_acknowledgement(torvel); }

TEST_F(misket_link, APowerCycledReceiverGetsTheUserSettingBack)
{
    expect_user_setting_back_after(misket, [this] { power_cycle(); });
}
TEST_F(dalrek_link, APowerCycledReceiverGetsTheUserSettingBack)
{
    expect_user_setting_back_after(dalrek, [this] { power_cycle(); });
}
TEST_F(pannix_link, APowerCycledReceiverGetsTheUserSettingBack)
{
    expect_user_setting_back_after(pannix, [this] { power_cycle(); });
}
TEST_F(torvel_link, APowerCycledReceiverGetsTheUserSettingBack)
{
    expect_user_setting_back_after(torvel, [this] { power_cycle(); });
}
// The same through the watchdog: the port stays open, the receiver falls
// silent and comes back reset.
TEST_F(pannix_link, AReceiverResetBehindAnOpenPortGetsTheUserSettingBack)
{
    expect_user_setting_back_after(pannix, [this] { reset_in_place(); });
}
TEST_F(misket_link, AReceiverResetBehindAnOpenPortGetsTheUserSettingBack)
{
    expect_user_setting_back_after(misket, [this] { reset_in_place(); });
}
TEST_F(dalrek_link, AReceiverResetBehindAnOpenPortGetsTheUserSettingBack)
{
    expect_user_setting_back_after(dalrek, [this] { reset_in_place(); });
}
TEST_F(torvel_link, AReceiverResetBehindAnOpenPortGetsTheUserSettingBack)
{
    expect_user_setting_back_after(torvel, [this] { reset_in_place(); });
}

TEST_F(misket_link, ASetUpThatNeverStreamsIsAskedLessOften) { expect_set_ups_paced(misket); }
TEST_F(pannix_link, ASetUpThatNeverStreamsIsAskedLessOften) { expect_set_ups_paced(pannix); }

// The watchdog's period (2 s, the driver's periods at their real length)
// is longer than the silence limit (a twentieth of its 5 s): a gap of the
// streams just over the limit is seen all the same, while the gap lasts.
TEST_F(misket_link, AGapJustOverTheLimitIsSeen)
{
    ASSERT_NO_FATAL_FAILURE(connect(misket, {{"VORN_DRIVER_TIME_SCALE", "1"}, {"VORN_DRIVER_SILENCE_SCALE", "20"}}));
    // the streams flow (the set-up reached the receiver)
    ASSERT_TRUE(serve_until([&] { return emu->position_interval() > 0; }, 4 * wait_ms)) << server.stderr_text();
    const std::size_t mark = server.stderr_text().size();
    // a gap of 0.4 s against the limit of 0.25 s
    emu->fall_silent(true);
    serve_until([] { return false; }, 400);
    emu->fall_silent(false);
    EXPECT_TRUE(serve_until([&] { return logged("no input for 250 ms", mark) > 0; }, wait_ms))
        << server.stderr_text().substr(mark);
}

} // namespace
