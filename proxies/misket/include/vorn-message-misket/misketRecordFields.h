#ifndef VORN_MESSAGE_MISKET_RECORDFIELDS_H
#define VORN_MESSAGE_MISKET_RECORDFIELDS_H

// Wire order of the value records that messages carry (walkers: see
// misketWire.h). R is the record, const when encoding. The records the
// families share are walked by vorn-proxy-common's family_fields.

#include "vorn-message-misket/misketNames.h"
#include "vorn-message-misket/misketRecords.h"

#include "vorn-proxy-common/familyRecordFields.h"

namespace vorn_common_qt {

inline bool diffModeIsBase(misketDiffMode_t mode) { return misketDiffModeIsBase(mode); }

namespace misket_fields {

using namespace family_fields;

template <class V, class R> void correctionSatStats(V& v, R& r)
{
    v.f(r.satId); v.f(r.beam); v.f(r.trackingStatus); v.f(r.signalStrength); v.f(r.agcVoltage);
    v.f(r.goodPercent); v.f(r.idlePercent); v.f(r.resyncCount); v.f(r.frequencyOffset); v.f(r.starfireEnabled);
}


template <class V, class R> void wiFiClientAp(V& v, R& r)
{ v.f(r.ssid); v.f(r.security); v.f(r.channel); v.f(r.rssPercent); }


} // namespace misket_fields
} // namespace vorn_common_qt

#endif
