// The family-independent proxy engine: the check of command text, the
// dispatch table with its cached items, and the walkers' rule for values
// over their limit.

#include "vorn-proxy-common/commandText.h"
#include "vorn-proxy-common/dispatchTable.h"
#include "vorn-proxy-common/proxySend.h"
#include "vorn-proxy-common/wireWalk.h"

#include <QList>
#include <QtTest>

using namespace vorn_common_qt;

namespace {

// A family of two messages for the engine alone.
class nameMsg_t : public deviceMsg_t<5, nameMsg_t> {
public:
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.str(m.name, 5);
        v.f(m.rate);
    }
    std::string name;
    std::uint8_t rate = 0;
};

class listMsg_t : public deviceMsg_t<6, listMsg_t> {
public:
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.list(m.values, 1, [](auto& w, auto& x) { w.f(x); });
        v.f(m.tail);
    }
    QList<std::uint16_t> values;
    std::uint8_t tail = 0;
};

// A proxy whose "signals" record what they were given, and the state the
// record held when they fired.
struct fakeProxy_t {
    QStringList emitted;
    struct ctx_t* ctx = nullptr;
    void nameUpdated(std::string n);
    void rateUpdated();
};

struct ctx_t {
    fakeProxy_t* q = nullptr;
    fakeProxy_t* owner() const { return q; }
    cachedItem_t<std::string> name;
    cachedItem_t<unsigned> rate;
    int starts = 0;
};

void fakeProxy_t::nameUpdated(std::string n)
{
    emitted << QString("name %1 valid %2 stored %3")
                   .arg(QString::fromStdString(n))
                   .arg(ctx->name.valid())
                   .arg(QString::fromStdString(ctx->name.value()));
}
void fakeProxy_t::rateUpdated() { emitted << QString("rate %1").arg(ctx->rate.value()); }

const dispatchTable_t<ctx_t>& table()
{
    static const dispatchTable_t<ctx_t> t{
        store<nameMsg_t>(&ctx_t::name, &nameMsg_t::name, &fakeProxy_t::nameUpdated),
        onMessage<listMsg_t, ctx_t>([](ctx_t& c, listMsg_t& m) { c.rate.store(m.values.size()); c.q->rateUpdated(); }),
        onId<ctx_t>(8, [](ctx_t& c) { ++c.starts; }),
    };
    return t;
}

bool dispatch(ctx_t& c, std::uint32_t id, const std::vector<std::uint8_t>& contents)
{
    msgDecoder_t d(msgKey_t{4, id, 255}, contents.data(), contents.size());
    return table().dispatch(c, d);
}

} // namespace

class proxyCommonTest : public QObject {
    Q_OBJECT
private slots:
    void commandText()
    {
        const struct {
            const char* text;
            int min, max;
            commandTextFault_t fault;
            int position;
            const char* frame = "";
        } rows[] = {
            {"BASE-1 (roof)", 1, 20, commandTextFault_t::none, -1},
            {"", 0, 8, commandTextFault_t::none, -1},
            {"", 1, 8, commandTextFault_t::badLength, -1},
            {"ABCDEFGHI", 1, 8, commandTextFault_t::badLength, 8},
            {"A\rB", 0, 8, commandTextFault_t::control, 1},
            {"A\nB", 0, 8, commandTextFault_t::control, 1},
            {"\tA", 0, 8, commandTextFault_t::control, 0},
            {"A\x7f", 0, 8, commandTextFault_t::control, 1},
            {"a\"b", 0, 8, commandTextFault_t::reserved, 1},
            {"a,b", 0, 8, commandTextFault_t::reserved, 1},
            {"a*b", 0, 8, commandTextFault_t::reserved, 1},
            {"a#b", 0, 8, commandTextFault_t::reserved, 1},
            {"a\\b", 0, 8, commandTextFault_t::reserved, 1},
            {"caf\xC3\xA9", 0, 8, commandTextFault_t::nonAscii, 3},
            {"~ !%&'()+-./:;<=>?@[]^_`{|}", 0, 40, commandTextFault_t::none, -1},
            {"~ !%&'()+-./:;<=>?@^_`{|}", 0, 40, commandTextFault_t::none, -1, "[]"},
            // a second command in the text: the sentence start, the bracketed
            // frame's bytes where the family frames so
            {"A$JRESET", 0, 31, commandTextFault_t::reserved, 1},
            {"$JBOOT", 1, 12, commandTextFault_t::reserved, 0},
            {"GP$JBOOT", 1, 32, commandTextFault_t::reserved, 2, "[]"},
            {"A[RESET]", 0, 31, commandTextFault_t::reserved, 1, "[]"},
            {"AB]", 0, 31, commandTextFault_t::reserved, 2, "[]"},
            {"A\x1b", 0, 8, commandTextFault_t::control, 1},
            {"A\xff", 0, 8, commandTextFault_t::nonAscii, 1},
        };
        for (const auto& r : rows) {
            const QString text = QString::fromLatin1(r.text);
            const commandTextCheck_t c = checkCommandText(text, r.min, r.max, r.frame);
            QVERIFY2(c.fault == r.fault && c.position == r.position, r.text);
            QCOMPARE(commandTextError("Name", text, r.min, r.max, r.frame).isEmpty(), r.fault == commandTextFault_t::none);
        }
        QCOMPARE(commandTextError("Antenna name", "A$JRESET", 0, 31), QString("Antenna name must not hold the character $"));
        QCOMPARE(commandTextError("Base name", "A]", 0, 31, "[]"), QString("Base name must not hold the character ]"));
        QCOMPARE(commandTextError("Mount point", "a*b", 1, 8), QString("Mount point must not hold the character *"));
        QCOMPARE(commandTextError("Mount point", "", 1, 8), QString("Mount point must be 1 - 8 characters"));
    }

    // A row stores, sets the valid bit, then signals; later reports
    // overwrite without clearing the bit; ids without a row and short
    // messages change nothing.
    void dispatchByTable()
    {
        fakeProxy_t proxy;
        ctx_t c;
        c.q = &proxy;
        proxy.ctx = &c;
        nameMsg_t n;
        n.name = "ab";
        QVERIFY(dispatch(c, 5, n.encoded()));
        QCOMPARE(proxy.emitted, QStringList{"name ab valid 1 stored ab"});
        QVERIFY(!c.rate.valid());

        n.name = "";
        auto bytes = n.encoded();
        bytes.pop_back();  // short: the whole message is refused
        QVERIFY_THROWS_EXCEPTION(msgError_t, dispatch(c, 5, bytes));
        QCOMPARE(c.name.value(), std::string("ab"));
        QVERIFY(dispatch(c, 5, n.encoded()));
        QVERIFY(c.name.valid() && c.name.value().empty());

        QVERIFY(dispatch(c, 8, {}));
        QCOMPARE(c.starts, 1);
        for (std::uint32_t id : {0u, 1u, 7u, 9u, 1000u})
            QVERIFY(!dispatch(c, id, {1, 2, 3}));
        QCOMPARE(proxy.emitted.size(), 2);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (dispatchTable_t<ctx_t>{onId<ctx_t>(3, [](ctx_t&) {}),
                                                                         onId<ctx_t>(3, [](ctx_t&) {})}));
    }

    // An item that is gone: its bit clear and its "nothing" value held
    // until the next report sets both again.
    void invalidateClearsTheBit()
    {
        cachedItem_t<std::string> file;
        file.store("run.bin");
        file.invalidate();
        QVERIFY(!file.valid());
        QCOMPARE(file.value(), std::string());
        cachedItem_t<unsigned long long> space;
        space.store(4096);
        space.invalidate(0);
        QVERIFY(!space.valid());
        QCOMPARE(space.value(), 0ull);
        space.store(512);
        QVERIFY(space.valid());
        QCOMPARE(space.value(), 512ull);
    }

    // Over its limit a string is cut on a character boundary and a list to
    // what its count can say; what follows still travels.
    void valuesOverTheirLimitAreCut()
    {
        nameMsg_t n;
        n.name = "abcd\xC3\xA9z";  // the fifth byte starts a two-byte character
        n.rate = 9;
        QVERIFY(n.encoded() == (std::vector<std::uint8_t>{4, 0, 0, 0, 'a', 'b', 'c', 'd', 9}));
        listMsg_t l;
        for (int i = 0; i < 300; ++i)
            l.values << std::uint16_t(i);
        l.tail = 7;
        const auto bytes = l.encoded();
        QCOMPARE(bytes.size(), std::size_t(1 + 255 * 2 + 1));
        QCOMPARE(bytes.front(), std::uint8_t(255));
        msgDecoder_t d(msgKey_t{4, 6, 255}, bytes.data(), bytes.size());
        listMsg_t back;
        d >> back;
        QCOMPARE(back.values, l.values.mid(0, 255));
        QCOMPARE(back.tail, std::uint8_t(7));
    }

    void withFieldLeavesTheRestAtTheirDefaults()
    {
        const nameMsg_t m = withField(&nameMsg_t::rate, std::uint8_t(3));
        QCOMPARE(m.rate, std::uint8_t(3));
        QVERIFY(m.name.empty());
    }
};

QTEST_GUILESS_MAIN(proxyCommonTest)
#include "proxyCommonTest.moc"
