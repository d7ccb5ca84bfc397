#ifndef VORN_MESSAGE_MISKET_RECORDS_H
#define VORN_MESSAGE_MISKET_RECORDS_H

// Value records of the misket receiver: plain structures that the device
// messages carry, the proxy caches and the pages read and write.

#include "vorn-message-misket/misketTypes.h"

#include "vorn-proxy-common/familyRecords.h"

#include "devmsg/profile_commands.h"

#include "vorn-common-qt/msg.h"
#include "vorn-common-qt/portConfig.h"

#include <QMetaType>

#include <cstdint>
#include <string>

namespace vorn_common_qt {

// The misket enumerations that the shared records carry.
struct misketEnums_t {
    FAMILY_RECORD_SHARED_ENUMS(misket)
    FAMILY_RECORD_NTRIP_ENUMS(misket)
    FAMILY_RECORD_WIFI_ENUMS(misket)
    using profileCmds = devmsg::named_profile_cmds;
};

FAMILY_RECORD_SHARED_RECORDS(misket)
FAMILY_RECORD_NTRIP_RECORDS(misket)
using misketCorrectionSat_t = correctionSatOf<misketEnums_t>;

// Records of the misket receiver alone.
struct misketAntennaDualMode_t {
    std::string mode;
};

using misketCorrectionSatStats_t = correctionSatStatsOf<misketEnums_t>;
using misketWiFiClientAp_t = wiFiClientApOf<misketEnums_t>;

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::misketAntennaDualMode_t)
FAMILY_RECORD_SHARED_METATYPES(misket)
FAMILY_RECORD_NTRIP_METATYPES(misket)
Q_DECLARE_METATYPE(vorn_common_qt::misketWiFiClientAp_t)

#endif
