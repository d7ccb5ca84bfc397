#ifndef PANNIX_TESTS_TESTMESSAGES_H
#define PANNIX_TESTS_TESTMESSAGES_H

// Test support: the common message helpers and golden round trips for the
// pannix (torvel) messages. Tests that link the family's proxy test support
// library take them from it instead of compiling them again.

#include "vorn-message-pannix/pannixMessages.h"

#include "../../common/tests/support/goldenMessages.h"

#ifdef PXQ_TEST_SUPPORT_LINKED
#define PXQ_EXTERN_TEST_MESSAGE(stem)                                                              \
    PROXY_TEST_EXTERN_MESSAGE(vorn_common_qt::PXQ_N(stem))                                         \
    GOLDEN_EXTERN_ROUND_TRIP(vorn_common_qt::PXQ_N(stem))
PANNIX_ALL_MESSAGES(PXQ_EXTERN_TEST_MESSAGE)
#undef PXQ_EXTERN_TEST_MESSAGE
#endif

#endif
