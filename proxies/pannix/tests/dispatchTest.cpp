// The proxy's dispatch of the driver's messages, one row per message: the
// golden bytes of the driver end go in; the item, its valid bit and the
// update signal with its arguments come out. Then the ignored ids, a
// truncated message, the edge cases of single rows, the rate list, the
// in-use correction satellite, the GGA scaling of the quality settings and
// the device information.

#include "qtest_group.h"

#include "pannixFixture.h"

#include "vorn-message-pannix/deviceInfoPannix.h"

#include "vorn-common-qt/strings.h"

#include <vorn-wire/ids.h>
#include <vorn-wire/server_protocol.h>

#include <functional>

namespace dispatch_cases {

using namespace vorn_common_qt;
// Gives the qualified name of a type of the family under test, so the same test source serves both
// the pannix and the torvel build. It also works as a cast, as in T(Port_t)(8), which makes port
// values from plain numbers.
#define T(x) vorn_common_qt::PXQ_N(x)

namespace {

using args_t = signalArgs_t;
// The signal's signature holds %1 for the family word.
using row_t = dispatchRowOf<proxy_t>;

// The table that drives the first test. A row holds the message id, the name of its golden case,
// the signature of the expected signal, the getter of the valid bit, and a check that receives the
// proxy and the signal's arguments. The getter is nullptr where the row tests no valid bit. An id
// appears twice when its message has two signals to check, as 3 and 22 do, or two cases with
// different signals, as 26 and 76 do. Signatures are text, so a misspelt one shows up when the
// test runs and not when it is compiled.
const std::vector<row_t>& rows()
{
    using d_t = const proxy_t&;
    using a_t = const args_t&;
    // Built on the first call and kept until the program ends, which is why a reference to it can
    // be returned and its rows can be captured by reference.
    static const std::vector<row_t> table = {
        {2, "com2", "activePortUpdated(vorn_common_qt::%1Port_t)", &proxy_t::activePortValid,
         [](d_t d, a_t a) { return d.activePort() == 1 && arg<T(Port_t)>(a, 0) == 1; }},
        {3, "user", "antennaAlignmentModeUpdated(vorn_common_qt::%1AntennaAlignmentMode_t)", &proxy_t::antennaAlignmentValid,
         [](d_t d, a_t a) { return d.antennaAlignmentMode() == 2 && arg<T(AntennaAlignmentMode_t)>(a, 0) == 2; }},
        {3, "user", "antennaAlignmentUserAngleUpdated(float)", &proxy_t::antennaAlignmentValid,
         [](d_t d, a_t a) { return d.antennaAlignmentUserAngle() == 1.5f && arg<float>(a, 0) == 1.5f; }},
        {4, "named", "antennaDualModeUpdated(vorn_common_qt::%1AntennaDualMode_t)", &proxy_t::antennaDualModeValid,
         [](d_t d, a_t a) { return !d.antennaDualMode().mode.empty() && arg<T(AntennaDualMode_t)>(a, 0).mode == d.antennaDualMode().mode; }},
        {5, "two", "antennaHeightsUpdated()", &proxy_t::antennaHeightValid,
         [](d_t d, a_t) { return d.antennaHeight(false).height == 1.25 && d.antennaHeight(true).slantRange == -2.5; }},
        {6, "two", "antennaInfosUpdated()", &proxy_t::antennaInfoValid,
         [](d_t d, a_t) { return d.antennaInfo(false).name == "ANT-A" && d.antennaInfo(true).setupId == 4294967295u; }},
        {7, "one", "antennaNameAdded(QString)", &proxy_t::antennaListValid,
         [](d_t d, a_t a) { return d.antennaList() == QStringList{"GNSS-900"} && arg<QString>(a, 0) == "GNSS-900"; }},
        {8, "empty", "antennaListReset()", nullptr, [](d_t d, a_t) { return d.antennaList().isEmpty(); }},
        {9, "named", "antennaRemoteUpdated(vorn_common_qt::%1AntennaRemote_t)", &proxy_t::antennaRemoteValid,
         [](d_t d, a_t a) { return d.antennaRemote().name == "RX-ANT" && arg<T(AntennaRemote_t)>(a, 0).name == "RX-ANT"; }},
        {10, "on", "autoScheduleDtmUpdated(bool)", &proxy_t::autoScheduleDtmValid,
         [](d_t d, a_t a) { return d.autoScheduleDtmEnabled() && arg<bool>(a, 0); }},
        {12, "default", "baseNameUpdated(std::string)", &proxy_t::baseNameValid,
         [](d_t d, a_t a) { return d.baseName() == "DAZIDIDAV1" && arg<std::string>(a, 0) == d.baseName(); }},
        {13, "sample", "basePositionUpdated(vorn_common_qt::%1BasePosition_t)", &proxy_t::basePositionValid,
         [](d_t d, a_t a) { return d.basePosition().height == 250.5 && arg<T(BasePosition_t)>(a, 0).longitude == -1.9; }},
        {14, "sample", "bluetoothAddressUpdated(std::string)", &proxy_t::bluetoothAddressValid,
         [](d_t d, a_t a) { return !d.bluetoothAddress().empty() && arg<std::string>(a, 0) == d.bluetoothAddress(); }},
        {16, "sample", "bluetoothPinUpdated(std::string)", &proxy_t::bluetoothPinValid,
         [](d_t d, a_t a) { return !d.bluetoothPin().empty() && arg<std::string>(a, 0) == d.bluetoothPin(); }},
        {17, "on", "bluetoothEnabledUpdated(bool)", &proxy_t::bluetoothEnabledValid,
         [](d_t d, a_t a) { return d.bluetoothEnabled() && arg<bool>(a, 0); }},
        {21, "sample", "wqlAlmanacInfoUpdated()", &proxy_t::wqlAlmanacInfoValid,
         [](d_t d, a_t) { return d.wqlAlmanacInfo().updated == 1600000000.0; }},
        {22, "starfire", "correctionEnabledUpdated(vorn_common_qt::%1CorrectionType_t,bool)", &proxy_t::starfireSourceValid,
         [](d_t d, a_t a) { bool on = false; return d.getCorrectionEnabled(T(CorrectionType_t)::starfire, on) && on && arg<T(CorrectionType_t)>(a, 0) == T(CorrectionType_t)::starfire; }},
        {22, "starfire", "starfireSourceUpdated(vorn_common_qt::%1StarfireSource_t)", &proxy_t::starfireSourceValid,
         [](d_t d, a_t a) { return d.starfireSource() == 1 && arg<T(StarfireSource_t)>(a, 0) == 1; }},
        {23, "sample", "correctionMaxAgeUpdated(vorn_common_qt::%1CorrectionType_t,uint)", nullptr,
         [](d_t d, a_t a) { unsigned age = 0; return d.getCorrectionMaxAge(T(CorrectionType_t)::sbas, age) && age == 60 && arg<unsigned>(a, 1) == 60; }},
        {24, "net2", "netPriorityUpdated(vorn_common_qt::%1NetPriority_t)", &proxy_t::netPriorityValid,
         [](d_t d, a_t a) { return d.netPriority() == 2 && arg<T(NetPriority_t)>(a, 0) == 2; }},
        {25, "one", "correctionSatsUpdated()", nullptr, [](d_t d, a_t) { return d.correctionSats().size() == 1; }},
        {26, "manual", "correctionSatSelected(int)", &proxy_t::correctionSatSelectionValid,
         [](d_t d, a_t a) { return !d.correctionSatSelectionIsAuto() && d.correctionSatSelected() == -5 && arg<int>(a, 0) == -5; }},
        {26, "auto", "correctionSatAutoSelected()", &proxy_t::correctionSatSelectionValid,
         [](d_t d, a_t) { return d.correctionSatSelectionIsAuto(); }},
        {27, "one", "correctionSatStatsUpdated()", nullptr,
         [](d_t d, a_t) { return d.correctionSatStats().size() == 1 && d.correctionSatStats().first().signalStrength == 42.5f; }},
        {28, "secondary", "correctionSelectionUpdated(vorn_common_qt::%1CorrectionSelection_t)", &proxy_t::correctionSelectionValid,
         [](d_t d, a_t a) { return d.correctionSelection() == 1 && arg<T(CorrectionSelection_t)>(a, 0) == 1; }},
        {29, "user", "datumConfigUpdated(vorn_common_qt::%1DatumConfig_t)", &proxy_t::datumConfigValid,
         [](d_t d, a_t a) { return d.datumConfig().userDatum && arg<T(DatumConfig_t)>(a, 0).translationX == d.datumConfig().translationX; }},
        {30, "base_msm3", "diffConfigUpdated(vorn_common_qt::%1DiffConfig_t)", &proxy_t::diffConfigValid,
         [](d_t d, a_t a) { return d.diffConfig().mode == 5 && d.diffConfig().siteId == 1023 && arg<T(DiffConfig_t)>(a, 0).autoSchedule; }},
        {31, "per_solution", "dynamicConfigUpdated(vorn_common_qt::%1DynamicConfig_t)", &proxy_t::dynamicConfigValid,
         [](d_t d, a_t a) { return d.dynamicConfig().userSpecified && arg<T(DynamicConfig_t)>(a, 0).userSpecified; }},
        {32, "other", "elevationMaskUpdated(double)", &proxy_t::elevationMaskValid,
         [](d_t d, a_t a) { return d.elevationMask() == -0.25 && arg<double>(a, 0) == -0.25; }},
        {33, "static", "ethernetConfigUpdated(bool,vorn_common_qt::ethernetConfig_t)", nullptr,
         [](d_t d, a_t a) { return d.ethernetConfigs().size() == 1 && !arg<bool>(a, 0) && d.ethernetConfig(d.ethernetConfigs().firstKey()); }},
        {34, "sample", "vcomConfigUpdated(vorn_common_qt::%1Port_t,vorn_common_qt::%1VcomConfig_t)", nullptr,
         [](d_t d, a_t a) { const auto* c = d.vcomConfig(T(Port_t)(8)); return c && c->remotePort == 2101 && arg<T(VcomConfig_t)>(a, 1).localPort == 5017; }},
        {35, "sample", "extendedNavInfoUpdated()", &proxy_t::extendedNavInfoValid,
         [](d_t d, a_t) { return d.extendedNavInfo().gpsWeek != 0; }},
        {36, "two", "firmwareUpdateProgress(QList<vorn_common_qt::%1FirmwareUpdateProgress_t>)", nullptr,
         [](d_t, a_t a) { const auto l = arg<QList<T(FirmwareUpdateProgress_t)>>(a, 0); return l.size() == 2 && l[1].status == 3; }},
        {38, "sample", "firmwareVersionUpdated(std::string,std::string)", nullptr,
         [](d_t d, a_t a) { return d.firmwareVersions().value("NAV") == "2.1.15b3" && arg<std::string>(a, 0) == "NAV"; }},
        {39, "egm84", "geoidalModelUpdated(vorn_common_qt::%1GeoidalModel_t)", &proxy_t::geoidalModelValid,
         [](d_t d, a_t a) { return d.geoidalModel() == 1 && arg<T(GeoidalModel_t)>(a, 0) == 1; }},
        {40, "two", "geofenceUpdated(%2::geofence_t)", nullptr,
         [](d_t d, a_t) { return d.geofence().size() == 2 && d.geofence()[1].radius == 65535; }},
        {41, "sample", "ggaModeUpdated()", &proxy_t::ggaModeValid,
         [](d_t d, a_t) { return d.ggaMode() == 0 && d.ggaCorrectionsScaling() == 1; }},
        {45, "imei", "irdmStatUpdated(std::string,std::string,std::string)", nullptr,
         [](d_t, a_t a) { return arg<std::string>(a, 0) == "300234010753370" && arg<std::string>(a, 2) == "Modem on and reponding"; }},
        {46, "sample", "leapSecondsUpdated(std::string,std::string,std::string,std::string)", nullptr,
         [](d_t, a_t a) { return arg<std::string>(a, 0) == "18" && arg<std::string>(a, 3) == "4"; }},
        // The texts in the reverse of their wire order.
        {48, "on", "lteModemStatUpdated(std::string,std::string,std::string)", nullptr,
         [](d_t, a_t a) { return arg<std::string>(a, 0) == "-71" && arg<std::string>(a, 1) == "REGISTERED" && arg<std::string>(a, 2) == "ON"; }},
        {49, "on", "mbrtkExtrapolateUpdated(bool)", &proxy_t::mbrtkExtrapolateValid,
         [](d_t d, a_t a) { return d.mbrtkExtrapolate() && arg<bool>(a, 0); }},
        {50, "fixed", "mbrtkFixBaselineUpdated(vorn_common_qt::%1MbrtkFixBaseline_t)", &proxy_t::mbrtkFixBaselineValid,
         [](d_t d, a_t a) { return d.mbrtkFixBaseline().fixBaseline && arg<T(MbrtkFixBaseline_t)>(a, 0).baselineLength == d.mbrtkFixBaseline().baselineLength; }},
        {51, "limited", "mbrtkInclineUpdated(vorn_common_qt::%1MbrtkIncline_t)", &proxy_t::mbrtkInclineValid,
         [](d_t d, a_t a) { return d.mbrtkIncline().limitIncline && arg<T(MbrtkIncline_t)>(a, 0).maxIncline == d.mbrtkIncline().maxIncline; }},
        {52, "two", "measUseUpdated(%2::measUse_t)", nullptr,
         [](d_t d, a_t) { bool on = false; return d.getMeasUse("GPSL1CA", on) && on && d.measUse().size() == 2; }},
        {54, "v4_10", "nmeaStandardUpdated()", &proxy_t::nmeaStandardValid, [](d_t d, a_t) { return d.nmeaStandard() == 1; }},
        {55, "on_https", "ntripPPPModeUpdated(vorn_common_qt::%1NtripPPP_t)", &proxy_t::ntripPPPModeValid,
         [](d_t d, a_t a) { return d.ntripPPP().mode == 1 && d.ntripPPP().protocol == 1 && arg<T(NtripPPP_t)>(a, 0).protocol == 1; }},
        {56, "mixed", "outputConfigUpdated(vorn_common_qt::%1Port_t,std::string,vorn_common_qt::%1MessageOutput_t)", nullptr,
         [](d_t d, a_t a) { return d.allOutputs().value(T(Port_t)(0)).value("GGA").interval == 0.2 && arg<std::string>(a, 1) == "GGA"; },
         2},
        {58, "default", "pdopLimitUpdated(double)", &proxy_t::pdopLimitValid,
         [](d_t d, a_t a) { return d.pdopLimit() == 10.0 && arg<double>(a, 0) == 10.0; }},
        {59, "default", "ppsConfigUpdated(vorn_common_qt::%1PpsConfig_t)", &proxy_t::ppsConfigValid,
         [](d_t d, a_t a) { return arg<T(PpsConfig_t)>(a, 0).width == d.ppsConfig().width; }},
        {60, "sample", "productInfoUpdated(std::string,std::string)", &proxy_t::productInfoValid,
         [](d_t d, a_t a) { return d.modelName() == "SF-9000" && d.serialNumber() == "123456" && arg<std::string>(a, 1) == "123456"; }},
        {61, "use", "activeProfileUpdated(std::string)", &proxy_t::activeProfileValid,
         [](d_t d, a_t a) { return d.activeProfile() == "field" && arg<std::string>(a, 0) == "field"; }},
        {62, "sample", "profileUpdated(std::string,uint)", nullptr,
         [](d_t d, a_t a) { return d.profiles().value("field") == 1700000000u && arg<unsigned>(a, 1) == 1700000000u; }},
        {63, "result", "profileDumpDone(std::string,bool,std::string)", nullptr,
         [](d_t, a_t a) { return arg<std::string>(a, 0) == "/tmp/p.txt" && arg<bool>(a, 1) && arg<std::string>(a, 2) == "done"; }},
        {64, "on", "rapidRecoveryConfigUpdated()", &proxy_t::rapidRecoveryConfigValid,
         [](d_t d, a_t) { return d.rapidRecoveryConfig().enabled; }},
        {66, "rtcm23", "rtcmVersionUpdated(vorn_common_qt::%1RtcmVersion_t)", &proxy_t::rtcmVersionValid,
         [](d_t d, a_t a) { return arg<T(RtcmVersion_t)>(a, 0) == d.rtcmVersion(); }},
        {67, "both", "rtgUseModeUpdated(vorn_common_qt::%1RtgUseMode_t)", &proxy_t::rtgUseModeValid,
         [](d_t d, a_t a) { return arg<T(RtgUseMode_t)>(a, 0) == d.rtgUseMode(); }},
        {68, "auto", "rtkGlonassConfigUpdated()", &proxy_t::rtkGlonassConfigValid,
         [](d_t d, a_t) { return d.rtkGlonassConfig().state == 2; }},
        {69, "float_mode", "rtkFixModeUpdated(vorn_common_qt::%1RtkFixMode_t)", &proxy_t::rtkFixModeValid,
         [](d_t d, a_t a) { return d.rtkFixMode() == 1 && arg<T(RtkFixMode_t)>(a, 0) == 1; }},
        {70, "default", "rtkFloatTimeoutUpdated(uint)", &proxy_t::rtkFloatTimeoutValid,
         [](d_t d, a_t a) { return d.rtkFloatTimeout() == 300 && arg<unsigned>(a, 0) == 300; }},
        {71, "on", "rtkL1Updated(bool)", &proxy_t::rtkL1Valid, [](d_t d, a_t a) { return d.rtkL1() && arg<bool>(a, 0); }},
        {72, "default", "rtkMaxAgeUpdated(uint)", &proxy_t::rtkMaxAgeValid,
         [](d_t d, a_t a) { return d.rtkMaxAge() == 15 && arg<unsigned>(a, 0) == 15; }},
        {73, "urban", "rtkMultipathModeUpdated(vorn_common_qt::%1MultipathMode_t)", &proxy_t::rtkMultipathModeValid,
         [](d_t d, a_t a) { return d.rtkMultipathMode() == 3 && arg<T(MultipathMode_t)>(a, 0) == 3; }},
        {74, "on", "rtkXUpdated(bool)", &proxy_t::rtkXValid, [](d_t d, a_t a) { return d.rtkX() && arg<bool>(a, 0); }},
        {75, "off", "sbasGeofenceUpdated(bool)", &proxy_t::sbasGeofenceValid,
         [](d_t d, a_t a) { return !d.sbasGeofence() && !arg<bool>(a, 0); }},
        {76, "four", "sbasPrnsUpdated(%2::sbasPrns_t)", &proxy_t::sbasPrnsValid,
         [](d_t d, a_t a) { return !d.sbasPrnsAutoMode() && d.sbasPrns().size() == 4 && arg<proxy_t::sbasPrns_t>(a, 0) == d.sbasPrns(); }},
        {76, "automatic", "sbasPrnsAutoModeSet()", &proxy_t::sbasPrnsValid,
         [](d_t d, a_t) { return d.sbasPrnsAutoMode() && d.sbasPrns().isEmpty(); }},
        {78, "sample", "selfSurveyStatusUpdated(vorn_common_qt::%1SelfSurveyStatus_t)", nullptr,
         [](d_t, a_t a) { const auto s = arg<T(SelfSurveyStatus_t)>(a, 0); return s.samples == 600 && s.duration == 3600 && s.elapsed == 60; }},
        {79, "sample", "serialRs232ModeUpdated(vorn_common_qt::%1Port_t,bool)", nullptr,
         [](d_t d, a_t a) { return d.serialRs232Modes().size() == 1 && arg<T(Port_t)>(a, 0) == 2 && !d.serialRs232Mode(T(Port_t)(2)); }},
        {80, "sample", "serialConfigUpdated(vorn_common_qt::%1Port_t,vorn_common_qt::%1SerialPortConfig_t)", nullptr,
         [](d_t d, a_t a) { const auto* c = d.serialConfig(T(Port_t)(0)); return c && c->baud == 115200 && arg<T(SerialPortConfig_t)>(a, 1).baud == 115200; }},
        {81, "ready", "starfireAlmStatusUpdated()", &proxy_t::starfireAlmStatusValid, [](d_t d, a_t) { return d.newStarfireAlmReady(); }},
        {82, "auto", "starfireAlmSwitchPolicyUpdated()", &proxy_t::starfireAlmSwitchPolicyValid,
         [](d_t d, a_t) { return d.starfireAlmSwitchPolicy().autoHours == 23 && d.starfireAlmSwitchPolicy().autoMinutes == 59; }},
        {85, "on", "useSolidEarthTideUpdated(bool)", &proxy_t::useSolidEarthTideValid,
         [](d_t d, a_t a) { return d.useSolidEarthTide() && arg<bool>(a, 0); }},
        {86, "gl", "talkerIdModeUpdated(vorn_common_qt::%1TalkerIdMode_t)", &proxy_t::talkerIdModeValid,
         [](d_t d, a_t a) { return d.talkerIdMode() == 2 && arg<T(TalkerIdMode_t)>(a, 0) == 2; }},
        {87, "sample", "portTxRxInfoUpdated()", nullptr,
         [](d_t d, a_t) {
             // Two ports of the same message are looked up to show that the entries land on the
             // right keys and that eth8 is covered as well.
             const auto* p = d.portTxRxInfo(T(Port_t)(3));
             const auto* last = d.portTxRxInfo(T(Port_t)::eth8);
             // The pointers are tested before they are followed, so a missing port fails the check
             // instead of crashing the test. The look-up of no_port must come back null, which
             // shows that no entry was made for it.
             return p && p->txValid && p->rxValid && p->txPercent == 4.5f && p->rxPercent == 0.75f && last &&
                    last->txPercent == 19.5f && !d.portTxRxInfo(T(Port_t)::no_port);
         }},
        {88, "drive", "usbModeUpdated(vorn_common_qt::%1UsbMode_t)", &proxy_t::usbModeValid,
         [](d_t d, a_t a) { return arg<T(UsbMode_t)>(a, 0) == d.usbMode(); }},
        {90, "define", "userCorrectionSatUpdated()", &proxy_t::userCorrectionSatValid,
         [](d_t d, a_t) { return d.userCorrectionSatDefined() && d.userCorrectionSatId() == 98 && d.userCorrectionSatFrequency() == 1545.5f; }},
        {91, "height", "verticalConfigUpdated(vorn_common_qt::%1VerticalConfig_t)", &proxy_t::verticalConfigValid,
         [](d_t d, a_t a) { return d.verticalConfig().height2d == 12.5 && arg<T(VerticalConfig_t)>(a, 0).use2dHeight; }},
        {92, "on", "webControlUpdated()", &proxy_t::webControlValid, [](d_t d, a_t) { return d.webUiEnabled(); }},
        {94, "sample", "webUiUploadStateUpdated()", nullptr,
         [](d_t d, a_t) { return d.webUiUploadState() == 1 && d.webUiUploadDescription() == "Uploading"; }},
        {95, "half", "webUiUploadPercentUpdated(double)", nullptr,
         [](d_t d, a_t a) { return d.webUiUploadPercent() == 0.5 && arg<double>(a, 0) == 0.5; }},
        {96, "connect", "wiFiClientUpdated()", nullptr, [](d_t, a_t) { return true; }},
        {97, "sample", "wiFiAccessPointAdded(QString,vorn_common_qt::%1WiFiClientAp_t)", nullptr,
         [](d_t d, a_t a) { const auto* ap = d.PXQ_N(WiFiClientAp)("net"); return ap && ap->rssPercent == -40 && ap->channel == 11 && arg<QString>(a, 0) == "net"; }},
        {98, "empty", "wiFiAccesPointListReset()", nullptr, [](d_t d, a_t) { return d.wiFiClientAps().isEmpty(); }},
        {99, "up", "wiFiClientStatusUpdated(bool,std::string)", &proxy_t::wiFiClientStatusValid,
         [](d_t d, a_t a) { return d.wiFiClientConnected() && d.wiFiClientConnectedSsid() == "net" && arg<std::string>(a, 1) == "net"; }},
        {100, "sample", "wiFiControlUpdated(vorn_common_qt::%1WiFiState_t,vorn_common_qt::%1WiFiRole_t,double)", &proxy_t::wiFiControlValid,
         [](d_t d, a_t a) { return d.wiFiBand() == 5.0 && d.wiFiRole() == 1 && arg<double>(a, 2) == 5.0; }},
        {101, "wpa2", "wiFiPasskeyUpdated(vorn_common_qt::%1WiFiSecurity_t,std::string)", &proxy_t::wiFiPasskeyValid,
         [](d_t d, a_t a) { return d.wiFiSecurity() == 2 && d.wiFiSecurityPasskey() == "secret" && arg<std::string>(a, 1) == "secret"; }},
        {102, "sample", "wiFiVersionUpdated(std::string)", &proxy_t::wiFiVersionValid,
         [](d_t d, a_t a) { return d.wiFiVersion() == "1.2.3" && arg<std::string>(a, 0) == "1.2.3"; }},
        {103, "sample", "wrappedCorrOutputUpdated()", &proxy_t::wrappedCorrOutputValid,
         [](d_t d, a_t) { return d.wrappedCorrOutputEnabled() && d.wrappedCorrOutputPort() == T(Port_t)::eth8; }},
    };
    // Adding a message to the dispatch means adding a row above; the first test picks it up
    // without further change.
    return table;
}

} // namespace

// Tests the proxy from the driver's end: bytes or typed messages are injected through a fixture,
// then the getters and signal spies are read. Messages go in by three ways: a named golden case,
// raw bytes for an id, or a message object filled in by the test. Tests that inject build their
// own fixture, so no state passes from one test function to the next. Qt Test runs the private
// slots, and a slot whose name ends in _data supplies the rows for the slot of the same name
// without that ending.
class dispatchTest : public QObject {
    Q_OBJECT
private slots:
    // Runs the whole table through one helper. The signature is completed for the family before it
    // is handed over, and the lambda tells the helper how to send this row's golden bytes to the
    // fixture it is given.
    void eachMessageSetsItemBitAndSignal()
    {
        for (const auto& r : rows()) {
            const QString failure = dispatchRowFailure<proxyFixture_t>(
                r, familySignal(r.signal), [&r](proxyFixture_t& f) { f.injectGolden(r.id, r.goldenCase); });
            // An empty text means the row passed. QVERIFY2 leaves the function at the first
            // failure, so the rows after a failing one are not tried in that run; fix that row
            // first to see the others.
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

    // A slot running in the signal already sees the new value as valid.
    void valueIsStoredBeforeTheSignal()
    {
        proxyFixture_t f;
        bool seen = false;
        // The slot asks the proxy's getters instead of taking the signal's argument. If the
        // dispatch emitted first and stored afterwards, the getters would still show the
        // unreported item and the flag would stay false.
        connect(f.dev, &proxy_t::pdopLimitUpdated, this, [&] { seen = f.dev->pdopLimitValid() && f.dev->pdopLimit() == 10.0; });
        f.injectGolden(58, "default");
        // The flag starts as false, so this fails also when the signal does not come at all.
        QVERIFY(seen);
    }

    // Scalar items read zero before their first report.
    void itemsStartZeroed()
    {
        // Nothing is injected here: the values below are those of a proxy that has just been
        // created.
        proxyFixture_t f;
        QCOMPARE(int(f.dev->activePort()), 0);
        QCOMPARE(f.dev->elevationMask(), 0.0);
        QCOMPARE(f.dev->rtkMaxAge(), 0u);
        QCOMPARE(f.dev->wiFiBand(), 0.0);
        // Zero stands for no satellite in use so far; the item is an integer without a bit of its
        // own being checked here.
        QCOMPARE(f.dev->correctionSatInUse(), 0);
        QCOMPARE(f.dev->datumConfig().translationX, 0.0);
        // Not everything starts as false: the datum warning is on until a report says otherwise.
        QVERIFY(f.dev->showDtmWarning());
        // Information kept per port has no zeroed default entry; the getter returns null for a
        // port that was not reported.
        QVERIFY(!f.dev->portTxRxInfo(T(Port_t)::com1));
    }

    // Covers two kinds of input that must leave the proxy unchanged: ids the dispatch has no use
    // for, and messages whose bytes end too early. The first are dropped without any check for a
    // warning, the second must produce one.
    void ignoredAndBrokenMessages()
    {
        proxyFixture_t f;
        QSignalSpy rates(f.dev, &proxy_t::validNavRatesUpdated);
        QSignalSpy monitor(f.dev, &proxy_t::monitorRateUpdated);
        QSignalSpy port(f.dev, &proxy_t::activePortUpdated);
        // These ids have no row in the table above; 104 and 200 lie beyond its highest id, 103.
        // Each gets twelve bytes of 1, so that a handler added by mistake would find something to
        // decode. Id 11 is left out on purpose, since it makes the proxy recompute the navigation
        // rates.
        for (unsigned id : {0u, 1u, 15u, 18u, 37u, 42u, 43u, 47u, 53u, 57u, 65u, 77u, 83u, 84u, 89u, 93u, 104u, 200u})
            f.inject(id, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        // Ids 42 and 53 are sent once more with well-formed golden bytes, to show that they are
        // ignored for their id and not because the filler bytes failed to decode.
        f.injectGolden(42, "off");
        f.injectGolden(53, "hz20");
        // Neither a signal nor a valid bit may come from the ignored ids. The spy on the active
        // port also catches filler bytes that end up in another message's row.
        QCOMPARE(monitor.count(), 0);
        QVERIFY(!f.dev->monitorRateValid());
        QCOMPARE(port.count(), 0);
        QCOMPARE(rates.count(), 0);

        // Truncated: dropped whole with a warning, nothing stored.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed device message 30"));
        // The expected warning has to be announced before the injection that causes it. Qt Test
        // also fails the function when an announced warning does not arrive, so this checks the
        // warning as well as silencing it.
        f.inject(30, {5, 0xff, 3, 0, 0, 1, 1});
        // The leading bytes could be read, the mode 5 among them, yet the valid bit stays off: a
        // message is decoded completely before anything of it is stored.
        QVERIFY(!f.dev->diffConfigValid());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed device message 55"));
        // One byte is too short for a message that carries both a mode and a protocol, so the
        // shortest kind of truncation is covered too.
        f.inject(55, {1});
        QVERIFY(!f.dev->ntripPPPModeValid());
    }

    // The blocks share one fixture, so what an earlier block injected is still there in a later
    // one. They stay independent because each uses message ids of its own; a block that reuses an
    // id has to allow for the state left before it. Spies are created just before the injections
    // they count.
    void singleRowEdgeCases()
    {
        proxyFixture_t f;
        // The same antenna name twice after one list start is kept once; the
        // list start clears the list, not its bit.
        QSignalSpy added(f.dev, &proxy_t::antennaNameAdded);
        f.injectGolden(7, "one");
        f.injectGolden(7, "one");
        // Two identical messages give one signal, so a view that appends a line per signal does
        // not show the name twice.
        QCOMPARE(added.count(), 1);
        f.injectGolden(8, "empty");
        // A valid but empty list therefore means that names were reported earlier and a new list
        // has begun, which differs from no report at all.
        QVERIFY(f.dev->antennaListValid() && f.dev->antennaList().isEmpty());

        // A mode other than 2 keeps the earlier user angle and signals the
        // mode only.
        f.injectGolden(3, "user");
        // Created after the "user" case has been injected, so the signal of that first angle is
        // not counted.
        QSignalSpy angles(f.dev, &proxy_t::antennaAlignmentUserAngleUpdated);
        f.injectGolden(3, "lat");
        QCOMPARE(angles.count(), 0);
        // The 1.5 comes from the "user" case. The angle item is valid together with the mode, so a
        // reader must look at the mode to know whether the angle applies.
        QCOMPARE(f.dev->antennaAlignmentUserAngle(), 1.5f);
        QCOMPARE(int(f.dev->antennaAlignmentMode()), 0);

        // A correction type other than 2 leaves the StarFire source alone.
        QSignalSpy source(f.dev, &proxy_t::starfireSourceUpdated);
        f.injectGolden(22, "sbas");
        f.injectGolden(22, "rtcm");
        QCOMPARE(source.count(), 0);
        // The fixture has seen no StarFire report yet, so both the signal count and the valid bit
        // must still be at their starting state. A StarFire case injected earlier in this function
        // would break this check.
        QVERIFY(!f.dev->starfireSourceValid());

        // RTK maximum age 12.9 is cached and signalled as 12.
        QSignalSpy age(f.dev, &proxy_t::rtkMaxAgeUpdated);
        // Filled in by hand because the test needs a fractional age; the golden "default" case
        // reads back as 15. The value 12.9 tells truncation from rounding, which would give 13.
        T(RtkMaxAgeMsg_t) m;
        m.maxAge = 12.9;
        f.inject(m);
        QCOMPARE(f.dev->rtkMaxAge(), 12u);
        // The signal's own argument is compared too, since a slot may use it without asking the
        // proxy.
        QCOMPARE(age.first().at(0).toUInt(), 12u);

        // Profile actions other than 5 change nothing.
        QSignalSpy profile(f.dev, &proxy_t::activeProfileUpdated);
        // The handler returns before its store for this action, so the name of the profile being
        // saved must not appear as the active one.
        f.injectGolden(61, "save_as");
        QCOMPARE(profile.count(), 0);
        QVERIFY(!f.dev->activeProfileValid());

        // Deleting the user satellite keeps its id and frequency.
        f.injectGolden(90, "define");
        f.injectGolden(90, "delete");
        // The item stays valid after the deletion: valid means that the receiver has reported,
        // while the separate defined flag tells whether a satellite exists.
        QVERIFY(f.dev->userCorrectionSatValid() && !f.dev->userCorrectionSatDefined());
        // The 98 is left over from the "define" case. Code that uses the id or the frequency has
        // to ask for the defined flag first.
        QCOMPARE(f.dev->userCorrectionSatId(), 98);

        // An empty output list for a port creates the port's map, no signal.
        QSignalSpy outputs(f.dev, &proxy_t::outputConfigUpdated);
        // The handler looks the port up in its map before the loop over the outputs, and that
        // look-up creates the entry even though the loop then has nothing to do.
        f.injectGolden(56, "empty");
        QCOMPARE(outputs.count(), 0);
        // A non-null pointer to an empty map means the port reported no outputs; a null pointer
        // would mean it has not reported. The pointer is tested first so that the second half is
        // safe to evaluate.
        QVERIFY(f.dev->portOutputs(T(Port_t)::com4) && f.dev->portOutputs(T(Port_t)::com4)->isEmpty());
        // The port's map exists, but a message that is not in it still gives null.
        QVERIFY(!f.dev->messageOutput(T(Port_t)::com4, "GGA"));

        // Measurement use is added to, never emptied.
        f.injectGolden(52, "two");
        f.injectGolden(52, "empty");
        // Both names of the first message survive the second, because the handler inserts entries
        // and does not clear the map.
        QCOMPARE(f.dev->measUse().size(), 2);

        // A receiver-set base mode 3 to 6 is kept as read.
        f.injectGolden(30, "base_msm3");
        QCOMPARE(int(f.dev->diffConfig().mode), 5);
        // The mode is stored although the family's own check does not count it among the known
        // ones. Code that switches on the mode must therefore be ready for values outside the
        // known set.
        QVERIFY(!PXQ_N(DiffModeIsKnown)(f.dev->diffConfig().mode));
    }

    // The in-use correction satellite is the statistics record on the hub's
    // beam; its network comes from the satellite list.
    void inUseCorrectionSatellite()
    {
        // The satellite list is injected before the statistics, because the network number is
        // looked up in it when the statistics arrive.
        proxyFixture_t f;
        T(CorrectionSatListMsg_t) list;
        T(CorrectionSat_t) sat;
        sat.satId = 609;
        // This flag is what later makes the network number 2 for the satellite.
        sat.net2 = true;
        list.sats = {sat};
        f.inject(list);
        T(CorrectionSatStatsMsg_t) stats;
        T(CorrectionSatStats_t) a, b;
        a.satId = 700;
        a.beam = 1;
        // The number is 65536 + 609 = 66145. Its low 16 bits are 609, the id in the list above, so
        // the look-up of the network must still find the satellite.
        b.satId = 0x10000 + 609;  // the map keeps the low 16 bits
        b.beam = 4;
        b.signalStrength = 42.5f;
        stats.stats = {a, b};
        // Picks the record in use: a is on beam 1 and b on beam 4, so b is chosen although it
        // comes second.
        stats.hubId = 4;
        QSignalSpy inUse(f.dev, &proxy_t::correctionSatInUseUpdated);
        f.inject(stats);
        // Two records arrived in the message, but one change of the satellite in use gives one
        // signal.
        QCOMPARE(inUse.count(), 1);
        // The full 66145 is reported here, not the 609 used for the look-up.
        QCOMPARE(f.dev->correctionSatInUse(), int(b.satId));
        QCOMPARE(f.dev->corrSatSnr().value, 42.5f);
        QCOMPARE(f.dev->corrNetNumber().value, 2);
        // Now the other satellite is alone on the hub's beam, so the selection has to move from
        // 66145 to 700 and the values that belong to it have to follow.
        a.beam = 4;
        stats.stats = {a};
        f.inject(stats);
        QCOMPARE(f.dev->corrNetNumber().value, 0);  // 700 is not in the list
        // The id is taken from the statistics and does not depend on the list. An unlisted
        // satellite is still shown as in use, just with network number 0.
        QCOMPARE(f.dev->corrSatId().value, 700);
    }

    // The rows give the active port by number, the speed of the driver's serial connection, and
    // the rates expected from them. On COM ports the speed limits the list: 9600 allows 1 and 2
    // Hz, 115200 goes up to 10 and 230400 up to 25. Ports without a serial speed offer the full
    // list.
    void validNavigationRates_data()
    {
        QTest::addColumn<int>("activePort");  // -1: never reported
        QTest::addColumn<int>("baud");        // 0: no configuration reported
        QTest::addColumn<QList<unsigned>>("rates");
        QTest::newRow("COM2 9600") << 1 << 9600 << QList<unsigned>{1, 2};
        QTest::newRow("COM1 115200") << 0 << 115200 << QList<unsigned>{1, 2, 5, 10};
        QTest::newRow("COM4 230400") << 3 << 230400 << QList<unsigned>{1, 2, 5, 10, 25};
        // An active COM port whose speed is unknown gets the short list, the same as the slowest
        // speed tested.
        QTest::newRow("COM1 unconfigured") << 0 << 0 << QList<unsigned>{1, 2};
        QTest::newRow("ETH1 without a serial look-up") << 6 << 0 << QList<unsigned>{1, 2, 5, 10, 25};
        // The 9600 is there to be ignored: if the speed were consulted for a USB port, the list
        // would stop at 2 Hz.
        QTest::newRow("USB1") << 4 << 9600 << QList<unsigned>{1, 2, 5, 10, 25};
        // The reverse case: a speed that allows 25 Hz on a COM port must not lengthen the list
        // when there is no active port.
        QTest::newRow("no port") << 14 << 230400 << QList<unsigned>{1, 2};
        // Before the active port is reported its value is not read: a bad
        // baud or a port configuration leaves 1 and 2 Hz.
        QTest::newRow("not reported") << -1 << 230400 << QList<unsigned>{1, 2};
    }
    // Sets up the driver's speed and the active port as the row asks, forces a recomputation and
    // compares the resulting list. The steps that a row leaves out stand for information that has
    // not arrived.
    void validNavigationRates()
    {
        QFETCH(int, activePort);
        QFETCH(int, baud);
        QFETCH(QList<unsigned>, rates);
        proxyFixture_t f;
        // The list is usable from the start: 1 and 2 Hz are offered before any report.
        QCOMPARE(f.dev->validNavRates(), (std::vector<unsigned>{1, 2}));
        if (baud) {
            vorn_wire::serial_cfg_t cfg;
            cfg.speed = std::uint32_t(baud);
            // The speed comes in as an event of the driver about its own connection, not as a
            // message from the receiver.
            f.seam.injectEvent(proxyFixture_t::portId, vorn_wire::ev_serial_config, vorn_wire::payload_bytes(cfg));
        }
        // When this is skipped, the port item still reads 0, the same number as COM1. With a speed
        // of 230400, code that looked at the value without its valid bit would offer 25 Hz; the
        // "not reported" row expects 1 and 2.
        if (activePort >= 0)
            f.inject(2, {std::uint8_t(activePort)});
        // Sent with an empty body, since the id alone is the trigger.
        f.inject(11, {});               // bad baud: recompute
        // This golden case reports 115200 for port 0, which is COM1. The "COM1 unconfigured" row
        // still expects 1 and 2 Hz after it, so the message starts a recomputation but its speed
        // does not enter the result; the driver's event supplies that.
        f.injectGolden(80, "sample");   // a receiver port's settings: recompute
        const auto& got = f.dev->validNavRates();
        // The vector is copied into a QList to match the type of the data column, which QCOMPARE
        // needs.
        QCOMPARE(QList<unsigned>(got.begin(), got.end()), rates);
    }

    // Two columns hold the expected outcome because the families differ. With scaling 1, pannix
    // scales whatever the correction source is, while torvel does so just for the source LEO.
    // Scaling 2 has no effect on the settings in either.
    void ggaScalingOfTheQualitySettings_data()
    {
        QTest::addColumn<QString>("goldenCase");
        QTest::addColumn<QString>("source");  // empty: not reported yet
        QTest::addColumn<bool>("pannixScaled");
        QTest::addColumn<bool>("torvelScaled");
        QTest::newRow("scaled, LEO") << "sample" << "LEO" << true << true;
        QTest::newRow("scaled, other source") << "sample" << "DGPS" << true << false;
        // Without a reported source torvel has nothing to match against LEO and must stay
        // unscaled.
        QTest::newRow("scaled, source unknown") << "sample" << "" << true << false;
        QTest::newRow("scaling 2, LEO") << "super_scaled" << "LEO" << false << false;
    }
    // Follows the scaling flag from the GGA report into a settings object made by the proxy. The
    // same age, 30.5, is graded after each step, so a change of grade can come from the flag
    // alone.
    void ggaScalingOfTheQualitySettings()
    {
        QFETCH(QString, goldenCase);
        QFETCH(QString, source);
        QFETCH(bool, pannixScaled);
        QFETCH(bool, torvelScaled);
        proxyFixture_t f;
        // Without quality settings the row only stores and signals.
        f.injectGolden(41, goldenCase.toStdString());
        QVERIFY(f.dev->ggaModeValid());
        // The proxy hands out a plain pointer and the test takes ownership of it. The proxy still
        // reaches the object afterwards, as the later GGA reports change how it grades.
        std::unique_ptr<qualitySettings_t> q(f.dev->createQualitySettings());
        // The object is returned as the base type, so the cast checks that the family's own class
        // was created.
        QVERIFY(dynamic_cast<T(QualitySettings_t)*>(q.get()));
        if (!source.isEmpty()) {
            // The driver's differential detail record: type, name, class.
            msgEncoder_t e;
            e << std::uint16_t(5) << source.toStdString() << std::uint32_t(1);
            f.seam.injectRecord(proxyFixture_t::portId, 3, 1.0, e.bytes());
            // Confirms that the record was decoded before the grading depends on it; otherwise a
            // torvel failure below could be mistaken for a fault in the scaling.
            QCOMPARE(QString::fromStdString(f.dev->diffName().value), source);
        }
        // The GGA report above came before these settings existed and is not applied to them
        // afterwards: 30.5 is still graded as it is, below the limit of 300.
        QCOMPARE(q->qualityDiffAge(30.5), 1);
        // The same report again, this time with a settings object to receive the flag.
        f.injectGolden(41, goldenCase.toStdString());
        // Chooses the expected column for the family this test was built for.
        const bool scaled = QLatin1String(PXQ_TYPE_WORD) == QLatin1String("torvel") ? torvelScaled : pannixScaled;
        // 30.5 s reads 305 s when scaled: above the warning limit.
        QCOMPARE(q->qualityDiffAge(30.5), scaled ? 2 : 1);
        // A report without scaling clears the flag again.
        T(GgaModeMsg_t) plain;
        // A default message stands for a report without scaling. The grade returns to 1, so the
        // flag follows the latest report and does not stick once set.
        f.inject(plain);
        QCOMPARE(q->qualityDiffAge(30.5), 1);
    }

    // Checks the family's settings class alone, without a proxy: its default limits, the grades at
    // the limits, and that resetting and copying keep those defaults.
    void qualitySettingsDefaultsAndGrades()
    {
        T(QualitySettings_t) q;
        QCOMPARE(q.ageLess, 300u);
        QCOMPARE(q.ageGreater, 900u);
        QCOMPARE(q.pdopLess, 6.0f);
        QCOMPARE(q.satUsedGreater, 15u);
        QCOMPARE(q.typeCorrYellow, 5u);
        QCOMPARE(q.typeCorrRed, 2u);
        const qualitySettings_t base;
        // Compared with a base object instead of a number, so the test keeps working when the
        // base's default changes.
        QCOMPARE(q.vdopLess, base.vdopLess);  // left at the base's value
        // The limits themselves are not above them.
        QCOMPARE(q.qualityDiffAge(300), 1);
        // With limits of 300 and 900 there are three grades: 300 gives 1, 300.5 and 900 give 2,
        // and 900.1 gives 3. The fractions show that the age is not cut to whole seconds before it
        // is compared.
        QCOMPARE(q.qualityDiffAge(300.5), 2);
        QCOMPARE(q.qualityDiffAge(900), 2);
        QCOMPARE(q.qualityDiffAge(900.1), 3);
        // Two limits are moved away from their defaults so that the reset has something to undo.
        q.pdopLess = 1;
        q.typeCorrRed = 9;
        q.reset();
        // The reset must bring back the family's values checked at the top of this test.
        QCOMPARE(q.pdopLess, 6.0f);
        QCOMPARE(q.typeCorrRed, 2u);
        T(QualitySettings_t) copy(q);
        // The copy is made after the reset and must carry the family's limit of 900.
        QCOMPARE(copy.ageGreater, 900u);
    }

    // Checks the fixed facts about the device type. Most are the same for both families; the
    // description and the capabilities differ and are chosen by the family word.
    void deviceInformation()
    {
        const auto& info = PXQ_DEVICE_INFO::instance();
        const bool torvel = QLatin1String(PXQ_TYPE_WORD) == QLatin1String("torvel");
        QCOMPARE(QString::fromStdString(info.type()), QString(PXQ_TYPE_WORD));
        QCOMPARE(QString::fromStdString(info.pluginWord()), QString(PXQ_TYPE_WORD));
        QCOMPARE(info.desc(), torvel ? QString("Torvel") : QString("Pannix"));
        // The two masks differ in one bit, 0x200, which torvel has and pannix has not.
        QCOMPARE(info.capabilities(), torvel ? 0xBF2BE : 0xBF0BE);
        QCOMPARE(info.navModeNames().size(), 14);
        // Names are looked up by the mode's number, so inserting one in the middle of the list
        // would shift those after it.
        QCOMPARE(info.navModeName(5), QString("LEO"));
        // Alarms by the number the driver raises them with.
        QCOMPARE(info.alarms().size(), 17);
        QCOMPARE(info.alarmText(11), QString("Firmware update mode"));
        QCOMPARE(info.alarmText(12), QString("No Iridium antenna connection - IMEI missing"));
        // The alarm is reached by its position, which has to equal its number. Keep the list in
        // the order of the driver's numbers when adding to it.
        QVERIFY(info.alarms()[12].flag);
        QCOMPARE(info.alarmText(13), QString("Check output message port COM1 - high usage"));
        // The output alarms run by port: COM1 has 13 and COM4, three further, has 16. With 17
        // alarms counted from 0, this is the last one.
        QCOMPARE(info.alarmText(16), QString("Check output message port COM4 - high usage"));
        QCOMPARE(info.defaultSpeed(), 115200u);
        QCOMPARE(info.speeds().size(), 9);
        // Compares addresses: a second request, made from another function, must return the same
        // object and not an equal copy.
        QVERIFY(&f_instance() == &info);
    }

private:
    // Returns a reference and not a copy, as the comparison of addresses above depends on it.
    static const PXQ_DEVICE_INFO& f_instance() { return PXQ_DEVICE_INFO::instance(); }
};

} // namespace dispatch_cases

using dispatch_cases::dispatchTest;

// The moc file included after this is needed because the class with Q_OBJECT is defined in a
// source file and not in a header; without it the class's meta-object code would be missing from
// the build.
SUITE_QTEST_CLASS(dispatchTest)
#include "dispatchTest.moc"
