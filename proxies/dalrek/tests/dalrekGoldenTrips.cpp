// The golden round trip of every dalrek message, compiled once for the
// family's tests.

#include "dalrekGoldenTrips.h"

#define DALREK_ROUND_TRIP(M) GOLDEN_ROUND_TRIP(vorn_common_qt::M)
DALREK_ALL_MESSAGES(DALREK_ROUND_TRIP)
