#ifndef ZQCOMMON_VERSION_H
#define ZQCOMMON_VERSION_H

// A three-part version number major.minor.micro.

#include <string>

namespace zqcommon {

class version_t
{
public:
    version_t();
    // Up to three unsigned decimal numbers separated by points; the parts not
    // read stay 0, and a text that does not begin with digits gives 0.0.0.
    explicit version_t(const std::string& text);
    // The packed form: major from bit 16 up, minor in bits 8-15, micro in 0-7.
    explicit version_t(const unsigned& packed);
    version_t(unsigned major, unsigned minor, unsigned micro);

    unsigned majorVersion() const;
    unsigned minorVersion() const;
    unsigned microVersion() const;

    std::string str() const;
    // major * 65536 + minor * 256 + micro in 32 bits: a minor or micro above
    // 255 spills into the next field.
    unsigned u32() const;

    bool operator==(const version_t& other) const;
    bool operator!=(const version_t& other) const;
    // Orders by major, then minor, then micro, whatever their size.
    bool operator<(const version_t& other) const;

    // Same major, and at least the required minor.
    bool supports(const version_t& required) const;

private:
    unsigned m_major;
    unsigned m_minor;
    unsigned m_micro;
};

} // namespace zqcommon

#endif
