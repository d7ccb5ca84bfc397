// The proxy's dispatch of the driver's messages, one row per message: the
// golden bytes of the driver end go in; the item, its valid bit and the
// update signal with its arguments come out. Then the ignored ids, a
// truncated message, the rate list and the in-use correction satellite.

#include "qtest_group.h"

#include "../../common/tests/support/goldenMessages.h"
#include "proxyFixture.h"

#include "vorn-common-qt/strings.h"

#include <vorn-wire/ids.h>
#include <vorn-wire/server_protocol.h>

#include <functional>

namespace dispatch_cases {

using namespace vorn_common_qt;
using dev_t_ = remoteMisketDevice_t;

namespace {

using args_t = signalArgs_t;
using row_t = dispatchRowOf<dev_t_>;

// Tests the proxy by injecting driver messages into a fixture and comparing the device's getters,
// valid bits and signals with the expected values. The table from rows() covers the plain case,
// one message and one signal per row, and a single slot walks through it with the bytes that
// goldenBytes() loads. The remaining slots inject by hand what a row cannot express: sequences of
// messages, ignored or malformed ones, and state that depends on several reports. They each build
// their own proxyFixture_t, so nothing cached passes from one slot to another.
std::vector<std::uint8_t> goldenBytes(unsigned id, const std::string& name)
{
    // Ties the shared loader to this device's directory, so that callers give only the message id
    // and the case name.
    return goldenBytesIn(MISKET_GOLDEN_DIR, id, name);
}

// A row holds the message id, the golden case, the signal's signature, the getter of the valid bit
// and a check on the device and the signal's arguments. The getter is nullptr where the row tests
// no valid bit, as for cleared lists or values kept per port. The signature is text that Qt
// compares by type name, so an alias such as endian::u32_t has to be spelled as the signal
// declares it.
const std::vector<row_t>& rows()
{
    // One row watches one signal, so a message that emits two has two rows with the same golden
    // case: 3 "user" sends both the mode and the angle, 22 "starfire" both the enabled flag and
    // the source. Ids 26 and 79 appear twice for another reason: their two cases lead to different
    // signals. Where nothing is cached, as for 36, 66 and 81, the check reads the arguments alone.
    static const std::vector<row_t> table = {
        {2, "com2", "activePortUpdated(vorn_common_qt::misketPort_t)", &dev_t_::activePortValid,
         [](const dev_t_& d, const args_t& a) { return d.activePort() == 1 && arg<misketPort_t>(a, 0) == 1; }},
        {3, "user", "antennaAlignmentModeUpdated(vorn_common_qt::misketAntennaAlignmentMode_t)", &dev_t_::antennaAlignmentValid,
         [](const dev_t_& d, const args_t& a) { return d.antennaAlignmentMode() == 2 && arg<misketAntennaAlignmentMode_t>(a, 0) == 2 && d.antennaAlignmentUserAngle() != 0; }},
        {3, "user", "antennaAlignmentUserAngleUpdated(endian::f32_t)", &dev_t_::antennaAlignmentValid,
         [](const dev_t_& d, const args_t& a) { return arg<float>(a, 0) == d.antennaAlignmentUserAngle(); }},
        {4, "named", "antennaDualModeUpdated(vorn_common_qt::misketAntennaDualMode_t)", &dev_t_::antennaDualModeValid,
         [](const dev_t_& d, const args_t& a) { return !d.antennaDualMode().mode.empty() && arg<misketAntennaDualMode_t>(a, 0).mode == d.antennaDualMode().mode; }},
        {5, "two", "antennaHeightsUpdated()", &dev_t_::antennaHeightValid,
         [](const dev_t_& d, const args_t&) { return d.antennaHeight(false).height != d.antennaHeight(true).height; }},
        {6, "two", "antennaInfosUpdated()", &dev_t_::antennaInfoValid,
         [](const dev_t_& d, const args_t&) { return d.antennaInfo(false).name == "ANT-A" && d.antennaInfo(true).setupId == 4294967295u; }},
        {7, "one", "antennaNameAdded(QString)", &dev_t_::antennaListValid,
         [](const dev_t_& d, const args_t& a) { return d.antennaList() == QStringList{arg<QString>(a, 0)}; }},
        {8, "empty", "antennaListReset()", nullptr, [](const dev_t_& d, const args_t&) { return d.antennaList().isEmpty(); }},
        {9, "named", "antennaRemoteUpdated(vorn_common_qt::misketAntennaRemote_t)", &dev_t_::antennaRemoteValid,
         [](const dev_t_& d, const args_t& a) { return d.antennaRemote().name == "RX-ANT" && arg<misketAntennaRemote_t>(a, 0).name == "RX-ANT"; }},
        {10, "on", "autoScheduleDtmUpdated(bool)", &dev_t_::autoScheduleDtmValid,
         [](const dev_t_& d, const args_t& a) { return d.autoScheduleDtmEnabled() && arg<bool>(a, 0); }},
        {12, "default", "baseNameUpdated(std::string)", &dev_t_::baseNameValid,
         [](const dev_t_& d, const args_t& a) { return arg<std::string>(a, 0) == d.baseName(); }},
        {13, "sample", "basePositionUpdated(vorn_common_qt::misketBasePosition_t)", &dev_t_::basePositionValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketBasePosition_t>(a, 0).height == d.basePosition().height && d.basePosition().latitude != 0; }},
        {14, "sample", "bluetoothAddressUpdated(std::string)", &dev_t_::bluetoothAddressValid,
         [](const dev_t_& d, const args_t& a) { return !d.bluetoothAddress().empty() && arg<std::string>(a, 0) == d.bluetoothAddress(); }},
        {16, "sample", "bluetoothPinUpdated(std::string)", &dev_t_::bluetoothPinValid,
         [](const dev_t_& d, const args_t& a) { return !d.bluetoothPin().empty() && arg<std::string>(a, 0) == d.bluetoothPin(); }},
        {17, "on", "bluetoothEnabledUpdated(bool)", &dev_t_::bluetoothEnabledValid,
         [](const dev_t_& d, const args_t& a) { return d.bluetoothEnabled() && arg<bool>(a, 0); }},
        {21, "sample", "wqlAlmanacInfoUpdated()", &dev_t_::wqlAlmanacInfoValid,
         [](const dev_t_& d, const args_t&) { return d.wqlAlmanacInfo().updated != 0; }},
        {22, "starfire", "correctionEnabledUpdated(vorn_common_qt::misketCorrectionType_t,bool)", &dev_t_::starfireSourceValid,
         [](const dev_t_& d, const args_t& a) { bool on = false; return d.getCorrectionEnabled(misketCorrectionType_t::starfire, on) && on && arg<misketCorrectionType_t>(a, 0) == misketCorrectionType_t::starfire && arg<bool>(a, 1); }},
        {22, "starfire", "starfireSourceUpdated(vorn_common_qt::misketStarfireSource_t)", &dev_t_::starfireSourceValid,
         [](const dev_t_& d, const args_t& a) { return d.starfireSource() == 1 && arg<misketStarfireSource_t>(a, 0) == 1; }},
        {23, "sample", "correctionMaxAgeUpdated(vorn_common_qt::misketCorrectionType_t,endian::u32_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { unsigned age = 0; return d.getCorrectionMaxAge(misketCorrectionType_t(1), age) && age == 60 && arg<unsigned>(a, 1) == 60; }},
        {24, "net2", "netPriorityUpdated(vorn_common_qt::misketNetPriority_t)", &dev_t_::netPriorityValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketNetPriority_t>(a, 0) == d.netPriority(); }},
        {25, "one", "correctionSatsUpdated()", nullptr,
         [](const dev_t_& d, const args_t&) { return d.correctionSats().size() == 1 && d.correctionSats().contains(643); }},
        {26, "manual", "correctionSatSelected(endian::s32_t)", &dev_t_::correctionSatSelectionValid,
         [](const dev_t_& d, const args_t& a) { return !d.correctionSatSelectionIsAuto() && d.correctionSatSelected() == -5 && arg<int>(a, 0) == -5; }},
        {26, "auto", "correctionSatAutoSelected()", &dev_t_::correctionSatSelectionValid,
         [](const dev_t_& d, const args_t&) { return d.correctionSatSelectionIsAuto(); }},
        {27, "one", "correctionSatStatsUpdated()", nullptr,
         [](const dev_t_& d, const args_t&) { return d.correctionSatStats().contains(609) && !d.correctionSatInUseValid(); }},
        {28, "secondary", "correctionSelectionUpdated(vorn_common_qt::misketCorrectionSelection_t)", &dev_t_::correctionSelectionValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketCorrectionSelection_t>(a, 0) == d.correctionSelection(); }},
        {29, "user", "datumConfigUpdated(vorn_common_qt::misketDatumConfig_t)", &dev_t_::datumConfigValid,
         [](const dev_t_& d, const args_t& a) { return d.datumConfig().userDatum && arg<misketDatumConfig_t>(a, 0).rotationRateScale == d.datumConfig().rotationRateScale; }},
        {30, "base", "diffConfigUpdated(vorn_common_qt::misketDiffConfig_t)", &dev_t_::diffConfigValid,
         [](const dev_t_& d, const args_t& a) { const auto c = arg<misketDiffConfig_t>(a, 0); return c.siteId == 1023 && c.baseDynamic && c.baseOutputPort == 1 && c.autoSchedule && d.diffConfig().mode == 5; }},
        {31, "per_solution", "dynamicConfigUpdated(vorn_common_qt::misketDynamicConfig_t)", &dev_t_::dynamicConfigValid,
         [](const dev_t_& d, const args_t& a) { return d.dynamicConfig().userSpecified && arg<misketDynamicConfig_t>(a, 0).rtgDynamics == 1 && d.dynamicConfig().velocitySmoothing; }},
        {32, "default", "elevationMaskUpdated(endian::f64_t)", &dev_t_::elevationMaskValid,
         [](const dev_t_& d, const args_t& a) { return d.elevationMask() == 7.0 && arg<double>(a, 0) == 7.0; }},
        {33, "static", "ethernetConfigUpdated(bool,vorn_common_qt::ethernetConfig_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { const auto* c = d.ethernetConfig(misketEthernetConfigSource_t::wifi); return c && c->gateway == 3232235777u && !d.ethernetConfigDhcp(misketEthernetConfigSource_t::wifi) && !arg<bool>(a, 0) && arg<ethernetConfig_t>(a, 1).dns1 == 134744072u; }},
        {34, "sample", "vcomConfigUpdated(vorn_common_qt::misketPort_t,vorn_common_qt::misketVcomConfig_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { const auto* c = d.vcomConfig(misketPort_t(8)); return c && c->localPort == 5017 && arg<misketPort_t>(a, 0) == 8 && arg<misketVcomConfig_t>(a, 1).remotePort == 2101; }},
        {35, "sample", "extendedNavInfoUpdated()", &dev_t_::extendedNavInfoValid,
         [](const dev_t_& d, const args_t&) { return d.extendedNavInfo().gpsWeek == 2290 && d.extendedNavInfo().dgpsStationId == 1023 && d.extendedNavInfo().velocityEast == -1.0; }},
        {36, "two", "firmwareUpdateProgress(QList<vorn_common_qt::misketFirmwareUpdateProgress_t>)", nullptr,
         [](const dev_t_&, const args_t& a) { const auto l = arg<QList<misketFirmwareUpdateProgress_t>>(a, 0); return l.size() == 2 && l[1].component == 16 && l[1].status == 3; }},
        {38, "sample", "firmwareVersionUpdated(std::string,std::string)", nullptr,
         [](const dev_t_& d, const args_t& a) { return d.firmwareVersions().value("NAV") == "2.1.15b3" && arg<std::string>(a, 1) == "2.1.15b3"; }},
        {39, "egm2008", "geoidalModelUpdated(vorn_common_qt::misketGeoidalModel_t)", &dev_t_::geoidalModelValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketGeoidalModel_t>(a, 0) == d.geoidalModel(); }},
        {40, "two", "geofenceUpdated(vorn_common_qt::remoteMisketDevice_t::geofence_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { return d.geofence().size() == 2 && d.geofence()[0].radius == 100 && arg<dev_t_::geofence_t>(a, 0).size() == 2; }},
        {41, "sample", "ggaModeUpdated()", &dev_t_::ggaModeValid,
         [](const dev_t_& d, const args_t&) { return d.ggaMode() == 0 && d.ggaQuality() == 2; }},
        {42, "off", "greetingUpdated(bool)", &dev_t_::greetingValid,
         [](const dev_t_& d, const args_t& a) { return !d.greetingEnabled() && !arg<bool>(a, 0); }},
        {46, "on", "mbrtkExtrapolateUpdated(bool)", &dev_t_::mbrtkExtrapolateValid,
         [](const dev_t_& d, const args_t& a) { return d.mbrtkExtrapolate() && arg<bool>(a, 0); }},
        {47, "fixed", "mbrtkFixBaselineUpdated(vorn_common_qt::misketMbrtkFixBaseline_t)", &dev_t_::mbrtkFixBaselineValid,
         [](const dev_t_& d, const args_t& a) { return d.mbrtkFixBaseline().baselineLength == 1.5 && arg<misketMbrtkFixBaseline_t>(a, 0).baselineTolerance == 0.05; }},
        {48, "limited", "mbrtkInclineUpdated(vorn_common_qt::misketMbrtkIncline_t)", &dev_t_::mbrtkInclineValid,
         [](const dev_t_& d, const args_t& a) { return d.mbrtkIncline().maxIncline == 30.0 && arg<misketMbrtkIncline_t>(a, 0).limitIncline; }},
        {49, "two", "measUseUpdated(measUse_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { bool on = false; return d.getMeasUse("GPSL1CA", on) && on && arg<measUse_t>(a, 0).size() == 2; }},
        {50, "hz20", "monitorRateUpdated(uint)", &dev_t_::monitorRateValid,
         [](const dev_t_& d, const args_t& a) { return d.monitorRate() == 20 && arg<uint>(a, 0) == 20; }},
        {51, "v4_10", "nmeaStandardUpdated()", &dev_t_::nmeaStandardValid,
         [](const dev_t_& d, const args_t&) { return d.nmeaStandard() != 0; }},
        {53, "sample", "ntripActivityUpdated(vorn_common_qt::misketNtripActivity_t)", &dev_t_::ntripActivityValid,
         [](const dev_t_& d, const args_t& a) { return d.ntripActivity().message == "rx 1024 bytes" && arg<misketNtripActivity_t>(a, 0).time == 1700000001.0; }},
        {55, "sample", "ntripConfigUpdated(vorn_common_qt::misketNtripConfig_t)", &dev_t_::ntripConfigValid,
         [](const dev_t_& d, const args_t& a) { return d.ntripConfig().port == 2101 && d.ntripConfig().password == "pw" && arg<misketNtripConfig_t>(a, 0).host == "caster.example"; }},
        {56, "sample", "ntripStateUpdated(vorn_common_qt::misketNtripState_t)", &dev_t_::ntripStateValid,
         [](const dev_t_& d, const args_t& a) { return d.ntripState().message == "Connected" && arg<misketNtripState_t>(a, 0).mode == 1; }},
        {57, "full", "ntripStreamUpdated(vorn_common_qt::misketNtripStream_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { const auto* s = d.ntripStream("MP2"); return s && s->bitrate == 9600 && s->misc == "x" && arg<misketNtripStream_t>(a, 0).country == "DEU"; }},
        {58, "empty", "ntripStreamsCleared()", nullptr, [](const dev_t_& d, const args_t&) { return d.ntripStreams().isEmpty(); }},
        {59, "mixed", "outputConfigUpdated(vorn_common_qt::misketPort_t,std::string,vorn_common_qt::misketMessageOutput_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { auto& m = const_cast<dev_t_&>(d); const auto* o = m.messageOutput(misket_com1, "RMC"); return o && o->interval == 0.2 && arg<std::string>(a, 1) == "GGA"; }, 3},
        {61, "default", "pdopLimitUpdated(endian::f64_t)", &dev_t_::pdopLimitValid,
         [](const dev_t_& d, const args_t& a) { return d.pdopLimit() == 10.0 && arg<double>(a, 0) == 10.0; }},
        {62, "default", "ppsConfigUpdated(vorn_common_qt::misketPpsConfig_t)", &dev_t_::ppsConfigValid,
         [](const dev_t_& d, const args_t& a) { return d.ppsConfig().width == 1000000 && arg<misketPpsConfig_t>(a, 0).interval == 1000; }},
        {63, "sample", "productInfoUpdated(std::string,std::string)", &dev_t_::productInfoValid,
         [](const dev_t_& d, const args_t& a) { return d.modelName() == "SF-9000" && d.serialNumber() == "123456" && arg<std::string>(a, 1) == "123456"; }},
        {64, "use", "activeProfileUpdated(std::string)", &dev_t_::activeProfileValid,
         [](const dev_t_& d, const args_t& a) { return !d.activeProfile().empty() && arg<std::string>(a, 0) == d.activeProfile(); }},
        {65, "sample", "profileUpdated(std::string,endian::u32_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { return d.profiles().value("field") == 1700000000u && arg<unsigned>(a, 1) == 1700000000u; }},
        {66, "result", "profileDumpDone(std::string,bool,std::string)", nullptr,
         [](const dev_t_&, const args_t& a) { return arg<bool>(a, 1) && arg<std::string>(a, 2) == "done"; }},
        {67, "on", "rapidRecoveryConfigUpdated()", &dev_t_::rapidRecoveryConfigValid,
         [](const dev_t_& d, const args_t&) { return d.rapidRecoveryConfig().enabled && d.rapidRecoveryConfig().fom == 10; }},
        {69, "rtcm23", "rtcmVersionUpdated(vorn_common_qt::misketRtcmVersion_t)", &dev_t_::rtcmVersionValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketRtcmVersion_t>(a, 0) == d.rtcmVersion(); }},
        {70, "both", "rtgUseModeUpdated(vorn_common_qt::misketRtgUseMode_t)", &dev_t_::rtgUseModeValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketRtgUseMode_t>(a, 0) == d.rtgUseMode(); }},
        {71, "auto", "rtkGlonassConfigUpdated()", &dev_t_::rtkGlonassConfigValid,
         [](const dev_t_& d, const args_t&) { return d.rtkGlonassConfig().state == 2 && d.rtkGlonassConfig().type == 4; }},
        {72, "float_mode", "rtkFixModeUpdated(vorn_common_qt::misketRtkFixMode_t)", &dev_t_::rtkFixModeValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketRtkFixMode_t>(a, 0) == d.rtkFixMode(); }},
        {73, "default", "rtkFloatTimeoutUpdated(endian::u32_t)", &dev_t_::rtkFloatTimeoutValid,
         [](const dev_t_& d, const args_t& a) { return d.rtkFloatTimeout() == 300 && arg<unsigned>(a, 0) == 300; }},
        {74, "on", "rtkL1Updated(bool)", &dev_t_::rtkL1Valid, [](const dev_t_& d, const args_t& a) { return d.rtkL1() && arg<bool>(a, 0); }},
        {75, "default", "rtkMaxAgeUpdated(endian::u32_t)", &dev_t_::rtkMaxAgeValid,
         [](const dev_t_& d, const args_t& a) { return d.rtkMaxAge() == 15 && arg<unsigned>(a, 0) == 15; }},
        {76, "urban", "rtkMultipathModeUpdated(vorn_common_qt::misketMultipathMode_t)", &dev_t_::rtkMultipathModeValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketMultipathMode_t>(a, 0) == d.rtkMultipathMode(); }},
        {77, "on", "rtkXUpdated(bool)", &dev_t_::rtkXValid, [](const dev_t_& d, const args_t& a) { return d.rtkX() && arg<bool>(a, 0); }},
        {78, "off", "sbasGeofenceUpdated(bool)", &dev_t_::sbasGeofenceValid,
         [](const dev_t_& d, const args_t& a) { return !d.sbasGeofence() && !arg<bool>(a, 0); }},
        {79, "four", "sbasPrnsUpdated(sbasPrns_t)", &dev_t_::sbasPrnsValid,
         [](const dev_t_& d, const args_t& a) { return !d.sbasPrnsAutoMode() && d.sbasPrns().size() == 4 && arg<sbasPrns_t>(a, 0) == d.sbasPrns(); }},
        {79, "automatic", "sbasPrnsAutoModeSet()", &dev_t_::sbasPrnsValid,
         [](const dev_t_& d, const args_t&) { return d.sbasPrnsAutoMode() && d.sbasPrns().isEmpty(); }},
        {81, "sample", "selfSurveyStatusUpdated(vorn_common_qt::misketSelfSurveyStatus_t)", nullptr,
         [](const dev_t_&, const args_t& a) { const auto s = arg<misketSelfSurveyStatus_t>(a, 0); return s.samples == 600 && s.duration == 3600 && s.elapsed == 60; }},
        {82, "sample", "serialRs232ModeUpdated(vorn_common_qt::misketPort_t,bool)", nullptr,
         [](const dev_t_& d, const args_t& a) { return d.serialRs232Modes().size() == 1 && d.serialRs232Mode(arg<misketPort_t>(a, 0)) == arg<bool>(a, 1); }},
        {83, "sample", "serialConfigUpdated(vorn_common_qt::misketPort_t,vorn_common_qt::misketSerialPortConfig_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { const auto* c = d.serialConfig(arg<misketPort_t>(a, 0)); return c && c->baud == arg<misketSerialPortConfig_t>(a, 1).baud && c->baud > 0; }},
        {84, "ready", "starfireAlmStatusUpdated()", &dev_t_::starfireAlmStatusValid, [](const dev_t_& d, const args_t&) { return d.newStarfireAlmReady(); }},
        {85, "auto", "starfireAlmSwitchPolicyUpdated()", &dev_t_::starfireAlmSwitchPolicyValid,
         [](const dev_t_& d, const args_t&) { return d.starfireAlmSwitchPolicy().autoHours == 23 && d.starfireAlmSwitchPolicy().autoMinutes == 59; }},
        {88, "on", "useSolidEarthTideUpdated(bool)", &dev_t_::useSolidEarthTideValid,
         [](const dev_t_& d, const args_t& a) { return d.useSolidEarthTide() && arg<bool>(a, 0); }},
        {89, "gl", "talkerIdModeUpdated(vorn_common_qt::misketTalkerIdMode_t)", &dev_t_::talkerIdModeValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketTalkerIdMode_t>(a, 0) == d.talkerIdMode(); }},
        {90, "sample", "portTxRxInfoUpdated()", nullptr,
         [](const dev_t_& d, const args_t&) { const auto* p = d.portTxRxInfo(misketPort_t(3)); return p && p->txValid && p->rxValid && p->txPercent == 4.5f && p->rxPercent == 0.75f && !d.portTxRxInfo(misket_no_port); }},
        {91, "drive", "usbModeUpdated(vorn_common_qt::misketUsbMode_t)", &dev_t_::usbModeValid,
         [](const dev_t_& d, const args_t& a) { return arg<misketUsbMode_t>(a, 0) == d.usbMode(); }},
        {93, "define", "userCorrectionSatUpdated()", &dev_t_::userCorrectionSatValid,
         [](const dev_t_& d, const args_t&) { return d.userCorrectionSatDefined() && d.userCorrectionSatId() == 98 && d.userCorrectionSatFrequency() == 1545.5f; }},
        {94, "height", "verticalConfigUpdated(vorn_common_qt::misketVerticalConfig_t)", &dev_t_::verticalConfigValid,
         [](const dev_t_& d, const args_t& a) { return d.verticalConfig().height2d == 12.5 && arg<misketVerticalConfig_t>(a, 0).use2dHeight; }},
        {95, "on", "webControlUpdated()", &dev_t_::webControlValid, [](const dev_t_& d, const args_t&) { return d.webUiEnabled(); }},
        {97, "sample", "webUiUploadStateUpdated()", nullptr, [](const dev_t_& d, const args_t&) { return !d.webUiUploadDescription().empty(); }},
        {98, "half", "webUiUploadPercentUpdated(double)", nullptr,
         [](const dev_t_& d, const args_t& a) { return d.webUiUploadPercent() == 0.5 && arg<double>(a, 0) == 0.5; }},
        {99, "connect", "wiFiClientUpdated()", nullptr, [](const dev_t_&, const args_t&) { return true; }},
        {100, "sample", "wiFiAccessPointAdded(QString,vorn_common_qt::misketWiFiClientAp_t)", nullptr,
         [](const dev_t_& d, const args_t& a) { const auto* ap = d.misketWiFiClientAp("net"); return ap && ap->rssPercent == -40 && ap->channel == 11 && arg<QString>(a, 0) == "net"; }},
        {101, "empty", "wiFiAccesPointListReset()", nullptr, [](const dev_t_& d, const args_t&) { return d.wiFiClientAps().isEmpty(); }},
        {102, "up", "wiFiClientStatusUpdated(bool,std::string)", &dev_t_::wiFiClientStatusValid,
         [](const dev_t_& d, const args_t& a) { return d.wiFiClientConnected() && d.wiFiClientConnectedSsid() == "net" && arg<std::string>(a, 1) == "net"; }},
        {103, "sample", "wiFiControlUpdated(vorn_common_qt::misketWiFiState_t,vorn_common_qt::misketWiFiRole_t,double)", &dev_t_::wiFiControlValid,
         [](const dev_t_& d, const args_t& a) { return d.wiFiBand() == 5.0 && d.wiFiRole() == 1 && arg<double>(a, 2) == 5.0; }},
        {104, "wpa2", "wiFiPasskeyUpdated(vorn_common_qt::misketWiFiSecurity_t,std::string)", &dev_t_::wiFiPasskeyValid,
         [](const dev_t_& d, const args_t& a) { return d.wiFiSecurity() == 2 && d.wiFiSecurityPasskey() == "secret" && arg<std::string>(a, 1) == "secret"; }},
        {105, "sample", "wiFiVersionUpdated(std::string)", &dev_t_::wiFiVersionValid,
         [](const dev_t_& d, const args_t& a) { return !d.wiFiVersion().empty() && arg<std::string>(a, 0) == d.wiFiVersion(); }},
        {106, "sample", "wrappedCorrOutputUpdated()", &dev_t_::wrappedCorrOutputValid,
         [](const dev_t_& d, const args_t&) { return d.wrappedCorrOutputEnabled() == true || d.wrappedCorrOutputPort() != 0; }},
    };
    // The table is a function-local static, built on the first call, so the reference and the rows
    // behind it last until the program ends.
    return table;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a test
// itself but supplies the rows for the slot it is named after.
class dispatchTest : public QObject {
    Q_OBJECT
private slots:
    // Sends the golden message of each row and has the shared helper judge the outcome, so a new
    // message normally needs just a new row.
    void eachMessageSetsItemBitAndSignal()
    {
        // A plain loop and not a _data slot: QVERIFY2 returns at the first failing row, and the
        // rows after it are not run.
        for (const auto& r : rows()) {
            // Sending is left to a callback that is handed the fixture, because a spy on the
            // signal has to exist before the message goes in. Capturing r by reference works since
            // the rows live in the static table.
            const QString failure = dispatchRowFailure<proxyFixture_t>(
                r, r.signal, [&r](proxyFixture_t& f) { f.inject(r.id, goldenBytes(r.id, r.goldenCase)); });
            // An empty string means that the row passed; otherwise the text becomes the failure
            // message.
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

    // A slot running in the signal already sees the new value as valid.
    void valueIsStoredBeforeTheSignal()
    {
        // The fixture is new, so pdopLimitValid() can become true only through the message
        // injected below.
        proxyFixture_t f;
        // Starts as false and is set only by the slot, so the test also fails if the signal never
        // comes.
        bool seen = false;
        // With sender and receiver in the same thread the lambda runs inside the emit. It
        // therefore reads the device at the very moment an application's slot would, before
        // inject() returns.
        connect(f.dev, &remoteMisketDevice_t::pdopLimitUpdated, this,
                [&] { seen = f.dev->pdopLimitValid() && f.dev->pdopLimit() == 10.0; });
        // The case "default" carries the limit 10.0, the value the lambda compares with.
        f.inject(61, goldenBytes(61, "default"));
        QVERIFY(seen);
    }

    // Two kinds of input must leave the cache alone: ids that the proxy does not handle, and
    // payloads too short for their message.
    void ignoredAndBrokenMessages()
    {
        proxyFixture_t f;
        // Despite its name this spy watches one signal, activePortUpdated, as a sample for the
        // ignored ids.
        QSignalSpy any(f.dev, &remoteMisketDevice_t::activePortUpdated);
        // Belongs to the last part, where message 10 arrives without a payload.
        QSignalSpy dtm(f.dev, &remoteMisketDevice_t::autoScheduleDtmUpdated);
        // None of these ids has a row in the table above: 0 and 1 lie before its first id, 107 and
        // 200 after its last one, the others in gaps between. The twelve bytes make sure that a
        // wrongly dispatched message would have something to decode.
        for (unsigned id : {0u, 1u, 15u, 37u, 54u, 60u, 68u, 80u, 86u, 92u, 96u, 107u, 200u})
            f.inject(id, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        QCOMPARE(any.count(), 0);
        // Checked besides the signal, since a value could also be stored silently.
        QVERIFY(!f.dev->activePortValid());
        // The list of a device that has reported nothing, the same as for an unconfigured COM1 in
        // validNavigationRates().
        QCOMPARE(f.dev->validNavRates(), (std::vector<unsigned>{1, 2}));

        // Truncated: dropped whole with a warning, nothing stored.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed device message 30"));
        // Seven bytes are too few for this message. The expected warning is announced beforehand
        // because Qt Test matches messages as they are printed, and it fails the test if the
        // warning does not appear.
        f.inject(30, {5, 0xff, 3, 0, 0, 1, 1});
        // The valid bit stays false although the first fields could have been read: a message is
        // cached whole or not at all.
        QVERIFY(!f.dev->diffConfigValid());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed device message 10"));
        // Without a single byte there is no flag to read, and this counts as malformed and not as
        // "off".
        f.inject(10, {});
        QCOMPARE(dtm.count(), 0);
        // A wrong default of "off" would have set this bit, so the check tells the two outcomes
        // apart.
        QVERIFY(!f.dev->autoScheduleDtmValid());
    }

    // All blocks share one fixture, so their order matters. A spy counts only from its creation,
    // and the checks that something is still not valid hold only while no earlier block has sent
    // the message that sets it.
    void dispatchEdgeCases()
    {
        proxyFixture_t f;
        // The same antenna name twice after one list start is kept once.
        QSignalSpy added(f.dev, &remoteMisketDevice_t::antennaNameAdded);
        // Starts a new antenna list, to which the messages 7 below add their names.
        f.inject(8, {});
        // The start alone does not make the list valid; as the table's row for message 7 shows,
        // the first name does.
        QVERIFY(!f.dev->antennaListValid());
        f.inject(7, goldenBytes(7, "one"));
        // The same bytes again, to produce the duplicate.
        f.inject(7, goldenBytes(7, "one"));
        // The repeated name is dropped before the signal, so slots that fill a list of their own
        // get no double entry either.
        QCOMPARE(added.count(), 1);
        QCOMPARE(f.dev->antennaList().size(), 1);

        // Mode 1 keeps the earlier user angle and signals the mode only.
        f.inject(3, goldenBytes(3, "user"));
        // Remembered from the "user" case, whose angle is not 0 according to the table; a reset to
        // 0 would therefore show up below.
        const float angle = f.dev->antennaAlignmentUserAngle();
        // Created after the first message, which does signal an angle, so that only the second one
        // is counted.
        QSignalSpy angles(f.dev, &remoteMisketDevice_t::antennaAlignmentUserAngleUpdated);
        f.inject(3, goldenBytes(3, "lat"));
        QCOMPARE(angles.count(), 0);
        // The message with mode 1 must not overwrite the angle, even though mode and angle belong
        // to the same report.
        QCOMPARE(f.dev->antennaAlignmentUserAngle(), angle);

        // A correction type other than 2 leaves the StarFire source alone.
        QSignalSpy source(f.dev, &remoteMisketDevice_t::starfireSourceUpdated);
        // The case "sbas" reports a different correction type through the same message that
        // carries the StarFire source.
        f.inject(22, goldenBytes(22, "sbas"));
        QCOMPARE(source.count(), 0);
        // Holds because this fixture has not been sent the "starfire" case.
        QVERIFY(!f.dev->starfireSourceValid());

        // RTK maximum age 2.9 is cached as 2.
        misketRtkMaxAgeMsg_t age;
        // A value just below 3 tells truncation from rounding: rounding would give 3, cutting off
        // the fraction gives 2.
        age.maxAge = 2.9;
        // This form of inject() takes the message as a struct, which allows values that the golden
        // files do not offer.
        f.inject(age);
        QCOMPARE(f.dev->rtkMaxAge(), 2u);

        // Profile actions other than 5 change nothing.
        QSignalSpy profile(f.dev, &remoteMisketDevice_t::activeProfileUpdated);
        // The message carries a profile name here too, but with another action, so the name must
        // not become the active profile.
        f.inject(64, goldenBytes(64, "save_as"));
        QCOMPARE(profile.count(), 0);
        // Neither signal nor valid bit: the handler returns before it touches the item.
        QVERIFY(!f.dev->activeProfileValid());

        // Deleting the user satellite keeps its id and frequency.
        f.inject(93, goldenBytes(93, "define"));
        // Only the pair of messages shows the effect, since the deletion has to meet values that
        // are already stored.
        f.inject(93, goldenBytes(93, "delete"));
        // Valid means that the driver has reported on the satellite, not that one exists; after a
        // deletion the report is valid and says "not defined".
        QVERIFY(f.dev->userCorrectionSatValid() && !f.dev->userCorrectionSatDefined());
        // 98 is the id from the "define" case, still readable after the deletion.
        QCOMPARE(f.dev->userCorrectionSatId(), 98);

        // An empty output list for a port creates the port's map, no signal.
        QSignalSpy outputs(f.dev, &remoteMisketDevice_t::outputConfigUpdated);
        // COM4 has not been mentioned to this fixture before, so its map can only come from this
        // message.
        f.inject(59, goldenBytes(59, "empty"));
        // The signal is sent per entry, and there is none.
        QCOMPARE(outputs.count(), 0);
        // The pointer is tested first, because a null one would mean that the port has no map; a
        // known port without outputs gives a map that is empty.
        QVERIFY(f.dev->portOutputs(misket_com4) && f.dev->portOutputs(misket_com4)->isEmpty());
        // Looking up a message in the empty map gives a null pointer and must not add an entry.
        QVERIFY(!f.dev->messageOutput(misket_com4, "GGA"));

        // NTRIP auto-connect: points only while enabled.
        misketNtripAutoConnectMsg_t ac;
        // Message 52 has no row in the table, so this block is where auto-connect is tested.
        ac.enabled = true;
        ac.points = {"A", "B"};
        // Fills the item with two points, so that the next message has something to remove.
        f.inject(ac);
        QCOMPARE(f.dev->ntripAutoConnectPoints().size(), 2);
        // A single zero byte is a complete message here: when the feature is off, no points follow
        // the flag.
        f.inject(52, {0});
        // "Off" is a reported value like any other, so the item stays valid.
        QVERIFY(f.dev->ntripAutoConnectValid() && !f.dev->ntripAutoConnectEnabled());
        // The points "A" and "B" are gone, because the new message replaces the flag and the list
        // as one item.
        QVERIFY(f.dev->ntripAutoConnectPoints().isEmpty());

        // Streams: the first of a mount point is found.
        misketNtripStreamMsg_t s;
        s.stream.mountPoint = "MP";
        s.stream.validMask = 1 << 15;
        // The bitrate is what tells the two streams apart, as their mount points are equal.
        s.stream.bitrate = 1;
        f.inject(s);
        s.stream.bitrate = 2;
        // The second stream "MP" now has the bitrate 2.
        f.inject(s);
        // Finds the stream at the indexed position 0, with bitrate 1; an index overwritten by the
        // second message would give 2.
        QCOMPARE(f.dev->ntripStream("MP")->bitrate, 1u);
        // The second stream is not lost: it stays in the list, though the lookup by mount point
        // does not reach it.
        QCOMPARE(f.dev->ntripStreams().size(), 2);
    }

    // The in-use correction satellite is the statistics record on the hub's
    // beam; its network comes from the satellite list.
    void inUseCorrectionSatellite()
    {
        // The satellite list goes in before the statistics, because the network number is looked
        // up in it when the satellite in use is evaluated.
        proxyFixture_t f;
        f.inject(oneCorrectionSatList<misketCorrectionSatListMsg_t>(609));
        misketCorrectionSatStatsMsg_t stats;
        // Two records, of which only one is on the hub's beam, so that taking simply the first
        // would be noticed.
        misketCorrectionSatStats_t a, b;
        a.satId = 700;
        a.beam = 1;
        // 65536 + 609 = 66145, whose low 16 bits are 609 again, the id in the list sent above.
        b.satId = 0x10000 + 609;  // the map keeps the low 16 bits
        b.beam = 4;
        // Set in this record only, so the signal-to-noise check below also shows which record was
        // used.
        b.signalStrength = 42.5f;
        stats.stats = {a, b};
        // Compared with the beams: 4 matches b, while a is on beam 1.
        stats.hubId = 4;
        // Created after the satellite list went in, so that it counts the statistics message
        // alone.
        QSignalSpy inUse(f.dev, &remoteMisketDevice_t::correctionSatInUseUpdated);
        f.inject(stats);
        QCOMPARE(inUse.count(), 1);
        QVERIFY(f.dev->correctionSatInUseValid());
        // The satellite in use is reported with its full id 66145, unlike the key 609 under which
        // the map holds its statistics.
        QCOMPARE(f.dev->correctionSatInUse(), int(b.satId));
        QVERIFY(f.dev->correctionSatStats().contains(609));
        // The strength comes from the chosen record b and is passed on unchanged.
        QCOMPARE(f.dev->corrSatSnr().value, 42.5f);
        QCOMPARE(f.dev->corrNetNumber().value, 2);  // looked up by the low 16 bits
        // Moves satellite 700 onto the hub's beam; hubId is still 4 from the first message.
        a.beam = 4;
        // Record b is left out, so a is the only candidate.
        stats.stats = {a};
        f.inject(stats);
        // A satellite without a list entry resets the network number to 0, and the 2 of the
        // previous satellite must not remain.
        QCOMPARE(f.dev->corrNetNumber().value, 0);  // 700 is not in the list
        // The id follows the new satellite even though no network is known for it.
        QCOMPARE(f.dev->corrSatId().value, 700);
    }

    // Covers the two things the rate list depends on: the kind of the active port and, for a COM
    // port, its baud rate. Qt Test calls this slot first and then runs validNavigationRates() once
    // per row.
    void validNavigationRates_data()
    {
        // The port as the number sent in message 2; the row names tell which one it is: 0 for
        // COM1, 1 for COM2, 7 for ETH1 and 19 for no port.
        QTest::addColumn<int>("activePort");
        QTest::addColumn<int>("baud");  // 0: no configuration reported
        QTest::addColumn<QList<unsigned>>("rates");
        // At 57600 baud only the two lowest rates are allowed.
        QTest::newRow("COM1 57600") << 0 << 57600 << QList<unsigned>{1, 2};
        // 115200 baud adds 5 and 10, but not yet 25.
        QTest::newRow("COM1 115200") << 0 << 115200 << QList<unsigned>{1, 2, 5, 10};
        // 230400 baud gives the full list. The row uses COM2 so that the port's number is not 0 in
        // all serial cases.
        QTest::newRow("COM2 230400") << 1 << 230400 << QList<unsigned>{1, 2, 5, 10, 25};
        // An unknown baud rate is treated like a slow one and gives the short list.
        QTest::newRow("COM1 unconfigured") << 0 << 0 << QList<unsigned>{1, 2};
        // The baud rate must not count for an Ethernet port: even with 9600 reported the full list
        // applies.
        QTest::newRow("ETH1") << 7 << 9600 << QList<unsigned>{1, 2, 5, 10, 25};
        // The reverse case: without an active port the short list applies, however high the
        // reported baud rate is.
        QTest::newRow("no port") << 19 << 230400 << QList<unsigned>{1, 2};
    }
    void validNavigationRates()
    {
        // QFETCH looks the column up by this variable's name and checks its type, so both must
        // match the addColumn calls.
        QFETCH(int, activePort);
        QFETCH(int, baud);
        QFETCH(QList<unsigned>, rates);
        proxyFixture_t f;
        // The serial settings go in before the active port, so they are known when message 2 makes
        // the proxy work out the list. For 0 the event is left out altogether, which is not the
        // same as reporting a speed of 0.
        if (baud) {
            vorn_wire::serial_cfg_t cfg;
            cfg.speed = std::uint32_t(baud);
            // The baud rate arrives as an event of the server protocol on the fixture's port, not
            // as a message of the device.
            f.seam.injectEvent(proxyFixture_t::portId, vorn_wire::ev_serial_config, vorn_wire::payload_bytes(cfg));
        }
        // Created only now, so that an announcement caused by the serial event is not counted.
        QSignalSpy announced(f.dev, &remoteMisketDevice_t::validNavRatesUpdated);
        // The payload is the port number in one byte; 1 makes COM2 the active port, as in the
        // table's first row.
        f.inject(2, {std::uint8_t(activePort)});
        // Exactly one announcement is expected in each row, also where the list is the {1, 2} that
        // a device has before any report.
        QCOMPARE(announced.count(), 1);
        const auto& got = f.dev->validNavRates();
        // The getter returns a std::vector, so its content is copied into the type of the test
        // column before the comparison, which covers the order of the rates too.
        QCOMPARE(QList<unsigned>(got.begin(), got.end()), rates);
    }
};

} // namespace dispatch_cases

using dispatch_cases::dispatchTest;

// The macro is given the bare class name, which the using declaration above makes visible outside
// the namespace. The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
SUITE_QTEST_CLASS(dispatchTest)
#include "dispatchTest.moc"
