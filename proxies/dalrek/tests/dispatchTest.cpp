// The dalrek proxy's dispatch of the driver's messages, one row per
// message: the message goes in; the item, its valid bit and the update
// signal come out. Then the edge cases of the rows that do more, the
// ignored ids, the log channels and the rate list.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "vorn-proxy-common/proxySend.h"

#include <vorn-wire/ids.h>
#include <vorn-wire/server_protocol.h>

#include <functional>

namespace dispatch_cases {

using namespace vorn_common_qt;
using dev_t_ = remoteDalrekDevice_t;

namespace {

// One line of the dispatch table test: the message to send in and what the device must show
// afterwards. The test checks the valid bit before the message, and the signal count, the valid
// bit and the value after it.
struct row_t {
    // Takes the fixture and hides the message type, so rows for different message classes fit into
    // one vector.
    std::function<void(proxyFixture_t&)> inject;
    // The spy looks the signal up by this text, so it has to match Qt's normalised form: uint for
    // unsigned int, no spaces, and no const reference around an argument.
    const char* signal;  // normalised signature
    // Called on the device before and after the message. A null pointer skips both checks.
    bool (dev_t_::*valid)() const;  // null for items without a valid bit
    // Reads the value back through the public getters. A check that just returns true leaves the
    // row to test the signal.
    std::function<bool(const dev_t_&)> check;
    // How often the signal must fire for the one message. Two for the output row, whose message
    // holds two outputs that are announced one by one.
    int signalCount = 1;
};

// A row whose message is M as fill leaves it.
template <class M, class Fill>
std::function<void(proxyFixture_t&)> msg(Fill fill)
{
    // The fill function is captured by value because the returned function is kept in the static
    // table and runs long after msg() has returned.
    return [fill](proxyFixture_t& f) {
        // A new message for each call. Fields that fill doesn't set keep the defaults of the
        // message class.
        M m;
        fill(m);
        f.inject(m);
    };
}

// Returns the table, built on the first call and kept for the rest of the run. A new message needs
// a line here with a value unlike the one the item starts with: elevationMask() == 7.5 fails if
// nothing was stored, because the mask starts at 0, whereas a check for 0 would pass without any
// handler.
const std::vector<row_t>& rows()
{
    // Some values are chosen for more than being non-zero. The maximum age 12.9 must read as 12,
    // so the fraction is dropped. The correction row uses StarFire, since other types leave the
    // source alone. Entry 10 of the transfer information must be found under dalrek_ntrip, so the
    // port number is the index. The antenna list start has a null valid pointer because the bit
    // must stay clear, which its check asks for itself.
    static const std::vector<row_t> table = {
        {msg<dalrekActivePortMsg_t>([](auto& m) { m.port = dalrek_eth1; }), "activePortUpdated(vorn_common_qt::dalrekPort_t)",
         &dev_t_::activePortValid, [](const dev_t_& d) { return d.activePort() == dalrek_eth1; }},
        {msg<dalrekFirmwareVersionMsg_t>([](auto& m) { m.component = "NAV"; m.version = "1.2.3"; }),
         "firmwareVersionUpdated(std::string,std::string)", nullptr,
         [](const dev_t_& d) { return d.firmwareVersions().value("NAV") == "1.2.3"; }},
        {msg<dalrekElevationMaskMsg_t>([](auto& m) { m.mask = 7.5; }), "elevationMaskUpdated(double)",
         &dev_t_::elevationMaskValid, [](const dev_t_& d) { return d.elevationMask() == 7.5; }},
        {msg<dalrekPdopLimitMsg_t>([](auto& m) { m.limit = 9; }), "pdopLimitUpdated(double)", &dev_t_::pdopLimitValid,
         [](const dev_t_& d) { return d.pdopLimit() == 9; }},
        {msg<dalrekSolidEarthTideMsg_t>([](auto& m) { m.use = true; }), "useSolidEarthTideUpdated(bool)",
         &dev_t_::useSolidEarthTideValid, [](const dev_t_& d) { return d.useSolidEarthTide(); }},
        {msg<dalrekL1FallbackMsg_t>([](auto& m) { m.enabled = true; }), "l1FallbackUpdated(bool)",
         &dev_t_::l1FallbackValid, [](const dev_t_& d) { return d.l1Fallback(); }},
        {msg<dalrekAntennaAlignmentMsg_t>([](auto& m) { m.mode = dalrekAntennaAlignmentMode_t::user; m.userAngle = 12.5f; }),
         "antennaAlignmentUserAngleUpdated(float)", &dev_t_::antennaAlignmentValid,
         [](const dev_t_& d) { return d.antennaAlignmentMode() == dalrekAntennaAlignmentMode_t::user && d.antennaAlignmentUserAngle() == 12.5f; }},
        {msg<dalrekAntennaHeightMsg_t>([](auto& m) { m.height.useHeight = true; m.height.height = 1.25; }),
         "antennaHeightUpdated(vorn_common_qt::dalrekAntennaHeight_t)", &dev_t_::antennaHeightValid,
         [](const dev_t_& d) { return d.antennaHeight().useHeight && d.antennaHeight().height == 1.25; }},
        {msg<dalrekAntennaInfoMsg_t>([](auto& m) { m.info.name = "ANT"; m.info.setupId = 4294967295u; }),
         "antennaInfoUpdated(vorn_common_qt::dalrekAntennaInfo_t)", &dev_t_::antennaInfoValid,
         [](const dev_t_& d) { return d.antennaInfo().name == "ANT" && d.antennaInfo().setupId == 4294967295u; }},
        {msg<dalrekAntennaListMsg_t>([](auto& m) { m.name = "A1"; }), "antennaNameAdded(QString)",
         &dev_t_::antennaListValid, [](const dev_t_& d) { return d.antennaList() == QStringList{"A1"}; }},
        {msg<dalrekAntennaListStartMsg_t>([](auto&) {}), "antennaListReset()", nullptr,
         [](const dev_t_& d) { return d.antennaList().isEmpty() && !d.antennaListValid(); }},
        {msg<dalrekAntennaRemoteMsg_t>([](auto& m) { m.remote.name = "R"; }),
         "antennaRemoteUpdated(vorn_common_qt::dalrekAntennaRemote_t)", &dev_t_::antennaRemoteValid,
         [](const dev_t_& d) { return d.antennaRemote().name == "R"; }},
        {msg<dalrekCorrectionEnableMsg_t>([](auto& m) { m.type = dalrekCorrectionType_t::starfire; m.enabled = true; m.starfireSource = dalrekStarfireSource_t::external; }),
         "starfireSourceUpdated(vorn_common_qt::dalrekStarfireSource_t)", &dev_t_::starfireSourceValid,
         [](const dev_t_& d) { bool on = false; return d.getCorrectionEnabled(dalrekCorrectionType_t::starfire, on) && on && d.starfireSource() == dalrekStarfireSource_t::external; }},
        {msg<dalrekCorrectionMaxAgeMsg_t>([](auto& m) { m.type = dalrekCorrectionType_t::sbas; m.maxAge = 60; }),
         "correctionMaxAgeUpdated(vorn_common_qt::dalrekCorrectionType_t,uint)", nullptr,
         [](const dev_t_& d) { unsigned a = 0; return d.getCorrectionMaxAge(dalrekCorrectionType_t::sbas, a) && a == 60 && !d.getCorrectionMaxAge(dalrekCorrectionType_t::rtcm, a); }},
        {msg<dalrekVerticalModeMsg_t>([](auto& m) { m.config.mode = dalrekVerticalMode_t::mode_2d; m.config.use2dHeight = true; m.config.height2d = 3; }),
         "verticalConfigUpdated(vorn_common_qt::dalrekVerticalConfig_t)", &dev_t_::verticalConfigValid,
         [](const dev_t_& d) { return d.verticalConfig().height2d == 3; }},
        {msg<dalrekDynamicsMsg_t>([](auto& m) { m.config.userSpecified = true; m.config.rtkDynamics = dalrekDynamicMode_t::high; }),
         "dynamicConfigUpdated(vorn_common_qt::dalrekDynamicConfig_t)", &dev_t_::dynamicConfigValid,
         [](const dev_t_& d) { return d.dynamicConfig().rtkDynamics == dalrekDynamicMode_t::high; }},
        {msg<dalrekRtkMaxAgeMsg_t>([](auto& m) { m.maxAge = 12.9; }), "rtkMaxAgeUpdated(uint)", &dev_t_::rtkMaxAgeValid,
         [](const dev_t_& d) { return d.rtkMaxAge() == 12; }},
        {msg<dalrekRtkMultipathMsg_t>([](auto& m) { m.mode = dalrekMultipathMode_t::urban; }),
         "rtkMultipathModeUpdated(vorn_common_qt::dalrekMultipathMode_t)", &dev_t_::rtkMultipathModeValid,
         [](const dev_t_& d) { return d.rtkMultipathMode() == dalrekMultipathMode_t::urban; }},
        {msg<dalrekRtkFixModeMsg_t>([](auto& m) { m.mode = dalrekRtkFixMode_t::float_mode; }), "rtkFixModeUpdated(vorn_common_qt::dalrekRtkFixMode_t)",
         &dev_t_::rtkFixModeValid, [](const dev_t_& d) { return d.rtkFixMode() == dalrekRtkFixMode_t::float_mode; }},
        {msg<dalrekRtkFloatTimeoutMsg_t>([](auto& m) { m.timeout = 300; }), "rtkFloatTimeoutUpdated(uint)",
         &dev_t_::rtkFloatTimeoutValid, [](const dev_t_& d) { return d.rtkFloatTimeout() == 300; }},
        {msg<dalrekRtkL1Msg_t>([](auto& m) { m.enabled = true; }), "rtkL1Updated(bool)", &dev_t_::rtkL1Valid,
         [](const dev_t_& d) { return d.rtkL1(); }},
        {msg<dalrekRtkGlonassMsg_t>([](auto& m) { m.config.state = dalrekRtkGlonassState_t::on; m.config.type = dalrekRtkGlonassType_t::leica; }),
         "rtkGlonassConfigUpdated()", &dev_t_::rtkGlonassConfigValid,
         [](const dev_t_& d) { return d.rtkGlonassConfig().type == dalrekRtkGlonassType_t::leica; }},
        {msg<dalrekRtkXMsg_t>([](auto& m) { m.enabled = true; }), "rtkXUpdated(bool)", &dev_t_::rtkXValid,
         [](const dev_t_& d) { return d.rtkX(); }},
        {msg<dalrekMbrtkExtrapolateMsg_t>([](auto& m) { m.enabled = true; }), "mbrtkExtrapolateUpdated(bool)",
         &dev_t_::mbrtkExtrapolateValid, [](const dev_t_& d) { return d.mbrtkExtrapolate(); }},
        {msg<dalrekMbrtkFixBaselineMsg_t>([](auto& m) { m.config.fixBaseline = true; m.config.baselineLength = 2; }),
         "mbrtkFixBaselineUpdated(vorn_common_qt::dalrekMbrtkFixBaseline_t)", &dev_t_::mbrtkFixBaselineValid,
         [](const dev_t_& d) { return d.mbrtkFixBaseline().baselineLength == 2; }},
        {msg<dalrekMbrtkInclineMsg_t>([](auto& m) { m.config.limitIncline = true; m.config.maxIncline = 5; }),
         "mbrtkInclineUpdated(vorn_common_qt::dalrekMbrtkIncline_t)", &dev_t_::mbrtkInclineValid,
         [](const dev_t_& d) { return d.mbrtkIncline().maxIncline == 5; }},
        {msg<dalrekSerialPortConfigMsg_t>([](auto& m) { m.port = dalrek_com2; m.config.baud = 9600; }),
         "serialConfigUpdated(vorn_common_qt::dalrekPort_t,vorn_common_qt::dalrekSerialPortConfig_t)", nullptr,
         [](const dev_t_& d) { return d.serialConfig(dalrek_com2) && d.serialConfig(dalrek_com2)->baud == 9600 && !d.serialConfig(dalrek_com1); }},
        {msg<dalrek1ppsConfigMsg_t>([](auto& m) { m.config.width = 100; }), "ppsConfigUpdated(vorn_common_qt::dalrekPpsConfig_t)",
         &dev_t_::ppsConfigValid, [](const dev_t_& d) { return d.ppsConfig().width == 100; }},
        {msg<dalrekOutputMsg_t>([](auto& m) {
             // The port is the outer key: the check asks for the outputs of this port and then for
             // one message name among them.
             m.port = dalrek_usb;
             // Two outputs in one message make the handler signal twice, hence the 2 at the end of
             // the row. The check wants the GGA interval of 0.5 and both outputs under the port.
             m.outputs = {{"GGA", {dalrekOutputMethod_t::interval, 0.5}}, {"RMC", {dalrekOutputMethod_t::change, 0}}};
         }),
         "outputConfigUpdated(vorn_common_qt::dalrekPort_t,std::string,vorn_common_qt::dalrekMessageOutput_t)", nullptr,
         [](const dev_t_& d) { const auto* o = d.messageOutput(dalrek_usb, "GGA"); return o && o->interval == 0.5 && d.portOutputs(dalrek_usb)->size() == 2; }, 2},
        {msg<dalrekDiffModeMsg_t>([](auto& m) { m.config.mode = dalrekDiffMode_t::base_rtcm1004; m.config.autoSchedule = true; }),
         "diffConfigUpdated(vorn_common_qt::dalrekDiffConfig_t)", &dev_t_::diffConfigValid,
         [](const dev_t_& d) { return d.diffConfig().mode == dalrekDiffMode_t::base_rtcm1004 && d.diffConfig().autoSchedule; }},
        {msg<dalrekBaseNameMsg_t>([](auto& m) { m.name = "BASE"; }), "baseNameUpdated(std::string)", &dev_t_::baseNameValid,
         [](const dev_t_& d) { return d.baseName() == "BASE"; }},
        {msg<dalrekBasePositionMsg_t>([](auto& m) { m.position.height = 10; }),
         "basePositionUpdated(vorn_common_qt::dalrekBasePosition_t)", &dev_t_::basePositionValid,
         [](const dev_t_& d) { return d.basePosition().height == 10; }},
        {msg<dalrekSelfSurveyStatusMsg_t>([](auto& m) { m.status.samples = 3; }),
         "selfSurveyStatusUpdated(vorn_common_qt::dalrekSelfSurveyStatus_t)", nullptr, [](const dev_t_&) { return true; }},
        {msg<dalrekCorrSatListMsg_t>([](auto& m) { m.sats = {dalrekCorrSat_t{}}; m.sats[0].satId = 643; }),
         "corrSatsUpdated()", nullptr, [](const dev_t_& d) { return d.corrSats().contains(643); }},
        {msg<dalrekCorrSatStatsMsg_t>([](auto& m) { m.stats.satId = 643; m.stats.snr = 41; m.stats.status = 7; }),
         "corrSatStatsUpdated()", &dev_t_::corrSatStatsValid,
         [](const dev_t_& d) { return d.corrSatStats().snr == 41 && d.corrSatStats().status == 7; }},
        {msg<dalrekCorrSatSelectMsg_t>([](auto& m) { m.manual = true; m.satId = 98; }), "corrSatSelected(int)",
         &dev_t_::corrSatSelectionValid, [](const dev_t_& d) { return !d.corrSatSelectionIsAuto() && d.corrSatSelected() == 98; }},
        {msg<dalrekUserDefinedSatMsg_t>([](auto& m) { m.satId = 90; m.frequency = 1545.5f; }), "userCorrSatUpdated()",
         &dev_t_::userCorrSatValid, [](const dev_t_& d) { return d.userCorrSatDefined() && d.userCorrSatFrequency() == 1545.5f; }},
        {msg<dalrekCorrNetPriorityMsg_t>([](auto& m) { m.priority = dalrekNetPriority_t::net2; }),
         "netPriorityUpdated(vorn_common_qt::dalrekNetPriority_t)", &dev_t_::netPriorityValid,
         [](const dev_t_& d) { return d.netPriority() == dalrekNetPriority_t::net2; }},
        {msg<dalrekProfileMsg_t>([](auto& m) { m.command = 2; m.name = "P1"; }), "activeProfileUpdated(std::string)",
         &dev_t_::activeProfileValid, [](const dev_t_& d) { return d.activeProfile() == "P1"; }},
        {msg<dalrekProfileListMsg_t>([](auto& m) { m.name = "P1"; m.timestamp = 5; }), "profileUpdated(std::string,uint)",
         nullptr, [](const dev_t_& d) { return d.profiles().value("P1") == 5; }},
        {msg<dalrekProfileDumpMsg_t>([](auto& m) { m.path = "/x"; m.success = true; }),
         "profileDumpDone(std::string,bool,std::string)", nullptr, [](const dev_t_&) { return true; }},
        {msg<dalrekGeoidalModelMsg_t>([](auto& m) { m.model = dalrekGeoidalModel_t::geoidal99; }),
         "geoidalModelUpdated(vorn_common_qt::dalrekGeoidalModel_t)", &dev_t_::geoidalModelValid,
         [](const dev_t_& d) { return d.geoidalModel() == dalrekGeoidalModel_t::geoidal99; }},
        {msg<dalrekGgaModeMsg_t>([](auto& m) { m.mode = dalrekGgaMode_t::low; }), "ggaModeUpdated()", &dev_t_::ggaModeValid,
         [](const dev_t_& d) { return d.ggaMode() == dalrekGgaMode_t::low; }},
        {msg<dalrekProductInfoMsg_t>([](auto& m) { m.model = "DR1"; m.serial = "123"; }),
         "productInfoUpdated(std::string,std::string)", &dev_t_::productInfoValid,
         [](const dev_t_& d) { std::string l; return d.modelName() == "DR1" && d.serialNumber() == "123" && d.makeWqlIpLogin(&l) && l == "DR1.123"; }},
        {msg<dalrekUsbModeMsg_t>([](auto& m) { m.mode = dalrekUsbMode_t::drive; }), "usbModeUpdated(vorn_common_qt::dalrekUsbMode_t)",
         &dev_t_::usbModeValid, [](const dev_t_& d) { return d.usbMode() == dalrekUsbMode_t::drive; }},
        {msg<dalrekLogAutoStartMsg_t>([](auto& m) { m.enabled = true; }), "logAutoStartUpdated(bool)",
         &dev_t_::logAutoStartValid, [](const dev_t_& d) { return d.logAutoStartEnabled(); }},
        {msg<dalrekSerialModeMsg_t>([](auto& m) { m.rs232 = true; }), "com2SerialModeUpdated(bool)",
         &dev_t_::com2SerialModeValid, [](const dev_t_& d) { return d.com2SerialModeIsRs232(); }},
        {msg<dalrekMonitorRateMsg_t>([](auto& m) { m.rate = 200; }), "monitorRateUpdated(uint)", &dev_t_::monitorRateValid,
         [](const dev_t_& d) { return d.monitorRate() == 200; }},
        {msg<dalrekFirmwareUpdateProgressMsg_t>([](auto& m) { m.components = {{dalrekFirmwareComponent_t::nav, dalrekFirmwareUpdateStatus_t::done}}; }),
         "firmwareUpdateProgress(QList<vorn_common_qt::dalrekFirmwareUpdateProgress_t>)", nullptr,
         [](const dev_t_&) { return true; }},
        {msg<dalrekMeasUseMsg_t>([](auto& m) { m.measUse = {{"L5", true}}; }), "measUseUpdated(vorn_common_qt::remoteDalrekDevice_t::measUse_t)",
         nullptr, [](const dev_t_& d) { bool on = false; return d.getMeasUse("L5", on) && on && !d.getMeasUse("L2", on); }},
        {msg<dalrekGeofenceMsg_t>([](auto& m) { m.entries = {{1, 2, 3}}; }), "geofenceUpdated(vorn_common_qt::remoteDalrekDevice_t::geofence_t)",
         nullptr, [](const dev_t_& d) { return d.geofence().size() == 1 && d.geofence()[0].radius == 3; }},
        {msg<dalrekSbasGeofenceMsg_t>([](auto& m) { m.enabled = true; }), "sbasGeofenceUpdated(bool)",
         &dev_t_::sbasGeofenceValid, [](const dev_t_& d) { return d.sbasGeofence(); }},
        {msg<dalrekSbasPrnsMsg_t>([](auto& m) { m.prns = {120, 124}; }), "sbasPrnsUpdated(vorn_common_qt::remoteDalrekDevice_t::sbasPrns_t)",
         &dev_t_::sbasPrnsValid, [](const dev_t_& d) { return !d.sbasPrnsAutoMode() && d.sbasPrns().size() == 2; }},
        {msg<dalrekEthernetConfigMsg_t>([](auto& m) { m.useDhcp = false; m.config.ipAddress = 0x0a000001; }),
         "ethernetConfigUpdated(bool,vorn_common_qt::ethernetConfig_t)", &dev_t_::ethernetConfigValid,
         [](const dev_t_& d) { return !d.ethernetConfigUsesDhcp() && d.ethernetConfig().ipAddress == 0x0a000001; }},
        {msg<dalrekEthernetVcomMsg_t>([](auto& m) { m.port = dalrek_eth3; m.config.localPort = 5017; }),
         "vcomConfigUpdated(vorn_common_qt::dalrekPort_t,vorn_common_qt::dalrekVcomConfig_t)", nullptr,
         [](const dev_t_& d) { return d.vcomConfig(dalrek_eth3) && d.vcomConfig(dalrek_eth3)->localPort == 5017; }},
        {msg<dalrekGreetingMsg_t>([](auto& m) { m.enabled = true; }), "greetingUpdated(bool)", &dev_t_::greetingValid,
         [](const dev_t_& d) { return d.greetingEnabled(); }},
        {msg<dalrekNtripConfigMsg_t>([](auto& m) { m.config.host = "caster"; m.config.password = "pw"; }),
         "ntripConfigUpdated(vorn_common_qt::dalrekNtripConfig_t)", &dev_t_::ntripConfigValid,
         [](const dev_t_& d) { return d.ntripConfig().host == "caster" && d.ntripConfig().password == "pw"; }},
        {msg<dalrekNtripStateMsg_t>([](auto& m) { m.state.mode = dalrekNtripMode_t::server_state; m.state.message = "up"; }),
         "ntripStateUpdated(vorn_common_qt::dalrekNtripState_t)", &dev_t_::ntripStateValid,
         [](const dev_t_& d) { return d.ntripState().mode == dalrekNtripMode_t::server_state; }},
        {msg<dalrekNtripTableStartMsg_t>([](auto&) {}), "ntripStreamsCleared()", nullptr,
         [](const dev_t_& d) { return d.ntripStreams().isEmpty(); }},
        {msg<dalrekNtripStreamMsg_t>([](auto& m) { m.stream.mountPoint = "MP"; }), "ntripStreamUpdated(vorn_common_qt::dalrekNtripStream_t)",
         nullptr, [](const dev_t_& d) { return d.ntripStream("MP") && !d.ntripStream("XX"); }},
        {msg<dalrekNtripActivityMsg_t>([](auto& m) { m.activity.message = "rx"; }),
         "ntripActivityUpdated(vorn_common_qt::dalrekNtripActivity_t)", &dev_t_::ntripActivityValid,
         [](const dev_t_& d) { return d.ntripActivity().message == "rx"; }},
        {msg<dalrekBluetoothAddressMsg_t>([](auto& m) { m.address = "00:11"; }), "bluetoothAddressUpdated(std::string)",
         &dev_t_::bluetoothAddressValid, [](const dev_t_& d) { return d.bluetoothAddress() == "00:11"; }},
        {msg<dalrekBluetoothPinMsg_t>([](auto& m) { m.pin = "1234"; }), "bluetoothPinUpdated(std::string)",
         &dev_t_::bluetoothPinValid, [](const dev_t_& d) { return d.bluetoothPin() == "1234"; }},
        {msg<dalrekBluetoothStateMsg_t>([](auto& m) { m.enabled = true; }), "bluetoothEnabledUpdated(bool)",
         &dev_t_::bluetoothEnabledValid, [](const dev_t_& d) { return d.bluetoothEnabled(); }},
        {msg<dalrekTalkerIdMsg_t>([](auto& m) { m.mode = dalrekTalkerIdMode_t::gl; }), "talkerIdModeUpdated(vorn_common_qt::dalrekTalkerIdMode_t)",
         &dev_t_::talkerIdModeValid, [](const dev_t_& d) { return d.talkerIdMode() == dalrekTalkerIdMode_t::gl; }},
        {msg<dalrekRtgUseModeMsg_t>([](auto& m) { m.mode = dalrekRtgUseMode_t::both; }), "rtgUseModeUpdated(vorn_common_qt::dalrekRtgUseMode_t)",
         &dev_t_::rtgUseModeValid, [](const dev_t_& d) { return d.rtgUseMode() == dalrekRtgUseMode_t::both; }},
        {msg<dalrekRtcmVersionMsg_t>([](auto& m) { m.version = dalrekRtcmVersion_t::rtcm23; }), "rtcmVersionUpdated(vorn_common_qt::dalrekRtcmVersion_t)",
         &dev_t_::rtcmVersionValid, [](const dev_t_& d) { return d.rtcmVersion() == dalrekRtcmVersion_t::rtcm23; }},
        {msg<dalrekFlashStatusMsg_t>([](auto& m) { m.text = "OK"; }), "flashStatusUpdated(std::string)",
         &dev_t_::flashStatusValid, [](const dev_t_& d) { return d.flashStatus() == "OK"; }},
        {msg<dalrekTrackingModeMsg_t>([](auto& m) { m.modes = {{"STARFIRE", true}}; }),
         "trackingModesUpdated(vorn_common_qt::remoteDalrekDevice_t::trackingModes_t)", nullptr,
         [](const dev_t_& d) { bool on = false; return d.getTrackingMode(DALREK_SIGNAL_NAME_STARFIRE, on) && on; }},
        {msg<dalrekWrappedCorrOutputMsg_t>([](auto& m) { m.enabled = true; m.port = dalrek_com2; }), "wrappedCorrOutputUpdated()",
         &dev_t_::wrappedCorrOutputValid, [](const dev_t_& d) { return d.wrappedCorrOutputEnabled() && d.wrappedCorrOutputPort() == dalrek_com2; }},
        {msg<dalrekNtripAutoConnectMsg_t>([](auto& m) { m.enabled = true; m.points = {"A", "B"}; }), "ntripAutoConnectUpdated()",
         &dev_t_::ntripAutoConnectValid, [](const dev_t_& d) { return d.ntripAutoConnectEnabled() && d.ntripAutoConnectPoints().size() == 2; }},
        {msg<dalrekNmeaStandardMsg_t>([](auto& m) { m.standard = dalrekNmeaStandard_t::v4_10; }), "nmeaStandardUpdated()",
         &dev_t_::nmeaStandardValid, [](const dev_t_& d) { return d.nmeaStandard() == dalrekNmeaStandard_t::v4_10; }},
        {msg<dalrekStarfireAlmStatusMsg_t>([](auto& m) { m.newAlmanacReady = true; }), "starfireAlmStatusUpdated()",
         &dev_t_::starfireAlmStatusValid, [](const dev_t_& d) { return d.newStarfireAlmReady(); }},
        {msg<dalrekStarfireAlmSwitchModeMsg_t>([](auto& m) { m.policy.autoHours = 4; }), "starfireAlmSwitchPolicyUpdated()",
         &dev_t_::starfireAlmSwitchPolicyValid, [](const dev_t_& d) { return d.starfireAlmSwitchPolicy().autoHours == 4; }},
        {msg<dalrekRapidRecoveryMsg_t>([](auto& m) { m.config.enabled = true; m.config.fom = 9; }), "rapidRecoveryConfigUpdated()",
         &dev_t_::rapidRecoveryConfigValid, [](const dev_t_& d) { return d.rapidRecoveryConfig().fom == 9; }},
        {msg<dalrekWebControlMsg_t>([](auto& m) { m.enabled = true; }), "webControlUpdated()", &dev_t_::webControlValid,
         [](const dev_t_& d) { return d.webUiEnabled(); }},
        {msg<dalrekWebUiUploadStateMsg_t>([](auto& m) { m.state = dalrekWebUiUploadState_t::complete; m.description = "done"; }),
         "webUiUploadStateUpdated()", nullptr,
         [](const dev_t_& d) { return d.webUiUploadState() == dalrekWebUiUploadState_t::complete && d.webUiUploadDescription() == "done"; }},
        {msg<dalrekWebUiUploadPercentMsg_t>([](auto& m) { m.percent = 42; }), "webUiUploadPercentUpdated(double)", nullptr,
         [](const dev_t_& d) { return d.webUiUploadPercent() == 42; }},
        {msg<dalrekAutoScheduleDtmMsg_t>([](auto& m) { m.enabled = true; }), "autoScheduleDtmUpdated(bool)",
         &dev_t_::autoScheduleDtmValid, [](const dev_t_& d) { return d.autoScheduleDtmEnabled(); }},
        {msg<dalrekExtendedNavInfoMsg_t>([](auto& m) { m.info.gpsWeek = 2300; m.info.velocityUp = -1; }), "extendedNavInfoUpdated()",
         &dev_t_::extendedNavInfoValid, [](const dev_t_& d) { return d.extendedNavInfo().gpsWeek == 2300 && d.extendedNavInfo().velocityUp == -1; }},
        {msg<dalrekTxRxInfoMsg_t>([](auto& m) { m.infos[10] = {true, false, 12.5f, 0}; }), "portTxRxInfoUpdated()", nullptr,
         [](const dev_t_& d) { const auto* i = d.portTxRxInfo(dalrek_ntrip); return i && i->txValid && i->txPercent == 12.5f && !d.portTxRxInfo(dalrek_no_port); }},
        {msg<dalrekWqlAlmanacInfoMsg_t>([](auto& m) { m.info.updated = 5; }), "wqlAlmanacInfoUpdated()",
         &dev_t_::wqlAlmanacInfoValid, [](const dev_t_& d) { return d.wqlAlmanacInfo().updated == 5; }},
        {msg<dalrekBadBaudMsg_t>([](auto&) {}), "badBaudDetected()", nullptr, [](const dev_t_&) { return true; }},
        {msg<dalrekDatumMsg_t>([](auto& m) { m.config.userDatum = true; m.config.rotationRateScale = 2; }),
         "datumConfigUpdated(vorn_common_qt::dalrekDatumConfig_t)", &dev_t_::datumConfigValid,
         [](const dev_t_& d) { return d.datumConfig().rotationRateScale == 2; }},
    };
    return table;
}

} // namespace

// Walks the table first and then tests what a table row can't show: start values, the order of
// storing and signalling, dropped messages, and results that depend on an earlier message. Every
// test makes its own fixture, so none depends on another having run.
class dalrekDispatchTest : public QObject {
    Q_OBJECT
private slots:
    // Runs each row on a new device: look up the signal, see that the item is still unset, send
    // the message, then compare signal count, valid bit and value. A failing check leaves the
    // function, so the rows after the first failing one aren't run.
    void eachMessageSetsItemBitAndSignal()
    {
        // Numbers the rows from 0 in the order of the table, so a failure text such as "row 3
        // pdopLimitUpdated(double)" leads to its line.
        int index = 0;
        for (const auto& r : rows()) {
            // A new device for every row, so a value or valid bit left by an earlier message can't
            // make a later row pass or fail.
            proxyFixture_t f;
            // Leaves the test here if there is no device, since everything below dereferences it.
            QVERIFY(f.dev);
            const QString where = QString("row %1 %2").arg(index++).arg(r.signal);
            // The digit 2 is what Qt's SIGNAL() macro puts in front of a signature to mark it as a
            // signal, and QSignalSpy expects it in the string form.
            const QByteArray sig = QByteArray("2") + r.signal;
            QSignalSpy spy(f.dev, sig.constData());
            // A signature that names no signal of the device gives an invalid spy. Checked on its
            // own, a misspelt row isn't mistaken for a signal that didn't fire.
            QVERIFY2(spy.isValid(), qPrintable(where));
            // The bit has to be clear beforehand, or finding it set afterwards would prove nothing
            // about this message.
            if (r.valid)
                QVERIFY2(!(f.dev->*r.valid)(), qPrintable(where + ": valid before"));
            // The results are read straight after this call without running an event loop, so the
            // message has to be handled before inject() returns.
            r.inject(f);
            // The count must match exactly, so a signal that fires once too often fails as well as
            // one that is missing.
            QVERIFY2(spy.count() == r.signalCount, qPrintable(where + QString(": %1 signals").arg(spy.count())));
            if (r.valid)
                QVERIFY2((f.dev->*r.valid)(), qPrintable(where + ": not valid"));
            // Comes last, so a wrong value is reported only for a row whose signal and valid bit
            // were right.
            QVERIFY2(r.check(*f.dev), qPrintable(where + ": wrong value"));
        }
    }

    // Before any report every scalar item reads as zero, not as whatever
    // the memory held.
    void itemsStartZeroed()
    {
        proxyFixture_t f;
        // Zero is also a real port, COM1 in the rate table further down. A caller therefore has to
        // ask activePortValid() before it trusts the number.
        QCOMPARE(f.dev->activePort(), dalrekPort_t(0));
        QCOMPARE(f.dev->elevationMask(), 0.0);
        QCOMPARE(f.dev->monitorRate(), 0u);
        QCOMPARE(f.dev->webUiUploadState(), dalrekWebUiUploadState_t(0));
        QCOMPARE(f.dev->webUiUploadPercent(), 0.0);
        // Members inside a stored structure have to start at zero too, not just the plain items.
        QCOMPARE(f.dev->diffConfig().siteId, 0u);
        QCOMPARE(f.dev->extendedNavInfo().gpsTimeOfWeek, 0.0);
        // The exception to the zero start: the warning is on until something turns it off.
        QVERIFY(f.dev->showDtmWarning());
        // Without a transfer report there is no entry to point to, so the lookup gives null
        // instead of an empty entry.
        QVERIFY(!f.dev->portTxRxInfo(dalrek_com1));
        // The login is made of model and serial, and neither has been reported. The call must
        // return false, here even without a string to write to.
        QVERIFY(!f.dev->makeWqlIpLogin(nullptr));
    }

    // A slot running in the signal already sees the new value as valid.
    void valueIsStoredBeforeTheSignal()
    {
        proxyFixture_t f;
        // Starts as false, so the test also fails if the slot doesn't run at all.
        bool seen = false;
        // The slot asks the device instead of taking the signal's argument: the argument would be
        // right even if the item were stored after the emit. Valid bit and value are both read, so
        // both have to be in place by then.
        connect(f.dev, &dev_t_::pdopLimitUpdated, this, [&] { seen = f.dev->pdopLimitValid() && f.dev->pdopLimit() == 10.0; });
        f.inject(withField(&dalrekPdopLimitMsg_t::limit, 10.0));
        QVERIFY(seen);
    }

    // Two kinds of input that must leave the device as it was: ids the proxy doesn't act on, and
    // known messages whose payload is too short to read.
    void ignoredAndBrokenMessages()
    {
        proxyFixture_t f;
        // The active port stands for the whole device here; the other items aren't looked at after
        // the ignored ids.
        QSignalSpy port(f.dev, &dev_t_::activePortUpdated);
        // The payload is long and its bytes aren't zero, so an id wrongly taken for the active
        // port message would have data to read and would show up in the checks below.
        for (unsigned id : {0u, 1u, 4u, 5u, 33u, 37u, 50u, 56u, 58u, 61u, 66u, 68u, 69u, 78u, 84u, 97u, 100u, 109u, 200u})
            f.inject(id, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
        QCOMPARE(port.count(), 0);
        QVERIFY(!f.dev->activePortValid());

        // Truncated: dropped whole, nothing stored.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed device message 34"));
        // Six bytes are too few for the differential mode message. Its leading fields could be
        // read, but a partly read message must not reach the handler, so the valid bit stays
        // clear. The expected warning is part of the test: QTest fails it if the text doesn't
        // appear.
        f.inject(34, {5, 0xff, 3, 0, 0, 1});
        QVERIFY(!f.dev->diffConfigValid());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed device message 103"));
        // The shortest broken payload is an empty one. The flag is missing, and it must be
        // reported as malformed instead of being read as false and stored as valid.
        f.inject(103, {});
        QVERIFY(!f.dev->autoScheduleDtmValid());
    }

    // The blocks share one device, but each works on items of its own, so a block can be moved or
    // added without upsetting the others. Within a block the order of the messages is what is
    // tested.
    void dispatchEdgeCases()
    {
        proxyFixture_t f;
        // A list start before any name leaves the list invalid; a repeated
        // name sets the bit but is not added twice; a later start empties
        // the list and keeps the bit.
        QSignalSpy added(f.dev, &dev_t_::antennaNameAdded);
        // The valid bit says that a name has arrived, and a start alone brings none.
        f.inject(dalrekAntennaListStartMsg_t{});
        QVERIFY(!f.dev->antennaListValid());
        f.inject(withField(&dalrekAntennaListMsg_t::name, std::string("A1")));
        f.inject(withField(&dalrekAntennaListMsg_t::name, std::string("A1")));
        // Names are compared with case, so a1 is a new name beside A1. Of the three names sent two
        // are added, and the spy counts 2.
        f.inject(withField(&dalrekAntennaListMsg_t::name, std::string("a1")));
        QCOMPARE(added.count(), 2);
        f.inject(dalrekAntennaListStartMsg_t{});
        // An empty list that is still valid: names were known once, and the new list is just
        // beginning.
        QVERIFY(f.dev->antennaListValid() && f.dev->antennaList().isEmpty());

        // A non-user alignment keeps the earlier angle and signals the mode only.
        dalrekAntennaAlignmentMsg_t user;
        // Sets the angle that the next message must not disturb.
        user.mode = dalrekAntennaAlignmentMode_t::user;
        user.userAngle = 33;
        f.inject(user);
        // Both spies are made after the first message, so they count the signals of the second one
        // alone.
        QSignalSpy angles(f.dev, &dev_t_::antennaAlignmentUserAngleUpdated);
        QSignalSpy modes(f.dev, &dev_t_::antennaAlignmentModeUpdated);
        // The message has an angle field in every mode, but it counts only in user mode. Whatever
        // it holds here must not replace the 33 set before.
        f.inject(withField(&dalrekAntennaAlignmentMsg_t::mode, dalrekAntennaAlignmentMode_t::lat));
        QCOMPARE(angles.count(), 0);
        QCOMPARE(modes.count(), 1);
        QCOMPARE(f.dev->antennaAlignmentUserAngle(), 33.0f);

        // A correction type other than 2 never touches the StarFire source.
        QSignalSpy source(f.dev, &dev_t_::starfireSourceUpdated);
        // This message has a source field as well, whatever its type. For SBAS it must be skipped,
        // or the StarFire source would become valid through a report about something else.
        f.inject(withField(&dalrekCorrectionEnableMsg_t::type, dalrekCorrectionType_t::sbas));
        QCOMPARE(source.count(), 0);
        QVERIFY(!f.dev->starfireSourceValid());

        // Profile commands other than 2 change nothing.
        QSignalSpy profile(f.dev, &dev_t_::activeProfileUpdated);
        // The command keeps its default, which isn't 2, so the name must be ignored. The table row
        // with command 2 and the name P1 shows the opposite case.
        f.inject(withField(&dalrekProfileMsg_t::name, std::string("P")));
        QCOMPARE(profile.count(), 0);
        QVERIFY(!f.dev->activeProfileValid());

        // Deleting the user satellite keeps its id and frequency.
        dalrekUserDefinedSatMsg_t define;
        // Defined first, so there is an id and a frequency that the deletion could overwrite.
        define.satId = 98;
        define.frequency = 1545.5f;
        f.inject(define);
        // Action 1 deletes. This message sets neither id nor frequency, so a handler that copied
        // all fields would lose 98 and 1545.5.
        f.inject(withField(&dalrekUserDefinedSatMsg_t::action, std::uint8_t(1)));
        // Valid and not defined go together: the device has reported, and what it reported is that
        // there is no user satellite.
        QVERIFY(f.dev->userCorrSatValid() && !f.dev->userCorrSatDefined());
        QCOMPARE(f.dev->userCorrSatId(), 98);
        QCOMPARE(f.dev->userCorrSatFrequency(), 1545.5f);

        // Measurement use merges; tracking modes are replaced.
        dalrekMeasUseMsg_t use;
        // L2 starts as off, so the second message has something to change.
        use.measUse = {{"L1", true}, {"L2", false}};
        f.inject(use);
        // The same message object with a new list that leaves L1 out. A size of 2 below shows that
        // L1 was kept, and the value of L2 that it was updated.
        use.measUse = {{"L2", true}};
        f.inject(use);
        QCOMPARE(f.dev->measUse().size(), 2);
        QCOMPARE(f.dev->measUse().value("L2"), true);
        dalrekTrackingModeMsg_t track;
        track.modes = {{"A", true}, {"B", true}};
        f.inject(track);
        // C is reported as not tracked and must still be a key: the map holds every signal named
        // in the last message, whatever its flag. A and B must be gone.
        track.modes = {{"C", false}};
        f.inject(track);
        QCOMPARE(f.dev->trackingModes().keys(), (QList<std::string>{"C"}));

        // NTRIP auto-connect: points only while enabled.
        dalrekNtripAutoConnectMsg_t ac;
        // Enabled with one point first, so there is something the second message has to remove.
        ac.enabled = true;
        ac.points = {"A"};
        f.inject(ac);
        // A message with its default fields. Point A must be gone after it, while the item stays
        // valid, since switched off is a known state too.
        f.inject(dalrekNtripAutoConnectMsg_t{});
        QVERIFY(f.dev->ntripAutoConnectValid() && f.dev->ntripAutoConnectPoints().isEmpty());

        // Streams: the first of a mount point is found.
        dalrekNtripStreamMsg_t s;
        // Both streams have the same mount point and differ in the bitrate, which therefore tells
        // which of them the lookup returned.
        s.stream.mountPoint = "MP";
        s.stream.validMask = 1 << 15;
        s.stream.bitrate = 1;
        f.inject(s);
        // The object is used again with the mount point unchanged, so this adds a second MP behind
        // the first.
        s.stream.bitrate = 2;
        f.inject(s);
        // A bitrate of 1 means the first entry was found; 2 would mean that the later one had
        // replaced or hidden it.
        QCOMPARE(f.dev->ntripStream("MP")->bitrate, 1u);

        // A maximum age beyond the unsigned range is held at its end.
        f.inject(withField(&dalrekRtkMaxAgeMsg_t::maxAge, 1e12));
        // 4294967295 is the largest 32-bit unsigned value and 1e12 is far above it. C++ leaves the
        // conversion of a double outside the target's range undefined, so the value has to be
        // limited before the cast.
        QCOMPARE(f.dev->rtkMaxAge(), 4294967295u);
        // The same at the lower end: a negative age becomes 0 and doesn't wrap round to a huge
        // number.
        f.inject(withField(&dalrekRtkMaxAgeMsg_t::maxAge, -3.0));
        QCOMPARE(f.dev->rtkMaxAge(), 0u);
    }

    // Log channel proxies come into being in two ways: a caller asks for one, tested on the first
    // device, or a message for the channel arrives, tested on the second.
    void logChannels()
    {
        proxyFixture_t f;
        remoteDalrekLogDevice_t* drive = f.dev->logDevice(dalrekLogDevice_t::usb_drive);
        QVERIFY(drive);
        // Asking again must give the same object. A second proxy for the channel would miss the
        // stored reports, and slots connected to the first would no longer be served.
        QCOMPARE(f.dev->logDevice(dalrekLogDevice_t::usb_drive), drive);
        QVERIFY(f.dev->logDevice(dalrekLogDevice_t::flash) != drive);
        // 2 is no channel, so the result is null. The dispatch rows rely on this when they test
        // the pointer before they use it.
        QVERIFY(!f.dev->logDevice(dalrekLogDevice_t(2)));
        // A proxy made on request starts with nothing reported, and its texts can be read as empty
        // strings even so.
        QVERIFY(!drive->logStateValid() && !drive->driveInfoValid() && !drive->formatDescValid());
        QVERIFY(drive->logStateDesc().empty() && drive->driveInfo().empty());

        // A state for a channel no page asked for yet creates its proxy.
        proxyFixture_t g;
        dalrekLogStateMsg_t state;
        state.device = dalrekLogDevice_t::flash;
        state.state = dalrekLogState_t::running;
        state.text = "running";
        // Sent before anything on this device has called logDevice() from outside, so the dispatch
        // itself has to create the proxy.
        g.inject(state);
        // Returns the proxy the message created. If it made a new one instead, the state below
        // would be missing.
        remoteDalrekLogDevice_t* flash = g.dev->logDevice(dalrekLogDevice_t::flash);
        QVERIFY(flash->logStateValid());
        QCOMPARE(flash->logState(), dalrekLogState_t::running);
        QCOMPARE(flash->logStateDesc(), std::string("running"));
        // These spies need the proxy to exist, so they can be connected only now, after the state
        // message and before the two messages they count.
        QSignalSpy info(flash, &remoteDalrekLogDevice_t::driveInfoUpdated);
        QSignalSpy format(flash, &remoteDalrekLogDevice_t::formatDescUpdated);
        dalrekLogDriveInfoMsg_t di;
        // The device field alone decides which proxy gets the report, so each message has to name
        // the channel.
        di.device = dalrekLogDevice_t::flash;
        di.info = "1 GB free";
        g.inject(di);
        dalrekLogDriveFormatStateMsg_t fs;
        fs.device = dalrekLogDevice_t::flash;
        fs.text = "50%";
        g.inject(fs);
        // One signal from each message: drive information and format text go to separate items and
        // must not set off each other's signal.
        QCOMPARE(info.count(), 1);
        QCOMPARE(format.count(), 1);
        QCOMPARE(flash->driveInfo(), std::string("1 GB free"));
        QCOMPARE(flash->formatDesc(), std::string("50%"));
        // A third channel is dropped.
        state.device = dalrekLogDevice_t(2);
        // State and text are still filled from before; the channel number is the one thing wrong
        // with this message.
        g.inject(state);
        // The proxies are children of the device, so this counts them. One is left, for the flash:
        // nobody asked for the USB drive on this device, and the unknown channel made none.
        QCOMPARE(g.dev->findChildren<remoteDalrekLogDevice_t*>().size(), 1);
    }

    // The tracked correction satellite's id, SNR and network go to the base.
    void correctionSatelliteForTheBase()
    {
        // What is checked here is the device's side: the statistics signal fires and the satellite
        // id can be read back.
        proxyFixture_t f;
        // The list comes first, so that satellite 643 is already known when its statistics arrive.
        f.inject(oneCorrectionSatList<dalrekCorrSatListMsg_t>(643));
        bool seenFirst = false;
        connect(f.dev, &dev_t_::corrSatStatsUpdated, this, [&] { seenFirst = true; });
        dalrekCorrSatStatsMsg_t stats;
        // The same id as in the list, which ties the statistics to that entry.
        stats.stats.satId = 643;
        stats.stats.snr = 44.5f;
        f.inject(stats);
        QVERIFY(seenFirst);
        QCOMPARE(f.dev->corrSatStats().satId, 643);
    }

    // Each row gives an active port, a serial speed and the rates that must result. On a serial
    // port the speed sets the limit: 57600 allows 1 and 2, and 115200 adds 5. Ethernet and NTRIP
    // allow rates up to 25.
    void validNavigationRates_data()
    {
        // A plain int, turned into the port type when the message is built.
        QTest::addColumn<int>("activePort");
        QTest::addColumn<int>("baud");  // 0: no configuration reported
        QTest::addColumn<QList<unsigned>>("rates");
        QTest::newRow("COM2 57600") << 1 << 57600 << QList<unsigned>{1, 2};
        QTest::newRow("COM2 115200") << 1 << 115200 << QList<unsigned>{1, 2, 5};
        QTest::newRow("COM1 230400") << 0 << 230400 << QList<unsigned>{1, 2, 5};
        // The speed is unknown, so the port gets the smallest set and not a guess.
        QTest::newRow("COM1 unconfigured") << 0 << 0 << QList<unsigned>{1, 2};
        // 9600 is below the 57600 that gives just 1 and 2 on a serial port. The full set shows
        // that the serial speed plays no part for Ethernet.
        QTest::newRow("ETH1") << 4 << 9600 << QList<unsigned>{1, 2, 5, 10, 25};
        QTest::newRow("NTRIP") << 10 << 0 << QList<unsigned>{1, 2, 5, 10, 25};
        // The reverse case: 230400 allows 5 on COM1, but without an active port the speed must not
        // widen the set.
        QTest::newRow("no port") << 11 << 230400 << QList<unsigned>{1, 2};
    }
    // Reports the speed, then the active port, and compares the rates. A bad baud message follows,
    // which makes the device work the rates out once more from the same inputs.
    void validNavigationRates()
    {
        QFETCH(int, activePort);
        QFETCH(int, baud);
        QFETCH(QList<unsigned>, rates);
        proxyFixture_t f;
        // The set before any report. Rows that expect 1 and 2 therefore see no change at all,
        // which the signal counts below depend on.
        QCOMPARE(f.dev->validNavRates(), (std::vector<unsigned>{1, 2}));
        // With 0 no event is sent, so the device has no configuration, which differs from a
        // reported speed of 0.
        if (baud) {
            vorn_wire::serial_cfg_t cfg;
            cfg.speed = std::uint32_t(baud);
            // The serial speed arrives as a server event and not as a device message, so it goes
            // in through the seam. It is sent before the active port, so the speed is known when
            // the port report makes the device choose the rates.
            f.seam.injectEvent(proxyFixture_t::portId, vorn_wire::ev_serial_config, vorn_wire::payload_bytes(cfg));
        }
        // Connected after the speed event, so it counts what the port report and the bad baud
        // message cause.
        QSignalSpy announced(f.dev, &dev_t_::validNavRatesUpdated);
        f.inject(withField(&dalrekActivePortMsg_t::port, dalrekPort_t(activePort)));
        // The device keeps a std::vector and the test data a QList, so the rates are copied into a
        // QList for the comparison.
        const auto& got = f.dev->validNavRates();
        QCOMPARE(QList<unsigned>(got.begin(), got.end()), rates);
        // Announced when the set changes, and only then.
        QCOMPARE(announced.count(), rates.size() == 2 ? 0 : 1);
        // Port and speed are unchanged, so the new calculation gives the same set. The count must
        // stay as it was: 0 for the rows with two rates, 1 for the others.
        f.inject(dalrekBadBaudMsg_t{});
        QCOMPARE(announced.count(), rates.size() == 2 ? 0 : 1);
    }
};

} // namespace dispatch_cases

using dispatch_cases::dalrekDispatchTest;

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output has to be included at
// the end of this file, after the class is complete.
SUITE_QTEST_CLASS(dalrekDispatchTest)
#include "dispatchTest.moc"
