#ifndef VORN_MESSAGE_HEMISPHERE_MESSAGES_H
#define VORN_MESSAGE_HEMISPHERE_MESSAGES_H

// The application end of the Hemisphere device messages: one class per id,
// each holding its fields as public members and describing them once, in
// wire order (wireWalk.h of vorn-proxy-common). The driver end of the same
// set is hemisphere_uimsg; both write and read the same bytes for every id
// here. Lists travel as a one-byte count and the elements.

#include "vorn-message-hemisphere/hemisphereExport.h"
#include "vorn-message-hemisphere/hemisphereMessageList.h"
#include "vorn-message-hemisphere/hemisphereRecordFields.h"
#include "vorn-message-hemisphere/hemisphereTypes.h"

#include "vorn-proxy-common/deviceMessage.h"

#include "hemisphere_family/device_messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn_common_qt {

// An entry of the lists of items switched on or off.
template <typename E>
struct hemisphereEnabledEntry_t {
    E type{};
    bool enabled = false;
};

namespace hemisphere_fields {
template <class V, class R>
void enabledEntries(V& v, R& entries)
{
    v.list(entries, 1, [](auto& w, auto& e) {
        w.f(e.type);
        w.f(e.enabled);
    });
}
} // namespace hemisphere_fields

// Each message names its identifier by its name in the family's list.
#define HEMI_ID(id) ::hemisphere_family::device_msg::id

// Asks for the message of the id; 0 asks for everything.
DEVICE_ONE_FIELD_MSG(hemisphereQueryMsg_t, HEMI_ID(MSG_QUERY), std::uint8_t, requestedId, = 0);
// The receiver port the device server talks to.
DEVICE_ONE_FIELD_MSG(hemisphereActivePortMsg_t, HEMI_ID(MSG_ACTIVE_PORT), hemispherePort_t, port, = hemisphere_family::PORT_A);
DEVICE_ONE_FIELD_MSG(hemisphereElevationMaskMsg_t, HEMI_ID(MSG_ELEVATION_MASK), std::uint8_t, mask, = 0);  // degrees
DEVICE_ONE_FIELD_MSG(hemisphereMaxDiffAgeMsg_t, HEMI_ID(MSG_MAX_DIFF_AGE), endian::u32_t, maxAge, = 0);   // seconds

DEVICE_MSG(hemisphereSerialPortConfigMsg_t, HEMI_ID(MSG_SERIAL_PORT_CONFIG)) { v.f(m.port); v.f(m.baudRate); }
hemispherePort_t port = hemisphere_family::PORT_A;
endian::u32_t baudRate = 0;
};

// The list always travels, also when the selection is automatic.
DEVICE_MSG(hemisphereSbasPrnsMsg_t, HEMI_ID(MSG_SBAS_PRNS)) { v.list(m.prns, 1, [](auto& w, auto& p) { w.f(p); }); v.f(m.automatic); }
std::vector<endian::u32_t> prns;
bool automatic = true;
};

// true: the restart omniRestart asks for; false: eclipseRestart's.
DEVICE_ONE_FIELD_MSG(hemisphereRebootMsg_t, HEMI_ID(MSG_REBOOT), bool, omni, = false);

DEVICE_MSG(hemisphereDiffSourceTypeMsg_t, HEMI_ID(MSG_DIFF_SOURCE_TYPE))
{
    v.f(m.mask);
    if (m.mask & bits::SOURCE) v.f(m.source);
    if (m.mask & bits::TYPE) v.f(m.type);
}
using bits = hemisphere_family::diff_source_type_bits;
std::uint8_t mask = 0;
hemisphereDiffSource_t source = hemisphere_family::DIFF_SRC_NONE;
hemisphereDiffType_t type = hemisphere_family::DIFF_TYPE_NONE;
};

DEVICE_MSG(hemisphereDiffTypesAvailableMsg_t, HEMI_ID(MSG_DIFF_TYPES_AVAILABLE)) { v.list(m.types, 1, [](auto& w, auto& t) { w.f(t); }); }
std::vector<hemisphereDiffType_t> types;
};

DEVICE_MSG(hemisphereDiffTypesEnabledMsg_t, HEMI_ID(MSG_DIFF_TYPES_ENABLED)) { hemisphere_fields::enabledEntries(v, m.entries); }
using entry_t = hemisphereEnabledEntry_t<hemisphereDiffType_t>;
std::vector<entry_t> entries;
};

DEVICE_MSG(hemisphereDiffConstellationsMsg_t, HEMI_ID(MSG_DIFF_CONSTELLATIONS)) { hemisphere_fields::enabledEntries(v, m.entries); }
using entry_t = hemisphereEnabledEntry_t<hemisphereDiffConstellation_t>;
std::vector<entry_t> entries;
};

DEVICE_ONE_FIELD_MSG(hemisphereFlashDriveConnectedMsg_t, HEMI_ID(MSG_FLASH_DRIVE_CONNECTED), bool, connected, = false);

DEVICE_MSG(hemisphereFlashDriveOpenFileMsg_t, HEMI_ID(MSG_FLASH_DRIVE_OPEN_FILE)) { v.f(m.fileName); v.f(m.append); }
std::string fileName;
bool append = true;
};

DEVICE_EMPTY_MSG(hemisphereFlashDriveCloseFileMsg_t, HEMI_ID(MSG_FLASH_DRIVE_CLOSE_FILE));
DEVICE_ONE_FIELD_MSG(hemisphereFlashDriveFreeSpaceMsg_t, HEMI_ID(MSG_FLASH_DRIVE_FREE_SPACE), std::uint64_t, freeSpace, = 0);  // bytes
// A directory listing follows.
DEVICE_EMPTY_MSG(hemisphereFlashDriveDirStartMsg_t, HEMI_ID(MSG_FLASH_DRIVE_DIR_START));
DEVICE_ONE_FIELD_MSG(hemisphereFlashDriveDirEntryMsg_t, HEMI_ID(MSG_FLASH_DRIVE_DIR_ENTRY), std::string, fileName, );
// A new report of all outputs follows.
DEVICE_EMPTY_MSG(hemisphereOutputStartMsg_t, HEMI_ID(MSG_OUTPUT_START));

// Text outputs of one port: message name and rate.
DEVICE_MSG(hemisphereOutputAsciiMsg_t, HEMI_ID(MSG_OUTPUT_ASCII))
{
    v.f(m.port);
    v.list(m.entries, 1, [](auto& w, auto& e) {
        w.f(e.name);
        w.f(e.rate);
    });
}
struct entry_t {
    std::string name;
    double rate = 0;
};
hemispherePort_t port = hemisphere_family::PORT_A;
std::vector<entry_t> entries;
};

// Binary outputs of one port: block number and rate.
DEVICE_MSG(hemisphereOutputBinaryMsg_t, HEMI_ID(MSG_OUTPUT_BINARY))
{
    v.f(m.port);
    v.list(m.entries, 1, [](auto& w, auto& e) {
        w.f(e.blockId);
        w.f(e.rate);
    });
}
struct entry_t {
    std::uint16_t blockId = 0;
    double rate = 0;
};
hemispherePort_t port = hemisphere_family::PORT_A;
std::vector<entry_t> entries;
};

// Turns every output of the port off.
DEVICE_ONE_FIELD_MSG(hemisphereOutputOffMsg_t, HEMI_ID(MSG_OUTPUT_OFF), hemispherePort_t, port, = hemisphere_family::PORT_A);
DEVICE_ONE_FIELD_MSG(hemisphereCourseSmoothingMsg_t, HEMI_ID(MSG_COURSE_SMOOTHING), double, seconds, = 0);
DEVICE_ONE_FIELD_MSG(hemisphereSpeedSmoothingMsg_t, HEMI_ID(MSG_SPEED_SMOOTHING), double, seconds, = 0);
DEVICE_RECORD_MSG(hemisphereReceiverTypeMsg_t, HEMI_ID(MSG_RECEIVER_TYPE), hemisphereReceiverTypeInfo_t, info,
                  hemisphere_fields::receiverTypeInfo);
DEVICE_RECORD_MSG(hemisphereReceiverInfoMsg_t, HEMI_ID(MSG_RECEIVER_INFO), hemisphereReceiverInfo_t, info, hemisphere_fields::receiverInfo);
DEVICE_ONE_FIELD_MSG(hemisphereBootLoaderVersionMsg_t, HEMI_ID(MSG_BOOT_LOADER_VERSION), endian::u32_t, version, = 0);

// The GPS list travels under bit 0, the GLONASS list under bit 1.
DEVICE_MSG(hemispherePrnsExcludedMsg_t, HEMI_ID(MSG_PRNS_EXCLUDED))
{
    v.f(m.mask);
    if (m.mask & bits::GPS) v.list(m.gpsPrns, 1, [](auto& w, auto& p) { w.f(p); });
    if (m.mask & bits::GLONASS) v.list(m.glonassPrns, 1, [](auto& w, auto& p) { w.f(p); });
}
using bits = hemisphere_family::prns_excluded_bits;
std::uint8_t mask = 0;
std::vector<std::uint8_t> gpsPrns;
std::vector<std::uint8_t> glonassPrns;
};

// The position travels only when the current position is not used.
DEVICE_MSG(hemisphereRtkRefPositionMsg_t, HEMI_ID(MSG_RTK_REF_POSITION))
{
    v.f(m.useCurrent);
    if (!m.useCurrent) hemisphere_fields::rtkPosition(v, m.position);
}
bool useCurrent = false;
hemisphereRtkPosition_t position;
};

DEVICE_ONE_FIELD_MSG(hemisphereRtkBaseStationIdMsg_t, HEMI_ID(MSG_RTK_BASE_STATION_ID), endian::u32_t, stationId, = 0);
DEVICE_ONE_FIELD_MSG(hemisphereAntennaNameMsg_t, HEMI_ID(MSG_ANTENNA_NAME), std::string, name, );

DEVICE_MSG(hemisphereRtcm3MsgsEnabledMsg_t, HEMI_ID(MSG_RTCM3_MSGS_ENABLED)) { hemisphere_fields::enabledEntries(v, m.entries); }
using entry_t = hemisphereEnabledEntry_t<hemisphereRtcm3MsgType_t>;
std::vector<entry_t> entries;
};

DEVICE_EMPTY_MSG(hemisphereForceHeadingSearchMsg_t, HEMI_ID(MSG_FORCE_HEADING_SEARCH));
DEVICE_EMPTY_MSG(hemisphereForceTiltCalibrationMsg_t, HEMI_ID(MSG_FORCE_TILT_CALIBRATION));
DEVICE_RECORD_MSG(hemisphereRaimSettingsMsg_t, HEMI_ID(MSG_RAIM_SETTINGS), hemisphereRaimSettings_t, settings, hemisphere_fields::raimSettings);
DEVICE_ONE_FIELD_MSG(hemisphereModelNameMsg_t, HEMI_ID(MSG_MODEL_NAME), std::string, name, );
DEVICE_ONE_FIELD_MSG(hemisphereMenuVersionMsg_t, HEMI_ID(MSG_MENU_VERSION), std::string, version, );
DEVICE_ONE_FIELD_MSG(hemisphereBdsOffsetMsg_t, HEMI_ID(MSG_BDS_OFFSET), endian::u32_t, offset, = 0);
DEVICE_ONE_FIELD_MSG(hemispherePositionPrecisionMsg_t, HEMI_ID(MSG_POSITION_PRECISION), endian::u32_t, precision, = 0);
DEVICE_RECORD_MSG(hemisphereLbandSelectedSatMsg_t, HEMI_ID(MSG_LBAND_SELECTED_SAT), hemisphereLbandSelectedSatInfo_t, info,
                  hemisphere_fields::lbandSelectedSatInfo);
// One satellite of a list.
DEVICE_RECORD_MSG(hemisphereLbandSatInfoMsg_t, HEMI_ID(MSG_LBAND_SAT_INFO), hemisphereLbandSatInfo_t, info, hemisphere_fields::lbandSatInfo);
// A new satellite list follows.
DEVICE_EMPTY_MSG(hemisphereLbandSatInfoStartMsg_t, HEMI_ID(MSG_LBAND_SAT_INFO_START));

// Frequency (MHz) and baud rate travel only when the selection is manual.
DEVICE_MSG(hemisphereLbandSatSelectMsg_t, HEMI_ID(MSG_LBAND_SAT_SELECT))
{
    v.f(m.automatic);
    if (!m.automatic) {
        v.f(m.frequency);
        v.f(m.baudRate);
    }
}
bool automatic = false;
double frequency = 0;
endian::u32_t baudRate = 0;
};

// Resets the receiver; saves its settings in its own memory.
DEVICE_ONE_FIELD_MSG(hemisphereResetMsg_t, HEMI_ID(MSG_RESET), hemisphereResetType_t, type, = hemisphere_family::RESET_PLAIN);
DEVICE_EMPTY_MSG(hemisphereSaveSettingsMsg_t, HEMI_ID(MSG_SAVE_SETTINGS));

DEVICE_RECORD_MSG(hemisphereRtkFixProgressMsg_t, HEMI_ID(MSG_RTK_FIX_PROGRESS), hemisphereRtkFixProgress_t, progress,
                  hemisphere_fields::rtkFixProgress);
DEVICE_RECORD_MSG(hemisphereRtkStatsMsg_t, HEMI_ID(MSG_RTK_STATS), hemisphereRtkStats_t, stats, hemisphere_fields::rtkStats);

DEVICE_MSG(hemisphereLbandStatsMsg_t, HEMI_ID(MSG_LBAND_STATS)) { hemisphere_fields::lbandStats(v, m.stats); v.f(m.timestamp); }
hemisphereLbandStats_t stats;
double timestamp = 0;
};

DEVICE_RECORD_MSG(hemisphereExtNavInfoMsg_t, HEMI_ID(MSG_EXT_NAV_INFO), hemisphereExtNavInfo_t, info, hemisphere_fields::extNavInfo);
DEVICE_RECORD_MSG(hemisphereAltitudeAidingConfigMsg_t, HEMI_ID(MSG_ALTITUDE_AIDING_CONFIG), hemisphereAltitudeAidingConfig_t, config,
                  hemisphere_fields::altitudeAidingConfig);
DEVICE_RECORD_MSG(hemisphereSmartLinkConfigMsg_t, HEMI_ID(MSG_SMART_LINK_CONFIG), hemisphereSmartLinkConfig_t, config,
                  hemisphere_fields::smartLinkConfig);
DEVICE_RECORD_MSG(hemisphereDynamicModeConfigMsg_t, HEMI_ID(MSG_DYNAMIC_MODE_CONFIG), hemisphereDynamicModeConfig_t, config,
                  hemisphere_fields::dynamicModeConfig);

// ---- One-value families ----------------------------------------------------
// Several ids share one coding; the base takes the id at construction, so
// an end that knows only the base builds it with the id it received.
#define HEMI_ONE_VALUE_BASE(cls, T)                                                                \
    class HEMI_EXPORT cls : public msg_t {                                                         \
    public:                                                                                        \
        explicit cls(std::uint32_t id);                                                            \
        cls(std::uint32_t id, msgDecoder_t& d);                                                    \
        template <class V, class M>                                                                \
        static void fields(V& v, M& m)                                                             \
        {                                                                                          \
            v.f(m.value);                                                                          \
        }                                                                                          \
        T value{};                                                                                 \
                                                                                                   \
    protected:                                                                                     \
        void encodeContents(msgEncoder_t& e) const override;                                       \
        void decodeContents(msgDecoder_t& d) override;                                             \
    };

// A mode or feature is on.
HEMI_ONE_VALUE_BASE(hemisphereFlagMsg_t, bool)
// A bias angle.
HEMI_ONE_VALUE_BASE(hemisphereAngleBiasMsg_t, double)
// A smoothing interval, seconds.
HEMI_ONE_VALUE_BASE(hemisphereSmoothingMsg_t, double)
// An antenna separation, metres.
HEMI_ONE_VALUE_BASE(hemisphereAntennaSepMsg_t, double)
#undef HEMI_ONE_VALUE_BASE

// A member of a one-value family: the base with its fixed id.
template <std::uint32_t Id, class Base>
class hemisphereFamilyMsg_t : public Base {
public:
    static constexpr std::uint32_t messageId = Id;
    hemisphereFamilyMsg_t() : Base(Id) {}
    explicit hemisphereFamilyMsg_t(msgDecoder_t& d) : Base(Id, d) {}
};

using hemisphereCalcAntennaSepMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_CALC_ANTENNA_SEP), hemisphereAntennaSepMsg_t>;
using hemisphereManualAntennaSepMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_MANUAL_ANTENNA_SEP), hemisphereAntennaSepMsg_t>;
using hemisphereHeadingBiasMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_HEADING_BIAS), hemisphereAngleBiasMsg_t>;
using hemispherePitchRollBiasMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_PITCH_ROLL_BIAS), hemisphereAngleBiasMsg_t>;
using hemisphereHeadingSmoothingMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_HEADING_SMOOTHING), hemisphereSmoothingMsg_t>;
using hemisphereRateOfTurnSmoothingMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_RATE_OF_TURN_SMOOTHING), hemisphereSmoothingMsg_t>;
using hemispherePitchSmoothingMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_PITCH_SMOOTHING), hemisphereSmoothingMsg_t>;

using hemisphereAntennaSepExactModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_ANTENNA_SEP_EXACT_MODE), hemisphereFlagMsg_t>;
using hemisphereGyroAidingModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_GYRO_AIDING_MODE), hemisphereFlagMsg_t>;
using hemisphereHighMultipathModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_HIGH_MULTIPATH_MODE), hemisphereFlagMsg_t>;
using hemisphereMovingBaseModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_MOVING_BASE_MODE), hemisphereFlagMsg_t>;
using hemisphereNegativeTiltModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_NEGATIVE_TILT_MODE), hemisphereFlagMsg_t>;
using hemisphereTiltAidingModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_TILT_AIDING_MODE), hemisphereFlagMsg_t>;
using hemisphereRollModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_ROLL_MODE), hemisphereFlagMsg_t>;
using hemisphereHeadingPrefixMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_HEADING_PREFIX), hemisphereFlagMsg_t>;
using hemisphereBaseModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_BASE_MODE), hemisphereFlagMsg_t>;
using hemisphereBeidouOffModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_BEIDOU_OFF_MODE), hemisphereFlagMsg_t>;
using hemisphereCmrPlusModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_CMR_PLUS_MODE), hemisphereFlagMsg_t>;
using hemisphereFixedBaseModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_FIXED_BASE_MODE), hemisphereFlagMsg_t>;
using hemisphereForestModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_FOREST_MODE), hemisphereFlagMsg_t>;
using hemisphereGlonassOffModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_GLONASS_OFF_MODE), hemisphereFlagMsg_t>;
using hemisphereGlonassRtcm3ModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_GLONASS_RTCM3_MODE), hemisphereFlagMsg_t>;
using hemisphereGpsOffModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_GPS_OFF_MODE), hemisphereFlagMsg_t>;
using hemisphereL1OnlyModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_L1_ONLY_MODE), hemisphereFlagMsg_t>;
using hemisphereNmeaNullFieldsModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_NMEA_NULL_FIELDS_MODE), hemisphereFlagMsg_t>;
using hemisphereNmeaUpdateTimeModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_NMEA_UPDATE_TIME_MODE), hemisphereFlagMsg_t>;
using hemisphereSbasRangingModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_SBAS_RANGING_MODE), hemisphereFlagMsg_t>;
using hemisphereSbasRangingNoRtkModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_SBAS_RANGING_NO_RTK_MODE), hemisphereFlagMsg_t>;
using hemisphereSureTrackModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_SURE_TRACK_MODE), hemisphereFlagMsg_t>;
using hemisphereTunnelModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_TUNNEL_MODE), hemisphereFlagMsg_t>;
using hemisphereUncorrectedSatsModeMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_UNCORRECTED_SATS_MODE), hemisphereFlagMsg_t>;
using hemisphereGgaAllGnssMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_GGA_ALL_GNSS), hemisphereFlagMsg_t>;
using hemisphereSignalGalileoMsg_t = hemisphereFamilyMsg_t<HEMI_ID(MSG_SIGNAL_GALILEO), hemisphereFlagMsg_t>;

#undef HEMI_ID

// The library compiles every walked message's codec once
// (hemisphereMessageCodecs.cpp); code built with HEMI_CODECS_LINKED links
// those instead of compiling its own.
#ifdef HEMI_CODECS_LINKED
HEMISPHERE_WALKED_MESSAGES(VORN_PROXY_EXTERN_CODEC)
#endif

} // namespace vorn_common_qt

#endif
