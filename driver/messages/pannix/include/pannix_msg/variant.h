#ifndef PANNIX_MSG_VARIANT_H
#define PANNIX_MSG_VARIANT_H

// The pannix message set is built twice: as pannix_msg and, with PNX_TORVEL
// defined (the torvel_msg target sets it for itself and its users), as
// torvel_msg. This header picks the family's words; PNX_N(x) is the family's
// name for x (PNX_N(datum_t) is pannix_datum_t or torvel_datum_t).
#ifdef PNX_TORVEL
#include "torvel_msg/family_words.h"
#else
#include "pannix_msg/family_words.h"
#endif

#define PNX_CAT_(a, b) a##b
#define PNX_CAT(a, b) PNX_CAT_(a, b)
#define PNX_N(x) PNX_CAT(PNX_CAT(PNX_MSG_WORD, _), x)

#endif
