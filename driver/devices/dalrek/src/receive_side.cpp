// The branches of the receive path beside the receiver's own frames: NMEA
// sentences and NTRIP source-table records.

#include "dalrek_device.h"

#include "devengine/nmea_records.h"
#include "devengine/ntrip_records.h"

#include <iostream>

void dalrek_device_t::handle_nmea_msg(list_t& out)
{
    devengine::nmea_records(scanner.nmeaFormat(), nmea_parser, csv_builder(), out);
}

void dalrek_device_t::handle_ntrip_record(list_t& out)
{
    if (!devengine::ntrip_record<vorn::dalrek_ntrip_table_t, vorn::dalrek_ntrip_stream_t>(
            scanner.ntripRecordType(), scanner.messageData(), scanner.messageSize(), ntrip_table_active, out))
        driver_log.limited("ntrip", vorn::gettstamp_sys(), 60.0, devengine::log_warning, "NTRIP stream with no mount point");
}
