// The branches of the receive path beside the receiver's own frames: NMEA
// sentences, NTRIP source-table records and the antenna list.

#include "misket_device.h"

#include "devengine/nmea_records.h"
#include "devengine/ntrip_records.h"

void misket_device_t::setup_nmea_parser() { devengine::setup_nmea_parser(nmea_parser); }

void misket_device_t::handle_nmea_msg(list_t& out)
{
    devengine::nmea_records(scanner.nmeaFormat(), nmea_parser, csv_builder(), out);
}

void misket_device_t::handle_ntrip_record(list_t& out)
{
    devengine::ntrip_record<vorn::misket_ntrip_table_t, vorn::misket_ntrip_stream_t>(
        scanner.ntripRecordType(), scanner.messageData(), scanner.messageSize(), ntrip_table_active, out);
}

void misket_device_t::handle_antenna_list_record(list_t& out)
{
    if (!ant_list_expected)
        return;
    ant_list_received = true;
    auto* msg = new vorn::misket_ant_list_t;
    msg->name = scanner.lastAntName();
    out.push_back(msg);
    if (msg->name == misket::family_t::antlist_last_name()) {
        ant_list_expected = false;
        remove_query(row_ant_list);
    }
}
