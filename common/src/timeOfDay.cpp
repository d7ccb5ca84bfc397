/*
 * Completes a bare time of day to a full UTC timestamp close to a known reference. timestampHint
 * has to come first: it stores the reference and the starts of the day before, the day itself and
 * the day after. decodeTimeOfDay then picks among those days and accepts a result at most 120
 * seconds from the reference. A negative value stands for no hint and for no result.
 */
#include "zqcommon/timeOfDay.h"

#include "zqcommon/portability.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace zqcommon {

namespace {
constexpr double secondsPerDay = 86400.0;
constexpr double halfDay = 43200.0;
constexpr double window = 120.0;
// 10000-01-01 00:00:00 UTC: the calendar breaks down dates before it.
constexpr double endOfCalendar = 253402300800.0;
}

struct timeOfDayDecoder_t::private_t
{
    double reference = -1.0;
    double previousDayStart = -1.0;
    double dayStart = -1.0;
    double nextDayStart = -1.0;
};

timeOfDayDecoder_t::timeOfDayDecoder_t() = default;

timeOfDayDecoder_t::timeOfDayDecoder_t(const timeOfDayDecoder_t&) = default;

timeOfDayDecoder_t& timeOfDayDecoder_t::operator=(const timeOfDayDecoder_t&) = default;

timeOfDayDecoder_t::~timeOfDayDecoder_t() = default;

// The range test is negated so that NaN, which fails every comparison, also clears the hint.
void timeOfDayDecoder_t::timestampHint(double timestamp)
{
    // A reference before the epoch, or one the calendar cannot break down,
    // leaves no valid hint.
    if (!(timestamp >= 0.0 && timestamp < endOfCalendar)) {
        *m_d = private_t();
        return;
    }
    m_d->reference = std::trunc(timestamp);
    // The stored day still covers this time, so the calendar work is skipped. Exactly the next
    // midnight may stay on the old day, because decoding can step to nextDayStart.
    if (m_d->dayStart >= 0.0 && m_d->dayStart <= timestamp && timestamp <= m_d->nextDayStart)
        return;
    const std::int64_t seconds = static_cast<std::int64_t>(m_d->reference);
    struct tm fields = {};
    zqportability::gmtime_r(&seconds, &fields);
    // For reference 90000 the fields read 01:00:00, giving a day start of 86400.
    m_d->dayStart = m_d->reference - (fields.tm_hour * 3600.0 + fields.tm_min * 60.0 + fields.tm_sec);
    m_d->previousDayStart = m_d->dayStart - secondsPerDay;
    m_d->nextDayStart = m_d->dayStart + secondsPerDay;
}

double timeOfDayDecoder_t::decodeTimeOfDay(double secondsOfDay)
{
    if (m_d->reference < 0.0)
        return -1.0;
    // With the reference at 86390 (23:59:50) and 5 seconds of day, the candidate 5 lies 86385 s
    // back, so the next day is used: 86405, 15 s ahead and accepted.
    double candidate = m_d->dayStart + secondsOfDay;
    double difference = candidate - m_d->reference;
    if (difference < -halfDay)
        candidate = m_d->nextDayStart + secondsOfDay;
    else if (difference > halfDay)
        candidate = m_d->previousDayStart + secondsOfDay;
    difference = candidate - m_d->reference;
    if (difference >= -window && difference <= window)
        return candidate;
    return -1.0;
}

double gettimestamp()
{
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec / 1000000) / 1000.0;
}

} // namespace zqcommon
