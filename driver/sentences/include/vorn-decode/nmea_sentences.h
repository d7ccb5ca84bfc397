#ifndef VORN_DECODE_NMEA_SENTENCES_H
#define VORN_DECODE_NMEA_SENTENCES_H

// The standard NMEA 0183 sentences. Accessors give angles in radians,
// speeds in metres per second and lengths in metres.

#include "vorn-decode/nmea_msg.h"
#include "vorn-decode/plain_digits.h"

namespace vorn {

class dbtMsg_t : public nmeaMsg_t {
public:
    explicit dbtMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeDBT, format) {}
    bool decodeDepth(double& out) const;
};

class dptMsg_t : public nmeaMsg_t {
public:
    explicit dptMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeDPT, format) {}
    bool decodeDepth(double& out) const;
};

class dtmMsg_t : public nmeaMsg_t {
public:
    explicit dtmMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeDTM, format) {}
    bool decodeLocalDatum(std::string& out) const;
    bool decodeLocalDatumSubdivision(std::string& out) const;
    bool decodeLatitudeOffset(double& out) const;
    bool decodeLongitudeOffset(double& out) const;
    bool decodeAltitudeOffset(double& out) const;
    bool decodeReferenceDatum(std::string& out) const;
};

class gbsMsg_t : public nmeaMsg_t {
public:
    explicit gbsMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeGBS, format) {}
    int capabilities() const override;
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeLatitudeError(double& out) const;
    bool decodeLongitudeError(double& out) const;
    bool decodeAltitudeError(double& out) const;
    bool decodeFailedSatId(unsigned& out) const;
    bool decodeFailedSatProbability(double& out) const;
    bool decodeFailedSatBias(double& out) const;
    bool decodeBiasStdDev(double& out) const;
    // NMEA 0183 4.10: the failed satellite's system.
    bool decodeSystemId(unsigned& out) const;
};

class ggaMsgBase_t : public nmeaMsg_t {
public:
    ggaMsgBase_t(nmeaMsgType_t type, const nmeaFormat_t& format) : nmeaMsg_t(type, format) {}
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeLatitude(double& out) const;
    bool decodeLongitude(double& out) const;
    bool decodeQuality(unsigned& out) const;
    bool decodeSatCount(unsigned& out) const;
    bool decodeHdop(double& out) const;
    bool decodeGeoidalHeight(double& out) const;
    bool decodeGeoidalSeparation(double& out) const;
    bool decodeDiffAge(double& out) const;
    bool decodeRefStationId(unsigned& out) const;
};

class ggaMsg_t : public ggaMsgBase_t {
public:
    explicit ggaMsg_t(const nmeaFormat_t& format) : ggaMsgBase_t(nmeaTypeGGA, format) {}
    int capabilities() const override;
};

class gllMsg_t : public nmeaMsg_t {
public:
    explicit gllMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeGLL, format) {}
    int capabilities() const override;
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeLatitude(double& out) const;
    bool decodeLongitude(double& out) const;
    bool decodeValidity(char& out) const;
    bool decodeFixMode(char& out) const;
};

class gsaMsg_t : public nmeaMsg_t {
public:
    explicit gsaMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeGSA, format) {}
    // Where the fields are (the decoders read some in place).
    enum field_t : unsigned {
        manualModeField = 1,
        fixModeField = 2,
        firstSatField = 3,  // twelve places for satellite numbers, to lastSatField
        lastSatField = 14,
        pdopField = 15,
        hdopField = 16,
        vdopField = 17,
        signalIdField = 18,
    };
    bool decodeManualMode(char& out) const;
    bool decodeFixMode(unsigned& out) const;
    // Calls f with each satellite number of the twelve places, skipping
    // empty ones; false at the first place that is missing or does not
    // read (f has then seen the numbers before it). Inline: read for every
    // sentence.
    template <typename F>
    bool forEachSatId(F&& f) const
    {
        const unsigned count = fieldCount();
        if (count <= firstSatField)
            return false;
        const nmeaField_t* const places = field(firstSatField);
        const unsigned present = (count <= lastSatField ? count : lastSatField + 1) - firstSatField;
        for (unsigned i = 0; i < present; ++i) {
            const nmeaField_t& place = places[i];
            if (place.isEmpty())
                continue;
            unsigned number = 0;
            if (!plainDigits(place.data(), place.size(), number) && !place.decode(number, 10))
                return false;
            f(number);
        }
        return count > lastSatField;
    }
    // Appends the satellite numbers, as forEachSatId.
    bool decodeSatIds(std::vector<unsigned>& out) const;
    bool decodePdop(double& out) const;
    bool decodeHdop(double& out) const;
    bool decodeVdop(double& out) const;
    bool decodeSignalId(unsigned& out) const;
};

class gstMsg_t : public nmeaMsg_t {
public:
    explicit gstMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeGST, format) {}
    // Where the fields are (the decoders read some in place).
    enum field_t : unsigned {
        timeOfDayField = 1,
        rangeRmsField = 2,
        semiMajorField = 3,
        semiMinorField = 4,
        orientationField = 5,
        latitudeErrorField = 6,
        longitudeErrorField = 7,
        altitudeErrorField = 8,
    };
    int capabilities() const override;
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeRangeRms(double& out) const;
    bool decodeSemiMajor(double& out) const;
    bool decodeSemiMinor(double& out) const;
    bool decodeOrientation(double& out) const;
    bool decodeLatitudeError(double& out) const;
    bool decodeLongitudeError(double& out) const;
    bool decodeAltitudeError(double& out) const;
};

class gsvMsg_t : public nmeaMsg_t {
public:
    explicit gsvMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeGSV, format) {}
    // Where the fields are (the decoders read some in place).
    enum field_t : unsigned { messageCountField = 1, messageNumberField = 2, totalSatCountField = 3 };
    bool decodeMessageCount(unsigned& out) const;
    bool decodeMessageNumber(unsigned& out) const;
    bool decodeTotalSatCount(unsigned& out) const;
    // Read for every sentence of a group: inline.
    bool decodeSatCount(unsigned& out) const
    {
        const unsigned n = fieldCount();
        if (n < 4 || n % 4 == 2 || n % 4 == 3)
            return false;
        out = n / 4 - 1;
        return true;
    }
    bool decodeSatPrn(unsigned i, unsigned& out) const;
    bool decodeSatElevation(unsigned i, double& out) const;
    bool decodeSatAzimuth(unsigned i, double& out) const;
    bool decodeSatSnr(unsigned i, double& out) const;
    bool decodeSignalId(unsigned& out) const;
};

class hdtMsg_t : public nmeaMsg_t {
public:
    explicit hdtMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeHDT, format) {}
    bool decodeHeading(double& out) const;
};

class mwdMsg_t : public nmeaMsg_t {
public:
    explicit mwdMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeMWD, format) {}
    bool decodeTrueWindDirection(double& out) const;
    bool decodeMagneticWindDirection(double& out) const;
    bool decodeWindSpeed(double& out) const;
};

class mwvMsg_t : public nmeaMsg_t {
public:
    explicit mwvMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeMWV, format) {}
    bool decodeWindDirection(double& out) const;
    bool decodeReference(char& out) const;
    bool decodeWindSpeed(double& out) const;
    bool decodeValidity(char& out) const;
};

class rmcMsg_t : public nmeaMsg_t {
public:
    explicit rmcMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeRMC, format) {}
    int capabilities() const override;
    bool decodeDate(date_t& out) const override;
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeValidity(char& out) const;
    bool decodeLatitude(double& out) const;
    bool decodeLongitude(double& out) const;
    bool decodeSpeedOverGround(double& out) const;
    bool decodeCourseOverGround(double& out) const;
    bool decodeMagneticVariation(double& out) const;
    bool decodeFixMode(char& out) const;
};

class rotMsg_t : public nmeaMsg_t {
public:
    explicit rotMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeROT, format) {}
    bool decodeRateOfTurn(double& out) const;
    bool decodeValidity(char& out) const;
};

class thsMsg_t : public nmeaMsg_t {
public:
    explicit thsMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeTHS, format) {}
    bool decodeHeading(double& out) const;
    bool decodeValidity(char& out) const;
};

class vtgMsg_t : public nmeaMsg_t {
public:
    explicit vtgMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeVTG, format) {}
    bool decodeTrueCourseOverGround(double& out) const;
    bool decodeMagneticCourseOverGround(double& out) const;
    bool decodeSpeedOverGround(double& out) const;
    bool hasFixMode() const;
    bool decodeFixMode(char& out) const;
};

class zdaMsg_t : public nmeaMsg_t {
public:
    explicit zdaMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypeZDA, format) {}
    int capabilities() const override;
    bool decodeDate(date_t& out) const override;
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeLocalOffset(int& out) const;
};

} // namespace vorn

#endif
