/*
 * Keeps a version as major, minor and micro numbers and converts it from and to dotted text and a
 * packed integer. The packed form gives minor and micro eight bits each, with major above them.
 * Ordering compares major first, then minor, then micro.
 */
#include "zqcommon/version.h"

#include "numtext.h"

#include <cstdint>
#include <tuple>

namespace zqcommon {

version_t::version_t()
    : m_major(0), m_minor(0), m_micro(0)
{
}

version_t::version_t(const std::string& text)
    : version_t()
{
    unsigned* parts[3] = {&m_major, &m_minor, &m_micro};
    std::size_t pos = 0;
    // Parsing stops at the first part that is missing or not a number and keeps what was read:
    // "1.2" gives 1.2.0 and "1.x" gives 1.0.0. Text after the third part is ignored.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '.')
                return;
            ++pos;
        }
        std::uint32_t value = 0;
        pos = numtext::scanUnsigned(text.data(), text.size(), pos, value);
        if (pos == 0)
            return;
        *parts[i] = value;
    }
}

// 0x010203 unpacks to 1.2.3.
version_t::version_t(const unsigned& packed)
    : m_major(packed >> 16), m_minor((packed >> 8) & 0xffu), m_micro(packed & 0xffu)
{
}

version_t::version_t(unsigned major, unsigned minor, unsigned micro)
    : m_major(major), m_minor(minor), m_micro(micro)
{
}

unsigned version_t::majorVersion() const
{
    return m_major;
}

unsigned version_t::minorVersion() const
{
    return m_minor;
}

unsigned version_t::microVersion() const
{
    return m_micro;
}

std::string version_t::str() const
{
    return std::to_string(m_major) + '.' + std::to_string(m_minor) + '.' + std::to_string(m_micro);
}

unsigned version_t::u32() const
{
    // Inverts the packed constructor while minor and micro stay below 256; 1.256.0 would carry and
    // equal 2.0.0.
    return ((m_major * 256u) + m_minor) * 256u + m_micro;
}

bool version_t::operator==(const version_t& other) const
{
    return m_major == other.m_major && m_minor == other.m_minor && m_micro == other.m_micro;
}

bool version_t::operator!=(const version_t& other) const
{
    return !(*this == other);
}

bool version_t::operator<(const version_t& other) const
{
    return std::tie(m_major, m_minor, m_micro) < std::tie(other.m_major, other.m_minor, other.m_micro);
}

// Minor versions count as backward compatible within one major: 2.5 supports 2.3 but not 2.6 or
// 3.0. The micro part plays no role.
bool version_t::supports(const version_t& required) const
{
    return m_major == required.m_major && m_minor >= required.m_minor;
}

} // namespace zqcommon
