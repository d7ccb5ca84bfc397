#ifndef BRAMLET_MODE_HANDLER_H
#define BRAMLET_MODE_HANDLER_H

// The receiver's seventeen on/off operating modes of "$JMODE", one table
// row each.

#include "bramlet/msg_handler.h"

#include <bitset>

namespace vorn::hemisphere::device {

class modeHandler_t : public msgHandler_t {
public:
    static constexpr unsigned rowCount = 17;

    explicit modeHandler_t(bramlet_t* device);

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
    void queryJMODE(const std::string& word, msg_list_t& out);
    void handleMode(const std::string& word, queryType_t query, bool on, msg_list_t& out);

    std::bitset<rowCount> valid;
    std::bitset<rowCount> states;
};

} // namespace vorn::hemisphere::device

#endif
