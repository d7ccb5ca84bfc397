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

    void init(msg_list_t& out) override;
    void query(queryType_t type, msg_list_t& out) override;
    void queryUiMsg(msgType_t type, msg_list_t& out) override;
    void queryAll(msg_list_t& out) override;
    unsigned decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out) override;
    void handleUiMsg(msg_decoder_t& dec, msg_list_t& out) override;
    void takeSnapshot(std::ostream& os, bool html) override;
    void saveSettings(ZQConfig& cfg) override;
    void loadSettings(ZQConfig& cfg, msg_list_t& out) override;

private:
    void queryJSIGNAL(const std::string& filter, msg_list_t& out);
    void handleSignal(bool include, unsigned row, msg_list_t& out);

    // indexed by constellation row (GPS, GLONASS, BeiDou, Galileo)
    std::bitset<4> valid;
    std::bitset<4> included;
};

} // namespace vorn::hemisphere::device

#endif
