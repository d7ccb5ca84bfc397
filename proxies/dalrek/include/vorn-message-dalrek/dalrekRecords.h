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
    FAMILY_RECORD_SHARED_ENUMS(dalrek)
    FAMILY_RECORD_NTRIP_ENUMS(dalrek)
};

FAMILY_RECORD_SHARED_RECORDS(dalrek)
FAMILY_RECORD_NTRIP_RECORDS(dalrek)
using dalrekCorrSat_t = correctionSatOf<dalrekEnums_t>;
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
FAMILY_RECORD_SHARED_METATYPES(dalrek)
FAMILY_RECORD_NTRIP_METATYPES(dalrek)

#endif
