// The dalrek messages on the application end: the driver end's golden
// byte files, the layouts that depend on an earlier field, every message
// filled several ways and sent through its own coding and back (same
// fields, same bytes, every shorter prefix refused), the names and
// predicates, and a bounded random-input run.

#include "qtest_group.h"

#include "dalrekAllMessages.h"

#include "dalrekGoldenTrips.h"

#include "vorn-common-qt/strings.h"

#include <QtTest>

#include <functional>
#include <random>
#include <set>

namespace messages_cases {

using namespace vorn_common_qt;

namespace {

using bytes_t = std::vector<std::uint8_t>;

// Sets every field the description walks to a value made from k: numbers
// and enumerations k (cut to their width), flags k's low bit, texts "t<k>",
// lists of k % 3 elements; a field an earlier one leaves out stays default.
class fillWalk_t {
public:
    explicit fillWalk_t(unsigned k) : k_(k) {}
    template <typename T>
    void f(T& v)
    {
        // The order of the branches matters. A bool would also fit the plain cast at the end, but
        // there every k except 0 gives true. ethernetConfig_t is a struct and needs its own
        // branch.
        if constexpr (std::is_same_v<T, std::string>) {
            v = "t" + std::to_string(k_);
        } else if constexpr (std::is_same_v<T, bool>) {
            v = k_ & 1;
        } else if constexpr (std::is_same_v<T, ethernetConfig_t>) {
            v.ipAddress = k_;
            v.dns2 = k_ + 1;
        } else if constexpr (std::is_enum_v<T>) {
            // Cut to one byte first, because an enumeration travels as one byte: fill 0x1ffff
            // becomes 255, which can come back equal even where no enumerator has that number.
            v = static_cast<T>(static_cast<std::uint8_t>(k_));
        } else {
            v = static_cast<T>(k_);
        }
    }
    void str80(std::string& v) { f(v); }
    void secret(std::string& v) { f(v); }
    template <typename L, typename Fn>
    void list(L& l, int, Fn fn)
    {
        // The int is not used here. Fills 0 and 3 give an empty list, 1 and 0x1ffff one element, 2
        // and 5 two elements.
        l.clear();
        for (unsigned i = 0; i < k_ % 3; ++i) {
            // Value-initialised, so a field that the element's own description skips has a defined
            // default. The walker then hands itself to fn, and nested fields get the same k.
            typename L::value_type el{};
            fn(*this, el);
            l.push_back(el);
        }
    }
    template <typename A, typename Fn>
    void array(A& a, Fn fn)
    {
        for (auto& el : a)
            fn(*this, el);
    }

private:
    unsigned k_;
};

// One message type with its type erased, so that a plain loop can run the same checks over the
// whole family.
struct kind_t {
    const char* name;
    unsigned id;
    // Fills a message from k and returns what does not hold, empty when all does.
    std::function<QString(unsigned k)> roundTrip;
    // Decodes any bytes: true when accepted, false when refused.
    std::function<bool(const bytes_t&)> decodeAny;
};

// Decodes M from its contents alone. The message constructor must consume every byte: anything
// left over is reported as msgError_t, the same type the callers catch for refused input.
template <typename M>
M decodeAll(const bytes_t& bytes)
{
    // The key is not part of the encoded contents, so it is supplied here. roundTrip checks that
    // these same numbers, 4 and 255, come back from the decoded message's key.
    msgDecoder_t d(msgKey_t{4, M::messageId, 255}, bytes.data(), bytes.size());
    M m(d);
    if (!d.atEnd())
        throw msgError_t("bytes left over");
    return m;
}

template <typename M>
kind_t kind(const char* name)
{
    const auto roundTrip = [](unsigned k) -> QString {
        M m;
        fillWalk_t w(k);
        M::fields(w, m);
        const bytes_t bytes = m.encoded();
        M back;
        try {
            back = decodeAll<M>(bytes);
        } catch (const std::exception& e) {
            return QString("not decodable: ") + e.what();
        }
        if (back.key().type != M::messageId || back.key().category != 4 || back.key().reserved != 255)
            return "wrong key";
        // Fields are compared before bytes, because a field mismatch can be described by value
        // while differing bytes only say that something is wrong.
        if (!(dumpFields(back) == dumpFields(m)))
            return QString::fromStdString("fields " + describe(dumpFields(back)) + " sent " + describe(dumpFields(m)));
        if (back.encoded() != bytes)
            return "bytes differ";
        // A 3-byte message is tried with 0, 1 and 2 bytes, and each must throw msgError_t. An
        // exception of another type is not caught and fails the test. A message without contents
        // has no shorter prefix, so the loop does not run.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            try {
                decodeAll<M>(bytes_t(bytes.begin(), bytes.begin() + long(n)));
                return QString("prefix of %1 bytes accepted").arg(n);
            } catch (const msgError_t&) {
            }
        }
        return QString();
    };
    const auto decodeAny = [](const bytes_t& bytes) {
        try {
            decodeAll<M>(bytes);
            return true;
        } catch (const msgError_t&) {
            return false;
        }
    };
    return {name, M::messageId, roundTrip, decodeAny};
}

// Built once from the message list macro, so a message added to that list is covered by the round
// trip and the random input without further edits here.
const std::vector<kind_t>& allKinds()
{
    static const std::vector<kind_t> kinds = {
#define DALREK_KIND(M) kind<M>(#M),
        DALREK_ALL_MESSAGES(DALREK_KIND)
#undef DALREK_KIND
    };
    return kinds;
}

// Keyed by message id, so two messages sharing an id would collapse into one entry.
// idsAreTheFamilysOwn rules that out.
const std::map<unsigned, goldenRoundTrip_t>& goldenKinds()
{
    static const std::map<unsigned, goldenRoundTrip_t> kinds = {
#define DALREK_GOLDEN(M) {M::messageId, goldenRoundTrip<M>()},
        DALREK_ALL_MESSAGES(DALREK_GOLDEN)
#undef DALREK_GOLDEN
    };
    return kinds;
}

template <typename M>
std::size_t size(const M& m)
{
    return m.encoded().size();
}

} // namespace

class dalrekMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void idsAreTheFamilysOwn()
    {
        std::set<unsigned> ids;
        for (const auto& k : allKinds())
            QVERIFY2(ids.insert(k.id).second, k.name);
        // With 101 different ids between 1 and 108 and the seven from 50 to 56 absent, there is no
        // room for another gap: 108 - 7 = 101.
        QCOMPARE(ids.size(), std::size_t(101));  // 1 to 108 without 50 to 56
        QCOMPARE(*ids.begin(), 1u);
        QCOMPARE(*ids.rbegin(), 108u);
        for (unsigned id = 50; id <= 56; ++id)
            QVERIFY(!ids.count(id));
    }

    // Both ends against the same bytes: every id has its file, and every
    // case of every file holds at this end.
    void everyGoldenFileDecodesAndReencodes()
    {
        QCOMPARE(read_golden_dir(DALREK_GOLDEN_DIR).size(), goldenKinds().size());
        std::size_t cases = 0;
        const QString why = goldenDirFault(DALREK_GOLDEN_DIR, goldenKinds(), &cases);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // Guards against passing on nearly empty files: on average there must be more than one
        // case for each message.
        QVERIFY(cases > goldenKinds().size());
    }

    void everyMessageRoundTrips()
    {
        for (const auto& k : allKinds())
            for (unsigned fill : {0u, 1u, 2u, 3u, 5u, 0x1ffffu}) {
                const QString why = k.roundTrip(fill);
                QVERIFY2(why.isEmpty(), qPrintable(QString("%1 fill %2: %3").arg(k.name).arg(fill).arg(why)));
            }
    }

    // The fields an earlier one decides, as sizes of the contents.
    void conditionalLayouts()
    {
        dalrekAntennaAlignmentMsg_t align;
        align.userAngle = 3;
        // The angle is set but stays out of the contents until the mode is user. Then its 4 bytes
        // follow the mode byte.
        QCOMPARE(size(align), std::size_t(1));
        align.mode = dalrekAntennaAlignmentMode_t::user;
        QCOMPARE(size(align), std::size_t(5));

        dalrekOutputMsg_t out;
        out.port = dalrek_usb;
        QCOMPARE(out.encoded(), (bytes_t{2, 0, 0}));
        out.outputs = {{"GGA", {dalrekOutputMethod_t::change, 4}}};
        const bytes_t onChange = out.encoded();
        // The interval of 4 was set above, yet it comes back as 0.0 because it is sent only with
        // the interval method, where it adds 8 bytes.
        QCOMPARE(decodeAll<dalrekOutputMsg_t>(onChange).outputs[0].output.interval, 0.0);
        out.outputs[0].output.method = dalrekOutputMethod_t::interval;
        QCOMPARE(out.encoded().size(), onChange.size() + 8);

        dalrekProfileMsg_t profile;
        profile.name = "P";
        // Commands 0 to 2 carry the name: one command byte, a 4-byte length and one character for
        // "P". Command 3 carries no name, so its contents are the command byte alone.
        for (std::uint8_t c : {0, 1, 2})
            QCOMPARE(size(withCommand(profile, c)), std::size_t(1 + 4 + 1));
        QCOMPARE(size(withCommand(profile, 3)), std::size_t(1));

        dalrekDiffModeMsg_t diff;
        for (int mode = 0; mode <= 9; ++mode) {
            diff.config.mode = dalrekDiffMode_t(mode);
            // The longer layout starts at mode 3, the same mode from which dalrekDiffModeIsBase is
            // true in namesAndPredicates.
            QCOMPARE(size(diff), std::size_t(mode <= 2 ? 6 : 8));
        }

        dalrekDynamicsMsg_t dyn;
        QCOMPARE(size(dyn), std::size_t(2));
        dyn.config.userSpecified = true;
        QCOMPARE(size(dyn), std::size_t(4));

        dalrekSbasPrnsMsg_t prns;
        prns.automatic = true;
        prns.prns = {120};
        // The list is filled but not sent while automatic is set. In manual mode even an empty
        // list sends its count, hence 2 bytes.
        QCOMPARE(size(prns), std::size_t(1));
        prns.automatic = false;
        prns.prns.clear();
        QCOMPARE(size(prns), std::size_t(2));

        dalrekTxRxInfoMsg_t txRx;
        QCOMPARE(txRx.encoded(), bytes_t(11, 0));
        txRx.infos[10].rxValid = true;
        QCOMPARE(size(txRx), std::size_t(11 + 4));

        QCOMPARE(size(dalrekAntennaListStartMsg_t{}), std::size_t(0));
        QCOMPARE(size(dalrekNtripTableStartMsg_t{}), std::size_t(0));
        QCOMPARE(size(dalrekUseNewStarfireAlmMsg_t{}), std::size_t(0));
        QCOMPARE(size(dalrekBadBaudMsg_t{}), std::size_t(0));
        // One byte each, as the driver end writes its enumerations.
        QCOMPARE(size(dalrekQueryMsg_t{}), std::size_t(1));
        QCOMPARE(size(dalrekMonitorRateMsg_t{}), std::size_t(1));
        QCOMPARE(size(dalrekGgaModeMsg_t{}), std::size_t(2));
    }

    void namesAndPredicates()
    {
        const QStringList ports{"COM1", "COM2", "USB", "BLUETOOTH", "ETH1", "ETH2", "ETH3", "ETH4", "USB_DRIVE", "FLASH", "NTRIP"};
        for (int p = 0; p < ports.size(); ++p)
            QCOMPARE(dalrekPortName(dalrekPort_t(p)), ports[p]);
        QCOMPARE(dalrekPortName(dalrek_no_port), UnknownString);
        QCOMPARE(DALREK_PORT_NAME_USB_DRIVE, QString("USB_DRIVE"));
        QCOMPARE(DALREK_PORT_NAME_FLASH, QString("FLASH"));
        QCOMPARE(dalrekFirmwareComponentString(dalrekFirmwareComponent_t::pioboot), QString("PIOBOOT"));
        QCOMPARE(dalrekFirmwareComponentString(dalrekFirmwareComponent_t(5)), UnknownString);
        QCOMPARE(dalrekFirmwareUpdateStatusString(dalrekFirmwareUpdateStatus_t::not_started), QString("Not started"));
        QCOMPARE(dalrekFirmwareUpdateStatusString(dalrekFirmwareUpdateStatus_t::failed), QString("Failure"));
        QCOMPARE(dalrekFirmwareUpdateStatusString(dalrekFirmwareUpdateStatus_t(4)), UnknownString);
        QCOMPARE(DALREK_MEAS_NAME_L2C, std::string("L2C"));
        QCOMPARE(DALREK_SIGNAL_NAME_STARFIRE, std::string("STARFIRE"));
        // One character per mode, mode 0 first, so a failed comparison shows which mode changed:
        // in dynamic, modes 0, 3, 4 and 5 are set.
        QString base, dynamic, rtkX;
        for (int m = 0; m <= 10; ++m) {
            base += dalrekDiffModeIsBase(dalrekDiffMode_t(m)) ? '1' : '0';
            dynamic += dalrekDiffModeIsDynamic(dalrekDiffMode_t(m)) ? '1' : '0';
            rtkX += dalrekDiffModeIsRtkXEnabled(dalrekDiffMode_t(m)) ? '1' : '0';
        }
        QCOMPARE(base, QString("00011111111"));
        QCOMPARE(dynamic, QString("10011100000"));
        QCOMPARE(rtkX, QString("01100000000"));
    }

    // Random contents for every message: each is accepted or refused with
    // the coder's error, never read past its end.
    void randomInput()
    {
        // The fixed seed makes every run produce the same inputs, so a failure can be repeated.
        std::mt19937 rng(20261214);
        for (const auto& k : allKinds())
            for (int i = 0; i < 300; ++i) {
                bytes_t bytes(rng() % 48);
                // About three bytes in four are 0, 1 or 2. Small values keep counts and lengths
                // short enough for decoding to get past the first fields, while the rest cover the
                // full byte range.
                for (auto& b : bytes)
                    b = std::uint8_t(rng() % 4 == 0 ? rng() : rng() % 3);
                k.decodeAny(bytes);
            }
    }

private:
    static dalrekProfileMsg_t withCommand(dalrekProfileMsg_t m, std::uint8_t command)
    {
        m.command = command;
        return m;
    }
};

} // namespace messages_cases

using messages_cases::dalrekMessagesTest;

SUITE_QTEST_CLASS(dalrekMessagesTest)
#include "messagesTest.moc"
