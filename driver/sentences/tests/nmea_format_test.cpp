/*
 * Checks how an NMEA sentence is framed, checksummed, split at commas and typed, and how single
 * fields turn into numbers, angles, times, dates and addresses. Whole sentences go through
 * nmeaFormat_t, by its constructor or by init on an object used again, and the fields are then
 * read back by index. Single fields are built straight from text, so that their decoders can be
 * tried without a sentence around them. The last test of either group feeds random text and
 * compares the class with a plain reference result.
 */
#include "vorn-decode/nmea_format.h"

#include "vorn-decode/text.h"

#include "sentence_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace vorn;

namespace {
// The length comes from the string, so no terminator is needed. The returned format holds its own
// text.
nmeaFormat_t frame(const std::string& text)
{
    return nmeaFormat_t(text.data(), static_cast<unsigned>(text.size()));
}

nmeaField_t fieldOf(const char* text)
{
    return nmeaField_t(std::string(text));
}
} // namespace

TEST(NmeaFraming, ChecksumAndFraming)
{
    struct row_t {
        const char* text;
        bool valid;
        int error;
    };
    // The checksum is the XOR of the characters between the start character and the star, in two
    // hex digits of either case. For GPGGA,1,2 it is 0x7A after the first comma, then 0x4B, 0x67
    // and at last 0x55. A sentence without a star passes unchecked and an empty body gives 00,
    // while the closing CR LF must be there.
    const row_t rows[] = {
        {"$GPGGA,1,2*55\r\n", true, 0},
        {"$GPGGA,1,2*56\r\n", false, nmeaFormat_t::formatBadChecksum},
        {"$GPHDT,8.0,T*3D\r\n", true, 0},
        {"$GPHDT,8.0,T*3d\r\n", true, 0},
        {"$GPHDT,8.0,T*G1\r\n", false, nmeaFormat_t::formatBadFraming},
        // checksum digits read by the whole-number rule: a sign is a number, then a wrong one
        {"$GPHDT,8.0,T*+D\r\n", false, nmeaFormat_t::formatBadChecksum},
        {"$GPHDT,8.0,T*-D\r\n", false, nmeaFormat_t::formatBadFraming},
        {"$GPHDT,8.0,T*3D", false, nmeaFormat_t::formatBadFraming},
        {"$GPHDT,8.0,T*3D\n", false, nmeaFormat_t::formatBadFraming},
        {"$", false, nmeaFormat_t::formatBadFraming},
        {"", false, nmeaFormat_t::formatNoStart},
        {"#GPHDT,8.0,T\r\n", false, nmeaFormat_t::formatNoStart},
        {"$\r\n", true, 0},
        {"$*00\r\n", true, 0},
    };
    for (const row_t& row : rows) {
        const nmeaFormat_t f = frame(row.text);
        EXPECT_EQ(f.isValid(), row.valid) << row.text;
        if (!row.valid) {
            EXPECT_EQ(f.formatError(), row.error) << row.text;
            EXPECT_EQ(f.fieldCount(), 0u);
            EXPECT_EQ(f.type(), nmeaTypeUnknown);
        }
    }
}

TEST(NmeaFraming, ErrorClearedByTheNextGoodSentence)
{
    nmeaFormat_t f;
    const std::string bad = "$GPGGA,1,2*56\r\n";
    const std::string good = "$GPGGA,1,2*55\r\n";
    EXPECT_FALSE(f.init(bad.data(), static_cast<unsigned>(bad.size())));
    EXPECT_EQ(f.formatError(), nmeaFormat_t::formatBadChecksum);
    EXPECT_TRUE(f.init(good.data(), static_cast<unsigned>(good.size())));
    // After a success the error reads formatNoStart, the same value that a missing start character
    // gives. So isValid or the result of init has to be asked first; formatError cannot tell
    // success from failure by itself.
    EXPECT_EQ(f.formatError(), nmeaFormat_t::formatNoStart);
    const nmeaFormat_t copy(f);
    EXPECT_EQ(copy.formatError(), nmeaFormat_t::formatNoStart);
}

TEST(NmeaFraming, FieldsOutliveTheCallersTextAndFollowCopies)
{
    // act may change all three objects but must leave f holding the fields of body, since the
    // checks after it are the same for all steps.
    struct step_t {
        const char* what;
        std::function<void(std::string& text, nmeaFormat_t& f, nmeaFormat_t& copy)> act;
    };
    const std::string body = "$GPGGA,123519,4807.038,N,longer field than a short string";
    const step_t steps[] = {
        {"caller's text overwritten", [](std::string& text, nmeaFormat_t&, nmeaFormat_t&) { text.assign(text.size(), 'x'); }},
        {"copy, then the original reused",
            [](std::string&, nmeaFormat_t& f, nmeaFormat_t& copy) {
                // The copy is made before f takes another sentence. If both shared one text, the
                // HDT sentence would show up in the copy and come back into f.
                copy = f;
                const std::string other = "$GPHDT,8.0,T*3D\r\n";
                f.init(other.data(), static_cast<unsigned>(other.size()));
                f = copy;
            }},
        {"copy constructed, original gone",
            [](std::string&, nmeaFormat_t& f, nmeaFormat_t& copy) {
                {
                    // This scope ends before f is assigned, so copy has to stand without the
                    // object it was taken from.
                    nmeaFormat_t temporary(f);
                    copy = temporary;
                }
                f = copy;
            }},
    };
    for (const step_t& step : steps) {
        std::string text = vorn_test::withChecksum(body);
        nmeaFormat_t f(text.data(), static_cast<unsigned>(text.size()));
        nmeaFormat_t copy;
        ASSERT_TRUE(f.isValid());
        step.act(text, f, copy);
        ASSERT_EQ(f.fieldCount(), 5u) << step.what;
        EXPECT_EQ(f.field(0)->toString(), "$GPGGA") << step.what;
        EXPECT_TRUE(*f.field(2) == "4807.038") << step.what;
        EXPECT_EQ(f.field(4)->toString(), "longer field than a short string") << step.what;
        EXPECT_EQ(std::string(f.field(4)->data(), f.field(4)->size()), "longer field than a short string");
        double value = 0;
        EXPECT_TRUE(f.field(2)->decode(value));
        EXPECT_DOUBLE_EQ(value, 4807.038);
        // A field copied out of the format keeps its text on its own.
        const nmeaField_t kept = *f.field(4);
        f.init("$\r\n", 3);
        EXPECT_EQ(kept.toString(), "longer field than a short string") << step.what;
        EXPECT_TRUE(kept.startsWith("longer") && kept.endsWith("string"));
    }
}

TEST(NmeaFraming, SplitsFields)
{
    nmeaFormat_t f = frame("$GPGGA,1,2*55\r\n");
    ASSERT_EQ(f.fieldCount(), 3u);
    EXPECT_EQ(f.type(), nmeaTypeGGA);
    EXPECT_EQ(f.field(0)->toString(), "$GPGGA");
    EXPECT_EQ(f.field(2)->toString(), "2");
    EXPECT_EQ(f.field(3), nullptr);

    // A one-digit checksum is not a checksum: it stays in the last field.
    f.init("$GPGGA,1,2*5\r\n", 14);
    // The length 14 includes CR LF. The star marks a checksum just when two characters follow it,
    // so this sentence counts as having none.
    ASSERT_TRUE(f.isValid());
    EXPECT_EQ(f.field(2)->toString(), "2*5");

    const std::string trailing = "$GPGSV,1,1,01,05,10,200,\r\n";
    f.init(trailing.data(), static_cast<unsigned>(trailing.size()));
    ASSERT_EQ(f.fieldCount(), 8u);
    EXPECT_TRUE(f.field(7)->isEmpty());

    f.init("$\r\n", 3);
    ASSERT_EQ(f.fieldCount(), 1u);
    EXPECT_EQ(f.field(0)->toString(), "$");

    // A failing init removes the fields of the sentence before, and a copy is deep.
    const nmeaFormat_t copy = f;
    f.init("$X", 2);
    EXPECT_EQ(f.fieldCount(), 0u);
    EXPECT_EQ(copy.fieldCount(), 1u);
}

// splitFields, the splitter init uses, appends: the fields already held
// stay, also where the own text grows under them, and a text taken from the
// format's own fields splits as well as any other.
TEST(NmeaFraming, SplitFieldsAppendsToTheFieldsHeld)
{
    nmeaFormat_t f = frame("$GPGGA,1,2*55\r\n");
    ASSERT_EQ(f.fieldCount(), 3u);
    // Four pieces: a, an empty one, 100 times x, and b. With the three fields held that makes
    // seven, and the long piece makes the stored text grow.
    const std::string longer = "a,," + std::string(100, 'x') + ",b";
    f.splitFields(longer.data(), static_cast<unsigned>(longer.size()));
    const std::vector<std::string> afterLonger {"$GPGGA", "1", "2", "a", "", std::string(100, 'x'), "b"};
    ASSERT_EQ(f.fieldCount(), afterLonger.size());
    for (unsigned i = 0; i < f.fieldCount(); ++i)
        EXPECT_EQ(f.field(i)->toString(), afterLonger[i]) << i;
    // the address field, split from the format's own text
    f.splitFields(f.field(0)->data(), f.field(0)->size());
    // The source was the stored text itself, which appending may move. The splitter must not read
    // through the old pointer after the growth, or field 7 would hold stray characters.
    ASSERT_EQ(f.fieldCount(), 8u);
    EXPECT_EQ(f.field(7)->toString(), "$GPGGA");
    EXPECT_EQ(f.field(0)->toString(), "$GPGGA");
    f.splitFields("", 0);
    ASSERT_EQ(f.fieldCount(), 9u);
    EXPECT_TRUE(f.field(8)->isEmpty());
    // A copy holds the appended fields of its own.
    const nmeaFormat_t copy = f;
    f.init("$GPGGA,9*43\r\n", 13);
    ASSERT_EQ(f.fieldCount(), 2u);
    EXPECT_EQ(f.field(1)->toString(), "9");
    ASSERT_EQ(copy.fieldCount(), 9u);
    EXPECT_EQ(copy.field(5)->toString(), std::string(100, 'x'));
    EXPECT_EQ(copy.field(7)->toString(), "$GPGGA");
}

TEST(NmeaFraming, TypeByAddress)
{
    struct row_t {
        const char* text;
        nmeaMsgType_t type;
    };
    // A proprietary address such as PNCTGGA is matched as a whole; otherwise the last three
    // letters decide, so XPNCTGGA is a plain GGA and GGA works with no talker at all. The start
    // character counts too: VDM is known after an exclamation mark and not after a dollar sign,
    // and GGA the other way round. Lower case does not match.
    const row_t rows[] = {
        {"$PNCTGGA,\r\n", nmeaTypePNCTGGA}, {"$XPNCTGGA,\r\n", nmeaTypeGGA}, {"$GPXYZ,\r\n", nmeaTypeUnknown},
        {"!AIVDM,\r\n", nmeaTypeVDM},       {"$AIVDM,\r\n", nmeaTypeUnknown}, {"!GPGGA,\r\n", nmeaTypeUnknown},
        {"$GGA,\r\n", nmeaTypeGGA},         {"$GNGGA,\r\n", nmeaTypeGGA},     {"$gpgga,\r\n", nmeaTypeUnknown},
        {"$GPALM,\r\n", nmeaTypeALM},       {"$GBGSV,\r\n", nmeaTypeGSV},     {"$PTPSR,\r\n", nmeaTypePTPSR},
        {"$PSIMSSB,\r\n", nmeaTypePSIMSSB}, {"$PSIMLBP,\r\n", nmeaTypePSIMLBP}, {"$PNCTMDE,\r\n", nmeaTypePNCTMDE},
        {"$PNCTGST,\r\n", nmeaTypePNCTGST}, {"$HETHS,\r\n", nmeaTypeTHS},     {"$WIMWD,\r\n", nmeaTypeMWD},
    };
    for (const row_t& row : rows)
        EXPECT_EQ(frame(row.text).type(), row.type) << row.text;
}

TEST(NmeaField, AnglesAndHemispheres)
{
    double v = 0;
    // Degrees and minutes share one number: 4916.45 is 49 + 16.45 / 60 = 49.274167 degrees, or
    // 0.859996 radians. Longitude below has three degree digits instead of two, so 12311.12 is 123
    // + 11.12 / 60 degrees.
    EXPECT_TRUE(fieldOf("4916.45").decodeLatitude(v));
    EXPECT_NEAR(v, 0.859996, 1e-6);
    EXPECT_FALSE(fieldOf("49").decodeLatitude(v));
    EXPECT_FALSE(fieldOf("49-1.0").decodeLatitude(v));
    EXPECT_FALSE(fieldOf("").decodeLatitude(v));
    EXPECT_TRUE(fieldOf("12311.12").decodeLongitude(v));
    EXPECT_NEAR(v, 2.149990, 1e-6);
    EXPECT_FALSE(fieldOf("123").decodeLongitude(v));
    EXPECT_TRUE(fieldOf("90").decodeAsRadians(v));
    EXPECT_DOUBLE_EQ(v, M_PI / 2);

    struct row_t {
        const char* text;
        bool ns;
        double nsSign;
        bool ew;
        double ewSign;
    };
    const row_t rows[] = {
        {"N", true, 1.0, false, 0}, {"S", true, -1.0, false, 0}, {"E", false, 0, true, 1.0},
        {"W", false, 0, true, -1.0}, {"n", false, 0, false, 0},  {"NS", false, 0, false, 0},
        {"", false, 0, false, 0},
    };
    for (const row_t& row : rows) {
        double sign = 0;
        EXPECT_EQ(fieldOf(row.text).decodeNS(sign), row.ns) << row.text;
        if (row.ns) {
            EXPECT_EQ(sign, row.nsSign);
        }
        EXPECT_EQ(fieldOf(row.text).decodeEW(sign), row.ew) << row.text;
        if (row.ew) {
            EXPECT_EQ(sign, row.ewSign);
        }
    }
}

TEST(NmeaField, TimeDateAndAddress)
{
    timeOfDay_t t;
    ASSERT_TRUE(fieldOf("225444.5").decodeHHMMSS(t));
    EXPECT_EQ(t.hour, 22u);
    EXPECT_EQ(t.minute, 54u);
    EXPECT_DOUBLE_EQ(t.second, 44.5);
    EXPECT_FALSE(fieldOf("2254").decodeHHMMSS(t));
    EXPECT_FALSE(fieldOf("22544x").decodeHHMMSS(t));

    date_t d;
    // The 70 splits the two-digit years between centuries: 94 lies above it and goes to the
    // century before the current one, so 1994 if currentCentury() gives 2000.
    ASSERT_TRUE(fieldOf("230394").decodeDDMMYY(d, 70));
    EXPECT_EQ(d.year, currentCentury() - 100 + 94);
    EXPECT_EQ(d.month, 3u);
    EXPECT_EQ(d.day, 23u);
    EXPECT_FALSE(fieldOf("23039").decodeDDMMYY(d, 70));
    EXPECT_FALSE(fieldOf("2303944").decodeDDMMYY(d, 70));

    struct row_t {
        const char* text;
        bool ok;
        unsigned value;
    };
    // The first number lands in the highest byte: 192, 168, 1 and 10 are C0, A8, 01 and 0A. A part
    // above 255, a missing part and commas fail, while blanks before a number and text after the
    // address are let through.
    const row_t rows[] = {
        {"192.168.1.10", true, 0xC0A8010A}, {"256.1.1.1", false, 0}, {"1.2.3", false, 0},
        {"1,2,3,4", false, 0}, {"10.0.0.1 more", true, 0x0A000001}, {"", false, 0}, {" 10. 0.0.1", true, 0x0A000001},
    };
    for (const row_t& row : rows) {
        unsigned out = 0;
        EXPECT_EQ(fieldOf(row.text).decodeIpv4Address(out), row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(out, row.value) << row.text;
        }
    }
}

TEST(NmeaField, ScalarsAndComparisons)
{
    char c = 0;
    EXPECT_FALSE(fieldOf("AB").decode(c));
    EXPECT_FALSE(fieldOf("").decode(c));
    EXPECT_TRUE(fieldOf("A").decode(c));
    EXPECT_EQ(c, 'A');
    unsigned u = 0;
    EXPECT_FALSE(fieldOf("12 ").decode(u, 10));
    // Base 7 is refused although 12 would be a proper number in it, so the failure comes from the
    // base and not from the digits.
    EXPECT_FALSE(fieldOf("12").decode(u, 7));
    EXPECT_TRUE(fieldOf("3D").decode(u, 16));
    EXPECT_EQ(u, 0x3Du);
    std::string s = "x";
    EXPECT_TRUE(fieldOf("").decode(s));
    EXPECT_EQ(s, "");
    double v = 0;
    EXPECT_FALSE(fieldOf("").decode(v));

    const nmeaField_t f = fieldOf("$GPGGA");
    EXPECT_TRUE(f.startsWith("$GP"));
    EXPECT_TRUE(f.endsWith("GGA"));
    EXPECT_FALSE(f.startsWith("$GPGGAX"));
    EXPECT_FALSE(f.endsWith("X$GPGGA"));
    EXPECT_TRUE(f == "$GPGGA");
    EXPECT_TRUE(f != "$GPGG");
}

// Bodies of every length and comma place against a split and a checksum made
// one character at a time: the eight-at-a-time forms see every position.
TEST(NmeaFraming, RandomBodiesSplitAndCheckAsCharacterByCharacter)
{
    std::mt19937 rng(21);
    // Four commas out of 26 characters make fields short and frequent. Stars inside a body must
    // not be taken for the checksum mark, and the bytes 0x7F, 0x80 and 0xFF lie around the limit
    // where a signed char turns negative.
    const char alphabet[] = ",,,,0123456789.ABZaz*- \x7f\x80\xff";
    // One format kept across sentences, as a scanner keeps it: nothing of a
    // longer sentence before may show in a shorter one.
    nmeaFormat_t reused;
    for (int round = 0; round < 3000; ++round) {
        std::string body = "$";
        const unsigned length = rng() % 90;
        for (unsigned i = 0; i < length; ++i)
            body += alphabet[rng() % (sizeof alphabet - 1)];
        std::vector<std::string> expected(1);
        for (char c : body) {
            if (c == ',')
                expected.emplace_back();
            else
                expected.back() += c;
        }
        const std::string text = vorn_test::withChecksum(body);
        nmeaFormat_t f(text.data(), static_cast<unsigned>(text.size()));
        ASSERT_TRUE(f.isValid()) << body;
        ASSERT_EQ(f.fieldCount(), expected.size()) << body;
        for (unsigned i = 0; i < expected.size(); ++i)
            EXPECT_EQ(std::string(f.field(i)->data(), f.field(i)->size()), expected[i]) << body << " field " << i;
        EXPECT_EQ(f.field(f.fieldCount()), nullptr);
        ASSERT_TRUE(reused.init(text.data(), static_cast<unsigned>(text.size()))) << body;
        ASSERT_EQ(reused.fieldCount(), expected.size()) << body;
        for (unsigned i = 0; i < expected.size(); ++i)
            EXPECT_EQ(reused.field(i)->toString(), expected[i]) << body << " field " << i;

        // one bit off anywhere in the body
        if (body.size() > 1) {
            std::string bad = text;
            // Index 0 is left out, so the start character stays and the failure must come from the
            // body. One flipped bit changes the same bit of the XOR, so the old checksum cannot
            // fit any more. The size check above also keeps the remainder from being taken by
            // zero.
            bad[1 + rng() % (body.size() - 1)] ^= static_cast<char>(1u << (rng() % 8));
            const nmeaFormat_t g(bad.data(), static_cast<unsigned>(bad.size()));
            EXPECT_FALSE(g.isValid()) << bad;
        }
    }
}

// The direct reading of plain digits and decimals gives what the whole-text
// rule gives, text by text: values, bit for bit, and refusals.
TEST(NmeaField, NumbersAsTheWholeTextRule)
{
    std::mt19937 rng(7);
    // 4294967295 is the largest 32-bit unsigned and 32767 the largest 16-bit short, both listed
    // with the number above them. Fifteen nines fit a double exactly, while sixteen lie above 2^53
    // = 9007199254740992, where not every whole number has a double of its own.
    std::vector<std::string> texts = {"0", "00", "7", "123456789", "1234567890", "4294967295", "4294967296",
        "65535", "65536", "32767", "32768", "999999999999999", "9999999999999999", "0.1", ".5", "5.", ".",
        "..", "1.2.3", "-0", "-1", "+1", " 1", "1 ", "1e3", "0x1F", "", "0.000000000000001",
        "123456789012345.", "4807.038", "01131.000", "-0.0", "inf", "nan"};
    // The slash and the colon stand right before 0 and right after 9 in ASCII, so a digit test
    // that is off by one would let them in.
    const char alphabet[] = "0123456789...-+ e/:";
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        const unsigned length = rng() % 19;
        for (unsigned k = 0; k < length; ++k)
            t += alphabet[rng() % (sizeof alphabet - 1)];
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        const nmeaField_t f = fieldOf(t.c_str());
        double expected = 0.0, got = 0.0;
        const bool ok = decodeChars(t.data(), t.size(), expected);
        ASSERT_EQ(f.decode(got), ok) << '"' << t << '"';
        if (ok) {
            // A comparison with == would take -0.0 and 0.0 for equal; comparing the bytes keeps
            // the sign apart.
            EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << '"' << t << '"';
        }

        unsigned long long positive = 0;
        const bool positiveOk = decodeChars(t.data(), t.size(), positive, 10);
        unsigned u = 0;
        // The reference reads into a wider type and then checks the range, so 4294967296 is read
        // but must be refused as a 32-bit unsigned. The texts have at most 18 characters, too few
        // digits to overflow 64 bits.
        const bool uOk = positiveOk && positive <= std::numeric_limits<unsigned>::max();
        ASSERT_EQ(f.decode(u, 10), uOk) << '"' << t << '"';
        if (uOk) {
            EXPECT_EQ(u, positive);
        }
        long long whole = 0;
        const bool wholeOk = decodeChars(t.data(), t.size(), whole, 10);
        short s = 0;
        const bool sOk = wholeOk && whole >= std::numeric_limits<short>::min() && whole <= std::numeric_limits<short>::max();
        ASSERT_EQ(f.decode(s, 10), sOk) << '"' << t << '"';
        if (sOk) {
            EXPECT_EQ(s, whole);
        }
    }
}
