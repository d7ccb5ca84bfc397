#ifndef VORN_MESSAGE_HEMISPHERE_RECORDFIELDS_H
#define VORN_MESSAGE_HEMISPHERE_RECORDFIELDS_H

// The fields of each Hemisphere value type in wire order, once, for every
// walker of wireWalk.h (encode, decode, the tests' dump). A masked field is
// walked only when its bits are in the mask; the mask is walked first, so a
// decoding walk reads it before it tests it.

#include "vorn-message-hemisphere/hemisphereTypes.h"

namespace vorn_common_qt {
namespace hemisphere_fields {

template <class V, class R>
void raimSettings(V& v, R& r)
{
    v.f(r.mask);
    if (r.mask & 0x01) v.f(r.hpr);
    if (r.mask & 0x02) v.f(r.outsideHpr);
    if (r.mask & 0x04) v.f(r.falseAlarm);
}

template <class V, class R>
void receiverInfo(V& v, R& r)
{
    v.f(r.mask);
    if (r.mask & 0x01) v.f(r.serialNumber);
    if (r.mask & 0x02) v.f(r.fleetNumber);
    if (r.mask & 0x04) v.f(r.hardwareVersion);
    if (r.mask & 0x08) v.f(r.productionDateCode);
    if (r.mask & 0x10) v.f(r.applicationVersion);
    if (r.mask & 0x20) v.f(r.dspVersion);
}

template <class V, class R>
void receiverTypeInfo(V& v, R& r)
{
    v.f(r.typeCode);
    v.f(r.gpsEngine);
    v.f(r.receiverMode);
}

template <class V, class R>
void rtkPosition(V& v, R& r)
{
    v.f(r.latitude);
    v.f(r.longitude);
    v.f(r.height);
}

template <class V, class R>
void rtkFixProgress(V& v, R& r)
{
    v.f(r.mask);
    if (r.mask & 0x03) v.f(r.status);
    if (r.mask & 0x40) v.f(r.fromBase);
    if (r.mask & 0x04) v.f(r.satCount);
    if (r.mask & 0x08) v.f(r.sum1);
    if (r.mask & 0x10) v.f(r.sum2);
    if (r.mask & 0x20) v.f(r.sum3);
}

template <class V, class R>
void signalStats(V& v, R& r)
{
    v.f(r.type);
    v.f(r.quality);
    v.f(r.satCount);
}

template <class V, class R>
void rtkStats(V& v, R& r)
{
    v.f(r.mask);
    if (r.mask & 0x003) v.f(r.slips);
    if (r.mask & 0x004) v.f(r.fixMode);
    if (r.mask & 0x008) v.f(r.diffType);
    if (r.mask & 0x010) v.f(r.warnings);
    if (r.mask & 0x020) v.f(r.diffAge);
    if (r.mask & 0x040) v.f(r.distanceToBase);
    if (r.mask & 0x080) v.f(r.horizontalAccuracy);
    if (r.mask & 0x100) v.f(r.scintillation);
    v.list(r.signalStats, 1, [](auto& w, auto& s) { signalStats(w, s); });
}

template <class V, class R>
void lbandSatInfo(V& v, R& r)
{
    v.f(r.mask);
    if (r.mask & 0x01) v.f(r.frequency);
    if (r.mask & 0x02) v.f(r.baudRate);
    if (r.mask & 0x04) v.f(r.longitude);
    if (r.mask & 0x08) v.f(r.satId);
}

template <class V, class R>
void lbandSelectedSatInfo(V& v, R& r)
{
    v.f(r.mask);
    if (r.mask & 0x01) v.f(r.requestedFrequency);
    if (r.mask & 0x02) v.f(r.usedFrequency);
    if (r.mask & 0x04) v.f(r.baudRate);
    if (r.mask & 0x08) v.f(r.longitude);
    if (r.mask & 0x10) v.f(r.autoMode);
    if (r.mask & 0x20) v.f(r.satId);
}

template <class V, class R>
void lbandStats(V& v, R& r)
{
    v.f(r.mask);
    if (r.mask & 0x01) v.f(r.agc);
    if (r.mask & 0x02) v.f(r.ber1);
    if (r.mask & 0x04) v.f(r.ber2);
}

template <class V, class R>
void extNavInfo(V& v, R& r)
{
    v.f(r.timestamp);
    v.f(r.gpsWeek);
    v.f(r.gpsSeconds);
    v.f(r.stdDevResiduals);
    v.f(r.velocityNorth);
    v.f(r.velocityEast);
    v.f(r.velocityUp);
}

template <class V, class R>
void altitudeAidingConfig(V& v, R& r)
{
    v.f(r.mode);
    switch (r.mode) {
    case hemisphere_family::ALT_AID_PDOP:
        v.f(r.pdop);
        break;
    case hemisphere_family::ALT_AID_SAT_COUNT:
        v.f(r.satCount);
        break;
    case hemisphere_family::ALT_AID_ELLIPSOIDAL:
    case hemisphere_family::ALT_AID_GEOIDAL:
        v.f(r.fixedHeight);
        break;
    default:
        break;
    }
}

template <class V, class R>
void smartLinkConfig(V& v, R& r)
{
    v.f(r.fom);
}

template <class V, class R>
void dynamicModeConfig(V& v, R& r)
{
    v.f(r.mode);
    v.f(r.isVectorDevice);
}

} // namespace hemisphere_fields
} // namespace vorn_common_qt

#endif
