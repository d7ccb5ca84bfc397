#ifndef MISKET_MSG_H
#define MISKET_MSG_H

// The engine's classes as the misket family uses them.

#include "misket/family.h"
#include "rxp/ascii.h"
#include "rxp/bin.h"
#include "rxp/frame.h"
#include "rxp/scanner.h"
#include "rxp/table.h"

namespace misket {

#include "rxp/family_types.inc"

// The frame scanner of a misket port.
class msgScanner_t : public rxp::basic_scanner_t<family_t> {
public:
    const msg_t* misketMessage() const { return frameMessage(); }
};

} // namespace misket

RXP_FAMILY_EXTERN_CLASSES(misket::family_t)

#endif
