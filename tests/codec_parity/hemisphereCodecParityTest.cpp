// The Hemisphere device messages at both ends, byte for byte: every
// message the driver end writes (its golden rows: each class filled with
// distinct values) decodes at the application end whole and re-encodes to
// the same bytes, and what the application end writes decodes at the driver
// end and re-encodes unchanged. Every id the application knows has a row.
// Then the values of the records whose fields the two ends name apart, and
// every mask of the masked records and messages: each field travels under
// the bit the family data names for it at both ends.

// The driver's headers come before Qt's: they use the word "signals".
#include "golden_rows.h"
#include "hemisphere_uimsg/messages.h"
#include "vorn/msg_codec.h"

namespace {
// The driver's RTK statistics, filled before Qt's headers make "signals" a
// keyword.
vorn::hemisphere::rtkStatsMsg_t driverRtkStats()
{
    namespace hemi = vorn::hemisphere;
    hemi::rtkStatsMsg_t stats;
    stats.record.mask = 0x1ff;
    stats.record.slipFlags = 2;
    stats.record.fixMode = hemi::RTK_FIX_FLOAT;
    stats.record.accuracyStatus = 0x104;
    stats.record.baseDistance = 1234.5;
    stats.record.signals = {{hemi::SIG_TYPE_G2, hemi::SIG_QUALITY_C, 6}};
    return stats;
}
} // namespace

#include "vorn-message-hemisphere/hemisphereMessages.h"

#include <QtTest>

#include <map>
#include <memory>
#include <random>
#include <set>

using namespace vorn_common_qt;
namespace hemi = vorn::hemisphere;

namespace {

using bytes_t = std::vector<std::uint8_t>;
using roundTrip_t = bytes_t (*)(std::uint32_t id, const bytes_t&);

// Decodes contents with the application's class (throws when they do not
// fit or leave bytes over) and encodes it again.
template <typename M>
bytes_t appRoundTrip(std::uint32_t, const bytes_t& in)
{
    msgDecoder_t d(msgKey_t{4, M::messageId, 255}, in.data(), in.size());
    M m(d);
    if (!d.atEnd())
        throw msgError_t("bytes left over");
    return m.encoded();
}

// The signal flags without a class of their own: the flag base with the id.
bytes_t appFlagRoundTrip(std::uint32_t id, const bytes_t& in)
{
    msgDecoder_t d(msgKey_t{4, id, 255}, in.data(), in.size());
    hemisphereFlagMsg_t m(id, d);
    if (!d.atEnd())
        throw msgError_t("bytes left over");
    return m.encoded();
}

const std::map<std::uint32_t, roundTrip_t>& appClasses()
{
#define HEMI_APP_ROW(M) {M::messageId, &appRoundTrip<M>},
    static const std::map<std::uint32_t, roundTrip_t> classes = {
        HEMISPHERE_WALKED_MESSAGES(HEMI_APP_ROW) HEMISPHERE_FAMILY_MESSAGES(HEMI_APP_ROW)
        {99, &appFlagRoundTrip}, {101, &appFlagRoundTrip}, {102, &appFlagRoundTrip}};
#undef HEMI_APP_ROW
    return classes;
}

// The driver's message of the id read from contents, encoded again.
bytes_t driverRoundTrip(std::uint32_t id, const bytes_t& in)
{
    vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, in.data(), in.size());
    const std::unique_ptr<vorn::msg_t> m = hemi::makeMsg(id, dec);
    if (!m)
        throw std::runtime_error("no driver message");
    if (!dec.at_end())
        throw std::runtime_error("bytes left over at the driver end");
    return hemi_test::contentsOf(*m);
}

template <typename M>
bytes_t driverContents(const M& m)
{
    return hemi_test::contentsOf(m);
}

// The golden row of an id: the driver's message filled with distinct
// values.
const hemi_test::golden_row_t& goldenRow(std::uint32_t id)
{
    for (const auto& row : hemi_test::goldenRows())
        if (row.id == id && row.make)
            return row;
    throw std::runtime_error("no golden row");
}

// Every mask of `bits` bits: the driver's message of the golden row with
// that mask (setMask) through the application's class; check compares each
// field the application reads with the driver's, under the mask; the
// application writes the driver's bytes back.
template <class D, class A, class SetMask, class Check>
void everyMask(unsigned bits, SetMask setMask, Check check)
{
    const auto& row = goldenRow(A::messageId);
    for (unsigned mask = 0; mask < (1u << bits); ++mask) {
        const std::unique_ptr<vorn::msg_t> made = row.make();
        auto& d = static_cast<D&>(*made);
        setMask(d, mask);
        const bytes_t bytes = driverContents(d);
        msgDecoder_t dec(msgKey_t{4, A::messageId, 255}, bytes.data(), bytes.size());
        const A a(dec);
        QVERIFY2(dec.atEnd(), qPrintable(QString("id %1 mask %2: bytes left").arg(A::messageId).arg(mask)));
        check(d, a, mask);
        QVERIFY2(a.encoded() == bytes, qPrintable(QString("id %1 mask %2: written back otherwise").arg(A::messageId).arg(mask)));
    }
}

// A field read under its bit: the driver's value when the mask has the bit,
// the application's default otherwise.
#define UNDER_BIT(bit, driverValue, appValue, empty)                                               \
    QCOMPARE(appValue, (mask & (bit)) ? decltype(appValue)(driverValue) : decltype(appValue)(empty))

} // namespace

class hemisphereCodecParityTest : public QObject {
    Q_OBJECT
private slots:
    void driverBytesThroughTheApplicationEnd()
    {
        std::set<std::uint32_t> covered;
        for (const auto& row : hemi_test::goldenRows()) {
            const auto k = appClasses().find(row.id);
            if (k == appClasses().end())
                continue;  // a message only the driver knows
            covered.insert(row.id);
            const QString where = QString("id %1 %2").arg(row.id).arg(QString::fromStdString(row.name));
            bytes_t app;
            try {
                app = k->second(row.id, row.contents);
            } catch (const std::exception& e) {
                QFAIL(qPrintable(where + ": " + e.what()));
            }
            QVERIFY2(app == row.contents, qPrintable(where + ": re-encoded otherwise"));
            bytes_t driver;
            try {
                driver = driverRoundTrip(row.id, app);
            } catch (const std::exception& e) {
                QFAIL(qPrintable(where + ": " + e.what()));
            }
            QVERIFY2(driver == row.contents, qPrintable(where + ": the driver re-encoded otherwise"));
        }
        for (const auto& [id, fn] : appClasses())
            QVERIFY2(covered.count(id), qPrintable(QString("no driver row for id %1").arg(id)));
    }

    // Every cut of every message is refused at the application end.
    void cutMessagesAreRefused()
    {
        for (const auto& row : hemi_test::goldenRows()) {
            const auto k = appClasses().find(row.id);
            if (k == appClasses().end())
                continue;
            for (std::size_t n = 0; n < row.contents.size(); ++n) {
                bool refused = false;
                try {
                    k->second(row.id, bytes_t(row.contents.begin(), row.contents.begin() + long(n)));
                } catch (const msgError_t&) {
                    refused = true;
                }
                QVERIFY2(refused, qPrintable(QString("id %1: %2 bytes accepted").arg(row.id).arg(n)));
            }
        }
    }

    // Random contents: both ends accept the same ones, and what they accept
    // they write back alike (a fixed seed, so a failure repeats).
    void bothEndsAcceptAndWriteTheSameBytes()
    {
        std::mt19937 rng(46);
        for (const auto& [id, appTrip] : appClasses()) {
            for (int round = 0; round < 200; ++round) {
                bytes_t bytes(rng() % 40);
                for (auto& b : bytes)
                    b = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() : rng() % 3);
                bool appOk = true, driverOk = true;
                bytes_t app, driver;
                try {
                    app = appTrip(id, bytes);
                } catch (const std::exception&) {
                    appOk = false;
                }
                try {
                    driver = driverRoundTrip(id, bytes);
                } catch (const std::exception&) {
                    driverOk = false;
                }
                const QString where = QString("id %1 round %2").arg(id).arg(round);
                QVERIFY2(appOk == driverOk, qPrintable(where + (appOk ? ": only the application accepts" : ": only the driver accepts")));
                QVERIFY2(app == driver, qPrintable(where + ": written back otherwise"));
            }
        }
    }

    // A list longer than a one-byte count can say goes out cut to 255
    // elements from both ends, with the rest of the message intact.
    void longListsAreCutAlike()
    {
        for (std::size_t size : {255u, 256u, 300u}) {
            hemi::sbasPrnsMsg_t driver;
            hemisphereSbasPrnsMsg_t app;
            for (std::size_t i = 0; i < size; ++i) {
                driver.prns.push_back(static_cast<std::uint32_t>(120 + i));
                app.prns.push_back(static_cast<std::uint32_t>(120 + i));
            }
            driver.automatic = app.automatic = true;
            const bytes_t bytes = driverContents(driver);
            QCOMPARE(bytes.front(), std::uint8_t(255));
            QCOMPARE(bytes.back(), std::uint8_t(1));
            QCOMPARE(app.encoded(), bytes);
        }
    }

    // Records whose fields the ends name apart carry the same values.
    void recordValuesAgree()
    {
        const bytes_t sb = driverContents(driverRtkStats());
        msgDecoder_t sd(msgKey_t{4, 90, 255}, sb.data(), sb.size());
        const hemisphereRtkStatsMsg_t s(sd);
        QCOMPARE(int(s.stats.slips), 2);
        QCOMPARE(int(s.stats.fixMode), int(hemisphere_family::RTK_FIX_FLOAT));
        QCOMPARE(int(s.stats.warnings), 0x104);
        QCOMPARE(s.stats.distanceToBase, 1234.5);
        QCOMPARE(s.stats.signalStats.size(), std::size_t(1));
        QCOMPARE(int(s.stats.signalStats[0].type), int(hemisphere_family::SIG_TYPE_G2));
        QCOMPARE(int(s.stats.signalStats[0].satCount), 6);

        hemi::rtkFixProgressMsg_t progress;
        progress.record.mask = 0x7f;
        progress.record.flags = 3;
        progress.record.baseConstellations = 2;
        progress.record.sum3 = 0.5;
        const bytes_t pb = driverContents(progress);
        msgDecoder_t pd(msgKey_t{4, 89, 255}, pb.data(), pb.size());
        const hemisphereRtkFixProgressMsg_t p(pd);
        QCOMPARE(int(p.progress.status), 3);
        QCOMPARE(int(p.progress.fromBase), 2);
        QCOMPARE(p.progress.sum3, 0.5);

        // The L-band longitude travels in radians at both ends.
        hemi::lbandSatInfoMsg_t sat;
        sat.record.mask = hemi::lbandSatInfo_t::LONGITUDE | hemi::lbandSatInfo_t::SAT_ID;
        sat.record.longitude = -1.7453292519943295;
        sat.record.satId = 5;
        const bytes_t lb = driverContents(sat);
        msgDecoder_t ld(msgKey_t{4, 81, 255}, lb.data(), lb.size());
        const hemisphereLbandSatInfoMsg_t l(ld);
        QCOMPARE(l.info.longitude, -1.7453292519943295);
        QCOMPARE(int(l.info.satId), 5);

        // What the application asks for reaches the driver as asked.
        hemisphereDynamicModeConfigMsg_t mode;
        mode.config = {hemisphere_family::DYN_MODE_TRANSIT, true};
        const bytes_t mb = mode.encoded();
        vorn::msg_decoder_t md(vorn_wire::msg_key_t{4, 103, 255}, mb.data(), mb.size());
        const hemi::dynamicModeConfigMsg_t m(md);
        QCOMPARE(int(m.record.mode), int(hemi::DYN_MODE_TRANSIT));
        QVERIFY(m.record.isVector);

        hemisphereResetMsg_t reset;
        reset.type = hemisphere_family::RESET_BOOT;
        const bytes_t rb = reset.encoded();
        vorn::msg_decoder_t rd(vorn_wire::msg_key_t{4, 87, 255}, rb.data(), rb.size());
        QCOMPARE(int(hemi::resetMsg_t(rd).value), int(hemi::RESET_BOOT));
    }

    void everyMaskOfTheMaskedRecords()
    {
        const auto recordMask = [](auto& d, unsigned mask) { d.record.mask = decltype(d.record.mask)(mask); };
        everyMask<hemi::raimSettingsMsg_t, hemisphereRaimSettingsMsg_t>(3, recordMask, [](auto& d, auto& a, unsigned mask) {
            using B = hemisphereRaimSettings_t::bits;
            UNDER_BIT(B::HPR, d.record.hpr, a.settings.hpr, 0);
            UNDER_BIT(B::OUTSIDE_HPR, d.record.outsideHprProbability, a.settings.outsideHpr, 0);
            UNDER_BIT(B::FALSE_ALARM, d.record.falseAlarmProbability, a.settings.falseAlarm, 0);
        });
        everyMask<hemi::receiverInfoMsg_t, hemisphereReceiverInfoMsg_t>(6, recordMask, [](auto& d, auto& a, unsigned mask) {
            using B = hemisphereReceiverInfo_t::bits;
            UNDER_BIT(B::SERIAL_NUMBER, d.record.serialNumber, a.info.serialNumber, "");
            UNDER_BIT(B::FLEET_NUMBER, d.record.fleetNumber, a.info.fleetNumber, 0);
            UNDER_BIT(B::HARDWARE_VERSION, d.record.hardwareVersion, a.info.hardwareVersion, 0);
            UNDER_BIT(B::PRODUCTION_DATE, d.record.productionDate, a.info.productionDateCode, "");
            UNDER_BIT(B::APP_VERSION, d.record.appVersion, a.info.applicationVersion, "");
            UNDER_BIT(B::DSP_VERSION, d.record.dspVersion, a.info.dspVersion, 0);
        });
        everyMask<hemi::lbandSatInfoMsg_t, hemisphereLbandSatInfoMsg_t>(4, recordMask, [](auto& d, auto& a, unsigned mask) {
            using B = hemisphereLbandSatInfo_t::bits;
            UNDER_BIT(B::FREQUENCY, d.record.frequency, a.info.frequency, 0);
            UNDER_BIT(B::BAUD_RATE, d.record.baudRate, a.info.baudRate, 0);
            UNDER_BIT(B::LONGITUDE, d.record.longitude, a.info.longitude, 0);
            UNDER_BIT(B::SAT_ID, d.record.satId, a.info.satId, 0);
        });
        everyMask<hemi::lbandSelectedSatMsg_t, hemisphereLbandSelectedSatMsg_t>(6, recordMask, [](auto& d, auto& a, unsigned mask) {
            using B = hemisphereLbandSelectedSatInfo_t::bits;
            UNDER_BIT(B::REQUESTED_FREQUENCY, d.record.requestedFrequency, a.info.requestedFrequency, 0);
            UNDER_BIT(B::FREQUENCY, d.record.frequency, a.info.usedFrequency, 0);
            UNDER_BIT(B::BAUD_RATE, d.record.baudRate, a.info.baudRate, 0);
            UNDER_BIT(B::LONGITUDE, d.record.longitude, a.info.longitude, 0);
            UNDER_BIT(B::AUTO_MODE, d.record.autoMode, a.info.autoMode, false);
            UNDER_BIT(B::SAT_ID, d.record.satId, a.info.satId, 0);
        });
        everyMask<hemi::lbandStatsMsg_t, hemisphereLbandStatsMsg_t>(3, recordMask, [](auto& d, auto& a, unsigned mask) {
            using B = hemisphereLbandStats_t::bits;
            UNDER_BIT(B::AGC, d.record.agc, a.stats.agc, 0);
            UNDER_BIT(B::BER1, d.record.ber1, a.stats.ber1, 0);
            UNDER_BIT(B::BER2, d.record.ber2, a.stats.ber2, 0);
        });
        everyMask<hemi::rtkFixProgressMsg_t, hemisphereRtkFixProgressMsg_t>(7, recordMask, [](auto& d, auto& a, unsigned mask) {
            using B = hemisphereRtkFixProgress_t::bits;
            UNDER_BIT(B::FIX_READY_KNOWN | B::FIX_RUNNING_KNOWN, d.record.flags, a.progress.status, 0);
            UNDER_BIT(B::BASE_CONSTELLATIONS, d.record.baseConstellations, a.progress.fromBase, 0);
            UNDER_BIT(B::SAT_COUNT, d.record.satCount, a.progress.satCount, 0);
            UNDER_BIT(B::SUM1, d.record.sum1, a.progress.sum1, 0);
            UNDER_BIT(B::SUM2, d.record.sum2, a.progress.sum2, 0);
            UNDER_BIT(B::SUM3, d.record.sum3, a.progress.sum3, 0);
        });
        everyMask<hemi::rtkStatsMsg_t, hemisphereRtkStatsMsg_t>(9, recordMask, [](auto& d, auto& a, unsigned mask) {
            using B = hemisphereRtkStats_t::bits;
            UNDER_BIT(B::ROVER_SLIP_KNOWN | B::BASE_SLIP_KNOWN, d.record.slipFlags, a.stats.slips, 0);
            UNDER_BIT(B::FIX_MODE, int(d.record.fixMode), int(a.stats.fixMode), int(hemisphere_family::RTK_FIX_NONE));
            UNDER_BIT(B::DIFF_TYPE, int(d.record.diffType), int(a.stats.diffType), int(hemisphere_family::DIFF_TYPE_NONE));
            UNDER_BIT(B::ACCURACY_STATUS, d.record.accuracyStatus, a.stats.warnings, 0);
            UNDER_BIT(B::DIFF_AGE, d.record.diffAge, a.stats.diffAge, 0);
            UNDER_BIT(B::BASE_DISTANCE, d.record.baseDistance, a.stats.distanceToBase, 0);
            UNDER_BIT(B::HORIZONTAL_ACCURACY, d.record.horizontalAccuracy, a.stats.horizontalAccuracy, 0);
            UNDER_BIT(B::SCINTILLATION, d.record.scintillation, a.stats.scintillation, 0);
        });
        everyMask<hemi::diffSourceTypeMsg_t, hemisphereDiffSourceTypeMsg_t>(
            2, [](auto& d, unsigned mask) { d.mask = std::uint8_t(mask); },
            [](auto& d, auto& a, unsigned mask) {
                using B = hemisphereDiffSourceTypeMsg_t::bits;
                UNDER_BIT(B::SOURCE, int(d.source), int(a.source), int(hemisphere_family::DIFF_SRC_NONE));
                UNDER_BIT(B::TYPE, int(d.diffType), int(a.type), int(hemisphere_family::DIFF_TYPE_NONE));
            });
        everyMask<hemi::prnsExcludedMsg_t, hemispherePrnsExcludedMsg_t>(
            2, [](auto& d, unsigned mask) { d.flags = std::uint8_t(mask); },
            [](auto& d, auto& a, unsigned mask) {
                using B = hemispherePrnsExcludedMsg_t::bits;
                using prns_t = std::vector<std::uint8_t>;
                UNDER_BIT(B::GPS, d.gpsPrns, a.gpsPrns, prns_t());
                UNDER_BIT(B::GLONASS, d.glonassPrns, a.glonassPrns, prns_t());
            });
    }
};

QTEST_GUILESS_MAIN(hemisphereCodecParityTest)
#include "hemisphereCodecParityTest.moc"
