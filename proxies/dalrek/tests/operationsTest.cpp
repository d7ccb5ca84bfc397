// Every setter, command and query of the dalrek proxy and its log channels
// sends exactly one message, decoded here and compared field by field with
// the expected one. Plus the rules at the sender: the cached StarFire
// source, the refused monitor rate, the cache-clearing queries and the
// local flag; and the device information and quality settings.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "vorn-message-dalrek/deviceInfoDalrek.h"

#include "vorn-proxy-common/proxySend.h"

#include <functional>
#include <memory>

namespace operations_cases {

using namespace vorn_common_qt;
using dev_t_ = remoteDalrekDevice_t;

namespace {

using op_t = sentOp_t<dev_t_>;

// Builds the check for a query: the one message sent must be a dalrekQueryMsg_t naming this id.
// The id fills the single content byte of that message, so the highest one in the table, 108, fits
// easily.
std::function<QString(testSeam_t&)> query(std::uint8_t id) { return expectQuery<dalrekQueryMsg_t>(id); }

// Each row holds a name for the failure text, the call on the proxy, and a check that starts from
// a default message and sets only the fields the call should change. A field a row does not set is
// therefore expected at its default. For example, "log channel 0 pause" sets only the command, so
// the device must come out as the default one, and "stopSelfSurvey" must differ from
// "startSelfSurvey" by its command number alone.
const std::vector<op_t>& setters()
{
    // The values shared by a call and its expected message are static, so the lambdas in the table
    // can use them without a capture. Using one object on both sides also keeps the two from
    // drifting apart. The three lengths differ, so two of them exchanged on the way would show.
    static const dalrekAntennaHeight_t height{true, 1.5, 2.5, 0.1};
    static const dalrekAntennaInfo_t info{"A", "S1", 7};
    // Host, mount point, user and password are four different texts, so a proxy or coder that
    // mixes up two of them fails the row instead of passing by chance.
    static const dalrekNtripConfig_t ntrip{"host", 2101, "MP", "user", "pw", true, dalrekNtripAutoConnect_t::client,
                                          dalrekNtripDevice_t::modem, dalrekNtripAuth_t::digest};
    // The mode decides how much of this configuration is sent: messagesTest shows 6 content bytes
    // for modes 0 to 2 and 8 from mode 3 on. With one of the shorter modes, part of these fields
    // would never reach the bytes and the row would prove less.
    static const dalrekDiffConfig_t base{dalrekDiffMode_t::base_rtcm9, 1023, true, dalrek_com2, true};
    // All eight numbers are different, so any two of them exchanged between the call and the
    // message would be noticed.
    static const dalrekTime_t time{2026, 12, 14, 5, 6, 7, 1, 30};
    // Some rows pin a rule rather than a plain copy. Outputs given as RMC, GGA are expected as
    // GGA, RMC, because the map is sent in key order; the measurement and tracking maps follow the
    // same rule. The age 3000000000 lies above 2^31 and would turn into -1294967296 if it passed
    // through a signed 32-bit number. The angle 9 given with the lon mode must not appear in the
    // message. The StarFire row with an unknown source expects the default source, so it must run
    // before any report has supplied one.
    static const std::vector<op_t> table = {
        {"setElevationMask", [](dev_t_* d) { d->setElevationMask(7.5); }, expect<dalrekElevationMaskMsg_t>([](auto& m) { m.mask = 7.5; })},
        {"setPdopLimit", [](dev_t_* d) { d->setPdopLimit(6); }, expect<dalrekPdopLimitMsg_t>([](auto& m) { m.limit = 6; })},
        {"setUseSolidEarthTide", [](dev_t_* d) { d->setUseSolidEarthTide(true); }, expect<dalrekSolidEarthTideMsg_t>([](auto& m) { m.use = true; })},
        {"setL1Fallback", [](dev_t_* d) { d->setL1Fallback(true); }, expect<dalrekL1FallbackMsg_t>([](auto& m) { m.enabled = true; })},
        {"setAntennaAlignment user", [](dev_t_* d) { d->setAntennaAlignment(dalrekAntennaAlignmentMode_t::user, 12.5f); },
         expect<dalrekAntennaAlignmentMsg_t>([](auto& m) { m.mode = dalrekAntennaAlignmentMode_t::user; m.userAngle = 12.5f; })},
        {"setAntennaAlignment default angle", [](dev_t_* d) { d->setAntennaAlignment(dalrekAntennaAlignmentMode_t::user); },
         expect<dalrekAntennaAlignmentMsg_t>([](auto& m) { m.mode = dalrekAntennaAlignmentMode_t::user; })},
        {"setAntennaAlignment lateral", [](dev_t_* d) { d->setAntennaAlignment(dalrekAntennaAlignmentMode_t::lon, 9.f); },
         expect<dalrekAntennaAlignmentMsg_t>([](auto& m) { m.mode = dalrekAntennaAlignmentMode_t::lon; })},
        {"setAntennaHeight", [](dev_t_* d) { d->setAntennaHeight(height); }, expect<dalrekAntennaHeightMsg_t>([](auto& m) { m.height = height; })},
        {"setAntennaInfo", [](dev_t_* d) { d->setAntennaInfo(info); }, expect<dalrekAntennaInfoMsg_t>([](auto& m) { m.info = info; })},
        {"setAntennaRemote", [](dev_t_* d) { d->setAntennaRemote({true, "R"}); },
         expect<dalrekAntennaRemoteMsg_t>([](auto& m) { m.remote = {true, "R"}; })},
        {"setCorrectionEnabled SBAS", [](dev_t_* d) { d->setCorrectionEnabled(dalrekCorrectionType_t::sbas, true); },
         expect<dalrekCorrectionEnableMsg_t>([](auto& m) { m.type = dalrekCorrectionType_t::sbas; m.enabled = true; })},
        {"setCorrectionEnabled StarFire unknown source", [](dev_t_* d) { d->setCorrectionEnabled(dalrekCorrectionType_t::starfire, true); },
         expect<dalrekCorrectionEnableMsg_t>([](auto& m) { m.type = dalrekCorrectionType_t::starfire; m.enabled = true; })},
        {"setRtgEnabled", [](dev_t_* d) { d->setRtgEnabled(true, dalrekStarfireSource_t::external); },
         expect<dalrekCorrectionEnableMsg_t>([](auto& m) { m.type = dalrekCorrectionType_t::starfire; m.enabled = true; m.starfireSource = dalrekStarfireSource_t::external; })},
        {"setCorrectionMaxAge", [](dev_t_* d) { d->setCorrectionMaxAge(dalrekCorrectionType_t::rtcm, 90); },
         expect<dalrekCorrectionMaxAgeMsg_t>([](auto& m) { m.type = dalrekCorrectionType_t::rtcm; m.maxAge = 90; })},
        {"setVerticalConfig", [](dev_t_* d) { d->setVerticalConfig({dalrekVerticalMode_t::mode_2d, true, 4}); },
         expect<dalrekVerticalModeMsg_t>([](auto& m) { m.config = {dalrekVerticalMode_t::mode_2d, true, 4}; })},
        {"setDynamicConfig", [](dev_t_* d) { d->setDynamicConfig({true, dalrekDynamicMode_t::low, dalrekDynamicMode_t::high, dalrekDynamicMode_t::static_mode, true}); },
         expect<dalrekDynamicsMsg_t>([](auto& m) { m.config = {true, dalrekDynamicMode_t::low, dalrekDynamicMode_t::high, dalrekDynamicMode_t::static_mode, true}; })},
        {"setRtkMaxAge above 2^31", [](dev_t_* d) { d->setRtkMaxAge(3000000000u); },
         expect<dalrekRtkMaxAgeMsg_t>([](auto& m) { m.maxAge = 3000000000.0; })},
        {"setRtkMultipathMode", [](dev_t_* d) { d->setRtkMultipathMode(dalrekMultipathMode_t::high); },
         expect<dalrekRtkMultipathMsg_t>([](auto& m) { m.mode = dalrekMultipathMode_t::high; })},
        {"setRtkFixMode", [](dev_t_* d) { d->setRtkFixMode(dalrekRtkFixMode_t::float_mode); }, expect<dalrekRtkFixModeMsg_t>([](auto& m) { m.mode = dalrekRtkFixMode_t::float_mode; })},
        {"setRtkFloatTimeout", [](dev_t_* d) { d->setRtkFloatTimeout(600); }, expect<dalrekRtkFloatTimeoutMsg_t>([](auto& m) { m.timeout = 600; })},
        {"setRtkL1", [](dev_t_* d) { d->setRtkL1(true); }, expect<dalrekRtkL1Msg_t>([](auto& m) { m.enabled = true; })},
        {"setRtkGlonassConfig", [](dev_t_* d) { d->setRtkGlonassConfig({dalrekRtkGlonassState_t::auto_state, dalrekRtkGlonassType_t::topcon}); },
         expect<dalrekRtkGlonassMsg_t>([](auto& m) { m.config = {dalrekRtkGlonassState_t::auto_state, dalrekRtkGlonassType_t::topcon}; })},
        {"setRtkX", [](dev_t_* d) { d->setRtkX(true); }, expect<dalrekRtkXMsg_t>([](auto& m) { m.enabled = true; })},
        {"setMbrtkExtrapolate", [](dev_t_* d) { d->setMbrtkExtrapolate(true); }, expect<dalrekMbrtkExtrapolateMsg_t>([](auto& m) { m.enabled = true; })},
        {"setMbrtkFixBaseline", [](dev_t_* d) { d->setMbrtkFixBaseline({true, 2, 0.1}); },
         expect<dalrekMbrtkFixBaselineMsg_t>([](auto& m) { m.config = {true, 2, 0.1}; })},
        {"setMbrtkIncline", [](dev_t_* d) { d->setMbrtkIncline({true, 15}); }, expect<dalrekMbrtkInclineMsg_t>([](auto& m) { m.config = {true, 15}; })},
        {"setSerialConfig", [](dev_t_* d) { d->setSerialConfig(dalrek_com2, {38400, charSize_t(1), parity_t(2), stopBits_t(1)}); },
         expect<dalrekSerialPortConfigMsg_t>([](auto& m) { m.port = dalrek_com2; m.config = {38400, charSize_t(1), parity_t(2), stopBits_t(1)}; })},
        {"setPpsConfig", [](dev_t_* d) { d->setPpsConfig({true, 1, 2, 3, 4}); }, expect<dalrek1ppsConfigMsg_t>([](auto& m) { m.config = {true, 1, 2, 3, 4}; })},
        {"setOutput", [](dev_t_* d) { d->setOutput(dalrek_usb, "GGA", {dalrekOutputMethod_t::interval, 0.2}); },
         expect<dalrekOutputMsg_t>([](auto& m) { m.port = dalrek_usb; m.outputs = {{"GGA", {dalrekOutputMethod_t::interval, 0.2}}}; })},
        {"setOutputs in key order", [](dev_t_* d) { d->setOutputs(dalrek_eth1, {{"RMC", {dalrekOutputMethod_t::change, 0}}, {"GGA", {dalrekOutputMethod_t::off, 0}}}); },
         expect<dalrekOutputMsg_t>([](auto& m) { m.port = dalrek_eth1; m.outputs = {{"GGA", {dalrekOutputMethod_t::off, 0}}, {"RMC", {dalrekOutputMethod_t::change, 0}}}; })},
        {"setOutputs empty", [](dev_t_* d) { d->setOutputs(dalrek_com1, {}); }, expect<dalrekOutputMsg_t>([](auto& m) { m.port = dalrek_com1; })},
        {"turnOffAllOutput", [](dev_t_* d) { d->turnOffAllOutput(dalrek_bluetooth); }, expect<dalrekOutputOffMsg_t>([](auto& m) { m.port = dalrek_bluetooth; })},
        {"setDiffConfig", [](dev_t_* d) { d->setDiffConfig(base); }, expect<dalrekDiffModeMsg_t>([](auto& m) { m.config = base; })},
        {"setBaseName", [](dev_t_* d) { d->setBaseName("B1"); }, expect<dalrekBaseNameMsg_t>([](auto& m) { m.name = "B1"; })},
        {"setBasePosition", [](dev_t_* d) { d->setBasePosition({0.5, -1, 20}); }, expect<dalrekBasePositionMsg_t>([](auto& m) { m.position = {0.5, -1, 20}; })},
        {"startSelfSurvey", [](dev_t_* d) { d->startSelfSurvey(); }, expect<dalrekSelfSurveyCommandMsg_t>([](auto& m) { m.command = 0; })},
        {"stopSelfSurvey", [](dev_t_* d) { d->stopSelfSurvey(); }, expect<dalrekSelfSurveyCommandMsg_t>([](auto& m) { m.command = 1; })},
        {"selectCorrSat", [](dev_t_* d) { d->selectCorrSat(643); }, expect<dalrekCorrSatSelectMsg_t>([](auto& m) { m.manual = true; m.satId = 643; })},
        {"autoSelectCorrSat", [](dev_t_* d) { d->autoSelectCorrSat(); }, expect<dalrekCorrSatSelectMsg_t>([](auto&) {})},
        {"defineUserCorrSat", [](dev_t_* d) { d->defineUserCorrSat(90, 1545.5f); },
         expect<dalrekUserDefinedSatMsg_t>([](auto& m) { m.satId = 90; m.frequency = 1545.5f; })},
        {"deleteUserCorrSat", [](dev_t_* d) { d->deleteUserCorrSat(); }, expect<dalrekUserDefinedSatMsg_t>([](auto& m) { m.action = 1; })},
        {"setNetPriority", [](dev_t_* d) { d->setNetPriority(dalrekNetPriority_t::net1); }, expect<dalrekCorrNetPriorityMsg_t>([](auto& m) { m.priority = dalrekNetPriority_t::net1; })},
        {"deleteProfile", [](dev_t_* d) { d->deleteProfile("P"); }, expect<dalrekProfileMsg_t>([](auto& m) { m.command = 0; m.name = "P"; })},
        {"saveAsProfile", [](dev_t_* d) { d->saveAsProfile("P"); }, expect<dalrekProfileMsg_t>([](auto& m) { m.command = 1; m.name = "P"; })},
        {"useProfile", [](dev_t_* d) { d->useProfile("P"); }, expect<dalrekProfileMsg_t>([](auto& m) { m.command = 2; m.name = "P"; })},
        {"listProfiles", [](dev_t_* d) { d->listProfiles(); }, expect<dalrekProfileMsg_t>([](auto& m) { m.command = 3; })},
        {"dumpAsProfile", [](dev_t_* d) { d->dumpAsProfile("/p"); }, expect<dalrekProfileDumpMsg_t>([](auto& m) { m.path = "/p"; })},
        {"setGeoidalModel", [](dev_t_* d) { d->setGeoidalModel(dalrekGeoidalModel_t::ggm02); }, expect<dalrekGeoidalModelMsg_t>([](auto& m) { m.model = dalrekGeoidalModel_t::ggm02; })},
        {"setGgaMode", [](dev_t_* d) { d->setGgaMode(dalrekGgaMode_t::low, ggaQuality_t(5)); },
         expect<dalrekGgaModeMsg_t>([](auto& m) { m.mode = dalrekGgaMode_t::low; m.quality = ggaQuality_t(5); })},
        {"setUsbMode", [](dev_t_* d) { d->setUsbMode(dalrekUsbMode_t::serial_port); }, expect<dalrekUsbModeMsg_t>([](auto& m) { m.mode = dalrekUsbMode_t::serial_port; })},
        {"setLogAutoStart", [](dev_t_* d) { d->setLogAutoStart(true); }, expect<dalrekLogAutoStartMsg_t>([](auto& m) { m.enabled = true; })},
        {"setCom2SerialMode", [](dev_t_* d) { d->setCom2SerialMode(true); }, expect<dalrekSerialModeMsg_t>([](auto& m) { m.rs232 = true; })},
        {"setMonitorRate", [](dev_t_* d) { d->setMonitorRate(255); }, expect<dalrekMonitorRateMsg_t>([](auto& m) { m.rate = 255; })},
        {"startFirmwareUpdate", [](dev_t_* d) { d->startFirmwareUpdate({{1, dalrekFirmwareComponent_t::pioapp, "app.srec"}}, "/ufl"); },
         expect<dalrekFirmwareUpdateMsg_t>([](auto& m) { m.components = {{1, dalrekFirmwareComponent_t::pioapp, "app.srec"}}; m.path = "/ufl"; })},
        {"setPosition", [](dev_t_* d) { d->setPosition({1, 2, 3}); }, expect<dalrekSetPositionMsg_t>([](auto& m) { m.position = {1, 2, 3}; })},
        {"setTime", [](dev_t_* d) { d->setTime(time); }, expect<dalrekSetTimeMsg_t>([](auto& m) { m.time = time; })},
        {"setMeasUse one", [](dev_t_* d) { d->setMeasUse(DALREK_MEAS_NAME_L5, true); },
         expect<dalrekMeasUseMsg_t>([](auto& m) { m.measUse = {{"L5", true}}; })},
        {"setMeasUse map", [](dev_t_* d) { d->setMeasUse(dev_t_::measUse_t{{"L2", false}, {"GLONASS", true}}); },
         expect<dalrekMeasUseMsg_t>([](auto& m) { m.measUse = {{"GLONASS", true}, {"L2", false}}; })},
        {"setSbasGeofence", [](dev_t_* d) { d->setSbasGeofence(true); }, expect<dalrekSbasGeofenceMsg_t>([](auto& m) { m.enabled = true; })},
        {"setSbasPrnsAuto", [](dev_t_* d) { d->setSbasPrnsAuto(); }, expect<dalrekSbasPrnsMsg_t>([](auto& m) { m.automatic = true; })},
        {"setSbasPrns", [](dev_t_* d) { d->setSbasPrns({120, 138}); }, expect<dalrekSbasPrnsMsg_t>([](auto& m) { m.prns = {120, 138}; })},
        {"setEthernetConfigDhcp", [](dev_t_* d) { d->setEthernetConfigDhcp(); }, expect<dalrekEthernetConfigMsg_t>([](auto& m) { m.useDhcp = true; })},
        {"setEthernetConfig", [](dev_t_* d) { ethernetConfig_t c{}; c.gateway = 7; d->setEthernetConfig(c); },
         expect<dalrekEthernetConfigMsg_t>([](auto& m) { m.config.gateway = 7; })},
        {"setVcomConfig", [](dev_t_* d) { d->setVcomConfig(dalrek_eth2, {true, dalrekVcomMode_t::tcp_regular, 1, 2, 3}); },
         expect<dalrekEthernetVcomMsg_t>([](auto& m) { m.port = dalrek_eth2; m.config = {true, dalrekVcomMode_t::tcp_regular, 1, 2, 3}; })},
        {"setGreetingEnabled", [](dev_t_* d) { d->setGreetingEnabled(true); }, expect<dalrekGreetingMsg_t>([](auto& m) { m.enabled = true; })},
        {"setNtripConfig", [](dev_t_* d) { d->setNtripConfig(ntrip); }, expect<dalrekNtripConfigMsg_t>([](auto& m) { m.config = ntrip; })},
        {"ntripServerConnect", [](dev_t_* d) { d->ntripServerConnect(); }, expect<dalrekNtripCommandMsg_t>([](auto& m) { m.server = true; })},
        {"ntripServerDisconnect", [](dev_t_* d) { d->ntripServerDisconnect(); }, expect<dalrekNtripCommandMsg_t>([](auto& m) { m.server = true; m.command = 1; })},
        {"ntripClientConnect", [](dev_t_* d) { d->ntripClientConnect(); }, expect<dalrekNtripCommandMsg_t>([](auto&) {})},
        {"ntripClientDisconnect", [](dev_t_* d) { d->ntripClientDisconnect(); }, expect<dalrekNtripCommandMsg_t>([](auto& m) { m.command = 1; })},
        {"getCurrentNtripSourceTable", [](dev_t_* d) { d->getCurrentNtripSourceTable(); }, expect<dalrekNtripCommandMsg_t>([](auto& m) { m.command = 2; })},
        {"getNewNtripSourceTable", [](dev_t_* d) { d->getNewNtripSourceTable(); }, expect<dalrekNtripCommandMsg_t>([](auto& m) { m.command = 3; })},
        {"resetBluetoothModule", [](dev_t_* d) { d->resetBluetoothModule(); }, expect<dalrekBluetoothCommandMsg_t>([](auto&) {})},
        {"bluetoothDisconnect", [](dev_t_* d) { d->bluetoothDisconnect(); }, expect<dalrekBluetoothCommandMsg_t>([](auto& m) { m.command = 1; })},
        {"bluetoothDisconnectAndClearPin", [](dev_t_* d) { d->bluetoothDisconnectAndClearPin(); }, expect<dalrekBluetoothCommandMsg_t>([](auto& m) { m.command = 2; })},
        {"setBluetoothPin", [](dev_t_* d) { d->setBluetoothPin("0000"); }, expect<dalrekBluetoothPinMsg_t>([](auto& m) { m.pin = "0000"; })},
        {"setBluetoothEnabled", [](dev_t_* d) { d->setBluetoothEnabled(true); }, expect<dalrekBluetoothStateMsg_t>([](auto& m) { m.enabled = true; })},
        {"setTalkerIdMode", [](dev_t_* d) { d->setTalkerIdMode(dalrekTalkerIdMode_t::gp); }, expect<dalrekTalkerIdMsg_t>([](auto& m) { m.mode = dalrekTalkerIdMode_t::gp; })},
        {"setRtgUseMode", [](dev_t_* d) { d->setRtgUseMode(dalrekRtgUseMode_t::gnss); }, expect<dalrekRtgUseModeMsg_t>([](auto& m) { m.mode = dalrekRtgUseMode_t::gnss; })},
        {"setRtcmVersion", [](dev_t_* d) { d->setRtcmVersion(dalrekRtcmVersion_t::rtcm23); }, expect<dalrekRtcmVersionMsg_t>([](auto& m) { m.version = dalrekRtcmVersion_t::rtcm23; })},
        {"setTrackingMode", [](dev_t_* d) { d->setTrackingMode("STARFIRE", false); },
         expect<dalrekTrackingModeMsg_t>([](auto& m) { m.modes = {{"STARFIRE", false}}; })},
        {"setTrackingModes", [](dev_t_* d) { d->setTrackingModes({{"B", true}, {"A", false}}); },
         expect<dalrekTrackingModeMsg_t>([](auto& m) { m.modes = {{"A", false}, {"B", true}}; })},
        {"disableWrappedCorrOutput", [](dev_t_* d) { d->disableWrappedCorrOutput(); }, expect<dalrekWrappedCorrOutputMsg_t>([](auto&) {})},
        {"enableWrappedCorrOutput", [](dev_t_* d) { d->enableWrappedCorrOutput(dalrek_com2); },
         expect<dalrekWrappedCorrOutputMsg_t>([](auto& m) { m.enabled = true; m.port = dalrek_com2; })},
        {"disableNtripAutoConnect", [](dev_t_* d) { d->disableNtripAutoConnect(); }, expect<dalrekNtripAutoConnectMsg_t>([](auto&) {})},
        {"enableNtripAutoConnect", [](dev_t_* d) { d->enableNtripAutoConnect({"M1", "M2"}); },
         expect<dalrekNtripAutoConnectMsg_t>([](auto& m) { m.enabled = true; m.points = {"M1", "M2"}; })},
        {"setNmeaStandard", [](dev_t_* d) { d->setNmeaStandard(dalrekNmeaStandard_t::v4_10); }, expect<dalrekNmeaStandardMsg_t>([](auto& m) { m.standard = dalrekNmeaStandard_t::v4_10; })},
        {"setStarfireAlmSwitchPolicy", [](dev_t_* d) { d->setStarfireAlmSwitchPolicy({dalrekStarfireAlmSwitchMode_t::auto_mode, 3, 30}); },
         expect<dalrekStarfireAlmSwitchModeMsg_t>([](auto& m) { m.policy = {dalrekStarfireAlmSwitchMode_t::auto_mode, 3, 30}; })},
        {"useNewStarfireAlm", [](dev_t_* d) { d->useNewStarfireAlm(); }, expect<dalrekUseNewStarfireAlmMsg_t>([](auto&) {})},
        {"setRapidRecoveryConfig", [](dev_t_* d) { d->setRapidRecoveryConfig({true, 5}); },
         expect<dalrekRapidRecoveryMsg_t>([](auto& m) { m.config = {true, 5}; })},
        {"setWebUiEnabled", [](dev_t_* d) { d->setWebUiEnabled(true); }, expect<dalrekWebControlMsg_t>([](auto& m) { m.enabled = true; })},
        {"startWebUiUpload", [](dev_t_* d) { d->startWebUiUpload("/w.tgz"); }, expect<dalrekWebUiUploadCmdMsg_t>([](auto& m) { m.path = "/w.tgz"; })},
        {"cancelWebUiUpload", [](dev_t_* d) { d->cancelWebUiUpload(); }, expect<dalrekWebUiUploadCmdMsg_t>([](auto& m) { m.command = 1; })},
        {"setAutoScheduleDtm", [](dev_t_* d) { d->setAutoScheduleDtm(true); }, expect<dalrekAutoScheduleDtmMsg_t>([](auto& m) { m.enabled = true; })},
        {"setDatumConfig", [](dev_t_* d) { dalrekDatumConfig_t c; c.userDatum = true; c.ellipsoid2 = -7; d->setDatumConfig(c); },
         expect<dalrekDatumMsg_t>([](auto& m) { m.config.userDatum = true; m.config.ellipsoid2 = -7; })},
        {"warmRestart", [](dev_t_* d) { d->warmRestart(); }, expect<dalrekRestartMsg_t>([](auto&) {})},
        {"coldRestart", [](dev_t_* d) { d->coldRestart(true); }, expect<dalrekRestartMsg_t>([](auto& m) { m.cold = true; m.useBuiltinAlmanac = true; })},
        {"halt", [](dev_t_* d) { d->halt(5); }, expect<dalrekShutdownMsg_t>([](auto& m) { m.delay = 5; })},
        {"reboot", [](dev_t_* d) { d->reboot(); }, expect<dalrekShutdownMsg_t>([](auto& m) { m.action = 1; })},
        {"log channel 0 signature", [](dev_t_* d) { d->logDevice(dalrekLogDevice_t::usb_drive)->createLoggingSignature(); },
         expect<dalrekLogCommandMsg_t>([](auto& m) { m.device = dalrekLogDevice_t::usb_drive; m.command = 5; })},
        {"log channel 1 start", [](dev_t_* d) { d->logDevice(dalrekLogDevice_t::flash)->startNewLogFile(); },
         expect<dalrekLogCommandMsg_t>([](auto& m) { m.device = dalrekLogDevice_t::flash; })},
        {"log channel 1 close", [](dev_t_* d) { d->logDevice(dalrekLogDevice_t::flash)->closeLogFile(); },
         expect<dalrekLogCommandMsg_t>([](auto& m) { m.device = dalrekLogDevice_t::flash; m.command = 1; })},
        {"log channel 0 pause", [](dev_t_* d) { d->logDevice(dalrekLogDevice_t::usb_drive)->pauseLogging(); },
         expect<dalrekLogCommandMsg_t>([](auto& m) { m.command = 2; })},
        {"log channel 0 resume", [](dev_t_* d) { d->logDevice(dalrekLogDevice_t::usb_drive)->resumeLogging(); },
         expect<dalrekLogCommandMsg_t>([](auto& m) { m.command = 3; })},
        {"log channel 0 force", [](dev_t_* d) { d->logDevice(dalrekLogDevice_t::usb_drive)->forceStartLogging(); },
         expect<dalrekLogCommandMsg_t>([](auto& m) { m.command = 4; })},
        {"log channel 1 format", [](dev_t_* d) { d->logDevice(dalrekLogDevice_t::flash)->format(dalrekFilesystem_t::fat); },
         expect<dalrekLogDriveFormatMsg_t>([](auto& m) { m.device = dalrekLogDevice_t::flash; m.filesystem = dalrekFilesystem_t::fat; })},
    };
    // The log rows at the end of the table fix the command numbers: 0 start, 1 close, 2 pause, 3
    // resume, 4 force and 5 signature. They are split over both channels, and the usb_drive and
    // flash devices in the expected messages show that each channel sends its own device.
    // Renumbering a command breaks its row here.
    return table;
}

// Each query with the id of the message that reports its item.
const std::vector<std::pair<void (dev_t_::*)(), std::uint8_t>>& queries()
{
    // The queries share one signature, void without arguments, so a member pointer and an id
    // describe each of them completely. The id belongs to the message that answers, not to the
    // query message itself: queryPdopLimit expects 7 inside a dalrekQueryMsg_t. queryAll uses 0,
    // which is no message's id, as the family starts at 1. A new query without a row here is not
    // tested.
    static const std::vector<std::pair<void (dev_t_::*)(), std::uint8_t>> table = {
        {&dev_t_::queryAll, 0}, {&dev_t_::queryActivePort, 2}, {&dev_t_::queryFirmwareVersions, 3},
        {&dev_t_::queryElevationMask, 6}, {&dev_t_::queryPdopLimit, 7}, {&dev_t_::queryUseSolidEarthTide, 8},
        {&dev_t_::queryL1Fallback, 9}, {&dev_t_::queryAntennaAlignment, 10}, {&dev_t_::queryAntennaHeight, 11},
        {&dev_t_::queryAntennaInfo, 12}, {&dev_t_::queryAntennaList, 13}, {&dev_t_::queryAntennaRemote, 15},
        {&dev_t_::queryCorrectionsEnabled, 16}, {&dev_t_::queryCorrectionsMaxAge, 17}, {&dev_t_::queryVerticalConfig, 18},
        {&dev_t_::queryDynamicConfig, 19}, {&dev_t_::queryRtkMaxAge, 20}, {&dev_t_::queryRtkMultipathMode, 21},
        {&dev_t_::queryRtkFixMode, 22}, {&dev_t_::queryRtkFloatTimeout, 23}, {&dev_t_::queryRtkL1, 24},
        {&dev_t_::queryRtkGlonassConfig, 25}, {&dev_t_::queryRtkX, 26}, {&dev_t_::queryMbrtkExtrapolate, 27},
        {&dev_t_::queryMbrtkFixBaseline, 28}, {&dev_t_::queryMbrtkIncline, 29}, {&dev_t_::querySerialConfigs, 30},
        {&dev_t_::queryPpsConfig, 31}, {&dev_t_::queryAllOutputs, 32}, {&dev_t_::queryDiffConfig, 34},
        {&dev_t_::queryBaseName, 35}, {&dev_t_::queryBasePosition, 36}, {&dev_t_::queryCorrSats, 39},
        {&dev_t_::queryCorrSatSelected, 41}, {&dev_t_::queryNetPriority, 43}, {&dev_t_::queryActiveProfile, 44},
        {&dev_t_::queryGeoidalModel, 47}, {&dev_t_::queryGgaMode, 48}, {&dev_t_::queryProductInfo, 49},
        {&dev_t_::queryUsbMode, 57}, {&dev_t_::queryLogState, 59}, {&dev_t_::queryLogDriveInfo, 60},
        {&dev_t_::queryLogAutoStart, 63}, {&dev_t_::queryCom2SerialMode, 64}, {&dev_t_::queryMonitorRate, 65},
        {&dev_t_::queryMeasUse, 70}, {&dev_t_::queryGeofence, 71}, {&dev_t_::querySbasGeofence, 72},
        {&dev_t_::querySbasPrns, 73}, {&dev_t_::queryEthernetConfig, 74}, {&dev_t_::queryVcomConfigs, 75},
        {&dev_t_::queryGreeting, 76}, {&dev_t_::queryNtripConfig, 77}, {&dev_t_::queryNtripState, 79},
        {&dev_t_::queryBluetoothAddress, 83}, {&dev_t_::queryBluetoothPin, 85}, {&dev_t_::queryBluetoothEnabled, 86},
        {&dev_t_::queryTalkerIdMode, 87}, {&dev_t_::queryRtgUseMode, 88}, {&dev_t_::queryRtcmVersion, 89},
        {&dev_t_::queryFlashStatus, 90}, {&dev_t_::queryTrackingModes, 91}, {&dev_t_::queryWrappedCorrOutput, 92},
        {&dev_t_::queryNtripAutoConnect, 93}, {&dev_t_::queryNmeaStandard, 94}, {&dev_t_::queryStarfireAlmStatus, 95},
        {&dev_t_::queryStarfireAlmSwitchPolicy, 96}, {&dev_t_::queryRapidRecoveryConfig, 98},
        {&dev_t_::queryWebControl, 99}, {&dev_t_::queryAutoScheduleDtm, 103}, {&dev_t_::queryWqlAlmanacInfo, 106},
        {&dev_t_::queryDatumConfig, 108},
    };
    // The table is static, so the loop in eachOperationSendsItsMessage can bind references to its
    // entries without copying them.
    return table;
}

} // namespace

// Every slot creates its own proxyFixture_t, so values cached by one test, such as a StarFire
// source or a list of outputs, cannot change what another one expects. Within a slot the state
// does carry over from call to call.
class dalrekOperationsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs both tables against a single proxy, first the setters and then the queries. The sent
    // messages are checked after each call, so an operation that sends nothing, sends twice or
    // sends the wrong message is reported under its own name.
    void eachOperationSendsItsMessage()
    {
        proxyFixture_t f;
        // A failed QVERIFY returns from the slot, so the calls below never run on a null device.
        QVERIFY(f.dev);
        // Drops whatever was sent while the fixture was set up; otherwise it would be counted for
        // the first row. The loops do not clear again: they rely on each check having taken the
        // message it looked at.
        f.seam.clearSent();
        for (const auto& op : setters()) {
            op.call(f.dev);
            // The check returns a description of the mismatch, and an empty text means that the
            // message was the expected one.
            const QString why = op.check(f.seam);
            // The slot ends at the first mismatch, so a failure here says nothing about the rows
            // after it or about the queries.
            QVERIFY2(why.isEmpty(), qPrintable(QString(op.name) + ": " + why));
        }
        for (const auto& [q, id] : queries()) {
            (f.dev->*q)();
            // query(id) only builds the check, which is then applied to the seam at once. It has
            // to come after the member call above, as there is nothing to compare before that.
            const QString why = query(id)(f.seam);
            QVERIFY2(why.isEmpty(), qPrintable(QString("query %1: ").arg(id) + why));
        }
    }

    // setCorrectionEnabled takes no source, yet the StarFire message has a field for it. The proxy
    // fills that field from the last report it received, so that switching the correction on or
    // off does not also change the source. The injected report plays the part of the device.
    void correctionEnableSendsTheCachedSource()
    {
        proxyFixture_t f;
        dalrekCorrectionEnableMsg_t report;
        // The enabled field is left at its default of false on purpose. The same object can then
        // serve twice: as the report that fills the cache and as the message expected from the
        // call that disables StarFire.
        report.type = dalrekCorrectionType_t::starfire;
        report.starfireSource = dalrekStarfireSource_t::external;
        f.inject(report);
        // Cleared after the report and before the call, so that anything sent in response to the
        // report is not compared with the expected message.
        f.seam.clearSent();
        f.dev->setCorrectionEnabled(dalrekCorrectionType_t::starfire, false);
        QCOMPARE(sentMismatch(f.seam, report), QString());
        // Other types carry no source.
        f.dev->setCorrectionEnabled(dalrekCorrectionType_t::rtcm, true);
        // The cache still holds the external source at this point, but the expected message sets
        // only enabled and keeps the default source. The check fails if the cached value leaks
        // into another correction type. The type is not set either, which works because rtcm is
        // its default.
        QCOMPARE(sentMismatch(f.seam, [] { dalrekCorrectionEnableMsg_t m; m.enabled = true; return m; }()), QString());
    }

    // The rate travels as one byte: 256 would arrive as 0, so it is refused.
    void monitorRateAboveOneByteIsRefused()
    {
        proxyFixture_t f;
        f.seam.clearSent();
        // This must be registered before the call that logs the warning. It also makes the warning
        // itself part of the test: Qt fails the slot if a message announced this way never
        // arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("monitor rate 256 not sent"));
        // 256 is the first value that does not fit. The largest one that does, 255, is sent by the
        // setMonitorRate row of the setters table, so the two tests together cover both sides of
        // the limit.
        f.dev->setMonitorRate(256);
        QVERIFY(f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty());
    }

    // queryAllOutputs and listProfiles ask for whole lists, so the proxy first empties what it
    // holds and signals that; entries that no longer exist on the device then cannot survive the
    // answer. The slot also covers a setting that stays inside the proxy.
    void clearingQueriesAndLocalFlag()
    {
        proxyFixture_t f;
        // Puts one profile into the cache. Without it, the check further down that the list is
        // empty would pass even if listProfiles cleared nothing.
        f.inject(withField(&dalrekProfileListMsg_t::name, std::string("x")));
        dalrekOutputMsg_t o;
        // The output entry has the same purpose for queryAllOutputs: there has to be something to
        // clear.
        o.outputs = {{"GGA", {}}};
        f.inject(o);
        bool emptyWhenCleared = false;
        // The lambda looks at the proxy at the very moment of the signal, which fixes the order:
        // the cache is emptied, then outputsCleared is raised, and only then is the query sent. If
        // the query went out first, an answer arriving quickly could be wiped by the clearing that
        // follows.
        connect(f.dev, &dev_t_::outputsCleared, this, [&] {
            emptyWhenCleared = f.dev->allOutputs().isEmpty() && f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty();
        });
        // The spy records only signals raised after it is created, so it has to exist before
        // listProfiles is called.
        QSignalSpy profiles(f.dev, &dev_t_::profilesCleared);
        // Needed for the lambda above, which expects no sent message at the time of the signal. A
        // message remaining from the two injected reports would make it record false.
        f.seam.clearSent();
        f.dev->queryAllOutputs();
        // The flag starts as false, so this fails in two cases: when the signal came at the wrong
        // point and when it did not come at all.
        QVERIFY(emptyWhenCleared);
        f.seam.clearSent();
        f.dev->listProfiles();
        QCOMPARE(profiles.count(), 1);
        QVERIFY(f.dev->profiles().isEmpty());
        // Removes the message that listProfiles has just sent, so that the last check of the slot
        // sees only what setShowDtmWarning causes.
        f.seam.clearSent();

        // This flag is kept by the proxy alone. The new value must be readable immediately,
        // without waiting for a report, and no message may go to the device.
        f.dev->setShowDtmWarning(false);
        QVERIFY(!f.dev->showDtmWarning());
        QVERIFY(f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty());
    }

    // Checks the fixed description of the device and how it is found, then the quality settings.
    // The numbers and texts are written out here instead of being taken from the code under test,
    // so a change to the tables has to be made in both places deliberately.
    void deviceInformationAndQualitySettings()
    {
        proxyFixture_t f;
        const deviceInfoDalrek_t& info = deviceInfoDalrek_t::instance();
        QCOMPARE(&deviceInfoDalrek_t::instance(), &info);
        // The device hands out its information through the base type. The cast gives both sides
        // the same pointer type, which QCOMPARE needs, and comparing addresses proves that this is
        // the one shared instance and not an equal copy.
        QCOMPARE(&f.dev->deviceInfo(), static_cast<const deviceInfo_t*>(&info));
        // The registry must return that same instance when searched by its description, which
        // shows that it has been registered.
        QCOMPARE(allDeviceInfo_t::instance().findByDesc("Dalrek"), static_cast<const deviceInfo_t*>(&info));
        QCOMPARE(info.type(), std::string("dalrek"));
        // Compared as one whole value, so gaining or losing a single capability fails here.
        QCOMPARE(info.capabilities(), 0x3F2FF);
        // The names are looked up by mode number, so 11 names cover modes 0 to 10. Checking the
        // size together with the first and the last name catches an entry added, dropped or moved
        // across either end.
        QCOMPARE(info.navModeNames().size(), 11);
        QCOMPARE(info.navModeName(0), QString("--"));
        QCOMPARE(info.navModeName(10), QString("RTK-I"));
        // Indexed by the numbers the driver raises: 12 firmware-update mode
        // (the one flagged alarm), 13 and 14 the load of COM1 and COM2 last.
        QCOMPARE(info.alarms().size(), 15);
        // The count and the check of entry 12 belong together. The count alone would accept the
        // flag on any alarm, and entry 12 alone would accept further flagged alarms beside it.
        int flagged = 0;
        for (const auto& a : info.alarms())
            flagged += a.flag ? 1 : 0;
        QCOMPARE(flagged, 1);
        QVERIFY(info.alarms()[12].flag && info.alarmText(12) == "Firmware update mode");
        // Entries 0, 13 and 14 fix both ends of the table. An alarm inserted in between shifts the
        // last texts away from the numbers the driver raises, so it would show here as well as in
        // the size.
        QCOMPARE(info.alarmText(0), QString("Nav init - too few measurements"));
        QCOMPARE(info.alarmText(13), QString("Check output message port COM1 - high usage"));
        QCOMPARE(info.alarmText(14), QString("Check output message port COM2 - high usage"));
        // The default must also be offered for selection: 57600 is the seventh entry of the list
        // below.
        QCOMPARE(info.defaultSpeed(), 57600u);
        // The outer parentheses are needed because the preprocessor does not treat braces as
        // grouping: without them, the commas in the list would split it into several macro
        // arguments.
        QCOMPARE(info.speeds(), (QList<std::uint32_t>{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200}));

        // The settings type is given as a template argument and runs against the proxy of this
        // fixture, so the shared check exercises the dalrek version of the settings.
        checkQualitySettings<dalrekQualitySettings_t>(f.dev);
    }
};

} // namespace operations_cases

using operations_cases::dalrekOperationsTest;

// The class is named without its namespace, which is why the using declaration comes first. The
// moc output has to be included at the end of this source, after the class definition, because a
// class with Q_OBJECT declared in a source file has no header through which its generated code
// could be built.
SUITE_QTEST_CLASS(dalrekOperationsTest)
#include "operationsTest.moc"
