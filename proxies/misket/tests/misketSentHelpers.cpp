// The dump, the sent-message check and the expected-message check of every
// misket message, compiled once for the family's tests (the codecs come
// from the library).

#include "misketDump.h"

#define MISKET_TEST_MESSAGE(M) PROXY_TEST_MESSAGE(vorn_common_qt::M)
MISKET_ALL_MESSAGES(MISKET_TEST_MESSAGE)
