// Codecs of the Hemisphere status records and the differential-type cache.

#include "hemisphere_uimsg/status_records.h"

#include "list_codec.h"

#include "masked_codec.h"

#include <vorn/msg_codec.h>

#include <algorithm>

namespace vorn {
namespace hemisphere {

// The fields in wire order.
const auto receiverInfoFields = [](auto& r, auto&& v) {
    using R = receiverInfo_t;
    // Pairs a mask bit with the field it guards. Because r is taken as auto&, one list can be
    // applied to a const record as well as a mutable one, so the order is stated in a single
    // place.
    v(R::SERIAL_NUMBER, r.serialNumber);
    v(R::FLEET_NUMBER, r.fleetNumber);
    v(R::HARDWARE_VERSION, r.hardwareVersion);
    v(R::PRODUCTION_DATE, r.productionDate);
    v(R::APP_VERSION, r.appVersion);
    v(R::DSP_VERSION, r.dspVersion);
};

HEMI_MASKED_CODEC(receiverInfo_t, receiverInfoFields)

msg_encoder_t& operator<<(msg_encoder_t& e, const receiverTypeInfo_t& r)
{
    // There is no mask in this record: the three values go out unconditionally, and the decoder
    // below has to read them in the same order.
    return e << r.typeCode << r.engine << r.mode;
}

msg_decoder_t& operator>>(msg_decoder_t& d, receiverTypeInfo_t& r)
{
    return d >> r.typeCode >> r.engine >> r.mode;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const extNavInfo_t& r)
{
    // Seven values without a mask. Nothing on the wire marks where one ends, so a field added or
    // moved here needs the same change in the decoder.
    return e << r.timeStamp << r.gpsWeek << r.gpsSeconds << r.residualsStdDev << r.velocityNorth
             << r.velocityEast << r.velocityUp;
}

msg_decoder_t& operator>>(msg_decoder_t& d, extNavInfo_t& r)
{
    return d >> r.timeStamp >> r.gpsWeek >> r.gpsSeconds >> r.residualsStdDev >> r.velocityNorth >> r.velocityEast
           >> r.velocityUp;
}

bool lbandSatInfo_t::operator==(const lbandSatInfo_t& o) const
{
    // Once the masks are known to be equal, testing this record's bits is enough for both sides. A
    // value whose bit is clear is skipped, so leftovers do not count: with just FREQUENCY set, two
    // records may hold different baud rates and still compare equal.
    if (mask != o.mask)
        return false;
    if ((mask & FREQUENCY) && frequency != o.frequency)
        return false;
    if ((mask & BAUD_RATE) && baudRate != o.baudRate)
        return false;
    if ((mask & LONGITUDE) && longitude != o.longitude)
        return false;
    return true;
}

// The fields in wire order.
const auto lbandSatFields = [](auto& r, auto&& v) {
    using R = lbandSatInfo_t;
    v(R::FREQUENCY, r.frequency);
    v(R::BAUD_RATE, r.baudRate);
    v(R::LONGITUDE, r.longitude);
    v(R::SAT_ID, r.satId);
};

HEMI_MASKED_CODEC(lbandSatInfo_t, lbandSatFields)

// The fields in wire order.
const auto lbandStatsFields = [](auto& r, auto&& v) {
    using R = lbandStats_t;
    v(R::AGC, r.agc);
    v(R::BER1, r.ber1);
    v(R::BER2, r.ber2);
};

HEMI_MASKED_CODEC(lbandStats_t, lbandStatsFields)

// The fields in wire order.
const auto sbasSatFields = [](auto& r, auto&& v) {
    using R = sbasSatInfo_t;
    v(R::LONGITUDE, r.longitude);
    v(R::ELEVATION, r.elevation);
    v(R::AZIMUTH, r.azimuth);
};

HEMI_MASKED_CODEC(sbasSatInfo_t, sbasSatFields)

// The fields in wire order.
const auto sbasSelectedFields = [](auto& r, auto&& v) {
    using R = sbasSelectedSatInfo_t;
    v(R::PRN, r.prn);
    v(R::REQUESTED_FREQUENCY, r.requestedFrequency);
    v(R::FREQUENCY, r.frequency);
};

HEMI_MASKED_CODEC(sbasSelectedSatInfo_t, sbasSelectedFields)

msg_encoder_t& operator<<(msg_encoder_t& e, const rtkDistances_t& r)
{
    return e << r.range << r.north << r.east << r.up;
}

msg_decoder_t& operator>>(msg_decoder_t& d, rtkDistances_t& r) { return d >> r.range >> r.north >> r.east >> r.up; }

// The fields in wire order.
const auto rtkFixProgressFields = [](auto& r, auto&& v) {
    using R = rtkFixProgress_t;
    // Two mask bits describe the one flags field, so it is listed once under their union instead
    // of once per bit.
    v(R::FIX_READY_KNOWN | R::FIX_RUNNING_KNOWN, r.flags);
    v(R::BASE_CONSTELLATIONS, r.baseConstellations);
    v(R::SAT_COUNT, r.satCount);
    v(R::SUM1, r.sum1);
    v(R::SUM2, r.sum2);
    v(R::SUM3, r.sum3);
};

HEMI_MASKED_CODEC(rtkFixProgress_t, rtkFixProgressFields)

msg_encoder_t& operator<<(msg_encoder_t& e, const signalStats_t& r) { return e << r.type << r.quality << r.satCount; }
msg_decoder_t& operator>>(msg_decoder_t& d, signalStats_t& r) { return d >> r.type >> r.quality >> r.satCount; }

// The other values stay in place, but with the mask at 0 the encoder writes none of them. The
// signals have no mask bit, so they need clearing on their own.
void rtkStats_t::reset()
{
    mask = 0;
    signals.clear();
}

msg_encoder_t& operator<<(msg_encoder_t& e, const rtkStats_t& r)
{
    using R = rtkStats_t;
    // The mask goes first because the decoder needs it to know which of the optional values
    // follow.
    e << r.mask;
    // Either bit is enough to send the shared slipFlags value, and with both set it is still
    // written once.
    if (r.mask & (R::ROVER_SLIP_KNOWN | R::BASE_SLIP_KNOWN))
        e << r.slipFlags;
    if (r.mask & R::FIX_MODE)
        e << r.fixMode;
    if (r.mask & R::DIFF_TYPE)
        e << r.diffType;
    if (r.mask & R::ACCURACY_STATUS)
        e << r.accuracyStatus;
    if (r.mask & R::DIFF_AGE)
        e << r.diffAge;
    if (r.mask & R::BASE_DISTANCE)
        e << r.baseDistance;
    if (r.mask & R::HORIZONTAL_ACCURACY)
        e << r.horizontalAccuracy;
    if (r.mask & R::SCINTILLATION)
        e << r.scintillation;
    // Encoded whatever the mask holds, so the decoder also reads the list without testing a bit.
    detail::encodeList(e, r.signals);
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, rtkStats_t& r)
{
    using R = rtkStats_t;
    // Replaces the old mask, but a value whose bit is clear is not touched and keeps what r held
    // before. Readers should test the bit before using a value.
    d >> r.mask;
    if (r.mask & (R::ROVER_SLIP_KNOWN | R::BASE_SLIP_KNOWN))
        d >> r.slipFlags;
    if (r.mask & R::FIX_MODE)
        d >> r.fixMode;
    if (r.mask & R::DIFF_TYPE)
        d >> r.diffType;
    if (r.mask & R::ACCURACY_STATUS)
        d >> r.accuracyStatus;
    if (r.mask & R::DIFF_AGE)
        d >> r.diffAge;
    if (r.mask & R::BASE_DISTANCE)
        d >> r.baseDistance;
    if (r.mask & R::HORIZONTAL_ACCURACY)
        d >> r.horizontalAccuracy;
    if (r.mask & R::SCINTILLATION)
        d >> r.scintillation;
    detail::decodeList(d, r.signals, 3);
    return d;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const rtkTransmitStatus_t& r)
{
    using R = rtkTransmitStatus_t;
    e << r.mask;
    // Unlike the signals of rtkStats_t, both port lists here depend on a mask bit. With a bit
    // clear nothing is written for that list, not even an empty one.
    if (r.mask & R::NEXT_TRANSMIT)
        e << r.secondsToTransmit;
    if (r.mask & R::PORTS_READY)
        detail::encodeList(e, r.portsReady);
    if (r.mask & R::PORTS_TRANSMITTING)
        detail::encodeList(e, r.portsTransmitting);
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, rtkTransmitStatus_t& r)
{
    using R = rtkTransmitStatus_t;
    // The lists are decoded only when their bits are set, so without clearing them first a reused
    // record would keep the ports of an earlier message. secondsToTransmit is not reset in this
    // way; its mask bit tells whether it is current.
    r.portsReady.clear();
    r.portsTransmitting.clear();
    d >> r.mask;
    if (r.mask & R::NEXT_TRANSMIT)
        d >> r.secondsToTransmit;
    if (r.mask & R::PORTS_READY)
        detail::decodeList(d, r.portsReady, 1);
    if (r.mask & R::PORTS_TRANSMITTING)
        detail::decodeList(d, r.portsTransmitting, 1);
    return d;
}

const diffTypeInfo_t* diffTypeCache_t::info(diffType_t t) const
{
    // Uses find and not operator[], so asking about an unknown type adds no entry. The result
    // points at the cache's own entry, or is nullptr when the type has none.
    const auto it = types_.find(t);
    return it == types_.end() ? nullptr : &it->second;
}

void diffTypeCache_t::setAvailableTypes(const std::vector<diffType_t>& types)
{
    // Indexing creates a default entry for a type not yet cached and leaves an existing one as it
    // is, so duplicates in the list do no harm.
    for (diffType_t t : types)
        types_[t];
    // Visits the whole cache, so types missing from the new list are marked unavailable but not
    // removed. With A and B cached and a list of B and C, C is added, B and C become available and
    // A does not. An empty list makes every entry unavailable.
    for (auto& entry : types_)
        entry.second.setAvailable(std::find(types.begin(), types.end(), entry.first) != types.end());
}

} // namespace hemisphere
} // namespace vorn
