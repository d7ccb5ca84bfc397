#ifndef DEVENGINE_NMEA_RECORDS_H
#define DEVENGINE_NMEA_RECORDS_H

// The receiver's NMEA sentences as data records: the parser makes only the
// records a receiver driver forwards (datum, differential, extended
// navigation mode and the three quality-control kinds), and the quality
// records also feed the logger's quality-control CSV rows.

#include "nmea_parse/nmea_parser.h"
#include "vorn-decode/nmea_msg.h"
#include "vorn/csv_builder.h"

#include <memory>

namespace devengine {

// What a family takes beyond the common sentences: GST straight through,
// pseudorange statistics, and the heading sentences (HDT stamped with the
// device's data time, PTPSR straight through as the VHD summary). A ROT
// sentence is read but makes no record: the parser's rate-of-turn kind is
// not switched on.
struct nmea_extras_t {
    bool gst = false;
    bool pr_stats = false;
    bool heading = false;
};

inline void setup_nmea_parser(vorn::nmeaParser_t& parser, const nmea_extras_t& extras = {})
{
    parser.setGeneratesAllTypes(false);
    for (auto t : {vorn::DATA_TYPE_QC, vorn::DATA_TYPE_QC_GBS, vorn::DATA_TYPE_QC_MDE, vorn::DATA_TYPE_DIFF,
                   vorn::DATA_TYPE_EXT_NAV_MODE, vorn::DATA_TYPE_DATUM})
        parser.setGeneratesType(t, true);
    if (extras.heading) {
        parser.setGeneratesType(vorn::DATA_TYPE_HEADING, true);
    }
    if (extras.pr_stats)
        parser.setGeneratesType(vorn::DATA_TYPE_PR_STATS, true);
}

// One sentence the scanner found (null: none) into records on `out`.
template <class Csv, class List>
void nmea_records(const vorn::nmeaFormat_t* format, vorn::nmeaParser_t& parser, Csv& csv, List& out,
                  const nmea_extras_t& extras = {}, double data_time = 0)
{
    if (!format)
        return;
    std::unique_ptr<vorn::nmeaMsg_t> msg(vorn::nmeaMsg_t::create(*format));
    if (!msg)
        return;
    switch (msg->type()) {
    case vorn::nmeaTypeDTM:
    case vorn::nmeaTypeGGA:
    case vorn::nmeaTypePNCTGGA:
        parser.decode(*msg, out);
        break;
    case vorn::nmeaTypeGBS:
    case vorn::nmeaTypePNCTGST:
    case vorn::nmeaTypePNCTMDE: {
        List qc;
        parser.decode(*msg, qc);
        if (msg->type() == vorn::nmeaTypeGBS)
            vorn::update_qc_gbs(csv, qc);
        else if (msg->type() == vorn::nmeaTypePNCTGST)
            vorn::update_qc_summary(csv, qc);
        else
            vorn::update_qc_mde(csv, qc);
        out.splice(out.end(), qc);
        break;
    }
    case vorn::nmeaTypeGST:
        if (extras.gst)
            parser.decode(*msg, out);
        break;
    case vorn::nmeaTypeROT:
    case vorn::nmeaTypePTPSR:
        if (extras.heading)
            parser.decode(*msg, out);
        break;
    case vorn::nmeaTypeHDT:
        if (extras.heading) {
            List heading;
            parser.setTimestamp(data_time);
            parser.decode(*msg, heading);
            vorn::update_heading(csv, heading);
            out.splice(out.end(), heading);
        }
        break;
    default:
        break;
    }
}

} // namespace devengine

#endif
