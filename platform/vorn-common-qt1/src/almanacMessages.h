#ifndef VORN_COMMON_QT_ALMANACMESSAGES_H
#define VORN_COMMON_QT_ALMANACMESSAGES_H

#include <cstdint>
#include <vector>

namespace vorn_common_qt {

class almMgrGps_t;
class almMgrGlonass_t;

// Replaces the store of the message's constellation with its entries;
// throws vorn_wire::wire_error on a malformed message (nothing changes).
void applyAlmanacMessage(const std::vector<std::uint8_t>& contents, almMgrGps_t* gps,
                         almMgrGlonass_t* glonass);

} // namespace vorn_common_qt

#endif
