#include "vorn-decode/ntrip.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace vorn;

namespace {
ntripStreamDecoder_t stream(const std::string& text)
{
    ntripStreamDecoder_t d;
    d.init(text.data(), static_cast<unsigned>(text.size()));
    return d;
}

ntripRecordType_t classify(const std::string& text, unsigned& length)
{
    length = static_cast<unsigned>(text.size());
    return decodeNtripRecordType(text.data(), length);
}
} // namespace

TEST(NtripRecords, StreamRecordFields)
{
    const ntripStreamDecoder_t d =
        stream("STR;MP1;Src;RTCM 3;1004(1);2;GPS;NET;DEU;50.10;8.60;1;0;gen;none;B;N;9600;x\r\n");
    EXPECT_EQ(d.fieldCount(), 19u);
    std::string s;
    ASSERT_TRUE(d.decodeMountPoint(s));
    EXPECT_EQ(s, "MP1");
    ntripCarrierType_t carrier;
    ASSERT_TRUE(d.decodeCarrierType(carrier));
    EXPECT_EQ(carrier, ntripCarrierL1L2);
    float f = 0;
    ASSERT_TRUE(d.decodeLatitude(f));
    EXPECT_FLOAT_EQ(f, 50.1f);
    bool b = false;
    ASSERT_TRUE(d.decodeGgaRequired(b));
    EXPECT_TRUE(b);
    ntripSolutionType_t solution;
    ASSERT_TRUE(d.decodeSolutionType(solution));
    EXPECT_EQ(solution, ntripSolutionSingle);
    ntripAuthType_t auth;
    ASSERT_TRUE(d.decodeAuthType(auth));
    EXPECT_EQ(auth, ntripAuthBasic);
    ASSERT_TRUE(d.decodeFee(b));
    EXPECT_FALSE(b);
    std::uint32_t rate = 0;
    ASSERT_TRUE(d.decodeBitrate(rate));
    EXPECT_EQ(rate, 9600u);
    ASSERT_TRUE(d.decodeMisc(s));
    EXPECT_EQ(s, "x");

    const ntripStreamDecoder_t copy = d;
    ASSERT_TRUE(copy.decodeMisc(s));
    EXPECT_EQ(s, "x");
}

TEST(NtripRecords, EmptyAndInvalidFields)
{
    const ntripStreamDecoder_t d = stream("STR;MP1;;RTCM 3\r\n");
    std::string s;
    EXPECT_FALSE(d.decodeIdentifier(s));
    ASSERT_TRUE(d.decodeFormat(s));
    EXPECT_EQ(s, "RTCM 3");
    EXPECT_EQ(d.fieldAt(2), nullptr);
    EXPECT_EQ(d.fieldAt(9), nullptr);

    EXPECT_EQ(stream("STR;MP1;Src;RTCM 3").fieldCount(), 3u);
    EXPECT_EQ(stream("STR;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s\r\n").fieldCount(), 20u);

    const ntripStreamDecoder_t bad = stream("STR;a;b;c;d;3;f;g;h;5x;i;01;2;m;n;b;y;96k;\r\n");
    ntripCarrierType_t carrier;
    EXPECT_FALSE(bad.decodeCarrierType(carrier));
    float f = 0;
    EXPECT_FALSE(bad.decodeLatitude(f));
    bool b = false;
    ASSERT_TRUE(bad.decodeGgaRequired(b));
    EXPECT_TRUE(b);
    ntripSolutionType_t solution;
    EXPECT_FALSE(bad.decodeSolutionType(solution));
    ntripAuthType_t auth;
    EXPECT_FALSE(bad.decodeAuthType(auth));
    EXPECT_FALSE(bad.decodeFee(b));
    std::uint32_t rate = 0;
    EXPECT_FALSE(bad.decodeBitrate(rate));
    std::string s2;
    EXPECT_FALSE(bad.decodeMisc(s2));
    EXPECT_FALSE(stream("STR;a;b;c;d;0;f;g;h;1;2;1;1;m;n;D;YES;1;z\r\n").decodeFee(b));
}

TEST(NtripRecords, LineClassification)
{
    struct row_t {
        std::string text;
        ntripRecordType_t type;
        unsigned length;
    };
    const row_t rows[] = {
        {"SOURCETABLE 200 OK\r\n", ntripRecordUnknown, 20},
        {"\r\n", ntripRecordHeader, 2},
        {"ENDSOURCETABLE\r\nrest", ntripRecordEnd, 16},
        {"Server: caster\r\n", ntripRecordServer, 16},
        {"Content-Type: text\r\n", ntripRecordHeader, 20},
        {"Content-Length: 10\r\n", ntripRecordHeader, 20},
        {"CAS;a\r\n", ntripRecordCaster, 7},
        {"NET;a\n", ntripRecordNetwork, 6},
        {"STR;a\r\n", ntripRecordStream, 7},
        {"Server\r\n", ntripRecordUnknown, 8},
        {"str;a\r\n", ntripRecordUnknown, 7},
        {"STR;" + std::string(96, 'x'), ntripRecordUnknown, 0},
        {std::string(512, 'x'), ntripRecordUnknown, 0},
        {std::string(513, 'x'), ntripRecordUnknown, 513},
        {"", ntripRecordUnknown, 0},
    };
    for (const row_t& row : rows) {
        unsigned length = 0;
        EXPECT_EQ(classify(row.text, length), row.type) << row.text.substr(0, 20);
        EXPECT_EQ(length, row.length) << row.text.substr(0, 20);
    }
}

TEST(NtripRecords, DisplayTexts)
{
    std::ostringstream os;
    os << ntripAuthDigest << ',' << ntripCarrierL1 << ',' << ntripSolutionNetwork << ','
       << static_cast<ntripAuthType_t>(7) << ',' << static_cast<ntripCarrierType_t>(3) << ','
       << static_cast<ntripSolutionType_t>(-1);
    EXPECT_EQ(os.str(), "Digest,L1,Network,Unknown,Unknown,Unknown");
}
