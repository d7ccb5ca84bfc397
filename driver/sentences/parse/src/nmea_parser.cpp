/*
 * Routes sentences to the decoder for their type and keeps the state the decoders share: the
 * switches, the date and the time stamp. decode tests the type switch, then settles the time if
 * the sentence carries one, and only then lets a decoder append records, because these take the
 * parser's time. The stamp moves only forward until clearTimestamp. A large step from a source
 * without a date is held until a second time confirms it, and decode then handles the held
 * sentence with its own time.
 */
#include "nmea_parse/nmea_parser.h"

#include <bitset>
#include <memory>
#include <typeinfo>

namespace vorn {

namespace {
// Matches the 26 types named in decodeTyped. A type numbered 26 or higher reads as off and cannot
// be switched on, so a longer enum needs a larger count.
constexpr unsigned decodeSwitchCount = 26;
constexpr unsigned generateSwitchCount = DATA_TYPE_COUNT;
} // namespace

struct nmeaParser_t::privateData_t {
    std::bitset<decodeSwitchCount> decodes;
    std::bitset<generateSwitchCount> generates;
    bool dateSet = false;
    date_t date;
    bool timestampSet = false;
    double timestamp = 0.0;
    bool autoUpdate = true;
    // A large forward step waiting for a second time that confirms it, and
    // the sentence that brought it (when decode offered it).
    bool pendingSet = false;
    double pending = 0.0;
    bool heldSet = false;
    nmeaFormat_t held;

    dbtDecoder_t dbt;
    dptDecoder_t dpt;
    dtmDecoder_t dtm;
    gbsDecoder_t gbs;
    ggaDecoder_t gga;
    gllDecoder_t gll;
    gsaDecoder_t gsa;
    gstDecoder_t gst;
    gsvDecoder_t gsv;
    hdtDecoder_t hdt;
    mwdDecoder_t mwd;
    mwvDecoder_t mwv;
    rmcDecoder_t rmc;
    rotDecoder_t rot;
    thsDecoder_t ths;
    vtgDecoder_t vtg;
    zdaDecoder_t zda;
    pnctGgaDecoder_t pnctGga;
    pnctGstDecoder_t pnctGst;
    pnctMdeDecoder_t pnctMde;
    psimLbpDecoder_t psimLbp;
    psimSsbDecoder_t psimSsb;
    ptpsrDecoder_t ptpsr;

    privateData_t()
    {
        decodes.set();
        generates.set();
    }
};

nmeaParser_t::nmeaParser_t()
    : d(new privateData_t)
{
}

// The copy gets its own switches, time state and decoders. Sharing the pointer would make both
// destructors delete the same object.
nmeaParser_t::nmeaParser_t(const nmeaParser_t& other)
    : d(new privateData_t(*other.d))
{
}

nmeaParser_t& nmeaParser_t::operator=(const nmeaParser_t& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

nmeaParser_t::~nmeaParser_t()
{
    delete d;
}

bool nmeaParser_t::decodesType(nmeaMsgType_t type) const
{
    const unsigned t = static_cast<unsigned>(type);
    // The range test comes first because bitset::test throws on a position past the end.
    return t < decodeSwitchCount && d->decodes.test(t);
}

void nmeaParser_t::setDecodesType(nmeaMsgType_t type, bool on)
{
    const unsigned t = static_cast<unsigned>(type);
    if (t < decodeSwitchCount)
        d->decodes.set(t, on);
}

void nmeaParser_t::setDecodesAllTypes(bool on)
{
    on ? d->decodes.set() : d->decodes.reset();
}

bool nmeaParser_t::generatesType(data_type_t type) const
{
    const unsigned t = static_cast<unsigned>(type);
    return t < generateSwitchCount && d->generates.test(t);
}

void nmeaParser_t::setGeneratesType(data_type_t type, bool on)
{
    const unsigned t = static_cast<unsigned>(type);
    if (t < generateSwitchCount)
        d->generates.set(t, on);
}

void nmeaParser_t::setGeneratesAllTypes(bool on)
{
    on ? d->generates.set() : d->generates.reset();
}

bool nmeaParser_t::dateSet() const { return d->dateSet; }
const date_t& nmeaParser_t::date() const { return d->date; }

void nmeaParser_t::setDate(const date_t& date)
{
    d->date = date;
    d->dateSet = true;
}

bool nmeaParser_t::setDate(const nmeaMsg_t& msg)
{
    date_t date;
    if (!msg.decodeDate(date))
        return false;
    setDate(date);
    return true;
}

void nmeaParser_t::clearDate() { d->dateSet = false; }
bool nmeaParser_t::timestampSet() const { return d->timestampSet; }
double nmeaParser_t::timestamp() const { return d->timestamp; }

// A time at or before the stamp is taken but changes nothing. A sentence with its own date needs
// no confirmation; other times do when they step more than maxUnconfirmedStep ahead, and a bare
// time of day also when no stamp is set. With the stamp at 100 and 5000 too far ahead, 5000 is
// held, and 5001 confirms it if 1 is within the limit. On offerConfirmed the stamp stands at the
// held time, and the caller must still store t.
nmeaParser_t::timeOffer_t nmeaParser_t::offerTimestamp(double t, timeSource_t source)
{
    if (!isRepresentableTime(t))
        return offerRefused;
    if (d->timestampSet && d->timestamp >= t)
        return offerTaken;
    const bool needsConfirmation = source != timeWithDate
        && (d->timestampSet ? t - d->timestamp > maxUnconfirmedStep : source == timeOnly);
    const bool confirmsPending = d->pendingSet && t >= d->pending && t - d->pending <= maxUnconfirmedStep;
    if (needsConfirmation) {
        if (!confirmsPending) {
            // A new pending time replaces the old one, and the sentence held for the old one is
            // dropped.
            d->pendingSet = true;
            d->pending = t;
            d->heldSet = false;
            return offerHeld;
        }
        storeTimestamp(d->pending);
        return offerConfirmed;
    }
    // A time taken at once confirms a held step too: the held sentence is
    // then decoded with its own time.
    if (confirmsPending && d->heldSet) {
        storeTimestamp(d->pending);
        return offerConfirmed;
    }
    storeTimestamp(t);
    d->heldSet = false;
    return offerTaken;
}

// The guard keeps the stamp from going back and makes storing t after a confirmation do nothing
// when t equals the held time. The date follows the stamp, so later sentences with only a time of
// day are combined with it.
void nmeaParser_t::storeTimestamp(double t)
{
    if (d->timestampSet && d->timestamp >= t)
        return;
    d->pendingSet = false;
    d->timestamp = t;
    d->timestampSet = true;
    setDate(dateTime_t(t).date);
}

void nmeaParser_t::setTimestamp(double t)
{
    // There is no list to append to here, so a held sentence is dropped when a caller's time
    // confirms the step. Once a stamp is set, a caller's own large step also needs a second call
    // before the stamp moves.
    if (offerTimestamp(t, timeFromCaller) == offerConfirmed) {
        d->heldSet = false;
        storeTimestamp(t);
    }
}

// Joins the sentence's time of day with its own date or, failing that, the parser's. source tells
// which was used, since offerTimestamp treats the two differently. On failure t is left as it was.
bool nmeaParser_t::sentenceTime(const nmeaMsg_t& msg, double& t, timeSource_t& source) const
{
    dateTime_t dt;
    source = timeWithDate;
    if (!msg.decodeDate(dt.date)) {
        if (!d->dateSet)
            return false;
        dt.date = d->date;
        source = timeOnly;
    }
    if (!msg.decodeTimeOfDay(dt.timeOfDay))
        return false;
    t = dt.toTimestamp();
    return true;
}

// True can also mean that the time was not later than the stamp and changed nothing. False covers
// an unreadable, a refused and a held time.
bool nmeaParser_t::setTimestamp(const nmeaMsg_t& msg)
{
    double t = 0.0;
    timeSource_t source = timeOnly;
    if (!sentenceTime(msg, t, source))
        return false;
    switch (offerTimestamp(t, source)) {
    case offerRefused:
    case offerHeld:
        return false;
    case offerConfirmed:
        d->heldSet = false;
        storeTimestamp(t);
        return true;
    case offerTaken:
        break;
    }
    return true;
}

// The date stays set, so a bare time of day can still be completed, but with no stamp it has to be
// confirmed by a second one.
void nmeaParser_t::clearTimestamp()
{
    d->timestampSet = false;
    d->pendingSet = false;
    d->heldSet = false;
}

bool nmeaParser_t::autoUpdateTimestamp() const { return d->autoUpdate; }
void nmeaParser_t::setAutoUpdateTimestamp(bool on) { d->autoUpdate = on; }
ggaDecoder_t& nmeaParser_t::ggaDecoder() { return d->gga; }
hdtDecoder_t& nmeaParser_t::hdtDecoder() { return d->hdt; }
thsDecoder_t& nmeaParser_t::thsDecoder() { return d->ths; }
zdaDecoder_t& nmeaParser_t::zdaDecoder() { return d->zda; }

namespace {
// Passes the sentence to the decoder when it is of the decoder's class; a
// sentence object of another class (a caller's own) makes nothing. The objects
// of nmeaMsg_t::create are of the class itself, found without a cast search.
template <typename M, typename D>
void dispatch(D& decoder, const nmeaMsg_t& msg, nmeaParser_t& parser, msg_list_t& out)
{
    if (typeid(msg) == typeid(M))
        decoder.decode(static_cast<const M&>(msg), parser, out);
    else if (const M* typed = dynamic_cast<const M*>(&msg))
        decoder.decode(*typed, parser, out);
}
} // namespace

void nmeaParser_t::decode(const nmeaMsg_t& msg, msg_list_t& out)
{
    if (!decodesType(msg.type()))
        return;
    if (d->autoUpdate && (msg.capabilities() & nmeaMsg_t::capabilityTimeOfDay)) {
        double t = 0.0;
        timeSource_t source = timeOnly;
        // Without a full time the sentence gives no records, as they would carry an earlier
        // sentence's stamp. Sentences without a date therefore make nothing here until the parser
        // has one.
        if (!sentenceTime(msg, t, source))
            return;
        switch (offerTimestamp(t, source)) {
        case offerRefused:
            return;
        case offerHeld:
            // Keeps the sentence's format because msg belongs to the caller and may be gone when
            // the step is confirmed.
            d->held = msg.format();
            d->heldSet = true;
            return;
        case offerConfirmed:
            if (d->heldSet) {
                // The stamp now stands at the held time, so the held sentence must be decoded
                // before storeTimestamp(t) moves it on. Its type switch is tested again because it
                // may have been turned off since.
                d->heldSet = false;
                const std::unique_ptr<nmeaMsg_t> held(nmeaMsg_t::create(d->held));
                if (held && decodesType(held->type()))
                    decodeTyped(*held, out);
            }
            storeTimestamp(t);
            break;
        case offerTaken:
            break;
        }
    }
    decodeTyped(msg, out);
}

// Tests no decode switch and leaves the time alone; decode must have dealt with both first.
void nmeaParser_t::decodeTyped(const nmeaMsg_t& msg, msg_list_t& out)
{
    const nmeaMsgType_t type = msg.type();
    switch (type) {
    case nmeaTypeDBT: dispatch<dbtMsg_t>(d->dbt, msg, *this, out); break;
    case nmeaTypeDPT: dispatch<dptMsg_t>(d->dpt, msg, *this, out); break;
    case nmeaTypeDTM: dispatch<dtmMsg_t>(d->dtm, msg, *this, out); break;
    case nmeaTypeGBS: dispatch<gbsMsg_t>(d->gbs, msg, *this, out); break;
    case nmeaTypeGGA: dispatch<ggaMsg_t>(d->gga, msg, *this, out); break;
    case nmeaTypeGLL: dispatch<gllMsg_t>(d->gll, msg, *this, out); break;
    case nmeaTypeGSA: dispatch<gsaMsg_t>(d->gsa, msg, *this, out); break;
    case nmeaTypeGST: dispatch<gstMsg_t>(d->gst, msg, *this, out); break;
    case nmeaTypeGSV: dispatch<gsvMsg_t>(d->gsv, msg, *this, out); break;
    case nmeaTypeHDT: dispatch<hdtMsg_t>(d->hdt, msg, *this, out); break;
    case nmeaTypeMWD: dispatch<mwdMsg_t>(d->mwd, msg, *this, out); break;
    case nmeaTypeMWV: dispatch<mwvMsg_t>(d->mwv, msg, *this, out); break;
    case nmeaTypeRMC: dispatch<rmcMsg_t>(d->rmc, msg, *this, out); break;
    case nmeaTypeROT: dispatch<rotMsg_t>(d->rot, msg, *this, out); break;
    case nmeaTypeTHS: dispatch<thsMsg_t>(d->ths, msg, *this, out); break;
    case nmeaTypeVTG: dispatch<vtgMsg_t>(d->vtg, msg, *this, out); break;
    case nmeaTypeZDA: dispatch<zdaMsg_t>(d->zda, msg, *this, out); break;
    case nmeaTypePNCTGGA: dispatch<pnctGgaMsg_t>(d->pnctGga, msg, *this, out); break;
    case nmeaTypePNCTGST: dispatch<pnctGstMsg_t>(d->pnctGst, msg, *this, out); break;
    case nmeaTypePNCTMDE: dispatch<pnctMdeMsg_t>(d->pnctMde, msg, *this, out); break;
    case nmeaTypePSIMLBP: dispatch<psimLbpMsg_t>(d->psimLbp, msg, *this, out); break;
    case nmeaTypePSIMSSB: dispatch<psimSsbMsg_t>(d->psimSsb, msg, *this, out); break;
    case nmeaTypePTPSR: dispatch<ptpsrMsg_t>(d->ptpsr, msg, *this, out); break;
    // These types have a switch but no decoder. With no default label, compilers that check enum
    // switches can point out a type missing here.
    case nmeaTypeUnknown:
    case nmeaTypeALM:
    case nmeaTypeVDM:
        break;
    }
}

} // namespace vorn
