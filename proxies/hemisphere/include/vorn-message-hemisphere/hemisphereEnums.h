#ifndef VORN_MESSAGE_HEMISPHERE_ENUMS_H
#define VORN_MESSAGE_HEMISPHERE_ENUMS_H

// The enumerations of the Hemisphere device messages on the application
// side, their display names and the port-name constants. Every enumeration
// travels as one byte (the one-byte coder of vorn-common-qt/msg.h); a value
// is sent and kept as it is, whether or not it has a name.

#include "vorn-message-hemisphere/hemisphereExport.h"

#include <QString>

#include <cstdint>
#include <string>

namespace vorn_common_qt {

// A port of the receiver.
enum hemispherePort_t : std::uint8_t {
    hemispherePortA = 0,
    hemispherePortB = 1,
    hemispherePortC = 2,
    hemispherePortD = 3,
    hemispherePortU = 4,
    hemispherePortFlashDrive = 5,
};

enum hemisphereAltitudeAidingMode_t : std::uint8_t {
    hemisphereAltitudeAidingNever = 0,
    hemisphereAltitudeAidingPdop = 1,
    hemisphereAltitudeAidingSatCount = 2,
    hemisphereAltitudeAidingEllipsoidal = 3,
    hemisphereAltitudeAidingGeoidal = 4,
};

// Constellations of the differential output.
enum hemisphereDiffConstellation_t : std::uint8_t {
    hemisphereDiffConstellationGps = 0,
    hemisphereDiffConstellationGlonass = 1,
    hemisphereDiffConstellationBeidou = 2,
};

// Where the receiver takes its differential corrections from;
// hemisphereDiffSourceUnknown is what an unknown name reads as.
enum hemisphereDiffSource_t : std::uint8_t {
    hemisphereDiffSourceNone = 0,
    hemisphereDiffSourceThisPort = 1,
    hemisphereDiffSourceOtherPort = 2,
    hemisphereDiffSourceBeacon = 3,
    hemisphereDiffSourceEdif = 4,
    hemisphereDiffSourceLband = 5,
    hemisphereDiffSourcePortA = 6,
    hemisphereDiffSourcePortB = 7,
    hemisphereDiffSourcePortC = 8,
    hemisphereDiffSourcePortD = 9,
    hemisphereDiffSourcePortU = 10,
    hemisphereDiffSourceRtk = 11,
    hemisphereDiffSourceSbas = 12,
    hemisphereDiffSourceUnknown = 13,
};

// The kind of differential corrections. 2 is the receiver's automatic
// choice; it has no display name here.
enum hemisphereDiffType_t : std::uint8_t {
    hemisphereDiffTypeNone = 0,
    hemisphereDiffTypeAtlas = 1,
    hemisphereDiffTypeAuto = 2,
    hemisphereDiffTypeBeidou = 3,
    hemisphereDiffTypeCmr = 4,
    hemisphereDiffTypeDfx = 5,
    hemisphereDiffTypeEdif = 6,
    hemisphereDiffTypeRox = 7,
    hemisphereDiffTypeRtcm2 = 8,
    hemisphereDiffTypeRtcm2_3 = 9,
    hemisphereDiffTypeRtcm3 = 10,
    hemisphereDiffTypeSbas = 11,
    hemisphereDiffTypeUnused = 12,
};

enum hemisphereDynamicMode_t : std::uint8_t {
    hemisphereDynamicModeDp = 0,
    hemisphereDynamicModeSurvey = 1,
    hemisphereDynamicModeTransit = 2,
    hemisphereDynamicModeHigh = 3,
};

// The receiver's GPS engine; hemisphereGpsEngineNone for a type code the
// driver does not know.
enum hemisphereGpsEngine_t : std::uint8_t {
    hemisphereGpsEngineEclipse = 0,
    hemisphereGpsEngineEclipseII = 1,
    hemisphereGpsEngineMiniEclipse = 2,
    hemisphereGpsEngineCrescent = 3,
    hemisphereGpsEngineCrescentVector = 4,
    hemisphereGpsEngineEclipseVector = 5,
    hemisphereGpsEngineNone = 6,
};

enum hemisphereReceiverMode_t : std::uint8_t {
    hemisphereReceiverModeSbasRtkBase = 0,
    hemisphereReceiverModeLband = 1,
    hemisphereReceiverModeRtkRover = 2,
    hemisphereReceiverModeEdif = 3,
    hemisphereReceiverModeSbasRtk = 4,
    hemisphereReceiverModeBase = 5,
    hemisphereReceiverModeSbas = 6,
    hemisphereReceiverModeRover = 7,
    hemisphereReceiverModeNone = 8,
};

// RTCM 3 messages that a base can send.
enum hemisphereRtcm3MsgType_t : std::uint8_t {
    hemisphereRtcm3_1004 = 0,
    hemisphereRtcm3_1005 = 1,
    hemisphereRtcm3_1006 = 2,
    hemisphereRtcm3_1007 = 3,
    hemisphereRtcm3_1008 = 4,
    hemisphereRtcm3_1012 = 5,
    hemisphereRtcm3_1033 = 6,
    hemisphereRtcm3Msm2 = 7,
    hemisphereRtcm3Msm3 = 8,
    hemisphereRtcm3Msm4 = 9,
};

enum hemisphereRtkFixMode_t : std::uint8_t {
    hemisphereRtkFixNone = 0,
    hemisphereRtkFixAutonomous = 1,
    hemisphereRtkFixDifferential = 2,
    hemisphereRtkFixFloat = 3,
    hemisphereRtkFixFixed = 4,
};

enum hemisphereSignalQuality_t : std::uint8_t {
    hemisphereSignalQualityA = 0,
    hemisphereSignalQualityB = 1,
    hemisphereSignalQualityC = 2,
    hemisphereSignalQualityD = 3,
};

// Signal bands of the RTK statistics.
enum hemisphereSignalType_t : std::uint8_t {
    hemisphereSignalL1 = 0,
    hemisphereSignalL2 = 1,
    hemisphereSignalL5 = 2,
    hemisphereSignalG1 = 3,
    hemisphereSignalG2 = 4,
    hemisphereSignalB1 = 5,
    hemisphereSignalB2 = 6,
    hemisphereSignalB3 = 7,
    hemisphereSignalE5a = 8,
    hemisphereSignalE5b = 9,
    hemisphereSignalE5ab = 10,
    hemisphereSignalE6 = 11,
};

// What a reset of the receiver clears: the plain reset, the reset of all
// settings, the reset into the boot loader. No display names.
enum hemisphereResetType_t : std::uint8_t {
    hemisphereResetPlain = 0,
    hemisphereResetAll = 1,
    hemisphereResetBoot = 2,
};

// The Hemisphere receiver models, as the device GUIs are given them; only
// hemisphereTypeVector gets the heading configuration page.
enum hemisphereType_t : int {
    hemisphereTypeEclipse = 0,
    hemisphereTypeVector = 1,
    hemisphereTypeV500 = 2,
    hemisphereTypeR623 = 3,
    hemisphereTypeUnknown = -1,
};

// The model of a device type word ("hemisphereVector", ...);
// hemisphereTypeUnknown for any other word.
HEMI_EXPORT hemisphereType_t hemisphereTypeOfWord(const std::string& typeWord);

// The port names, set when the library is loaded.
extern HEMI_EXPORT const QString HEMISPHERE_PORT_NAME_A, HEMISPHERE_PORT_NAME_B, HEMISPHERE_PORT_NAME_C,
    HEMISPHERE_PORT_NAME_D, HEMISPHERE_PORT_NAME_U, HEMISPHERE_PORT_NAME_FLASH_DRIVE;

// A copy of the port's name; UnknownString for a value past the flash drive.
HEMI_EXPORT QString hemispherePortName(hemispherePort_t port);

// Display names: the name of the value, UnknownString for a value without
// one, NoneString for the "none" values of the source, type and fix mode.
HEMI_EXPORT const QString& toString(hemisphereAltitudeAidingMode_t v);
HEMI_EXPORT const QString& toString(hemisphereDiffConstellation_t v);
HEMI_EXPORT const QString& toString(hemisphereDiffSource_t v);
HEMI_EXPORT const QString& toString(hemisphereDiffType_t v);
HEMI_EXPORT const QString& toString(hemisphereDynamicMode_t v);
HEMI_EXPORT const QString& toString(hemisphereGpsEngine_t v);
HEMI_EXPORT const QString& toString(hemisphereReceiverMode_t v);
HEMI_EXPORT const QString& toString(hemisphereRtcm3MsgType_t v);
HEMI_EXPORT const QString& toString(hemisphereRtkFixMode_t v);
HEMI_EXPORT const QString& toString(hemisphereSignalQuality_t v);
HEMI_EXPORT const QString& toString(hemisphereSignalType_t v);

// The source whose name is exactly the text (case and spaces count);
// hemisphereDiffSourceUnknown when none is.
HEMI_EXPORT hemisphereDiffSource_t diffSourceFromString(const QString& text);

} // namespace vorn_common_qt

#endif
