/*
 * Calls the readers of an already framed block or an already built reply and throws the values
 * away, so a target learns whether the reads crash or leave their bounds, not whether the values
 * are right. Block targets hand their block to the first function, which wraps it in each view in
 * turn. Sentence targets hand over the reply the factory built, and the second function finds its
 * concrete class at run time.
 */
#ifndef FUZZ_HEMISPHERE_FUZZ_H
#define FUZZ_HEMISPHERE_FUZZ_H

// Readers shared by the Hemisphere fuzz targets: every field of the "$BIN"
// block views and every reader of a reply that has logic of its own.

#include "hemisphere/bin_msgs.h"
#include "hemisphere/command_msg.h"
#include "hemisphere/jdiffx_msgs.h"
#include "hemisphere/jflash_msgs.h"
#include "hemisphere/jlbeam_msgs.h"
#include "hemisphere/jrtcm3_msgs.h"
#include "hemisphere/jrtk_msgs.h"
#include "hemisphere/psat_msgs.h"
#include "hemisphere/simple_replies.h"

#include <string>
#include <vector>

namespace fuzz {

// Does not ask isValid() first: callers also pass incomplete blocks and blocks of other
// identifiers, and a field past the body's end has to read 0.
inline void read_hemisphere_bin(const hemisphere::deviceBinaryMsg_t& bin)
{
    using namespace hemisphere;
    const bin1Msg_t b1(bin);
    (void)(b1.latitude() + b1.longitude() + b1.gpsWeekSeconds() + b1.extendedDiffAge() + b1.navMode());
    const bin94Msg_t b94(bin);
    (void)(b94.utcA1() + b94.tot() + b94.dtlsf());
    const bin209Msg_t b209(bin);
    (void)(b209.GPSTimeOfWeek() + b209.antenna());
    // Entry i starts at body offset 12 + 8 * i, so entry 2 starts at 28; in a shorter body it
    // reads as 0.
    for (unsigned i = 0; i < bin209Msg_t::entryCount; ++i) {
        const bin209SsvSnrData_t s = b209.getSsvSnrData(i);
        (void)(s.elevation() + s.azimuth() + s.snr1() + s.snr2() + s.snr3());
        (void)bin209SsvSnrData_t::constellationToString(s.constellation());
    }
}

// The casts are separate ifs, not an else chain, so a reply whose class derives from another
// listed class is read through both.
inline void read_hemisphere_reply(const hemisphere::commandMsg_t& m)
{
    using namespace hemisphere;
    // Scratch outputs shared by the readers below; a failed decode may leave an earlier value,
    // which is harmless as nothing here uses them.
    std::string s;
    unsigned u = 0;
    double d = 0;
    bool b = false;
    unsigned long long big = 0;
    std::vector<std::string> list;
    if (auto* r = dynamic_cast<const jgeoMsg_t*>(&m))
        r->decodeFreqRequested(d), r->decodeFreqUsed(d), r->decodePrn(u), r->decodeLongitude(d),
            r->decodeElevation(d), r->decodeAzimuth(d);
    if (auto* r = dynamic_cast<const jprnMsg_t*>(&m)) {
        unsigned at = 1;
        r->decodePrns(at);
        r->decodeExcluded();
    }
    if (auto* r = dynamic_cast<const jwaasprnMsg_t*>(&m))
        r->decodePrns(), r->decodeAutoMode();
    if (auto* r = dynamic_cast<const jsignalMsg_t*>(&m))
        r->decodeSignals(list);
    if (auto* r = dynamic_cast<const rd1Msg_t*>(&m))
        r->decodeBers().ber1(u), r->decodeBers().ber2(u), r->decodeNavcon().satNoDiffCount(), r->decodeDspStatus(u),
            r->decodeArmStatus(u);
    if (auto* r = dynamic_cast<const jflashMsg_t*>(&m))
        r->subtype();
    if (auto* r = dynamic_cast<const jflashFilenameMsg_t*>(&m))
        r->decodeOpenFilename(s);
    if (auto* r = dynamic_cast<const jflashFreeSpaceMsg_t*>(&m))
        r->decodeFreeSpace(big);
    if (auto* r = dynamic_cast<const jlbeamMsg_t*>(&m))
        r->isSatInfo();
    if (auto* r = dynamic_cast<const jlbeamSelectedSatMsg_t*>(&m))
        r->decodeFreqUsed(d), r->decodeAutoMode();
    if (auto* r = dynamic_cast<const jlbeamSatInfoMsg_t*>(&m))
        r->decodeFreq(d), r->decodeBaudRate(u), r->decodeLongitude(d);
    if (auto* r = dynamic_cast<const jdiffxTypesMsg_t*>(&m))
        r->decodeTypes();
    if (auto* r = dynamic_cast<const jrtcm3TypesMsg_t*>(&m))
        r->msgTypes();
    if (auto* r = dynamic_cast<const jrtkMsg_t*>(&m))
        r->decodeErrorMessage(s), r->decodeCommand(u);
    // Asks for indexes 0 to 5 whatever the sentence holds, so short sentences exercise the
    // missing-field case.
    if (auto* r = dynamic_cast<const psatRtkStatMsg_t*>(&m)) {
        for (unsigned i = 0; i < 6; ++i)
            r->decodeSignalId(i, s), r->decodeSignalSatCount(i, u), r->decodeSignalQuality(i, s);
        r->decodeDistanceToBase(d), r->decodeRoverSlipFlag(b), r->decodeBaseSlipFlag(b),
            r->decodeHorizontalAccuracy(d), r->decodeAccuracyStatusMask(u), r->decodeScintillation(u);
    }
    vorn::timeOfDay_t t;
    m.decodeTimeOfDay(t);
    // Goes one index past the last field: with a count of 5, i runs from 0 to 5, hence the null
    // test.
    for (unsigned i = 0; i < m.fieldCount() + 1; ++i)
        if (const vorn::nmeaField_t* f = m.field(i)) {
            int n = 0;
            f->decode(s), f->decode(n, 10), f->decode(n, 16);
        }
}

} // namespace fuzz

#endif
