#ifndef VORN_PROXY_COMMON_FAMILYRECORDFIELDS_H
#define VORN_PROXY_COMMON_FAMILYRECORDFIELDS_H

// Wire order of the shared value records (familyRecords.h) for the walkers
// of wireWalk.h. R is the record, const when encoding. A family whose
// records carry a differential mode names its family's enumeration
// (<family>_family/setting_values.h), whose is_base_mode(mode) is found by
// argument-dependent lookup.

#include "vorn-proxy-common/familyRecords.h"
#include "vorn-proxy-common/wireWalk.h"

#include <type_traits>

// A field of a list both ends share (correction_sat_fields.h), walked by
// its member name.
#define FAMILY_SHARED_FIELD(type, wire, member) v.f(r.member);

namespace vorn_common_qt {
namespace family_fields {

template <class V, class R> void antennaHeight(V& v, R& r)
{ v.f(r.useHeight); v.f(r.height); v.f(r.slantRange); v.f(r.radius); }

template <class V, class R> void antennaInfo(V& v, R& r) { v.f(r.name); v.f(r.serial); v.f(r.setupId); }

template <class V, class R> void position(V& v, R& r) { v.f(r.latitude); v.f(r.longitude); v.f(r.height); }

template <class V, class R> void correctionSat(V& v, R& r)
{
    DEVMSG_CORRECTION_SAT_FIELDS(FAMILY_SHARED_FIELD)
}

template <class V, class R> void datum(V& v, R& r)
{
    v.f(r.userDatum);
    v.f(r.outputDatum);
    if (!r.userDatum)
        return;
    v.f(r.ellipsoid1); v.f(r.ellipsoid2); v.f(r.ellipsoid3);
    v.f(r.translationX); v.f(r.translationY); v.f(r.translationZ);
    v.f(r.rotationX); v.f(r.rotationY); v.f(r.rotationZ);
    v.f(r.translationScale);
    v.f(r.translationRateX); v.f(r.translationRateY); v.f(r.translationRateZ);
    v.f(r.rotationRateX); v.f(r.rotationRateY); v.f(r.rotationRateZ);
    v.f(r.rotationRateScale);
}

// The driver's order: the third field is the base's dynamic flag, and the
// automatic schedule travels last, with the base output port, only for
// base modes.
template <class V, class R> void diffConfig(V& v, R& r)
{
    v.f(r.mode);
    v.f(r.siteId);
    v.f(r.baseDynamic);
    if (is_base_mode(r.mode)) {
        v.f(r.baseOutputPort);
        v.f(r.autoSchedule);
    }
}

// The driver's order: the overall mode travels only when the user has not
// chosen per-solution dynamics.
template <class V, class R> void dynamicConfig(V& v, R& r)
{
    v.f(r.userSpecified);
    if (r.userSpecified) {
        v.f(r.rtkDynamics); v.f(r.rtgDynamics); v.f(r.velocitySmoothing);
    } else {
        v.f(r.overall);
    }
}

template <class V, class R> void vcom(V& v, R& r)
{ v.f(r.enabled); v.f(r.mode); v.f(r.remoteAddress); v.f(r.remotePort); v.f(r.localPort); }

template <class V, class R> void extendedNavInfo(V& v, R& r)
{
    v.f(r.timestamp); v.f(r.gpsWeek); v.f(r.gpsTimeOfWeek); v.f(r.navValid);
    v.f(r.datum); v.f(r.geoid); v.f(r.navMode); v.f(r.navSource);
    v.f(r.dgpsStationId); v.f(r.failureCode);
    if constexpr (std::remove_const_t<R>::hasRapidRecovery)
        v.f(r.rapidRecovery);
    v.f(r.tideNorth); v.f(r.tideEast); v.f(r.tideUp);
    v.f(r.latitudeStdDev); v.f(r.longitudeStdDev); v.f(r.heightStdDev);
    v.f(r.velocityNorth); v.f(r.velocityEast); v.f(r.velocityUp);
}

template <class V, class R> void ntripConfig(V& v, R& r)
{
    v.f(r.host); v.f(r.port); v.f(r.mountPoint); v.f(r.username); v.secret(r.password);
    v.f(r.requireGga); v.f(r.autoConnect); v.f(r.device); v.f(r.authentication);
}

// Mount point, mask, then each member whose bit is set; strings of at most
// 80 bytes.
template <class V, class R> void ntripStream(V& v, R& r)
{
    v.str80(r.mountPoint);
    v.f(r.validMask);
    const auto has = [&r](int bit) { return (r.validMask >> bit) & 1u; };
    if (has(0)) v.str80(r.identifier);
    if (has(1)) v.str80(r.format);
    if (has(2)) v.str80(r.formatDetails);
    if (has(3)) v.f(r.carrier);
    if (has(4)) v.str80(r.navSystem);
    if (has(5)) v.str80(r.network);
    if (has(6)) v.str80(r.country);
    if (has(7)) v.f(r.latitude);
    if (has(8)) v.f(r.longitude);
    if (has(9)) v.f(r.nmea);
    if (has(10)) v.f(r.solution);
    if (has(11)) v.str80(r.generator);
    if (has(12)) v.str80(r.compression);
    if (has(13)) v.f(r.authentication);
    if (has(14)) v.f(r.fee);
    if (has(15)) v.f(r.bitrate);
    if (has(16)) v.str80(r.misc);
}

// A flags byte (bit 0 transmit, bit 1 receive known), then the percentages
// it announces; other flag bits are ignored.
template <class V, class R> void txRx(V& v, R& r)
{
    unsigned char flags = static_cast<unsigned char>((r.txValid ? 1 : 0) | (r.rxValid ? 2 : 0));
    v.f(flags);
    if constexpr (!std::is_const_v<R>) {
        r.txValid = flags & 1;
        r.rxValid = flags & 2;
    }
    if (flags & 1)
        v.f(r.txPercent);
    if (flags & 2)
        v.f(r.rxPercent);
}

template <class V, class R> void verticalConfig(V& v, R& r)
{
    v.f(r.mode);
    v.f(r.use2dHeight);
    if (r.use2dHeight)
        v.f(r.height2d);
}

// The receiver type travels only while GLONASS corrections are not off.
template <class V, class R> void rtkGlonassConfig(V& v, R& r)
{
    v.f(r.state);
    if (r.state != 0)
        v.f(r.type);
}

template <class V, class R> void mbrtkFixBaseline(V& v, R& r)
{
    v.f(r.fixBaseline);
    if (r.fixBaseline) {
        v.f(r.baselineLength);
        v.f(r.baselineTolerance);
    }
}

template <class V, class R> void mbrtkIncline(V& v, R& r)
{
    v.f(r.limitIncline);
    if (r.limitIncline)
        v.f(r.maxIncline);
}

template <class V, class R> void rapidRecoveryConfig(V& v, R& r)
{
    v.f(r.enabled);
    if (r.enabled)
        v.f(r.fom);
}

// Hours and minutes travel with the automatic switch only.
template <class V, class R> void starfireAlmSwitchPolicy(V& v, R& r)
{
    v.f(r.mode);
    if (r.mode == decltype(r.mode)::auto_mode) {
        v.f(r.autoHours);
        v.f(r.autoMinutes);
    }
}

template <class V, class R> void ppsConfig(V& v, R& r)
{ v.f(r.positive); v.f(r.width); v.f(r.interval); v.f(r.delayMs); v.f(r.delayNs); }

template <class V, class R> void serialPortConfig(V& v, R& r)
{ v.f(r.baud); v.f(r.charSize); v.f(r.parity); v.f(r.stopBits); }

// The driver sends the duration before the elapsed time.
template <class V, class R> void selfSurveyStatus(V& v, R& r)
{
    position(v, r);
    v.f(r.samples);
    v.f(r.duration);
    v.f(r.elapsed);
}

template <class V, class R> void ntripState(V& v, R& r) { v.f(r.mode); v.f(r.time); v.f(r.message); }

template <class V, class R> void ntripActivity(V& v, R& r) { v.f(r.time); v.f(r.message); }

template <class V, class R> void wqlAlmanacInfo(V& v, R& r) { v.f(r.updated); }

template <class V, class R> void correctionSatStats(V& v, R& r)
{
    DEVMSG_CORRECTION_SAT_STATS_FIELDS(FAMILY_SHARED_FIELD)
}

template <class V, class R> void wiFiClientAp(V& v, R& r) { v.f(r.ssid); v.f(r.security); v.f(r.channel); v.f(r.rssPercent); }

} // namespace family_fields

#undef FAMILY_SHARED_FIELD

// The records that travel through their own stream operators.
template <class E>
msgEncoder_t& operator<<(msgEncoder_t& e, const extendedNavInfoOf<E>& v)
{
    encodeWalk_t w(e);
    family_fields::extendedNavInfo(w, v);
    return e;
}
template <class E>
msgDecoder_t& operator>>(msgDecoder_t& d, extendedNavInfoOf<E>& v)
{
    decodeWalk_t w(d);
    family_fields::extendedNavInfo(w, v);
    return d;
}
template <class E>
msgEncoder_t& operator<<(msgEncoder_t& e, const portTxRxInfoOf<E>& v)
{
    encodeWalk_t w(e);
    family_fields::txRx(w, v);
    return e;
}
template <class E>
msgDecoder_t& operator>>(msgDecoder_t& d, portTxRxInfoOf<E>& v)
{
    decodeWalk_t w(d);
    family_fields::txRx(w, v);
    return d;
}

template <class E>
msgEncoder_t& operator<<(msgEncoder_t& e, const wiFiClientApOf<E>& v)
{
    encodeWalk_t w(e);
    family_fields::wiFiClientAp(w, v);
    return e;
}
template <class E>
msgDecoder_t& operator>>(msgDecoder_t& d, wiFiClientApOf<E>& v)
{
    decodeWalk_t w(d);
    family_fields::wiFiClientAp(w, v);
    return d;
}

} // namespace vorn_common_qt

#endif
