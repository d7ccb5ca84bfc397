// The RTK handler's status side: the "$PSAT" GBS, RTKPROG and RTKSTAT
// streams and the fix-progress and statistics tables.

#include "bramlet/rtk_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/psat_msgs.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/data_nav.h"
#include "vorn/data_qc.h"
#include "vorn/snapshot.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

namespace vorn::hemisphere::device {

namespace {

// Turns the receiver's GBS, RTKPROG and RTKSTAT sentences into records and messages for the output
// list, and prints the last progress and statistics as tables. The GBS path keeps nothing in the
// handler. The other two fill fixProgress and stats, then push a copy of them. Both records carry
// a mask whose bits say which fields the last sentence held, and the snapshot functions read the
// same masks, so a value counts only while its bit is set. Fields that fail to decode clear
// nothing else in these two records.
const std::string rtkFixModeTokens[] = {"NO", "AUT", "DIF", "FLT", "FIX"};
// A token's row number is cast straight to its enum, here signalType_t, so the order of each token
// table must match its enum. Inserting or moving a token shifts the meaning of the ones after it.
const std::string rtkSignalTypeTokens[] = {"L1", "L2", "L5", "G1", "G2", "B1", "B2", "B3", "E5a", "E5b", "E5a+b", "E6"};
const std::string rtkSignalQualityTokens[] = {"A", "B", "C", "D"};
// Indexed by bit number of accuracyStatus: bit 0 is the first label, bit 8 the last. The nine
// entries match the 0x1ff mask applied when the status is decoded, so both must change together.
const char* const rtkAccuracyLabels[] = {"No Differential or Too Old", "Problems With Differential Message",
                                         "Horizontal Position Poor",   "HDOP High",
                                         "Fewer than 6 L1 Sats Used",  "Poor L1 SNRs",
                                         "Not in RTK Mode",            "RTK Only Recently Solved",
                                         "RTK Solution Compromised"};

// The row of a token; one past the table for a token without one.
template <std::size_t N>
unsigned rtkTokenValue(const std::string (&tokens)[N], const std::string& raw)
{
    for (std::size_t i = 0; i < N; ++i)
        if (tokens[i] == raw)
            return static_cast<unsigned>(i);
    // With the five fix modes, "DIF" gives 2 and an unlisted token gives 5. decodeSignals drops a
    // signal type with the past-the-end value, while fix mode and quality are stored with it.
    return static_cast<unsigned>(N);
}

} // namespace

// Guards the narrowing to std::uint8_t, where 256 would turn into 0. The caller skips the field
// when this returns false, so its mask bit stays clear or its signal is left out.
bool rtkHandler_t::rtkFitsByte(unsigned v, const char* what)
{
    if (v <= 255)
        return true;
    device()->log().limited(what, device()->dataTimestamp(), 60.0, devengine::log_warning,
                            std::string(what) + " " + std::to_string(v) + " is above 255, left out");
    return false;
}

void rtkHandler_t::decode(const ::hemisphere::psatGbsMsg_t& msg, msg_list_t& out)
{
    using gbs_t = ::hemisphere::psatGbsMsg_t;
    // The unique_ptr frees the record on each early return below. Only the release() at the end
    // passes the bare pointer to the list.
    auto rec = std::make_unique<vorn::data_qc_gbs_t>();
    if (!msg.decodeLatitudeError(rec->lat_error) || !msg.decodeLongitudeError(rec->lon_error)
        || !msg.decodeAltitudeError(rec->alt_error))
        return;
    // Without a failed satellite (the usual case) its fields are empty: the
    // record then has satellite 0 and no values for it, and keeps its three
    // errors. A named satellite's empty values are absent; a sentence cut
    // before them makes no record.
    const float none = std::nanf("");
    float probability = none, bias = none, stdDev = none;
    // A null field means the sentence ended before it, while an empty field is present without a
    // value. The two are told apart here because only the second still makes a record.
    const vorn::nmeaField_t* satField = msg.field(6);
    if (!satField)
        return;
    unsigned prn = 0;
    if (!satField->isEmpty()) {
        // Gives false for a missing field or one its reader rejects, which drops the whole record.
        // An empty field gives true and leaves the NaN already in place.
        auto value = [&msg](unsigned index, bool (gbs_t::*reader)(float&) const, float& into) {
            const vorn::nmeaField_t* f = msg.field(index);
            return f && (f->isEmpty() || (msg.*reader)(into));
        };
        if (!msg.decodePrn(prn) || !value(7, &gbs_t::decodeHprFaultProbability, probability)
            || !value(8, &gbs_t::decodeRangeBiasEstimate, bias)
            || !value(9, &gbs_t::decodeStdDevRangeBiasEstimate, stdDev))
            return;
    }
    // a number beyond one byte names no satellite the record can hold: it
    // is left out (and said), never wrapped into another satellite
    if (prn > 255) {
        device()->log().limited("gbs satellite", device()->dataTimestamp(), 60.0, devengine::log_warning,
                                "fault-detection record: failed satellite " + std::to_string(prn)
                                    + " is above 255, left out");
        // Satellite 0 stands for no failed satellite, so the three values go back to NaN with it.
        // Without the range check, satellite 300 would be stored as 44.
        prn = 0;
        probability = bias = stdDev = none;
    }
    rec->set_time(device()->nmeaParser().timestamp());
    rec->failed_sat = static_cast<std::uint8_t>(prn);
    rec->failed_probability = probability;
    rec->failed_bias = bias;
    rec->bias_std_dev = stdDev;
    out.push_back(rec.release());
}

void rtkHandler_t::decode(const ::hemisphere::psatRtkProgMsg_t& msg, msg_list_t& out)
{
    using f = rtkFixProgress_t;
    // Clearing the mask is what retires the previous sentence's values. The numbers themselves may
    // stay in fixProgress, but without their bits they count as absent.
    fixProgress.mask = 0;
    fixProgress.flags = 0;
    bool flag = false;
    // Each yes/no field needs two bits: one in mask for "the field was there" and one in flags for
    // its value. A clear flag alone could mean either "no" or "not reported".
    if (msg.decodeFixReady(flag)) {
        fixProgress.mask |= f::FIX_READY_KNOWN;
        if (flag)
            fixProgress.flags |= f::FLAG_FIX_READY;
    }
    if (msg.decodeFixRunning(flag)) {
        fixProgress.mask |= f::FIX_RUNNING_KNOWN;
        if (flag)
            fixProgress.flags |= f::FLAG_FIX_RUNNING;
    }
    unsigned v = 0;
    // A count above 255 leaves SAT_COUNT clear, and the rest of the sentence is still used.
    if (msg.decodeSatCount(v) && rtkFitsByte(v, "RTK progress satellite count")) {
        fixProgress.satCount = static_cast<std::uint8_t>(v);
        fixProgress.mask |= f::SAT_COUNT;
    }
    if (msg.decodeSum1(fixProgress.sum1))
        fixProgress.mask |= f::SUM1;
    if (msg.decodeSum2(fixProgress.sum2))
        fixProgress.mask |= f::SUM2;
    if (msg.decodeSum3(fixProgress.sum3))
        fixProgress.mask |= f::SUM3;
    if (msg.decodeBaseConstellationMask(v)) {
        // Bits other than GPS and GLONASS are dropped before the narrowing. A result of 0 is still
        // a known value, since the mask bit is set regardless.
        fixProgress.baseConstellations = static_cast<std::uint8_t>(v & (f::BASE_GPS | f::BASE_GLONASS));
        fixProgress.mask |= f::BASE_CONSTELLATIONS;
    }
    // The message is sent even when no field decoded. Its mask is then 0, which tells the user
    // interface that the earlier values no longer hold.
    auto* m = new rtkFixProgressMsg_t;
    m->record = fixProgress;
    out.push_back(m);
}

void rtkHandler_t::decode(const ::hemisphere::psatRtkStatMsg_t& msg, msg_list_t& out)
{
    using s = rtkStats_t;
    // Starts from an empty record, so that signals appended by decodeSignals do not pile up from
    // one sentence to the next.
    stats.reset();
    std::string raw;
    // an empty field is one the receiver left out
    if (msg.decodeFixMode(raw) && !raw.empty()) {
        stats.fixMode = static_cast<rtkFixMode_t>(rtkTokenValue(rtkFixModeTokens, raw));
        stats.mask |= s::FIX_MODE;
        // The device hears of a fix mode only when the sentence names one; an empty field leaves
        // the device's mode as it was.
        device()->setFixMode(stats.fixMode);
    }
    if (msg.decodeDiffType(raw) && !raw.empty()) {
        stats.diffType = diffTypeFromRaw(raw);
        stats.mask |= s::DIFF_TYPE;
    }
    unsigned v = 0;
    if (msg.decodeDiffAge(v)) {
        stats.diffAge = v;
        stats.mask |= s::DIFF_AGE;
    }
    if (msg.decodeDistanceToBase(stats.baseDistance))
        stats.mask |= s::BASE_DISTANCE;
    // The code below only sets bits, so a slip reported earlier must be cleared here to go away.
    stats.slipFlags = 0;
    bool slip = false;
    if (msg.decodeRoverSlipFlag(slip)) {
        stats.mask |= s::ROVER_SLIP_KNOWN;
        if (slip)
            stats.slipFlags |= s::FLAG_ROVER_SLIP;
    }
    if (msg.decodeBaseSlipFlag(slip)) {
        stats.mask |= s::BASE_SLIP_KNOWN;
        if (slip)
            stats.slipFlags |= s::FLAG_BASE_SLIP;
    }
    if (msg.decodeHorizontalAccuracy(stats.horizontalAccuracy))
        stats.mask |= s::HORIZONTAL_ACCURACY;
    if (msg.decodeAccuracyStatusMask(v)) {
        // Keeps the nine bits that have a label. For example 0x208 becomes 0x008, which is bit 3
        // alone, "HDOP High".
        stats.accuracyStatus = static_cast<std::uint16_t>(v & 0x1ff);
        stats.mask |= s::ACCURACY_STATUS;
    }
    if (msg.decodeScintillation(v)) {
        stats.scintillation = v;
        stats.mask |= s::SCINTILLATION;
    }
    // Must run before stats is copied into the message, because it appends the per-signal entries
    // to stats.signals.
    const bool dualFrequency = decodeSignals(msg);
    auto* m = new rtkStatsMsg_t;
    m->record = stats;
    out.push_back(m);
    auto* d = new vorn::data_dual_freq_t;
    d->set_time(device()->dataTimestamp());
    d->time_valid = false;
    d->dual_freq = dualFrequency;
    out.push_back(d);
}

// Appends one entry to stats.signals for each usable signal and returns whether a second frequency
// is in use. The index runs until decodeSignalId finds no more signals; an unusable one is skipped
// without ending the loop.
bool rtkHandler_t::decodeSignals(const ::hemisphere::psatRtkStatMsg_t& msg)
{
    bool dualFrequency = false;
    std::string id;
    for (unsigned i = 0; msg.decodeSignalId(i, id); ++i) {
        const unsigned type = rtkTokenValue(rtkSignalTypeTokens, id);
        unsigned count = 0;
        // The type is tested first, so an unlisted signal is passed over before its count is read
        // or logged.
        if (type >= std::size(rtkSignalTypeTokens) || !msg.decodeSignalSatCount(i, count)
            || !rtkFitsByte(count, "RTK statistics satellite count"))
            continue;
        const auto satCount = static_cast<std::uint8_t>(count);
        // Only L2 or G2 with satellites counts: L2 with 7 gives true, L2 with 0 or L5 with 8 does
        // not. This comes before the quality check, so a signal without a quality still counts
        // here though it gets no entry.
        if (satCount != 0 && (type == static_cast<unsigned>(SIG_TYPE_L2) || type == static_cast<unsigned>(SIG_TYPE_G2)))
            dualFrequency = true;
        std::string quality;
        if (!msg.decodeSignalQuality(i, quality))
            continue;
        signalStats_t sig;
        sig.type = static_cast<signalType_t>(type);
        sig.quality = static_cast<signalQuality_t>(rtkTokenValue(rtkSignalQualityTokens, quality));
        sig.satCount = satCount;
        stats.signals.push_back(sig);
    }
    return dualFrequency;
}

// Hands each row its mask bit along with the value, so a field missing from the last sentence is
// marked as not known. Both base rows share one bit, because they come from one field.
void rtkHandler_t::snapshotFixProgress(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    using f = rtkFixProgress_t;
    const unsigned m = fixProgress.mask;
    const bool base = m & f::BASE_CONSTELLATIONS;
    snap::table_t t(os, html, "RTK Fix Progress");
    t << snap::row("Ready", m & f::FIX_READY_KNOWN, static_cast<bool>(fixProgress.flags & f::FLAG_FIX_READY))
      << snap::row("Running", m & f::FIX_RUNNING_KNOWN, static_cast<bool>(fixProgress.flags & f::FLAG_FIX_RUNNING))
      << snap::row("Satellite Count", m & f::SAT_COUNT, static_cast<unsigned>(fixProgress.satCount))
      << snap::row("GPS From Base", base, static_cast<bool>(fixProgress.baseConstellations & 0x01))
      << snap::row("GLONASS From Base", base, static_cast<bool>(fixProgress.baseConstellations & 0x02))
      << snap::row("Sum1", m & f::SUM1, fixProgress.sum1, 1) << snap::row("Sum2", m & f::SUM2, fixProgress.sum2, 1)
      << snap::row("Sum3", m & f::SUM3, fixProgress.sum3, 1);
}

void rtkHandler_t::snapshotStatistics(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    using s = rtkStats_t;
    const unsigned m = stats.mask;
    snap::table_t t(os, html, "RTK Statistics");
    t << snap::row("Rover Slip", m & s::ROVER_SLIP_KNOWN, static_cast<bool>(stats.slipFlags & s::FLAG_ROVER_SLIP))
      << snap::row("Base Slip", m & s::BASE_SLIP_KNOWN, static_cast<bool>(stats.slipFlags & s::FLAG_BASE_SLIP))
      << snap::row("Fix Mode", m & s::FIX_MODE, toString(stats.fixMode))
      << snap::row("Diff Correction Type", m & s::DIFF_TYPE, toString(stats.diffType))
      << snap::row("Diff Correction Age (sec)", m & s::DIFF_AGE, static_cast<unsigned>(stats.diffAge))
      << snap::row("Distance to Base (m)", m & s::BASE_DISTANCE, stats.baseDistance, 2)
      << snap::row("Horizontal Accuracy Guess (m)", m & s::HORIZONTAL_ACCURACY, stats.horizontalAccuracy, 2)
      << snap::row("Ionospheric Scintillation", m & s::SCINTILLATION, static_cast<unsigned>(stats.scintillation));
    // All nine conditions get a row, set or not, and the single ACCURACY_STATUS bit decides
    // whether they are known.
    for (unsigned bit = 0; bit < std::size(rtkAccuracyLabels); ++bit)
        t << snap::row(rtkAccuracyLabels[bit], m & s::ACCURACY_STATUS,
                       static_cast<bool>(stats.accuracyStatus & (1u << bit)));
    // Entries exist only for signals whose type, count and quality were all read, so the rows here
    // need no mask.
    for (const signalStats_t& sig : stats.signals) {
        vorn::snapshot_def_t quality("Quality", 1);
        quality.set(toString(sig.quality));
        t << snap::subheader("Signal Statistics for " + toString(sig.type)) << quality
          << snap::row("Satellite Count", true, static_cast<unsigned>(sig.satCount));
    }
}

} // namespace vorn::hemisphere::device
