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

// Asks for the message of the id; 0 asks for everything.
DEVICE_ONE_FIELD_MSG(hemisphereQueryMsg_t, 1, std::uint8_t, requestedId, = 0);
// The receiver port the device server talks to.
DEVICE_ONE_FIELD_MSG(hemisphereActivePortMsg_t, 2, hemispherePort_t, port, = hemispherePortA);
DEVICE_ONE_FIELD_MSG(hemisphereElevationMaskMsg_t, 3, std::uint8_t, mask, = 0);  // degrees
DEVICE_ONE_FIELD_MSG(hemisphereMaxDiffAgeMsg_t, 4, endian::u32_t, maxAge, = 0);   // seconds

DEVICE_MSG(hemisphereSerialPortConfigMsg_t, 5) { v.f(m.port); v.f(m.baudRate); }
hemispherePort_t port = hemispherePortA;
endian::u32_t baudRate = 0;
};

// The list always travels, also when the selection is automatic.
DEVICE_MSG(hemisphereSbasPrnsMsg_t, 6) { v.list(m.prns, 1, [](auto& w, auto& p) { w.f(p); }); v.f(m.automatic); }
std::vector<endian::u32_t> prns;
bool automatic = true;
};

// true: the restart omniRestart asks for; false: eclipseRestart's.
DEVICE_ONE_FIELD_MSG(hemisphereRebootMsg_t, 7, bool, omni, = false);

DEVICE_MSG(hemisphereDiffSourceTypeMsg_t, 8)
{
    v.f(m.mask);
    if (m.mask & SourceBit) v.f(m.source);
    if (m.mask & TypeBit) v.f(m.type);
}
enum : std::uint8_t { SourceBit = 0x01, TypeBit = 0x02 };
std::uint8_t mask = 0;
hemisphereDiffSource_t source = hemisphereDiffSourceNone;
hemisphereDiffType_t type = hemisphereDiffTypeNone;
};

DEVICE_MSG(hemisphereDiffTypesAvailableMsg_t, 9) { v.list(m.types, 1, [](auto& w, auto& t) { w.f(t); }); }
std::vector<hemisphereDiffType_t> types;
};

DEVICE_MSG(hemisphereDiffTypesEnabledMsg_t, 10) { hemisphere_fields::enabledEntries(v, m.entries); }
using entry_t = hemisphereEnabledEntry_t<hemisphereDiffType_t>;
std::vector<entry_t> entries;
};

DEVICE_MSG(hemisphereDiffConstellationsMsg_t, 11) { hemisphere_fields::enabledEntries(v, m.entries); }
using entry_t = hemisphereEnabledEntry_t<hemisphereDiffConstellation_t>;
std::vector<entry_t> entries;
};

DEVICE_ONE_FIELD_MSG(hemisphereFlashDriveConnectedMsg_t, 12, bool, connected, = false);

DEVICE_MSG(hemisphereFlashDriveOpenFileMsg_t, 13) { v.f(m.fileName); v.f(m.append); }
std::string fileName;
bool append = true;
};

DEVICE_EMPTY_MSG(hemisphereFlashDriveCloseFileMsg_t, 14);
DEVICE_ONE_FIELD_MSG(hemisphereFlashDriveFreeSpaceMsg_t, 15, std::uint64_t, freeSpace, = 0);  // bytes
// A directory listing follows.
DEVICE_EMPTY_MSG(hemisphereFlashDriveDirStartMsg_t, 16);
DEVICE_ONE_FIELD_MSG(hemisphereFlashDriveDirEntryMsg_t, 17, std::string, fileName, );
// A new report of all outputs follows.
DEVICE_EMPTY_MSG(hemisphereOutputStartMsg_t, 18);

// Text outputs of one port: message name and rate.
DEVICE_MSG(hemisphereOutputAsciiMsg_t, 19)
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
hemispherePort_t port = hemispherePortA;
std::vector<entry_t> entries;
};

// Binary outputs of one port: block number and rate.
DEVICE_MSG(hemisphereOutputBinaryMsg_t, 20)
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
hemispherePort_t port = hemispherePortA;
std::vector<entry_t> entries;
};

// Turns every output of the port off.
DEVICE_ONE_FIELD_MSG(hemisphereOutputOffMsg_t, 21, hemispherePort_t, port, = hemispherePortA);
DEVICE_ONE_FIELD_MSG(hemisphereCourseSmoothingMsg_t, 22, double, seconds, = 0);
DEVICE_ONE_FIELD_MSG(hemisphereSpeedSmoothingMsg_t, 23, double, seconds, = 0);
DEVICE_RECORD_MSG(hemisphereReceiverTypeMsg_t, 24, hemisphereReceiverTypeInfo_t, info,
                  hemisphere_fields::receiverTypeInfo);
DEVICE_RECORD_MSG(hemisphereReceiverInfoMsg_t, 25, hemisphereReceiverInfo_t, info, hemisphere_fields::receiverInfo);
DEVICE_ONE_FIELD_MSG(hemisphereBootLoaderVersionMsg_t, 26, endian::u32_t, version, = 0);

// The GPS list travels under bit 0, the GLONASS list under bit 1.
DEVICE_MSG(hemispherePrnsExcludedMsg_t, 27)
{
    v.f(m.mask);
    if (m.mask & GpsBit) v.list(m.gpsPrns, 1, [](auto& w, auto& p) { w.f(p); });
    if (m.mask & GlonassBit) v.list(m.glonassPrns, 1, [](auto& w, auto& p) { w.f(p); });
}
enum : std::uint8_t { GpsBit = 0x01, GlonassBit = 0x02 };
std::uint8_t mask = 0;
std::vector<std::uint8_t> gpsPrns;
std::vector<std::uint8_t> glonassPrns;
};

// The position travels only when the current position is not used.
DEVICE_MSG(hemisphereRtkRefPositionMsg_t, 29)
{
    v.f(m.useCurrent);
    if (!m.useCurrent) hemisphere_fields::rtkPosition(v, m.position);
}
bool useCurrent = false;
hemisphereRtkPosition_t position;
};

DEVICE_ONE_FIELD_MSG(hemisphereRtkBaseStationIdMsg_t, 35, endian::u32_t, stationId, = 0);
DEVICE_ONE_FIELD_MSG(hemisphereAntennaNameMsg_t, 36, std::string, name, );

DEVICE_MSG(hemisphereRtcm3MsgsEnabledMsg_t, 37) { hemisphere_fields::enabledEntries(v, m.entries); }
using entry_t = hemisphereEnabledEntry_t<hemisphereRtcm3MsgType_t>;
std::vector<entry_t> entries;
};

DEVICE_EMPTY_MSG(hemisphereForceHeadingSearchMsg_t, 55);
DEVICE_EMPTY_MSG(hemisphereForceTiltCalibrationMsg_t, 56);
DEVICE_RECORD_MSG(hemisphereRaimSettingsMsg_t, 57, hemisphereRaimSettings_t, settings, hemisphere_fields::raimSettings);
DEVICE_ONE_FIELD_MSG(hemisphereModelNameMsg_t, 58, std::string, name, );
DEVICE_ONE_FIELD_MSG(hemisphereMenuVersionMsg_t, 59, std::string, version, );
DEVICE_ONE_FIELD_MSG(hemisphereBdsOffsetMsg_t, 77, endian::u32_t, offset, = 0);
DEVICE_ONE_FIELD_MSG(hemispherePositionPrecisionMsg_t, 79, endian::u32_t, precision, = 0);
DEVICE_RECORD_MSG(hemisphereLbandSelectedSatMsg_t, 80, hemisphereLbandSelectedSatInfo_t, info,
                  hemisphere_fields::lbandSelectedSatInfo);
// One satellite of a list.
DEVICE_RECORD_MSG(hemisphereLbandSatInfoMsg_t, 81, hemisphereLbandSatInfo_t, info, hemisphere_fields::lbandSatInfo);
// A new satellite list follows.
DEVICE_EMPTY_MSG(hemisphereLbandSatInfoStartMsg_t, 82);

// Frequency (MHz) and baud rate travel only when the selection is manual.
DEVICE_MSG(hemisphereLbandSatSelectMsg_t, 83)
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
DEVICE_ONE_FIELD_MSG(hemisphereResetMsg_t, 87, hemisphereResetType_t, type, = hemisphereResetPlain);
DEVICE_EMPTY_MSG(hemisphereSaveSettingsMsg_t, 88);

DEVICE_RECORD_MSG(hemisphereRtkFixProgressMsg_t, 89, hemisphereRtkFixProgress_t, progress,
                  hemisphere_fields::rtkFixProgress);
DEVICE_RECORD_MSG(hemisphereRtkStatsMsg_t, 90, hemisphereRtkStats_t, stats, hemisphere_fields::rtkStats);

DEVICE_MSG(hemisphereLbandStatsMsg_t, 93) { hemisphere_fields::lbandStats(v, m.stats); v.f(m.timestamp); }
hemisphereLbandStats_t stats;
double timestamp = 0;
};

DEVICE_RECORD_MSG(hemisphereExtNavInfoMsg_t, 94, hemisphereExtNavInfo_t, info, hemisphere_fields::extNavInfo);
DEVICE_RECORD_MSG(hemisphereAltitudeAidingConfigMsg_t, 95, hemisphereAltitudeAidingConfig_t, config,
                  hemisphere_fields::altitudeAidingConfig);
DEVICE_RECORD_MSG(hemisphereSmartLinkConfigMsg_t, 96, hemisphereSmartLinkConfig_t, config,
                  hemisphere_fields::smartLinkConfig);
DEVICE_RECORD_MSG(hemisphereDynamicModeConfigMsg_t, 103, hemisphereDynamicModeConfig_t, config,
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

using hemisphereCalcAntennaSepMsg_t = hemisphereFamilyMsg_t<38, hemisphereAntennaSepMsg_t>;
using hemisphereManualAntennaSepMsg_t = hemisphereFamilyMsg_t<39, hemisphereAntennaSepMsg_t>;
using hemisphereHeadingBiasMsg_t = hemisphereFamilyMsg_t<50, hemisphereAngleBiasMsg_t>;
using hemispherePitchRollBiasMsg_t = hemisphereFamilyMsg_t<51, hemisphereAngleBiasMsg_t>;
using hemisphereHeadingSmoothingMsg_t = hemisphereFamilyMsg_t<52, hemisphereSmoothingMsg_t>;
using hemisphereRateOfTurnSmoothingMsg_t = hemisphereFamilyMsg_t<53, hemisphereSmoothingMsg_t>;
using hemispherePitchSmoothingMsg_t = hemisphereFamilyMsg_t<54, hemisphereSmoothingMsg_t>;

using hemisphereAntennaSepExactModeMsg_t = hemisphereFamilyMsg_t<40, hemisphereFlagMsg_t>;
using hemisphereGyroAidingModeMsg_t = hemisphereFamilyMsg_t<42, hemisphereFlagMsg_t>;
using hemisphereHighMultipathModeMsg_t = hemisphereFamilyMsg_t<43, hemisphereFlagMsg_t>;
using hemisphereMovingBaseModeMsg_t = hemisphereFamilyMsg_t<45, hemisphereFlagMsg_t>;
using hemisphereNegativeTiltModeMsg_t = hemisphereFamilyMsg_t<46, hemisphereFlagMsg_t>;
using hemisphereTiltAidingModeMsg_t = hemisphereFamilyMsg_t<47, hemisphereFlagMsg_t>;
using hemisphereRollModeMsg_t = hemisphereFamilyMsg_t<48, hemisphereFlagMsg_t>;
using hemisphereHeadingPrefixMsg_t = hemisphereFamilyMsg_t<49, hemisphereFlagMsg_t>;
using hemisphereBaseModeMsg_t = hemisphereFamilyMsg_t<60, hemisphereFlagMsg_t>;
using hemisphereBeidouOffModeMsg_t = hemisphereFamilyMsg_t<61, hemisphereFlagMsg_t>;
using hemisphereCmrPlusModeMsg_t = hemisphereFamilyMsg_t<62, hemisphereFlagMsg_t>;
using hemisphereFixedBaseModeMsg_t = hemisphereFamilyMsg_t<63, hemisphereFlagMsg_t>;
using hemisphereForestModeMsg_t = hemisphereFamilyMsg_t<64, hemisphereFlagMsg_t>;
using hemisphereGlonassOffModeMsg_t = hemisphereFamilyMsg_t<65, hemisphereFlagMsg_t>;
using hemisphereGlonassRtcm3ModeMsg_t = hemisphereFamilyMsg_t<66, hemisphereFlagMsg_t>;
using hemisphereGpsOffModeMsg_t = hemisphereFamilyMsg_t<67, hemisphereFlagMsg_t>;
using hemisphereL1OnlyModeMsg_t = hemisphereFamilyMsg_t<69, hemisphereFlagMsg_t>;
using hemisphereNmeaNullFieldsModeMsg_t = hemisphereFamilyMsg_t<70, hemisphereFlagMsg_t>;
using hemisphereNmeaUpdateTimeModeMsg_t = hemisphereFamilyMsg_t<71, hemisphereFlagMsg_t>;
using hemisphereSbasRangingModeMsg_t = hemisphereFamilyMsg_t<72, hemisphereFlagMsg_t>;
using hemisphereSbasRangingNoRtkModeMsg_t = hemisphereFamilyMsg_t<73, hemisphereFlagMsg_t>;
using hemisphereSureTrackModeMsg_t = hemisphereFamilyMsg_t<74, hemisphereFlagMsg_t>;
using hemisphereTunnelModeMsg_t = hemisphereFamilyMsg_t<75, hemisphereFlagMsg_t>;
using hemisphereUncorrectedSatsModeMsg_t = hemisphereFamilyMsg_t<76, hemisphereFlagMsg_t>;
using hemisphereGgaAllGnssMsg_t = hemisphereFamilyMsg_t<78, hemisphereFlagMsg_t>;
using hemisphereSignalGalileoMsg_t = hemisphereFamilyMsg_t<100, hemisphereFlagMsg_t>;

// The library compiles every walked message's codec once
// (hemisphereMessageCodecs.cpp); code built with HEMI_CODECS_LINKED links
// those instead of compiling its own.
#ifdef HEMI_CODECS_LINKED
HEMISPHERE_WALKED_MESSAGES(VORN_PROXY_EXTERN_CODEC)
#endif

} // namespace vorn_common_qt

#endif
