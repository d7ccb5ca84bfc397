#ifndef VORN_MESSAGE_MISKET_RECORDS_H
#define VORN_MESSAGE_MISKET_RECORDS_H

// Value records of the misket receiver: plain structures that the device
// messages carry, the proxy caches and the pages read and write.

#include "vorn-message-misket/misketTypes.h"

#include "vorn-proxy-common/familyRecords.h"

#include "vorn-common-qt/msg.h"
#include "vorn-common-qt/portConfig.h"

#include <QMetaType>

#include <cstdint>
#include <string>

namespace vorn_common_qt {

// The misket enumerations that the shared records carry.
struct misketEnums_t {
    using port = misketPort_t;
    using diffMode = misketDiffMode_t;
    using outputDatum = misketOutputDatum_t;
    using verticalMode = misketVerticalMode_t;
    using dynamicMode = misketDynamicMode_t;
    using rtkGlonassState = misketRtkGlonassState_t;
    using rtkGlonassType = misketRtkGlonassType_t;
    using starfireAlmSwitchMode = misketStarfireAlmSwitchMode_t;
    using vcomMode = misketVcomMode_t;
    using outputMethod = misketOutputMethod_t;
    using ntripAutoConnect = misketNtripAutoConnect_t;
    using ntripDevice = misketNtripDevice_t;
    using ntripAuth = misketNtripAuth_t;
    using ntripMode = misketNtripMode_t;
    using firmwareComponent = misketFirmwareComponent_t;
    using firmwareUpdateStatus = misketFirmwareUpdateStatus_t;
    using datum = misketDatum_t;
    using geoid = misketGeoid_t;
    using navMode = misketNavMode_t;
    using navSource = misketNavSource_t;
    using antennaAlignmentMode = misketAntennaAlignmentMode_t;
    using correctionType = misketCorrectionType_t;
    using starfireSource = misketStarfireSource_t;
    using ggaMode = misketGgaMode_t;
    using webUiUploadState = misketWebUiUploadState_t;
    using wiFiClientAction = misketWiFiClientAction_t;
    using wiFiRole = misketWiFiRole_t;
    using wiFiSecurity = misketWiFiSecurity_t;
    using wiFiState = misketWiFiState_t;
};

using misketAntennaHeight_t = antennaHeightOf<misketEnums_t>;
using misketAntennaInfo_t = antennaInfoOf<misketEnums_t>;
using misketAntennaRemote_t = antennaRemoteOf<misketEnums_t>;
using misketBasePosition_t = positionOf<misketEnums_t>;
using misketSelfSurveyStatus_t = selfSurveyStatusOf<misketEnums_t>;
using misketDiffConfig_t = diffConfigOf<misketEnums_t>;
using misketDatumConfig_t = datumConfigOf<misketEnums_t>;
using misketVerticalConfig_t = verticalConfigOf<misketEnums_t>;
using misketDynamicConfig_t = dynamicConfigOf<misketEnums_t>;
using misketRtkGlonassConfig_t = rtkGlonassConfigOf<misketEnums_t>;
using misketMbrtkFixBaseline_t = mbrtkFixBaselineOf<misketEnums_t>;
using misketMbrtkIncline_t = mbrtkInclineOf<misketEnums_t>;
using misketRapidRecoveryConfig_t = rapidRecoveryConfigOf<misketEnums_t>;
using misketCorrectionSat_t = correctionSatOf<misketEnums_t>;
using misketWqlAlmanacInfo_t = wqlAlmanacInfoOf<misketEnums_t>;
using misketStarfireAlmSwitchPolicy_t = starfireAlmSwitchPolicyOf<misketEnums_t>;
using misketSerialPortConfig_t = serialPortConfigOf<misketEnums_t>;
using misketVcomConfig_t = vcomConfigOf<misketEnums_t>;
using misketMessageOutput_t = messageOutputOf<misketEnums_t>;
using misketPortTxRxInfo_t = portTxRxInfoOf<misketEnums_t>;
using misketPpsConfig_t = ppsConfigOf<misketEnums_t>;
using misketNtripConfig_t = ntripConfigOf<misketEnums_t>;
using misketNtripState_t = ntripStateOf<misketEnums_t>;
using misketNtripActivity_t = ntripActivityOf<misketEnums_t>;
using misketNtripStream_t = ntripStreamOf<misketEnums_t>;
using misketFirmwareUpdateComponent_t = firmwareUpdateComponentOf<misketEnums_t>;
using misketFirmwareUpdateProgress_t = firmwareUpdateProgressOf<misketEnums_t>;
using misketGeofence_t = geofenceOf<misketEnums_t>;
using misketExtendedNavInfo_t = extendedNavInfoOf<misketEnums_t>;

// Records of the misket receiver alone.
struct misketAntennaDualMode_t {
    std::string mode;
};

using misketCorrectionSatStats_t = correctionSatStatsOf<misketEnums_t>;
using misketWiFiClientAp_t = wiFiClientApOf<misketEnums_t>;

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::misketAntennaDualMode_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketAntennaRemote_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketBasePosition_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketDatumConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketDiffConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketDynamicConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketMbrtkFixBaseline_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketMbrtkIncline_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketNtripConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketNtripState_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketNtripActivity_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketNtripStream_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketMessageOutput_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketPpsConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketSelfSurveyStatus_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketSerialPortConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketVcomConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketVerticalConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketWiFiClientAp_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketFirmwareUpdateProgress_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketGeofence_t)

#endif
