#ifndef DALREK_TESTS_TESTMESSAGES_H
#define DALREK_TESTS_TESTMESSAGES_H

// Test support: the common message helpers for the dalrek messages. Tests
// that link dalrek_proxy_test_support take them from it instead of
// compiling them again.

#include "vorn-message-dalrek/dalrekMessages.h"

#include "../../common/tests/support/proxyTestSupport.h"

#ifdef DALREK_TEST_SUPPORT_LINKED
#define DALREK_EXTERN_TEST_MESSAGE(M) PROXY_TEST_EXTERN_MESSAGE(vorn_common_qt::M)
DALREK_ALL_MESSAGES(DALREK_EXTERN_TEST_MESSAGE)
#undef DALREK_EXTERN_TEST_MESSAGE
#endif

#endif
