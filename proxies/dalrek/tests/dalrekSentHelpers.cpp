// The dump, the sent-message check and the expected-message check of every
// dalrek message, compiled once for the family's tests.

#include "dalrekTestMessages.h"

#define DALREK_TEST_MESSAGE(M) PROXY_TEST_MESSAGE(vorn_common_qt::M)
DALREK_ALL_MESSAGES(DALREK_TEST_MESSAGE)
