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

    BRAMLET_HANDLER_OVERRIDES

private:
    void queryJMODE(const std::string& word, msg_list_t& out);
    void handleMode(const std::string& word, queryType_t query, bool on, msg_list_t& out);

    std::bitset<rowCount> valid;
    std::bitset<rowCount> states;
};

} // namespace vorn::hemisphere::device

#endif
