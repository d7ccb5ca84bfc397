#ifndef MISKET_TEST_FIXTURES_H
#define MISKET_TEST_FIXTURES_H

// Byte fixtures for receiver frames, built independently of the library:
// the CRC here is the bitwise form of CRC-16/XMODEM.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace fixtures {

using bytes = std::vector<unsigned char>;

inline std::uint16_t crc_bitwise(const unsigned char* p, std::size_t n)
{
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= static_cast<std::uint16_t>(p[i] << 8);
        for (int b = 0; b < 8; ++b)
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

inline void append(bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

inline std::string hex4(std::uint16_t v)
{
    char tmp[8];
    std::snprintf(tmp, sizeof tmp, "%04X", v);
    return tmp;
}

// A binary frame: header length, GPS week, ms of week, version/quality, payload.
inline bytes bin_frame(const std::string& name, const bytes& payload, std::uint16_t week = 2300,
                       std::uint32_t ms = 345678, std::uint8_t vq = 0x21)
{
    bytes body;
    const unsigned hl = 9 + static_cast<unsigned>(payload.size());
    body.push_back(hl & 0xFF);
    body.push_back(hl >> 8);
    body.push_back(week & 0xFF);
    body.push_back(week >> 8);
    for (int i = 0; i < 4; ++i)
        body.push_back((ms >> (8 * i)) & 0xFF);
    body.push_back(vq);
    body.insert(body.end(), payload.begin(), payload.end());
    bytes f;
    append(f, "[" + name + "]");
    f.insert(f.end(), body.begin(), body.end());
    append(f, "*" + hex4(crc_bitwise(body.data(), body.size())) + "\r\n");
    return f;
}

// A binary frame whose body is given whole (its first two bytes are the length).
inline bytes raw_bin_frame(const std::string& name, const bytes& body)
{
    bytes f;
    append(f, "[" + name + "]");
    f.insert(f.end(), body.begin(), body.end());
    append(f, "*" + hex4(crc_bitwise(body.data(), body.size())) + "\r\n");
    return f;
}

// An ASCII frame, with a checksum over the body when asked.
inline bytes ascii_frame(const std::string& name, const std::string& body, bool checksum = false)
{
    bytes f;
    append(f, "[" + name + "]" + body);
    if (checksum)
        append(f, "*" + hex4(crc_bitwise(reinterpret_cast<const unsigned char*>(body.data()), body.size())));
    append(f, "\r\n");
    return f;
}

inline bytes text(const std::string& s) { return bytes(s.begin(), s.end()); }

} // namespace fixtures

#endif
