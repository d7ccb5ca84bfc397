#ifndef VORN_DECODE_NMEA_MSG_H
#define VORN_DECODE_NMEA_MSG_H

// Base of the typed sentences. A sentence object refers to the framed
// sentence it was made from, which must outlive it and stay unchanged.

#include "vorn-decode/nmea_format.h"
#include "vorn/block_pool.h"

#include <string>
#include <vector>

namespace vorn {

class nmeaMsg_t {
public:
    enum capability_t {
        capabilityDate = 1,
        capabilityTimeOfDay = 2,
    };

    nmeaMsg_t(nmeaMsgType_t type, const nmeaFormat_t& format);
    nmeaMsg_t(const nmeaMsg_t& other) = default;
    nmeaMsg_t& operator=(const nmeaMsg_t&) = delete;
    virtual ~nmeaMsg_t();

    // One object is made per received sentence: blocks are reused.
    VORN_POOLED_ALLOCATION

    virtual int capabilities() const;
    virtual bool decodeDate(date_t& out) const;
    virtual bool decodeTimeOfDay(timeOfDay_t& out) const;

    nmeaMsgType_t type() const { return m_type; }
    const nmeaFormat_t& format() const { return *m_format; }
    unsigned fieldCount() const { return m_format->fieldCount(); }
    const nmeaField_t* field(unsigned index) const { return m_format->field(index); }
    const nmeaField_t* addressField() const { return field(0); }

    unsigned findField(const std::string& text, unsigned start) const;
    std::vector<std::string> getFields(unsigned start, unsigned count) const;
    std::vector<std::string> getFields(unsigned start) const;

    // A new sentence object of the format's type (the caller deletes it), or
    // null for an invalid format or a type without a class.
    static nmeaMsg_t* create(const nmeaFormat_t& format);

protected:
    // One-field readers: fail when the field is missing or does not decode.
    bool fieldText(unsigned index, std::string& out) const;
    bool fieldChar(unsigned index, char& out) const;
    bool fieldNumber(unsigned index, double& out) const;
    bool fieldUnsigned(unsigned index, unsigned& out) const;
    bool fieldUnsigned16(unsigned index, unsigned short& out) const;
    bool fieldSigned(unsigned index, int& out) const;
    bool fieldRadians(unsigned index, double& out) const;
    bool fieldTime(unsigned index, timeOfDay_t& out) const;
    // Angle field and hemisphere letter at index and index + 1.
    bool fieldLatitude(unsigned index, double& out) const;
    bool fieldLongitude(unsigned index, double& out) const;
    // A number at index with the unit letter `unit` at index + 1, times factor.
    bool fieldWithUnit(unsigned index, char unit, double factor, double& out) const;
    bool addressStartsWith(const char* prefix) const;

private:
    nmeaMsgType_t m_type;
    const nmeaFormat_t* m_format;
};

} // namespace vorn

#endif
