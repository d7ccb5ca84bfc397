#ifndef ZQCOMMON_DECODER_H
#define ZQCOMMON_DECODER_H

// A view on bytes owned elsewhere that reads back the forms of encoder_t.
// Each read returns the number of bytes it consumed. A value that does not
// fit between the offset and size() is not read: the output stays as it was
// and the result is 0.

#include <string>

namespace zqcommon {

class decoder_t
{
public:
    decoder_t();
    decoder_t(const unsigned char* data, unsigned size);
    virtual ~decoder_t();
    virtual void init(const unsigned char* data, unsigned size);

    const unsigned char* data() const;
    unsigned size() const;

    template <typename T>
    unsigned decode(unsigned offset, T& out) const;
    template <typename T>
    unsigned decodeLE(unsigned offset, T& out) const;

    // Strings: the encoded size (length field + 2), and the text itself.
    template <typename T>
    unsigned size(unsigned offset) const;
    template <typename T>
    unsigned sizeLE(unsigned offset) const;
    template <typename T>
    T decode(unsigned offset) const;
    template <typename T>
    T decodeLE(unsigned offset) const;

private:
    template <typename T>
    unsigned decodeValue(unsigned offset, T& out, bool bigEndian) const;
    bool fits(unsigned offset, unsigned long long n) const;

    const unsigned char* m_data;
    unsigned m_size;
};

template <> unsigned decoder_t::size<std::string>(unsigned offset) const;
template <> unsigned decoder_t::sizeLE<std::string>(unsigned offset) const;
template <> std::string decoder_t::decode<std::string>(unsigned offset) const;
template <> std::string decoder_t::decodeLE<std::string>(unsigned offset) const;

} // namespace zqcommon

#endif
