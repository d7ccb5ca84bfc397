// The stateful receiver of the family the test is built for.
#pragma once

#include "pannix_stateful_receiver.h"

namespace hobrak_test {
#ifdef VORN_MESSAGE_TORVEL
using px_emulator_t = torvel_stateful_receiver_t;
#else
using px_emulator_t = pannix_stateful_receiver_t;
#endif
} // namespace hobrak_test
