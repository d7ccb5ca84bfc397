// Names the decoders give to differential types and datum codes.

#include "record_helper.h"

namespace vorn {
namespace nmea_detail {

const char* diffTypeName(unsigned diffType)
{
    static const char* const names[] = {"Invalid", "Unknown", "Estimated", "Manual", "Simulator", "Autonomous",
        "Differential", "Precise", "RTK Float", "RTK Fixed"};
    return diffType < sizeof names / sizeof names[0] ? names[diffType] : "Unknown";
}

unsigned datumType(const std::string& code)
{
    static const char* const codes[] = {"W84", "W72", "S85", "P90", "999"};
    for (unsigned i = 0; i < sizeof codes / sizeof codes[0]; ++i) {
        if (code == codes[i])
            return i;
    }
    return 5;
}

} // namespace nmea_detail
} // namespace vorn
