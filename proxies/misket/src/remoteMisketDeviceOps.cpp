// Setters, commands and queries of the misket proxy: each sends one device
// message. The cache changes only when the driver reports the item again.

#include "remoteMisketDevicePrivate.h"

#include "vorn-proxy-common/proxySend.h"

#include <QtGlobal>

namespace vorn_common_qt {

// Turns calls into message structs and hands them to sendMessage(). Messages that need one field
// set go through withField(), which takes a pointer to the member and its value; others are filled
// field by field or by small helpers in unnamed namespaces. Setters that send leave the cache
// alone, so a getter may still give the old value just after a set. Queries go through sendQuery()
// with the id of the message type wanted. listProfiles() and queryAllOutputs() also empty their
// cached map first, and setShowDtmWarning() changes a local flag without sending.
void remoteMisketDevice_t::setAntennaAlignment(misketAntennaAlignmentMode_t mode_, float userAngle_)
{
    misketAntennaAlignmentMsg_t m;
    m.mode = mode_;
    // The angle has a meaning only in user mode. For another mode the argument is dropped and the
    // field keeps its default, so a caller may pass any number there.
    if (mode_ == misketAntennaAlignmentMode_t::user)
        m.userAngle = userAngle_;
    sendMessage(m);
}
void remoteMisketDevice_t::setAntennaDualMode(misketAntennaDualMode_t mode_)
{
    // The argument is a record, and only its mode field goes into the message.
    sendMessage(withField(&misketAntennaDualModeMsg_t::mode, mode_.mode));
}
// Both heights travel in one message. To change one, pass the current value of the other, read
// with antennaHeight() once antennaHeightValid() is true.
void remoteMisketDevice_t::setAntennaHeight(const misketAntennaHeight_t& height1_, const misketAntennaHeight_t& height2_)
{
    misketAntennaHeightMsg_t m;
    m.heights = {height1_, height2_};
    sendMessage(m);
}
// Replaces the info of both antennas at once, in first, second order, so the unchanged one has to
// be passed too.
void remoteMisketDevice_t::setAntennaInfo(const misketAntennaInfo_t& info1_, const misketAntennaInfo_t& info2_)
{
    misketAntennaInfoMsg_t m;
    m.infos = {info1_, info2_};
    sendMessage(m);
}
void remoteMisketDevice_t::setAntennaRemote(const misketAntennaRemote_t& remote_)
{
    sendMessage(withField(&misketAntennaRemoteMsg_t::remote, remote_));
}
void remoteMisketDevice_t::setAutoScheduleDtm(bool enabled_)
{
    sendMessage(withField(&misketAutoScheduleDtmMsg_t::enabled, enabled_));
}
void remoteMisketDevice_t::setBaseName(const std::string& name_) { sendMessage(withField(&misketBaseNameMsg_t::name, name_)); }
void remoteMisketDevice_t::setBasePosition(const misketBasePosition_t& pos_)
{
    sendMessage(withField(&misketBasePositionMsg_t::position, pos_));
}
// The three Bluetooth commands share one message type and differ in the command value, which is
// cast to a byte for the message.
void remoteMisketDevice_t::resetBluetoothModule()
{
    sendMessage(withField(&misketBluetoothCommandMsg_t::command, std::uint8_t(misketBluetoothCommand_t::reset_module)));
}
void remoteMisketDevice_t::bluetoothDisconnect()
{
    sendMessage(withField(&misketBluetoothCommandMsg_t::command, std::uint8_t(misketBluetoothCommand_t::disconnect)));
}
// Sends the single clear_map command; no separate disconnect message goes out before it.
void remoteMisketDevice_t::bluetoothDisconnectAndClearPin()
{
    sendMessage(withField(&misketBluetoothCommandMsg_t::command, std::uint8_t(misketBluetoothCommand_t::clear_map)));
}
void remoteMisketDevice_t::setBluetoothPin(const std::string& pin_) { sendMessage(withField(&misketBluetoothPinMsg_t::pin, pin_)); }
void remoteMisketDevice_t::setBluetoothEnabled(bool enabled_)
{
    sendMessage(withField(&misketBluetoothStateMsg_t::enabled, enabled_));
}
// The message has a Starfire source field whatever the correction type is, so this method has to
// supply one even when only the enabled flag is to change.
void remoteMisketDevice_t::setCorrectionEnabled(misketCorrectionType_t type_, bool enabled_)
{
    misketCorrectionEnableMsg_t m;
    m.type = type_;
    m.enabled = enabled_;
    // Repeats the cached source so that switching a correction does not also ask for another
    // source. Before a source is known, value() must not be read, so a value-initialized one is
    // sent. Callers that want to name the source use setRtgEnabled().
    m.starfireSource = starfireSourceValid() ? starfireSource() : misketStarfireSource_t{};
    sendMessage(m);
}
// Sends the same message as setCorrectionEnabled() with the type fixed to starfire, but takes the
// source from the caller and not from the cache.
void remoteMisketDevice_t::setRtgEnabled(bool enabled_, misketStarfireSource_t source_)
{
    misketCorrectionEnableMsg_t m;
    m.type = misketCorrectionType_t::starfire;
    m.enabled = enabled_;
    m.starfireSource = source_;
    sendMessage(m);
}
// Sets the limit for one correction type; the limits of the other types are not part of the
// message.
void remoteMisketDevice_t::setCorrectionMaxAge(misketCorrectionType_t type_, unsigned int maxAge_)
{
    misketCorrectionMaxAgeMsg_t m;
    m.type = type_;
    m.maxAge = maxAge_;
    sendMessage(m);
}
void remoteMisketDevice_t::setNetPriority(misketNetPriority_t priority_)
{
    sendMessage(withField(&misketCorrectionNetPriorityMsg_t::priority, priority_));
}
// Only the manual flag is set. The satellite id keeps its default, as it has no use in automatic
// selection.
void remoteMisketDevice_t::autoSelectCorrectionSat()
{
    sendMessage(withField(&misketCorrectionSatSelectMsg_t::manual, false));
}
void remoteMisketDevice_t::selectCorrectionSat(int id_)
{
    misketCorrectionSatSelectMsg_t m;
    // This flag goes with the id: it is what sets this message apart from the one
    // autoSelectCorrectionSat() sends.
    m.manual = true;
    m.satId = id_;
    sendMessage(m);
}
void remoteMisketDevice_t::setCorrectionSelection(misketCorrectionSelection_t selection_)
{
    sendMessage(withField(&misketCorrectionSelectionMsg_t::selection, selection_));
}
void remoteMisketDevice_t::setDatumConfig(const misketDatumConfig_t& config_)
{
    sendMessage(withField(&misketDatumMsg_t::config, config_));
}
void remoteMisketDevice_t::setDiffConfig(const misketDiffConfig_t& config_)
{
    sendMessage(withField(&misketDiffModeMsg_t::config, config_));
}
void remoteMisketDevice_t::setDynamicConfig(const misketDynamicConfig_t& config_)
{
    sendMessage(withField(&misketDynamicsMsg_t::config, config_));
}
void remoteMisketDevice_t::setElevationMask(double mask_) { sendMessage(withField(&misketElevationMaskMsg_t::mask, mask_)); }
// Asks for DHCP on one source and leaves the config field at its default. setEthernetConfig() is
// the counterpart with fixed settings.
void remoteMisketDevice_t::setEthernetConfigDhcp(misketEthernetConfigSource_t source_)
{
    misketEthernetConfigMsg_t m;
    m.source = source_;
    m.useDhcp = true;
    sendMessage(m);
}
void remoteMisketDevice_t::setEthernetConfig(misketEthernetConfigSource_t source_, const ethernetConfig_t& config_)
{
    misketEthernetConfigMsg_t m;
    m.source = source_;
    // Set explicitly so that the message says the settings in config are to be used in place of
    // DHCP.
    m.useDhcp = false;
    m.config = config_;
    sendMessage(m);
}
void remoteMisketDevice_t::setVcomConfig(misketPort_t port_, const misketVcomConfig_t& config_)
{
    misketEthernetVcomMsg_t m;
    m.port = port_;
    m.config = config_;
    sendMessage(m);
}
// Passes the path on as text; the file is neither opened nor checked here, so a bad path does not
// show up in this call.
void remoteMisketDevice_t::startFirmwareUpdate(const QList<misketFirmwareUpdateComponent_t>& components_,
                                               const std::string& uflPath_)
{
    misketFirmwareUpdateMsg_t m;
    m.components = components_;
    m.path = uflPath_;
    sendMessage(m);
}
void remoteMisketDevice_t::setGeoidalModel(misketGeoidalModel_t model_)
{
    sendMessage(withField(&misketGeoidalModelMsg_t::model, model_));
}
// Mode and quality are sent as a pair. To change one, read the other with its getter after
// ggaModeValid().
void remoteMisketDevice_t::setGgaMode(misketGgaMode_t mode_, ggaQuality_t quality_)
{
    misketGgaModeMsg_t m;
    m.mode = mode_;
    m.quality = quality_;
    sendMessage(m);
}
void remoteMisketDevice_t::setGreetingEnabled(bool enabled_) { sendMessage(withField(&misketGreetingMsg_t::enabled, enabled_)); }
void remoteMisketDevice_t::setMbrtkExtrapolate(bool enabled_)
{
    sendMessage(withField(&misketMbrtkExtrapolateMsg_t::enabled, enabled_));
}
void remoteMisketDevice_t::setMbrtkFixBaseline(const misketMbrtkFixBaseline_t& config_)
{
    sendMessage(withField(&misketMbrtkFixBaselineMsg_t::config, config_));
}
void remoteMisketDevice_t::setMbrtkIncline(const misketMbrtkIncline_t& config_)
{
    sendMessage(withField(&misketMbrtkInclineMsg_t::config, config_));
}
// Wraps the single pair in a map and uses the overload below, so both forms build the message in
// one place.
void remoteMisketDevice_t::setMeasUse(const std::string& type_, bool on_)
{
    setMeasUse(measUse_t{{type_, on_}});
}
// Names that are not in the map are not in the message either. An empty map still sends a message,
// with an empty list.
void remoteMisketDevice_t::setMeasUse(const measUse_t& measUse_)
{
    misketMeasUseMsg_t m;
    // The message holds a list of name and flag pairs, so the map is flattened entry by entry.
    for (auto it = measUse_.cbegin(); it != measUse_.cend(); ++it)
        m.measUse.append({it.key(), it.value()});
    sendMessage(m);
}
// The rate is one byte in the message, so the accepted range is 0 to 255. A larger rate is logged
// and dropped, and the caller gets no return value to tell.
void remoteMisketDevice_t::setMonitorRate(unsigned int rate_)
{
    // Must come before the cast below, which would keep only the low eight bits: 256 would be sent
    // as 0 and 300 as 44.
    if (rate_ > 0xff) {
        qWarning("monitor rate %u not sent: the receiver takes at most 255", rate_);
        return;
    }
    sendMessage(withField(&misketMonitorRateMsg_t::rate, static_cast<std::uint8_t>(rate_)));
}
void remoteMisketDevice_t::setNmeaStandard(misketNmeaStandard_t standard_)
{
    sendMessage(withField(&misketNmeaStandardMsg_t::standard, standard_));
}
// Sends the complete list of points together with the enabled flag; there is no call here that
// adds a single point.
void remoteMisketDevice_t::enableNtripAutoConnect(const ntripAutoConnectPoints_t& points_)
{
    misketNtripAutoConnectMsg_t m;
    m.enabled = true;
    m.points = points_;
    sendMessage(m);
}
// Only the flag is set; the points field stays at its default.
void remoteMisketDevice_t::disableNtripAutoConnect()
{
    sendMessage(withField(&misketNtripAutoConnectMsg_t::enabled, false));
}

namespace {
// Builds the message for both NTRIP roles: server false addresses the client, true the server. The
// wrappers below differ only in these two arguments.
misketNtripCommandMsg_t ntripCommand(bool server, misketNtripCommand_t command)
{
    misketNtripCommandMsg_t m;
    m.server = server;
    m.command = command;
    return m;
}
} // namespace

void remoteMisketDevice_t::ntripClientConnect() { sendMessage(ntripCommand(false, misketNtripCommand_t::connect)); }
void remoteMisketDevice_t::ntripClientDisconnect() { sendMessage(ntripCommand(false, misketNtripCommand_t::disconnect)); }
// Source table requests belong to the client role, hence false. This one and
// getNewNtripSourceTable() differ only in the command value.
void remoteMisketDevice_t::getCurrentNtripSourceTable() { sendMessage(ntripCommand(false, misketNtripCommand_t::source_table)); }
void remoteMisketDevice_t::getNewNtripSourceTable() { sendMessage(ntripCommand(false, misketNtripCommand_t::new_source_table)); }
void remoteMisketDevice_t::ntripServerConnect() { sendMessage(ntripCommand(true, misketNtripCommand_t::connect)); }
void remoteMisketDevice_t::ntripServerDisconnect() { sendMessage(ntripCommand(true, misketNtripCommand_t::disconnect)); }
// Reconnect is one command of its own, not a disconnect followed by a connect. A client
// counterpart is not offered here.
void remoteMisketDevice_t::ntripServerReconnect() { sendMessage(ntripCommand(true, misketNtripCommand_t::reconnect)); }
void remoteMisketDevice_t::setNtripConfig(const misketNtripConfig_t& config_)
{
    sendMessage(withField(&misketNtripConfigMsg_t::config, config_));
}
// One-entry form of setOutputs(), which does the sending.
void remoteMisketDevice_t::setOutput(misketPort_t port_, const std::string& message_, const misketMessageOutput_t& config_)
{
    setOutputs(port_, portOutputs_t{{message_, config_}});
}
// Carries outputs for one port per message. Messages left out of the map are not mentioned to the
// device, and an empty map still sends a message with an empty list. turnOffAllOutput() uses a
// message type of its own.
void remoteMisketDevice_t::setOutputs(misketPort_t port_, const portOutputs_t& outputs_)
{
    misketOutputMsg_t m;
    m.port = port_;
    // Turns the map into the list of name and setting pairs that the message holds.
    for (auto it = outputs_.cbegin(); it != outputs_.cend(); ++it)
        m.outputs.append({it.key(), it.value()});
    sendMessage(m);
}
void remoteMisketDevice_t::turnOffAllOutput(misketPort_t port_) { sendMessage(withField(&misketOutputOffMsg_t::port, port_)); }
void remoteMisketDevice_t::setPdopLimit(double limit_) { sendMessage(withField(&misketPdopLimitMsg_t::limit, limit_)); }
void remoteMisketDevice_t::setPpsConfig(const misketPpsConfig_t& config_)
{
    sendMessage(withField(&misketPpsConfigMsg_t::config, config_));
}

namespace {
using profileCmds = devmsg::named_profile_cmds;

// Shared builder for the profile commands. The name has a default because listing, asking for the
// active profile and saving in place do not take one.
misketProfileMsg_t profileCommand(profileCmds::cmd_t action, const std::string& name = std::string())
{
    misketProfileMsg_t m;
    // The action enum is cast to the byte type used for the message.
    m.action = std::uint8_t(action);
    m.name = name;
    return m;
}
} // namespace

void remoteMisketDevice_t::deleteProfile(const std::string& name_)
{
    sendMessage(profileCommand(profileCmds::delete_profile, name_));
}
// Starts a fresh list. Deleted profiles would otherwise stay in the cache, since new reports could
// add entries but would not show which ones are gone.
void remoteMisketDevice_t::listProfiles()
{
    // Cleared before the request is sent, so that no reply to it can be wiped. Slots connected
    // directly to the signal below already see profiles() empty.
    d_->profiles.clear();
    emit profilesCleared();
    sendMessage(profileCommand(profileCmds::list));
}
void remoteMisketDevice_t::queryActiveProfile() { sendMessage(profileCommand(profileCmds::active_name)); }
// Takes no name, unlike saveAsProfile(), which sends a different action along with the name to
// save under.
void remoteMisketDevice_t::saveProfile() { sendMessage(profileCommand(profileCmds::save)); }
void remoteMisketDevice_t::saveAsProfile(const std::string& name_) { sendMessage(profileCommand(profileCmds::save_as, name_)); }
void remoteMisketDevice_t::useProfile(const std::string& name_) { sendMessage(profileCommand(profileCmds::use, name_)); }
// Uses a message type separate from the other profile commands and takes a path, not a profile
// name.
void remoteMisketDevice_t::dumpAsProfile(const std::string& path_)
{
    sendMessage(withField(&misketProfileDumpMsg_t::path, path_));
}
void remoteMisketDevice_t::setRapidRecoveryConfig(const misketRapidRecoveryConfig_t& cfg_)
{
    sendMessage(withField(&misketRapidRecoveryMsg_t::config, cfg_));
}
// The almanac choice is sent only with a cold restart; warmRestart() leaves that field at its
// default.
void remoteMisketDevice_t::coldRestart(bool useBuiltinAlmanac_)
{
    misketRestartMsg_t m;
    m.cold = true;
    m.useBuiltinAlmanac = useBuiltinAlmanac_;
    sendMessage(m);
}
void remoteMisketDevice_t::warmRestart() { sendMessage(withField(&misketRestartMsg_t::cold, false)); }
void remoteMisketDevice_t::setRtcmVersion(misketRtcmVersion_t version_)
{
    sendMessage(withField(&misketRtcmVersionMsg_t::version, version_));
}
void remoteMisketDevice_t::setRtgUseMode(misketRtgUseMode_t mode_) { sendMessage(withField(&misketRtgUseModeMsg_t::mode, mode_)); }
void remoteMisketDevice_t::setRtkGlonassConfig(const misketRtkGlonassConfig_t& cfg_)
{
    sendMessage(withField(&misketRtkGlonassMsg_t::config, cfg_));
}
void remoteMisketDevice_t::setRtkFixMode(misketRtkFixMode_t mode_) { sendMessage(withField(&misketRtkFixModeMsg_t::mode, mode_)); }
// The braces refuse a narrowing conversion, so the code would not compile where unsigned int is
// wider than 32 bits, instead of silently cutting the value.
void remoteMisketDevice_t::setRtkFloatTimeout(unsigned int timeout_)
{
    sendMessage(withField(&misketRtkFloatTimeoutMsg_t::timeout, std::uint32_t{timeout_}));
}
void remoteMisketDevice_t::setRtkL1(bool enabled_) { sendMessage(withField(&misketRtkL1Msg_t::enabled, enabled_)); }
// The message field is given a double although the interface uses whole numbers. A 32-bit unsigned
// value fits a double exactly, so nothing is lost.
void remoteMisketDevice_t::setRtkMaxAge(unsigned int maxAge_)
{
    sendMessage(withField(&misketRtkMaxAgeMsg_t::maxAge, static_cast<double>(maxAge_)));
}
void remoteMisketDevice_t::setRtkMultipathMode(misketMultipathMode_t mode_)
{
    sendMessage(withField(&misketRtkMultipathMsg_t::mode, mode_));
}
void remoteMisketDevice_t::setRtkX(bool enabled_) { sendMessage(withField(&misketRtkXMsg_t::enabled, enabled_)); }
void remoteMisketDevice_t::setSbasGeofence(bool enabled_) { sendMessage(withField(&misketSbasGeofenceMsg_t::enabled, enabled_)); }
// A list given by the caller implies manual mode, so the automatic flag is set to false along with
// it.
void remoteMisketDevice_t::setSbasPrns(const sbasPrns_t& prns_)
{
    misketSbasPrnsMsg_t m;
    m.automatic = false;
    m.prns = prns_;
    sendMessage(m);
}
// Only the flag is set; the PRN list is left at its default. To go back to a manual list, call
// setSbasPrns() with the full list.
void remoteMisketDevice_t::setSbasPrnsAuto() { sendMessage(withField(&misketSbasPrnsMsg_t::automatic, true)); }
// Start and stop use one message type with a command byte, here quick_start.
void remoteMisketDevice_t::startSelfSurvey()
{
    sendMessage(withField(&misketSelfSurveyCommandMsg_t::command, std::uint8_t(misketSelfSurveyCommand_t::quick_start)));
}
void remoteMisketDevice_t::stopSelfSurvey()
{
    sendMessage(withField(&misketSelfSurveyCommandMsg_t::command, std::uint8_t(misketSelfSurveyCommand_t::stop)));
}
// Sets the electrical mode of the port only. Its line settings go in a different message, sent by
// setSerialConfig().
void remoteMisketDevice_t::setSerialRs232Mode(misketPort_t port_, bool rs232_)
{
    misketSerialRs232ModeMsg_t m;
    m.port = port_;
    m.rs232 = rs232_;
    sendMessage(m);
}
void remoteMisketDevice_t::setSerialConfig(misketPort_t port_, const misketSerialPortConfig_t& config_)
{
    misketSerialPortConfigMsg_t m;
    m.port = port_;
    m.config = config_;
    sendMessage(m);
}
void remoteMisketDevice_t::setStarfireAlmSwitchPolicy(const misketStarfireAlmSwitchPolicy_t& policy_)
{
    sendMessage(withField(&misketStarfireAlmSwitchModeMsg_t::policy, policy_));
}

namespace {
// Shared by halt() and reboot(), so the two differ only in the action byte. The delay is passed on
// unchanged, zero included.
misketShutdownMsg_t shutdownCommand(misketShutdownCommand_t action, unsigned int delay)
{
    misketShutdownMsg_t m;
    m.action = std::uint8_t(action);
    m.delay = delay;
    return m;
}
} // namespace

// The delay is in seconds, as the parameter name says, and is carried in the message; this call
// does not wait for it.
void remoteMisketDevice_t::halt(unsigned int delaySec_)
{
    sendMessage(shutdownCommand(misketShutdownCommand_t::halt, delaySec_));
}
void remoteMisketDevice_t::reboot(unsigned int delaySec_)
{
    sendMessage(shutdownCommand(misketShutdownCommand_t::reboot, delaySec_));
}
void remoteMisketDevice_t::setUseSolidEarthTide(bool use_) { sendMessage(withField(&misketSolidEarthTideMsg_t::use, use_)); }
void remoteMisketDevice_t::setTalkerIdMode(misketTalkerIdMode_t mode_) { sendMessage(withField(&misketTalkerIdMsg_t::mode, mode_)); }
void remoteMisketDevice_t::setUsbMode(misketUsbMode_t mode_) { sendMessage(withField(&misketUsbModeMsg_t::mode, mode_)); }
// The message is sent without setting a field: its type alone is the command.
// newStarfireAlmReady() is the getter that tells whether there is a new almanac.
void remoteMisketDevice_t::useNewStarfireAlm() { sendMessage(misketUseNewStarfireAlmMsg_t()); }
// The id and frequency are sent together with the define operation, and neither is range checked
// here.
void remoteMisketDevice_t::defineUserCorrectionSat(int id_, float freq_)
{
    misketUserDefinedSatMsg_t m;
    m.action = std::uint8_t(misketUserSatOperation_t::define);
    m.satId = id_;
    m.frequency = freq_;
    sendMessage(m);
}
// The remove operation needs no id. It uses the same message type as defineUserCorrectionSat(),
// with id and frequency left at their defaults.
void remoteMisketDevice_t::deleteUserCorrectionSat()
{
    sendMessage(withField(&misketUserDefinedSatMsg_t::action, std::uint8_t(misketUserSatOperation_t::remove)));
}
void remoteMisketDevice_t::setVerticalConfig(const misketVerticalConfig_t& config_)
{
    sendMessage(withField(&misketVerticalModeMsg_t::config, config_));
}
void remoteMisketDevice_t::setWebUiEnabled(bool enabled_) { sendMessage(withField(&misketWebControlMsg_t::enabled, enabled_)); }
// Only the path is handed over; this method does not read the file. Progress is read with
// webUiUploadState(), webUiUploadDescription() and webUiUploadPercent().
void remoteMisketDevice_t::startWebUiUpload(const std::string& path_)
{
    misketWebUiUploadCmdMsg_t m;
    m.command = std::uint8_t(misketWebUiUploadCommand_t::start);
    m.path = path_;
    sendMessage(m);
}
// Needs no path; the command value alone tells this from a start.
void remoteMisketDevice_t::cancelWebUiUpload()
{
    sendMessage(withField(&misketWebUiUploadCmdMsg_t::command, std::uint8_t(misketWebUiUploadCommand_t::cancel)));
}

namespace {
// Shared builder for the WiFi client commands. SSID and passkey have defaults, so a command names
// only what it needs: scan neither, delete the SSID, connect and add both.
misketWiFiClientMsg_t wiFiCommand(misketWiFiClientAction_t action, const std::string& ssid = std::string(),
                                  const std::string& passkey = std::string())
{
    misketWiFiClientMsg_t m;
    m.action = action;
    m.ssid = ssid;
    m.passkey = passkey;
    return m;
}
} // namespace

void remoteMisketDevice_t::wiFiScan() { sendMessage(wiFiCommand(misketWiFiClientAction_t::scan)); }
// Differs from wiFiAddAcessPoint() only in the action: connect here, add there. The passkey goes
// along in both cases.
void remoteMisketDevice_t::wiFiConnectAcessPoint(const std::string& ap_, const std::string& passkey_)
{
    sendMessage(wiFiCommand(misketWiFiClientAction_t::connect, ap_, passkey_));
}
void remoteMisketDevice_t::wiFiDisconnectAccessPoint() { sendMessage(wiFiCommand(misketWiFiClientAction_t::disconnect)); }
void remoteMisketDevice_t::wiFiAddAcessPoint(const std::string& ap_, const std::string& passkey_)
{
    sendMessage(wiFiCommand(misketWiFiClientAction_t::add, ap_, passkey_));
}
void remoteMisketDevice_t::wiFiDeleteAcessPoint(const std::string& ap_) { sendMessage(wiFiCommand(misketWiFiClientAction_t::remove, ap_)); }
// Uses an action of its own, so there is no loop over wiFiClientAps() and the result does not
// depend on what is cached.
void remoteMisketDevice_t::wiFiDeleteAllAccessPoints() { sendMessage(wiFiCommand(misketWiFiClientAction_t::remove_all)); }
// State, role and band are sent as one unit. To change one of them, first check wiFiControlValid()
// and pass the current values of the other two.
void remoteMisketDevice_t::setWiFiControl(misketWiFiState_t state_, misketWiFiRole_t role_, double band_)
{
    misketWiFiControlMsg_t m;
    m.state = state_;
    m.role = role_;
    m.band = band_;
    sendMessage(m);
}
// Security type and passkey must be given together. This is the message behind wiFiSecurity() and
// wiFiSecurityPasskey(), not the passkey of an access point that the client joins.
void remoteMisketDevice_t::setWiFiPasskey(misketWiFiSecurity_t security_, const std::string& passkey_)
{
    misketWiFiPasskeyMsg_t m;
    m.security = security_;
    m.passkey = passkey_;
    sendMessage(m);
}
void remoteMisketDevice_t::enableWrappedCorrOutput(misketPort_t port_)
{
    misketWrappedCorrOutputMsg_t m;
    m.enabled = true;
    m.port = port_;
    sendMessage(m);
}
void remoteMisketDevice_t::disableWrappedCorrOutput()
{
    misketWrappedCorrOutputMsg_t m;
    m.enabled = false;
    // The message has a port field even when the output is turned off, so a fixed port fills it.
    // It says nothing about which port was in use.
    m.port = misket_com1;
    sendMessage(m);
}
// Takes effect at once: showDtmWarning() returns the new value right after this call, and no
// message is sent.
void remoteMisketDevice_t::setShowDtmWarning(bool show_) { d_->showDtmWarning = show_; }

// Common path of the queries. The id names the message type whose current content is wanted, and
// the call returns nothing: results are read from the cache later.
void remoteMisketDevice_t::sendQuery(std::uint8_t id) { sendMessage(withField(&misketQueryMsg_t::requestedType, id)); }

// Uses a special id that stands for the whole set, not the messageId of a single type. Unlike
// queryAllOutputs() and listProfiles(), it does not clear a cached map first.
void remoteMisketDevice_t::queryAll() { sendQuery(misket_family::device_msg::query_all); }
// Drops the known outputs and asks for them again. Pointers obtained earlier from portOutputs() or
// messageOutput() must not be used after this call.
void remoteMisketDevice_t::queryAllOutputs()
{
    // Clear, signal, then send: listeners can empty their views before new reports arrive, and a
    // reply cannot be lost to a late clear.
    d_->outputs.clear();
    emit outputsCleared();
    sendQuery(misketOutputMsg_t::messageId);
}

// Defines one query method per line of the table below. For example, MISKET_QUERY(queryRtkX,
// misketRtkXMsg_t) becomes a queryRtkX() that calls sendQuery(misketRtkXMsg_t::messageId). The
// macro body already ends the definition, so the lines take no semicolon, and it is undefined
// again after the last one.
#define MISKET_QUERY(name, msg)                                                                    \
    void remoteMisketDevice_t::name() { sendQuery(msg::messageId); }
// Pairs a method name with the type it requests. To add a query, declare the method in the class
// and add a line here. The names need not match: queryStarfireAlmSwitchPolicy() asks for
// misketStarfireAlmSwitchModeMsg_t, the type its setter sends. Queries whose items can also be set
// mostly reuse the setter's message type in this way.
MISKET_QUERY(queryActivePort, misketActivePortMsg_t)
MISKET_QUERY(queryAntennaAlignment, misketAntennaAlignmentMsg_t)
MISKET_QUERY(queryAntennaDualMode, misketAntennaDualModeMsg_t)
MISKET_QUERY(queryAntennaHeight, misketAntennaHeightMsg_t)
MISKET_QUERY(queryAntennaInfo, misketAntennaInfoMsg_t)
MISKET_QUERY(queryAntennaList, misketAntennaListMsg_t)
MISKET_QUERY(queryAntennaRemote, misketAntennaRemoteMsg_t)
MISKET_QUERY(queryAutoScheduleDtm, misketAutoScheduleDtmMsg_t)
MISKET_QUERY(queryBaseName, misketBaseNameMsg_t)
MISKET_QUERY(queryBasePosition, misketBasePositionMsg_t)
MISKET_QUERY(queryBluetoothAddress, misketBluetoothAddressMsg_t)
MISKET_QUERY(queryBluetoothPin, misketBluetoothPinMsg_t)
MISKET_QUERY(queryBluetoothEnabled, misketBluetoothStateMsg_t)
MISKET_QUERY(queryWqlAlmanacInfo, misketWqlAlmanacInfoMsg_t)
MISKET_QUERY(queryCorrectionsEnabled, misketCorrectionEnableMsg_t)
MISKET_QUERY(queryCorrectionsMaxAge, misketCorrectionMaxAgeMsg_t)
MISKET_QUERY(queryNetPriority, misketCorrectionNetPriorityMsg_t)
MISKET_QUERY(queryCorrectionSats, misketCorrectionSatListMsg_t)
MISKET_QUERY(queryCorrectionSatSelected, misketCorrectionSatSelectMsg_t)
MISKET_QUERY(queryCorrectionSelection, misketCorrectionSelectionMsg_t)
MISKET_QUERY(queryDatumConfig, misketDatumMsg_t)
MISKET_QUERY(queryDiffConfig, misketDiffModeMsg_t)
MISKET_QUERY(queryDynamicConfig, misketDynamicsMsg_t)
MISKET_QUERY(queryElevationMask, misketElevationMaskMsg_t)
MISKET_QUERY(queryEthernetConfig, misketEthernetConfigMsg_t)
MISKET_QUERY(queryVcomConfigs, misketEthernetVcomMsg_t)
MISKET_QUERY(queryFirmwareVersions, misketFirmwareVersionMsg_t)
MISKET_QUERY(queryGeoidalModel, misketGeoidalModelMsg_t)
MISKET_QUERY(queryGeofence, misketGeofenceMsg_t)
MISKET_QUERY(queryGgaMode, misketGgaModeMsg_t)
MISKET_QUERY(queryGreeting, misketGreetingMsg_t)
MISKET_QUERY(queryMbrtkExtrapolate, misketMbrtkExtrapolateMsg_t)
MISKET_QUERY(queryMbrtkFixBaseline, misketMbrtkFixBaselineMsg_t)
MISKET_QUERY(queryMbrtkIncline, misketMbrtkInclineMsg_t)
MISKET_QUERY(queryMeasUse, misketMeasUseMsg_t)
MISKET_QUERY(queryMonitorRate, misketMonitorRateMsg_t)
MISKET_QUERY(queryNmeaStandard, misketNmeaStandardMsg_t)
MISKET_QUERY(queryNtripAutoConnect, misketNtripAutoConnectMsg_t)
MISKET_QUERY(queryNtripConfig, misketNtripConfigMsg_t)
MISKET_QUERY(queryNtripState, misketNtripStateMsg_t)
MISKET_QUERY(queryPdopLimit, misketPdopLimitMsg_t)
MISKET_QUERY(queryPpsConfig, misketPpsConfigMsg_t)
MISKET_QUERY(queryProductInfo, misketProductInfoMsg_t)
MISKET_QUERY(queryRapidRecoveryConfig, misketRapidRecoveryMsg_t)
MISKET_QUERY(queryRtcmVersion, misketRtcmVersionMsg_t)
MISKET_QUERY(queryRtgUseMode, misketRtgUseModeMsg_t)
MISKET_QUERY(queryRtkGlonassConfig, misketRtkGlonassMsg_t)
MISKET_QUERY(queryRtkFixMode, misketRtkFixModeMsg_t)
MISKET_QUERY(queryRtkFloatTimeout, misketRtkFloatTimeoutMsg_t)
MISKET_QUERY(queryRtkL1, misketRtkL1Msg_t)
MISKET_QUERY(queryRtkMaxAge, misketRtkMaxAgeMsg_t)
MISKET_QUERY(queryRtkMultipathMode, misketRtkMultipathMsg_t)
MISKET_QUERY(queryRtkX, misketRtkXMsg_t)
MISKET_QUERY(querySbasGeofence, misketSbasGeofenceMsg_t)
MISKET_QUERY(querySbasPrns, misketSbasPrnsMsg_t)
MISKET_QUERY(querySerialRs232Modes, misketSerialRs232ModeMsg_t)
MISKET_QUERY(querySerialConfigs, misketSerialPortConfigMsg_t)
MISKET_QUERY(queryStarfireAlmStatus, misketStarfireAlmStatusMsg_t)
MISKET_QUERY(queryStarfireAlmSwitchPolicy, misketStarfireAlmSwitchModeMsg_t)
MISKET_QUERY(queryUseSolidEarthTide, misketSolidEarthTideMsg_t)
MISKET_QUERY(queryTalkerIdMode, misketTalkerIdMsg_t)
MISKET_QUERY(queryUsbMode, misketUsbModeMsg_t)
MISKET_QUERY(queryVerticalConfig, misketVerticalModeMsg_t)
MISKET_QUERY(queryWebControl, misketWebControlMsg_t)
MISKET_QUERY(queryWiFiClient, misketWiFiClientMsg_t)
MISKET_QUERY(queryWiFiControl, misketWiFiControlMsg_t)
MISKET_QUERY(queryWiFiPasskey, misketWiFiPasskeyMsg_t)
MISKET_QUERY(queryWiFiVersion, misketWiFiVersionMsg_t)
MISKET_QUERY(queryWrappedCorrOutput, misketWrappedCorrOutputMsg_t)
#undef MISKET_QUERY

} // namespace vorn_common_qt
