#include "vorn-decode/gps_time.h"

#include <cmath>
#include <ctime>

namespace vorn {

namespace {

constexpr long long gpsEpochUnix = 315964800;
constexpr long long secondsPerWeek = 604800;
constexpr long long secondsPerDay = 86400;

struct leapEntry_t {
    long long from;   // Unix time of the UTC instant the count applies from
    unsigned count;   // GPS time - UTC
};

// Published leap seconds since the GPS epoch, newest first.
const leapEntry_t leapTable[] = {
    {1483228800, 18}, {1435708800, 17}, {1341100800, 16}, {1230768000, 15}, {1136073600, 14},
    {915148800, 13},  {867715200, 12},  {820454400, 11},  {773020800, 10},  {741484800, 9},
    {709948800, 8},   {662688000, 7},   {631152000, 6},   {567993600, 5},   {489024000, 4},
    {425865600, 3},   {394329600, 2},   {362793600, 1},
};

long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// UTC seconds since the GPS epoch from which the count after the broadcast
// event applies. The event week is sent modulo 256; the full week is the one
// nearest to the time being converted. Both conversion directions use this one
// rule, so converting there and back gives the time it started from.
long long eventStart(const gps2utc_t& params, double utcSeconds)
{
    const long long refWeek = floorDiv(static_cast<long long>(std::floor(utcSeconds)), secondsPerWeek);
    const long long refMod = ((refWeek % 256) + 256) % 256;
    long long week = refWeek - refMod + (params.future_ls_week % 256);
    const long long diff = week - refWeek;
    if (diff > 127)
        week -= 256;
    else if (diff < -128)
        week += 256;
    return week * secondsPerWeek + static_cast<long long>(params.future_ls_day) * secondsPerDay;
}

} // namespace

dateTime_t::dateTime_t() = default;

dateTime_t::dateTime_t(double unixTime)
{
    const double whole = std::trunc(unixTime);
    const std::time_t seconds = static_cast<std::time_t>(whole);
    std::tm tm {};
    gmtime_r(&seconds, &tm);
    date.year = static_cast<std::uint32_t>(tm.tm_year + 1900);
    date.month = static_cast<std::uint32_t>(tm.tm_mon + 1);
    date.day = static_cast<std::uint32_t>(tm.tm_mday);
    timeOfDay.hour = static_cast<std::uint32_t>(tm.tm_hour);
    timeOfDay.minute = static_cast<std::uint32_t>(tm.tm_min);
    timeOfDay.second = tm.tm_sec + (unixTime - whole);
}

double dateTime_t::toTimestamp() const
{
    std::tm tm {};
    tm.tm_year = static_cast<int>(date.year) - 1900;
    tm.tm_mon = static_cast<int>(date.month) - 1;
    tm.tm_mday = static_cast<int>(date.day);
    tm.tm_hour = static_cast<int>(timeOfDay.hour);
    tm.tm_min = static_cast<int>(timeOfDay.minute);
    tm.tm_sec = 0;
    return static_cast<double>(timegm(&tm)) + timeOfDay.second;
}

gpsTime_t::gpsTime_t(unsigned week, double weekSeconds)
    : m_week(week)
    , m_weekSeconds(weekSeconds)
{
}

gpsTime_t::gpsTime_t(double unixTime, const gps2utc_t& params)
{
    const double whole = std::trunc(unixTime);
    const long long s = static_cast<long long>(whole) - gpsEpochUnix;
    const unsigned count = s >= eventStart(params, static_cast<double>(s)) ? params.future_leap_seconds : params.leap_seconds;
    const long long g = s + count;
    const long long week = floorDiv(g, secondsPerWeek);
    m_week = static_cast<unsigned>(week);
    m_weekSeconds = static_cast<double>(g - week * secondsPerWeek) + (unixTime - whole);
}

unsigned gpsTime_t::week() const
{
    return m_week;
}

double gpsTime_t::weekSeconds() const
{
    return m_weekSeconds;
}

double gpsTime_t::toUnix() const
{
    const double g = static_cast<double>(m_week) * secondsPerWeek + gpsEpochUnix + m_weekSeconds;
    for (const leapEntry_t& entry : leapTable) {
        if (g - entry.count >= static_cast<double>(entry.from))
            return g - entry.count;
    }
    return g;
}

double gpsTime_t::toUnix(const gps2utc_t& params) const
{
    const double g = static_cast<double>(m_week) * secondsPerWeek + m_weekSeconds;
    const double afterEvent = g - params.future_leap_seconds;
    if (afterEvent >= static_cast<double>(eventStart(params, afterEvent)))
        return afterEvent + gpsEpochUnix;
    return g - params.leap_seconds + gpsEpochUnix;
}

struct timeContext_t::privateData_t {
    unsigned flags = 0;
    gps2utc_t gps2utc;
    date_t date;
    unsigned gpsWeek = 0;
    double defaultTimestamp = 0.0;
};

namespace {
constexpr unsigned flagGps2Utc = 1;
constexpr unsigned flagDate = 2;
constexpr unsigned flagWeek = 4;
} // namespace

timeContext_t::timeContext_t()
    : d(new privateData_t)
{
}

timeContext_t::~timeContext_t()
{
    delete d;
}

timeContext_t::timeContext_t(const timeContext_t& other)
    : d(new privateData_t(*other.d))
{
}

timeContext_t& timeContext_t::operator=(const timeContext_t& other)
{
    *d = *other.d;
    return *this;
}

void timeContext_t::setGps2Utc(const gps2utc_t& params)
{
    d->gps2utc = params;
    d->flags |= flagGps2Utc;
}

void timeContext_t::setDate(const date_t& date)
{
    d->date = date;
    d->flags |= flagDate;
}

void timeContext_t::setGpsWeek(unsigned week)
{
    d->gpsWeek = week;
    d->flags |= flagWeek;
}

void timeContext_t::setDateFromUnix(double unixTime)
{
    setDate(dateTime_t(unixTime).date);
}

double timeContext_t::gpsTimeToUnix(const gpsTime_t& time) const
{
    return (d->flags & flagGps2Utc) ? time.toUnix(d->gps2utc) : time.toUnix();
}

double timeContext_t::gpsWeekSecondsToUnix(double seconds) const
{
    if (!(d->flags & flagWeek))
        return 0.0;
    return gpsTimeToUnix(gpsTime_t(d->gpsWeek, seconds));
}

double timeContext_t::timeOfDayToUnix(const timeOfDay_t& time) const
{
    if (!(d->flags & flagDate))
        return 0.0;
    dateTime_t dt;
    dt.date = d->date;
    dt.timeOfDay = time;
    return dt.toTimestamp();
}

double timeContext_t::defaultTimestamp() const
{
    return d->defaultTimestamp;
}

void timeContext_t::setDefaultTimestamp(double timestamp)
{
    d->defaultTimestamp = timestamp;
}

unsigned currentCentury()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm {};
    gmtime_r(&now, &tm);
    const unsigned year = static_cast<unsigned>(tm.tm_year + 1900);
    return year - year % 100;
}

unsigned twoDigitYearToAD(unsigned year, unsigned pivot)
{
    if (year >= 100)
        return year;
    const unsigned century = currentCentury();
    return year < pivot ? century + year : century - 100 + year;
}

} // namespace vorn
