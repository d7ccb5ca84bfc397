#ifndef VORN_DECODE_NTRIP_H
#define VORN_DECODE_NTRIP_H

// NTRIP source-table lines: classification of a line and ';'-separated
// records, with the named readers of the STR (stream) record.

#include <vorn-wire/ntrip_types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

enum ntripRecordType_t : int {
    ntripRecordServer = 1,
    ntripRecordStream = 2,
    ntripRecordCaster = 3,
    ntripRecordNetwork = 4,
    ntripRecordEnd = 5,
    ntripRecordHeader = 6,
    ntripRecordUnknown = 7,
};

// The type of the line at the start of data. On return length is the line's
// length with its LF, or 0 when more bytes are needed; with more than 512
// bytes and no LF it is left unchanged so that the caller can drop them.
ntripRecordType_t decodeNtripRecordType(const char* data, unsigned& length);

class ntripRecordDecoder_t {
public:
    ntripRecordDecoder_t();
    ntripRecordDecoder_t(const ntripRecordDecoder_t& other);
    ntripRecordDecoder_t& operator=(const ntripRecordDecoder_t& other);
    ~ntripRecordDecoder_t();

    void init(const char* data, unsigned length);
    unsigned fieldCount() const;
    // Null when the index is out of range or the field is empty.
    const std::string* fieldAt(unsigned index) const;

    bool decodeField(unsigned index, std::string& out) const;
    bool decodeField(unsigned index, float& out) const;
    bool decodeField(unsigned index, std::uint32_t& out) const;
    bool decodeYN(unsigned index, bool& out) const;
    bool decodeOneZero(unsigned index, bool& out) const;

private:
    std::vector<std::string>* m_fields;
};

class ntripStreamDecoder_t : public ntripRecordDecoder_t {
public:
    bool decodeMountPoint(std::string& out) const { return decodeField(1, out); }
    bool decodeIdentifier(std::string& out) const { return decodeField(2, out); }
    bool decodeFormat(std::string& out) const { return decodeField(3, out); }
    bool decodeFormatDetail(std::string& out) const { return decodeField(4, out); }
    bool decodeCarrierType(ntripCarrierType_t& out) const;
    bool decodeNavSystem(std::string& out) const { return decodeField(6, out); }
    bool decodeNetwork(std::string& out) const { return decodeField(7, out); }
    bool decodeCountry(std::string& out) const { return decodeField(8, out); }
    bool decodeLatitude(float& out) const { return decodeField(9, out); }
    bool decodeLongitude(float& out) const { return decodeField(10, out); }
    bool decodeGgaRequired(bool& out) const { return decodeOneZero(11, out); }
    bool decodeSolutionType(ntripSolutionType_t& out) const;
    bool decodeGenerator(std::string& out) const { return decodeField(13, out); }
    bool decodeEncoding(std::string& out) const { return decodeField(14, out); }
    bool decodeAuthType(ntripAuthType_t& out) const;
    bool decodeFee(bool& out) const { return decodeYN(16, out); }
    bool decodeBitrate(std::uint32_t& out) const { return decodeField(17, out); }
    bool decodeMisc(std::string& out) const { return decodeField(18, out); }
};

} // namespace vorn

#endif
