/*
 * Decodes standard NMEA 0183 sentences by tying each quantity to a field index and a conversion. A
 * decoder asks a shared accessor such as fieldNumber or fieldRadians for the field, then returns
 * true with the value in out, or false when it cannot be had. Field 0 is the sentence address, so
 * data starts at index 1. Angles read through fieldRadians and the offset helpers come back in
 * radians, and speeds are converted to metres per second. The decoders are const and need no
 * particular order, but callers must test the return value before using out.
 */
#include "vorn-decode/nmea_sentences.h"

#include "angles.h"

#include <limits>

namespace vorn {

namespace {
// One knot is 1852 m per 3600 s, rounded here to six decimals.
constexpr double knotsToMps = 0.514444;
// This is the US survey foot, about 0.3048006 m, not the international foot of exactly 0.3048 m.
constexpr double usFootToMetre = 1200.0 / 3937.0;
constexpr unsigned noIndex = 0xFFFFFFFFu;
} // namespace

// ---- DBT, DPT, DTM ----------------------------------------------------------

bool dbtMsg_t::decodeDepth(double& out) const
{
    // The same depth may appear in feet, metres and fathoms, and the first pair that decodes wins,
    // so a sentence with only some units filled still gives metres. A fathom is six feet, so 1
    // fathom yields about 1.8288 m.
    return fieldWithUnit(1, 'f', usFootToMetre, out) || fieldWithUnit(3, 'M', 1.0, out)
        || fieldWithUnit(5, 'F', usFootToMetre * 6.0, out);
}

// This is the depth below the transducer. The transducer offset that DPT carries in field 2 is not
// added.
bool dptMsg_t::decodeDepth(double& out) const { return fieldNumber(1, out); }

bool dtmMsg_t::decodeLocalDatum(std::string& out) const { return fieldText(1, out); }
bool dtmMsg_t::decodeLocalDatumSubdivision(std::string& out) const { return fieldText(2, out); }
// The jump from 2 to 7 leaves fields 3 to 6 for the latitude and longitude offsets, which are
// pairs of value and letter.
bool dtmMsg_t::decodeAltitudeOffset(double& out) const { return fieldNumber(7, out); }
bool dtmMsg_t::decodeReferenceDatum(std::string& out) const { return fieldText(8, out); }

namespace {
// Offset in minutes with its hemisphere letter, returned in radians.
bool minutesOffset(const nmeaField_t* value, const nmeaField_t* letter, char positive, char negative, double& out)
{
    double minutes = 0.0;
    // field() may yield null, so both pointers are tested before use. The letter must be exactly
    // one character long, which also guarantees that data()[0] exists.
    if (!value || !letter || !value->decode(minutes) || letter->size() != 1)
        return false;
    const char c = letter->data()[0];
    if (c != positive && c != negative)
        return false;
    // out is written only after every check has passed. With 1.5 and 'S' the result is 1.5 / 60 *
    // -1 = -0.025 degrees, about -0.000436 rad.
    out = minutes / 60.0 * (c == positive ? 1.0 : -1.0) * degToRad;
    return true;
}
} // namespace

bool dtmMsg_t::decodeLatitudeOffset(double& out) const
{
    return minutesOffset(field(3), field(4), 'N', 'S', out);
}

bool dtmMsg_t::decodeLongitudeOffset(double& out) const
{
    return minutesOffset(field(5), field(6), 'E', 'W', out);
}

// ---- GBS --------------------------------------------------------------------

int gbsMsg_t::capabilities() const { return capabilityTimeOfDay; }
bool gbsMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(1, out); }
bool gbsMsg_t::decodeLatitudeError(double& out) const { return fieldNumber(2, out); }
bool gbsMsg_t::decodeLongitudeError(double& out) const { return fieldNumber(3, out); }
bool gbsMsg_t::decodeAltitudeError(double& out) const { return fieldNumber(4, out); }
bool gbsMsg_t::decodeFailedSatId(unsigned& out) const { return fieldUnsigned(5, out); }
bool gbsMsg_t::decodeFailedSatProbability(double& out) const { return fieldNumber(6, out); }
bool gbsMsg_t::decodeFailedSatBias(double& out) const { return fieldNumber(7, out); }
bool gbsMsg_t::decodeBiasStdDev(double& out) const { return fieldNumber(8, out); }
bool gbsMsg_t::decodeSystemId(unsigned& out) const { return fieldUnsigned(9, out); }

// ---- GGA --------------------------------------------------------------------

bool ggaMsgBase_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(1, out); }
// Position takes two fields per axis, the value and then its hemisphere letter, so latitude covers
// 2 and 3 and longitude 4 and 5. The accessor gets the index of the value.
bool ggaMsgBase_t::decodeLatitude(double& out) const { return fieldLatitude(2, out); }
bool ggaMsgBase_t::decodeLongitude(double& out) const { return fieldLongitude(4, out); }
bool ggaMsgBase_t::decodeQuality(unsigned& out) const { return fieldUnsigned(6, out); }
bool ggaMsgBase_t::decodeSatCount(unsigned& out) const { return fieldUnsigned(7, out); }
bool ggaMsgBase_t::decodeHdop(double& out) const { return fieldNumber(8, out); }
// In the GGA layout field 9 is the antenna altitude above mean sea level. Adding the separation
// from field 11 gives the height above the ellipsoid. Fields 10 and 12 are the unit letters of
// these two, hence the gaps in the indices.
bool ggaMsgBase_t::decodeGeoidalHeight(double& out) const { return fieldNumber(9, out); }
bool ggaMsgBase_t::decodeGeoidalSeparation(double& out) const { return fieldNumber(11, out); }
bool ggaMsgBase_t::decodeDiffAge(double& out) const { return fieldNumber(13, out); }
bool ggaMsgBase_t::decodeRefStationId(unsigned& out) const { return fieldUnsigned(14, out); }
// GGA has a time but no date, so only the time flag is reported. RMC and ZDA combine it with
// capabilityDate.
int ggaMsg_t::capabilities() const { return capabilityTimeOfDay; }

// ---- GLL --------------------------------------------------------------------

int gllMsg_t::capabilities() const { return capabilityTimeOfDay; }
// GLL puts the position first, so the time is in field 5 and not in field 1 as in GGA or RMC.
bool gllMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(5, out); }
bool gllMsg_t::decodeLatitude(double& out) const { return fieldLatitude(1, out); }
bool gllMsg_t::decodeLongitude(double& out) const { return fieldLongitude(3, out); }
bool gllMsg_t::decodeValidity(char& out) const { return fieldChar(6, out); }
bool gllMsg_t::decodeFixMode(char& out) const { return fieldChar(7, out); }

// ---- GSA --------------------------------------------------------------------

bool gsaMsg_t::decodeManualMode(char& out) const { return fieldChar(manualModeField, out); }
bool gsaMsg_t::decodeFixMode(unsigned& out) const { return fieldUnsigned(fixModeField, out); }
bool gsaMsg_t::decodePdop(double& out) const { return fieldNumber(pdopField, out); }
bool gsaMsg_t::decodeHdop(double& out) const { return fieldNumber(hdopField, out); }
bool gsaMsg_t::decodeVdop(double& out) const { return fieldNumber(vdopField, out); }
bool gsaMsg_t::decodeSignalId(unsigned& out) const { return fieldUnsigned(signalIdField, out); }

// Ids are appended and out is not cleared, so a reused vector keeps its earlier entries in front.
// Clear it first when only this sentence is wanted.
bool gsaMsg_t::decodeSatIds(std::vector<unsigned>& out) const
{
    return forEachSatId([&](unsigned number) { out.push_back(number); });
}

// ---- GST --------------------------------------------------------------------

int gstMsg_t::capabilities() const { return capabilityTimeOfDay; }
bool gstMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(timeOfDayField, out); }
bool gstMsg_t::decodeRangeRms(double& out) const { return fieldNumber(rangeRmsField, out); }
bool gstMsg_t::decodeSemiMajor(double& out) const { return fieldNumber(semiMajorField, out); }
bool gstMsg_t::decodeSemiMinor(double& out) const { return fieldNumber(semiMinorField, out); }
// Unlike the error figures around it, the ellipse orientation is an angle and is converted to
// radians.
bool gstMsg_t::decodeOrientation(double& out) const { return fieldRadians(orientationField, out); }
bool gstMsg_t::decodeLatitudeError(double& out) const { return fieldNumber(latitudeErrorField, out); }
bool gstMsg_t::decodeLongitudeError(double& out) const { return fieldNumber(longitudeErrorField, out); }
bool gstMsg_t::decodeAltitudeError(double& out) const { return fieldNumber(altitudeErrorField, out); }

// ---- GSV --------------------------------------------------------------------

bool gsvMsg_t::decodeMessageCount(unsigned& out) const { return fieldUnsigned(messageCountField, out); }
bool gsvMsg_t::decodeMessageNumber(unsigned& out) const { return fieldUnsigned(messageNumberField, out); }
bool gsvMsg_t::decodeTotalSatCount(unsigned& out) const { return fieldUnsigned(totalSatCountField, out); }

// Satellite i, counted from 0 within this sentence, occupies four fields from 4 + 4 * i: PRN,
// elevation, azimuth and SNR. For i = 2 these are fields 12 to 15.
bool gsvMsg_t::decodeSatPrn(unsigned i, unsigned& out) const
{
    // The bound keeps the index arithmetic from wrapping. The largest accepted i is 0x3FFFFFFE,
    // for which even 7 + 4 * i is exactly 0xFFFFFFFF. One more would make 4 + 4 * i wrap to 0, the
    // address field.
    return i < noIndex / 4 && fieldUnsigned(4 + 4 * i, out);
}

bool gsvMsg_t::decodeSatElevation(unsigned i, double& out) const
{
    return i < noIndex / 4 && fieldRadians(5 + 4 * i, out);
}

bool gsvMsg_t::decodeSatAzimuth(unsigned i, double& out) const
{
    return i < noIndex / 4 && fieldRadians(6 + 4 * i, out);
}

bool gsvMsg_t::decodeSatSnr(unsigned i, double& out) const
{
    return i < noIndex / 4 && fieldNumber(7 + 4 * i, out);
}

bool gsvMsg_t::decodeSignalId(unsigned& out) const
{
    // The address, three header fields and four fields per satellite give a count divisible by 4,
    // so a remainder of 1 reveals a trailing signal id. Four satellites make 20 fields without it
    // and 21 with it, and the id is then field 20. The test n > 4 rules out a bare address, where
    // n is 1.
    const unsigned n = fieldCount();
    return n % 4 == 1 && n > 4 && fieldUnsigned(n - 1, out);
}

// ---- HDT, MWD, MWV ----------------------------------------------------------

bool hdtMsg_t::decodeHeading(double& out) const { return fieldRadians(1, out); }

bool mwdMsg_t::decodeTrueWindDirection(double& out) const { return fieldRadians(1, out); }
// Field 2 holds the letter belonging to the true direction, so the magnetic one starts at 3.
bool mwdMsg_t::decodeMagneticWindDirection(double& out) const { return fieldRadians(3, out); }

bool mwdMsg_t::decodeWindSpeed(double& out) const
{
    // Knots are preferred and the metres per second field is the fallback. Either way the result
    // is in metres per second, so 10 knots gives 5.14444.
    return fieldWithUnit(5, 'N', knotsToMps, out) || fieldWithUnit(7, 'M', 1.0, out);
}

// The angle has to be read together with decodeReference, since field 2 says whether it is
// relative to the vessel or true.
bool mwvMsg_t::decodeWindDirection(double& out) const { return fieldRadians(1, out); }
bool mwvMsg_t::decodeReference(char& out) const { return fieldChar(2, out); }
bool mwvMsg_t::decodeValidity(char& out) const { return fieldChar(5, out); }

bool mwvMsg_t::decodeWindSpeed(double& out) const
{
    // Value and unit go into locals first, so an unknown unit letter returns false and leaves out
    // as it was.
    char unit = 0;
    double value = 0.0;
    if (!fieldNumber(3, value) || !fieldChar(4, unit))
        return false;
    switch (unit) {
    // Each case converts to metres per second: 'K' is km/h, so 36 becomes 10, 'N' is knots and 'S'
    // is statute miles per hour.
    case 'K': out = value / 3.6; return true;
    case 'M': out = value; return true;
    case 'N': out = value * knotsToMps; return true;
    case 'S': out = value * 0.44704; return true;
    default: return false;
    }
}

// ---- RMC --------------------------------------------------------------------

int rmcMsg_t::capabilities() const { return capabilityDate | capabilityTimeOfDay; }
bool rmcMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(1, out); }
bool rmcMsg_t::decodeValidity(char& out) const { return fieldChar(2, out); }
bool rmcMsg_t::decodeLatitude(double& out) const { return fieldLatitude(3, out); }
bool rmcMsg_t::decodeLongitude(double& out) const { return fieldLongitude(5, out); }
bool rmcMsg_t::decodeCourseOverGround(double& out) const { return fieldRadians(8, out); }
bool rmcMsg_t::decodeFixMode(char& out) const { return fieldChar(12, out); }

bool rmcMsg_t::decodeDate(date_t& out) const
{
    const nmeaField_t* f = field(9);
    return f && f->decodeDDMMYY(out, 70);
}

bool rmcMsg_t::decodeSpeedOverGround(double& out) const
{
    // The knots value lands in out first and is then scaled in place, so out is in metres per
    // second only when true is returned.
    if (!fieldNumber(7, out))
        return false;
    out *= knotsToMps;
    return true;
}

bool rmcMsg_t::decodeMagneticVariation(double& out) const
{
    const nmeaField_t* value = field(10);
    const nmeaField_t* letter = field(11);
    double sign = 0.0;
    double angle = 0.0;
    // Size and direction come from separate fields, and both must decode. A variation without its
    // E or W letter is refused, because its sign would be unknown.
    if (!value || !letter || !value->decodeAsRadians(angle) || !letter->decodeEW(sign))
        return false;
    out = angle * sign;
    return true;
}

// ---- ROT, THS ---------------------------------------------------------------

bool rotMsg_t::decodeRateOfTurn(double& out) const
{
    if (!fieldNumber(1, out))
        return false;
    // The sentence gives degrees per minute and the result is radians per second. A value of 60 is
    // one degree per second, about 0.01745, and the sign is kept.
    out = out / 60.0 * degToRad;
    return true;
}

bool rotMsg_t::decodeValidity(char& out) const { return fieldChar(2, out); }
bool thsMsg_t::decodeHeading(double& out) const { return fieldRadians(1, out); }
bool thsMsg_t::decodeValidity(char& out) const { return fieldChar(2, out); }

// ---- VTG --------------------------------------------------------------------

bool vtgMsg_t::decodeTrueCourseOverGround(double& out) const { return fieldRadians(1, out); }
bool vtgMsg_t::decodeMagneticCourseOverGround(double& out) const { return fieldRadians(3, out); }
// The count includes the address, so more than 9 fields means that index 9 exists. It may still be
// empty, so this tells a sentence without the mode field apart from one that left it blank.
bool vtgMsg_t::hasFixMode() const { return fieldCount() > 9; }
bool vtgMsg_t::decodeFixMode(char& out) const { return fieldChar(9, out); }

bool vtgMsg_t::decodeSpeedOverGround(double& out) const
{
    // Knots come first, then km/h, where 18 becomes 5 m/s.
    return fieldWithUnit(5, 'N', knotsToMps, out) || fieldWithUnit(7, 'K', 1.0 / 3.6, out);
}

// ---- ZDA --------------------------------------------------------------------

int zdaMsg_t::capabilities() const { return capabilityDate | capabilityTimeOfDay; }
bool zdaMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(1, out); }

bool zdaMsg_t::decodeDate(date_t& out) const
{
    // The members are filled one after another and decoding stops at the first failure, so out may
    // be partly overwritten when false is returned.
    return fieldUnsigned(2, out.day) && fieldUnsigned(3, out.month) && fieldUnsigned(4, out.year);
}

bool zdaMsg_t::decodeLocalOffset(int& out) const
{
    int hours = 0;
    int minutes = 0;
    // The minutes field must be unsigned in value, 0 to 59, because the direction is taken from
    // the hours.
    if (!fieldSigned(5, hours) || !fieldSigned(6, minutes) || minutes < 0 || minutes > 59)
        return false;
    // The offset in minutes must fit the result.
    constexpr int maxHours = (std::numeric_limits<int>::max() - 59) / 60;
    // With a 32-bit int maxHours is 35791393, and 35791393 * 60 + 59 = 2147483639 still fits. The
    // same bound serves negative hours.
    if (hours > maxHours || hours < -maxHours)
        return false;
    // Minutes extend the offset away from zero, so -3 and 30 give -210, while 5 and 30 give 330.
    // Simply adding them would turn the first into -150.
    out = hours < 0 ? hours * 60 - minutes : hours * 60 + minutes;
    return true;
}

} // namespace vorn
