// The output of the driver's own port through the real device server and
// the vector plug-in, against the stateful receiver: a set-up whose bytes
// were lost while the other streams flow is asked again after the
// receiver's "$JSHOW" listing shows it missing, once a listing, and only
// what is missing.

#include "capture_file.h"
#include "heading_e2e_fixture.h"

#include "vorn/data_type.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace heading_e2e;

struct vector_output_e2e : fixture_t<vector_receiver_t> {
    // Where `cmd` begins in what the receiver heard, each time.
    std::vector<std::size_t> positions(const std::string& cmd) const
    {
        std::vector<std::size_t> at;
        const std::string& r = emu.received();
        for (std::size_t i = r.find(cmd); i != std::string::npos; i = r.find(cmd, i + cmd.size()))
            at.push_back(i);
        return at;
    }
    // The last of what the receiver heard, for a failure's message.
    std::string heard() const
    {
        const std::string& r = emu.received();
        return hobrak_test::escaped_commands({r.substr(r.size() > 3000 ? r.size() - 3000 : 0)});
    }
};

// Every "$JBIN" of the link's set-up is lost (the receiver hears none of
// them) while the sentences it asks for arrive and stream, so the
// watchdog never finds the link silent. The listing the driver asks for
// lacks blocks 1, 94 and 209: they are asked again, each time after a
// listing of its own and never the sentences the listing shows; the log
// says so once. Once the receiver hears again, block 209 streams and its
// records reach the application, and the log says all run again.
TEST_F(vector_output_e2e, ALostBinarySetUpIsAskedAgainAfterTheListingShowsItMissing)
{
    const std::string bin209 = "$JBIN,209,1\r\n", listing = "$JSHOW\r\n";
    emu.silence_word("JBIN");
    // The periods only twice as fast: the listing is held against what was
    // asked half a period after "$JSHOW", and a tenth of a second is
    // too short for its lines to cross on a loaded machine.
    ASSERT_NO_FATAL_FAILURE(start({{"VORN_DRIVER_TIME_SCALE", "2"}, {"VORN_DRIVER_SILENCE_SCALE", "1"}}));
    ASSERT_TRUE(serve_until([&] { return received(bin209) && seen(device(vh::MSG_ACTIVE_PORT)); }, 2 * wait_ms))
        << server.stderr_text() << heard();
    ASSERT_EQ(emu.binary_rate(209), 0.0);
    // the sentences of the same set-up arrived and stream
    ASSERT_TRUE(serve_until([&] { return emu.ascii_rate("GNGGA") > 0; }, wait_ms)) << heard();
    // On a loaded machine the emulator may answer "$JSHOW" after the
    // driver's half-period wait, and a sentence of the set-up is then
    // missing from the listing held against it too: it is asked again once
    // more (harmless, the receiver already runs it) and named in the line.
    const std::string said = "the receiver does not run ";
    // Block 94 closes each burst (1, 209, 94): waiting for it as often as
    // 209 reads the record between bursts, never halfway through one.
    const std::string bin94 = "$JBIN,94,1\r\n";
    ASSERT_TRUE(serve_until(
        [&] { return positions(bin209).size() >= 3 && positions(bin94).size() == positions(bin209).size(); },
        4 * wait_ms))
        << "blocks 209 and 94 were not asked again\n" << heard() << server.stderr_text();
    // each time asked again after a listing the receiver answered, and
    // with one: never twice on one listing
    const std::vector<std::size_t> asked = positions(bin209);
    for (std::size_t i = 1; i < asked.size(); ++i) {
        const std::size_t shown = emu.received().find(listing, asked[i - 1]);
        EXPECT_LT(shown, asked[i]) << "asked again twice without a listing between\n" << heard();
    }
    // the sentences the listing shows are not asked again each check
    EXPECT_LE(positions("$JASC,GNGGA,1\r\n").size(), 2u) << heard();
    EXPECT_LE(positions("$JASC,PTSS1,1\r\n").size(), 2u) << heard();
    EXPECT_LT(positions("$JASC,PTSS1,1\r\n").size(), asked.size()) << heard();
    EXPECT_EQ(logged(said), 1u) << server.stderr_text();
    EXPECT_EQ(logged("BIN,209"), 1u) << server.stderr_text();
    // the link was never set up again meanwhile
    EXPECT_EQ(positions("$JSHOW,THISPORT\r\n").size(), 1u) << heard();

    // no record of block 209 yet: the receiver never ran it
    EXPECT_FALSE(seen(data(vorn::DATA_TYPE_SAT_HEALTH)));

    emu.answer_word("JBIN");
    const std::size_t from = client.history().size();
    EXPECT_TRUE(serve_until([&] { return emu.binary_rate(209) == 1.0; }, 4 * wait_ms)) << heard();
    EXPECT_TRUE(serve_until([&] { return seen(data(vorn::DATA_TYPE_SAT_HEALTH), from); }, 2 * wait_ms))
        << server.stderr_text();
    EXPECT_TRUE(
        serve_until([&] { return logged("the receiver runs every output it was asked for again") == 1; }, 4 * wait_ms))
        << server.stderr_text();
    EXPECT_EQ(logged(said), 1u) << server.stderr_text();
}

} // namespace
