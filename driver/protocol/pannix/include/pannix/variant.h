#ifndef PANNIX_VARIANT_H
#define PANNIX_VARIANT_H

// The pannix sources are built twice: as the pannix library and, with
// PNX_TORVEL defined (the torvel target sets it for itself and its users), as
// the torvel library. This header picks the family's words; code written once
// for both names the family's namespace PNX_NS, or the alias `pnx`.
#ifdef PNX_TORVEL
#include "torvel/family_words.h"
#else
#include "pannix/family_words.h"
#endif

namespace PNX_NS {}
namespace pnx = PNX_NS;

#endif
