#ifndef VORN_MESSAGE_DALREK_RECORDS_H
#define VORN_MESSAGE_DALREK_RECORDS_H

// Value records of the dalrek receiver: plain structures that the device
// messages carry, the proxy caches and the pages read and write. Most have
// the shape the families share (familyRecords.h) with the dalrek
// enumerations.

#include "vorn-message-dalrek/dalrekTypes.h"

#include "vorn-proxy-common/familyRecords.h"

#include <QMetaType>

#include <cstdint>
#include <string>

namespace vorn_common_qt {

// The dalrek enumerations that the shared records carry.
struct dalrekEnums_t {
    using port = dalrekPort_t;
    using diffMode = dalrekDiffMode_t;
    using outputDatum = dalrekOutputDatum_t;
    using verticalMode = dalrekVerticalMode_t;
    using dynamicMode = dalrekDynamicMode_t;
    using rtkGlonassState = dalrekRtkGlonassState_t;
    using rtkGlonassType = dalrekRtkGlonassType_t;
    using starfireAlmSwitchMode = dalrekStarfireAlmSwitchMode_t;
    using vcomMode = dalrekVcomMode_t;
    using outputMethod = dalrekOutputMethod_t;
    using ntripAutoConnect = dalrekNtripAutoConnect_t;
    using ntripDevice = dalrekNtripDevice_t;
    using ntripAuth = dalrekNtripAuth_t;
    using ntripMode = dalrekNtripMode_t;
    using firmwareComponent = dalrekFirmwareComponent_t;
    using firmwareUpdateStatus = dalrekFirmwareUpdateStatus_t;
    using datum = dalrekDatum_t;
    using geoid = dalrekGeoid_t;
    using navMode = dalrekNavMode_t;
    using navSource = dalrekNavSource_t;
    using antennaAlignmentMode = dalrekAntennaAlignmentMode_t;
    using correctionType = dalrekCorrectionType_t;
    using starfireSource = dalrekStarfireSource_t;
    using ggaMode = dalrekGgaMode_t;
    using webUiUploadState = dalrekWebUiUploadState_t;
};

using dalrekAntennaHeight_t = antennaHeightOf<dalrekEnums_t>;
using dalrekAntennaInfo_t = antennaInfoOf<dalrekEnums_t>;
using dalrekAntennaRemote_t = antennaRemoteOf<dalrekEnums_t>;
using dalrekBasePosition_t = positionOf<dalrekEnums_t>;
using dalrekSelfSurveyStatus_t = selfSurveyStatusOf<dalrekEnums_t>;
using dalrekDiffConfig_t = diffConfigOf<dalrekEnums_t>;
using dalrekDatumConfig_t = datumConfigOf<dalrekEnums_t>;
using dalrekVerticalConfig_t = verticalConfigOf<dalrekEnums_t>;
using dalrekDynamicConfig_t = dynamicConfigOf<dalrekEnums_t>;
using dalrekRtkGlonassConfig_t = rtkGlonassConfigOf<dalrekEnums_t>;
using dalrekMbrtkFixBaseline_t = mbrtkFixBaselineOf<dalrekEnums_t>;
using dalrekMbrtkIncline_t = mbrtkInclineOf<dalrekEnums_t>;
using dalrekRapidRecoveryConfig_t = rapidRecoveryConfigOf<dalrekEnums_t>;
using dalrekCorrSat_t = correctionSatOf<dalrekEnums_t>;
using dalrekWqlAlmanacInfo_t = wqlAlmanacInfoOf<dalrekEnums_t>;
using dalrekStarfireAlmSwitchPolicy_t = starfireAlmSwitchPolicyOf<dalrekEnums_t>;
using dalrekSerialPortConfig_t = serialPortConfigOf<dalrekEnums_t>;
using dalrekVcomConfig_t = vcomConfigOf<dalrekEnums_t>;
using dalrekMessageOutput_t = messageOutputOf<dalrekEnums_t>;
using dalrekPortTxRxInfo_t = portTxRxInfoOf<dalrekEnums_t>;
using dalrekPpsConfig_t = ppsConfigOf<dalrekEnums_t>;
using dalrekNtripConfig_t = ntripConfigOf<dalrekEnums_t>;
using dalrekNtripState_t = ntripStateOf<dalrekEnums_t>;
using dalrekNtripActivity_t = ntripActivityOf<dalrekEnums_t>;
using dalrekNtripStream_t = ntripStreamOf<dalrekEnums_t>;
using dalrekFirmwareUpdateComponent_t = firmwareUpdateComponentOf<dalrekEnums_t>;
using dalrekFirmwareUpdateProgress_t = firmwareUpdateProgressOf<dalrekEnums_t>;
using dalrekGeofence_t = geofenceOf<dalrekEnums_t>;
using dalrekExtendedNavInfo_t = extendedNavInfoOf<dalrekEnums_t>;
using dalrekPosition_t = positionOf<dalrekEnums_t>;

// Records of the dalrek receiver alone.

// Statistics of the tracked correction satellite. The trailing status
// byte is carried as it comes.
struct dalrekCorrSatStats_t {
    std::int32_t satId = 0;
    std::uint8_t beam = 0;
    std::uint8_t trackingState = 0;
    float snr = 0;
    float goodPercent = 0;
    float idlePercent = 0;
    std::uint32_t resyncCount = 0;
    std::uint8_t status = 0;
};

// A time to set the receiver's clock to, with the local offset from UTC.
struct dalrekTime_t {
    std::uint32_t year = 0, month = 0, day = 0;
    std::uint32_t hour = 0, minute = 0, second = 0;
    std::uint32_t utcOffsetHours = 0, utcOffsetMinutes = 0;
};

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::dalrekAntennaHeight_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekAntennaInfo_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekAntennaRemote_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekBasePosition_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekDatumConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekDiffConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekDynamicConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekMbrtkFixBaseline_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekMbrtkIncline_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekNtripConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekNtripState_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekNtripActivity_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekNtripStream_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekMessageOutput_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekPpsConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekSelfSurveyStatus_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekSerialPortConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekVcomConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekVerticalConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekFirmwareUpdateProgress_t)
Q_DECLARE_METATYPE(vorn_common_qt::dalrekGeofence_t)

#endif
