// Setters, commands and queries of the pannix (torvel) proxy: each sends one
// device message at once. The cache changes only when the driver reports
// the item again; listProfiles and queryAllOutputs first empty their lists.

#include "remotePannixDevicePrivate.h"

#include "vorn-proxy-common/proxySend.h"

#include <QtGlobal>

namespace vorn_common_qt {

// Turns calls on the proxy into messages for the receiver. A setter fills one message type,
// usually through withField or withFields, and hands it to sendMessage; fields it leaves out go
// with the message's own defaults. Small helpers build the profile, shutdown and Wi-Fi commands,
// where several calls share one message type. The plain queries put the id of the wanted message
// type into one query message through sendQuery, and the reports come back through the dispatch
// table into the record behind d_. A caller therefore waits for the matching signal rather than
// reading a new setting back right after the call.
void PXQ_PROXY::setAntennaAlignment(PXQ_N(AntennaAlignmentMode_t) mode_, float userAngle_)
{
    // The angle is written only for the user mode; it travels only then.
    PXQ_N(AntennaAlignmentMsg_t) m;
    m.mode = mode_;
    // For the other modes the caller's userAngle_ is dropped without notice. The dispatch row
    // follows the same rule: a report without the angle leaves the cached one alone.
    if (mode_ == PXQ_N(AntennaAlignmentMode_t)::user)
        m.userAngle = userAngle_;
    sendMessage(m);
}
void PXQ_PROXY::setAntennaDualMode(PXQ_N(AntennaDualMode_t) mode_)
{
    // The message holds the bare inner mode, not the wrapping struct, so it is unwrapped here; the
    // dispatch row wraps it again when the driver reports it.
    sendMessage(withField(&PXQ_N(AntennaDualModeMsg_t)::mode, mode_.mode));
}
void PXQ_PROXY::setAntennaHeight(const PXQ_N(AntennaHeight_t)& height1_, const PXQ_N(AntennaHeight_t)& height2_)
{
    // Both antennas go in one message, so one height cannot be set alone. The position tells them
    // apart: height1_ is at index 0 and height2_ at index 1, and this order must stay.
    sendMessage(withField(&PXQ_N(AntennaHeightMsg_t)::heights, std::array<PXQ_N(AntennaHeight_t), 2>{height1_, height2_}));
}
void PXQ_PROXY::setAntennaInfo(const PXQ_N(AntennaInfo_t)& info1_, const PXQ_N(AntennaInfo_t)& info2_)
{
    // Same rule as for the heights: both infos travel together, the first at index 0, so a caller
    // changing one must pass the current value of the other.
    sendMessage(withField(&PXQ_N(AntennaInfoMsg_t)::infos, std::array<PXQ_N(AntennaInfo_t), 2>{info1_, info2_}));
}
void PXQ_PROXY::setAntennaRemote(const PXQ_N(AntennaRemote_t)& remote_)
{
    sendMessage(withField(&PXQ_N(AntennaRemoteMsg_t)::remote, remote_));
}
void PXQ_PROXY::setAutoScheduleDtm(bool enabled_) { sendMessage(withField(&PXQ_N(AutoScheduleDtmMsg_t)::enabled, enabled_)); }
void PXQ_PROXY::setBaseName(const std::string& name_) { sendMessage(withField(&PXQ_N(BaseNameMsg_t)::name, name_)); }
void PXQ_PROXY::setBasePosition(const PXQ_N(BasePosition_t)& pos_)
{
    sendMessage(withField(&PXQ_N(BasePositionMsg_t)::position, pos_));
}
void PXQ_PROXY::resetBluetoothModule()
{
    // The three Bluetooth commands share one message type and differ in this value alone. The enum
    // is turned into a byte explicitly because the message is given the raw command number.
    sendMessage(withField(&PXQ_N(BluetoothCommandMsg_t)::command, std::uint8_t(PXQ_N(BluetoothCommand_t)::reset_module)));
}
void PXQ_PROXY::bluetoothDisconnect()
{
    sendMessage(withField(&PXQ_N(BluetoothCommandMsg_t)::command, std::uint8_t(PXQ_N(BluetoothCommand_t)::disconnect)));
}
void PXQ_PROXY::bluetoothDisconnectAndClearPin()
{
    // The single command clear_map goes out; no separate disconnect message is sent before it.
    sendMessage(withField(&PXQ_N(BluetoothCommandMsg_t)::command, std::uint8_t(PXQ_N(BluetoothCommand_t)::clear_map)));
}
void PXQ_PROXY::setBluetoothEnabled(bool enabled_) { sendMessage(withField(&PXQ_N(BluetoothStateMsg_t)::enabled, enabled_)); }
void PXQ_PROXY::setBluetoothPin(const std::string& pin_) { sendMessage(withField(&PXQ_N(BluetoothPinMsg_t)::pin, pin_)); }
void PXQ_PROXY::coldRestart(bool useBuiltinAlmanac_)
{
    // Cold and warm restart are one message told apart by the cold flag. The almanac choice is
    // sent with a cold restart; warmRestart leaves that field at its default.
    sendMessage(withFields(&PXQ_N(RestartMsg_t)::cold, true, &PXQ_N(RestartMsg_t)::useBuiltinAlmanac, useBuiltinAlmanac_));
}
void PXQ_PROXY::warmRestart() { sendMessage(withField(&PXQ_N(RestartMsg_t)::cold, false)); }
// The correction service's type carries its source: the one last reported,
// so that switching the service does not change where it takes its data.
void PXQ_PROXY::setCorrectionEnabled(PXQ_N(CorrectionType_t) type_, bool enabled_)
{
    auto m = withFields(&PXQ_N(CorrectionEnableMsg_t)::type, type_, &PXQ_N(CorrectionEnableMsg_t)::enabled, enabled_);
    // For other types the source stays at the message's default, just as the dispatch row ignores
    // it for them. Until the first report the cached source is its zeroed start value, and that is
    // what goes out. The cached source moves with a report, not with a send, so a call made right
    // after setRtgEnabled can still carry the source from before it.
    if (type_ == PXQ_N(CorrectionType_t)::starfire)
        m.starfireSource = d_->starfireSource.value();
    sendMessage(m);
}
void PXQ_PROXY::setRtgEnabled(bool enabled_, PXQ_N(StarfireSource_t) source_)
{
    // Same message and type as setCorrectionEnabled sends for this service, but the source comes
    // from the caller instead of the record. This is the call to use for changing the source.
    auto m = withFields(&PXQ_N(CorrectionEnableMsg_t)::type, PXQ_N(CorrectionType_t)::starfire,
                        &PXQ_N(CorrectionEnableMsg_t)::enabled, enabled_);
    // The source is a third field, set by hand after the two that withFields takes here. The
    // record is not touched; its source follows when the driver reports this message.
    m.starfireSource = source_;
    sendMessage(m);
}
void PXQ_PROXY::setCorrectionMaxAge(PXQ_N(CorrectionType_t) type_, unsigned int maxAge_)
{
    // The age belongs to one correction type, so other types keep theirs. The braces around
    // maxAge_ make the compiler refuse the conversion on a platform where unsigned int is wider
    // than 32 bits, instead of cutting the value.
    sendMessage(withFields(&PXQ_N(CorrectionMaxAgeMsg_t)::type, type_, &PXQ_N(CorrectionMaxAgeMsg_t)::maxAge,
                           std::uint32_t{maxAge_}));
}
void PXQ_PROXY::setNetPriority(PXQ_N(NetPriority_t) priority_)
{
    sendMessage(withField(&PXQ_N(CorrectionNetPriorityMsg_t)::priority, priority_));
}
// Automatic choice sends no satellite id of its own: manual is false and satId keeps the message's
// default. selectCorrectionSat is the counterpart that sets both fields.
void PXQ_PROXY::autoSelectCorrectionSat() { sendMessage(withField(&PXQ_N(CorrectionSatSelectMsg_t)::manual, false)); }
void PXQ_PROXY::selectCorrectionSat(int id_)
{
    // The manual flag has to go with the id, since the same message with manual false asks for
    // automatic selection. The id is passed on unchecked against the reported satellite list.
    sendMessage(withFields(&PXQ_N(CorrectionSatSelectMsg_t)::manual, true, &PXQ_N(CorrectionSatSelectMsg_t)::satId, id_));
}
void PXQ_PROXY::defineUserCorrectionSat(int id_, float freq_)
{
    // Define and remove share this message type and are told apart by the action byte. Defining
    // needs the id and the frequency together, so both go in the one message.
    auto m = withFields(&PXQ_N(UserDefinedSatMsg_t)::action, std::uint8_t(PXQ_N(UserSatOperation_t)::define),
                        &PXQ_N(UserDefinedSatMsg_t)::satId, id_);
    m.frequency = freq_;
    sendMessage(m);
}
void PXQ_PROXY::deleteUserCorrectionSat()
{
    // The call takes no id and sends none: the action alone is filled in, and satId and frequency
    // stay at their defaults.
    sendMessage(withField(&PXQ_N(UserDefinedSatMsg_t)::action, std::uint8_t(PXQ_N(UserSatOperation_t)::remove)));
}
void PXQ_PROXY::setCorrectionSelection(PXQ_N(CorrectionSelection_t) selection_)
{
    sendMessage(withField(&PXQ_N(CorrectionSelectionMsg_t)::selection, selection_));
}
// A config struct travels whole, here and in the other setters that take one. A caller that wants
// to change one member should start from the last reported config, or the remaining members are
// sent with whatever the new struct holds.
void PXQ_PROXY::setDatumConfig(const PXQ_N(DatumConfig_t)& config_) { sendMessage(withField(&PXQ_N(DatumMsg_t)::config, config_)); }
void PXQ_PROXY::setDiffConfig(const PXQ_N(DiffConfig_t)& config_) { sendMessage(withField(&PXQ_N(DiffModeMsg_t)::config, config_)); }
void PXQ_PROXY::setDynamicConfig(const PXQ_N(DynamicConfig_t)& config_)
{
    sendMessage(withField(&PXQ_N(DynamicsMsg_t)::config, config_));
}
void PXQ_PROXY::setElevationMask(double mask_) { sendMessage(withField(&PXQ_N(ElevationMaskMsg_t)::mask, mask_)); }
void PXQ_PROXY::setEthernetConfigDhcp(PXQ_N(EthernetConfigSource_t) source_)
{
    // With DHCP there are no addresses to give, so config stays at the message's default. The
    // source says which interface's setting is meant and is the key under which the report is
    // cached.
    sendMessage(withFields(&PXQ_N(EthernetConfigMsg_t)::source, source_, &PXQ_N(EthernetConfigMsg_t)::useDhcp, true));
}
void PXQ_PROXY::setEthernetConfig(PXQ_N(EthernetConfigSource_t) source_, const ethernetConfig_t& config_)
{
    // useDhcp is not written here, so the message's default for it goes out. Changing that default
    // would change the meaning of this call.
    sendMessage(withFields(&PXQ_N(EthernetConfigMsg_t)::source, source_, &PXQ_N(EthernetConfigMsg_t)::config, config_));
}
void PXQ_PROXY::setVcomConfig(PXQ_N(Port_t) port_, const PXQ_N(VcomConfig_t)& config_)
{
    sendMessage(withFields(&PXQ_N(EthernetVcomMsg_t)::port, port_, &PXQ_N(EthernetVcomMsg_t)::config, config_));
}
void PXQ_PROXY::startFirmwareUpdate(const QList<PXQ_N(FirmwareUpdateComponent_t)>& components_, const std::string& uflPath_)
{
    // Only the path is handed over; the file is not opened or checked here, and the call returns
    // without waiting for the update. Progress arrives later through the firmwareUpdateProgress
    // signal.
    sendMessage(withFields(&PXQ_N(FirmwareUpdateMsg_t)::components, components_, &PXQ_N(FirmwareUpdateMsg_t)::path, uflPath_));
}
void PXQ_PROXY::setGeoidalModel(PXQ_N(GeoidalModel_t) model_) { sendMessage(withField(&PXQ_N(GeoidalModelMsg_t)::model, model_)); }
void PXQ_PROXY::setGgaMode(PXQ_N(GgaMode_t) mode_, ggaQuality_t quality_, PXQ_N(GgaCorrectionsScaling_t) scaling_)
{
    // Mode, quality and scaling form one setting and are sent together; the dispatch row likewise
    // stores the three as one item. There is no call for changing the scaling alone.
    auto m = withFields(&PXQ_N(GgaModeMsg_t)::mode, mode_, &PXQ_N(GgaModeMsg_t)::quality, quality_);
    m.scaling = scaling_;
    sendMessage(m);
}
// The status texts are the receiver's; the application sends them empty.
void PXQ_PROXY::setLteModemStatus(bool enabled_) { sendMessage(withField(&PXQ_N(LteModemStatMsg_t)::enabled, enabled_)); }
void PXQ_PROXY::setMbrtkExtrapolate(bool enabled_)
{
    sendMessage(withField(&PXQ_N(MbrtkExtrapolateMsg_t)::enabled, enabled_));
}
void PXQ_PROXY::setMbrtkFixBaseline(const PXQ_N(MbrtkFixBaseline_t)& config_)
{
    sendMessage(withField(&PXQ_N(MbrtkFixBaselineMsg_t)::config, config_));
}
void PXQ_PROXY::setMbrtkIncline(const PXQ_N(MbrtkIncline_t)& config_)
{
    sendMessage(withField(&PXQ_N(MbrtkInclineMsg_t)::config, config_));
}
// This overload does the sending; the other two convert their arguments to a measList_t and end up
// here.
void PXQ_PROXY::setMeasUse(const measList_t& measUse_) { sendMessage(withField(&PXQ_N(MeasUseMsg_t)::measUse, measUse_)); }
// The whole definition is a macro argument. Its commas all stand inside parentheses, because the
// preprocessor splits arguments at bare commas and braces do not protect them.
PXQ_PANNIX_ONLY(void PXQ_PROXY::setMeasUse(const std::string& name_, bool use_) { setMeasUse(measList_t{{name_, use_}}); })
void PXQ_PROXY::setMeasUse(const measUse_t& measUse_)
{
    // The message wants a list of name and use pairs, so the map is copied entry by entry in its
    // iteration order. An empty map gives an empty list, which is still sent.
    measList_t list;
    for (auto it = measUse_.cbegin(); it != measUse_.cend(); ++it)
        list.append({it.key(), it.value()});
    // The argument must be the list and not the map: its type selects the sending overload, while
    // passing measUse_ would make this function call itself without end.
    setMeasUse(list);
}
void PXQ_PROXY::setMonitorRate(unsigned int rate_)
{
    // The rate goes out as one byte, so the cast below would turn 256 into 0 and 300 into 44.
    // Larger rates are therefore refused before it, while 0 to 255 pass unchanged.
    if (rate_ > 0xff) {
        qWarning("monitor rate %u not sent: the receiver takes at most 255", rate_);
        // The rate is neither clamped nor sent. The method returns nothing, so the warning in the
        // log is the caller's only sign of the refusal.
        return;
    }
    sendMessage(withField(&PXQ_N(MonitorRateMsg_t)::rate, static_cast<std::uint8_t>(rate_)));
}
void PXQ_PROXY::setNmeaStandard(PXQ_N(NmeaStandard_t) standard_)
{
    sendMessage(withField(&PXQ_N(NmeaStandardMsg_t)::standard, standard_));
}
void PXQ_PROXY::setNtripPPPMode(const PXQ_N(NtripPPP_t)& ppp_) { sendMessage(withField(&PXQ_N(NtripPPPMsg_t)::ppp, ppp_)); }
void PXQ_PROXY::setOutput(PXQ_N(Port_t) port_, const std::string& message_, const PXQ_N(MessageOutput_t)& output_)
{
    // One output is sent as a map with a single entry, so that filling the message stays in
    // setOutputs alone.
    setOutputs(port_, portOutputs_t{{message_, output_}});
}
void PXQ_PROXY::setOutputs(PXQ_N(Port_t) port_, const portOutputs_t& outputs_)
{
    PXQ_N(OutputMsg_t) m;
    // All outputs of one call belong to this port and go in one message. The map has at most one
    // entry per message name, and an empty map still sends the port with an empty list.
    m.port = port_;
    for (auto it = outputs_.cbegin(); it != outputs_.cend(); ++it)
        m.outputs.append({it.key(), it.value()});
    sendMessage(m);
}
// Uses a message of its own that names just the port, so the caller need not know which outputs
// are active there.
void PXQ_PROXY::turnOffAllOutput(PXQ_N(Port_t) port_) { sendMessage(withField(&PXQ_N(OutputOffMsg_t)::port, port_)); }
void PXQ_PROXY::setPdopLimit(double limit_) { sendMessage(withField(&PXQ_N(PdopLimitMsg_t)::limit, limit_)); }
void PXQ_PROXY::setPpsConfig(const PXQ_N(PpsConfig_t)& config_) { sendMessage(withField(&PXQ_N(PpsConfigMsg_t)::config, config_)); }

namespace {
// A profile command of the family's set, with the profile's name where the
// command carries one.
PXQ_N(ProfileMsg_t) profileCommand(devmsg::named_profile_cmds::cmd_t command, const std::string& name = std::string())
{
    PXQ_N(ProfileMsg_t) m;
    m.action = std::uint8_t(command);
    // The name is written for every command. The callers for list, active_name and save give none,
    // so theirs goes out as the empty default argument.
    m.name = name;
    return m;
}
} // namespace

void PXQ_PROXY::deleteProfile(const std::string& name_)
{
    sendMessage(profileCommand(devmsg::named_profile_cmds::delete_profile, name_));
}
void PXQ_PROXY::listProfiles()
{
    // The order matters: the list is emptied before the signal, so a slot that reads it finds it
    // empty, and the request goes last, so that names from the answer are added to a list already
    // cleared.
    d_->profiles.clear();
    emit profilesCleared();
    sendMessage(profileCommand(devmsg::named_profile_cmds::list));
}
void PXQ_PROXY::queryActiveProfile() { sendMessage(profileCommand(devmsg::named_profile_cmds::active_name)); }
void PXQ_PROXY::saveProfile() { sendMessage(profileCommand(devmsg::named_profile_cmds::save)); }
void PXQ_PROXY::saveAsProfile(const std::string& name_)
{
    sendMessage(profileCommand(devmsg::named_profile_cmds::save_as, name_));
}
void PXQ_PROXY::useProfile(const std::string& name_) { sendMessage(profileCommand(devmsg::named_profile_cmds::use, name_)); }
// Unlike the calls above, this takes a path, not a profile name, and uses its own message type
// instead of profileCommand.
void PXQ_PROXY::dumpAsProfile(const std::string& path_) { sendMessage(withField(&PXQ_N(ProfileDumpMsg_t)::path, path_)); }
void PXQ_PROXY::setRapidRecoveryConfig(const PXQ_N(RapidRecoveryConfig_t)& config_)
{
    sendMessage(withField(&PXQ_N(RapidRecoveryMsg_t)::config, config_));
}
void PXQ_PROXY::setRtcmVersion(PXQ_N(RtcmVersion_t) version_) { sendMessage(withField(&PXQ_N(RtcmVersionMsg_t)::version, version_)); }
void PXQ_PROXY::setRtgUseMode(PXQ_N(RtgUseMode_t) mode_) { sendMessage(withField(&PXQ_N(RtgUseModeMsg_t)::mode, mode_)); }
void PXQ_PROXY::setRtkGlonassConfig(const PXQ_N(RtkGlonassConfig_t)& config_)
{
    sendMessage(withField(&PXQ_N(RtkGlonassMsg_t)::config, config_));
}
void PXQ_PROXY::setRtkFixMode(PXQ_N(RtkFixMode_t) mode_) { sendMessage(withField(&PXQ_N(RtkFixModeMsg_t)::mode, mode_)); }
void PXQ_PROXY::setRtkFloatTimeout(unsigned int timeout_)
{
    sendMessage(withField(&PXQ_N(RtkFloatTimeoutMsg_t)::timeout, std::uint32_t{timeout_}));
}
void PXQ_PROXY::setRtkL1(bool enabled_) { sendMessage(withField(&PXQ_N(RtkL1Msg_t)::enabled, enabled_)); }
void PXQ_PROXY::setRtkMaxAge(unsigned int maxAge_)
{
    // The message holds the age as a double. The conversion needs a cast, since braces would
    // reject an unsigned int variable turned into a floating type; a 32-bit value stays exact in a
    // double.
    sendMessage(withField(&PXQ_N(RtkMaxAgeMsg_t)::maxAge, static_cast<double>(maxAge_)));
}
void PXQ_PROXY::setRtkMultipathMode(PXQ_N(MultipathMode_t) mode_) { sendMessage(withField(&PXQ_N(RtkMultipathMsg_t)::mode, mode_)); }
void PXQ_PROXY::setRtkX(bool enabled_) { sendMessage(withField(&PXQ_N(RtkXMsg_t)::enabled, enabled_)); }
void PXQ_PROXY::setSbasGeofence(bool enabled_) { sendMessage(withField(&PXQ_N(SbasGeofenceMsg_t)::enabled, enabled_)); }
// Automatic choice and an explicit list exclude each other through the automatic flag. Here the
// list is left at its default; setSbasPrns clears the flag and sends its list with it.
void PXQ_PROXY::setSbasPrnsAuto() { sendMessage(withField(&PXQ_N(SbasPrnsMsg_t)::automatic, true)); }
void PXQ_PROXY::setSbasPrns(const sbasPrns_t& prns_)
{
    sendMessage(withFields(&PXQ_N(SbasPrnsMsg_t)::automatic, false, &PXQ_N(SbasPrnsMsg_t)::prns, prns_));
}
void PXQ_PROXY::startSelfSurvey()
{
    // Starting and stopping share one message type; starting always uses the quick_start command,
    // and no survey settings are sent along.
    sendMessage(withField(&PXQ_N(SelfSurveyCommandMsg_t)::command, std::uint8_t(PXQ_N(SelfSurveyCommand_t)::quick_start)));
}
void PXQ_PROXY::stopSelfSurvey()
{
    sendMessage(withField(&PXQ_N(SelfSurveyCommandMsg_t)::command, std::uint8_t(PXQ_N(SelfSurveyCommand_t)::stop)));
}
void PXQ_PROXY::setSerialRs232Mode(PXQ_N(Port_t) port_, bool rs232_)
{
    sendMessage(withFields(&PXQ_N(SerialRs232ModeMsg_t)::port, port_, &PXQ_N(SerialRs232ModeMsg_t)::rs232, rs232_));
}
void PXQ_PROXY::setSerialConfig(PXQ_N(Port_t) port_, const PXQ_N(SerialPortConfig_t)& config_)
{
    sendMessage(withFields(&PXQ_N(SerialPortConfigMsg_t)::port, port_, &PXQ_N(SerialPortConfigMsg_t)::config, config_));
}
void PXQ_PROXY::setStarfireAlmSwitchPolicy(const PXQ_N(StarfireAlmSwitchPolicy_t)& policy_)
{
    sendMessage(withField(&PXQ_N(StarfireAlmSwitchModeMsg_t)::policy, policy_));
}
namespace {
PXQ_N(ShutdownMsg_t) shutdownCommand(PXQ_N(ShutdownCommand_t) command, unsigned int delay)
{
    PXQ_N(ShutdownMsg_t) m;
    m.action = std::uint8_t(command);
    // The braces keep the conversion from losing digits, as with the other 32-bit fields. A delay
    // of 0 is passed on like any other number.
    m.delay = std::uint32_t{delay};
    return m;
}
} // namespace

// The caller's value_ becomes the message's delay. halt and reboot differ in the action byte
// alone, so picking the right command constant is all that separates them.
void PXQ_PROXY::halt(unsigned int value_) { sendMessage(shutdownCommand(PXQ_N(ShutdownCommand_t)::halt, value_)); }
void PXQ_PROXY::reboot(unsigned int value_) { sendMessage(shutdownCommand(PXQ_N(ShutdownCommand_t)::reboot, value_)); }
void PXQ_PROXY::setUseSolidEarthTide(bool use_) { sendMessage(withField(&PXQ_N(SolidEarthTideMsg_t)::use, use_)); }
void PXQ_PROXY::setTalkerIdMode(PXQ_N(TalkerIdMode_t) mode_) { sendMessage(withField(&PXQ_N(TalkerIdMsg_t)::mode, mode_)); }
void PXQ_PROXY::setUsbMode(PXQ_N(UsbMode_t) mode_) { sendMessage(withField(&PXQ_N(UsbModeMsg_t)::mode, mode_)); }
// The message is sent as constructed, with no field set: its type alone is the command.
void PXQ_PROXY::useNewStarfireAlm() { sendMessage(PXQ_N(UseNewStarfireAlmMsg_t)()); }
void PXQ_PROXY::setVerticalConfig(const PXQ_N(VerticalConfig_t)& config_)
{
    sendMessage(withField(&PXQ_N(VerticalModeMsg_t)::config, config_));
}
void PXQ_PROXY::setWebUiEnabled(bool enabled_) { sendMessage(withField(&PXQ_N(WebControlMsg_t)::enabled, enabled_)); }
void PXQ_PROXY::startWebUiUpload(const std::string& path_)
{
    // Start and cancel share this message type. The path goes only with start and is passed on as
    // text, without opening it here.
    sendMessage(withFields(&PXQ_N(WebUiUploadCmdMsg_t)::command, std::uint8_t(PXQ_N(WebUiUploadCommand_t)::start),
                           &PXQ_N(WebUiUploadCmdMsg_t)::path, path_));
}
void PXQ_PROXY::cancelWebUiUpload()
{
    sendMessage(withField(&PXQ_N(WebUiUploadCmdMsg_t)::command, std::uint8_t(PXQ_N(WebUiUploadCommand_t)::cancel)));
}

namespace {
PXQ_N(WiFiClientMsg_t) wiFiCommand(PXQ_N(WiFiClientAction_t) action, const std::string& ssid = std::string(),
                                   const std::string& passkey = std::string())
{
    // One message type serves all the client actions, and the defaults cover what an action lacks:
    // connect and add fill both texts, remove only the ssid, while scan, disconnect and remove_all
    // leave both empty.
    auto m = withFields(&PXQ_N(WiFiClientMsg_t)::action, action, &PXQ_N(WiFiClientMsg_t)::ssid, ssid);
    m.passkey = passkey;
    return m;
}
} // namespace

void PXQ_PROXY::wiFiScan() { sendMessage(wiFiCommand(PXQ_N(WiFiClientAction_t)::scan)); }
void PXQ_PROXY::wiFiConnectAcessPoint(const std::string& ap_, const std::string& passkey_)
{
    sendMessage(wiFiCommand(PXQ_N(WiFiClientAction_t)::connect, ap_, passkey_));
}
void PXQ_PROXY::wiFiDisconnectAccessPoint() { sendMessage(wiFiCommand(PXQ_N(WiFiClientAction_t)::disconnect)); }
void PXQ_PROXY::wiFiAddAcessPoint(const std::string& ap_, const std::string& passkey_)
{
    sendMessage(wiFiCommand(PXQ_N(WiFiClientAction_t)::add, ap_, passkey_));
}
// Removal is by network name, so no passkey is asked for or sent.
void PXQ_PROXY::wiFiDeleteAcessPoint(const std::string& ap_) { sendMessage(wiFiCommand(PXQ_N(WiFiClientAction_t)::remove, ap_)); }
void PXQ_PROXY::wiFiDeleteAllAccessPoints() { sendMessage(wiFiCommand(PXQ_N(WiFiClientAction_t)::remove_all)); }
void PXQ_PROXY::setWiFiControl(PXQ_N(WiFiState_t) state_, PXQ_N(WiFiRole_t) role_, double band_)
{
    auto m = withFields(&PXQ_N(WiFiControlMsg_t)::state, state_, &PXQ_N(WiFiControlMsg_t)::role, role_);
    // State, role and band travel as one setting, so switching the state alone means passing the
    // current role and band again.
    m.band = band_;
    sendMessage(m);
}
void PXQ_PROXY::setWiFiPasskey(PXQ_N(WiFiSecurity_t) security_, const std::string& passkey_)
{
    sendMessage(withFields(&PXQ_N(WiFiPasskeyMsg_t)::security, security_, &PXQ_N(WiFiPasskeyMsg_t)::passkey, passkey_));
}
void PXQ_PROXY::enableWrappedCorrOutput(PXQ_N(Port_t) port_)
{
    sendMessage(withFields(&PXQ_N(WrappedCorrOutputMsg_t)::enabled, true, &PXQ_N(WrappedCorrOutputMsg_t)::port, port_));
}
void PXQ_PROXY::disableWrappedCorrOutput()
{
    // The caller gives no port for switching off, so com1 is sent as a fixed value to fill the
    // field. It does not tell which port had the output.
    sendMessage(withFields(&PXQ_N(WrappedCorrOutputMsg_t)::enabled, false, &PXQ_N(WrappedCorrOutputMsg_t)::port,
                           PXQ_N(Port_t)::com1));
}
// Nothing is sent and no signal is emitted: the flag lives in the proxy's record, so the new value
// holds as soon as the call returns.
void PXQ_PROXY::setShowDtmWarning(bool show_) { d_->showDtmWarning = show_; }

// Common path of the plain queries. It returns at once and gives no result; the answer arrives as
// an ordinary report through the dispatch table.
void PXQ_PROXY::sendQuery(std::uint8_t id) { sendMessage(withField(&PXQ_N(QueryMsg_t)::requestedType, id)); }

// Uses a special id that stands for everything instead of one message type. Unlike queryAllOutputs
// and listProfiles, it does not empty any list beforehand.
void PXQ_PROXY::queryAll() { sendQuery(pannix_family::device_msg::query_all); }
void PXQ_PROXY::queryAllOutputs()
{
    // Emptied first because reports add or replace entries and would not remove an output that is
    // now off. The signal follows the clearing, so slots see the empty map, and the query goes
    // last.
    d_->outputs.clear();
    emit outputsCleared();
    sendQuery(PXQ_N(OutputMsg_t)::messageId);
}

// Each query asks for the status message that reports the item.
#define PXQ_QUERY(name, stem)                                                                      \
    void PXQ_PROXY::name() { sendQuery(PXQ_N(stem)::messageId); }
// Each row defines one method that sends the id of the second name. For example, queryRtkX() calls
// sendQuery with the id of RtkXMsg_t, the same type that setRtkX sends and the dispatch receives.
// The method name may differ from the type, as in queryVcomConfigs and EthernetVcomMsg_t, so check
// the second column when adding a row. Cached values are left in place until the report arrives.
PXQ_QUERY(queryActivePort, ActivePortMsg_t)
PXQ_QUERY(queryAntennaAlignment, AntennaAlignmentMsg_t)
PXQ_QUERY(queryAntennaDualMode, AntennaDualModeMsg_t)
PXQ_QUERY(queryAntennaHeight, AntennaHeightMsg_t)
PXQ_QUERY(queryAntennaInfo, AntennaInfoMsg_t)
PXQ_QUERY(queryAntennaList, AntennaListMsg_t)
PXQ_QUERY(queryAntennaRemote, AntennaRemoteMsg_t)
PXQ_QUERY(queryAutoScheduleDtm, AutoScheduleDtmMsg_t)
PXQ_QUERY(queryBaseName, BaseNameMsg_t)
PXQ_QUERY(queryBasePosition, BasePositionMsg_t)
PXQ_QUERY(queryBluetoothAddress, BluetoothAddressMsg_t)
PXQ_QUERY(queryBluetoothPin, BluetoothPinMsg_t)
PXQ_QUERY(queryBluetoothEnabled, BluetoothStateMsg_t)
PXQ_QUERY(queryWqlAlmanacInfo, WqlAlmanacInfoMsg_t)
PXQ_QUERY(queryCorrectionsEnabled, CorrectionEnableMsg_t)
PXQ_QUERY(queryCorrectionsMaxAge, CorrectionMaxAgeMsg_t)
PXQ_QUERY(queryNetPriority, CorrectionNetPriorityMsg_t)
PXQ_QUERY(queryCorrectionSats, CorrectionSatListMsg_t)
PXQ_QUERY(queryCorrectionSatSelected, CorrectionSatSelectMsg_t)
PXQ_QUERY(queryCorrectionSelection, CorrectionSelectionMsg_t)
PXQ_QUERY(queryDatumConfig, DatumMsg_t)
PXQ_QUERY(queryDiffConfig, DiffModeMsg_t)
PXQ_QUERY(queryDynamicConfig, DynamicsMsg_t)
PXQ_QUERY(queryElevationMask, ElevationMaskMsg_t)
PXQ_QUERY(queryEthernetConfig, EthernetConfigMsg_t)
PXQ_QUERY(queryVcomConfigs, EthernetVcomMsg_t)
PXQ_QUERY(queryFirmwareVersions, FirmwareVersionMsg_t)
PXQ_QUERY(queryGeoidalModel, GeoidalModelMsg_t)
PXQ_QUERY(queryGeofence, GeofenceMsg_t)
PXQ_QUERY(queryGgaMode, GgaModeMsg_t)
PXQ_QUERY(queryLteModemStatus, LteModemStatMsg_t)
PXQ_QUERY(queryMbrtkExtrapolate, MbrtkExtrapolateMsg_t)
PXQ_QUERY(queryMbrtkFixBaseline, MbrtkFixBaselineMsg_t)
PXQ_QUERY(queryMbrtkIncline, MbrtkInclineMsg_t)
PXQ_QUERY(queryMeasUse, MeasUseMsg_t)
PXQ_QUERY(queryMonitorRate, MonitorRateMsg_t)
PXQ_QUERY(queryNmeaStandard, NmeaStandardMsg_t)
PXQ_QUERY(queryNtripPPPMode, NtripPPPMsg_t)
PXQ_QUERY(queryPdopLimit, PdopLimitMsg_t)
PXQ_QUERY(queryPpsConfig, PpsConfigMsg_t)
PXQ_QUERY(queryProductInfo, ProductInfoMsg_t)
PXQ_QUERY(queryRapidRecoveryConfig, RapidRecoveryMsg_t)
PXQ_QUERY(queryRtcmVersion, RtcmVersionMsg_t)
PXQ_QUERY(queryRtgUseMode, RtgUseModeMsg_t)
PXQ_QUERY(queryRtkGlonassConfig, RtkGlonassMsg_t)
PXQ_QUERY(queryRtkFixMode, RtkFixModeMsg_t)
PXQ_QUERY(queryRtkFloatTimeout, RtkFloatTimeoutMsg_t)
PXQ_QUERY(queryRtkL1, RtkL1Msg_t)
PXQ_QUERY(queryRtkMaxAge, RtkMaxAgeMsg_t)
PXQ_QUERY(queryRtkMultipathMode, RtkMultipathMsg_t)
PXQ_QUERY(queryRtkX, RtkXMsg_t)
PXQ_QUERY(querySbasGeofence, SbasGeofenceMsg_t)
PXQ_QUERY(querySbasPrns, SbasPrnsMsg_t)
PXQ_QUERY(querySerialRs232Modes, SerialRs232ModeMsg_t)
PXQ_QUERY(querySerialConfigs, SerialPortConfigMsg_t)
PXQ_QUERY(queryStarfireAlmStatus, StarfireAlmStatusMsg_t)
PXQ_QUERY(queryStarfireAlmSwitchPolicy, StarfireAlmSwitchModeMsg_t)
PXQ_QUERY(queryUseSolidEarthTide, SolidEarthTideMsg_t)
PXQ_QUERY(queryTalkerIdMode, TalkerIdMsg_t)
PXQ_QUERY(queryUsbMode, UsbModeMsg_t)
PXQ_QUERY(queryVerticalConfig, VerticalModeMsg_t)
PXQ_QUERY(queryWebControl, WebControlMsg_t)
PXQ_QUERY(queryWiFiClient, WiFiClientMsg_t)
PXQ_QUERY(queryWiFiControl, WiFiControlMsg_t)
PXQ_QUERY(queryWiFiPasskey, WiFiPasskeyMsg_t)
PXQ_QUERY(queryWiFiVersion, WiFiVersionMsg_t)
PXQ_QUERY(queryWrappedCorrOutput, WrappedCorrOutputMsg_t)
#undef PXQ_QUERY

} // namespace vorn_common_qt
