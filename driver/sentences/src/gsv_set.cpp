/*
 * Gathers the satellites of a numbered run of messages into one map keyed by PRN. Each decode call
 * takes the next message: number 1 starts a new set, and later ones must repeat its count and
 * total and follow in order. The sats method returns the live map, which is only partly filled
 * until isComplete holds.
 */
#include "vorn-decode/gsv_set.h"

#include "angles.h"

namespace vorn {

struct gsvSet_t::privateData_t {
    unsigned messageCount = 0;
    unsigned lastMessageNumber = 0;
    unsigned totalSatCount = 0;
    std::map<unsigned, sat_t> sats;
};

gsvSet_t::gsvSet_t()
    : d(new privateData_t)
{
}

gsvSet_t::gsvSet_t(const gsvSet_t& other)
    : d(new privateData_t(*other.d))
{
}

gsvSet_t& gsvSet_t::operator=(const gsvSet_t& other)
{
    *d = *other.d;
    return *this;
}

gsvSet_t::~gsvSet_t()
{
    delete d;
}

bool gsvSet_t::decode(const gsvMsg_t& msg)
{
    unsigned count = 0, number = 0, total = 0, blocks = 0;
    if (!msg.decodeMessageCount(count) || !msg.decodeMessageNumber(number) || !msg.decodeTotalSatCount(total)
        || !msg.decodeSatCount(blocks))
        return false;
    if (number == 1) {
        d->messageCount = count;
        d->totalSatCount = total;
        d->lastMessageNumber = 0;
        d->sats.clear();
    } else if (count != d->messageCount || total != d->totalSatCount || number != d->lastMessageNumber + 1) {
        // Refused before any state changes: after message 1 of 3, message 3 fails because 3 is not
        // 1 + 1, yet message 2 can still follow.
        return false;
    }
    for (unsigned i = 0; i < blocks; ++i) {
        unsigned prn = 0;
        sat_t sat;
        if (!msg.decodeSatPrn(i, prn) || !msg.decodeSatElevation(i, sat.elevation)
            || !msg.decodeSatAzimuth(i, sat.azimuth))
            continue;
        if (sat.elevation < 0.0 || sat.elevation > pi / 2 || sat.azimuth < 0.0 || sat.azimuth > 2 * pi)
            continue;
        sat.snrValid = msg.decodeSatSnr(i, sat.snr);
        d->sats[prn] = sat;
    }
    d->lastMessageNumber = number;
    return true;
}

bool gsvSet_t::isComplete() const
{
    // A block skipped in decode adds no entry, so 7 stored satellites against a total of 8 leave
    // the set incomplete even after its last message.
    return d->messageCount != 0 && d->lastMessageNumber == d->messageCount && d->sats.size() == d->totalSatCount;
}

const std::map<unsigned, gsvSet_t::sat_t>& gsvSet_t::sats() const
{
    return d->sats;
}

void gsvSet_t::resetState()
{
    *d = privateData_t();
}

} // namespace vorn
