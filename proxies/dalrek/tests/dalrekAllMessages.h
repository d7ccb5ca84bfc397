#ifndef DALREK_TESTS_ALLMESSAGES_H
#define DALREK_TESTS_ALLMESSAGES_H

// Every dalrek message class, for the tests that walk them all.

#include "vorn-message-dalrek/dalrekMessages.h"

#include "vorn-message-dalrek/dalrekMessageList.h"

#endif
