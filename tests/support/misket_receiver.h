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
    // A solution as a receiver under open sky gives it (the command-line
    // emulator's): 3D and dual frequency at 45.5 N 120.25 W, 100.5 m,
    // position deviations of a centimetre or two, DOP components north 0.6,
    // east 0.5, up 1.1 (HDOP 0.78, VDOP 1.1, PDOP 1.35), and the GPS and
    // GLONASS satellites of sky_sats used; no corrections arrive (no
    // differential mode or source), and the failure code says the solution
    // is available.
    static std::string pvt1b_sky(unsigned ms, unsigned week = 2300)
    {
        std::string p(67, '\0');
        p[0] = 0x0D;  // valid, 3D, dual frequency
        put_le(p, 1, static_cast<std::uint32_t>(static_cast<std::int32_t>(45.5 * 3600 * 32768 / 16)), 4);
        put_le(p, 5, static_cast<std::uint32_t>(static_cast<std::int32_t>(-120.25 * 3600 * 32768 / 16)), 4);
        put_le(p, 10, 100500, 4);                                    // ellipsoidal height, mm
        put_le(p, 14, static_cast<std::uint32_t>(-20787) & 0xFFFFFF, 3);  // geoid separation -20.3 m
        put_le(p, 17, 12, 2), put_le(p, 19, 12, 2), put_le(p, 21, 20, 2);  // deviations, 1/1024 m
        p[23] = 6, p[24] = 5, p[25] = 11;                            // DOP components, 0.1
        p[41] = 5;                                                   // figure of merit 0.05
        p[42] = 1;   // failure code: navigation solution available, as a receiver with a solution says
        p[49] = 0x03;                                                // GPS and GLONASS blocks
        std::uint32_t gps = 0, glonass = 0;
        for (const sky_sat_t& s : sky_sats)
            (s.prn < 38 ? gps : glonass) |= 1u << (s.prn < 38 ? s.prn - 1 : s.prn - 38);
        put_le(p, 50, gps, 4), put_le(p, 54, gps, 4);
        put_le(p, 58, glonass, 4), put_le(p, 62, glonass, 4);
        return bin("PVT1B", p, week, ms);
    }
    // The position error statistics of the pvt1b_sky solution: range
    // residual RMS 0.35 m; the error ellipse's semi-major axis (1.4 cm)
    // 30 degrees east of north, semi-minor 1 cm; latitude, longitude and
    // height deviations as the solution's (1.2, 1.2 and 2 cm).
    static std::string pseudorangestatsb(unsigned ms, unsigned week = 2300)
    {
        std::string p;
        for (double v : {0.35, 30.0, 0.014, 0.010, 0.0117, 0.0117, 0.0195}) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            for (int i = 0; i < 8; ++i)
                p += char((bits >> (8 * i)) & 0xFF);  // little-endian, whatever the host
        }
        return bin("PSEUDORANGESTATSB", p, week, ms);
    }
    // The same statistics as the GST sentence of a GPS and GLONASS
    // solution, at the UTC time of the GPS time of week ms (18 leap seconds).
    static std::string gngst(unsigned ms) { return sentence("GNGST," + utc_text(ms) + "," + gst_figures); }
    // The receiver's own quality-control summary, $PNCTGST: the GST
    // figures (the first is the unit variance of its own testing, 0.85),
    // then the F-test, passed.
    static std::string pnctgst(unsigned ms)
    {
        return sentence("PNCTGST," + utc_text(ms) + ",0.85" + std::string(std::strchr(gst_figures, ',')) + ",1");
    }
    // The GBS sentence of the same solution: its latitude, longitude and
    // height errors, no satellite found faulty.
    static std::string gngbs(unsigned ms) { return sentence("GNGBS," + utc_text(ms) + ",0.0117,0.0117,0.0195,,,,"); }
    // The receiver's minimal detectable error, $PNCTMDE, of GPS satellite 5's
    // code: noncentrality 0.42, MDE 0.35 m and the position errors it gives.
    static std::string pnctmde(unsigned ms)
    {
        return sentence("PNCTMDE," + utc_text(ms) + ",5,0,0.42,0.35,0.008,0.006,0.012");
    }
    // The quality-control sentence an output name asks for ("NMEAGST",
    // "NMEAPNCTGST", "NMEAGBS", "NMEAPNCTMDE"); empty for any other name.
    static std::string qc_sentence(const std::string& msg, unsigned ms)
    {
        if (msg == "NMEAGST")
            return gngst(ms);
        if (msg == "NMEAPNCTGST")
            return pnctgst(ms);
        if (msg == "NMEAGBS")
            return gngbs(ms);
        if (msg == "NMEAPNCTMDE")
            return pnctmde(ms);
        return {};
    }
    static bool qc_output(const std::string& msg)
    {
        return msg == "NMEAGST" || msg == "NMEAPNCTGST" || msg == "NMEAGBS" || msg == "NMEAPNCTMDE";
    }
    // hhmmss.ss of the UTC time of a GPS time of week in ms.
    static std::string utc_text(unsigned ms)
    {
        const unsigned day_s = (ms / 1000 + 7 * 86400 - 18) % 86400;
        char text[16];
        std::snprintf(text, sizeof text, "%02u%02u%02u.%02u", day_s / 3600, day_s / 60 % 60, day_s % 60,
                      ms % 1000 / 10);
        return text;
    }
    // A sentence with its checksum.
    static std::string sentence(const std::string& body)
    {
        unsigned char sum = 0;
        for (char c : body)
            sum ^= static_cast<unsigned char>(c);
        char tail[8];
        std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
        return "$" + body + tail;
    }
    // Range residual RMS, semi-major and semi-minor axes, orientation,
    // latitude, longitude and height deviations, as pseudorangestatsb.
    static constexpr const char* gst_figures = "0.35,0.014,0.010,30.0,0.0117,0.0117,0.0195";
    // The satellites of sky_sats tracked on two signals each (code types 0
    // and 1, C/N0 in quarter dB-Hz), the almanac available.
    static std::string chnlstatus1b_sky(unsigned ms, unsigned week = 2300)
    {
        const unsigned n = sizeof sky_sats / sizeof sky_sats[0];
        std::string p(9, '\0');
        p[6] = char(n), p[7] = char(0x80 | n), p[8] = char(0x80 | n);
        for (const sky_sat_t& s : sky_sats) {
            std::string sat(4 + 2 * 6, '\0');
            sat[0] = char(s.prn), sat[1] = 2;
            put_le(sat, 2, (s.azimuth << 7) | s.elevation, 2);
            sat[4 + 1] = char(0 << 2), sat[4 + 3] = char(s.cn0 * 4);
            sat[10 + 1] = char(1 << 2), sat[10 + 3] = char((s.cn0 - 6) * 4);
            p += sat;
        }
        return bin("CHNLSTATUS1B", p, week, ms);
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
    // The open sky of the _sky frames: GPS PRNs 1-37, GLONASS slots as
    // PRNs 38-61; elevation and azimuth in degrees, C/N0 in dB-Hz.
    struct sky_sat_t {
        unsigned prn, elevation, azimuth, cn0;
    };
    static constexpr sky_sat_t sky_sats[] = {
        {2, 67, 45, 49},   {5, 41, 112, 46}, {7, 28, 201, 43},  {12, 55, 300, 48}, {13, 15, 80, 38},
        {15, 33, 251, 44}, {20, 72, 160, 50}, {24, 22, 330, 41}, {38, 48, 20, 45},  {39, 36, 95, 43},
        {45, 61, 180, 47}, {46, 19, 270, 39}, {54, 27, 135, 42}, {55, 52, 315, 46},
    };
    static void put_le(std::string& s, std::size_t at, std::uint32_t v, unsigned bytes)
    {
        for (unsigned i = 0; i < bytes; ++i)
            s[at + i] = char((v >> (8 * i)) & 0xFF);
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
