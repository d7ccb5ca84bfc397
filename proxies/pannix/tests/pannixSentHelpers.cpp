// The dump, the sent-message check and the expected-message check of every
// pannix (torvel) message, compiled once for the family's tests.

#include "pannixTestMessages.h"

#define PXQ_TEST_MESSAGE(stem) PROXY_TEST_MESSAGE(vorn_common_qt::PXQ_N(stem))
PANNIX_ALL_MESSAGES(PXQ_TEST_MESSAGE)
