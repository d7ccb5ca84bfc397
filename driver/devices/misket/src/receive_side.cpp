// The branches of the receive path beside the receiver's own frames: NMEA
// sentences, NTRIP source-table records and the antenna list.

#include "misket_device.h"

#include "vorn-decode/nmea_msg.h"
#include "vorn-decode/ntrip.h"
#include "vorn/csv_builder.h"

#include <memory>

void misket_device_t::setup_nmea_parser()
{
    nmea_parser.setGeneratesAllTypes(false);
    for (auto t : {vorn::DATA_TYPE_QC, vorn::DATA_TYPE_QC_GBS, vorn::DATA_TYPE_QC_MDE, vorn::DATA_TYPE_DIFF,
                   vorn::DATA_TYPE_EXT_NAV_MODE, vorn::DATA_TYPE_DATUM})
        nmea_parser.setGeneratesType(t, true);
}

void misket_device_t::handle_nmea_msg(list_t& out)
{
    const vorn::nmeaFormat_t* format = scanner.nmeaFormat();
    if (!format)
        return;
    std::unique_ptr<vorn::nmeaMsg_t> msg(vorn::nmeaMsg_t::create(*format));
    if (!msg)
        return;
    switch (msg->type()) {
    case vorn::nmeaTypeDTM:
    case vorn::nmeaTypeGGA:
    case vorn::nmeaTypePNCTGGA:
        nmea_parser.decode(*msg, out);
        break;
    case vorn::nmeaTypeGBS:
    case vorn::nmeaTypePNCTGST:
    case vorn::nmeaTypePNCTMDE: {
        list_t qc;
        nmea_parser.decode(*msg, qc);
        if (msg->type() == vorn::nmeaTypeGBS)
            vorn::update_qc_gbs(csv_builder(), qc);
        else if (msg->type() == vorn::nmeaTypePNCTGST)
            vorn::update_qc_summary(csv_builder(), qc);
        else
            vorn::update_qc_mde(csv_builder(), qc);
        out.splice(out.end(), qc);
        break;
    }
    default:
        break;
    }
}

void misket_device_t::handle_ntrip_record(list_t& out)
{
    const unsigned type = scanner.ntripRecordType();
    if (type == rxp::ntrip_record_stream) {
        if (!ntrip_table_active) {
            ntrip_table_active = true;
            out.push_back(new vorn::misket_ntrip_table_t);
        }
        vorn::ntripStreamDecoder_t dec;
        dec.init(reinterpret_cast<const char*>(scanner.messageData()), scanner.messageSize());
        auto msg = std::make_unique<vorn::misket_ntrip_stream_t>();
        if (!dec.decodeMountPoint(msg->mount_point))
            return;
        auto mark = [&](unsigned bit, bool ok) {
            if (ok)
                msg->valid_mask |= 1u << bit;
        };
        mark(0, dec.decodeIdentifier(msg->identifier));
        mark(1, dec.decodeFormat(msg->format));
        mark(2, dec.decodeFormatDetail(msg->format_detail));
        mark(3, dec.decodeCarrierType(msg->carrier_type));
        mark(4, dec.decodeNavSystem(msg->nav_system));
        mark(5, dec.decodeNetwork(msg->network));
        mark(6, dec.decodeCountry(msg->country));
        mark(7, dec.decodeLatitude(msg->latitude));
        mark(8, dec.decodeLongitude(msg->longitude));
        mark(9, dec.decodeGgaRequired(msg->gga_required));
        mark(10, dec.decodeSolutionType(msg->solution_type));
        mark(11, dec.decodeGenerator(msg->generator));
        mark(12, dec.decodeEncoding(msg->encoding));
        mark(13, dec.decodeAuthType(msg->auth_type));
        mark(14, dec.decodeFee(msg->fee));
        std::uint32_t bitrate = 0;
        mark(15, dec.decodeBitrate(bitrate));
        msg->bitrate = bitrate;
        mark(16, dec.decodeMisc(msg->misc));
        out.push_back(msg.release());
    } else if (type == rxp::ntrip_record_end) {
        ntrip_table_active = false;
    }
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
