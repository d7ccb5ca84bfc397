#ifndef HEMISPHERE_UIMSG_STATUS_RECORDS_H
#define HEMISPHERE_UIMSG_STATUS_RECORDS_H

// What the driver reports about the receiver: identity, navigation, L-band
// and SBAS reception, RTK state. Most records are masked: a field travels
// only when its bit is set, and reading leaves the absent fields as they
// were. Also the driver's cache of differential types (not on the wire).

#include "hemisphere_uimsg/enums.h"

#include "hemisphere_family/record_masks.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vorn {

class msg_encoder_t;
class msg_decoder_t;

namespace hemisphere {

struct receiverInfo_t : hemisphere_family::receiver_info_bits {
    std::uint8_t mask = 0;
    std::string serialNumber;
    std::uint32_t fleetNumber = 0;
    std::uint32_t hardwareVersion = 0;
    std::string productionDate;
    std::string appVersion;
    std::uint32_t dspVersion = 0;
};

// The receiver's own type text with the engine and mode it stands for; an
// unrecognised code travels with ENGINE_NONE and RX_MODE_NONE.
struct receiverTypeInfo_t {
    std::string typeCode;
    gpsEngine_t engine = ENGINE_NONE;
    receiverMode_t mode = RX_MODE_NONE;
};

struct extNavInfo_t {
    double timeStamp = 0.0;  // UTC seconds
    std::uint32_t gpsWeek = 0;
    double gpsSeconds = 0.0;  // of the week
    double residualsStdDev = 0.0;
    double velocityNorth = 0.0;
    double velocityEast = 0.0;
    double velocityUp = 0.0;
};

struct lbandSatInfo_t : hemisphere_family::lband_sat_info_bits {
    std::uint8_t mask = 0;
    double frequency = 0.0;
    std::uint32_t baudRate = 0;
    double longitude = 0.0;
    std::uint16_t satId = 0;  // derived from the longitude

    // Equal masks and equal set frequency, baud rate and longitude; the
    // identifier follows from the longitude and is not compared.
    bool operator==(const lbandSatInfo_t& o) const;
    bool operator!=(const lbandSatInfo_t& o) const { return !(*this == o); }
};

struct lbandStats_t : hemisphere_family::lband_stats_bits {
    std::uint8_t mask = 0;
    std::uint32_t agc = 0;
    std::uint32_t ber1 = 0;
    std::uint32_t ber2 = 0;
};

struct sbasSatInfo_t {
    enum : std::uint8_t { LONGITUDE = 0x01, ELEVATION = 0x02, AZIMUTH = 0x04 };
    std::uint8_t mask = 0;
    double longitude = 0.0;
    double elevation = 0.0;
    double azimuth = 0.0;
};

struct sbasSelectedSatInfo_t {
    enum : std::uint8_t { PRN = 0x01, REQUESTED_FREQUENCY = 0x02, FREQUENCY = 0x04 };
    std::uint8_t mask = 0;
    std::uint32_t prn = 0;
    double requestedFrequency = 0.0;
    double frequency = 0.0;
};

struct rtkDistances_t {
    double range = 0.0;
    double north = 0.0;
    double east = 0.0;
    double up = 0.0;
};

// The mask and flag bits are the family data's.
struct rtkFixProgress_t : hemisphere_family::rtk_fix_progress_bits {
    std::uint8_t mask = 0;
    std::uint8_t flags = 0;
    std::uint8_t baseConstellations = 0;
    std::uint8_t satCount = 0;
    double sum1 = 0.0;
    double sum2 = 0.0;
    double sum3 = 0.0;
};

struct signalStats_t {
    signalType_t type = SIG_TYPE_L1;
    signalQuality_t quality = SIG_QUALITY_A;
    std::uint8_t satCount = 0;
};

// u16 mask (the family data's bits); the signal list always travels.
struct rtkStats_t : hemisphere_family::rtk_stats_bits {
    std::uint16_t mask = 0;
    std::uint8_t slipFlags = 0;
    rtkFixMode_t fixMode = RTK_FIX_NONE;
    diffType_t diffType = DIFF_TYPE_NONE;
    std::uint16_t accuracyStatus = 0;  // the receiver's status bits 0 to 8
    std::uint32_t diffAge = 0;
    double baseDistance = 0.0;
    double horizontalAccuracy = 0.0;
    std::uint32_t scintillation = 0;
    std::vector<signalStats_t> signals;

    // Clears the mask and the signal list.
    void reset();
};

// Reading empties both port lists first.
struct rtkTransmitStatus_t {
    enum : std::uint8_t { NEXT_TRANSMIT = 0x01, PORTS_READY = 0x02, PORTS_TRANSMITTING = 0x04 };
    std::uint8_t mask = 0;
    std::uint32_t secondsToTransmit = 0;
    std::vector<port_t> portsReady;
    std::vector<port_t> portsTransmitting;
};

// Driver side only: what the driver knows of each differential type.
class diffTypeInfo_t {
public:
    bool available() const { return available_; }
    void setAvailable(bool a) { available_ = a; }
    bool enabled() const { return enabled_; }
    bool enabledValid() const { return enabledValid_; }
    // Stores the value and marks it known.
    void setEnabled(bool e)
    {
        enabled_ = e;
        enabledValid_ = true;
    }

private:
    bool available_ = false;
    bool enabledValid_ = false;
    bool enabled_ = false;
};

class diffTypeCache_t {
public:
    using map_t = std::map<diffType_t, diffTypeInfo_t>;

    // The type's entry; null when it has none.
    const diffTypeInfo_t* info(diffType_t t) const;
    diffTypeInfo_t& operator[](diffType_t t) { return types_[t]; }
    // Creates an entry for each listed type, then marks every entry
    // available exactly when it is listed. Entries are never removed; the
    // enabled states stay.
    void setAvailableTypes(const std::vector<diffType_t>& types);

    const map_t& types() const { return types_; }
    void clear() { types_.clear(); }

private:
    map_t types_;
};

msg_encoder_t& operator<<(msg_encoder_t& e, const receiverInfo_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, receiverInfo_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const receiverTypeInfo_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, receiverTypeInfo_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const extNavInfo_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, extNavInfo_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const lbandSatInfo_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, lbandSatInfo_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const lbandStats_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, lbandStats_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const sbasSatInfo_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, sbasSatInfo_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const sbasSelectedSatInfo_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, sbasSelectedSatInfo_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const rtkDistances_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, rtkDistances_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const rtkFixProgress_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, rtkFixProgress_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const signalStats_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, signalStats_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const rtkStats_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, rtkStats_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const rtkTransmitStatus_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, rtkTransmitStatus_t& r);

} // namespace hemisphere
} // namespace vorn

#endif
