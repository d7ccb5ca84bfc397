/*
 * Supplies pseudo-random numbers from one engine shared by all callers and seeded on first use.
 */
#include "vorn/random.h"

#include <random>

namespace vorn {

namespace {
std::mt19937& engine()
{
    static std::mt19937 e{std::random_device{}()};
    return e;
}
} // namespace

double random_double() { return std::uniform_real_distribution<double>(-1.0, 1.0)(engine()); }

int random_int() { return std::uniform_int_distribution<int>(0, 0x7fffffff)(engine()); }

// Restarts the sequence behind both functions, so an equal seed repeats it.
void random_seed(std::uint32_t seed) { engine().seed(seed); }

} // namespace vorn
