// The dalrek message table and the scanner: registration, names, frames
// against the table, source-table mode, ANTLIST as an ordinary frame, the
// same messages whatever the chunking, and random input.

#include <gtest/gtest.h>

#include "dalrek/messages.h"
#include "chunked_scan.h"
#include "fixtures.h"

using namespace dalrek;
using fixtures::bytes;

namespace {

TEST(DalrekTable, NamesAndIdentifiers)
{
    const msg_table_t* t = msg_table_t::instance();
    const msg_info_t* web = t->find("WebLoadB");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->id(), 138u);
    EXPECT_TRUE(web->is_binary());
    EXPECT_EQ(t->find("ERASEALM"), nullptr);
    EXPECT_EQ(t->find("ERASEEPH"), nullptr);
    for (unsigned id : {0u, 33u, 34u, 83u, 101u, 142u, 1000u})
        EXPECT_EQ(t->get_name(static_cast<msg_id_t>(id)), nullptr) << id;
    ASSERT_NE(t->get_name(msg_id_wrapped_rtk), nullptr);
    EXPECT_EQ(*t->get_name(msg_id_wrapped_rtk), "WRAPPEDRTK");
    EXPECT_EQ(msg_t::name_to_id("??"), msg_id_nak);
    EXPECT_EQ(msg_t::name_to_id("DUALANTENNAMODE"), 0u);   // a misket message only
    EXPECT_EQ(msg_meas_1b_t::msg_name, "MEAS1B");
    EXPECT_EQ(msg_starfire_alm_1b_t::msg_info.id(), 123u);
    EXPECT_EQ(msg_erase_alm_t::msg_name, "ERASEALM");
    unsigned registered = 0;
    for (unsigned id = 0; id <= 141; ++id)
        registered += t->get_name(static_cast<msg_id_t>(id)) != nullptr;
    EXPECT_EQ(registered, 131u);
}

TEST(DalrekTable, ConstantsOfTheFamily)
{
    EXPECT_EQ(msg_t::corr_name_sfrtg, "SFRTG");
    EXPECT_EQ(msg_t::port_name_com1, "1");
    EXPECT_EQ(msg_t::port_name_fh1, "FH1");
    EXPECT_EQ(msg_t::port_name_fh2, "FH2");
    EXPECT_EQ(msg_t::port_name_ntrip, "NTRIP");
    EXPECT_EQ(msg_t::log_drive_b, "B:");
    EXPECT_DOUBLE_EQ(msg_t::D2R, 0.017453292519943295);
}

struct frame_case_t {
    const char* what;
    bytes data;
    msg_id_t id;       // 0: not decoded
    unsigned used;     // bytes the decoder takes or skips; 0 waits for more
};

TEST(DalrekFrame, DecodesAgainstTheFamilyTable)
{
    const bytes glonass = fixtures::ascii_frame("3RDPARTYRTKGLONASS", "AUTO,NOV,1.5");
    const bytes survey = fixtures::ascii_frame("SELFSURVEYSTATUS1A", "1,2,3");
    const bytes sw = fixtures::ascii_frame("SETSFALMSWITCHMODE", "AUTO,1,2");
    const bytes web = fixtures::raw_bin_frame("WEBLOADB", {10, 0, 2, 1, 0, 0, 0, 0, 0, 0});
    const bytes erase = fixtures::ascii_frame("ERASEALM", "ALL");
    const bytes partial = fixtures::text("[SETTIME]2012,3");
    const std::vector<frame_case_t> cases = {
        {"longest names", glonass, msg_id_3rd_party_rtk_glonass, static_cast<unsigned>(glonass.size())},
        {"survey status", survey, msg_id_self_survey_status_1a, static_cast<unsigned>(survey.size())},
        {"switch mode", sw, msg_id_set_sf_alm_switch_mode, static_cast<unsigned>(sw.size())},
        {"binary web loader", web, msg_id_web_load_b, static_cast<unsigned>(web.size())},
        {"unregistered name skipped", erase, msg_id_none, static_cast<unsigned>(erase.size())},
        {"incomplete waits", partial, msg_id_none, 0},
    };
    for (const auto& c : cases) {
        msg_t m;
        const unsigned used = m.decode(c.data.data(), static_cast<unsigned>(c.data.size()), 0, nullptr);
        EXPECT_EQ(m.msg_id(), c.id) << c.what;
        EXPECT_EQ(used, c.used) << c.what;
    }
}

using rxp_tests::seen_t;

// Feeds the stream in chunks; unconsumed bytes stay in front of the next one.
std::vector<seen_t> scan(const bytes& stream, std::size_t chunk, msgScanner_t& s)
{
    std::vector<seen_t> out;
    rxp_tests::scan_in_chunks(stream, chunk, s, [&](msgScanner_t& s) {
        if (s.messageType() == 1)
            out.push_back({1, *msg_t::id_to_name(s.dalrekMessage()->msg_id())});
        else if (s.messageType() == 2)
            out.push_back({2, std::string(reinterpret_cast<const char*>(s.messageData()), s.messageSize())});
        else if (s.messageType() == 3)
            out.push_back({3, std::to_string(s.ntripRecordType())});
        else
            EXPECT_EQ(s.dalrekMessage(), nullptr);
    });
    return out;
}

bytes mixed_stream()
{
    bytes s;
    auto add = [&](const bytes& b) { s.insert(s.end(), b.begin(), b.end()); };
    fixtures::append(s, "\x01noise");
    bytes payload(40);
    const char tricky[] = {'[', '$', '*', '\r', '\n', ']'};
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<unsigned char>(tricky[i % sizeof tricky]);
    add(fixtures::bin_frame("SFSTATUS1B", payload));
    add(fixtures::ascii_frame("ANTLIST", "Antenna names:"));
    fixtures::append(s, "AAAAAAAAAAAAAAAAAAAA\r\n");   // not an antenna line in this family
    add(fixtures::ascii_frame("LOGFILE", "A: RUNNING,B: STOPPED"));
    fixtures::append(s, "$GPZDA,201530.00,04,07,2002,00,00*60\r\n");
    fixtures::append(s, "SOURCETABLE 200 OK\r\nSTR;MP1;x\r\n");
    add(fixtures::ascii_frame("OK", "SETTIME"));
    fixtures::append(s, "ENDSOURCETABLE\r\n");
    add(fixtures::ascii_frame("CHKDSK", "A:   OK", true));
    return s;
}

TEST(DalrekScanner, SameMessagesWhateverTheChunking)
{
    const bytes stream = mixed_stream();
    msgScanner_t whole;
    const auto expected = scan(stream, stream.size(), whole);
    ASSERT_GE(expected.size(), 8u);
    EXPECT_EQ(expected[0], (seen_t{1, "SFSTATUS1B"}));
    EXPECT_EQ(expected[1], (seen_t{1, "ANTLIST"}));
    for (std::size_t chunk : {1u, 2u, 7u, 13u, 64u, 4096u}) {
        msgScanner_t s;
        EXPECT_EQ(scan(stream, chunk, s), expected) << "chunk " << chunk;
    }
}

TEST(DalrekScanner, SourceTableModeAndReset)
{
    // Inside a source table records come first; a frame-looking line is still
    // found after the table ends.
    msgScanner_t s;
    bytes in = fixtures::text("STR;MP1;x\r\n");
    s.setData(in.data(), static_cast<unsigned>(in.size()));
    s.findNextMessage();
    EXPECT_EQ(s.messageType(), 3u);
    EXPECT_TRUE(s.insideNtripTable());
    s.resetState();
    EXPECT_FALSE(s.insideNtripTable());
    bytes end = fixtures::text("STR;MP2;y\r\nENDSOURCETABLE\r\n");
    s.setData(end.data(), static_cast<unsigned>(end.size()));
    s.findNextMessage();
    EXPECT_TRUE(s.insideNtripTable());
    s.findNextMessage();
    EXPECT_EQ(s.ntripRecordType(), 5u);
    EXPECT_FALSE(s.insideNtripTable());
}

TEST(DalrekScanner, RandomAndMutatedInputStaysInBounds)
{
    rxp_tests::scan_random_inputs(mixed_stream(), 1412, 3000, [](const bytes& input, std::size_t chunk, unsigned max_bin) {
        msgScanner_t s;
        s.setMaxBinaryLen(max_bin);
        scan(input, chunk, s);
    });
}

} // namespace
