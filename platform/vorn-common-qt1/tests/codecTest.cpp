// The application end of the message codec: exact bytes for every
// primitive, and bounds-checked reads.

#include "qtest_group.h"

#include "vorn-common-qt/msg.h"
#include "vorn-common-qt/portConfig.h"

#include <QtTest>

#include <random>

namespace codec_cases {

using namespace vorn_common_qt;

namespace {
// Taking ints lets one list mix numbers such as 0xc3 with characters such as 'a' without narrowing
// errors; the cast then cuts them to a byte.
std::vector<std::uint8_t> bytes(std::initializer_list<int> l)
{
    std::vector<std::uint8_t> v;
    for (int b : l)
        v.push_back(std::uint8_t(b));
    return v;
}

// The encoded form carries no field names or tags, so both functions must list the fields in the
// same order.
struct sample_t : msg_t {
    sample_t() : msg_t(42) {}
    std::uint8_t a = 0;
    std::uint16_t b = 0;
    std::string s;
    parity_t p = parityNone;
    std::string limited;

protected:
    void encodeContents(msgEncoder_t& e) const override
    {
        e << a << b << s << p;
        // The limit works differently on the two sides: encoding cuts a longer string to 4 bytes,
        // while decoding throws on one.
        e.encodeString(limited, 4);
    }
    void decodeContents(msgDecoder_t& d) override
    {
        d >> a >> b >> s >> p;
        d.decodeString(limited, 4);
    }
};
} // namespace

// Qt Test runs the private slots as tests, in the order they are declared.
class codecTest : public QObject {
    Q_OBJECT
private slots:
    void primitivesHaveTheirWireBytes()
    {
        struct row_t {
            const char* name;
            std::function<void(msgEncoder_t&)> put;
            std::vector<std::uint8_t> expected;
        };
        // The casts on the literals pick the overload under test. Numbers go out lowest byte
        // first: 1.0f is 0x3f800000 and gives 0, 0, 0x80, 0x3f. Strings start with a four-byte
        // length that counts bytes, not characters, so "é" has length 2. Cutting "a\xC3\xA9" at 2
        // bytes would leave half a character, so one byte is kept.
        const row_t rows[] = {
            {"bool", [](msgEncoder_t& e) { e << true << false; }, bytes({1, 0})},
            {"u8", [](msgEncoder_t& e) { e << (unsigned char)0xab; }, bytes({0xab})},
            {"i8", [](msgEncoder_t& e) { e << (signed char)-2; }, bytes({0xfe})},
            {"u16", [](msgEncoder_t& e) { e << (unsigned short)0x1234; }, bytes({0x34, 0x12})},
            {"i16", [](msgEncoder_t& e) { e << (short)-2; }, bytes({0xfe, 0xff})},
            {"u32", [](msgEncoder_t& e) { e << 0x01020304u; }, bytes({4, 3, 2, 1})},
            {"i32", [](msgEncoder_t& e) { e << -1; }, bytes({0xff, 0xff, 0xff, 0xff})},
            {"u64", [](msgEncoder_t& e) { e << 0x0102030405060708ull; }, bytes({8, 7, 6, 5, 4, 3, 2, 1})},
            {"float", [](msgEncoder_t& e) { e << 1.0f; }, bytes({0, 0, 0x80, 0x3f})},
            {"double", [](msgEncoder_t& e) { e << -2.0; }, bytes({0, 0, 0, 0, 0, 0, 0, 0xc0})},
            {"string", [](msgEncoder_t& e) { e << std::string("ab"); }, bytes({2, 0, 0, 0, 'a', 'b'})},
            {"QString utf8", [](msgEncoder_t& e) { e << QString::fromUtf8("é"); }, bytes({2, 0, 0, 0, 0xc3, 0xa9})},
            {"enum", [](msgEncoder_t& e) { e << parityEven; }, bytes({2})},
            {"string cut", [](msgEncoder_t& e) { e.encodeString("abcdef", 3); }, bytes({3, 0, 0, 0, 'a', 'b', 'c'})},
            {"string cut before a split character", [](msgEncoder_t& e) { e.encodeString("a\xC3\xA9", 2); }, bytes({1, 0, 0, 0, 'a'})},
        };
        for (const auto& r : rows) {
            msgEncoder_t e;
            r.put(e);
            QVERIFY2(e.bytes() == r.expected, r.name);
        }
    }

    void messageRoundTripAndKey()
    {
        sample_t m;
        m.a = 7;
        m.b = 0xbeef;
        m.s = "hello";
        m.p = parityOdd;
        m.limited = "abcd";
        // The constructor passed in the type alone, so category 4 and reserved 255 are filled in
        // by msg_t.
        QCOMPARE(m.key().category, 4u);
        QCOMPARE(m.key().reserved, 255u);
        const auto c = m.encoded();
        sample_t back;
        msgDecoder_t d(m.key(), c.data(), c.size());
        d >> back;
        // Comparing fields would not notice leftover bytes; this shows that decoding consumed
        // exactly what encoding wrote.
        QVERIFY(d.atEnd());
        QCOMPARE(back.a, m.a);
        QCOMPARE(back.b, m.b);
        QCOMPARE(back.s, m.s);
        QCOMPARE(back.p, m.p);
        QCOMPARE(back.limited, m.limited);
    }

    void malformedContentsThrowWithoutOverread()
    {
        sample_t m;
        m.s = "hello";
        const auto full = m.encoded();
        // Every truncation fails cleanly.
        for (std::size_t n = 0; n < full.size(); ++n) {
            // The copy holds exactly n bytes, so a read past the end also leaves the allocation,
            // where a memory checker can see it. The full message is 1 + 2 + (4 + 5) + 1 + 4 = 17
            // bytes; even at n = 16 the length of the empty last string is incomplete.
            std::vector<std::uint8_t> cut(full.begin(), full.begin() + std::ptrdiff_t(n));
            sample_t back;
            msgDecoder_t d(m.key(), cut.data(), cut.size());
            QVERIFY_THROWS_EXCEPTION(msgError_t, d >> back);
        }
        // A string over its limit is refused.
        msgEncoder_t e;
        // The fields are written by hand because sample_t would cut the last string to 4 bytes
        // itself. "toolong" has 7.
        e << (unsigned char)0 << (unsigned short)0 << std::string() << parityNone << std::string("toolong");
        sample_t back;
        msgDecoder_t d(m.key(), e.bytes().data(), e.size());
        QVERIFY_THROWS_EXCEPTION(msgError_t, d >> back);
    }

    void listCountsAreCheckedAgainstTheMessage()
    {
        // The first byte is read as a count of 200 while two bytes follow, so the count must be
        // refused before anyone sizes a list by it.
        const auto c = bytes({200, 1, 2});
        msgDecoder_t d({4, 1, 255}, c.data(), c.size());
        QVERIFY_THROWS_EXCEPTION(msgError_t, d.decodeCount8(1));
    }

    void randomInputNeverOverreads()
    {
        // The fixed seed gives the same inputs on every run, so a failure can be repeated. Lengths
        // run from 0 to 23 bytes.
        std::mt19937 rng(11);
        for (int i = 0; i < 20000; ++i) {
            std::vector<std::uint8_t> buf(rng() % 24);
            for (auto& b : buf)
                b = std::uint8_t(rng());
            sample_t m;
            msgDecoder_t d(m.key(), buf.data(), buf.size());
            // Random bytes may happen to decode, so both success and msgError_t are accepted;
            // another exception or a crash fails the test.
            try {
                d >> m;
            } catch (const msgError_t&) {
            }
            serialPortCfg_t cfg;
            msgDecoder_t d2(m.key(), buf.data(), buf.size());
            try {
                d2 >> cfg;
            } catch (const msgError_t&) {
            }
        }
    }

    void portConfigTexts()
    {
        // The character size is not set here, so the "8" in the expected text also pins the
        // default.
        serialPortCfg_t c;
        c.speed = 9600;
        c.parity = parityEven;
        c.stopBits = stopBits2;
        QCOMPARE(serialPortConfigString(c), QString("9600 8E2"));
        netPortCfg_t n;
        n.protocol = 2;
        n.useRemoteHost = n.useRemotePort = true;
        n.remoteHost = "10.0.0.5";
        n.remotePort = 5017;
        QCOMPARE(netPortConfigString(n), QString("TCP Connect 10.0.0.5:5017"));
    }
};

} // namespace codec_cases

using codec_cases::codecTest;

SUITE_QTEST_CLASS(codecTest)
#include "codecTest.moc"
