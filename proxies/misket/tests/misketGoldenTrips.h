#ifndef MISKET_TESTS_GOLDENTRIPS_H
#define MISKET_TESTS_GOLDENTRIPS_H

// Test support: the golden round trip of every misket message, compiled once
// in misket_proxy_test_support (misketGoldenTrips.cpp).

#include "misketDump.h"

#include "../../common/tests/support/goldenMessages.h"

#define MISKET_EXTERN_ROUND_TRIP(M) GOLDEN_EXTERN_ROUND_TRIP(vorn_common_qt::M)
MISKET_ALL_MESSAGES(MISKET_EXTERN_ROUND_TRIP)
#undef MISKET_EXTERN_ROUND_TRIP

#endif
