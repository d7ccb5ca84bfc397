#ifndef VORN_MESSAGE_PANNIX_RECORDS_H
#define VORN_MESSAGE_PANNIX_RECORDS_H

// Value records of the pannix (torvel) receiver: plain structures that the
// device messages carry, the proxy caches and the pages read and write. The
// shared shapes are those of familyRecords.h named with the family's
// enumerations.

#include "vorn-message-pannix/pannixTypes.h"

#include "vorn-proxy-common/familyRecords.h"

#include "vorn-common-qt/msg.h"
#include "vorn-common-qt/portConfig.h"

#include <QMetaType>

#include <cstdint>
#include <string>

namespace vorn_common_qt {

// The family's enumerations that the shared records carry, and its layout
// choices: output intervals with method 1, no rapid-recovery flag in the
// extended navigation record.
struct PXQ_N(Enums_t) {
    using port = PXQ_N(Port_t);
    using diffMode = PXQ_N(DiffMode_t);
    using outputDatum = PXQ_N(OutputDatum_t);
    using verticalMode = PXQ_N(VerticalMode_t);
    using dynamicMode = PXQ_N(DynamicMode_t);
    using rtkGlonassState = PXQ_N(RtkGlonassState_t);
    using rtkGlonassType = PXQ_N(RtkGlonassType_t);
    using starfireAlmSwitchMode = PXQ_N(StarfireAlmSwitchMode_t);
    using vcomMode = PXQ_N(VcomMode_t);
    using outputMethod = PXQ_N(OutputMethod_t);
    using firmwareComponent = PXQ_N(FirmwareComponent_t);
    using firmwareUpdateStatus = PXQ_N(FirmwareUpdateStatus_t);
    using datum = PXQ_N(Datum_t);
    using geoid = PXQ_N(Geoid_t);
    using navMode = PXQ_N(NavMode_t);
    using navSource = PXQ_N(NavSource_t);
    using antennaAlignmentMode = PXQ_N(AntennaAlignmentMode_t);
    using correctionType = PXQ_N(CorrectionType_t);
    using starfireSource = PXQ_N(StarfireSource_t);
    using ggaMode = PXQ_N(GgaMode_t);
    using webUiUploadState = PXQ_N(WebUiUploadState_t);
    using wiFiClientAction = PXQ_N(WiFiClientAction_t);
    using wiFiRole = PXQ_N(WiFiRole_t);
    using wiFiSecurity = PXQ_N(WiFiSecurity_t);
    using wiFiState = PXQ_N(WiFiState_t);
    static constexpr unsigned outputIntervalMethod = PXQ_N(OutputMethodInterval);
    static constexpr bool extNavHasRapidRecovery = false;
};

using PXQ_N(AntennaHeight_t) = antennaHeightOf<PXQ_N(Enums_t)>;
using PXQ_N(AntennaInfo_t) = antennaInfoOf<PXQ_N(Enums_t)>;
using PXQ_N(AntennaRemote_t) = antennaRemoteOf<PXQ_N(Enums_t)>;
using PXQ_N(BasePosition_t) = positionOf<PXQ_N(Enums_t)>;
using PXQ_N(SelfSurveyStatus_t) = selfSurveyStatusOf<PXQ_N(Enums_t)>;
using PXQ_N(DiffConfig_t) = diffConfigOf<PXQ_N(Enums_t)>;
using PXQ_N(DatumConfig_t) = datumConfigOf<PXQ_N(Enums_t)>;
using PXQ_N(VerticalConfig_t) = verticalConfigOf<PXQ_N(Enums_t)>;
using PXQ_N(DynamicConfig_t) = dynamicConfigOf<PXQ_N(Enums_t)>;
using PXQ_N(RtkGlonassConfig_t) = rtkGlonassConfigOf<PXQ_N(Enums_t)>;
using PXQ_N(MbrtkFixBaseline_t) = mbrtkFixBaselineOf<PXQ_N(Enums_t)>;
using PXQ_N(MbrtkIncline_t) = mbrtkInclineOf<PXQ_N(Enums_t)>;
using PXQ_N(RapidRecoveryConfig_t) = rapidRecoveryConfigOf<PXQ_N(Enums_t)>;
using PXQ_N(CorrectionSat_t) = correctionSatOf<PXQ_N(Enums_t)>;
using PXQ_N(WqlAlmanacInfo_t) = wqlAlmanacInfoOf<PXQ_N(Enums_t)>;
using PXQ_N(StarfireAlmSwitchPolicy_t) = starfireAlmSwitchPolicyOf<PXQ_N(Enums_t)>;
using PXQ_N(SerialPortConfig_t) = serialPortConfigOf<PXQ_N(Enums_t)>;
using PXQ_N(VcomConfig_t) = vcomConfigOf<PXQ_N(Enums_t)>;
using PXQ_N(MessageOutput_t) = messageOutputOf<PXQ_N(Enums_t)>;
using PXQ_N(PortTxRxInfo_t) = portTxRxInfoOf<PXQ_N(Enums_t)>;
using PXQ_N(PpsConfig_t) = ppsConfigOf<PXQ_N(Enums_t)>;
using PXQ_N(FirmwareUpdateComponent_t) = firmwareUpdateComponentOf<PXQ_N(Enums_t)>;
using PXQ_N(FirmwareUpdateProgress_t) = firmwareUpdateProgressOf<PXQ_N(Enums_t)>;
using PXQ_N(Geofence_t) = geofenceOf<PXQ_N(Enums_t)>;
using PXQ_N(ExtendedNavInfo_t) = extendedNavInfoOf<PXQ_N(Enums_t)>;

// Records of the family alone.
struct PXQ_N(AntennaDualMode_t) {
    std::string mode;
};

using PXQ_N(CorrectionSatStats_t) = correctionSatStatsOf<PXQ_N(Enums_t)>;
using PXQ_N(WiFiClientAp_t) = wiFiClientApOf<PXQ_N(Enums_t)>;

// The NTRIP PPP service: the protocol means something only while the mode
// is not 0 (off).
struct PXQ_N(NtripPPP_t) {
    PXQ_N(NtripPPPMode_t) mode{};
    PXQ_N(NtripPPPProtocol_t) protocol{};
};

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(AntennaDualMode_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(AntennaRemote_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(BasePosition_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(DatumConfig_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(DiffConfig_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(DynamicConfig_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(MbrtkFixBaseline_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(MbrtkIncline_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(MessageOutput_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(NtripPPP_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(PpsConfig_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(SelfSurveyStatus_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(SerialPortConfig_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(VcomConfig_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(VerticalConfig_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(WiFiClientAp_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(FirmwareUpdateProgress_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(Geofence_t))

#endif
