#ifndef ZQCOMMON_ENCODER_H
#define ZQCOMMON_ENCODER_H

// Writes numbers and strings into a growable byte buffer, most significant
// byte first (encode) or least significant byte first (encodeLE).
//
// Value widths: 1 for signed/unsigned char, 2 for short, 4 for int and float,
// 8 for 64-bit integers and double; a std::string is a 2-byte length field
// followed by its bytes. Every write returns the width of what it encodes,
// also when nothing could be written; a failed allocation, a write whose end
// would pass 2^32 - 1, or a string longer than 65535 bytes makes the encoder
// invalid until clear().

namespace zqcommon {

class encoder_t
{
public:
    encoder_t();
    explicit encoder_t(unsigned capacity);
    encoder_t(const encoder_t& other);
    encoder_t& operator=(const encoder_t& other);
    virtual ~encoder_t();

    bool reserve(unsigned n);
    void clear();

    bool isValid() const;
    const unsigned char* data() const;
    unsigned size() const;
    unsigned capacity() const;

    void encodeBlock(unsigned offset, const void* block, unsigned n);
    void encodeBlock(const void* block, unsigned n);

    template <typename T>
    unsigned encode(unsigned offset, const T& value);
    template <typename T>
    unsigned encode(const T& value);
    template <typename T>
    unsigned encodeLE(unsigned offset, const T& value);
    template <typename T>
    unsigned encodeLE(const T& value);

private:
    bool writeBytes(unsigned offset, const void* bytes, unsigned long long n);
    unsigned appendOffset() const;
    template <typename T>
    unsigned encodeValue(unsigned offset, const T& value, bool bigEndian);

    unsigned char* m_buffer;
    unsigned m_capacity;
    unsigned m_size;
    bool m_valid;
};

} // namespace zqcommon

#endif
