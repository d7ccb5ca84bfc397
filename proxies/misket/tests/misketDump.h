#ifndef MISKET_TESTS_DUMP_H
#define MISKET_TESTS_DUMP_H

// Test support: the fields of a misket message in wire order (see the
// common proxy test support).

#include "vorn-message-misket/misketMessages.h"

#include "../../common/tests/support/proxyTestSupport.h"

using misketDumpWalk_t = messageDumpWalk_t;

#endif
