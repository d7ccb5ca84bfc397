// The application's misket messages against the driver end's golden byte
// files: decoding gives the listed values, re-encoding gives the same bytes,
// every shorter prefix is refused. Plus the message known only here (52),
// list limits, the record operators and a bounded random-input run.

#include "qtest_group.h"

#include "misketAllMessages.h"
#include "misketDump.h"

#include "misketGoldenTrips.h"

#include "vorn-message-misket/misketNames.h"

#include "vorn-common-qt/strings.h"

#include <QtTest>

#include <functional>
#include <map>
#include <random>

namespace messages_cases {

using namespace vorn_common_qt;

namespace {

struct messageKind_t {
    goldenRoundTrip_t roundTrip;
};

template <typename M>
messageKind_t kind()
{
    return {goldenRoundTrip<M>()};
}

const std::map<unsigned, messageKind_t>& allKinds()
{
    static const std::map<unsigned, messageKind_t> kinds = {
#define MISKET_KIND(M) {M::messageId, kind<M>()},
        MISKET_ALL_MESSAGES(MISKET_KIND)
#undef MISKET_KIND
    };
    return kinds;
}

std::vector<std::uint8_t> goldenCase(unsigned id, const std::string& name)
{
    return ::goldenCase(MISKET_GOLDEN_DIR, id, name);
}

} // namespace

class messagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyGoldenFileDecodesAndReencodes()
    {
        const auto files = read_golden_dir(MISKET_GOLDEN_DIR);
        QVERIFY(files.size() > 90);
        for (const auto& [id, file] : files) {
            const auto k = allKinds().find(id);
            QVERIFY2(k != allKinds().end(), qPrintable(QString("no class for message %1").arg(id)));
            for (const auto& c : file.cases) {
                const QString where = QString("%1 %2").arg(QString::fromStdString(file.name), QString::fromStdString(c.name));
                std::vector<std::uint8_t> again;
                std::vector<dumpedField_t> got;
                try {
                    got = k->second.roundTrip(c.bytes, &again);
                } catch (const std::exception& e) {
                    QFAIL(qPrintable(where + ": " + e.what()));
                }
                QVERIFY2(again == c.bytes, qPrintable(where + ": re-encoding differs"));
                QVERIFY2(got.size() == c.fields.size(), qPrintable(where + ": fields " + QString::fromStdString(describe(got))));
                for (std::size_t i = 0; i < got.size(); ++i)
                    QVERIFY2(got[i] == goldenValue(c.fields[i], got[i].isF32),
                             qPrintable(where + ": field " + QString::fromStdString(c.fields[i].path)));
                for (std::size_t n = 0; n < c.bytes.size(); ++n) {
                    const std::vector<std::uint8_t> prefix(c.bytes.begin(), c.bytes.begin() + long(n));
                    bool refused = false;
                    try {
                        k->second.roundTrip(prefix, nullptr);
                    } catch (const msgError_t&) {
                        refused = true;
                    }
                    QVERIFY2(refused, qPrintable(where + QString(": prefix of %1 bytes accepted").arg(n)));
                }
            }
        }
    }

    // Id 52 exists only at this end: its layout by hand.
    void ntripAutoConnectLayout()
    {
        misketNtripAutoConnectMsg_t m;
        m.enabled = true;
        m.points = {"MP1", "B"};
        const std::vector<std::uint8_t> on = {1, 2, 3, 0, 0, 0, 'M', 'P', '1', 1, 0, 0, 0, 'B'};
        QVERIFY(m.encoded() == on);
        m.enabled = false;
        QVERIFY(m.encoded() == std::vector<std::uint8_t>{0});
        msgDecoder_t d(m.key(), on.data(), on.size());
        misketNtripAutoConnectMsg_t back(d);
        QVERIFY(back.enabled && back.points == m.points);
        const std::vector<std::uint8_t> off = {0};
        msgDecoder_t d2(m.key(), off.data(), off.size());
        d2 >> back;
        QVERIFY(!back.enabled && back.points.isEmpty());
    }

    // A list longer than its count can say is refused, not cut.
    // Texts over a message's limit are sent cut at the limit on a character
    // boundary, with the bytes of the driver end's golden case "cut".
    void longTextsAreSentCutOnACharacterBoundary()
    {
        std::string formatDetail;
        for (int i = 0; i < 15; ++i)
            formatDetail += "1004(1),";
        misketNtripStreamMsg_t m;
        m.stream.mountPoint = "MP4";
        m.stream.validMask = (1u << 2) | (1u << 16);
        m.stream.formatDetails = formatDetail;
        m.stream.misc = std::string(79, 'x') + "\xC3\xA9" + std::string(40, 'y');
        QCOMPARE(m.stream.formatDetails.size(), std::size_t(120));
        QVERIFY(m.encoded() == goldenCase(misketNtripStreamMsg_t::messageId, "cut"));
    }

    // The same list rule as the driver end: 256 entries go out as the 255
    // of the golden case "cut".
    void longListsAreSentCutToTheirCount()
    {
        misketMeasUseMsg_t m;
        for (int i = 0; i < 256; ++i)
            m.measUse.append({"M" + std::to_string(i), i % 2 == 0});
        QVERIFY(m.encoded() == goldenCase(misketMeasUseMsg_t::messageId, "cut"));
    }

    // A list longer than its count can say is cut to the count's largest
    // value, so the count matches the elements that follow.
    void oversizeListsAreCut()
    {
        misketSbasPrnsMsg_t prns;
        for (int i = 0; i < 255; ++i)
            prns.prns.append(static_cast<unsigned char>(i));
        const auto full = prns.encoded();
        QCOMPARE(full.size(), std::size_t(257));
        prns.prns.append(1);
        QVERIFY(prns.encoded() == full);

        misketOutputMsg_t out;
        out.outputs.resize(65535);
        const auto most = out.encoded();
        QCOMPARE(most.size(), std::size_t(1 + 2 + 65535 * 5));
        out.outputs.resize(65536);
        QVERIFY(out.encoded() == most);
    }

    void portLoadRecordFlags()
    {
        const std::vector<std::uint8_t> bytes = {0xfd, 0, 0, 0xc0, 0x3f};
        msgDecoder_t d(msgKey_t{4, 90, 255}, bytes.data(), bytes.size());
        misketPortTxRxInfo_t r;
        r.rxPercent = 9;
        d >> r;
        QVERIFY(r.txValid && !r.rxValid && d.atEnd());
        QCOMPARE(r.txPercent, 1.5f);
        QCOMPARE(r.rxPercent, 9.0f);
        msgEncoder_t e;
        e << r;
        QVERIFY(e.bytes() == (std::vector<std::uint8_t>{1, 0, 0, 0xc0, 0x3f}));
    }

    void namesAndPredicates()
    {
        QCOMPARE(misketPortFromName("com1"), misket_no_port);
        QCOMPARE(misketPortFromName("NTRIP Server"), misket_ntrips);
        QCOMPARE(misketPortName(misket_no_port), UnknownString);
        QCOMPARE(misketPortName(misket_eth1), QString("ETH1"));
        QCOMPARE(misketAntennaName(misketAntenna_t(2)), UnknownString);
        QCOMPARE(misketFirmwareComponentString(misketFirmwareComponent_t(16)), QString("ALL"));
        QCOMPARE(misketFirmwareComponentString(misketFirmwareComponent_t(17)), UnknownString);
        QCOMPARE(misketFirmwareUpdateStatusString(misketFirmwareUpdateStatus_t::failed), QString("Failure"));
        QCOMPARE(toString(misketWiFiSecurity_t(3)), UnknownString);
        QCOMPARE(toString(misketWiFiRole_t::access_point), QString("Access Point"));
        QCOMPARE(toString(misketEthernetConfigSource_t::ethernet), QString("COM1 Cable"));
        QVERIFY(!misketDiffModeIsBase(misketDiffMode_t(4)) && misketDiffModeIsBase(misketDiffMode_t(5)));
        QVERIFY(!misketDiffModeIsDynamic(misketDiffMode_t(4)) && misketDiffModeIsDynamic(misketDiffMode_t(15)));
        QVERIFY(!misketDiffModeIsRtkXEnabled(misketDiffMode_t(3)) && misketDiffModeIsRtkXEnabled(misketDiffMode_t(4)));
        QCOMPARE(MISKET_MEAS_NAME_WAAS_EGNOS, std::string("WAASEGNOS"));
    }

    // Random contents never crash a decoder nor read past the buffer (ASan
    // builds check the latter); a decoded message re-encodes to a prefix-free
    // message that decodes to the same fields.
    void randomContents()
    {
        std::mt19937 rng(11);
        for (const auto& [id, k] : allKinds()) {
            const QString fault = randomContentsFault(k.roundTrip, rng);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("message %1, %2").arg(id).arg(fault)));
        }
    }
};

} // namespace messages_cases

using messages_cases::messagesTest;

SUITE_QTEST_CLASS(messagesTest)
#include "messagesTest.moc"
