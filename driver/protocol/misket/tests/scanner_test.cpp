// Frame scanner: message kinds, waiting, garbage, source tables, antenna
// lists, and the same message sequence whatever the chunking.

#include <gtest/gtest.h>

#include "fixtures.h"
#include "misket/messages.h"

using namespace misket;
#include "chunked_scan.h"

using fixtures::bytes;

namespace {

using rxp_tests::seen_t;

// Feeds a stream the way the driver does: unconsumed bytes stay in front of
// the next chunk. Garbage (type 0) is not a message and is left out.
std::vector<seen_t> scan(const bytes& stream, std::size_t chunk, msgScanner_t& s)
{
    std::vector<seen_t> out;
    rxp_tests::scan_in_chunks(stream, chunk, s, [&](msgScanner_t& s) {
        // Copies the message text out, since the results are compared long after the scanner has
        // moved on.
        const std::string t(reinterpret_cast<const char*>(s.messageData()), s.messageSize());
        switch (s.messageType()) {
        case 1:
            // Only the name and the total size are kept, so two frames of one kind and length
            // compare equal even if their contents differ. The name lookup is dereferenced
            // directly and relies on type 1 being reported for known names only.
            out.push_back({1, *msg_t::id_to_name(s.misketMessage()->msg_id()) + "/" + std::to_string(s.misketMessage()->size())});
            break;
        case 2:
            EXPECT_TRUE(s.nmeaFormat()->isValid());
            out.push_back({2, t});
            break;
        case 3:
            // The record number goes in front of the line: 2 for STR, 3 for CAS, 5 for the end
            // line and 6 for other lines.
            out.push_back({3, std::to_string(s.ntripRecordType()) + "/" + t});
            break;
        case 4:
            // Holds the name alone; the line end behind it arrives as a separate type 3 entry.
            out.push_back({4, s.lastAntName()});
            break;
        default:
            break;
        }
    });
    return out;
}

bytes mixed_stream()
{
    bytes pvt_payload(58, 0);
    // Fills the payloads with the bytes that open and close frames, so a scanner that searched a
    // binary payload for delimiters would cut it in the wrong place.
    const char tricky[] = {'[', '$', '*', '\r', '\n', ']', '[', '\n'};
    for (std::size_t i = 0; i < pvt_payload.size(); ++i)
        pvt_payload[i] = static_cast<unsigned char>(tricky[i % sizeof tricky]);
    // The mask at offset 49 has one bit set, which announces one 8-byte block: 50 + 8 = 58, the
    // payload's length.
    pvt_payload[49] = 0x01;
    // Nine fixed bytes, then one satellite record of ten bytes whose channel part contains the
    // delimiters.
    bytes chnl_payload = {0x80, 2, 1, 0, 0, 0, 10, 9, 0x82, 5, 1, 0x85, 0x20, '[', '$', '*', '\r', '\n', 0x28};
    bytes alm_payload(900, 0);
    // Stepping by 7 modulo 8 walks the same delimiters backwards, so they meet in other pairs than
    // in the PVT1B payload.
    for (std::size_t i = 0; i < alm_payload.size(); ++i)
        alm_payload[i] = static_cast<unsigned char>(tricky[(i * 7) % sizeof tricky]);

    bytes s;
    fixtures::append(s, "\x01\x02garbage");
    auto add = [&](const bytes& b) { s.insert(s.end(), b.begin(), b.end()); };
    add(fixtures::bin_frame("PVT1B", pvt_payload));
    fixtures::append(s, "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    add(fixtures::bin_frame("CHNLSTATUS1B", chnl_payload));
    add(fixtures::ascii_frame("OK", "DATUM"));
    add(fixtures::ascii_frame("DATUM", "WGS84", true));
    add(fixtures::bin_frame("ALM1B", alm_payload));
    fixtures::append(s, "$GPZDA,201530.00,04,07,2002,00,00*60\r\n");
    // The status line switches the scanner to table mode but is not in the expected list itself;
    // the header line and the blank line after it are, as record type 6.
    fixtures::append(s, "SOURCETABLE 200 OK\r\nContent-Type: text/plain\r\n\r\n");
    fixtures::append(s, "STR;MP1;Src;RTCM 3;1004(1);2;GPS;NET;DEU;50.10;8.60;1;0;gen;none;B;N;9600;x\r\n");
    fixtures::append(s, "CAS;caster.example;2101;X;Y;0;DEU;50.0;8.0;0.0.0.0;0;http://x\r\n");
    fixtures::append(s, "ENDSOURCETABLE\r\n");
    add(fixtures::ascii_frame("ANTLIST", "Antenna names:"));
    fixtures::append(s, "AAAAAAAAAAAAAAAAAAAA\r\nBBBBBBBBBBBBBBBBBBB2\r\nUSER DEFINED TYPE  2\r\n");
    // By now the last antenna name has closed the list, so this line is garbage and must not show
    // up as a table or antenna line.
    fixtures::append(s, "junk junk\r\n");
    add(fixtures::bin_frame("PVT1B", pvt_payload, 2301, 1000));
    // An unknown frame name and a sentence with a wrong checksum: neither may appear among the
    // messages.
    fixtures::append(s, "[NOSUCH]zz\r\n$GPGGA,bad*00\r\n");
    add(fixtures::ascii_frame("??", "FOO,bad command"));
    return s;
}

} // namespace

TEST(Scanner, MixedStreamGivesTheSameMessagesForEveryChunking)
{
    const bytes stream = mixed_stream();
    std::vector<std::vector<seen_t>> runs;
    // One byte at a time is the hardest split, while 4096 is longer than the stream and delivers
    // it whole. Each run gets its own scanner because list and table modes outlive a chunk.
    for (std::size_t chunk : {1u, 7u, 64u, 4096u}) {
        msgScanner_t s;
        // The limit has to leave room for the 900-byte ALM1B payload.
        s.setMaxBinaryLen(2048);
        runs.push_back(scan(stream, chunk, s));
    }
    // Sizes count the whole frame. OK is 4 + 5 + 2 = 11: bracketed name, body, CR LF. DATUM is 7 +
    // 5 + 2 = 14 plus 5 for its checksum, 19. The binary frames add 16 bytes to name and payload:
    // 7 + 58 + 16 = 81. The backslash in the last entry keeps its characters from forming a
    // trigraph.
    const std::vector<seen_t> expected = {
        {1, "PVT1B/81"},
        {2, "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"},
        {1, "CHNLSTATUS1B/49"},
        {1, "OK/11"},
        {1, "DATUM/19"},
        {1, "ALM1B/923"},
        {2, "$GPZDA,201530.00,04,07,2002,00,00*60\r\n"},
        {3, "6/Content-Type: text/plain\r\n"},
        {3, "6/\r\n"},
        {3, "2/STR;MP1;Src;RTCM 3;1004(1);2;GPS;NET;DEU;50.10;8.60;1;0;gen;none;B;N;9600;x\r\n"},
        {3, "3/CAS;caster.example;2101;X;Y;0;DEU;50.0;8.0;0.0.0.0;0;http://x\r\n"},
        {3, "5/ENDSOURCETABLE\r\n"},
        {1, "ANTLIST/25"},
        {4, "AAAAAAAAAAAAAAAAAAAA"},
        {3, "6/\r\n"},
        {4, "BBBBBBBBBBBBBBBBBBB2"},
        {3, "6/\r\n"},
        {4, "USER DEFINED TYPE  2"},
        {3, "6/\r\n"},
        {1, "PVT1B/81"},
        {1, "?\?/21"},
    };
    EXPECT_EQ(runs[0], expected);
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], runs[0]) << "chunking " << i;
}

TEST(Scanner, GarbageThenFrame)
{
    msgScanner_t s;
    bytes in = fixtures::text("xy");
    const bytes ok = fixtures::ascii_frame("OK", "");
    in.insert(in.end(), ok.begin(), ok.end());
    s.setData(in.data(), static_cast<unsigned>(in.size()));
    s.findNextMessage();
    EXPECT_EQ(s.messageType(), 0u);
    EXPECT_EQ(s.messageSize(), 2u);
    s.findNextMessage();
    EXPECT_EQ(s.messageType(), 1u);
    EXPECT_EQ(s.messageSize(), ok.size());
    // The used size adds up over calls on the same data: 2 bytes of garbage and a 6-byte frame
    // make 8.
    EXPECT_EQ(s.dataUsedSize(), in.size());
    EXPECT_EQ(s.nmeaFormat(), nullptr);
    // 7 is what the scanner reports when the message is no source table record.
    EXPECT_EQ(s.ntripRecordType(), 7u);
}

TEST(Scanner, WaitsForLineEndsWithinBounds)
{
    struct case_t {
        std::string in;
        unsigned size;
    };
    // Unfinished sentences of 51 and 301 bytes are still waited for, but at 600 bytes without a
    // line end the whole run is given up as garbage. In the last case even the two stray bytes are
    // held back while the frame is incomplete.
    const std::vector<case_t> cases = {
        {"$" + std::string(50, 'a'), 0},
        {"$" + std::string(300, 'a'), 0},
        {"$" + std::string(599, 'a'), 600},
        {"xy[PVT1", 0},
    };
    for (const auto& c : cases) {
        msgScanner_t s;
        s.setData(reinterpret_cast<const unsigned char*>(c.in.data()), static_cast<unsigned>(c.in.size()));
        s.findNextMessage();
        EXPECT_EQ(s.messageSize(), c.size) << c.in.size();
        // Type 0 stands for both waiting and garbage; only the size, zero or not, tells them
        // apart.
        EXPECT_EQ(s.messageType(), 0u);
    }
    // Once the frame's CR LF arrives, the two bytes in front go as garbage.
    msgScanner_t s;
    const std::string in = "xy[PING]\r\n";
    s.setData(reinterpret_cast<const unsigned char*>(in.data()), static_cast<unsigned>(in.size()));
    s.findNextMessage();
    EXPECT_EQ(s.messageSize(), 2u);
    s.findNextMessage();
    EXPECT_EQ(s.messageType(), 1u);
}

TEST(Scanner, AntennaListEndsOnOtherLinesAndNeverStalls)
{
    struct case_t {
        const char* what;
        std::string after;
        // Message types expected after the ANTLIST frame, with bare line ends left out.
        std::vector<unsigned> types;
    };
    // Names have exactly 20 characters, so the 19-character line ends the list and is not
    // reported. The last name is reported and ends the list as well.
    const std::vector<case_t> cases = {
        {"frame ends the list", "[OK]\r\n", {1}},
        {"19-character line", std::string(19, 'N') + "\r\n$GPZDA,1*55\r\n", {2}},
        {"bare LF", "\n[OK]\r\n", {1}},
        {"one byte and LF", "x\n[OK]\r\n", {1}},
        {"last name", "USER DEFINED TYPE  2\r\n$GPZDA,1*55\r\n", {4, 2}},
    };
    for (const auto& c : cases) {
        msgScanner_t s;
        bytes in = fixtures::ascii_frame("ANTLIST", "Antenna names:");
        fixtures::append(in, "\r\n" + c.after);
        std::vector<seen_t> seen = scan(in, 4096, s);
        std::vector<unsigned> types;
        // Starts at 1 because entry 0 is the ANTLIST frame.
        for (std::size_t i = 1; i < seen.size(); ++i)
            if (!(seen[i].type == 3 && seen[i].text == "6/\r\n"))
                types.push_back(seen[i].type);
        EXPECT_EQ(types, c.types) << c.what;
        EXPECT_FALSE(s.insideAntennaList()) << c.what;
    }
}

TEST(Scanner, SourceTableModeAndReset)
{
    msgScanner_t s;
    // A lone STR line is enough to enter table mode, without the status line before it.
    const std::string in = "STR;A;B\r\n";
    s.setData(reinterpret_cast<const unsigned char*>(in.data()), static_cast<unsigned>(in.size()));
    s.findNextMessage();
    EXPECT_EQ(s.messageType(), 3u);
    EXPECT_EQ(s.ntripRecordType(), 2u);
    EXPECT_TRUE(s.insideNtripTable());
    // Handing over new data, even none, must keep the mode, since a table may be spread over many
    // chunks. Only resetState() clears it here.
    s.setData(nullptr, 0);
    EXPECT_TRUE(s.insideNtripTable());
    s.resetState();
    EXPECT_FALSE(s.insideNtripTable());
}

TEST(Scanner, SecondDollarRestartsTheSentence)
{
    const std::string gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    const std::string zda = "$GPZDA,201530.00,04,07,2002,00,00*60\r\n";
    // Cuts off CR LF but keeps the checksum, so the sentence is whole except for its line end.
    const std::string ggaNoEnd = gga.substr(0, gga.size() - 2);
    struct case_t {
        const char* what;
        std::string in;
        std::vector<std::string> sentences;
    };
    // A dollar before the line end drops what came before it, even a sentence with a correct
    // checksum: gluing GGA without CR LF to ZDA yields ZDA alone. A CR without LF does not count
    // as a line end.
    const std::vector<case_t> cases = {
        {"doubled dollar", "$" + gga + zda, {gga, zda}},
        {"tripled dollar", "$$" + gga, {gga}},
        {"glued after the checksum", ggaNoEnd + zda, {zda}},
        {"glued without checksum", "$GPTXT,cut off" + zda, {zda}},
        {"glued after a CR alone", ggaNoEnd + "\r" + gga, {gga}},
        {"clean stream untouched", gga + zda, {gga, zda}},
    };
    for (const case_t& c : cases) {
        const bytes in = fixtures::text(c.in);
        for (std::size_t chunk : {1u, 5u, 4096u}) {
            msgScanner_t s;
            std::vector<std::string> got;
            for (const seen_t& m : scan(in, chunk, s)) {
                // The dropped pieces come out as other types or not at all, so only sentences are
                // collected.
                if (m.type == 2)
                    got.push_back(m.text);
            }
            EXPECT_EQ(got, c.sentences) << c.what << ", chunk " << chunk;
        }
    }
}
