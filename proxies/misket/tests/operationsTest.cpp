// Every setter, command and query of the misket proxy sends exactly one
// message, decoded here and compared field by field with the expected one.
// Plus the faults mended at the sender (monitor rate, oversize lists), the
// local flag, the cache-clearing queries, the login name and secrets in logs.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "vorn-message-misket/deviceInfoMisket.h"

#include <functional>

namespace operations_cases {

using namespace vorn_common_qt;
using dev_t_ = remoteMisketDevice_t;

namespace {

using op_t = sentOp_t<dev_t_>;

// Builds the check for the query rows of ops(): the returned function looks into the seam and
// gives back a text, empty when the message sent is a misketQueryMsg_t asking for this id. The id
// is that of the report wanted, so 55, 104 and 16 are the same numbers under which
// secretsStayOutOfLogs() injects its reports; queryAll() asks with 0.
std::function<QString(testSeam_t&)> query(std::uint8_t id) { return expectQuery<misketQueryMsg_t>(id); }

// Gives the setDatumConfig row the same value on both sides: one call feeds the setter, a second
// one fills the expected message. It therefore has to return equal values on each call. Fields not
// set here keep their defaults on both sides.
misketDatumConfig_t userDatum()
{
    misketDatumConfig_t c;
    c.userDatum = true;
    c.outputDatum = misketOutputDatum_t(3);
    // A negative number, so a field that lost its sign on the way would show up as a mismatch.
    c.ellipsoid2 = -7;
    // One half has an exact binary form, so it compares equal after any floating-point encoding.
    c.rotationRateScale = 0.5;
    return c;
}

// The table behind eachOperationSendsItsMessage(). A row holds a label, a call on the device and a
// check of what was sent. The lambda given to expect() fills in the fields that matter to the row;
// whatever it leaves alone stays as the message starts out, so an empty lambda, as for warmRestart
// or halt, expects the plain default message. The two setCorrectionEnabled rows need a device that
// has had no correction report: once a source is cached it is sent along, which
// correctionEnableSendsTheCachedSource() covers.
const std::vector<op_t>& ops()
{
    // Static because the row lambdas capture nothing and still name these values; with automatic
    // variables the table would not compile. The two heights differ in each field, so a setter
    // that swapped its arguments or mixed their fields would be caught.
    static const misketAntennaHeight_t h1{true, 1.5, 2.5, 0.1}, h2{false, 3, 4, 5};
    // Differ in each field for the same reason as the heights: the expected list is {i1, i2}, and
    // the reverse order must not compare equal.
    static const misketAntennaInfo_t i1{"A", "S1", 7}, i2{"B", "S2", 8};
    // Used both as the argument and as the expected config of the setNtripConfig row, so its
    // fields are compared as a whole, password included. That passwords stay out of the log is
    // checked elsewhere, with a config of its own.
    static const misketNtripConfig_t ntrip{"host", 2101, "MP", "user", "pw-secret", true,
                                           misketNtripAutoConnect_t(1), misketNtripDevice_t(0), misketNtripAuth_t(2)};
    // Some rows pin a rule beyond plain copying. An angle given with an alignment mode other than
    // user is dropped: 9 goes in, the default is expected. Maps go out in key order: L5, E1B
    // becomes E1B, L5, and ZDA, GGA becomes GGA, ZDA. The NTRIP server commands reuse the client's
    // numbers 0 and 1 for connect and disconnect with the server flag set, and add 2 for
    // reconnect. The largest RTK age, 4294967295, travels as a floating-point number and must
    // arrive without rounding.
    static const std::vector<op_t> table = {
        {"setAntennaAlignment user", [](dev_t_* d) { d->setAntennaAlignment(misketAntennaAlignmentMode_t::user, 12.5f); },
         expect<misketAntennaAlignmentMsg_t>([](auto& m) { m.mode = misketAntennaAlignmentMode_t::user; m.userAngle = 12.5f; })},
        {"setAntennaAlignment default angle", [](dev_t_* d) { d->setAntennaAlignment(misketAntennaAlignmentMode_t::user); },
         expect<misketAntennaAlignmentMsg_t>([](auto& m) { m.mode = misketAntennaAlignmentMode_t::user; })},
        {"setAntennaAlignment other", [](dev_t_* d) { d->setAntennaAlignment(misketAntennaAlignmentMode_t(1), 9.f); },
         expect<misketAntennaAlignmentMsg_t>([](auto& m) { m.mode = misketAntennaAlignmentMode_t(1); })},
        {"setAntennaDualMode", [](dev_t_* d) { d->setAntennaDualMode({"heading"}); },
         expect<misketAntennaDualModeMsg_t>([](auto& m) { m.mode = "heading"; })},
        {"setAntennaHeight", [](dev_t_* d) { d->setAntennaHeight(h1, h2); },
         expect<misketAntennaHeightMsg_t>([](auto& m) { m.heights = {h1, h2}; })},
        {"setAntennaInfo", [](dev_t_* d) { d->setAntennaInfo(i1, i2); },
         expect<misketAntennaInfoMsg_t>([](auto& m) { m.infos = {i1, i2}; })},
        {"setAntennaRemote", [](dev_t_* d) { d->setAntennaRemote({true, "R"}); },
         expect<misketAntennaRemoteMsg_t>([](auto& m) { m.remote = {true, "R"}; })},
        {"setAutoScheduleDtm", [](dev_t_* d) { d->setAutoScheduleDtm(true); },
         expect<misketAutoScheduleDtmMsg_t>([](auto& m) { m.enabled = true; })},
        {"setBaseName", [](dev_t_* d) { d->setBaseName("BASE"); }, expect<misketBaseNameMsg_t>([](auto& m) { m.name = "BASE"; })},
        {"setBasePosition", [](dev_t_* d) { d->setBasePosition({1, 2, 3}); },
         expect<misketBasePositionMsg_t>([](auto& m) { m.position = {1, 2, 3}; })},
        {"resetBluetoothModule", [](dev_t_* d) { d->resetBluetoothModule(); }, expect<misketBluetoothCommandMsg_t>([](auto& m) { m.command = 0; })},
        {"bluetoothDisconnect", [](dev_t_* d) { d->bluetoothDisconnect(); }, expect<misketBluetoothCommandMsg_t>([](auto& m) { m.command = 1; })},
        {"bluetoothDisconnectAndClearPin", [](dev_t_* d) { d->bluetoothDisconnectAndClearPin(); },
         expect<misketBluetoothCommandMsg_t>([](auto& m) { m.command = 2; })},
        {"setBluetoothPin", [](dev_t_* d) { d->setBluetoothPin("1234"); }, expect<misketBluetoothPinMsg_t>([](auto& m) { m.pin = "1234"; })},
        {"setBluetoothEnabled", [](dev_t_* d) { d->setBluetoothEnabled(true); }, expect<misketBluetoothStateMsg_t>([](auto& m) { m.enabled = true; })},
        {"setCorrectionEnabled rtg before a source", [](dev_t_* d) { d->setCorrectionEnabled(misketCorrectionType_t::starfire, true); },
         expect<misketCorrectionEnableMsg_t>([](auto& m) { m.type = misketCorrectionType_t::starfire; m.enabled = true; })},
        {"setCorrectionEnabled other", [](dev_t_* d) { d->setCorrectionEnabled(misketCorrectionType_t(1), false); },
         expect<misketCorrectionEnableMsg_t>([](auto& m) { m.type = misketCorrectionType_t(1); })},
        {"setRtgEnabled", [](dev_t_* d) { d->setRtgEnabled(true, misketStarfireSource_t(3)); },
         expect<misketCorrectionEnableMsg_t>([](auto& m) { m.type = misketCorrectionType_t::starfire; m.enabled = true; m.starfireSource = misketStarfireSource_t(3); })},
        {"setCorrectionMaxAge", [](dev_t_* d) { d->setCorrectionMaxAge(misketCorrectionType_t(1), 90); },
         expect<misketCorrectionMaxAgeMsg_t>([](auto& m) { m.type = misketCorrectionType_t(1); m.maxAge = 90; })},
        {"setNetPriority", [](dev_t_* d) { d->setNetPriority(misketNetPriority_t(2)); },
         expect<misketCorrectionNetPriorityMsg_t>([](auto& m) { m.priority = misketNetPriority_t(2); })},
        {"autoSelectCorrectionSat", [](dev_t_* d) { d->autoSelectCorrectionSat(); }, expect<misketCorrectionSatSelectMsg_t>([](auto&) {})},
        {"selectCorrectionSat", [](dev_t_* d) { d->selectCorrectionSat(-5); },
         expect<misketCorrectionSatSelectMsg_t>([](auto& m) { m.manual = true; m.satId = -5; })},
        {"setCorrectionSelection", [](dev_t_* d) { d->setCorrectionSelection(misketCorrectionSelection_t(1)); },
         expect<misketCorrectionSelectionMsg_t>([](auto& m) { m.selection = misketCorrectionSelection_t(1); })},
        {"setDatumConfig", [](dev_t_* d) { d->setDatumConfig(userDatum()); }, expect<misketDatumMsg_t>([](auto& m) { m.config = userDatum(); })},
        {"setDiffConfig", [](dev_t_* d) { d->setDiffConfig({misketDiffMode_t(6), 12, true, misket_eth1, true}); },
         expect<misketDiffModeMsg_t>([](auto& m) { m.config = {misketDiffMode_t(6), 12, true, misket_eth1, true}; })},
        {"setDynamicConfig", [](dev_t_* d) { d->setDynamicConfig({false, misketDynamicMode_t(2), {}, {}, false}); },
         expect<misketDynamicsMsg_t>([](auto& m) { m.config.overall = misketDynamicMode_t(2); })},
        {"setElevationMask", [](dev_t_* d) { d->setElevationMask(7.5); }, expect<misketElevationMaskMsg_t>([](auto& m) { m.mask = 7.5; })},
        {"setEthernetConfigDhcp", [](dev_t_* d) { d->setEthernetConfigDhcp(misketEthernetConfigSource_t::wifi); },
         expect<misketEthernetConfigMsg_t>([](auto& m) { m.source = misketEthernetConfigSource_t::wifi; m.useDhcp = true; })},
        {"setEthernetConfig", [](dev_t_* d) { d->setEthernetConfig(misketEthernetConfigSource_t::ethernet, {1, 2, 3, 4, 5}); },
         expect<misketEthernetConfigMsg_t>([](auto& m) { m.config = {1, 2, 3, 4, 5}; })},
        {"setVcomConfig", [](dev_t_* d) { d->setVcomConfig(misket_eth8, {true, misketVcomMode_t(1), 0x0a000002, 2101, 5017}); },
         expect<misketEthernetVcomMsg_t>([](auto& m) { m.port = misket_eth8; m.config = {true, misketVcomMode_t(1), 0x0a000002, 2101, 5017}; })},
        {"startFirmwareUpdate", [](dev_t_* d) { d->startFirmwareUpdate({{1, misketFirmwareComponent_t(2), "nav.srec"}}, "/media/pkg"); },
         expect<misketFirmwareUpdateMsg_t>([](auto& m) { m.components = {{1, misketFirmwareComponent_t(2), "nav.srec"}}; m.path = "/media/pkg"; })},
        {"setGeoidalModel", [](dev_t_* d) { d->setGeoidalModel(misketGeoidalModel_t(2)); },
         expect<misketGeoidalModelMsg_t>([](auto& m) { m.model = misketGeoidalModel_t(2); })},
        {"setGgaMode", [](dev_t_* d) { d->setGgaMode(misketGgaMode_t(1), ggaQuality_t(4)); },
         expect<misketGgaModeMsg_t>([](auto& m) { m.mode = misketGgaMode_t(1); m.quality = ggaQuality_t(4); })},
        {"setGreetingEnabled", [](dev_t_* d) { d->setGreetingEnabled(true); }, expect<misketGreetingMsg_t>([](auto& m) { m.enabled = true; })},
        {"setMbrtkExtrapolate", [](dev_t_* d) { d->setMbrtkExtrapolate(true); }, expect<misketMbrtkExtrapolateMsg_t>([](auto& m) { m.enabled = true; })},
        {"setMbrtkFixBaseline", [](dev_t_* d) { d->setMbrtkFixBaseline({true, 1.5, 0.05}); },
         expect<misketMbrtkFixBaselineMsg_t>([](auto& m) { m.config = {true, 1.5, 0.05}; })},
        {"setMbrtkIncline", [](dev_t_* d) { d->setMbrtkIncline({true, 30}); }, expect<misketMbrtkInclineMsg_t>([](auto& m) { m.config = {true, 30}; })},
        {"setMeasUse one", [](dev_t_* d) { d->setMeasUse("L5", true); }, expect<misketMeasUseMsg_t>([](auto& m) { m.measUse = {{"L5", true}}; })},
        {"setMeasUse map in key order", [](dev_t_* d) { d->setMeasUse(measUse_t{{"L5", true}, {"E1B", false}}); },
         expect<misketMeasUseMsg_t>([](auto& m) { m.measUse = {{"E1B", false}, {"L5", true}}; })},
        {"setMonitorRate", [](dev_t_* d) { d->setMonitorRate(20); }, expect<misketMonitorRateMsg_t>([](auto& m) { m.rate = 20; })},
        {"setNmeaStandard", [](dev_t_* d) { d->setNmeaStandard(misketNmeaStandard_t(1)); },
         expect<misketNmeaStandardMsg_t>([](auto& m) { m.standard = misketNmeaStandard_t(1); })},
        {"enableNtripAutoConnect", [](dev_t_* d) { d->enableNtripAutoConnect({"A", "B"}); },
         expect<misketNtripAutoConnectMsg_t>([](auto& m) { m.enabled = true; m.points = {"A", "B"}; })},
        {"disableNtripAutoConnect", [](dev_t_* d) { d->disableNtripAutoConnect(); }, expect<misketNtripAutoConnectMsg_t>([](auto&) {})},
        {"ntripClientConnect", [](dev_t_* d) { d->ntripClientConnect(); }, expect<misketNtripCommandMsg_t>([](auto& m) { m.command = 0; })},
        {"ntripClientDisconnect", [](dev_t_* d) { d->ntripClientDisconnect(); }, expect<misketNtripCommandMsg_t>([](auto& m) { m.command = 1; })},
        {"getCurrentNtripSourceTable", [](dev_t_* d) { d->getCurrentNtripSourceTable(); }, expect<misketNtripCommandMsg_t>([](auto& m) { m.command = 3; })},
        {"getNewNtripSourceTable", [](dev_t_* d) { d->getNewNtripSourceTable(); }, expect<misketNtripCommandMsg_t>([](auto& m) { m.command = 4; })},
        {"ntripServerConnect", [](dev_t_* d) { d->ntripServerConnect(); }, expect<misketNtripCommandMsg_t>([](auto& m) { m.server = true; })},
        {"ntripServerDisconnect", [](dev_t_* d) { d->ntripServerDisconnect(); },
         expect<misketNtripCommandMsg_t>([](auto& m) { m.server = true; m.command = 1; })},
        {"ntripServerReconnect", [](dev_t_* d) { d->ntripServerReconnect(); },
         expect<misketNtripCommandMsg_t>([](auto& m) { m.server = true; m.command = 2; })},
        {"setNtripConfig", [](dev_t_* d) { d->setNtripConfig(ntrip); }, expect<misketNtripConfigMsg_t>([](auto& m) { m.config = ntrip; })},
        {"setOutput", [](dev_t_* d) { d->setOutput(misket_com2, "RMC", {misketOutputMethod_t::interval, 0.2}); },
         expect<misketOutputMsg_t>([](auto& m) { m.port = misket_com2; m.outputs = {{"RMC", {misketOutputMethod_t::interval, 0.2}}}; })},
        {"setOutputs", [](dev_t_* d) { d->setOutputs(misket_com1, {{"ZDA", {misketOutputMethod_t(1), 0}}, {"GGA", {misketOutputMethod_t::interval, 1}}}); },
         expect<misketOutputMsg_t>([](auto& m) { m.outputs = {{"GGA", {misketOutputMethod_t::interval, 1}}, {"ZDA", {misketOutputMethod_t(1), 0}}}; })},
        {"turnOffAllOutput", [](dev_t_* d) { d->turnOffAllOutput(misket_usb1); }, expect<misketOutputOffMsg_t>([](auto& m) { m.port = misket_usb1; })},
        {"setPdopLimit", [](dev_t_* d) { d->setPdopLimit(6.5); }, expect<misketPdopLimitMsg_t>([](auto& m) { m.limit = 6.5; })},
        {"setPpsConfig", [](dev_t_* d) { d->setPpsConfig({true, 1000, 1000000, 3, 4}); },
         expect<misketPpsConfigMsg_t>([](auto& m) { m.config = {true, 1000, 1000000, 3, 4}; })},
        {"deleteProfile", [](dev_t_* d) { d->deleteProfile("p"); }, expect<misketProfileMsg_t>([](auto& m) { m.action = 0; m.name = "p"; })},
        {"queryActiveProfile", [](dev_t_* d) { d->queryActiveProfile(); }, expect<misketProfileMsg_t>([](auto& m) { m.action = 2; })},
        {"saveProfile", [](dev_t_* d) { d->saveProfile(); }, expect<misketProfileMsg_t>([](auto& m) { m.action = 3; })},
        {"saveAsProfile", [](dev_t_* d) { d->saveAsProfile("q"); }, expect<misketProfileMsg_t>([](auto& m) { m.action = 4; m.name = "q"; })},
        {"useProfile", [](dev_t_* d) { d->useProfile("r"); }, expect<misketProfileMsg_t>([](auto& m) { m.action = 5; m.name = "r"; })},
        {"dumpAsProfile", [](dev_t_* d) { d->dumpAsProfile("/tmp/p"); }, expect<misketProfileDumpMsg_t>([](auto& m) { m.path = "/tmp/p"; })},
        {"setRapidRecoveryConfig", [](dev_t_* d) { d->setRapidRecoveryConfig({true, 10}); },
         expect<misketRapidRecoveryMsg_t>([](auto& m) { m.config = {true, 10}; })},
        {"coldRestart", [](dev_t_* d) { d->coldRestart(true); }, expect<misketRestartMsg_t>([](auto& m) { m.cold = true; m.useBuiltinAlmanac = true; })},
        {"warmRestart", [](dev_t_* d) { d->warmRestart(); }, expect<misketRestartMsg_t>([](auto&) {})},
        {"setRtcmVersion", [](dev_t_* d) { d->setRtcmVersion(misketRtcmVersion_t(2)); },
         expect<misketRtcmVersionMsg_t>([](auto& m) { m.version = misketRtcmVersion_t(2); })},
        {"setRtgUseMode", [](dev_t_* d) { d->setRtgUseMode(misketRtgUseMode_t(1)); },
         expect<misketRtgUseModeMsg_t>([](auto& m) { m.mode = misketRtgUseMode_t(1); })},
        {"setRtkGlonassConfig", [](dev_t_* d) { d->setRtkGlonassConfig({misketRtkGlonassState_t(1), misketRtkGlonassType_t(3)}); },
         expect<misketRtkGlonassMsg_t>([](auto& m) { m.config = {misketRtkGlonassState_t(1), misketRtkGlonassType_t(3)}; })},
        {"setRtkFixMode", [](dev_t_* d) { d->setRtkFixMode(misketRtkFixMode_t(1)); },
         expect<misketRtkFixModeMsg_t>([](auto& m) { m.mode = misketRtkFixMode_t(1); })},
        {"setRtkFloatTimeout", [](dev_t_* d) { d->setRtkFloatTimeout(300); }, expect<misketRtkFloatTimeoutMsg_t>([](auto& m) { m.timeout = 300; })},
        {"setRtkL1", [](dev_t_* d) { d->setRtkL1(true); }, expect<misketRtkL1Msg_t>([](auto& m) { m.enabled = true; })},
        {"setRtkMaxAge largest", [](dev_t_* d) { d->setRtkMaxAge(4294967295u); },
         expect<misketRtkMaxAgeMsg_t>([](auto& m) { m.maxAge = 4294967295.0; })},
        {"setRtkMultipathMode", [](dev_t_* d) { d->setRtkMultipathMode(misketMultipathMode_t(2)); },
         expect<misketRtkMultipathMsg_t>([](auto& m) { m.mode = misketMultipathMode_t(2); })},
        {"setRtkX", [](dev_t_* d) { d->setRtkX(true); }, expect<misketRtkXMsg_t>([](auto& m) { m.enabled = true; })},
        {"setSbasGeofence", [](dev_t_* d) { d->setSbasGeofence(true); }, expect<misketSbasGeofenceMsg_t>([](auto& m) { m.enabled = true; })},
        {"setSbasPrns", [](dev_t_* d) { d->setSbasPrns({120, 124}); }, expect<misketSbasPrnsMsg_t>([](auto& m) { m.prns = {120, 124}; })},
        {"setSbasPrnsAuto", [](dev_t_* d) { d->setSbasPrnsAuto(); }, expect<misketSbasPrnsMsg_t>([](auto& m) { m.automatic = true; })},
        {"startSelfSurvey", [](dev_t_* d) { d->startSelfSurvey(); }, expect<misketSelfSurveyCommandMsg_t>([](auto& m) { m.command = 0; })},
        {"stopSelfSurvey", [](dev_t_* d) { d->stopSelfSurvey(); }, expect<misketSelfSurveyCommandMsg_t>([](auto& m) { m.command = 1; })},
        {"setSerialRs232Mode", [](dev_t_* d) { d->setSerialRs232Mode(misket_com3, true); },
         expect<misketSerialRs232ModeMsg_t>([](auto& m) { m.port = misket_com3; m.rs232 = true; })},
        {"setSerialConfig", [](dev_t_* d) { d->setSerialConfig(misket_com2, {38400, charSize7, parityEven, stopBits2}); },
         expect<misketSerialPortConfigMsg_t>([](auto& m) { m.port = misket_com2; m.config = {38400, charSize7, parityEven, stopBits2}; })},
        {"setStarfireAlmSwitchPolicy", [](dev_t_* d) { d->setStarfireAlmSwitchPolicy({misketStarfireAlmSwitchMode_t::auto_mode, 23, 59}); },
         expect<misketStarfireAlmSwitchModeMsg_t>([](auto& m) { m.policy = {misketStarfireAlmSwitchMode_t::auto_mode, 23, 59}; })},
        {"halt", [](dev_t_* d) { d->halt(); }, expect<misketShutdownMsg_t>([](auto&) {})},
        {"reboot", [](dev_t_* d) { d->reboot(5); }, expect<misketShutdownMsg_t>([](auto& m) { m.action = 1; m.delay = 5; })},
        {"setUseSolidEarthTide", [](dev_t_* d) { d->setUseSolidEarthTide(true); }, expect<misketSolidEarthTideMsg_t>([](auto& m) { m.use = true; })},
        {"setTalkerIdMode", [](dev_t_* d) { d->setTalkerIdMode(misketTalkerIdMode_t(1)); },
         expect<misketTalkerIdMsg_t>([](auto& m) { m.mode = misketTalkerIdMode_t(1); })},
        {"setUsbMode", [](dev_t_* d) { d->setUsbMode(misketUsbMode_t(1)); }, expect<misketUsbModeMsg_t>([](auto& m) { m.mode = misketUsbMode_t(1); })},
        {"useNewStarfireAlm", [](dev_t_* d) { d->useNewStarfireAlm(); }, expect<misketUseNewStarfireAlmMsg_t>([](auto&) {})},
        {"defineUserCorrectionSat", [](dev_t_* d) { d->defineUserCorrectionSat(98, 1545.5f); },
         expect<misketUserDefinedSatMsg_t>([](auto& m) { m.satId = 98; m.frequency = 1545.5f; })},
        {"deleteUserCorrectionSat", [](dev_t_* d) { d->deleteUserCorrectionSat(); }, expect<misketUserDefinedSatMsg_t>([](auto& m) { m.action = 1; })},
        {"setVerticalConfig", [](dev_t_* d) { d->setVerticalConfig({misketVerticalMode_t(2), true, 12.5}); },
         expect<misketVerticalModeMsg_t>([](auto& m) { m.config = {misketVerticalMode_t(2), true, 12.5}; })},
        {"setWebUiEnabled", [](dev_t_* d) { d->setWebUiEnabled(true); }, expect<misketWebControlMsg_t>([](auto& m) { m.enabled = true; })},
        {"startWebUiUpload", [](dev_t_* d) { d->startWebUiUpload("/w.pkg"); }, expect<misketWebUiUploadCmdMsg_t>([](auto& m) { m.path = "/w.pkg"; })},
        {"cancelWebUiUpload", [](dev_t_* d) { d->cancelWebUiUpload(); }, expect<misketWebUiUploadCmdMsg_t>([](auto& m) { m.command = 1; })},
        {"wiFiScan", [](dev_t_* d) { d->wiFiScan(); }, expect<misketWiFiClientMsg_t>([](auto&) {})},
        {"wiFiConnectAcessPoint", [](dev_t_* d) { d->wiFiConnectAcessPoint("net", "k"); },
         expect<misketWiFiClientMsg_t>([](auto& m) { m.action = misketWiFiClientAction_t::connect; m.ssid = "net"; m.passkey = "k"; })},
        {"wiFiDisconnectAccessPoint", [](dev_t_* d) { d->wiFiDisconnectAccessPoint(); },
         expect<misketWiFiClientMsg_t>([](auto& m) { m.action = misketWiFiClientAction_t::disconnect; })},
        {"wiFiAddAcessPoint", [](dev_t_* d) { d->wiFiAddAcessPoint("n2", "k2"); },
         expect<misketWiFiClientMsg_t>([](auto& m) { m.action = misketWiFiClientAction_t::add; m.ssid = "n2"; m.passkey = "k2"; })},
        {"wiFiDeleteAcessPoint", [](dev_t_* d) { d->wiFiDeleteAcessPoint("n3"); },
         expect<misketWiFiClientMsg_t>([](auto& m) { m.action = misketWiFiClientAction_t::remove; m.ssid = "n3"; })},
        {"wiFiDeleteAllAccessPoints", [](dev_t_* d) { d->wiFiDeleteAllAccessPoints(); },
         expect<misketWiFiClientMsg_t>([](auto& m) { m.action = misketWiFiClientAction_t::remove_all; })},
        {"setWiFiControl", [](dev_t_* d) { d->setWiFiControl(misketWiFiState_t(1), misketWiFiRole_t::access_point, 5.0); },
         expect<misketWiFiControlMsg_t>([](auto& m) { m.state = misketWiFiState_t(1); m.role = misketWiFiRole_t::access_point; m.band = 5.0; })},
        {"setWiFiPasskey", [](dev_t_* d) { d->setWiFiPasskey(misketWiFiSecurity_t::wpa2, "secret"); },
         expect<misketWiFiPasskeyMsg_t>([](auto& m) { m.security = misketWiFiSecurity_t::wpa2; m.passkey = "secret"; })},
        {"enableWrappedCorrOutput", [](dev_t_* d) { d->enableWrappedCorrOutput(misket_com4); },
         expect<misketWrappedCorrOutputMsg_t>([](auto& m) { m.enabled = true; m.port = misket_com4; })},
        {"disableWrappedCorrOutput", [](dev_t_* d) { d->disableWrappedCorrOutput(); }, expect<misketWrappedCorrOutputMsg_t>([](auto&) {})},
        {"queryAll", [](dev_t_* d) { d->queryAll(); }, query(0)},
        {"queryActivePort", [](dev_t_* d) { d->queryActivePort(); }, query(2)},
        {"queryAntennaAlignment", [](dev_t_* d) { d->queryAntennaAlignment(); }, query(3)},
        {"queryAntennaDualMode", [](dev_t_* d) { d->queryAntennaDualMode(); }, query(4)},
        {"queryAntennaHeight", [](dev_t_* d) { d->queryAntennaHeight(); }, query(5)},
        {"queryAntennaInfo", [](dev_t_* d) { d->queryAntennaInfo(); }, query(6)},
        {"queryAntennaList", [](dev_t_* d) { d->queryAntennaList(); }, query(7)},
        {"queryAntennaRemote", [](dev_t_* d) { d->queryAntennaRemote(); }, query(9)},
        {"queryAutoScheduleDtm", [](dev_t_* d) { d->queryAutoScheduleDtm(); }, query(10)},
        {"queryBaseName", [](dev_t_* d) { d->queryBaseName(); }, query(12)},
        {"queryBasePosition", [](dev_t_* d) { d->queryBasePosition(); }, query(13)},
        {"queryBluetoothAddress", [](dev_t_* d) { d->queryBluetoothAddress(); }, query(14)},
        {"queryBluetoothPin", [](dev_t_* d) { d->queryBluetoothPin(); }, query(16)},
        {"queryBluetoothEnabled", [](dev_t_* d) { d->queryBluetoothEnabled(); }, query(17)},
        {"queryWqlAlmanacInfo", [](dev_t_* d) { d->queryWqlAlmanacInfo(); }, query(21)},
        {"queryCorrectionsEnabled", [](dev_t_* d) { d->queryCorrectionsEnabled(); }, query(22)},
        {"queryCorrectionsMaxAge", [](dev_t_* d) { d->queryCorrectionsMaxAge(); }, query(23)},
        {"queryNetPriority", [](dev_t_* d) { d->queryNetPriority(); }, query(24)},
        {"queryCorrectionSats", [](dev_t_* d) { d->queryCorrectionSats(); }, query(25)},
        {"queryCorrectionSatSelected", [](dev_t_* d) { d->queryCorrectionSatSelected(); }, query(26)},
        {"queryCorrectionSelection", [](dev_t_* d) { d->queryCorrectionSelection(); }, query(28)},
        {"queryDatumConfig", [](dev_t_* d) { d->queryDatumConfig(); }, query(29)},
        {"queryDiffConfig", [](dev_t_* d) { d->queryDiffConfig(); }, query(30)},
        {"queryDynamicConfig", [](dev_t_* d) { d->queryDynamicConfig(); }, query(31)},
        {"queryElevationMask", [](dev_t_* d) { d->queryElevationMask(); }, query(32)},
        {"queryEthernetConfig", [](dev_t_* d) { d->queryEthernetConfig(); }, query(33)},
        {"queryVcomConfigs", [](dev_t_* d) { d->queryVcomConfigs(); }, query(34)},
        {"queryFirmwareVersions", [](dev_t_* d) { d->queryFirmwareVersions(); }, query(38)},
        {"queryGeoidalModel", [](dev_t_* d) { d->queryGeoidalModel(); }, query(39)},
        {"queryGeofence", [](dev_t_* d) { d->queryGeofence(); }, query(40)},
        {"queryGgaMode", [](dev_t_* d) { d->queryGgaMode(); }, query(41)},
        {"queryGreeting", [](dev_t_* d) { d->queryGreeting(); }, query(42)},
        {"queryMbrtkExtrapolate", [](dev_t_* d) { d->queryMbrtkExtrapolate(); }, query(46)},
        {"queryMbrtkFixBaseline", [](dev_t_* d) { d->queryMbrtkFixBaseline(); }, query(47)},
        {"queryMbrtkIncline", [](dev_t_* d) { d->queryMbrtkIncline(); }, query(48)},
        {"queryMeasUse", [](dev_t_* d) { d->queryMeasUse(); }, query(49)},
        {"queryMonitorRate", [](dev_t_* d) { d->queryMonitorRate(); }, query(50)},
        {"queryNmeaStandard", [](dev_t_* d) { d->queryNmeaStandard(); }, query(51)},
        {"queryNtripAutoConnect", [](dev_t_* d) { d->queryNtripAutoConnect(); }, query(52)},
        {"queryNtripConfig", [](dev_t_* d) { d->queryNtripConfig(); }, query(55)},
        {"queryNtripState", [](dev_t_* d) { d->queryNtripState(); }, query(56)},
        {"queryPdopLimit", [](dev_t_* d) { d->queryPdopLimit(); }, query(61)},
        {"queryPpsConfig", [](dev_t_* d) { d->queryPpsConfig(); }, query(62)},
        {"queryProductInfo", [](dev_t_* d) { d->queryProductInfo(); }, query(63)},
        {"queryRapidRecoveryConfig", [](dev_t_* d) { d->queryRapidRecoveryConfig(); }, query(67)},
        {"queryRtcmVersion", [](dev_t_* d) { d->queryRtcmVersion(); }, query(69)},
        {"queryRtgUseMode", [](dev_t_* d) { d->queryRtgUseMode(); }, query(70)},
        {"queryRtkGlonassConfig", [](dev_t_* d) { d->queryRtkGlonassConfig(); }, query(71)},
        {"queryRtkFixMode", [](dev_t_* d) { d->queryRtkFixMode(); }, query(72)},
        {"queryRtkFloatTimeout", [](dev_t_* d) { d->queryRtkFloatTimeout(); }, query(73)},
        {"queryRtkL1", [](dev_t_* d) { d->queryRtkL1(); }, query(74)},
        {"queryRtkMaxAge", [](dev_t_* d) { d->queryRtkMaxAge(); }, query(75)},
        {"queryRtkMultipathMode", [](dev_t_* d) { d->queryRtkMultipathMode(); }, query(76)},
        {"queryRtkX", [](dev_t_* d) { d->queryRtkX(); }, query(77)},
        {"querySbasGeofence", [](dev_t_* d) { d->querySbasGeofence(); }, query(78)},
        {"querySbasPrns", [](dev_t_* d) { d->querySbasPrns(); }, query(79)},
        {"querySerialRs232Modes", [](dev_t_* d) { d->querySerialRs232Modes(); }, query(82)},
        {"querySerialConfigs", [](dev_t_* d) { d->querySerialConfigs(); }, query(83)},
        {"queryStarfireAlmStatus", [](dev_t_* d) { d->queryStarfireAlmStatus(); }, query(84)},
        {"queryStarfireAlmSwitchPolicy", [](dev_t_* d) { d->queryStarfireAlmSwitchPolicy(); }, query(85)},
        {"queryUseSolidEarthTide", [](dev_t_* d) { d->queryUseSolidEarthTide(); }, query(88)},
        {"queryTalkerIdMode", [](dev_t_* d) { d->queryTalkerIdMode(); }, query(89)},
        {"queryUsbMode", [](dev_t_* d) { d->queryUsbMode(); }, query(91)},
        {"queryVerticalConfig", [](dev_t_* d) { d->queryVerticalConfig(); }, query(94)},
        {"queryWebControl", [](dev_t_* d) { d->queryWebControl(); }, query(95)},
        {"queryWiFiClient", [](dev_t_* d) { d->queryWiFiClient(); }, query(99)},
        {"queryWiFiControl", [](dev_t_* d) { d->queryWiFiControl(); }, query(103)},
        {"queryWiFiPasskey", [](dev_t_* d) { d->queryWiFiPasskey(); }, query(104)},
        {"queryWiFiVersion", [](dev_t_* d) { d->queryWiFiVersion(); }, query(105)},
        {"queryWrappedCorrOutput", [](dev_t_* d) { d->queryWrappedCorrOutput(); }, query(106)},
    };
    // Handing out a reference is sound because the table is static. The values its lambdas name
    // were constructed before it, so they are also destroyed after it at program end.
    return table;
}

// Every log line while alive.
struct logCapture_t {
    // The handler is a plain function without an object, so the captured text has to live in
    // static storage. All captures therefore share one list, and starting a second capture while
    // one is alive would empty the first one's lines.
    static QStringList& lines()
    {
        // Created on first use, which the constructor's clear() brings about before the handler is
        // installed.
        static QStringList l;
        return l;
    }
    // Static, since Qt accepts only a plain function pointer here. Severity and source position
    // are dropped: a debug line counts just as much as a warning. The text is not passed on to the
    // previous handler, so nothing logged during a capture reaches the usual test output.
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text) { lines().append(text); }
    // Empties the list first, so that lines left by an earlier capture cannot satisfy or fail the
    // present test, and only then starts to listen. Qt returns the handler that was active until
    // now, and it is kept for the destructor.
    logCapture_t() { lines().clear(); previous = qInstallMessageHandler(handler); }
    // Putting the handler back in the destructor also covers a failing test: QVERIFY and QCOMPARE
    // leave the function early on failure, and the log must not stay diverted for the tests that
    // follow.
    ~logCapture_t() { qInstallMessageHandler(previous); }
    // The handler found at construction. Nested captures would have to end in reverse order for
    // the right one to come back, which scoped variables do by themselves.
    QtMessageHandler previous;
};

} // namespace

// Drives the device proxy from both sides. A slot builds its own proxyFixture_t, so cached reports
// do not leak from one test into the next. Reports are fed in with inject() as if the driver end
// had sent them, the device is called through f.dev, and what it sends is read back from f.seam.
// An empty text from sentMismatch() or sentOpsFailure() means agreement, hence the comparisons
// with QString().
class operationsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs the whole table against one device. Rows share that device and its cached state, so a
    // new row should not depend on a report, nor expect an operation to send nothing; such cases
    // get a slot of their own, as the refused monitor rate does.
    void eachOperationSendsItsMessage()
    {
        proxyFixture_t f;
        // The row lambdas dereference the device without a check, so a missing one has to end the
        // test here and not crash in the first row.
        QVERIFY(f.dev);
        const QString failure = sentOpsFailure(f.seam, f.dev, ops());
        // Prints the helper's own text on failure, because a bare check would not tell which of
        // the many rows went wrong.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The caller gives only a type and a flag, but the message also carries a Starfire source. The
    // device fills it in from the last report: source 2 comes in, and source 2 must go out with
    // the new flag. Sending the default instead would change the receiver's source as a side
    // effect of switching the correction on or off.
    void correctionEnableSendsTheCachedSource()
    {
        proxyFixture_t f;
        misketCorrectionEnableMsg_t report;
        report.type = misketCorrectionType_t::starfire;
        report.starfireSource = misketStarfireSource_t(2);
        // Delivers the report as incoming, which is what puts source 2 into the device's cache; it
        // is not a message sent by the device.
        f.inject(report);
        // Drops anything sent up to this point, so that the comparison below sees only what the
        // setter produces.
        f.seam.clearSent();
        f.dev->setCorrectionEnabled(misketCorrectionType_t::starfire, false);
        // The enabled field is left alone because its default, false, is also the value passed to
        // the setter. The source must be named, since 2 is what sets this message apart from the
        // one expected without a report.
        misketCorrectionEnableMsg_t want;
        want.type = misketCorrectionType_t::starfire;
        want.starfireSource = misketStarfireSource_t(2);
        QCOMPARE(sentMismatch(f.seam, want), QString());
    }

    // The rate travels as one byte: 300 would arrive as 44, so it is refused.
    void monitorRateAboveOneByteIsRefused()
    {
        proxyFixture_t f;
        f.seam.clearSent();
        // Has to come before the call: QtTest matches messages logged after this line, swallows
        // the matching one, and fails the test if it never arrives. The refusal must therefore be
        // logged as a warning that names the rejected rate.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("monitor rate 300 not sent"));
        f.dev->setMonitorRate(300);
        // Looks at the raw list of sent messages, because the point is that nothing leaves at all,
        // not even a message with a reduced rate.
        QVERIFY(f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty());
        // The largest value one byte can hold, so the limit itself must still pass. It also shows
        // that a refusal does not block the next call.
        f.dev->setMonitorRate(255);
        // The expected message is built by a lambda called on the spot, which keeps its name out
        // of the test body. No clearSent() is needed before it, as the refused call sent nothing.
        QCOMPARE(sentMismatch(f.seam, [] { misketMonitorRateMsg_t m; m.rate = 255; return m; }()), QString());
    }

    // A list whose count does not fit one byte is not sent cut short.
    // A list longer than its one-byte count is sent cut to 255 elements, the
    // rule of both ends; the rest of the message travels.
    void oversizeListIsCut()
    {
        proxyFixture_t f;
        f.seam.clearSent();
        sbasPrns_t prns;
        // Runs from 0 to 255, giving 256 entries, just one more than the count can state. The cast
        // loses nothing, as 255 still fits an unsigned char.
        for (int i = 0; i < 256; ++i)
            prns.append(static_cast<unsigned char>(i));
        // Unlike the monitor rate, an oversize list is not refused: a message goes out, only with
        // fewer entries.
        f.dev->setSbasPrns(prns);
        misketSbasPrnsMsg_t expected;
        // The first 255 entries, with values 0 to 254. It is the last one, 255, that is dropped,
        // and the order of the others stays. Distinct values make a cut at the wrong end visible.
        expected.prns = prns.mid(0, 255);
        QCOMPARE(sentMismatch(f.seam, expected), QString());
    }

    // Two queries empty their cached list as soon as they are called, without waiting for an
    // answer, and announce it with a signal. A view that still shows the old entries has to react
    // to that signal. The second half covers a flag that is kept in the device and not sent.
    void clearingQueriesAndLocalFlag()
    {
        proxyFixture_t f;
        misketProfileListMsg_t p;
        p.name = "x";
        // Puts a profile into the cache first; with nothing cached, the later check for an empty
        // list would hold even if the query cleared nothing.
        f.inject(p);
        misketOutputMsg_t o;
        o.outputs = {{"GGA", {}}};
        // Gives the output cache an entry to lose, for the same reason as the profile above.
        f.inject(o);
        // The spies are created after the reports went in, so signals raised by the reports are
        // not counted and the expected count is exactly one per query.
        QSignalSpy profiles(f.dev, &remoteMisketDevice_t::profilesCleared);
        QSignalSpy outputs(f.dev, &remoteMisketDevice_t::outputsCleared);
        f.seam.clearSent();
        f.dev->listProfiles();
        QCOMPARE(profiles.count(), 1);
        QVERIFY(f.dev->profiles().isEmpty());
        // Listing is action 1 of the profile message. The other numbers, 0 and 2 to 5, belong to
        // the delete, active, save, save-as and use rows of ops().
        QCOMPARE(sentMismatch(f.seam, [] { misketProfileMsg_t m; m.action = 1; return m; }()), QString());
        f.dev->queryAllOutputs();
        QCOMPARE(outputs.count(), 1);
        QVERIFY(f.dev->allOutputs().isEmpty());
        // The output query asks for type 59. There is no clearSent() between the two queries, and
        // nothing may be left in the sent list at the end of this test, so it counts on
        // sentMismatch() removing the message it has compared.
        QCOMPARE(sentMismatch(f.seam, [] { misketQueryMsg_t m; m.requestedType = 59; return m; }()), QString());

        // The flag is true on a fresh device, which makes the change to false below a real one.
        QVERIFY(f.dev->showDtmWarning());
        f.dev->setShowDtmWarning(false);
        QVERIFY(!f.dev->showDtmWarning());
        // Changing the flag must not cause any traffic; a message here would mean that the local
        // setting had leaked to the driver end.
        QVERIFY(f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty());
    }

    // The login is the model, a dot and the serial number, filled up with leading zeros to six
    // digits. It can be made only after a product report has arrived, and the return value says
    // whether that is so.
    void loginName()
    {
        proxyFixture_t f;
        // Null is allowed and means that only the answer is wanted, not the text. Before any
        // product report that answer is false.
        QVERIFY(!f.dev->makeWqlIpLogin(nullptr));
        misketProductInfoMsg_t info;
        info.model = "ABC";
        info.serial = "42";
        f.inject(info);
        QVERIFY(f.dev->makeWqlIpLogin(nullptr));
        std::string login;
        QVERIFY(f.dev->makeWqlIpLogin(&login));
        // Serial 42 has two digits, so four zeros are put in front: 000042.
        QCOMPARE(login, std::string("ABC.000042"));
        // Seven digits, one more than the width: six is a minimum, and a longer serial number is
        // neither cut nor padded.
        info.serial = "1234567";
        f.inject(info);
        // Reuses the string that already holds the first login, so the result also shows that the
        // text is replaced and not appended to.
        f.dev->makeWqlIpLogin(&login);
        QCOMPARE(login, std::string("ABC.1234567"));
    }

    // Checks the fixed description of this device family, which does not depend on any report. The
    // tables are indexed by numbers coming from elsewhere, so an entry inserted in the middle
    // would shift the names after it; the sizes and the last entries are compared to catch that.
    void deviceInformationAndQualitySettings()
    {
        proxyFixture_t f;
        const deviceInfoMisket_t& info = deviceInfoMisket_t::instance();
        // Compares addresses, not contents: the device must refer to the one shared instance. The
        // cast gives both sides the same base pointer type.
        QCOMPARE(&f.dev->deviceInfo(), static_cast<const deviceInfo_t*>(&info));
        // The lookup goes by the description "Misket", while type() is the lower-case name
        // "misket"; the two are not interchangeable.
        QCOMPARE(allDeviceInfo_t::instance().findByDesc("Misket"), static_cast<const deviceInfo_t*>(&info));
        QCOMPARE(info.type(), std::string("misket"));
        // The capability mask is compared as a whole, so adding or removing any capability must be
        // matched by a change here.
        QCOMPARE(info.capabilities(), 0x3F2FF);
        QCOMPARE(info.navModeNames().size(), 14);
        // With 14 names the valid indexes are 0 to 13, so this is the last entry.
        QCOMPARE(info.navModeName(13), QString("RTK-I"));
        // Indexed by the numbers the driver raises: 12 firmware-update mode,
        // 13 to 16 the load of COM1 to COM4.
        QCOMPARE(info.alarms().size(), 17);
        // Both the flag of the entry and its text are checked. The alarm list has 17 entries,
        // indexes 0 to 16, so the COM4 text below is the last one.
        QVERIFY(info.alarms()[12].flag && info.alarmText(12) == "Firmware update mode");
        QCOMPARE(info.alarmText(13), QString("Check output message port COM1 - high usage"));
        QCOMPARE(info.alarmText(16), QString("Check output message port COM4 - high usage"));
        QCOMPARE(info.defaultSpeed(), 115200u);
        QCOMPARE(info.speeds().last(), 230400u);

        checkQualitySettings<misketQualitySettings_t>(f.dev);
    }

    // Passwords, passkeys and PINs never reach the log, also when their
    // message is malformed or refused.
    void secretsStayOutOfLogs()
    {
        proxyFixture_t f;
        // Declared after the fixture on purpose: lines logged while the fixture is set up are not
        // collected, and since destruction runs in reverse, the old handler is back before the
        // fixture goes away.
        logCapture_t capture;
        misketNtripConfigMsg_t n;
        // The made-up secrets in this test all contain the word "secret", so one search at the end
        // covers the password, the passkey and the PIN.
        n.config.password = "pw-secret";
        auto bytes = n.encoded();
        // Without its last byte the message is incomplete and decoding must refuse it. That is the
        // critical moment for the log, because an error line could easily quote the contents it
        // failed to read.
        bytes.pop_back();
        // The form of inject() that takes an id and raw bytes, needed because a message object
        // would be encoded in full. 55 is the id that queryNtripConfig() asks for.
        f.inject(55, bytes);
        misketWiFiPasskeyMsg_t w;
        w.security = misketWiFiSecurity_t::wpa2;
        w.passkey = "wifi-secret";
        bytes = w.encoded();
        bytes.pop_back();
        f.inject(104, bytes);
        misketBluetoothPinMsg_t pin;
        pin.pin = "pin-secret";
        bytes = pin.encoded();
        bytes.pop_back();
        f.inject(16, bytes);
        QList<std::string> many;
        // The entry count of this message is a single byte, so 300 points are more than it can
        // state. This brings in the path for oversize lists as well, whose log lines are searched
        // like the others.
        for (int i = 0; i < 300; ++i)
            many.append("x");
        f.dev->enableNtripAutoConnect(many);
        // A well-formed call this time: the passkey must stay out of the log in normal use too,
        // not only when something fails.
        f.dev->setWiFiPasskey(misketWiFiSecurity_t::wpa2, "wifi-secret");
        // Three damaged reports were injected, so at least three lines are expected. Without this
        // check the loop below would pass on an empty list and prove nothing.
        QVERIFY(capture.lines().size() >= 3);
        for (const QString& line : capture.lines())
            QVERIFY2(!line.contains("secret"), qPrintable(line));
        // The refused reports must not leave a half-read value marked as valid. For the passkey
        // this also shows that calling the setter does not make the cached value valid.
        QVERIFY(!f.dev->ntripConfigValid() && !f.dev->wiFiPasskeyValid() && !f.dev->bluetoothPinValid());
    }
};

} // namespace operations_cases

using operations_cases::operationsTest;

// The using declaration above lets the macro name the class without its namespace. The moc output
// is included after it because a class with Q_OBJECT that is defined in a source file needs its
// generated code in the same translation unit.
SUITE_QTEST_CLASS(operationsTest)
#include "operationsTest.moc"
