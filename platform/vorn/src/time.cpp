#include "vorn/time.h"

#include <mutex>
#include <sys/time.h>

namespace vorn {

double gettstamp_sys()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) * 1e-6;
}

double gettstamp_data()
{
    static std::mutex lock;
    static double last = 0.0;
    double now = gettstamp_sys();
    std::lock_guard<std::mutex> guard(lock);
    if (now < last)
        now = last;
    last = now;
    return now;
}

double gpsTimeToUnix(unsigned week, double tow, const gps2utc_t& p)
{
    std::uint32_t leap = p.leap_seconds;
    unsigned day = static_cast<unsigned>(tow / 86400.0);
    if (tow >= 0.0 && week % 256 == p.future_ls_week && day >= p.future_ls_day)
        leap = p.future_leap_seconds;
    return static_cast<double>(week) * SECONDS_PER_WEEK + GPS_EPOCH_UNIX + tow - static_cast<double>(leap);
}

} // namespace vorn
