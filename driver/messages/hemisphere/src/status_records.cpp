// Codecs of the Hemisphere status records and the differential-type cache.

#include "hemisphere_uimsg/status_records.h"

#include "list_codec.h"

#include <vorn/msg_codec.h>

#include <algorithm>

namespace vorn {
namespace hemisphere {

msg_encoder_t& operator<<(msg_encoder_t& e, const receiverInfo_t& r)
{
    using R = receiverInfo_t;
    e << r.mask;
    if (r.mask & R::SERIAL_NUMBER)
        e << r.serialNumber;
    if (r.mask & R::FLEET_NUMBER)
        e << r.fleetNumber;
    if (r.mask & R::HARDWARE_VERSION)
        e << r.hardwareVersion;
    if (r.mask & R::PRODUCTION_DATE)
        e << r.productionDate;
    if (r.mask & R::APP_VERSION)
        e << r.appVersion;
    if (r.mask & R::DSP_VERSION)
        e << r.dspVersion;
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, receiverInfo_t& r)
{
    using R = receiverInfo_t;
    d >> r.mask;
    if (r.mask & R::SERIAL_NUMBER)
        d >> r.serialNumber;
    if (r.mask & R::FLEET_NUMBER)
        d >> r.fleetNumber;
    if (r.mask & R::HARDWARE_VERSION)
        d >> r.hardwareVersion;
    if (r.mask & R::PRODUCTION_DATE)
        d >> r.productionDate;
    if (r.mask & R::APP_VERSION)
        d >> r.appVersion;
    if (r.mask & R::DSP_VERSION)
        d >> r.dspVersion;
    return d;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const receiverTypeInfo_t& r)
{
    return e << r.typeCode << r.engine << r.mode;
}

msg_decoder_t& operator>>(msg_decoder_t& d, receiverTypeInfo_t& r)
{
    return d >> r.typeCode >> r.engine >> r.mode;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const extNavInfo_t& r)
{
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

msg_encoder_t& operator<<(msg_encoder_t& e, const lbandSatInfo_t& r)
{
    using R = lbandSatInfo_t;
    e << r.mask;
    if (r.mask & R::FREQUENCY)
        e << r.frequency;
    if (r.mask & R::BAUD_RATE)
        e << r.baudRate;
    if (r.mask & R::LONGITUDE)
        e << r.longitude;
    if (r.mask & R::SAT_ID)
        e << r.satId;
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, lbandSatInfo_t& r)
{
    using R = lbandSatInfo_t;
    d >> r.mask;
    if (r.mask & R::FREQUENCY)
        d >> r.frequency;
    if (r.mask & R::BAUD_RATE)
        d >> r.baudRate;
    if (r.mask & R::LONGITUDE)
        d >> r.longitude;
    if (r.mask & R::SAT_ID)
        d >> r.satId;
    return d;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const lbandStats_t& r)
{
    e << r.mask;
    if (r.mask & lbandStats_t::AGC)
        e << r.agc;
    if (r.mask & lbandStats_t::BER1)
        e << r.ber1;
    if (r.mask & lbandStats_t::BER2)
        e << r.ber2;
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, lbandStats_t& r)
{
    d >> r.mask;
    if (r.mask & lbandStats_t::AGC)
        d >> r.agc;
    if (r.mask & lbandStats_t::BER1)
        d >> r.ber1;
    if (r.mask & lbandStats_t::BER2)
        d >> r.ber2;
    return d;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const sbasSatInfo_t& r)
{
    e << r.mask;
    if (r.mask & sbasSatInfo_t::LONGITUDE)
        e << r.longitude;
    if (r.mask & sbasSatInfo_t::ELEVATION)
        e << r.elevation;
    if (r.mask & sbasSatInfo_t::AZIMUTH)
        e << r.azimuth;
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, sbasSatInfo_t& r)
{
    d >> r.mask;
    if (r.mask & sbasSatInfo_t::LONGITUDE)
        d >> r.longitude;
    if (r.mask & sbasSatInfo_t::ELEVATION)
        d >> r.elevation;
    if (r.mask & sbasSatInfo_t::AZIMUTH)
        d >> r.azimuth;
    return d;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const sbasSelectedSatInfo_t& r)
{
    using R = sbasSelectedSatInfo_t;
    e << r.mask;
    if (r.mask & R::PRN)
        e << r.prn;
    if (r.mask & R::REQUESTED_FREQUENCY)
        e << r.requestedFrequency;
    if (r.mask & R::FREQUENCY)
        e << r.frequency;
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, sbasSelectedSatInfo_t& r)
{
    using R = sbasSelectedSatInfo_t;
    d >> r.mask;
    if (r.mask & R::PRN)
        d >> r.prn;
    if (r.mask & R::REQUESTED_FREQUENCY)
        d >> r.requestedFrequency;
    if (r.mask & R::FREQUENCY)
        d >> r.frequency;
    return d;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const rtkDistances_t& r)
{
    return e << r.range << r.north << r.east << r.up;
}

msg_decoder_t& operator>>(msg_decoder_t& d, rtkDistances_t& r) { return d >> r.range >> r.north >> r.east >> r.up; }

msg_encoder_t& operator<<(msg_encoder_t& e, const rtkFixProgress_t& r)
{
    using R = rtkFixProgress_t;
    e << r.mask;
    if (r.mask & (R::FIX_READY_KNOWN | R::FIX_RUNNING_KNOWN))
        e << r.flags;
    if (r.mask & R::BASE_CONSTELLATIONS)
        e << r.baseConstellations;
    if (r.mask & R::SAT_COUNT)
        e << r.satCount;
    if (r.mask & R::SUM1)
        e << r.sum1;
    if (r.mask & R::SUM2)
        e << r.sum2;
    if (r.mask & R::SUM3)
        e << r.sum3;
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, rtkFixProgress_t& r)
{
    using R = rtkFixProgress_t;
    d >> r.mask;
    if (r.mask & (R::FIX_READY_KNOWN | R::FIX_RUNNING_KNOWN))
        d >> r.flags;
    if (r.mask & R::BASE_CONSTELLATIONS)
        d >> r.baseConstellations;
    if (r.mask & R::SAT_COUNT)
        d >> r.satCount;
    if (r.mask & R::SUM1)
        d >> r.sum1;
    if (r.mask & R::SUM2)
        d >> r.sum2;
    if (r.mask & R::SUM3)
        d >> r.sum3;
    return d;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const signalStats_t& r) { return e << r.type << r.quality << r.satCount; }
msg_decoder_t& operator>>(msg_decoder_t& d, signalStats_t& r) { return d >> r.type >> r.quality >> r.satCount; }

void rtkStats_t::reset()
{
    mask = 0;
    signals.clear();
}

msg_encoder_t& operator<<(msg_encoder_t& e, const rtkStats_t& r)
{
    using R = rtkStats_t;
    e << r.mask;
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
    detail::encodeList(e, r.signals);
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, rtkStats_t& r)
{
    using R = rtkStats_t;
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
    const auto it = types_.find(t);
    return it == types_.end() ? nullptr : &it->second;
}

void diffTypeCache_t::setAvailableTypes(const std::vector<diffType_t>& types)
{
    for (diffType_t t : types)
        types_[t];
    for (auto& entry : types_)
        entry.second.setAvailable(std::find(types.begin(), types.end(), entry.first) != types.end());
}

} // namespace hemisphere
} // namespace vorn
