// The receiver-protocol engine through a family of its own (fake_family.h):
// message table, frame decoding and its error reports, the scanner over a
// mixed stream at any chunking, ASCII and binary views, the antenna list,
// the declarative command builder and the CRC; random input never makes
// the scanner read outside its buffer or stall.

#include "chunked_scan.h"
#include "fake_family.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace fake_proto;
using fixtures::bytes;

// Checks the engine by turning what it reports into short strings and comparing these with
// expected lists. Stream tests build bytes with the fixtures, cat(), nmea() and fix_frame(), then
// pass them to scan(), which runs a fresh scanner over them in chunks and returns the records
// found and the count of bytes left. View tests skip the scanner and decode a buffer through
// frames_of(), whose frames are readable only while that buffer lives. Error reports from scanner,
// decoder and builder all land in client_t::errors in order of arrival, so a test that reuses a
// client has to clear the list between steps.
struct client_t : rxp::basic_msg_client_t<family_t>, rxp::basic_builder_client_t<family_t> {
    std::vector<std::string> errors;
    // Shares its "no lf" wording with the binary report below, so the frame name after it is what
    // tells the two apart in an expected list.
    void msg_client_ascii_missing_lf(const std::string& n) override { errors.push_back("no lf " + n); }
    void msg_client_bin_missing_cr(const std::string& n) override { errors.push_back("no cr " + n); }
    void msg_client_bin_missing_lf(const std::string& n) override { errors.push_back("no lf " + n); }
    // The length is dropped here and in the huge report: tests compare the kind of error and the
    // frame name, not the number.
    void msg_client_bin_len_tiny(const std::string& n, std::uint32_t) override { errors.push_back("tiny " + n); }
    void msg_client_bin_len_huge(const std::string& n, std::uint32_t) override { errors.push_back("huge " + n); }
    void msg_client_bin_no_checksum(const std::string& n) override { errors.push_back("no crc " + n); }
    void msg_client_bad_checksum(const std::string& n, std::uint16_t, std::uint16_t) override
    {
        errors.push_back("crc " + n);
    }
    void msg_builder_client_overflow(unsigned) override { errors.push_back("overflow"); }
    // Keeps the index of the refused field, counted from 0 in the order of the command's specs;
    // for SETUP, "refused 1" is the quoted name.
    void msg_builder_client_bad_text(unsigned, unsigned field) override
    {
        errors.push_back("refused " + std::to_string(field));
    }
};

// What the scanner found, as text: "frame NAME body", "nmea", "antenna NAME".
struct found_t {
    // In the order the scanner reported them, so comparing two lists also compares the order of
    // the records.
    std::vector<std::string> items;
    std::size_t left = 0;  // bytes never consumed
};

// The frames of a buffer; they point into it, so it must outlive them.
std::vector<frame_t> frames_of(const bytes& b);

// Feeds `in` in chunks of `chunk` bytes, keeping what the scanner leaves for
// the next chunk, as the server does.
found_t scan(const bytes& in, std::size_t chunk, client_t* c = nullptr)
{
    scanner_t s;
    // Binary frames that announce more than this are refused. The huge-length case and the bound
    // on leftover bytes in the random test both rely on the value 1024.
    s.setMaxBinaryLen(1024);
    s.setMessageClient(c);
    found_t f;
    // The lambda's `s` is the same scanner, handed back by reference after each message. The
    // results go into `f`, captured by reference.
    f.left = rxp_tests::scan_in_chunks(in, chunk, s, [&](scanner_t& s) {
        switch (s.messageType()) {
        case rxp::scan_frame: {
            const frame_t* m = s.frameMessage();
            // The body is copied at once because it points into the pending buffer, which
            // scan_in_chunks erases from and refills for the next chunk. Building the string from
            // pointer and length keeps zero bytes of a binary body.
            f.items.push_back("frame " + *frame_t::id_to_name(m->msg_id()) + " "
                              + std::string(reinterpret_cast<const char*>(m->body()), m->body_len()));
            break;
        }
        case rxp::scan_nmea:
            f.items.push_back("nmea");
            break;
        case rxp::scan_antenna:
            f.items.push_back("antenna");
            break;
        // Any other message type leaves no item, so a test on `items` does not notice it.
        default:
            break;
        }
    });
    return f;
}

bytes cat(std::initializer_list<bytes> parts)
{
    bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// An NMEA sentence with its checksum.
bytes nmea(const std::string& body)
{
    // The checksum is the XOR of the characters between '$' and '*', neither of them included,
    // written as two upper-case hex digits.
    unsigned char x = 0;
    for (char c : body)
        x = static_cast<unsigned char>(x ^ static_cast<unsigned char>(c));
    // Holds six bytes: '*', two digits, CR, LF and the terminating zero.
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", x);
    return fixtures::text("$" + body + tail);
}

// Lays out the payload that fix_view_t reads: the count in bytes 0 to 3 and the height in bytes 4
// to 11, low byte first. A count of 7 becomes 07 00 00 00. Changing an offset here means changing
// the view too.
bytes fix_frame(std::uint32_t count, double height)
{
    bytes p;
    for (int i = 0; i < 4; ++i)
        p.push_back(static_cast<unsigned char>(count >> (8 * i)));
    std::uint64_t h = 0;
    // The double's bits are taken as an integer and shifted out, so the byte order in the frame
    // does not depend on that of the host.
    std::memcpy(&h, &height, sizeof h);
    for (int i = 0; i < 8; ++i)
        p.push_back(static_cast<unsigned char>(h >> (8 * i)));
    return fixtures::bin_frame("FIX", p);
}

// An unknown or empty name gives id_none rather than an error, while the way back from identifier
// to name gives a pointer, checked for null before it is read.
TEST(RxpTable, NamesAndIdentifiersBothWays)
{
    EXPECT_EQ(frame_t::name_to_id("STATUS"), id_status);
    EXPECT_EQ(frame_t::name_to_id("status"), id_status);  // without case
    EXPECT_EQ(frame_t::name_to_id("STATUSX"), id_none);
    EXPECT_EQ(frame_t::name_to_id(""), id_none);
    ASSERT_NE(frame_t::id_to_name(id_fix), nullptr);
    EXPECT_EQ(*frame_t::id_to_name(id_fix), "FIX");
    EXPECT_EQ(status_view_t::msg_name, "STATUS");
}

// Guards against a lookup that folds case or compares lengths too loosely.
TEST(RxpTable, NameFoundWithoutCaseAndOnlyWhole)
{
    struct case_t {
        std::string name;
        fake_proto::msg_id_t id;
    };
    // The names with a zero byte are built with an explicit length, as a plain literal would end
    // at the zero. 0xC9 and 0xE9 are 'I' and 'i' with the top bit set, so a comparison that
    // ignored that bit would wrongly find FIX. The last two names, of 20 and 24 bytes, start with
    // a known name but are much longer.
    const case_t cases[] = {
        {"sTaTuS", id_status},
        {"fix", id_fix},
        {"Antlist", id_antlist},
        {"setup", id_setup},
        {"SETU", id_none},
        {"SETUPS", id_none},
        {std::string("FIX\0", 4), id_none},
        {std::string("\0FIX", 4), id_none},
        {"F\xC9X", id_none},
        {"F\xE9X", id_none},
        {"STATUSSTATUSSTATUSST", id_none},
        {"STATUSSTATUSSTATUSSTATUS", id_none},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(frame_t::name_to_id(c.name), c.id) << c.name;
}

// A table of names at and around the eight-byte word boundaries.
struct long_names_t {
    // The number in an enumerator is the length of its name in bytes: n7 is "SEVEN_7", n17 is
    // "SEVENTEEN_1717171".
    enum msg_id_t : std::uint32_t { none = 0, n1, n7, n8, n9, n15, n16, n17, n20 };
    using constants = fake_proto::constants_t;
    static constexpr unsigned max_id = n20;
    static const rxp::msg_def_t* defs()
    {
        static const rxp::msg_def_t list[] = {
            {n1, "A", false},          {n7, "SEVEN_7", false},           {n8, "EIGHT_88", false},
            {n9, "NINE_9999", false},  {n15, "FIFTEEN_1515151", false},  {n16, "SIXTEEN_16161616", false},
            {n17, "SEVENTEEN_1717171", false}, {n20, "TWENTY_2020202020202", false}};
        return list;
    }
    // Has to equal the number of entries in the list above, since defs() returns a bare pointer
    // that carries no size.
    static std::size_t def_count() { return 8; }
};

// A name read in place from a buffer that goes on past it (the bytes after
// the name are no part of it), read from a buffer that ends with it, and
// given alone: the same entry, without regard to case, only for the whole name.
TEST(RxpTable, NameInPlaceFoundAsAlone)
{
    using table_t = rxp::basic_msg_table_t<long_names_t>;
    const table_t& t = *table_t::instance();
    struct case_t {
        std::string name;
        long_names_t::msg_id_t id;
    };
    // The misses are one byte too short, one too long, or wrong in the last byte. "NINE_9998"
    // differs in its ninth byte, the first one after a full eight-byte word, so a lookup that
    // compared just the first word would accept it.
    const case_t cases[] = {
        {"A", long_names_t::n1},
        {"a", long_names_t::n1},
        {"seven_7", long_names_t::n7},
        {"EIGHT_88", long_names_t::n8},
        {"Nine_9999", long_names_t::n9},
        {"fifteen_1515151", long_names_t::n15},
        {"SIXTEEN_16161616", long_names_t::n16},
        {"seventeen_1717171", long_names_t::n17},
        {"TWENTY_2020202020202", long_names_t::n20},
        {"", long_names_t::none},
        {"EIGHT_8", long_names_t::none},
        {"EIGHT_888", long_names_t::none},
        {"NINE_9998", long_names_t::none},
        {"SIXTEEN_1616161", long_names_t::none},
        {"SIXTEEN_16161616X", long_names_t::none},
        {"SEVENTEEN_1717170", long_names_t::none},
        {"TWENTY_2020202020203", long_names_t::none},
        {"TWENTY_20202020202020", long_names_t::none},
        {std::string("EIGHT_88\0", 9), long_names_t::none},
    };
    for (const case_t& c : cases) {
        // ']' is what follows a name in a real frame; 'X' and 'a' could pass for more letters of
        // the name, and a zero could pass for its end. None of them may change the result.
        for (char after : {']', 'X', '\0', 'a'}) {
            std::string buf = c.name + std::string(40, after);
            // The second argument is the length of the name and the third how many bytes may be
            // read from its start. Here 40 bytes follow the name; in the next call none do, so a
            // read of whole words would run past the limit.
            const auto* in_place = t.find_in(buf.data(), c.name.size(), buf.size());
            const auto* at_end = t.find_in(buf.data(), c.name.size(), c.name.size());
            const auto* alone = t.find(c.name);
            const auto id_of = [](const auto* info) { return info ? info->id() : long_names_t::none; };
            EXPECT_EQ(id_of(in_place), c.id) << c.name << " then " << int(after);
            EXPECT_EQ(id_of(at_end), c.id) << c.name;
            EXPECT_EQ(id_of(alone), c.id) << c.name;
        }
    }
}

// One stream of every kind of record, cut at every chunk size: the same
// records in the same order, nothing left over.
TEST(RxpScanner, MixedStreamGivesTheSameRecordsAtAnyChunking)
{
    // Ten pieces give eight records, because "noise before " and "garbage[x]" yield none. The two
    // antenna names are padded to 20 bytes, and the second equals antlist_last_name(), which
    // closes the list so that the STATUS after it is read as a frame again.
    const bytes stream = cat({fixtures::text("noise before "), fixtures::ascii_frame("STATUS", "UP,1.5", true),
                              fix_frame(7, 12.25), nmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"),
                              fixtures::ascii_frame("STATUS", "DOWN,2"), fixtures::text("garbage[x]\r\n"),
                              fixtures::ascii_frame("ANTLIST", ""), fixtures::text("FIRST ANTENNA       \r\n"),
                              fixtures::text("LAST ANTENNA        \r\n"), fixtures::ascii_frame("STATUS", "AFTER")});
    const found_t whole = scan(stream, stream.size());
    // Stops the test on a wrong count, as the lines below index up to item 7.
    ASSERT_EQ(whole.items.size(), 8u) << ::testing::PrintToString(whole.items);
    EXPECT_EQ(whole.items[0], "frame STATUS UP,1.5");
    // rfind with position 0 can match at the very start alone, so this is a prefix test; the rest
    // of the item is raw binary.
    EXPECT_EQ(whole.items[1].rfind("frame FIX ", 0), 0u);
    EXPECT_EQ(whole.items[2], "nmea");
    EXPECT_EQ(whole.items[3], "frame STATUS DOWN,2");
    EXPECT_EQ(whole.items[4], "frame ANTLIST ");
    EXPECT_EQ(whole.items[5], "antenna");
    EXPECT_EQ(whole.items[6], "antenna");
    EXPECT_EQ(whole.items[7], "frame STATUS AFTER");
    EXPECT_EQ(whole.left, 0u);
    // Chunks of one byte cut every name, length, checksum and line end in two; the larger sizes
    // move the cuts to other places.
    for (std::size_t chunk : {1u, 2u, 3u, 7u, 16u, 61u}) {
        const found_t part = scan(stream, chunk);
        EXPECT_EQ(part.items, whole.items) << "chunk " << chunk;
        EXPECT_EQ(part.left, 0u) << "chunk " << chunk;
    }
}

// A broken frame is reported under its name and skipped; the good frame
// behind it is still found.
TEST(RxpScanner, BrokenFramesAreReportedAndTheNextFrameIsFound)
{
    bytes bad_crc = fixtures::ascii_frame("STATUS", "UP", true);
    // The frame ends in four digits, CR and LF, so the third byte from the end is the last digit.
    // Choosing between '0' and '1' makes sure that it really changes.
    bad_crc[bad_crc.size() - 3] = bad_crc[bad_crc.size() - 3] == '0' ? '1' : '0';
    bytes bin_bad_crc = fix_frame(1, 1.0);
    // Index 12 lies behind the five bytes of "[FIX]" and the two of the length, so the frame's
    // extent is still read correctly and the checksum alone fails.
    bin_bad_crc[12] ^= 0xFF;
    bytes bin_no_lf = fix_frame(1, 1.0);
    bin_no_lf.back() = 'x';
    bytes bin_no_cr = fix_frame(1, 1.0);
    bin_no_cr[bin_no_cr.size() - 2] = 'x';
    bytes bin_no_crc = fix_frame(1, 1.0);
    // Seven bytes from the end is the byte in front of the four digits, CR and LF; the digits
    // stay, but their marker is gone.
    bin_no_crc[bin_no_crc.size() - 7] = '#';
    // The two raw frames spell out their own length, low byte first: 4, 0 is 4, too small for a
    // frame, and 0xFF, 0x7F is 32767, far over the 1024 that scan() allows.
    struct case_t {
        const char* what;
        bytes broken;
        std::string error;
    } cases[] = {
        {"ascii checksum", bad_crc, "crc STATUS"},
        {"ascii CR without LF", fixtures::text("[STATUS]UP\rX\n"), "no lf STATUS"},
        {"binary checksum", bin_bad_crc, "crc FIX"},
        {"binary tiny length", fixtures::raw_bin_frame("FIX", {4, 0, 1, 2}), "tiny FIX"},
        {"binary huge length", fixtures::raw_bin_frame("FIX", {0xFF, 0x7F, 1, 2, 3, 4, 5, 6, 7, 8}), "huge FIX"},
        {"binary without LF", bin_no_lf, "no lf FIX"},
        {"binary without CR", bin_no_cr, "no cr FIX"},
        {"binary without checksum", bin_no_crc, "no crc FIX"},
    };
    for (const auto& c : cases) {
        client_t client;
        // 4096 is larger than any of these streams, so the broken frame and the good one arrive in
        // a single chunk.
        const found_t f = scan(cat({c.broken, fixtures::ascii_frame("STATUS", "GOOD")}), 4096, &client);
        EXPECT_EQ(client.errors, std::vector<std::string>{c.error}) << c.what;
        ASSERT_FALSE(f.items.empty()) << c.what;
        // Just the last item is compared, so the bytes of a broken frame may yield other records
        // before it.
        EXPECT_EQ(f.items.back(), "frame STATUS GOOD") << c.what;
    }
}

// The four checksum digits of a frame read in either case; a tail with a
// byte that is no hex digit is no checksum (the frame is taken whole,
// tail and all), and a wrong checksum is reported.
TEST(RxpScanner, ChecksumDigitsOfEitherCaseAndNoneOther)
{
    // a body whose checksum has a letter among its digits
    std::string body;
    bytes good;
    // Which digits a body gets depends on its checksum, so bodies "UP0", "UP1" and so on are tried
    // until one has a letter. The loop then ends at once, which leaves `good` as the frame of
    // exactly that body.
    for (int i = 0; i < 64 && body.empty(); ++i) {
        const std::string b = "UP" + std::to_string(i);
        good = fixtures::ascii_frame("STATUS", b, true);
        for (std::size_t k = good.size() - 6; k < good.size() - 2; ++k)
            if (good[k] >= 'A' && good[k] <= 'F')
                body = b;
    }
    ASSERT_FALSE(body.empty());
    const std::size_t first = good.size() - 6;
    bytes lower = good;
    for (std::size_t k = first; k < first + 4; ++k)
        lower[k] = static_cast<unsigned char>(std::tolower(lower[k]));
    bytes wrong = good;
    wrong[first + 3] = wrong[first + 3] == '0' ? '1' : '0';

    // An empty `item` means that the frame must not be reported, an empty `error` that nothing may
    // be complained about.
    struct case_t {
        std::string what;
        bytes frame;
        std::string item, error;
    };
    std::vector<case_t> cases = {
        {"upper case", good, "frame STATUS " + body, ""},
        {"lower case", lower, "frame STATUS " + body, ""},
        {"wrong digit", wrong, "", "crc STATUS"},
    };
    // The first six are the neighbours of the ranges 0-9, A-F and a-f in ASCII, where an
    // off-by-one range check would slip. 0x80 and 0xFF catch a table or comparison indexed by a
    // signed char.
    for (unsigned char c : std::vector<unsigned char>{'/', ':', '@', 'G', '`', 'g', ' ', 0x80, 0xFF}) {
        for (std::size_t k = first; k < first + 4; ++k) {
            bytes f = good;
            f[k] = c;
            // The expected body runs on from one byte before the first digit up to CR LF, so it
            // takes in the marker and all four digits, the altered one among them.
            cases.push_back({"byte " + std::to_string(c) + " at digit " + std::to_string(k - first), f,
                             "frame STATUS " + body + std::string(f.begin() + static_cast<long>(first) - 1, f.end() - 2),
                             ""});
        }
    }
    for (const auto& c : cases) {
        client_t client;
        const found_t f = scan(cat({c.frame, fixtures::ascii_frame("STATUS", "GOOD")}), 4096, &client);
        const std::vector<std::string> errors = c.error.empty() ? std::vector<std::string>{}
                                                                : std::vector<std::string>{c.error};
        EXPECT_EQ(client.errors, errors) << c.what;
        std::vector<std::string> items = {"frame STATUS GOOD"};
        // The frame under test precedes the good one in the stream, so its item goes in front.
        if (!c.item.empty())
            items.insert(items.begin(), c.item);
        EXPECT_EQ(f.items, items) << c.what;
    }
}

// Signed 24-bit fields: the sign taken from the third byte, never from a
// fourth, and zero for a field that does not fit the reader.
TEST(RxpViews, SignedThreeByteFieldsAtAnyEnd)
{
    // `n` is the size the reader is told, which may be less than the four bytes present. For 01 00
    // 80 the value is 0x800001 - 0x1000000 = -8388607. A fourth byte that disagrees with the sign,
    // such as 0xAA after 01 02 03, shows up a reader that takes the sign from there.
    struct case_t {
        std::vector<unsigned char> in;
        unsigned n, off;
        std::int32_t value;
    } cases[] = {
        {{0x01, 0x02, 0x03, 0xAA}, 4, 0, 0x030201},
        {{0xFF, 0xFF, 0x7F, 0xFF}, 4, 0, 0x7FFFFF},
        {{0x00, 0x00, 0x80, 0x00}, 4, 0, -8388608},
        {{0x01, 0x00, 0x80, 0x7F}, 4, 0, -8388607},
        {{0x00, 0x10, 0x20, 0xF0}, 4, 1, 0xF02010 - 0x1000000},
        {{0xFF, 0xFF, 0xFF, 0x00}, 3, 0, -1},  // the fourth byte is past the reader
        {{0xFE, 0xFF, 0x7F, 0xFF}, 3, 0, 0x7FFFFE},
        {{0x00, 0x01, 0x02, 0x83}, 4, 1, -8191487},  // the last three bytes: 0x830201
        {{0x01, 0x02, 0x03, 0x04}, 4, 2, 0},  // two bytes left
        {{0x01, 0x02, 0x03, 0x04}, 2, 0, 0},
    };
    for (const auto& c : cases) {
        const rxp::le_reader_t r{c.in.data(), c.n};
        EXPECT_EQ(r.s24(c.off), c.value) << "n " << c.n << " off " << c.off << " byte0 " << int(c.in[0]);
    }
    EXPECT_EQ(rxp::le_reader_t{}.s24(0), 0);
}

// An ASCII frame that never ends is given up, and what follows is read.
TEST(RxpScanner, EndlessAsciiFrameIsGivenUp)
{
    bytes stream = fixtures::text("[STATUS]");
    // Ten bytes over the limit, and of a letter that can neither end the frame nor start another
    // one.
    stream.insert(stream.end(), rxp::ascii_frame_limit + 10, 'a');
    const bytes good = fixtures::ascii_frame("STATUS", "GOOD");
    stream.insert(stream.end(), good.begin(), good.end());
    const found_t f = scan(stream, 100);
    EXPECT_EQ(f.items, std::vector<std::string>{"frame STATUS GOOD"});
}

std::vector<frame_t> frames_of(const bytes& b)
{
    std::vector<frame_t> out;
    frame_t m;
    unsigned at = 0;
    while (at < b.size()) {
        // Returns how many bytes were used, and 0 ends the loop, which could not advance
        // otherwise. Bytes may be used up without giving a frame, hence the separate valid() test.
        const unsigned n = m.decode(b.data() + at, static_cast<unsigned>(b.size() - at), 1024, nullptr);
        if (n == 0)
            break;
        if (m.valid())
            out.push_back(m);
        at += n;
    }
    return out;
}

TEST(RxpViews, AsciiFieldsQuotedTextWordsAndAddresses)
{
    // Spaces around unquoted fields are dropped, and the comma inside the quotes does not split,
    // so there are five fields and not six. The buffer has a name of its own because the frames
    // point into it; a temporary passed to frames_of() would be gone before the view reads it.
    const bytes b = fixtures::ascii_frame("STATUS", " UP , 2.5,\"a, b\",ON,192.168.1.20");
    const auto frames = frames_of(b);
    ASSERT_EQ(frames.size(), 1u);
    const status_view_t v(frames[0]);
    EXPECT_EQ(v.field_count(), 5u);
    std::string word, text;
    double number = 0;
    bool on = false;
    unsigned addr = 0;
    ASSERT_TRUE(v.get_word(word) && v.get_number(number) && v.get_text(text) && v.get_state(on) && v.get_address(addr));
    EXPECT_EQ(word, "UP");
    EXPECT_DOUBLE_EQ(number, 2.5);
    EXPECT_EQ(text, "a, b");
    EXPECT_TRUE(on);
    // The first number of the address is the top byte: 192, 168, 1, 20 are C0, A8, 01, 14.
    EXPECT_EQ(addr, 0xC0A80114u);

    // missing or malformed: false, and the output untouched
    const bytes bad_bytes = fixtures::ascii_frame("STATUS", "UP,many,x,MAYBE,300.1.1.1");
    const auto bad = frames_of(bad_bytes);
    ASSERT_EQ(bad.size(), 1u);
    const status_view_t w(bad[0]);
    number = 9;
    on = true;
    addr = 5;
    EXPECT_FALSE(w.get_number(number));
    EXPECT_FALSE(w.get_state(on));
    EXPECT_FALSE(w.get_address(addr));
    EXPECT_EQ(number, 9);
    EXPECT_TRUE(on);
    EXPECT_EQ(addr, 5u);
    const bytes none_bytes = fixtures::ascii_frame("STATUS", "");
    const auto none = frames_of(none_bytes);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_FALSE(status_view_t(none[0]).get_word(word));
}

TEST(RxpViews, BinaryViewReadsItsFieldsAndZeroPastTheEnd)
{
    const bytes full_bytes = fix_frame(42, -3.5);
    const auto full = frames_of(full_bytes);
    ASSERT_EQ(full.size(), 1u);
    const fix_view_t v(full[0]);
    // The week and the seconds come from the header that fixtures::bin_frame writes, as
    // fix_frame() supplies nothing but the payload.
    EXPECT_EQ(v.gps_week(), 2300u);
    EXPECT_DOUBLE_EQ(v.gps_week_sec(), 345.678);
    EXPECT_EQ(v.count(), 42u);
    EXPECT_DOUBLE_EQ(v.height(), -3.5);
    // a payload shorter than the view's fields reads as zero, never beyond
    const bytes short_bytes = fixtures::bin_frame("FIX", {42, 0});
    const auto short_frame = frames_of(short_bytes);
    ASSERT_EQ(short_frame.size(), 1u);
    const fix_view_t s(short_frame[0]);
    // The payload has two bytes, 42 and 0, and the count needs four. The field counts as absent
    // and reads 0, not a partial 42.
    EXPECT_EQ(s.count(), 0u);
    EXPECT_EQ(s.height(), 0.0);
}

TEST(RxpBuilder, FieldListWritesItsBodyAndRefusesWhatWouldBreakTheFrame)
{
    // A refused command is expected as an empty frame plus the index of the offending field. In
    // the chained case the scale of 2.0 is set, but the count before it is not, so both are left
    // out and no empty commas remain.
    struct case_t {
        const char* what;
        std::string mode, name;
        bool count_set;
        double scale;
        std::string frame;   // empty: refused
        std::string error;
    } cases[] = {
        {"all fields", "A", "x y", true, 1.5, "[SETUP]A,\"x y\",3,1.500000\r\n", ""},
        {"chained after an unset field", "B", "n", false, 2.0, "[SETUP]B,\"n\"\r\n", ""},
        {"unlisted keyword", "C", "n", true, 1.0, "", "refused 0"},
        {"quote in a quoted text", "A", "a\"b", true, 1.0, "", "refused 1"},
        {"line end in a text", "A", "a\r\n[X]", true, 1.0, "", "refused 1"},
        {"sentence start in a quoted text", "A", "a$JRESET", true, 1.0, "", "refused 1"},
        {"comma and star in a quoted text", "A", "a,b*1A2B", true, 1.0, "", "refused 1"},
        {"frame close in a quoted text", "A", "a]", true, 1.0, "", "refused 1"},
        {"non-ASCII in a quoted text", "A", "caf\xc3\xa9", true, 1.0, "", "refused 1"},
        {"longer than a text field", "A", std::string(81, 'n'), true, 1.0, "", "refused 1"},
        {"not a number", "A", "n", true, std::nan(""), "", "refused 3"},
    };
    for (const auto& c : cases) {
        client_t client;
        setup_cmd_t b(&client);
        b.set_mode(c.mode);
        b.set_name(c.name);
        if (c.count_set)
            b.set_count(3);
        b.set_scale(c.scale);
        char buf[128];
        const unsigned n = b.build(buf, sizeof buf);
        // build() returns 0 for a refused command, so the string is empty and the uninitialised
        // buffer is not read.
        EXPECT_EQ(std::string(buf, n), c.frame) << c.what;
        EXPECT_EQ(client.errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error})
            << c.what;
    }
}

TEST(RxpBuilder, ChecksumFrameDecodesBackAndOverflowWritesNothing)
{
    client_t client;
    setup_cmd_t b(&client, true);
    b.set_mode("A");
    b.set_name("name");
    char buf[128];
    const unsigned n = b.build(buf, sizeof buf);
    ASSERT_GT(n, 0u);
    const bytes frame(buf, buf + n);
    frame_t m;
    // The limit of 0 applies to binary frames and does not hinder this ASCII one. Getting `n` back
    // means that the checksum and line end were consumed too, though the body below excludes them.
    ASSERT_EQ(m.decode(frame.data(), n, 0, &client), n);
    EXPECT_EQ(m.msg_id(), id_setup);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.body()), m.body_len()), "A,\"name\"");
    EXPECT_TRUE(client.errors.empty());

    // 5 is too small even for "[SETUP]", and n - 1 is a single byte short. The same builder is
    // built again each time, so build() must leave its fields in place.
    for (unsigned cap : {0u, 5u, n - 1}) {
        client.errors.clear();
        EXPECT_EQ(b.build(buf, cap), 0u) << cap;
        EXPECT_EQ(client.errors, std::vector<std::string>{"overflow"}) << cap;
    }
}

TEST(RxpCrc, EightBytesAStepMatchesTheByteTableAndTheBitwiseForm)
{
    std::mt19937 rng(7);
    bytes data(300);
    for (auto& c : data)
        c = static_cast<unsigned char>(rng());
    // Starts at 0 to 8 cover every position within an eight-byte step, and the lengths lie on and
    // beside multiples of 8. The furthest read ends at 8 + 255 = 263, inside the 300 bytes.
    for (unsigned off = 0; off < 9; ++off)
        for (unsigned len : {0u, 1u, 7u, 8u, 9u, 63u, 64u, 65u, 255u}) {
            const auto want = fixtures::crc_bitwise(data.data() + off, len);
            EXPECT_EQ(rxp::crc16(data.data() + off, len), want) << off << " " << len;
            EXPECT_EQ(rxp::crc16_bytewise(data.data() + off, len), want) << off << " " << len;
        }
}

// Random bytes mixed with pieces of good frames, in random chunks: the
// scanner always consumes what it cannot use and never reads outside the
// buffer (the sanitizer build checks the reads).
TEST(RxpScanner, RandomInputIsConsumedWithoutStalling)
{
    // The fixed seed gives the same streams on each run, so a failing round can be repeated.
    std::mt19937 rng(1234);
    const bytes pieces[] = {fixtures::ascii_frame("STATUS", "UP,1", true), fix_frame(3, 4.0),
                            nmea("GPGSV,1,1,00"), fixtures::ascii_frame("ANTLIST", ""),
                            fixtures::text("[FIX]"), fixtures::text("[STATUS]")};
    for (int round = 0; round < 200; ++round) {
        bytes stream;
        while (stream.size() < 3000) {
            if (rng() % 3 == 0) {
                const bytes& p = pieces[rng() % std::size(pieces)];
                // The cut ranges from 0 to the full size, so a piece may be missing, broken off or
                // whole.
                const std::size_t cut = rng() % (p.size() + 1);
                stream.insert(stream.end(), p.begin(), p.begin() + static_cast<long>(cut));
            } else {
                for (unsigned k = rng() % 40; k > 0; --k)
                    stream.push_back(static_cast<unsigned char>(rng()));
            }
        }
        // A scanner that reported messages without consuming bytes would keep this call from
        // returning; one that merely stopped consuming would show in `left`.
        const found_t f = scan(stream, 1 + rng() % 700);
        // what stays unconsumed is at most one frame still waiting for its end
        EXPECT_LE(f.left, 1024u + 16u) << round;
    }
}

} // namespace
