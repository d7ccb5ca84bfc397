/*
 * Cuts the text of an NTRIP caster's reply into lines, classifies each by its prefix and splits
 * semicolon-separated records into typed fields. decodeNtripRecordType finds the end of the first
 * line and reports its length, so a caller can step through a buffer. The line then goes to init,
 * which must run before any field is read. The field decoders share the stored strings and treat
 * an empty field like an absent one.
 */
#include "vorn-decode/ntrip.h"

#include "vorn-decode/text.h"

#include <cstring>

namespace vorn {

namespace {

struct recordStart_t {
    const char* text;
    ntripRecordType_t type;
};

// The prefixes are matched with exact case. None is the beginning of another, so their order does
// not affect the result. The bare line break matches the blank line that ends a header.
const recordStart_t recordStarts[] = {
    {"Server: ", ntripRecordServer},
    {"\r\n", ntripRecordHeader},
    {"Content-Type: ", ntripRecordHeader},
    {"Content-Length: ", ntripRecordHeader},
    {"STR;", ntripRecordStream},
    {"CAS;", ntripRecordCaster},
    {"NET;", ntripRecordNetwork},
    {"ENDSOURCETABLE", ntripRecordEnd},
};

constexpr unsigned maxWaitLength = 512;

} // namespace

ntripRecordType_t decodeNtripRecordType(const char* data, unsigned& length)
{
    const char* lf = data && length ? static_cast<const char*>(std::memchr(data, '\n', length)) : nullptr;
    if (!lf) {
        // length goes in as the bytes available and comes out as the bytes to consume. Without a
        // line feed, 300 bytes give 0, meaning wait for more, while 600 stay 600, so an endless
        // line cannot stall the caller.
        if (length <= maxWaitLength)
            length = 0;
        return ntripRecordUnknown;
    }
    // The line feed is counted in, so "STR;a\r\n" gives 7.
    length = static_cast<unsigned>(lf - data) + 1;
    for (const recordStart_t& start : recordStarts) {
        const std::size_t n = std::strlen(start.text);
        // The length test comes first so that the comparison stays within the line.
        if (n <= length && std::memcmp(data, start.text, n) == 0)
            return start.type;
    }
    return ntripRecordUnknown;
}

ntripRecordDecoder_t::ntripRecordDecoder_t()
    : m_fields(new std::vector<std::string>)
{
}

// Each object owns its own vector through a raw pointer, so copying must clone the contents.
// Sharing the pointer would make two destructors delete it.
ntripRecordDecoder_t::ntripRecordDecoder_t(const ntripRecordDecoder_t& other)
    : m_fields(new std::vector<std::string>(*other.m_fields))
{
}

ntripRecordDecoder_t& ntripRecordDecoder_t::operator=(const ntripRecordDecoder_t& other)
{
    *m_fields = *other.m_fields;
    return *this;
}

ntripRecordDecoder_t::~ntripRecordDecoder_t()
{
    delete m_fields;
}

void ntripRecordDecoder_t::init(const char* data, unsigned length)
{
    m_fields->clear();
    const char* fieldStart = data;
    // A field is closed by ';' or by the line ending, so the line must be passed with its
    // terminator or the text after the last ';' is not stored. "STR;A;\r\n" gives "STR", "A" and
    // an empty third field.
    for (const char* p = data; p != data + length; ++p) {
        if (*p == ';') {
            m_fields->emplace_back(fieldStart, p);
            fieldStart = p + 1;
        } else if (*p == '\r' || *p == '\n') {
            m_fields->emplace_back(fieldStart, p);
            return;
        }
    }
}

unsigned ntripRecordDecoder_t::fieldCount() const
{
    return static_cast<unsigned>(m_fields->size());
}

// The returned pointer refers into the stored fields and must not be kept past the next init or
// assignment.
const std::string* ntripRecordDecoder_t::fieldAt(unsigned index) const
{
    if (index >= m_fields->size() || (*m_fields)[index].empty())
        return nullptr;
    return &(*m_fields)[index];
}

bool ntripRecordDecoder_t::decodeField(unsigned index, std::string& out) const
{
    const std::string* f = fieldAt(index);
    if (!f)
        return false;
    out = *f;
    return true;
}

bool ntripRecordDecoder_t::decodeField(unsigned index, float& out) const
{
    const std::string* f = fieldAt(index);
    return f && decode(*f, out);
}

bool ntripRecordDecoder_t::decodeField(unsigned index, std::uint32_t& out) const
{
    const std::string* f = fieldAt(index);
    return f && decode(*f, out, 10);
}

bool ntripRecordDecoder_t::decodeYN(unsigned index, bool& out) const
{
    const std::string* f = fieldAt(index);
    if (!f || (*f != "Y" && *f != "N"))
        return false;
    out = *f == "Y";
    return true;
}

bool ntripRecordDecoder_t::decodeOneZero(unsigned index, bool& out) const
{
    std::uint32_t value = 0;
    if (!decodeField(index, value) || value > 1)
        return false;
    out = value == 1;
    return true;
}

bool ntripStreamDecoder_t::decodeCarrierType(ntripCarrierType_t& out) const
{
    std::uint32_t value = 0;
    if (!decodeField(5, value) || value > 2)
        return false;
    // The range check makes the cast valid, which relies on the enumerators having the same
    // numbers as the digits in the record.
    out = static_cast<ntripCarrierType_t>(value);
    return true;
}

bool ntripStreamDecoder_t::decodeSolutionType(ntripSolutionType_t& out) const
{
    std::uint32_t value = 0;
    if (!decodeField(12, value) || value > 1)
        return false;
    out = static_cast<ntripSolutionType_t>(value);
    return true;
}

bool ntripStreamDecoder_t::decodeAuthType(ntripAuthType_t& out) const
{
    const std::string* f = fieldAt(15);
    if (!f)
        return false;
    if (*f == "N")
        out = ntripAuthNone;
    else if (*f == "B")
        out = ntripAuthBasic;
    else if (*f == "D")
        out = ntripAuthDigest;
    else
        return false;
    return true;
}

} // namespace vorn
