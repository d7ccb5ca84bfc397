#ifndef VORN_WIRE_NTRIP_TYPES_H
#define VORN_WIRE_NTRIP_TYPES_H

// The NTRIP stream enumerations that both the source-table reader and the
// device message coders carry, with their display texts.

#include <ostream>

namespace vorn {

enum ntripAuthType_t : int {
    ntripAuthNone = 0,
    ntripAuthBasic = 1,
    ntripAuthDigest = 2,
};

enum ntripCarrierType_t : int {
    ntripCarrierNone = 0,
    ntripCarrierL1 = 1,
    ntripCarrierL1L2 = 2,
};

enum ntripSolutionType_t : int {
    ntripSolutionSingle = 0,
    ntripSolutionNetwork = 1,
};

inline const char* ntripDisplayText(ntripAuthType_t value)
{
    switch (value) {
    case ntripAuthNone: return "None";
    case ntripAuthBasic: return "Basic";
    case ntripAuthDigest: return "Digest";
    }
    return "Unknown";
}

inline const char* ntripDisplayText(ntripCarrierType_t value)
{
    switch (value) {
    case ntripCarrierNone: return "None";
    case ntripCarrierL1: return "L1";
    case ntripCarrierL1L2: return "L1L2";
    }
    return "Unknown";
}

inline const char* ntripDisplayText(ntripSolutionType_t value)
{
    switch (value) {
    case ntripSolutionSingle: return "Single";
    case ntripSolutionNetwork: return "Network";
    }
    return "Unknown";
}

inline std::ostream& operator<<(std::ostream& os, ntripAuthType_t value) { return os << ntripDisplayText(value); }
inline std::ostream& operator<<(std::ostream& os, ntripCarrierType_t value) { return os << ntripDisplayText(value); }
inline std::ostream& operator<<(std::ostream& os, ntripSolutionType_t value) { return os << ntripDisplayText(value); }

} // namespace vorn

#endif
