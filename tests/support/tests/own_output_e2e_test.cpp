// An output of the driver's own port whose set-up command was lost, while
// the watched streams (PVT1B, CHNLSTATUS1B) flow, through the real device
// server, a maker family's plug-in and its receiver emulator: the watchdog
// sees no silence and never sets the link up again, so only the check of
// the receiver's listing of its own port brings the output back. The driver
// asks for the listing, asks the lost output again (once, after a listing),
// and says so once in its log and once that all run again.

#include "dalrek_stateful_receiver.h"
#include "e2e_fixture.h"
#include "misket_stateful_receiver.h"
#include "pannix_stateful_receiver.h"
#include "renewable_receiver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

namespace {

using hobrak_test::renewable_receiver_t;

template <class Receiver>
struct own_output_e2e : e2e_base<renewable_receiver_t<Receiver>> {
    std::size_t times(const std::string& what, std::size_t from = 0, std::size_t to = std::string::npos)
    {
        const std::string& r = this->emu.received();
        std::size_t n = 0;
        for (std::size_t at = r.find(what, from); at != std::string::npos && at < to; at = r.find(what, at + 1))
            ++n;
        return n;
    }
    std::size_t logged(const std::string& text) const
    {
        const std::string log = this->server.stderr_text();
        std::size_t n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    }

    // The set-up's command of `lost` (a stream at 1 s) never reaches the
    // receiver, nor do the next `losses - 1` times it is asked again; the
    // driver asks it again after every listing without it, one a period
    // (`within` bounds the re-asks after the first), each after a listing
    // of its own, and says so once.
    void expect_lost_output_asked_again(const char* type, const std::string& lost, unsigned losses = 1,
                                        std::chrono::milliseconds within = std::chrono::milliseconds(0))
    {
        SCOPED_TRACE(std::string(type) + " " + lost);
        this->device_type = type;
        this->emu.family = type;
        this->emu.renew();
        this->emu->lose_next_output(lost, losses);
        ASSERT_NO_FATAL_FAILURE(this->start(fast));
        ASSERT_TRUE(this->emu.wait_received("[PING]\r\n", wait_ms)) << this->server.stderr_text();
        ASSERT_TRUE(this->serve_until([&] { return this->active(); }, 2 * wait_ms)) << this->server.stderr_text();

        const std::string command = "[OUTPUT]" + lost + ",ONTIME,1.000000,\r\n";
        ASSERT_TRUE(this->serve_until([&] { return this->emu->interval("PVT1B") > 0 && times(command) == 1; }, wait_ms))
            << this->emu.received();
        EXPECT_EQ(this->emu->interval(lost), 0.0) << "the set-up's command was lost";
        // asked again while the watched streams flow
        ASSERT_TRUE(this->serve_until([&] { return times(command) >= 2; }, 4 * wait_ms))
            << this->server.stderr_text() << this->emu.received();
        const auto first = std::chrono::steady_clock::now();
        ASSERT_TRUE(this->serve_until([&] { return this->emu->interval(lost) > 0; }, 4 * wait_ms))
            << this->server.stderr_text() << this->emu.received();
        if (losses > 1) {
            EXPECT_LT(std::chrono::steady_clock::now() - first, within) << "the re-asks spaced out beyond a period";
        }
        EXPECT_EQ(this->emu->interval(lost), 1.0);
        const std::string& r = this->emu.received();
        for (std::size_t at = r.find(command), again = r.find(command, at + 1); again != std::string::npos;
             at = again, again = r.find(command, at + 1))
            EXPECT_GT(times("[OUTPUT],,,\r\n", at, again), 0u) << "asked again after a listing";
        EXPECT_EQ(times("[PING]\r\n"), 1u) << "not by a new set-up of the link";
        EXPECT_EQ(times("[OUTPUT]NONE"), 1u);

        const std::string warned = "does not run 1 output(s) it was asked for (ONTIME," + lost + "): asked again";
        const std::string back = "runs every output it was asked for again";
        EXPECT_TRUE(this->serve_until([&] { return logged(back) > 0; }, 2 * wait_ms)) << this->server.stderr_text();
        // ten more periods (0.2 s here) ask it no more
        this->serve_until([] { return false; }, 2000);
        EXPECT_EQ(times(command), losses + 1);
        EXPECT_EQ(logged(warned), 1u) << this->server.stderr_text();
        EXPECT_EQ(logged(back), 1u) << this->server.stderr_text();
        EXPECT_EQ(times("[PING]\r\n"), 1u);
    }
};

using misket_own = own_output_e2e<misket_stateful_receiver_t>;
using dalrek_own = own_output_e2e<dalrek_stateful_receiver_t>;
using pannix_own = own_output_e2e<pannix_stateful_receiver_t>;
using torvel_own = own_output_e2e<torvel_stateful_receiver_t>;

TEST_F(misket_own, AnOutputLostAtTheSetUpIsAskedAgainAfterTheListing)
{
    expect_lost_output_asked_again("misket", "PSEUDORANGESTATSB");
}
// Lost six times: asked again after each of five listings in a row, one a
// period (0.2 s here), not at pauses doubling each time (31 periods).
TEST_F(misket_own, AnOutputLostAgainAndAgainIsAskedAgainAfterEveryListing)
{
    expect_lost_output_asked_again("misket", "PSEUDORANGESTATSB", 6, std::chrono::seconds(5));
}
TEST_F(dalrek_own, AnOutputLostAtTheSetUpIsAskedAgainAfterTheListing)
{
    expect_lost_output_asked_again("dalrek", "PSEUDORANGESTATSB");
}
TEST_F(pannix_own, AnOutputLostAtTheSetUpIsAskedAgainAfterTheListing)
{
    expect_lost_output_asked_again("pannix", "NMEAGBS");
}
TEST_F(torvel_own, AnOutputLostAtTheSetUpIsAskedAgainAfterTheListing)
{
    expect_lost_output_asked_again("torvel", "NMEAGBS");
}

} // namespace
