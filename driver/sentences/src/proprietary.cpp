/*
 * Decodes the $PNCT, $PSIMLBP, $PSIMSSB and $PTPSR proprietary sentences by fixed field index. In
 * the two PSIM sentences the meaning of the coordinate fields depends on code letters elsewhere in
 * the same sentence. Their coords_t and addInfo_t views read those letters once, on construction,
 * and store the kind in m_type. Each view accessor then checks m_type and returns the matching raw
 * field, converted where it is an angle, or false if the sentence does not carry that quantity.
 * Callers can therefore ask for what they need and let the return value decide.
 */
#include "vorn-decode/proprietary.h"

#include "vorn-decode/text.h"
#include "angles.h"

namespace vorn {

namespace {
// Scales value in place only after a successful decode. Callers write toRadians(decode(out), out):
// value is a reference, so although both are arguments of one call, the decode has finished and
// out holds the new number before this body reads it.
bool toRadians(bool ok, double& value)
{
    if (ok)
        value *= degToRad;
    return ok;
}
} // namespace

// ---- $PNCTGGA, $PNCTGST, $PNCTMDE -------------------------------------------

int pnctGgaMsg_t::capabilities() const { return capabilityTimeOfDay; }

int pnctGstMsg_t::capabilities() const { return capabilityTimeOfDay; }
// Fields 1 to 8 follow the order of the standard GST sentence, and field 9 is an addition.
bool pnctGstMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(1, out); }
bool pnctGstMsg_t::decodeRangeRms(double& out) const { return fieldNumber(2, out); }
bool pnctGstMsg_t::decodeSemiMajor(double& out) const { return fieldNumber(3, out); }
bool pnctGstMsg_t::decodeSemiMinor(double& out) const { return fieldNumber(4, out); }
// This is the one angle of the group and is returned in radians. The other figures keep the unit
// of the sentence.
bool pnctGstMsg_t::decodeOrientation(double& out) const { return fieldRadians(5, out); }
bool pnctGstMsg_t::decodeLatitudeError(double& out) const { return fieldNumber(6, out); }
bool pnctGstMsg_t::decodeLongitudeError(double& out) const { return fieldNumber(7, out); }
bool pnctGstMsg_t::decodeAltitudeError(double& out) const { return fieldNumber(8, out); }
bool pnctGstMsg_t::decodeFtest(unsigned& out) const { return fieldUnsigned(9, out); }

int pnctMdeMsg_t::capabilities() const { return capabilityTimeOfDay; }
bool pnctMdeMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(1, out); }
// The satellite and the measurement type together say which observation the figures in fields 4 to
// 8 belong to.
bool pnctMdeMsg_t::decodePrn(unsigned& out) const { return fieldUnsigned(2, out); }
bool pnctMdeMsg_t::decodeMeasType(unsigned& out) const { return fieldUnsigned(3, out); }
bool pnctMdeMsg_t::decodeNoncentrality(double& out) const { return fieldNumber(4, out); }
bool pnctMdeMsg_t::decodeMde(double& out) const { return fieldNumber(5, out); }
bool pnctMdeMsg_t::decodeLatitudeError(double& out) const { return fieldNumber(6, out); }
bool pnctMdeMsg_t::decodeLongitudeError(double& out) const { return fieldNumber(7, out); }
bool pnctMdeMsg_t::decodeAltitudeError(double& out) const { return fieldNumber(8, out); }

// ---- $PSIMLBP ---------------------------------------------------------------

const std::string psimLbpMsg_t::typeVessel = "Ve";
const std::string psimLbpMsg_t::typeRov1 = "R1";
const std::string psimLbpMsg_t::typeRov2 = "R2";
const std::string psimLbpMsg_t::typeRov3 = "R3";
const std::string psimLbpMsg_t::typeRov4 = "R4";
const std::string psimLbpMsg_t::statusValid = "A";
const std::string psimLbpMsg_t::statusUnknown = "???";
// "C" and "L" describe the same kind of coordinates with the axes swapped: X is north for "C" and
// east for "L". "U" and "E" differ in the same way for UTM.
const std::string psimLbpMsg_t::coordTypeCartesianNE = "C";
const std::string psimLbpMsg_t::coordTypeCartesianEN = "L";
const std::string psimLbpMsg_t::coordTypeRadians = "R";
const std::string psimLbpMsg_t::coordTypeUtmNE = "U";
const std::string psimLbpMsg_t::coordTypeUtmEN = "E";

int psimLbpMsg_t::capabilities() const { return capabilityTimeOfDay; }
bool psimLbpMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(1, out); }
// Field 2 is not read by this group, so the indices go from 1 straight to 3.
bool psimLbpMsg_t::decodeType(std::string& out) const { return fieldText(3, out); }
bool psimLbpMsg_t::decodeStatus(std::string& out) const { return fieldText(4, out); }
bool psimLbpMsg_t::decodeCoordType(std::string& out) const { return fieldText(5, out); }
// X and Y are handed out exactly as sent. Which axis and unit they stand for depends on field 5,
// so use coords_t unless the raw number is wanted.
bool psimLbpMsg_t::decodeRawX(double& out) const { return fieldNumber(6, out); }
bool psimLbpMsg_t::decodeRawY(double& out) const { return fieldNumber(7, out); }
bool psimLbpMsg_t::decodeDepth(double& out) const { return fieldNumber(8, out); }
bool psimLbpMsg_t::decodeSemiMajor(double& out) const { return fieldNumber(9, out); }
bool psimLbpMsg_t::decodeSemiMinor(double& out) const { return fieldNumber(10, out); }
bool psimLbpMsg_t::decodeOrientation(double& out) const { return fieldRadians(11, out); }
bool psimLbpMsg_t::decodeRangeRms(double& out) const { return fieldNumber(12, out); }

psimLbpMsg_t::coords_t::coords_t(const psimLbpMsg_t& msg)
    : m_msg(msg)
{
    std::string letter;
    // If the letter is missing or matches no known type, m_type keeps its initial value. That
    // value must differ from every kind tested by the accessors, otherwise they would return raw
    // numbers under a wrong meaning.
    if (!msg.decodeCoordType(letter))
        return;
    if (letter == coordTypeCartesianNE)
        m_type = coordsCartesianNE;
    else if (letter == coordTypeCartesianEN)
        m_type = coordsCartesianEN;
    else if (letter == coordTypeRadians)
        m_type = coordsGeographic;
    else if (letter == coordTypeUtmNE)
        m_type = coordsUtmNE;
    else if (letter == coordTypeUtmEN)
        m_type = coordsUtmEN;
}

// X when the view is of kind xFirst, Y when of kind yFirst.
bool psimLbpMsg_t::coords_t::pick(coordType_t xFirst, coordType_t yFirst, double& out) const
{
    if (m_type == xFirst)
        return m_msg.decodeRawX(out);
    if (m_type == yFirst)
        return m_msg.decodeRawY(out);
    return false;
}

// These four accessors undo the axis swap by the order of the two kinds they pass. For type "L"
// with X = 3 and Y = 4, the north offset takes Y and gives 4, and the east offset takes X and
// gives 3. Swapping the arguments would silently exchange the axes.
bool psimLbpMsg_t::coords_t::decodeNorthOffset(double& out) const { return pick(coordsCartesianNE, coordsCartesianEN, out); }
bool psimLbpMsg_t::coords_t::decodeEastOffset(double& out) const { return pick(coordsCartesianEN, coordsCartesianNE, out); }
bool psimLbpMsg_t::coords_t::decodeUtmNorthing(double& out) const { return pick(coordsUtmNE, coordsUtmEN, out); }
bool psimLbpMsg_t::coords_t::decodeUtmEasting(double& out) const { return pick(coordsUtmEN, coordsUtmNE, out); }

bool psimLbpMsg_t::coords_t::decodeLatitude(double& out) const
{
    // The kind is tested first, so for other coordinate types nothing is decoded and out is left
    // alone. Latitude is X and longitude is Y, both scaled by degToRad.
    return m_type == coordsGeographic && toRadians(m_msg.decodeRawX(out), out);
}

bool psimLbpMsg_t::coords_t::decodeLongitude(double& out) const
{
    return m_type == coordsGeographic && toRadians(m_msg.decodeRawY(out), out);
}

// ---- $PSIMSSB ---------------------------------------------------------------

const std::string psimSsbMsg_t::statusValid = "A";
const std::string psimSsbMsg_t::statusInvalid = "V";
// Several constants share a letter, for instance "C" for cartesian and compass, "P" for polar and
// predicted, and "N" for north and none. A constant is only meaningful against the field it
// belongs to, so never compare across groups.
const std::string psimSsbMsg_t::coordTypeCartesian = "C";
const std::string psimSsbMsg_t::coordTypePolar = "P";
const std::string psimSsbMsg_t::coordTypeRadians = "R";
const std::string psimSsbMsg_t::coordTypeUtm = "U";
const std::string psimSsbMsg_t::orientationHead = "H";
const std::string psimSsbMsg_t::orientationNorth = "N";
const std::string psimSsbMsg_t::orientationEast = "E";
const std::string psimSsbMsg_t::filterCodeFiltered = "F";
const std::string psimSsbMsg_t::filterCodeMeasured = "M";
const std::string psimSsbMsg_t::filterCodePredicted = "P";
const std::string psimSsbMsg_t::addInfoCompass = "C";
const std::string psimSsbMsg_t::addInfoDepth = "D";
const std::string psimSsbMsg_t::addInfoInclinometer = "I";
const std::string psimSsbMsg_t::addInfoNone = "N";
const std::string psimSsbMsg_t::addInfoTime = "T";

int psimSsbMsg_t::capabilities() const { return capabilityTimeOfDay; }
bool psimSsbMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(1, out); }
bool psimSsbMsg_t::decodeBeaconId(std::string& out) const { return fieldText(2, out); }
bool psimSsbMsg_t::decodeStatus(std::string& out) const { return fieldText(3, out); }
bool psimSsbMsg_t::decodeErrorCode(std::string& out) const { return fieldText(4, out); }
bool psimSsbMsg_t::decodeCoordType(std::string& out) const { return fieldText(5, out); }
bool psimSsbMsg_t::decodeOrientation(std::string& out) const { return fieldText(6, out); }
bool psimSsbMsg_t::decodeFilterCode(std::string& out) const { return fieldText(7, out); }
// The raw pair needs both the coordinate type in field 5 and the orientation in field 6 to be
// understood. coords_t combines them.
bool psimSsbMsg_t::decodeRawX(double& out) const { return fieldNumber(8, out); }
bool psimSsbMsg_t::decodeRawY(double& out) const { return fieldNumber(9, out); }
bool psimSsbMsg_t::decodeDepth(double& out) const { return fieldNumber(10, out); }
bool psimSsbMsg_t::decodeExpectedAccuracy(double& out) const { return fieldNumber(11, out); }
bool psimSsbMsg_t::decodeAddInfoType(std::string& out) const { return fieldText(12, out); }
// What the two extra values mean is given by field 12, which addInfo_t interprets.
bool psimSsbMsg_t::decodeRawAddInfo1(double& out) const { return fieldNumber(13, out); }
bool psimSsbMsg_t::decodeRawAddInfo2(double& out) const { return fieldNumber(14, out); }

bool psimSsbMsg_t::decodeBeaconNumber(unsigned& out) const
{
    std::string id;
    if (!decodeBeaconId(id))
        return false;
    // The number starts at the first digit of the id, so "B12" yields 12. Everything after that
    // digit is passed on, including any trailing letters.
    const std::size_t digit = id.find_first_of("0123456789");
    // substr would throw std::out_of_range if given npos, so an id without digits passes an empty
    // string and leaves the verdict to decode.
    return vorn::decode(digit == std::string::npos ? std::string() : id.substr(digit), out, 10);
}

psimSsbMsg_t::coords_t::coords_t(const psimSsbMsg_t& msg)
    : m_msg(msg)
{
    std::string type, orientation;
    // Both letters are required, since the type alone does not fix the axes. If either is absent,
    // m_type keeps its initial value, as it does for a pair that is not listed below.
    if (!msg.decodeCoordType(type) || !msg.decodeOrientation(orientation))
        return;
    // Cartesian coordinates exist in three frames: relative to the vessel's head, north first and
    // east first.
    if (type == coordTypeCartesian) {
        if (orientation == orientationHead)
            m_type = coordsCartesianHead;
        else if (orientation == orientationNorth)
            m_type = coordsCartesianNorth;
        else if (orientation == orientationEast)
            m_type = coordsCartesianEast;
    } else if (type == coordTypePolar) {
        // Polar values are accepted only relative to the head, so "P" with "N" gives no usable
        // kind.
        if (orientation == orientationHead)
            m_type = coordsPolarHead;
    } else if (type == coordTypeRadians) {
        // Geographic positions are accepted only with north orientation, which fixes X as
        // latitude.
        if (orientation == orientationNorth)
            m_type = coordsGeographic;
    } else if (type == coordTypeUtm) {
        // For UTM the orientation letter names the axis held by X: northing for "N", easting for
        // "E".
        if (orientation == orientationNorth)
            m_type = coordsUtmNorth;
        else if (orientation == orientationEast)
            m_type = coordsUtmEast;
    }
}

bool psimSsbMsg_t::coords_t::pick(coordType_t xFirst, coordType_t yFirst, double& out) const
{
    // At most one of the two kinds can match. Any other kind falls through to false without
    // reading a field, which is how a request for UTM values from a cartesian sentence is refused.
    if (m_type == xFirst)
        return m_msg.decodeRawX(out);
    if (m_type == yFirst)
        return m_msg.decodeRawY(out);
    return false;
}

// In the polar form X is the range, returned as sent, and Y is the bearing, converted to radians.
bool psimSsbMsg_t::coords_t::decodeRange(double& out) const { return m_type == coordsPolarHead && m_msg.decodeRawX(out); }
bool psimSsbMsg_t::coords_t::decodeBearing(double& out) const
{
    return m_type == coordsPolarHead && toRadians(m_msg.decodeRawY(out), out);
}
// With head orientation X points to starboard and Y forward. These are vessel axes, so they do not
// go through pick, and the north and east accessors return false for this kind.
bool psimSsbMsg_t::coords_t::decodeStarboardOffset(double& out) const { return m_type == coordsCartesianHead && m_msg.decodeRawX(out); }
bool psimSsbMsg_t::coords_t::decodeForwardOffset(double& out) const { return m_type == coordsCartesianHead && m_msg.decodeRawY(out); }
// For "C" with orientation "E", X = 3 and Y = 4, the north offset is 4 and the east offset is 3.
// With "N" the same numbers give north 3 and east 4.
bool psimSsbMsg_t::coords_t::decodeNorthOffset(double& out) const { return pick(coordsCartesianNorth, coordsCartesianEast, out); }
bool psimSsbMsg_t::coords_t::decodeEastOffset(double& out) const { return pick(coordsCartesianEast, coordsCartesianNorth, out); }
bool psimSsbMsg_t::coords_t::decodeUtmNorthing(double& out) const { return pick(coordsUtmNorth, coordsUtmEast, out); }
bool psimSsbMsg_t::coords_t::decodeUtmEasting(double& out) const { return pick(coordsUtmEast, coordsUtmNorth, out); }
bool psimSsbMsg_t::coords_t::decodeLatitude(double& out) const
{
    return m_type == coordsGeographic && toRadians(m_msg.decodeRawX(out), out);
}
bool psimSsbMsg_t::coords_t::decodeLongitude(double& out) const
{
    return m_type == coordsGeographic && toRadians(m_msg.decodeRawY(out), out);
}

psimSsbMsg_t::addInfo_t::addInfo_t(const psimSsbMsg_t& msg)
    : m_msg(msg)
{
    std::string type;
    // The compass and none types have no kind of their own, so they leave m_type at its initial
    // value, as a missing type does. The numbers can still be read through decodeRawAddInfo1 and
    // decodeRawAddInfo2.
    if (!msg.decodeAddInfoType(type))
        return;
    if (type == addInfoDepth)
        m_type = infoDepth;
    else if (type == addInfoInclinometer)
        m_type = infoInclinometer;
    else if (type == addInfoTime)
        m_type = infoTime;
}

// The first extra value has three meanings: depth, roll or range time. The m_type test is what
// prevents, say, a time from being taken for a depth.
bool psimSsbMsg_t::addInfo_t::decodeDepth(double& out) const { return m_type == infoDepth && m_msg.decodeRawAddInfo1(out); }
bool psimSsbMsg_t::addInfo_t::decodeRoll(double& out) const
{
    // An inclinometer fills both values, roll first and pitch second, and each is converted from
    // degrees to radians.
    return m_type == infoInclinometer && toRadians(m_msg.decodeRawAddInfo1(out), out);
}
bool psimSsbMsg_t::addInfo_t::decodePitch(double& out) const
{
    return m_type == infoInclinometer && toRadians(m_msg.decodeRawAddInfo2(out), out);
}
bool psimSsbMsg_t::addInfo_t::decodeRangeTime(double& out) const { return m_type == infoTime && m_msg.decodeRawAddInfo1(out); }

// ---- $PTPSR -----------------------------------------------------------------

bool ptpsrMsg_t::decodeSentenceFormatter(std::string& out) const { return fieldText(1, out); }
// Field 1 names the sentence formatter, so the time is in field 2 rather than in field 1 as in the
// other sentences above.
bool ptpsrMsg_t::decodeTimeOfDay(timeOfDay_t& out) const { return fieldTime(2, out); }
bool ptpsrMsg_t::decodeAttitudeAvailability(char& out) const { return fieldChar(3, out); }
bool ptpsrMsg_t::decodePOSAntennaPositionType(char& out) const { return fieldChar(4, out); }
bool ptpsrMsg_t::decodeHeading(double& out) const { return fieldNumber(5, out); }
bool ptpsrMsg_t::decodeInclination(double& out) const { return fieldNumber(6, out); }
bool ptpsrMsg_t::decodeSlopeDistance(double& out) const { return fieldNumber(7, out); }
bool ptpsrMsg_t::decodeHeadingRMS(double& out) const { return fieldNumber(8, out); }
bool ptpsrMsg_t::decodeInclinationRMS(double& out) const { return fieldRadians(9, out); }
bool ptpsrMsg_t::decodeAzimuthOffset(double& out) const { return fieldRadians(10, out); }
// Satellites are counted per constellation in fields 11 to 15. The 16-bit accessor is needed
// because an unsigned reference cannot bind to an unsigned short.
bool ptpsrMsg_t::decodeNumGPSSatellites(unsigned short& out) const { return fieldUnsigned16(11, out); }
bool ptpsrMsg_t::decodeNumGLONASSSatellites(unsigned short& out) const { return fieldUnsigned16(12, out); }
bool ptpsrMsg_t::decodeNumBeiDouSatellites(unsigned short& out) const { return fieldUnsigned16(13, out); }
bool ptpsrMsg_t::decodeNumGalileoSatellites(unsigned short& out) const { return fieldUnsigned16(14, out); }
bool ptpsrMsg_t::decodeNumOtherSatellites(unsigned short& out) const { return fieldUnsigned16(15, out); }

} // namespace vorn
