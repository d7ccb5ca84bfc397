// Setters, commands and queries of the dalrek proxy: each sends one device
// message and leaves the cache alone; the driver's report updates it.

#include "remoteDalrekDevicePrivate.h"

#include "vorn-proxy-common/proxySend.h"

#include <QtDebug>

namespace vorn_common_qt {

using D = remoteDalrekDevice_t;

namespace {
// A message whose list holds every entry of map, in key order.
template <class M, class L, class Map, class Fn>
M fromMap(L M::*list, const Map& map, Fn entry)
{
    // M is deduced from the member pointer, so &dalrekOutputMsg_t::outputs makes this build a
    // dalrekOutputMsg_t. Fields other than the list keep the message's defaults, which is why
    // setOutputs() adds the port afterwards.
    M m;
    // The loop relies on Qt-style iterators with key() and value(); a std::map would not compile
    // here. An empty map appends nothing, and the callers still send the message with its list as
    // it was constructed.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        (m.*list).append(entry(it.key(), it.value()));
    return m;
}
} // namespace

// The one-line setters share a pattern: the member pointer given to withField() names both the
// message type and the field to fill, and sendMessage() takes the result. The same message type
// comes back as the report, so a new setting needs its dispatch row as well as its setter.
void D::setElevationMask(double mask) { sendMessage(withField(&dalrekElevationMaskMsg_t::mask, mask)); }
void D::setPdopLimit(double limit) { sendMessage(withField(&dalrekPdopLimitMsg_t::limit, limit)); }
void D::setUseSolidEarthTide(bool use) { sendMessage(withField(&dalrekSolidEarthTideMsg_t::use, use)); }
void D::setL1Fallback(bool flag) { sendMessage(withField(&dalrekL1FallbackMsg_t::enabled, flag)); }

void D::setAntennaAlignment(dalrekAntennaAlignmentMode_t mode, float userAngle)
{
    // The angle is sent with every mode, but the dispatch row takes it from a report only when the
    // mode is user. With another mode the cached angle stays what it was, whatever is passed here.
    dalrekAntennaAlignmentMsg_t m;
    m.mode = mode;
    m.userAngle = userAngle;
    sendMessage(m);
}

// Settings that are structures travel whole. Nothing is merged in from the cache, so a caller who
// wants to change one member has to pass the others with their current values too.
void D::setAntennaHeight(const dalrekAntennaHeight_t& height) { sendMessage(withField(&dalrekAntennaHeightMsg_t::height, height)); }
void D::setAntennaInfo(const dalrekAntennaInfo_t& info) { sendMessage(withField(&dalrekAntennaInfoMsg_t::info, info)); }
void D::setAntennaRemote(const dalrekAntennaRemote_t& remote) { sendMessage(withField(&dalrekAntennaRemoteMsg_t::remote, remote)); }

// The StarFire type carries the source: the known one, else over the air.
void D::setCorrectionEnabled(dalrekCorrectionType_t type, bool enabled)
{
    // One correction type goes per message; the other types are not mentioned in it. The report is
    // stored per type in correctionsEnabled.
    dalrekCorrectionEnableMsg_t m;
    m.type = type;
    m.enabled = enabled;
    // The source is read from the cache only after a report has made it valid. Without this test
    // the zeroed value of a never reported source would be sent as if the device had named it. For
    // other types the field keeps its default, as their reports do not use it.
    if (type == dalrekCorrectionType_t::starfire && d_->starfireSource.valid())
        m.starfireSource = d_->starfireSource.value();
    sendMessage(m);
}

void D::setRtgEnabled(bool enabled, dalrekStarfireSource_t source)
{
    // This is the same message as in setCorrectionEnabled(), with the type fixed and the source
    // chosen by the caller instead of the cache. Its report therefore updates both the StarFire
    // entry of correctionsEnabled and starfireSource.
    dalrekCorrectionEnableMsg_t m;
    m.type = dalrekCorrectionType_t::starfire;
    m.enabled = enabled;
    m.starfireSource = source;
    sendMessage(m);
}

void D::setCorrectionMaxAge(dalrekCorrectionType_t type, unsigned maxAge)
{
    // Here the age travels as an unsigned number, unlike the RTK age in setRtkMaxAge(), which has
    // a message and a cached item of its own.
    dalrekCorrectionMaxAgeMsg_t m;
    m.type = type;
    m.maxAge = maxAge;
    sendMessage(m);
}

void D::setVerticalConfig(const dalrekVerticalConfig_t& config) { sendMessage(withField(&dalrekVerticalModeMsg_t::config, config)); }
void D::setDynamicConfig(const dalrekDynamicConfig_t& config) { sendMessage(withField(&dalrekDynamicsMsg_t::config, config)); }
// The message holds this age as a double, so 30 is sent as 30.0. On the way back the dispatch row
// turns the double into an unsigned again before it is cached.
void D::setRtkMaxAge(unsigned maxAge) { sendMessage(withField(&dalrekRtkMaxAgeMsg_t::maxAge, static_cast<double>(maxAge))); }
void D::setRtkMultipathMode(dalrekMultipathMode_t mode) { sendMessage(withField(&dalrekRtkMultipathMsg_t::mode, mode)); }
void D::setRtkFixMode(dalrekRtkFixMode_t mode) { sendMessage(withField(&dalrekRtkFixModeMsg_t::mode, mode)); }
void D::setRtkFloatTimeout(unsigned timeout) { sendMessage(withField(&dalrekRtkFloatTimeoutMsg_t::timeout, timeout)); }
void D::setRtkL1(bool enabled) { sendMessage(withField(&dalrekRtkL1Msg_t::enabled, enabled)); }
void D::setRtkGlonassConfig(const dalrekRtkGlonassConfig_t& cfg) { sendMessage(withField(&dalrekRtkGlonassMsg_t::config, cfg)); }
void D::setRtkX(bool enabled) { sendMessage(withField(&dalrekRtkXMsg_t::enabled, enabled)); }
void D::setMbrtkExtrapolate(bool enabled) { sendMessage(withField(&dalrekMbrtkExtrapolateMsg_t::enabled, enabled)); }
void D::setMbrtkFixBaseline(const dalrekMbrtkFixBaseline_t& value) { sendMessage(withField(&dalrekMbrtkFixBaselineMsg_t::config, value)); }
void D::setMbrtkIncline(const dalrekMbrtkIncline_t& value) { sendMessage(withField(&dalrekMbrtkInclineMsg_t::config, value)); }

void D::setSerialConfig(dalrekPort_t port, const dalrekSerialPortConfig_t& config)
{
    // The message configures one port and carries its whole configuration. When the report
    // arrives, the entry for that port is replaced and the valid navigation rates are updated as
    // well.
    dalrekSerialPortConfigMsg_t m;
    m.port = port;
    m.config = config;
    sendMessage(m);
}

void D::setPpsConfig(const dalrekPpsConfig_t& config) { sendMessage(withField(&dalrek1ppsConfigMsg_t::config, config)); }

void D::setOutput(dalrekPort_t port, const std::string& message, const dalrekMessageOutput_t& config)
{
    dalrekOutputMsg_t m;
    m.port = port;
    // The list has a single entry, so other outputs of the port are not named. To change several
    // at once, setOutputs() puts them all into one message.
    m.outputs.append({message, config});
    sendMessage(m);
}

void D::setOutputs(dalrekPort_t port, const portOutputs_t& outputs)
{
    // The lambda names dalrekOutputEntry_t because fromMap() is a template and cannot deduce a
    // type from a bare braced list returned by the lambda.
    auto m = fromMap(&dalrekOutputMsg_t::outputs, outputs, [](const std::string& name, const dalrekMessageOutput_t& o) {
        return dalrekOutputEntry_t{name, o};
    });
    // The port has to be set after fromMap(), which fills the list and nothing else. Without it
    // the entries would go out under the message's default port.
    m.port = port;
    sendMessage(m);
}

void D::turnOffAllOutput(dalrekPort_t port) { sendMessage(withField(&dalrekOutputOffMsg_t::port, port)); }
void D::setDiffConfig(const dalrekDiffConfig_t& config) { sendMessage(withField(&dalrekDiffModeMsg_t::config, config)); }
void D::setBaseName(const std::string& name) { sendMessage(withField(&dalrekBaseNameMsg_t::name, name)); }
void D::setBasePosition(const dalrekBasePosition_t& pos) { sendMessage(withField(&dalrekBasePositionMsg_t::position, pos)); }
void D::startSelfSurvey()
{
    // Starting and stopping use one message type and differ in the command byte. The enumerator is
    // cast because the command is passed as a std::uint8_t. Progress comes back as a separate
    // status message, which is passed on as a signal and not cached.
    sendMessage(withField(&dalrekSelfSurveyCommandMsg_t::command, std::uint8_t(dalrekSelfSurveyCommand_t::quick_start)));
}
void D::stopSelfSurvey()
{
    sendMessage(withField(&dalrekSelfSurveyCommandMsg_t::command, std::uint8_t(dalrekSelfSurveyCommand_t::stop)));
}

void D::selectCorrSat(int id)
{
    // The id counts only together with manual: the dispatch row ignores it in an automatic
    // selection. After a reported manual choice of 7 the cache holds {false, 7}, and after a
    // following automatic report {true, 7}.
    dalrekCorrSatSelectMsg_t m;
    m.manual = true;
    m.satId = id;
    sendMessage(m);
}

// No id is set, as an automatic selection has none to give.
void D::autoSelectCorrSat() { sendMessage(withField(&dalrekCorrSatSelectMsg_t::manual, false)); }

void D::defineUserCorrSat(int id, float freq)
{
    // Defining and deleting share this message type, told apart by the action. The id and the
    // frequency belong to the definition and have to be sent with it.
    dalrekUserDefinedSatMsg_t m;
    m.action = std::uint8_t(dalrekUserSatOperation_t::define);
    m.satId = id;
    m.frequency = freq;
    sendMessage(m);
}

void D::deleteUserCorrSat()
{
    // Only the action is filled in. The id and frequency are left at the message's defaults, and
    // the dispatch row does not copy them into the cache for a report that is not a definition.
    sendMessage(withField(&dalrekUserDefinedSatMsg_t::action, std::uint8_t(dalrekUserSatOperation_t::remove)));
}
void D::setNetPriority(dalrekNetPriority_t priority) { sendMessage(withField(&dalrekCorrNetPriorityMsg_t::priority, priority)); }

namespace {
using profileCmds = dalrek_family::setting_values::profile_cmds;

// Builds the message shared by the profile commands, so that they differ in the command byte and
// the name alone. It sends nothing itself.
dalrekProfileMsg_t profileCommand(profileCmds::cmd_t command, const std::string& name)
{
    dalrekProfileMsg_t m;
    m.command = std::uint8_t(command);
    m.name = name;
    return m;
}
} // namespace

void D::deleteProfile(const std::string& name) { sendMessage(profileCommand(profileCmds::delete_profile, name)); }
void D::saveAsProfile(const std::string& name) { sendMessage(profileCommand(profileCmds::save, name)); }
// The cached active profile follows when a profile message with the "use" command is received.
// Saving or deleting a profile does not change it through that row.
void D::useProfile(const std::string& name) { sendMessage(profileCommand(profileCmds::use, name)); }

void D::listProfiles()
{
    // Unlike the setters, this method changes the cache. The map is emptied before the request so
    // that profiles which no longer exist on the device do not linger beside the newly listed
    // ones.
    d_->profiles.clear();
    // Emitted after the clearing, so a directly connected slot that reads the cache finds it
    // empty, and before the request, so views are reset ahead of the new entries.
    emit profilesCleared();
    sendMessage(profileCommand(profileCmds::list, {}));
}

void D::dumpAsProfile(const std::string& path) { sendMessage(withField(&dalrekProfileDumpMsg_t::path, path)); }
void D::setGeoidalModel(dalrekGeoidalModel_t model) { sendMessage(withField(&dalrekGeoidalModelMsg_t::model, model)); }

void D::setGgaMode(dalrekGgaMode_t mode, ggaQuality_t quality)
{
    // Mode and quality go in one message and are cached as one pair, so a caller changing the mode
    // has to state the quality too.
    dalrekGgaModeMsg_t m;
    m.mode = mode;
    m.quality = quality;
    sendMessage(m);
}

void D::setUsbMode(dalrekUsbMode_t mode) { sendMessage(withField(&dalrekUsbModeMsg_t::mode, mode)); }
void D::setLogAutoStart(bool enabled) { sendMessage(withField(&dalrekLogAutoStartMsg_t::enabled, enabled)); }
void D::setCom2SerialMode(bool rs232) { sendMessage(withField(&dalrekSerialModeMsg_t::rs232, rs232)); }

// One byte travels: a rate it cannot hold is refused rather than sent cut
// to its low 8 bits.
void D::setMonitorRate(unsigned rate)
{
    // The limit itself passes: 255 is sent, while 256 would be cut to 0 and 300 to 44. The method
    // returns nothing, so a caller learns of a refusal from the log alone.
    if (rate > 0xff) {
        qWarning("monitor rate %u not sent: the receiver takes at most 255", rate);
        return;
    }
    // The check above makes this cast lossless.
    sendMessage(withField(&dalrekMonitorRateMsg_t::rate, static_cast<std::uint8_t>(rate)));
}

void D::startFirmwareUpdate(const QList<dalrekFirmwareUpdateComponent_t>& components, const std::string& uflPath)
{
    // Components and path travel together in one message. The list is passed on in the caller's
    // order, and neither it nor the path is examined here.
    dalrekFirmwareUpdateMsg_t m;
    m.components = components;
    m.path = uflPath;
    sendMessage(m);
}

void D::setPosition(const dalrekPosition_t& position) { sendMessage(withField(&dalrekSetPositionMsg_t::position, position)); }
void D::setTime(const dalrekTime_t& time) { sendMessage(withField(&dalrekSetTimeMsg_t::time, time)); }

void D::setMeasUse(const std::string& type, bool on)
{
    dalrekMeasUseMsg_t m;
    // This overload names one measurement type and leaves the others out of the message. The
    // overload taking a map sends all its entries in one message instead.
    m.measUse.append({type, on});
    sendMessage(m);
}

void D::setMeasUse(const measUse_t& measUse)
{
    // Building one message for the whole map avoids a message per entry. The entries are sent as
    // given, without comparing them with the cached ones.
    sendMessage(fromMap(&dalrekMeasUseMsg_t::measUse, measUse,
                        [](const std::string& name, bool on) { return dalrekMeasUseEntry_t{name, on}; }));
}

void D::setSbasGeofence(bool enabled) { sendMessage(withField(&dalrekSbasGeofenceMsg_t::enabled, enabled)); }
// The automatic choice and the explicit list share one message type. This one sets the flag and
// leaves the list at its default; setSbasPrns() sets the list and leaves the flag.
void D::setSbasPrnsAuto() { sendMessage(withField(&dalrekSbasPrnsMsg_t::automatic, true)); }
void D::setSbasPrns(const sbasPrns_t& prns) { sendMessage(withField(&dalrekSbasPrnsMsg_t::prns, prns)); }
// The address record travels zeroed with DHCP.
void D::setEthernetConfigDhcp() { sendMessage(withField(&dalrekEthernetConfigMsg_t::useDhcp, true)); }
void D::setEthernetConfig(const ethernetConfig_t& config) { sendMessage(withField(&dalrekEthernetConfigMsg_t::config, config)); }

void D::setVcomConfig(dalrekPort_t port, const dalrekVcomConfig_t& config)
{
    // As with the serial ports, a message configures a single port, and the cache keeps one entry
    // per port.
    dalrekEthernetVcomMsg_t m;
    m.port = port;
    m.config = config;
    sendMessage(m);
}

void D::setGreetingEnabled(bool enabled) { sendMessage(withField(&dalrekGreetingMsg_t::enabled, enabled)); }
void D::setNtripConfig(const dalrekNtripConfig_t& config) { sendMessage(withField(&dalrekNtripConfigMsg_t::config, config)); }

namespace {
// Builds the command for either NTRIP role: server is true for the server side and false for the
// client side. Passing the wrong flag would address the other role with the same command, so the
// callers below differ mainly in that argument.
dalrekNtripCommandMsg_t ntripCommand(bool server, dalrekNtripCommand_t command)
{
    dalrekNtripCommandMsg_t m;
    m.server = server;
    m.command = command;
    return m;
}
} // namespace

void D::ntripServerConnect() { sendMessage(ntripCommand(true, dalrekNtripCommand_t::connect)); }
void D::ntripServerDisconnect() { sendMessage(ntripCommand(true, dalrekNtripCommand_t::disconnect)); }
void D::ntripClientConnect() { sendMessage(ntripCommand(false, dalrekNtripCommand_t::connect)); }
void D::ntripClientDisconnect() { sendMessage(ntripCommand(false, dalrekNtripCommand_t::disconnect)); }
// Both source table requests go to the client side. They differ in the command: source_table here,
// new_source_table in the next method.
void D::getCurrentNtripSourceTable() { sendMessage(ntripCommand(false, dalrekNtripCommand_t::source_table)); }
void D::getNewNtripSourceTable() { sendMessage(ntripCommand(false, dalrekNtripCommand_t::new_source_table)); }
void D::resetBluetoothModule()
{
    // The Bluetooth commands share one message type with a command byte, whereas the PIN and the
    // enabled state have message types of their own.
    sendMessage(withField(&dalrekBluetoothCommandMsg_t::command, std::uint8_t(dalrekBluetoothCommand_t::reset_module)));
}
void D::bluetoothDisconnect()
{
    sendMessage(withField(&dalrekBluetoothCommandMsg_t::command, std::uint8_t(dalrekBluetoothCommand_t::disconnect)));
}
void D::bluetoothDisconnectAndClearPin()
{
    sendMessage(withField(&dalrekBluetoothCommandMsg_t::command, std::uint8_t(dalrekBluetoothCommand_t::clear_map)));
}
void D::setBluetoothPin(const std::string& pin) { sendMessage(withField(&dalrekBluetoothPinMsg_t::pin, pin)); }
void D::setBluetoothEnabled(bool enabled) { sendMessage(withField(&dalrekBluetoothStateMsg_t::enabled, enabled)); }
void D::setTalkerIdMode(dalrekTalkerIdMode_t mode) { sendMessage(withField(&dalrekTalkerIdMsg_t::mode, mode)); }
void D::setRtgUseMode(dalrekRtgUseMode_t mode) { sendMessage(withField(&dalrekRtgUseModeMsg_t::mode, mode)); }
void D::setRtcmVersion(dalrekRtcmVersion_t version) { sendMessage(withField(&dalrekRtcmVersionMsg_t::version, version)); }

void D::setTrackingMode(const std::string& sigName, bool enabled)
{
    dalrekTrackingModeMsg_t m;
    // A single signal is listed here. setTrackingModes() uses the same message type and field for
    // a whole map, so both kinds of request look alike to the receiver apart from the length of
    // the list.
    m.modes.append({sigName, enabled});
    sendMessage(m);
}

void D::setTrackingModes(const trackingModes_t& modes)
{
    sendMessage(fromMap(&dalrekTrackingModeMsg_t::modes, modes,
                        [](const std::string& name, bool on) { return dalrekTrackingModeEntry_t{name, on}; }));
}

// A default-constructed message stands for "off": enableWrappedCorrOutput() is the one that sets
// enabled and the port. A change to the message's defaults would therefore change what this method
// sends.
void D::disableWrappedCorrOutput() { sendMessage(dalrekWrappedCorrOutputMsg_t{}); }

void D::enableWrappedCorrOutput(dalrekPort_t port)
{
    dalrekWrappedCorrOutputMsg_t m;
    m.enabled = true;
    m.port = port;
    sendMessage(m);
}

void D::disableNtripAutoConnect() { sendMessage(dalrekNtripAutoConnectMsg_t{}); }

void D::enableNtripAutoConnect(const ntripAutoConnectPoints_t& points)
{
    // The flag and the points go in the same message, so enabling always states the complete list
    // of points. disableNtripAutoConnect() sends the message's defaults and needs no points.
    dalrekNtripAutoConnectMsg_t m;
    m.enabled = true;
    m.points = points;
    sendMessage(m);
}

void D::setNmeaStandard(dalrekNmeaStandard_t standard) { sendMessage(withField(&dalrekNmeaStandardMsg_t::standard, standard)); }

void D::setStarfireAlmSwitchPolicy(const dalrekStarfireAlmSwitchPolicy_t& policy)
{
    sendMessage(withField(&dalrekStarfireAlmSwitchModeMsg_t::policy, policy));
}

// The message type alone is the command here; no field is filled in.
void D::useNewStarfireAlm() { sendMessage(dalrekUseNewStarfireAlmMsg_t{}); }

void D::setRapidRecoveryConfig(const dalrekRapidRecoveryConfig_t& config)
{
    sendMessage(withField(&dalrekRapidRecoveryMsg_t::config, config));
}

void D::setWebUiEnabled(bool enabled) { sendMessage(withField(&dalrekWebControlMsg_t::enabled, enabled)); }
void D::startWebUiUpload(const std::string& path)
{
    // withFields() sets two fields of one message, since the start command needs its path with it.
    // Cancelling sends the command alone.
    sendMessage(withFields(&dalrekWebUiUploadCmdMsg_t::command, std::uint8_t(dalrekWebUiUploadCommand_t::start),
                           &dalrekWebUiUploadCmdMsg_t::path, path));
}
void D::cancelWebUiUpload()
{
    sendMessage(withField(&dalrekWebUiUploadCmdMsg_t::command, std::uint8_t(dalrekWebUiUploadCommand_t::cancel)));
}
void D::setAutoScheduleDtm(bool enabled) { sendMessage(withField(&dalrekAutoScheduleDtmMsg_t::enabled, enabled)); }
void D::setDatumConfig(const dalrekDatumConfig_t& config) { sendMessage(withField(&dalrekDatumMsg_t::config, config)); }
// The warm restart is the restart message with its defaults. Like the two disable methods above,
// it depends on those defaults, here on cold being false.
void D::warmRestart() { sendMessage(dalrekRestartMsg_t{}); }

void D::coldRestart(bool useBuiltinAlmanac)
{
    // The almanac choice is offered for the cold restart alone; warmRestart() leaves that field
    // untouched.
    dalrekRestartMsg_t m;
    m.cold = true;
    m.useBuiltinAlmanac = useBuiltinAlmanac;
    sendMessage(m);
}

namespace {
// Builds the message shared by halt() and reboot(), which differ in the action byte. The delay is
// passed through unchanged, without an upper limit.
dalrekShutdownMsg_t shutdownCommand(dalrekShutdownCommand_t command, unsigned delaySec)
{
    dalrekShutdownMsg_t m;
    m.action = std::uint8_t(command);
    m.delay = delaySec;
    return m;
}
} // namespace

void D::halt(unsigned delaySec) { sendMessage(shutdownCommand(dalrekShutdownCommand_t::halt, delaySec)); }
void D::reboot(unsigned delaySec) { sendMessage(shutdownCommand(dalrekShutdownCommand_t::reboot, delaySec)); }

// A query is a message that holds the id of the message type wanted. The answer is not returned
// here: it arrives later as an ordinary report and goes through the dispatch table like any other.
void D::queryMessage(std::uint8_t id) { sendMessage(withField(&dalrekQueryMsg_t::requestedType, id)); }
// Uses a special id in place of a message type's own, and does not clear any map first.
void D::queryAll() { queryMessage(dalrek_family::device_msg::query_all); }

void D::queryAllOutputs()
{
    // The dispatch row for outputs inserts entries and never removes one, so an output that is
    // gone from the device would stay in the cache for good. Clearing before the request lets the
    // answers rebuild the map from nothing.
    d_->outputs.clear();
    emit outputsCleared();
    queryMessage(dalrekOutputMsg_t::messageId);
}

// Defines one query method per use. The id is taken from the message type itself, so a query
// cannot drift apart from the id that its dispatch row is registered under.
#define DALREK_QUERY(name, msg)                                                                    \
    void D::name() { queryMessage(msg::messageId); }
// Each line pairs a query with the message type that reports the value, which for a setting is the
// type its setter sends. queryActiveProfile() thus asks for the general profile message, whose row
// accepts the "use" command only. These queries leave the cache as it is; listProfiles() and
// queryAllOutputs() are written out above because they clear a map first.
DALREK_QUERY(queryActivePort, dalrekActivePortMsg_t)
DALREK_QUERY(queryFirmwareVersions, dalrekFirmwareVersionMsg_t)
DALREK_QUERY(queryElevationMask, dalrekElevationMaskMsg_t)
DALREK_QUERY(queryPdopLimit, dalrekPdopLimitMsg_t)
DALREK_QUERY(queryUseSolidEarthTide, dalrekSolidEarthTideMsg_t)
DALREK_QUERY(queryL1Fallback, dalrekL1FallbackMsg_t)
DALREK_QUERY(queryAntennaAlignment, dalrekAntennaAlignmentMsg_t)
DALREK_QUERY(queryAntennaHeight, dalrekAntennaHeightMsg_t)
DALREK_QUERY(queryAntennaInfo, dalrekAntennaInfoMsg_t)
DALREK_QUERY(queryAntennaList, dalrekAntennaListMsg_t)
DALREK_QUERY(queryAntennaRemote, dalrekAntennaRemoteMsg_t)
DALREK_QUERY(queryCorrectionsEnabled, dalrekCorrectionEnableMsg_t)
DALREK_QUERY(queryCorrectionsMaxAge, dalrekCorrectionMaxAgeMsg_t)
DALREK_QUERY(queryVerticalConfig, dalrekVerticalModeMsg_t)
DALREK_QUERY(queryDynamicConfig, dalrekDynamicsMsg_t)
DALREK_QUERY(queryRtkMaxAge, dalrekRtkMaxAgeMsg_t)
DALREK_QUERY(queryRtkMultipathMode, dalrekRtkMultipathMsg_t)
DALREK_QUERY(queryRtkFixMode, dalrekRtkFixModeMsg_t)
DALREK_QUERY(queryRtkFloatTimeout, dalrekRtkFloatTimeoutMsg_t)
DALREK_QUERY(queryRtkL1, dalrekRtkL1Msg_t)
DALREK_QUERY(queryRtkGlonassConfig, dalrekRtkGlonassMsg_t)
DALREK_QUERY(queryRtkX, dalrekRtkXMsg_t)
DALREK_QUERY(queryMbrtkExtrapolate, dalrekMbrtkExtrapolateMsg_t)
DALREK_QUERY(queryMbrtkFixBaseline, dalrekMbrtkFixBaselineMsg_t)
DALREK_QUERY(queryMbrtkIncline, dalrekMbrtkInclineMsg_t)
DALREK_QUERY(querySerialConfigs, dalrekSerialPortConfigMsg_t)
DALREK_QUERY(queryPpsConfig, dalrek1ppsConfigMsg_t)
DALREK_QUERY(queryDiffConfig, dalrekDiffModeMsg_t)
DALREK_QUERY(queryBaseName, dalrekBaseNameMsg_t)
DALREK_QUERY(queryBasePosition, dalrekBasePositionMsg_t)
DALREK_QUERY(queryCorrSats, dalrekCorrSatListMsg_t)
DALREK_QUERY(queryCorrSatSelected, dalrekCorrSatSelectMsg_t)
DALREK_QUERY(queryNetPriority, dalrekCorrNetPriorityMsg_t)
DALREK_QUERY(queryActiveProfile, dalrekProfileMsg_t)
DALREK_QUERY(queryGeoidalModel, dalrekGeoidalModelMsg_t)
DALREK_QUERY(queryGgaMode, dalrekGgaModeMsg_t)
DALREK_QUERY(queryProductInfo, dalrekProductInfoMsg_t)
DALREK_QUERY(queryUsbMode, dalrekUsbModeMsg_t)
DALREK_QUERY(queryLogState, dalrekLogStateMsg_t)
DALREK_QUERY(queryLogDriveInfo, dalrekLogDriveInfoMsg_t)
DALREK_QUERY(queryLogAutoStart, dalrekLogAutoStartMsg_t)
DALREK_QUERY(queryCom2SerialMode, dalrekSerialModeMsg_t)
DALREK_QUERY(queryMonitorRate, dalrekMonitorRateMsg_t)
DALREK_QUERY(queryMeasUse, dalrekMeasUseMsg_t)
DALREK_QUERY(queryGeofence, dalrekGeofenceMsg_t)
DALREK_QUERY(querySbasGeofence, dalrekSbasGeofenceMsg_t)
DALREK_QUERY(querySbasPrns, dalrekSbasPrnsMsg_t)
DALREK_QUERY(queryEthernetConfig, dalrekEthernetConfigMsg_t)
DALREK_QUERY(queryVcomConfigs, dalrekEthernetVcomMsg_t)
DALREK_QUERY(queryGreeting, dalrekGreetingMsg_t)
DALREK_QUERY(queryNtripConfig, dalrekNtripConfigMsg_t)
DALREK_QUERY(queryNtripState, dalrekNtripStateMsg_t)
DALREK_QUERY(queryBluetoothAddress, dalrekBluetoothAddressMsg_t)
DALREK_QUERY(queryBluetoothPin, dalrekBluetoothPinMsg_t)
DALREK_QUERY(queryBluetoothEnabled, dalrekBluetoothStateMsg_t)
DALREK_QUERY(queryTalkerIdMode, dalrekTalkerIdMsg_t)
DALREK_QUERY(queryRtgUseMode, dalrekRtgUseModeMsg_t)
DALREK_QUERY(queryRtcmVersion, dalrekRtcmVersionMsg_t)
DALREK_QUERY(queryFlashStatus, dalrekFlashStatusMsg_t)
DALREK_QUERY(queryTrackingModes, dalrekTrackingModeMsg_t)
DALREK_QUERY(queryWrappedCorrOutput, dalrekWrappedCorrOutputMsg_t)
DALREK_QUERY(queryNtripAutoConnect, dalrekNtripAutoConnectMsg_t)
DALREK_QUERY(queryNmeaStandard, dalrekNmeaStandardMsg_t)
DALREK_QUERY(queryStarfireAlmStatus, dalrekStarfireAlmStatusMsg_t)
DALREK_QUERY(queryStarfireAlmSwitchPolicy, dalrekStarfireAlmSwitchModeMsg_t)
DALREK_QUERY(queryRapidRecoveryConfig, dalrekRapidRecoveryMsg_t)
DALREK_QUERY(queryWebControl, dalrekWebControlMsg_t)
DALREK_QUERY(queryAutoScheduleDtm, dalrekAutoScheduleDtmMsg_t)
DALREK_QUERY(queryWqlAlmanacInfo, dalrekWqlAlmanacInfoMsg_t)
DALREK_QUERY(queryDatumConfig, dalrekDatumMsg_t)
#undef DALREK_QUERY

} // namespace vorn_common_qt
