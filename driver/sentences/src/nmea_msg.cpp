/*
 * Turns a valid parsed sentence into a message object and gives the message classes shared helpers
 * for reading its fields. The factory picks the class from the type the format found in the
 * address. The helpers fetch a field by index, fail if it is null and otherwise hand its text to
 * the field's own decoder. A message stores the address of its format, not a copy, so the format
 * must outlive it.
 */
#include "vorn-decode/nmea_msg.h"

#include "vorn-decode/nmea_sentences.h"
#include "vorn-decode/proprietary.h"

#include <cstring>

namespace vorn {

nmeaMsg_t::nmeaMsg_t(nmeaMsgType_t type, const nmeaFormat_t& format)
    : m_type(type)
    , m_format(&format)
{
}

nmeaMsg_t::~nmeaMsg_t() = default;

int nmeaMsg_t::capabilities() const
{
    return 0;
}

bool nmeaMsg_t::decodeDate(date_t&) const
{
    // The base has no date to offer, so it fails without touching the argument; decodeTimeOfDay
    // does the same.
    return false;
}

bool nmeaMsg_t::decodeTimeOfDay(timeOfDay_t&) const
{
    return false;
}

unsigned nmeaMsg_t::findField(const std::string& text, unsigned start) const
{
    for (unsigned i = start; i < fieldCount(); ++i) {
        if (*field(i) == text)
            return i;
    }
    // The largest unsigned value means "not found"; it cannot be a real index, as the loop stays
    // below fieldCount().
    return 0xFFFFFFFFu;
}

std::vector<std::string> nmeaMsg_t::getFields(unsigned start, unsigned count) const
{
    std::vector<std::string> result;
    // Comparing i - start with count avoids the sum start + count, which would wrap for the
    // 0xFFFFFFFF passed by the other overload. Start 2 and count 3 take fields 2, 3 and 4, or
    // fewer if the sentence ends sooner; a start past the end gives an empty list.
    for (unsigned i = start; i < fieldCount() && i - start < count; ++i)
        result.push_back(field(i)->toString());
    return result;
}

std::vector<std::string> nmeaMsg_t::getFields(unsigned start) const
{
    return getFields(start, 0xFFFFFFFFu);
}

// The caller owns the returned object and must check for null, which comes back both for an
// invalid format and for a type with no class here.
nmeaMsg_t* nmeaMsg_t::create(const nmeaFormat_t& format)
{
    if (!format.isValid())
        return nullptr;
    switch (format.type()) {
    case nmeaTypeDBT: return new dbtMsg_t(format);
    case nmeaTypeDPT: return new dptMsg_t(format);
    case nmeaTypeDTM: return new dtmMsg_t(format);
    case nmeaTypeGBS: return new gbsMsg_t(format);
    case nmeaTypeGGA: return new ggaMsg_t(format);
    case nmeaTypeGLL: return new gllMsg_t(format);
    case nmeaTypeGSA: return new gsaMsg_t(format);
    case nmeaTypeGST: return new gstMsg_t(format);
    case nmeaTypeGSV: return new gsvMsg_t(format);
    case nmeaTypeHDT: return new hdtMsg_t(format);
    case nmeaTypeMWD: return new mwdMsg_t(format);
    case nmeaTypeMWV: return new mwvMsg_t(format);
    case nmeaTypeRMC: return new rmcMsg_t(format);
    case nmeaTypeROT: return new rotMsg_t(format);
    case nmeaTypeTHS: return new thsMsg_t(format);
    case nmeaTypeVTG: return new vtgMsg_t(format);
    case nmeaTypeZDA: return new zdaMsg_t(format);
    case nmeaTypePNCTGGA: return new pnctGgaMsg_t(format);
    case nmeaTypePNCTGST: return new pnctGstMsg_t(format);
    case nmeaTypePNCTMDE: return new pnctMdeMsg_t(format);
    case nmeaTypePSIMLBP: return new psimLbpMsg_t(format);
    case nmeaTypePSIMSSB: return new psimSsbMsg_t(format);
    case nmeaTypePTPSR: return new ptpsrMsg_t(format);
    // A valid sentence can have any of these types, so a null result does not prove that the
    // format was invalid.
    case nmeaTypeUnknown:
    case nmeaTypeALM:
    case nmeaTypeVDM:
        break;
    }
    return nullptr;
}

// An empty field still succeeds and gives an empty string; only a null field fails.
bool nmeaMsg_t::fieldText(unsigned index, std::string& out) const
{
    const nmeaField_t* f = field(index);
    return f && f->decode(out);
}

bool nmeaMsg_t::fieldChar(unsigned index, char& out) const
{
    const nmeaField_t* f = field(index);
    return f && f->decode(out);
}

bool nmeaMsg_t::fieldNumber(unsigned index, double& out) const
{
    const nmeaField_t* f = field(index);
    return f && f->decode(out);
}

bool nmeaMsg_t::fieldUnsigned(unsigned index, unsigned& out) const
{
    const nmeaField_t* f = field(index);
    return f && f->decode(out, 10);
}

// The decoder checks the range of the target type, so 70000 fails here instead of wrapping, while
// fieldUnsigned accepts it.
bool nmeaMsg_t::fieldUnsigned16(unsigned index, unsigned short& out) const
{
    const nmeaField_t* f = field(index);
    return f && f->decode(out, 10);
}

bool nmeaMsg_t::fieldSigned(unsigned index, int& out) const
{
    const nmeaField_t* f = field(index);
    return f && f->decode(out, 10);
}

bool nmeaMsg_t::fieldRadians(unsigned index, double& out) const
{
    const nmeaField_t* f = field(index);
    return f && f->decodeAsRadians(out);
}

// The field splits by position: "123519.5" gives hour 12, minute 35 and second 19.5. Hour and
// minute are written as they are read, so use the result only on success.
bool nmeaMsg_t::fieldTime(unsigned index, timeOfDay_t& out) const
{
    const nmeaField_t* f = field(index);
    return f && f->decodeHHMMSS(out);
}

// Reads two fields, the angle and then its N or S, into signed radians. "4807.038" with "S" is 48
// + 7.038 / 60 = 48.1173 degrees, so about -0.8398. The output is written only when both fields
// decode.
bool nmeaMsg_t::fieldLatitude(unsigned index, double& out) const
{
    const nmeaField_t* angle = field(index);
    const nmeaField_t* hemisphere = field(index + 1);
    double value = 0.0;
    double sign = 0.0;
    if (!angle || !hemisphere || !angle->decodeLatitude(value) || !hemisphere->decodeNS(sign))
        return false;
    out = value * sign;
    return true;
}

// Works like fieldLatitude but with three degree digits and E or W: "01131.000" with "W" is 11 +
// 31 / 60 degrees, so about -0.2010.
bool nmeaMsg_t::fieldLongitude(unsigned index, double& out) const
{
    const nmeaField_t* angle = field(index);
    const nmeaField_t* hemisphere = field(index + 1);
    double value = 0.0;
    double sign = 0.0;
    if (!angle || !hemisphere || !angle->decodeLongitude(value) || !hemisphere->decodeEW(sign))
        return false;
    out = value * sign;
    return true;
}

bool nmeaMsg_t::fieldWithUnit(unsigned index, char unit, double factor, double& out) const
{
    const nmeaField_t* value = field(index);
    const nmeaField_t* letter = field(index + 1);
    if (!value || !letter || !value->decode(out))
        return false;
    // The unit must be exactly this one character, case included, so a number with an empty or
    // different unit is refused rather than scaled by the wrong factor.
    if (letter->size() != 1 || letter->data()[0] != unit)
        return false;
    out *= factor;
    return true;
}

bool nmeaMsg_t::addressStartsWith(const char* prefix) const
{
    const nmeaField_t* address = addressField();
    const std::size_t length = std::strlen(prefix);
    // The length test comes first so that memcmp cannot read past a short address.
    return address && address->size() >= length && std::memcmp(address->data(), prefix, length) == 0;
}

} // namespace vorn
