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

inline void setup_nmea_parser(vorn::nmeaParser_t& parser)
{
    parser.setGeneratesAllTypes(false);
    for (auto t : {vorn::DATA_TYPE_QC, vorn::DATA_TYPE_QC_GBS, vorn::DATA_TYPE_QC_MDE, vorn::DATA_TYPE_DIFF,
                   vorn::DATA_TYPE_EXT_NAV_MODE, vorn::DATA_TYPE_DATUM})
        parser.setGeneratesType(t, true);
}

// One sentence the scanner found (null: none) into records on `out`.
template <class Csv, class List>
void nmea_records(const vorn::nmeaFormat_t* format, vorn::nmeaParser_t& parser, Csv& csv, List& out)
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
    default:
        break;
    }
}

} // namespace devengine

#endif
