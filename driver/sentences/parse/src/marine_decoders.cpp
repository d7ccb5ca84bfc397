/*
 * Turns heading, turn rate, depth, wind, quality, target position and attitude sentences into
 * records appended to the caller's list. nmeaParser_t picks the decoder; its decode method reads
 * fields from the message and builds records through emit or emitIf, which stamp them with the
 * parser's time. For that reason every decode method stops while the parser has no time stamp.
 * Some sentences need all their fields for one record, others give several records that depend on
 * separate fields. Only HDT and THS carry anything from one sentence to the next, through
 * generateRot.
 */
#include "nmea_parse/marine_decoders.h"

#include "nmea_parse/nmea_parser.h"
#include "record_helper.h"

#include <vorn/data_marine.h>
#include <vorn/data_nav.h>
#include <vorn/data_qc.h>

namespace vorn {

using nmea_detail::emit;
using nmea_detail::emitIf;

namespace {

// HDT and THS: a heading record, then the derived rate of turn.
void headingRecord(nmeaMsgDecoder_t& decoder, double heading, nmeaParser_t& parser, msg_list_t& out)
{
    // Uses emit without a switch test because both callers have already tested DATA_TYPE_HEADING.
    // They return there when it is off, so generateRot gets no samples then either.
    emit<data_heading_t>(parser, out, [&](data_heading_t& r) { r.heading = static_cast<float>(heading); });
    decoder.generateRot(heading, parser, out);
}

void depthRecord(double depth, nmeaParser_t& parser, msg_list_t& out)
{
    emitIf<data_depth_t>(parser, out, [&](data_depth_t& r) { r.depth = depth; });
}

// Direction and speed become separate records, each with its own ok flag and switch, so a sentence
// with only a speed still gives the speed. The references are passed apart because they can differ
// within one sentence.
void windRecords(bool directionOk, double direction, unsigned directionRef, bool speedOk, double speed,
    unsigned speedRef, nmeaParser_t& parser, msg_list_t& out)
{
    if (directionOk) {
        emitIf<data_wind_direction_t>(parser, out, [&](data_wind_direction_t& r) {
            r.reference = directionRef;
            r.direction = direction;
        });
    }
    if (speedOk) {
        emitIf<data_wind_speed_t>(parser, out, [&](data_wind_speed_t& r) {
            r.reference = speedRef;
            r.speed = speed;
        });
    }
}

// Splits the id into its hundreds and its last two digits: 305 gives nav_mode 3 and nav_sub_mode
// 5, 1023 gives 10 and 23, and an id below 100 gives nav_mode 0.
void extNavMode(unsigned id, nmeaParser_t& parser, msg_list_t& out)
{
    emitIf<data_ext_nav_mode_t>(parser, out, [&](data_ext_nav_mode_t& r) {
        r.nav_mode = id / 100;
        r.nav_sub_mode = id % 100;
    });
}

// The target records of $PSIMLBP and $PSIMSSB, each while its value reads.
template <typename R>
void targetValue(const std::string& target, bool ok, double value, double R::*field, nmeaParser_t& parser,
    msg_list_t& out)
{
    // Callers read the value into a variable first and then pass the result as ok. With the read
    // inside the argument list, value could be copied before it was filled, since C++ does not fix
    // the order in which arguments are evaluated.
    if (!ok)
        return;
    // R is deduced from the member pointer, so &data_pos_target_depth_t::depth selects both the
    // record type whose switch is tested and the field that is filled.
    emitIf<R>(parser, out, [&](R& r) {
        r.target_id = target;
        r.*field = value;
    });
}

// Takes no ok flag: callers get here only when both values have been read, so a pair goes out
// complete or not at all.
template <typename R>
void targetPair(const std::string& target, double a, double b, double R::*fieldA, double R::*fieldB,
    nmeaParser_t& parser, msg_list_t& out)
{
    emitIf<R>(parser, out, [&](R& r) {
        r.target_id = target;
        r.*fieldA = a;
        r.*fieldB = b;
    });
}

// The fixed target id for $PSIMLBP vessel positions. The string is built on the first call and
// lives until the program ends, so callers can hold the reference.
const std::string& vesselTarget()
{
    static const std::string id = "0";
    return id;
}

} // namespace

// ---- HDT, THS, ROT ----------------------------------------------------------

hdtDecoder_t::hdtDecoder_t() : nmeaMsgDecoder_t(nmeaTypeHDT) {}

void hdtDecoder_t::decode(const hdtMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    double heading = 0.0;
    if (!parser.timestampSet() || !parser.generatesType(DATA_TYPE_HEADING) || !msg.decodeHeading(heading))
        return;
    headingRecord(*this, heading, parser, out);
}

thsDecoder_t::thsDecoder_t() : nmeaMsgDecoder_t(nmeaTypeTHS) {}

void thsDecoder_t::decode(const thsMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    char mode = 0;
    double heading = 0.0;
    // The mode is tested before the heading is read, so a heading with a mode other than 'A'
    // cannot become the reference for the derived rate.
    if (!parser.timestampSet() || !parser.generatesType(DATA_TYPE_HEADING) || !msg.decodeValidity(mode) || mode != 'A'
        || !msg.decodeHeading(heading))
        return;
    headingRecord(*this, heading, parser, out);
}

rotDecoder_t::rotDecoder_t() : nmeaMsgDecoder_t(nmeaTypeROT) {}

void rotDecoder_t::decode(const rotMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    char status = 0;
    double rate = 0.0;
    // This rate is read from the sentence itself, while generateRot derives one from headings;
    // with both in use, the list can hold data_rot_t records of either origin.
    if (!parser.timestampSet() || !parser.generatesType(DATA_TYPE_ROT) || !msg.decodeValidity(status) || status != 'A'
        || !msg.decodeRateOfTurn(rate))
        return;
    emit<data_rot_t>(parser, out, [&](data_rot_t& r) { r.rate = static_cast<float>(rate); });
}

// ---- DBT, DPT, MWD, MWV -----------------------------------------------------

dbtDecoder_t::dbtDecoder_t() : nmeaMsgDecoder_t(nmeaTypeDBT) {}

void dbtDecoder_t::decode(const dbtMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    double depth = 0.0;
    if (parser.timestampSet() && msg.decodeDepth(depth))
        depthRecord(depth, parser, out);
}

dptDecoder_t::dptDecoder_t() : nmeaMsgDecoder_t(nmeaTypeDPT) {}

void dptDecoder_t::decode(const dptMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    double depth = 0.0;
    if (parser.timestampSet() && msg.decodeDepth(depth))
        depthRecord(depth, parser, out);
}

mwdDecoder_t::mwdDecoder_t() : nmeaMsgDecoder_t(nmeaTypeMWD) {}

void mwdDecoder_t::decode(const mwdMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    if (!parser.timestampSet())
        return;
    double direction = 0.0, speed = 0.0;
    // One failed read does not hold back the other value. The 0.0 starting values reach no record,
    // because windRecords looks at the flags first.
    const bool directionOk = msg.decodeTrueWindDirection(direction);
    const bool speedOk = msg.decodeWindSpeed(speed);
    windRecords(directionOk, direction, 0, speedOk, speed, 0, parser, out);
}

mwvDecoder_t::mwvDecoder_t() : nmeaMsgDecoder_t(nmeaTypeMWV) {}

void mwvDecoder_t::decode(const mwvMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    char status = 0, reference = 0;
    if (!parser.timestampSet() || !msg.decodeValidity(status) || status != 'A' || !msg.decodeReference(reference)
        || (reference != 'R' && reference != 'T'))
        return;
    const bool relative = reference == 'R';
    double direction = 0.0, speed = 0.0;
    const bool directionOk = msg.decodeWindDirection(direction);
    const bool speedOk = msg.decodeWindSpeed(speed);
    // 'R' gives reference 1 for both records; 'T' gives 2 for the direction but 0 for the speed,
    // the same speed reference that MWD passes.
    windRecords(directionOk, direction, relative ? 1 : 2, speedOk, speed, relative ? 1 : 0, parser, out);
}

// ---- $PNCTGGA, $PNCTGST, $PNCTMDE -------------------------------------------

pnctGgaDecoder_t::pnctGgaDecoder_t() : nmeaMsgDecoder_t(nmeaTypePNCTGGA) {}

void pnctGgaDecoder_t::decode(const pnctGgaMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    unsigned id = 0;
    if (parser.timestampSet() && msg.decodeRefStationId(id))
        extNavMode(id, parser, out);
}

pnctGstDecoder_t::pnctGstDecoder_t() : nmeaMsgDecoder_t(nmeaTypePNCTGST) {}

void pnctGstDecoder_t::decode(const pnctGstMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    if (!parser.generatesType(DATA_TYPE_QC) || !parser.timestampSet())
        return;
    // These have no starting value, so they may be used only after the whole chain below has
    // succeeded. One unreadable field ends the chain and the sentence gives no record.
    double rms, major, minor, orientation, lat, lon, alt;
    unsigned ftest = 0;
    if (!msg.decodeRangeRms(rms) || !msg.decodeSemiMajor(major) || !msg.decodeSemiMinor(minor)
        || !msg.decodeOrientation(orientation) || !msg.decodeLatitudeError(lat) || !msg.decodeLongitudeError(lon)
        || !msg.decodeAltitudeError(alt) || !msg.decodeFtest(ftest))
        return;
    emit<data_qc_t>(parser, out, [&](data_qc_t& r) {
        r.range_rms = static_cast<float>(rms);
        r.semi_major = static_cast<float>(major);
        r.semi_minor = static_cast<float>(minor);
        r.orientation = static_cast<float>(orientation);
        r.lat_error = static_cast<float>(lat);
        r.lon_error = static_cast<float>(lon);
        r.alt_error = static_cast<float>(alt);
        r.f_test_passed = ftest != 0;
    });
}

pnctMdeDecoder_t::pnctMdeDecoder_t() : nmeaMsgDecoder_t(nmeaTypePNCTMDE) {}

void pnctMdeDecoder_t::decode(const pnctMdeMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    if (!parser.generatesType(DATA_TYPE_QC_MDE) || !parser.timestampSet())
        return;
    unsigned prn = 0, measType = 0;
    double noncentrality, mde, lat, lon, alt;
    // As with $PNCTGST, the record needs every field, which also keeps the unset doubles from
    // being used.
    if (!msg.decodePrn(prn) || !msg.decodeMeasType(measType) || !msg.decodeNoncentrality(noncentrality)
        || !msg.decodeMde(mde) || !msg.decodeLatitudeError(lat) || !msg.decodeLongitudeError(lon)
        || !msg.decodeAltitudeError(alt))
        return;
    emit<data_qc_mde_t>(parser, out, [&](data_qc_mde_t& r) {
        r.prn = static_cast<std::uint8_t>(prn);
        r.meas_type = measType;
        r.noncentrality = static_cast<float>(noncentrality);
        r.mde = static_cast<float>(mde);
        r.lat_error = static_cast<float>(lat);
        r.lon_error = static_cast<float>(lon);
        r.alt_error = static_cast<float>(alt);
    });
}

// ---- $PSIMLBP, $PSIMSSB -----------------------------------------------------

psimLbpDecoder_t::psimLbpDecoder_t() : nmeaMsgDecoder_t(nmeaTypePSIMLBP) {}

void psimLbpDecoder_t::decode(const psimLbpMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    std::string type, status;
    // Other types are ignored, which is why the target id can be fixed. The status must read too,
    // since it decides what follows.
    if (!parser.timestampSet() || !msg.decodeType(type) || type != psimLbpMsg_t::typeVessel
        || !msg.decodeStatus(status))
        return;
    const std::string& target = vesselTarget();
    // Sent before the validity test, so that a position which has become invalid is still reported
    // as such.
    emitIf<data_pos_target_status_t>(parser, out, [&](data_pos_target_status_t& r) {
        r.target_id = target;
        r.status = status;
    });
    if (status != psimLbpMsg_t::statusValid)
        return;
    double accuracy = 0.0, depth = 0.0, north = 0.0, east = 0.0;
    const bool accuracyOk = msg.decodeRangeRms(accuracy);
    targetValue(target, accuracyOk, accuracy, &data_pos_target_accuracy_t::accuracy, parser, out);
    const bool depthOk = msg.decodeDepth(depth);
    targetValue(target, depthOk, depth, &data_pos_target_depth_t::depth, parser, out);
    const psimLbpMsg_t::coords_t coords(msg);
    if (coords.decodeNorthOffset(north) && coords.decodeEastOffset(east))
        targetPair(target, north, east, &data_pos_offset_cardinal_t::north, &data_pos_offset_cardinal_t::east, parser, out);
}

psimSsbDecoder_t::psimSsbDecoder_t() : nmeaMsgDecoder_t(nmeaTypePSIMSSB) {}

void psimSsbDecoder_t::decode(const psimSsbMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    std::string target, status;
    if (!parser.timestampSet() || !msg.decodeBeaconId(target) || !msg.decodeStatus(status))
        return;
    // The status goes out for an invalid position too. If the error code does not read, error_code
    // keeps the value the new record started with.
    emitIf<data_pos_target_status_t>(parser, out, [&](data_pos_target_status_t& r) {
        r.target_id = target;
        r.status = status;
        std::string code;
        if (msg.decodeErrorCode(code))
            r.error_code = code;
    });
    if (status != psimSsbMsg_t::statusValid)
        return;
    double accuracy = 0.0;
    const bool accuracyOk = msg.decodeExpectedAccuracy(accuracy);
    targetValue(target, accuracyOk, accuracy, &data_pos_target_accuracy_t::accuracy, parser, out);
    // targetValue tests this switch again; testing it here saves up to two reads when no depth is
    // wanted.
    if (parser.generatesType(DATA_TYPE_POS_TARGET_DEPTH)) {
        double depth = 0.0;
        // The additional info is tried only when the sentence's own depth does not read, so it
        // cannot replace a depth already found.
        const bool depthOk = msg.decodeDepth(depth) || psimSsbMsg_t::addInfo_t(msg).decodeDepth(depth);
        targetValue(target, depthOk, depth, &data_pos_target_depth_t::depth, parser, out);
    }
    // Each kind of view serves at most one of the three pairs.
    const psimSsbMsg_t::coords_t coords(msg);
    // Shared by the three pairs in turn. This works because a pair is passed on only under the
    // condition that has just read both values, so a number left by a half failed pair is not
    // used.
    double a = 0.0, b = 0.0;
    if (coords.decodeRange(a) && coords.decodeBearing(b))
        targetPair(target, a, b, &data_range_bearing_t::range, &data_range_bearing_t::bearing, parser, out);
    if (coords.decodeStarboardOffset(a) && coords.decodeForwardOffset(b))
        targetPair(target, a, b, &data_pos_offset_vessel_t::starboard, &data_pos_offset_vessel_t::forward, parser, out);
    if (coords.decodeNorthOffset(a) && coords.decodeEastOffset(b))
        targetPair(target, a, b, &data_pos_offset_cardinal_t::north, &data_pos_offset_cardinal_t::east, parser, out);
}

// ---- $PTPSR -----------------------------------------------------------------

ptpsrDecoder_t::ptpsrDecoder_t() : nmeaMsgDecoder_t(nmeaTypePTPSR) {}

void ptpsrDecoder_t::decode(const ptpsrMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    std::string formatter;
    if (!parser.timestampSet() || !msg.decodeSentenceFormatter(formatter) || formatter != "VHD")
        return;
    // No record unless the receiver has the attitude ('A') and its heading:
    // a summary of zeros would show as a real heading of 0.
    char available = 0;
    double heading = 0.0;
    if (!msg.decodeAttitudeAvailability(available) || available != 'A' || !msg.decodeHeading(heading))
        return;
    // The heading is required, the other three fields are optional. They share one scratch
    // variable, copied only after a successful read, so a missing field keeps the record's own
    // default and not the previous field's number.
    emit<data_vhd_info_t>(parser, out, [&](data_vhd_info_t& r) {
        double value = 0.0;
        r.heading = heading;
        if (msg.decodeInclination(value))
            r.inclination = value;
        if (msg.decodeSlopeDistance(value))
            r.slope_distance = value;
        if (msg.decodeHeadingRMS(value))
            r.heading_rms = value;
    });
}

} // namespace vorn
