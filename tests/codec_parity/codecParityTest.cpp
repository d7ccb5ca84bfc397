// The application's msgEncoder_t/msgDecoder_t against the driver's
// vorn::msg_encoder_t/msg_decoder_t: for every primitive the same bytes
// from both ends, and each end reads what the other wrote.

#include "vorn-common-qt/msg.h"

#include "vorn/msg_codec.h"

#include <QtTest>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

enum class color_t : std::uint8_t { red = 1, blue = 200 };

// Runs one value through both codecs, so T needs << and >> at both ends and a default value. A
// failing QVERIFY2 returns from this function only, so the caller goes on with its next value.
template <typename T>
void checkValue(const T& v, const char* what)
{
    vorn_common_qt::msgEncoder_t app;
    app << v;
    vorn::msg_encoder_t drv;
    drv << v;
    QVERIFY2(app.bytes() == drv.buffer(), what);

    // Each end reads the other's bytes.
    const vorn_wire::msg_key_t key{4, 9, 255};
    // Starts at zero or empty. For false or an empty string the comparison below would therefore
    // hold even if nothing had been read; at_end() shows that the bytes were consumed.
    T fromApp{};
    vorn::msg_decoder_t d1(key, app.bytes().data(), app.bytes().size());
    d1 >> fromApp;
    QVERIFY2(d1.at_end(), what);
    T fromDrv{};
    vorn_common_qt::msgDecoder_t d2(key, drv.buffer().data(), drv.buffer().size());
    d2 >> fromDrv;
    QVERIFY2(d2.atEnd(), what);
    // Has to be decided at compile time: std::isnan does not compile for std::string or color_t.
    if constexpr (std::is_floating_point_v<T>) {
        // NaN compares unequal even to itself, so the == checks below would fail on a correct
        // round trip.
        if (std::isnan(v)) {
            QVERIFY2(std::isnan(fromApp) && std::isnan(fromDrv), what);
            return;
        }
    }
    // -0.0f == 0.0f holds, so the sign of a zero is compared only in the bytes above.
    QVERIFY2(fromApp == v, what);
    QVERIFY2(fromDrv == v, what);
}

// The same two-field message at both ends.
struct appMsg_t : vorn_common_qt::msg_t {
    appMsg_t() : msg_t(17) {}
    std::string name;
    color_t color = color_t::red;
    double value = 0;

protected:
    // The order of the fields and the limit of 30 have to match decodeContents and both methods of
    // drvMsg_t, since neither end writes field names.
    void encodeContents(vorn_common_qt::msgEncoder_t& e) const override
    {
        e.encodeString(name, 30);
        e.encodeEnum(color);
        e << value;
    }
    void decodeContents(vorn_common_qt::msgDecoder_t& d) override
    {
        d.decodeString(name, 30);
        d.decodeEnum(color);
        d >> value;
    }
};

// The type number 17 has to stay equal to that of appMsg_t, or the key comparison in
// wholeMessageBothWays fails.
struct drvMsg_t : vorn::msg_t {
    drvMsg_t() : msg_t(CATEGORY_DEVICE, 17) {}
    std::string name;
    color_t color = color_t::red;
    double value = 0;
    void encodeContents(vorn::msg_encoder_t& e) const override
    {
        e.encodeString(name, 30);
        e << color << value;
    }
    void decodeContents(vorn::msg_decoder_t& d) override
    {
        d.decodeString(name, 30);
        d >> color >> value;
    }
};

} // namespace

class codecParityTest : public QObject {
    Q_OBJECT
private slots:
    void everyPrimitive()
    {
        checkValue(true, "bool true");
        checkValue(false, "bool false");
        checkValue(char('x'), "char");
        checkValue((signed char)-128, "signed char");
        checkValue((unsigned char)255, "unsigned char");
        checkValue((short)SHRT_MIN, "short");
        checkValue((unsigned short)0xfedc, "unsigned short");
        checkValue(INT_MIN, "int");
        checkValue(0xdeadbeefu, "unsigned");
        checkValue(LONG_MIN, "long");
        checkValue(ULONG_MAX, "unsigned long");
        checkValue(LLONG_MAX, "long long");
        checkValue(0x0123456789abcdefull, "unsigned long long");
        checkValue(-0.0f, "float -0");
        checkValue(FLT_MIN, "float min");
        checkValue(float(NAN), "float nan");
        checkValue(DBL_MAX, "double max");
        checkValue(-1.5e-300, "double tiny");
        checkValue(double(INFINITY), "double inf");
        checkValue(std::string(), "empty string");
        // The length is explicit because a plain literal would end at the NUL, after 7 bytes. In
        // UTF-8, ü and ß take two bytes each: 7 for the word, 1 for the NUL, 1 for the x.
        checkValue(std::string("Grüße\0x", 9), "string with NUL and UTF-8");
        checkValue(color_t::blue, "enumeration");
    }

    void wholeMessageBothWays()
    {
        appMsg_t a;
        a.name = "base station";
        a.color = color_t::blue;
        a.value = 1234.5;
        vorn::msg_encoder_t whole;
        drvMsg_t d;
        d.name = a.name;
        d.color = a.color;
        d.value = a.value;
        vorn::msg_encoder_t contents;
        d.encodeContents(contents);
        // encoded() has to hold the contents alone, as the right side is just what encodeContents
        // wrote.
        QVERIFY(a.encoded() == contents.buffer());
        QVERIFY(a.key() == d.key());

        // The driver reads what the application wrote.
        const auto bytes = a.encoded();
        drvMsg_t back;
        vorn::msg_decoder_t dec(a.key(), bytes.data(), bytes.size());
        back.decodeContents(dec);
        QCOMPARE(back.name, a.name);
        QVERIFY(back.color == a.color);
        QCOMPARE(back.value, a.value);

        // A string over the limit is refused by both readers.
        std::vector<std::uint8_t> longName;
        vorn_wire::writer_t w(longName);
        // One character over the limit of 30, put in by the raw writer instead of encodeString.
        // The colour and value that follow complete the message, leaving the length as the only
        // reason to refuse it.
        w.put_string(std::string(31, 'n'));
        w.put_u8(1);
        w.put_double(0);
        appMsg_t appBack;
        vorn_common_qt::msgDecoder_t ad(a.key(), longName.data(), longName.size());
        QVERIFY_THROWS_EXCEPTION(vorn_common_qt::msgError_t, ad >> appBack);
        vorn::msg_decoder_t dd(a.key(), longName.data(), longName.size());
        QVERIFY_THROWS_EXCEPTION(std::exception, back.decodeContents(dd));
    }
};

QTEST_GUILESS_MAIN(codecParityTest)
#include "codecParityTest.moc"
