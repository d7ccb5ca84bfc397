/*
 * Reports a failed check on stderr and aborts, and picks a temporary folder from the environment.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

std::string temp_dir()
{
    const char* dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

} // namespace fuzz
