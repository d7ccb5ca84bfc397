#ifndef MISKET_TESTS_DUMP_H
#define MISKET_TESTS_DUMP_H

// Test support: the fields of a misket message in wire order (see the
// common proxy test support).

#include "vorn-message-misket/misketMessages.h"

#include "../../common/tests/support/proxyTestSupport.h"

using misketDumpWalk_t = messageDumpWalk_t;

// Tests that link misket_proxy_test_support take the message helpers from
// it instead of compiling them again.
#ifdef MISKET_TEST_SUPPORT_LINKED
#define MISKET_EXTERN_TEST_MESSAGE(M) PROXY_TEST_EXTERN_MESSAGE(vorn_common_qt::M)
MISKET_ALL_MESSAGES(MISKET_EXTERN_TEST_MESSAGE)
#undef MISKET_EXTERN_TEST_MESSAGE
#endif

#endif
