#ifndef MISKET_TESTS_ALLMESSAGES_H
#define MISKET_TESTS_ALLMESSAGES_H

// Every message class of the application end, for table-driven tests.

#include "vorn-message-misket/misketMessageList.h"

#endif
