/*
 * Holds what the driver last reported about the receiver, and the link back to the proxy that owns
 * it. Data comes in through the dispatch table: a row writes a member here and then emits the
 * owner's signal, so a listener that reads the proxy finds the new value. The setters only send
 * messages and leave this record alone, so a change shows up here once the driver reports it. A
 * few queries empty a container here before asking for it again, which leaves it empty until the
 * answers arrive.
 */
#ifndef VORN_MESSAGE_HEMISPHERE_REMOTEBRAMLETPRIVATE_H
#define VORN_MESSAGE_HEMISPHERE_REMOTEBRAMLETPRIVATE_H

// The Hemisphere proxy's cache: one cached item (value and valid bit) per
// reported item, and the containers that are valid when present.

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-proxy-common/cachedItem.h"
#include "vorn-proxy-common/dispatchTable.h"

#include <cstdint>
#include <string>

namespace vorn_common_qt {

// The nested type can be named by the dispatch rows in other source files, which take pointers to
// its members; a renamed or retyped member must be changed there as well.
struct remoteBramlet_t::private_t {
    explicit private_t(remoteBramlet_t* q) : q_(q) {}
    // A const method that still gives a non-const proxy, because the rows emit its signals and
    // call its setters.
    remoteBramlet_t* owner() const { return q_; }

    cachedItem_t<hemispherePort_t> activePort;
    cachedItem_t<endian::u8_t> elevationMask;
    cachedItem_t<endian::u32_t> maxDiffAge;
    cachedItem_t<bool> sbasPrnsAutoMode;  // its bit is the list's
    sbasPrns_t sbasPrns;
    // One entry per port; a new report for a port replaces that port's entry.
    serialConfigs_t serialConfigs;
    cachedItem_t<endian::u32_t> bootLoaderVersion;
    cachedItem_t<hemisphereReceiverInfo_t> receiverInfo;
    cachedItem_t<hemisphereReceiverTypeInfo_t> receiverTypeInfo;
    cachedItem_t<std::string> modelName;
    cachedItem_t<std::string> menuVersion;
    cachedItem_t<hemisphereDiffSource_t> diffSource;
    cachedItem_t<hemisphereDiffType_t> diffType;
    cachedItem_t<diffTypesEnabled_t> diffTypesEnabled;
    cachedItem_t<endian::u32_t> bdsOffset;
    cachedItem_t<endian::u32_t> positionPrecision;
    cachedItem_t<bool> ggaAllGnss;
    cachedItem_t<double> courseSmoothing;
    cachedItem_t<double> speedSmoothing;
    cachedItem_t<bool> nmeaNullFieldsMode;
    cachedItem_t<bool> nmeaUpdateTimeMode;
    cachedItem_t<hemisphereRaimSettings_t> raimSettings;
    // ASCII and binary outputs share this container and are told apart by the ascii part of the
    // identifier.
    allOutputs_t allOutputs;
    cachedItem_t<bool> flashDriveConnected;
    cachedItem_t<std::uint64_t> flashDriveFreeSpace;
    // Invalid when no file is open: a close message and a removed drive both invalidate it.
    cachedItem_t<std::string> flashDriveOpenFile;
    flashDriveFiles_t flashDriveFiles;
    cachedItem_t<hemisphereRtkPosition_t> rtkRefPosition;
    cachedItem_t<std::string> antennaName;
    cachedItem_t<bool> baseMode;
    cachedItem_t<bool> beidouOffMode;
    cachedItem_t<bool> fixedBaseMode;
    cachedItem_t<bool> forestMode;
    cachedItem_t<bool> glonassOffMode;
    cachedItem_t<bool> glonassRtcm3Mode;
    cachedItem_t<bool> gpsOffMode;
    cachedItem_t<bool> l1OnlyMode;
    cachedItem_t<bool> sbasRangingMode;
    cachedItem_t<bool> sbasRangingNoRtkMode;
    cachedItem_t<bool> sureTrackMode;
    cachedItem_t<bool> tunnelMode;
    cachedItem_t<bool> uncorrectedSatsMode;
    cachedItem_t<endian::u32_t> rtkBaseStationId;
    cachedItem_t<double> calcAntennaSep;
    cachedItem_t<double> manualAntennaSep;
    cachedItem_t<bool> antennaSepExactMode;
    cachedItem_t<bool> gyroAidingMode;
    cachedItem_t<bool> highMultipathMode;
    cachedItem_t<bool> movingBaseMode;
    cachedItem_t<bool> negativeTiltMode;
    cachedItem_t<bool> tiltAidingMode;
    cachedItem_t<bool> rollMode;
    cachedItem_t<double> headingBias;
    cachedItem_t<double> pitchRollBias;
    cachedItem_t<double> headingSmoothing;
    cachedItem_t<double> rateOfTurnSmoothing;
    cachedItem_t<double> pitchSmoothing;
    cachedItem_t<bool> signalGalileo;
    diffConstellations_t diffConstellations;
    rtcm3Msgs_t rtcm3Msgs;
    // Stored together with the timestamp of its message, unlike the cached items.
    dataItem_t<hemisphereLbandStats_t> lbandStats;
    // Has no valid bit of its own; the mask inside the struct tells which fields were reported.
    hemisphereLbandSelectedSatInfo_t lbandSelectedSatInfo;
    // Grows by one element per satellite message and is emptied only by the message that starts a
    // new listing.
    lbandSatInfoList_t lbandSatInfo;
    cachedItem_t<hemisphereRtkFixProgress_t> rtkFixProgress;
    cachedItem_t<hemisphereRtkStats_t> rtkStats;
    cachedItem_t<bool> cmrPlusMode;
    cachedItem_t<hemisphereExtNavInfo_t> extNavInfo;
    cachedItem_t<hemisphereAltitudeAidingConfig_t> altitudeAidingConfig;
    cachedItem_t<hemisphereSmartLinkConfig_t> smartLinkConfig;
    cachedItem_t<hemisphereDynamicModeConfig_t> dynamicModeConfig;

    // The dispatch of the driver's messages into this record.
    static const dispatchTable_t<private_t>& table();
    // The table's rows in two parts, each compiled in its own source file.
    static dispatchRows_t<private_t> firstRows();
    // Each row belongs in one of the two parts.
    static dispatchRows_t<private_t> secondRows();

private:
    // A plain back pointer: this record does not delete the proxy.
    remoteBramlet_t* q_;
};

} // namespace vorn_common_qt

#endif
