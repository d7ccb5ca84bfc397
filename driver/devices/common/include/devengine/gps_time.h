#ifndef DEVENGINE_GPS_TIME_H
#define DEVENGINE_GPS_TIME_H

// The receiver's GPS-to-UTC parameters as a driver keeps them: a record
// whose time stamp is 0 until the receiver reported them.

#include "vorn/data_misc.h"
#include "vorn/time.h"

namespace devengine {

// Unix time of a receiver time tag; 0 while the parameters are unknown.
inline double utc_of(const vorn::data_gps2utc_t& rec, unsigned week, double tow)
{
    if (rec.timestamp == 0)
        return 0;
    return vorn::gpsTimeToUnix(week, tow, rec.gps2utc);
}

// Once a second: the parameters to the server, or the almanacs (which
// carry them) asked for until they are known.
template <class Dev, class List>
void forward_gps2utc(Dev& d, const vorn::data_gps2utc_t& rec, List& out)
{
    if (rec.timestamp != 0)
        out.push_back(new vorn::data_gps2utc_t(rec));
    else
        d.request_almanacs(out);
}

} // namespace devengine

#endif
