/*
 * Each template hands the members of one record to a visitor v, which decides what happens to
 * them: v.f takes a single member, v.list a sequence of records. The order of these calls is the
 * byte layout, and the functions keep no state of their own. R is deduced, so a visitor that only
 * reads can be given a const record. Because one walk serves both encoding and decoding, swapping
 * two lines still passes a round trip, yet breaks exchange with a peer built with the former
 * order.
 */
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
    using B = hemisphere_family::raim_settings_bits;
    v.f(r.mask);
    if (r.mask & B::HPR) v.f(r.hpr);
    if (r.mask & B::OUTSIDE_HPR) v.f(r.outsideHpr);
    if (r.mask & B::FALSE_ALARM) v.f(r.falseAlarm);
}

// Absent fields leave no gap: with only SERIAL_NUMBER and DSP_VERSION set, dspVersion follows
// serialNumber directly. A bit set for a field that was not sent would therefore shift every later
// read.
template <class V, class R>
void receiverInfo(V& v, R& r)
{
    using B = hemisphere_family::receiver_info_bits;
    v.f(r.mask);
    if (r.mask & B::SERIAL_NUMBER) v.f(r.serialNumber);
    if (r.mask & B::FLEET_NUMBER) v.f(r.fleetNumber);
    if (r.mask & B::HARDWARE_VERSION) v.f(r.hardwareVersion);
    if (r.mask & B::PRODUCTION_DATE) v.f(r.productionDateCode);
    if (r.mask & B::APP_VERSION) v.f(r.applicationVersion);
    if (r.mask & B::DSP_VERSION) v.f(r.dspVersion);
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
    using B = hemisphere_family::rtk_fix_progress_bits;
    v.f(r.mask);
    // One byte serves both bits, so it is walked once whether one or both are set. A reader must
    // still test the matching mask bit before using either status bit.
    if (r.mask & (B::FIX_READY_KNOWN | B::FIX_RUNNING_KNOWN)) v.f(r.status);
    if (r.mask & B::BASE_CONSTELLATIONS) v.f(r.fromBase);
    if (r.mask & B::SAT_COUNT) v.f(r.satCount);
    if (r.mask & B::SUM1) v.f(r.sum1);
    if (r.mask & B::SUM2) v.f(r.sum2);
    if (r.mask & B::SUM3) v.f(r.sum3);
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
    using B = hemisphere_family::rtk_stats_bits;
    v.f(r.mask);
    if (r.mask & (B::ROVER_SLIP_KNOWN | B::BASE_SLIP_KNOWN)) v.f(r.slips);
    if (r.mask & B::FIX_MODE) v.f(r.fixMode);
    if (r.mask & B::DIFF_TYPE) v.f(r.diffType);
    if (r.mask & B::ACCURACY_STATUS) v.f(r.warnings);
    if (r.mask & B::DIFF_AGE) v.f(r.diffAge);
    if (r.mask & B::BASE_DISTANCE) v.f(r.distanceToBase);
    if (r.mask & B::HORIZONTAL_ACCURACY) v.f(r.horizontalAccuracy);
    if (r.mask & B::SCINTILLATION) v.f(r.scintillation);
    // The generic lambda is needed because a function template cannot itself be passed as an
    // argument; it also lets the list hand its elements a visitor of another type than V.
    v.list(r.signalStats, 1, [](auto& w, auto& s) { signalStats(w, s); });
}

template <class V, class R>
void lbandSatInfo(V& v, R& r)
{
    using B = hemisphere_family::lband_sat_info_bits;
    v.f(r.mask);
    if (r.mask & B::FREQUENCY) v.f(r.frequency);
    if (r.mask & B::BAUD_RATE) v.f(r.baudRate);
    if (r.mask & B::LONGITUDE) v.f(r.longitude);
    if (r.mask & B::SAT_ID) v.f(r.satId);
}

template <class V, class R>
void lbandSelectedSatInfo(V& v, R& r)
{
    using B = hemisphere_family::lband_selected_sat_info_bits;
    v.f(r.mask);
    if (r.mask & B::REQUESTED_FREQUENCY) v.f(r.requestedFrequency);
    // FREQUENCY guards the used frequency alone; the requested one has its own bit, so either can
    // be present without the other.
    if (r.mask & B::FREQUENCY) v.f(r.usedFrequency);
    if (r.mask & B::BAUD_RATE) v.f(r.baudRate);
    if (r.mask & B::LONGITUDE) v.f(r.longitude);
    if (r.mask & B::AUTO_MODE) v.f(r.autoMode);
    if (r.mask & B::SAT_ID) v.f(r.satId);
}

template <class V, class R>
void lbandStats(V& v, R& r)
{
    using B = hemisphere_family::lband_stats_bits;
    v.f(r.mask);
    if (r.mask & B::AGC) v.f(r.agc);
    if (r.mask & B::BER1) v.f(r.ber1);
    if (r.mask & B::BER2) v.f(r.ber2);
}

// There is no mask here, so a reader cannot tell a field left at 0 from a measured 0.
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
    // When decoding, r.mode already holds the value just read, so it selects the field that
    // follows. ALT_AID_SAT_COUNT brings satCount only, and pdop and fixedHeight keep their earlier
    // contents.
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
    // The record ends after the mode here, as for ALT_AID_NEVER. A new mode that carries a value
    // needs its own case, or the value is silently dropped.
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
    // Walked for every mode. The smoothing presets are static constants of the type and do not
    // travel.
    v.f(r.isVectorDevice);
}

} // namespace hemisphere_fields
} // namespace vorn_common_qt

#endif
