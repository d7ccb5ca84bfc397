#ifndef VORN_DECODE_ATS_ASCII_H
#define VORN_DECODE_ATS_ASCII_H

// One line of an acoustic tracking system's ASCII output: date and time
// words, KEY:value tokens and an optional checksum.

#include "vorn-decode/gps_time.h"

#include <string>

namespace vorn {

class atsAsciiMsg_t {
public:
    atsAsciiMsg_t();
    atsAsciiMsg_t(const char* data, unsigned length);
    atsAsciiMsg_t(const atsAsciiMsg_t& other);
    atsAsciiMsg_t& operator=(const atsAsciiMsg_t& other);
    ~atsAsciiMsg_t();

    bool checksumError() const;

    bool decodeDate(date_t& out) const;
    bool decodeTimeOfDay(timeOfDay_t& out) const;

    bool decodeField(unsigned slot, std::string& out) const;
    bool decodeField(unsigned slot, unsigned& out) const;
    bool decodeField(unsigned slot, double& out) const;
    bool decodeAsRadians(unsigned slot, double& out) const;

    bool decodeBeaconId(std::string& out) const { return decodeField(4, out); }
    bool decodeBeaconNumber(unsigned& out) const { return decodeField(4, out); }
    bool decodeBeaconX(double& out) const { return decodeField(5, out); }
    bool decodeBeaconY(double& out) const { return decodeField(6, out); }
    bool decodeBeaconDepth(double& out) const { return decodeField(7, out); }
    bool decodeVesselPitch(double& out) const { return decodeAsRadians(8, out); }
    bool decodeVesselRoll(double& out) const { return decodeAsRadians(9, out); }
    bool decodeVesselHeading(double& out) const { return decodeAsRadians(10, out); }
    bool decodeErrorCode(std::string& out) const { return decodeField(11, out); }
    bool decodeAnglePitchTelemetry(double& out) const { return decodeAsRadians(12, out); }
    bool decodeAngleRollTelemetry(double& out) const { return decodeAsRadians(13, out); }
    bool decodeCurrentFlowSpeed(double& out) const { return decodeField(14, out); }
    bool decodeCurrentFlowDirection(double& out) const { return decodeAsRadians(15, out); }
    bool decodeVesselPositionX(double& out) const { return decodeField(16, out); }
    bool decodeVesselPositionY(double& out) const { return decodeField(17, out); }
    bool decodeVesselPositionHdop(double& out) const { return decodeField(18, out); }
    bool decodeVesselPositionQuality(unsigned& out) const { return decodeField(19, out); }

private:
    struct privateData_t;
    privateData_t* d;
};

} // namespace vorn

#endif
