#ifndef NMEA_PARSE_RECORD_HELPER_H
#define NMEA_PARSE_RECORD_HELPER_H

// Shared steps of the decoders: the time gate, the switch gate and the
// creation of one record carrying the parser's time stamp.

#include "nmea_parse/nmea_parser.h"

#include <memory>

namespace vorn {
namespace nmea_detail {

// Creates a record, stamps it with the parser's time, lets fill set its
// fields and appends it. A record that throws while being made is freed.
template <typename T, typename F>
void emit(const nmeaParser_t& parser, msg_list_t& out, F&& fill)
{
    std::unique_ptr<T> record(new T);
    record->timestamp = parser.timestamp();
    fill(*record);
    out.push_back(record.release());  // the list owns it, also on failure
}

// The same, only while the record's data type is switched on.
template <typename T, typename F>
void emitIf(const nmeaParser_t& parser, msg_list_t& out, F&& fill)
{
    if (parser.generatesType(T::TYPE))
        emit<T>(parser, out, fill);
}

} // namespace nmea_detail
} // namespace vorn

#endif
