// Receive framing: binary blocks, sentences, TSS1 records and trash, scanned
// whole and in chunks.

#include "hemisphere/device_msg.h"
#include "hemisphere_fixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace hemisphere;
using namespace hemisphere_test;

namespace {

struct seen_t {
    int type;
    int state;
    unsigned size;
    bool operator==(const seen_t& o) const { return type == o.type && state == o.state && size == o.size; }
    // found by argument lookup only: hides no other operator<< of the file
    friend std::ostream& operator<<(std::ostream& os, const seen_t& s)
    {
        return os << "{" << s.type << "," << s.state << "," << s.size << "}";
    }
};

// Every message of one scan, as (type, state, size), up to the first incomplete one.
std::vector<seen_t> scanAll(const bytes& buf)
{
    std::vector<seen_t> out;
    deviceMsgScanner_t scanner(buf.data(), static_cast<unsigned>(buf.size()));
    while (deviceMsg_t* msg = scanner.nextMessage()) {
        out.push_back({msg->type(), msg->state(), msg->size()});
        if (msg->state() == deviceMsgIncomplete)
            break;
    }
    return out;
}

bytes text(const std::string& s)
{
    return bytes(s.begin(), s.end());
}

bytes concat(std::initializer_list<bytes> parts)
{
    bytes out;
    for (const bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

bytes blockData(std::size_t n, std::uint8_t seed = 1)
{
    bytes data(n);
    for (std::size_t i = 0; i < n; ++i)
        data[i] = static_cast<std::uint8_t>('A' + (seed + i) % 26);
    return data;
}

const std::string gga = sentence("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");

} // namespace

TEST(Framing, ScannerSplitsBuffers)
{
    const unsigned ggaSize = static_cast<unsigned>(gga.size());
    const bytes block512 = binBlock(1, blockData(512));
    bytes block513 = block512;
    block513[6] = 0x01;
    block513[7] = 0x02;   // length 513
    bytes badSum = binBlock(1, blockData(20));
    badSum[10] ^= 0x01;
    bytes withSpecials = binBlock(209, text("$GP:\n$BIN\r\n::$"));
    const std::string longLine = "$" + std::string(600, 'x');
    struct row_t {
        const char* name;
        bytes buf;
        std::vector<seen_t> expected;
    } rows[] = {
        {"empty buffer", {}, {}},
        {"stray bytes then a sentence", concat({text("ab"), text(gga)}),
         {{0, 2, 2}, {2, 2, ggaSize}}},
        {"lone dollar at the end", text("$"), {{1, 1, 1}}},
        {"$B at the end", text("$B"), {{1, 1, 2}}},
        {"$G at the end is a sentence start", text("$G"), {{2, 1, 2}}},
        {"text without LF below 512", text("$" + std::string(510, 'x')), {{2, 1, 511}}},
        {"text without LF from 512 on", concat({text("$" + std::string(511, 'x')), text(":")}),
         {{0, 2, 512}, {3, 1, 1}}},
        {"LF without CR is trash up to the next start", text("$GPHDT,1.0,T\n:"), {{0, 2, 13}, {3, 1, 1}}},
        {"wrong checksum is trash", text("$GPHDT,8.0,T*00\r\n$"), {{0, 2, 17}, {1, 1, 1}}},
        {"block of 512 data bytes", block512, {{1, 2, 524}}},
        {"block with start bytes and LF in its data", withSpecials,
         {{1, 2, static_cast<unsigned>(withSpecials.size())}}},
        {"TSS1 record", text(tssRecord()), {{3, 2, 27}}},
        {"TSS1 without its line end", text(":" + std::string(26, '0') + "$"), {{0, 2, 27}, {1, 1, 1}}},
        {"TSS1 cut short", text(":" + std::string(25, '0')), {{3, 1, 26}}},
        {"bang sentence is trash", text("!AIVDM,1*00\r\n"), {{0, 2, 13}}},
        {"line longer than a sentence before its LF", concat({text(longLine + "\r\n"), text(gga)}),
         {{0, 2, static_cast<unsigned>(longLine.size() + 2)}, {2, 2, ggaSize}}},
    };
    for (const row_t& row : rows)
        EXPECT_EQ(scanAll(row.buf), row.expected) << row.name;

    // A block that failed past its sync is trash to the next start byte,
    // never a sentence.
    for (const bytes& damaged : {block513, badSum}) {
        const bytes buf = concat({damaged, text(gga)});
        const std::vector<seen_t> seen = scanAll(buf);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front().type, 0);
        EXPECT_EQ(seen.back(), (seen_t{2, 2, ggaSize}));
    }
}

TEST(Framing, BinaryDecodeErrors)
{
    const bytes good = binBlock(94, blockData(10));
    bytes noCr = good;
    noCr[20] = 'x';
    bytes noLf = good;
    noLf[21] = 'x';
    bytes badSum = good;
    badSum[9] ^= 0x10;
    bytes badLength = good;
    badLength[7] = 0x03;
    struct row_t {
        const char* name;
        bytes buf;
        int state;
        int error;
        unsigned size;
    } rows[] = {
        {"complete", good, 2, 0, 22},
        {"nothing", {}, 1, 0, 0},
        {"wrong first byte", text("#BIN"), 0, 1, 0},
        {"wrong third byte", text("$BXN"), 0, 1, 2},
        {"sync only", text("$BIN"), 1, 0, 4},
        {"header cut", text("$BIN\x5e"), 1, 0, 5},
        {"length above 512", badLength, 0, 2, 8},
        {"data cut", bytes(good.begin(), good.begin() + 15), 1, 0, 15},
        {"no CR", noCr, 0, 3, 20},
        {"no LF", noLf, 0, 4, 21},
        {"checksum", badSum, 0, 5, 22},
    };
    for (const row_t& row : rows) {
        deviceBinaryMsg_t msg;
        msg.decode(row.buf.data(), static_cast<unsigned>(row.buf.size()));
        EXPECT_EQ(msg.state(), row.state) << row.name;
        EXPECT_EQ(msg.decodeError(), row.error) << row.name;
        EXPECT_EQ(msg.size(), row.size) << row.name;
        EXPECT_EQ(msg.isComplete(), row.state == 2) << row.name;
    }
    deviceBinaryMsg_t msg;
    msg.decode(good.data(), static_cast<unsigned>(good.size()));
    EXPECT_EQ(msg.id(), 94);
    EXPECT_EQ(msg.bodySize(), 10u);
    EXPECT_EQ(msg.body(), good.data() + 8);
}

// The checksum is the 16-bit sum of every data byte, whatever the length:
// data of high bytes up to the longest block, each length with a tail of
// its own, is complete; the same data with one byte one lower is not.
TEST(Framing, BlockChecksumCoversEveryDataByte)
{
    for (const std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(7), std::size_t(8), std::size_t(9),
                                std::size_t(15), std::size_t(16), std::size_t(17), std::size_t(33), std::size_t(63),
                                std::size_t(257), std::size_t(511), std::size_t(512)}) {
        bytes data(n, 0xFF);
        for (std::size_t i = 0; i < n; i += 3)
            data[i] = static_cast<std::uint8_t>(0xF0 + i % 16);
        const bytes good = binBlock(209, data);
        deviceBinaryMsg_t msg;
        msg.decode(good.data(), static_cast<unsigned>(good.size()));
        EXPECT_EQ(msg.state(), deviceMsgComplete) << n;
        for (std::size_t at : {std::size_t(0), n / 2, n - 1}) {
            if (n == 0)
                break;
            bytes bad = good;
            --bad[8 + at];
            deviceBinaryMsg_t damaged;
            damaged.decode(bad.data(), static_cast<unsigned>(bad.size()));
            EXPECT_EQ(damaged.decodeError(), deviceBinaryMsg_t::errorChecksum) << n << " at " << at;
        }
    }
}

TEST(Framing, IncompleteOrDefaultBlockReadsNothing)
{
    deviceBinaryMsg_t fresh;
    EXPECT_EQ(fresh.id(), 0);
    EXPECT_EQ(fresh.bodySize(), 0u);
    EXPECT_EQ(fresh.body(), nullptr);

    const bytes cut = text("$BIN");
    deviceBinaryMsg_t partial;
    partial.decode(cut.data(), static_cast<unsigned>(cut.size()));
    EXPECT_EQ(partial.state(), deviceMsgIncomplete);
    EXPECT_EQ(partial.bodySize(), 0u);
    EXPECT_EQ(partial.id(), 0);
}

TEST(Framing, ConsumeAndBackUpStayInTheBuffer)
{
    const bytes buf = text("abcdef");
    deviceMsgScanner_t scanner(buf.data(), static_cast<unsigned>(buf.size()));
    scanner.consume(4);
    EXPECT_EQ(scanner.bytesUsed(), 4u);
    scanner.consume(100);
    EXPECT_EQ(scanner.bytesUsed(), 6u);
    EXPECT_EQ(scanner.nextMessage(), nullptr);
    scanner.backUp(2);
    EXPECT_EQ(scanner.bytesUsed(), 4u);
    scanner.backUp(100);
    EXPECT_EQ(scanner.bytesUsed(), 0u);
}

namespace {

// A receiver stream: blocks (some with start bytes in their data),
// sentences with and without checksum, replies, TSS1 records, and noise.
bytes mixedStream(std::vector<frame_t>* expected = nullptr)
{
    std::mt19937 rng(42);
    bytes stream;
    auto add = [&](int type, const bytes& b) {
        stream.insert(stream.end(), b.begin(), b.end());
        if (expected)
            expected->push_back({type, std::string(b.begin(), b.end())});
    };
    for (int i = 0; i < 60; ++i) {
        bytes data(std::uniform_int_distribution<int>(0, 400)(rng));
        for (auto& b : data)
            b = static_cast<std::uint8_t>(rng());
        add(1, binBlock(static_cast<std::uint16_t>(i % 3 == 0 ? 209 : 1), data));
        add(2, text(gga));
        add(2, text(sentence("$>JSHOW,ASC,GPGGA,1.0,PORTA", false)));
        add(3, text(tssRecord()));
        add(2, text(sentence("$PSAT,RTKSTAT,FIX,RTK,3,,1.5,(,L1,)(,9,)(,OK,),0,1,0.02,1F,2")));
        if (i % 7 == 0) {
            stream.push_back('z');
            if (expected)
                expected->push_back({0, "z"});
        }
    }
    return stream;
}

} // namespace

TEST(Framing, ChunkingGivesTheSameFrames)
{
    std::vector<frame_t> expected;
    const bytes stream = mixedStream(&expected);
    // Random block data may hold start bytes, but the blocks are checked
    // first, so the whole stream comes out exactly as built.
    for (std::size_t chunk : {std::size_t(1), std::size_t(7), std::size_t(64), std::size_t(4096), stream.size()}) {
        const std::vector<frame_t> frames = scanChunked(stream, chunk);
        ASSERT_EQ(frames.size(), expected.size()) << "chunk " << chunk;
        for (std::size_t i = 0; i < frames.size(); ++i)
            ASSERT_TRUE(frames[i] == expected[i]) << "chunk " << chunk << " frame " << i;
    }
}

TEST(Framing, DamagedBlockLosesOnlyItself)
{
    const bytes good = binBlock(1, blockData(60, 3));
    const std::string reply = sentence("$>JSHOW,MASK,10", false);
    bytes truncated(good.begin(), good.begin() + 40);
    bytes badSum = good;
    badSum[30] ^= 0x01;
    bytes noLf = good;
    noLf.back() = 'q';
    bytes longLength = good;
    longLength[7] = 0x7F;
    // Data with start bytes, a checksum mark and a CR but no LF, as real
    // position blocks often hold.
    const bytes specials = binBlock(1, text("AB$GPGGA,1*7\rC$D,E*\r12:$"));
    bytes specialsCut(specials.begin(), specials.begin() + 14);
    bytes specialsBadSum = specials;
    specialsBadSum[9] ^= 0x01;
    bytes specialsNoCr = specials;
    specialsNoCr[specials.size() - 2] = 'x';
    const bytes highBytes = text("$GPZDA,1\x80\xfe,2");
    const struct { const char* name; bytes damaged; } rows[] = {
        {"truncated", truncated},
        {"checksum", badSum},
        {"no LF", noLf},
        {"length above 512", longLength},
        {"stray start byte", text("$")},
        {"reply cut before its line end", text("$>JSHOW,MA")},
        {"cut block whose data holds $ * CR", specialsCut},
        {"bad checksum, data holds $ * CR", specialsBadSum},
        {"no CR, data holds $ * CR", specialsNoCr},
        {"text with bytes above 0x7F", highBytes},
        {"text with a control byte", text("$GPZDA,1\x01\x02*1")},
    };
    for (const auto& row : rows) {
        const frame_t junk{0, std::string(row.damaged.begin(), row.damaged.end())};
        // Followed by a reply without checksum, a good block, a sentence and
        // a TSS1 record, or directly by the good block: each must come out whole.
        const struct { bytes stream; std::vector<frame_t> want; } cases[] = {
            {concat({row.damaged, text(reply), good, text(gga), text(tssRecord())}),
             {junk, {2, reply}, {1, std::string(good.begin(), good.end())}, {2, gga}, {3, tssRecord()}}},
            {concat({row.damaged, good, good, text(gga)}),
             {junk, {1, std::string(good.begin(), good.end())}, {1, std::string(good.begin(), good.end())},
              {2, gga}}},
        };
        for (const auto& c : cases) {
            for (std::size_t chunk : {std::size_t(1), std::size_t(64), c.stream.size()}) {
                const std::vector<frame_t> frames = scanChunked(c.stream, chunk);
                ASSERT_EQ(frames.size(), c.want.size()) << row.name << " chunk " << chunk;
                for (std::size_t i = 0; i < c.want.size(); ++i)
                    EXPECT_TRUE(frames[i] == c.want[i]) << row.name << " chunk " << chunk << " frame " << i;
            }
        }
    }
}

TEST(Framing, SentenceKeepsItsFields)
{
    const bytes buf = text(sentence("$>JMODE,SURETRACK,YES"));
    deviceMsgScanner_t scanner(buf.data(), static_cast<unsigned>(buf.size()));
    deviceMsg_t* msg = scanner.nextMessage();
    ASSERT_NE(msg, nullptr);
    ASSERT_EQ(msg->type(), deviceMsgNmea);
    const vorn::nmeaFormat_t& format = static_cast<deviceNmeaMsg_t*>(msg)->format();
    ASSERT_TRUE(format.isValid());
    ASSERT_EQ(format.fieldCount(), 3u);
    EXPECT_EQ(format.field(1)->toString(), "SURETRACK");
}

// The sentence's text ends at its LF, or earlier at a byte no sentence
// holds: wherever that byte sits in the line, the candidate is junk up to
// it. A CR inside the line and every printable byte are text.
TEST(Framing, SentenceEndsAtTheFirstByteNoSentenceHolds)
{
    const std::string line = sentence("$GPGGA,123519.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    for (std::size_t at = 1; at + 2 < line.size(); ++at) {
        for (const int c : {0x00, 0x09, 0x0A, 0x1F, int('$'), 0x7F, 0x80, 0xFF}) {
            bytes damaged = text(line);
            damaged[at] = static_cast<std::uint8_t>(c);
            deviceNmeaMsg_t msg;
            msg.decode(damaged.data(), static_cast<unsigned>(damaged.size()));
            const bool lineEnd = c == '\n';
            EXPECT_EQ(msg.state(), deviceMsgInvalid) << "byte " << c << " at " << at;
            EXPECT_EQ(msg.size(), lineEnd ? at + 1 : at) << "byte " << c << " at " << at;
        }
        // a stray CR does not end the text: the sentence is read to its LF
        // (and refused, its CR LF not at the end, or its checksum wrong)
        for (const char c : {'\r', ' ', '~', '*', ','}) {
            bytes other = text(line);
            other[at] = static_cast<std::uint8_t>(c);
            deviceNmeaMsg_t msg;
            msg.decode(other.data(), static_cast<unsigned>(other.size()));
            EXPECT_EQ(msg.size(), line.size()) << "byte " << c << " at " << at;
        }
        // a stray CR, then a byte that ends the text up to seventeen bytes
        // on (in the same step of eight or sixteen bytes, or the next); a
        // space right after the CR
        for (std::size_t gap = 1; gap <= 17 && at + gap + 2 < line.size(); ++gap) {
            for (const int c : {0x00, int('$'), 0x80}) {
                bytes damaged = text(line);
                damaged[at] = '\r';
                damaged[at + 1] = ' ';
                damaged[at + gap] = static_cast<std::uint8_t>(c);
                deviceNmeaMsg_t msg;
                msg.decode(damaged.data(), static_cast<unsigned>(damaged.size()));
                EXPECT_EQ(msg.state(), deviceMsgInvalid) << "CR at " << at << ", byte " << c << " " << gap << " on";
                EXPECT_EQ(msg.size(), at + gap) << "CR at " << at << ", byte " << c << " " << gap << " on";
            }
        }
    }
    // without its LF the line is waited for, then refused at the longest
    // sentence; a CR at the end of what has come is no end either
    for (std::size_t length = 2; length < line.size(); ++length) {
        deviceNmeaMsg_t msg;
        msg.decode(text(line).data(), static_cast<unsigned>(length));
        EXPECT_EQ(msg.state(), deviceMsgIncomplete) << length;
        EXPECT_EQ(msg.size(), length);
    }
    const bytes endless = text("$" + std::string(deviceNmeaMsg_t::maxLength + 40, 'A') + "\r\n");
    deviceNmeaMsg_t msg;
    msg.decode(endless.data(), static_cast<unsigned>(endless.size()));
    EXPECT_EQ(msg.state(), deviceMsgInvalid);
    EXPECT_EQ(msg.size(), endless.size());
}
