#ifndef HEMISPHERE_SIMPLE_REPLIES_H
#define HEMISPHERE_SIMPLE_REPLIES_H

// The replies that the root factory builds directly, without a family
// factory. Accessors read one field on demand.

#include "hemisphere/command_msg.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hemisphere {

// A reply class with one constructor that passes its kind, and its address.
#define HEMISPHERE_REPLY_BASICS(cls, kind) \
    explicit cls(const vorn::nmeaFormat_t& format) : commandMsg_t(kind, format) {} \
    static const std::string id;

class jairMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jairMsg_t, typeJair)
    HEMISPHERE_TEXT(decodeMode, 1)
    HEMISPHERE_TEXT(decodeTolerance, 2)
    HEMISPHERE_WORD(modeWord, 1)
    HEMISPHERE_WORD(toleranceWord, 2)
    static const std::string modeAUTO, modeMAN;
    static const std::string toleranceAUTO, toleranceHIGH, toleranceLOW, toleranceNORM;
};

class jbaudMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jbaudMsg_t, typeJbaud)
    HEMISPHERE_DECIMAL(decodeBaudRate, 1)
    HEMISPHERE_TEXT(decodePort, 2)
};

class jdiffMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jdiffMsg_t, typeJdiff)
    HEMISPHERE_TEXT(decodeSource, 1)
    HEMISPHERE_TEXT(decodeType, 2)
    static const std::string typeATLAS, typeAUTO, typeBEIDOU, typeCMR, typeDFX, typeEDIF, typeROX,
        typeRTCM2, typeRTCM23, typeRTCM3, typeSBAS, typeUNUSED;
    static const std::string sourceTHIS_PORT, sourceOTHER_PORT, sourceBEACON, sourceX, sourceLBAND,
        sourceRTK, sourceSBAS;
};

// Key=value fields, decoded at construction.
class jgeoMsg_t : public commandMsg_t {
public:
    explicit jgeoMsg_t(const vorn::nmeaFormat_t& format);
    static const std::string id;

    bool decodeFreqRequested(double& out) const { return get(validSent, m_freqRequested, out); }
    bool decodeFreqUsed(double& out) const { return get(validUsed, m_freqUsed, out); }
    bool decodePrn(unsigned& out) const { return get(validPrn, m_prn, out); }
    bool decodeLongitude(double& out) const { return get(validLon, m_longitude, out); }
    bool decodeElevation(double& out) const { return get(validEl, m_elevation, out); }
    bool decodeAzimuth(double& out) const { return get(validAz, m_azimuth, out); }

private:
    enum : std::uint32_t { validSent = 1, validUsed = 2, validPrn = 4, validLon = 8, validEl = 16, validAz = 32 };
    template <typename T> bool get(std::uint32_t bit, const T& value, T& out) const
    {
        return copyIfValid(m_valid, bit, value, out);
    }

    std::uint32_t m_valid = 0;
    double m_freqRequested = 0.0;
    double m_freqUsed = 0.0;
    unsigned m_prn = 0;
    double m_longitude = 0.0;
    double m_elevation = 0.0;
    double m_azimuth = 0.0;
};

class jiMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jiMsg_t, typeJi)
    HEMISPHERE_TEXT(decodeSerialNumber, 1)
    HEMISPHERE_DECIMAL(decodeFleetNumber, 2)
    HEMISPHERE_DECIMAL(decodeHardwareVersion, 3)
    HEMISPHERE_TEXT(decodeProductionDateCode, 4)
    HEMISPHERE_TEXT(decodeAppSoftwareVersion, 7)
    HEMISPHERE_DECIMAL(decodeDspVersion, 8)
};

class jmodeMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jmodeMsg_t, typeJmode)
    HEMISPHERE_TEXT(decodeMode, 1)
    HEMISPHERE_YESNO(decodeFlag, 2)
    HEMISPHERE_WORD(modeWord, 1)
    static const std::string modeBASE, modeBDSOFF, modeCMRPLUS, modeFIXLOC, modeFOREST, modeGLOFIX,
        modeGLOOFF, modeGPSOFF, modeGPSONLY, modeL1ONLY, modeMIXED, modeNULLNMEA, modeSBASNORTK,
        modeSBASR, modeSURETRACK, modeTIMEKEEP, modeTUNNEL;
};

class jphoenixMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jphoenixMsg_t, typeJphoenix)
    HEMISPHERE_TEXT(decodeField1, 1)
    HEMISPHERE_TEXT(decodeMode, 2)
    HEMISPHERE_REAL(decodeTargetAccuracy, 3)
    static const std::string modeOff, modeBaseLink, modeSmartLink;
};

class jprnMsg_t : public commandMsg_t {
public:
    enum constel_t { constelGps = 0, constelGlonass = 1 };

    HEMISPHERE_REPLY_BASICS(jprnMsg_t, typeJprn)
    // Satellite numbers from field `index` on, up to a non-number; a "NONE"
    // ends the list. index is left after what was read.
    std::set<unsigned> decodePrns(unsigned& index) const;
    std::map<constel_t, std::set<unsigned>> decodeExcluded() const;
    static const std::string tokenEXCLUDE, constelGPS, constelGLO;
};

class jqueryMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jqueryMsg_t, typeJquery)
    HEMISPHERE_TEXT(decodeCommand, 1)
    HEMISPHERE_YESNO(decodeGuideStatus, 2)
    HEMISPHERE_WORD(commandWord, 1)
    static const std::string cmdGUIDE, cmdRTKPROG, cmdRTKSTAT;
};

class jraimMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jraimMsg_t, typeJraim)
    HEMISPHERE_REAL(decodeHpr, 1)
    HEMISPHERE_REAL(decodeOutsideHprPercent, 2)
    HEMISPHERE_REAL(decodeFalseAlarmPercent, 3)
};

class jsignalMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jsignalMsg_t, typeJsignal)
    HEMISPHERE_TEXT(decodeFilter, 1)
    // Fields 2 to the last; true when there is at least one.
    bool decodeSignals(std::vector<std::string>& out) const;
    static const std::string filterInclude, filterExclude;
    static const std::string signalL1CA, signalL1P, signalL2C, signalL2P, signalL5, signalQZSL1CA,
        signalQZSL2C, signalG1, signalG2, signalB1, signalB2, signalB3, signalE1BC, signalE5A, signalE5B;
};

class jsmoothMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jsmoothMsg_t, typeJsmooth)
    HEMISPHERE_TEXT(decodeConstant, 1)
    HEMISPHERE_REAL(decodeSeconds, 2)
    static const std::string constantDEFAULT, constantLONG, constantSHORT;
};

class jsysverMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jsysverMsg_t, typeJsysver)
    HEMISPHERE_DECIMAL(decodeVersion, 1)
};

class jtMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jtMsg_t, typeJt)
    HEMISPHERE_TEXT(decodeTypeCode, 1)
};

class jtauMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jtauMsg_t, typeJtau)
    HEMISPHERE_TEXT(decodeCommand, 1)
    HEMISPHERE_REAL(decodeInterval, 2)
    HEMISPHERE_WORD(commandWord, 1)
    static const std::string cmdCOG, cmdSPEED;
};

class jversionMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jversionMsg_t, typeJversion)
    HEMISPHERE_TEXT(decodeModelName, 1)
    HEMISPHERE_TEXT(decodeMenuVersion, 2)
};

class jwaasprnMsg_t : public commandMsg_t {
public:
    HEMISPHERE_REPLY_BASICS(jwaasprnMsg_t, typeJwaasprn)
    bool decodeAutoMode() const { return anyFieldFrom(1, tokenAUTO); }
    std::vector<unsigned> decodePrns() const;
};

class rd1Msg_t : public commandMsg_t {
public:
    class bers_t {
    public:
        bers_t() {}
        explicit bers_t(std::string_view text);
        bool ber1(unsigned& out) const { return get(1, m_ber1, out); }
        bool ber2(unsigned& out) const { return get(2, m_ber2, out); }

    private:
        bool get(std::uint32_t bit, const unsigned& value, unsigned& out) const
        {
            return copyIfValid(m_flags, bit, value, out);
        }
        std::uint32_t m_flags = 0;
        unsigned m_ber1 = 0;
        unsigned m_ber2 = 0;
    };

    class navcon_t {
    public:
        navcon_t() {}
        explicit navcon_t(unsigned value) : m_valid(true), m_value(value) {}
        bool isValid() const { return m_valid; }
        unsigned satTrackCount() const { return nibble(0); }
        unsigned satEphemerisCount() const { return nibble(1); }
        unsigned satHealthyCount() const { return nibble(2); }
        unsigned satGoodCount() const { return nibble(3); }
        unsigned satUnmaskedCount() const { return nibble(4); }
        unsigned satDiffCount() const { return nibble(5); }
        unsigned satNoDiffCount() const { return nibble(6); }

    private:
        unsigned nibble(unsigned i) const { return (m_value >> (4 * i)) & 0x0Fu; }
        bool m_valid = false;
        std::uint32_t m_value = 0;
    };

    HEMISPHERE_REPLY_BASICS(rd1Msg_t, typeRd1)
    HEMISPHERE_REAL(decodeGpsWeekSeconds, 1)
    HEMISPHERE_DECIMAL(decodeGpsWeek, 2)
    HEMISPHERE_REAL(decodeFrequency, 3)
    HEMISPHERE_DECIMAL(decodeDspLock, 4)
    bers_t decodeBers() const;
    HEMISPHERE_DECIMAL(decodeAgc, 6)
    HEMISPHERE_REAL(decodeDds, 7)
    HEMISPHERE_DECIMAL(decodeDoppler, 8)
    HEMISPHERE_HEX(decodeDspStatus, 9)
    HEMISPHERE_HEX(decodeArmStatus, 10)
    HEMISPHERE_DECIMAL(decodeDiffStatus, 11)
    navcon_t decodeNavcon() const;
};

} // namespace hemisphere

#endif
