#ifndef NMEA_PARSE_NMEA_PARSER_H
#define NMEA_PARSE_NMEA_PARSER_H

// Turns typed sentences into the core's data records, keeping one device's
// decoding context: switches, date, time stamp and the decoders' state.

#include "nmea_parse/gnss_decoders.h"
#include "nmea_parse/marine_decoders.h"

#include <vorn-decode/nmea_msg.h>
#include <vorn/data_type.h>
#include <vorn/msg.h>

namespace vorn {

class nmeaParser_t {
public:
    // A forward step of the time stamp larger than this, brought by a time
    // without its own date, is taken only when the next time offered confirms
    // it (lies at or after it, within this step). Dated sentences (RMC, ZDA)
    // are taken at once.
    static constexpr double maxUnconfirmedStep = 60.0;

    nmeaParser_t();
    nmeaParser_t(const nmeaParser_t& other);
    nmeaParser_t& operator=(const nmeaParser_t& other);
    ~nmeaParser_t();

    bool decodesType(nmeaMsgType_t type) const;
    void setDecodesType(nmeaMsgType_t type, bool on);
    void setDecodesAllTypes(bool on);
    bool generatesType(data_type_t type) const;
    void setGeneratesType(data_type_t type, bool on);
    void setGeneratesAllTypes(bool on);

    bool dateSet() const;
    const date_t& date() const;
    void setDate(const date_t& date);
    bool setDate(const nmeaMsg_t& msg);
    void clearDate();

    bool timestampSet() const;
    double timestamp() const;
    // The time stamp never moves backwards and never repeats. A large forward
    // step waits for confirmation (maxUnconfirmedStep), so that one bogus
    // future time cannot hold every later time stamp back. A time outside the
    // years 1 to 9999 is refused.
    void setTimestamp(double t);
    // From the sentence's date (or the stored one) and time of day; false when
    // no time can be made or is refused, or a step is not yet confirmed: a
    // time-only sentence confirms the first time after a cleared stamp, too.
    bool setTimestamp(const nmeaMsg_t& msg);
    void clearTimestamp();
    bool autoUpdateTimestamp() const;
    void setAutoUpdateTimestamp(bool on);

    ggaDecoder_t& ggaDecoder();
    hdtDecoder_t& hdtDecoder();
    thsDecoder_t& thsDecoder();
    zdaDecoder_t& zdaDecoder();

    // Appends the records made from the sentence to out. A time-only sentence
    // whose time waits for confirmation is kept and decoded, with its own
    // time, just before the sentence that confirms it, dated or not.
    void decode(const nmeaMsg_t& msg, msg_list_t& out);

private:
    enum timeSource_t { timeFromCaller, timeOnly, timeWithDate };
    enum timeOffer_t { offerRefused, offerHeld, offerTaken, offerConfirmed };

    // Offers t as the new time stamp. A confirmed step stores the held time
    // first; the caller then stores t.
    timeOffer_t offerTimestamp(double t, timeSource_t source);
    void storeTimestamp(double t);
    bool sentenceTime(const nmeaMsg_t& msg, double& t, timeSource_t& source) const;
    void decodeTyped(const nmeaMsg_t& msg, msg_list_t& out);

    struct privateData_t;
    privateData_t* d;
};

} // namespace vorn

#endif
