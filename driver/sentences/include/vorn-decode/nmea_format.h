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

// A field's text is its own copy, or, inside a format, a view of the format's
// copy of the sentence (no copy per field). Either way it lives as long as the
// field; toString makes a string of a view on first use.
class nmeaField_t {
public:
    nmeaField_t();
    nmeaField_t(const char* text, unsigned length);
    explicit nmeaField_t(const std::string& text);
    nmeaField_t(const nmeaField_t& other);
    nmeaField_t& operator=(const nmeaField_t& other);

    void init(const char* text, unsigned length);
    nmeaField_t& operator=(const std::string& text);

    bool isEmpty() const { return m_size == 0; }
    const char* data() const { return m_data; }
    unsigned size() const { return m_size; }
    const std::string& toString() const;

    bool operator==(const std::string& text) const;
    bool operator!=(const std::string& text) const { return !(*this == text); }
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
    friend class nmeaFormat_t;

    bool decodeAngle(unsigned degreeDigits, double& out) const;
    void setView(const char* text, unsigned length);
    void takeText();

    const char* m_data;
    unsigned m_size = 0;
    bool m_view = false;
    mutable bool m_textSet = false;  // for a view: m_text holds its copy
    mutable std::string m_text;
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
    // Read for every field of every sentence: inline, over a copy of the
    // field table's place and length.
    unsigned fieldCount() const { return m_count; }
    const nmeaField_t* field(unsigned index) const { return index < m_count ? m_fields + index : nullptr; }

    // The splitter init uses: appends the fields of text, split at every
    // comma (n commas give n + 1 fields, empty ones kept), to those the
    // format holds. The fields are views of this format's own copy of the
    // text, made after the text its fields already use. Not meant for other
    // callers: init clears the fields before it splits the body.
    void splitFields(const char* text, unsigned length);

private:
    // Copies text after the own text in use and appends its fields in one
    // pass; returns the XOR of the text's bytes.
    unsigned copyAndSplit(const char* text, unsigned length);
    // After a copy: the views of the copied fields point into this format's text.
    void rebaseFields(const char* from);
    // Refreshes m_fields and m_count from the private data.
    void publishFields();

    struct privateData_t;
    privateData_t* d;
    const nmeaField_t* m_fields = nullptr;
    unsigned m_count = 0;
};

} // namespace vorn

#endif
