#ifndef VORN_COMMON_QT_ALMANACMESSAGES_H
#define VORN_COMMON_QT_ALMANACMESSAGES_H

#include <cstdint>
#include <vector>

namespace vorn_common_qt {

class almMgrGps_t;
class almMgrGlonass_t;
class almMgrSimple_t;

// The client's stores, one per constellation the server sends.
struct almanacStores_t {
    almMgrGps_t* gps = nullptr;
    almMgrGlonass_t* glonass = nullptr;
    almMgrSimple_t* galileo = nullptr;
    almMgrSimple_t* beidou = nullptr;
    almMgrSimple_t* sbas = nullptr;
};

// Replaces the store of the message's constellation with its entries;
// throws vorn_wire::wire_error on a malformed message (nothing changes).
// A constellation the client does not know is skipped.
void applyAlmanacMessage(const std::vector<std::uint8_t>& contents, const almanacStores_t& stores);

} // namespace vorn_common_qt

#endif
