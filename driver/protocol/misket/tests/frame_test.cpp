// Receiver frame, CRC-16 and message table.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <vector>

#include "fixtures.h"
#include "misket/messages.h"

using namespace misket;
using fixtures::bytes;

namespace {

// Turns each callback into one line of text, such as "tiny PVT1B 8". Comparing the list then
// checks the kind, the order and the number of reports together, so a duplicate report fails a
// test as well.
struct recording_client_t : msg_client_t {
    std::vector<std::string> calls;
    void msg_client_ascii_missing_lf(const std::string& n) override { calls.push_back("ascii_missing_lf " + n); }
    void msg_client_bin_missing_cr(const std::string& n) override { calls.push_back("bin_missing_cr " + n); }
    void msg_client_bin_missing_lf(const std::string& n) override { calls.push_back("bin_missing_lf " + n); }
    void msg_client_bin_len_tiny(const std::string& n, std::uint32_t len) override
    {
        calls.push_back("tiny " + n + " " + std::to_string(len));
    }
    void msg_client_bin_len_huge(const std::string& n, std::uint32_t len) override
    {
        calls.push_back("huge " + n + " " + std::to_string(len));
    }
    void msg_client_bin_no_checksum(const std::string& n) override { calls.push_back("no_checksum " + n); }
    void msg_client_bad_checksum(const std::string& n, std::uint16_t r, std::uint16_t c) override
    {
        // The checksum carried by the frame comes first, then the other one passed by the decoder.
        calls.push_back("bad_checksum " + n + " " + fixtures::hex4(r) + " " + fixtures::hex4(c));
    }
};

// Offers the whole buffer to a single decode step. The result is the number of bytes used up, and
// 0 means that the decoder waits for more.
unsigned decode(msg_t& m, const bytes& b, unsigned limit = 0, msg_client_t* c = nullptr)
{
    return m.decode(b.data(), static_cast<unsigned>(b.size()), limit, c);
}

} // namespace

TEST(Crc16, CheckValuesOfTheXmodemVariant)
{
    const std::string digits = "123456789";
    // 0x31C3 is the published check value of this variant for the nine digits. The empty input
    // below shows that the start value is 0.
    EXPECT_EQ(msg_t::crc(digits.data(), 9), 0x31C3);
    EXPECT_EQ(msg_t::crc(digits.data(), 0), 0);
    // Table form and bitwise form agree on every single byte.
    for (unsigned v = 0; v < 256; ++v) {
        const unsigned char b = static_cast<unsigned char>(v);
        EXPECT_EQ(msg_t::crc(&b, 1), fixtures::crc_bitwise(&b, 1));
    }
}

TEST(Crc16, EightBytesAStepGiveTheBytewiseValues)
{
    // Random buffers of every length around the 8-byte steps, at every
    // alignment, and long ones; all-zero and all-ones bytes too.
    std::mt19937 rng(16);
    // The 16 extra bytes leave room for the offset: at most 15 + 4096 = 4111 bytes are touched out
    // of 4112.
    std::vector<unsigned char> buffer(4096 + 16);
    for (auto& b : buffer)
        b = static_cast<unsigned char>(rng());
    struct case_t {
        std::size_t offset;
        std::size_t length;
    };
    std::vector<case_t> cases;
    // Lengths 0 to 40 span up to five steps of 8 with every possible remainder, and the 8 offsets
    // cover each alignment within a step.
    for (std::size_t offset = 0; offset < 8; ++offset)
        for (std::size_t length = 0; length <= 40; ++length)
            cases.push_back({offset, length});
    for (int i = 0; i < 500; ++i)
        cases.push_back({rng() % 16, rng() % 4097});
    for (const case_t& c : cases) {
        const unsigned char* p = buffer.data() + c.offset;
        ASSERT_EQ(rxp::crc16(p, c.length), rxp::crc16_bytewise(p, c.length)) << c.offset << "+" << c.length;
    }
    for (unsigned char fill : {0x00, 0xFF, 0x5A}) {
        const std::vector<unsigned char> same(1000, fill);
        // Compared with the bitwise fixture rather than the bytewise form, so an error common to
        // both library forms would show.
        EXPECT_EQ(rxp::crc16(same.data(), same.size()), fixtures::crc_bitwise(same.data(), same.size()));
    }
}

TEST(MessageTable, LookupsByNameAndIdentifier)
{
    const auto* table = msg_table_t::instance();
    const msg_info_t* upper = table->find("PVT1B");
    ASSERT_NE(upper, nullptr);
    // The same pointer, not just an equal entry: lookup ignores case and each name has one entry.
    EXPECT_EQ(table->find("pvt1b"), upper);
    EXPECT_EQ(upper->id(), 77u);
    EXPECT_TRUE(upper->is_binary());
    const msg_info_t* nak = table->find("??");
    ASSERT_NE(nak, nullptr);
    EXPECT_EQ(nak->id(), msg_id_nak);
    EXPECT_EQ(nak->id(), 47u);
    EXPECT_FALSE(nak->is_binary());
    // Numbers without a message give null, whether they are gaps in the numbering or lie beyond
    // it, so callers must check before they dereference the name.
    for (unsigned id : {0u, 18u, 97u, 125u, 1000u})
        EXPECT_EQ(msg_t::id_to_name(static_cast<msg_id_t>(id)), nullptr) << id;
    EXPECT_EQ(*msg_t::id_to_name(msg_id_wrapped_rtk), "WRAPPEDRTK");
    EXPECT_EQ(msg_t::name_to_id("NOSUCHMSG"), msg_id_none);
    EXPECT_EQ(msg_t::name_to_id("selfsurveystatus1a"), msg_id_self_survey_status_1a);
    // Class registration comes from the same list.
    EXPECT_EQ(msg_pvt1b_t::msg_name, "PVT1B");
    EXPECT_EQ(msg_enable_rtcm23_t::msg_info.id(), 30u);
    // The class and the table share one object, so comparing addresses is enough to identify a
    // message type.
    EXPECT_EQ(&msg_ok_t::msg_info, table->find("OK"));
}

// Every name of the family's list is found, in any case, as the entry of
// its identifier; a name one byte longer, shorter or different finds at
// most the entry of its own.
TEST(MessageTable, EveryListedNameIsFoundAndNoNearMiss)
{
    const auto* table = msg_table_t::instance();
    const rxp::msg_def_t* defs = family_t::defs();
    // Without a lower bound, an empty list would let the loop below pass without checking
    // anything.
    ASSERT_GT(family_t::def_count(), 50u);
    for (std::size_t i = 0; i < family_t::def_count(); ++i) {
        const std::string name = defs[i].name;
        const msg_info_t* info = table->find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(*info->name(), name);
        EXPECT_EQ(table->get_info(info->id()), info) << name;
        std::string lower = name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(table->find(lower), info) << name;
        std::string changed = name;
        // Swaps in '%' if the name already ends in '#', so the changed name is sure to differ from
        // the original.
        changed.back() = changed.back() == '#' ? '%' : '#';
        for (const std::string& miss : {name + "#", name.substr(0, name.size() - 1), changed}) {
            // nothing, or the entry listed under exactly that name
            const msg_info_t* found = table->find(miss);
            EXPECT_TRUE(found == nullptr || *found->name() == miss) << name << " / " << miss;
        }
    }
}

TEST(Frame, BinaryFrameLengthRuleAndHeader)
{
    const bytes payload(50, 0x11);
    // The last argument packs two values: the high half of 0x21 is the version, 2, and the low
    // half the time quality, 1. The time is given in milliseconds and read back in seconds.
    const bytes f = fixtures::bin_frame("PVT1B", payload, 2300, 345678, 0x21);
    // (name length + 2) + header_len + 7
    ASSERT_EQ(f.size(), 7u + (9u + 50u) + 7u);
    msg_t m;
    EXPECT_EQ(decode(m, f), f.size());
    EXPECT_EQ(m.msg_id(), msg_id_pvt1b);
    EXPECT_EQ(m.body_len(), 59u);
    // The body points into the caller's buffer and is no copy, so f has to outlive m and the view
    // b built on it.
    EXPECT_EQ(m.body(), f.data() + 7);
    bin_msg_t b(m);
    EXPECT_EQ(b.header_len(), 59);
    EXPECT_EQ(b.gps_week(), 2300);
    EXPECT_DOUBLE_EQ(b.gps_week_sec(), 345.678);
    EXPECT_EQ(b.msg_version(), 2);
    EXPECT_EQ(b.time_qual(), 1);
    EXPECT_EQ(b.bin_len(), 50u);
    // The data starts behind the 7 name bytes and the 9 header bytes.
    EXPECT_EQ(b.bin_body(), f.data() + 16);
}

TEST(Frame, BinaryRejectionsReportOnceAndResynchronise)
{
    struct case_t {
        const char* what;
        bytes frame;
        unsigned limit;
        std::string call;
    };
    bytes tiny = fixtures::bin_frame("PVT1B", bytes(50, 0));
    // The length field follows the 7 name bytes, low byte first. A length of 8 is one less than
    // the header's own 9 bytes.
    tiny[7] = 8, tiny[8] = 0;
    bytes no_lf = fixtures::bin_frame("PVT1B", bytes(50, 0));
    no_lf.back() = 'x';
    bytes no_cr = fixtures::bin_frame("PVT1B", bytes(50, 0));
    no_cr[no_cr.size() - 2] = 'x';
    bytes no_star = fixtures::bin_frame("PVT1B", bytes(50, 0));
    no_star[no_star.size() - 7] = '#';
    bytes bad = fixtures::bin_frame("PVT1B", bytes(50, 0));
    // Byte 20 lies in the payload, which starts at 16, so the framing stays intact and only the
    // checksum can fail.
    bad[20] ^= 0xFF;
    const std::vector<case_t> cases = {
        {"tiny", tiny, 0, "tiny PVT1B 8"},
        {"missing lf", no_lf, 0, "bin_missing_lf PVT1B"},
        {"missing cr", no_cr, 0, "bin_missing_cr PVT1B"},
        {"no checksum", no_star, 0, "no_checksum PVT1B"},
    };
    for (const auto& c : cases) {
        for (bool with_next : {false, true}) {
            bytes in = c.frame;
            // With two stray bytes and a good frame behind the bad one, the decoder must use up
            // the stray bytes too and stop right at the next bracket.
            if (with_next)
                fixtures::append(in, "xx[OK]\r\n");
            recording_client_t client;
            msg_t m;
            const unsigned used = decode(m, in, c.limit, &client);
            EXPECT_FALSE(m.valid()) << c.what;
            EXPECT_EQ(used, with_next ? c.frame.size() + 2 : in.size()) << c.what;
            EXPECT_THAT(client.calls, ::testing::ElementsAre(c.call)) << c.what;
        }
    }
    recording_client_t client;
    msg_t m;
    decode(m, bad, 0, &client);
    ASSERT_EQ(client.calls.size(), 1u);
    // Only the start is compared, because the two checksums that follow are not spelled out in
    // this test.
    EXPECT_EQ(client.calls[0].rfind("bad_checksum PVT1B", 0), 0u);
}

TEST(Frame, BinaryLimitAppliesToTheWholeFrame)
{
    // 2048 bytes: 7 name bytes + header_len + 7.
    const bytes exact = fixtures::bin_frame("PVT1B", bytes(2048 - 7 - 7 - 9, 0x5A));
    ASSERT_EQ(exact.size(), 2048u);
    msg_t m;
    EXPECT_EQ(decode(m, exact, 2048), 2048u);
    EXPECT_TRUE(m.valid());
    const bytes over = fixtures::bin_frame("PVT1B", bytes(2049 - 7 - 7 - 9, 0x5A));
    recording_client_t client;
    EXPECT_EQ(decode(m, over, 2048, &client), over.size());
    // The same object was valid a moment ago, so a rejected frame must also clear the earlier
    // result.
    EXPECT_FALSE(m.valid());
    // The reported length is that of header and payload, 2035, although the limit of 2048 is
    // compared with the whole frame of 2049.
    EXPECT_THAT(client.calls, ::testing::ElementsAre("huge PVT1B " + std::to_string(2049 - 7 - 7)));
}

TEST(Frame, AsciiBodiesChecksumsAndCase)
{
    msg_t m;
    bytes ok = fixtures::ascii_frame("OK", "");
    EXPECT_EQ(decode(m, ok), ok.size());
    EXPECT_EQ(m.msg_id(), msg_id_ok);
    EXPECT_EQ(m.body_len(), 0u);

    // Blanks in front of the body are dropped, but the empty first field before the comma remains.
    bytes spaced = fixtures::ascii_frame("OK", "  ,a");
    EXPECT_EQ(decode(m, spaced), spaced.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.body()), m.body_len()), ",a");

    bytes lower = fixtures::ascii_frame("ok", "");
    EXPECT_EQ(decode(m, lower), lower.size());
    EXPECT_EQ(m.msg_id(), msg_id_ok);

    // The checksum is verified and then cut off, so the body reads as if it had been sent without
    // one.
    bytes summed = fixtures::ascii_frame("DATUM", "WGS84", true);
    EXPECT_EQ(decode(m, summed), summed.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.body()), m.body_len()), "WGS84");

    // "*" and four characters that are not all hexadecimal stay in the body.
    bytes not_sum = fixtures::ascii_frame("DATUM", "WGS84*12G4");
    EXPECT_EQ(decode(m, not_sum), not_sum.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.body()), m.body_len()), "WGS84*12G4");

    recording_client_t client;
    // Four hexadecimal characters after a star are taken as a checksum, even if they were meant as
    // text, and a mismatch rejects the frame.
    bytes wrong = fixtures::ascii_frame("DATUM", "WGS84*1A2B");
    EXPECT_EQ(decode(m, wrong, 0, &client), wrong.size());
    EXPECT_FALSE(m.valid());
    ASSERT_EQ(client.calls.size(), 1u);
    EXPECT_EQ(client.calls[0].rfind("bad_checksum DATUM 1A2B", 0), 0u);

    recording_client_t lf_client;
    bytes no_lf = fixtures::text("[OK]\rX[PING]\r\n");
    // Six bytes are the name with its brackets, the CR and the wrong byte after it; the next call
    // then starts at "[PING]".
    EXPECT_EQ(decode(m, no_lf, 0, &lf_client), 6u);
    EXPECT_THAT(lf_client.calls, ::testing::ElementsAre("ascii_missing_lf OK"));
}

TEST(Frame, NamesWaitSkipAndUnknowns)
{
    msg_t m;
    EXPECT_EQ(decode(m, bytes{}), 0u);
    // Leading noise is used up in a call of its own, and the frame behind it is left for the next
    // call.
    EXPECT_EQ(decode(m, fixtures::text("ab[OK]\r\n")), 2u);
    const std::string name20(20, 'A');
    // A name of 20 characters may still get its closing bracket, so the decoder waits. The 21st
    // character rules that out, and all 22 bytes are given up.
    EXPECT_EQ(decode(m, fixtures::text("[" + name20)), 0u);
    EXPECT_EQ(decode(m, fixtures::text("[" + name20 + "A")), 22u);
    EXPECT_EQ(decode(m, fixtures::text("[" + name20 + "A[OK]")), 22u);
    recording_client_t client;
    // An unknown name is no error: its 13 bytes are skipped without a report.
    EXPECT_EQ(decode(m, fixtures::text("[NOSUCH]abc\r\n[OK]\r\n"), 0, &client), 13u);
    EXPECT_TRUE(client.calls.empty());
    // Incomplete frames wait.
    EXPECT_EQ(decode(m, fixtures::text("[PVT")), 0u);
    const bytes pvt = fixtures::bin_frame("PVT1B", bytes(50, 0));
    // Eight bytes hold the name and only half of the length field, so the frame's size is not
    // known yet.
    EXPECT_EQ(m.decode(pvt.data(), 8, 0, nullptr), 0u);
    EXPECT_EQ(m.decode(pvt.data(), static_cast<unsigned>(pvt.size() - 1), 0, nullptr), 0u);
    EXPECT_EQ(decode(m, fixtures::text("[OK]abc")), 0u);
    // A CR at the very end may still be followed by its LF, so this is no missing LF yet.
    EXPECT_EQ(decode(m, fixtures::text("[OK]abc\r")), 0u);
}

TEST(Frame, AsciiFrameWithoutCrIsGivenUpAtTheLimit)
{
    msg_t m;
    bytes longer = fixtures::text("[OK]");
    // 2047 bytes without a CR still wait; the byte added next reaches the limit and the whole run
    // is dropped.
    longer.resize(2047, 'x');
    EXPECT_EQ(decode(m, longer), 0u);
    longer.push_back('x');
    EXPECT_EQ(decode(m, longer), 2048u);
    longer.insert(longer.begin() + 100, '[');
    // A bracket inside the dropped text might start a real frame, so only the 100 bytes before it
    // are given up.
    EXPECT_EQ(decode(m, longer), 100u);
    // A CR beyond the limit does not make it a frame, however the bytes arrive.
    bytes far = fixtures::text("[OK]");
    far.resize(3000, 'x');
    fixtures::append(far, "\r\n");
    // Since the result must not depend on how the bytes are split up, a late CR LF is ignored even
    // when it is already in the buffer.
    EXPECT_EQ(decode(m, far), far.size());
    EXPECT_FALSE(m.valid());
}
