// The application's pannix (torvel) messages against the driver end's
// golden byte files: every case decodes to the listed values, re-encodes to
// the same bytes, and every shorter prefix is refused. Then the family's
// own layouts, the names and a bounded random-input run.

#include "qtest_group.h"

#include "pannixAllMessages.h"

#include "pannixTestMessages.h"

#include "vorn-message-pannix/pannixMessages.h"
#include "vorn-message-pannix/pannixNames.h"

#include "vorn-common-qt/strings.h"

#include <QtTest>

#include <map>
#include <random>

namespace messages_cases {

using namespace vorn_common_qt;

namespace {

const std::map<unsigned, goldenRoundTrip_t>& allKinds()
{
    static const std::map<unsigned, goldenRoundTrip_t> kinds = {
#define PANNIX_KIND(stem) {PXQ_N(stem)::messageId, goldenRoundTrip<PXQ_N(stem)>()},
        PANNIX_ALL_MESSAGES(PANNIX_KIND)
#undef PANNIX_KIND
    };
    return kinds;
}

std::vector<std::uint8_t> encoded(const msg_t& m) { return m.encoded(); }

template <typename M>
M decoded(const std::vector<std::uint8_t>& bytes)
{
    msgDecoder_t d(msgKey_t{4, M::messageId, 255}, bytes.data(), bytes.size());
    M m(d);
    if (!d.atEnd())
        throw msgError_t("bytes left over");
    return m;
}

} // namespace

class messagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyGoldenFileDecodesAndReencodes()
    {
        QCOMPARE(allKinds().size(), std::size_t(96));
        std::size_t cases = 0;
        const QString fault = goldenDirFault(PANNIX_GOLDEN_DIR, allKinds(), &cases);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(cases >= 96);
        // Every class has its golden file: nothing here is unchecked.
        const auto files = read_golden_dir(PANNIX_GOLDEN_DIR);
        for (const auto& [id, k] : allKinds())
            QVERIFY2(files.count(id), qPrintable(QString("no golden file for %1").arg(id)));
    }

    // An output carries its interval only with method 1; decoded without
    // one, the interval is 0.
    void outputIntervalTravelsWithMethodOne()
    {
        PXQ_N(OutputMsg_t) m;
        m.port = PXQ_N(Port_t)::com2;
        m.outputs = {{"GGA", {PXQ_N(OutputMethod_t)::interval, 0.5}}, {"GSV", {PXQ_N(OutputMethod_t)::off, 7.0}}};
        const std::vector<std::uint8_t> bytes = {1, 2, 0, 1, 3, 0, 0, 0, 'G', 'G', 'A', 0, 0, 0, 0, 0, 0, 0xe0, 0x3f,
                                                 0, 3, 0, 0, 0, 'G', 'S', 'V'};
        QVERIFY(encoded(m) == bytes);
        const auto back = decoded<PXQ_N(OutputMsg_t)>(bytes);
        QCOMPARE(back.outputs.size(), 2);
        QCOMPARE(back.outputs[0].output.interval, 0.5);
        QCOMPARE(back.outputs[1].output.interval, 0.0);
    }

    void familyOwnLayouts()
    {
        PXQ_N(NtripPPPMsg_t) off;
        off.ppp.protocol = PXQ_N(NtripPPPProtocol_t)(3);
        QVERIFY(encoded(off) == std::vector<std::uint8_t>{0});
        off.ppp.mode = PXQ_N(NtripPPPMode_t)(2);
        QVERIFY(encoded(off) == (std::vector<std::uint8_t>{2, 3}));

        // Sent by the application: the switch and three empty texts.
        PXQ_N(LteModemStatMsg_t) lte;
        lte.enabled = true;
        QVERIFY(encoded(lte) == (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

        // Fourteen port records whatever the ports in use; 1 flag byte each
        // when nothing is known.
        PXQ_N(TxRxInfoMsg_t) txRx;
        QCOMPARE(encoded(txRx).size(), std::size_t(14));
        txRx.infos[13].txValid = true;
        txRx.infos[13].txPercent = 1.5f;
        QCOMPARE(encoded(txRx).size(), std::size_t(18));

        // The scaling travels after the shared quality.
        PXQ_N(GgaModeMsg_t) gga;
        gga.scaling = PXQ_N(GgaCorrectionsScaling_t)::scaled;
        const auto g = encoded(gga);
        QCOMPARE(g.back(), std::uint8_t(1));
        QCOMPARE(decoded<PXQ_N(GgaModeMsg_t)>(g).scaling, PXQ_N(GgaCorrectionsScaling_t)::scaled);

        // No rapid-recovery flag after the failure code.
        PXQ_N(ExtendedNavInfoMsg_t) nav;
        QCOMPARE(encoded(nav).size(), std::size_t(8 + 4 + 8 + 1 + 4 + 2 + 1 + 9 * 8));
    }

    void namesAndPredicates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("port");
        QTest::newRow("COM1") << "COM1" << 0;
        QTest::newRow("USB2") << "USB2" << 5;
        QTest::newRow("ETH1") << "ETH1" << 6;
        QTest::newRow("ETH8") << "ETH8" << 13;
        QTest::newRow("user logging") << "User Logging" << 14;
        QTest::newRow("empty") << "" << 14;
        QTest::newRow("case") << "com1" << 14;
    }
    void namesAndPredicates()
    {
        QFETCH(QString, name);
        QFETCH(int, port);
        QCOMPARE(int(PXQ_N(PortFromName)(name)), port);
        QCOMPARE(PXQ_N(PortName)(PXQ_N(Port_t)(port)), port < 14 ? name : UnknownString);
    }

    void constantsAndPredicates()
    {
        QCOMPARE(PXQ_U(_MEAS_NAME_GLONASS), std::string("GLO"));
        QCOMPARE(PXQ_U(_MEAS_NAME_BEIDOU), std::string("BEI"));
        QCOMPARE(PXQ_U(_PORT_NAME_NTRIPS), QString("NTRIP Server"));
        QCOMPARE(PXQ_N(FirmwareComponentString)(PXQ_N(FirmwareComponent_t)(16)), QString("ALL"));
        QCOMPARE(PXQ_N(FirmwareComponentString)(PXQ_N(FirmwareComponent_t)(17)), UnknownString);
        QCOMPARE(toString(PXQ_N(WiFiRole_t)::access_point), QString("Access Point"));
        QCOMPARE(toString(PXQ_N(WiFiSecurity_t)(3)), UnknownString);
        for (int mode = 0; mode <= 7; ++mode) {
            const auto m = PXQ_N(DiffMode_t)(mode);
            QCOMPARE(PXQ_N(DiffModeIsBase)(m), mode > 0);
            QCOMPARE(PXQ_N(DiffModeIsDynamic)(m), mode == 1 || mode == 2);
            // Modes 3 to 6 are the receiver's own: carried, but not known.
            QCOMPARE(PXQ_N(DiffModeIsKnown)(m), mode <= 2);
        }
    }

    // Random contents never crash a decoder nor read past the buffer (ASan
    // builds check the latter); a decoded message re-encodes to bytes that
    // decode to the same fields.
    void randomContents()
    {
        std::mt19937 rng(17);
        for (const auto& [id, roundTrip] : allKinds()) {
            const QString fault = randomContentsFault(roundTrip, rng);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("message %1, %2").arg(id).arg(fault)));
        }
    }
};

} // namespace messages_cases

using messages_cases::messagesTest;

SUITE_QTEST_CLASS(messagesTest)
#include "messagesTest.moc"
