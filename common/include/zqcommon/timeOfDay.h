#ifndef ZQCOMMON_TIMEOFDAY_H
#define ZQCOMMON_TIMEOFDAY_H

// Turns a time of day (seconds since midnight UTC) into an absolute
// timestamp (seconds since 1970-01-01 00:00 UTC), choosing the day that
// brings it nearest to a recent timestamp, the hint.

#include "zqcommon/privateRecord.h"

namespace zqcommon {

class timeOfDayDecoder_t
{
public:
    timeOfDayDecoder_t();
    timeOfDayDecoder_t(const timeOfDayDecoder_t& other);
    timeOfDayDecoder_t& operator=(const timeOfDayDecoder_t& other);
    virtual ~timeOfDayDecoder_t();

    // Hints before 1970 or after the year 9999 (and NaN) leave the decoder
    // without a valid hint.
    void timestampHint(double timestamp);

    // The timestamp, or -1 without a valid hint or when the time of day lies
    // more than 120 s from the hint.
    double decodeTimeOfDay(double secondsOfDay);

private:
    struct private_t;
    privateRecord_t<private_t> m_d;
};

// The wall clock in seconds since the epoch, to the millisecond.
double gettimestamp();

} // namespace zqcommon

#endif
