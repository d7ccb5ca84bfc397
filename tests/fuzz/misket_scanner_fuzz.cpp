// Fuzz target: the misket frame scanner (see scanner_fuzz.h).

#include "scanner_fuzz.h"

#include "misket/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::scan_stream<misket::family_t, misket::msgScanner_t>(
        data, size, [](const misket::msgScanner_t& s) { return s.misketMessage(); });
}
