#ifndef HOBRAK_TEST_MISKET_RECEIVER_H
#define HOBRAK_TEST_MISKET_RECEIVER_H

// A misket receiver on the far side of a port: answers PING and the datum
// query, acknowledges settings with OK, and writes PVT1B, CHNLSTATUS1B and
// GPS and GLONASS almanac frames on request. Frames are built here byte by byte (the
// CRC in its bitwise form), independent of the driver's protocol library.

#include "receiver_emulator.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace hobrak_test {

class misket_receiver_t : public receiver_emulator_t {
public:
    explicit misket_receiver_t(const std::string& port_name = "USB1", const std::string& datum = "WGS84")
    {
        add_reply("[PING]\r\n", ascii("PING", port_name));
        add_reply("[DATUM]\r\n", ascii("DATUM", datum));
        add_reply("[DATUM]WGS84\r\n", ascii("OK", "DATUM"));
        add_reply("[DATUM]GDA94\r\n", ascii("OK", "DATUM"));
        add_reply("[PROFILE]SAVE\r\n", ascii("OK", "PROFILE"));
    }

    static std::uint16_t crc(const std::string& s)
    {
        std::uint16_t c = 0;
        for (unsigned char b : s) {
            c ^= static_cast<std::uint16_t>(b << 8);
            for (int i = 0; i < 8; ++i)
                c = static_cast<std::uint16_t>((c & 0x8000) ? (c << 1) ^ 0x1021 : c << 1);
        }
        return c;
    }
    static std::string ascii(const std::string& name, const std::string& body) { return "[" + name + "]" + body + "\r\n"; }
    static std::string bin(const std::string& name, const std::string& payload, unsigned week = 2300,
                           unsigned ms = 345678)
    {
        std::string body;
        const unsigned hl = 9 + static_cast<unsigned>(payload.size());
        body += char(hl & 0xFF), body += char(hl >> 8), body += char(week & 0xFF), body += char(week >> 8);
        for (int i = 0; i < 4; ++i)
            body += char((ms >> (8 * i)) & 0xFF);
        body += char(0x21);
        body += payload;
        char tail[8];
        std::snprintf(tail, sizeof tail, "*%04X", crc(body));
        return "[" + name + "]" + body + tail + "\r\n";
    }
    // A valid 3D solution at latitude 1 degree.
    static std::string pvt1b(unsigned ms, unsigned week = 2300)
    {
        std::string p(60, '\0');
        p[0] = 0x05;
        const std::int32_t lat = 3600 * 32768 / 16;
        for (int i = 0; i < 4; ++i)
            p[1 + i] = char((lat >> (8 * i)) & 0xFF);
        return bin("PVT1B", p, week, ms);
    }
    // One GPS satellite (PRN 5) with no channels.
    static std::string chnlstatus1b(unsigned ms, unsigned week = 2300)
    {
        std::string p(13, '\0');
        p[8] = 1;
        p[9] = 5;
        return bin("CHNLSTATUS1B", p, week, ms);
    }
    // A valid moving-base solution with heading 90 degrees.
    static std::string mbrtk1b(unsigned ms, unsigned week = 2300)
    {
        std::string p(60, '\0');
        p[6] = char(0x80);
        const float heading = 90.0f;
        std::memcpy(&p[7], &heading, 4);
        return bin("MBRTK1B", p, week, ms);
    }
    // A GPS almanac carrying 18 leap seconds.
    static std::string gps_alm1b()
    {
        std::string p(854, '\0');
        p[1 + 805 + 18] = 18;
        return bin("ALM1B", p);
    }
    // A GLONASS almanac: 24 slots, slot 1 healthy (C set, ln clear).
    static std::string glonass_alm1b()
    {
        std::string p(601, '\0');
        p[0] = 3;
        p[1 + 24 + 3] = char(0x08);  // slot 1, w0 bit 27
        return bin("ALM1B", p);
    }
    // One epoch of the streams.
    bool epoch(unsigned ms) { return write(pvt1b(ms) + mbrtk1b(ms) + chnlstatus1b(ms)); }
};

} // namespace hobrak_test

#endif
