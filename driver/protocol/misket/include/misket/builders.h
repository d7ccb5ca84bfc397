#ifndef MISKET_BUILDERS_H
#define MISKET_BUILDERS_H

// Misket command builders. Most are declared as a list of body fields (kind,
// when written, allowed keywords) plus one-line setters; the few with their
// own body rules write it themselves with the same field helpers.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "misket/messages.h"
#include "rxp/builder.h"
#include "rxp/fields.h"

namespace misket {

// The builders the families share (rxp/builders_shared.inc) and those of the
// misket line.
#include "rxp/builder_macros.h"
#include "rxp/builders_shared.inc"
#include "rxp/misket_line_builders.inc"


} // namespace misket

#endif
