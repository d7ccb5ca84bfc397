#ifndef VORN_RANDOM_H
#define VORN_RANDOM_H

// Random numbers of the core, for simulated data. One generator per
// process; tests make sequences repeatable with random_seed.

#include <cstdint>

namespace vorn {

// A uniform value in [-1, 1].
double random_double();
// A uniform non-negative integer in [0, 2^31 - 1].
int random_int();
// Restarts both sequences from a seed.
void random_seed(std::uint32_t seed);

} // namespace vorn

#endif
