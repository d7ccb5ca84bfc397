// Every setter, command and query of the pannix (torvel) proxy sends exactly
// one message, decoded here and compared field by field with the expected
// one. Plus the monitor rate above one byte, the cached StarFire source,
// the cache-clearing operations, the local flag and the login name.

#include "qtest_group.h"

#include "pannixFixture.h"

#include <functional>

namespace operations_cases {

using namespace vorn_common_qt;
// Expands T(QueryMsg_t) to the qualified, family-decorated name that PXQ_N builds, which keeps the
// table lines below short. It has to stay below the includes: a function-like macro rewrites any T
// followed by a parenthesis, and template code in headers often writes just that for a conversion
// to its parameter T.
#define T(x) vorn_common_qt::PXQ_N(x)

namespace {

using op_t = sentOp_t<proxy_t>;

// Every query travels as the same QueryMsg_t, and the id inside it tells which item is asked for.
// So query(52) builds a check that accepts a QueryMsg_t asking for item 52; the id is the content
// of the message, not its own message id.
std::function<QString(testSeam_t&)> query(std::uint8_t id) { return expectQuery<T(QueryMsg_t)>(id); }

// Called twice for one table entry, once to make the argument of setDatumConfig and once to fill
// the expected message. Both calls must give equal values, so nothing here may depend on state
// that changes between them.
T(DatumConfig_t) userDatum()
{
    // Fields not set below keep the defaults of the type, and the expected message holds the same
    // defaults.
    T(DatumConfig_t) c;
    c.userDatum = true;
    c.outputDatum = T(OutputDatum_t)::user;
    // A negative value, so an encoding that loses the sign does not compare equal.
    c.ellipsoid2 = -7;
    // 0.5 is exact in binary floating point, so the comparison after encoding and decoding needs
    // no tolerance.
    c.rotationRateScale = 0.5;
    return c;
}

// Each entry holds a name for failure texts, a call on the proxy, and a check of the message that
// call must send. The lambda given to expect sets only the fields the call should fill; a field it
// leaves out is expected at the message's default. For example reboot(30) expects action 1 and
// delay 30, while halt expects action 0 and says nothing of the delay. A new setter needs an entry
// here to be run by the test.
const std::vector<op_t>& setters()
{
    using d_t = proxy_t*;
    // The shared arguments are static so that the lambdas below can use them without a capture; a
    // plain local would not compile there and would be gone when the calls run. h1 and h2 differ
    // in every field, so a setter that swaps the two antennas or sends one of them twice fails the
    // comparison.
    static const T(AntennaHeight_t) h1{true, 1.5, 2.5, 0.1}, h2{false, 3, 4, 5};
    // Again two records that differ in every field, to tell the first antenna from the second.
    static const T(AntennaInfo_t) i1{"A", "S1", 7}, i2{"B", "S2", 8};
    // The same object is passed to setDiffConfig and copied into the expected message, so a field
    // lost on the way shows as a difference from the values given here.
    static const T(DiffConfig_t) base{T(DiffMode_t)::base_rtcm1, 17, true, T(Port_t)::com2, true};
    // The three modes are all different, so fields written or read in the wrong order cannot
    // cancel out.
    static const T(DynamicConfig_t) dyn{true, T(DynamicMode_t)::static_mode, T(DynamicMode_t)::high, T(DynamicMode_t)::low, true};
    // Both 2101 and 5017 need more than one byte: cut to a byte they would become 53 and 153. They
    // also differ from each other, so exchanging the two numbers is noticed.
    static const T(VcomConfig_t) vcom{true, T(VcomMode_t)::tcp_regular, 0x0a000002, 2101, 5017};
    // 230400 does not fit in 16 bits, where it would turn into 33792, so the entry also covers the
    // width of the rate. The enumerators are picked by number through casts, and the parity
    // differs from its two neighbours.
    static const T(SerialPortConfig_t) serial{230400, charSize_t(1), parity_t(2), stopBits_t(1)};
    // The four numbers are all different, which ties each one to its own field.
    static const T(PpsConfig_t) pps{true, 10, 1000, 2, 3};
    // Used with setEthernetConfig, whose expected message sets the source and this config but
    // leaves useDhcp at its default. The Dhcp variant does the reverse: it sets useDhcp and leaves
    // the config alone.
    static const ethernetConfig_t eth{0x0a000001, 0xffffff00, 0x0a0000fe, 1, 2};
    // The outer braces make the list and the inner ones its single component, so this is one part
    // with three fields and not three parts. The startFirmwareUpdate entry expects the list to
    // arrive unchanged beside the path.
    static const QList<T(FirmwareUpdateComponent_t)> parts{{0, T(FirmwareComponent_t)(2), "nav.srec"}};
    // Built on the first call and kept until the program ends, so callers may hold its address.
    // Related operations often share one message type and differ in a number, as the profile
    // operations do with actions 0 to 5; the entries pin those numbers. Order is pinned too:
    // setOutputs is given ZDA before GGA, and the message must list GGA first. A call with fewer
    // arguments still expects definite contents: disableWrappedCorrOutput must send port com1
    // along with enabled false.
    static const std::vector<op_t> table = {
        {"setAntennaAlignment user", [](d_t d) { d->setAntennaAlignment(T(AntennaAlignmentMode_t)::user, 12.5f); },
         expect<T(AntennaAlignmentMsg_t)>([](auto& m) { m.mode = T(AntennaAlignmentMode_t)::user; m.userAngle = 12.5f; })},
        {"setAntennaAlignment default angle", [](d_t d) { d->setAntennaAlignment(T(AntennaAlignmentMode_t)::user); },
         expect<T(AntennaAlignmentMsg_t)>([](auto& m) { m.mode = T(AntennaAlignmentMode_t)::user; })},
        // A mode other than 2 leaves the angle at the message's default.
        {"setAntennaAlignment lateral", [](d_t d) { d->setAntennaAlignment(T(AntennaAlignmentMode_t)::lat, 9.f); },
         expect<T(AntennaAlignmentMsg_t)>([](auto& m) { m.mode = T(AntennaAlignmentMode_t)::lat; })},
        {"setAntennaDualMode", [](d_t d) { d->setAntennaDualMode({"heading"}); },
         expect<T(AntennaDualModeMsg_t)>([](auto& m) { m.mode = "heading"; })},
        {"setAntennaHeight", [](d_t d) { d->setAntennaHeight(h1, h2); },
         expect<T(AntennaHeightMsg_t)>([](auto& m) { m.heights = {h1, h2}; })},
        {"setAntennaInfo", [](d_t d) { d->setAntennaInfo(i1, i2); }, expect<T(AntennaInfoMsg_t)>([](auto& m) { m.infos = {i1, i2}; })},
        {"setAntennaRemote", [](d_t d) { d->setAntennaRemote({true, "R"}); },
         expect<T(AntennaRemoteMsg_t)>([](auto& m) { m.remote = {true, "R"}; })},
        {"setAutoScheduleDtm", [](d_t d) { d->setAutoScheduleDtm(true); }, expect<T(AutoScheduleDtmMsg_t)>([](auto& m) { m.enabled = true; })},
        {"setBaseName", [](d_t d) { d->setBaseName("BASE1"); }, expect<T(BaseNameMsg_t)>([](auto& m) { m.name = "BASE1"; })},
        {"setBasePosition", [](d_t d) { d->setBasePosition({0.5, -1.5, 99}); },
         expect<T(BasePositionMsg_t)>([](auto& m) { m.position = {0.5, -1.5, 99}; })},
        {"resetBluetoothModule", [](d_t d) { d->resetBluetoothModule(); }, expect<T(BluetoothCommandMsg_t)>([](auto& m) { m.command = 0; })},
        {"bluetoothDisconnect", [](d_t d) { d->bluetoothDisconnect(); }, expect<T(BluetoothCommandMsg_t)>([](auto& m) { m.command = 1; })},
        {"bluetoothDisconnectAndClearPin", [](d_t d) { d->bluetoothDisconnectAndClearPin(); },
         expect<T(BluetoothCommandMsg_t)>([](auto& m) { m.command = 2; })},
        {"setBluetoothEnabled", [](d_t d) { d->setBluetoothEnabled(true); }, expect<T(BluetoothStateMsg_t)>([](auto& m) { m.enabled = true; })},
        {"setBluetoothPin", [](d_t d) { d->setBluetoothPin("1234"); }, expect<T(BluetoothPinMsg_t)>([](auto& m) { m.pin = "1234"; })},
        {"coldRestart", [](d_t d) { d->coldRestart(true); },
         expect<T(RestartMsg_t)>([](auto& m) { m.cold = true; m.useBuiltinAlmanac = true; })},
        {"warmRestart", [](d_t d) { d->warmRestart(); }, expect<T(RestartMsg_t)>([](auto& m) { m.cold = false; })},
        {"setCorrectionEnabled", [](d_t d) { d->setCorrectionEnabled(T(CorrectionType_t)::sbas, true); },
         expect<T(CorrectionEnableMsg_t)>([](auto& m) { m.type = T(CorrectionType_t)::sbas; m.enabled = true; })},
        {"setRtgEnabled", [](d_t d) { d->setRtgEnabled(true, T(StarfireSource_t)(1)); },
         expect<T(CorrectionEnableMsg_t)>([](auto& m) { m.type = T(CorrectionType_t)::starfire; m.enabled = true; m.starfireSource = T(StarfireSource_t)(1); })},
        {"setCorrectionMaxAge", [](d_t d) { d->setCorrectionMaxAge(T(CorrectionType_t)::rtcm, 45); },
         expect<T(CorrectionMaxAgeMsg_t)>([](auto& m) { m.type = T(CorrectionType_t)::rtcm; m.maxAge = 45; })},
        {"setNetPriority", [](d_t d) { d->setNetPriority(T(NetPriority_t)::net2); }, expect<T(CorrectionNetPriorityMsg_t)>([](auto& m) { m.priority = T(NetPriority_t)::net2; })},
        {"autoSelectCorrectionSat", [](d_t d) { d->autoSelectCorrectionSat(); }, expect<T(CorrectionSatSelectMsg_t)>([](auto& m) { m.manual = false; })},
        {"selectCorrectionSat", [](d_t d) { d->selectCorrectionSat(7); },
         expect<T(CorrectionSatSelectMsg_t)>([](auto& m) { m.manual = true; m.satId = 7; })},
        {"defineUserCorrectionSat", [](d_t d) { d->defineUserCorrectionSat(98, 1545.5f); },
         expect<T(UserDefinedSatMsg_t)>([](auto& m) { m.action = 0; m.satId = 98; m.frequency = 1545.5f; })},
        {"deleteUserCorrectionSat", [](d_t d) { d->deleteUserCorrectionSat(); }, expect<T(UserDefinedSatMsg_t)>([](auto& m) { m.action = 1; })},
        {"setCorrectionSelection", [](d_t d) { d->setCorrectionSelection(T(CorrectionSelection_t)::secondary); },
         expect<T(CorrectionSelectionMsg_t)>([](auto& m) { m.selection = T(CorrectionSelection_t)::secondary; })},
        {"setDatumConfig", [](d_t d) { d->setDatumConfig(userDatum()); }, expect<T(DatumMsg_t)>([](auto& m) { m.config = userDatum(); })},
        {"setDiffConfig", [](d_t d) { d->setDiffConfig(base); }, expect<T(DiffModeMsg_t)>([](auto& m) { m.config = base; })},
        {"setDynamicConfig", [](d_t d) { d->setDynamicConfig(dyn); }, expect<T(DynamicsMsg_t)>([](auto& m) { m.config = dyn; })},
        {"setElevationMask", [](d_t d) { d->setElevationMask(7.5); }, expect<T(ElevationMaskMsg_t)>([](auto& m) { m.mask = 7.5; })},
        {"setEthernetConfigDhcp", [](d_t d) { d->setEthernetConfigDhcp(T(EthernetConfigSource_t)::wifi); },
         expect<T(EthernetConfigMsg_t)>([](auto& m) { m.source = T(EthernetConfigSource_t)::wifi; m.useDhcp = true; })},
        {"setEthernetConfig", [](d_t d) { d->setEthernetConfig(T(EthernetConfigSource_t)::ethernet, eth); },
         expect<T(EthernetConfigMsg_t)>([](auto& m) { m.source = T(EthernetConfigSource_t)::ethernet; m.config = eth; })},
        {"setVcomConfig", [](d_t d) { d->setVcomConfig(T(Port_t)::eth8, vcom); },
         expect<T(EthernetVcomMsg_t)>([](auto& m) { m.port = T(Port_t)::eth8; m.config = vcom; })},
        {"startFirmwareUpdate", [](d_t d) { d->startFirmwareUpdate(parts, "/pkg"); },
         expect<T(FirmwareUpdateMsg_t)>([](auto& m) { m.components = parts; m.path = "/pkg"; })},
        {"setGeoidalModel", [](d_t d) { d->setGeoidalModel(T(GeoidalModel_t)::egm84); }, expect<T(GeoidalModelMsg_t)>([](auto& m) { m.model = T(GeoidalModel_t)::egm84; })},
        {"setGgaMode", [](d_t d) { d->setGgaMode(T(GgaMode_t)::low, ggaQuality_t(2), T(GgaCorrectionsScaling_t)::scaled); },
         expect<T(GgaModeMsg_t)>([](auto& m) { m.mode = T(GgaMode_t)::low; m.quality = ggaQuality_t(2); m.scaling = T(GgaCorrectionsScaling_t)::scaled; })},
        {"setLteModemStatus", [](d_t d) { d->setLteModemStatus(true); }, expect<T(LteModemStatMsg_t)>([](auto& m) { m.enabled = true; })},
        {"setMbrtkExtrapolate", [](d_t d) { d->setMbrtkExtrapolate(true); }, expect<T(MbrtkExtrapolateMsg_t)>([](auto& m) { m.enabled = true; })},
        {"setMbrtkFixBaseline", [](d_t d) { d->setMbrtkFixBaseline({true, 1.5, 0.25}); },
         expect<T(MbrtkFixBaselineMsg_t)>([](auto& m) { m.config = {true, 1.5, 0.25}; })},
        {"setMbrtkIncline", [](d_t d) { d->setMbrtkIncline({true, 30}); }, expect<T(MbrtkInclineMsg_t)>([](auto& m) { m.config = {true, 30}; })},
        {"setMeasUse list", [](d_t d) { d->setMeasUse(proxy_t::measList_t{{"GPS", true}, {"BEI", false}}); },
         expect<T(MeasUseMsg_t)>([](auto& m) { m.measUse = {{"GPS", true}, {"BEI", false}}; })},
        // A map goes in its key order.
        {"setMeasUse map", [](d_t d) { d->setMeasUse(proxy_t::measUse_t{{"GPS", true}, {"ALL", false}, {"GLO", true}}); },
         expect<T(MeasUseMsg_t)>([](auto& m) { m.measUse = {{"ALL", false}, {"GLO", true}, {"GPS", true}}; })},
        PXQ_PANNIX_ONLY({"setMeasUse one", [](d_t d) { d->setMeasUse(PXQ_U(_MEAS_NAME_GALILEO), true); },
         expect<T(MeasUseMsg_t)>([](auto& m) { m.measUse = {{"GAL", true}}; })},)
        {"setMonitorRate", [](d_t d) { d->setMonitorRate(20); }, expect<T(MonitorRateMsg_t)>([](auto& m) { m.rate = 20; })},
        {"setNmeaStandard", [](d_t d) { d->setNmeaStandard(T(NmeaStandard_t)::v4_10); }, expect<T(NmeaStandardMsg_t)>([](auto& m) { m.standard = T(NmeaStandard_t)::v4_10; })},
        {"setNtripPPPMode", [](d_t d) { d->setNtripPPPMode({T(NtripPPPMode_t)(1), T(NtripPPPProtocol_t)(2)}); },
         expect<T(NtripPPPMsg_t)>([](auto& m) { m.ppp = {T(NtripPPPMode_t)(1), T(NtripPPPProtocol_t)(2)}; })},
        {"setOutput", [](d_t d) { d->setOutput(T(Port_t)::com3, "GGA", {T(OutputMethod_t)::interval, 0.5}); },
         expect<T(OutputMsg_t)>([](auto& m) { m.port = T(Port_t)::com3; m.outputs = {{"GGA", {T(OutputMethod_t)::interval, 0.5}}}; })},
        {"setOutputs empty", [](d_t d) { d->setOutputs(T(Port_t)::usb1, {}); }, expect<T(OutputMsg_t)>([](auto& m) { m.port = T(Port_t)::usb1; })},
        {"setOutputs", [](d_t d) { d->setOutputs(T(Port_t)::com1, {{"ZDA", {T(OutputMethod_t)::off, 0}}, {"GGA", {T(OutputMethod_t)::interval, 1}}}); },
         expect<T(OutputMsg_t)>([](auto& m) { m.port = T(Port_t)::com1; m.outputs = {{"GGA", {T(OutputMethod_t)::interval, 1}}, {"ZDA", {T(OutputMethod_t)::off, 0}}}; })},
        {"turnOffAllOutput", [](d_t d) { d->turnOffAllOutput(T(Port_t)::eth1); }, expect<T(OutputOffMsg_t)>([](auto& m) { m.port = T(Port_t)::eth1; })},
        {"setPdopLimit", [](d_t d) { d->setPdopLimit(12); }, expect<T(PdopLimitMsg_t)>([](auto& m) { m.limit = 12; })},
        {"setPpsConfig", [](d_t d) { d->setPpsConfig(pps); }, expect<T(PpsConfigMsg_t)>([](auto& m) { m.config = pps; })},
        {"deleteProfile", [](d_t d) { d->deleteProfile("p"); }, expect<T(ProfileMsg_t)>([](auto& m) { m.action = 0; m.name = "p"; })},
        {"listProfiles", [](d_t d) { d->listProfiles(); }, expect<T(ProfileMsg_t)>([](auto& m) { m.action = 1; })},
        {"queryActiveProfile", [](d_t d) { d->queryActiveProfile(); }, expect<T(ProfileMsg_t)>([](auto& m) { m.action = 2; })},
        {"saveProfile", [](d_t d) { d->saveProfile(); }, expect<T(ProfileMsg_t)>([](auto& m) { m.action = 3; })},
        {"saveAsProfile", [](d_t d) { d->saveAsProfile("field"); }, expect<T(ProfileMsg_t)>([](auto& m) { m.action = 4; m.name = "field"; })},
        {"useProfile", [](d_t d) { d->useProfile("field"); }, expect<T(ProfileMsg_t)>([](auto& m) { m.action = 5; m.name = "field"; })},
        {"dumpAsProfile", [](d_t d) { d->dumpAsProfile("/tmp/p.txt"); }, expect<T(ProfileDumpMsg_t)>([](auto& m) { m.path = "/tmp/p.txt"; })},
        {"setRapidRecoveryConfig", [](d_t d) { d->setRapidRecoveryConfig({true, 5}); },
         expect<T(RapidRecoveryMsg_t)>([](auto& m) { m.config = {true, 5}; })},
        {"setRtcmVersion", [](d_t d) { d->setRtcmVersion(T(RtcmVersion_t)(1)); }, expect<T(RtcmVersionMsg_t)>([](auto& m) { m.version = T(RtcmVersion_t)(1); })},
        {"setRtgUseMode", [](d_t d) { d->setRtgUseMode(T(RtgUseMode_t)::both); }, expect<T(RtgUseModeMsg_t)>([](auto& m) { m.mode = T(RtgUseMode_t)::both; })},
        {"setRtkGlonassConfig", [](d_t d) { d->setRtkGlonassConfig({T(RtkGlonassState_t)::auto_state, T(RtkGlonassType_t)::leica}); },
         expect<T(RtkGlonassMsg_t)>([](auto& m) { m.config = {T(RtkGlonassState_t)::auto_state, T(RtkGlonassType_t)::leica}; })},
        {"setRtkFixMode", [](d_t d) { d->setRtkFixMode(T(RtkFixMode_t)::float_mode); }, expect<T(RtkFixModeMsg_t)>([](auto& m) { m.mode = T(RtkFixMode_t)::float_mode; })},
        {"setRtkFloatTimeout", [](d_t d) { d->setRtkFloatTimeout(300); }, expect<T(RtkFloatTimeoutMsg_t)>([](auto& m) { m.timeout = 300; })},
        {"setRtkL1", [](d_t d) { d->setRtkL1(true); }, expect<T(RtkL1Msg_t)>([](auto& m) { m.enabled = true; })},
        {"setRtkMaxAge", [](d_t d) { d->setRtkMaxAge(15); }, expect<T(RtkMaxAgeMsg_t)>([](auto& m) { m.maxAge = 15.0; })},
        {"setRtkMultipathMode", [](d_t d) { d->setRtkMultipathMode(T(MultipathMode_t)::urban); },
         expect<T(RtkMultipathMsg_t)>([](auto& m) { m.mode = T(MultipathMode_t)::urban; })},
        {"setRtkX", [](d_t d) { d->setRtkX(true); }, expect<T(RtkXMsg_t)>([](auto& m) { m.enabled = true; })},
        {"setSbasGeofence", [](d_t d) { d->setSbasGeofence(true); }, expect<T(SbasGeofenceMsg_t)>([](auto& m) { m.enabled = true; })},
        {"setSbasPrnsAuto", [](d_t d) { d->setSbasPrnsAuto(); }, expect<T(SbasPrnsMsg_t)>([](auto& m) { m.automatic = true; })},
        {"setSbasPrns", [](d_t d) { d->setSbasPrns({120, 133}); }, expect<T(SbasPrnsMsg_t)>([](auto& m) { m.prns = {120, 133}; })},
        {"startSelfSurvey", [](d_t d) { d->startSelfSurvey(); }, expect<T(SelfSurveyCommandMsg_t)>([](auto& m) { m.command = 0; })},
        {"stopSelfSurvey", [](d_t d) { d->stopSelfSurvey(); }, expect<T(SelfSurveyCommandMsg_t)>([](auto& m) { m.command = 1; })},
        {"setSerialRs232Mode", [](d_t d) { d->setSerialRs232Mode(T(Port_t)::com2, true); },
         expect<T(SerialRs232ModeMsg_t)>([](auto& m) { m.port = T(Port_t)::com2; m.rs232 = true; })},
        {"setSerialConfig", [](d_t d) { d->setSerialConfig(T(Port_t)::com4, serial); },
         expect<T(SerialPortConfigMsg_t)>([](auto& m) { m.port = T(Port_t)::com4; m.config = serial; })},
        {"setStarfireAlmSwitchPolicy", [](d_t d) { d->setStarfireAlmSwitchPolicy({T(StarfireAlmSwitchMode_t)::auto_mode, 23, 59}); },
         expect<T(StarfireAlmSwitchModeMsg_t)>([](auto& m) { m.policy = {T(StarfireAlmSwitchMode_t)::auto_mode, 23, 59}; })},
        {"halt", [](d_t d) { d->halt(); }, expect<T(ShutdownMsg_t)>([](auto& m) { m.action = 0; })},
        {"reboot", [](d_t d) { d->reboot(30); }, expect<T(ShutdownMsg_t)>([](auto& m) { m.action = 1; m.delay = 30; })},
        {"setUseSolidEarthTide", [](d_t d) { d->setUseSolidEarthTide(true); }, expect<T(SolidEarthTideMsg_t)>([](auto& m) { m.use = true; })},
        {"setTalkerIdMode", [](d_t d) { d->setTalkerIdMode(T(TalkerIdMode_t)::gl); }, expect<T(TalkerIdMsg_t)>([](auto& m) { m.mode = T(TalkerIdMode_t)::gl; })},
        {"setUsbMode", [](d_t d) { d->setUsbMode(T(UsbMode_t)::drive); }, expect<T(UsbModeMsg_t)>([](auto& m) { m.mode = T(UsbMode_t)::drive; })},
        {"useNewStarfireAlm", [](d_t d) { d->useNewStarfireAlm(); }, expect<T(UseNewStarfireAlmMsg_t)>([](auto&) {})},
        {"setVerticalConfig", [](d_t d) { d->setVerticalConfig({T(VerticalMode_t)::mode_2d, true, 12.5}); },
         expect<T(VerticalModeMsg_t)>([](auto& m) { m.config = {T(VerticalMode_t)::mode_2d, true, 12.5}; })},
        {"setWebUiEnabled", [](d_t d) { d->setWebUiEnabled(true); }, expect<T(WebControlMsg_t)>([](auto& m) { m.enabled = true; })},
        {"startWebUiUpload", [](d_t d) { d->startWebUiUpload("/w.pkg"); },
         expect<T(WebUiUploadCmdMsg_t)>([](auto& m) { m.command = 0; m.path = "/w.pkg"; })},
        {"cancelWebUiUpload", [](d_t d) { d->cancelWebUiUpload(); }, expect<T(WebUiUploadCmdMsg_t)>([](auto& m) { m.command = 1; })},
        {"wiFiScan", [](d_t d) { d->wiFiScan(); }, expect<T(WiFiClientMsg_t)>([](auto& m) { m.action = T(WiFiClientAction_t)::scan; })},
        {"wiFiConnectAcessPoint", [](d_t d) { d->wiFiConnectAcessPoint("net", "key"); },
         expect<T(WiFiClientMsg_t)>([](auto& m) { m.action = T(WiFiClientAction_t)::connect; m.ssid = "net"; m.passkey = "key"; })},
        {"wiFiDisconnectAccessPoint", [](d_t d) { d->wiFiDisconnectAccessPoint(); }, expect<T(WiFiClientMsg_t)>([](auto& m) { m.action = T(WiFiClientAction_t)::disconnect; })},
        {"wiFiAddAcessPoint", [](d_t d) { d->wiFiAddAcessPoint("net", "key"); },
         expect<T(WiFiClientMsg_t)>([](auto& m) { m.action = T(WiFiClientAction_t)::add; m.ssid = "net"; m.passkey = "key"; })},
        {"wiFiDeleteAcessPoint", [](d_t d) { d->wiFiDeleteAcessPoint("net"); },
         expect<T(WiFiClientMsg_t)>([](auto& m) { m.action = T(WiFiClientAction_t)::remove; m.ssid = "net"; })},
        {"wiFiDeleteAllAccessPoints", [](d_t d) { d->wiFiDeleteAllAccessPoints(); }, expect<T(WiFiClientMsg_t)>([](auto& m) { m.action = T(WiFiClientAction_t)::remove_all; })},
        {"setWiFiControl", [](d_t d) { d->setWiFiControl(T(WiFiState_t)(1), T(WiFiRole_t)::access_point, 5.0); },
         expect<T(WiFiControlMsg_t)>([](auto& m) { m.state = T(WiFiState_t)(1); m.role = T(WiFiRole_t)::access_point; m.band = 5.0; })},
        {"setWiFiPasskey", [](d_t d) { d->setWiFiPasskey(T(WiFiSecurity_t)::wpa2, "secret"); },
         expect<T(WiFiPasskeyMsg_t)>([](auto& m) { m.security = T(WiFiSecurity_t)::wpa2; m.passkey = "secret"; })},
        {"enableWrappedCorrOutput", [](d_t d) { d->enableWrappedCorrOutput(T(Port_t)::com3); },
         expect<T(WrappedCorrOutputMsg_t)>([](auto& m) { m.enabled = true; m.port = T(Port_t)::com3; })},
        {"disableWrappedCorrOutput", [](d_t d) { d->disableWrappedCorrOutput(); },
         expect<T(WrappedCorrOutputMsg_t)>([](auto& m) { m.enabled = false; m.port = T(Port_t)::com1; })},
    };
    return table;
}

// Each query with the id of the message that reports its item.
const std::vector<op_t>& queries()
{
    using d_t = proxy_t*;
// Makes the entry's text and its call from one word, so the two cannot drift apart.
// Q(queryMeasUse, 52) becomes the name "queryMeasUse", a lambda that calls d->queryMeasUse(), and
// query(52). It relies on d_t being declared in the function around it, and is undefined again
// right after the table.
#define Q(name, id) {#name, [](d_t d) { d->name(); }, query(id)}
    // The ids are written out as numbers and not taken from the messageId of the message classes,
    // so the test holds the proxy to fixed values. They are not contiguous: 1, 8 and 11, for
    // instance, have no entry. When a query is added to the proxy, add its line with the id of the
    // message that answers it.
    static const std::vector<op_t> table = {
        Q(queryAll, 0), Q(queryActivePort, 2), Q(queryAntennaAlignment, 3), Q(queryAntennaDualMode, 4),
        Q(queryAntennaHeight, 5), Q(queryAntennaInfo, 6), Q(queryAntennaList, 7), Q(queryAntennaRemote, 9),
        Q(queryAutoScheduleDtm, 10), Q(queryBaseName, 12), Q(queryBasePosition, 13), Q(queryBluetoothAddress, 14),
        Q(queryBluetoothPin, 16), Q(queryBluetoothEnabled, 17), Q(queryWqlAlmanacInfo, 21), Q(queryCorrectionsEnabled, 22),
        Q(queryCorrectionsMaxAge, 23), Q(queryNetPriority, 24), Q(queryCorrectionSats, 25), Q(queryCorrectionSatSelected, 26),
        Q(queryCorrectionSelection, 28), Q(queryDatumConfig, 29), Q(queryDiffConfig, 30), Q(queryDynamicConfig, 31),
        Q(queryElevationMask, 32), Q(queryEthernetConfig, 33), Q(queryVcomConfigs, 34), Q(queryFirmwareVersions, 38),
        Q(queryGeoidalModel, 39), Q(queryGeofence, 40), Q(queryGgaMode, 41), Q(queryLteModemStatus, 48),
        Q(queryMbrtkExtrapolate, 49), Q(queryMbrtkFixBaseline, 50), Q(queryMbrtkIncline, 51), Q(queryMeasUse, 52),
        Q(queryMonitorRate, 53), Q(queryNmeaStandard, 54), Q(queryNtripPPPMode, 55), Q(queryAllOutputs, 56),
        Q(queryPdopLimit, 58), Q(queryPpsConfig, 59), Q(queryProductInfo, 60), Q(queryRapidRecoveryConfig, 64),
        Q(queryRtcmVersion, 66), Q(queryRtgUseMode, 67), Q(queryRtkGlonassConfig, 68), Q(queryRtkFixMode, 69),
        Q(queryRtkFloatTimeout, 70), Q(queryRtkL1, 71), Q(queryRtkMaxAge, 72), Q(queryRtkMultipathMode, 73),
        Q(queryRtkX, 74), Q(querySbasGeofence, 75), Q(querySbasPrns, 76), Q(querySerialRs232Modes, 79),
        Q(querySerialConfigs, 80), Q(queryStarfireAlmStatus, 81), Q(queryStarfireAlmSwitchPolicy, 82),
        Q(queryUseSolidEarthTide, 85), Q(queryTalkerIdMode, 86), Q(queryUsbMode, 88), Q(queryVerticalConfig, 91),
        Q(queryWebControl, 92), Q(queryWiFiClient, 96), Q(queryWiFiControl, 100), Q(queryWiFiPasskey, 101),
        Q(queryWiFiVersion, 102), Q(queryWrappedCorrOutput, 103),
    };
#undef Q
    // The table is static, so the reference stays valid after the return, and
    // eachOperationSendsItsMessage can keep a pointer to it.
    return table;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each slot here makes its own
// proxyFixture_t, so cached values and recorded messages do not pass from one test to the next;
// the only things that outlive a slot are the constant tables. A failing QVERIFY or QCOMPARE
// returns from its slot, so the steps after it are not run.
class operationsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs both tables on one device, setters first and then queries. Because nothing is injected
    // in between, the cache checks at the end see only what the calls themselves did.
    void eachOperationSendsItsMessage()
    {
        // The fixture owns the seam that records what is sent, and gives access to the proxy under
        // test as dev.
        proxyFixture_t f;
        // Stops the slot here if there is no device; the calls below would otherwise go through a
        // null pointer.
        QVERIFY(f.dev);
        // Both functions return references to static vectors of the same type, so their addresses
        // can share one braced list and no table is copied.
        for (const auto* list : {&setters(), &queries()}) {
            // An empty text means that every entry in the list passed.
            const QString failure = sentOpsFailure(f.seam, f.dev, *list);
            // The failure text is the message of the assertion, so the log tells more than that a
            // condition was false.
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        // Setters never touch the cache.
        QVERIFY(!f.dev->elevationMaskValid() && !f.dev->diffConfigValid() && f.dev->measUse().isEmpty());
    }

    // Switching the correction service keeps the source it last reported.
    void correctionServiceKeepsItsSource()
    {
        // A new fixture, so the only source the proxy can know is the one injected next.
        proxyFixture_t f;
        // 22 is the id that queryCorrectionsEnabled asks for, so this plays the device's report of
        // its correction services and leaves the source in the cache.
        f.injectGolden(22, "starfire");  // source 1
        // Drops whatever was recorded so far, leaving the setter's message as the only one to
        // compare.
        f.seam.clearSent();
        // This call has no argument for the source, so the value 1 expected below can come only
        // from the cached report.
        f.dev->setCorrectionEnabled(T(CorrectionType_t)::starfire, false);
        // The enabled field is not set, so the comparison counts on its default matching the false
        // passed above.
        T(CorrectionEnableMsg_t) want;
        want.type = T(CorrectionType_t)::starfire;
        want.starfireSource = T(StarfireSource_t)(1);
        // sentMismatch gives an empty text when the sent message equals the expected one.
        // Comparing the text, and not just testing it, makes a failure print the difference.
        QCOMPARE(sentMismatch(f.seam, proxyFixture_t::portId, want), QString());
    }

    // The rate travels as one byte: 300 would arrive as 44, so it is refused.
    void monitorRateAboveOneByteIsRefused()
    {
        // The two calls below take both sides of the limit: 256 is the first value that does not
        // fit in a byte, where it would become 0, and 255 is the last that does.
        proxyFixture_t f;
        f.seam.clearSent();
        // Has to come before the call that warns. Qt Test then keeps the warning out of the log
        // and also fails the test if it never appears, so this line checks the warning as well as
        // silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("monitor rate 256 not sent"));
        f.dev->setMonitorRate(256);
        // The refusal must come before sending: a warning alone is not enough, the recorded list
        // has to stay empty.
        QVERIFY(f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty());
        // No clearSent is needed here, because the check above has just shown that nothing is
        // recorded.
        f.dev->setMonitorRate(255);
        T(MonitorRateMsg_t) want;
        want.rate = 255;
        QCOMPARE(sentMismatch(f.seam, proxyFixture_t::portId, want), QString());
    }

    // listProfiles and queryAllOutputs must empty their cached data at once, when called. No reply
    // is injected after them, so the empty lists seen here come from the calls and not from an
    // answer by the device.
    void clearingOperationsAndLocalFlag()
    {
        proxyFixture_t f;
        // The device gets data first, because the emptiness checks below would also pass on one
        // that never received anything.
        f.injectGolden(62, "sample");
        f.injectGolden(56, "mixed");
        // The spies are made after the injections, so signals raised while those messages were
        // handled are not counted, and before the calls, so that each count of 1 belongs to one
        // call.
        QSignalSpy profiles(f.dev, &proxy_t::profilesCleared);
        QSignalSpy outputs(f.dev, &proxy_t::outputsCleared);
        // The request also goes out as a message, which the setters table checks; here only its
        // effect on the cache matters.
        f.dev->listProfiles();
        QCOMPARE(profiles.count(), 1);
        QVERIFY(f.dev->profiles().isEmpty());
        // The same rule for the outputs, with its own signal; the two operations are counted by
        // separate spies.
        f.dev->queryAllOutputs();
        QCOMPARE(outputs.count(), 1);
        QVERIFY(f.dev->allOutputs().isEmpty());

        // Needed because the two calls above have sent messages, which would make the final check
        // for an empty list fail.
        f.seam.clearSent();
        // The flag is kept in the proxy alone: the getter must follow at once and no message may
        // go to the device.
        f.dev->setShowDtmWarning(false);
        QVERIFY(!f.dev->showDtmWarning());
        QVERIFY(f.seam.sentDeviceMessages(proxyFixture_t::portId).isEmpty());
    }

    // The login is made from the model and serial of the product info, so it goes from impossible,
    // to a short serial, to a long one as messages arrive.
    void loginName()
    {
        proxyFixture_t f;
        // Before any product info there is no login, and the result is false. A null pointer is a
        // permitted argument: the caller then learns only whether a login can be made.
        QVERIFY(!f.dev->makeWqlIpLogin(nullptr));
        T(ProductInfoMsg_t) info;
        info.model = "NX";
        // Four digits, fewer than the six that the login pads to.
        info.serial = "1234";
        // Delivers the message as if the device had sent it, which fills the cached product info.
        f.inject(info);
        // The same call as before the injection now succeeds, so it is the product info that
        // decides the result, not the null argument.
        QVERIFY(f.dev->makeWqlIpLogin(nullptr));
        std::string login;
        QVERIFY(f.dev->makeWqlIpLogin(&login));
        // Model, a dot, then the serial filled up with zeros on the left to six characters: "1234"
        // becomes "001234".
        QCOMPARE(login, std::string("NX.001234"));
        // Seven digits are over the padded width. The serial must then go in whole, neither padded
        // nor cut, so six is a minimum and not a fixed length.
        info.serial = "1234567";
        // The second report replaces the first in the cache, with the same model and a new serial.
        f.inject(info);
        // login still holds the earlier text, so the comparison below also shows that the call
        // replaces the string and does not append to it.
        f.dev->makeWqlIpLogin(&login);
        QCOMPARE(login, std::string("NX.1234567"));
    }
};

} // namespace operations_cases

using operations_cases::operationsTest;

SUITE_QTEST_CLASS(operationsTest)
#include "operationsTest.moc"
