// The pannix message table and the scanner: every row of the family's table,
// the misket names this family lacks, frames against the table, the same
// messages whatever the chunking, and random input. Built against the
// pannix and the torvel library alike.

#include <gtest/gtest.h>

#include "pannix/messages.h"
#include "chunked_scan.h"
#include "fixtures.h"

using namespace pnx;
using fixtures::bytes;

namespace {

// One expected table row. The rows leave out ids 0, 18 to 20, 41, 42 and 96, which the table test
// then requires to be nameless.
struct row_t {
    unsigned id;
    const char* name;
    bool binary;
};

// The family's message table as the receiver documents it.
const row_t table_rows[] = {
    {1, "1PPS", false}, {2, "2DNAVMODE", false}, {3, "3RDPARTYRTKGLONASS", false}, {4, "3RDPARTYRTKX", false},
    {5, "A2DA", false}, {6, "ALM1B", true}, {7, "ANTALIGN", false}, {8, "DUALANTENNAMODE", false},
    {9, "ANTENNAHEIGHT", false}, {10, "ANTENNAINFO", false}, {11, "ANTLIST", false}, {12, "ANTREMOTE", false},
    {13, "AUTOSCHEDULEDTM", false}, {14, "BOOTLOADA", false}, {15, "BOOTLOADB", true}, {16, "BOOTLOADPIOB", true},
    {17, "BTSET", false}, {21, "CHNLSTATUS1B", true}, {22, "CODENAVSTATUS1B", true}, {23, "COLDSTART", false},
    {24, "DATUM", false}, {25, "DBA", false}, {26, "DEFINESFSAT", false}, {27, "DYNAMICS", false},
    {28, "ECHODGPSB", true}, {29, "ENABLEGEOFENCE", false}, {30, "ENABLERTCM2.3", false}, {31, "EPHEM1B", true},
    {32, "ETHCONFIG", false}, {33, "ETHVCOM", false}, {34, "EXTRAPBASE", false}, {35, "FIXBASELINE", false},
    {36, "FORCETALKERID", false}, {37, "GEOIDALMODEL", false}, {38, "GGAMODE", false}, {39, "GREETING", false},
    {40, "INCLINECONSTR", false}, {43, "IRDMSTAT", false}, {44, "LEAPSECONDS", false}, {45, "LTEMODEM", false},
    {46, "MBRTK1B", true}, {47, "MEAS1B", true}, {48, "MEAS3B", true}, {49, "MSGSTANDARD", false},
    {50, "??", false}, {51, "NAVELEVMASK", false}, {52, "CONSTCTL", false}, {53, "NAVCONFIG1B", true},
    {54, "NAVSTATUSA", false}, {55, "NEWSFALMREADYB", true}, {56, "NTRIP_PPP", false}, {57, "OK", false},
    {58, "OSCFREQB", true}, {59, "OSCMODELB", true}, {60, "OUTPUT", false}, {61, "PACKB", true},
    {62, "PANICA", false}, {63, "PDOPLIMIT", false}, {64, "PHASENAVSTATUS1B", true}, {65, "PING", false},
    {66, "PIOPING", false}, {67, "POINTRADIUSDATAB", true}, {68, "PORT", false}, {69, "PRDGPSMODE", false},
    {70, "PRDGPSTIMEOUT", false}, {71, "PRODUCTINFO", false}, {72, "PROFILE", false}, {73, "PROFILE_BEGIN", false},
    {74, "PROFILE_END", false}, {75, "PSEUDORANGESTATSB", true}, {76, "PVT1B", true}, {77, "RAPIDRECOVERY", false},
    {78, "REFNAME", false}, {79, "REFSTNPOS", false}, {80, "RTKFIXMODE", false}, {81, "RTKFLOATTIMEOUT", false},
    {82, "RTKMODE", false}, {83, "RTKMULTIPATH", false}, {84, "RTKSTATUS1B", true}, {85, "RTKSTATUS2B", true},
    {86, "RTKTIMEOUT", false}, {87, "SBASLIST", false}, {88, "SELFSURVEY", false},
    {89, "SELFSURVEYSTATUS1A", false}, {90, "SERIALMODE", false}, {91, "SETL1RTK", false},
    {92, "SETSFALMSWITCHMODE", false}, {93, "SFALMENABLENEW", false}, {94, "SFCORRSELECT", false},
    {95, "SFDATA1B", true}, {97, "SFNETPRIORITY", false}, {98, "SFSATLIST1B", true}, {99, "SFSTATUS1B", true},
    {100, "SOLIDEARTHTIDE", false}, {101, "SHUTDOWN", false}, {102, "STACKINFOA", false},
    {103, "STARFIREALM1B", true}, {104, "STARFIREALTSAT", false}, {105, "STARFIREMODE", false},
    {106, "STDDEVMODE", false}, {107, "STAT1000A", false}, {108, "TXRXINFOA", false}, {109, "UPTIME", false},
    {110, "USBMODE", false}, {111, "USEPROFILE", false}, {112, "VERSION", false}, {113, "WAASDATAB", true},
    {114, "WARMSTART", false}, {115, "WEBCONTROL", false}, {116, "WEBLOADB", true}, {117, "WEBUSERS", false},
    {118, "WIFICLIENT", false}, {119, "WIFICONFIG", false}, {120, "WIFICONTROL", false},
    {121, "WIFIPASSKEY", false}, {122, "WIFIVERSION", false}, {123, "WRAPPEDRTK", false},
};

TEST(PannixTable, EveryRowAndNoOther)
{
    const msg_table_t* t = msg_table_t::instance();
    // The flags cover ids 0 to 123, the highest id in the rows. Indexing is unchecked, so a new
    // row with id 124 needs a larger vector and a higher bound in the loop that checks the gaps.
    std::vector<bool> listed(124, false);
    for (const row_t& r : table_rows) {
        listed[r.id] = true;
        const std::string* name = t->get_name(static_cast<msg_id_t>(r.id));
        // An ASSERT, because the next line dereferences the pointer and a missing name must end
        // the test first.
        ASSERT_NE(name, nullptr) << r.id;
        EXPECT_EQ(*name, r.name) << r.id;
        // The lookup back from name to entry proves that both directions agree: id 44 gives
        // LEAPSECONDS, and LEAPSECONDS gives id 44 again.
        const msg_info_t* info = t->find(r.name);
        ASSERT_NE(info, nullptr) << r.name;
        EXPECT_EQ(info->id(), r.id) << r.name;
        EXPECT_EQ(info->is_binary(), r.binary) << r.name;
    }
    for (unsigned id = 0; id < 124; ++id) {
        if (!listed[id]) {
            EXPECT_EQ(t->get_name(static_cast<msg_id_t>(id)), nullptr) << id;
        }
    }
    // Ids past the end must give null too, both just beyond the last row and far away. The enum
    // has a fixed 32-bit underlying type, so casting these values to it is well defined.
    for (unsigned id : {124u, 125u, 1000u})
        EXPECT_EQ(msg_t::id_to_name(static_cast<msg_id_t>(id)), nullptr) << id;
}

TEST(PannixTable, NamesMatchWithoutCaseAndMisketOnlyNamesAreUnknown)
{
    EXPECT_EQ(msg_t::name_to_id("leapseconds"), 44u);
    EXPECT_EQ(msg_t::name_to_id("LEAPSECONDS"), 44u);
    EXPECT_EQ(msg_t::name_to_id("ConstCtl"), 52u);
    // An unknown name gives 0, the value of msg_id_none, so no row may use id 0.
    for (const char* misket_only : {"NAVMEASUSE", "NTRIP", "NTRIPCLIENT", "NTRIPCONFIG", "NTRIPSERVER", "NTRIPSTAT"})
        EXPECT_EQ(msg_t::name_to_id(misket_only), 0u) << misket_only;
    // The class is called after the stem nav_meas_use, but the name on the wire is CONSTCTL. That
    // is why NAVMEASUSE is unknown above although its class exists.
    EXPECT_EQ(msg_nav_meas_use_t::msg_name, "CONSTCTL");
    EXPECT_EQ(msg_nav_meas_use_t::msg_info.id(), 52u);
    EXPECT_EQ(msg_profile_end_t::msg_info.id(), 74u);
}

TEST(PannixTable, ConstantsOfTheFamily)
{
    // COM ports are named by the bare digit, while USB and Ethernet ports carry their prefix.
    EXPECT_EQ(msg_t::port_name_com1, "1");
    EXPECT_EQ(msg_t::port_name_com4, "4");
    EXPECT_EQ(msg_t::port_name_usb2, "USB2");
    EXPECT_EQ(msg_t::port_name_eth8, "ETH8");
    EXPECT_EQ(msg_t::corr_name_sf, "SF");
    EXPECT_EQ(msg_t::on_str, "ON");
    EXPECT_EQ(msg_t::enable_str, "ENABLE");
    // The two spaces before the digit matter: they bring the text to 20 characters, the width of
    // an antenna name field. The family traits return this same constant as the last antenna-list
    // name.
    EXPECT_EQ(msg_ant_list_t::msg_lastResponse, "USER DEFINED TYPE  2");
    EXPECT_DOUBLE_EQ(msg_t::D2R, 0.017453292519943295);
}

TEST(PannixFrame, DecodesAgainstTheFamilyTable)
{
    struct frame_case_t {
        const char* what;
        bytes data;
        msg_id_t id;    // 0: not decoded
        bool whole;     // the decoder takes the whole frame
    };
    // The last two rows expect no id and yet the full length as used: a well-formed frame with an
    // unknown name is stepped over as a whole, so its contents are not searched for another frame.
    const frame_case_t cases[] = {
        {"own reply", fixtures::ascii_frame("LEAPSECONDS", "18,18,2300,4"), msg_id_leap_second, true},
        {"renamed reply", fixtures::ascii_frame("CONSTCTL", "GPS,ON"), msg_id_nav_meas_use, true},
        {"name with underscore", fixtures::ascii_frame("NTRIP_PPP", "ON,HTTPS", true), msg_id_ntrip_ppp, true},
        {"binary", fixtures::bin_frame("PVT1B", bytes(60, 0)), msg_id_pvt1b, true},
        {"misket-only name skipped", fixtures::ascii_frame("NAVMEASUSE", "L1,ON"), msg_id_none, true},
        {"misket NTRIP skipped", fixtures::ascii_frame("NTRIPCONFIG", "\"h\",2101"), msg_id_none, true},
    };
    for (const auto& c : cases) {
        // A fresh message for each case keeps the id of an earlier frame from passing for the
        // result of this one.
        msg_t m;
        const unsigned used = m.decode(c.data.data(), static_cast<unsigned>(c.data.size()), 0, nullptr);
        EXPECT_EQ(m.msg_id(), c.id) << c.what;
        EXPECT_EQ(used, c.whole ? c.data.size() : 0u) << c.what;
    }
}

using rxp_tests::seen_t;

// Feeds the stream to the scanner in pieces and records each result as a type and a text, so that
// two runs can be compared with ==. The caller passes the scanner, and with it the state and
// limits it already has. Types other than 1, 2 and 4 are not recorded but must carry no message.
std::vector<seen_t> scan(const bytes& stream, std::size_t chunk, msgScanner_t& s)
{
    std::vector<seen_t> out;
    rxp_tests::scan_in_chunks(stream, chunk, s, [&](msgScanner_t& s) {
        // Both pointers are dereferenced unchecked, so type 1 must come with a decoded message
        // whose id has a name in the table.
        if (s.messageType() == 1)
            out.push_back({1, *msg_t::id_to_name(s.PNX_MESSAGE()->msg_id())});
        else if (s.messageType() == 2)
            out.push_back({2, std::string(reinterpret_cast<const char*>(s.messageData()), s.messageSize())});
        else if (s.messageType() == 4)
            out.push_back({4, s.lastAntName()});
        else
            EXPECT_EQ(s.PNX_MESSAGE(), nullptr);
    });
    return out;
}

// One stream with noise, a binary frame, text replies, an antenna list, an NMEA sentence and a
// reply of another family. The chunking test checks the first four results and the last by
// position, so new items belong in between.
bytes mixed_stream()
{
    bytes s;
    auto add = [&](const bytes& b) { s.insert(s.end(), b.begin(), b.end()); };
    fixtures::append(s, "\x01noise");
    // The payload repeats the characters that delimit text frames and sentences. Its 52 bytes are
    // eight full rounds of six and then "[$*" with a carriage return, so a scanner that looked for
    // delimiters instead of trusting the binary length would split the frame.
    bytes payload(52);
    const char tricky[] = {'[', '$', '*', '\r', '\n', ']'};
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<unsigned char>(tricky[i % sizeof tricky]);
    add(fixtures::bin_frame("PVT1B", payload));
    add(fixtures::ascii_frame("IRDMSTAT", "300234010753370,ACTIVE"));
    add(fixtures::ascii_frame("ANTLIST", "Antenna names:"));
    // The first name is padded to the full field width; the second is the family's
    // msg_lastResponse.
    fixtures::append(s, "GNSS-900            \r\nUSER DEFINED TYPE  2\r\n");
    fixtures::append(s, "$GPHDT,274.07,T*03\r\n");
    add(fixtures::ascii_frame("LTEMODEM", "ON,REGISTERED,-71", true));
    add(fixtures::ascii_frame("CONSTCTL", "GPS,ON,GLO,OFF,GAL,ON,BEI,ON"));
    // This name is not in the table. The OK reply after it shows that scanning carries on past the
    // unknown frame.
    add(fixtures::ascii_frame("NTRIPSTAT", "not this family"));
    add(fixtures::ascii_frame("OK", "NTRIP_PPP"));
    return s;
}

TEST(PannixScanner, SameMessagesWhateverTheChunking)
{
    const bytes stream = mixed_stream();
    msgScanner_t whole;
    // The run with the whole stream in one chunk is the reference for the others.
    const auto expected = scan(stream, stream.size(), whole);
    // Stops the test on a short result, since indexing or calling back() on missing elements would
    // be undefined.
    ASSERT_GE(expected.size(), 8u);
    EXPECT_EQ(expected[0], (seen_t{1, "PVT1B"}));
    EXPECT_EQ(expected[1], (seen_t{1, "IRDMSTAT"}));
    EXPECT_EQ(expected[2], (seen_t{1, "ANTLIST"}));
    EXPECT_EQ(expected[3], (seen_t{4, "GNSS-900            "}));   // the 20-character name field
    EXPECT_EQ(expected.back(), (seen_t{1, "OK"}));
    // Chunks of 1 put a break at every byte, 7 and 13 drift across the frame boundaries, and 4096
    // exceeds the stream length.
    for (std::size_t chunk : {1u, 2u, 7u, 13u, 64u, 4096u}) {
        // A new scanner for each size, so that nothing buffered in one run reaches the next.
        msgScanner_t s;
        EXPECT_EQ(scan(stream, chunk, s), expected) << "chunk " << chunk;
    }
}

TEST(PannixScanner, RandomAndMutatedInputStaysInBounds)
{
    // The list that scan returns is dropped, as random input has no expected messages. What counts
    // here is that scanning finishes and that scan's own null-message check holds.
    rxp_tests::scan_random_inputs(mixed_stream(), 2031, 3000, [](const bytes& input, std::size_t chunk, unsigned max_bin) {
        msgScanner_t s;
        // The limit on binary length comes with each input and must be set before the first byte
        // is scanned.
        s.setMaxBinaryLen(max_bin);
        scan(input, chunk, s);
    });
}

} // namespace
