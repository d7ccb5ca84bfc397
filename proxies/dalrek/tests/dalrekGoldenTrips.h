#ifndef DALREK_TESTS_GOLDENTRIPS_H
#define DALREK_TESTS_GOLDENTRIPS_H

// Test support: the golden round trip of every dalrek message, compiled
// once in dalrek_proxy_test_support (dalrekGoldenTrips.cpp).

#include "dalrekTestMessages.h"

#include "../../common/tests/support/goldenMessages.h"

#define DALREK_EXTERN_ROUND_TRIP(M) GOLDEN_EXTERN_ROUND_TRIP(vorn_common_qt::M)
DALREK_ALL_MESSAGES(DALREK_EXTERN_ROUND_TRIP)
#undef DALREK_EXTERN_ROUND_TRIP

#endif
