// Every setter, command and query of the Hemisphere proxy, as the messages
// it sends (decoded here and compared field by field); the queries that
// empty a list before asking; the operations that send more than one
// message; the dynamic-mode smoothing presets.

#include "qtest_group.h"

#include "hemisphereFixture.h"

#include <QSignalSpy>

#include <functional>

namespace operations_cases {

using namespace vorn_common_qt;
using namespace hemisphere_test;

namespace {

using D = remoteBramlet_t;
using d_t = D*;
using op_t = sentOp_t<D>;
using check_t = std::function<QString(testSeam_t&)>;

// Builds the check half of a table row: fill writes the expected fields into a message of type M,
// and the check compares that with what the proxy sent on the fixture's port. M has to be named at
// each call, since it cannot be deduced from a lambda passed as a std::function. Because fill is
// called with an M&, the rows can use generic lambdas taking auto&.
template <typename M>
check_t expect(std::function<void(M&)> fill)
{
    return expectSent<M>(vectorFixture_t::portId, fill);
}

// The queries share one message type and differ only in requestedId, so the id is all a row has to
// state. It is captured by copy because the returned check stays in a static table long after this
// call has ended.
check_t query(std::uint8_t id)
{
    return expect<hemisphereQueryMsg_t>([id](auto& m) { m.requestedId = id; });
}

// Shortens the rows whose message is described by a single field called value. M is given
// explicitly and V follows from the argument, so value<hemisphereRollModeMsg_t>(true) expects a
// bool and value<hemisphereHeadingBiasMsg_t>(-0.125) a double.
template <typename M, typename V>
check_t value(V v)
{
    return expect<M>([v](M& m) { m.value = v; });
}

// One row per query that sends a single message: its name for the failure text, the call, and the
// id the message must carry. Queries that send several messages, such as queryAllOutputs and
// queryDynamicModeConfig, have their own tests below, and so has queryHeadingPrefix, which is
// called through the heading receivers' class.
const std::vector<op_t>& queries()
{
    // Built on the first call and then reused, which lets the function return a reference. Ids 11
    // and 37 also empty a list in the proxy; a row here checks only the message, and
    // listQueriesClearBeforeAsking covers the emptying. Ids 52 and 53 come back in
    // queryDynamicModeConfigPerModel as followers of 103.
    static const std::vector<op_t> table = {
        {"queryAll", [](d_t d) { d->queryAll(); }, query(0)},
        {"queryActivePort", [](d_t d) { d->queryActivePort(); }, query(2)},
        {"queryElevationMask", [](d_t d) { d->queryElevationMask(); }, query(3)},
        {"queryMaxDiffAge", [](d_t d) { d->queryMaxDiffAge(); }, query(4)},
        {"querySerialConfigs", [](d_t d) { d->querySerialConfigs(); }, query(5)},
        {"querySbasPrns", [](d_t d) { d->querySbasPrns(); }, query(6)},
        {"queryDiffSourceType", [](d_t d) { d->queryDiffSourceType(); }, query(8)},
        {"queryDiffTypesEnabled", [](d_t d) { d->queryDiffTypesEnabled(); }, query(10)},
        {"queryDiffConstellations", [](d_t d) { d->queryDiffConstellations(); }, query(11)},
        {"queryFlashDriveConnected", [](d_t d) { d->queryFlashDriveConnected(); }, query(12)},
        {"queryFlashDriveOpenFile", [](d_t d) { d->queryFlashDriveOpenFile(); }, query(13)},
        {"queryFlashDriveFreeSpace", [](d_t d) { d->queryFlashDriveFreeSpace(); }, query(15)},
        {"queryFlashDriveFiles", [](d_t d) { d->queryFlashDriveFiles(); }, query(17)},
        {"queryCourseSmoothing", [](d_t d) { d->queryCourseSmoothing(); }, query(22)},
        {"querySpeedSmoothing", [](d_t d) { d->querySpeedSmoothing(); }, query(23)},
        {"queryReceiverType", [](d_t d) { d->queryReceiverType(); }, query(24)},
        {"queryReceiverInfo", [](d_t d) { d->queryReceiverInfo(); }, query(25)},
        {"queryBootLoaderVersion", [](d_t d) { d->queryBootLoaderVersion(); }, query(26)},
        {"queryRtkRefPosition", [](d_t d) { d->queryRtkRefPosition(); }, query(29)},
        {"queryRtkBaseStationId", [](d_t d) { d->queryRtkBaseStationId(); }, query(35)},
        {"queryAntennaName", [](d_t d) { d->queryAntennaName(); }, query(36)},
        {"queryRtcm3Msgs", [](d_t d) { d->queryRtcm3Msgs(); }, query(37)},
        {"queryCalcAntennaSep", [](d_t d) { d->queryCalcAntennaSep(); }, query(38)},
        {"queryManualAntennaSep", [](d_t d) { d->queryManualAntennaSep(); }, query(39)},
        {"queryAntennaSepExactMode", [](d_t d) { d->queryAntennaSepExactMode(); }, query(40)},
        {"queryGyroAidingMode", [](d_t d) { d->queryGyroAidingMode(); }, query(42)},
        {"queryHighMultipathMode", [](d_t d) { d->queryHighMultipathMode(); }, query(43)},
        {"queryMovingBaseMode", [](d_t d) { d->queryMovingBaseMode(); }, query(45)},
        {"queryNegativeTiltMode", [](d_t d) { d->queryNegativeTiltMode(); }, query(46)},
        {"queryTiltAidingMode", [](d_t d) { d->queryTiltAidingMode(); }, query(47)},
        {"queryRollMode", [](d_t d) { d->queryRollMode(); }, query(48)},
        {"queryHeadingBias", [](d_t d) { d->queryHeadingBias(); }, query(50)},
        {"queryPitchRollBias", [](d_t d) { d->queryPitchRollBias(); }, query(51)},
        {"queryHeadingSmoothing", [](d_t d) { d->queryHeadingSmoothing(); }, query(52)},
        {"queryRateOfTurnSmoothing", [](d_t d) { d->queryRateOfTurnSmoothing(); }, query(53)},
        {"queryPitchSmoothing", [](d_t d) { d->queryPitchSmoothing(); }, query(54)},
        {"queryRaimSettings", [](d_t d) { d->queryRaimSettings(); }, query(57)},
        {"queryModelName", [](d_t d) { d->queryModelName(); }, query(58)},
        {"queryMenuVersion", [](d_t d) { d->queryMenuVersion(); }, query(59)},
        {"queryBaseMode", [](d_t d) { d->queryBaseMode(); }, query(60)},
        {"queryBeidouOffMode", [](d_t d) { d->queryBeidouOffMode(); }, query(61)},
        {"queryCmrPlusMode", [](d_t d) { d->queryCmrPlusMode(); }, query(62)},
        {"queryFixedBaseMode", [](d_t d) { d->queryFixedBaseMode(); }, query(63)},
        {"queryForestMode", [](d_t d) { d->queryForestMode(); }, query(64)},
        {"queryGlonassOffMode", [](d_t d) { d->queryGlonassOffMode(); }, query(65)},
        {"queryGlonassRtcm3Mode", [](d_t d) { d->queryGlonassRtcm3Mode(); }, query(66)},
        {"queryGpsOffMode", [](d_t d) { d->queryGpsOffMode(); }, query(67)},
        {"queryL1OnlyMode", [](d_t d) { d->queryL1OnlyMode(); }, query(69)},
        {"queryNmeaNullFieldsMode", [](d_t d) { d->queryNmeaNullFieldsMode(); }, query(70)},
        {"queryNmeaUpdateTimeMode", [](d_t d) { d->queryNmeaUpdateTimeMode(); }, query(71)},
        {"querySbasRangingMode", [](d_t d) { d->querySbasRangingMode(); }, query(72)},
        {"querySbasRangingNoRtkMode", [](d_t d) { d->querySbasRangingNoRtkMode(); }, query(73)},
        {"querySureTrackMode", [](d_t d) { d->querySureTrackMode(); }, query(74)},
        {"queryTunnelMode", [](d_t d) { d->queryTunnelMode(); }, query(75)},
        {"queryUncorrectedSatsMode", [](d_t d) { d->queryUncorrectedSatsMode(); }, query(76)},
        {"queryBdsOffset", [](d_t d) { d->queryBdsOffset(); }, query(77)},
        {"queryGgaAllGnss", [](d_t d) { d->queryGgaAllGnss(); }, query(78)},
        {"queryPositionPrecision", [](d_t d) { d->queryPositionPrecision(); }, query(79)},
        {"queryLbandSelectedSatInfo", [](d_t d) { d->queryLbandSelectedSatInfo(); }, query(80)},
        {"queryLbandSatInfo", [](d_t d) { d->queryLbandSatInfo(); }, query(81)},
        {"queryAltitudeAidingConfig", [](d_t d) { d->queryAltitudeAidingConfig(); }, query(95)},
        {"querySmartLinkConfig", [](d_t d) { d->querySmartLinkConfig(); }, query(96)},
        {"querySignalGalileo", [](d_t d) { d->querySignalGalileo(); }, query(100)},
    };
    return table;
}

// One row per setter or command that sends a single message, with the whole message it must
// produce. setDynamicModeConfig appears only with the vector-device flag off, because with the
// flag on it sends three messages; setOutputs, which sends two, is tested separately as well.
const std::vector<op_t>& setters()
{
    // Static storage lets the captureless lambdas in the table name this object; a plain local
    // would need a capture. The three numbers differ from each other, so swapped coordinates would
    // show up in the comparison.
    static const hemisphereRtkPosition_t position{0.25, -2.0, 31.5};
    // The same object is both the argument of the setter and the expected content of the message,
    // so the row demands that the configuration goes out unchanged.
    static const hemisphereAltitudeAidingConfig_t aiding{hemisphere_family::ALT_AID_SAT_COUNT, 0.0, 5, 0.0};
    // Rows worth knowing before a change: both restarts send the same message type and are told
    // apart by the omni flag alone. For setOutput the bool beside the name chooses the text or the
    // binary message. A binary name is read as a number, so " +93" gives block 93 despite the
    // blank and the sign, while "bin" gives block 0 and the message is still sent.
    static std::vector<op_t> table = {
        {"setElevationMask", [](d_t d) { d->setElevationMask(12); },
         expect<hemisphereElevationMaskMsg_t>([](auto& m) { m.mask = 12; })},
        {"setMaxDiffAge", [](d_t d) { d->setMaxDiffAge(1800); },
         expect<hemisphereMaxDiffAgeMsg_t>([](auto& m) { m.maxAge = 1800; })},
        {"setSerialConfig", [](d_t d) { d->setSerialConfig(hemisphere_family::PORT_D, {38400}); },
         expect<hemisphereSerialPortConfigMsg_t>([](auto& m) { m.port = hemisphere_family::PORT_D, m.baudRate = 38400; })},
        {"setSbasPrnsAuto", [](d_t d) { d->setSbasPrnsAuto(); },
         expect<hemisphereSbasPrnsMsg_t>([](auto& m) { m.prns.clear(), m.automatic = true; })},
        {"setSbasPrns", [](d_t d) { d->setSbasPrns({131, 133}); },
         expect<hemisphereSbasPrnsMsg_t>([](auto& m) { m.prns = {131, 133}, m.automatic = false; })},
        {"eclipseRestart", [](d_t d) { d->eclipseRestart(); }, expect<hemisphereRebootMsg_t>([](auto& m) { m.omni = false; })},
        {"omniRestart", [](d_t d) { d->omniRestart(); }, expect<hemisphereRebootMsg_t>([](auto& m) { m.omni = true; })},
        {"setDiffSourceType", [](d_t d) { d->setDiffSourceType(hemisphere_family::DIFF_SRC_LBAND, hemisphere_family::DIFF_TYPE_ATLAS); },
         expect<hemisphereDiffSourceTypeMsg_t>([](auto& m) {
             // The caller passes only a source and a type; the mask is supplied by the proxy and
             // must be 3 when both are set in one call.
             m.mask = 3, m.source = hemisphere_family::DIFF_SRC_LBAND, m.type = hemisphere_family::DIFF_TYPE_ATLAS;
         })},
        {"setDiffTypesEnabled", [](d_t d) { d->setDiffTypesEnabled({{hemisphere_family::DIFF_TYPE_RTCM3, true}, {hemisphere_family::DIFF_TYPE_CMR, false}}); },
         expect<hemisphereDiffTypesEnabledMsg_t>([](auto& m) {
             // A type that is switched off travels as an entry with false; it is not left out of
             // the message. Both entries are expected in the order in which the call lists them.
             m.entries = {{hemisphere_family::DIFF_TYPE_RTCM3, true}, {hemisphere_family::DIFF_TYPE_CMR, false}};
         })},
        {"setDiffConstellationEnabled", [](d_t d) { d->setDiffConstellationEnabled(hemisphere_family::DIFF_CONST_GLONASS, true); },
         expect<hemisphereDiffConstellationsMsg_t>([](auto& m) { m.entries = {{hemisphere_family::DIFF_CONST_GLONASS, true}}; })},
        {"openFlashDriveFile", [](d_t d) { d->openFlashDriveFile("day.bin", false); },
         expect<hemisphereFlashDriveOpenFileMsg_t>([](auto& m) { m.fileName = "day.bin", m.append = false; })},
        {"closeFlashDriveFile", [](d_t d) { d->closeFlashDriveFile(); }, expect<hemisphereFlashDriveCloseFileMsg_t>([](auto&) {})},
        {"setOutput text", [](d_t d) { d->setOutput(hemisphere_family::PORT_B, {"GPGGA", true}, 0.5); },
         expect<hemisphereOutputAsciiMsg_t>([](auto& m) { m.port = hemisphere_family::PORT_B, m.entries = {{"GPGGA", 0.5}}; })},
        {"setOutput binary", [](d_t d) { d->setOutput(hemisphere_family::PORT_U, {" +93", false}, 1.0); },
         expect<hemisphereOutputBinaryMsg_t>([](auto& m) { m.port = hemisphere_family::PORT_U, m.entries = {{93, 1.0}}; })},
        {"setOutput binary not a number", [](d_t d) { d->setOutput(hemisphere_family::PORT_A, {"bin", false}, 2.0); },
         expect<hemisphereOutputBinaryMsg_t>([](auto& m) { m.port = hemisphere_family::PORT_A, m.entries = {{0, 2.0}}; })},
        {"turnOffAllOutput", [](d_t d) { d->turnOffAllOutput(hemisphere_family::PORT_C); },
         expect<hemisphereOutputOffMsg_t>([](auto& m) { m.port = hemisphere_family::PORT_C; })},
        {"setCourseSmoothing", [](d_t d) { d->setCourseSmoothing(2.5); },
         expect<hemisphereCourseSmoothingMsg_t>([](auto& m) { m.seconds = 2.5; })},
        {"setSpeedSmoothing", [](d_t d) { d->setSpeedSmoothing(7.5); },
         expect<hemisphereSpeedSmoothingMsg_t>([](auto& m) { m.seconds = 7.5; })},
        {"useCurrentRtkRefPosition", [](d_t d) { d->useCurrentRtkRefPosition(); },
         expect<hemisphereRtkRefPositionMsg_t>([](auto& m) { m.useCurrent = true; })},
        {"setRtkRefPosition", [](d_t d) { d->setRtkRefPosition(position); },
         expect<hemisphereRtkRefPositionMsg_t>([](auto& m) { m.useCurrent = false, m.position = position; })},
        {"setRtkBaseStationId", [](d_t d) { d->setRtkBaseStationId(700); },
         expect<hemisphereRtkBaseStationIdMsg_t>([](auto& m) { m.stationId = 700; })},
        {"setAntennaName", [](d_t d) { d->setAntennaName("HX-CSX601A"); },
         expect<hemisphereAntennaNameMsg_t>([](auto& m) { m.name = "HX-CSX601A"; })},
        {"setRtcm3MsgEnabled", [](d_t d) { d->setRtcm3MsgEnabled(hemisphere_family::RTCM3_1033, false); },
         expect<hemisphereRtcm3MsgsEnabledMsg_t>([](auto& m) { m.entries = {{hemisphere_family::RTCM3_1033, false}}; })},
        {"setManualAntennaSep", [](d_t d) { d->setManualAntennaSep(0.5); }, value<hemisphereManualAntennaSepMsg_t>(0.5)},
        {"setAntennaSepExactMode", [](d_t d) { d->setAntennaSepExactMode(true); }, value<hemisphereAntennaSepExactModeMsg_t>(true)},
        {"setGyroAidingMode", [](d_t d) { d->setGyroAidingMode(true); }, value<hemisphereGyroAidingModeMsg_t>(true)},
        {"setHighMultipathMode", [](d_t d) { d->setHighMultipathMode(true); }, value<hemisphereHighMultipathModeMsg_t>(true)},
        {"setMovingBaseMode", [](d_t d) { d->setMovingBaseMode(true); }, value<hemisphereMovingBaseModeMsg_t>(true)},
        {"setNegativeTiltMode", [](d_t d) { d->setNegativeTiltMode(true); }, value<hemisphereNegativeTiltModeMsg_t>(true)},
        {"setTiltAidingMode", [](d_t d) { d->setTiltAidingMode(true); }, value<hemisphereTiltAidingModeMsg_t>(true)},
        {"setRollMode", [](d_t d) { d->setRollMode(true); }, value<hemisphereRollModeMsg_t>(true)},
        {"setHeadingBias", [](d_t d) { d->setHeadingBias(-0.125); }, value<hemisphereHeadingBiasMsg_t>(-0.125)},
        {"setPitchRollBias", [](d_t d) { d->setPitchRollBias(0.25); }, value<hemispherePitchRollBiasMsg_t>(0.25)},
        {"setHeadingSmoothing", [](d_t d) { d->setHeadingSmoothing(3.0); }, value<hemisphereHeadingSmoothingMsg_t>(3.0)},
        {"setRateOfTurnSmoothing", [](d_t d) { d->setRateOfTurnSmoothing(4.0); }, value<hemisphereRateOfTurnSmoothingMsg_t>(4.0)},
        {"setPitchSmoothing", [](d_t d) { d->setPitchSmoothing(5.0); }, value<hemispherePitchSmoothingMsg_t>(5.0)},
        {"forceHeadingSearch", [](d_t d) { d->forceHeadingSearch(); }, expect<hemisphereForceHeadingSearchMsg_t>([](auto&) {})},
        {"forceTiltCalibration", [](d_t d) { d->forceTiltCalibration(); }, expect<hemisphereForceTiltCalibrationMsg_t>([](auto&) {})},
        {"setRaimSettings", [](d_t d) { d->setRaimSettings({5, 10.0, 0.0, 1.5}); },
         expect<hemisphereRaimSettingsMsg_t>([](auto& m) { m.settings = {5, 10.0, 0.0, 1.5}; })},
        {"setBaseMode", [](d_t d) { d->setBaseMode(true); }, value<hemisphereBaseModeMsg_t>(true)},
        {"setBeidouOffMode", [](d_t d) { d->setBeidouOffMode(true); }, value<hemisphereBeidouOffModeMsg_t>(true)},
        {"setCmrPlusMode", [](d_t d) { d->setCmrPlusMode(true); }, value<hemisphereCmrPlusModeMsg_t>(true)},
        {"setFixedBaseMode", [](d_t d) { d->setFixedBaseMode(true); }, value<hemisphereFixedBaseModeMsg_t>(true)},
        {"setForestMode", [](d_t d) { d->setForestMode(true); }, value<hemisphereForestModeMsg_t>(true)},
        {"setGlonassOffMode", [](d_t d) { d->setGlonassOffMode(true); }, value<hemisphereGlonassOffModeMsg_t>(true)},
        {"setGlonassRtcm3Mode", [](d_t d) { d->setGlonassRtcm3Mode(true); }, value<hemisphereGlonassRtcm3ModeMsg_t>(true)},
        {"setGpsOffMode", [](d_t d) { d->setGpsOffMode(true); }, value<hemisphereGpsOffModeMsg_t>(true)},
        {"setL1OnlyMode", [](d_t d) { d->setL1OnlyMode(true); }, value<hemisphereL1OnlyModeMsg_t>(true)},
        {"setNmeaNullFieldsMode", [](d_t d) { d->setNmeaNullFieldsMode(true); }, value<hemisphereNmeaNullFieldsModeMsg_t>(true)},
        {"setNmeaUpdateTimeMode", [](d_t d) { d->setNmeaUpdateTimeMode(true); }, value<hemisphereNmeaUpdateTimeModeMsg_t>(true)},
        {"setSbasRangingMode", [](d_t d) { d->setSbasRangingMode(true); }, value<hemisphereSbasRangingModeMsg_t>(true)},
        {"setSbasRangingNoRtkMode", [](d_t d) { d->setSbasRangingNoRtkMode(true); }, value<hemisphereSbasRangingNoRtkModeMsg_t>(true)},
        {"setSureTrackMode", [](d_t d) { d->setSureTrackMode(true); }, value<hemisphereSureTrackModeMsg_t>(true)},
        {"setTunnelMode", [](d_t d) { d->setTunnelMode(true); }, value<hemisphereTunnelModeMsg_t>(true)},
        {"setUncorrectedSatsMode", [](d_t d) { d->setUncorrectedSatsMode(true); }, value<hemisphereUncorrectedSatsModeMsg_t>(true)},
        {"setBdsOffset", [](d_t d) { d->setBdsOffset(14); }, expect<hemisphereBdsOffsetMsg_t>([](auto& m) { m.offset = 14; })},
        {"setGgaAllGnss", [](d_t d) { d->setGgaAllGnss(true); }, value<hemisphereGgaAllGnssMsg_t>(true)},
        {"setPositionPrecision", [](d_t d) { d->setPositionPrecision(9); },
         expect<hemispherePositionPrecisionMsg_t>([](auto& m) { m.precision = 9; })},
        {"selectLbandSat", [](d_t d) { d->selectLbandSat(1545.965, 1200); },
         expect<hemisphereLbandSatSelectMsg_t>([](auto& m) { m.automatic = false, m.frequency = 1545.965, m.baudRate = 1200; })},
        {"autoSelectLbandSat", [](d_t d) { d->autoSelectLbandSat(); },
         expect<hemisphereLbandSatSelectMsg_t>([](auto& m) { m.automatic = true; })},
        {"setAltitudeAidingConfig", [](d_t d) { d->setAltitudeAidingConfig(aiding); },
         expect<hemisphereAltitudeAidingConfigMsg_t>([](auto& m) { m.config = aiding; })},
        {"setSmartLinkConfig", [](d_t d) { d->setSmartLinkConfig({0.9}); },
         expect<hemisphereSmartLinkConfigMsg_t>([](auto& m) { m.config.fom = 0.9; })},
        {"setSignalGalileo", [](d_t d) { d->setSignalGalileo(true); }, value<hemisphereSignalGalileoMsg_t>(true)},
        {"setDynamicModeConfig not vector", [](d_t d) { d->setDynamicModeConfig({hemisphere_family::DYN_MODE_HIGH, false}); },
         expect<hemisphereDynamicModeConfigMsg_t>([](auto& m) { m.config = {hemisphere_family::DYN_MODE_HIGH, false}; })},
        {"resetReceiver", [](d_t d) { d->resetReceiver(hemisphere_family::RESET_ALL); },
         expect<hemisphereResetMsg_t>([](auto& m) { m.type = hemisphere_family::RESET_ALL; })},
        {"saveReceiverSettings", [](d_t d) { d->saveReceiverSettings(); }, expect<hemisphereSaveSettingsMsg_t>([](auto&) {})},
    };
    return table;
}

// The ids and first bytes of what was sent since the last clear, in order.
QList<std::uint32_t> sentIds(testSeam_t& seam)
{
    // Reads the ids from the message keys without decoding any body, so it works for a mix of
    // message types. It looks at the sent record as it stands, which is why it can also be called
    // from within a signal handler while a query is still running.
    QList<std::uint32_t> ids;
    for (const auto& s : seam.sentDeviceMessages(vectorFixture_t::portId))
        ids << s.key.type;
    return ids;
}

} // namespace

// Each test slot builds its own fixture, in some slots one for each case, so cached values and
// sent messages do not carry over from one test to the next. A failed QVERIFY or QCOMPARE returns
// from the slot at once, and several steps below depend on that to guard a pointer or an index.
class hemisphereOperationsTest : public QObject {
    Q_OBJECT
private slots:
    void eachQuerySendsItsId()
    {
        vectorFixture_t f;
        // The table rows call through this pointer without looking at it, so a proxy that could
        // not be built has to end the test here.
        QVERIFY(f.dev);
        // Runs the whole table against this one proxy. The result is a text that is empty when
        // every row matched; otherwise it becomes the failure message of the next line.
        const QString why = sentOpsFailure(f.seam, f.dev, queries());
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void eachSetterSendsItsMessage()
    {
        vectorFixture_t f;
        QVERIFY(f.dev);
        // All setters go through the same proxy one after another, so a row's expected message
        // should not depend on what an earlier row has set.
        const QString why = sentOpsFailure(f.seam, f.dev, setters());
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // Setters leave the cache alone: the receiver's report brings the value.
    void settersDoNotTouchTheCache()
    {
        // Nothing is injected into this proxy, so its values start out not valid. Any setter that
        // wrote its argument into the cache would turn one of the flags checked below to valid.
        vectorFixture_t f;
        f.dev->setElevationMask(10);
        f.dev->setBaseMode(true);
        // The flag is true on purpose: the call then also sends the heading and rate-of-turn
        // smoothings, and the last check shows that these two extra values stay out of the cache
        // as well.
        f.dev->setDynamicModeConfig({hemisphere_family::DYN_MODE_SURVEY, true});
        QVERIFY(!f.dev->elevationMaskValid() && !f.dev->baseModeValid() && !f.dev->dynamicModeConfigValid());
        QVERIFY(!f.dev->headingSmoothingValid() && !f.dev->rateOfTurnSmoothingValid());
    }

    // The queries of lists empty the list and say so before asking.
    void listQueriesClearBeforeAsking()
    {
        // The three lists are first filled by injecting messages as if the receiver had reported
        // them. Without entries to lose, the checks for empty lists would pass even if the queries
        // cleared nothing.
        vectorFixture_t f;
        hemisphereOutputAsciiMsg_t out;
        out.entries = {{"GPGGA", 1.0}};
        f.inject(out);
        hemisphereDiffConstellationsMsg_t c;
        c.entries = {{hemisphere_family::DIFF_CONST_GPS, true}};
        f.inject(c);
        hemisphereRtcm3MsgsEnabledMsg_t r;
        r.entries = {{hemisphere_family::RTCM3_1004, true}};
        f.inject(r);
        // Starts the sent record from zero, so that a count taken while the signal is emitted
        // tells only about the query under test.
        f.seam.clearSent();

        // Starts at -1, a value no count can have, so the comparison with 0 also fails when
        // outputsCleared is never emitted.
        int sentWhenCleared = -1;
        // Proxy and test object live in the same thread, so the lambda runs directly inside
        // queryAllOutputs and sees how many messages had been sent at that moment. 0 means the
        // list was emptied before the first query left; 1 or 2 would mean the clearing came too
        // late.
        connect(f.dev, &D::outputsCleared, this, [&] { sentWhenCleared = int(sentIds(f.seam).size()); });
        f.dev->queryAllOutputs();
        QCOMPARE(sentWhenCleared, 0);
        QVERIFY(f.dev->allOutputs().isEmpty());
        // The comparison is meant to fail here: two messages were sent and one is expected, so the
        // returned text has to begin with the count. The order and ids of the two are checked in
        // queryAllOutputsAsksForTextThenBinary.
        const QString why = sentMismatch(f.seam, vectorFixture_t::portId, hemisphereQueryMsg_t());
        QVERIFY2(why.startsWith("2 messages"), qPrintable(why));

        // The lambdas capture nothing, so they convert to the plain function pointers of this
        // struct. The cleared field holds the bare signature of the signal, which has to match its
        // declaration because it is looked up by text at run time.
        const struct {
            const char* name;
            void (*call)(D*);
            const char* cleared;
            bool (*empty)(const D*);
            std::uint8_t id;
        } cases[] = {
            {"queryDiffConstellations", [](D* d) { d->queryDiffConstellations(); }, "diffConstellationsCleared()",
             [](const D* d) { return d->diffConstellations().isEmpty(); }, 11},
            {"queryRtcm3Msgs", [](D* d) { d->queryRtcm3Msgs(); }, "rtcm3MsgsCleared()",
             [](const D* d) { return d->rtcm3Msgs().isEmpty(); }, 37},
        };
        for (const auto& k : cases) {
            // The leading "2" is what Qt's SIGNAL macro puts before a signature, and QSignalSpy
            // expects it. A signature that names no existing signal leaves the spy invalid with a
            // count of 0, so a misspelled entry fails at the count below.
            QSignalSpy spy(f.dev, (QByteArray("2") + k.cleared).constData());
            // The list must still hold its injected entry at this point; otherwise finding it
            // empty after the call would prove nothing.
            QVERIFY(!k.empty(f.dev));
            k.call(f.dev);
            QCOMPARE(spy.count(), 1);
            QVERIFY2(k.empty(f.dev), k.name);
            // There is no clearSent between the cases, so this check for exactly one message
            // relies on sentMismatch having taken the messages it compared earlier off the seam's
            // record.
            const QString w = sentMismatch(f.seam, vectorFixture_t::portId,
                                           withField(&hemisphereQueryMsg_t::requestedId, k.id));
            QVERIFY2(w.isEmpty(), qPrintable(QString(k.name) + ": " + w));
        }
    }

    // All outputs: the text query, then the binary one.
    void queryAllOutputsAsksForTextThenBinary()
    {
        vectorFixture_t f;
        f.seam.clearSent();
        f.dev->queryAllOutputs();
        const auto sent = f.seam.sentDeviceMessages(vectorFixture_t::portId);
        // The size is checked first because a wrong count ends the test before sent[0] and sent[1]
        // are read.
        QCOMPARE(sent.size(), 2);
        // Id 19 asks for the text outputs and id 20 for the binary ones. They equal the types of
        // the messages that carry these outputs, as setOutputsSendsTextThenBinary shows.
        QCOMPARE(int(sent[0].decode<hemisphereQueryMsg_t>().requestedId), 19);
        QCOMPARE(int(sent[1].decode<hemisphereQueryMsg_t>().requestedId), 20);
    }

    // The dynamic mode, and on a heading receiver also its two smoothings.
    void queryDynamicModeConfigPerModel()
    {
        const struct {
            const char* word;
            QList<int> ids;
        } models[] = {{eclipseWord, {103}}, {r623Word, {103}}, {v500Word, {103, 52, 53}}, {vectorWord, {103, 52, 53}}};
        for (const auto& model : models) {
            modelFixture_t f(model.word);
            QVERIFY2(f.dev, model.word);
            // Drops whatever building the proxy may have sent, so the list below holds only the
            // messages of this one query.
            f.seam.clearSent();
            f.dev->queryDynamicModeConfig();
            QList<int> ids;
            // The ids are taken from requestedId in the decoded body, since the queries share one
            // message type and their keys would not tell them apart.
            for (const auto& s : f.seam.sentDeviceMessages(modelFixture_t::portId))
                ids << int(s.decode<hemisphereQueryMsg_t>().requestedId);
            // Comparing whole lists catches a missing query, an extra one and a wrong order in a
            // single step.
            QCOMPARE(ids, model.ids);
        }
    }

    // The heading prefix's query and setter are the heading receivers'.
    void headingPrefixOperations()
    {
        modelFixture_t f(v500Word);
        // The fixture hands out the proxy as its base type, while both operations are called
        // through the heading class. qobject_cast gives null when the proxy is of another class,
        // so the check on the next line must come before any use.
        auto* heading = qobject_cast<remoteHemisphereHeadingDevice_t*>(f.dev);
        QVERIFY(heading);
        f.seam.clearSent();
        heading->queryHeadingPrefix();
        QString why = sentMismatch(f.seam, modelFixture_t::portId, withField(&hemisphereQueryMsg_t::requestedId, std::uint8_t(49)));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        heading->setHeadingPrefix(true);
        hemisphereHeadingPrefixMsg_t on;
        on.value = true;
        // As in the list test, nothing clears the record after the query above, so this relies on
        // the first sentMismatch having removed that message.
        why = sentMismatch(f.seam, modelFixture_t::portId, on);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // setOutputs sends the port's text outputs, then its binary ones, also
    // when either list is empty.
    void setOutputsSendsTextThenBinary()
    {
        // The bool in an output's name sorts it into the text or the binary message. In "mixed" a
        // binary output stands between two text ones: the text message must keep GPGGA before
        // GPZDA, and the binary message must hold block 2 alone.
        const struct {
            const char* name;
            portOutputs_t outputs;
            std::vector<hemisphereOutputAsciiMsg_t::entry_t> text;
            std::vector<hemisphereOutputBinaryMsg_t::entry_t> binary;
        } cases[] = {
            {"mixed", {{{"GPGGA", true}, 1.0}, {{"2", false}, 0.5}, {{"GPZDA", true}, 0.1}},
             {{"GPGGA", 1.0}, {"GPZDA", 0.1}}, {{2, 0.5}}},
            {"text only", {{{"GPHDT", true}, 10.0}}, {{"GPHDT", 10.0}}, {}},
            {"binary only", {{{"65537", false}, 2.0}}, {}, {{1, 2.0}}},
            {"nothing", {}, {}, {}},
        };
        for (const auto& k : cases) {
            vectorFixture_t f;
            f.seam.clearSent();
            f.dev->setOutputs(hemisphere_family::PORT_B, k.outputs);
            const auto sent = f.seam.sentDeviceMessages(vectorFixture_t::portId);
            // Two messages are required even for "nothing", where both lists are empty. The check
            // also guards the indexing that follows.
            QVERIFY2(sent.size() == 2, k.name);
            const auto text = sent[0].decode<hemisphereOutputAsciiMsg_t>();
            const auto binary = sent[1].decode<hemisphereOutputBinaryMsg_t>();
            // Pins the order by message type: 19, the text message, has to go out before 20, the
            // binary one.
            QVERIFY2(sent[0].key.type == 19 && sent[1].key.type == 20, k.name);
            QVERIFY2(text.port == hemisphere_family::PORT_B && binary.port == hemisphere_family::PORT_B, k.name);
            // Equal sizes are established before the loop, which indexes both lists with the same
            // counter.
            QCOMPARE(text.entries.size(), k.text.size());
            // Rates are compared with ==, so they must come through encoding and decoding exactly,
            // including 0.1, which has no exact binary form.
            for (std::size_t i = 0; i < k.text.size(); ++i)
                QVERIFY2(text.entries[i].name == k.text[i].name && text.entries[i].rate == k.text[i].rate, k.name);
            QCOMPARE(binary.entries.size(), k.binary.size());
            // Block ids keep only the low 16 bits of the number in the name: "65537" is 65536 + 1
            // and arrives as block 1.
            for (std::size_t i = 0; i < k.binary.size(); ++i)
                QVERIFY2(binary.entries[i].blockId == k.binary[i].blockId && binary.entries[i].rate == k.binary[i].rate, k.name);
        }
    }

    // With the vector-device flag the dynamic mode is followed by the
    // heading smoothing (52, the heading constant of the mode asked for)
    // and the rate-of-turn smoothing (53, its rate-of-turn constant); a
    // mode without presets takes DP's. The mode the receiver last reported
    // does not matter.
    void setDynamicModeConfigSendsThePresetsOfTheRequestedMode()
    {
        using C = hemisphereDynamicModeConfig_t;
        // The last case uses 7, a mode without presets of its own, and expects the same 30.0 and
        // 40.0 as DP.
        const struct {
            hemisphereDynamicMode_t mode;
            double heading;
            double rateOfTurn;
        } cases[] = {
            {hemisphere_family::DYN_MODE_DP, 30.0, 40.0},
            {hemisphere_family::DYN_MODE_SURVEY, 10.0, 20.0},
            {hemisphere_family::DYN_MODE_TRANSIT, 2.0, 10.0},
            {hemisphere_family::DYN_MODE_HIGH, 0.5, 2.0},
            {hemisphereDynamicMode_t(7), 30.0, 40.0},
        };
        // Ties the literals of the table to the named constants for one mode, so changing the
        // Survey presets in the message header fails here directly.
        QCOMPARE(C::vectorAttHTauSurvey, 10.0);
        QCOMPARE(C::vectorAttHrTauSurvey, 20.0);
        for (const auto& k : cases) {
            vectorFixture_t f;
            hemisphereDynamicModeConfigMsg_t reported;
            // The reported mode differs from the requested one in every case: DP when HIGH is
            // asked for, HIGH otherwise. For Survey, a proxy that used the reported mode would
            // send 0.5 and 2.0 where 10.0 and 20.0 are expected.
            reported.config.mode = k.mode == hemisphere_family::DYN_MODE_HIGH ? hemisphere_family::DYN_MODE_DP : hemisphere_family::DYN_MODE_HIGH;
            f.inject(reported);
            // Clears the record after the injected report, so the three messages counted below
            // come from the setter alone.
            f.seam.clearSent();
            f.dev->setDynamicModeConfig({k.mode, true});
            const auto sent = f.seam.sentDeviceMessages(vectorFixture_t::portId);
            QCOMPARE(sent.size(), 3);
            QCOMPARE(sent[0].key.type, 103u);
            // The mode is sent as requested even when it has no presets: 7 stays 7 in this
            // message, and only the two smoothings fall back to the values of DP.
            QCOMPARE(int(sent[0].decode<hemisphereDynamicModeConfigMsg_t>().config.mode), int(k.mode));
            QVERIFY(sent[0].decode<hemisphereDynamicModeConfigMsg_t>().config.isVectorDevice);
            QCOMPARE(sent[1].key.type, 52u);
            // QCOMPARE allows a tiny relative difference between doubles. The presets of different
            // modes lie much further apart, so a value taken from the wrong mode still fails.
            QCOMPARE(sent[1].decode<hemisphereHeadingSmoothingMsg_t>().value, k.heading);
            QCOMPARE(sent[2].key.type, 53u);
            QCOMPARE(sent[2].decode<hemisphereRateOfTurnSmoothingMsg_t>().value, k.rateOfTurn);
        }
    }
};

} // namespace operations_cases

using operations_cases::hemisphereOperationsTest;

// The macro is given the bare class name, which the using declaration above makes visible outside
// operations_cases. The .moc include has to follow the class, because moc's code for a Q_OBJECT
// class defined in a .cpp file needs the full definition before it.
SUITE_QTEST_CLASS(hemisphereOperationsTest)
#include "operationsTest.moc"
