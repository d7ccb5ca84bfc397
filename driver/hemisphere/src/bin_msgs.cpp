#include "hemisphere/bin_msgs.h"

#include "angles.h"
#include "little_endian.h"

#include <cmath>

namespace hemisphere {

template <typename T>
T deviceBinaryMsg_t::bodyField(unsigned offset) const
{
    if (!isComplete())
        return T(0);
    const unsigned n = size() - overhead;
    if (n < sizeof(T) || offset > n - sizeof(T))
        return T(0);
    return loadLe<T>(data() + 8 + offset);
}

std::uint8_t deviceBinaryMsg_t::u8(unsigned offset) const { return bodyField<std::uint8_t>(offset); }
std::uint16_t deviceBinaryMsg_t::u16(unsigned offset) const { return bodyField<std::uint16_t>(offset); }
std::int32_t deviceBinaryMsg_t::i32(unsigned offset) const { return bodyField<std::int32_t>(offset); }
std::uint64_t deviceBinaryMsg_t::u64(unsigned offset) const { return bodyField<std::uint64_t>(offset); }
float deviceBinaryMsg_t::f32(unsigned offset) const { return bodyField<float>(offset); }
double deviceBinaryMsg_t::f64(unsigned offset) const { return bodyField<double>(offset); }

bin1Msg_t::bin1Msg_t() {}
bin1Msg_t::bin1Msg_t(const deviceBinaryMsg_t& msg) : binView_t(msg) {}
double bin1Msg_t::latitude() const { return degreesToRadians(f64(12)); }
double bin1Msg_t::longitude() const { return degreesToRadians(f64(20)); }

bin94Msg_t::bin94Msg_t() {}
bin94Msg_t::bin94Msg_t(const deviceBinaryMsg_t& msg) : binView_t(msg) {}

bin209Msg_t::bin209Msg_t() {}
bin209Msg_t::bin209Msg_t(const deviceBinaryMsg_t& msg) : binView_t(msg) {}

bin209SsvSnrData_t bin209Msg_t::getSsvSnrData(unsigned index) const
{
    return bin209SsvSnrData_t(u64(12 + 8 * index));
}

void bin209Msg_t::getSsvSnrData(bin209SsvSnrData_t (&entries)[entryCount]) const
{
    constexpr unsigned first = 12;
    if (!isComplete() || bodySize() < first + 8 * entryCount) {
        for (unsigned i = 0; i < entryCount; ++i)
            entries[i] = getSsvSnrData(i);
        return;
    }
    const uint8* at = body() + first;
    for (unsigned i = 0; i < entryCount; ++i)
        entries[i] = bin209SsvSnrData_t(loadLe<std::uint64_t>(at + 8 * i));
}

double bin209SsvSnrData_t::elevation() const
{
    return degreesToRadians(bits(16, 8));
}

double bin209SsvSnrData_t::azimuth() const
{
    return degreesToRadians(2.0 * bits(24, 8));
}

namespace {
double decibels(unsigned raw)
{
    if (raw == 0)
        return 0.0;
    return 10.0 * std::log10(raw * 0.8192) + 30.0;
}
} // namespace

bin209SnrTable_t::bin209SnrTable_t()
{
    for (unsigned raw = 0; raw < values; ++raw)
        db[raw] = decibels(raw);
}

const bin209SnrTable_t bin209SnrTable;

const char* bin209SsvSnrData_t::constellationToString(unsigned constellation)
{
    switch (constellation) {
    case 0: return "GPS";
    case 1: return "GLONASS";
    case 2: return "GALILEO";
    case 3: return "BEIDOU";
    case 4: return "QZSS";
    case 7: return "SBAS";
    default: return "UNKNOWN";
    }
}

} // namespace hemisphere
