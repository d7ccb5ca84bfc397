#ifndef VORN_DECODE_TESTS_SENTENCE_HELPER_H
#define VORN_DECODE_TESTS_SENTENCE_HELPER_H

// Test helper: a framed sentence from its body ("$GPGGA,...") with the
// checksum and CR LF added.

#include "vorn-decode/nmea_format.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace vorn_test {

// Degrees to radians, for the expected values of decoded angles.
constexpr double deg = M_PI / 180.0;

inline std::string withChecksum(const std::string& body)
{
    unsigned char sum = 0;
    for (std::size_t i = 1; i < body.size(); ++i)
        sum ^= static_cast<unsigned char>(body[i]);
    char tail[6];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return body + tail;
}

inline vorn::nmeaFormat_t framed(const std::string& body)
{
    const std::string text = withChecksum(body);
    return vorn::nmeaFormat_t(text.data(), static_cast<unsigned>(text.size()));
}

} // namespace vorn_test

#endif
