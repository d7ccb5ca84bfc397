// The golden round trip of every misket message, compiled once for the
// family's tests.

#include "misketGoldenTrips.h"

#define MISKET_ROUND_TRIP(M) GOLDEN_ROUND_TRIP(vorn_common_qt::M)
MISKET_ALL_MESSAGES(MISKET_ROUND_TRIP)
