#ifndef VORN_MESSAGE_MISKET_RECORDFIELDS_H
#define VORN_MESSAGE_MISKET_RECORDFIELDS_H

// Wire order of the value records that messages carry (walkers: see
// misketWire.h). R is the record, const when encoding. The records the
// families share are walked by vorn-proxy-common's family_fields.

#include "vorn-message-misket/misketNames.h"
#include "vorn-message-misket/misketRecords.h"

#include "vorn-proxy-common/familyRecordFields.h"

namespace vorn_common_qt {

namespace misket_fields {

using namespace family_fields;

} // namespace misket_fields
} // namespace vorn_common_qt

#endif
