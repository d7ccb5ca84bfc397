/*
 * Moves the tracker's configuration between its fields, the binary message and a ZQConfig store.
 * On the wire the version and a flag byte come first, then a counted list of two-byte devices,
 * then the interval; encoder and decoder must keep that order. In the store the single values load
 * one by one, but the device list is replaced whole or left alone. The operators at the end turn
 * settings text into numbers and small integers into text.
 */
#include "vorn/tracker_config.h"

#include <ZQConfig.h>

#include <cstdlib>
#include <ostream>
#include <sstream>

namespace vorn {

const char* const FILE_MAGIC_TRACKER = "tracker";
const char* const FILE_VERSION_TRACKER = "2007-11-01";

tracker_config_t::tracker_config_t() : msg_t(CATEGORY_DEVICE, TYPE) { reset(); }

tracker_config_t::tracker_config_t(msg_decoder_t& dec) : tracker_config_t() { decodeContents(dec); }

tracker_config_t::~tracker_config_t() = default;

void tracker_config_t::reset()
{
    nmeaVersion = NMEA_VERSION_4_10;
    strictNmea = false;
    devices.clear();
    interval = 0;
}

void tracker_config_t::encodeContents(msg_encoder_t& enc) const
{
    enc << nmeaVersion << static_cast<std::uint8_t>(strictNmea ? 1 : 0);
    // One-byte count: send at most 255 devices, and exactly that many.
    const std::size_t n = devices.size() < MAX_DEVICES ? devices.size() : MAX_DEVICES;
    enc << static_cast<std::uint8_t>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& d = devices[i];
        // Bit 0 is the GGA output and bit 1 the HDT output, so device 5 with both goes out as the
        // bytes 5 and 3.
        enc << d.device << static_cast<std::uint8_t>((d.outputGga ? 1 : 0) | (d.outputHdt ? 2 : 0));
    }
    enc << interval;
}

// A message that ends early throws partway, so fields read before that point have already changed.
void tracker_config_t::decodeContents(msg_decoder_t& dec)
{
    std::uint8_t flags = 0;
    dec >> nmeaVersion >> flags;
    // Only bit 0 counts and the others are ignored: 0xff reads as strict, 0xfe as not strict.
    strictNmea = (flags & 1) != 0;
    devices.clear();
    // Each device takes two bytes, its id and its flags.
    const auto n = dec.decodeCount<std::uint8_t>(2);
    for (unsigned i = 0; i < n; ++i) {
        device_info_t d;
        std::uint8_t f = 0;
        dec >> d.device >> f;
        d.outputGga = (f & 1) != 0;
        d.outputHdt = (f & 2) != 0;
        devices.push_back(d);
    }
    dec >> interval;
}

void tracker_config_t::set_cfg(ZQConfig& cfg, const std::string& prefix) const
{
    cfg.set(prefix + "nmea_version", std::string(nmeaVersionToString(nmeaVersion)));
    cfg.set(prefix + "strict_nmea", strictNmea);
    cfg.set(prefix + "number_devices", static_cast<unsigned>(devices.size()));
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // This string is both the key of the id and the stem of the flag keys: with prefix "p_",
        // "p_device_0_" holds the id and "p_device_0_output_gga" a flag.
        const std::string d = prefix + "device_" + std::to_string(i) + "_";
        cfg.set(d, static_cast<int>(devices[i].device));
        cfg.set(d + "output_gga", devices[i].outputGga);
        cfg.set(d + "output_hdt", devices[i].outputHdt);
    }
    cfg.set(prefix + "interval", interval);
}

void tracker_config_t::load_cfg(ZQConfig& cfg, const std::string& prefix)
{
    cfg.readWith(prefix + "nmea_version", nmeaVersion, [](const std::string& text, nmeaVersion_t& v) {
        return nmeaVersionFromString(text, v);
    });
    cfg.read(prefix + "strict_nmea", strictNmea);
    cfg.read(prefix + "interval", interval);
    // The device list is one setting: without a stored count no device is
    // read, a device whose id is missing ends the list, and a list with a
    // value that does not read (a count or id that does not fit, a flag
    // that is no bool) is not taken at all.
    const std::size_t refusals = cfg.refusals();
    unsigned count = 0;
    cfg.read(prefix + "number_devices", count);
    // A stored count of 300 therefore reads at most device_0_ to device_254_.
    if (count > MAX_DEVICES)
        count = MAX_DEVICES;
    // Collected apart from devices, so the present list stays untouched until every value has been
    // read.
    std::vector<device_info_t> read;
    for (unsigned i = 0; i < count; ++i) {
        const std::string d = prefix + "device_" + std::to_string(i) + "_";
        device_info_t info;
        if (!cfg.has(d))
            break;
        cfg.read(d, info.device);
        cfg.read(d + "output_gga", info.outputGga);
        cfg.read(d + "output_hdt", info.outputHdt);
        read.push_back(info);
    }
    // The number of refusals was noted after the single values were read, so a bad interval does
    // not cost the device list; only a refused count, id or flag does.
    if (cfg.refusals() == refusals)
        devices = std::move(read);
}

// Streams treat std::int8_t as a character, so without the cast 65 would be written as "A".
std::ostream& operator<<(std::ostream& os, std::int8_t v) { return os << static_cast<int>(v); }

// Keeps the low 16 bits, so "70000" gives 70000 - 65536 = 4464. Text that starts with no number
// gives 0.
const std::string& operator>>(const std::string& s, std::uint16_t& v)
{
    v = static_cast<std::uint16_t>(std::strtoul(s.c_str(), nullptr, 10));
    return s;
}

// Replaces the list with one entry per piece between single spaces. A piece that is no number
// becomes 0 and keeps its place, as does the empty piece between two adjacent spaces; a trailing
// space adds nothing.
const std::string& operator>>(const std::string& s, std::vector<std::int8_t>& v)
{
    v.clear();
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t space = s.find(' ', pos);
        std::string piece = s.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
        v.push_back(static_cast<std::int8_t>(std::atoi(piece.c_str())));
        if (space == std::string::npos)
            break;
        pos = space + 1;
    }
    return s;
}

} // namespace vorn
