#ifndef VORN_MESSAGE_PANNIX_RECORDFIELDS_H
#define VORN_MESSAGE_PANNIX_RECORDFIELDS_H

// Wire order of the family's own value records (walkers: wireWalk.h of
// vorn-proxy-common). R is the record, const when encoding. The shared
// records are walked by family_fields.

#include "vorn-message-pannix/pannixNames.h"
#include "vorn-message-pannix/pannixRecords.h"

#include "vorn-proxy-common/familyRecordFields.h"

namespace vorn_common_qt {

namespace pannix_fields {

using namespace family_fields;

// The protocol travels while the service is on (mode not 0).
template <class V, class R> void ntripPPP(V& v, R& r)
{
    v.f(r.mode);
    if (r.mode != 0)
        v.f(r.protocol);
}

} // namespace pannix_fields
} // namespace vorn_common_qt

#endif
