#ifndef DEVENGINE_NTRIP_RECORDS_H
#define DEVENGINE_NTRIP_RECORDS_H

// NTRIP source-table records the receiver passes on: the first stream
// record of a table announces a new table (TableMsg), each stream record
// becomes one StreamMsg with its mount point and the optional fields that
// decode (bit i of its valid mask), the end record closes the table.

#include "rxp/scanner.h"
#include "vorn-decode/ntrip.h"

#include <cstdint>
#include <memory>

namespace devengine {

template <class StreamMsg>
std::unique_ptr<StreamMsg> decode_ntrip_stream(const unsigned char* data, std::size_t size)
{
    vorn::ntripStreamDecoder_t dec;
    dec.init(reinterpret_cast<const char*>(data), size);
    auto msg = std::make_unique<StreamMsg>();
    if (!dec.decodeMountPoint(msg->mount_point))
        return nullptr;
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
    return msg;
}

// One record of the scanner's `type`; `table_active` is the driver's
// flag of a table being received. False for a stream record without a
// mount point (nothing appended for it).
template <class TableMsg, class StreamMsg, class List>
bool ntrip_record(unsigned type, const unsigned char* data, std::size_t size, bool& table_active, List& out)
{
    if (type == rxp::ntrip_record_end) {
        table_active = false;
        return true;
    }
    if (type != rxp::ntrip_record_stream)
        return true;
    if (!table_active) {
        table_active = true;
        out.push_back(new TableMsg);
    }
    auto msg = decode_ntrip_stream<StreamMsg>(data, size);
    if (!msg)
        return false;
    out.push_back(msg.release());
    return true;
}

} // namespace devengine

#endif
