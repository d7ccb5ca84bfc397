#ifndef VORN_MESSAGE_PANNIX_RECORDS_H
#define VORN_MESSAGE_PANNIX_RECORDS_H

// Value records of the pannix (torvel) receiver: plain structures that the
// device messages carry, the proxy caches and the pages read and write. The
// shared shapes are those of familyRecords.h named with the family's
// enumerations.

#include "vorn-message-pannix/pannixTypes.h"

#include "vorn-proxy-common/familyRecords.h"

#include "devmsg/profile_commands.h"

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
    FAMILY_RECORD_SHARED_ENUMS(PXQ_WORD)
    FAMILY_RECORD_WIFI_ENUMS(PXQ_WORD)
    using profileCmds = devmsg::named_profile_cmds;
    static constexpr unsigned outputIntervalMethod = PXQ_N(OutputMethod_t)::interval;
    static constexpr bool extNavHasRapidRecovery = false;
};

FAMILY_RECORD_SHARED_RECORDS(PXQ_WORD)
using PXQ_N(CorrectionSat_t) = correctionSatOf<PXQ_N(Enums_t)>;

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
FAMILY_RECORD_SHARED_METATYPES(PXQ_WORD)
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(NtripPPP_t))
Q_DECLARE_METATYPE(vorn_common_qt::PXQ_N(WiFiClientAp_t))

#endif
