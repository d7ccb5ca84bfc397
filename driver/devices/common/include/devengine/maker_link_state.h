#ifndef DEVENGINE_MAKER_LINK_STATE_H
#define DEVENGINE_MAKER_LINK_STATE_H

// What the device classes of the maker's PVT1B families (misket, dalrek)
// keep alike of a link, a base of the device class beside its
// family_device_t: the NMEA parser with its date and time, the GPS-to-UTC
// parameters, the receiver's uptime and component versions, the time of
// the last correction-satellite list, and the NTRIP table and antenna list
// being received. clear_link_state() forgets them on a new link.

#include "nmea_parse/nmea_parser.h"
#include "vorn/data_misc.h"

#include <map>
#include <string>

namespace devengine {

struct maker_link_state_t {
    std::string uptime_text;
    vorn::data_gps2utc_t gps2utc;
    // The time of the last correction-satellite list (0: none yet).
    double sf_sat_list_time = 0;
    std::map<std::string, std::string> version_components;
    bool ntrip_table_active = false;
    bool ant_list_expected = false;
    vorn::nmeaParser_t nmea_parser;

    void clear_link_state()
    {
        ntrip_table_active = false;
        ant_list_expected = false;
        nmea_parser.clearDate();
        nmea_parser.clearTimestamp();
        gps2utc.timestamp = 0;
        sf_sat_list_time = 0;
        version_components.clear();
        uptime_text.clear();
    }
};

} // namespace devengine

#endif
