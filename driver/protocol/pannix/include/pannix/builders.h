#ifndef PANNIX_BUILDERS_H
#define PANNIX_BUILDERS_H

// Pannix (and torvel) command builders: those of the misket line without the
// NTRIP client commands, with the family's GGAMODE (a third field, the
// corrections-age scaling) and its own modem, leap-second and NTRIP PPP
// commands.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pannix/messages.h"
#include "rxp/builder.h"
#include "rxp/fields.h"

namespace PNX_NS {

#define RXP_NO_NTRIP_COMMANDS
#define RXP_OWN_GGA_MODE
#include "rxp/builder_macros.h"
#include "rxp/builders_shared.inc"
#include "rxp/misket_line_builders.inc"
#undef RXP_NO_NTRIP_COMMANDS
#undef RXP_OWN_GGA_MODE

// GGAMODE: mode, quality and scaling, each field written empty while unset.
RXP_BUILDER(gga_mode, 3)
    void set_mode(const std::string& v) { put_text(0, v); }
    void set_quality(const std::string& v) { put_text(1, v); }
    void set_scaling(const std::string& v) { put_text(2, v); }
};
// IRDMSTAT and LEAPSECONDS are asked for with the bare frame.
RXP_EMPTY_BUILDER(irdmstat)
RXP_EMPTY_BUILDER(leap_second)
// LTEMODEM: the mode (ON or OFF); a mode shorter than two characters asks.
RXP_OWN_BODY_BUILDER(lte_modem, 1)
    void set_mode(const std::string& v) { put_text(0, v); }
};
// NTRIP_PPP: the mode; unless it is OFF, a comma and the protocol follow.
RXP_OWN_BODY_BUILDER(ntrip_ppp, 2)
    void set_mode(const std::string& v) { put_text(0, v); }
    void set_protocol(const std::string& v) { put_text(1, v); }
};

} // namespace PNX_NS

#endif
