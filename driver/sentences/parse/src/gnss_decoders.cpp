#include "nmea_parse/gnss_decoders.h"

#include "nmea_parse/nmea_parser.h"
#include "record_helper.h"

#include <vorn-decode/plain_digits.h>
#include <vorn/byte_order.h>
#include <vorn/commands.h>
#include <vorn/data_marine.h>
#include <vorn/data_nav.h>
#include <vorn/data_qc.h>
#include <vorn/text.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace vorn {

using nmea_detail::emit;
using nmea_detail::emitIf;

namespace {

constexpr double pi = 3.141592653589793;

// GGA quality to the differential type and class.
unsigned diffTypeOfQuality(unsigned quality)
{
    static const unsigned types[] = {0, 5, 6, 7, 9, 8, 2, 3, 4};
    return quality < 9 ? types[quality] : 1;
}

unsigned diffClassOfType(unsigned type)
{
    switch (type) {
    case 0:
    case 5: return 0;
    case 6: return 1;
    case 8:
    case 9: return 3;
    default: return 4;
    }
}

// Mode indicator of GLL, RMC and VTG to the fix code of the GGA scale.
// statusValid is false when the status letter is 'V'; VTG has no status.
unsigned fixCodeOfMode(char mode, bool statusValid, bool precise)
{
    switch (mode) {
    case 'A': return statusValid ? 1 : 0;
    case 'D': return statusValid ? 2 : 0;
    case 'P': return precise && statusValid ? 3 : 0;
    case 'R': return statusValid ? 4 : 0;  // RTK fixed (NMEA 0183 4.x)
    case 'F': return statusValid ? 5 : 0;  // RTK float
    case 'E': return 6;
    case 'M': return 7;
    case 'S': return 8;
    default: return 0;
    }
}

// Satellite systems of the records.
constexpr unsigned systemGps = 0;
constexpr unsigned systemGlonass = 1;
constexpr unsigned systemGalileo = 2;
constexpr unsigned systemBeidou = 3;
constexpr unsigned systemNone = 4;

// True when the address begins with the start character and talker of
// `talker` (three characters; no string made for the comparison).
bool talkerIs(const nmeaMsg_t& msg, const char (&talker)[4])
{
    const nmeaField_t* address = msg.addressField();
    return address->size() >= 3 && std::memcmp(address->data(), talker, 3) == 0;
}

// The system a talker names: "$GA" Galileo; "$GB", or "$BD" before NMEA 0183
// 4.10, BeiDou; any other none.
unsigned systemOfTalker(const nmeaMsg_t& msg)
{
    const nmeaField_t* address = msg.addressField();
    if (address->size() < 3)
        return systemNone;
    const char* a = address->data();
    if (a[0] == '$' && a[1] == 'G')
        return a[2] == 'A' ? systemGalileo : a[2] == 'B' ? systemBeidou : systemNone;
    return a[0] == '$' && a[1] == 'B' && a[2] == 'D' ? systemBeidou : systemNone;
}

// The 8-bit id of satellite `number` of a system known from the talker or the
// system ID: Galileo numbers follow 173 and BeiDou numbers 138. False when the
// id would not fit and wrap into another system's range. Receivers that count
// BeiDou from 201 and Galileo from 301 keep their satellites in their system.
bool satIdOfSystem(unsigned system, unsigned number, unsigned& id)
{
    unsigned base = 0;
    if (system == systemGalileo) {
        base = 173;
        if (number >= 301 && number <= 336)
            number -= 300;
    } else if (system == systemBeidou) {
        base = 138;
        if (number >= 201 && number <= 263)
            number -= 200;
    }
    if (number > 255 - base)
        return false;
    id = number + base;
    return true;
}

// The system of an NMEA 0183 4.10 system ID: 1 GPS, 2 GLONASS, 3 Galileo,
// 4 BeiDou. Other values (5 is QZSS) name no system of ours.
unsigned systemOfSystemId(unsigned id)
{
    switch (id) {
    case 1: return systemGps;
    case 2: return systemGlonass;
    case 3: return systemGalileo;
    case 4: return systemBeidou;
    default: return systemNone;
    }
}

// The system a GSA or GBS files its satellite numbers under: the system ID's
// when the sentence has one (systemId not null), else the talker's.
unsigned sentenceSystem(const nmeaMsg_t& msg, const unsigned* systemId)
{
    return systemId ? systemOfSystemId(*systemId) : systemOfTalker(msg);
}

// Files a satellite number of a GSA or GBS under the sentence's system (see
// sentenceSystem), else, without a system ID, under the system of the number
// (1-64 GPS, 65-96 GLONASS). False when no system is known or the number has
// no 8-bit id in it: such a number is left out, never filed elsewhere.
bool fileSatNumber(unsigned sentence, bool hasSystemId, unsigned number, unsigned& system, unsigned& id)
{
    system = sentence;
    if (!hasSystemId && system == systemNone) {
        if (number >= 1 && number <= 64)
            system = systemGps;
        else if (number >= 65 && number <= 96)
            system = systemGlonass;
    }
    return system != systemNone && satIdOfSystem(system, number, id);
}

// A field of plain digits (the form the GSV and GSA numbers take) read in
// place; a missing field and any other text are left to the sentence's own
// readers.
inline bool plainField(const nmeaField_t* f, unsigned& out)
{
    return f && plainDigits(f->data(), f->size(), out);
}

// The sentence's number at `index` in place when it is plain digits, else by
// its reader (a template argument, so that the whole is made inline).
template <auto reader, typename M>
bool readUnsigned(const M& msg, unsigned index, unsigned& out)
{
    return plainField(msg.field(index), out) || (msg.*reader)(out);
}

// The sentence's decimal at `index` in place when it is plain, else by its
// reader.
template <auto reader, typename M>
bool readNumber(const M& msg, unsigned index, double& out)
{
    const nmeaField_t* f = msg.field(index);
    return (f && plainDecimal(f->data(), f->size(), out)) || (msg.*reader)(out);
}

// Degrees to radians, as the field readers convert.
constexpr double degToRad = pi / 180.0;

// Whole degrees of the common GSV blocks (elevation to 99, azimuth to 999)
// in the forms the decoder takes: radians as the field readers give them,
// the record's float, and whether they pass as an elevation and an azimuth.
struct wholeDegree_t {
    float asFloat;
    bool elevationInRange;
    bool azimuthInRange;
};

// Written as the test for out of range, so that what it lets through (a NaN
// among them) stays the same.
bool elevationInRange(double radians) { return !(radians < 0.0 || radians > pi / 2); }
bool azimuthInRange(double radians) { return !(radians < 0.0 || radians > 2 * pi); }

const struct wholeDegrees_t {
    wholeDegrees_t()
    {
        for (unsigned degrees = 0; degrees < 1000; ++degrees) {
            const double radians = degrees * degToRad;
            table[degrees] = {static_cast<float>(radians), elevationInRange(radians), azimuthInRange(radians)};
        }
    }
    wholeDegree_t table[1000];
} wholeDegrees;

// One satellite block of a GSV sentence: its number, its elevation and
// azimuth in radians, its signal; the record's floats of them and whether
// the angles are in range. False when one of the first three does not read;
// the signal may be missing.
struct gsvSatellite_t {
    unsigned prn = 0;
    bool snrValid = false;
    bool inRange = false;
    float elevation = 0.0f;
    float azimuth = 0.0f;
    float snr = 0.0f;

    bool read(const gsvMsg_t& msg, unsigned block)
    {
        const unsigned first = 4 + 4 * block;
        if (readCommon(msg, first))
            return true;
        unsigned degrees = 0;
        double elevationRadians = 0.0, azimuthRadians = 0.0, signalValue = 0.0;
        if (!plainField(msg.field(first), prn) && !msg.decodeSatPrn(block, prn))
            return false;
        if (plainField(msg.field(first + 1), degrees))
            elevationRadians = degrees * degToRad;
        else if (!msg.decodeSatElevation(block, elevationRadians))
            return false;
        if (plainField(msg.field(first + 2), degrees))
            azimuthRadians = degrees * degToRad;
        else if (!msg.decodeSatAzimuth(block, azimuthRadians))
            return false;
        unsigned signal = 0;
        snrValid = plainField(msg.field(first + 3), signal);
        if (snrValid)
            signalValue = signal;
        else
            snrValid = msg.decodeSatSnr(block, signalValue);
        inRange = elevationInRange(elevationRadians) && azimuthInRange(azimuthRadians);
        elevation = static_cast<float>(elevationRadians);
        azimuth = static_cast<float>(azimuthRadians);
        snr = snrValid ? static_cast<float>(signalValue) : 0.0f;
        return true;
    }

    // The common block "PP,EE,AAA,SS" (two-digit number, elevation and
    // signal, three-digit azimuth) read from the sentence's text at once,
    // with the values of the field-by-field reading. False for any other
    // form, which is then read field by field.
    bool readCommon(const gsvMsg_t& msg, unsigned first)
    {
        const nmeaField_t* f = msg.field(first);
        if (!f || first + 3 >= msg.fieldCount())
            return false;
        const nmeaField_t* last = f + 3;
        const char* p = f->data();
        // Two bytes each, ten apart in one text (the format's copy): of the
        // two fields between, only sizes two and three leave digits where
        // the test below wants them, so the block is "PP,EE,AAA,SS".
        if (f->size() != 2 || last->size() != 2 || last->data() != p + 10)
            return false;
        std::uint64_t head;  // "PP,EE,AA"
        std::uint32_t tail;  // "A,SS"
        head = vorn::load_le<std::uint64_t>(p);
        tail = vorn::load_le<std::uint32_t>(p + 8);
        // Each byte minus '0' (a digit's value); the top bit of a byte is set
        // where that is no digit.
        constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
        const std::uint64_t h = head ^ 0x3030303030303030ull;
        const std::uint64_t t = tail ^ 0x30303030ull;
        const std::uint64_t notDigit = ((h & low7) + 0x7676767676767676ull) | h;
        const std::uint64_t tailNotDigit = ((t & low7) + 0x76767676ull) | t;
        if ((notDigit & 0x8080008080008080ull) != 0 || (tailNotDigit & 0x80800080ull) != 0)
            return false;
        // The digit pairs at bytes 0, 3 and 6 made numbers in one step: each
        // byte of the pair's first digit times ten plus the next (at most 99,
        // no carry into the next byte).
        const std::uint64_t d = h & 0x0F0F000F0F000F0Full;
        const std::uint64_t pairs = d * 10 + (d >> 8);
        prn = static_cast<unsigned>(pairs & 0xFF);
        const wholeDegree_t& up = wholeDegrees.table[pairs >> 24 & 0xFF];
        const wholeDegree_t& around =
            wholeDegrees.table[static_cast<unsigned>(pairs >> 48 & 0xFF) * 10 + static_cast<unsigned>(t & 0xF)];
        inRange = up.elevationInRange && around.azimuthInRange;
        elevation = up.asFloat;
        azimuth = around.asFloat;
        snrValid = true;
        snr = static_cast<float>(static_cast<unsigned>(t >> 16 & 0xF) * 10 + static_cast<unsigned>(t >> 24 & 0xF));
        return true;
    }
};

template <typename M>
void emitPos(const M& msg, nmeaParser_t& parser, msg_list_t& out)
{
    emitIf<data_pos_t>(parser, out, [&](data_pos_t& r) {
        r.lat_valid = msg.decodeLatitude(r.lat);
        r.lon_valid = msg.decodeLongitude(r.lon);
    });
}

template <typename R>
void emitValidFloat(nmeaParser_t& parser, msg_list_t& out, bool ok, double value, float R::*field)
{
    emitIf<R>(parser, out, [&](R& r) {
        r.valid = ok;
        if (ok)
            r.*field = static_cast<float>(value);
    });
}

// Fix mode record and code of GLL and RMC; false when the sentence makes nothing.
template <typename M>
bool statusAndMode(const M& msg, nmeaParser_t& parser, msg_list_t& out, bool precise, unsigned& code)
{
    char status = 0;
    char mode = 0;
    if (!msg.decodeValidity(status) || (status != 'A' && status != 'V') || !msg.decodeFixMode(mode))
        return false;
    code = fixCodeOfMode(mode, status == 'A', precise);
    emitIf<data_fix_mode_t>(parser, out, [&](data_fix_mode_t& r) { r.mode = code; });
    return true;
}

} // namespace

// ---- GGA --------------------------------------------------------------------

ggaDecoder_t::ggaDecoder_t() : nmeaMsgDecoder_t(nmeaTypeGGA) {}

void ggaDecoder_t::decode(const ggaMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    unsigned quality = 0;
    if (!parser.timestampSet() || !msg.decodeQuality(quality))
        return;
    emitIf<data_fix_mode_t>(parser, out, [&](data_fix_mode_t& r) { r.mode = quality; });
    emitIf<data_diff_detail_t>(parser, out, [&](data_diff_detail_t& r) {
        const unsigned type = diffTypeOfQuality(quality);
        r.diff_type = static_cast<std::uint16_t>(type);
        r.diff_type_name = diffTypeGGAToString(type);
        r.diff_class = diffClassOfType(type);
    });
    if (quality == 0)
        return;
    emitPos(msg, parser, out);
    double hdop = 0.0;
    const bool hdopOk = msg.decodeHdop(hdop);
    emitValidFloat<data_h_dop_t>(parser, out, hdopOk, hdop, &data_h_dop_t::hdop);
    emitIf<data_height_t>(parser, out, [&](data_height_t& r) {
        r.height_valid = msg.decodeGeoidalHeight(r.height);
        double separation = 0.0;
        r.ellipsoidal_valid = false;
        if (msg.decodeGeoidalSeparation(separation)) {
            r.ellipsoidal_height = r.height + separation;
            r.ellipsoidal_valid = r.height_valid;
        }
    });
    unsigned station = 0;
    const bool stationOk = msg.decodeRefStationId(station);
    emitIf<data_diff_t>(parser, out, [&](data_diff_t& r) {
        double age = 0.0;
        r.age_valid = quality > 1 && msg.decodeDiffAge(age);
        if (r.age_valid)
            r.age = static_cast<float>(age);
        r.station_id = static_cast<std::uint16_t>(stationOk ? station : 0);
    });
    unsigned count = 0;
    if (msg.decodeSatCount(count))
        emitIf<data_sat_count_t>(parser, out, [&](data_sat_count_t& r) { r.count = static_cast<std::uint8_t>(count); });
    if (m_extNavMode && stationOk) {
        emitIf<data_ext_nav_mode_t>(parser, out, [&](data_ext_nav_mode_t& r) {
            r.nav_mode = station / 100;
            r.nav_sub_mode = station % 100;
        });
    }
}

// ---- GLL, RMC, VTG ----------------------------------------------------------

gllDecoder_t::gllDecoder_t() : nmeaMsgDecoder_t(nmeaTypeGLL) {}

void gllDecoder_t::decode(const gllMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    unsigned code = 0;
    if (!parser.timestampSet() || !statusAndMode(msg, parser, out, false, code) || code == 0)
        return;
    emitPos(msg, parser, out);
}

rmcDecoder_t::rmcDecoder_t() : nmeaMsgDecoder_t(nmeaTypeRMC) {}

void rmcDecoder_t::decode(const rmcMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    unsigned code = 0;
    if (!parser.timestampSet() || !statusAndMode(msg, parser, out, true, code) || code == 0)
        return;
    emitPos(msg, parser, out);
    double course = 0.0, speed = 0.0;
    const bool courseOk = msg.decodeCourseOverGround(course);
    const bool speedOk = msg.decodeSpeedOverGround(speed);
    emitValidFloat<data_cog_t>(parser, out, courseOk, course, &data_cog_t::course);
    emitValidFloat<data_sog_t>(parser, out, speedOk, speed, &data_sog_t::speed);
}

vtgDecoder_t::vtgDecoder_t() : nmeaMsgDecoder_t(nmeaTypeVTG) {}

void vtgDecoder_t::decode(const vtgMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    if (!parser.timestampSet())
        return;
    if (msg.hasFixMode()) {
        char mode = 0;
        if (!msg.decodeFixMode(mode))
            return;
        const unsigned code = fixCodeOfMode(mode, true, true);
        emitIf<data_fix_mode_t>(parser, out, [&](data_fix_mode_t& r) { r.mode = code; });
        if (code == 0)
            return;
    }
    double course = 0.0, speed = 0.0;
    const bool courseOk = msg.decodeTrueCourseOverGround(course);
    const bool speedOk = msg.decodeSpeedOverGround(speed);
    emitValidFloat<data_cog_t>(parser, out, courseOk, course, &data_cog_t::course);
    emitValidFloat<data_sog_t>(parser, out, speedOk, speed, &data_sog_t::speed);
}

// ---- GSA --------------------------------------------------------------------

gsaDecoder_t::gsaDecoder_t() : nmeaMsgDecoder_t(nmeaTypeGSA) {}

void gsaDecoder_t::decode(const gsaMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    unsigned mode = 0;
    if (!parser.timestampSet() || !readUnsigned<&gsaMsg_t::decodeFixMode>(msg, gsaMsg_t::fixModeField, mode))
        return;
    char manual = 0;
    if (msg.decodeManualMode(manual)) {
        emitIf<data_fix_type_t>(parser, out, [&](data_fix_type_t& r) {
            r.automatic = manual == 'A';
            r.fix_3d = mode == 3;
            r.fix_valid = mode > 1;
        });
    }
    if (mode <= 1)
        return;
    double hdop = 0.0;
    const bool hdopOk = readNumber<&gsaMsg_t::decodeHdop>(msg, gsaMsg_t::hdopField, hdop);
    emitValidFloat<data_h_dop_t>(parser, out, hdopOk, hdop, &data_h_dop_t::hdop);
    emitIf<data_pv_dop_t>(parser, out, [&](data_pv_dop_t& r) {
        double dop = 0.0;
        r.vdop_valid = readNumber<&gsaMsg_t::decodeVdop>(msg, gsaMsg_t::vdopField, dop);
        if (r.vdop_valid)
            r.vdop = static_cast<float>(dop);
        r.pdop_valid = readNumber<&gsaMsg_t::decodePdop>(msg, gsaMsg_t::pdopField, dop);
        if (r.pdop_valid)
            r.pdop = static_cast<float>(dop);
    });
    if (!parser.generatesType(DATA_TYPE_SAT_USE))
        return;
    std::unique_ptr<data_sat_use_t> record(new data_sat_use_t);
    record->sats.reserve(12);  // the sentence's twelve places: one allocation
    record->timestamp = parser.timestamp();
    record->multi_system = talkerIs(msg, "$GN");
    record->system = 4;
    unsigned sys = 0;
    const bool hasSystemId = readUnsigned<&gsaMsg_t::decodeSignalId>(msg, gsaMsg_t::signalIdField, sys);
    if (hasSystemId && systemOfSystemId(sys) != systemNone)
        record->multi_system = false;
    const unsigned sentence = sentenceSystem(msg, hasSystemId ? &sys : nullptr);
    bool mixed = false;
    // A place may be empty; one that is missing or does not read spoils
    // the list.
    const bool read = msg.forEachSatId([&](unsigned number) {
        unsigned system = sentence;
        unsigned id = number;
        // A sentence of a known system files every number under it (the
        // common case, without the search of fileSatNumber).
        const bool filed = sentence != systemNone ? satIdOfSystem(sentence, number, id)
                                                  : fileSatNumber(sentence, hasSystemId, number, system, id);
        if (!filed)
            return;
        if (record->sats.empty())
            record->system = system;
        else if (system != record->system)
            mixed = true;
        data_sat_use_t::sat_info_t info;
        info.id = static_cast<std::uint8_t>(id);
        record->sats.push_back(info);
    });
    if (!read)
        return;
    if (mixed || record->system == 4)
        return;
    out.push_back(record.release());  // the list owns it, also on failure
}

// ---- GSV --------------------------------------------------------------------

gsvDecoder_t::gsvDecoder_t()
    : nmeaMsgDecoder_t(nmeaTypeGSV)
    , m_tracks {data_sat_track_t(0), data_sat_track_t(1), data_sat_track_t(2), data_sat_track_t(3)}
{
}

void gsvDecoder_t::resetState()
{
    m_expectedCount = 0;
    m_nextNumber = 0;
    m_totalSats = 0;
    m_unfitSats = 0;
    for (data_sat_track_t& track : m_tracks)
        track.sats.clear();
}

void gsvDecoder_t::decode(const gsvMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    if (!parser.generatesType(DATA_TYPE_SAT_TRACK) || !parser.timestampSet())
        return;
    unsigned count = 0, number = 0, total = 0, blocks = 0;
    if (!readUnsigned<&gsvMsg_t::decodeMessageCount>(msg, gsvMsg_t::messageCountField, count)
        || !readUnsigned<&gsvMsg_t::decodeMessageNumber>(msg, gsvMsg_t::messageNumberField, number)
        || !readUnsigned<&gsvMsg_t::decodeTotalSatCount>(msg, gsvMsg_t::totalSatCountField, total) || !msg.decodeSatCount(blocks)) {
        resetState();
        return;
    }
    if (m_expectedCount == 0) {
        m_expectedCount = count;
        m_totalSats = total;
        m_nextNumber = 1;
    } else if (count != m_expectedCount || total != m_totalSats) {
        resetState();
        return;
    }
    if (number != m_nextNumber) {
        resetState();
        return;
    }
    const unsigned talkerSystem = systemOfTalker(msg);
    gsvSatellite_t sat;  // a read that succeeds sets every member
    for (unsigned i = 0; i < blocks; ++i) {
        if (!sat.read(msg, i))
            continue;
        if (!sat.inRange)
            continue;
        const unsigned prn = sat.prn;
        unsigned system = 4;
        if (prn >= 1 && prn <= 64)
            system = 0;
        else if (prn >= 65 && prn <= 96)
            system = 1;
        else if (prn >= 139 && prn <= 173)
            system = 3;
        else if (prn >= 174 && prn <= 209)
            system = 2;
        unsigned id = prn;
        if (talkerSystem != systemNone)
            system = talkerSystem;
        const bool fits = talkerSystem != systemNone ? satIdOfSystem(talkerSystem, prn, id) : prn <= 255;
        if (!fits) {
            // No 8-bit id without filing it under another system: left out,
            // but counted, so that the rest of the group still adds up.
            ++m_unfitSats;
            continue;
        }
        if (system == systemNone)
            continue;
        data_sat_track_t::sat_info_t info;
        info.id = static_cast<std::uint8_t>(id);
        info.azimuth = sat.azimuth;
        info.elevation = sat.elevation;
        info.snr_valid = sat.snrValid;
        info.snr = sat.snr;
        info.snr2_valid = false;
        info.snr2 = 0.0f;
        m_tracks[system].sats.push_back(info);
    }
    if (number != m_expectedCount) {
        ++m_nextNumber;
        return;
    }
    std::size_t sum = m_unfitSats;
    for (const data_sat_track_t& track : m_tracks)
        sum += track.sats.size();
    if (sum == m_totalSats) {
        for (data_sat_track_t& track : m_tracks) {
            if (track.sats.empty())
                continue;
            track.timestamp = parser.timestamp();
            std::unique_ptr<data_sat_track_t> record(new data_sat_track_t(track.system));
            record->timestamp = track.timestamp;
            // The gathered list moves into the record; the track keeps room
            // for as many in the next group.
            const std::size_t room = track.sats.capacity();
            record->sats = std::move(track.sats);
            track.sats = decltype(track.sats)();
            track.sats.reserve(room);
            out.push_back(record.release());  // the list owns it, also on failure
        }
    }
    resetState();
}

// ---- GST, GBS ---------------------------------------------------------------

gstDecoder_t::gstDecoder_t() : nmeaMsgDecoder_t(nmeaTypeGST) {}

void gstDecoder_t::decode(const gstMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    if (!parser.timestampSet())
        return;
    double latError = 0.0, lonError = 0.0;
    const bool latOk = readNumber<&gstMsg_t::decodeLatitudeError>(msg, gstMsg_t::latitudeErrorField, latError);
    const bool lonOk = readNumber<&gstMsg_t::decodeLongitudeError>(msg, gstMsg_t::longitudeErrorField, lonError);
    emitIf<data_fom_t>(parser, out, [&](data_fom_t& r) {
        r.valid = latOk && lonOk;
        if (r.valid)
            r.fom = static_cast<float>(std::hypot(latError, lonError));
    });
    emitIf<data_pr_stats_t>(parser, out, [&](data_pr_stats_t& r) {
        r.multi_system = talkerIs(msg, "$GN");
        r.system = talkerIs(msg, "$GL") ? 1 : 0;
        // v by reference: read after the reader in the same call has set it.
        auto keep = [](bool ok, const double& v, bool& valid, float& value) {
            valid = ok;
            if (ok)
                value = static_cast<float>(v);
        };
        double v = 0.0;
        keep(readNumber<&gstMsg_t::decodeRangeRms>(msg, gstMsg_t::rangeRmsField, v), v, r.range_rms_valid, r.range_rms);
        keep(readNumber<&gstMsg_t::decodeSemiMajor>(msg, gstMsg_t::semiMajorField, v), v, r.semi_major_valid, r.semi_major);
        keep(readNumber<&gstMsg_t::decodeSemiMinor>(msg, gstMsg_t::semiMinorField, v), v, r.semi_minor_valid, r.semi_minor);
        keep(msg.decodeOrientation(v), v, r.orientation_valid, r.orientation);
        keep(latOk, latError, r.lat_error_valid, r.lat_error);
        keep(lonOk, lonError, r.lon_error_valid, r.lon_error);
        keep(readNumber<&gstMsg_t::decodeAltitudeError>(msg, gstMsg_t::altitudeErrorField, v), v, r.alt_error_valid, r.alt_error);
    });
}

gbsDecoder_t::gbsDecoder_t() : nmeaMsgDecoder_t(nmeaTypeGBS) {}

void gbsDecoder_t::decode(const gbsMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    if (!parser.timestampSet() || !parser.generatesType(DATA_TYPE_QC_GBS))
        return;
    double lat, lon, alt;
    if (!msg.decodeLatitudeError(lat) || !msg.decodeLongitudeError(lon) || !msg.decodeAltitudeError(alt))
        return;
    // Without a failed satellite (the usual case) its fields are empty: the
    // record then has satellite 0 and no values for it. A named satellite's
    // empty values are absent; a number that cannot be filed names none.
    unsigned sat = 0;
    double probability = std::nan(""), bias = std::nan(""), stdDev = std::nan("");
    const nmeaField_t* satField = msg.field(5);
    if (!satField)
        return;
    if (!satField->isEmpty()) {
        unsigned number = 0;
        if (!msg.decodeFailedSatId(number))
            return;
        auto value = [&msg](unsigned index, bool (gbsMsg_t::*reader)(double&) const, double& into) {
            const nmeaField_t* f = msg.field(index);
            return !f || f->isEmpty() || (msg.*reader)(into);
        };
        if (!value(6, &gbsMsg_t::decodeFailedSatProbability, probability)
            || !value(7, &gbsMsg_t::decodeFailedSatBias, bias) || !value(8, &gbsMsg_t::decodeBiasStdDev, stdDev))
            return;
        unsigned systemId = 0;
        const bool hasSystemId = msg.decodeSystemId(systemId);
        unsigned system = systemNone;
        const unsigned sentence = sentenceSystem(msg, hasSystemId ? &systemId : nullptr);
        if (!fileSatNumber(sentence, hasSystemId, number, system, sat)) {
            sat = 0;
            probability = bias = stdDev = std::nan("");
        }
    }
    emit<data_qc_gbs_t>(parser, out, [&](data_qc_gbs_t& r) {
        r.failed_sat = static_cast<std::uint8_t>(sat);
        r.lat_error = static_cast<float>(lat);
        r.lon_error = static_cast<float>(lon);
        r.alt_error = static_cast<float>(alt);
        r.failed_probability = static_cast<float>(probability);
        r.failed_bias = static_cast<float>(bias);
        r.bias_std_dev = static_cast<float>(stdDev);
    });
}

// ---- DTM, ZDA ---------------------------------------------------------------

dtmDecoder_t::dtmDecoder_t() : nmeaMsgDecoder_t(nmeaTypeDTM) {}

void dtmDecoder_t::decode(const dtmMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    if (!parser.timestampSet() || !parser.generatesType(DATA_TYPE_DATUM))
        return;
    std::unique_ptr<data_datum_t> r(new data_datum_t);
    r->timestamp = parser.timestamp();
    r->valid_mask = 0;
    std::string code;
    if (msg.decodeLocalDatum(code)) {
        r->local_datum = datumTypeFromNmeaCode(code);
        if (r->local_datum != DATUM_UNKNOWN)
            r->valid_mask |= 1;
    }
    if (msg.decodeLocalDatumSubdivision(r->local_subdivision) && !r->local_subdivision.empty())
        r->valid_mask |= 2;
    if (msg.decodeLatitudeOffset(r->lat_offset))
        r->valid_mask |= 4;
    if (msg.decodeLongitudeOffset(r->lon_offset))
        r->valid_mask |= 8;
    if (msg.decodeAltitudeOffset(r->alt_offset))
        r->valid_mask |= 16;
    if (msg.decodeReferenceDatum(code)) {
        r->reference_datum = datumTypeFromNmeaCode(code);
        if (r->reference_datum != DATUM_UNKNOWN)
            r->valid_mask |= 32;
    }
    if (r->valid_mask == 0)
        return;
    out.push_back(r.release());  // the list owns it, also on failure
}

zdaDecoder_t::zdaDecoder_t() : nmeaMsgDecoder_t(nmeaTypeZDA) {}

void zdaDecoder_t::decode(const zdaMsg_t& msg, nmeaParser_t&, msg_list_t& out)
{
    if (!m_timeSync)
        return;
    dateTime_t dt;
    if (!msg.decodeDate(dt.date) || !msg.decodeTimeOfDay(dt.timeOfDay))
        return;
    const double time = dt.toTimestamp();
    if (!isRepresentableTime(time))
        return;
    std::unique_ptr<cmd_time_sync_t> command(new cmd_time_sync_t(time));
    out.push_back(command.release());  // the list owns it, also on failure
}

} // namespace vorn
