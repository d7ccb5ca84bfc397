#ifndef BRAMLET_SIGNAL_HANDLER_H
#define BRAMLET_SIGNAL_HANDLER_H

// Tracking of whole constellations through "$JSIGNAL": a constellation is
// its signals when sending, and the signal list becomes four constellation
// flags when reading.

#include "bramlet/msg_handler.h"

#include <bitset>
#include <string>
#include <vector>

namespace vorn::hemisphere::device {

class signalHandler_t : public msgHandler_t {
public:
    explicit signalHandler_t(bramlet_t* device);

    BRAMLET_HANDLER_OVERRIDES

private:
    void queryJSIGNAL(const std::string& filter, msg_list_t& out);
    void handleSignal(bool include, unsigned row, msg_list_t& out);

    // indexed by constellation row (GPS, GLONASS, BeiDou, Galileo)
    std::bitset<4> valid;
    std::bitset<4> included;
};

} // namespace vorn::hemisphere::device

#endif
