#ifndef NMEA_PARSE_NMEA_PARSER_H
#define NMEA_PARSE_NMEA_PARSER_H

// Turns typed sentences into the core's data records, keeping one device's
// decoding context: switches, date, time stamp and the decoders' state.

#include <vorn-decode/nmea_msg.h>
#include <vorn/data_type.h>
#include <vorn/msg.h>

namespace vorn {

class ggaDecoder_t;
class hdtDecoder_t;
class thsDecoder_t;
class zdaDecoder_t;

class nmeaParser_t {
public:
    // A forward step of the time stamp larger than this is taken only when the
    // next time offered confirms it (lies at or after it, within this step).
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
    // future time cannot hold every later time stamp back.
    void setTimestamp(double t);
    // From the sentence's date (or the stored one) and time of day; false when
    // no time can be made or a large step is not yet confirmed.
    bool setTimestamp(const nmeaMsg_t& msg);
    void clearTimestamp();
    bool autoUpdateTimestamp() const;
    void setAutoUpdateTimestamp(bool on);

    ggaDecoder_t& ggaDecoder();
    hdtDecoder_t& hdtDecoder();
    thsDecoder_t& thsDecoder();
    zdaDecoder_t& zdaDecoder();

    // Appends the records made from the sentence to out.
    void decode(const nmeaMsg_t& msg, msg_list_t& out);

private:
    // Offers t as the new time stamp; false when a large step is held back.
    bool offerTimestamp(double t);

    struct privateData_t;
    privateData_t* d;
};

} // namespace vorn

#endif
