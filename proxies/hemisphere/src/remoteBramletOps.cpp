// The Hemisphere proxy's setters and commands: each builds its message(s)
// and sends them at once; none touches the cache.

#include "remoteBramletPrivate.h"

#include "vorn-proxy-common/proxySend.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace vorn_common_qt {

namespace {

// A one-value family member with its value.
template <typename M, typename V>
M hemiValueMsg(V value)
{
    // The caller must name M, since only V can be deduced from the argument. Only the value member
    // is written here, so M needs a default constructor and an assignable member called value.
    M m;
    m.value = value;
    return m;
}

} // namespace

// A binary identifier's block number: the text read as a decimal integer
// from its start (leading blanks and a sign allowed, up to the first
// character that is no digit; no digits give 0), its low 16 bits.
std::uint16_t hemisphereBlockNumber(const std::string& text)
{
    // Traced for " -12abc": the blank is skipped, the minus is noted and passed, the digits make
    // low 1 and then 12, the letter ends the loop, and the result is 65536 - 12 = 65524. An empty
    // text passes each size check straight through and gives 0.
    std::size_t i = 0;
    // The cast matters where char is signed: isspace and isdigit are undefined for a negative
    // value other than EOF, which a byte above 127 would become.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    // The character is compared first and stepped over by the same expression. Only one sign is
    // taken, so "+-5" stops at the minus with no digit read and gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Unsigned 32 bits are enough because low is cut to 16 bits after each digit: the largest step
    // is 65535 * 10 + 9 = 655359.
    std::uint32_t low = 0;  // the number modulo 2^16, without overflow
    // Cutting at each digit gives the same low bits as cutting the whole number once. For "65537",
    // low reaches 6553, then 65537, which the mask turns into 1.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        low = (low * 10u + static_cast<std::uint32_t>(text[i] - '0')) & 0xffffu;
    // A negative number is its two's complement in 16 bits: "-1" gives 65535. The mask is needed
    // for "-0", where 0x10000 - 0 would otherwise not fit the result.
    return static_cast<std::uint16_t>(negative ? (0x10000u - low) & 0xffffu : low);
}

void remoteBramlet_t::setElevationMask(endian::u8_t degrees)
{
    // The member pointer selects both the message type and the field, so changing it changes which
    // message goes out. The cached mask changes only when the driver's own elevation mask message
    // is dispatched.
    sendMessage(withField(&hemisphereElevationMaskMsg_t::mask, degrees));
}

void remoteBramlet_t::setMaxDiffAge(endian::u32_t seconds)
{
    sendMessage(withField(&hemisphereMaxDiffAgeMsg_t::maxAge, seconds));
}

void remoteBramlet_t::setSerialConfig(hemispherePort_t port, const hemisphereSerialPortConfig_t& config)
{
    // Only the baud rate is taken from config. A field added to hemisphereSerialPortConfig_t must
    // be passed on here and also copied in the serial port row of firstRows(), or it is lost in
    // both directions.
    sendMessage(withFields(&hemisphereSerialPortConfigMsg_t::port, port, &hemisphereSerialPortConfigMsg_t::baudRate,
                           config.baudRate));
}

void remoteBramlet_t::setSbasPrnsAuto()
{
    // This is the same message that setSbasPrns sends, with the flag the other way round. No list
    // is filled in here.
    sendMessage(withField(&hemisphereSbasPrnsMsg_t::automatic, true));
}

void remoteBramlet_t::setSbasPrns(const sbasPrns_t& prns)
{
    hemisphereSbasPrnsMsg_t m;
    // The PRNs are copied element by element because the message holds them in its own container
    // type.
    m.prns.assign(prns.begin(), prns.end());
    // The flag tells a chosen list from the automatic choice. An empty prns therefore goes out as
    // an empty list with the flag off, which is not the same request as setSbasPrnsAuto().
    m.automatic = false;
    sendMessage(m);
}

// Both restarts share one reboot message and differ only in the omni flag, so swapping the two
// values would swap the commands.
void remoteBramlet_t::eclipseRestart() { sendMessage(withField(&hemisphereRebootMsg_t::omni, false)); }

void remoteBramlet_t::omniRestart() { sendMessage(withField(&hemisphereRebootMsg_t::omni, true)); }

void remoteBramlet_t::setDiffSourceType(hemisphereDiffSource_t source, hemisphereDiffType_t type)
{
    hemisphereDiffSourceTypeMsg_t m;
    // The mask names the fields that count. The dispatch row for this message reads source and
    // type only where their bit is set, so a field filled without its bit would be passed over by
    // such a reader.
    m.mask = hemisphereDiffSourceTypeMsg_t::bits::SOURCE | hemisphereDiffSourceTypeMsg_t::bits::TYPE;
    m.source = source;
    m.type = type;
    sendMessage(m);
}

void remoteBramlet_t::setDiffTypesEnabled(const diffTypeEntries_t& entries)
{
    // The whole map goes out in one message. An empty map is still sent, as a message without
    // entries.
    sendMessage(withField(&hemisphereDiffTypesEnabledMsg_t::entries, entries));
}

void remoteBramlet_t::setDiffConstellationEnabled(hemisphereDiffConstellation_t constellation, bool enabled)
{
    hemisphereDiffConstellationsMsg_t m;
    // The message holds a list, but this call names a single constellation and says nothing about
    // the others.
    m.entries.push_back({constellation, enabled});
    sendMessage(m);
}

void remoteBramlet_t::openFlashDriveFile(const std::string& fileName, bool append)
{
    sendMessage(withFields(&hemisphereFlashDriveOpenFileMsg_t::fileName, fileName,
                           &hemisphereFlashDriveOpenFileMsg_t::append, append));
}

void remoteBramlet_t::closeFlashDriveFile() { sendMessage(hemisphereFlashDriveCloseFileMsg_t()); }

void remoteBramlet_t::setOutput(hemispherePort_t port, const hemisphereMessageId_t& id, double rate)
{
    // The identifier's kind picks the message type: an ASCII id goes out under its text name, a
    // binary id as a 16-bit number.
    if (id.ascii) {
        hemisphereOutputAsciiMsg_t m;
        m.port = port;
        m.entries.push_back({id.id, rate});
        sendMessage(m);
    } else {
        hemisphereOutputBinaryMsg_t m;
        m.port = port;
        // An id "99" is sent as block 99, while a text without leading digits is sent as block 0.
        // The dispatch row turns the number back into plain decimal text, so an id written "007"
        // is reported back as "7" and is then a different key.
        m.entries.push_back({hemisphereBlockNumber(id.id), rate});
        sendMessage(m);
    }
}

// One port's outputs may mix both kinds, but a message carries only one kind, so the map is split
// into two lists for the same port.
void remoteBramlet_t::setOutputs(hemispherePort_t port, const portOutputs_t& outputs)
{
    hemisphereOutputAsciiMsg_t text;
    hemisphereOutputBinaryMsg_t binary;
    text.port = port;
    binary.port = port;
    // An explicit iterator is used because both the key, which holds the identifier, and the
    // value, which holds the rate, are needed.
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
        if (it.key().ascii)
            text.entries.push_back({it.key().id, it.value()});
        else
            binary.entries.push_back({hemisphereBlockNumber(it.key().id), it.value()});
    }
    // Both messages are sent even if one list is empty: three ASCII outputs and no binary ones
    // give a message with three entries followed by one with none. ASCII goes first.
    sendMessage(text);
    sendMessage(binary);
}

void remoteBramlet_t::turnOffAllOutput(hemispherePort_t port)
{
    sendMessage(withField(&hemisphereOutputOffMsg_t::port, port));
}

void remoteBramlet_t::setCourseSmoothing(double seconds)
{
    sendMessage(withField(&hemisphereCourseSmoothingMsg_t::seconds, seconds));
}

void remoteBramlet_t::setSpeedSmoothing(double seconds)
{
    sendMessage(withField(&hemisphereSpeedSmoothingMsg_t::seconds, seconds));
}

void remoteBramlet_t::useCurrentRtkRefPosition()
{
    // The position field is not filled in here; the flag is the whole request. setRtkRefPosition
    // sends the same message with the flag off and a position.
    sendMessage(withField(&hemisphereRtkRefPositionMsg_t::useCurrent, true));
}

void remoteBramlet_t::setRtkRefPosition(const hemisphereRtkPosition_t& position)
{
    sendMessage(withFields(&hemisphereRtkRefPositionMsg_t::useCurrent, false, &hemisphereRtkRefPositionMsg_t::position,
                           position));
}

void remoteBramlet_t::setRtkBaseStationId(endian::u32_t id)
{
    sendMessage(withField(&hemisphereRtkBaseStationIdMsg_t::stationId, id));
}

void remoteBramlet_t::setAntennaName(const std::string& name)
{
    sendMessage(withField(&hemisphereAntennaNameMsg_t::name, name));
}

void remoteBramlet_t::setRtcm3MsgEnabled(hemisphereRtcm3MsgType_t type, bool enabled)
{
    hemisphereRtcm3MsgsEnabledMsg_t m;
    // One entry per call, as in setDiffConstellationEnabled: message types not named here are not
    // mentioned to the driver.
    m.entries.push_back({type, enabled});
    sendMessage(m);
}

// Each use defines one setter. M has to be written out because hemiValueMsg cannot deduce it, and
// T must match the parameter type in the class declaration, or the definition matches no declared
// member. For example, setRollMode(true) sends a hemisphereRollModeMsg_t whose value is true.
#define HEMI_VALUE_SETTER(name, M, T)                                                              \
    void remoteBramlet_t::name(T v) { sendMessage(hemiValueMsg<M>(v)); }

// A setter added here needs a matching storeValue row in hemiFlagRows() if the value the driver
// reports back is to reach the cache.
HEMI_VALUE_SETTER(setManualAntennaSep, hemisphereManualAntennaSepMsg_t, double)
HEMI_VALUE_SETTER(setAntennaSepExactMode, hemisphereAntennaSepExactModeMsg_t, bool)
HEMI_VALUE_SETTER(setGyroAidingMode, hemisphereGyroAidingModeMsg_t, bool)
HEMI_VALUE_SETTER(setHighMultipathMode, hemisphereHighMultipathModeMsg_t, bool)
HEMI_VALUE_SETTER(setMovingBaseMode, hemisphereMovingBaseModeMsg_t, bool)
HEMI_VALUE_SETTER(setNegativeTiltMode, hemisphereNegativeTiltModeMsg_t, bool)
HEMI_VALUE_SETTER(setTiltAidingMode, hemisphereTiltAidingModeMsg_t, bool)
HEMI_VALUE_SETTER(setRollMode, hemisphereRollModeMsg_t, bool)
HEMI_VALUE_SETTER(setHeadingBias, hemisphereHeadingBiasMsg_t, double)
HEMI_VALUE_SETTER(setPitchRollBias, hemispherePitchRollBiasMsg_t, double)
HEMI_VALUE_SETTER(setHeadingSmoothing, hemisphereHeadingSmoothingMsg_t, double)
HEMI_VALUE_SETTER(setRateOfTurnSmoothing, hemisphereRateOfTurnSmoothingMsg_t, double)
HEMI_VALUE_SETTER(setPitchSmoothing, hemispherePitchSmoothingMsg_t, double)
HEMI_VALUE_SETTER(setBaseMode, hemisphereBaseModeMsg_t, bool)
HEMI_VALUE_SETTER(setBeidouOffMode, hemisphereBeidouOffModeMsg_t, bool)
HEMI_VALUE_SETTER(setCmrPlusMode, hemisphereCmrPlusModeMsg_t, bool)
HEMI_VALUE_SETTER(setFixedBaseMode, hemisphereFixedBaseModeMsg_t, bool)
HEMI_VALUE_SETTER(setForestMode, hemisphereForestModeMsg_t, bool)
HEMI_VALUE_SETTER(setGlonassOffMode, hemisphereGlonassOffModeMsg_t, bool)
HEMI_VALUE_SETTER(setGlonassRtcm3Mode, hemisphereGlonassRtcm3ModeMsg_t, bool)
HEMI_VALUE_SETTER(setGpsOffMode, hemisphereGpsOffModeMsg_t, bool)
HEMI_VALUE_SETTER(setL1OnlyMode, hemisphereL1OnlyModeMsg_t, bool)
HEMI_VALUE_SETTER(setNmeaNullFieldsMode, hemisphereNmeaNullFieldsModeMsg_t, bool)
HEMI_VALUE_SETTER(setNmeaUpdateTimeMode, hemisphereNmeaUpdateTimeModeMsg_t, bool)
HEMI_VALUE_SETTER(setSbasRangingMode, hemisphereSbasRangingModeMsg_t, bool)
HEMI_VALUE_SETTER(setSbasRangingNoRtkMode, hemisphereSbasRangingNoRtkModeMsg_t, bool)
HEMI_VALUE_SETTER(setSureTrackMode, hemisphereSureTrackModeMsg_t, bool)
HEMI_VALUE_SETTER(setTunnelMode, hemisphereTunnelModeMsg_t, bool)
HEMI_VALUE_SETTER(setUncorrectedSatsMode, hemisphereUncorrectedSatsModeMsg_t, bool)
HEMI_VALUE_SETTER(setGgaAllGnss, hemisphereGgaAllGnssMsg_t, bool)
HEMI_VALUE_SETTER(setSignalGalileo, hemisphereSignalGalileoMsg_t, bool)
#undef HEMI_VALUE_SETTER

void remoteBramlet_t::forceHeadingSearch() { sendMessage(hemisphereForceHeadingSearchMsg_t()); }

// The message type alone is the command; no field is filled in.
void remoteBramlet_t::forceTiltCalibration() { sendMessage(hemisphereForceTiltCalibrationMsg_t()); }

void remoteBramlet_t::setRaimSettings(const hemisphereRaimSettings_t& settings)
{
    sendMessage(withField(&hemisphereRaimSettingsMsg_t::settings, settings));
}

void remoteBramlet_t::setBdsOffset(endian::u32_t offset)
{
    sendMessage(withField(&hemisphereBdsOffsetMsg_t::offset, offset));
}

void remoteBramlet_t::setPositionPrecision(endian::u32_t precision)
{
    sendMessage(withField(&hemispherePositionPrecisionMsg_t::precision, precision));
}

void remoteBramlet_t::selectLbandSat(double frequency, endian::u32_t baudRate)
{
    hemisphereLbandSatSelectMsg_t m;
    // The flag is set explicitly because this message also serves the automatic choice; frequency
    // and baud rate describe the satellite picked by hand.
    m.automatic = false;
    m.frequency = frequency;
    m.baudRate = baudRate;
    sendMessage(m);
}

void remoteBramlet_t::autoSelectLbandSat()
{
    // Frequency and baud rate are not set by this call.
    sendMessage(withField(&hemisphereLbandSatSelectMsg_t::automatic, true));
}

void remoteBramlet_t::setAltitudeAidingConfig(const hemisphereAltitudeAidingConfig_t& config)
{
    sendMessage(withField(&hemisphereAltitudeAidingConfigMsg_t::config, config));
}

void remoteBramlet_t::setSmartLinkConfig(const hemisphereSmartLinkConfig_t& config)
{
    sendMessage(withField(&hemisphereSmartLinkConfigMsg_t::config, config));
}

// The presets follow the mode asked for, not the one last reported: the
// heading smoothing (52) takes the heading constants, the rate of turn (53)
// the rate-of-turn constants.
void remoteBramlet_t::setDynamicModeConfig(const hemisphereDynamicModeConfig_t& config)
{
    // The mode goes out first and the presets after it, so a vector device gets three messages in
    // a fixed order and other devices get one.
    sendMessage(withField(&hemisphereDynamicModeConfigMsg_t::config, config));
    // The flag comes from the caller's config, not from isVector(). A config taken from the cache
    // already carries this proxy's own answer, because the dispatch row fills it in that way.
    if (!config.isVectorDevice)
        return;
    // The presets go through the public setters, so they are ordinary smoothing messages, and a
    // smoothing value the user set earlier is overridden by each mode change on a vector device.
    setHeadingSmoothing(hemisphereDynamicModeConfig_t::headingPreset(config.mode));
    setRateOfTurnSmoothing(hemisphereDynamicModeConfig_t::rateOfTurnPreset(config.mode));
}

void remoteBramlet_t::resetReceiver(hemisphereResetType_t type)
{
    sendMessage(withField(&hemisphereResetMsg_t::type, type));
}

void remoteBramlet_t::saveReceiverSettings() { sendMessage(hemisphereSaveSettingsMsg_t()); }

} // namespace vorn_common_qt
