#ifndef PANNIX_MSG_H
#define PANNIX_MSG_H

// The engine's classes as the pannix (or torvel) family uses them.

#include "pannix/family.h"
#include "rxp/ascii.h"
#include "rxp/bin.h"
#include "rxp/frame.h"
#include "rxp/scanner.h"
#include "rxp/table.h"

namespace PNX_NS {

#include "rxp/family_types.inc"

// The frame scanner of a pannix port; its frame reader and frame carry the
// family word (decodepannix, pannixMessage; decodetorvel, torvelMessage).
class msgScanner_t : public rxp::basic_scanner_t<family_t> {
public:
    const msg_t* PNX_MESSAGE() const { return frameMessage(); }

protected:
    bool PNX_DECODE(context_t& ctx) { return decodeFrame(ctx); }
};

} // namespace PNX_NS

RXP_FAMILY_EXTERN_CLASSES(PNX_NS::family_t)

#endif
