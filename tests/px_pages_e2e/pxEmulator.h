// The receiver of the family the test is built for, as it starts: seeded
// with the settings of its model (receiver_seeds.h), so that it answers
// every question of the driver's first round, as the real one does. A
// test's own settings go on top of these.
#pragma once

#include "pannix_stateful_receiver.h"
#include "receiver_seeds.h"

namespace hobrak_test {
#ifdef VORN_MESSAGE_TORVEL
using px_receiver_t = torvel_stateful_receiver_t;
inline constexpr const char* px_family = "torvel";
#else
using px_receiver_t = pannix_stateful_receiver_t;
inline constexpr const char* px_family = "pannix";
#endif

class px_emulator_t : public px_receiver_t {
public:
    px_emulator_t() { seed_family(*this, px_family); }
};
} // namespace hobrak_test
