#ifndef DALREK_MSG_H
#define DALREK_MSG_H

// The engine's classes as the dalrek family uses them.

#include "dalrek/family.h"
#include "rxp/ascii.h"
#include "rxp/bin.h"
#include "rxp/frame.h"
#include "rxp/scanner.h"
#include "rxp/table.h"

namespace dalrek {

#include "rxp/family_types.inc"

// The frame scanner of a dalrek port: frames, NMEA sentences and source-table
// records; the family has no antenna-list lines.
class msgScanner_t : public rxp::basic_scanner_t<family_t> {
public:
    const msg_t* dalrekMessage() const { return frameMessage(); }
    const std::string& lastAntName() const = delete;
};

} // namespace dalrek

extern template class rxp::basic_msg_t<dalrek::family_t>;
extern template class rxp::basic_ascii_msg_t<dalrek::family_t>;
extern template class rxp::basic_scanner_t<dalrek::family_t>;

#endif
