#ifndef VORN_DECODE_PROPRIETARY_H
#define VORN_DECODE_PROPRIETARY_H

// Proprietary sentences: ZOD position, error statistics and MDE
// ($PNCTGGA, $PNCTGST, $PNCTMDE), target tracking ($PSIMLBP, $PSIMSSB)
// and baseline attitude ($PTPSR).

#include "vorn-decode/nmea_sentences.h"

namespace vorn {

class pnctGgaMsg_t : public ggaMsgBase_t {
public:
    explicit pnctGgaMsg_t(const nmeaFormat_t& format) : ggaMsgBase_t(nmeaTypePNCTGGA, format) {}
    int capabilities() const override;
};

class pnctGstMsg_t : public nmeaMsg_t {
public:
    explicit pnctGstMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypePNCTGST, format) {}
    int capabilities() const override;
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeRangeRms(double& out) const;
    bool decodeSemiMajor(double& out) const;
    bool decodeSemiMinor(double& out) const;
    bool decodeOrientation(double& out) const;
    bool decodeLatitudeError(double& out) const;
    bool decodeLongitudeError(double& out) const;
    bool decodeAltitudeError(double& out) const;
    bool decodeFtest(unsigned& out) const;
};

class pnctMdeMsg_t : public nmeaMsg_t {
public:
    explicit pnctMdeMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypePNCTMDE, format) {}
    int capabilities() const override;
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodePrn(unsigned& out) const;
    bool decodeMeasType(unsigned& out) const;
    bool decodeNoncentrality(double& out) const;
    bool decodeMde(double& out) const;
    bool decodeLatitudeError(double& out) const;
    bool decodeLongitudeError(double& out) const;
    bool decodeAltitudeError(double& out) const;
};

class psimLbpMsg_t : public nmeaMsg_t {
public:
    static const std::string typeVessel, typeRov1, typeRov2, typeRov3, typeRov4;
    static const std::string statusValid, statusUnknown;
    static const std::string coordTypeCartesianNE, coordTypeCartesianEN, coordTypeRadians, coordTypeUtmNE,
        coordTypeUtmEN;

    // The position fields read by the sentence's coordinate type.
    class coords_t {
    public:
        enum coordType_t {
            coordsUnknown = 0,
            coordsCartesianNE,
            coordsCartesianEN,
            coordsUtmNE,
            coordsUtmEN,
            coordsGeographic,
        };

        explicit coords_t(const psimLbpMsg_t& msg);
        coordType_t coordType() const { return m_type; }
        bool decodeNorthOffset(double& out) const;
        bool decodeEastOffset(double& out) const;
        bool decodeUtmNorthing(double& out) const;
        bool decodeUtmEasting(double& out) const;
        bool decodeLatitude(double& out) const;
        bool decodeLongitude(double& out) const;

    private:
        bool pick(coordType_t xFirst, coordType_t yFirst, double& out) const;
        const psimLbpMsg_t& m_msg;
        coordType_t m_type = coordsUnknown;
    };

    explicit psimLbpMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypePSIMLBP, format) {}
    int capabilities() const override;
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeType(std::string& out) const;
    bool decodeStatus(std::string& out) const;
    bool decodeCoordType(std::string& out) const;
    bool decodeRawX(double& out) const;
    bool decodeRawY(double& out) const;
    bool decodeDepth(double& out) const;
    bool decodeSemiMajor(double& out) const;
    bool decodeSemiMinor(double& out) const;
    bool decodeOrientation(double& out) const;
    bool decodeRangeRms(double& out) const;
};

class psimSsbMsg_t : public nmeaMsg_t {
public:
    static const std::string statusValid, statusInvalid;
    static const std::string coordTypeCartesian, coordTypePolar, coordTypeRadians, coordTypeUtm;
    static const std::string orientationHead, orientationNorth, orientationEast;
    static const std::string filterCodeFiltered, filterCodeMeasured, filterCodePredicted;
    static const std::string addInfoCompass, addInfoDepth, addInfoInclinometer, addInfoNone, addInfoTime;

    class coords_t {
    public:
        enum coordType_t {
            coordsUnknown = 0,
            coordsPolarHead,
            coordsCartesianHead,
            coordsCartesianNorth,
            coordsCartesianEast,
            coordsUtmNorth,
            coordsUtmEast,
            coordsGeographic,
        };

        explicit coords_t(const psimSsbMsg_t& msg);
        coordType_t coordType() const { return m_type; }
        bool decodeRange(double& out) const;
        bool decodeBearing(double& out) const;
        bool decodeStarboardOffset(double& out) const;
        bool decodeForwardOffset(double& out) const;
        bool decodeNorthOffset(double& out) const;
        bool decodeEastOffset(double& out) const;
        bool decodeUtmNorthing(double& out) const;
        bool decodeUtmEasting(double& out) const;
        bool decodeLatitude(double& out) const;
        bool decodeLongitude(double& out) const;

    private:
        bool pick(coordType_t xFirst, coordType_t yFirst, double& out) const;
        const psimSsbMsg_t& m_msg;
        coordType_t m_type = coordsUnknown;
    };

    class addInfo_t {
    public:
        enum infoType_t {
            infoUnknown = 0,
            infoDepth,
            infoInclinometer,
            infoTime,
        };

        explicit addInfo_t(const psimSsbMsg_t& msg);
        infoType_t infoType() const { return m_type; }
        bool decodeDepth(double& out) const;
        bool decodeRoll(double& out) const;
        bool decodePitch(double& out) const;
        bool decodeRangeTime(double& out) const;

    private:
        const psimSsbMsg_t& m_msg;
        infoType_t m_type = infoUnknown;
    };

    explicit psimSsbMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypePSIMSSB, format) {}
    int capabilities() const override;
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeBeaconId(std::string& out) const;
    bool decodeBeaconNumber(unsigned& out) const;
    bool decodeStatus(std::string& out) const;
    bool decodeErrorCode(std::string& out) const;
    bool decodeCoordType(std::string& out) const;
    bool decodeOrientation(std::string& out) const;
    bool decodeFilterCode(std::string& out) const;
    bool decodeRawX(double& out) const;
    bool decodeRawY(double& out) const;
    bool decodeDepth(double& out) const;
    bool decodeExpectedAccuracy(double& out) const;
    bool decodeAddInfoType(std::string& out) const;
    bool decodeRawAddInfo1(double& out) const;
    bool decodeRawAddInfo2(double& out) const;
};

class ptpsrMsg_t : public nmeaMsg_t {
public:
    explicit ptpsrMsg_t(const nmeaFormat_t& format) : nmeaMsg_t(nmeaTypePTPSR, format) {}
    // Reads field 2 although the capabilities announce no time of day.
    bool decodeTimeOfDay(timeOfDay_t& out) const override;
    bool decodeSentenceFormatter(std::string& out) const;
    bool decodeAttitudeAvailability(char& out) const;
    bool decodePOSAntennaPositionType(char& out) const;
    bool decodeHeading(double& out) const;
    bool decodeInclination(double& out) const;
    bool decodeSlopeDistance(double& out) const;
    bool decodeHeadingRMS(double& out) const;
    bool decodeInclinationRMS(double& out) const;
    bool decodeAzimuthOffset(double& out) const;
    bool decodeNumGPSSatellites(unsigned short& out) const;
    bool decodeNumGLONASSSatellites(unsigned short& out) const;
    bool decodeNumBeiDouSatellites(unsigned short& out) const;
    bool decodeNumGalileoSatellites(unsigned short& out) const;
    bool decodeNumOtherSatellites(unsigned short& out) const;
};

} // namespace vorn

#endif
