// The golden round trip of every pannix (torvel) message, compiled once for
// the family's tests.

#include "pannixTestMessages.h"

#define PXQ_ROUND_TRIP(stem) GOLDEN_ROUND_TRIP(vorn_common_qt::PXQ_N(stem))
PANNIX_ALL_MESSAGES(PXQ_ROUND_TRIP)
