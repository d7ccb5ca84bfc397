#ifndef PANNIX_TESTS_ALLMESSAGES_H
#define PANNIX_TESTS_ALLMESSAGES_H

// Every message class of the application end, by stem, for table-driven
// tests of either family (PXQ_N names the family's class).

#include "vorn-message-pannix/pannixMessageList.h"

#endif
