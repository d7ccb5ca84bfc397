/*
 * Two X-macro lists name the message classes once, so that one table can drive any code that must
 * be repeated per class. The caller passes a macro as X, and the list expands it once for each
 * name with nothing between the results, so X has to supply its own semicolons or commas. The
 * names are bare tokens until then, which lets hemisphereMessages.h include this list before it
 * declares the classes. That header expands the walked list at its end, under HEMI_CODECS_LINKED,
 * when every name is declared. A class missing from its list is silently skipped by each
 * expansion.
 */
#ifndef VORN_MESSAGE_HEMISPHERE_MESSAGELIST_H
#define VORN_MESSAGE_HEMISPHERE_MESSAGELIST_H

// Every message class of the application end, for the codecs the library
// compiles once and for table-driven tests. HEMISPHERE_WALKED_MESSAGES are
// the classes built on deviceMsg_t; HEMISPHERE_FAMILY_MESSAGES the members
// of the four one-value families, whose bases take the id at construction.

#define HEMISPHERE_WALKED_MESSAGES(X)                                                              \
    X(hemisphereQueryMsg_t) X(hemisphereActivePortMsg_t) X(hemisphereElevationMaskMsg_t)           \
    X(hemisphereMaxDiffAgeMsg_t) X(hemisphereSerialPortConfigMsg_t) X(hemisphereSbasPrnsMsg_t)     \
    X(hemisphereRebootMsg_t) X(hemisphereDiffSourceTypeMsg_t) X(hemisphereDiffTypesAvailableMsg_t) \
    X(hemisphereDiffTypesEnabledMsg_t) X(hemisphereDiffConstellationsMsg_t)                        \
    X(hemisphereFlashDriveConnectedMsg_t) X(hemisphereFlashDriveOpenFileMsg_t)                     \
    X(hemisphereFlashDriveCloseFileMsg_t) X(hemisphereFlashDriveFreeSpaceMsg_t)                    \
    X(hemisphereFlashDriveDirStartMsg_t) X(hemisphereFlashDriveDirEntryMsg_t)                      \
    X(hemisphereOutputStartMsg_t) X(hemisphereOutputAsciiMsg_t) X(hemisphereOutputBinaryMsg_t)     \
    X(hemisphereOutputOffMsg_t) X(hemisphereCourseSmoothingMsg_t) X(hemisphereSpeedSmoothingMsg_t) \
    X(hemisphereReceiverTypeMsg_t) X(hemisphereReceiverInfoMsg_t)                                  \
    X(hemisphereBootLoaderVersionMsg_t) X(hemispherePrnsExcludedMsg_t)                             \
    X(hemisphereRtkRefPositionMsg_t) X(hemisphereRtkBaseStationIdMsg_t)                            \
    X(hemisphereAntennaNameMsg_t) X(hemisphereRtcm3MsgsEnabledMsg_t)                               \
    X(hemisphereForceHeadingSearchMsg_t) X(hemisphereForceTiltCalibrationMsg_t)                    \
    X(hemisphereRaimSettingsMsg_t) X(hemisphereModelNameMsg_t) X(hemisphereMenuVersionMsg_t)       \
    X(hemisphereBdsOffsetMsg_t) X(hemispherePositionPrecisionMsg_t)                                \
    X(hemisphereLbandSelectedSatMsg_t) X(hemisphereLbandSatInfoMsg_t)                              \
    X(hemisphereLbandSatInfoStartMsg_t) X(hemisphereLbandSatSelectMsg_t) X(hemisphereResetMsg_t)   \
    X(hemisphereSaveSettingsMsg_t) X(hemisphereRtkFixProgressMsg_t) X(hemisphereRtkStatsMsg_t)     \
    X(hemisphereLbandStatsMsg_t) X(hemisphereExtNavInfoMsg_t)                                      \
    X(hemisphereAltitudeAidingConfigMsg_t) X(hemisphereSmartLinkConfigMsg_t)                       \
    X(hemisphereDynamicModeConfigMsg_t)

// These names are aliases of hemisphereFamilyMsg_t with an id and a base, so X cannot
// forward-declare them as classes. It can rely on a messageId constant, a default constructor and
// one taking a decoder. They stay apart from the walked list because their coding belongs to the
// base, whose encodeContents and decodeContents are ordinary members shared by all its ids:
// hemisphereHeadingBiasMsg_t and hemispherePitchRollBiasMsg_t both code one double through
// hemisphereAngleBiasMsg_t and differ only in id. When adding a name at the end, give the line
// before it a trailing backslash, or the macro stops there.
#define HEMISPHERE_FAMILY_MESSAGES(X)                                                              \
    X(hemisphereCalcAntennaSepMsg_t) X(hemisphereManualAntennaSepMsg_t)                            \
    X(hemisphereAntennaSepExactModeMsg_t) X(hemisphereGyroAidingModeMsg_t)                         \
    X(hemisphereHighMultipathModeMsg_t) X(hemisphereMovingBaseModeMsg_t)                           \
    X(hemisphereNegativeTiltModeMsg_t) X(hemisphereTiltAidingModeMsg_t) X(hemisphereRollModeMsg_t) \
    X(hemisphereHeadingPrefixMsg_t) X(hemisphereHeadingBiasMsg_t) X(hemispherePitchRollBiasMsg_t)  \
    X(hemisphereHeadingSmoothingMsg_t) X(hemisphereRateOfTurnSmoothingMsg_t)                       \
    X(hemispherePitchSmoothingMsg_t) X(hemisphereBaseModeMsg_t) X(hemisphereBeidouOffModeMsg_t)    \
    X(hemisphereCmrPlusModeMsg_t) X(hemisphereFixedBaseModeMsg_t) X(hemisphereForestModeMsg_t)     \
    X(hemisphereGlonassOffModeMsg_t) X(hemisphereGlonassRtcm3ModeMsg_t) X(hemisphereGpsOffModeMsg_t) \
    X(hemisphereL1OnlyModeMsg_t) X(hemisphereNmeaNullFieldsModeMsg_t)                              \
    X(hemisphereNmeaUpdateTimeModeMsg_t) X(hemisphereSbasRangingModeMsg_t)                         \
    X(hemisphereSbasRangingNoRtkModeMsg_t) X(hemisphereSureTrackModeMsg_t)                         \
    X(hemisphereTunnelModeMsg_t) X(hemisphereUncorrectedSatsModeMsg_t) X(hemisphereGgaAllGnssMsg_t) \
    X(hemisphereSignalGalileoMsg_t)

#endif
