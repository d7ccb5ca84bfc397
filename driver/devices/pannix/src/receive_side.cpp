// The branches of the receive path beside the receiver's own frames: NMEA
// sentences and the antenna list.

#include "device.h"

#include "devengine/nmea_records.h"

void FAM_DEVICE::handle_nmea_msg(list_t& out)
{
    devengine::nmea_records(scanner.nmeaFormat(), nmea_parser, csv_builder(), out, nmea_extras, dataTimestamp());
}

// The receiver's antenna list after a (re)initialisation, one name per
// line, forwarded up to and including its end marker.
void FAM_DEVICE::handle_antenna_list_record(list_t& out)
{
    if (!ant_list_wanted)
        return;
    auto* msg = new FAM_MSG(ant_list);
    msg->name = scanner.lastAntName();
    out.push_back(msg);
    if (msg->name == fam::family_t::antlist_last_name())
        ant_list_wanted = false;
}
