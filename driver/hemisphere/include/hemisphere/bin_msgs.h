#ifndef HEMISPHERE_BIN_MSGS_H
#define HEMISPHERE_BIN_MSGS_H

// Read-only views of the "$BIN" blocks the driver uses. Build a view from a
// complete block, check isValid(), then read; a view that is not valid reads
// nothing.

#include "hemisphere/device_msg.h"

#include <cstdint>

namespace hemisphere {

// A view over a block of one identifier and a minimum body size.
template <std::uint16_t Id, unsigned MinBodySize>
class binView_t : public deviceBinaryMsg_t {
public:
    binView_t() {}
    explicit binView_t(const deviceBinaryMsg_t& msg) : deviceBinaryMsg_t(msg) {}

    bool isValid() const { return isComplete() && id() == Id && bodySize() >= MinBodySize; }
};

// Block 1: position and velocity solution.
class bin1Msg_t : public binView_t<1, 52> {
public:
    bin1Msg_t();
    explicit bin1Msg_t(const deviceBinaryMsg_t& msg);

    std::uint8_t diffAge() const { return u8(0); }
    std::uint8_t numSatsUsed() const { return u8(1); }
    std::uint16_t gpsWeek() const { return u16(2); }
    double gpsWeekSeconds() const { return f64(4); }
    double latitude() const;
    double longitude() const;
    float ellipsoidalHeight() const { return f32(28); }
    float velocityNorth() const { return f32(32); }
    float velocityEast() const { return f32(36); }
    float velocityUp() const { return f32(40); }
    float stdDevResiduals() const { return f32(44); }
    std::uint16_t rawNavMode() const { return u16(48); }
    unsigned navMode() const { return rawNavMode() & 0x7Fu; }
    bool manualPosition() const { return (rawNavMode() & 0x80u) != 0; }
    std::uint16_t extendedDiffAge() const { return u16(50); }
};

// Block 94: GPS ionosphere and UTC parameters.
class bin94Msg_t : public binView_t<94, 96> {
public:
    bin94Msg_t();
    explicit bin94Msg_t(const deviceBinaryMsg_t& msg);

    double a0() const { return f64(0); }
    double a1() const { return f64(8); }
    double a2() const { return f64(16); }
    double a3() const { return f64(24); }
    double b0() const { return f64(32); }
    double b1() const { return f64(40); }
    double b2() const { return f64(48); }
    double b3() const { return f64(56); }
    double utcA0() const { return f64(64); }
    double utcA1() const { return f64(72); }
    std::int32_t tot() const { return i32(80); }
    std::uint16_t wnt() const { return u16(84); }
    std::uint16_t wnlsf() const { return u16(86); }
    std::uint16_t dn() const { return u16(88); }
    std::uint16_t dtls() const { return u16(90); }
    std::uint16_t dtlsf() const { return u16(92); }
};

// Decibels of every raw signal strength of block 209's widest field (11
// bits), worked out once when the library is loaded; raw 0 is no signal
// and gives 0.
struct bin209SnrTable_t {
    static constexpr unsigned values = 1u << 11;
    double db[values];
    bin209SnrTable_t();
};
extern const bin209SnrTable_t bin209SnrTable;

// One satellite entry of block 209.
class bin209SsvSnrData_t {
public:
    bin209SsvSnrData_t() {}
    explicit bin209SsvSnrData_t(std::uint64_t value) : m_value(value) {}

    unsigned prnId() const { return bits(0, 6); }
    unsigned constellation() const { return bits(6, 3); }
    bool isHealthy() const { return bits(14, 1) != 0; }
    bool isInUse() const { return bits(15, 1) != 0; }
    double elevation() const;
    double azimuth() const;
    double snr1() const { return snr(bits(32, 11)); }
    double snr2() const { return snr(bits(43, 11)); }
    double snr3() const { return snr(bits(54, 10)); }

    static const char* constellationToString(unsigned constellation);

private:
    unsigned bits(unsigned first, unsigned count) const
    {
        return static_cast<unsigned>((m_value >> first) & ((std::uint64_t(1) << count) - 1));
    }
    // Decibels of a raw strength of at most 11 bits.
    static double snr(unsigned raw) { return bin209SnrTable.db[raw & (bin209SnrTable_t::values - 1)]; }

    std::uint64_t m_value;
};

// Block 209: satellite status and signal strengths (40 entries).
class bin209Msg_t : public binView_t<209, 332> {
public:
    static constexpr unsigned entryCount = 40;

    bin209Msg_t();
    explicit bin209Msg_t(const deviceBinaryMsg_t& msg);

    double GPSTimeOfWeek() const { return f64(0); }
    std::uint16_t GPSWeek() const { return u16(8); }
    unsigned UTCTimeDiff() const { return u8(10) & 0x0Fu; }
    unsigned page() const { return u8(11) & 0x0Fu; }
    unsigned antenna() const { return page() & 3u; }
    bin209SsvSnrData_t getSsvSnrData(unsigned index) const;
    // All the entries at once, each as getSsvSnrData(index) gives it.
    void getSsvSnrData(bin209SsvSnrData_t (&entries)[entryCount]) const;
};

} // namespace hemisphere

#endif
