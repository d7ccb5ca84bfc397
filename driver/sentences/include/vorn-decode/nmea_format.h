#ifndef VORN_DECODE_NMEA_FORMAT_H
#define VORN_DECODE_NMEA_FORMAT_H

// Framing of one NMEA 0183 sentence (start character, optional checksum,
// CR LF) and its fields with their decoders.

#include "vorn-decode/gps_time.h"

#include <string>
#include <vector>

namespace vorn {

enum nmeaMsgType_t : int {
    nmeaTypeUnknown = 0,
    nmeaTypeALM,
    nmeaTypeDBT,
    nmeaTypeDPT,
    nmeaTypeDTM,
    nmeaTypeGBS,
    nmeaTypeGGA,
    nmeaTypeGLL,
    nmeaTypeGSA,
    nmeaTypeGST,
    nmeaTypeGSV,
    nmeaTypeHDT,
    nmeaTypeMWD,
    nmeaTypeMWV,
    nmeaTypeRMC,
    nmeaTypeROT,
    nmeaTypeTHS,
    nmeaTypeVDM,
    nmeaTypeVTG,
    nmeaTypeZDA,
    nmeaTypePNCTGGA,
    nmeaTypePNCTGST,
    nmeaTypePNCTMDE,
    nmeaTypePSIMLBP,
    nmeaTypePSIMSSB,
    nmeaTypePTPSR,
};

class nmeaField_t {
public:
    nmeaField_t();
    nmeaField_t(const char* text, unsigned length);
    explicit nmeaField_t(const std::string& text);

    void init(const char* text, unsigned length);
    nmeaField_t& operator=(const std::string& text);

    bool isEmpty() const { return m_text.empty(); }
    const char* data() const { return m_text.data(); }
    unsigned size() const { return static_cast<unsigned>(m_text.size()); }
    const std::string& toString() const { return m_text; }

    bool operator==(const std::string& text) const { return m_text == text; }
    bool operator!=(const std::string& text) const { return m_text != text; }
    bool startsWith(const std::string& text) const;
    bool endsWith(const std::string& text) const;

    bool decode(std::string& out) const;
    bool decode(char& out) const;
    bool decode(short& out, int base) const;
    bool decode(unsigned short& out, int base) const;
    bool decode(int& out, int base) const;
    bool decode(unsigned int& out, int base) const;
    bool decode(long long& out, int base) const;
    bool decode(unsigned long long& out, int base) const;
    bool decode(float& out) const;
    bool decode(double& out) const;

    bool decodeAsRadians(double& out) const;
    bool decodeLatitude(double& out) const;
    bool decodeLongitude(double& out) const;
    bool decodeNS(double& sign) const;
    bool decodeEW(double& sign) const;
    bool decodeHHMMSS(timeOfDay_t& out) const;
    bool decodeDDMMYY(date_t& out, unsigned pivot) const;
    bool decodeIpv4Address(unsigned& out) const;

private:
    bool decodeAngle(unsigned degreeDigits, double& out) const;

    std::string m_text;
};

class nmeaFormat_t {
public:
    enum formatError_t {
        formatNoStart = 0,
        formatBadFraming = 1,
        formatBadChecksum = 2,
    };

    nmeaFormat_t();
    nmeaFormat_t(const char* text, unsigned length);
    nmeaFormat_t(const nmeaFormat_t& other);
    nmeaFormat_t& operator=(const nmeaFormat_t& other);
    ~nmeaFormat_t();

    bool init(const char* text, unsigned length);

    bool isValid() const;
    int formatError() const;
    nmeaMsgType_t type() const;
    unsigned fieldCount() const;
    const nmeaField_t* field(unsigned index) const;

    void splitFields(const char* text, unsigned length);

private:
    struct privateData_t;
    privateData_t* d;
};

} // namespace vorn

#endif
